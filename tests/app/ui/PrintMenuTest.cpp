/*
 * Runs the print command from the File menu and from the toolbar, first with an active project and
 * then after that project is closed. Each call goes through a helper whose timer keeps firing
 * while the command runs, notes the caption of a print selection that comes up and rejects it.
 */
#include "app/ui/MainWindow.h"
#include "app/ui/StartedProgram.h"
#include "printing/ui/PrintSelectionDialog.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace app;
using testsupport::MenuItem;
using testsupport::Toolbar1;

namespace {

// Runs `command` and closes the print selection it opens; the opened dialogs' captions come back.
QStringList SelectionsOpenedBy(const std::function<void()>& command) {
    QStringList opened;
    QTimer watcher;
    watcher.setInterval(10);
    // While a modal dialog holds up command(), its event loop still delivers this timeout, and the
    // reject() ends that loop. The timer repeats, so a second selection would be recorded too and
    // the comparison with a one-entry list would fail.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<printing::Form11*>(QApplication::activeModalWidget())) {
            opened.append(dialog->windowTitle());
            dialog->reject();
        }
    });
    watcher.start();
    command();
    watcher.stop();
    return opened;
}

QAction* ToolbarAction(MDIForm1& window, const QString& key) {
    for (QAction* a : Toolbar1(window).actions())
        if (a->objectName() == key)
            return a;
    // Null means no toolbar action has that object name; the caller asserts on it before asking
    // whether the action is enabled.
    return nullptr;
}

} // namespace

TEST(PrintMenu, FileItemAndToolbarOpenTheSelectionOnlyWithAProject) {
    testsupport::StartedProgram s;
    ASSERT_NE(s.window->Projects().Active(), nullptr);
    const QString title = QStringLiteral("ORIVEK 2006 - Tulostettavien asiakirjojen valinta");
    EXPECT_EQ(SelectionsOpenedBy([&] { s.window->FileMenuActions(FilePrint); }), QStringList{title});
    EXPECT_EQ(SelectionsOpenedBy([&] { s.window->ToolbarMenuActions(QStringLiteral("Print")); }),
              QStringList{title});

    s.window->FileMenuActions(FileClose);
    ASSERT_EQ(s.window->ProjectCount(), 0);
    EXPECT_FALSE(MenuItem(*s.window, "SubMenu0", FilePrint).isEnabled());
    QAction* print = ToolbarAction(*s.window, QStringLiteral("Print"));
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->isEnabled());
    // Reached some other way, the command still opens nothing without an active project.
    EXPECT_TRUE(SelectionsOpenedBy([&] { s.window->FileMenuActions(FilePrint); }).isEmpty());
    EXPECT_TRUE(SelectionsOpenedBy([&] { s.window->ToolbarMenuActions(QStringLiteral("Print")); }).isEmpty());
}
