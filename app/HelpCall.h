#pragma once
// The program's help at a context id, for the windows that have a help button.

namespace app {

class AppContext;

// Opens the help file of the settings at the context id; 0 means the user's guide, 200.
void OrivekHelp(AppContext& ctx, int contextId);

} // namespace app
