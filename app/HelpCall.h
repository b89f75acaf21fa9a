#pragma once
// The program's help at a context id, for the windows that have a help button.

#include "platform/Services.h"

namespace app {

class AppContext;

// Opens the help file of the settings at the topic.
void OrivekHelp(AppContext& ctx, platform::HelpContext context);

} // namespace app
