/*
 * Checks the arithmetic that turns a sheet and its margins into a print area, line heights, rows
 * per page and pen widths. PrintArea comes first and fills the geometry, ComputeLineHeights then
 * adds the line heights measured on a surface, and TextRowsPerPage reads both through a print
 * context.
 */
#include "printing/PageGeometry.h"
#include "platform/PrinterGeometry.h"
#include "printing/PageTable.h"
#include "printing/Pagination.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/RecordingSurface.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

platform::PrinterGeometry Sheet(int paperW, int paperH, double printableW, double printableH) {
    platform::PrinterGeometry g;
    g.PaperWidth = paperW;
    g.PaperHeight = paperH;
    g.PrintableWidth = printableW;
    g.PrintableHeight = printableH;
    return g;
}

} // namespace

TEST(PageGeometry, A4PdfOnTheRecordingSurface) {
    const PrintSettings settings;
    RecordingSurface printer;
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        PageGeometry g;
        ASSERT_TRUE(PrintArea(platform::PdfA4Geometry(1200, landscape), settings, g));
        ComputeLineHeights(printer, settings.PrinterFont, g);
        EXPECT_EQ(g.PrintLeft, 1400);
        EXPECT_EQ(g.PrintTop, 800);
        EXPECT_EQ(g.PrintLandscape, landscape);
        EXPECT_EQ(g.LineHeight, 264);
        EXPECT_EQ(g.LineHeight9, 216);
        // Measuring leaves the surface in the 9-point font, so a caller that draws next has to set
        // its own font.
        EXPECT_EQ(printer.Font().size, 9);
        PageTable table;
        PrintContext context(printer, settings, {}, table);
        context.geometry = g;
        if (!landscape) {
            EXPECT_EQ(g.PrintWidth, 9706);
            EXPECT_EQ(g.PrintHeight, 15238);
            EXPECT_EQ(g.BodyHeight(), 13938);
            // 13938 / 264 is 52.8 and, in landscape, 9006 / 264 is 34.1; the expected 53 and 34
            // are these quotients rounded to the nearest whole row.
            EXPECT_EQ(TextRowsPerPage(context), 53);
        } else {
            EXPECT_EQ(g.PrintWidth, 14638);
            EXPECT_EQ(g.BodyHeight(), 9006);
            EXPECT_EQ(TextRowsPerPage(context), 34);
        }
    }
}

TEST(PageGeometry, PrintAreaAgainstThePrintableBorder) {
    const PrintSettings settings;
    struct Case {
        double printableW, printableH;
        bool fits;
        double left, top;
    };
    // The margins together are 2200 wide and 1600 high; offsets round halves to even.
    const Case cases[] = {
        {11906 - 2200, 16838 - 1600, true, 300, 0}, {11906 - 2201, 16838, false, 1400 - 1100, 800},
        {11906, 16838 - 1601, false, 1400, 0},      {11906 - 385, 16838 - 387, true, 1208, 606},
        {11906 - 385.4, 16838, true, 1208, 800},
    };
    // Half of the unprintable border is taken off each margin: 2200 / 2 = 1100 leaves 1400 − 1100
    // = 300. A border of 385.4 gives the same 1208 as 385, so it is rounded to whole twips before
    // it is halved.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printableW << " x " << c.printableH);
        PageGeometry g;
        EXPECT_EQ(PrintArea(Sheet(11906, 16838, c.printableW, c.printableH), settings, g), c.fits);
        if (c.fits) {
            EXPECT_EQ(g.PrintLeft, c.left);
            EXPECT_EQ(g.PrintTop, c.top);
        }
        EXPECT_EQ(g.PrintWidth, 9706);
    }
}

// The widths match a 10-twip pen rounded to whole dots, at least one: 2400 dpi has 0.6 twips a
// dot, and 10 / 0.6 = 16.7 gives 17.
TEST(PageGeometry, PenWidthsByResolution) {
    const std::pair<int, int> cases[] = {{150, 1}, {300, 2}, {600, 4}, {1200, 8}, {2400, 17}, {72, 1}};
    for (const auto& [dpi, width] : cases) {
        SCOPED_TRACE(dpi);
        const platform::PrinterGeometry g = platform::PdfA4Geometry(dpi);
        EXPECT_EQ(AdjustLineWidth(g), width);
        EXPECT_EQ(PrinterDrawWidth(g), width);
    }
    // Zero twips per pixel must not end in a division by zero; the pen is then one dot.
    platform::PrinterGeometry unknown;
    unknown.TwipsPerPixelX = unknown.TwipsPerPixelY = 0;
    EXPECT_EQ(AdjustLineWidth(unknown), 1);
    EXPECT_EQ(PrinterDrawWidth(unknown), 1);
    // Only the vertical resolution counts for the print loop's pen, the mean of both for the others.
    platform::PrinterGeometry mixed = platform::PdfA4Geometry(600);
    mixed.TwipsPerPixelX = 1440.0 / 1200;
    EXPECT_EQ(AdjustLineWidth(mixed), 4);
    EXPECT_EQ(PrinterDrawWidth(mixed), 6);
}
