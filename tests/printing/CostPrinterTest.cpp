/*
 * Tests the printing of the cost estimate: column positions, row costs, the two summaries and the
 * division into pages. Most tests fill the quantity list, call Calculate to derive costs from it,
 * and then either draw one page through Height or lay out the whole list through Paginate. Drawing
 * goes to a recording surface, whose texts, positions and fonts are then inspected. A rule running
 * through the tests is that measuring and drawing a page give the same height, because pagination
 * relies on heights obtained without drawing. Positions are in twips, with 264 to a line in most
 * tests.
 */
#include "PrinterFixture.h"

#include "evaluation/CostEstimate.h"
#include "evaluation/Numbers.h"
#include "printing/CostPrinter.h"
#include "printing/DocumentKind.h"
#include "printing/Pagination.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace printing;
using evaluation::CostEstimateResult;
using evaluation::MoneyS;
using printingtest::AppendQuantityRow;
using printingtest::FindText;

namespace {

// Supplies the currency, indices, overhead and VAT that the expected summary texts are built from;
// 100.5, for instance, comes back as "(i = 100,5)" and 12.5 as "12,5%".
class CostPrinterTest : public printingtest::PrinterFixture {
protected:
    explicit CostPrinterTest(bool landscape = false) : PrinterFixture(landscape) {
        using namespace project::Form1Combo;
        project.form1.SetComboText(Rahayksikko, QStringLiteral("€"));
        project.form1.SetComboText(YksikkohintojenIndeksi, QStringLiteral("100.5"));
        project.form1.SetComboText(KustannusIndeksi, QStringLiteral("110"));
        project.form1.SetComboText(Yhteiskustannus, QStringLiteral("12.5"));
        project.form1.SetComboText(Alv, QStringLiteral("24"));
    }
    // Must run after the list is filled and before Height or Paginate, which read the summary rows
    // and amounts from costs.
    void Calculate() { evaluation::CalculateCosts(project, costs); }
    // Draws and measures page 2 holding rows first..last; both heights must agree.
    int Height(int first, int last) {
        printer.ClearOps();
        SetPage(1, DocumentKind::Kustannusarvio, 0, 0, 1, 2);
        SetPage(2, DocumentKind::Kustannusarvio, first, last, 2, 2);
        int measured = -1;
        PrintCosts(context, project, costs, printer, 2, true, measured);
        EXPECT_TRUE(printer.Ops().isEmpty()) << "measuring draws nothing";
        int drawn = -1;
        PrintCosts(context, project, costs, printer, 2, false, drawn);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    // Returns the number of the last page. Page 1 holds no rows of the list, so a list that fits
    // on a single page gives 2.
    int Paginate() {
        table.Clear();
        int page = 0;
        // Hides the fixture's printer, the recording surface, inside this function.
        CostPrinter printer(context, project, costs);
        CalculateListViewPages(context, printer, page, 1);
        return page;
    }

    CostEstimateResult costs;
};

// Italic text twice as wide as upright text, so that the font "Määrä" is measured in matters.
class WideItalicSurface : public RecordingSurface {
public:
    // The width depends on the font set at the moment of the call, so code that measures before
    // choosing the italic font gets half the width.
    double TextWidth(const QString& text) override {
        return RecordingSurface::TextWidth(text) * (Font().italic ? 2 : 1);
    }
};

} // namespace

TEST_F(CostPrinterTest, ColumnsRowCostsAndSubtotals) {
    AppendQuantityRow(List(), {{0, "T1"}, {1, "MAATUKI"}});
    AppendQuantityRow(List(), {{1, "Kaivu"}, {2, "P9"}, {3, "12.5"}, {4, "m3"}, {5, "10.5"}, {6, "Huom"}});
    AppendQuantityRow(List(), {{1, "Lisätyö"}, {3, "3"}, {4, "h"}});
    Calculate();
    // The tag index counts from 0, so this is the third row, whereas Height below counts rows from
    // 1.
    List().SetRowTag(2, QStringLiteral("999,00")); // a subtotal on a row without price is not printed
    Height(1, 3);

    const std::pair<const char*, int> lefts[] = {
        {"Littera", 1400}, {"Kustanuksen laatu", 2200}, {"Yks", 6906}, {"Yks hinta", 8106 - 715}};
    for (const auto& [text, x] : lefts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(FindText(printer, text));
        EXPECT_EQ(FindText(printer, text)->x, x);
        EXPECT_EQ(FindText(printer, text)->y, 1500);
        EXPECT_TRUE(FindText(printer, text)->font.italic);
    }
    // Right-aligned texts by their right edge (11 points: 110 twips a character).
    const std::pair<QString, int> rights[] = {
        {"Määrä", 6706}, {"Kustannus", 9606},        {"Summa", 11106},           {"12,5", 6706},
        {"10,5", 8106},  {MoneyS(131.25f, 2), 9606}, {MoneyS(131.25f, 2), 11106}};
    // All operations are searched because the amount 12.5 * 10.5 = 131.25 is printed twice, once
    // under Kustannus and once under Summa; looking it up by text alone could not tell the two
    // apart.
    for (const auto& [text, edge] : rights) {
        SCOPED_TRACE(text.toStdString());
        bool found = false;
        for (const RecordedOp& op : printer.Ops())
            if (op.kind == RecordedOp::Kind::Text && op.text == text && op.x + text.size() * 110 == edge)
                found = true;
        EXPECT_TRUE(found);
    }
    // Rows start two heading lines below 1500, at 1500 + 2 * 264 = 2028, and "Kaivu" is the second
    // row.
    EXPECT_EQ(FindText(printer, "Kaivu")->y, 2028 + 264);
    EXPECT_EQ(FindText(printer, "m3")->x, 6906);
    EXPECT_FALSE(FindText(printer, "P9"));
    EXPECT_FALSE(FindText(printer, "Huom"));
    // Quantity and unit without price: no cost, no subtotal.
    EXPECT_TRUE(FindText(printer, "3"));
    EXPECT_FALSE(FindText(printer, "999,00"));
}

TEST_F(CostPrinterTest, WithoutRoadWorksBothSummariesFollowTheLastRow) {
    // 2 heading lines + N rows + 12 + 29 summary lines against 53 lines a page.
    const std::pair<int, int> cases[] = {{9, 2}, {10, 3}};
    for (const auto& [rows, pages] : cases) {
        SCOPED_TRACE(rows);
        List().SetAllRows({});
        for (int i = 0; i < rows; ++i)
            AppendQuantityRow(List(), {{1, QStringLiteral("Työ %1").arg(i + 1)}, {3, "1"}, {5, "10"}});
        Calculate();
        ASSERT_EQ(costs.CostSummary1Row, rows);
        ASSERT_EQ(costs.CostSummary2Row, rows);
        EXPECT_EQ(Paginate(), pages);
    }
    EXPECT_EQ(table.At(3), (PageTableEntry{1, 10, 10, 3, 3}));
    // Row 10 alone with both summaries: 2 + 1 + 12 + 29 lines.
    EXPECT_EQ(Height(10, 10), 44 * 264);
}

TEST_F(CostPrinterTest, BridgeSummaryAfterItsRowEvenWhenTheRowIsASkippedBlankOne) {
    AppendQuantityRow(List(), {{1, "Kaivu"}, {3, "10"}, {5, "100"}});
    AppendQuantityRow(List(), {});
    AppendQuantityRow(List(), {{1, "TIETYÖT SILTAPAIKALLA"}});
    AppendQuantityRow(List(), {{1, "Kiertotie"}, {3, "1"}, {5, "500"}});
    Calculate();
    ASSERT_EQ(costs.CostSummary1Row, 2);
    // Row 2 is blank and adds no line of its own, yet the 12 lines of the bridge summary still
    // follow it, ahead of the road works heading in row 3. The second summary belongs after row 4
    // and is not on this page.
    EXPECT_EQ(Height(2, 3), (2 + 12 + 1) * 264);
    const auto first = FindText(printer, "Rakennuskustannukset (i = 100,5)");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->y, 2028);
    EXPECT_EQ(first->x, 2200);
    EXPECT_TRUE(first->font.bold);
    EXPECT_EQ(FindText(printer, "600")->x, 1400);
    EXPECT_EQ(FindText(printer, "Työmaan yhteiskustannukset 12,5%")->y, 2028 + 2 * 264);
    EXPECT_EQ(FindText(printer, "Sillan kustannukset (i = 110)")->y, 2028 + 10 * 264);
    EXPECT_EQ(FindText(printer, "TIETYÖT SILTAPAIKALLA")->y, 2028 + 12 * 264);
}

TEST_F(CostPrinterTest, GrandTotalAndVatBreakdown) {
    // The results are set by hand because the summary is printed here without Calculate.
    costs.ProjectCurrency = QStringLiteral("€");
    costs.ProjectPriceIndex = QStringLiteral("100");
    costs.ProjectCostIndex = QStringLiteral("104.5");
    costs.ProjectVat = QStringLiteral("24");
    costs.BridgeCostRounded = 1234000;
    costs.RoadWorksCostRounded = 45600;
    costs.CostSummary2Lines = 29;
    int y = 1000;
    PrintCostSummary2(context, costs, printer, y, 1400, 2200, 11106, false);
    EXPECT_EQ(y, 1000 + 29 * 264);
    int measured = 1000;
    PrintCostSummary2(context, costs, printer, measured, 1400, 2200, 11106, true);
    EXPECT_EQ(measured, y);

    const QStringList texts = printer.Texts();
    const auto amountAfter = [&texts](const QString& label, int nth = 1) {
        for (int i = 0; i + 1 < texts.size(); ++i)
            if (texts[i] == label && --nth == 0)
                return texts[i + 1];
        return QStringLiteral("<none>");
    };
    // The sum 1234000 + 45600 = 1279600 is printed rounded, as 1280000.
    EXPECT_EQ(amountAfter("Sillan kokonaiskustannus (i = 104,5)"), "€    " + MoneyS(1280000, 2));
    EXPECT_EQ(amountAfter("- ilman arvonlisäveroa", 3), MoneyS(1280000, 2) + " €");
    // VAT is taken from the unrounded sum: 24 % of 1279600 is 307104, while 24 % of the printed
    // 1280000 would be 307200.
    EXPECT_EQ(amountAfter("- arvonlisävero", 3), MoneyS(307104, 2) + " €");
    EXPECT_EQ(amountAfter("- arvonlisävero", 1), MoneyS(296160, 2) + " €");
    EXPECT_EQ(amountAfter("Tietyöt siltapaikalla (i = 104,5)"), "€    " + MoneyS(45600, 2));
    const auto note = FindText(printer, "Kustannukset eivät sisällä rakennuttamiskustannuksia");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->y, 1000 + 28 * 264);
    EXPECT_FALSE(note->font.bold);
    EXPECT_TRUE(FindText(printer, "Sillan kustannukset")->font.bold);
    EXPECT_FALSE(FindText(printer, "YHTEENVETO JA ARVONLISÄVEROA KOSKEVA ERITTELY")->font.bold);

    // Measuring steps line by line as drawing does, also where a line is no whole number of twips.
    context.geometry.LineHeight = 294.9;
    int drawnSteps = 0, measuredSteps = 0;
    PrintCostSummary2(context, costs, printer, drawnSteps, 1400, 2200, 11106, false);
    PrintCostSummary2(context, costs, printer, measuredSteps, 1400, 2200, 11106, true);
    // Each step is rounded to 295 before it is added, giving 8555; rounding the total of 29 *
    // 294.9 would give 8552.
    EXPECT_EQ(measuredSteps, 29 * 295);
    EXPECT_EQ(drawnSteps, measuredSteps);
    context.geometry.LineHeight = 264;

    // A VAT of nothing prints a space and the currency.
    costs.ProjectVat.clear();
    printer.ClearOps();
    y = 0;
    PrintCostSummary2(context, costs, printer, y, 1400, 2200, 11106, false);
    const QStringList zero = printer.Texts();
    const qsizetype vatLine = zero.indexOf("- arvonlisävero");
    ASSERT_GE(vatLine, 0);
    EXPECT_EQ(zero[vatLine + 1], " €");
}

// The German locale groups thousands with points. Replacing points in the finished text instead of
// in the currency alone would turn 1.234.000,00 into 1,234,000,00.
TEST_F(CostPrinterTest, BridgeTotalPutsTheDecimalCommaInTheCurrencyOnly) {
    testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    costs.ProjectCurrency = QStringLiteral("mk.");
    costs.BridgeCostRounded = 1234000;
    costs.CostSummary1Lines = 12;
    int y = 0;
    PrintCostSummary1(context, costs, printer, y, 1400, 2200, 11106, false);
    EXPECT_EQ(y, 12 * 264);
    // Makes sure the amount really contains points, without which the next check would prove
    // nothing.
    ASSERT_EQ(MoneyS(1234000, 2), "1.234.000,00");
    EXPECT_EQ(printer.Texts().last(), "mk,    1.234.000,00");
}

TEST(CostPrinterFonts, MaaraIsMeasuredInTheItalicHeadingFontInBothModes) {
    WideItalicSurface wide;
    PrintSettings settings;
    PageTable table;
    PrintContext context(wide, settings, platform::PdfA4Geometry(), table);
    ASSERT_TRUE(PrintArea(context.printerGeometry, settings, context.geometry));
    ComputeLineHeights(wide, settings.PrinterFont, context.geometry);
    project::ProjectData project;
    lists::ListView& list = *project.form2.List(project::Form2List::Maaraluettelo);
    printingtest::MakeQuantityColumns(list);
    // 33 characters, 3630 twips: one line beside an upright "Määrä" (width 3956), two beside an italic
    // one twice as wide (3406).
    AppendQuantityRow(list, {{1, "aaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbb"}, {3, "1"}, {5, "1"}});
    AppendQuantityRow(list, {{1, "x"}});
    CostEstimateResult costs;
    evaluation::CalculateCosts(project, costs);
    // No printed row has number 0, so neither summary is added and the height consists of headings
    // and rows alone.
    costs.CostSummary1Row = costs.CostSummary2Row = 0;
    table.Entry(1) = {1, 1, 2, 1, 2};
    int measured = -1, drawn = -1;
    PrintCosts(context, project, costs, wide, 1, true, measured);
    PrintCosts(context, project, costs, wide, 1, false, drawn);
    // Two heading lines, two lines for the wrapped first row and one for the second.
    EXPECT_EQ(measured, (2 + 2 + 1) * 264);
    EXPECT_EQ(drawn, measured);
}

TEST_F(CostPrinterTest, IncrementalPaginationEqualsLayingEveryPageOutAnew) {
    // The fixed seed gives the same lists on every run; adding or reordering draws changes all the
    // cases after them.
    QRandomGenerator random(23);
    const QStringList words{"Teräsbetoni", "laatan", "valu", "ja", "jälkihoito", "reunapalkit"};
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial);
        List().SetAllRows({});
        const int rows = 30 + int(random.bounded(120));
        // Odd trials get a road works heading, which separates the places of the two summaries; -1
        // matches no row.
        const int roadWorks = trial % 2 ? int(random.bounded(rows)) : -1;
        for (int i = 0; i < rows; ++i) {
            if (i == roadWorks) {
                AppendQuantityRow(List(), {{1, "TIETYÖT SILTAPAIKALLA"}});
                continue;
            }
            if (random.bounded(6) == 0) {
                AppendQuantityRow(List(), {});
                continue;
            }
            QStringList text;
            for (int w = int(random.bounded(1, 14)); w > 0; --w)
                text.append(words[int(random.bounded(int(words.size())))]);
            AppendQuantityRow(List(), {{1, text.join(' ')}, {3, "2"}, {5, "3.5"}});
        }
        Calculate();
        Paginate();
        // Copied before the second layout runs, so the comparison does not depend on whether that
        // run touches the table.
        const std::vector<PageTableEntry> incremental = Entries();
        CostPrinter printer(context, project, costs);
        EXPECT_EQ(incremental, printingtest::LiteralListPages(context, printer, 1));
    }
}

class LandscapeCostPrinterTest : public CostPrinterTest {
protected:
    LandscapeCostPrinterTest() : CostPrinterTest(true) {}
};

TEST_F(LandscapeCostPrinterTest, ColumnsAndSummariesGoingOnOverTheNextPage) {
    // The columns hang on the right edge with wider gaps than in portrait: the quantity ends 5400
    // before it instead of 4400, the unit price 3600 instead of 3000.
    const CostColumns c = ComputeCostColumns(context.geometry);
    EXPECT_EQ(c.text, 2400);
    EXPECT_EQ(c.maaraEdge, 16038 - 5400);
    EXPECT_EQ(c.yks, 16038 - 5100);
    EXPECT_EQ(c.hintaEdge, 16038 - 3600);
    EXPECT_EQ(c.kustannusEdge, 16038 - 1800);
    EXPECT_EQ(c.right, 16038);
    // The summaries (41 lines) and the headings do not fit a landscape body of 34 lines. The last row
    // moves to a page of its own with as much of its summaries as fits; the VAT breakdown, whose groups
    // stay whole, goes on on the next page, and nothing reaches the body's bottom.
    AppendQuantityRow(List(), {{1, "Kaivu"}, {3, "1"}, {5, "10"}});
    AppendQuantityRow(List(), {{1, "Täyttö"}, {3, "1"}, {5, "10"}});
    Calculate();
    EXPECT_EQ(Paginate(), 4);
    EXPECT_EQ(table.At(2), (PageTableEntry{1, 1, 1, 4, 2}));
    EXPECT_EQ(table.At(3), (PageTableEntry{1, 2, 2, 4, 3}));
    // The page goes on from the breakdown: the part after the row and its 6 + 7 entries.
    EXPECT_EQ(table.At(4), (PageTableEntry{1, 2, 2, 4, 4, 1 + 6 + 7}));
    const int body = RoundTwips(context.geometry.BodyHeight());
    EXPECT_EQ(Height(2, 2), (2 + 1 + 12 + 14) * 264);
    EXPECT_EQ(table.At(3).PageFirstLine, 0);
    int measured = -1;
    // Uses entry 4 as Paginate left it. The 29 lines of the second summary are split into 14 on
    // page 3 and 15 here, below repeated headings.
    PrintCosts(context, project, costs, printer, 4, true, measured);
    EXPECT_EQ(measured, (2 + 15) * 264);
    EXPECT_LT(measured, body);
    // Height has drawn "Täyttö", which would otherwise still be found below.
    printer.ClearOps();
    PrintCosts(context, project, costs, printer, 4, false, measured);
    EXPECT_FALSE(FindText(printer, "Täyttö"));
    const auto heading = FindText(printer, "YHTEENVETO JA ARVONLISÄVEROA KOSKEVA ERITTELY");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->y, RoundTwips(context.geometry.TextTop()) + 2 * 264);
    EXPECT_TRUE(FindText(printer, "Kustannukset eivät sisällä rakennuttamiskustannuksia"));
}
