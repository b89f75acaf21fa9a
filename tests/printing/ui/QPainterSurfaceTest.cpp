/*
 * Measures and draws text, lines and boxes on a page surface over an image and over a PDF writer,
 * then checks how printer settings become paper sizes in twips. The image tests draw through a
 * painter at 144 dpi and search the pixels for dark ink, so a position in twips is divided by 10
 * to find its pixel. The PDF tests compare measured widths instead. A font is set on the surface
 * before text is measured or printed, and the printer tests read the geometry again after the page
 * is turned.
 */
#include "printing/ui/QPainterSurface.h"
#include "platform/PrinterGeometry.h"
#include "platform/ui/PrinterGeometryOfPrinter.h"
#include "printing/PageGeometry.h"
#include "printing/PrintSettings.h"
#include "printing/WordWrap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace printing;

namespace {

// The line height expected below comes from this font's metrics. If the font is not installed, Qt
// substitutes another and that check may fail.
const QString Liberation = QStringLiteral("Liberation Sans");

// An image of a strip of paper at 144 dpi: 10 twips a pixel.
struct ImagePage {
    // Members are built in the order they are declared further down: the painter needs the image
    // and the surface needs the painter. They are destroyed in reverse, so the painter is finished
    // before its image goes away. The strip is 10000 by 4000 twips.
    ImagePage() : image(1000, 400, QImage::Format_RGB32), painter(&image), surface(painter, 144, 144, false) {
        // A new QImage has uninitialised pixels; without the white fill DarkIn could find ink that
        // was not drawn.
        image.fill(Qt::white);
        surface.SetFont({Liberation, 11, false, false});
    }
    // Both edges are included, and QRect::right() is left + width - 1: QRect(0, 0, 98, 400) covers
    // columns 0 to 97. The rectangle must lie inside the image. Grey of 128 or lighter does not
    // count, so faint antialiasing is ignored.
    bool DarkIn(const QRect& pixels) const {
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    }
    QImage image;
    QPainter painter;
    QPainterSurface surface;
};

} // namespace

TEST(QPainterSurface, FontsInPageUnitsScaleLinearly) {
    ImagePage page;
    QPainterSurface& s = page.surface;
    const QString text = QStringLiteral("Sillan määräluettelo");
    const double w11 = s.TextWidth(text);
    const double h11 = s.TextHeight(QStringLiteral("A"));
    // Liberation Sans: ascent + descent about 1.117 em; an em of 11 points is 220 twips.
    EXPECT_NEAR(h11, 220 * 1.117, 2.0);
    s.SetFontSize(22);
    EXPECT_NEAR(s.TextWidth(text), 2 * w11, 0.01 * w11);
    EXPECT_NEAR(s.TextHeight(QStringLiteral("A")), 2 * h11, 0.5);
    // The same on a 1200-dpi PDF writer: widths do not depend on the device.
    QTemporaryDir dir;
    // The directory is declared first, so it outlives the writer and the painter that use its
    // file.
    QPdfWriter writer(dir.filePath(QStringLiteral("a.pdf")));
    writer.setResolution(1200);
    QPainter pdfPainter(&writer);
    QPainterSurface pdf(pdfPainter, 1200, 1200, true);
    pdf.SetFont({Liberation, 11, false, false});
    EXPECT_NEAR(pdf.TextWidth(text), w11, 0.5);
    // The size is still 22 points here, so bold is compared with twice the regular 11-point width.
    s.SetFontBold(true);
    EXPECT_GT(s.TextWidth(text), 2 * w11);
    // Measured as Qt lays the text out in the surface's font, whatever the characters.
    for (const QString& t : {QStringLiteral("Kustanuksen laatu ÅÄÖ åäö Šž"), QStringLiteral("AVAWAT fi ffl"),
                             QStringLiteral("e\u0301 \u4e2d\u6587 €")}) {
        // The advance is compared without conversion, which means QtFont is already sized in page
        // units.
        const QFontMetricsF metrics(s.QtFont(), page.painter.device());
        EXPECT_NEAR(s.TextWidth(t), metrics.horizontalAdvance(t), 1e-6) << t.toStdString();
    }
}

TEST(QPainterSurface, PrintDrawsAtTheCursorAndMovesDownALine) {
    ImagePage page;
    QPainterSurface& s = page.surface;
    // Twips (1000, 500) are pixel (100, 50), the top left corner of the text.
    s.MoveTo(1000, 500);
    s.Print(QStringLiteral("HHHH"));
    // Print goes back to the left edge, not to the x of 1000 where the text began.
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_NEAR(s.CurrentY(), 500 + s.TextHeight(QStringLiteral("A")), 1e-9);
    const int right = int((1000 + s.TextWidth(QStringLiteral("HHHH"))) / 10);
    EXPECT_TRUE(page.DarkIn(QRect(100, 50, right - 100, 25)));
    // Columns 98 and 99 are left unchecked, to allow for soft edges of the first letter.
    EXPECT_FALSE(page.DarkIn(QRect(0, 0, 98, 400)));                       // nothing left of the cursor
    EXPECT_FALSE(page.DarkIn(QRect(right + 2, 0, 1000 - right - 2, 400))); // nor past the measured width
    EXPECT_FALSE(page.DarkIn(QRect(0, 0, 1000, 48)));                      // nor above its top
}

TEST(QPainterSurface, TabsAreMeasuredAndDrawnAtTheNextStop) {
    ImagePage page;
    QPainterSurface& s = page.surface;
    const double a = s.TextWidth(QStringLiteral("a"));
    // Tab stops are 720 twips apart. An "a" is narrower than that, so the tab jumps to 720 and "b"
    // starts there; the width of "a" drops out of the sum.
    EXPECT_NEAR(s.TextWidth(QStringLiteral("a\tb")), 720 + s.TextWidth(QStringLiteral("b")), 1e-9);
    EXPECT_NEAR(s.TextWidth(QStringLiteral("\t\t")), 1440, 1e-9);
    EXPECT_GT(a, 0);
    s.MoveTo(0, 0);
    s.Print(QStringLiteral("\t\tH"));
    // Two tabs lead to 1440 twips, pixel 144. Columns 0 to 142 must be blank and the H must show
    // from 144 on.
    EXPECT_FALSE(page.DarkIn(QRect(0, 0, 143, 40)));
    EXPECT_TRUE(page.DarkIn(QRect(144, 0, 30, 40)));
}

TEST(QPainterSurface, PensStayDevicePixels) {
    ImagePage page;
    QPainterSurface& s = page.surface;
    s.SetDrawWidth(3);
    s.DrawLine(0, 2000, 9990, 2000); // pixel row 200
    // Three pixels around row 200 are rows 199 to 201. Taken as twips, the width would be under a
    // third of a pixel. Rows 198 and 202 are not checked, which allows for rounding.
    EXPECT_TRUE(page.DarkIn(QRect(500, 199, 1, 3)));
    EXPECT_FALSE(page.DarkIn(QRect(500, 196, 1, 2)));
    EXPECT_FALSE(page.DarkIn(QRect(500, 203, 1, 2)));
    s.SetDrawWidth(1);
    s.DrawBox(100, 100, 2000, 1000);
    EXPECT_TRUE(page.DarkIn(QRect(10, 50, 1, 1)));
    EXPECT_FALSE(page.DarkIn(QRect(50, 50, 100, 10))); // outlined, not filled
}

TEST(QPainterSurface, WrapOnAPdfWriterPutsLinesUnderTheLimit) {
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("wrap.pdf")));
    writer.setResolution(1200);
    QPainter painter(&writer);
    QPainterSurface s(painter, 1200, 1200, true);
    QString text = QStringLiteral("Teräsbetonisen laattasillan kansilaatan valu ja jälkihoito sekä "
                                  "reunapalkkien muottityöt ja raudoitus");
    // The text is changed in place, with "\r\n" put in at the breaks. The font is set again
    // afterwards so that the lines are measured in the font they were wrapped for.
    InsertLineFeeds(s, Liberation, text, 11, 3000);
    s.SetFont({Liberation, 11, false, false});
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_GT(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LT(std::nearbyint(s.TextWidth(line)), 3000) << line.toStdString();
    // EndDoc ends the caller's painter, so nothing can be drawn through it or the surface
    // afterwards.
    s.EndDoc();
    EXPECT_FALSE(painter.isActive());
}

TEST(PrinterGeometry, PdfPrinterIsAWholeA4Sheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(1200);
    platform::UsePrintableArea(printer);
    // The printable area is the sheet in fractional twips (210 mm is 11905.5); it rounds to the sheet.
    const auto expectSheet = [](const platform::PrinterGeometry& g, const platform::PrinterGeometry& a4) {
        // Paper sizes must match exactly, while the printable area may differ by half a twip. At
        // 1200 dpi a pixel is 1440 / 1200 = 1.2 twips.
        EXPECT_EQ(g.PaperWidth, a4.PaperWidth);
        EXPECT_EQ(g.PaperHeight, a4.PaperHeight);
        EXPECT_NEAR(g.PrintableWidth, a4.PrintableWidth, 0.5);
        EXPECT_NEAR(g.PrintableHeight, a4.PrintableHeight, 0.5);
        EXPECT_EQ(g.Landscape, a4.Landscape);
        EXPECT_DOUBLE_EQ(g.TwipsPerPixelX, 1.2);
        EXPECT_DOUBLE_EQ(g.TwipsPerPixelY, 1.2);
    };
    const platform::PrinterGeometry portrait = platform::GeometryOf(printer);
    expectSheet(portrait, platform::PdfA4Geometry(1200));

    printer.setPageOrientation(QPageLayout::Landscape);
    const platform::PrinterGeometry landscape = platform::GeometryOf(printer);
    expectSheet(landscape, platform::PdfA4Geometry(1200, true));
    PageGeometry g;
    ASSERT_TRUE(PrintArea(landscape, PrintSettings{}, g));
    // The long side of A4, 297 mm, is 16838 twips; default settings leave 2200 less for printing.
    EXPECT_EQ(g.PrintWidth, 14638);
    EXPECT_TRUE(g.PrintLandscape);
}

TEST(PrinterGeometry, HardwareMarginsMakeThePrintableArea) {
    // The printable area follows the minimum margins (4.2 and 3 mm), not the chosen 5 mm: the
    // width is 201.6 mm, about 11429 twips, where 5 mm margins would give about 11339.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter, QMarginsF(4.2, 3, 4.2, 3));
    const platform::PrinterGeometry g = platform::GeometryFromPageLayout(layout, 600, 300);
    EXPECT_EQ(g.PaperWidth, 11906);
    EXPECT_EQ(g.PaperHeight, 16838);
    EXPECT_NEAR(g.PrintableWidth, (210 - 8.4) * 1440 / 25.4, 1e-6);
    EXPECT_NEAR(g.PrintableHeight, (297 - 6) * 1440 / 25.4, 1e-6);
    // The two resolutions differ, so swapped axes would show: 1440 / 600 = 2.4 across and 1440 /
    // 300 = 4.8 down.
    EXPECT_DOUBLE_EQ(g.TwipsPerPixelX, 2.4);
    EXPECT_DOUBLE_EQ(g.TwipsPerPixelY, 4.8);
}
