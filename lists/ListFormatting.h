#pragma once
// Automatic list formatting: the set numbers of blank rows between headings and text rows, at the top
// and one at the end, then "Rivi" renumbered 1 to n in row order.

#include "lists/ListView.h"

#include <array>

namespace lists {

// Classes of rows as formatting sees them.
enum class FormatRowClass {
    Level1Heading,
    CapitalRow,
    Level2Heading,
    RemarkRow,
    TextRow,
    BlankRow,
    PassedOver
};
FormatRowClass FormatClassOf(const ListView& list, int row);

// The formatting settings: whether project lists are formatted after each change, and the six
// blank-row counts.
struct FormatSettings {
    bool AutoFormat = true;
    std::array<int, 6> BlankLines{1, 1, 0, 1, 1, 0};
    bool operator==(const FormatSettings&) const = default;
};

// Blank-row counts above this are taken as this many.
inline constexpr int MaxBlankLines = 1000;

// Formats rows firstRow to lastRow (0-based; lastRow -1: the last row); the blank rows at the top are set
// only when firstRow is 0. blankLines are the six counts of the settings. Asks no permission and marks
// nothing changed.
void FormatListView(ListView& list, const std::array<int, 6>& blankLines, int firstRow = 0, int lastRow = -1);

} // namespace lists
