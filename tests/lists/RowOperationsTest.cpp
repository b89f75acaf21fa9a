/*
 * Tests inserting, appending, deleting, sorting and numbering list rows, and the permission check
 * that comes before an edit. ListViewRowEdit works on the selected rows and leaves a new selection
 * behind, which the tests check together with the numbers. ListViewEditEnabled decides from the
 * program mode, the read-only state and, in requirement lists, the type of the rows concerned; a
 * refusal may record a message. Tests set the mode and the selection before the call, since both
 * are read during it.
 */
#include "lists/RowOperations.h"
#include "ListTestSupport.h"
#include "lists/RowClipboard.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

// The constant is named after the mode that is refused, while the text names the two parties that
// are allowed.
const QString DenyDesigner =
    QStringLiteral("Toiminto on sallittu ainoastaan\r\nurakoitsijalle ja tilaajalle");
const QString DenyContractor =
    QStringLiteral("Toiminto on sallittu ainoastaan\r\nsuunnitelijalle ja tilaajalle");

// Rows are labelled r1, r2 and so on in cell 0 and numbered in cell 2. The label stays with its
// row, so a test can tell a row that moved from one that was renumbered.
std::unique_ptr<ListView> Numbered(int rows) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2);
    for (int i = 0; i < rows; ++i) {
        list->AppendRow({QStringLiteral("r%1").arg(i + 1)});
        list->SetCell(i, 2, RowNumberText(i + 1));
    }
    return list;
}

class RowOperations : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TestContext> context = testsupport::MakeTestContext();
    QStringList Texts() const { return context->testMessages->Texts(); }
};

} // namespace

// One blank row goes in before each selected row, so old rows 2 and 4 give blanks at 2 and 5: the
// second lands one lower because of the first. Afterwards the first new row alone is selected and
// current, and it has all three cells, the number included.
TEST_F(RowOperations, InsertBeforeSelectedRowsRenumbers) {
    auto list = Numbered(6);
    list->SetSelected(2, true);
    list->SetSelected(4, true);
    ListViewRowEdit(*list, InsertRowsAction, context->EditEnv());
    EXPECT_EQ(Column(*list, 0), (QStringList{"r1", "r2", "", "r3", "r4", "", "r5", "r6"}));
    EXPECT_EQ(Numbers(*list), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list->SelectedRows(), QVector<int>{2});
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(list->RowCellCount(2), 3);
    EXPECT_EQ(list->Cell(2, 2), "00003");

    // Nothing selected: the last row is selected and nothing inserted.
    list->ClearSelection();
    ListViewRowEdit(*list, InsertRowsAction, context->EditEnv());
    EXPECT_EQ(list->RowCount(), 8);
    EXPECT_EQ(list->SelectedRows(), QVector<int>{7});
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(RowOperations, AppendAndDelete) {
    auto list = Numbered(3);
    list->SetCell(2, 2, "00012");
    list->SelectOnly(0);
    ListViewRowEdit(*list, AppendRowAction, context->EditEnv());
    // An append continues from the last row's number, not from the row count: 12 is followed by
    // 13, and the gap after 2 stays.
    EXPECT_EQ(Numbers(*list), (QList<qint64>{1, 2, 12, 13}));
    EXPECT_EQ(list->SelectedRows(), QVector<int>{3});

    auto empty = MakeList(DocumentKindTag::ChangeList, 2);
    ListViewRowEdit(*empty, InsertRowsAction, context->EditEnv()); // becomes an append
    ASSERT_EQ(empty->RowCount(), 1);
    EXPECT_EQ(empty->Cell(0, 2), "00001");
    EXPECT_EQ(empty->SelectedRows(), QVector<int>{0});

    // Deleting the last two rows selects the new last row; numbers keep their gaps.
    list->ClearSelection();
    list->SetSelected(2, true);
    list->SetSelected(3, true);
    ListViewRowEdit(*list, DeleteRowsAction, context->EditEnv());
    EXPECT_EQ(Numbers(*list), (QList<qint64>{1, 2}));
    EXPECT_EQ(list->SelectedRows(), QVector<int>{1});
    // Deleting a middle row selects the row that takes its place.
    auto five = Numbered(5);
    five->SelectOnly(1);
    ListViewRowEdit(*five, DeleteRowsAction, context->EditEnv());
    EXPECT_EQ(Numbers(*five), (QList<qint64>{1, 3, 4, 5}));
    EXPECT_EQ(five->SelectedRows(), QVector<int>{1});
    // Every row: an empty list with nothing selected.
    five->SelectAll();
    ListViewRowEdit(*five, DeleteRowsAction, context->EditEnv());
    // With no row left to select, the current row becomes -1.
    EXPECT_EQ(five->RowCount(), 0);
    EXPECT_EQ(five->SelectedCount(), 0);
    EXPECT_EQ(five->CurrentRow(), -1);
    ListViewRowEdit(*five, DeleteRowsAction, context->EditEnv()); // empty list: nothing
    EXPECT_EQ(five->RowCount(), 0);
}

// Every third row from 0 to 99 is 34 rows, which leaves 66. Each removal shifts the rows below it,
// so "r2" at the top and the exact count show that the shifts did not make the deletion hit or
// miss the wrong rows.
TEST_F(RowOperations, DeleteManyScatteredRows) {
    auto list = Numbered(100);
    for (int r = 0; r < 100; r += 3)
        list->SetSelected(r, true);
    ListViewRowEdit(*list, DeleteRowsAction, context->EditEnv());
    EXPECT_EQ(list->RowCount(), 66);
    EXPECT_EQ(list->Cell(0, 0), "r2");
    EXPECT_EQ(list->SelectedRows(), QVector<int>{0});
}

TEST_F(RowOperations, AddListViewRowAndUpdateRowNumbers) {
    auto list = Numbered(3);
    // With true the new row takes the number of its place and later numbers move up by one. An
    // index equal to the row count adds the row at the end.
    AddListViewRow(*list, 1, true);
    EXPECT_EQ(Numbers(*list), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(list->Cell(1, 0), "");
    AddListViewRow(*list, 4, true);
    EXPECT_EQ(Numbers(*list), (QList<qint64>{1, 2, 3, 4, 5}));
    // With false the number cell is left empty and the caller has to number the row.
    AddListViewRow(*list, 0, false);
    EXPECT_EQ(list->Cell(0, 2), "");

    // Several rows without a number each get their own, and the later numbers make room for all.
    auto blanks = Numbered(4);
    blanks->InsertRow(1);
    blanks->InsertRow(3);
    // The rows hold 1, blank, 2, blank, 3, 4 before the call. The blanks take 2 and 3 from the
    // top, and the old 2, 3 and 4 move up by two to 4, 5 and 6. The result is therefore unique but
    // not in ascending order.
    UpdateRowNumbers(*blanks, 2);
    const QList<qint64> numbers = Numbers(*blanks);
    EXPECT_EQ(numbers, (QList<qint64>{1, 2, 4, 3, 5, 6}));
    EXPECT_EQ(QSet<qint64>(numbers.begin(), numbers.end()).size(), numbers.size());

    // A number of more than five digits is written whole.
    auto big = Numbered(1);
    big->SetCell(0, 2, "99999");
    AddListViewRow(*big, 0, true);
    EXPECT_EQ(Column(*big, 2), (QStringList{"99999", "100000"}));
}

// Compared as text, "100000" would come before "99999". Column 0 here means the row number,
// although that is stored in cell 2 of these rows.
TEST_F(RowOperations, SortOnRowNumbersIsNumeric) {
    auto list = Numbered(3);
    list->SetCell(0, 2, "100000");
    list->SetCell(1, 2, "99999");
    list->SetCell(2, 2, "00007");
    EXPECT_TRUE(SortItems(*list, 0, context->Messages()));
    EXPECT_TRUE(Texts().isEmpty()); // the first column sorts without asking
    EXPECT_EQ(Column(*list, 0), (QStringList{"r3", "r2", "r1"}));
}

// The expected order is Finnish: case does not separate "Betoni" from "betoni", and å, ä and ö
// come last in that order, after the other letters.
TEST_F(RowOperations, SortOnAColumnAsksFirst) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2,
                         {{"", "öljy"},
                          {"", "Betoni"},
                          {"", "ässä"},
                          {"", "avain"},
                          {"", "Åke"},
                          {"", "10"},
                          {"", "09"},
                          {"", "betoni"}});
    list->SetReadOnly(true);                                // sorting asks no permission
    EXPECT_FALSE(SortItems(*list, 1, context->Messages())); // default answer No
    EXPECT_EQ(list->Cell(0, 1), "öljy");
    ASSERT_EQ(context->testMessages->asked.size(), 1);
    // This refers to an element of the recorded list, so it is read before another sort can add to
    // that list and move its elements.
    const platform::MessageRequest& q = context->testMessages->asked[0];
    EXPECT_EQ(q.text,
              "Toiminto järjestää rivit aakkosjärjestykseen valitun\r\nsarakkeen mukaan. Alukuperäinen "
              "järjestys voidaan\r\npalauttaa toistamalla toiminto ensimmäiselle sarakkeelle.\r\n"
              "Haluatko jatkaa?");
    EXPECT_EQ(q.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, 2);
    // The queued answer replaces the default No for the next question, and the sort then goes
    // ahead.
    context->testMessages->Queue(platform::MsgAnswer::Yes);
    EXPECT_TRUE(SortItems(*list, 1, context->Messages()));
    EXPECT_EQ(Column(*list, 1),
              (QStringList{"09", "10", "avain", "Betoni", "betoni", "Åke", "ässä", "öljy"}));
    // Sorting on the first column's header restores the load order.
    SortItems(*list, 0, context->Messages());
    EXPECT_EQ(list->Cell(0, 1), "öljy");
    EXPECT_EQ(list->Cell(7, 1), "betoni");
}

TEST_F(RowOperations, NoEditListAllowsOnlyCopy) {
    struct ModeCase {
        int mode;
        QString text;
    };
    for (const ModeCase& m : {ModeCase{app::Designer, DenyDesigner},
                              ModeCase{app::Contractor, DenyContractor}, ModeCase{app::Client, QString()}}) {
        // A new context for each mode keeps settings and messages of the previous mode out of the
        // checks.
        context = testsupport::MakeTestContext();
        context->settings.ProgramMode = m.mode;
        auto list = Numbered(2);
        list->SetReadOnly(true);
        list->SelectOnly(0);
        for (int action : {1, 2, 3, 10, 12, 13, 20}) {
            context->testMessages->asked.clear();
            EXPECT_FALSE(ListViewEditEnabled(*list, action, context->EditEnv())) << action;
            EXPECT_EQ(Texts(), m.text.isEmpty() ? QStringList() : QStringList{m.text}) << action;
            // In client mode no message is recorded, so there is no first element to look at.
            if (!m.text.isEmpty()) {
                EXPECT_EQ(context->testMessages->asked[0].icon, platform::MsgIcon::Information);
            }
        }
        context->testMessages->asked.clear();
        EXPECT_TRUE(ListViewEditEnabled(*list, CopyRowsAction, context->EditEnv()));
        // ListViewRowEdit makes the permission check itself: called directly on the read-only
        // list, it removes nothing.
        ListViewRowEdit(*list, DeleteRowsAction, context->EditEnv());
        EXPECT_EQ(list->RowCount(), 2);
    }
}

// In contractor mode rows of type 1 or 2 are protected from changes, and rows below a record or
// level-2 heading follow its type. Row 4 has no type of its own but is refused because row 3 above
// it is of type 1.
TEST_F(RowOperations, ContractorLimitsInRequirementList) {
    context->settings.ProgramMode = app::Contractor;
    // code, number, text, type
    auto list = MakeList(DocumentKindTag::RequirementList, 24,
                         {
                             {"21", "", "BETONI"},                  // 0
                             {"2110", "", "Muotit", "1"},           // 1 level-2 heading of type 1
                             {"", "", "selitys"},                   // 2 under the heading, no record
                             {"", "1", "Tarkkuus", "1"},            // 3 type 1 record
                             {"", "", "jatko"},                     // 4
                             {},                                    // 5 blank, belongs to the record
                             {"", "2", "Pinta", "3"},               // 6 type 3 record
                             {"", "3", "Muu", "2 (RVMn mukainen)"}, // 7
                         });
    // Selects the given rows, asks for permission and returns true on refusal. It also checks that
    // a refusal records exactly one message and a permission none. editRow names the row for a
    // cell edit, which is tested with nothing selected.
    auto refused = [&](int action, std::initializer_list<int> rows, int editRow = -1) {
        list->ClearSelection();
        for (int r : rows)
            list->SetSelected(r, true);
        context->testMessages->asked.clear();
        const bool enabled = ListViewEditEnabled(*list, action, context->EditEnv(), editRow);
        EXPECT_EQ(Texts(), enabled ? QStringList() : QStringList{DenyContractor});
        return !enabled;
    };
    EXPECT_TRUE(refused(DeleteRowsAction, {4}));
    // One protected row is enough to refuse the whole selection, although row 6 alone may be
    // deleted.
    EXPECT_TRUE(refused(ClearRowsAction, {6, 3}));
    // The type cell may have text after the digit: "2 (RVMn mukainen)" counts as type 2.
    EXPECT_TRUE(refused(CutRowsAction, {7}));
    EXPECT_TRUE(refused(DeleteRowsAction, {2}));  // the type of the level-2 heading protects it
    EXPECT_FALSE(refused(DeleteRowsAction, {5})); // blank rows never refuse
    EXPECT_FALSE(refused(DeleteRowsAction, {6}));
    // Inserting, appending and copying leave the protected row's content as it is, so they are
    // allowed on it.
    EXPECT_FALSE(refused(InsertRowsAction, {3}));
    EXPECT_FALSE(refused(AppendRowAction, {3}));
    EXPECT_FALSE(refused(CopyRowsAction, {3}));
    EXPECT_TRUE(refused(EditCellAction, {}, 5)); // the blank row of a type 1 record can't be edited
    EXPECT_FALSE(refused(EditCellAction, {}, 6));
    // Blank row 5 may be deleted but not pasted on, because here it counts as part of the type 1
    // record above.
    EXPECT_TRUE(refused(PasteRowsAction, {5}));
    // Pasting rows of four or more cells whose fourth cell is of type 1 or 2.
    context->testClipboard->SetText("a\tb\tc\t1\r");
    EXPECT_TRUE(refused(PasteRowsAction, {6}));
    // The first row is of type 3 and would be accepted; the second row alone causes the refusal.
    context->testClipboard->SetText("a\tb\tc\t3\rd\te\tf\t2 (RVMn mukainen)\r");
    EXPECT_TRUE(refused(PasteRowsAction, {6}));
    // With three cells in the row, the "1" is in the third cell and is not read as a type.
    context->testClipboard->SetText("a\tb\t1\r");
    EXPECT_FALSE(refused(PasteRowsAction, {6}));
    // Row 3 is refused to the contractor but not to the designer, so the limit comes from the mode
    // and not from the row alone.
    context->settings.ProgramMode = app::Designer;
    EXPECT_FALSE(refused(DeleteRowsAction, {3}));
}
