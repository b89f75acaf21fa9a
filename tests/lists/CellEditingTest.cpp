/*
 * Drives a CellEditor over a real ListView with typed keys, double-clicks and focus changes, while
 * FakeView stands in for the screen and scripted messages answer the questions. Editing ties these
 * together and Step turns short texts into calls. The editor opens, reads and hides the box
 * through the view, and the view calls back into the editor when the focus goes. EditRow and
 * EditCol count from 1, the list's own rows and cells from 0.
 */
#include "lists/CellEditing.h"
#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "support/ScriptedServices.h"

#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace lists;
using platform::MsgAnswer;

namespace {

// The list on screen: columns 1000 twips wide from the left edge, rows 240 high, "Rivi" hidden. Like
// the real box, it reports a loss of focus at once, also when it is hidden while it has the focus.
class FakeView : public CellEditView {
public:
    int ColumnLeft(int col) const override { return col * 1000 - scroll; }
    int ColumnWidth(int col) const override { return col == hiddenColumn ? 0 : 1000; }
    int RowTop(int row) const override { return 300 + row * 240; }
    int RowHeight(int) const override { return 240; }
    int ListWidth() const override { return width; }
    void ShowBox(const EditBoxPlacement& p) override {
        placement = p;
        visible = true;
        text = p.text;
        focus = true;
        ++shows;
    }
    // LoseFocus calls the editor back before HideBox returns, so the editor must cope with
    // BoxLostFocus in the middle of its own call to hide the box.
    void HideBox() override {
        visible = false;
        LoseFocus();
    }
    QString BoxText() const override { return text; }
    void FocusList() override { LoseFocus(); }
    void ScrollIntoView(int row) override { scrolled.append(row); }
    void LoseFocus() {
        // The flag is cleared before the editor is called: if the editor hides the box or focuses
        // the list in answer, the call lands here again and ends at once instead of reporting the
        // loss twice.
        if (!focus)
            return;
        focus = false;
        if (editor && editor->BoxOpen())
            editor->BoxLostFocus();
    }

    // Not owned. Editing sets it once the editor exists, since the editor itself needs the view
    // first.
    CellEditor* editor = nullptr;
    EditBoxPlacement placement;
    bool visible = false;
    bool focus = false;
    QString text;
    int shows = 0;
    int scroll = 0;
    int width = 100000;
    int hiddenColumn = 4;
    QList<int> scrolled;
};

// Members are built in the order they are declared, so the list, the messages and the view must
// come before the editor that is given them. The editor also gets callbacks that capture this and
// a pointer to updateMode, so an Editing has to stay where it was built.
struct Editing {
    explicit Editing(const QString& tag = DocumentKindTag::PartNumberingList, int listKind = OtherListKind,
                     int mode = Client, int dataColumns = 4)
        : list(liststest::MakeList(
              tag, dataColumns,
              {{"a0", "a1", "a2", "a3"}, {"b0", "b1", "b2", "b3"}, {"c0", "c1", "c2", "c3"}})),
          programMode(mode), editor(
                                 *list, view,
                                 [this] {
                                     return EditEnv{programMode, messages, nullptr, nullptr};
                                 },
                                 listKind, &updateMode, [this] { ++touched; }) {
        view.editor = &editor;
        view.hiddenColumn = dataColumns;
        Select(0);
    }
    void Select(int row) {
        list->SelectOnly(row);
        list->SetCurrentRow(row);
    }
    // Runs one step: "k:x" a key typed on the list, "t:text" the box's new text, "Enter", "S-Enter",
    // "A-Enter", "C-Enter", "Esc", "Left" (another key in the box), "blur" (the focus goes elsewhere),
    // "menu" (a menu opens: the view reports nothing), "dbl:x" a double-click at x twips.
    void Step(const QString& step) {
        // A step that matches no branch does nothing. "menu" relies on that, but a misspelt step
        // passes just as silently.
        if (step.startsWith(u"k:"))
            handled.append(editor.EditListViewKeyCode(step.at(2).unicode()));
        else if (step.startsWith(u"t:"))
            view.text = step.mid(2);
        else if (step == u"Enter")
            handled.append(editor.EditKeyCode(EditKey::Enter, NoModifier));
        else if (step == u"S-Enter")
            handled.append(editor.EditKeyCode(EditKey::Enter, ShiftModifier));
        else if (step == u"A-Enter")
            handled.append(editor.EditKeyCode(EditKey::Enter, AltModifier));
        else if (step == u"C-Enter")
            handled.append(editor.EditKeyCode(EditKey::Enter, CtrlModifier));
        else if (step == u"Esc")
            handled.append(editor.EditKeyCode(EditKey::Escape, NoModifier));
        else if (step == u"Left")
            handled.append(editor.EditKeyCode(EditKey::Other, NoModifier));
        else if (step == u"blur")
            view.LoseFocus();
        else if (step.startsWith(u"dbl:")) {
            // The x given to MouseDown decides the column: 2500 lies in the one from 2000 to 3000,
            // so EditCol becomes 3. EditListView(0) uses that click, while EditListView(1) in the
            // tests below opens the cell already set in EditRow and EditCol.
            editor.MouseDown(step.mid(4).toInt(), 400);
            editor.EditListView(0);
        }
    }
    void Run(const QStringList& steps) {
        for (const QString& s : steps)
            Step(s);
    }
    QStringList Row(int row) const {
        // The last cell is the hidden row number, which the expected rows leave out.
        QStringList cells = list->RowCells(row);
        cells.removeLast();
        return cells;
    }

    std::unique_ptr<ListView> list;
    int programMode;
    std::array<bool, 2> updateMode{};
    testsupport::ScriptedMessages messages;
    FakeView view;
    CellEditor editor;
    int touched = 0;
    QList<bool> handled;
};

struct KeyCase {
    const char* name;
    QStringList steps;
    QList<QStringList> rows; // the three rows' data cells afterwards
    // Row and column keep their values after the box closes, and are 0 as long as no cell has been
    // opened.
    int editRow;             // EditRow afterwards
    int editCol;             // EditCol afterwards
    bool boxVisible;
    int selectedRow; // the only selected row, -1 none
    // Counts closed edits, not stored cells: Enter that moves to the next column leaves it at 0,
    // while Esc, which stores nothing, makes it 1.
    int touched;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

const QStringList A = {"a0", "a1", "a2", "a3"};
const QStringList B = {"b0", "b1", "b2", "b3"};
const QStringList C = {"c0", "c1", "c2", "c3"};

class KeySequences : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySequences, EndAsThePartGivesThem) {
    const KeyCase& c = GetParam();
    Editing e;
    e.Run(c.steps);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(e.Row(r), c.rows[r]) << c.name << " row " << r;
    EXPECT_EQ(e.editor.EditRow, c.editRow) << c.name;
    EXPECT_EQ(e.editor.EditCol, c.editCol) << c.name;
    EXPECT_EQ(e.view.visible, c.boxVisible) << c.name;
    EXPECT_EQ(e.list->SelectedRows(), c.selectedRow < 0 ? QVector<int>{} : QVector<int>{c.selectedRow})
        << c.name;
    EXPECT_EQ(e.touched, c.touched) << c.name;
    EXPECT_TRUE(e.messages.asked.isEmpty()) << c.name;
}

// Enter stores the cell and moves one column right; from the last column it closes the box and
// selects the next row, leaving EditCol at 4. A new Enter on the list then starts from column 1
// again, which is why "q" lands in the first cell of the second row. After blur or Esc no row is
// selected. The tests are named by index because GoogleTest does not allow the spaces and plus
// signs of the case names in a test name.
INSTANTIATE_TEST_SUITE_P(
    CellEditing, KeySequences,
    ::testing::Values(
        KeyCase{"enter opens the first column selected", {"k:\r"}, {A, B, C}, 1, 1, true, -1, 0},
        KeyCase{"enter stores and moves right",
                {"k:\r", "t:x", "Enter"},
                {{"x", "a1", "a2", "a3"}, B, C},
                1,
                2,
                true,
                -1,
                0},
        KeyCase{"enter in the last column goes to the next row",
                {"k:\r", "Enter", "Enter", "Enter", "t:z", "Enter"},
                {{"a0", "a1", "a2", "z"}, B, C},
                2,
                4,
                false,
                1,
                1},
        KeyCase{"enter on the list again opens the next row's first column",
                {"k:\r", "Enter", "Enter", "Enter", "Enter", "k:\r", "t:q", "Enter"},
                {A, {"q", "b1", "b2", "b3"}, C},
                2,
                2,
                true,
                -1,
                1},
        KeyCase{"shift+enter moves left",
                {"k:\r", "Enter", "t:y", "S-Enter"},
                {{"a0", "y", "a2", "a3"}, B, C},
                1,
                1,
                true,
                -1,
                0},
        KeyCase{"alt+enter stores and goes down",
                {"k:\r", "t:w", "A-Enter"},
                {{"w", "a1", "a2", "a3"}, B, C},
                2,
                1,
                false,
                1,
                1},
        KeyCase{"ctrl+enter does nothing", {"k:\r", "t:w", "C-Enter"}, {A, B, C}, 1, 1, true, -1, 0},
        KeyCase{"a typed letter replaces the cell",
                {"k:m", "t:mo", "blur"},
                {{"mo", "a1", "a2", "a3"}, B, C},
                1,
                1,
                false,
                -1,
                1},
        KeyCase{"esc leaves the cell as it was", {"k:m", "Esc"}, {A, B, C}, 1, 1, false, -1, 1},
        KeyCase{"another key is the box's own", {"k:\r", "Left"}, {A, B, C}, 1, 1, true, -1, 0},
        KeyCase{"a space starts nothing", {"k: "}, {A, B, C}, 0, 0, false, 0, 0},
        KeyCase{"backspace starts nothing", {"k:\b"}, {A, B, C}, 0, 0, false, 0, 0},
        KeyCase{"tab or a click elsewhere stores",
                {"k:\r", "Enter", "t:t", "blur"},
                {{"a0", "t", "a2", "a3"}, B, C},
                1,
                2,
                false,
                -1,
                1},
        KeyCase{"a menu opening keeps the edit",
                {"k:\r", "t:u", "menu", "Enter"},
                {{"u", "a1", "a2", "a3"}, B, C},
                1,
                2,
                true,
                -1,
                0},
        KeyCase{"double-click opens the clicked column",
                {"dbl:2500", "t:d", "blur"},
                {{"a0", "a1", "d", "a3"}, B, C},
                1,
                3,
                false,
                -1,
                1},
        KeyCase{
            "a click right of the last column opens nothing", {"dbl:4100"}, {A, B, C}, 0, 0, false, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return "Case" + std::to_string(info.index); });

TEST(CellEditing, RowEndsAskAndStop) {
    {
        Editing e;
        // Shift+Enter in the first cell of the first row has nowhere to go: a message is shown,
        // EditRow stays 1 and the row is selected again.
        e.Run({"k:\r", "S-Enter"});
        EXPECT_EQ(e.messages.Texts(), QStringList{FirstRowText});
        EXPECT_EQ(e.editor.EditRow, 1);
        EXPECT_EQ(e.list->SelectedRows(), QVector<int>{0});
    }
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        Editing e;
        e.Select(2);
        // The answer has to be waiting before the steps run, since the question comes up inside
        // the last Enter.
        e.messages.Queue(answer);
        e.Run({"k:\r", "Enter", "Enter", "Enter", "t:end", "Enter"});
        EXPECT_EQ(e.messages.Texts(), QStringList{LastRowQuestion});
        // The text is stored whatever the answer is. No selects the last row again, so EditRow is
        // 3; Yes appends a fourth row and selects that, so EditRow is 4.
        EXPECT_EQ(e.list->Cell(2, 3), "end");
        const int rows = answer == MsgAnswer::Yes ? 4 : 3;
        ASSERT_EQ(e.list->RowCount(), rows);
        EXPECT_EQ(e.list->SelectedRows(), QVector<int>{rows - 1});
        EXPECT_EQ(e.editor.EditRow, rows);
        EXPECT_FALSE(e.view.visible);
        // The new row has a number of its own.
        EXPECT_EQ(RowNumber(*e.list, rows - 1), rows);
    }
}

TEST(CellEditing, UpdateModeLimitsTheKeysToTheNumberColumns) {
    Editing e(DocumentKindTag::QuantityList, QuantityListKind, Client, 7);
    // Row 1 a heading without unit, rows 2 and 4 items, row 3 blank.
    e.list->SetRowCells(0, {"1000", "SILTA", "", "", "", "", "", "00001"});
    e.list->SetRowCells(1, {"", "Työ", "", "", "m3", "", "", "00002"});
    e.list->SetRowCells(2, {"", "", "", "", "", "", "", "00003"});
    e.list->AppendRow({"", "Työ 2", "", "", "kg", "", "", "00004"});
    // Element 0 is the switch for the quantity list; the requirement list has element 1.
    e.updateMode[0] = true;
    e.Select(1);
    e.Run({"k:\r"});
    EXPECT_EQ(e.editor.EditCol, 3); // the structural part
    e.Run({"t:P", "Enter", "t:12", "Enter"});
    EXPECT_EQ(e.list->Cell(1, 2), "P");
    EXPECT_EQ(e.list->Cell(1, 3), "12");
    // The blank row without a unit is passed over.
    EXPECT_EQ(e.editor.EditRow, 4);
    EXPECT_EQ(e.list->SelectedRows(), QVector<int>{3});
    // The first Enter goes from column 3 to column 4. The second finds no later row to go to, so a
    // message is shown and EditRow stays 4.
    e.Run({"k:\r", "Enter", "Enter"});
    EXPECT_EQ(e.messages.Texts(), QStringList{LastFieldText});
    EXPECT_EQ(e.editor.EditRow, 4);
    // A double-click still opens the code column.
    e.Run({"dbl:500"});
    EXPECT_EQ(e.editor.EditCol, 1);
    EXPECT_TRUE(e.view.visible);
}

TEST(CellEditing, RequirementUpdateModeMovesByRequirementNumber) {
    Editing e(DocumentKindTag::RequirementList, RequirementListKind, Client, 24);
    e.list->SetRowCells(0, {"", "1", "Teksti", "3"});
    e.list->SetRowCells(1, {"", "", "jatko"});
    e.list->SetRowCells(2, {"", "2", "Toinen", "3"});
    e.updateMode[1] = true;
    e.Run({"k:5"});
    EXPECT_EQ(e.editor.EditCol, 6);
    // The text is stored in cell 5, which is column 6. The second row has no requirement number
    // and is passed over, so the edit arrives at row 3.
    e.Run({"t:5,0", "Enter", "Enter", "Enter"});
    EXPECT_EQ(e.list->Cell(0, 5), "5,0");
    EXPECT_EQ(e.editor.EditRow, 3);
}

TEST(CellEditing, TheContractorGivesOnlyType3) {
    struct Case {
        QString typed;
        QString message;
        QString stored;
    };
    for (const Case& c : {Case{"1", ContractorType1Text, "3"}, Case{"2a", ContractorType2Text, "3"},
                          Case{"3", QString(), "3b"}}) {
        Editing e(DocumentKindTag::RequirementList, OtherListKind, Contractor, 24);
        e.list->SetRowCells(0, {"", "1", "Teksti", "3"});
        e.editor.EditRow = 1;
        e.editor.EditCol = 4;
        e.editor.EditListView(1);
        // The third case types "3b", not "3": a letter after the 3 is accepted and stored with it.
        e.Run({"t:" + (c.typed == "3" ? QString("3b") : c.typed), "Enter"});
        EXPECT_EQ(e.list->Cell(0, 3), c.stored) << c.typed.toStdString();
        EXPECT_EQ(e.messages.Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message})
            << c.typed.toStdString();
        // The edit goes on in the next column.
        EXPECT_EQ(e.editor.EditCol, 5);
        EXPECT_TRUE(e.view.visible);
    }
    // The designer gives any type.
    Editing d(DocumentKindTag::RequirementList, OtherListKind, Designer, 24);
    d.editor.EditRow = 1;
    d.editor.EditCol = 4;
    d.editor.EditListView(1);
    d.Run({"t:1", "blur"});
    EXPECT_EQ(d.list->Cell(0, 3), "1");
}

TEST(CellEditing, RefusalsAndEmptyListsOpenNothing) {
    Editing e(DocumentKindTag::QuantityList, OtherListKind, Contractor, 7);
    e.list->SetReadOnly(true);
    e.Run({"k:\r"});
    EXPECT_FALSE(e.view.visible);
    EXPECT_EQ(e.messages.asked.size(), 1); // the permission rule's own message

    Editing empty;
    // Without rows, or without a selected row, a key has no cell to open. The empty list gives no
    // message either.
    empty.list->ClearRows();
    empty.Run({"k:x", "dbl:500"});
    EXPECT_FALSE(empty.view.visible);
    EXPECT_TRUE(empty.messages.asked.isEmpty());

    Editing none;
    none.list->ClearSelection();
    none.Run({"k:x"});
    EXPECT_FALSE(none.view.visible);
}

TEST(CellEditing, TheBoxStaysOutOfTheListsLast250Twips) {
    Editing e;
    e.view.width = 3000;
    e.Run({"dbl:2100"});
    // The click at 2100 falls in the column that starts at 2000, and the box is set 50 twips in
    // from the cell's left and top. Its width is cut to 3000 - 250 - 2050 = 700.
    EXPECT_EQ(e.view.placement.left, 2050);
    EXPECT_EQ(e.view.placement.top, 350);
    EXPECT_EQ(e.view.placement.width, 3000 - 250 - 2050);
    EXPECT_EQ(e.view.placement.height, 240);
    e.Run({"Esc"});
    // A column scrolled out to the right gives a box of no width.
    e.editor.EditCol = 4;
    e.editor.EditRow = 1;
    e.editor.EditListView(1);
    // This column starts at 3000, so the box would begin at 3050 and have the width 3000 - 250 -
    // 3050 = -300, which is held at 0.
    EXPECT_EQ(e.view.placement.width, 0);
    // Typing keeps the typed character with the caret after it.
    e.Run({"Esc"});
    // Esc has left no row selected, and a key typed then would start nothing.
    e.Select(0);
    e.Run({"k:z"});
    EXPECT_EQ(e.view.placement.text, "z");
    EXPECT_FALSE(e.view.placement.selectAll);
}

} // namespace
