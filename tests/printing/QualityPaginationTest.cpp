/*
 * Checks how a requirement list is split into the pages of the quality documents. A test fills the
 * fixture's list and calls Paginate, which leaves the pages in the shared page table and the
 * chosen rows in the shared marks. The expectations read those entries, or measure and draw a page
 * through the quality printer, which works from the same table and marks. Fixed cases pin exact
 * heights and limits; the last test compares seeded random lists with LiteralPages, a plain walk
 * that measures the page again after each added entry. One result must be copied out before the
 * other walk overwrites it.
 */
#include "QualityListBuilder.h"

#include "printing/QualityBlocks.h"
#include "printing/QualityPagination.h"
#include "printing/QualityPrintDocuments.h"
#include "printing/QualitySummary.h"
#include "printing/Rounding.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <map>

using namespace printing;
using namespace qualitytest;

namespace {

// Copies the entries out, so that a result can be compared as one value and survives the next
// Clear of the table. Table pages count from 1, so page p ends up at index p - 1.
std::vector<PageTableEntry> Entries(const PageTable& table, int pages) {
    std::vector<PageTableEntry> e;
    for (int p = 1; p <= pages; ++p)
        e.push_back(table.At(p));
    return e;
}

// A level-1 heading and k one-line type-1 requirements.
RequirementRows HeadingAndRequirements(int k) {
    // The heading becomes row 1 and requirement i row i + 1, so a page range of rows 1 to 19 means
    // the heading with requirements 1 to 18.
    RequirementRows rows;
    rows.Heading(QStringLiteral("41"), QStringLiteral("BETONITYÖT"));
    for (int i = 1; i <= k; ++i)
        rows.Requirement(QString::number(i), {QStringLiteral("Vaatimus %1").arg(i)}, QStringLiteral("1"));
    return rows;
}

// Offers the pagination under test and a reference for it over the same list. Both leave the
// fixture's table and marks filled for their kind, so whatever is drawn afterwards belongs to the
// call made last.
class QualityPagination : public QualityFixture {
protected:
    int Paginate(int kind, int groupCount = 0) {
        // Table and marks belong to the fixture and may still hold another kind's pages. Printer()
        // then builds a new quality printer, so rows filled in since the last call are seen, but
        // references to the earlier printer die here.
        table.Clear();
        marks.Clear();
        int page = 0;
        CalculateActivePages(Printer(), marks, page, kind, groupCount);
        return page;
    }

    // The pages as the layout describes them: every tentative page written into the table and measured
    // anew from its first row by the page printer, on marks made the same way.
    std::vector<PageTableEntry> LiteralPages(int kind, int groupCount) {
        table.Clear();
        marks.Clear();
        QualityPrinter& printer = Printer();
        const RequirementStructure& structure = printer.Structure();
        // The marks must be there before the walk, because the row steps and the measuring below
        // both depend on them.
        MarkQualityRows(List(), structure, kind, limits, marks);
        int page = 1;
        // The fields are the document, first row, last row, pages in the document, page number
        // within it and, where given, the first line. The front page has no rows, and the page
        // total stays 0 until the walk has ended.
        table.Entry(page) = {kind, 0, 0, 0, 1};
        int docPage = 1;
        if (kind == 12) {
            // The division is in whole numbers: at 52 lines a page, 38 groups give 51 / 52 + 1 = 1
            // summary page and 39 give 52 / 52 + 1 = 2. The row fields of these pages hold line
            // ranges, 1 to 52, then 53 to 104.
            const int lines = SummaryLinesPerPage(context.geometry);
            for (int s = 1; s <= (groupCount + 13) / lines + 1; ++s)
                table.Entry(++page) = {-1, (s - 1) * lines + 1, s * lines, 0, ++docPage};
        }
        const int n = structure.RowCount();
        const int body = RoundTwips(context.geometry.BodyHeight());
        // r is the entry being placed, start the first row of the page, and startPart the line at
        // which a divided first entry goes on, 0 meaning from its beginning. start can lie before
        // r, since unmarked rows are passed over but stay in the range.
        int r = 1, start = 1, startPart = 0, height = 0;
        while (r <= n) {
            if (!marks.Has(r, kind)) {
                ++r;
                continue;
            }
            table.Entry(++page) = {kind, start, r, 0, ++docPage, startPart};
            // A first entry taller than what the page holds goes on on the next page.
            const int cut = printer.PrintQuality(printer.Context().printer, page, true, height);
            // Only a cut further on than the last one counts as a continuation. The same entry
            // then opens another page from that line; without the demand for progress, an entry
            // stuck at one line would add pages forever.
            startPart = cut > startPart ? cut : 0;
            if (startPart > 0) {
                start = r;
                continue;
            }
            // The page grows by one entry at a time and is measured whole after each. A height
            // equal to the body already counts as full, and then the page ends at prev, the entry
            // before the one that filled it, while r stays on that one to open the next page. The
            // first entry is placed before the loop, so a page keeps at least one.
            int step, prev;
            do {
                prev = r;
                step = PrintBrowseStep(structure, marks, r, kind);
                if (step != -1) {
                    r += step;
                    table.Entry(page).PageLastRow = r;
                    printer.PrintQuality(printer.Context().printer, page, true, height);
                }
            } while (!(height >= body || step == -1));
            start = r;
            table.Entry(page).PageLastRow = prev;
            // A step of -1 means that no further entry follows. r still stands on the last one
            // placed, so going round again would print it on page after page.
            if (step == -1)
                break;
        }
        // The total is known only now, so it is written into every entry of the document, front
        // and summary pages included. The copies outlive the next Paginate, which clears the
        // table.
        std::vector<PageTableEntry> entries;
        for (int p = 1; p <= page; ++p) {
            table.Entry(p).PageDocumentPages = docPage;
            entries.push_back(table.At(p));
        }
        return entries;
    }
};

// A random requirement list as the pagination invariants need it: sections of capital and lower-case
// headings, blank separator rows, records of 1 to 8 text rows with every kind of type, fulfilment and
// slot text, some taller than a page.
void FillGeneratedList(lists::ListView& list, quint32 seed) {
    // The seed settles the draws, so the seed named in a failure's trace is enough to build the
    // same list again.
    QRandomGenerator random(seed);
    const QStringList words{QStringLiteral("betoni"),    QStringLiteral("muotti"),
                            QStringLiteral("raudoitus"), QStringLiteral("tarkastetaan"),
                            QStringLiteral("mitataan"),  QStringLiteral("pinta")};
    const auto sentence = [&](int wordsCount) {
        QString s;
        for (int w = 0; w < wordsCount; ++w)
            s += (w ? QStringLiteral(" ") : QString()) + words[int(random.bounded(int(words.size())))];
        return s;
    };
    // The four outcomes are an empty cell, a short text, a text with a line break and a long
    // second paragraph, and a single space, which is not empty but shows nothing.
    const auto slotText = [&]() -> QString {
        switch (random.bounded(4)) {
        case 0:
            return QString();
        case 1:
            return sentence(3);
        case 2:
            return sentence(4) + QStringLiteral("\r\n") + sentence(30);
        default:
            return QStringLiteral(" ");
        }
    };
    const QString types[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()};
    const QString fulfils[] = {QStringLiteral("K"), QStringLiteral("E"), QStringLiteral("e"), QString()};
    RequirementRows rows;
    const int sections = 2 + int(random.bounded(4));
    int number = 0;
    for (int s = 0; s < sections; ++s) {
        // Up to two blank rows come before a section. The first section draws once more to decide
        // whether it may have them, so lists beginning with a blank row occur as well.
        if (s > 0 || random.bounded(2))
            for (int b = int(random.bounded(3)); b > 0; --b)
                rows.Blank();
        rows.Heading(QString::number(40 + s), QStringLiteral("TYÖVAIHE %1").arg(s % 3),
                     {{Col::QualityPlanText, random.bounded(3) == 0 ? sentence(12) : QString()}});
        if (random.bounded(4) == 0)
            rows.Row({{Col::Text, QStringLiteral("JATKUU")}}, {});
        const int subs = int(random.bounded(3));
        // Round 0 puts its records straight under the capital heading; later rounds add a
        // lower-case heading such as 41.1 first. The record count can be 0, which leaves headings
        // with nothing below them.
        for (int sub = 0; sub <= subs; ++sub) {
            if (sub > 0)
                rows.Heading(QStringLiteral("%1.%2").arg(40 + s).arg(sub),
                             QStringLiteral("Alavaihe %1").arg(sub),
                             {{Col::DeviationReportText, random.bounded(3) == 0 ? sentence(20) : QString()}});
            for (int k = int(random.bounded(12)); k > 0; --k) {
                QStringList lines;
                // One record in fifteen gets 70 text rows instead of 1 to 8. The invariants test
                // expects some entries to continue on a next page, so very long records have to
                // occur.
                const int count = random.bounded(15) == 0 ? 70 : 1 + int(random.bounded(8));
                for (int l = 0; l < count; ++l)
                    lines.append(sentence(2 + int(random.bounded(14))));
                rows.Requirement(QString::number(++number), lines, types[random.bounded(4)],
                                 {{Col::Fulfils, fulfils[random.bounded(4)]},
                                  {Col::Weight, QString::number(random.bounded(6))},
                                  {Col::QualityPlanText, slotText()},
                                  {Col::InspectionReportText, slotText()},
                                  {Col::QualityReportText, slotText()},
                                  {Col::DeviationReportText, slotText()},
                                  {Col::CorrectionPlanText, slotText()}});
                if (random.bounded(6) == 0)
                    rows.Blank();
            }
        }
    }
    rows.FillInto(list);
}

} // namespace

TEST_F(QualityPagination, HeadingAndOneLineRequirementsFillAPageAtEighteen) {
    const int kind = DocumentKind::SiltakohtaisetLaatuvaatimukset;
    // The page holds half a line of 132, the heading's 304 and 750 for each requirement, 13936 in
    // all. A nineteenth requirement would make it 14686, which is past the body, so it moves to a
    // page of its own.
    HeadingAndRequirements(18).FillInto(List());
    EXPECT_EQ(Paginate(kind), 2);
    int height = 0;
    Printer().PrintQuality(printer, 2, true, height);
    EXPECT_EQ(height, 132 + 304 + 750 * 18);
    EXPECT_EQ(height, 13936);

    HeadingAndRequirements(19).FillInto(List());
    EXPECT_EQ(Paginate(kind), 3);
    EXPECT_EQ(Entries(table, 3),
              (std::vector<PageTableEntry>{{2, 0, 0, 3, 1}, {2, 1, 19, 3, 2}, {2, 20, 20, 3, 3}}));
    // The last page holds requirement 19 alone, without its heading.
    RecordingSurface paper(false);
    Printer().PrintQuality(paper, 3, false, height);
    EXPECT_EQ(height, 132 + 750);
    EXPECT_TRUE(paper.Texts().contains(QStringLiteral("Vaatimus 19")));
    EXPECT_FALSE(paper.Texts().contains(QStringLiteral("BETONITYÖT")));
}

TEST_F(QualityPagination, SummaryPagesOfTheQualityReport) {
    EXPECT_EQ(SummaryLinesPerPage(context.geometry), 52);
    // The pairs stand on both sides of each step: 38 and 39 groups around one full page of 52
    // lines, 90 and 91 around two. The list is empty, so the front page is the only other page.
    const std::pair<int, int> cases[] = {{0, 1}, {38, 1}, {39, 2}, {90, 2}, {91, 3}};
    for (const auto& [groups, summaryPages] : cases) {
        SCOPED_TRACE(groups);
        EXPECT_EQ(Paginate(DocumentKind::SillanLaaturaportti, groups), 1 + summaryPages);
        EXPECT_EQ(table.At(2), (PageTableEntry{-1, 1, 52, 1 + summaryPages, 2}));
    }
    EXPECT_EQ(table.At(4), (PageTableEntry{-1, 105, 156, 4, 4}));
    // The kinds' own edge cases at 40 lines a page: 0 groups one page, 27 groups two.
    EXPECT_EQ(SummaryPageCount(0, 40), 1);
    EXPECT_EQ(SummaryPageCount(27, 40), 2);
    // Zero lines a page must not divide by zero. The result is that of one line a page: (5 + 13) /
    // 1 + 1 = 19.
    EXPECT_EQ(SummaryPageCount(5, 0), 19);
}

TEST_F(QualityPagination, AnEmptyListGivesTheFrontPageAndTheSummaryOnly) {
    for (int kind : {2, 7, 9, 10, 11}) {
        EXPECT_EQ(Paginate(kind), 1) << kind;
        EXPECT_EQ(table.At(1), (PageTableEntry{kind, 0, 0, 1, 1}));
    }
    // Document 12 has its summary page even with no rows, and 3 groups fit on that one page.
    EXPECT_EQ(Paginate(12, 3), 2);
    EXPECT_EQ(table.At(2), (PageTableEntry{-1, 1, 52, 2, 2}));
    // A limit no row matches leaves the front page too.
    HeadingAndRequirements(3).FillInto(List());
    limits.WorkPhaseCaption[7] = QStringLiteral("TERÄSTYÖT");
    EXPECT_EQ(Paginate(7), 1);
}

TEST_F(QualityPagination, DocumentsAmongOthersInOneTable) {
    HeadingAndRequirements(30).FillInto(List());
    limits.WorkPhaseCaption[7] = QStringLiteral("BETONITYÖT");
    QualityPrintDocuments documents(context, project, limits);
    // The selected documents follow one another in the table: pages 1 to 3 are document 2, 4 to 6
    // document 7 and 7 to 11 document 12. Page numbers and totals start afresh in each, so table
    // page 8 is page 2 of 5. Of the 30 requirements, 18 fit below the heading and 12 go on the
    // second page.
    settings.DocSelected[2] = settings.DocSelected[7] = settings.DocSelected[12] = true;
    project.form2.List(project::Form2List::Laatuvaatimukset)->SetRowTag(3, QStringLiteral("oma"));
    ASSERT_TRUE(PageCount(context, documents));
    // 2: front and two pages; 7 likewise; 12: front, one summary page (one group) and three pages of
    // its taller blocks.
    EXPECT_EQ(table.TotalPages, 3 + 3 + 5);
    EXPECT_EQ(table.At(4), (PageTableEntry{7, 0, 0, 3, 1}));
    EXPECT_EQ(table.At(8), (PageTableEntry{-1, 1, 52, 5, 2}));
    EXPECT_EQ(documents.Marks().KindsOf(2), (std::vector<int>{2, 7, 12}));
    // The list's own row tags are left alone.
    EXPECT_EQ(List().RowTag(3), QStringLiteral("oma"));

    RecordingSurface paper(false);
    EXPECT_TRUE(documents.PrintDocumentPage(paper, 8));
    EXPECT_TRUE(paper.Texts().contains(QStringLiteral("SILLAN LAATULUKU 0,0 (100)")));
    // The table ends at page 11, so page 12 is refused.
    EXPECT_FALSE(documents.PrintDocumentPage(paper, 12));
}

TEST_F(QualityPagination, OtherKindsDrawNothingAndMeasureNothing) {
    HeadingAndRequirements(2).FillInto(List());
    Paginate(2);
    // Kind 3 has no quality layout. The height of -7 is one that measuring would not give, so
    // finding it unchanged shows that the call left it alone.
    table.Entry(2).PageDocument = 3;
    RecordingSurface paper(false);
    int height = -7;
    Printer().PrintQuality(paper, 2, false, height);
    Printer().PrintQuality(paper, 2, true, height);
    EXPECT_TRUE(paper.Ops().isEmpty());
    EXPECT_EQ(height, -7);
    // A page whose range holds no marked row is half a line high.
    table.Entry(2) = {7, 1, 2, 2, 2};
    Printer().PrintQuality(printer, 2, true, height);
    EXPECT_EQ(height, 132);
}

TEST_F(QualityPagination, InvariantsOnGeneratedLists) {
    // The limits are rounded to whole twips in the same way as the body in LiteralPages, so both
    // judge a full page by the same number.
    const int body = RoundTwips(context.geometry.BodyHeight());
    const int top = RoundTwips(context.geometry.TextTop());
    const int bottom = top + body;
    int cutPages = 0;
    int continuedPages = 0;
    int checkedPages = 0;
    for (quint32 seed = 1; seed <= 12; ++seed) {
        FillGeneratedList(List(), seed);
        // This reference holds only until LiteralPages calls Printer() again, which destroys the
        // object behind it. That is why the loop over kinds fetches the current printer anew.
        QualityPrinter& printer0 = Printer();
        // A work-phase limit on some documents, from a heading of the list.
        limits = WorkPhaseLimits();
        // Odd seeds take the first level-2 heading and even seeds the first level-1 heading, for
        // document 9, 10 or 11 by seed % 3. A list without such a heading keeps no limit.
        // Structure rows count from 1 and list cells from 0, hence r - 1.
        for (int r = 1; r <= List().RowCount(); ++r)
            if (printer0.Structure().HeadingLevel(r) == int(seed % 2) + 1) {
                ParseQualityCaption(List(), 9 + int(seed % 3), List().Cell(r - 1, Col::Rivi), limits);
                break;
            }
        for (int kind : {2, 7, 9, 10, 11, 12}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << kind);
            const std::vector<PageTableEntry> literal = LiteralPages(kind, int(seed));
            const int pages = Paginate(kind, int(seed));
            // The literal pages were copied before Paginate replaced the table. A difference stops
            // the test here, as the checks below take the table's ranges for granted.
            ASSERT_EQ(Entries(table, pages), literal);

            QualityPrinter& printer = *qualityPrinter;
            const RequirementStructure& structure = printer.Structure();
            // Counts the pages on which a row starts. An entry begun on page 3 and finished on
            // page 4 counts for page 3 alone, because page 4 has a first line above 0.
            std::map<int, int> seen;
            for (int p = 1; p <= pages; ++p) {
                const PageTableEntry e = table.At(p);
                if (e.PageDocument != kind || e.PageNumber < 2)
                    continue;
                int firstEntry = 0;
                for (int r = e.PageFirstRow; r <= e.PageLastRow; ++r) {
                    const bool entry = IsEntryRow(structure, marks, r, kind);
                    if (entry && firstEntry == 0) {
                        firstEntry = r;
                        // An entry going on from the page before was counted there.
                        if (e.PageFirstLine > 0)
                            continue;
                    }
                    if (marks.Has(r, kind) && (entry || lists::BlankListItem(List(), r - 1).isBlank))
                        ++seen[r];
                }
                int measured = 0;
                printer.PrintQuality(context.printer, p, true, measured);
                // The page is drawn a second time, directly through the layout, to compare real
                // output with the measured height. If a text was cut, the measured height may
                // exceed the drawn one; otherwise the two must agree exactly.
                RecordingSurface paper(false);
                QualityPageLayout drawn(printer, paper, kind, false, e.PageFirstRow, e.PageFirstLine);
                drawn.ExtendTo(e.PageLastRow);
                const bool cut = paper.Texts().contains(CutNotice);
                cutPages += cut;
                continuedPages += e.PageFirstLine > 0;
                ++checkedPages;
                if (cut)
                    EXPECT_GE(measured, drawn.Height()) << "page " << p;
                else
                    EXPECT_EQ(measured, drawn.Height()) << "page " << p;

                // Nothing runs past the body, not even a first entry taller than a page: it goes on on
                // the next page.
                for (const RecordedOp& op : paper.Ops()) {
                    // A text is recorded by its top, so one line of 264, twice the half line of
                    // 132, is added to reach its bottom. Lines have two ends, and either may be
                    // the lower.
                    const double opBottom =
                        op.kind == RecordedOp::Kind::Text ? op.y + 264 : std::max(op.y, op.y2);
                    EXPECT_GE(std::min(op.y, op.kind == RecordedOp::Kind::Line ? op.y2 : op.y), top)
                        << "page " << p;
                    EXPECT_LE(opBottom, bottom) << "page " << p << " " << op.text.toStdString();
                }
            }
            // Looking up a row that was not counted gives 0, so a lost entry fails here just as a
            // repeated one does. Marked blank rows may drop out, but must not appear twice.
            for (int r = 1; r <= List().RowCount(); ++r) {
                if (IsEntryRow(structure, marks, r, kind)) {
                    EXPECT_EQ(seen[r], 1) << "entry row " << r;
                } else if (marks.Has(r, kind) && lists::BlankListItem(List(), r - 1).isBlank) {
                    EXPECT_LE(seen[r], 1) << "blank row " << r;
                }
            }
        }
    }
    // The lists are long enough to need many pages, to continue some entries on the next page and to cut
    // some texts at their reserve.
    EXPECT_GT(checkedPages, 200);
    EXPECT_GT(cutPages, 2);
    EXPECT_GT(continuedPages, 5);
}
