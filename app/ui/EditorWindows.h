#pragma once
// The row editor and the text editor as the main window's menus open them.

#include "documents/TextEditorText.h"

#include <QString>

#include <optional>

class QWidget;

namespace documents {
struct RowEditorHost;
}
namespace lists {
class ListView;
}

namespace app {

class MDIForm1;

// What the row editor takes of the main window: the context's services, mode, formatting, help file and
// date, window slot 5, the status-bar headings, the Edit item "&Lisää luettelosta", the heading index
// and the text editor.
documents::RowEditorHost RowEditorHostOf(MDIForm1& main);

// The row editor on the list's selected record (it refuses a read-only list itself).
void ShowListViewEditor(MDIForm1& main, lists::ListView& list);

// The text editor, modal, by what it edits: the shown text document of the active project, the contract
// quality plan with its template, or the requirement summary (read-only).
void ShowTextEditor(MDIForm1& main, documents::TextEditorMode editorMode);

// The text editor on a row editor's multi-line field, modal over parent: the text of the last
// write-back, or nullopt when nothing was written back (always for a locked field).
std::optional<QString> EditFieldInTextEditor(MDIForm1& main, QWidget& parent, const QString& text,
                                             bool locked);

} // namespace app
