/*
 * Drives the text editor window, Form9, through its menus, toolbar, keys and direct calls, in the
 * modes that show a project's document, a template, a row editor field or a summary. The window
 * works on a copy: typing changes that copy and drops its unchanged mark, and an update sends text
 * to the project's document, to the document box's caret or to a writeField callback, depending on
 * the mode. The Editor struct owns the project, the box and the scripted host, so it must outlive
 * the window opened from it. Message answers are queued before the close that asks.
 */
#include "documents/ui/TextEditorWindow.h"

#include "platform/Rtf.h"
#include "project/ProjectData.h"
#include "project/TextDocuments.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace documents;
using platform::MsgAnswer;

namespace {

const QString Locked = QStringLiteral("Olet muokkaamassa suojattua kenttää tekstieditorissa.\r\n"
                                      "Tietojen tuonti takaisin tekstieditorista on estetty.");
const QString Question = QStringLiteral("Tallentamattomat tiedot menetetään. Haluatko jatkaa?");

// Reads the document block by block, so a test sees paragraph borders themselves and not a line
// break character that stands for them.
QStringList Paragraphs(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out.append(b.text());
    return out;
}

void ShowActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
}

// A project showing one text document in its box, and the host the main window would give.
struct Editor {
    // ctx comes first because host takes its message box and clipboard. project precedes
    // documentBox because members are destroyed in reverse order: the box goes before the document
    // it displays.
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    project::ProjectData project;
    QTextEdit documentBox;
    TextEditorHost host{.messages = *ctx->testMessages, .clipboard = *ctx->testClipboard};
    QStringList dialogs; // the kinds asked of the file dialog
    QStringList fileAnswers;
    QStringList indexKinds;
    int helps = 0;

    explicit Editor(int slot = 2, const QString& text = "Koodaus") {
        project.richText[size_t(slot)] = text;
        project::LoadShownDocument(project, slot);
        documentBox.setDocument(&project.ShownDocument());
        host.richTextKeyHandled = &ctx->editing.RichTextKeyHandled;
        host.headingsAvailable = true;
        host.showCommonDialog = [this](platform::FileDialogKind kind) {
            dialogs.append(kind == platform::FileDialogKind::Open ? "1" : "2");
            // An empty answer is what a cancelled dialog gives; otherwise answers are used up
            // first to last.
            return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        };
        host.showIndex = [this](const QString& kind, QTextEdit&) { indexKinds.append(kind); };
        host.help = [this] { ++helps; };
    }
    std::unique_ptr<Form9> Open(TextEditorMode mode) {
        // source ends with this function while the window lives on, so the window cannot rely on a
        // reference to it. The project and box it points at belong to this Editor and stay.
        TextEditorSource source;
        source.mode = mode;
        source.project = &project;
        source.documentBox = &documentBox;
        auto window = std::make_unique<Form9>(host, source);
        ShowActive(*window);
        return window;
    }
    void SetCaret(int at) {
        QTextCursor c(&project.ShownDocument());
        c.setPosition(at);
        documentBox.setTextCursor(c);
    }
};

void Type(Form9& w, const QString& text) {
    w.RichTextBox1->setFocus();
    QTest::keyClicks(w.RichTextBox1, text);
}

} // namespace

// The caret at 3 travels with the copy, so typing "!" gives "Koo!daus", while the project keeps
// "Koodaus" until the update.
TEST(TextEditorWindow, ShownDocumentCopiedWithItsCaretAndWrittenBackOnUpdate) {
    Editor e;
    e.SetCaret(3);
    auto w = e.Open(TextEditorMode::ShownDocument);
    EXPECT_EQ(w->windowTitle(), "ORIVEK 2006 (Koodaussuunnitelma) Ei muutettu");
    EXPECT_EQ(w->SubMenu0[0]->text(), "Päivitä Koodaussuunnitelma");
    EXPECT_FALSE(w->SubMenu1[7]->isEnabled());
    EXPECT_FALSE(w->ToolbarButton("Find")->isEnabled());
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "Koodaus");
    EXPECT_EQ(w->RichTextBox1->textCursor().position(), 3);
    EXPECT_FALSE(w->RichTextBox1->textCursor().hasSelection());
    EXPECT_NE(w->RichTextBox1->document(), &e.project.ShownDocument());

    // Typing drops the mark and stays in the copy.
    Type(*w, "!");
    EXPECT_EQ(w->windowTitle(), "ORIVEK 2006 (Koodaussuunnitelma)");
    EXPECT_EQ(e.project.ShownDocument().toPlainText(), "Koodaus");
    EXPECT_TRUE(e.project.Unchanged());
    // The window knows its own state; a title set from outside does not change it.
    w->setWindowTitle("ORIVEK 2006 (Koodaussuunnitelma) Ei muutettu");
    EXPECT_FALSE(w->Unchanged());

    // Closing a changed window asks; No keeps it with its text.
    e.ctx->testMessages->Queue(MsgAnswer::No);
    w->close();
    ASSERT_EQ(e.ctx->testMessages->asked.size(), 1);
    EXPECT_EQ(e.ctx->testMessages->asked[0].text, Question);
    EXPECT_EQ(e.ctx->testMessages->asked[0].defaultButton, 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "Koo!daus");

    // "Päivitä" writes the whole document back, restores the mark and marks the project.
    w->SubMenu0[0]->trigger();
    EXPECT_EQ(w->windowTitle(), "ORIVEK 2006 (Koodaussuunnitelma) Ei muutettu");
    EXPECT_EQ(e.project.ShownDocument().toPlainText(), "Koo!daus");
    // Comparing the RTF covers character formats too, which the plain text check above would miss.
    EXPECT_EQ(platform::WriteRtf(e.project.ShownDocument()),
              platform::WriteRtf(*w->RichTextBox1->document()));
    EXPECT_FALSE(e.project.Unchanged());
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(e.ctx->testMessages->asked.size(), 1);
}

TEST(TextEditorWindow, HeadingCommandsByDocumentAndActiveWindow) {
    // Each row pairs a document slot and the host's setting with the commands expected. Slot 1
    // allows both; slot 2 allows inserting a heading but not going to one; without
    // headingsAvailable, neither works even for slot 1.
    struct Case {
        int slot;
        bool headingsAvailable;
        bool goTo, insert;
    } cases[] = {
        {1, true, true, true},
        {2, true, false, true},
        {1, false, false, false},
    };
    for (const Case& c : cases) {
        Editor e(c.slot, "teksti");
        e.host.headingsAvailable = c.headingsAvailable;
        auto w = e.Open(TextEditorMode::ShownDocument);
        EXPECT_EQ(w->SubMenu1[7]->isEnabled(), c.goTo) << c.slot;
        EXPECT_EQ(w->ToolbarButton("Find")->isEnabled(), c.goTo) << c.slot;
        EXPECT_EQ(w->SubMenu1[0]->isEnabled(), c.insert) << c.slot;
        // The handlers are called directly, which a disabled action would not stop, so they have
        // to refuse by themselves. Going to a heading asks for index "4", from menu and toolbar
        // alike, and inserting asks for "5": the first case records 4, 4, 5 and the last nothing.
        w->Form9_SubMenu1_Click(7);
        w->Form9_Toolbar1_ButtonClick("Find");
        w->Form9_SubMenu1_Click(0);
        QStringList expected;
        if (c.goTo)
            expected << "4"
                     << "4";
        if (c.insert)
            expected << "5";
        EXPECT_EQ(e.indexKinds, expected) << c.slot;
    }
}

TEST(TextEditorWindow, TemplateInsertedAtTheDocumentsCaretAgainAndAgain) {
    QTemporaryDir dir;
    const QString plan = dir.filePath("Urakan laatusuunnitelma.txt");
    testsupport::WriteBytes(plan, "AB\r\nCD");
    Editor e(3, "XY");
    e.host.templateFile = plan;
    e.SetCaret(1);
    auto w = e.Open(TextEditorMode::QualityPlanTemplate);
    EXPECT_EQ(w->windowTitle(), "ORIVEK 2006 (Urakan laatusuunnitelma) Ei muutettu");
    EXPECT_EQ(w->SubMenu0[0]->text(), "Lisää asiakirjaan");
    EXPECT_EQ(Paragraphs(*w->RichTextBox1->document()), QStringList({"AB", "CD"}));

    w->Form9_Toolbar1_ButtonClick("Update");
    // With the caret at 1 in "XY", the first insertion gives "XAB" and "CDY" and leaves the caret
    // at 6, after five characters including the paragraph break. The second goes in there,
    // splitting "CDY" after its "CD", and ends at 11.
    w->SubMenu0[0]->trigger();
    EXPECT_EQ(Paragraphs(e.project.ShownDocument()), QStringList({"XAB", "CDAB", "CDY"}));
    EXPECT_EQ(e.documentBox.textCursor().position(), 11);
    EXPECT_FALSE(e.project.Unchanged());

    // With a selection only the selected text goes in, in place of the document's selection.
    QTextCursor pick(w->RichTextBox1->document());
    // Positions 1 to 4 in "AB", "CD" take "B", the break and "C". They replace "XAB" at 0 to 3,
    // whose own paragraph break stays, so "C" ends up alone in its paragraph and the caret lands
    // at 3.
    pick.setPosition(1);
    pick.setPosition(4, QTextCursor::KeepAnchor);
    w->RichTextBox1->setTextCursor(pick);
    QTextCursor replaced(&e.project.ShownDocument());
    replaced.setPosition(0);
    replaced.setPosition(3, QTextCursor::KeepAnchor);
    e.documentBox.setTextCursor(replaced);
    w->UpdateFromEditor();
    EXPECT_EQ(Paragraphs(e.project.ShownDocument()), QStringList({"B", "C", "CDAB", "CDY"}));
    EXPECT_EQ(e.documentBox.textCursor().position(), 3);
    EXPECT_FALSE(e.documentBox.textCursor().hasSelection());
    w->close();
    EXPECT_TRUE(e.ctx->testMessages->asked.isEmpty());
}

TEST(TextEditorWindow, MissingTemplateIsReportedAndTheWindowOpensEmpty) {
    Editor e(3, "XY");
    e.host.templateFile = "/nonexistent/Urakan laatusuunnitelma.txt";
    auto w = e.Open(TextEditorMode::QualityPlanTemplate);
    ASSERT_EQ(e.ctx->testMessages->asked.size(), 1);
    EXPECT_TRUE(w->RichTextBox1->document()->isEmpty());
    EXPECT_TRUE(w->Unchanged());
    w->close();
    EXPECT_EQ(e.project.ShownDocument().toPlainText(), "XY");
    EXPECT_TRUE(e.project.Unchanged());
}

TEST(TextEditorWindow, LockedSourceIsShownButNeverWrittenBack) {
    for (TextEditorMode mode : {TextEditorMode::ShownDocument, TextEditorMode::QualityPlanTemplate,
                                TextEditorMode::RowEditorField}) {
        SCOPED_TRACE(int(mode));
        const bool fieldMode = mode == TextEditorMode::RowEditorField;
        Editor e(3, "Suojattu");
        // The lock comes from a different place by mode: the project's document for the first two,
        // fieldLocked for the row editor field. Just one of the two is set in each pass.
        e.project.SetShownDocumentLocked(!fieldMode);
        e.host.templateFile = "/nonexistent";
        QString field;
        TextEditorSource source;
        source.mode = mode;
        source.project = &e.project;
        source.documentBox = &e.documentBox;
        source.fieldText = "kenttä";
        source.fieldLocked = fieldMode;
        source.writeField = [&](const QString& t) { field = t; };
        Form9 w(e.host, source);
        ShowActive(w);
        ASSERT_FALSE(e.ctx->testMessages->asked.isEmpty());
        // The template mode also reports its missing file, so the count of messages varies by mode
        // and the lock message is looked for as the last one.
        EXPECT_EQ(e.ctx->testMessages->asked.last().text, Locked);
        EXPECT_EQ(e.ctx->testMessages->asked.last().icon, platform::MsgIcon::Information);
        EXPECT_FALSE(w.SubMenu0[0]->isEnabled());
        EXPECT_FALSE(w.ToolbarButton("Update")->isEnabled());
        // Editing stays possible; writing back does not.
        Type(w, "x");
        EXPECT_FALSE(w.Unchanged());
        // Updating is tried by a direct call and by Ctrl+S. Neither may write, and neither may
        // restore the unchanged mark, since the typed "x" has been saved nowhere.
        w.UpdateFromEditor();
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(w.Unchanged());
        EXPECT_EQ(e.project.ShownDocument().toPlainText(), "Suojattu");
        EXPECT_TRUE(field.isEmpty());
        EXPECT_TRUE(e.project.Unchanged());
    }
}

TEST(TextEditorWindow, FieldTextEditedAndWrittenBackWithCrLf) {
    Editor e;
    QStringList written;
    TextEditorSource source;
    source.mode = TextEditorMode::RowEditorField;
    source.fieldText = "eka\r\ntoka";
    source.writeField = [&](const QString& t) { written.append(t); };
    Form9 w(e.host, source);
    ShowActive(w);
    EXPECT_EQ(w.windowTitle(), "ORIVEK 2006 (Tekstieditori) Ei muutettu");
    EXPECT_EQ(w.SubMenu0[0]->text(), "Päivitä teksti");
    EXPECT_EQ(Paragraphs(*w.RichTextBox1->document()), QStringList({"eka", "toka"}));
    EXPECT_FALSE(w.SubMenu1[7]->isEnabled());
    w.RichTextBox1->moveCursor(QTextCursor::End);
    QTest::keyClick(w.RichTextBox1, Qt::Key_Return);
    Type(w, "kolmas");
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(written, QStringList({"eka\r\ntoka\r\nkolmas"}));
    EXPECT_TRUE(w.Unchanged());
}

TEST(TextEditorWindow, SummaryInFixedPitchWithNothingToWriteBack) {
    Editor e(1, "Selostus");
    TextEditorSource source;
    source.mode = TextEditorMode::RequirementSummary;
    source.project = &e.project;
    source.summary = "LAATULUKU\r\n  1,00";
    Form9 w(e.host, source);
    ShowActive(w);
    EXPECT_EQ(w.windowTitle(), "ORIVEK 2006 (Laatuvaatimusten yhteenveto) Ei muutettu");
    EXPECT_EQ(Paragraphs(*w.RichTextBox1->document()), QStringList({"LAATULUKU", "  1,00"}));
    EXPECT_EQ(w.RichTextBox1->document()->defaultFont().families().value(0), "Courier New");
    // families() gives the font asked for; QFontInfo describes the one really in use, so a
    // substitute on a machine without Courier New must still be fixed pitch.
    EXPECT_TRUE(QFontInfo(w.RichTextBox1->document()->defaultFont()).fixedPitch());
    EXPECT_FALSE(w.SubMenu0[0]->isEnabled());
    EXPECT_FALSE(w.ToolbarButton("Update")->isEnabled());
    Type(w, "x");
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    // The summary has no target, so Ctrl+S and the toolbar do nothing: the mark stays off, the
    // project is untouched and, unlike for a locked source, no message appears.
    w.Form9_Toolbar1_ButtonClick("Update");
    EXPECT_FALSE(w.Unchanged());
    EXPECT_EQ(e.project.ShownDocument().toPlainText(), "Selostus");
    EXPECT_TRUE(e.project.Unchanged());
    EXPECT_TRUE(e.ctx->testMessages->asked.isEmpty());
}

TEST(TextEditorWindow, ImportAndExportByTheFileNamesEnding) {
    QTemporaryDir dir;
    Editor e;
    auto w = e.Open(TextEditorMode::ShownDocument);
    QTextCursor all(w->RichTextBox1->document());
    all.select(QTextCursor::Document);
    // The 16 point heading style is put on the copy so that the RTF file has a format to carry, to
    // be found again after import.
    project::FormatRichText(all, "Header1");
    w->RichTextBox1->setTextCursor(all);

    // The ending is in capitals to show that RTF is chosen regardless of case.
    const QString rtf = dir.filePath("VIENTI.RTF");
    const QString txt = dir.filePath("vienti.txt");
    e.fileAnswers = {rtf, txt};
    w->Form9_SubMenu0_Click(2);
    w->Form9_SubMenu0_Click(2);
    EXPECT_TRUE(testsupport::ReadBytes(rtf).startsWith("{\\rtf"));
    EXPECT_EQ(testsupport::ReadBytes(txt), "Koodaus");

    // Plain text comes in the "Default" style; RTF with its formats; both replace the whole text.
    testsupport::WriteBytes(txt, "uusi\r\nrivi \x80");
    e.fileAnswers = {txt};
    w->Form9_SubMenu0_Click(1);
    EXPECT_EQ(Paragraphs(*w->RichTextBox1->document()), QStringList({"uusi", "rivi €"}));
    QTextCursor at(w->RichTextBox1->document());
    at.setPosition(1);
    EXPECT_EQ(at.charFormat().fontPointSize(), 8);
    EXPECT_FALSE(w->Unchanged());
    e.fileAnswers = {rtf};
    w->Form9_SubMenu0_Click(1);
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "Koodaus");
    at = QTextCursor(w->RichTextBox1->document());
    at.setPosition(1);
    EXPECT_EQ(at.charFormat().fontPointSize(), 16);

    // At the caret: the file's text, read as Windows-1252, in place of the selection.
    testsupport::WriteBytes(txt, "-\xe4");
    QTextCursor selection(w->RichTextBox1->document());
    selection.setPosition(3);
    selection.setPosition(7, QTextCursor::KeepAnchor);
    w->RichTextBox1->setTextCursor(selection);
    e.fileAnswers = {txt};
    w->Form9_SubMenu0_Click(3);
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "Koo-ä");

    // Failures are told and change nothing; a cancelled dialog does nothing.
    e.fileAnswers = {dir.filePath("puuttuu.rtf"), dir.filePath("puuttuu.txt"),
                     dir.filePath("ei/kansiota/vienti.rtf")};
    w->Form9_SubMenu0_Click(1);
    w->Form9_SubMenu0_Click(3);
    w->Form9_SubMenu0_Click(2);
    EXPECT_EQ(e.ctx->testMessages->asked.size(), 3);
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "Koo-ä");
    w->Form9_SubMenu0_Click(1);
    EXPECT_EQ(e.ctx->testMessages->asked.size(), 3);
    // The dialog kinds in call order: two exports, two imports and an insertion, then the three
    // failures as import, insertion and export, then the cancelled import.
    EXPECT_EQ(e.dialogs, QStringList({"2", "2", "1", "1", "1", "1", "1", "2", "1"}));
    EXPECT_EQ(e.project.ShownDocument().toPlainText(), "Koodaus");
}

TEST(TextEditorWindow, ClipboardKeysActOnceInTheBoxAndMenusGoThroughTheService) {
    Editor e(2, "abc");
    auto w = e.Open(TextEditorMode::ShownDocument);
    // Qt's own paste reads the system clipboard and the program's service reads its own, so both
    // are given "Q". If the box and the window both acted on Ctrl+V, the text would be "abcQQ".
    QApplication::clipboard()->setText("Q");
    e.ctx->testClipboard->SetText("Q");
    w->RichTextBox1->setFocus();
    w->RichTextBox1->moveCursor(QTextCursor::End);
    QTest::keyClick(w->RichTextBox1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "abcQ");
    EXPECT_FALSE(e.ctx->editing.RichTextKeyHandled);

    // The menu's copy and paste use the program's clipboard.
    w->Form9_SubMenu1_Click(9);
    w->Form9_SubMenu1_Click(3);
    EXPECT_EQ(e.ctx->testClipboard->Text(), "abcQ");
    // Moving to the end drops the selection made by select all; with it in place the paste would
    // replace the text and leave "abcQ".
    w->RichTextBox1->moveCursor(QTextCursor::End);
    w->Form9_Toolbar1_ButtonClick("Paste");
    EXPECT_EQ(w->RichTextBox1->toPlainText(), "abcQabcQ");
}

TEST(TextEditorWindow, StylesFromTheMenuAndTheStyleButton) {
    Editor e(2, "abc");
    auto w = e.Open(TextEditorMode::ShownDocument);
    w->Form9_SubMenu1_Click(9);
    QTest::keyClick(w->RichTextBox1, Qt::Key_B, Qt::ControlModifier);
    QTextCursor at(w->RichTextBox1->document());
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(w->Unchanged());

    // The button's menu has every style but "Yläindeksi"; the button itself does nothing.
    QStringList items;
    for (QAction* a : w->styleButton->menu()->actions())
        items.append(a->text());
    EXPECT_EQ(items, QStringList({"Pääotsikko", "Alaotsikko", "Lihavoitu", "Kursivoitu", "Alleviivattu",
                                  "Normaali", "Alaindeksi", "Määritä..."}));
    EXPECT_EQ(w->styleButton->popupMode(), QToolButton::MenuButtonPopup);
    w->styleButton->menu()->actions()[0]->trigger();
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontPointSize(), 16);
    // The RTF is captured after the heading style is applied and serves as the reference for the
    // two steps that must change nothing: the button's click and the cancelled font dialog.
    const QString before = platform::WriteRtf(*w->RichTextBox1->document());
    w->styleButton->click();
    EXPECT_EQ(platform::WriteRtf(*w->RichTextBox1->document()), before);

    // "Määritä..." takes the dialog's font; cancelling changes nothing.
    std::optional<project::FontChoice> choice;
    // The window is already open, so it must look up chooseFont when the command runs. choice is
    // captured by reference: empty it means cancelled, and the value set below reaches the same
    // callback.
    e.host.chooseFont = [&](const QFont&) { return choice; };
    w->Form9_SubMenu11_Click(8);
    EXPECT_EQ(platform::WriteRtf(*w->RichTextBox1->document()), before);
    QFont italic("Liberation Serif", 20);
    italic.setItalic(true);
    choice = project::FontChoice{italic, QColor(Qt::red)};
    w->Form9_SubMenu11_Click(8);
    at.setPosition(2);
    EXPECT_TRUE(at.charFormat().fontItalic());
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::red));
}

TEST(TextEditorWindow, ResizeBelowTheBarsLeavesTheBox) {
    Editor e;
    auto w = e.Open(TextEditorMode::ShownDocument);
    const QRect before = w->RichTextBox1->geometry();
    EXPECT_GT(before.height(), 0);
    EXPECT_EQ(before.top(), w->Toolbar1->geometry().bottom() + 1);
    // The minimum size is lifted so that resize() can really go so low. The new height leaves just
    // 10 pixels under the menu bar, too few for the toolbar and a box, and the box then keeps its
    // old geometry instead of getting a height of zero or less.
    w->setMinimumSize(0, 0);
    w->resize(w->width(), w->menuBar->sizeHint().height() + 10);
    EXPECT_EQ(w->RichTextBox1->geometry(), before);
    w->Form9_SubMenu0_Click(5);
}

TEST(TextEditorWindow, HelpAndThePositionSlot) {
    Editor e;
    int applied = 0, stored = 0;
    e.host.getWinPos = [&](QWidget&) { ++applied; };
    e.host.updateWinPos = [&](const QWidget&) { ++stored; };
    auto w = e.Open(TextEditorMode::ShownDocument);
    EXPECT_EQ(applied, 1);
    w->helpCommand->trigger();
    EXPECT_EQ(e.helps, 1);
    // Escape closes the window; nothing was typed, so no answer is needed, and the position is
    // stored once.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored, 1);
}
