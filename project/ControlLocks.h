#pragma once
// The two lock states of a field and of a list, and how each looks. A window's DisableControl and
// EnableControl give a text, drop-down or rich text box the look below, and act only when the field's
// state changes: locking a locked field or unlocking an unlocked one leaves its colours and its
// selection alone. On a change the selection length becomes 0.

#include <QRgb>

#include <optional>

namespace lists {
class ListView;
}

namespace project {

enum class FieldType { TextBox, ComboBox, RichTextBox };

struct FieldLook {
    bool locked = false;
    bool tabStop = true;
    // The system's button-face colour when true, white otherwise.
    bool buttonFaceBackground = false;
    // The text colour; nullopt leaves it, as on a rich text box, whose text keeps its own colours.
    std::optional<QRgb> foreground;
    bool operator==(const FieldLook&) const = default;
};

// Locked: not a tab stop, button face behind dark grey (0x404040) text. Unlocked: a tab stop, black
// on white.
FieldLook LockedFieldLook(FieldType type);
FieldLook UnlockedFieldLook(FieldType type);

// A read-only list stays enabled (it scrolls, takes the focus, selects and copies) but is no tab stop
// and shows the button face; an editable list is a tab stop on white.
struct ListLook {
    bool tabStop = true;
    bool buttonFaceBackground = false;
    bool operator==(const ListLook&) const = default;
};
ListLook ListLookFor(bool readOnly);

// Makes the list read-only ("No edit" in its tag) or editable again. Its kind stays in the list; a
// rule that unlocks a list writes the kind back first all the same, as the list may never have had
// one.
void DisableListView(lists::ListView& list);
void EnableListView(lists::ListView& list);

} // namespace project
