#pragma once
// The row a list's actions start from, one rule for every caller.

#include "lists/ListView.h"

namespace lists {

// The current row when it is selected, else the first selected row; -1 when no row is selected.
int SelectedRow(const ListView& list);

} // namespace lists
