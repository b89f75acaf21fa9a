#pragma once
// A surface that records what is drawn on it, with fixed metrics: a character is points × 10 twips wide
// and a line points × 20 twips high (LineHeight 264 at 11 points). Tests and measuring runs use it in
// place of a printer.

#include "printing/Surface.h"

#include <QVector>

namespace printing {

struct RecordedOp {
    enum class Kind { Text, Line, Box, Picture, NewPage, EndDoc, Clear };
    Kind kind = Kind::Text;
    double x = 0;
    double y = 0;
    double x2 = 0; // line end, box corner; picture width and height
    double y2 = 0;
    QString text;
    SurfaceFont font;
    int drawWidth = 1;
    int pictureType = 0;
    QRectF clip; // a picture's clip rectangle; empty: none
};

class RecordingSurface : public Surface {
public:
    explicit RecordingSurface(bool isPrinter = true) : printer(isPrinter) {}

    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawBox(double x1, double y1, double x2, double y2) override;
    void PaintPicture(const platform::Picture& picture, double x, double y, double width,
                      double height) override;
    bool IsPrinter() const override { return printer; }
    void NewPage() override;
    void EndDoc() override;
    void Clear() override;

    const QVector<RecordedOp>& Ops() const { return ops; }
    // The texts drawn, in order.
    QStringList Texts() const;
    void ClearOps() { ops.clear(); }

protected:
    void DrawText(double x, double y, const QString& text) override;

private:
    RecordedOp Op(RecordedOp::Kind kind) const;

    bool printer;
    QVector<RecordedOp> ops;
};

} // namespace printing
