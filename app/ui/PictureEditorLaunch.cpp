#include "app/ui/PictureEditorLaunch.h"

#include "app/AppContext.h"
#include "app/ui/WindowPositions.h"
#include "documents/ui/PictureEditor.h"

namespace app {

int ShowPictureEditor(AppContext& ctx, int pictureKind, project::ProjectData* project, QWidget* parent,
                      const std::function<void()>& logoStored) {
    documents::PictureEditorEnv env;
    env.messages = &ctx.Messages();
    env.fileDialogs = ctx.services.fileDialogs;
    env.clipboard = ctx.services.clipboard;
    env.logo = &ctx.settings.Logo;
    env.logoFile = &ctx.settings.LogoFile;
    env.logoStored = logoStored;
    env.restorePosition = [&ctx](QWidget& w) { GetWinPos(ctx.settings, SlotPictureEditor, w); };
    env.storePosition = [&ctx](const QWidget& w) { UpdateWinPosTable(ctx.settings, SlotPictureEditor, w); };
    return documents::ShowPictureEditor(pictureKind, pictureKind == 1 ? nullptr : project, env, parent);
}

} // namespace app
