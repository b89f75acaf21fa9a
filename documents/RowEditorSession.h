#pragma once
// The row editor's state while it is open: the list it edits, the shown record's row, the values of
// its fields as the window shows them, and what it needs of the program around it. The record
// procedures work on this alone; the window only shows it and hands back what the user typed.

#include "documents/EditorFieldMap.h"
#include "lists/EditEnv.h"
#include "lists/ListFormatting.h"
#include "lists/ListView.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace platform {
class FileDialogs;
class Messages;
class Shell;
} // namespace platform

namespace documents {

// The row editor's fields as values. The window's caption is derived: caption, then " Ei muutettu"
// while no field changed since the last load or store.
struct EditorFields {
    std::array<QString, EditorTextCount> text;
    std::array<QString, EditorComboCount> combo;
    std::array<QStringList, EditorComboCount> items;
    std::array<bool, EditorTextCount> textLocked{};
    std::array<bool, EditorComboCount> comboLocked{};
    // The File items "&Avaa tekninen töyselostus" and "Avaa &viitetiedosto".
    bool openDocumentEnabled = false;
    bool openAttachmentEnabled = false;
    QString caption;
    bool unchanged = true;
    // Status bar panels 1 to 5 (2 and 4 are separators).
    std::array<QString, 5> panels;
    // Asked of the window: focus this drop-down field with its first character selected (-1: none).
    int selectFirstCharacterOf = -1;

    QString Title() const;
};

// Setting a field to a text it does not hold marks the editor changed.
void SetEditorText(EditorFields& fields, int index, const QString& text);
void SetEditorCombo(EditorFields& fields, int index, const QString& text);

struct RowEditorState {
    lists::ListView* EditorListView = nullptr;
    int EditRow = -1;          // the shown record's selected row, 0-based
    bool EditRowIsNew = false; // the shown record was just added and is one unstored row
    bool EnterKeyHandled = false;
};

// What the editor needs of the program: the role, the settings it reads and the services it asks.
struct RowEditorEnv {
    platform::Messages& messages;
    platform::FileDialogs& fileDialogs;
    platform::Shell& shell;
    int programMode = lists::Client;
    lists::FormatSettings format{.AutoFormat = false, .BlankLines = {1, 1, 0, 1, 1, 0}};
    // Shows the row's headings in the main window's status bar.
    std::function<void(const lists::ListView&)> updateCaptionText;
    // The heading index on the list: the chosen heading becomes its selected row.
    std::function<void(lists::ListView&)> showIndex;
};

struct RowEditorSession {
    explicit RowEditorSession(const RowEditorEnv& env) : env(env) {}

    RowEditorState state;
    EditorFields fields;
    EditorFieldMap map;
    RowEditorEnv env;

    lists::ListView& List() const { return *state.EditorListView; }
    QString Tag() const { return state.EditorListView ? state.EditorListView->Tag() : QString(); }
};

// Starts a session on the list: its field map, and every field empty and unlocked.
void BeginSession(RowEditorSession& session, lists::ListView& list);

// The row editor's lock rule on the shown values: locks, the two File items, and the texts the rule
// sets (which mark the editor changed when they change a field).
void EnableControlsForm5(RowEditorSession& session);

// The question before shown edits are dropped: true when the user keeps them (every answer but Yes).
// An unchanged editor asks nothing.
bool FormUnloadCancels(RowEditorSession& session);

} // namespace documents
