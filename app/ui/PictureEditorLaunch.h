#pragma once
// The picture editor as the settings dialog's "Hae..." and the card buttons open it.

#include <functional>

class QWidget;

namespace documents {
struct PictureEditorEnv;
}
namespace project {
class ProjectData;
}

namespace app {

class AppContext;

// What the picture editor takes of the program: the context's services, the logo and its file in the
// settings, window slot 13; logoStored runs after a new logo was stored.
documents::PictureEditorEnv PictureEditorEnvOf(AppContext& ctx, const std::function<void()>& logoStored = {});

// Opens the picture editor on a picture kind: 1 the logo of the printouts (project is not used), 2 to
// 7 the card pictures of the project. logoStored runs after a new logo was stored. Returns the editor's
// picture kind result (negative when the picture was replaced or deleted).
int ShowPictureEditor(AppContext& ctx, int pictureKind, project::ProjectData* project, QWidget* parent,
                      const std::function<void()>& logoStored = {});

} // namespace app
