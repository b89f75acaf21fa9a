/*
 * Checks how a bill of quantities is laid out and divided into pages. PrintQuantity handles one
 * page whose row range stands in the page table, and either draws it or only measures its height;
 * CalculateListViewPages fills that table by measuring rows. Height sets up the table by hand to
 * test a single page, while Paginate lets the program fill it. Positions are in twips: a line is
 * 264, the column headings start at 1500, and the first row stands two lines lower, at 2028.
 */
#include "PrinterFixture.h"

#include "printing/DocumentKind.h"
#include "printing/Pagination.h"
#include "printing/QuantityPrinter.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace printing;
using printingtest::AppendQuantityRow;
using printingtest::FindText;

namespace {

class QuantityPrinterTest : public printingtest::PrinterFixture {
protected:
    // Draws and measures page 2 holding rows first..last; both heights must agree.
    int Height(int first, int last) {
        // Must come before measuring: the check that nothing was drawn needs an empty record, and
        // afterwards the record holds the drawn page alone, which the callers search with
        // FindText.
        printer.ClearOps();
        SetPage(1, DocumentKind::Maaraluettelo, 0, 0, 1, 2);
        SetPage(2, DocumentKind::Maaraluettelo, first, last, 2, 2);
        int measured = -1;
        PrintQuantity(context, project, printer, 2, true, measured);
        EXPECT_TRUE(printer.Ops().isEmpty()) << "measuring draws nothing";
        int drawn = -1;
        PrintQuantity(context, project, printer, 2, false, drawn);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    // Returns the last page number, the front page included, so an empty list gives 1. The table
    // is cleared first because the tests call this repeatedly on changing lists.
    int Paginate() {
        table.Clear();
        int page = 0;
        // Hides the fixture's printer of the same name within this function.
        QuantityPrinter printer(context, project);
        CalculateListViewPages(context, printer, page, 0);
        return page;
    }
};

} // namespace

TEST_F(QuantityPrinterTest, ColumnsHeadingsAndRowTexts) {
    AppendQuantityRow(List(),
                      {{0, "T1"}, {1, "Kaivu"}, {2, "P1"}, {3, "12.5"}, {4, "m3"}, {5, "99"}, {6, "Huom"}});
    AppendQuantityRow(List(), {{1, "Täyttö"}, {3, "7,25"}});
    // Two heading lines and two rows of one line each.
    EXPECT_EQ(Height(1, 2), 4 * 264);
    const std::pair<const char*, int> headings[] = {{"Littera", 1400}, {"Työvaihe", 2100},
                                                    {"Osa", 6106},     {"Yks", 6706},
                                                    {"Määrä", 7506},   {"Huomautukset", 8306}};
    for (const auto& [text, x] : headings) {
        SCOPED_TRACE(text);
        const auto op = FindText(printer, text);
        ASSERT_TRUE(op);
        EXPECT_EQ(op->x, x);
        EXPECT_EQ(op->y, 1500);
        EXPECT_TRUE(op->font.italic);
    }
    // The quantity entered as 12.5 is printed with a decimal comma; 7,25 in the next row keeps the
    // one it has.
    const std::pair<const char*, int> cells[] = {{"T1", 1400}, {"Kaivu", 2100}, {"P1", 6106},
                                                 {"m3", 6706}, {"12,5", 7506},  {"Huom", 8306}};
    for (const auto& [text, x] : cells) {
        SCOPED_TRACE(text);
        const auto op = FindText(printer, text);
        ASSERT_TRUE(op);
        EXPECT_EQ(op->x, x);
        EXPECT_EQ(op->y, 2028);
        EXPECT_FALSE(op->font.italic);
        EXPECT_EQ(op->font.size, 11);
    }
    EXPECT_EQ(FindText(printer, "7,25")->y, 2028 + 264);
    EXPECT_FALSE(FindText(printer, "99")); // the unit price is not on the bill of quantities
    EXPECT_TRUE(FindText(printer, "Sivu 2 (2)"));
    EXPECT_TRUE(FindText(printer, "ORIVEK 2006"));
}

TEST_F(QuantityPrinterTest, RowHeightsAndBlankRows) {
    lists::ListView& list = List();
    AppendQuantityRow(list, {});                                                        // 1 blank
    // A row is as high as its tallest cell: three lines of work phase beside five of remarks make
    // five.
    AppendQuantityRow(list, {{1, "a\r\nb\r\nc"}, {6, "1\r\n2\r\n3\r\n4\r\n5"}});        // 2: 5 lines
    AppendQuantityRow(list, {});                                                        // 3 blank
    AppendQuantityRow(list, {{6, "Pelkkä huomautus, joka rivittyy kahdelle riville"}}); // 4: 2 lines
    AppendQuantityRow(list, {{1, "Pitkä työvaiheen teksti joka jatkuu yli sarakkeen leveyden"}}); // 5: 2
    EXPECT_EQ(Height(1, 1), 2 * 264) << "a page of blank rows holds its two heading lines alone";
    // Blank row 1 opens the page and takes no space, while blank row 3 follows a printed row and
    // takes one line.
    EXPECT_EQ(Height(1, 3), (2 + 5 + 1) * 264);
    printer.ClearOps();
    EXPECT_EQ(Height(2, 5), (2 + 5 + 1 + 2 + 2) * 264);
    EXPECT_EQ(FindText(printer, "c")->y, 2028 + 2 * 264);
    EXPECT_EQ(FindText(printer, "5")->y, 2028 + 4 * 264);
    // Row 2 takes five lines and blank row 3 one, so row 4 starts six lines below the first row.
    // Its text has no line breaks and is wrapped to the column.
    EXPECT_EQ(FindText(printer, "Pelkkä huomautus, joka")->y, 2028 + 6 * 264);
    EXPECT_EQ(FindText(printer, "rivittyy kahdelle riville")->y, 2028 + 7 * 264);
}

TEST_F(QuantityPrinterTest, SingleLineRowsPaginateFiftyToAPage) {
    // Counts on both sides of each page limit: 50 rows fit on page 2, and row 51 opens page 3.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {50, 2}, {51, 3}, {100, 3}, {101, 4}};
    for (const auto& [rows, pages] : cases) {
        SCOPED_TRACE(rows);
        List().SetAllRows({});
        for (int i = 0; i < rows; ++i)
            AppendQuantityRow(List(), {{1, QStringLiteral("Työ %1").arg(i + 1)}, {3, "1"}});
        EXPECT_EQ(Paginate(), pages);
        for (const PageTableEntry& e : Entries())
            EXPECT_EQ(e.PageDocumentPages, pages);
    }
    // The table still holds the last case, 101 rows. Page 2 has rows 1 to 50 and page 4 only row
    // 101; the fourth value is the page count and the fifth the page's own number.
    EXPECT_EQ(table.At(2), (PageTableEntry{0, 1, 50, 4, 2}));
    EXPECT_EQ(table.At(4), (PageTableEntry{0, 101, 101, 4, 4}));
}

TEST_F(QuantityPrinterTest, IncrementalPaginationEqualsLayingEveryPageOutAnew) {
    // The fixed seed gives the same lists on every run.
    QRandomGenerator random(17);
    const QStringList words{"Teräsbetoni", "laatan", "valu", "ja", "jälkihoito", "reunapalkit", "muotit"};
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial);
        List().SetAllRows({});
        const int rows = 40 + int(random.bounded(120));
        for (int i = 0; i < rows; ++i) {
            if (random.bounded(6) == 0) {
                AppendQuantityRow(List(), {});
                continue;
            }
            QStringList phase;
            // The upper bound is exclusive, so a work phase has 1 to 15 words and rows differ in
            // height, which moves the page breaks to uneven places.
            for (int w = int(random.bounded(1, 16)); w > 0; --w)
                phase.append(words[int(random.bounded(int(words.size())))]);
            const QString remarks =
                random.bounded(3) == 0 ? QStringLiteral("Katso\r\nsuunnitelma") : QString();
            AppendQuantityRow(List(), {{1, phase.join(' ')}, {6, remarks}});
        }
        Paginate();
        // Kept as a copy, so that laying the pages out again cannot change what is compared.
        const std::vector<PageTableEntry> incremental = Entries();
        QuantityPrinter printer(context, project);
        EXPECT_EQ(incremental, printingtest::LiteralListPages(context, printer, 0));
    }
}

TEST(QuantityColumns, PortraitAndLandscape) {
    PageGeometry g;
    // PrintArea fills g, which the columns are computed from, so it has to succeed first.
    ASSERT_TRUE(PrintArea(platform::PdfA4Geometry(), PrintSettings{}, g));
    const QuantityColumns p = ComputeQuantityColumns(g);
    EXPECT_EQ((std::vector<int>{p.littera, p.tyovaihe, p.osa, p.yks, p.maara, p.huomautukset, p.right}),
              (std::vector<int>{1400, 2100, 6106, 6706, 7506, 8306, 11106}));
    ASSERT_TRUE(PrintArea(platform::PdfA4Geometry(1200, true), PrintSettings{}, g));
    // The columns from osa to the right edge take 5000 twips in portrait and 7000 in landscape,
    // and the work phase column before them grows from 4006 to 6538.
    const QuantityColumns l = ComputeQuantityColumns(g);
    EXPECT_EQ((std::vector<int>{l.littera, l.tyovaihe, l.osa, l.yks, l.maara, l.huomautukset, l.right}),
              (std::vector<int>{1400, 2500, 9038, 10038, 11038, 12038, 16038}));
}
