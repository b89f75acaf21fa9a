#pragma once
// What a lock rule decides, as data the windows apply: which field is locked, which list is read-only,
// which menu item or button is enabled and which field gets a new text. Rules never touch a widget; a
// window walks the entries and applies each to its own control.

#include "project/MenuItems.h"

#include <QString>

#include <optional>
#include <vector>

namespace project {

// A window's control arrays: Text1, Combo1, ListView1, RichTextBox1.
enum class ControlKind { Text, Combo, List, RichText };

// For a field (text, drop-down or rich text box) Locked cannot be typed into; for a list Locked is
// read-only: its tag reads "No edit" until a rule makes it editable again.
enum class LockState { Unlocked, Locked };

struct ControlState {
    ControlKind kind = ControlKind::Text;
    int index = 0;
    LockState state = LockState::Unlocked;
    // Lists only: the kind tag the rule writes back before it makes the list editable; empty leaves
    // the tag as it is.
    QString kindTag;
    bool operator==(const ControlState&) const = default;
};

// Menus and buttons the rules enable, by owner. Indices are those the windows' handlers receive:
// MainMenu, FileMenu, EditMenu and ViewMenu those of project/MenuItems.h, Toolbar counts the main
// window's toolbar buttons from 1 with the separators (ToolbarButton below).
enum class CommandGroup {
    MainMenu,              // the main window's top-level menus (MainMenuIndex)
    FileMenu,              // "&Tiedosto" items (FileMenuItem)
    EditMenu,              // "&Muokkaa" items (EditMenuItem)
    ViewMenu,              // "&Näytä" items (ViewMenuItem)
    Toolbar,               // the main window's toolbar (ToolbarButton; ToolbarButtonKey gives the key)
    RowEditorFileMenu,     // the row editor's File items (RowEditorFileItem)
    UnitPriceListEditMenu, // the unit price list window's Edit items (UnitPriceListEditItem)
    UnitPriceListButton,   // the unit price list window's Command1 buttons (UnitPriceListButtonIndex)
};

struct CommandState {
    CommandGroup group = CommandGroup::MainMenu;
    int index = 0;
    bool enabled = true;
    bool operator==(const CommandState&) const = default;
};

// A field's text that a rule sets (only the row editor's rule does).
struct FieldText {
    ControlKind kind = ControlKind::Combo;
    int index = 0;
    QString text;
    bool operator==(const FieldText&) const = default;
};

// One rule's decisions, in the order the rule makes them. Controls and commands that a rule does not
// name are left as they are; each control or command appears at most once.
struct ControlStates {
    std::vector<CommandState> commands;
    std::vector<ControlState> controls;
    std::vector<FieldText> texts;

    // nullopt when the rule leaves the control, command or text as it is.
    std::optional<LockState> Lock(ControlKind kind, int index) const;
    std::optional<bool> Enabled(CommandGroup group, int index) const;
    std::optional<QString> TextOf(ControlKind kind, int index) const;

    // Sets (or replaces) one entry, keeping the position of the first setting.
    void SetCommand(CommandGroup group, int index, bool enabled);
    void SetLock(ControlKind kind, int index, LockState state, const QString& kindTag = {});
    void SetText(ControlKind kind, int index, const QString& text);
};

// The toolbar buttons by position, counted from 1 with the separators.
namespace ToolbarButton {
enum : int {
    New = 2,
    Open = 3,
    Save = 4,
    Cut = 6,
    Copy = 7,
    Paste = 8,
    Del = 9,
    Print = 12,
    Bridge = 14,
    Rulers = 15,
    Card = 16,
    Dynamite = 17,
    Find = 19
};
}
// The key ("Save", "Dynamite", ...) of a toolbar button by position, as the main window names its
// buttons; empty for a separator or a position past the last button.
QString ToolbarButtonKey(int button);

// The row editor's File items "&Avaa tekninen töyselostus" and "Avaa &viitetiedosto".
namespace RowEditorFileItem {
enum : int { OpenWorkDescription = 0, OpenReferenceFile = 1 };
}
// The unit price list window's add commands.
namespace UnitPriceListEditItem {
enum : int { Add = 0, AddWithQuantity = 1 }; // "Lisää", "Lisää &määräten..."
}
namespace UnitPriceListButtonIndex {
enum : int { Add = 0 }; // "Lisää (Ctrl+A)"
}

} // namespace project
