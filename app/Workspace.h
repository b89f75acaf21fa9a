#pragma once
// The open projects, the active one and the flows that only ask questions and touch files: a new
// project, closing one with the save question, closing them all at exit. Windows follow through the
// signals; nothing here knows a widget.

#include "app/BaseLists.h"
#include "project/ProjectData.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace app {

class AppContext;

// What a save did: saved, or the reason it did not, in Finnish.
struct SaveResult {
    bool saved = false;
    QString reason;
};

class Workspace : public QObject {
    Q_OBJECT
public:
    explicit Workspace(AppContext& context, QObject* parent = nullptr);
    ~Workspace() override;

    int ProjectCount() const { return int(projects.size()); }
    project::ProjectData* Project(int i) const;
    bool Contains(const project::ProjectData* project) const;

    // The active project: the one of the active child window; nullptr when none is active.
    project::ProjectData* Active() const { return active; }
    void SetActive(project::ProjectData* project);

    // Adds a project named "Projekti" and the run's next number, unchanged, and makes it active.
    project::ProjectData& NewProject();

    // Closes the project, first asking whether to save it when it is changed. False when the user
    // cancelled or the save failed: the project stays open.
    bool UnloadProject(project::ProjectData& project);
    // Closes every project, the active one first, each with the save question; false as soon as one
    // stays open.
    bool UnloadAllProjects();
    // Closes a project without a question.
    void RemoveProject(project::ProjectData& project);

    // Writes the project file; until the project file writer exists, nothing is saved and the
    // reason says so.
    SaveResult WriteRqFile(project::ProjectData& project, const QString& fileName);

    // Sets the project's caption base (a caption or a bare path; the suffixes and mark are cut off)
    // and its unchanged state (markUnchanged 1: unchanged).
    static void ChangeFormCaptions(project::ProjectData& project, const QString& newBase, int markUnchanged);

    static const QString SaveQuestionFilter;

    // The two base lists; they live as long as the workspace.
    BaseList& UnitPriceList() { return unitPriceList; }
    BaseList& RequirementBaseList() { return requirementBaseList; }

signals:
    void ProjectAdded(project::ProjectData* project);
    // Before the project is freed; the windows close here.
    void ProjectAboutToBeRemoved(project::ProjectData* project);
    void ActiveChanged(project::ProjectData* project);

private:
    AppContext& ctx;
    std::vector<std::unique_ptr<project::ProjectData>> projects;
    project::ProjectData* active = nullptr;
    BaseList unitPriceList{BaseListKind::UnitPriceList};
    BaseList requirementBaseList{BaseListKind::RequirementBaseList};
};

} // namespace app
