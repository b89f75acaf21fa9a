#pragma once
// Dragging rows between a base list and the matching project list: when a move starts a drag, which
// list accepts the rows, and what transfer a drop runs.

#include "lists/ListView.h"

namespace lists {

// The drag threshold in twips, squared: the pointer must move further than this from the mouse-down.
inline constexpr int DragThresholdSquared = 1000;

// Whether a move with the buttons (only the left alone counts) from the mouse-down point starts a drag.
bool StartsDrag(Qt::MouseButtons buttons, int downX, int downY, int x, int y);

// Whether the target list takes rows dragged from the source: the four transfer pairs, never a list
// marked "No edit", never one list of a kind into another of the same kind.
bool DropAllowed(const ListView& target, const ListView& source);

// The transfer a drop runs: on a row (0-based) at that row without headings when Shift alone was held
// as the drag began, else by headings; below the last row (row -1) at the end.
struct DropTransfer {
    int insertAt = 0;
    int mode = 0;
};
// dragShift: the shift state as the drag began (1 Shift, 2 Ctrl, 4 Alt, summed).
DropTransfer DropTransferFor(const ListView& target, int dropRow, int dragShift);

} // namespace lists
