#include "app/HelpCall.h"

#include "app/AppContext.h"

namespace app {

void OrivekHelp(AppContext& ctx, int contextId) {
    if (contextId == 0)
        contextId = 200;
    if (ctx.services.help)
        ctx.services.help->ShowHelp(ctx.settings.HelpFile, contextId);
}

} // namespace app
