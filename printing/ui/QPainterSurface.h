#pragma once
// The surface on a QPainter: a printer, a PDF writer or an image (the preview). It draws in twips from
// the painter's origin, which the caller puts at the corner of the printable area. Fonts are sized in
// page units with hinting off, so widths scale linearly and measuring on it matches what it draws.

#include "printing/Surface.h"

#include <QFont>
#include <QFontMetricsF>

#include <optional>

class QPainter;

namespace printing {

class QPainterSurface : public Surface {
public:
    // painter is active on its device; dotsPerInch are the device's resolutions.
    QPainterSurface(QPainter& painter, double dotsPerInchX, double dotsPerInchY, bool isPrinter);
    ~QPainterSurface() override;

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

    // The Qt font the current surface font maps to.
    const QFont& QtFont();

protected:
    void DrawText(double x, double y, const QString& text) override;
    void FontChanged() override;

private:
    const QFontMetricsF& Metrics();
    void UsePen();

    QPainter& painter;
    bool printer;
    bool ended = false;
    std::optional<QFont> qtFont;
    std::optional<QFontMetricsF> metrics;
};

} // namespace printing
