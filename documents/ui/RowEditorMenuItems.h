#pragma once
// The row editor's File and View menu items by name, separators included, so that a handler or a rule
// can reach only an item the menu has.

#include <QAction>

#include <array>
#include <cstddef>

namespace documents {

enum class RowEditorFileItem {
    OpenDocument,
    OpenAttachment,
    FirstSeparator,
    BrowseDocument,
    BrowseAttachment,
    SecondSeparator,
    Close,
    Count
};

enum class RowEditorViewItem {
    Previous,
    Next,
    FirstSeparator,
    BackMenu,
    ForwardMenu,
    SecondSeparator,
    PreviousHeading,
    NextHeading,
    Find,
    Count
};

// A menu's actions indexed by its item enum only.
template <typename Item> class MenuItemArray {
public:
    QAction*& operator[](Item item) { return items[std::size_t(item)]; }
    QAction* operator[](Item item) const { return items[std::size_t(item)]; }

private:
    std::array<QAction*, std::size_t(Item::Count)> items{};
};

} // namespace documents
