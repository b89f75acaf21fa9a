/*
 * Makes either a surface that only measures, on a tiny image given the printer's resolution, or
 * one that draws on the caller's painter.
 */
#include "printing/ui/QtSurfaceMaker.h"

#include "platform/PrinterGeometry.h"
#include "printing/ui/QPainterSurface.h"

#include <QImage>
#include <QPainter>

namespace printing {

namespace {

// An image with the printer's resolution and a painter on it, made before the surface that uses them.
struct MeasuringDevice {
    explicit MeasuringDevice(double dpiX, double dpiY) : image(8, 8, QImage::Format_ARGB32_Premultiplied) {
        // Dots per inch become dots per metre, rounded: 600 / 0.0254 gives 23622.
        image.setDotsPerMeterX(int(dpiX / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpiY / 0.0254 + 0.5));
        image.fill(Qt::white);
        painter.begin(&image);
    }
    // Declared before the painter, so the painter is destroyed first, while its image still
    // exists.
    QImage image;
    QPainter painter;
};

// 2.4 twips per pixel give 600; zero or less falls back to 1200 and avoids the division.
double DotsPerInch(double twipsPerPixel) {
    return twipsPerPixel > 0 ? platform::TwipsPerInch / twipsPerPixel : 1200.0;
}

// The device must stay the first base: its painter is then active before QPainterSurface saves and
// scales it, and still active when that base restores it.
class MeasuringSurface : private MeasuringDevice, public QPainterSurface {
public:
    MeasuringSurface(double dpiX, double dpiY)
        : MeasuringDevice(dpiX, dpiY), QPainterSurface(MeasuringDevice::painter, dpiX, dpiY, true) {}
    // Measuring never draws.
    void DrawLine(double, double, double, double) override {}
    void DrawBox(double, double, double, double) override {}
    void PaintPicture(const platform::Picture&, double, double, double, double) override {}

protected:
    void DrawText(double, double, const QString&) override {}
};

} // namespace

std::unique_ptr<Surface> QtSurfaceMaker::Measuring(const platform::PrinterGeometry& printer) {
    return std::make_unique<MeasuringSurface>(DotsPerInch(printer.TwipsPerPixelX),
                                              DotsPerInch(printer.TwipsPerPixelY));
}

std::unique_ptr<Surface> QtSurfaceMaker::OnPainter(QPainter& painter, double dotsPerInchX,
                                                   double dotsPerInchY, bool isPrinter) {
    // The surface keeps a reference to the painter, which must outlive it.
    return std::make_unique<QPainterSurface>(painter, dotsPerInchX, dotsPerInchY, isPrinter);
}

} // namespace printing
