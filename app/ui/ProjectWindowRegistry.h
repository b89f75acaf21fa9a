#pragma once
// Which child windows of the frame belong to which open project, and which window of each project was
// last at front. The main window creates the windows; this registry knows them and takes them down.

#include "documents/ui/ProjectForms.h"
#include "project/ProjectData.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QObject;
class QWidget;

namespace app {

class Workspace;

// A project's four child windows, index kind - 1. The child windows exist from the start; the form in
// each is made when it is first needed (its window comes to front or shows a part, or a caller asks for
// it), as making all four would cost the start-up most of its time for windows nobody looks at yet.
struct ProjectWindowSet {
    project::ProjectData* data = nullptr;
    std::array<QMdiSubWindow*, 4> windows{};
    std::array<documents::ProjectForm*, 4> forms{};
    // Makes the form of a kind into its window; set by the main window.
    std::function<void(project::ProjectWindowKind)> makeForm;
    // The window of the set that was last at front: it comes back when the project becomes active again.
    QMdiSubWindow* lastActive = nullptr;

    QMdiSubWindow* Window(project::ProjectWindowKind kind) const { return windows[int(kind) - 1]; }
    // The form of a kind, made first if it was not yet.
    documents::ProjectForm* Form(project::ProjectWindowKind kind) {
        if (!forms[int(kind) - 1] && makeForm)
            makeForm(kind);
        return forms[int(kind) - 1];
    }
    // The form of a kind if it has been made; what is only shown in it is given to it when it is made.
    documents::ProjectForm* MadeForm(project::ProjectWindowKind kind) const { return forms[int(kind) - 1]; }
    // Makes the form of the set's child window, if it was not yet.
    void MakeFormOf(const QMdiSubWindow* window);
    // Gives the four windows the captions of the data's base and mark.
    void UpdateCaptions() const;
};

class ProjectWindowRegistry {
public:
    ProjectWindowRegistry(const Workspace& workspace, QMdiArea& area);
    ~ProjectWindowRegistry();
    ProjectWindowRegistry(const ProjectWindowRegistry&) = delete;
    ProjectWindowRegistry& operator=(const ProjectWindowRegistry&) = delete;

    // A new, empty set for the project, last in the order the sets were made.
    ProjectWindowSet& Add(project::ProjectData& project);
    // Closes and deletes the project's windows (the filter taken off them first, so that closing them
    // asks nothing) and forgets its set. The window that then comes to front is the one of its project
    // that was last at front; a maximised window that went hands its state on to it.
    void Remove(const project::ProjectData* project, QObject& windowFilter);

    ProjectWindowSet* WindowsOf(const project::ProjectData* project) const;
    // The set whose child window or form the widget is; nullptr for any other.
    ProjectWindowSet* ProjectOf(const QWidget* window) const;
    // The set of the workspace's active project.
    ProjectWindowSet* ActiveProject() const;
    // Remembers the window as the last at front of its set; the set, or nullptr for a window of none.
    ProjectWindowSet* Activated(QMdiSubWindow* window);

    // The sets in the order they were made.
    const std::vector<std::unique_ptr<ProjectWindowSet>>& Sets() const { return sets; }

private:
    const Workspace& workspace;
    QMdiArea& area;
    std::vector<std::unique_ptr<ProjectWindowSet>> sets;
};

} // namespace app
