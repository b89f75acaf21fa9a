/*
 * Drives the row editor window, Form5, with simulated keys, wheel turns and commands, and checks
 * what reaches the list behind it. A test takes a list from the fixtures, usually selects a row,
 * and opens the editor with a Host whose scripted services stand in for message boxes and dialogs.
 * Edits sit in the editor until a store writes them to the list; the title's ending " Ei muutettu"
 * shows that nothing is waiting to be stored. Answers to questions must be queued before the key
 * or command that asks.
 */
#include "documents/ui/RowEditorWindow.h"
#include "../RowEditorFixtures.h"
#include "documents/ui/FieldLocks.h"
#include "project/ProjectData.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace documents;
using namespace roweditortest;

namespace {

// The scripted services come before host because members are initialised in declaration order and
// host is built from them. The callbacks capture this object's address, so a Host must not be
// copied or moved, and it has to outlive the editor that calls them.
struct Host {
    testsupport::ScriptedMessages messages;
    testsupport::ScriptedFileDialogs dialogs;
    testsupport::ScriptedShell shell;
    testsupport::MemoryClipboard clipboard;
    testsupport::ScriptedHelp help;
    RowEditorHost host{.env = {.messages = messages, .fileDialogs = dialogs, .shell = shell},
                       .clipboard = clipboard,
                       .help = help};
    bool addFromList = true;
    int positionsStored = 0;
    explicit Host(int mode = lists::Client) {
        host.env.programMode = mode;
        host.today = QDate(2007, 3, 5);
        host.addFromListEnabled = [this] { return addFromList; };
        host.setAddFromListEnabled = [this](bool on) { addFromList = on; };
        host.updateWinPos = [this](const QWidget&) { ++positionsStored; };
    }
};

// The editor shown and active, as a modal opening leaves it.
void Show(Form5& editor) {
    editor.show();
    QApplication::setActiveWindow(&editor);
    // Focus checks and key handling need an active window, and activation can come later than
    // show().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
}

// Row 2's requirement spans rows 2 to 4, one text line per row, with row 4's line empty at first.
// Typing "x" at the end therefore gives a third line, stored in Cell(4, 2), and the next
// requirement begins at row 5.
TEST(RowEditorWindow, ShiftEnterStoresWithoutALineBreakAndAltEnterBrowses) {
    auto list = FixtureR();
    Select(*list, 2);
    Host h;
    {
        Form5 editor(*list, nullptr, h.host);
        Show(editor);
        EXPECT_FALSE(h.addFromList);
        EXPECT_EQ(editor.windowTitle(), "ORIVEK 2000 - Laatuvaatimukset: 1000 BETONIRAKENTEET Ei muutettu");
        QPlainTextEdit* text = editor.Text1(0);
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text, "x");
        EXPECT_EQ(editor.windowTitle(), "ORIVEK 2000 - Laatuvaatimukset: 1000 BETONIRAKENTEET");
        QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(list->Cell(4, 2), "x");
        EXPECT_EQ(list->RowCount(), 8);
        EXPECT_EQ(editor.Session().fields.text[0], "Muottien mittatarkkuus\r\non tarkastettava\r\nx");
        EXPECT_TRUE(editor.windowTitle().endsWith(" Ei muutettu"));
        // The flag shows that the window itself dealt with Shift+Enter; the field's text, with no
        // break after "x", shows that the box did not act on it as well.
        EXPECT_TRUE(editor.Session().state.EnterKeyHandled);
        // The keypad's Enter with Alt stores and shows the next requirement.
        QTest::keyClick(text, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
        EXPECT_EQ(list->CurrentRow(), 5);
        EXPECT_EQ(editor.Combo1(1)->currentText(), "2");
        // A plain Enter in a multi-line field is its own line break.
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_EQ(editor.Session().fields.text[0], "Pinnat\r\n");
    }
    EXPECT_TRUE(h.addFromList); // back as it was when the editor closes
}

TEST(RowEditorWindow, ContractorLeavingTypeTwoByTabIsStopped) {
    auto list = FixtureR();
    list->SetCell(5, 20, "");
    Select(*list, 5);
    Host h(lists::Contractor);
    Form5 editor(*list, nullptr, h.host);
    Show(editor);
    QComboBox* type = editor.Combo1(2);
    // With column 20 of row 5 emptied, the contractor's type field must come up unlocked. This is
    // asserted first because typing into a locked field would prove nothing about the rule.
    ASSERT_FALSE(ControlLocked(*type));
    type->setFocus();
    type->lineEdit()->selectAll();
    QTest::keyClicks(type->lineEdit(), "2");
    QTest::keyClick(type->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(h.messages.Texts(),
              QStringList{"Urakoitsija voi antaa vain ohjeellisia (Ty = 3) laatuvaatimuksia."});
    QWidget* f = QApplication::focusWidget();
    EXPECT_TRUE(f == type || f == type->lineEdit()) << (f ? f->metaObject()->className() : "none");
    // The refused "2" is left selected, so the next typing replaces it.
    EXPECT_EQ(type->lineEdit()->selectedText(), "2");
    // The toolbar's store is refused too.
    editor.ToolbarButton("Update")->trigger();
    EXPECT_EQ(h.messages.Texts().size(), 2);
    EXPECT_EQ(list->Cell(5, 3), "3");
    // A type 3 lets the focus go.
    type->lineEdit()->selectAll();
    QTest::keyClicks(type->lineEdit(), "3");
    QTest::keyClick(type->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(h.messages.Texts().size(), 2);
    EXPECT_NE(QApplication::focusWidget(), type->lineEdit());
}

TEST(RowEditorWindow, LockedDropDownTakesNoTextWheelOrArrowsAndPgDnBrowses) {
    auto list = FixtureR();
    Select(*list, 2); // a type 1 requirement: locked for the contractor
    Host h(lists::Contractor);
    Form5 editor(*list, nullptr, h.host);
    Show(editor);
    QComboBox* type = editor.Combo1(2);
    ASSERT_TRUE(ControlLocked(*type));
    type->setFocus();
    QTest::keyClicks(type->lineEdit(), "3");
    QTest::keyClick(type->lineEdit(), Qt::Key_Down);
    // The angle delta of -120 is one wheel notch downwards, which would step an unlocked combo box
    // to its next item.
    QWheelEvent wheel(QPointF(5, 5), type->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(type, &wheel);
    EXPECT_EQ(type->currentText(), "1");
    EXPECT_TRUE(editor.windowTitle().endsWith(" Ei muutettu"));
    QTest::keyClick(type->lineEdit(), Qt::Key_PageDown);
    EXPECT_EQ(list->CurrentRow(), 5);
    EXPECT_EQ(editor.Combo1(1)->currentText(), "2");
}

TEST(RowEditorWindow, UnusedFieldsHiddenOrLockedAndClosingAsksWhenChanged) {
    auto list = QuantityList();
    Select(*list, 1);
    Host h;
    Form5 editor(*list, nullptr, h.host);
    Show(editor);
    EXPECT_TRUE(editor.Combo1(4)->isVisible());
    EXPECT_FALSE(editor.Combo1(5)->isVisible());
    EXPECT_FALSE(editor.Label1(5)->isVisible());
    EXPECT_TRUE(ControlLocked(*editor.Text1(2)));
    EXPECT_EQ(editor.Label2(2)->text(), "");
    EXPECT_EQ(editor.EditMenuItem(3)->text(), "Lisää uusi työvaihe");
    EXPECT_FALSE(editor.ViewMenuItem(Form5::ViewItem::BackMenu)->isEnabled());
    // An item chosen from the list is typed nowhere, yet it marks the editor changed.
    QComboBox* unit = editor.Combo1(3);
    unit->setCurrentIndex(unit->findText("kg"));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it itself.
    emit unit->activated(unit->currentIndex());
    EXPECT_FALSE(editor.windowTitle().endsWith(" Ei muutettu"));
    h.messages.Queue(platform::MsgAnswer::No);
    QTest::keyClick(editor.Text1(0), Qt::Key_Escape);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(h.messages.Texts(), QStringList{"Tallentamattomat tiedot menetetään. Haluatko jatkaa?"});
    h.messages.Queue(platform::MsgAnswer::Yes);
    editor.EditorCommand("Close");
    EXPECT_FALSE(editor.isVisible());
    // Two closes were tried, but the one answered No stored no position.
    EXPECT_EQ(h.positionsStored, 1);
}

TEST(RowEditorWindow, UneditedTextComesBackExactlyAndEditGoesThroughTheTextEditor) {
    auto boq = QuantityList();
    boq->SetCell(1, 6, "a\nb"); // a lone LF is no line break and must survive
    Select(*boq, 1);
    Host h;
    int calls = 0;
    h.host.textEditor = [&](QWidget&, int mode, const QString& text, bool locked) -> std::optional<QString> {
        ++calls;
        EXPECT_EQ(mode, 3);
        EXPECT_FALSE(locked);
        return text + "!";
    };
    Form5 editor(*boq, nullptr, h.host);
    Show(editor);
    editor.Combo1(1)->setFocus();
    editor.EditorCommand("Edit"); // from a drop-down field: nothing
    EXPECT_EQ(calls, 0);
    // Storing without touching the text must not turn the lone LF into CR LF, as rebuilding it
    // from the box's lines would.
    editor.EditorCommand("Update");
    EXPECT_EQ(boq->Cell(1, 6), "a\nb");
    editor.Text1(1)->setFocus();
    QTest::keyClick(editor.Text1(1), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(calls, 1);
    // The field joins rows 1 to 3 with CR LF while the LF inside row 1's cell stays single.
    EXPECT_EQ(editor.Session().fields.text[1], "a\nb\r\nhuom 2\r\nhuom 3!");
}

TEST(RowEditorWindow, ShowListViewEditorRefusesReadOnlyAndFillsAnEmptyList) {
    Host h(lists::Designer);
    auto list = QuantityList();
    list->SetReadOnly(true);
    EXPECT_FALSE(ShowListViewEditor(list.get(), nullptr, h.host, nullptr));
    EXPECT_EQ(h.messages.Texts().size(), 1);
    EXPECT_FALSE(ShowListViewEditor(nullptr, nullptr, h.host, nullptr));

    auto empty = MakeList(lists::DocumentKindTag::QuantityList, {"a", "b", "c", "d", "e", "f", "g"}, {});
    project::ProjectData project;
    QString seen;
    // ShowListViewEditor runs a modal window and returns only when it closes, so the work is
    // queued beforehand: the zero timer fires inside the modal event loop. The captured locals are
    // still alive then because the call below has not returned.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<Form5*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        seen = editor->Session().fields.Title();
        editor->Combo1(0)->setEditText("3000");
        editor->EditorCommand("Update");
        editor->EditorCommand("Close");
    });
    EXPECT_TRUE(ShowListViewEditor(empty.get(), &project, h.host, nullptr));
    EXPECT_EQ(seen, "ORIVEK 2000 - Määräluettelo ja kustannusarvio Ei muutettu");
    ASSERT_EQ(empty->RowCount(), 1);
    EXPECT_EQ(empty->Cell(0, 0), "3000");
    // The store made row 0 in a list that had none, and filled column 7 too, one past the seven
    // names given to MakeList.
    EXPECT_EQ(empty->Cell(0, 7), "00001");
}

} // namespace
