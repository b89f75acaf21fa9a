#pragma once
// How the row editor is set up for a list (labels, item lists, used and hidden fields, menu states)
// and where its fields go when the window is resized.

#include "documents/EditorFieldMap.h"
#include "lists/ListView.h"

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace documents {

struct RowEditorSession;

// SubMenu1 items 3 to 6 by index.
namespace EditorEditItem {
enum : int { New = 0, Duplicate, NewToEnd, Delete, Count };
}
// Items of the browse submenus SubMenu20 and SubMenu21 (an item k browses by code k + 2).
constexpr int BrowseMenuItemCount = 19;

struct EditorLayout {
    std::array<QString, EditorTextCount> textLabel;   // Label2(k): the column header as it is
    std::array<bool, EditorTextCount> textUsed{};     // unused text fields are locked
    std::array<QString, EditorComboCount> comboLabel; // Label1(k): the header less trailing spaces
    std::array<bool, EditorComboCount> comboVisible{};
    std::array<QStringList, EditorComboCount> comboItems;

    // SubMenu0 items 0, 1, 3, 4 (open and browse for the two files).
    bool fileItems = false;
    bool checkButton = false;  // toolbar "Check and browse next"
    bool findButton = false;   // toolbar "Find"
    bool headingItems = false; // SubMenu2 items 6, 7, 8
    bool criteriaMenus = true; // SubMenu2 items 3 and 4, the two browse submenus
    std::array<bool, BrowseMenuItemCount> criteriaItems{};
    std::array<QString, EditorEditItem::Count> editCaptions;
};

// The layout for the list in the program mode; partNumbering is the active project's part numbering
// list (nullptr without a project) for the "RAK. OSA" items.
EditorLayout MakeEditorLayout(const lists::ListView& list, const EditorFieldMap& map, int programMode,
                              const QDate& today, const lists::ListView* partNumbering);

// Puts the layout's starting state into the session's fields: unused text fields locked, the item
// lists, the two File items.
void ApplyEditorLayout(RowEditorSession& session, const EditorLayout& layout);

// The resize layout, in twips.
struct EditorResizeInput {
    double innerWidth = 0;
    double innerHeight = 0;
    double outerHeight = 0;
    double frameHeight = 2475;
    double statusBarHeight = 255;
    double toolbarHeight = 360;
    double labelWidth = 0; // the widest Label1 caption in the window's font
};

struct EditorGeometry {
    bool textsPlaced = false; // false: the window is too small and nothing moves
    std::array<QRect, EditorTextCount> text;
    std::array<QPoint, EditorTextCount> textLabel;
    QRect frame;             // left, top, width; its height stays
    bool gridPlaced = false; // false: the drop-down grid keeps its places
    std::array<int, EditorComboCount> labelLeft{};
    std::array<int, EditorComboCount> comboLeft{};
    int comboWidth = 0;
};
EditorGeometry EditorResizeLayout(const EditorResizeInput& in);

// The drop-down grid's fixed tops inside the frame.
inline int ComboTop(int k) {
    return 180 + 360 * (k / 3);
}
inline int ComboLabelTop(int k) {
    return 240 + 360 * (k / 3);
}

} // namespace documents
