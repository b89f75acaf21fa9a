/*
 * Checks which rows of a requirement list each quality document takes, on a fixed list of 16 rows
 * and on random ones. A RequirementStructure is built from the list and finds the headings and the
 * record of a row; MarkQualityRows uses it, with the work phase limits, to mark rows in a
 * QualityRowMarks under a document kind. ParseQualityCaption fills those limits from a heading
 * key. The structure and the marks count rows from 1, the list's Cell and SetCell from 0, so row
 * numbers shift by one between them.
 */
#include "QualityListBuilder.h"

#include "lists/HeadingStructure.h"
#include "printing/QualitySelection.h"
#include "printing/RequirementStructure.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <set>

using namespace printing;
using namespace qualitytest;

namespace {

const QString Raportti = QStringLiteral("Raportti");

// Two sections of one caption, "BETONITYÖT", with "TERÄSTYÖT" between them; types 1, 2, 3 and blank,
// fulfilment K, e and E, a quality report text on an item row and one on a continuation row.
RequirementRows SmallList() {
    RequirementRows rows;
    // The trailing numbers are the 1-based rows that the expected sets below use. A record with
    // two text lines takes two rows, and Set writes to the row added last, here row 7, so adding a
    // line shifts the sets of the tests that follow.
    rows.Heading(QStringLiteral("41"), QStringLiteral("BETONITYÖT")) // 1
        .Heading(QStringLiteral("41.1"), QStringLiteral("Muotit"))   // 2
        .Requirement(QStringLiteral("1"), {QStringLiteral("Muottien mitat"), QStringLiteral("tarkastetaan")},
                     QStringLiteral("1"),
                     {{Col::Fulfils, QStringLiteral("K")}, {Col::QualityReportText, Raportti}}) // 3, 4
        .Requirement(QStringLiteral("2"), {QStringLiteral("Pinnat")}, QStringLiteral("2"),
                     {{Col::Fulfils, QStringLiteral("e")}}) // 5
        .Requirement(QStringLiteral("3"), {QStringLiteral("Ohje"), QStringLiteral("jatkuu")},
                     QStringLiteral("3"), {{Col::Fulfils, QStringLiteral("E")}}) // 6, 7
        .Set(Col::QualityReportText, QStringLiteral("Raportti jatkorivillä"))
        .Heading(QStringLiteral("41.2"), QStringLiteral("Raudoitus")) // 8
        .Requirement(QStringLiteral("4"), {QStringLiteral("Tyhjä tyyppi")}, QString(),
                     {{Col::QualityReportText, Raportti}}) // 9
        .Requirement(QStringLiteral("5"), {QStringLiteral("Ei tyyppiä")}, QString(),
                     {{Col::Fulfils, QStringLiteral("E")}})         // 10
        .Blank()                                                    // 11
        .Heading(QStringLiteral("42"), QStringLiteral("TERÄSTYÖT")) // 12
        .Requirement(QStringLiteral("6"), {QStringLiteral("Hitsaus")}, QStringLiteral("1"),
                     {{Col::Fulfils, QStringLiteral("E")}})          // 13
        .Blank()                                                     // 14
        .Heading(QStringLiteral("43"), QStringLiteral("BETONITYÖT")) // 15
        .Requirement(QStringLiteral("7"), {QStringLiteral("Jälkihoito")}, QStringLiteral("1"),
                     {{Col::Fulfils, QStringLiteral("K")}}); // 16
    return rows;
}

std::set<int> RowsOf(const QualityRowMarks& marks, int kind, int n) {
    std::set<int> rows;
    // Only rows 1 to n are asked for, so a mark outside the list would not show in the result.
    for (int r = 1; r <= n; ++r)
        if (marks.Has(r, kind))
            rows.insert(r);
    return rows;
}

// Both ends are included and the exceptions are erased afterwards: Range(1, 16, {10}) gives 1 to 9
// and 11 to 16.
std::set<int> Range(int first, int last, std::initializer_list<int> without = {}) {
    std::set<int> rows;
    for (int r = first; r <= last; ++r)
        rows.insert(r);
    for (int r : without)
        rows.erase(r);
    return rows;
}

class QualitySelection : public QualityFixture {
protected:
    QualitySelection() { SmallList().FillInto(List()); }

    // Starts from empty marks and a structure built anew, so calls do not add to one another, and
    // a change to the list or to limits takes effect in the next call.
    std::set<int> Marked(int kind) {
        const RequirementStructure structure(List());
        QualityRowMarks own;
        MarkQualityRows(List(), structure, kind, limits, own);
        return RowsOf(own, kind, structure.RowCount());
    }
};

// A random requirement list of headings, continuation and blank rows and records.
void FillRandomList(lists::ListView& list, quint32 seed) {
    // The seed fixes the whole sequence, so a failing list can be built again from the seed in the
    // message.
    QRandomGenerator random(seed);
    RequirementRows rows;
    const int n = 40 + int(random.bounded(80));
    for (int i = 0; i < n; ++i) {
        // Four of the nine values fall to the default branch, so records make up somewhat under
        // half of the steps.
        switch (random.bounded(9)) {
        case 0:
            // The remainder makes captions recur, so separate sections share one caption text and
            // a lookup by text alone would mix them up.
            rows.Heading(QString::number(i), QStringLiteral("PÄÄRYHMÄ %1").arg(i % 4));
            if (random.bounded(3) == 0)
                rows.Row({{Col::Text, QStringLiteral("JATKO")}}, {});
            break;
        case 1:
            rows.Heading(QString::number(i), QStringLiteral("Alaryhmä %1").arg(i % 3));
            break;
        case 2:
            rows.Blank();
            break;
        case 3:
            rows.Row({{Col::Text, lists::SiteWorksCaption}}, {});
            break;
        case 4:
            rows.Row({{Col::Text, QStringLiteral("irrallinen rivi")}}, {});
            break;
        default: {
            QStringList lines;
            const int count = 1 + int(random.bounded(4));
            for (int l = 0; l < count; ++l)
                lines.append(QStringLiteral("rivi %1").arg(l));
            rows.Requirement(QString::number(i), lines, QString::number(random.bounded(4)));
            if (random.bounded(4) == 0)
                rows.Blank();
        }
        }
    }
    rows.FillInto(list);
}

} // namespace

TEST(RequirementStructureTest, EqualsTheHeadingLookupOfEveryRow) {
    for (quint32 seed = 1; seed <= 30; ++seed) {
        lists::ListView list;
        FillRandomList(list, seed);
        const RequirementStructure structure(list);
        ASSERT_EQ(structure.RowCount(), list.RowCount());
        for (int r = 1; r <= list.RowCount(); ++r) {
            // FindCaption counts rows from 0 and the structure from 1, so the three row numbers
            // get one added, while the line counts are compared as they are.
            const lists::CaptionInfo info = lists::FindCaption(list, r - 1);
            const RowCaption c = structure.Find(r);
            const RowCaption expected{info.MainRow + 1, info.MainLines,   info.SubRow + 1,
                                      info.SubLines,    info.ItemRow + 1, info.ItemLines};
            ASSERT_EQ(c, expected) << "seed " << seed << " row " << r;
            EXPECT_EQ(structure.Caption1(c), info.MainText);
            EXPECT_EQ(structure.Caption2(c), info.SubText);
        }
    }
    // A structure made without a list answers a lookup with the empty caption.
    EXPECT_EQ(RequirementStructure().Find(1), RowCaption{});
}

TEST_F(QualitySelection, EachKindTakesItsRows) {
    const int n = List().RowCount();
    // Type 1 records are 3-4, 13 and 16, and they bring their headings. Heading 8 stays out
    // because both records under it have a blank type.
    EXPECT_EQ(Marked(DocumentKind::SiltakohtaisetLaatuvaatimukset),
              (std::set<int>{1, 2, 3, 4, 11, 12, 13, 14, 15, 16}));
    for (int kind : {7, 9, 10})
        EXPECT_EQ(Marked(kind), Range(1, n)) << kind;
    // Fulfilment e or E selects records 5, 6-7, 10 and 13. The K records 3-4 and 16 and the
    // unmarked 9 stay out, and heading 15 goes with 16, its only record.
    EXPECT_EQ(Marked(DocumentKind::Poikkeamaraportit), (std::set<int>{1, 2, 5, 6, 7, 8, 10, 11, 12, 13, 14}));
    // Row 6 (type 3) has its report on its continuation row 7, which brings the whole record.
    EXPECT_EQ(Marked(DocumentKind::SillanLaaturaportti), Range(1, 16, {10}));
    for (int kind : {-1, 0, 1, 3, 8, 13})
        EXPECT_TRUE(Marked(kind).empty()) << kind;
}

TEST_F(QualitySelection, MarksOfOneKindAreNoMarksOfAnother) {
    const RequirementStructure structure(List());
    // All six kinds go into the same marks object, so a kind that overwrote or cleared another's
    // marks would show below.
    for (int kind : {2, 7, 9, 10, 11, 12})
        MarkQualityRows(List(), structure, kind, limits, marks);
    // Row 5 lacks kind 2 because its type is 2, and row 3 lacks kind 11 because its fulfilment is
    // K.
    EXPECT_EQ(marks.KindsOf(5), (std::vector<int>{7, 9, 10, 11, 12}));
    EXPECT_EQ(marks.KindsOf(3), (std::vector<int>{2, 7, 9, 10, 12}));
    EXPECT_EQ(RowsOf(marks, 2, structure.RowCount()), (std::set<int>{1, 2, 3, 4, 11, 12, 13, 14, 15, 16}));
    // Entry rows are the headings and item rows; the blank separator row 11 and continuation rows are not.
    EXPECT_EQ(PrintBrowseStep(structure, marks, 4, 2), 8); // from 4 to the heading at 12
    // Steps are distances, not row numbers: 4 + 8 = 12 above, and 15 + 1 = 16 below. Row 16 is the
    // last of the list, so nothing lies ahead of it.
    EXPECT_EQ(PrintBrowseStep(structure, marks, 16, 2), -1);
    EXPECT_EQ(PrintBrowseStep(structure, marks, 15, 2), 1);
}

TEST_F(QualitySelection, WorkPhaseLimits) {
    // A level-1 limit takes both sections of that caption, the second with its separator row.
    limits.WorkPhaseCaption[7] = QStringLiteral("BETONITYÖT");
    EXPECT_EQ(Marked(7), Range(1, 16, {12, 13}));
    // A level-2 limit takes its sub-section with its level-1 heading.
    limits.WorkPhaseCaption[7] = QStringLiteral("BETONITYÖT: Raudoitus");
    EXPECT_EQ(Marked(7), (std::set<int>{1, 8, 9, 10, 11}));
    // The limit narrows the document's own choice and does not replace it: record 3-4 is under
    // Muotit but stays out, as its fulfilment is K.
    limits.WorkPhaseCaption[11] = QStringLiteral("BETONITYÖT: Muotit");
    EXPECT_EQ(Marked(11), (std::set<int>{1, 2, 5, 6, 7}));
    // A limit no row's work phase equals leaves the document without rows.
    limits.WorkPhaseCaption[9] = QStringLiteral("PUUTYÖT");
    EXPECT_TRUE(Marked(9).empty());
}

TEST_F(QualitySelection, ParseQualityCaptionFromAHeadingKey) {
    // Takes a 1-based row, as the expected values do, and shifts it for Cell.
    const auto key = [this](int row) { return List().Cell(row - 1, Col::Rivi); };
    EXPECT_TRUE(ParseQualityCaption(List(), 7, key(15), limits));
    EXPECT_EQ(limits.WorkPhaseRow, 15);
    EXPECT_EQ(limits.WorkPhaseCaption[7], QStringLiteral("BETONITYÖT"));
    EXPECT_TRUE(ParseQualityCaption(List(), 10, key(8), limits));
    EXPECT_EQ(limits.WorkPhaseCaption[10], QStringLiteral("BETONITYÖT: Raudoitus"));

    // The first row holding the key wins.
    List().SetCell(1, Col::Rivi, key(12));
    EXPECT_TRUE(ParseQualityCaption(List(), 9, key(12), limits));
    EXPECT_EQ(limits.WorkPhaseRow, 2);
    EXPECT_EQ(limits.WorkPhaseCaption[9], QStringLiteral("BETONITYÖT: Muotit"));

    // A key no row holds leaves no limit, and nothing reads a row 0.
    EXPECT_FALSE(ParseQualityCaption(List(), 9, QStringLiteral("99999"), limits));
    EXPECT_EQ(limits.WorkPhaseRow, 0);
    EXPECT_EQ(limits.WorkPhaseCaption[9], QString());
    EXPECT_FALSE(ParseQualityCaption(lists::ListView(), 7, QStringLiteral("00001"), limits));
    EXPECT_EQ(limits.WorkPhaseCaption[7], QString());
    // Only documents 7, 9, 10 and 11 take a limit.
    EXPECT_FALSE(ParseQualityCaption(List(), 2, key(1), limits));
    EXPECT_EQ(limits.WorkPhaseCaption[2], QString());
}

TEST_F(QualitySelection, ALockedListIsMarkedByItsColumns) {
    // The expected rows are those of the unlocked list, so marking must not depend on the list
    // being writable.
    List().SetReadOnly(true);
    EXPECT_EQ(Marked(2), (std::set<int>{1, 2, 3, 4, 11, 12, 13, 14, 15, 16}));
}
