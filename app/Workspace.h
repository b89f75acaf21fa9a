#pragma once
// The open projects, the active one and the flows that only ask questions and touch files: a new
// project, opening, saving and closing one with the save question, the recent files, closing them all
// at exit. Windows follow through the signals; nothing here knows a widget.

#include "app/BaseLists.h"
#include "platform/Services.h"
#include "project/ProjectData.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace app {

using platform::FileDialogKind;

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

    // The file dialog of the program, to open or to save; the extension chooses the filter (an unknown
    // one keeps the previous dialog's). The chosen file, or "" when cancelled; with multiSelect and
    // several files, the folder and the names separated by the character 0. The name field starts
    // with the previous dialog's choice.
    QString ShowCommonDialog(FileDialogKind kind, const QString& extension, bool multiSelect = false);
    // The file chosen in the last dialog ("" when cancelled).
    QString CommonDialogFileName() const { return commonDialogFileName; }

    // True, after telling the user, when fileName is the file of an open project other than except
    // (compared ignoring case).
    bool FileNameInUse(const QString& fileName, const project::ProjectData* except = nullptr);

    // "&Avaa..." (textOnly false) and "Tuo ainostataan teksi..." (true): asks for a file and opens it.
    bool OpenProject(bool textOnly);
    // Opens the recent file at position 0 to 5.
    bool OpenRecentFile(int position);
    // Opens fileName into the active project when it was never saved and is unchanged, otherwise into
    // a new project; a new project made for a file that could not be read is closed again.
    bool OpenFile(const QString& fileName, bool textOnly);
    // Reads the file into target. Only a whole read changes the project: then it carries the file's name
    // (not after a text-only import, whose next save asks for a name), unchanged, and the file is first
    // in the recent files. A failed read says why and leaves target as it was.
    bool ReadRqFile(project::ProjectData& target, const QString& fileName, bool textOnly);

    // "&Tallenna": to the project's own file, asking for a name only when it has none.
    bool SaveProject(project::ProjectData& project);
    // "Tallenna &nimellä...".
    bool SaveProjectAs(project::ProjectData& project);
    // Writes the project file whole. Refused when another open project holds the file. A failed save
    // says why and leaves the old file, the project's name and its unchanged mark as they were. forMail
    // writes the e-mail copy: name, mark and recent files stay as they are.
    SaveResult WriteRqFile(project::ProjectData& project, const QString& fileName, bool forMail = false);

    // Makes the new project a file is opened into; the main window sets it so that the project's
    // windows are shown. Without it NewProject is used.
    std::function<project::ProjectData&()> makeProject;

    // Sets the project's caption base (a caption or a bare path; the suffixes and mark are cut off)
    // and its unchanged state.
    static void ChangeFormCaptions(project::ProjectData& project, const QString& newBase, bool markUnchanged);

    // True while a project file is being read or written, between the two signals below.
    bool FileOperationRunning() const { return fileOperationRunning; }
    void BeginFileOperation();
    void EndFileOperation();

    // The two base lists; they live as long as the workspace.
    BaseList& UnitPriceList() { return unitPriceList; }
    BaseList& RequirementBaseList() { return requirementBaseList; }

signals:
    void ProjectAdded(project::ProjectData* project);
    // Before the project is freed; the windows close here.
    void ProjectAboutToBeRemoved(project::ProjectData* project);
    void ActiveChanged(project::ProjectData* project);

    // A project file is being read or written: menus and toolbar are disabled meanwhile.
    void FileOperationStarted();
    // Percent 0 with the operation's text, then values up to 100 with an empty text.
    void FileOperationProgress(int percent, const QString& text);
    void FileOperationFinished();
    // Before a save: the shown text document goes into its slot.
    void AboutToSave(project::ProjectData* project);
    // A file was read into the project: the windows show its text document and apply their rules.
    void ProjectRead(project::ProjectData* project);
    void RecentFilesChanged();

private:
    AppContext& ctx;
    std::vector<std::unique_ptr<project::ProjectData>> projects;
    project::ProjectData* active = nullptr;
    QString commonDialogFileName;
    bool fileOperationRunning = false;
    QString lastFilter;
    QString previousDialogName;
    BaseList unitPriceList{BaseListKind::UnitPriceList};
    BaseList requirementBaseList{BaseListKind::RequirementBaseList};
};

} // namespace app
