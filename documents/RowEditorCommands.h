#pragma once
// The row editor's commands, each named by its command key, and the two record operations only they
// use: adding a record and deleting one.

#include "documents/RowEditorSession.h"

namespace documents {

enum class EditorCommandResult {
    Done,       // the command ran here (or refused)
    WindowOnly, // "Close", the clipboard commands, "Edit" and "Select all" act on the window's widgets
    Unknown,    // no such command: nothing happens
};

// Runs one command on the session. Commands that leave an edited record ask the save question first.
EditorCommandResult EditorCommand(RowEditorSession& session, const QString& key);

// The requirement list refuses to store a record without a number: false after the message.
bool NumberCheck(RowEditorSession& session);
// The contractor may give only type 3 requirements in the project's requirement list: true, after the
// message, when the unlocked type field begins with "1" or "2".
bool ContractorTypeRefuses(RowEditorSession& session);

// Inserts an empty row before the current record (atEnd: at the end; duplicate: a copy of the fields
// after the current record), selects it and shows it. Without a selected row the row is appended.
void AddEditorRow(RowEditorSession& session, bool atEnd, bool duplicate);
// Deletes the current record with all its rows and shows the one that takes its place.
void DeleteEditorRow(RowEditorSession& session);

} // namespace documents
