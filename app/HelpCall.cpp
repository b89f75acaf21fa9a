/*
 * Passes the settings' help file and a topic to the help service; without a service it does
 * nothing.
 */
#include "app/HelpCall.h"

#include "app/AppContext.h"

namespace app {

void OrivekHelp(AppContext& ctx, platform::HelpContext context) {
    if (ctx.services.help)
        ctx.services.help->ShowHelp(ctx.settings.HelpFile, context);
}

} // namespace app
