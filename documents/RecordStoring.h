#pragma once
// Writing the row editor's fields back into the record of the list's selected row.

#include "documents/RowEditorSession.h"

namespace documents {

// The value a drop-down field stores: an item chosen from its list loses its bracketed explanation;
// a value typed freely is stored whole.
QString StoredComboValue(const EditorFields& fields, int index);

// Gives the record as many rows as its spread texts have lines (at least one), writes the heading code,
// the drop-down values and the texts, then with browseNext moves on to the next record and loads it.
// Marks the editor unchanged; marks no project changed and formats nothing. With no selected row
// nothing is stored and the editor keeps its changed mark.
void PutEditorToListView(RowEditorSession& session, bool browseNext);

} // namespace documents
