/*
 * Connects the picture editor to the application's services, logo settings and stored window
 * position.
 */
#include "app/ui/PictureEditorLaunch.h"

#include "app/AppContext.h"
#include "app/ui/WindowPositions.h"
#include "documents/ui/PictureEditor.h"

namespace app {

// The logo pointers and the position callbacks refer straight to ctx, so ctx must outlive the
// editor's use of this environment. Both callbacks use the same slot, so the position stored is
// the one restored next time.
documents::PictureEditorEnv PictureEditorEnvOf(AppContext& ctx, const std::function<void()>& logoStored) {
    return documents::PictureEditorEnv{
        .messages = ctx.Messages(),
        .fileDialogs = *ctx.services.fileDialogs,
        .clipboard = *ctx.services.clipboard,
        .logo = &ctx.settings.Logo,
        .logoFile = &ctx.settings.LogoFile,
        .logoStored = logoStored,
        .restorePosition = [&ctx](QWidget& w) { GetWinPos(ctx.settings, SlotPictureEditor, w); },
        .storePosition = [&ctx](const QWidget& w) { UpdateWinPosTable(ctx.settings, SlotPictureEditor, w); },
    };
}

// Kind 1 gets no project even if the caller passes one; the other kinds get the caller's pointer
// unchanged, null included. The editor's result is returned as it is.
int ShowPictureEditor(AppContext& ctx, int pictureKind, project::ProjectData* project, QWidget* parent,
                      const std::function<void()>& logoStored) {
    return documents::ShowPictureEditor(pictureKind, pictureKind == 1 ? nullptr : project,
                                        PictureEditorEnvOf(ctx, logoStored), parent);
}

} // namespace app
