/*
 * Checks how UpdateKPCard and UpdateKPCharge turn the window data of a project into the numbered
 * values of two cards. Two tests fill the windows with Mark, so each value names the box it was
 * read from and a swapped or shifted field shows up by name. The last test sets ordinary texts
 * instead, because it looks at how a value changes on its way: an explanation in parentheses is
 * cut off and decimal points become commas, but just for certain fields.
 */
#include "printing/CardValues.h"

#include "project/ProjectData.h"

#include <gtest/gtest.h>

using namespace printing;
using namespace project;

namespace {

// Every text box and drop-down of the three windows holds its own marker: "1T4" is Text1(4) of the
// basic information, "3C11" Combo1(11) of the property card.
void Mark(FormData& form, int window) {
    for (int i = 0; i < form.TextCount(); ++i)
        form.SetText(i, QStringLiteral("%1T%2").arg(window).arg(i));
    for (int i = 0; i < form.ComboCount(); ++i)
        form.SetComboText(i, QStringLiteral("%1C%2").arg(window).arg(i));
}

} // namespace

// The table holds 97 different markers: 9 texts and 6 drop-downs of window 1, 62 texts and 20
// drop-downs of window 3. Window 4 is marked as well, so a value read from it by mistake would
// show its marker.
TEST(CardValues, PropertyCardTakesEveryFieldInValueOrder) {
    ProjectData p;
    Mark(p.form1, 1);
    Mark(p.form3, 3);
    Mark(p.form4, 4);
    // Values 1 to 97 as the property card's layout numbers them.
    const char* expected[] = {
        "1T0",  "1T2",  "1T1",  "1C9",  "1C2",  "3C8",  "3C9",  "1C0",  "1C1",  "1T3",  // 1-10
        "1T4",  "1T5",  "3T3",  "1T8",  "1T7",  "3T0",  "3T1",  "3T2",  "3C0",  "3C1",  // 11-20
        "1T6",  "3T4",  "3T5",  "3T6",  "3T7",  "3T8",  "3T9",  "3T10", "3T11", "3T12", // 21-30
        "3T13", "3T14", "3T15", "3T16", "3T17", "3C7",  "3T18", "3C13", "3T19", "3C3",  // 31-40
        "3T20", "3C5",  "3T21", "3C6",  "3T22", "3C12", "3T23", "3C2",  "3T24", "3C4",  // 41-50
        "3T25", "3T26", "3T27", "3T28", "3C11", "3T29", "3T30", "3T31", "3T32", "3T33", // 51-60
        "3T34", "3T35", "3T36", "3T37", "3T38", "3T39", "3T40", "3T41", "3T42", "3T43", // 61-70
        "3C10", "3T44", "3T47", "3C14", "3T48", "3T51", "3C17", "3T52", "3T55", "3C18", // 71-80
        "3T56", "3T57", "3C19", "3T58", "3T49", "3T50", "3T53", "3T54", "3T59", "3C16", // 81-90
        "3T60", "3T45", "3C15", "3T46", "3T61", "1C7",  "1C5",                          // 91-97
    };
    const CardValues values = UpdateKPCard(p);
    // Value i is compared with expected[i - 1], as slot 0 stays empty like 98 to 100. A wrong size
    // must end the test here, since the loops below index up to 100.
    ASSERT_EQ(values.size(), 101);
    for (int i = 1; i <= 97; ++i)
        EXPECT_EQ(values[i], expected[i - 1]) << "value " << i;
    for (const int i : {0, 98, 99, 100})
        EXPECT_EQ(values[i], "") << "value " << i;
}

// Window 3 is marked although none of its fields belong here; 4T1 and 4T4 are not taken either.
TEST(CardValues, ChargeCardTakesItsSeventeen) {
    ProjectData p;
    Mark(p.form1, 1);
    Mark(p.form3, 3);
    Mark(p.form4, 4);
    const char* expected[] = {"1C7", "1C2", "1T0", "4T0", "1C9", "4C0", "4C1", "4T2", "4C3",
                              "4T3", "4T6", "1C0", "4T5", "4C2", "4T7", "4T8", "4C4"};
    const CardValues values = UpdateKPCharge(p);
    ASSERT_EQ(values.size(), 21);
    for (int i = 1; i <= 17; ++i)
        EXPECT_EQ(values[i], expected[i - 1]) << "value " << i;
    for (const int i : {0, 18, 19, 20})
        EXPECT_EQ(values[i], "") << "value " << i;
}

TEST(CardValues, ExplanationsAndDecimalPointsOnlyWhereTheCardAsks) {
    ProjectData p;
    p.form1.SetComboText(Form1Combo::Tiepiiri, "Uusimaa (01)");
    p.form3.SetComboText(Form3Combo::PerustamistapaMaatuet, "Paalut (teräs)");
    p.form3.SetComboText(Form3Combo::PerustamistapaValituet, "Kallio (K)");
    p.form3.SetComboText(Form3Combo::Siltalaji, "Palkki (P)");
    p.form3.SetText(Form3Text::ArvioIndeksi, "1.25");
    p.form3.SetText(Form3Text::ToteumaIndeksi, "1.2.5");
    p.form3.SetText(Form3Text::ArvioIndeksinVuosi, "2000.5");
    p.form1.SetText(Form1Text::Jm, "1.25");
    p.form4.SetText(Form4Text::Huom, "rivi 1\r\nrivi 2");

    const CardValues card = UpdateKPCard(p);
    // The cut begins at the parenthesis, so the space before it remains. Siltalaji, value 6, is
    // written the same way but keeps its explanation.
    EXPECT_EQ(card[5], "Uusimaa ");
    EXPECT_EQ(card[19], "Paalut ");
    EXPECT_EQ(card[20], "Kallio ");
    EXPECT_EQ(card[6], "Palkki (P)");
    EXPECT_EQ(card[27], "1,25");
    // Each point is replaced, even in a text that is no number.
    EXPECT_EQ(card[33], "1,2,5");
    EXPECT_EQ(card[28], "2000.5");
    EXPECT_EQ(card[10], "1.25");

    const CardValues charge = UpdateKPCharge(p);
    EXPECT_EQ(charge[2], "Uusimaa (01)");
    EXPECT_EQ(charge[16], "rivi 1\r\nrivi 2");
    EXPECT_EQ(p.form1.ComboText(Form1Combo::Tiepiiri), "Uusimaa (01)"); // the windows keep theirs
}
