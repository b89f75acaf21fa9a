#pragma once
// Putting a list record into the row editor, and moving the list's selection between records.

#include "documents/RowEditorSession.h"
#include "lists/HeadingStructure.h"

namespace documents {

// The rows a record covers: its first row and count (count 0: none).
struct RecordRows {
    int first = -1;
    int count = 0;
};
// The record that holds a row: the item record, else the level-2 heading's rows, else the level-1
// heading's rows; none when the row has no structure around it.
RecordRows RecordOf(const lists::CaptionInfo& info);

// A column of the record's rows joined with CR LF: k rows give k - 1 line breaks.
QString JoinColumn(const lists::ListView& list, const RecordRows& rows, int column);

// Loads the record holding the list's selected row into the fields, sets the caption and panels,
// shows the headings in the main window, applies the lock rule and marks the editor unchanged.
// False, with nothing changed, when no row is selected.
bool ImportToEditor(RowEditorSession& session);

// Moves the selection step rows (negative: up). False when no row is selected, step is 0 or the
// target lies outside the list; the selection then stays.
bool BrowseRow(RowEditorSession& session, int step);

} // namespace documents
