/*
 * Tries the current row before the selection, so it wins when several rows are selected.
 */
#include "lists/SelectedRow.h"

namespace lists {

int SelectedRow(const ListView& list) {
    if (list.IsSelected(list.CurrentRow()))
        return list.CurrentRow();
    const QVector<int> selected = list.SelectedRows();
    return selected.isEmpty() ? -1 : selected.front();
}

} // namespace lists
