/*
 * Builds the sheet description that printing lays out from, either for a fixed A4 sheet or from a
 * Qt page layout. Both ways end in twips, with paper sizes as whole numbers, and share one
 * conversion from resolution to twips per pixel.
 */
#include "platform/PrinterGeometry.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>

#include <cmath>

namespace platform {

namespace {

// A resolution of zero or less gives 0 instead of a division by zero; 1200 dots per inch give 1.2.
double TwipsPerPixel(int dotsPerInch) {
    return dotsPerInch > 0 ? TwipsPerInch / dotsPerInch : 0.0;
}

double MillimetresToTwips(double mm) {
    return mm * TwipsPerInch / 25.4;
}

} // namespace

PrinterGeometry PdfA4Geometry(int dotsPerInch, bool landscape) {
    PrinterGeometry g;
    g.PaperWidth = landscape ? A4LongTwips : A4ShortTwips;
    g.PaperHeight = landscape ? A4ShortTwips : A4LongTwips;
    g.PrintableWidth = g.PaperWidth;
    g.PrintableHeight = g.PaperHeight;
    g.Landscape = landscape;
    g.TwipsPerPixelX = g.TwipsPerPixelY = TwipsPerPixel(dotsPerInch);
    return g;
}

PrinterGeometry GeometryFromPageLayout(const QPageLayout& layout, int dotsPerInchX, int dotsPerInchY) {
    // Millimetres keep the sheet sizes exact (A4 is defined in them); points would round them first.
    QPageLayout mm = layout;
    mm.setUnits(QPageLayout::Millimeter);
    // The full rectangle already follows the orientation, so a landscape sheet has its long edge
    // as width and needs no swap here.
    const QRectF sheet = mm.fullRect(QPageLayout::Millimeter);
    const QMarginsF border = mm.minimumMargins();
    PrinterGeometry g;
    // Paper is rounded to whole twips: 210 mm is 11905.5 and becomes 11906, the same as
    // A4ShortTwips. The printable sizes below keep their fractions.
    g.PaperWidth = int(std::nearbyint(MillimetresToTwips(sheet.width())));
    g.PaperHeight = int(std::nearbyint(MillimetresToTwips(sheet.height())));
    g.PrintableWidth = MillimetresToTwips(sheet.width() - border.left() - border.right());
    g.PrintableHeight = MillimetresToTwips(sheet.height() - border.top() - border.bottom());
    g.Landscape = layout.orientation() == QPageLayout::Landscape;
    g.TwipsPerPixelX = TwipsPerPixel(dotsPerInchX);
    g.TwipsPerPixelY = TwipsPerPixel(dotsPerInchY);
    return g;
}

} // namespace platform
