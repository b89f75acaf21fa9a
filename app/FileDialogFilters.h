#pragma once
// The filters of the program's file dialogs, chosen by the extension the caller names.

#include <QString>

namespace app {

// The filter in the "description|pattern|..." form of the dialog, texts as the program shows them;
// a null string for an extension without a filter of its own.
QString CommonDialogFilterText(const QString& extension);
// The same filter for a Qt file dialog: entries joined by ";;", each description followed by its
// patterns in parentheses unless it ends with them already.
QString CommonDialogFilter(const QString& extension);

} // namespace app
