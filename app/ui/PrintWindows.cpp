/*
 * Builds a bundle of pointers and callbacks into the live context, so the print windows read and
 * change the program's own settings instead of a copy; the context must outlive the bundle.
 */
#include "app/ui/PrintWindows.h"

#include "app/AppContext.h"
#include "app/HelpCall.h"
#include "app/ui/WindowPositions.h"

namespace app {

printing::PrintWindowEnv PrintWindowEnvOf(AppContext& ctx) {
    printing::PrintWindowEnv env;
    env.docSelected = &ctx.settings.DocSelected;
    env.previewScale = &ctx.settings.PreviewScale;
    env.help = [&ctx](platform::HelpContext context) { OrivekHelp(ctx, context); };
    env.restorePreviewPosition = [&ctx](QWidget& w) { GetWinPos(ctx.settings, SlotPreview, w); };
    env.storePreviewPosition = [&ctx](const QWidget& w) { UpdateWinPosTable(ctx.settings, SlotPreview, w); };
    return env;
}

} // namespace app
