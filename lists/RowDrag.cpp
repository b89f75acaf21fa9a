/*
 * Decides from pointer distance, list tags and drop position whether a drag starts, is accepted,
 * and where its rows go.
 */
#include "lists/RowDrag.h"

#include "lists/RowTransfer.h"

namespace lists {

bool StartsDrag(Qt::MouseButtons buttons, int downX, int downY, int x, int y) {
    if (buttons != Qt::LeftButton)
        return false;
    // Widened before subtracting, so distant points cannot overflow int. Straight moves of 31
    // twips (961) stay below the threshold; 32 (1024) pass it.
    const qint64 dx = qint64(downX) - x;
    const qint64 dy = qint64(downY) - y;
    return dy * dy + dx * dx > DragThresholdSquared;
}

bool DropAllowed(const ListView& target, const ListView& source) {
    if (&target == &source || target.Tag() == source.Tag())
        return false;
    return TransferPair(target.Tag(), source.Tag());
}

DropTransfer DropTransferFor(const ListView& target, int dropRow, int dragShift) {
    if (dropRow < 0 || dropRow >= target.RowCount())
        return {target.RowCount(), TransferAtEnd};
    return {dropRow, dragShift == 1 ? TransferAtRow : TransferByHeadings};
}

} // namespace lists
