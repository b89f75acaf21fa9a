/*
 * Checks what one page of a quality document shows: titles and text slots by kind, footers, the
 * blocks of a record, spacing, cut texts and blank rows. A test fills the fixture's list and then
 * calls Page, which marks the rows for one kind and sets up page 2 over a range of them. Body
 * draws that range without the page frame, Measure returns the height of the whole page content,
 * and some tests print the full page instead. Body and Measure use the printer that Page has
 * built, so Page must come first and again after any change to the list.
 */
#include "QualityListBuilder.h"

#include "printing/PageFrame.h"
#include "printing/QualityBlocks.h"
#include "printing/QualityPrinter.h"
#include "printing/Rounding.h"

#include <gtest/gtest.h>

using namespace printing;
using namespace qualitytest;

namespace {

// Works on one hand-made page instead of running the pagination, so a test can choose exactly
// which rows the page holds.
class QualityPages : public QualityFixture {
protected:
    // Marks the list for `kind` and makes page 2 of the table show rows first..last of it.
    void Page(int kind, int first = 1, int last = -1) {
        // Marks of an earlier kind would otherwise remain beside the new ones. Printer() has to
        // run after the list is filled, because it reads the structure at that moment, and its
        // result stays in qualityPrinter for Body and Measure.
        marks.Clear();
        QualityPrinter& p = Printer();
        MarkQualityRows(List(), p.Structure(), kind, limits, marks);
        table.Clear();
        table.Entry(1) = {kind, 0, 0, 2, 1};
        // A negative last row stands for the end of the list. The range includes both ends, so
        // Page(2, 6, 6) shows row 6 alone.
        table.Entry(2) = {kind, first, last < 0 ? List().RowCount() : last, 2, 2};
    }

    // The body of page 2 drawn alone.
    RecordingSurface Body(int kind) {
        // The layout starts at the first row of page 2 and is extended to its last, so footers and
        // other parts outside the body are not recorded. The kind has to be the one given to Page,
        // since only its rows are marked.
        RecordingSurface paper(false);
        QualityPageLayout layout(*qualityPrinter, paper, kind, false, table.At(2).PageFirstRow);
        layout.ExtendTo(table.At(2).PageLastRow);
        return paper;
    }

    // Measures through the table entry and draws nothing for the caller to look at. The height
    // includes the half line of 132 at the top.
    int Measure() {
        int height = 0;
        qualityPrinter->PrintQuality(printer, 2, true, height);
        return height;
    }
};

} // namespace

TEST(QualitySpec, TitlesAndSlotsByKind) {
    const QString phase = QStringLiteral("BETONITYÖT");
    const std::tuple<int, const char*, const char*> titles[] = {
        {2, "Siltakohtaiset laatuvaatimukset", "Siltakohtaiset laatuvaatimukset"},
        {7, "Sillan laatuvaatimukset", "Laatuvaatimukset  BETONITYÖT"},
        {9, "Sillan laatusuunnitelma", "Laatusuunnitelma  BETONITYÖT"},
        {10, "Sillan tarkastus- ja mittausraportti", "Tarkastus- ja mittausraportti  BETONITYÖT"},
        {11, "Sillan poikkeamaraportti", "Poikkeamaraportti  BETONITYÖT"},
        {12, "Sillan laaturaportti", "Sillan laaturaportti"},
        {-1, "", ""}};
    // A work phase changes the titles of documents 7, 9, 10 and 11, where it follows two spaces.
    // Documents 2 and 12 keep theirs, and -1 has an empty title either way.
    for (const auto& [kind, all, limited] : titles) {
        EXPECT_EQ(QualitySpecFor(kind, QString()).title, QString::fromUtf8(all)) << kind;
        EXPECT_EQ(QualitySpecFor(kind, phase).title, QString::fromUtf8(limited)) << kind;
    }
    for (int kind : {0, 1, 3, 4, 5, 6, 8, 13, -2})
        EXPECT_FALSE(QualitySpecFor(kind, QString()).valid) << kind;

    // Slots on by kind, as (slot, closed frame, reserve).
    const auto on = [](int kind) {
        // Collects just the slots that are switched on, in ascending order, so one comparison also
        // proves that the others are off. Document 11, for example, has slots 2, 3, 5 and 6, and
        // only 6 has a closed frame.
        std::vector<std::tuple<int, bool, int>> slotsOn;
        const QualityLayoutSpec layoutItem = QualitySpecFor(kind, QString());
        for (int s = 2; s <= 6; ++s)
            if (layoutItem.texts[std::size_t(s)].on)
                slotsOn.emplace_back(s, layoutItem.texts[std::size_t(s)].closedFrame,
                                     layoutItem.texts[std::size_t(s)].reserve);
        return slotsOn;
    };
    using Slots = std::vector<std::tuple<int, bool, int>>;
    EXPECT_EQ(on(2), Slots{});
    EXPECT_EQ(on(7), Slots{});
    // The outer parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_EQ(on(9), (Slots{{2, true, 0}}));
    EXPECT_EQ(on(10), (Slots{{3, false, 1}}));
    EXPECT_EQ(on(11), (Slots{{2, false, 7}, {3, false, 5}, {5, false, 2}, {6, true, 0}}));
    EXPECT_EQ(on(12), (Slots{{4, true, 0}}));
    EXPECT_TRUE(QualitySpecFor(12, QString()).qualityReportBlock);
}

TEST_F(QualityPages, FootersByKind) {
    RequirementRows()
        .Heading(QStringLiteral("41"), QStringLiteral("BETONITYÖT"))
        .Requirement(QStringLiteral("1"), {QStringLiteral("Vaatimus")}, QStringLiteral("1"),
                     {{Col::Fulfils, QStringLiteral("E")}})
        .FillInto(List());
    // One requirement of type 1 with Fulfils E appears in all the documents from 2 to 12 tried
    // here, so the same list serves each round. For -1 the page is the summary, which shows the
    // quality figure and not the requirement.
    for (int kind : {2, 7, 9, 10, 11, 12, -1}) {
        SCOPED_TRACE(kind);
        Page(kind);
        RecordingSurface paper(false);
        int height = 0;
        qualityPrinter->PrintQuality(paper, 2, false, height);
        const QStringList texts = paper.Texts();
        EXPECT_EQ(texts.contains(LegendLine1), kind != 12 && kind != -1);
        EXPECT_TRUE(texts.contains(ProductLine));
        EXPECT_EQ(texts.contains(QStringLiteral("SILLAN LAATULUKU 0,0 (100)")), kind == -1);
        EXPECT_EQ(texts.contains(QStringLiteral("Vaatimus")), kind != -1);
    }
}

TEST_F(QualityPages, RecordBlocksByKind) {
    RequirementRows()
        .Requirement(QStringLiteral("1"),
                     {QStringLiteral("Ensimmäinen"), QStringLiteral("toinen"), QStringLiteral("kolmas")},
                     QStringLiteral("1"),
                     {{Col::Fulfils, QStringLiteral("E")},
                      {Col::QualityPlanText, QStringLiteral("Suunnitelma\r\nkahdella rivillä")},
                      {Col::QualityReportText, QStringLiteral("Raportti")},
                      {Col::DeviationReportText, QStringLiteral("Poikkeama")}})
        .FillInto(List());
    // Each call sets page 2 up anew for its kind. The last one made is for 11, and the Body and
    // Measure calls further down depend on that.
    const auto texts = [this](int kind) {
        Page(kind);
        return Body(kind).Texts();
    };
    // Three text rows re-flowed into one paragraph; the quality report takes the first row only.
    EXPECT_TRUE(texts(7).contains(QStringLiteral("Ensimmäinen toinen kolmas")));
    QStringList report = texts(12);
    EXPECT_TRUE(report.contains(QStringLiteral("Ensimmäinen")));
    EXPECT_FALSE(report.contains(QStringLiteral("toinen")));
    EXPECT_TRUE(report.contains(QStringLiteral("Laaturaportti")));
    EXPECT_TRUE(report.contains(QStringLiteral("TotPa")));
    // The measurement line also without an inspection report.
    QStringList inspection = texts(10);
    EXPECT_TRUE(inspection.contains(QStringLiteral("Mittauksia")));
    EXPECT_FALSE(inspection.contains(QStringLiteral("Tarkastus- ja mittausraportti")));
    // The quality plan keeps its line breaks.
    QStringList deviation = texts(11);
    EXPECT_TRUE(deviation.contains(QStringLiteral("kahdella rivillä")));
    EXPECT_FALSE(deviation.contains(QStringLiteral("Korjaussuunnitelma")));
    // With a blank correction plan the deviation report's box stays open: no edge at its bottom.
    const RecordingSurface paper = Body(11);
    // The measured height ends with the half line that follows the record. Taking off 132 gives
    // the record's own lower edge, where a closed box would have its line.
    const int bottom = RoundTwips(context.geometry.TextTop()) + Measure() - 132;
    for (const RecordedOp& op : paper.Ops()) {
        // Equal y values at both ends make a line horizontal. Side edges may reach down to the
        // bottom, so they are left out of the check.
        if (op.kind == RecordedOp::Kind::Line && op.y == op.y2) {
            EXPECT_NE(op.y, bottom);
        }
    }
    EXPECT_EQ(paper.Ops().last().kind, RecordedOp::Kind::Line);
}

TEST_F(QualityPages, HalfLinesBetweenBlocksAndHeadings) {
    RequirementRows()
        .Heading(QStringLiteral("41"), QStringLiteral("BETONITYÖT"))
        .Row({{Col::Text, QStringLiteral("JA MUUT")}}, {})
        .Requirement(QStringLiteral("1"), {QStringLiteral("A")}, QStringLiteral("1"))
        .Heading(QStringLiteral("41.1"), QStringLiteral("Muotit"))
        .Requirement(QStringLiteral("2"), {QStringLiteral("B")}, QStringLiteral("1"))
        .Requirement(QStringLiteral("3"), {QStringLiteral("C")}, QStringLiteral("1"))
        .FillInto(List());
    // Covers all six rows. The sum below comes to 3426, and the 750 of a record already contains
    // its half line, which is why 132 is added separately only at the top and before the second
    // heading.
    Page(7);
    // Half a line; the heading with its continuation row; a record and its half line; half a line
    // before the next heading; two records each followed by half a line.
    EXPECT_EQ(Measure(), 132 + 2 * 304 + 750 + 132 + 304 + 750 + 750);
    const RecordingSurface paper = Body(7);
    EXPECT_TRUE(paper.Texts().contains(QStringLiteral("JA MUUT")));
    // The continuation row prints an empty code.
    EXPECT_EQ(paper.Texts().mid(0, 4), (QStringList{QStringLiteral("41"), QStringLiteral("BETONITYÖT"),
                                                    QString(), QStringLiteral("JA MUUT")}));
}

TEST_F(QualityPages, HeadingReserveHoldsNearThePageTopOnly) {
    // Sixty lines are more than the page holds, so the plan is sure to be cut and the notice to
    // appear.
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines.append(QStringLiteral("rivi %1").arg(i));
    const QString plan = lines.join(QStringLiteral("\r\n"));
    const double bottom = context.geometry.PrintTop + context.geometry.PrintHeight - 600;
    // The plan's heading starts near the top, or below a quarter of the page after two requirements.
    for (const auto& [before, reserve] : {std::pair{0, 7}, std::pair{2, 0}}) {
        SCOPED_TRACE(before);
        RequirementRows rows;
        rows.Heading(QStringLiteral("41"), QStringLiteral("BETONITYÖT"));
        for (int i = 0; i < before; ++i)
            rows.Requirement(QString::number(10 + i), {QStringLiteral("Edellinen")}, QStringLiteral("1"),
                             {{Col::Fulfils, QStringLiteral("E")}});
        rows.Heading(QStringLiteral("41.1"), QStringLiteral("Muotit"), {{Col::QualityPlanText, plan}});
        rows.Requirement(QStringLiteral("1"), {QStringLiteral("A")}, QStringLiteral("1"),
                         {{Col::Fulfils, QStringLiteral("E")}});
        rows.FillInto(List());
        Page(11);
        const RecordingSurface paper = Body(11);
        // The reserve lifts the cut line by that many text lines: seven for a plan starting near
        // the top, none for one starting lower down.
        const double cutLine = bottom - reserve * context.geometry.LineHeight;
        // Only the first notice counts, and -1 means that none was found, which the assertion
        // below rejects before the position is compared.
        double noticeY = -1;
        for (const RecordedOp& op : paper.Ops())
            if (op.text == CutNotice && noticeY < 0)
                noticeY = op.y;
        ASSERT_GT(noticeY, 0);
        // The notice must start below the cut line, but by no more than one line of 264. The two
        // cases lie seven lines apart, so a wrong reserve cannot pass for the right one.
        EXPECT_GT(noticeY, cutLine);
        EXPECT_LE(noticeY - 264, cutLine);
    }
}

TEST_F(QualityPages, MarkedBlankRowIsAnEmptyHeadingLine) {
    RequirementRows()
        .Heading(QStringLiteral("41"), QStringLiteral("BETONITYÖT"))
        .Requirement(QStringLiteral("1"), {QStringLiteral("A")}, QStringLiteral("2"))
        .Blank()
        .Heading(QStringLiteral("42"), QStringLiteral("TERÄSTYÖT"))
        .Requirement(QStringLiteral("2"), {QStringLiteral("B")}, QStringLiteral("1"))
        .Blank()
        .Heading(QStringLiteral("43"), QStringLiteral("PUUTYÖT"))
        .Requirement(QStringLiteral("3"), {QStringLiteral("C")}, QStringLiteral("1"))
        .FillInto(List());
    // Document 2: section 42, then the blank row 6 above 43 and section 43.
    Page(2, 6, 6);
    // Row 6 stands between sections 42 and 43, which both have a type 1 requirement. Row 3 follows
    // section 41, whose only requirement is of type 2, and stays unmarked.
    EXPECT_TRUE(marks.Has(6, 2));
    EXPECT_FALSE(marks.Has(3, 2));
    // The blank row takes the height of a heading line, so the page comes to 436.
    EXPECT_EQ(Measure(), 132 + 304);
}
