#pragma once
// The surface on a QPainter: a printer, a PDF writer or an image (the preview). It draws in twips from
// the painter's origin, which the caller puts at the corner of the printable area. Fonts are sized in
// page units with hinting off, so widths scale linearly and measuring on it matches what it draws.

#include "printing/Surface.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <memory>
#include <vector>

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
    // A font in use with its metrics and the advances measured in it so far.
    struct FontEntry {
        SurfaceFont key;
        QFont font;
        QFontMetricsF metrics;
        // Latin letters up to U+024F have no combining or contextual forms, so a text of them is as wide
        // as its cached advances together; other texts are laid out whole. Negative: not measured yet.
        std::array<double, 0x250> advances;
    };
    FontEntry& Current();
    const QFontMetricsF& Metrics() { return Current().metrics; }
    // Width of a text without tabs.
    double RunWidth(const QString& run);
    void UsePen();

    QPainter& painter;
    bool printer;
    bool ended = false;
    // The few fonts a document uses are kept, so switching between them costs no new metrics.
    std::vector<std::unique_ptr<FontEntry>> fonts;
    FontEntry* current = nullptr;
};

} // namespace printing
