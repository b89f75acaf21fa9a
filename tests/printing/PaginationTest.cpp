/*
 * Checks how documents are split into pages and recorded in the page table. Stub list printers
 * supply rows of known height, which CalculateListViewPages measures to find where each page ends.
 * PageCount does the whole job: it computes the geometry, goes through the chosen documents in
 * kind order and fills the table, with a scripted set of documents logging what it is asked to
 * calculate. The table is shared by the test and the print context, so results are read straight
 * from it.
 */
#include "PrinterFixture.h"
#include "StubListPrinter.h"

#include "platform/PrinterGeometry.h"
#include "printing/Pagination.h"
#include "printing/RecordingSurface.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <memory>

using namespace printing;
using printingtest::SingleLineRows;
using printingtest::StubListPrinter;
using printingtest::StubRow;

namespace {

// The A4 PDF sheet on the recording surface: body 13938, LineHeight 264.
class PaginationFixture : public testing::Test {
protected:
    // Tests that call CalculateListViewPages directly need the print area and line heights in
    // place beforehand; PageCount computes them itself.
    PaginationFixture() : context(printer, settings, platform::PdfA4Geometry(), table) {
        EXPECT_TRUE(PrintArea(context.printerGeometry, settings, context.geometry));
        ComputeLineHeights(printer, settings.PrinterFont, context.geometry);
    }

    std::vector<PageTableEntry> Entries() const {
        std::vector<PageTableEntry> e;
        for (int p = 1; p <= table.EntryCount(); ++p)
            e.push_back(table.At(p));
        return e;
    }

    // The table is cleared and the page counter starts at 0, so the returned last page number is
    // also the document's page count, front page included.
    int Paginate(StubListPrinter& stub, int docI = 0) {
        table.Clear();
        int page = 0;
        CalculateListViewPages(context, stub, page, docI);
        return page;
    }

    PrintSettings settings;
    RecordingSurface printer;
    PageTable table;
    // Declared last because it is built from the three members above and goes on using them: tests
    // change the settings and read the table after it is constructed.
    PrintContext context;
};

class ScriptedDocuments : public PrintDocuments {
public:
    ListPagePrinter* ListPrinter(int kind) override { return kind == 0 ? quantity : costs; }
    void CalculateCosts() override { calls.append(QStringLiteral("costs")); }
    void CalculateQualityIndex() override { calls.append(QStringLiteral("quality index")); }
    void ClearRowMarks() override { calls.append(QStringLiteral("row marks")); }
    bool CalculateActivePages(PrintContext& context, int kind, int& page) override {
        calls.append(QStringLiteral("active %1").arg(kind));
        CalculateNormalPages(context.table, 0, page, kind, 1, 0);
        return true;
    }
    // The page is added before the result is returned, so a failure leaves a partly filled table
    // that PageCount has to empty.
    bool CalculateTextPages(PrintContext& context, int rowsPerPage, int kind, int& page) override {
        calls.append(QStringLiteral("text %1 %2").arg(kind).arg(rowsPerPage));
        CalculateNormalPages(context.table, 0, page, kind, 1, 0);
        return textSucceeds;
    }

    // Borrowed pointers to stubs that live in the test; they stay null when no list document is
    // chosen.
    ListPagePrinter* quantity = nullptr;
    ListPagePrinter* costs = nullptr;
    QStringList calls;
    bool textSucceeds = true;
};

} // namespace

// The counts include the front page: 50 rows give 2 pages, 51 give 3, and an empty list is its
// front page alone.
TEST_F(PaginationFixture, SingleLineRowsFillFiftyToAPage) {
    const std::pair<int, int> cases[] = {{1, 2}, {50, 2}, {51, 3}, {100, 3}, {101, 4}, {0, 1}};
    for (const auto& [rows, pages] : cases) {
        SCOPED_TRACE(rows);
        StubListPrinter stub(context, SingleLineRows(rows));
        EXPECT_EQ(Paginate(stub), pages);
        // The total is known once the last page is laid out, so it has to be written back into the
        // earlier entries as well.
        for (const PageTableEntry& e : Entries())
            EXPECT_EQ(e.PageDocumentPages, pages);
    }
    StubListPrinter stub(context, SingleLineRows(51));
    Paginate(stub, 1);
    // An entry reads document, first row, last row, pages in the document and page within it. The
    // front page has no rows and shows 0 to 0.
    const std::vector<PageTableEntry> expected{{1, 0, 0, 3, 1}, {1, 1, 50, 3, 2}, {1, 51, 51, 3, 3}};
    EXPECT_EQ(Entries(), expected);
}

TEST_F(PaginationFixture, OneRowIsLaidOutOnceAndAnEmptyListIsItsFrontPage) {
    // A page's first row is laid out alone to see whether it goes on over the next page.
    StubListPrinter one(context, SingleLineRows(1));
    EXPECT_EQ(Paginate(one), 2);
    EXPECT_EQ(one.layouts, 1);
    EXPECT_EQ(Entries(), (std::vector<PageTableEntry>{{0, 0, 0, 2, 1}, {0, 1, 1, 2, 2}}));

    StubListPrinter none(context, {});
    EXPECT_EQ(Paginate(none), 1);
    EXPECT_EQ(Entries(), (std::vector<PageTableEntry>{{0, 0, 0, 1, 1}}));
}

// Nine rows and 41 summary lines make 50 lines and fill one list page exactly; with ten rows the
// total is 51 and a second list page is needed.
TEST_F(PaginationFixture, SummaryAfterTheLastRowTakesItsLines) {
    // Both cost summaries (12 + 29 lines) after the last row of a list without road works.
    for (const auto& [rows, pages] : {std::pair{9, 2}, std::pair{10, 3}}) {
        SCOPED_TRACE(rows);
        std::vector<StubRow> list = SingleLineRows(rows);
        list.back().extraLinesAfter = 12 + 29;
        StubListPrinter stub(context, list);
        EXPECT_EQ(Paginate(stub, 1), pages);
    }
}

// The second row takes 61 lines where a page holds 50. It still gets a page to itself, so
// pagination moves on instead of trying the same row for ever.
TEST_F(PaginationFixture, RowTallerThanTheBodyKeepsItsPage) {
    std::vector<StubRow> rows = SingleLineRows(3);
    rows[1].extraLinesAfter = 60;
    StubListPrinter stub(context, rows);
    EXPECT_EQ(Paginate(stub), 4);
    EXPECT_EQ(Entries(), (std::vector<PageTableEntry>{
                             {0, 0, 0, 4, 1}, {0, 1, 1, 4, 2}, {0, 2, 2, 4, 3}, {0, 3, 3, 4, 4}}));
}

TEST_F(PaginationFixture, GrowingPagesEqualsLayingEachPageOutAnew) {
    // A fixed seed gives the same rows in every run, so a failing trial can be repeated.
    QRandomGenerator random(17);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<StubRow> rows;
        const int n = int(random.bounded(1, 400));
        for (int i = 0; i < n; ++i) {
            StubRow row;
            // Values 0 and 1 leave the row blank, and 9 adds 1 to 69 extra lines, which can make a
            // row taller than a page.
            const int kind = int(random.bounded(10));
            if (kind > 1) {
                const int words = int(random.bounded(1, 30));
                for (int w = 0; w < words; ++w)
                    row.text += QString(int(random.bounded(1, 9)), QLatin1Char('a' + w % 26)) + ' ';
                row.text = row.text.trimmed();
            }
            if (kind == 9)
                row.extraLinesAfter = int(random.bounded(1, 70));
            rows.push_back(row);
        }
        StubListPrinter stub(context, rows);
        const int pages = Paginate(stub);
        const std::vector<PageTableEntry> grown = Entries();
        // Growing a page row by row must not lay it out from its start each time: the bound allows
        // one layout a row and two more a page.
        EXPECT_LE(stub.layouts, n + 2 * pages);
        // The reference result comes from a second stub with the same rows, so its layouts do not
        // mix with the count checked above.
        StubListPrinter literal(context, rows);
        EXPECT_EQ(LiteralListPages(context, literal, 0), grown);
    }
}

TEST_F(PaginationFixture, DrawingGivesTheMeasuredHeight) {
    std::vector<StubRow> rows = SingleLineRows(70);
    rows[0].text.clear();
    rows[5].text = QStringLiteral("pitkä teksti joka rivittyy useammalle riville sarakkeessaan");
    StubListPrinter stub(context, rows);
    const int pages = Paginate(stub);
    RecordingSurface paper(false);
    for (int p = 2; p <= pages; ++p) {
        SCOPED_TRACE(p);
        // The two start values differ, so a page that sets neither height fails the comparison.
        int measured = -1, drawn = -2;
        stub.PrintPage(printer, p, true, measured);
        stub.PrintPage(paper, p, false, drawn);
        EXPECT_EQ(measured, drawn);
    }
    EXPECT_TRUE(printer.Ops().isEmpty());                                   // measuring draws nothing
    EXPECT_EQ(paper.Texts().mid(0, 2), (QStringList{"Otsikko", "Rivi 2"})); // the blank first row is skipped
    // The front page leaves the height argument alone, which the odd value 77 makes visible.
    int unchanged = 77;
    stub.PrintPage(paper, 1, false, unchanged);
    EXPECT_EQ(unchanged, 77);
    EXPECT_EQ(paper.Texts().last(), "Etusivu");
}

TEST_F(PaginationFixture, PageCountLaysOutTheChosenDocumentsInKindOrder) {
    StubListPrinter quantity(context, SingleLineRows(51));
    StubListPrinter costs(context, SingleLineRows(3));
    ScriptedDocuments documents;
    documents.quantity = &quantity;
    documents.costs = &costs;
    for (const int k : {0, 1, 4, 5, 6, 7, 12})
        settings.DocSelected[k] = true;
    QStringList progress;
    context.progress = [&progress](const QString& text) { progress.append(text); };

    ASSERT_TRUE(PageCount(context, documents));
    EXPECT_FALSE(table.NeedsPagination);
    // The cost calculation runs before the cost list is measured, and the quality index before
    // each of the kinds 7 and 12. Cards 4 and 5 get their page without a call to the documents.
    EXPECT_EQ(documents.calls, (QStringList{"row marks", "costs", "text 6 53", "quality index", "active 7",
                                            "quality index", "active 12"}));
    EXPECT_EQ(table.TotalPages, 3 + 2 + 1 + 1 + 1 + 1 + 1);
    // The quantity list takes pages 1 to 3 and the cost list 4 and 5, so the first card is page 6.
    EXPECT_EQ(table.At(6), (PageTableEntry{4, 0, 0, 1, 1}));
    EXPECT_EQ(table.At(7), (PageTableEntry{5, 0, 0, 1, 1}));
    EXPECT_EQ(table.At(10).PageDocument, 12);
    EXPECT_EQ(progress.first(), "Sivuttaa asiakirjaa... sivu 1");
    EXPECT_TRUE(progress.contains("Sivuttaa asiakirjaa... sivu 2"));
    EXPECT_TRUE(progress.contains("Sivuttaa asiakirjaa... sivu 5")); // the cost estimate's first list page
    EXPECT_EQ(progress.last(), "");

    // Nothing changed: the table and the row marks stay.
    documents.calls.clear();
    // Emptied on purpose: the second PageCount keeps the page table but must fill the geometry
    // again.
    context.geometry = {};
    ASSERT_TRUE(PageCount(context, documents));
    EXPECT_TRUE(documents.calls.isEmpty());
    EXPECT_EQ(table.TotalPages, 10);
    EXPECT_EQ(context.geometry.LineHeight, 264); // geometry and line heights are computed every time
}

TEST_F(PaginationFixture, FailuresLeaveNothingToDraw) {
    ScriptedDocuments documents;
    settings.DocSelected[3] = true;
    documents.textSucceeds = false;
    EXPECT_FALSE(PageCount(context, documents));
    EXPECT_EQ(table.TotalPages, 0);
    // The flag stays set after a failure, so the next PageCount paginates again instead of using
    // the empty table.
    EXPECT_TRUE(table.NeedsPagination);

    // A sheet whose printable area is too small for the margins: a message, no pagination.
    documents.textSucceeds = true;
    documents.calls.clear();
    // One twip narrower than the margins need. The area is checked before any document is asked to
    // calculate, so the call log stays empty.
    context.printerGeometry.PrintableWidth = 11906 - 2201;
    EXPECT_FALSE(PageCount(context, documents));
    EXPECT_TRUE(documents.calls.isEmpty());
    ASSERT_EQ(printer.PendingMessages().size(), 1);
    EXPECT_EQ(printer.PendingMessages()[0].text,
              "Tulostusalue ei sovi sivulle. Pienennä sivun marginaaleja.");
}

TEST(CalculateNormalPages, CardsTakeOnePageEach) {
    PageTable table;
    int page = 0;
    CalculateNormalPages(table, 0, page, 4, 1, 0);
    CalculateNormalPages(table, 0, page, 5, 1, 0);
    // A page count of zero adds no entry and leaves the page counter at 2; reading page 3 then
    // gives a default entry.
    CalculateNormalPages(table, 0, page, 5, 0, 0);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(table.At(1), (PageTableEntry{4, 0, 0, 1, 1}));
    EXPECT_EQ(table.At(2), (PageTableEntry{5, 0, 0, 1, 1}));
    EXPECT_EQ(table.At(3), PageTableEntry{});
}
