/*
 * Turns the printer's sheet and the chosen margins into the rectangle that pages are drawn in, and
 * works out the line heights and pen widths that go with it. PrintArea and ComputeLineHeights fill
 * different fields of one PageGeometry, so either can run again without losing the other's
 * results.
 */
#include "printing/PageGeometry.h"

#include "platform/PrinterGeometry.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"

#include <cmath>

namespace printing {

bool PrintArea(const platform::PrinterGeometry& printer, const PrintSettings& settings,
               PageGeometry& geometry) {
    PageGeometry g = geometry;
    g.PaperWidth = RoundTwips(printer.PaperWidth);
    g.PaperHeight = RoundTwips(printer.PaperHeight);
    g.PrinterAreaWidth = RoundTwips(printer.PrintableWidth);
    g.PrinterAreaHeight = RoundTwips(printer.PrintableHeight);
    g.PrintLandscape = printer.Landscape;
    // The unprintable border is taken to be centred on the sheet.
    const int offsetX = RoundTwips((double(g.PaperWidth) - g.PrinterAreaWidth) / 2.0);
    const int offsetY = RoundTwips((double(g.PaperHeight) - g.PrinterAreaHeight) / 2.0);
    g.PrintWidth = double(g.PaperWidth) - (double(settings.MarginLeft) + settings.MarginRight);
    g.PrintHeight = double(g.PaperHeight) - (double(settings.MarginTop) + settings.MarginBottom);
    // Drawing starts at the printable corner, not at the paper's edge: on a sheet 12000 wide with
    // 11400 printable the offset is 300, so a left margin of 1000 gives 700.
    g.PrintLeft = double(settings.MarginLeft) - offsetX;
    g.PrintTop = double(settings.MarginTop) - offsetY;
    geometry = g;
    // A margin narrower than the unprintable border makes PrintLeft or PrintTop negative and fails
    // here.
    return g.PrintWidth <= g.PrinterAreaWidth && g.PrintHeight <= g.PrinterAreaHeight && g.PrintLeft >= 0 &&
           g.PrintTop >= 0;
}

int AdjustLineWidth(const platform::PrinterGeometry& printer) {
    // Written as a negation so that NaN, like zero, gives width 1.
    if (!(printer.TwipsPerPixelY > 0))
        return 1;
    const int width = RoundTwips(10.0 / printer.TwipsPerPixelY);
    return width < 1 ? 1 : width;
}

int PrinterDrawWidth(const platform::PrinterGeometry& printer) {
    const double m = (printer.TwipsPerPixelX + printer.TwipsPerPixelY) / 2.0;
    double r = m > 0 ? 10.0 / m : 1.0;
    if (!(r >= 1.0))
        r = 1.0;
    return RoundTwips(r);
}

void ComputeLineHeights(Surface& printer, const QString& printerFont, PageGeometry& geometry) {
    printer.SetFontName(printerFont);
    printer.SetFontSize(11);
    geometry.LineHeight = printer.TextHeight(QStringLiteral("A")) * 1.2;
    printer.SetFontSize(9);
    geometry.LineHeight9 = printer.TextHeight(QStringLiteral("A")) * 1.2;
}

} // namespace printing
