#include "app/ui/EditorWindows.h"

// Stand-ins until the row editor and the text editor are built; remove this file with their own.

namespace app {

void ShowListViewEditor(MDIForm1&, lists::ListView&) {}

void ShowTextEditor(MDIForm1&, int) {}

} // namespace app
