/*
 * Exercises the Edit menu, the toolbar commands that share its actions, the heading index and the
 * row editor, and checks rows, texts, clipboard, status panels and the project's change mark. The
 * commands act on the control that has the focus, so the Started fixture activates the main
 * window, opens the detailed information and can load a small requirement list with the focus on
 * it. Tests clear the change mark just before the command whose effect on it matters. Modal
 * windows block their caller, so a zero-delay timer is set before the opening call and does its
 * work inside the dialog's event loop. The last test builds the index window directly, without a
 * main window.
 */
#include "app/ui/BaseListWindows.h"
#include "app/ui/EditorWindows.h"
#include "app/ui/HeadingIndexWindow.h"
#include "app/ui/MainWindow.h"
#include "app/ui/StartedProgram.h"
#include "documents/ui/RowEditorWindow.h"
#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/ui/ListViewWidget.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace app;
using testsupport::MainMenu;
using testsupport::MenuItem;
using namespace project;

namespace {

// Keeps no state of its own: the accessors look up the active project at every call, so a project
// must be open when they are used.
struct Started : testsupport::StartedProgram {
    explicit Started(int mode = 3) : StartedProgram(mode) {
        // Qt gives the keyboard focus to widgets of the active window, so without this the
        // setFocus() calls in the tests would not take effect.
        QApplication::setActiveWindow(window.get());
        window->MDIForm1_Submenu3_Click(ViewDetailedInformation);
    }
    ProjectData& Data() { return *window->WindowSets().ActiveProject()->data; }
    documents::ProjectForm* Form(ProjectWindowKind kind) {
        return window->WindowSets().ActiveProject()->Form(kind);
    }
    lists::ListView& Requirements() { return *Data().form2.List(Form2List::Laatuvaatimukset); }
    lists::ListViewWidget* RequirementWidget() {
        return Form(ProjectWindowKind::Form2)->ListWidget(Form2List::Laatuvaatimukset);
    }
    // A small requirement list (code, number, text; "Rivi" 1..), the focus on it, one row selected.
    void FocusRequirements(int selected) {
        // Tests rely on these positions: rows 0 and 1 are one heading, 21, on two lines; row 2 is
        // heading 2110; row 3 is requirement 1 and row 4 its second line; row 5 is heading 2120.
        lists::ListView& list = Requirements();
        Fill(list, {
                       {"21", "", "BETONI"},
                       {"", "", "RAKENTEET"},
                       {"2110", "", "Muotit"},
                       {"", "1", "Mittatarkkuus"},
                       {"", "", "toinen rivi"},
                       {"2120", "", "Raudoitus"},
                   });
        RequirementWidget()->setFocus();
        list.SelectOnly(selected);
        list.SetCurrentRow(selected);
        // Cleared last, so that filling and selecting leave no mark and a later mark comes from
        // the command under test.
        Data().SetUnchanged(true);
    }
    // The rows as given, each padded to the list's columns and numbered in "Rivi" from 1.
    static void Fill(lists::ListView& list, const QList<QStringList>& rows) {
        QVector<QStringList> cells;
        for (int r = 0; r < rows.size(); ++r) {
            QStringList row = rows[r];
            while (row.size() < list.ColumnCount())
                row.append(QString());
            // Set after the padding so that it lands in the last column and not on the last given
            // text. The heading index and the row editor test use this number as the key of the
            // row: index 2 carries number 3.
            row.last() = lists::RowNumberText(r + 1);
            cells.append(row);
        }
        list.SetAllRows(cells);
    }
    // The texts of panels 1, 3 and 5: the two heading levels and the row itself.
    QStringList Panels() const {
        return {window->StatusTexts().Text(0), window->StatusTexts().Text(2), window->StatusTexts().Text(4)};
    }
};

// Runs open and, once the heading index shows, act on it; a window still open after act is cancelled.
template <typename Open, typename Act> bool WithIndexWindow(Open open, Act act) {
    // Set from within the timer callback. It stays false when the command opened no index, which
    // some tests expect.
    bool shown = false;
    // Must be set before open() is called: a modal dialog keeps open() from returning until it is
    // closed, so the callback is the one chance to act on it.
    QTimer::singleShot(0, [&] {
        auto* index = qobject_cast<Form10*>(QApplication::activeModalWidget());
        // When open() shows no dialog, the callback may run after this function has returned.
        // Leaving here keeps it from touching shown and act, which are captured by reference.
        if (!index)
            return;
        shown = true;
        act(*index);
        // A dialog left open would keep open() waiting and hang the test run.
        if (index->isVisible())
            index->reject();
    });
    open();
    return shown;
}

} // namespace

TEST(EditMenu, RowActionsOnTheFocusedList) {
    Started s;
    s.FocusRequirements(3);
    lists::ListView& list = s.Requirements();
    ASSERT_EQ(s.window->FocusedControl(), s.RequirementWidget());

    s.window->MDIForm1_SubMenu2_Click(EditInsertRow);
    EXPECT_EQ(list.RowCount(), 7);
    // The new row takes index 3 and is blank, so inserting puts it above the selected row and
    // pushes "Mittatarkkuus" down to index 4.
    EXPECT_TRUE(list.Cell(3, 2).isEmpty());
    EXPECT_FALSE(s.Data().Unchanged());

    s.Data().SetUnchanged(true);
    s.window->MDIForm1_SubMenu2_Click(EditAppendRow);
    EXPECT_EQ(list.RowCount(), 8);
    EXPECT_FALSE(s.Data().Unchanged());

    // Index 7 is the last of the eight rows, so the deletion leaves the rows above it in place.
    list.SelectOnly(7);
    s.window->MDIForm1_SubMenu2_Click(EditDeleteRow);
    EXPECT_EQ(list.RowCount(), 7);

    s.window->MDIForm1_SubMenu2_Click(EditSelectAll);
    EXPECT_EQ(list.SelectedCount(), 7);

    // Formatting puts the blank rows of the settings around the headings.
    s.Data().SetUnchanged(true);
    const int before = list.RowCount();
    s.window->MDIForm1_SubMenu2_Click(EditFormatList);
    // The number of blank rows depends on the settings, so the test asks for a difference and not
    // for a fixed count.
    EXPECT_NE(list.RowCount(), before);
    EXPECT_FALSE(s.Data().Unchanged());
}

TEST(EditMenu, ClipboardOnAListMarksEveryChange) {
    Started s;
    s.FocusRequirements(3);
    lists::ListView& list = s.Requirements();
    // Copy changes nothing and marks nothing.
    s.window->MDIForm1_SubMenu2_Click(EditCopy);
    EXPECT_TRUE(s.Data().Unchanged());
    // Cells are joined by tabs: the empty code comes first, then the number 1 and the text.
    EXPECT_TRUE(s.ctx->testClipboard->text.startsWith("\t1\tMittatarkkuus\t"));
    // The toolbar's cut and delete empty the cells and mark the project, as the menu does.
    s.window->ToolbarMenuActions("Cut");
    EXPECT_TRUE(list.Cell(3, 2).isEmpty());
    // Cutting empties the row but does not remove it, and its row number in the last column
    // survives: index 3 still holds number 4.
    EXPECT_EQ(list.Cell(3, 24), lists::RowNumberText(4));
    EXPECT_FALSE(s.Data().Unchanged());
    s.Data().SetUnchanged(true);
    s.window->ToolbarMenuActions("Paste");
    // Pasting adds a row at the selection instead of filling the emptied one: six rows become
    // seven, and the text is back at index 3.
    EXPECT_EQ(list.RowCount(), 7);
    EXPECT_EQ(list.Cell(3, 2), "Mittatarkkuus");
    EXPECT_FALSE(s.Data().Unchanged());
    s.Data().SetUnchanged(true);
    list.SelectOnly(3);
    s.window->ToolbarMenuActions("Del");
    EXPECT_TRUE(list.Cell(3, 2).isEmpty());
    // Like cut, delete clears the cells and leaves the row count at 7; removing a row is a
    // separate menu item.
    EXPECT_EQ(list.RowCount(), 7);
    EXPECT_FALSE(s.Data().Unchanged());
    // Nothing was changed: nothing is marked.
    s.Data().SetUnchanged(true);
    // Without a selection there is nothing to empty, so the same command must leave the project
    // unmarked.
    list.ClearSelection();
    s.window->ToolbarMenuActions("Del");
    EXPECT_TRUE(s.Data().Unchanged());
}

TEST(EditMenu, TextActionsOnATextBox) {
    Started s;
    s.window->MDIForm1_Submenu3_Click(ViewBasicInformation);
    auto* name = qobject_cast<QLineEdit*>(
        s.Form(ProjectWindowKind::Form1)->Control(ControlType::Text, Form1Text::SillanNimi));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->setText("Siltapaikka");
    name->setSelection(0, 5);
    // Cleared after the text has been set, so the mark checked below comes from the cut.
    s.Data().SetUnchanged(true);
    s.window->ToolbarMenuActions("Cut");
    EXPECT_EQ(s.ctx->testClipboard->text, "Silta");
    EXPECT_EQ(name->text(), "paikka");
    // The cut must reach the project's data as well as the box on the screen; otherwise the old
    // name would be kept there.
    EXPECT_EQ(s.Data().form1.Text(Form1Text::SillanNimi), "paikka");
    EXPECT_FALSE(s.Data().Unchanged());
    // Position 6 is the end of "paikka", so the pasted text is appended.
    name->setCursorPosition(6);
    s.window->MDIForm1_SubMenu2_Click(EditPaste);
    EXPECT_EQ(name->text(), "paikkaSilta");
    name->setCursorPosition(0);
    // With no selection, delete takes the one character after the cursor: at position 0 that is
    // the "p".
    s.window->MDIForm1_SubMenu2_Click(EditDelete);
    EXPECT_EQ(name->text(), "aikkaSilta");
    s.window->MDIForm1_SubMenu2_Click(EditSelectAll);
    EXPECT_EQ(name->selectedText(), "aikkaSilta");
    s.window->MDIForm1_SubMenu2_Click(EditCopy);
    EXPECT_EQ(s.ctx->testClipboard->text, "aikkaSilta");
    // A locked box gives its text but takes nothing.
    name->setReadOnly(true);
    // The whole text is still selected from the step above, so a cut that got through would empty
    // the box.
    s.window->MDIForm1_SubMenu2_Click(EditCut);
    EXPECT_EQ(name->text(), "aikkaSilta");
}

TEST(EditMenu, FormattingAReadOnlyListIsRefused) {
    Started s(2); // the contractor's bill of quantities is read-only
    lists::ListView& bill = *s.Data().form2.List(Form2List::Maaraluettelo);
    ASSERT_TRUE(bill.ReadOnly());
    // Read-only holds back the user's commands, not SetAllRows. The heading row gives the
    // formatting something to surround with blank rows if it were wrongly carried out.
    bill.SetAllRows(
        {{"11", "MAATYÖT", "", "", "", "", "", "00001"}, {"", "kaivu", "", "", "", "", "", "00002"}});
    s.Form(ProjectWindowKind::Form2)->ListWidget(Form2List::Maaraluettelo)->setFocus();
    s.window->EditMenuActions(EditFormatList);
    // The refusal has to be complete: both rows stay as they were and exactly one message is
    // shown.
    EXPECT_EQ(bill.RowCount(), 2);
    EXPECT_EQ(s.ctx->testMessages->asked.size(), 1);
    EXPECT_TRUE(s.ctx->testMessages->Texts().value(0).startsWith("Toiminto on sallittu ainoastaan"));
}

TEST(EditMenu, FindOpensTheIndexAndJumps) {
    Started s;
    s.FocusRequirements(0);
    QStringList captions;
    const bool shown = WithIndexWindow([&] { s.window->MDIForm1_SubMenu2_Click(EditFind); },
                                       [&](Form10& index) {
                                           // The captions are collected inside the callback
                                           // because the index window may be gone once the command
                                           // returns.
                                           for (int r = 0; r < index.Index.RowCount(); ++r)
                                               captions.append(index.Index.Cell(r, 1));
                                           EXPECT_EQ(index.Index.ColumnCaption(1), "Vaatimus");
                                           // Going to a heading is the default action here; button
                                           // 1, which inserts headings into the text document, is
                                           // disabled for a list.
                                           EXPECT_TRUE(index.Command1[0]->isDefault());
                                           EXPECT_FALSE(index.Command1[1]->isEnabled());
                                           index.Index.SelectOnly(2); // "Muotit"
                                           index.Command1[0]->click();
                                       });
    ASSERT_TRUE(shown);
    // Rows without a code are left out when they belong to a requirement, as rows 3 and 4 do.
    // "RAKENTEET", the second line of heading 21, is kept as an entry of its own.
    EXPECT_EQ(captions, QStringList({"BETONI", "RAKENTEET", "Muotit", "Raudoitus"}));
    EXPECT_EQ(s.Requirements().SelectedRows(), QVector<int>{2});
    EXPECT_FALSE(s.Data().Unchanged()); // the Edit menu marks the project before every item but two
    // The jump tells where the row sits.
    EXPECT_EQ(s.Panels(), QStringList({"21 BETONIRAKENTEET ", "2110 Muotit ", "  "}));
}

TEST(EditMenu, TheIndexGivesBackTheChosenKeyOrNone) {
    Started s;
    s.FocusRequirements(0);
    // Button 0 accepts and button 2 cancels. With the same row selected both times, the result
    // must differ by the button alone.
    for (const bool choose : {true, false}) {
        QString chosen;
        const bool shown = WithIndexWindow([&] { chosen = s.window->ShowIndex(lists::ShowIndexMode::GoTo); },
                                           [&](Form10& index) {
                                               index.Index.SelectOnly(2); // "Muotit"
                                               index.Command1[choose ? 0 : 2]->click();
                                           });
        ASSERT_TRUE(shown);
        // The answer is the key of the source row, not its index: index 2 gives the text for
        // number 3.
        EXPECT_EQ(chosen, choose ? lists::RowNumberText(3) : lists::NoIndexChoice);
    }
}

// Ctrl+F in the row editor opens the heading index of the edited list, and the chosen heading is the
// record the editor shows next; for the project's lists and both base lists alike.
TEST(RowEditor, FindOpensTheIndexOfTheEditedListAndMovesThere) {
    Started s;
    s.FocusRequirements(0);
    auto* prices = qobject_cast<BaseListWindow*>(s.window->UnitPriceListWindow());
    auto* requirementBase = qobject_cast<BaseListWindow*>(s.window->RequirementBaseListWindow());
    ASSERT_TRUE(prices && requirementBase);
    const struct {
        const char* name;
        lists::ListView* list;
        QString captionHeader;
    } cases[] = {
        {"requirements", &s.Requirements(), "Vaatimus"},
        {"quantities", s.Data().form2.List(Form2List::Maaraluettelo), "Työvaihe"},
        {"unit prices", &prices->Model().List(), "Työvaihe"},
        {"requirement base list", &requirementBase->Model().List(), "Vaatimus"},
    };
    // The bill of quantities is filled here and the requirements by FocusRequirements; the base
    // lists keep the rows loaded at start.
    Started::Fill(*cases[1].list,
                  {{"21", "BETONIRAKENTEET"}, {"2110", "Muotit"}, {"", "muottityö", "Maatuki 1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lists::ListView& list = *c.list;
        if (list.RowCount() < 2)
            FAIL() << "the list has no rows to search";
        list.SelectOnly(0);
        // Starts the editor on row 0, so that ending on another row proves the jump.
        list.SetCurrentRow(0);
        bool indexShown = false;
        QString header;
        int chosenRow = -1;
        int editorRow = -1;
        // Runs inside the editor's event loop, since ShowListViewEditor does not return before the
        // editor closes.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<documents::Form5*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            // The second timer is set before Ctrl+F is sent, because that key press in turn blocks
            // until the index closes.
            QTimer::singleShot(0, [&] {
                auto* index = qobject_cast<Form10*>(QApplication::activeModalWidget());
                if (!index)
                    return;
                indexShown = true;
                header = index->Index.ColumnCaption(1);
                // The last heading is chosen because it cannot be the row where the editor
                // started, provided there are at least two headings. With fewer, the index is
                // cancelled so that the run does not hang.
                const int last = index->Index.RowCount() - 1;
                if (last < 1) {
                    index->reject();
                    return;
                }
                // Column 2 of the index carries the row key. Looking it up in the list's last
                // column gives the expected row independently of the editor.
                const QString key = index->Index.Cell(last, 2);
                for (int r = 0; r < list.RowCount(); ++r)
                    if (list.Cell(r, list.ColumnCount() - 1) == key)
                        chosenRow = r;
                index->Index.SelectOnly(last);
                index->Command1[0]->click();
            });
            QTest::keyClick(editor->Combo1(0), Qt::Key_F, Qt::ControlModifier);
            // Read after the index has closed and before the editor does, while the session still
            // tells the current row.
            editorRow = editor->Session().state.EditRow;
            editor->close();
        });
        ShowListViewEditor(*s.window, list);
        EXPECT_TRUE(indexShown);
        EXPECT_EQ(header, c.captionHeader);
        // Rules out -1, the starting value of both row variables; without this the next check
        // would pass even if no callback had run.
        EXPECT_GT(chosenRow, 0);
        EXPECT_EQ(editorRow, chosenRow);
        EXPECT_EQ(list.SelectedRows(), QVector<int>{chosenRow});
    }
}

// With "Muokkaa ainoastaan vaatimuksen numeroarvoja" ticked, Enter in the edit box moves only through
// the required value and its limits and then on to the next requirement row; the tick itself is no
// change to the project.
TEST(EditMenu, UpdateModeLimitsEnterWhileTheEditBoxHasTheFocus) {
    Started s;
    lists::ListView& list = s.Requirements();
    Started::Fill(list, {{"21", "", "BETONI"},
                         {"2110", "", "Muotit"},
                         {"", "1", "Mittatarkkuus"},
                         {"", "", "jatko"},
                         {"", "2", "Pinta"}});
    s.Data().SetUnchanged(true);
    documents::ProjectForm* form = s.Form(ProjectWindowKind::Form2);
    auto* tick =
        qobject_cast<QCheckBox*>(form->Control(ControlType::Check, Form2Check::UpdateModeLaatuvaatimukset));
    ASSERT_NE(tick, nullptr);
    s.RequirementWidget()->setFocus();
    // Clicking the tick must leave the focus on the list, or the Enter below would not open the
    // edit box there.
    tick->click();
    ASSERT_TRUE(tick->isChecked());
    EXPECT_TRUE(s.Data().Unchanged());
    EXPECT_TRUE(s.RequirementWidget()->hasFocus());
    list.SelectOnly(2);
    list.SetCurrentRow(2);
    // The edit box is a child of the list widget and is found by its object name.
    auto* box = s.RequirementWidget()->findChild<QLineEdit*>("TXTEDIT");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(s.RequirementWidget(), Qt::Key_Return);
    ASSERT_TRUE(box->isVisible());
    // The required value and its two limits, which land in columns 5, 6 and 7 in this order.
    const QStringList typed = {"10", "9", "11"};
    for (const QString& text : typed) {
        // The box has to be open again after the first and second Enter; a closed box stops the
        // test before text goes to a hidden field.
        ASSERT_TRUE(box->isVisible()) << text.toStdString();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(QStringList({list.Cell(2, 5), list.Cell(2, 6), list.Cell(2, 7)}), typed);
    EXPECT_FALSE(box->isVisible());
    // After the third value the selection skips row 3, a continuation line without a number, and
    // lands on row 4, requirement 2.
    EXPECT_EQ(list.SelectedRows(), QVector<int>{4});
    // Column 8 lies just past the limits. It shows that Enter did not go on through the remaining
    // columns.
    EXPECT_TRUE(list.Cell(2, 8).isEmpty());
}

TEST(EditMenu, AddFromListInsertsHeadingsOrShowsTheBaseList) {
    Started s;
    s.FocusRequirements(0);
    QTextEdit* box = s.Form(ProjectWindowKind::Form2)->TextDocumentBox();
    // The focus decides what the menu item does: in the text document it opens the index, on a
    // list it shows a base list window.
    box->setFocus();
    const bool shown = WithIndexWindow([&] { s.window->MDIForm1_SubMenu2_Click(EditAddFromList); },
                                       [&](Form10& index) {
                                           EXPECT_EQ(index.Tag, "3");
                                           EXPECT_FALSE(index.Command1[0]->isEnabled());
                                           index.Index.SelectOnly(0);
                                           // Selects index rows 0 and 2 together, leaving out
                                           // "RAKENTEET" between them.
                                           index.Index.SetSelected(2, true);
                                           index.Command1[1]->click();
                                       });
    ASSERT_TRUE(shown);
    // Each chosen heading becomes a line of its code, a tab and its text. The unselected second
    // line of heading 21 is not added to the first.
    EXPECT_EQ(box->toPlainText(), "21\tBETONI\n2110\tMuotit\n");
    EXPECT_FALSE(s.Data().Unchanged()); // typing into the document marks the project
    // Going to a heading of the document selects its line.
    box->moveCursor(QTextCursor::End);
    WithIndexWindow([&] { s.window->EditMenuActions(EditFind); },
                    [&](Form10& index) {
                        EXPECT_EQ(index.Tag, "2");
                        // The index is now built from the two lines inserted above, not from the
                        // requirement list. A failed assertion leaves just this callback, and
                        // WithIndexWindow then cancels the dialog.
                        ASSERT_EQ(index.Index.RowCount(), 2);
                        index.Index.SelectOnly(1);
                        index.Command1[0]->click();
                    });
    EXPECT_EQ(box->textCursor().selectedText(), "2110\tMuotit");

    // With a list active the item shows the base list window of that list.
    QWidget* unitPrices = s.window->UnitPriceListWindow();
    QWidget* requirementBase = s.window->RequirementBaseListWindow();
    ASSERT_TRUE(unitPrices && requirementBase);
    // Both windows are hidden first, so whichever is visible afterwards was shown by the menu
    // item.
    unitPrices->hide();
    requirementBase->hide();
    s.RequirementWidget()->setFocus();
    s.window->MDIForm1_SubMenu2_Click(EditAddFromList);
    EXPECT_TRUE(requirementBase->isVisible());
    EXPECT_FALSE(unitPrices->isVisible());
}

TEST(EditMenu, IndexOfAnotherDocumentAndOfNoProjectDoNothing) {
    Started s;
    s.window->MDIForm1_Submenu30_Click(1); // "Koodaussuunnitelma"
    s.Form(ProjectWindowKind::Form2)->TextDocumentBox()->setFocus();
    // The empty callback is enough: the point is that no index opens for this document.
    EXPECT_FALSE(WithIndexWindow([&] { s.window->EditMenuActions(EditFind); }, [](Form10&) {}));
    EXPECT_FALSE(WithIndexWindow([&] { s.window->EditMenuActions(EditAddFromList); }, [](Form10&) {}));
    bool cancel = false;
    s.window->UnloadActiveProject(cancel);
    // No project is left, so s.Data() and s.Form() can no longer be used. The remaining calls pass
    // if they return, including the one with an index outside the menu.
    for (int i = 0; i < EditMenuCount; ++i)
        s.window->MDIForm1_SubMenu2_Click(i);
    s.window->EditMenuActions(-2);
    s.window->MDIForm1_Submenu3_Click(ViewTextEditor);
    s.window->MDIForm1_Submenu3_Click(ViewRequirementSummary);
}

TEST(EditMenu, StatusBarFollowsTheClickedRow) {
    Started s;
    s.FocusRequirements(0);
    lists::ListViewWidget* widget = s.RequirementWidget();
    widget->scrollToTop();
    // Row 4 is the second line of requirement 1. Clicking it must show the requirement it belongs
    // to, "1 Mittatarkkuus ", and not its own text "toinen rivi".
    const QRect row = widget->visualRect(widget->model()->index(4, 2));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(s.Panels(), QStringList({"21 BETONIRAKENTEET ", "2110 Muotit ", "1 Mittatarkkuus "}));
    // A list of another kind leaves the panels as they were.
    s.window->UpdateCaptionText(*s.Data().form1.List(Form1List::Osanumerointi));
    EXPECT_EQ(s.Panels()[2], "1 Mittatarkkuus ");
}

TEST(EditMenu, ContextMenuOfTheTextDocument) {
    Started s;
    s.window->ShowMenu2(1);
    QMenu* edit = &MainMenu(*s.window, 2);
    EXPECT_TRUE(edit->isVisible());
    // These commands need list rows and have no meaning in a text document, while cut works in
    // both.
    for (int i : {EditInsertRow, EditAppendRow, EditDeleteRow, EditFormatList})
        EXPECT_FALSE(MenuItem(*s.window, "SubMenu2", i).isEnabled()) << i;
    EXPECT_TRUE(MenuItem(*s.window, "SubMenu2", EditCut).isEnabled());
    edit->close();
    s.window->ShowMenu2(0);
    // The same menu items serve both cases, so opening the menu with 0 must enable what opening it
    // with 1 disabled.
    EXPECT_TRUE(MenuItem(*s.window, "SubMenu2", EditFormatList).isEnabled());
    edit->close();
}

TEST(HeadingIndexWindow, WorkPhaseChoiceSortingAndLayout) {
    auto ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    lists::ListView requirements;
    requirements.SetColumns({{"Littera", 1000}, {"Nro", 500}, {"Vaatimus", 3000}, {"Rivi", 0}});
    requirements.SetAllRows(
        {{"22", "", "TERÄS", "00003"}, {"21", "", "BETONI", "00001"}, {"23", "", "PUU", "00002"}});
    HeadingIndexTargets targets;
    // The targets hold a pointer, so the list has to outlive the index windows built from it.
    targets.requirementList = &requirements;
    {
        Form10 index(*ctx, "8", targets);
        EXPECT_EQ(index.windowTitle(), "ORIVEK 2006 (Työvaiheluettelo)");
        EXPECT_EQ(index.Tag, "8");
        // "-1" stands for no choice, both before a button is pressed and after cancelling.
        EXPECT_EQ(index.Chosen(), "-1");
        EXPECT_EQ(index.Command1[0]->text(), "&Valitse");
        EXPECT_EQ(index.ListView1->selectionMode(), QAbstractItemView::SingleSelection);
        // The code column sorts on the source rows' keys, without asking.
        emit index.ListView1->header()->sectionClicked(0);
        // Sorting by key gives 00001 "BETONI", 00002 "PUU", 00003 "TERÄS". Sorting by the codes
        // 21, 22, 23 would have put "TERÄS" second.
        EXPECT_EQ(index.Index.Cell(0, 1), "BETONI");
        EXPECT_EQ(index.Index.Cell(1, 1), "PUU");
        EXPECT_TRUE(ctx->testMessages->asked.isEmpty());
        index.show();
        index.resize(400, 20); // too low for the list: nothing moves
        const QRect listPlace = index.ListView1->geometry();
        index.resize(400, 19);
        EXPECT_EQ(index.ListView1->geometry(), listPlace);
        index.resize(500, 500);
        EXPECT_EQ(index.ListView1->width(), 500);
        // The buttons follow the lower edge of the list at a distance of 100 twips; one pixel of
        // slack allows for rounding in the conversion.
        EXPECT_NEAR(index.Command1[2]->y(), index.ListView1->height() + platform::TwipsToPixels(100), 1);
        index.Index.SelectOnly(1);
        index.Command1[0]->click();
        EXPECT_FALSE(index.isVisible());
        // Row 1 after the sorting is "PUU", so the key of that source row is returned and not the
        // index 1.
        EXPECT_EQ(index.Chosen(), "00002");
    }
    // The first window has been destroyed by now. Its size is kept in twips, so 500 pixels are
    // converted before comparing, and the next window must open at 500 pixels again.
    const WindowPosition stored = ctx->settings.WindowPositionTable[SlotHeadingIndex];
    EXPECT_EQ(stored.width, platform::PixelsToTwips(500));
    Form10 again(*ctx, "8", targets);
    EXPECT_EQ(again.width(), 500);
    again.Index.SelectOnly(1);
    again.Command1[2]->click();
    // Cancelling must give no choice even though a row was selected.
    EXPECT_EQ(again.Chosen(), "-1");
    // An unknown kind leaves the list empty and both buttons enabled.
    Form10 other(*ctx, "x", targets);
    EXPECT_EQ(other.Index.RowCount(), 0);
    EXPECT_TRUE(other.Command1[0]->isEnabled() && other.Command1[1]->isEnabled());
}
