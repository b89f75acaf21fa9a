#pragma once
// Row actions of every list with the program mode's permission rule, the hidden row numbers and
// sorting. None of these marks the project changed; the callers do.

#include "lists/EditEnv.h"
#include "lists/ListView.h"

namespace platform {
class Messages;
}

namespace lists {

// The action asked of the permission rule.
enum ListEditAction : int {
    InsertRowsAction = 1, // insert an empty row before each selected row
    AppendRowAction = 2,  // append an empty row at the end
    DeleteRowsAction = 3, // delete the selected rows
    CutRowsAction = 10,   // copy the selected rows and clear their cells
    CopyRowsAction = 11,
    PasteRowsAction = 12,
    ClearRowsAction = 13, // clear the cells of the selected rows
    EditCellAction = 20,  // edit one cell in place
};

// The refusal message of the program mode (information, OK); the client's refusals are silent.
void ShowDeny(int programMode, platform::Messages& messages);
void ShowDeny(const EditEnv& env);

// The row whose requirement type decides whether the contractor may change a row (0-based): the item
// row of its record, else its level-2 heading, else its level-1 heading, else the row itself.
int PermissionTestRow(const ListView& list, int row);

// Whether the action is allowed on the list in the program mode; a refusal shows ShowDeny once.
// editRow is the row being edited in place (action 20), 0-based. Action 12 reads the clipboard.
bool ListViewEditEnabled(const ListView& list, int action, const EditEnv& env, int editRow = -1);

// Insert (1), append (2) or delete (3) rows when the permission rule allows it.
void ListViewRowEdit(ListView& list, int action, const EditEnv& env);

// Inserts one empty row at index (0-based; RowCount() appends) with every cell up to "Rivi" present;
// with renumber it takes the number of the row it displaces (or the next number at the end).
void AddListViewRow(ListView& list, int index, bool renumber);

// Makes room for a row numbered fromNumber: rows numbered fromNumber or more move up, and rows
// without a number get fromNumber, fromNumber + 1, ... in row order (each row keeps a unique number).
void UpdateRowNumbers(ListView& list, qint64 fromNumber);

// Sorts the rows once, ascending by the column (0-based). Column 0 sorts on "Rivi" (the load order)
// without asking; another column asks first. False when the user declined.
bool SortItems(ListView& list, int column, platform::Messages& messages);
// The sort itself, without the question; the numbers of "Rivi" compare as numbers.
void SortRowsByColumn(ListView& list, int column);

} // namespace lists
