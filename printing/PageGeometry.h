#pragma once
// The page geometry every printer draws against: the print area on the printer's drawing origin (the
// corner of its printable area), the two line heights and the pen width of a 10-twip line. Pages are
// laid out at scale 1.0; the preview zooms by its painter's transform.

#include <QString>

namespace platform {
struct PrinterGeometry;
}

namespace printing {

class Surface;
struct PrintSettings;

inline const QString PrintAreaTooLargeMessage =
    QStringLiteral("Tulostusalue ei sovi sivulle. Pienennä sivun marginaaleja.");

struct PageGeometry {
    int PaperWidth = 0;
    int PaperHeight = 0;
    int PrinterAreaWidth = 0;
    int PrinterAreaHeight = 0;
    double PrintLeft = 0;
    double PrintTop = 0;
    double PrintWidth = 0;
    double PrintHeight = 0;
    bool PrintLandscape = false;
    double LineHeight = 0;  // one body line: TextHeight("A") at 11 points × 1.2
    double LineHeight9 = 0; // the same at 9 points

    // What a page offers to rows below the header and above the footer.
    double BodyHeight() const { return PrintHeight - 1300.0; }
    // The top of a page's text below the header.
    double TextTop() const { return PrintTop + 700.0; }
    // The print area's right edge.
    double PrintRight() const { return PrintLeft + PrintWidth; }
};

// Computes the print area from the printer's sheet and the margins. False when it does not fit the
// printable area; the geometry must then not be used for drawing.
bool PrintArea(const platform::PrinterGeometry& printer, const PrintSettings& settings,
               PageGeometry& geometry);

// Pen width in printer pixels of a 10-twip line, from the vertical resolution (the print loop's).
int AdjustLineWidth(const platform::PrinterGeometry& printer);
// The same from the mean of both resolutions (the page frame's and the document printers').
int PrinterDrawWidth(const platform::PrinterGeometry& printer);

// LineHeight and LineHeight9 measured on the printer in the print font; leaves it at 9 points.
void ComputeLineHeights(Surface& printer, const QString& printerFont, PageGeometry& geometry);

} // namespace printing
