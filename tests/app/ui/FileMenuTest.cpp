#include "app/ui/MainWindow.h"
#include "app/ui/StartedProgram.h"

#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace app;
using testsupport::MainMenu;
using testsupport::MdiArea;
using testsupport::MenuItem;
using testsupport::ProgressBar1;
using testsupport::Toolbar1;
using namespace project;

namespace {

struct Started : testsupport::StartedProgram {
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Captions() const {
        QStringList captions = StartedProgram::Captions();
        captions.sort();
        return captions;
    }
};

} // namespace

TEST(FileMenu, SaveThenOpenRenamesTheWindowsAndFillsTheRecentItems) {
    Started s;
    ProjectData* first = s.window->Projects().Active();
    ASSERT_NE(first, nullptr);
    first->form1.SetText(Form1Text::SillanNimi, "Koskisilta");
    first->Touch();
    bool disabledWhileRunning = true;
    QObject::connect(
        &s.window->Projects(), &Workspace::FileOperationProgress, [&](int percent, const QString&) {
            if (percent < 100)
                disabledWhileRunning = disabledWhileRunning && !Toolbar1(*s.window).isEnabled() &&
                                       !MainMenu(*s.window, 0).menuAction()->isEnabled();
        });
    s.ctx->testFileDialogs->Queue({s.Path("Koski.rq")});
    s.window->ToolbarMenuActions("Save");
    EXPECT_TRUE(disabledWhileRunning);
    EXPECT_TRUE(Toolbar1(*s.window).isEnabled());
    EXPECT_FALSE(ProgressBar1(*s.window).isVisible());
    EXPECT_EQ(s.Captions(), QStringList({s.Path("Koski.rq") + " (Ominaistietokortti) Ei muutettu",
                                         s.Path("Koski.rq") + " (Panostilakortti) Ei muutettu",
                                         s.Path("Koski.rq") + " (Perustiedot) Ei muutettu",
                                         s.Path("Koski.rq") + " (Yksityiskohtaiset tiedot) Ei muutettu"}));
    QAction* recent = &MenuItem(*s.window, "SubMenu0", RecentFileItem(0));
    EXPECT_TRUE(recent->isVisible());
    EXPECT_EQ(recent->text(), "&1 " + s.Path("Koski.rq"));
    EXPECT_TRUE(MenuItem(*s.window, "SubMenu0", FileRecentSeparator).isVisible());

    // Opening the file again while it is open is refused; a new project opens it from the recent list
    // once the first is closed.
    s.window->FileMenuActions(FileClose);
    EXPECT_EQ(s.window->ProjectCount(), 0);
    s.window->FileMenuActions(RecentFileItem(0));
    ASSERT_EQ(s.window->ProjectCount(), 1);
    ProjectData* opened = s.window->Projects().Active();
    EXPECT_EQ(opened->form1.Text(Form1Text::SillanNimi), "Koskisilta");
    EXPECT_EQ(opened->CaptionBase(), s.Path("Koski.rq"));
    EXPECT_EQ(MdiArea(*s.window).subWindowList().size(), 4);
    EXPECT_TRUE(s.ctx->testMessages->asked.isEmpty());
}

TEST(FileMenu, AFailedOpenClosesTheWindowsMadeForIt) {
    Started s;
    testsupport::WriteBytes(s.Path("Rikki.rq"), "ei projektitiedosto");
    s.window->Projects().Active()->Touch();
    s.ctx->testFileDialogs->Queue({s.Path("Rikki.rq")});
    s.window->FileMenuActions(FileOpen);
    EXPECT_EQ(s.window->ProjectCount(), 1);
    EXPECT_EQ(MdiArea(*s.window).subWindowList().size(), 4);
    ASSERT_EQ(s.ctx->testMessages->asked.size(), 1);
    EXPECT_TRUE(Toolbar1(*s.window).isEnabled());
    EXPECT_FALSE(s.ctx->editing.FileLoading);
}

TEST(FileMenu, AFailedOpenWithNoProjectLeavesTheProjectMenusOff) {
    Started s;
    s.window->FileMenuActions(FileClose);
    ASSERT_EQ(s.window->ProjectCount(), 0);
    const auto editAndView = [&] {
        return MainMenu(*s.window, 2).menuAction()->isEnabled() ||
               MainMenu(*s.window, 3).menuAction()->isEnabled();
    };
    ASSERT_FALSE(editAndView());
    testsupport::WriteBytes(s.Path("Rikki.rq"), "ei projektitiedosto");
    s.ctx->testFileDialogs->Queue({s.Path("Rikki.rq")});
    s.window->FileMenuActions(FileOpen);
    EXPECT_EQ(s.window->ProjectCount(), 0);
    EXPECT_TRUE(MdiArea(*s.window).subWindowList().isEmpty());
    // The file operation's end gives the menus back, but not those of a project no longer open.
    EXPECT_FALSE(editAndView());
    EXPECT_TRUE(MainMenu(*s.window, 0).menuAction()->isEnabled());
    EXPECT_TRUE(Toolbar1(*s.window).isEnabled());
}

// Opening a file that is no project leaves the open project's window as it was: active, in its place,
// and maximised when it was. A changed project makes the open read into windows of their own, which the
// failure closes again.
TEST(FileMenu, AFailedOpenKeepsTheWindowStateOfTheOpenProject) {
    Started s;
    QApplication::setActiveWindow(s.window.get());
    const QString path = s.Path("ei-projekti.rq");
    testsupport::WriteBytes(path, "tämä ei ole projekti");
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    s.window->Projects().Active()->Touch();
    // The frame goes on with its work while the failure is told, as it does under a message box.
    QObject::connect(&s.window->Projects(), &Workspace::FileOperationFinished, [] { QTest::qWait(20); });
    // The first page as the program shows it, then pages shown maximised.
    for (int page : {1, 2, 1}) {
        SCOPED_TRACE(page);
        if (s.ctx->testMessages->asked.size() > 0)
            s.window->ShowDocumentPage(page);
        QMdiSubWindow* before = MdiArea(*s.window).currentSubWindow();
        ASSERT_EQ(before, set->Window(ProjectWindowKind(page)));
        const QRect place = before->geometry();
        const bool maximized = before->isMaximized();
        s.ctx->testFileDialogs->Queue({path});
        s.window->FileMenuActions(FileOpen);
        EXPECT_EQ(s.window->ProjectCount(), 1);
        EXPECT_EQ(MdiArea(*s.window).currentSubWindow(), before);
        EXPECT_EQ(before->isMaximized(), maximized);
        EXPECT_EQ(before->geometry(), place);
    }
    EXPECT_EQ(s.ctx->testMessages->asked.size(), 3);
}
