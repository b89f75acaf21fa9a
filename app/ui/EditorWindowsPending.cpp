#include "app/ui/EditorWindows.h"

// Stand-in until the row editor is built; remove this file with its own.

namespace app {

void ShowListViewEditor(MDIForm1&, lists::ListView&) {}

} // namespace app
