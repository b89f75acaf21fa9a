/*
 * Keeps one window set per open project and finds it by project, child window or form with plain
 * searches through the list. Add makes an empty set that the caller fills with windows; Activated
 * then notes which of them was last at front, and Remove uses that note to choose what comes up
 * after a project goes. The sets are held by pointer, so a reference to one stays valid while
 * others are added or removed.
 */
#include "app/ui/ProjectWindowRegistry.h"

#include "app/Workspace.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <utility>

namespace app {

using project::ProjectData;
using project::ProjectWindowKind;

void ProjectWindowSet::UpdateCaptions() const {
    for (int i = 0; i < 4; ++i) {
        if (windows[i])
            windows[i]->setWindowTitle(data->Caption(ProjectWindowKind(i + 1)));
    }
}

void ProjectWindowSet::MakeFormOf(const QMdiSubWindow* window) {
    // The place in the array gives the kind: a match at index 2 asks for kind 3. Form is called
    // only for its effect of making the form; a window of another set makes nothing.
    const auto it = std::find(windows.begin(), windows.end(), window);
    if (it != windows.end())
        Form(ProjectWindowKind(int(it - windows.begin()) + 1));
}

ProjectWindowRegistry::ProjectWindowRegistry(const Workspace& workspace, QMdiArea& area)
    : workspace(workspace), area(area) {}

ProjectWindowRegistry::~ProjectWindowRegistry() = default;

ProjectWindowSet& ProjectWindowRegistry::Add(ProjectData& project) {
    auto owned = std::make_unique<ProjectWindowSet>();
    owned->data = &project;
    sets.push_back(std::move(owned));
    return *sets.back();
}

void ProjectWindowRegistry::Remove(const ProjectData* project, QObject& windowFilter) {
    auto it = std::find_if(sets.begin(), sets.end(), [project](const auto& s) { return s->data == project; });
    if (it == sets.end())
        return;
    // The set leaves the list before its windows are deleted, so ProjectOf no longer finds it for
    // windows activated meanwhile, while the local pointer keeps it alive to the end.
    std::unique_ptr<ProjectWindowSet> owned = std::move(*it);
    sets.erase(it);
    // The windows shown maximised stay so: a maximised window that goes hands its state on.
    QMdiSubWindow* current = area.currentSubWindow();
    const bool maximized =
        current && current->isMaximized() &&
        std::find(owned->windows.begin(), owned->windows.end(), current) != owned->windows.end();
    // The area activates some other window as each one goes; that is no choice of the user's.
    std::vector<std::pair<ProjectWindowSet*, QMdiSubWindow*>> fronts;
    for (const auto& set : sets)
        fronts.emplace_back(set.get(), set->lastActive);
    for (int i = 3; i >= 0; --i) {
        if (QMdiSubWindow* w = owned->windows[i]) {
            w->removeEventFilter(&windowFilter);
            // removeSubWindow only takes the window out of the area without deleting it; the
            // delete frees it together with the form inside.
            area.removeSubWindow(w);
            delete w;
        }
    }
    for (auto& [set, front] : fronts)
        set->lastActive = front;
    ProjectWindowSet* next = ProjectOf(area.currentSubWindow());
    // Nothing is left to bring forward when no project window is current or its project has never
    // had one at front.
    if (!next || !next->lastActive)
        return;
    if (area.currentSubWindow() != next->lastActive)
        area.setActiveSubWindow(next->lastActive);
    if (maximized)
        next->lastActive->showMaximized();
}

ProjectWindowSet* ProjectWindowRegistry::WindowsOf(const ProjectData* project) const {
    for (const auto& set : sets) {
        if (set->data == project)
            return set.get();
    }
    return nullptr;
}

ProjectWindowSet* ProjectWindowRegistry::ProjectOf(const QWidget* window) const {
    if (!window)
        return nullptr;
    for (const auto& set : sets) {
        for (int i = 0; i < 4; ++i) {
            if (set->windows[i] == window || set->forms[i] == window)
                return set.get();
        }
    }
    return nullptr;
}

ProjectWindowSet* ProjectWindowRegistry::ActiveProject() const {
    return WindowsOf(workspace.Active());
}

ProjectWindowSet* ProjectWindowRegistry::Activated(QMdiSubWindow* window) {
    // A null window, as when the area has no active one, gives no set and leaves the notes as they
    // are.
    ProjectWindowSet* set = ProjectOf(window);
    if (set)
        set->lastActive = window;
    return set;
}

} // namespace app
