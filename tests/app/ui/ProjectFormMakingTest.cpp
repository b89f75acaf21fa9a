// A project window's form is made when it is first needed; whichever way a window comes to front, or
// whatever was changed while its form was not made, it shows what a form made at once would.

#include "app/ui/MainWindow.h"
#include "app/ui/StartedProgram.h"
#include "documents/ui/ProjectForms.h"
#include "support/MainWindowParts.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

#include <gtest/gtest.h>

#include <functional>

namespace {

using app::ProjectWindowSet;
using project::ControlType;
using project::ProjectWindowKind;
using testsupport::MdiArea;
using testsupport::MenuItem;

TEST(ProjectFormMaking, OnlyTheWindowAtFrontHasItsFormAtStart) {
    testsupport::StartedProgram s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(MdiArea(*s.window).activeSubWindow(), set->Window(ProjectWindowKind::Form1));
    EXPECT_NE(set->MadeForm(ProjectWindowKind::Form1), nullptr);
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(set->MadeForm(ProjectWindowKind(k)), nullptr) << k;
        // The windows themselves are there, stacked behind the first, as they always were.
        EXPECT_TRUE(set->Window(ProjectWindowKind(k))->isVisible()) << k;
    }
}

// The View menu's page items, the window list and a plain activation (Ctrl+Tab, a click on a window's
// edge) each bring a window to front with its form whole, filled and holding the focus, and making it
// changes nothing of the project.
TEST(ProjectFormMaking, EveryWayToTheFrontShowsTheWholeForm) {
    struct Way {
        const char* name;
        std::function<void(app::MDIForm1&, QMdiSubWindow*, int)> bring;
    };
    const Way ways[] = {
        {"View menu", [](app::MDIForm1& w, QMdiSubWindow*, int page) { w.ShowDocumentPage(page); }},
        {"window list",
         [](app::MDIForm1& w, QMdiSubWindow* window, int) {
             QMenu* list = MenuItem(w, "Submenu3", app::ViewWindows).menu();
             ASSERT_NE(list, nullptr);
             emit list->aboutToShow();
             for (QAction* a : list->actions()) {
                 if (a->text().endsWith(window->windowTitle()))
                     a->trigger();
             }
         }},
        {"activation",
         [](app::MDIForm1& w, QMdiSubWindow* window, int) { MdiArea(w).setActiveSubWindow(window); }},
    };
    for (const Way& way : ways) {
        for (int page = 2; page <= 4; ++page) {
            SCOPED_TRACE(std::string(way.name) + " " + std::to_string(page));
            testsupport::StartedProgram s;
            QApplication::setActiveWindow(s.window.get());
            ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
            const QStringList captions = s.Captions();
            QMdiSubWindow* window = set->Window(ProjectWindowKind(page));
            way.bring(*s.window, window, page);
            QCoreApplication::processEvents();
            ASSERT_EQ(MdiArea(*s.window).activeSubWindow(), window);
            documents::ProjectForm* form = set->MadeForm(ProjectWindowKind(page));
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(window->widget(), form);
            EXPECT_TRUE(form->isVisible());
            EXPECT_GT(form->width(), 100);
            // The first field's caption is there: the form is filled from its layout.
            const QList<QLabel*> labels = form->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                    [](const QLabel* l) { return l->isVisible() && !l->text().isEmpty(); }));
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && form->isAncestorOf(focus));
            // The property card computes its figures as it comes to front, which may change them.
            if (page != 3) {
                EXPECT_TRUE(set->data->Unchanged());
                EXPECT_EQ(s.Captions(), captions);
            }
        }
    }
}

// A window behind another shows a part of itself once the one in front moves away; its form follows.
TEST(ProjectFormMaking, AWindowUncoveredByTheOneInFrontGetsItsForm) {
    testsupport::StartedProgram s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    QMdiSubWindow* front = set->Window(ProjectWindowKind::Form1);
    front->move(front->width() / 2, 0);
    for (int i = 0; i < 3 && !set->MadeForm(ProjectWindowKind::Form2); ++i)
        QCoreApplication::processEvents();
    EXPECT_NE(set->MadeForm(ProjectWindowKind::Form2), nullptr);
    EXPECT_EQ(MdiArea(*s.window).activeSubWindow(), front);
    EXPECT_TRUE(set->data->Unchanged());
}

// A caller that needs the detailed-information form behind the front window (the heading index, the
// text editor) gets it made without that window coming to front.
TEST(ProjectFormMaking, AFormAskedForStaysBehind) {
    testsupport::StartedProgram s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set->Form(ProjectWindowKind::Form2), nullptr);
    EXPECT_EQ(MdiArea(*s.window).activeSubWindow(), set->Window(ProjectWindowKind::Form1));
    EXPECT_EQ(set->lastActive, set->Window(ProjectWindowKind::Form1));
    EXPECT_TRUE(set->data->Unchanged());
}

// The text document chosen while a project's detailed-information form was not made is the one its
// form names when made.
TEST(ProjectFormMaking, TheShownDocumentChosenBeforeReachesTheForm) {
    testsupport::StartedProgram s;
    s.window->NewProject();
    ProjectWindowSet* first = s.window->WindowSets().WindowsOf(s.window->Projects().Project(0));
    ASSERT_EQ(first->MadeForm(ProjectWindowKind::Form2), nullptr);
    s.window->MDIForm1_Submenu30_Click(2);
    ASSERT_EQ(first->data->ShownDocumentName(), "Urakan laatusuunnitelma");
    documents::ProjectForm* form = first->Form(ProjectWindowKind::Form2);
    ASSERT_NE(form, nullptr);
    QLabel* name = form->LabelOf(ControlType::RichText, 0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Urakan laatusuunnitelma");
}

} // namespace
