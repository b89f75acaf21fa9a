/*
 * Opens the text editor window Form9 from the menus and from a row editor field, and checks what
 * it shows and what it writes back. Started brings up a main window with a project; WithModal runs
 * the call that opens the editor and hands the open window to a second function, where the checks
 * are made. Text typed in the editor reaches the project or the field through UpdateFromEditor,
 * not by typing alone.
 */
#include "app/ui/EditorWindows.h"
#include "app/ui/HeadingIndexWindow.h"
#include "app/ui/MainWindow.h"
#include "documents/ui/TextEditorWindow.h"
#include "support/ModalWindows.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace app;
using namespace project;
using documents::Form9;
using testsupport::WithModal;

namespace {

// Holds a loaded main window with the detailed information window open. ctx is declared before
// window because the window is built on *ctx: members are destroyed in reverse order, so the
// window goes first.
struct Started {
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    std::unique_ptr<MDIForm1> window;
    explicit Started(int mode = 3) {
        // Mode 3 is started with nothing stored. Another mode has to be in the store before the
        // main window is created and loaded below.
        if (mode != 3)
            ctx->testStore->SaveSetting("General", "ProgramMode", QString::number(mode));
        window = std::make_unique<MDIForm1>(*ctx);
        window->MDIForm1_MDIForm_Load();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->MDIForm1_Submenu3_Click(ViewDetailedInformation);
    }
    // Looks the active project up on each call and dereferences it unchecked, so a project must be
    // active.
    ProjectData& Data() { return *window->WindowSets().ActiveProject()->data; }
    QTextEdit* DocumentBox() {
        return window->WindowSets().ActiveProject()->Form(ProjectWindowKind::Form2)->TextDocumentBox();
    }
};

} // namespace

TEST(TextEditorOpening, ViewMenuEditsTheShownDocumentWithHelpHeadingsAndItsSlot) {
    Started s;
    s.window->MDIForm1_Submenu30_Click(1); // "Koodaussuunnitelma"
    // Clears the change mark, so that a mark found later comes from the editor.
    s.Data().SetUnchanged(true);
    // The result tells whether the editor came up. It has to be checked afterwards, because the
    // expectations in the second function prove nothing if that function did not run.
    const bool shown =
        WithModal<Form9>([&] { s.window->MDIForm1_Submenu3_Click(ViewTextEditor); },
                         [&](Form9& w) {
                             EXPECT_EQ(w.windowTitle(), "ORIVEK 2006 (Koodaussuunnitelma) Ei muutettu");
                             EXPECT_EQ(w.SubMenu0[0]->text(), "Päivitä Koodaussuunnitelma");
                             EXPECT_FALSE(w.SubMenu1[7]->isEnabled());
                             w.helpCommand->trigger();
                             // "Lisää otsikkorivit..." opens the index on this window's box.
                             const bool index = WithModal<Form10>([&] { w.SubMenu1[0]->trigger(); },
                                                                  [&](Form10& f) {
                                                                      EXPECT_EQ(f.Tag, "5");
                                                                      EXPECT_TRUE(f.Command1[1]->isEnabled());
                                                                  });
                             EXPECT_TRUE(index);
                             QTest::keyClicks(w.RichTextBox1, "uusi");
                             // Typing changes the editor's own text alone; the project counts as
                             // unchanged until UpdateFromEditor copies the text to the document
                             // box.
                             EXPECT_TRUE(s.Data().Unchanged());
                             w.UpdateFromEditor();
                             EXPECT_EQ(s.DocumentBox()->toPlainText(), "uusi");
                             EXPECT_FALSE(s.Data().Unchanged());
                             // The text has just been written back, so closing asks nothing, as
                             // the empty message list confirms below.
                             w.close();
                             EXPECT_FALSE(w.isVisible());
                         });
    ASSERT_TRUE(shown);
    ASSERT_FALSE(s.ctx->testHelp->calls.isEmpty());
    EXPECT_EQ(s.ctx->testHelp->calls.last().second, 2600);
    EXPECT_GT(s.ctx->settings.WindowPositionTable[SlotTextEditor].width, 0);
    EXPECT_TRUE(s.ctx->testMessages->asked.isEmpty());
}

TEST(TextEditorOpening, ContractorsLockedDocumentIsToldFirst) {
    Started s(2);
    s.window->MDIForm1_Submenu30_Click(0); // "Rakennussuunnitelmaselostus", the designer's
    // Makes sure that mode 2 really locks this document; otherwise the message and the disabled
    // command below would be tested on the wrong case.
    ASSERT_TRUE(s.Data().ShownDocumentLocked());
    const bool shown = WithModal<Form9>([&] { s.window->MDIForm1_Submenu3_Click(ViewTextEditor); },
                                        [&](Form9& w) { EXPECT_FALSE(w.SubMenu0[0]->isEnabled()); });
    ASSERT_TRUE(shown);
    ASSERT_EQ(s.ctx->testMessages->asked.size(), 1);
    EXPECT_EQ(s.ctx->testMessages->asked[0].text, "Olet muokkaamassa suojattua kenttää tekstieditorissa.\r\n"
                                                  "Tietojen tuonti takaisin tekstieditorista on estetty.");
}

TEST(TextEditorOpening, SummaryAndQualityPlanTemplateFromTheMenus) {
    Started s;
    const bool summary = WithModal<Form9>(
        [&] { s.window->MDIForm1_Submenu3_Click(ViewRequirementSummary); },
        [&](Form9& w) {
            EXPECT_EQ(w.windowTitle(), "ORIVEK 2006 (Laatuvaatimusten yhteenveto) Ei muutettu");
            EXPECT_FALSE(w.RichTextBox1->toPlainText().isEmpty());
            // The summary can be read in the editor but not written back, so the update command is
            // disabled.
            EXPECT_FALSE(w.SubMenu0[0]->isEnabled());
        });
    EXPECT_TRUE(summary);

    // "&Lisää luettelosta" in the contract quality plan offers the template beside the program.
    s.window->MDIForm1_Submenu30_Click(2);
    s.DocumentBox()->setFocus();
    const bool plan =
        WithModal<Form9>([&] { s.window->MDIForm1_SubMenu2_Click(EditAddFromList); },
                         [&](Form9& w) {
                             EXPECT_EQ(w.windowTitle(), "ORIVEK 2006 (Urakan laatusuunnitelma) Ei muutettu");
                             // The same command that reads "Päivitä ..." for a shown document adds
                             // the template to the document here.
                             EXPECT_EQ(w.SubMenu0[0]->text(), "Lisää asiakirjaan");
                             // An empty document already has one block, so more than three shows
                             // that text of several lines was loaded.
                             EXPECT_GT(w.RichTextBox1->document()->blockCount(), 3);
                         });
    EXPECT_TRUE(plan);
    EXPECT_TRUE(s.ctx->testMessages->asked.isEmpty());
}

TEST(TextEditorOpening, RowEditorFieldGetsTheLastWriteBack) {
    Started s;
    QWidget rowEditor;
    std::optional<QString> edited;
    // The field starts as "a\r\nb". Typing c and updating makes it "a\r\nbc"; the d typed
    // afterwards is never written back, so it is missing from the result. The CR LF pair also has
    // to survive the trip through the editor.
    WithModal<Form9>([&] { edited = EditFieldInTextEditor(*s.window, rowEditor, "a\r\nb", false); },
                     [&](Form9& w) {
                         EXPECT_EQ(w.windowTitle(), "ORIVEK 2006 (Tekstieditori) Ei muutettu");
                         // Typed keys go in at the cursor, which must first be moved behind the b.
                         w.RichTextBox1->moveCursor(QTextCursor::End);
                         QTest::keyClicks(w.RichTextBox1, "c");
                         w.UpdateFromEditor();
                         QTest::keyClicks(w.RichTextBox1, "d");
                         // The answer must be queued before close(), which runs into the question
                         // about the unsaved d at once.
                         s.ctx->testMessages->Queue(platform::MsgAnswer::Yes);
                         w.close();
                     });
    EXPECT_EQ(edited, QString("a\r\nbc"));
    // Nothing written back, or a locked field: nothing comes back.
    WithModal<Form9>([&] { edited = EditFieldInTextEditor(*s.window, rowEditor, "a", false); },
                     [](Form9& w) { w.close(); });
    // No value means that the caller keeps its field, which an empty string could not tell apart
    // from a text that was cleared.
    EXPECT_EQ(edited, std::nullopt);
    // With the last argument true the field is locked, and even an explicit UpdateFromEditor must
    // return nothing.
    WithModal<Form9>([&] { edited = EditFieldInTextEditor(*s.window, rowEditor, "a", true); },
                     [](Form9& w) {
                         QTest::keyClicks(w.RichTextBox1, "x");
                         w.UpdateFromEditor();
                     });
    EXPECT_EQ(edited, std::nullopt);
}
