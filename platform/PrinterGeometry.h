#pragma once
// What the printer tells about its sheet: paper and printable sizes in twips for its current
// orientation, the orientation and the resolution. Printing lays its pages out from this value alone.

class QPageLayout;

namespace platform {

struct PrinterGeometry {
    int PaperWidth = 0; // whole twips
    int PaperHeight = 0;
    double PrintableWidth = 0; // the printer's drawing area, twips
    double PrintableHeight = 0;
    bool Landscape = false;
    double TwipsPerPixelX = 1.2; // 1440 / dots per inch
    double TwipsPerPixelY = 1.2;
    bool operator==(const PrinterGeometry&) const = default;
};

constexpr double TwipsPerInch = 1440.0;
// A sheet of 297 mm, and of 210 mm, in whole twips.
constexpr int A4LongTwips = 16838;
constexpr int A4ShortTwips = 11906;

// A4 on a PDF writer: the whole sheet printable; used when the system has no printer.
PrinterGeometry PdfA4Geometry(int dotsPerInch = 1200, bool landscape = false);

// The geometry of a page layout at the given resolution: the printable area is the sheet less the
// layout's minimum (hardware) margins.
PrinterGeometry GeometryFromPageLayout(const QPageLayout& layout, int dotsPerInchX, int dotsPerInchY);

} // namespace platform
