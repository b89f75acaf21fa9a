#pragma once
// One hook that gives a list of the program its in-place editing and, where rows are exchanged with
// the base lists, its drag and drop. The owner's touched marks what the edit or drop changed.

#include "lists/RowTransfer.h"

#include <functional>

namespace documents {
class ProjectForm;
}
namespace lists {
class ListViewWidget;
}

namespace app {

class MDIForm1;
struct ProjectWindowSet;

// The transfer options of the moment: the mode, the unit price list window's site condition, the
// automatic formatting of the settings.
lists::TransferOptions CurrentTransferOptions(MDIForm1& main);

void AttachListEditing(MDIForm1& main, lists::ListViewWidget& widget, int listKind, bool rowDrag,
                       std::function<void()> touched);

// Every list of a project's window: edited in place; those of the basic- and detailed-information
// windows also take and give rows by dragging. Edits and drops mark that project changed.
void AttachProjectLists(MDIForm1& main, ProjectWindowSet& set, documents::ProjectForm& form);

} // namespace app
