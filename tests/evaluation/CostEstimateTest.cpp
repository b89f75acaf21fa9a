/*
 * Checks the cost calculation on small quantity lists whose sums can be worked by hand. The cost
 * tests fill the form 1 parameters and a list, run CalculateCosts and compare the result, and some
 * also compare the subtotals it writes back into the row tags. Amounts before the road-works
 * caption go to the bridge and later ones to the road works; both parts then take the same steps
 * of overhead, index correction and rounding. One test looks at the search for that caption alone.
 * Parameters and rows must be in place before the call.
 */
#include "evaluation/CostEstimate.h"
#include "evaluation/Numbers.h"
#include "support/TestSupport.h"
#include "tests/evaluation/ListBuilder.h"

#include "project/ProjectData.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace evaluation;
using evaltest::AppendRow;

namespace {

void MakeQuantityList(lists::ListView& list) {
    // Seven data columns give indexes 0 to 6. MakeColumns adds the hidden "Rivi" column as index
    // 7, so the row number does not overwrite the remarks.
    evaltest::MakeColumns(list, 7, QStringLiteral("Määräluettelo ja kustannusarvio"));
}

// The parameters are given as texts because the calculation reads its numbers out of the combo
// texts. Costs are multiplied by ci / ui, so 104 over 100 adds 4 %; overhead and vat are
// percentages.
void SetParameters(project::FormData& form1, const char* ui, const char* ci, const char* overhead,
                   const char* vat) {
    using namespace project::Form1Combo;
    form1.SetComboText(Rahayksikko, QStringLiteral("€"));
    form1.SetComboText(YksikkohintojenIndeksi, QString::fromUtf8(ui));
    form1.SetComboText(KustannusIndeksi, QString::fromUtf8(ci));
    form1.SetComboText(Yhteiskustannus, QString::fromUtf8(overhead));
    form1.SetComboText(Alv, QString::fromUtf8(vat));
}

// Columns: 0 code, 1 text, 3 quantity, 4 unit, 5 unit price, 6 remarks.
void FillWorkedList(lists::ListView& list) {
    // A level-1 heading has a code and a caption in capitals and closes the open group. "Anturat"
    // and "Kaiteet" are level 2 and leave it open, so row 4 gets 125 + 100 + 1000 = 1225.
    MakeQuantityList(list);
    AppendRow(list, {{0, "T1"}, {1, "MAATUKI 1"}});                               // 0
    AppendRow(list, {{1, "Kaivu"}, {3, "10"}, {4, "m3"}, {5, "12,50"}});          // 1: 125
    AppendRow(list, {{1, "Täyttö"}, {3, "4"}, {4, "m3"}, {5, "25"}});             // 2: 100
    AppendRow(list, {{0, "T1.1"}, {1, "Anturat"}});                               // 3: level 2
    AppendRow(list, {{1, "Betoni"}, {3, "2,5"}, {4, "m3"}, {5, "400"}});          // 4: 1000, closes
    AppendRow(list, {{0, "7180"}, {1, "ERIKOISTYÖT"}});                           // 5: group 7170 on
    AppendRow(list, {{1, "Valaistus"}, {3, "1"}, {4, "kpl"}, {5, "500"}});        // 6: 500 in 7170
    // Without a unit price the row adds nothing, so its group sums to 500 + 1000 = 1500.
    AppendRow(list, {{1, "Lisätyö"}, {3, "3"}, {4, "h"}, {6, "tuntityö"}});       // 7: no price
    AppendRow(list, {{0, "7200"}, {1, "Kaiteet"}});                               // 8: 7170 off
    AppendRow(list, {{1, "Kaide"}, {3, "20"}, {4, "m"}, {5, "50"}});              // 9: 1000, closes
    // Neither a code nor capitals are needed here: the phrase alone closes the group and moves the
    // following sums to the road works.
    AppendRow(list, {{1, "Tietyöt siltapaikalla, liikennejärjestelyt"}});         // 10: ends bridge
    AppendRow(list, {{1, "Kiertotie"}, {3, "1"}, {4, "erä"}, {5, "8 000"}});      // 11: 8000
    AppendRow(list, {{1, "Liikennemerkit"}, {3, "4"}, {4, "kpl"}, {5, "125,5"}}); // 12: 502, closes
    AppendRow(list, {{1, "TIETYÖT SILTAPAIKALLA"}});                              // 13: no reset
    AppendRow(list, {{1, "Päällyste"}, {3, "100"}, {4, "m2"}, {5, "35"}});        // 14: 3500, closes
}

} // namespace

TEST(CostEstimate, WorkedBillOfQuantities) {
    // Must come before sep is read and before the calculation, since both take the group separator
    // from the default locale.
    testsupport::LocaleScope scope(QLocale(QLocale::Finnish, QLocale::Finland));
    const QString sep = QLocale().groupSeparator();
    project::ProjectData project;
    SetParameters(project.form1, "100", "104", "25", "24");
    // Filled in place, because CalculateCosts(project, r) takes both the list and form 1 from the
    // project.
    lists::ListView& list = *project.form2.List(project::Form2List::Maaraluettelo);
    FillWorkedList(list);
    // Every row starts with an old tag, so the empty tags expected below also show that the
    // calculation clears rows without a subtotal.
    for (int row = 0; row < list.RowCount(); ++row)
        list.SetRowTag(row, QStringLiteral("vanha"));

    CostEstimateResult r;
    r.Code7170Cost = 123; // stale
    CalculateCosts(project, r);

    EXPECT_EQ(r.ProjectCurrency, "€");
    EXPECT_EQ(r.ProjectPriceIndex, "100");
    EXPECT_EQ(r.ProjectCostIndex, "104");
    EXPECT_EQ(r.ProjectOverhead, "25");
    EXPECT_EQ(r.ProjectVat, "24");

    // Subtotals on the closing rows; the group open at the road-works row closes on row 9.
    const QString tags[] = {"", "",         "", "", "1_225,00", "", "",        "",
                            "", "1_500,00", "", "", "8_502,00", "", "3_500,00"};
    // Asserted because the loop below indexes tags, which has 15 entries.
    ASSERT_EQ(list.RowCount(), 15);
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(list.RowTag(row), QString(tags[row]).replace('_', sep)) << row;

    // Bridge: 125 + 100 + 1000 + 500 + 1000.
    EXPECT_FLOAT_EQ(r.BridgeBuildCost, 2725.0f);
    // 2725 * 0.25 = 681.25, together 3406.25, and 3406.25 * 104 / 100 = 3542.5.
    EXPECT_FLOAT_EQ(r.BridgeGeneralCost, 681.25f);
    EXPECT_FLOAT_EQ(r.BridgeCost, 3406.25f);
    EXPECT_FLOAT_EQ(r.BridgeCostIndexed, 3542.5f);
    EXPECT_FLOAT_EQ(r.BridgeCostRounded, 3500.0f); // 35.425 hundreds
    EXPECT_EQ(r.CostSummary1Row, 10);              // the bridge summary follows the tenth row
    // CostSummary1Row counts rows from one, so the zero-based index is one less.
    EXPECT_EQ(r.BridgeSummaryRowIndex(), 9);
    EXPECT_EQ(r.CostSummary1Lines, 12);
    // Road works: 8000 + 502 + 3500; the second road-works row does not reset the bridge part.
    EXPECT_FLOAT_EQ(r.RoadWorksBuildCost, 12002.0f);
    // The same steps as for the bridge: 12002 * 0.25 = 3000.5, then 15002.5 * 1.04 = 15602.6, or
    // 156 full hundreds.
    EXPECT_FLOAT_EQ(r.RoadWorksGeneralCost, 3000.5f);
    EXPECT_FLOAT_EQ(r.RoadWorksCost, 15002.5f);
    EXPECT_FLOAT_EQ(r.RoadWorksCostIndexed, 15602.6f);
    EXPECT_FLOAT_EQ(r.RoadWorksCostRounded, 15600.0f);
    EXPECT_EQ(r.CostSummary2Row, 15);
    EXPECT_EQ(r.CostSummary2Lines, 29);
    // The 500 of row 6 alone: code 7200 on row 8 ends the range before the 1000 of row 9, and the
    // stale 123 is not added to.
    EXPECT_FLOAT_EQ(r.Code7170Cost, 500.0f);

    // The VAT breakdown of the printed summary, 24 %.
    const CostVatBreakdown vat = CalculateVatBreakdown(r);
    EXPECT_FLOAT_EQ(vat.VatRate, 0.24f);
    // VAT is taken from the rounded costs: 3500 * 0.24 = 840, where the unrounded 3542.5 would
    // give 850,20.
    EXPECT_EQ(MoneyS(vat.BridgeVat, 2), "840,00");
    EXPECT_EQ(MoneyS(vat.RoadWorksVat, 2), QString("3_744,00").replace('_', sep));
    EXPECT_FLOAT_EQ(vat.TotalRounded, 19100.0f);
    EXPECT_EQ(MoneyS(vat.TotalVat, 2), QString("4_584,00").replace('_', sep));

    // The look-ahead agrees with the tags written.
    EXPECT_EQ(RoadWorksRow(list), 10);
    // Row 9 must answer true although the caption after it is not in capitals, and so must row 14,
    // which has no row after it but carries 3500.
    for (int row = 0; row < list.RowCount(); ++row) {
        if (IsCostRow(list, row)) {
            EXPECT_EQ(NextIsCaption1(list, row, 10), !list.RowTag(row).isEmpty()) << row;
        }
    }
}

// The phrase found wherever it stands in a caption of any length, in any case, stored as Latin-1 or
// as UTF-16; a caption one letter off never.
TEST(CostEstimate, RoadWorksRowAtEveryPlace) {
    for (const QString& phrase : {QStringLiteral("TIETYÖT SILTAPAIKALLA"), QStringLiteral("tietyöt Siltapaikalla")}) {
        for (int lead = 0; lead <= 40; ++lead) {
            // The euro sign is outside Latin-1 and forces UTF-16 storage; the other two tails
            // leave the caption within Latin-1, Ö included.
            for (const QString& tail : {QString(), QStringLiteral(" ja kiertotie"), QStringLiteral(" €")}) {
                const QString named = QString(lead, QLatin1Char('x')) + phrase + tail;
                QString broken = named;
                // Index 7 of the phrase is the blank between its two words.
                broken[lead + 7] = QLatin1Char('_');
                lists::ListView list;
                MakeQuantityList(list);
                // CellList holds bare pointers, so these arrays must live until AppendRow has made
                // its own strings from them.
                const QByteArray brokenText = broken.toUtf8();
                const QByteArray namedText = named.toUtf8();
                AppendRow(list, {{1, brokenText.constData()}});
                AppendRow(list, {{1, namedText.constData()}});
                // The broken caption stands on row 0, so the answer 1 shows both that it was
                // passed over and that the whole phrase was found.
                EXPECT_EQ(RoadWorksRow(list), 1) << named.toStdString();
            }
        }
    }
}

TEST(CostEstimate, OverheadAndIndexWithoutRoadWorks) {
    project::FormData form1(project::ProjectWindowKind::Form1, 14, 18, 3, 0);
    SetParameters(form1, "100", "104", "25", "24");
    lists::ListView list;
    MakeQuantityList(list);
    AppendRow(list, {{0, "T1"}, {1, "SILTA"}});
    // 1000 * 1000 = 1 000 000, with 25 % overhead 1 250 000, and * 1.04 = 1 300 000. Rounding goes
    // to full thousands from a million up, which leaves this amount as it is.
    AppendRow(list, {{1, "Kaikki"}, {3, "1000"}, {4, "erä"}, {5, "1000"}});
    CostEstimateResult r;
    CalculateCosts(form1, list, r);
    EXPECT_FLOAT_EQ(r.BridgeBuildCost, 1000000.0f);
    EXPECT_FLOAT_EQ(r.BridgeGeneralCost, 250000.0f);
    EXPECT_FLOAT_EQ(r.BridgeCost, 1250000.0f);
    EXPECT_FLOAT_EQ(r.BridgeCostIndexed, 1300000.0f);
    EXPECT_FLOAT_EQ(r.BridgeCostRounded, 1300000.0f);
    // Every row belongs to the bridge, also the cost on the last row.
    EXPECT_EQ(r.CostSummary1Row, 2);
    EXPECT_EQ(r.CostSummary1Lines, 12);
    EXPECT_EQ(r.RoadWorksBuildCost, 0.0f);
    EXPECT_EQ(r.RoadWorksCostRounded, 0.0f);
    // With no road works both rows equal the row count.
    EXPECT_EQ(r.CostSummary2Row, 2);
}

TEST(CostEstimate, EmptyListAndRoadWorksFirst) {
    project::FormData form1(project::ProjectWindowKind::Form1, 14, 18, 3, 0);
    SetParameters(form1, "104", "110", "20", "24");
    lists::ListView list;
    MakeQuantityList(list);
    CostEstimateResult r;
    CalculateCosts(form1, list, r);
    EXPECT_EQ(r.BridgeCostRounded, 0.0f);
    EXPECT_EQ(r.RoadWorksCostRounded, 0.0f);
    EXPECT_EQ(r.CostSummary1Row, 0);
    EXPECT_EQ(r.CostSummary2Row, 0);
    EXPECT_EQ(r.CostSummary1Lines, 0);
    EXPECT_EQ(r.CostSummary2Lines, 29);

    AppendRow(list, {{1, "TIETYÖT SILTAPAIKALLA"}});
    AppendRow(list, {{1, "Kiertotie"}, {3, "2"}, {4, "erä"}, {5, "1000"}});
    CalculateCosts(form1, list, r);
    EXPECT_EQ(r.CostSummary1Row, 0);
    // Zero lines goes with an empty list, not with a bridge part of zero rows.
    EXPECT_EQ(r.CostSummary1Lines, 12);
    EXPECT_EQ(r.BridgeBuildCost, 0.0f);
    EXPECT_FLOAT_EQ(r.RoadWorksBuildCost, 2000.0f);
    EXPECT_FLOAT_EQ(r.RoadWorksCost, 2400.0f);
    // A unit price index other than 100 makes the division visible: 2400 * 110 / 104 = 2538.46.
    EXPECT_FLOAT_EQ(r.RoadWorksCostIndexed, 2400.0f * 110.0f / 104.0f);
    EXPECT_FLOAT_EQ(r.RoadWorksCostRounded, 2500.0f); // 25.38 hundreds
}

TEST(CostEstimate, ZeroOrEmptyUnitPriceIndex) {
    // Each of these texts reads as 0. The index correction would divide by it, so the indexed and
    // rounded costs must come out as 0 while the costs before it stay intact.
    for (const char* ui : {"", "0", "0,0", "ei"}) {
        project::FormData form1(project::ProjectWindowKind::Form1, 14, 18, 3, 0);
        SetParameters(form1, ui, "104", "25", "24");
        lists::ListView list;
        MakeQuantityList(list);
        AppendRow(list, {{1, "Betoni"}, {3, "2"}, {4, "m3"}, {5, "100"}});
        AppendRow(list, {{1, "TIETYÖT SILTAPAIKALLA"}});
        AppendRow(list, {{1, "Kiertotie"}, {3, "1"}, {4, "erä"}, {5, "50"}});
        CostEstimateResult r;
        CalculateCosts(form1, list, r);
        EXPECT_FLOAT_EQ(r.BridgeCost, 250.0f) << ui;
        EXPECT_EQ(r.BridgeCostIndexed, 0.0f) << ui;
        EXPECT_EQ(r.BridgeCostRounded, 0.0f) << ui;
        EXPECT_FLOAT_EQ(r.RoadWorksCost, 62.5f) << ui;
        EXPECT_EQ(r.RoadWorksCostIndexed, 0.0f) << ui;
        EXPECT_EQ(r.RoadWorksCostRounded, 0.0f) << ui;
        // The index difference is then 0 - 250, printed with its sign.
        EXPECT_EQ(MoneyS(r.BridgeCostIndexed - r.BridgeCost, 2), "-250,00") << ui;
    }
}

TEST(CostEstimate, GroupsAndCode7170) {
    project::FormData form1(project::ProjectWindowKind::Form1, 14, 18, 3, 0);
    // No overhead and equal indexes, so the sums checked below come from the rows alone.
    SetParameters(form1, "100", "100", "0", "24");
    lists::ListView list;
    MakeQuantityList(list);
    AppendRow(list, {{0, "717A"}, {1, "A1"}});                        // in (character codes)
    // The prices are powers of two, so a sum tells which rows went in: 23 is 1 + 2 + 4 + 16,
    // without the 8 under code 717.
    AppendRow(list, {{1, "a"}, {3, "1"}, {5, "1"}});                  // 1
    AppendRow(list, {{0, "718"}, {1, "Ala"}});                        // in
    AppendRow(list, {{1, "b"}, {3, "1"}, {5, "2"}});                  // 2
    AppendRow(list, {{0, "71990"}, {1, "Ala"}});                      // cut to 7199: in
    AppendRow(list, {{1, "c"}, {3, "1"}, {5, "4"}});                  // 4
    // Codes compare as text: "717" is a shorter prefix of "7170" and sorts before it, while "718"
    // sorts after it.
    AppendRow(list, {{0, "717"}, {1, "Ala"}});                        // out
    AppendRow(list, {{1, "d"}, {3, "1"}, {5, "8"}});                  // 8
    AppendRow(list, {{0, "7170"}, {1, "Ala"}});                       // in
    AppendRow(list, {{0, "    "}, {1, "Blank code keeps the flag"}}); // blank: keeps
    AppendRow(list, {{1, "e"}, {3, "1"}, {5, "16"}});                 // 16
    AppendRow(list, {{0, "72"}, {1, "YHTEENSÄ NOLLA"}});              // out; closes 1..16
    AppendRow(list, {{1, "f"}, {3, "0"}, {5, "5"}});                  // 0
    AppendRow(list, {{1, "g"}, {3, "2"}, {5, "0"}});                  // 0: group sums to 0
    AppendRow(list, {{0, "7200"}, {1, "LOPPU"}});
    CostEstimateResult r;
    CalculateCosts(form1, list, r);
    EXPECT_FLOAT_EQ(r.Code7170Cost, 1 + 2 + 4 + 16);
    EXPECT_FLOAT_EQ(r.BridgeBuildCost, 31.0f);
    // The "Ala" headings are level 2, so rows 1 to 10 form one group and its last cost row gets 1
    // + 2 + 4 + 8 + 16.
    EXPECT_EQ(list.RowTag(10), "31,00");
    EXPECT_EQ(list.RowTag(12), "");
    EXPECT_EQ(list.RowTag(13), ""); // a group summing to 0 gets no subtotal
    for (int row : {1, 3, 5, 7, 14})
        EXPECT_EQ(list.RowTag(row), "") << row;
}

// Rows holding characters beyond Latin-1 are stored wide; the same tests must hold for them.
TEST(CostEstimate, WideRows) {
    project::FormData form1(project::ProjectWindowKind::Form1, 14, 18, 3, 0);
    SetParameters(form1, "100", "100", "0", "24");
    lists::ListView list;
    MakeQuantityList(list);
    AppendRow(list, {{0, "7180"}, {1, "SILTA – KANSI"}});
    AppendRow(list, {{1, "Betoni"}, {3, " 2,5"}, {4, "m3"}, {5, "10"}, {6, "hinta €/m3"}});
    AppendRow(list, {{1, "Tietyöt siltapaikalla – liikenne"}, {6, "≥"}});
    AppendRow(list, {{1, "Kiertotie"}, {3, "1"}, {4, "erä"}, {5, "8 000"}, {6, "€"}});
    AppendRow(list, {{1, "   "}, {3, "\t"}, {5, "1"}, {6, "€"}}); // a TAB is not blank: a cost row of 0
    CostEstimateResult r;
    CalculateCosts(form1, list, r);
    EXPECT_EQ(r.CostSummary1Row, 2);
    EXPECT_FLOAT_EQ(r.BridgeBuildCost, 25.0f);
    // The 8000 of the road works stays out, although no later code has ended the range that 7180
    // opened.
    EXPECT_FLOAT_EQ(r.Code7170Cost, 25.0f);
    EXPECT_FLOAT_EQ(r.RoadWorksBuildCost, 8000.0f);
    EXPECT_EQ(list.RowTag(1), "25,00");
    // Row 4 is a cost row of the same group, so the group does not close here.
    EXPECT_EQ(list.RowTag(3), "");
    EXPECT_TRUE(IsCostRow(list, 4));
}
