/*
 * Maps a lock state to the colours and tab stop a control shows, and hands a list's lock to the
 * list itself as its read-only flag.
 */
#include "project/ControlLocks.h"

#include "lists/ListView.h"

namespace project {

FieldLook LockedFieldLook(FieldType type) {
    FieldLook look{true, false, true, std::nullopt};
    if (type != FieldType::RichTextBox)
        look.foreground = qRgb(0x40, 0x40, 0x40);
    return look;
}

FieldLook UnlockedFieldLook(FieldType type) {
    FieldLook look{false, true, false, std::nullopt};
    if (type != FieldType::RichTextBox)
        look.foreground = qRgb(0, 0, 0);
    return look;
}

ListLook ListLookFor(bool readOnly) {
    // The first value is the tab stop, the second the button face: a read-only list gives {false,
    // true}.
    return readOnly ? ListLook{false, true} : ListLook{true, false};
}

void DisableListView(lists::ListView& list) {
    list.SetReadOnly(true);
}

void EnableListView(lists::ListView& list) {
    list.SetReadOnly(false);
}

} // namespace project
