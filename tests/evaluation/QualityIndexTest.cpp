/*
 * Checks how a requirement list is turned into counts by type, points, a quality number and groups
 * by heading. CalculateQualityIndex walks the rows, where a heading opens a group and a numbered
 * row adds its weight and points to the totals and to the groups open at that point.
 * ListViewCaption, which decides the heading level, is tested on its own first. One worked list is
 * run both directly and through a project, so a change to its rows affects both tests.
 */
#include "evaluation/QualityIndex.h"
#include "support/TestSupport.h"
#include "tests/evaluation/ListBuilder.h"

#include "project/ProjectData.h"

#include <gtest/gtest.h>

using namespace evaluation;
using evaltest::AppendRow;

namespace {

// Columns: 0 code, 1 Nro, 2 text, 3 type, 10 weight, 20 fulfilment, 23 factor.
void MakeRequirementList(lists::ListView& list) {
    // Indexes 0 to 23 are data and the hidden "Rivi" column follows as 24. With one data column
    // fewer, AppendRow would write the row number over the factor in column 23.
    evaltest::MakeColumns(list, 24, QStringLiteral("Laatuvaatimukset"));
}

} // namespace

// The hand-worked list: totals, five groups of both levels, the scratch slot and odd values.
void evaltest::FillWorkedRequirementList(lists::ListView& list) {
    MakeRequirementList(list);
    AppendRow(list, {{1, "1"}, {2, "Ennen otsikkoa"}, {3, "1"}, {10, "3"}, {20, "Kyllä"}});
    AppendRow(list, {{0, "T1"}, {2, "MAATUKI 1"}});
    // The type is the leading number; the text after it is ignored.
    AppendRow(list, {{1, "2"}, {3, "1 (Siltakohtainen)"}, {10, "4"}, {20, "Kyllä"}});
    // A fulfilment of "Ei" earns the weight times the factor, here 5 * 0.5 = 2.5, and still counts
    // as inspected.
    AppendRow(list, {{1, "3"}, {3, "2"}, {10, "5"}, {20, "Ei"}, {23, "0,5"}});
    AppendRow(list, {{0, "T1.1"}, {2, "Anturat"}});
    AppendRow(list, {{1, "4"}, {3, "1"}, {10, "2"}, {20, "kyllä"}}); // lower case: not inspected
    AppendRow(list, {{1, "5"}, {3, "3"}, {10, "5"}, {20, "Kyllä"}}); // type 3: no weight
    AppendRow(list, {{2, "jatkorivi"}});
    AppendRow(list, {{2, "TIETYÖT SILTAPAIKALLA"}});              // level 1 without a code
    AppendRow(list, {{1, "6"}, {3, "2"}, {10, "1"}, {20, "Ei"}}); // no factor: no points
    AppendRow(list, {{0, "X"}, {2, "A"}});                        // one capital: level 2
    AppendRow(list, {{1, "7"}, {10, "3"}});                       // no type: other
    AppendRow(list, {{0, "K1"}, {1, "8"}, {2, "KANSI"}, {3, "1"}, {10, "2"}, {20, "K"}}); // heading and item
}

TEST(QualityIndex, ListViewCaptionLevels) {
    lists::ListView list;
    // The caption stands in column 1 of this list, but in column 2 of the requirement lists.
    evaltest::MakeColumns(list, 8, QStringLiteral("Määräluettelo ja kustannusarvio"));
    struct Case {
        const char* code;
        const char* caption;
        int level;
        const char* littera;
    };
    // A code with a caption of at least two letters in capitals is level 1, and a code with
    // another caption is level 2. A blank code gives no heading, except for the road-works phrase
    // in capitals; its littera is then a blank, or the blanks of the code.
    const Case cases[] = {
        {"T1", "MAATUKI 1", 1, "T1"},
        {"T1", "Maatuki 1", 2, "T1"},
        {"T1", "A", 2, "T1"},
        {"", "TIETYÖT SILTAPAIKALLA", 1, " "},
        {"   ", "TIETYÖT SILTAPAIKALLA", 1, "   "},
        {"7180", "TIETYÖT SILTAPAIKALLA", 1, "7180"},
        {"", "tietyöt siltapaikalla", 0, ""},
        {"", "MAATUKI", 0, ""},
        {"  ", "MAATUKI", 0, ""},
        {"K", "ÄÖ", 1, "K"},
    };
    for (const Case& c : cases) {
        list.ClearRows();
        AppendRow(list, {{0, c.code}, {1, c.caption}});
        // Old values show that both outputs are overwritten, also when the row is no heading.
        QString littera = "old";
        QString name = "old";
        EXPECT_EQ(ListViewCaption(list, 0, littera, name, 1), c.level) << c.caption;
        EXPECT_EQ(littera, QString::fromUtf8(c.littera)) << c.caption;
        EXPECT_EQ(name, c.level ? QString::fromUtf8(c.caption) : QString()) << c.caption;
    }
    // A caption column beyond the row's cells reads as empty: a code alone makes a level-2 heading.
    QString littera, name;
    // The row of the last case, with code "K", is still in the list; it has 9 cells, so column 12
    // lies beyond them.
    EXPECT_EQ(ListViewCaption(list, 0, littera, name, 12), 2);
    EXPECT_EQ(name, "");
}

TEST(QualityIndex, WorkedList) {
    lists::ListView list;
    evaltest::FillWorkedRequirementList(list);
    QualityIndexResult r;
    r.CountTy1 = 99; // a stale result must not leak into the new one
    // Three old entries must give way to six: index 0 is the scratch slot and the groups start
    // from 1.
    r.GroupName = {"x", "y", "z"};
    CalculateQualityIndex(list, r);

    EXPECT_EQ(r.CountTy1, 4);
    EXPECT_EQ(r.InspectedTy1, 3);
    EXPECT_EQ(r.CountTy2, 2);
    EXPECT_EQ(r.InspectedTy2, 2);
    EXPECT_EQ(r.CountTy3, 2);
    EXPECT_EQ(r.InspectedTy3, 1);
    EXPECT_FLOAT_EQ(r.MaxPointsTotal, 17.0f); // 3 + 4 + 5 + 2 + 1 + 2
    EXPECT_FLOAT_EQ(r.PointsTotal, 11.5f);    // 3 + 4 + 2.5 + 0 + 0 + 2
    EXPECT_FLOAT_EQ(r.QualityNumber, 11.5f / 17.0f * 100.0f);
    ASSERT_EQ(r.GroupCount, 5);
    ASSERT_EQ(r.GroupName.size(), 6);
    const QStringList litteras{"T1", "T1.1", " ", "X", "K1"};
    const QStringList names{"MAATUKI 1", "Anturat", "TIETYÖT SILTAPAIKALLA", "A", "KANSI"};
    // A level-1 group includes the level-2 groups under it: T1 has 4 + 5 + 2 = 11, of which T1.1
    // has 2. The 3 points before the first heading are in the totals but in no group.
    const float maxPoints[] = {11, 2, 1, 0, 2};
    const float points[] = {6.5f, 0, 0, 0, 2};
    for (int g = 1; g <= 5; ++g) {
        EXPECT_EQ(r.GroupLittera[g], litteras[g - 1]) << g;
        EXPECT_EQ(r.GroupName[g], names[g - 1]) << g;
        EXPECT_FLOAT_EQ(r.GroupMaxPoints[g], maxPoints[g - 1]) << g;
        EXPECT_FLOAT_EQ(r.GroupPoints[g], points[g - 1]) << g;
    }
    EXPECT_EQ(r.MaxNameLength, 21); // "TIETYÖT SILTAPAIKALLA" in characters
}

TEST(QualityIndex, SpecimenPointsAndEmptyLists) {
    lists::ListView list;
    MakeRequirementList(list);
    QualityIndexResult r;
    CalculateQualityIndex(list, r);
    EXPECT_EQ(r.CountTy1 + r.CountTy2 + r.CountTy3, 0);
    EXPECT_EQ(r.GroupCount, 0);
    EXPECT_EQ(r.MaxNameLength, 0);
    EXPECT_EQ(r.QualityNumber, 0.0f);
    // The scratch slot exists even without groups.
    EXPECT_EQ(r.GroupName.size(), 1);

    AppendRow(list, {{1, "1"}, {3, "1"}, {10, "4"}, {20, "Kyllä"}});
    AppendRow(list, {{1, "2"}, {3, "2"}, {10, "5"}, {20, "Ei"}, {23, "0,5"}});
    CalculateQualityIndex(list, r);
    EXPECT_FLOAT_EQ(r.PointsTotal, 6.5f);
    EXPECT_FLOAT_EQ(r.MaxPointsTotal, 9.0f);
    // 6.5 / 9 * 100, where 6.5 is 4 + 5 * 0.5.
    EXPECT_NEAR(r.QualityNumber, 72.2222f, 1e-3);
    EXPECT_EQ(r.GroupCount, 0);

    // Only type 3 requirements: no weight, quality number 0 without a division.
    list.ClearRows();
    AppendRow(list, {{1, "1"}, {3, "3"}, {10, "5"}, {20, "Kyllä"}});
    CalculateQualityIndex(list, r);
    EXPECT_EQ(r.CountTy3, 1);
    EXPECT_EQ(r.InspectedTy3, 1);
    EXPECT_EQ(r.MaxPointsTotal, 0.0f);
    EXPECT_EQ(r.QualityNumber, 0.0f);
}

// A level-2 heading opens a group even when no level-1 heading has come before it.
TEST(QualityIndex, LevelTwoBeforeLevelOne) {
    lists::ListView list;
    MakeRequirementList(list);
    AppendRow(list, {{1, "1"}, {3, "1"}, {10, "2"}, {20, "K"}}); // totals only
    AppendRow(list, {{0, "A1"}, {2, "Alaotsikko"}});
    AppendRow(list, {{1, "2"}, {3, "2"}, {10, "3"}, {20, "K"}});
    QualityIndexResult r;
    CalculateQualityIndex(list, r);
    // Asserted because index 1 of the group lists is read next.
    ASSERT_EQ(r.GroupCount, 1);
    EXPECT_EQ(r.GroupName[1], "Alaotsikko");
    EXPECT_FLOAT_EQ(r.GroupMaxPoints[1], 3.0f);
    EXPECT_FLOAT_EQ(r.GroupPoints[1], 3.0f);
    EXPECT_FLOAT_EQ(r.MaxPointsTotal, 5.0f);
}

TEST(QualityIndex, FromProject) {
    project::ProjectData project;
    evaltest::FillWorkedRequirementList(*project.form2.List(project::Form2List::Laatuvaatimukset));
    QualityIndexResult r;
    CalculateQualityIndex(project, r);
    EXPECT_EQ(r.GroupCount, 5);
    EXPECT_FLOAT_EQ(r.PointsTotal, 11.5f);
}

TEST(QualityIndex, WideRows) {
    lists::ListView list;
    MakeRequirementList(list);
    AppendRow(list, {{0, "K"}, {2, "SILTA – KANSI"}});
    AppendRow(list, {{1, "1"}, {2, "Lujuus ≥ K40"}, {3, "1"}, {10, "3"}, {20, "Ei"}, {23, "0,5"}});
    AppendRow(list, {{0, "K.1"}, {2, "Kansi – reunapalkit"}});
    AppendRow(list, {{1, "2"}, {2, "Ω"}, {3, "2"}, {10, "2"}, {20, "Kyllä"}});
    QualityIndexResult r;
    CalculateQualityIndex(list, r);
    ASSERT_EQ(r.GroupCount, 2);
    EXPECT_EQ(r.GroupName[1], "SILTA – KANSI");
    // 3 + 2, as K.1 is counted into K; the points are 3 * 0.5 + 2 = 3.5.
    EXPECT_FLOAT_EQ(r.GroupMaxPoints[1], 5.0f);
    EXPECT_FLOAT_EQ(r.GroupPoints[1], 3.5f);
    EXPECT_FLOAT_EQ(r.GroupPoints[2], 2.0f);
    EXPECT_EQ(r.InspectedTy1 + r.InspectedTy2, 2);
    // "Kansi – reunapalkit" has 19 characters, the dash counting as one.
    EXPECT_EQ(r.MaxNameLength, 19);
}
