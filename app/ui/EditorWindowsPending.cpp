#include "app/ui/EditorWindows.h"

// Stand-ins until the text editor is built; remove this file with it.

namespace app {

void ShowTextEditor(MDIForm1&, int) {}

std::optional<QString> EditFieldInTextEditor(MDIForm1&, QWidget&, int, const QString&, bool) {
    return std::nullopt;
}

} // namespace app
