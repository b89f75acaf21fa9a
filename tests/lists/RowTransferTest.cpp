/*
 * These tests run row transfers between small lists built in memory and compare the target's
 * cells, row numbers and selection afterwards. A typical test builds a source and a target, marks
 * source rows with Select, calls TransferData with a mode and options, and checks the result with
 * ExpectRows and ExpectNumbersRise. The source selection is the only statement of what to copy, so
 * it must be set before each call. The drag tests check the decisions made before a drop: whether
 * a drag starts, whether the two lists pair, and which mode and row the drop place gives.
 */
#include "lists/RowTransfer.h"
#include "lists/RowDrag.h"
#include "support/ScriptedServices.h"

#include "ListTestSupport.h"

#include <gtest/gtest.h>

using namespace lists;
using liststest::MakeList;
using liststest::Numbers;

namespace {

// A unit price list: two bridge groups with sub-groups and records, and the site works with a road group.
std::unique_ptr<ListView> UnitPrices() {
    // The seven data cells are code, caption, unit, the prices for site conditions A, B and C, and
    // the remark. A row with neither code nor unit, such as row 3, continues the record above it.
    // Tests select by the indexes at the right, so a row added in the middle shifts their
    // selections.
    return MakeList(DocumentKindTag::UnitPriceList, 7,
                    {
                        {"1000", "ALUSRAKENTEET"},                         // 0
                        {"1100", "Kaivu"},                                 // 1
                        {"", "Kaivu maa", "m3", "10", "20", "30", "huom"}, // 2
                        {"", "jatko", "", "", "", "", "lisää"},            // 3
                        {"", "Kaivu kallio", "m3", "40", "50", "60"},      // 4
                        {"2000", "PÄÄLLYSRAKENNE"},                        // 5
                        {"2100", "Muotit"},                                // 6
                        {"", "Muotti", "m2", "1", "2", "3"},               // 7
                        {"", "TIETYÖT SILTAPAIKALLA"},                     // 8
                        {"7200", "TIEN PÄÄLLYSTEET"},                      // 9
                        {"", "Asfaltti", "m2", "7", "8", "9"},             // 10
                    });
}

// The bill also has seven data columns but another layout: the unit stands in column 4, the single
// price in column 5 and the remark in column 6. Columns 2 and 3 have no counterpart in the price
// list, hence the two empty strings in the expected rows.
std::unique_ptr<ListView> EmptyBill() {
    return MakeList(DocumentKindTag::QuantityList, 7);
}

// Condition B is the default, so a test that passes no condition expects the middle price, for
// example 20 out of 10, 20 and 30.
TransferOptions Options(int condition = SiteConditionB, int mode = Client) {
    TransferOptions o;
    o.programMode = mode;
    o.siteCondition = condition;
    return o;
}

// The last column holds the row number, which depends on the insertions made, so it is left out
// here and checked through Numbers.
QStringList Data(const ListView& list, int row) {
    QStringList cells;
    for (int c = 0; c < list.ColumnCount() - 1; ++c)
        cells.append(list.Cell(row, c));
    return cells;
}

void ExpectRows(const ListView& list, const QList<QStringList>& rows) {
    // A failed ASSERT leaves only this helper, not the calling test. It still has to come first,
    // since the loop below reads the list by the expected row count.
    ASSERT_EQ(list.RowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList expected = rows[r];
        // Expected rows may be written short: {} stands for a row with all seven cells empty.
        while (expected.size() < list.ColumnCount() - 1)
            expected.append(QString());
        EXPECT_EQ(Data(list, r), expected) << "row " << r;
    }
}

// Numbers must be positive and strictly rising, but gaps are accepted, because inserted blocks may
// leave some numbers unused. An empty list passes.
void ExpectNumbersRise(const ListView& list) {
    const QList<qint64> n = Numbers(list);
    for (int r = 1; r < n.size(); ++r)
        EXPECT_LT(n[r - 1], n[r]) << "row " << r;
    if (!n.isEmpty()) {
        EXPECT_GT(n.front(), 0);
    }
}

// The old selection is cleared first, so repeated calls in one test do not add up. The order of
// the indexes carries no meaning: {4, 2, 3} still copies in list order.
void Select(ListView& list, std::initializer_list<int> rows) {
    list.ClearSelection();
    for (int r : rows)
        list.SetSelected(r, true);
}

TEST(RowTransfer, ARecordArrivesWithItsHeadingsAndTheNextAloneAtTheEndOfItsSubGroup) {
    auto source = UnitPrices();
    auto bill = EmptyBill();
    Select(*source, {3}); // a continuation row brings its whole record
    const int fills = bill->FillCount();
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
    EXPECT_GT(bill->FillCount(), fills); // the views size their columns again
    // Selecting row 3 alone brings row 2 with it, and the headings 1000 and 1100 come because the
    // bill has neither. The price 20 is condition B's. The empty row at the end appears because
    // the record landed at the end of the list.
    ExpectRows(*bill, {{"1000", "ALUSRAKENTEET"},
                       {"1100", "Kaivu"},
                       {"", "Kaivu maa", "", "", "m3", "20", "huom"},
                       {"", "jatko", "", "", "", "", "lisää"},
                       {}});
    // The new empty row becomes the selection, replacing whatever was selected in the target.
    EXPECT_EQ(bill->SelectedRows(), QVector<int>{4});
    ExpectNumbersRise(*bill);

    Select(*source, {4, 2, 3}); // both records of the sub-group; the first already stands there
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
    // The headings are now found and not repeated, but records are not checked for duplicates, so
    // "Kaivu maa" arrives a second time. The earlier empty row stays at index 4, as the
    // sub-group's end lies after it.
    ExpectRows(*bill, {{"1000", "ALUSRAKENTEET"},
                       {"1100", "Kaivu"},
                       {"", "Kaivu maa", "", "", "m3", "20", "huom"},
                       {"", "jatko", "", "", "", "", "lisää"},
                       {},
                       {"", "Kaivu maa", "", "", "m3", "20", "huom"},
                       {"", "jatko", "", "", "", "", "lisää"},
                       {"", "Kaivu kallio", "", "", "m3", "50"},
                       {}});
    ExpectNumbersRise(*bill);
    // The source and its selection stay as they were.
    EXPECT_EQ(source->SelectedRows(), (QVector<int>{2, 3, 4}));
    EXPECT_EQ(source->RowCount(), 11);
}

TEST(RowTransfer, GroupsGoInLitteraOrderRoadWorksBelowTheSiteWorks) {
    auto source = UnitPrices();
    auto bill = MakeList(DocumentKindTag::QuantityList, 7,
                         {{"2000", "PÄÄLLYSRAKENNE"},
                          {"", "TIETYÖT SILTAPAIKALLA"},
                          {"7100", "TIEN POHJAT"},
                          {"7300", "TIEN VARUSTEET"}});
    Select(*source, {2});
    // The two transfers use different conditions to show that the price column is chosen per call:
    // C gives 30 for "Kaivu maa" and A gives 7 for "Asfaltti".
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options(SiteConditionC)));
    Select(*source, {10});
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options(SiteConditionA)));
    // Both groups land in the middle of the list, so no empty row is added. 1000 goes above 2000,
    // while 7200 goes between 7100 and 7300 below the site-works row, which is not copied again.
    ExpectRows(*bill, {{"1000", "ALUSRAKENTEET"},
                       {"1100", "Kaivu"},
                       {"", "Kaivu maa", "", "", "m3", "30", "huom"},
                       {"", "jatko", "", "", "", "", "lisää"},
                       {"2000", "PÄÄLLYSRAKENNE"},
                       {"", "TIETYÖT SILTAPAIKALLA"},
                       {"7100", "TIEN POHJAT"},
                       {"7200", "TIEN PÄÄLLYSTEET"},
                       {"", "Asfaltti", "", "", "m2", "7"},
                       {"7300", "TIEN VARUSTEET"}});
    ExpectNumbersRise(*bill);
}

TEST(RowTransfer, AtARowRecordsGoInOrderWithoutHeadings) {
    auto source = UnitPrices();
    auto bill = MakeList(DocumentKindTag::QuantityList, 7, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}});
    // A heading row alone copies nothing; the next record goes where it would have gone.
    Select(*source, {1, 2, 7});
    // Without a site condition the price stays empty, and the no-remarks mode drops "huom" and
    // also "lisää" on the continuation row.
    ASSERT_TRUE(TransferData(*bill, *source, 4, TransferAtRowNoRemarks, Options(NoSiteCondition)));
    ExpectRows(*bill, {{"a"},
                       {"b"},
                       {"c"},
                       {"d"},
                       {"", "Kaivu maa", "", "", "m3"},
                       {"", "jatko"},
                       {"", "Muotti", "", "", "m2"},
                       {"e"},
                       {"f"}});
    // Three rows went in from row 4, so the selection moves to 4 + 3 = 7, the row "e" that stood
    // at the insertion point.
    EXPECT_EQ(bill->SelectedRows(), QVector<int>{7});
    ExpectNumbersRise(*bill);
}

TEST(RowTransfer, AtTheEndHeadingsComeWhenMissingAndANewRowFollows) {
    auto source = UnitPrices();
    auto bill = EmptyBill();
    Select(*source, {7});
    // The row argument is 0 here as with the heading modes; it does not decide the place when the
    // mode is at the end.
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferAtEndNoRemarks, Options()));
    ExpectRows(*bill,
               {{"2000", "PÄÄLLYSRAKENNE"}, {"2100", "Muotit"}, {"", "Muotti", "", "", "m2", "2"}, {}});
    EXPECT_EQ(bill->SelectedRows(), QVector<int>{3});
}

TEST(RowTransfer, ANewSubGroupGoesInByItsNormalisedCode) {
    auto source = MakeList(DocumentKindTag::UnitPriceList, 7,
                           {{"1000", "ALUSRAKENTEET"}, {"110012", "Uusi"}, {"", "Työ", "m", "1", "2", "3"}});
    auto bill = MakeList(DocumentKindTag::QuantityList, 7,
                         {{"1000", "ALUSRAKENTEET"}, {"1100111", "Vanha"}, {"", "Vanha työ", "", "", "m"}});
    Select(*source, {2});
    // Compared character by character, "110012" would come after "1100111", since the sixth
    // characters are 2 and 1. The expected order is the reverse, so comparing the codes as stored
    // would fail this test.
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
    ExpectRows(*bill, {{"1000", "ALUSRAKENTEET"},
                       {"110012", "Uusi"},
                       {"", "Työ", "", "", "m", "2"},
                       {"1100111", "Vanha"},
                       {"", "Vanha työ", "", "", "m"}});
}

// A group the list lacks goes before the first group of a greater code, codes ordered by their characters'
// values (Latin-1 ones above the digits, others above those, a longer code after its beginning).
TEST(RowTransfer, ANewGroupGoesBeforeTheFirstGreaterCode) {
    // The new code is 1500. It passes 15, which is its own beginning, and stops at 1é00, 1Ω00 or
    // 15000. In the last case it also passes 8000 and goes before 2000: the road-works test below
    // puts 7200 above 8000, so 8000 ranks with the road-works groups, which a site-works code
    // skips.
    const struct {
        QStringList codes; // three groups
        int expected;      // the new heading's row
    } cases[] = {
        {{"1000", "15", "1é00"}, 2},
        {{"1000", "1Ω00", "2000"}, 1},
        {{"15", "15000", "2000"}, 1},
        {{"1000", "8000", "2000"}, 2},
    };
    auto source =
        MakeList(DocumentKindTag::UnitPriceList, 7, {{"1500", "VÄLI"}, {"", "Työ", "m", "1", "2", "3"}});
    for (const auto& c : cases) {
        auto bill = MakeList(DocumentKindTag::QuantityList, 7,
                             {{c.codes[0], "RYHMÄ"}, {c.codes[1], "RYHMÄ"}, {c.codes[2], "RYHMÄ"}});
        Select(*source, {1});
        ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
        // indexOf gives -1 when the heading did not arrive, so a missing heading fails here as
        // well as a misplaced one.
        EXPECT_EQ(liststest::Column(*bill, 0).indexOf("1500"), c.expected)
            << c.codes.join(u',').toStdString();
        EXPECT_EQ(bill->Cell(c.expected + 1, 1), "Työ");
        ExpectNumbersRise(*bill);
    }
}

// A road-works group goes among the groups below the site-works row, whose caption is found in any letter
// case; without that row it goes among all road-works groups.
TEST(RowTransfer, ARoadWorksGroupFindsTheSiteWorksRowInAnyCase) {
    // The caption may stand anywhere in the cell, but it must be whole. When it is found, only
    // rows below it count and 7200 goes before 7300 at row 2. "Tietyöt silta" is too short to
    // match, so 8000 counts too and 7200 goes to row 0. The ß turns into two letters in upper
    // case, which would shift positions in a converted copy.
    const struct {
        QString caption;
        int expected; // the new heading's row
    } cases[] = {
        {"Tietyöt siltapaikalla", 2},
        {"tietyöt siltapaikalla Ω", 2},
        {"Straße: tietyöt siltapaikalla", 2},
        {"Tietyöt silta", 0},
    };
    auto source = UnitPrices();
    for (const auto& c : cases) {
        auto bill = MakeList(DocumentKindTag::QuantityList, 7,
                             {{"8000", "MUUT"}, {"", c.caption}, {"7300", "TIEN VARUSTEET"}});
        Select(*source, {10});
        ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
        EXPECT_EQ(liststest::Column(*bill, 0).indexOf("7200"), c.expected) << c.caption.toStdString();
        EXPECT_EQ(bill->Cell(c.expected + 1, 1), "Asfaltti");
    }
}

TEST(RowTransfer, AHeadingFoundByCodeAndCaptionOnDifferentRowsIsNotCopiedAgain) {
    auto source = UnitPrices();
    // The code 1000 and its caption stand on different rows, and the caption differs in letter
    // case. A check that wanted both on one row would copy the heading again.
    auto bill = MakeList(DocumentKindTag::QuantityList, 7, {{"1000", "muu"}, {"x", "alusrakenteet"}});
    Select(*source, {7});
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferAtEnd, Options()));
    // "2000" is not there: its heading comes; "1000" would count as present.
    EXPECT_EQ(bill->Cell(2, 0), "2000");
    Select(*source, {2});
    ASSERT_TRUE(TransferData(*bill, *source, 0, TransferAtEnd, Options()));
    EXPECT_EQ(liststest::Column(*bill, 0).count("1000"), 1);
    EXPECT_EQ(liststest::Column(*bill, 0).count("1100"), 1);
}

// The caption counts as present in any letter case, whatever its first letter, in any cell after the code;
// the first group's caption is missing, so the list has been walked through once before the second.
TEST(RowTransfer, AHeadingCaptionInAnotherCaseOnAnotherRowCountsAsPresent) {
    const struct {
        QString caption;
        QString present;
    } cases[] = {{"ÄÄNI", "ääni"}, {"ΩMEGA", "ωmega"}, {"MÄKI", "mÄki"}};
    for (const auto& c : cases) {
        auto source = MakeList(DocumentKindTag::UnitPriceList, 7,
                               {{"1000", "PUUTTUU"},
                                {"", "Muotti", "m2", "1", "2", "3"},
                                {"2000", c.caption},
                                {"", "Muotti", "m2", "1", "2", "3"}});
        // The caption to be found sits in column 3 of a row with another code, so neither a match
        // limited to column 1 nor one tied to the code's row would find it. 1000 does get a second
        // heading, because its caption is nowhere in the list.
        auto bill = MakeList(DocumentKindTag::QuantityList, 7,
                             {{"1000", "muu"}, {"2000", "muu"}, {"x", "", "", c.present}});
        Select(*source, {1, 3});
        ASSERT_TRUE(TransferData(*bill, *source, 0, TransferAtEnd, Options()));
        const QStringList codes = liststest::Column(*bill, 0);
        EXPECT_EQ(codes.count("1000"), 2) << c.caption.toStdString();
        EXPECT_EQ(codes.count("2000"), 1) << c.caption.toStdString();
        EXPECT_EQ(liststest::Column(*bill, 1).count("Muotti"), 2) << c.caption.toStdString();
    }
}

TEST(RowTransfer, RequirementsTakeTheSharedColumnsAndTheContractorsType3) {
    // A base list wider than the project's requirement list.
    auto base =
        MakeList(DocumentKindTag::RequirementBaseList, 26,
                 {{"1000", "", "RAKENNE"}, {"", "1", "Vaatimus", "1", "ref"}, {"", "", "jatko", "2"}});
    base->SetCell(1, 25, "extra");
    // Both modes copy the same record of type 1. The contractor's copy gets type 3 on the record's
    // first row, and the designer's keeps 1.
    for (const int mode : {Contractor, Designer}) {
        auto list = MakeList(DocumentKindTag::RequirementList, 24);
        Select(*base, {1});
        ASSERT_TRUE(
            TransferData(*list, *base, 0, TransferByHeadingsNoRemarks, Options(NoSiteCondition, mode)));
        // The four rows are the heading, the record, its continuation and the closing empty row.
        ASSERT_EQ(list->RowCount(), 4);
        EXPECT_EQ(list->Cell(1, 3), mode == Contractor ? "3" : "1");
        EXPECT_EQ(list->Cell(2, 3), "2"); // continuation rows stand as stored
        EXPECT_EQ(list->Cell(1, 4), "ref");
        EXPECT_EQ(list->Cell(1, 23), "");
        ExpectNumbersRise(*list);
        // 24 data cells and the number make 25. The base's wider row must not lengthen the
        // target's, or "extra" and the number could end up in the wrong cells.
        EXPECT_EQ(list->RowCellCount(1), 25);
    }
}

TEST(RowTransfer, TheBillCopiesBackIntoTheUnitPriceColumnOfTheCondition) {
    auto bill = MakeList(DocumentKindTag::QuantityList, 7,
                         {{"1000", "ALUSRAKENTEET"}, {"", "Työ", "osa", "5", "kg", "12,5", "huom"}});
    auto prices = MakeList(DocumentKindTag::UnitPriceList, 7);
    Select(*bill, {1});
    // Going back, "kg" moves from column 4 to 2 and 12,5 lands in condition C's column, leaving A
    // and B empty. "osa" and "5" have no place and are dropped. The remark arrives in this
    // direction even though the mode is a no-remarks one.
    ASSERT_TRUE(TransferData(*prices, *bill, 0, TransferAtEndNoRemarks, Options(SiteConditionC)));
    ExpectRows(*prices, {{"1000", "ALUSRAKENTEET"}, {"", "Työ", "kg", "", "", "12,5", "huom"}, {}});
}

TEST(RowTransfer, NothingSelectedOrNoPairChangesNothing) {
    auto source = UnitPrices();
    auto bill = MakeList(DocumentKindTag::QuantityList, 7, {{"a"}});
    bill->SelectOnly(0);
    const int fills = bill->FillCount();
    EXPECT_FALSE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
    EXPECT_EQ(bill->FillCount(), fills);
    EXPECT_EQ(bill->RowCount(), 1);
    EXPECT_EQ(bill->SelectedRows(), QVector<int>{0});
    auto requirements = MakeList(DocumentKindTag::RequirementList, 24);
    // A record is selected from here on, so the next two refusals come from the list kinds and the
    // read-only flag, not from an empty selection.
    Select(*source, {2});
    EXPECT_FALSE(TransferData(*requirements, *source, 0, TransferByHeadings, Options()));
    bill->SetReadOnly(true);
    EXPECT_FALSE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
    EXPECT_EQ(bill->RowCount(), 1);
}

TEST(RowTransfer, ExportGoesToTheSelectedRowOfTheProjectList) {
    testsupport::ScriptedMessages messages;
    const EditEnv env{Client, messages, nullptr, nullptr};
    auto source = UnitPrices();
    Select(*source, {7});
    auto bill = EmptyBill();
    // The source comes first here, whereas TransferData takes the target first. The mode is at a
    // row, so the headings 2000 and 2100 stay behind.
    ASSERT_TRUE(ExportFromListView(*source, *bill, TransferAtRow, Options(), env));
    // An empty list gets its row first; the record goes in above it.
    ExpectRows(*bill, {{"", "Muotti", "", "", "m2", "2"}, {}});
    // -1 means there is no list to export to: the contractor gets none for unit prices, while the
    // designer gets list 0.
    EXPECT_EQ(ExportTargetList(DocumentKindTag::UnitPriceList, Contractor), -1);
    EXPECT_EQ(ExportTargetList(DocumentKindTag::UnitPriceList, Designer), 0);
    EXPECT_EQ(ExportTargetList(DocumentKindTag::RequirementBaseList, Contractor), 1);
}

TEST(RowDrag, ThresholdPairingAndDropPlace) {
    struct Move {
        Qt::MouseButtons buttons;
        int dx, dy;
        bool starts;
    };
    // The limit is on the combined movement, not on one axis: 23 and 22 give a length of about
    // 31.8 and start a drag, while 31 straight does not. The left button must be the only one
    // held.
    for (const Move& m : {Move{Qt::LeftButton, 31, 0, false}, Move{Qt::LeftButton, 32, 0, true},
                          Move{Qt::LeftButton, 23, 22, true}, Move{Qt::RightButton, 100, 0, false},
                          Move{Qt::LeftButton | Qt::RightButton, 100, 0, false}})
        EXPECT_EQ(StartsDrag(m.buttons, 1000, 1000, 1000 + m.dx, 1000 + m.dy), m.starts)
            << m.dx << "," << m.dy;

    auto prices = UnitPrices();
    auto bill = EmptyBill();
    auto other = EmptyBill();
    auto requirements = MakeList(DocumentKindTag::RequirementList, 24);
    EXPECT_TRUE(DropAllowed(*bill, *prices));
    EXPECT_TRUE(DropAllowed(*prices, *bill));
    EXPECT_FALSE(DropAllowed(*requirements, *bill));
    EXPECT_FALSE(DropAllowed(*other, *bill)); // same kind, two projects
    // The flag is set after the two allowed pairs have been checked, as it blocks the bill as a
    // target from then on.
    bill->SetReadOnly(true);
    EXPECT_FALSE(DropAllowed(*bill, *prices));

    auto filled = MakeList(DocumentKindTag::QuantityList, 7, {{"a"}, {"b"}});
    // On row 1 the third argument picks the mode: 1 inserts at that row and 3 goes by headings.
    // With row -1 the rows go to the end, so insertAt equals the row count, 2.
    EXPECT_EQ(DropTransferFor(*filled, 1, 1).mode, TransferAtRow);
    EXPECT_EQ(DropTransferFor(*filled, 1, 1).insertAt, 1);
    EXPECT_EQ(DropTransferFor(*filled, 1, 3).mode, TransferByHeadings);
    EXPECT_EQ(DropTransferFor(*filled, -1, 1).mode, TransferAtEnd);
    EXPECT_EQ(DropTransferFor(*filled, -1, 1).insertAt, 2);
}

} // namespace

// A list sorted on another column holds its numbers out of order, and a row may have none: every block
// moves the rows numbered from its number up, the first one also numbers the rows without one.
TEST(RowTransfer, NumbersOutOfOrderOrMissingMoveAsEachInsertedRowMovesThem) {
    auto source = MakeList(DocumentKindTag::UnitPriceList, 7,
                           {{"1000", "ALUSRAKENTEET"},
                            {"1100", "Kaivu"},
                            {"", "Kaivu maa", "m3", "10", "20", "30", "huom"},
                            {"", "jatko", "", "", "", "", "lisää"},
                            {"", "Kaivu kallio", "m3", "40", "50", "60"},
                            {"2000", "PÄÄLLYSRAKENNE"},
                            {"2100", "Muotit"},
                            {"", "Muotti", "m2", "1", "2", "3"}});
    // In the second case a block of n rows uses n + 1 numbers. The records at number 2 take 3, 4
    // and 6 and move 2 to 5 up by 3 + 2, to 7 to 10. The heading 2100, its record and the closing
    // row then take 11, 13 and 14 and move 10 to 15. In the first case the unnumbered row gets 3
    // within the first block, which therefore moves the others by 4.
    const struct {
        QStringList numbers;
        QList<qint64> expected;
    } cases[] = {
        {{"00004", "00002", "", "00001", "00003"}, {15, 8, 3, 2, 4, 6, 7, 9, 11, 13, 14}},
        {{"00005", "00001", "00003", "00002", "00004"}, {15, 1, 8, 3, 4, 6, 7, 9, 11, 13, 14}},
    };
    for (const auto& c : cases) {
        auto bill = MakeList(DocumentKindTag::QuantityList, 7,
                             {{"1000", "ALUSRAKENTEET"},
                              {"1100", "Kaivu"},
                              {"", "Vanha"},
                              {"2000", "PÄÄLLYSRAKENNE"},
                              {"", "Toinen"}});
        // Column 7 is the number column, so this overwrites the rising numbers the list was built
        // with.
        for (int r = 0; r < c.numbers.size(); ++r)
            bill->SetCell(r, 7, c.numbers[r]);
        Select(*source, {3, 4, 7});
        ASSERT_TRUE(TransferData(*bill, *source, 0, TransferByHeadings, Options()));
        EXPECT_EQ(Data(*bill, 3).mid(0, 2), (QStringList{"", "Kaivu maa"}));
        EXPECT_EQ(Data(*bill, 9).mid(0, 2), (QStringList{"", "Muotti"}));
        EXPECT_EQ(Numbers(*bill), c.expected) << c.numbers.join(u',').toStdString();
    }
}
