/*
 * Runs the main window against test services and checks start-up, captions, menus, exit, program
 * modes, project files and the project windows. A test starts a program, which opens with one
 * project, then acts through menu handlers, toolbar keys or typed text and compares the windows
 * with the project data behind them. Answers to messages and file dialogs are queued before the
 * action that asks for them, and the questions asked stay recorded until a test clears them. Many
 * tests turn on the unchanged state of a project, which edits clear and which window titles show
 * as "Ei muutettu".
 */
#include "app/ui/MainWindow.h"
#include "app/Captions.h"
#include "app/HelpCall.h"
#include "app/ui/StartedProgram.h"
#include "documents/ui/FieldLocks.h"
#include "documents/ui/ProjectForms.h"
#include "lists/ListLayouts.h"
#include "lists/ui/ListViewWidget.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace app;
using testsupport::MdiArea;
using testsupport::MenuItem;
using testsupport::MenuItemCount;
using testsupport::Toolbar1;
using namespace project;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The inherited constructors let a test choose the mode at start, as s(2) does for the contractor.
struct Started : testsupport::StartedProgram {
    using StartedProgram::StartedProgram;
    // The caption of the active child window, "" when none is active.
    QString ActiveCaption() const {
        // The current window is asked for, not the active one, because Qt reports no active child
        // window while the application itself is not active.
        QMdiSubWindow* w = MdiArea(*window).currentSubWindow();
        return w ? w->windowTitle() : QString();
    }
};

// Takes the name without the page: a window titled "Projekti2 (Perustiedot)" is asked about as
// "Projekti2".
const QString ChangedQuestion(const QString& base) {
    return QStringLiteral("Tiedostoa: ") + base + QStringLiteral("\non muutettu. Tallennetaanko tiedosto:");
}

} // namespace

TEST(Startup, FirstProjectAndCaption) {
    Started s;
    EXPECT_EQ(s.window->windowTitle(), "ORIVEK 2006");
    EXPECT_EQ(s.window->StartupProgress(), QVector<int>({10, 20, 80, 100}));
    // The titles are compared unsorted, so the order of the four windows is checked too.
    EXPECT_EQ(s.Captions(),
              QStringList(
                  {"Projekti1 (Perustiedot) Ei muutettu", "Projekti1 (Yksityiskohtaiset tiedot) Ei muutettu",
                   "Projekti1 (Ominaistietokortti) Ei muutettu", "Projekti1 (Panostilakortti) Ei muutettu"}));
    EXPECT_EQ(s.ActiveCaption(), "Projekti1 (Perustiedot) Ei muutettu");
    for (QMdiSubWindow* w : MdiArea(*s.window).subWindowList())
        EXPECT_TRUE(w->isVisible()) << w->windowTitle().toStdString();
    EXPECT_FALSE(Toolbar1(*s.window).actions().isEmpty());
    // The shipped logo loads, so start-up asks nothing.
    EXPECT_TRUE(s.ctx->testMessages->asked.isEmpty()) << s.ctx->testMessages->Texts().join("|").toStdString();
    // Menu entries count from 0 and the stored mode does not: entry 2 here goes with the "3" that
    // the exit test finds in the settings.
    EXPECT_TRUE(MenuItem(*s.window, "Submenu10", 2).isChecked());
    EXPECT_TRUE(MenuItem(*s.window, "Submenu30", 0).isChecked());

    // The next project of the run is number 2, also after the first was closed.
    bool cancel = false;
    // An unchanged project closes without a question, so no answer needs to be queued.
    s.window->UnloadActiveProject(cancel);
    EXPECT_EQ(s.window->ProjectCount(), 0);
    EXPECT_EQ(s.window->NewProject(), "Projekti2");
}

// The card's window exists for a contractor too but stays hidden. Its toolbar key must neither
// show it nor take the active place from the first page.
TEST(Startup, ContractorNeverSeesTheChargeChamberCard) {
    Started s(2);
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->Window(ProjectWindowKind::Form4)->isVisible());
    EXPECT_TRUE(set->Window(ProjectWindowKind::Form1)->isVisible());
    s.window->ToolbarMenuActions("Dynamite");
    EXPECT_FALSE(set->Window(ProjectWindowKind::Form4)->isVisible());
    EXPECT_EQ(s.ActiveCaption(), "Projekti1 (Perustiedot) Ei muutettu");
}

TEST(Startup, MenusCarryTheirCaptionsAndShortcuts) {
    Started s;
    // The counts come first because the items below are picked by index, and an added or lost item
    // would shift them.
    ASSERT_EQ(MenuItemCount(*s.window, "SubMenu0"), 21);
    EXPECT_EQ(MenuItem(*s.window, "SubMenu0", 10).text(), "Tuo ainostataan teksi...");
    EXPECT_FALSE(MenuItem(*s.window, "SubMenu0", 11).isVisible());
    EXPECT_EQ(MenuItem(*s.window, "SubMenu0", 20).text(), "L&opeta");
    ASSERT_EQ(MenuItemCount(*s.window, "SubMenu2"), 16);
    EXPECT_EQ(MenuItem(*s.window, "SubMenu2", 4).shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    EXPECT_EQ(MenuItem(*s.window, "SubMenu2", 15).text(), "M&uoteile luettelo");
    ASSERT_EQ(MenuItemCount(*s.window, "Submenu3"), 13);
    EXPECT_EQ(MenuItem(*s.window, "Submenu3", 10).shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    EXPECT_EQ(MenuItem(*s.window, "SubMenu4", 3).text(), "&Tietoja ohjelmasta...");
    QStringList keys;
    for (QAction* a : Toolbar1(*s.window).actions()) {
        // Actions with empty data carry no key and are left out. The rest are joined as key and
        // tooltip, so one comparison covers keys, texts and their order.
        if (!a->data().toString().isEmpty())
            keys.append(a->data().toString() + "=" + a->toolTip());
    }
    EXPECT_EQ(keys, QStringList({"New=Uusi", "Open=Avaa...", "Save=Tallenna", "Cut=Leikkaa", "Copy=Kopio",
                                 "Paste=Liitä", "Del=Poista", "Print=Tulosta...", "Bridge=Perustiedot",
                                 "Rulers=Yksityiskohtaiset tiedot", "Card=Ominaistietokortti",
                                 "Dynamite=Panostilakortti", "Find=Siirry kohtaan..."}));
}

TEST(Startup, PagesAndUnknownKeys) {
    Started s;
    s.window->ToolbarMenuActions("Rulers");
    EXPECT_EQ(s.ActiveCaption(), "Projekti1 (Yksityiskohtaiset tiedot) Ei muutettu");
    s.window->ToolbarMenuActions("rulers"); // keys are case-sensitive
    s.window->ToolbarMenuActions("");
    EXPECT_EQ(s.ActiveCaption(), "Projekti1 (Yksityiskohtaiset tiedot) Ei muutettu");
    // The card takes the municipality and the bridge type, which is an edit of the project.
    s.window->WindowSets().ActiveProject()->data->form1.SetComboText(Form1Combo::Kunta, "Oulu");
    s.window->ToolbarMenuActions("Dynamite");
    EXPECT_EQ(s.window->WindowSets().ActiveProject()->data->form4.Text(1), "Oulu");
    EXPECT_EQ(s.ActiveCaption(), "Projekti1 (Panostilakortti)");
    s.window->MDIForm1_SubMenu4_Click(app::HelpUserGuide);
    ASSERT_EQ(s.ctx->testHelp->calls.size(), 1);
    EXPECT_EQ(s.ctx->testHelp->calls[0].second, 200);
    EXPECT_TRUE(s.ctx->testHelp->calls[0].first.endsWith("/Orivek2006.hlp"));
}

TEST(Exit, UnchangedAsksNothingAndWritesSettings) {
    Started s;
    // QWidget::close returns whether the window accepted the close, so here and in the tests below
    // the result tells whether the exit went through.
    EXPECT_TRUE(s.window->close());
    EXPECT_TRUE(s.ctx->testMessages->asked.isEmpty());
    EXPECT_EQ(s.window->ProjectCount(), 0);
    // The "?" is what would come back if nothing had been stored, so a missing setting cannot pass
    // as a value.
    EXPECT_EQ(s.ctx->testStore->GetSetting("General", "ProgramMode", "?"), "3");
    EXPECT_TRUE(s.window->Exiting());
}

TEST(Exit, ChangedProjectQuestion) {
    Started s;
    // Touch works on the active project. Doing it once before and once after NewProject leaves two
    // changed projects, with the second one active.
    s.window->Touch();
    EXPECT_EQ(s.ActiveCaption(), "Projekti1 (Perustiedot)");
    s.window->NewProject();
    s.window->Touch();

    // Cancel at the first question stops the exit; the settings are written all the same.
    s.ctx->testMessages->Queue(MsgAnswer::Cancel);
    EXPECT_FALSE(s.window->close());
    ASSERT_EQ(s.ctx->testMessages->asked.size(), 1);
    const auto& asked = s.ctx->testMessages->asked[0];
    EXPECT_EQ(asked.text, ChangedQuestion("Projekti2"));
    EXPECT_EQ(asked.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(asked.icon, MsgIcon::Exclamation);
    EXPECT_EQ(asked.defaultButton, 1);
    EXPECT_EQ(s.window->ProjectCount(), 2);
    EXPECT_FALSE(s.window->Exiting());
    EXPECT_TRUE(s.ctx->testStore->Contains("General", "MoneyUnit"));

    // No to both closes without saving, the active project first.
    s.ctx->testMessages->asked.clear();
    s.ctx->testMessages->Queue(MsgAnswer::No);
    s.ctx->testMessages->Queue(MsgAnswer::No);
    EXPECT_TRUE(s.window->close());
    EXPECT_EQ(s.ctx->testMessages->Texts(),
              QStringList({ChangedQuestion("Projekti2"), ChangedQuestion("Projekti1")}));
    EXPECT_EQ(s.window->ProjectCount(), 0);
    // Answering No must not lead to a save dialog for either project.
    EXPECT_TRUE(s.ctx->testFileDialogs->asked.isEmpty());
}

TEST(Exit, YesWithCancelledSaveDialogStopsTheExit) {
    Started s;
    s.window->Touch();
    // The project has no file yet, so Yes needs a name from the save dialog. Cancelling there has
    // to stop the exit as well, or the changes would be lost.
    s.ctx->testMessages->Queue(MsgAnswer::Yes);
    s.ctx->testFileDialogs->QueueCancel();
    EXPECT_FALSE(s.window->close());
    EXPECT_EQ(s.ctx->testFileDialogs->asked.size(), 1);
    EXPECT_EQ(s.window->ProjectCount(), 1);
}

TEST(Exit, DuringAFileOperation) {
    Started s;
    // Marks an operation as running without reading or writing anything, which keeps the state
    // steady for as long as the test needs it.
    s.window->Projects().BeginFileOperation();
    s.ctx->testMessages->Queue(MsgAnswer::No);
    EXPECT_FALSE(s.window->close());
    ASSERT_EQ(s.ctx->testMessages->asked.size(), 1);
    EXPECT_EQ(
        s.ctx->testMessages->asked[0].text,
        "Tiedoston käsittely kesken. Tallentamattomat tiedot menetetään jos jatkat.\r\nHaluatko jatkaa?");
    EXPECT_EQ(s.ctx->testMessages->asked[0].icon, MsgIcon::Critical);
    // The second button is the default here, while the question about a changed project has the
    // first.
    EXPECT_EQ(s.ctx->testMessages->asked[0].defaultButton, 2);
    EXPECT_EQ(s.window->ProjectCount(), 1);
    // Yes: the projects stay open while the file work runs and the exit follows when it ends.
    s.ctx->testMessages->Queue(MsgAnswer::Yes);
    // The close is refused even after Yes, because the exit is put off and not carried out at
    // once.
    EXPECT_FALSE(s.window->close());
    EXPECT_EQ(s.window->ProjectCount(), 1);
    s.window->Projects().EndFileOperation();
    // The postponed exit runs from the event loop, so it has to get its turn before the result is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(s.window->ProjectCount(), 0);
    EXPECT_FALSE(s.window->isVisible());
}

TEST(Exit, EndsWhenNoChildWindowIsActive) {
    Started s;
    s.window->WindowSets().ActiveProject()->data->Touch();
    // Hides the child windows so that none is there to lead to the project. The exit must go by
    // the open projects, or it would find nothing to ask about or close.
    for (QMdiSubWindow* w : MdiArea(*s.window).subWindowList())
        w->hide();
    s.ctx->testMessages->Queue(MsgAnswer::No);
    EXPECT_TRUE(s.window->close());
    EXPECT_EQ(s.window->ProjectCount(), 0);
}

TEST(Captions, ParseFileName) {
    struct Case {
        QString caption, folder, fileName;
        bool unchanged;
    };
    // The last two rows hold the same two page names in opposite order, yet both are cut at
    // "(Perustiedot)", giving "A (Ominaistietokortti) B.rq" and "A". So the order in which the
    // names are tried decides, not which one stands first in the title.
    const Case cases[] = {
        {"C:\\Sillat\\Silta.rq (Perustiedot) Ei muutettu", "C:\\Sillat\\", "Silta.rq", true},
        {"C:\\Sillat\\Silta.rq (Perustiedot)", "C:\\Sillat\\", "Silta.rq", false},
        {"/home/u/Silta.rq", "/home/u/", "Silta.rq", false},
        {"Projekti3 (Panostilakortti) Ei muutettu", "", "Projekti3", true},
        {"Projekti3 Ei muutettu", "", "Projekti3", true},
        {"/data/Hinnat.rq1 (Yksikköhintaluettelo)", "/data/", "Hinnat.rq1", false},
        // The first suffix text found decides, even inside the file name.
        {"/x/A (Ominaistietokortti) B.rq (Perustiedot)", "/x/", "A (Ominaistietokortti) B.rq", false},
        {"/x/A (Perustiedot) B.rq (Ominaistietokortti)", "/x/", "A", false},
    };
    for (const Case& c : cases) {
        const ParsedCaption p = ParseFileName(c.caption);
        EXPECT_EQ(p.folder, c.folder) << c.caption.toStdString();
        EXPECT_EQ(p.fileName, c.fileName) << c.caption.toStdString();
        EXPECT_EQ(p.unchanged, c.unchanged) << c.caption.toStdString();
    }
}

TEST(Captions, TouchAndTheChangedBaseListQuestion) {
    Started s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    // Set explicitly, because edits made while a file is loading do not mark the project.
    s.ctx->editing.FileLoading = false;
    s.window->Touch();
    // A second touch finds the mark already gone and must leave the rest of the title as it is.
    s.window->Touch();
    // This page is not the one in front, so the check shows that a touch reaches the project's
    // other windows too.
    EXPECT_EQ(set->Window(ProjectWindowKind::Form3)->windowTitle(), "Projekti1 (Ominaistietokortti)");
    // The base list question asks the list, not a window title.
    BaseList list(BaseListKind::UnitPriceList);
    list.SetIdentity("/a/b.rq1", true);
    // Starts as true so that the false expected below must have been written by the call. Each
    // later call also has to turn the value round: No gives true and Yes gives false.
    bool cancel = true;
    s.window->FormTouched(list, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(s.ctx->testMessages->asked.isEmpty());
    list.Touch();
    s.ctx->testMessages->Queue(MsgAnswer::No);
    s.window->FormTouched(list, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(s.ctx->testMessages->asked.last().text,
              "Perusluettelotiedostoa: /a/b.rq1 (Yksikköhintaluettelo)\non muutettu. Jatka tallentamatta "
              "tiedostoa?");
    s.ctx->testMessages->Queue(MsgAnswer::Yes);
    s.window->FormTouched(list, cancel);
    EXPECT_FALSE(cancel);
}

TEST(HelpFiles, TwentyItemsAndPathRules) {
    Started s;
    QTemporaryDir dir;
    QByteArray text;
    // Three kinds of target: a plain file name gets the program folder in front, a web address
    // stays as it is, and the file on the line whose caption is a drive path stays a bare name.
    text += "Opas;opas.pdf\r\n";
    text += "Verkko;https://example.invalid/ohje\r\n";
    text += "C:\\Ohjeet;ohje.doc\r\n";
    for (int i = 3; i < 25; ++i)
        text += "Rivi " + QByteArray::number(i) + ";f" + QByteArray::number(i) + ".txt\r\n";
    testsupport::WriteBytes(dir.filePath("HelpFiles.txt"), text);
    // Has to be set before the menu is filled, as both the list file and the plain names in it are
    // looked for there. The slash at the end is part of the value.
    s.ctx->settings.AppPath = dir.path() + "/";
    s.window->LoadHelpFilesMenu();
    int shown = 0;
    // Visible items are counted, so that any unused ones in the menu make no difference.
    for (int i = 0; i < MenuItemCount(*s.window, "SubMenu41"); ++i)
        shown += MenuItem(*s.window, "SubMenu41", i).isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 20);
    EXPECT_EQ(MenuItem(*s.window, "SubMenu41", 0).text(), "Opas");
    EXPECT_EQ(s.window->HelpFiles()[0], dir.path() + "/opas.pdf");
    EXPECT_EQ(s.window->HelpFiles()[1], "https://example.invalid/ohje");
    EXPECT_EQ(s.window->HelpFiles()[2], "ohje.doc");
    EXPECT_EQ(s.window->HelpFiles()[19], dir.path() + "/f19.txt");
    s.window->MDIForm1_SubMenu41_Click(1);
    EXPECT_EQ(s.ctx->testShell->opened, QStringList({"https://example.invalid/ohje"}));
}

TEST(Exit, ProjectWindowCloseBoxWaitsForARunningFileOperation) {
    Started s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    // The reader or writer is filling this project's data: closing it now would pull the data away.
    s.window->Projects().BeginFileOperation();
    set->Window(ProjectWindowKind::Form1)->close();
    // Lets a postponed close run. Without it the project would still be there simply because its
    // turn had not come.
    QCoreApplication::processEvents();
    EXPECT_EQ(s.window->ProjectCount(), 1);
    s.window->Projects().EndFileOperation();
    // Closing a single window of the set is enough to close the whole project once no file
    // operation runs.
    set->Window(ProjectWindowKind::Form1)->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.window->ProjectCount(), 0);
}

TEST(ProgramMode, SwitchRelocksEveryProject) {
    Started s; // client
    s.window->NewProject();
    ASSERT_EQ(s.window->ProjectCount(), 2);
    // Looks the field up through the project's number and not the active set, so that projects in
    // the background can be checked too.
    const auto costField = [&](int i) {
        ProjectWindowSet* set = s.window->WindowSets().WindowsOf(s.window->Projects().Project(i));
        return set->Form(ProjectWindowKind::Form1)->Control(ControlType::Combo, Form1Combo::Yhteiskustannus);
    };
    EXPECT_FALSE(documents::ControlLocked(*costField(0)));
    // A read-only list shows the button face, as a locked field does; an editable one the window
    // background.
    const auto listLooksLocked = [&](ProjectWindowKind kind, int list) {
        // Looks at the active project alone. The loop further down covers the data of both
        // projects.
        QWidget* w = s.window->WindowSets().ActiveProject()->Form(kind)->ListWidget(list);
        const QPalette p = w->palette();
        // First makes sure that the colour is one of the two expected. Any other colour would
        // otherwise count as an editable list.
        EXPECT_TRUE(p.color(QPalette::Base) == p.color(QPalette::Button) ||
                    p.color(QPalette::Base) == w->style()->standardPalette().color(QPalette::Base));
        return p.color(QPalette::Base) == p.color(QPalette::Button);
    };
    EXPECT_FALSE(listLooksLocked(ProjectWindowKind::Form2, Form2List::Maaraluettelo));
    s.window->MDIForm1_Submenu10_Click(ModeContractor);
    // Two lists have to lock and two have to stay open for the contractor, so neither locking
    // everything nor locking nothing can pass.
    EXPECT_TRUE(listLooksLocked(ProjectWindowKind::Form2, Form2List::Maaraluettelo));
    EXPECT_TRUE(listLooksLocked(ProjectWindowKind::Form1, Form1List::MuutoksetSuunnittelija));
    EXPECT_FALSE(listLooksLocked(ProjectWindowKind::Form2, Form2List::Laatuvaatimukset));
    EXPECT_FALSE(listLooksLocked(ProjectWindowKind::Form1, Form1List::MuutoksetUrakoitsija));
    EXPECT_TRUE(MenuItem(*s.window, "Submenu10", ModeContractor).isChecked());
    EXPECT_FALSE(MenuItem(*s.window, "Submenu10", ModeClient).isChecked());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(documents::ControlLocked(*costField(i))) << i;
        project::ProjectData* p = s.window->Projects().Project(i);
        EXPECT_TRUE(p->form2.List(Form2List::Maaraluettelo)->ReadOnly()) << i;
        EXPECT_FALSE(p->form2.List(Form2List::Laatuvaatimukset)->ReadOnly()) << i;
        // Locking and unlocking change how the project may be edited, not its contents, so they
        // must not mark it as changed.
        EXPECT_TRUE(p->Unchanged());
    }
    // The contractor never gets the charge-chamber card.
    EXPECT_FALSE(MenuItem(*s.window, "Submenu3", ViewChargeChamberCard).isEnabled());
    // Switching back has to undo the locks in both the data and the look of the lists, here seen
    // on the second project.
    s.window->MDIForm1_Submenu10_Click(ModeClient);
    EXPECT_FALSE(documents::ControlLocked(*costField(1)));
    EXPECT_FALSE(s.window->Projects().Project(1)->form2.List(Form2List::Maaraluettelo)->ReadOnly());
    EXPECT_FALSE(listLooksLocked(ProjectWindowKind::Form2, Form2List::Maaraluettelo));
    EXPECT_FALSE(listLooksLocked(ProjectWindowKind::Form1, Form1List::MuutoksetSuunnittelija));
}

TEST(Startup, NewProjectWindowsAreFilled) {
    Started s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->data->form2.List(Form2List::Laatuvaatimukset)->ColumnCount(), 25);
    EXPECT_EQ(set->data->form1.ComboText(Form1Combo::Rahayksikko), "€");
    // The data alone would not show whether the window was filled, so the box on screen is checked
    // as well. The cast gives null if the control is of another kind.
    auto* currency = qobject_cast<QComboBox*>(
        set->Form(ProjectWindowKind::Form1)->Control(ControlType::Combo, Form1Combo::Rahayksikko));
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->currentText(), "€");
    EXPECT_GT(currency->count(), 0);
    // Filling in defaults such as the currency is not an edit, so a new project starts unchanged.
    EXPECT_TRUE(set->data->Unchanged());
    // An edit by the user marks the project; the caption loses its mark.
    auto* name = qobject_cast<QLineEdit*>(
        set->Form(ProjectWindowKind::Form1)->Control(ControlType::Text, Form1Text::SillanNimi));
    name->setFocus();
    QTest::keyClicks(name, "S");
    EXPECT_FALSE(set->data->Unchanged());
    EXPECT_EQ(set->Window(ProjectWindowKind::Form1)->windowTitle(), "Projekti1 (Perustiedot)");
}

TEST(TextDocuments, ViewMenuSwitchesEveryProjectAndLocksByMode) {
    Started s(2); // contractor: documents 1 and 2 locked, 3 editable
    s.window->NewProject();
    // Gives the text box of a project by number, so both projects can be compared while just one
    // of them is active.
    auto box = [&](int i) {
        return s.window->WindowSets()
            .WindowsOf(s.window->Projects().Project(i))
            ->Form(ProjectWindowKind::Form2)
            ->TextDocumentBox();
    };
    EXPECT_TRUE(box(0)->isReadOnly());
    // The menu counts from 0 and the note above from 1: entry 2 is the third document, the one a
    // contractor may edit.
    s.window->MDIForm1_Submenu30_Click(2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.window->Projects().Project(i)->ShownDocumentName(), "Urakan laatusuunnitelma");
        EXPECT_FALSE(box(i)->isReadOnly()) << i;
    }
    // Typing marks its own project only; switching marks nothing.
    box(0)->setFocus();
    QTest::keyClicks(box(0), "QP");
    EXPECT_FALSE(s.window->Projects().Project(0)->Unchanged());
    EXPECT_TRUE(s.window->Projects().Project(1)->Unchanged());
    s.window->MDIForm1_Submenu30_Click(0);
    EXPECT_TRUE(box(1)->isReadOnly());
    EXPECT_TRUE(s.window->Projects().Project(1)->Unchanged());
    // Goes away and back: the typed text has to be kept with its project while another document is
    // in the box, and must not turn up in the other project.
    s.window->MDIForm1_Submenu30_Click(2);
    EXPECT_EQ(box(0)->toPlainText(), "QP");
    EXPECT_TRUE(box(1)->toPlainText().isEmpty());
}

TEST(ProjectFile, SavedAndOpenedAgainShowsTheSameProject) {
    Started s;
    QTemporaryDir dir;
    const QString path = dir.filePath("Silta.rq");
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    auto* name = qobject_cast<QLineEdit*>(
        set->Form(ProjectWindowKind::Form1)->Control(ControlType::Text, Form1Text::SillanNimi));
    name->setFocus();
    QTest::keyClicks(name, "Joki");
    QTextEdit* box = set->Form(ProjectWindowKind::Form2)->TextDocumentBox();
    box->setFocus();
    QTest::keyClicks(box, "Selostus ");
    // Letters outside ASCII show that the text comes back from the file with its encoding intact.
    box->textCursor().insertText("äö");
    // An unticked box has to be stored and read back as 0.
    set->data->form4.SetCheck(Form4Check::KaytaSivukuvaa, 0);
    const QString district = QStringLiteral("Keski-Suomen tiepiiri (Jyväskylä)");
    set->data->form1.SetComboText(Form1Combo::Tiepiiri, district);
    set->data->form1.SetImage(Form1Image::OminaisLogo,
                              {platform::PictureMetafile,
                               testsupport::ReadBytes(testsupport::BinFolder() + "Orivek2006-logo.wmf")});
    // Writes straight to the path, so no save dialog is involved. A successful save also sets the
    // project back to unchanged.
    ASSERT_TRUE(s.window->Projects().WriteRqFile(*set->data, path).saved);
    EXPECT_TRUE(set->data->Unchanged());

    // Copied now, because the project it comes from is closed before the comparison.
    const platform::Picture logo = set->data->form1.Image(Form1Image::OminaisLogo);
    // While it is open, opening the file again is refused.
    s.ctx->testFileDialogs->Queue({path});
    s.window->FileMenuActions(FileOpen);
    EXPECT_EQ(s.window->ProjectCount(), 1);
    ASSERT_FALSE(s.ctx->testMessages->asked.isEmpty());
    EXPECT_TRUE(s.ctx->testMessages->asked.last().text.contains("on jo avoinna."))
        << s.ctx->testMessages->Texts().join("|").toStdString();
    bool cancel = false;
    // From here on the earlier window set, name field and text box belong to a closed project. The
    // reopened one is looked up afresh.
    s.window->UnloadActiveProject(cancel);
    ASSERT_EQ(s.window->ProjectCount(), 0);
    // The refusal is dropped from the record, so a message shown by the assertion below can only
    // come from the second open.
    s.ctx->testMessages->asked.clear();
    // The first attempt used up its queued path, so the second needs one of its own.
    s.ctx->testFileDialogs->Queue({path});
    s.window->FileMenuActions(FileOpen);
    ASSERT_EQ(s.window->ProjectCount(), 1) << s.ctx->testMessages->Texts().join("|").toStdString();
    ProjectWindowSet* opened = s.window->WindowSets().ActiveProject();
    ASSERT_NE(opened, nullptr);
    auto* openedName = qobject_cast<QLineEdit*>(
        opened->Form(ProjectWindowKind::Form1)->Control(ControlType::Text, Form1Text::SillanNimi));
    EXPECT_EQ(openedName->text(), "Joki");
    // The boxes show the start of what was read, however narrow they are.
    auto* openedDistrict = qobject_cast<QComboBox*>(
        opened->Form(ProjectWindowKind::Form1)->Control(ControlType::Combo, Form1Combo::Tiepiiri));
    ASSERT_NE(openedDistrict, nullptr);
    EXPECT_EQ(openedDistrict->currentText(), district);
    // Setting a text normally leaves the cursor at its end, which in a narrow box would scroll the
    // start out of sight.
    EXPECT_EQ(openedDistrict->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(openedName->cursorPosition(), 0);
    EXPECT_EQ(opened->Form(ProjectWindowKind::Form2)->TextDocumentBox()->toPlainText(), "Selostus äö");
    EXPECT_EQ(opened->data->form4.Check(Form4Check::KaytaSivukuvaa), 0);
    EXPECT_EQ(opened->data->form1.Image(Form1Image::OminaisLogo), logo);
    EXPECT_EQ(opened->data->form2.List(Form2List::Laatuvaatimukset)->ColumnCount(), 25);
    EXPECT_TRUE(opened->data->Unchanged());
    EXPECT_EQ(opened->Window(ProjectWindowKind::Form1)->windowTitle(), path + " (Perustiedot) Ei muutettu");
}

TEST(PropertyCard, ActivationAndTheButtonComputeTheFigures) {
    Started s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    lists::ListView& bill = *set->data->form2.List(Form2List::Maaraluettelo);
    // One bill row of 10 m3 at 1000 gives the card something to add up. The row must have the
    // list's full width, since its cells are set by column number.
    QStringList row(bill.ColumnCount());
    row[lists::QuantityListLayout::Code] = "1000";
    row[lists::QuantityListLayout::Text] = "Kaivu";
    row[lists::QuantityListLayout::Quantity] = "10";
    row[lists::QuantityListLayout::Unit] = "m3";
    row[lists::QuantityListLayout::UnitPrice] = "1000";
    bill.AppendRow(row);
    set->data->form1.SetComboText(Form1Combo::KustannusIndeksi, "104");
    // The setup may itself have marked the project, so the state is reset and a mark found after
    // the card comes up is the card's own doing.
    set->data->SetUnchanged(true);
    // Coming to the front, the card computes its figures; a changed figure marks the project.
    s.window->ToolbarMenuActions("Card");
    EXPECT_FALSE(set->data->form3.Text(Form3Text::ArvioKokoSilta).isEmpty());
    EXPECT_FALSE(set->data->Unchanged());
    // Computing again with nothing new changes nothing.
    set->data->SetUnchanged(true);
    for (QPushButton* b : set->Form(ProjectWindowKind::Form3)->findChildren<QPushButton*>()) {
        if (b->text() == "Las&ke tunnusluvut")
            b->click();
    }
    EXPECT_TRUE(set->data->Unchanged());
}

TEST(ProjectWindows, TypingAndTickingMarkTheProjectButLoadingDoesNot) {
    Started s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    documents::ProjectForm* basic = set->Form(ProjectWindowKind::Form1);
    auto* field = qobject_cast<QLineEdit*>(basic->Control(ControlType::Text, Form1Text::Tieosa));
    ASSERT_NE(field, nullptr);
    // A read-only field would swallow the keys, and the first half of the test would then pass
    // without having typed anything.
    ASSERT_FALSE(field->isReadOnly());
    set->data->SetUnchanged(true);
    // Loading holds back the mark but not the text: the "12" typed now still reaches the data,
    // which is why the field ends as "123" after one more key.
    s.ctx->editing.FileLoading = true;
    QTest::keyClicks(field, "12");
    EXPECT_TRUE(set->data->Unchanged());
    s.ctx->editing.FileLoading = false;
    QTest::keyClicks(field, "3");
    EXPECT_FALSE(set->data->Unchanged());
    EXPECT_EQ(set->data->form1.Text(Form1Text::Tieosa), "123");

    // The charge-chamber card: a tick by the file changes nothing, the user's tick marks the project
    // and switches the card's own picture button off.
    documents::ProjectForm* card = set->Form(ProjectWindowKind::Form4);
    ASSERT_NE(card, nullptr);
    // The two controls are found by their captions, and the assertions below stop the test if a
    // caption no longer matches.
    QCheckBox* box = nullptr;
    QPushButton* side = nullptr;
    for (QCheckBox* b : card->findChildren<QCheckBox*>())
        if (b->text() == "Käytä &ominaistietokortin &sivukuvaa")
            box = b;
    for (QPushButton* b : card->findChildren<QPushButton*>())
        if (b->text() == "Sivukuva...")
            side = b;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(side, nullptr);
    // Starts from an unticked box, so the click below ticks it.
    set->data->form4.SetCheck(Form4Check::KaytaSivukuvaa, 0);
    set->data->SetUnchanged(true);
    EXPECT_TRUE(side->isEnabled());
    EXPECT_TRUE(set->data->Unchanged());
    // A click goes the way of the user's own tick, unlike setting the value in the data above, so
    // it both marks the project and disables the button.
    box->click();
    EXPECT_FALSE(side->isEnabled());
    EXPECT_FALSE(set->data->Unchanged());
}

// Alt and a letter of the menu bar open its menu whichever project window is active, also where a
// control of that window has the same access key; the window's own keys work for other letters.
TEST(ProjectWindows, MenuBarAccessKeysComeFirst) {
    Started s;
    // Keyboard focus needs an active window; without one the hasFocus assertion below would fail.
    QApplication::setActiveWindow(s.window.get());
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    const QList<QPair<Qt::Key, QString>> menus = {{Qt::Key_T, "&Tiedosto"},
                                                  {Qt::Key_A, "&Asetukset"},
                                                  {Qt::Key_M, "&Muokkaa"},
                                                  {Qt::Key_N, "&Näytä"},
                                                  {Qt::Key_O, "&Ohjeet"}};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        s.window->ShowDocumentPage(page);
        documents::ProjectForm* form = set->Form(ProjectWindowKind(page));
        // A text box, or on the detailed-information window a list.
        QWidget* field = nullptr;
        // Takes the first visible text box or list and leaves it at that, since later matches are
        // passed over once a field is set.
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!field && w->isVisible() &&
                (qobject_cast<QLineEdit*>(w) || qobject_cast<lists::ListViewWidget*>(w)))
                field = w;
        ASSERT_NE(field, nullptr);
        for (const auto& [key, caption] : menus) {
            SCOPED_TRACE(caption.toStdString());
            // Repeated for each letter, because the menu opened in the round before may have taken
            // the focus.
            field->setFocus();
            ASSERT_TRUE(field->hasFocus());
            // The key goes to the field inside the project window, where a control with the same
            // access key could catch it before the menu bar does.
            QTest::keyClick(field, key, Qt::AltModifier);
            QAction* active = s.window->menuBar()->activeAction();
            EXPECT_TRUE(active && active->text() == caption);
            // Guards the two lines below, which use the menu directly.
            ASSERT_TRUE(active && active->menu());
            EXPECT_TRUE(active->menu()->isVisible());
            // An open menu would receive the next key itself, so it is closed before the next
            // letter.
            active->menu()->close();
        }
    }
    // "Muokkaa ainoastaan &vaatimuksen numeroarvoja": no menu has V.
    s.window->ShowDocumentPage(2);
    auto* tick =
        qobject_cast<QCheckBox*>(set->Form(ProjectWindowKind::Form2)
                                     ->Control(ControlType::Check, Form2Check::UpdateModeLaatuvaatimukset));
    ASSERT_NE(tick, nullptr);
    set->Form(ProjectWindowKind::Form2)->ListWidget(Form2List::Laatuvaatimukset)->setFocus();
    // Sent to whichever widget really holds the focus, which may be a part inside the list and not
    // the list widget itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    // The tick may follow later than the key, so it is waited for in steps of 10 ms, up to 50
    // times or about half a second, and the loop ends as soon as it is there.
    for (int i = 0; i < 50 && !tick->isChecked(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(tick->isChecked());
    // The window's own key must leave the menu bar alone, with no menu opened or highlighted.
    EXPECT_EQ(s.window->menuBar()->activeAction(), nullptr);
}
