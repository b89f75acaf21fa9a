/*
 * Owns the open projects and carries out creating, opening, saving and closing them. A file name
 * comes from the shared file dialog or the recent-files list, is compared with the files already
 * open, and then goes to the project reader or writer between start, progress and finish signals.
 * Success updates the recent files and usually the project's identity; failure is shown in a
 * message and returned to the caller. The active project is a plain pointer into the owned list,
 * so it has to be cleared before its project is destroyed.
 */
#include "app/Workspace.h"

#include "app/AppContext.h"
#include "app/Captions.h"
#include "app/FileDialogFilters.h"
#include "app/RecentFiles.h"
#include "project/ProjectFile.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using project::ProjectData;

namespace {

const QString GeneralSection = QStringLiteral("General");

// The company text of the settings as the company boxes hold it: four rows, always three CR LF.
QString CompanyText(const ProgramSettings& settings) {
    const auto& rows = settings.OfficeText;
    return rows[0] + QStringLiteral("\r\n") + rows[1] + QStringLiteral("\r\n") + rows[2] +
           QStringLiteral("\r\n") + rows[3];
}

} // namespace

Workspace::Workspace(AppContext& context, QObject* parent) : QObject(parent), ctx(context) {}

Workspace::~Workspace() = default;

// An index outside the list gives nullptr, so callers can probe without checking the count first.
ProjectData* Workspace::Project(int i) const {
    return i >= 0 && i < ProjectCount() ? projects[size_t(i)].get() : nullptr;
}

bool Workspace::Contains(const ProjectData* project) const {
    return std::any_of(projects.begin(), projects.end(),
                       [project](const auto& p) { return p.get() == project; });
}

// A project that isn't in the list is treated as none, so active never takes a pointer the
// workspace doesn't own. The signal goes out only on a real change.
void Workspace::SetActive(ProjectData* project) {
    if (project && !Contains(project))
        project = nullptr;
    if (project == active)
        return;
    active = project;
    emit ActiveChanged(active);
}

ProjectData& Workspace::NewProject() {
    auto owned = std::make_unique<ProjectData>();
    ProjectData& project = *owned;
    // The counter only grows, so closing a project doesn't free its number for the next one.
    project.SetIdentity(NewProjectBase(++ctx.editing.ProjectCounter), true);
    // The project must be in the list before SetActive, which would otherwise take it for a
    // foreign one and clear the active project.
    projects.push_back(std::move(owned));
    // Sent before ActiveChanged, so listeners hear of the project before it becomes active.
    emit ProjectAdded(&project);
    SetActive(&project);
    return project;
}

// Returns an empty text on cancel and also when no dialog service is set. The chosen name is kept
// in commonDialogFileName as well, which is cleared first so that a cancel leaves no old name
// there.
QString Workspace::ShowCommonDialog(FileDialogKind kind, const QString& extension, bool multiSelect) {
    commonDialogFileName.clear();
    const QString filter = CommonDialogFilter(extension);
    // An extension without a filter of its own leaves the previous filter in use.
    if (!filter.isNull())
        lastFilter = filter;
    platform::FileDialogRequest request;
    request.kind = kind;
    request.filter = lastFilter;
    request.fileName = previousDialogName;
    // Saving always asks for one name, whatever the caller passed.
    request.multiSelect = kind == FileDialogKind::Open && multiSelect;
    request.overwritePrompt = true;
    const auto names =
        ctx.services.fileDialogs ? ctx.services.fileDialogs->GetFileNames(request) : std::nullopt;
    if (!names || names->isEmpty() || names->first().isEmpty())
        return {};
    if (names->size() == 1) {
        commonDialogFileName = names->first();
    } else {
        // Several files: the folder, then each name, separated by the character 0.
        commonDialogFileName = project::FolderOf(names->first());
        for (const QString& name : *names)
            commonDialogFileName += QChar(0) + name.mid(project::FolderOf(name).size());
    }
    // Reached only after a choice, so a cancelled dialog keeps the earlier suggestion for next
    // time.
    previousDialogName = names->first();
    return commonDialogFileName;
}

// Tells the user itself when the name is taken, so callers just stop. A save passes its own
// project as the exception, or saving over its own file would be refused.
bool Workspace::FileNameInUse(const QString& fileName, const ProjectData* except) {
    const QString wanted = fileName.toUpper();
    for (const auto& p : projects) {
        // A project without a file has only a "Projekti" name, which can't clash with a path.
        if (p.get() == except || !p->HasFile())
            continue;
        // Compared in upper case, so names that differ only in letter case count as the same file.
        if (p->CaptionBase().toUpper() == wanted) {
            ctx.Messages().Show(QStringLiteral("Tiedosto:") + p->CaptionBase() +
                                    QStringLiteral("\non jo avoinna."),
                                MsgButtons::Ok, MsgIcon::Information);
            return true;
        }
    }
    return false;
}

bool Workspace::OpenProject(bool textOnly) {
    const QString fileName = ShowCommonDialog(FileDialogKind::Open, QStringLiteral(".rq"));
    if (fileName.isEmpty() || FileNameInUse(fileName))
        return false;
    return OpenFile(fileName, textOnly);
}

bool Workspace::OpenRecentFile(int position) {
    const QStringList& recent = ctx.settings.RecentFiles;
    if (position < 0 || position >= recent.size() || recent[position].isEmpty())
        return false;
    commonDialogFileName = recent[position];
    const QString fileName = commonDialogFileName;
    if (FileNameInUse(fileName))
        return false;
    if (!QFileInfo::exists(fileName)) {
        // The entry stays in the list.
        ctx.Messages().Show(QStringLiteral("Tiedostoa:\r\n") + fileName + QStringLiteral("\r\nei löydy."),
                            MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return OpenFile(fileName, false);
}

bool Workspace::OpenFile(const QString& fileName, bool textOnly) {
    // The active project is reused only when it has no file and no changes, as an untouched new
    // one; otherwise its data would be overwritten by the file.
    ProjectData* target = active;
    bool created = false;
    if (!target || target->HasFile() || !target->Unchanged()) {
        // Either way the project must end up in this workspace's list, because RemoveProject
        // ignores one that isn't there.
        target = makeProject ? &makeProject() : &NewProject();
        created = true;
    }
    // Listeners run while the file is read; the guarded pointer becomes null if one of them
    // destroys the project, and the clean-up below is then skipped.
    const QPointer<ProjectData> guard(target);
    if (ReadRqFile(*target, fileName, textOnly))
        return true;
    // No half-read project stays under the file's name: the windows made for it close again.
    if (created && guard)
        RemoveProject(*guard);
    return false;
}

bool Workspace::ReadRqFile(ProjectData& target, const QString& fileName, bool textOnly) {
    // Marks the edits made by loading for the rest of the program; it is cleared before the finish
    // signal, on success and failure alike.
    ctx.editing.FileLoading = true;
    BeginFileOperation();
    emit FileOperationProgress(0, QStringLiteral("Lataa tiedostoa..."));
    QString error;
    const bool read = project::ReadRqFile(
        target, fileName, textOnly,
        [this](int percent, const QString& text) { emit FileOperationProgress(percent, text); }, &error);
    ctx.editing.FileLoading = false;
    emit FileOperationProgress(100, QString());
    EndFileOperation();
    if (!read) {
        // Shown after the operation has ended, so the message doesn't wait on screen while the
        // workspace still counts as busy.
        ctx.Messages().Show(QStringLiteral("Tiedostoa ei voitu avata:\r\n") + fileName +
                                QStringLiteral("\r\n") + error,
                            MsgButtons::Ok, MsgIcon::None);
        return false;
    }
    if (UpdateRecentFiles(ctx.settings.RecentFiles, fileName))
        emit RecentFilesChanged();
    // The text-only import keeps the project unnamed: its pictures were not read, so the next save asks
    // for a name instead of overwriting the file without them.
    // Its data are stored nowhere under its name yet, so it counts as changed: closing it asks, and the
    // next open does not take its windows as those of an untouched new project.
    if (textOnly)
        target.Touch();
    else
        ChangeFormCaptions(target, fileName, true);
    // Sent last, when the project already has its final name and changed state.
    emit ProjectRead(&target);
    return true;
}

// A project with a file is written back to it without a dialog; only one that was never saved asks
// for a name.
bool Workspace::SaveProject(ProjectData& project) {
    QString fileName = project.CaptionBase();
    commonDialogFileName = fileName;
    if (!project.HasFile()) {
        fileName = ShowCommonDialog(FileDialogKind::Save, QStringLiteral(".rq"));
        if (fileName.isEmpty())
            return false;
    }
    return WriteRqFile(project, fileName).saved;
}

bool Workspace::SaveProjectAs(ProjectData& project) {
    const QString fileName = ShowCommonDialog(FileDialogKind::Save, QStringLiteral(".rq"));
    if (fileName.isEmpty())
        return false;
    return WriteRqFile(project, fileName).saved;
}

SaveResult Workspace::WriteRqFile(ProjectData& project, const QString& fileName, bool forMail) {
    // The reason stays empty because FileNameInUse has already shown its message. A mail copy
    // doesn't become the project's file, so its name isn't checked.
    if (!forMail && FileNameInUse(fileName, &project))
        return {false, QString()};
    // Sent before the company text and the file are written, so what a directly connected handler
    // puts into the project is saved too.
    emit AboutToSave(&project);
    // The saving role's company box gets the company text of the settings; given back if the save fails.
    int companyBox = -1;
    if (ctx.settings.ProgramMode == Designer)
        companyBox = project::Form1Text::YritysSuunnittelija;
    else if (ctx.settings.ProgramMode == Contractor)
        companyBox = project::Form1Text::YritysUrakoitsija;
    // Kept so that a failed save can put back what the box held.
    const QString oldCompany = project.form1.Text(companyBox);
    if (companyBox >= 0)
        project.form1.SetText(companyBox, CompanyText(ctx.settings));

    BeginFileOperation();
    emit FileOperationProgress(0, QStringLiteral("Tallentaa tiedostoa..."));
    SaveResult result;
    QString error;
    result.saved = project::WriteRqFile(
        project, fileName, QStringLiteral(ORIVEK_VERSION), forMail,
        [this](int percent, const QString& text) { emit FileOperationProgress(percent, text); }, &error);
    emit FileOperationProgress(100, QString());
    EndFileOperation();

    // A mail copy changes neither the recent files nor the project's name and changed state.
    if (result.saved && !forMail) {
        if (UpdateRecentFiles(ctx.settings.RecentFiles, fileName))
            emit RecentFilesChanged();
        ChangeFormCaptions(project, fileName, true);
    } else if (!result.saved) {
        if (companyBox >= 0)
            project.form1.SetText(companyBox, oldCompany);
        result.reason =
            QStringLiteral("Tiedostoa ei voitu tallentaa:\r\n") + fileName + QStringLiteral("\r\n") + error;
        ctx.Messages().Show(result.reason, MsgButtons::Ok, MsgIcon::None);
    }
    // The remembered drop-down values are offered to the next new project.
    if (ctx.services.settingsStore) {
        using namespace project::Form1Combo;
        const std::pair<const char*, int> remembered[] = {{"DefaultComboData_0", KustannusIndeksi},
                                                          {"DefaultComboData_1", LaatiSuunnittelija},
                                                          {"DefaultComboData_2", TarkastiSuunnittelija},
                                                          {"DefaultComboData_3", LaatiUrakoitsija},
                                                          {"DefaultComboData_4", TarkastiUrakoitsija}};
        for (const auto& [key, combo] : remembered)
            ctx.Store().SaveSetting(GeneralSection, QString::fromLatin1(key), project.form1.ComboText(combo));
    }
    return result;
}

// False means the project is still open: the user cancelled the question or the dialog, or the
// save failed. Answering No goes straight on to removal, and the changes are lost.
bool Workspace::UnloadProject(ProjectData& project) {
    if (!project.Unchanged()) {
        const MsgAnswer answer =
            ctx.Messages().Show(QStringLiteral("Tiedostoa: ") + project.CaptionBase() +
                                    QStringLiteral("\non muutettu. Tallennetaanko tiedosto:"),
                                MsgButtons::YesNoCancel, MsgIcon::Exclamation, 1);
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer == MsgAnswer::Yes) {
            // The dialog is shown always, also for a project that has a file.
            const QString fileName = ShowCommonDialog(FileDialogKind::Save, QStringLiteral(".rq"));
            if (fileName.isEmpty())
                return false;
            // A project is closed only when it was saved; the save has said why it was not.
            if (!WriteRqFile(project, fileName).saved)
                return false;
        }
    }
    RemoveProject(project);
    return true;
}

// Each round closes one project, the active one or else the last added, so the loop ends when the
// list is empty. A refusal stops it; projects closed before that stay closed.
bool Workspace::UnloadAllProjects() {
    while (!projects.empty()) {
        ProjectData* next = active ? active : projects.back().get();
        // Made active first, so that the question about saving concerns the project in front.
        SetActive(next);
        if (!UnloadProject(*next))
            return false;
    }
    return true;
}

void Workspace::RemoveProject(ProjectData& project) {
    auto it =
        std::find_if(projects.begin(), projects.end(), [&](const auto& p) { return p.get() == &project; });
    if (it == projects.end())
        return;
    // Sent while the project is still in the list and its data are whole.
    emit ProjectAboutToBeRemoved(&project);
    // Ownership moves to a local, so the project outlives the erase and the ActiveChanged signal
    // and is destroyed only on return.
    std::unique_ptr<ProjectData> owned = std::move(*it);
    projects.erase(it);
    if (active == &project)
        SetActive(nullptr);
}

void Workspace::BeginFileOperation() {
    // Set before the signal, so listeners already find the operation running; EndFileOperation
    // clears it in the same order.
    fileOperationRunning = true;
    emit FileOperationStarted();
}

void Workspace::EndFileOperation() {
    fileOperationRunning = false;
    emit FileOperationFinished();
}

void Workspace::ChangeFormCaptions(ProjectData& project, const QString& newBase, bool markUnchanged) {
    // Sets name and changed state in one call, so a caption never shows the new name with the old
    // state.
    project.SetIdentity(ParseFileName(newBase).Base(), markUnchanged);
}

} // namespace app
