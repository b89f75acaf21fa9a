#include "app/Workspace.h"

#include "app/AppContext.h"
#include "app/Captions.h"

#include <algorithm>

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using project::ProjectData;

const QString Workspace::SaveQuestionFilter =
    QStringLiteral("Projektitiedostot (*.rq);;Kaikki tiedostot (*)");

Workspace::Workspace(AppContext& context, QObject* parent) : QObject(parent), ctx(context) {}

Workspace::~Workspace() = default;

ProjectData* Workspace::Project(int i) const {
    return i >= 0 && i < ProjectCount() ? projects[size_t(i)].get() : nullptr;
}

bool Workspace::Contains(const ProjectData* project) const {
    return std::any_of(projects.begin(), projects.end(),
                       [project](const auto& p) { return p.get() == project; });
}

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
    project.SetIdentity(NewProjectBase(++ctx.editing.ProjectCounter), true);
    projects.push_back(std::move(owned));
    emit ProjectAdded(&project);
    SetActive(&project);
    return project;
}

SaveResult Workspace::WriteRqFile(ProjectData&, const QString&) {
    return {false,
            QStringLiteral("Projektia ei voi vielä tallentaa tiedostoon: tallennus ei ole käytettävissä "
                           "tässä versiossa.")};
}

bool Workspace::UnloadProject(ProjectData& project) {
    if (!project.Unchanged()) {
        const MsgAnswer answer =
            ctx.Messages().Show(QStringLiteral("Tiedostoa: ") + project.CaptionBase() +
                                    QStringLiteral("\non muutettu. Tallennetaanko tiedosto:"),
                                MsgButtons::YesNoCancel, MsgIcon::Exclamation, 1);
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer == MsgAnswer::Yes) {
            platform::FileDialogRequest request;
            request.kind = platform::FileDialogRequest::Kind::Save;
            request.filter = SaveQuestionFilter;
            const auto names =
                ctx.services.fileDialogs ? ctx.services.fileDialogs->GetFileNames(request) : std::nullopt;
            if (!names || names->isEmpty() || names->first().isEmpty())
                return false;
            const SaveResult result = WriteRqFile(project, names->first());
            if (!result.saved) {
                // A project is closed only when it was saved; the user learns why it was not.
                ctx.Messages().Show(result.reason, MsgButtons::Ok, MsgIcon::Exclamation);
                return false;
            }
        }
    }
    RemoveProject(project);
    return true;
}

bool Workspace::UnloadAllProjects() {
    while (!projects.empty()) {
        ProjectData* next = active ? active : projects.back().get();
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
    emit ProjectAboutToBeRemoved(&project);
    std::unique_ptr<ProjectData> owned = std::move(*it);
    projects.erase(it);
    if (active == &project)
        SetActive(nullptr);
}

void Workspace::ChangeFormCaptions(ProjectData& project, const QString& newBase, int markUnchanged) {
    project.SetIdentity(ParseFileName(newBase).Base(), markUnchanged == 1);
}

} // namespace app
