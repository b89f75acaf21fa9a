/*
 * Turns clicks, keys and focus changes into edits of a list's cells. EditListView puts the box
 * over the cell at EditRow and EditCol, PutToListView writes its text back, and EditKeyCode and
 * NextLine then move on to another cell or row. The focus may leave the box in the middle of a key
 * handler, so boxOpen, busy, movingFocus and EditNextLineDone tell BoxLostFocus whether to ignore
 * the loss, store the text or just close. EditRow and EditCol count from 1, while calls to the
 * list and the view count from 0, hence the many "- 1".
 */
#include "lists/CellEditing.h"

#include "lists/ListLayouts.h"
#include "lists/RowOperations.h"
#include "lists/TextHelpers.h"
#include "platform/Messages.h"

#include <algorithm>

namespace lists {

namespace {

// Counts a key handler's depth, so that a message box it opens is not taken for the end of the edit.
struct BusyScope {
    // A count and not a flag, because EditKeyCode calls NextLine and both open a scope: the inner
    // one takes busy from 2 back to 1, and the outer handler still counts as running.
    explicit BusyScope(int& depth) : depth(depth) { ++depth; }
    ~BusyScope() { --depth; }
    int& depth;
};

} // namespace

// Keeps references to list and view and the updateMode pointer itself, so all three must outlive
// the editor. env is a function so that each action asks for the current settings.
CellEditor::CellEditor(ListView& list, CellEditView& view, std::function<EditEnv()> env, int listKind,
                       const std::array<bool, 2>* updateMode, std::function<void()> touched)
    : list(list), view(view), env(std::move(env)), listKind(listKind), updateMode(updateMode),
      touched(std::move(touched)) {}

// The kind is tested before it serves as an index: OtherListKind is -1 and must not reach the
// array.
bool CellEditor::Limited() const {
    return (listKind == QuantityListKind || listKind == RequirementListKind) && updateMode &&
           (*updateMode)[size_t(listKind)];
}

int CellEditor::FirstEditCol() const {
    if (!Limited())
        return 1;
    return listKind == QuantityListKind ? 3 : 6;
}

// An unlimited list stops one column short of its end, as the last one is not edited: with 8
// columns Enter goes as far as 7.
int CellEditor::LastEditCol() const {
    if (!Limited())
        return list.ColumnCount() - 1;
    return listKind == QuantityListKind ? 4 : 8;
}

// The current row counts only while it is selected; otherwise the first of the selected rows is
// taken, and -1 means there is none.
int CellEditor::SelectedRowIndex() const {
    if (list.IsSelected(list.CurrentRow()))
        return list.CurrentRow();
    const QVector<int> selected = list.SelectedRows();
    return selected.isEmpty() ? -1 : selected.front();
}

int CellEditor::GetListViewCol() const {
    if (list.RowCount() == 0)
        return 0;
    for (int k = 1; k <= list.ColumnCount(); ++k) {
        const int width = view.ColumnWidth(k - 1);
        // A hidden column ("Rivi") has no width on screen and is never hit.
        if (width <= 0)
            continue;
        const int left = view.ColumnLeft(k - 1);
        // Both edges belong to the column, so a click on a shared border goes to the left one:
        // with columns at 0 to 100 and 100 to 200, x = 100 gives 1.
        if (left <= ListViewMouseX && ListViewMouseX <= left + width)
            return k;
    }
    return 0;
}

void CellEditor::EditListView(int mode) {
    if (mode == 0)
        EditCol = GetListViewCol();
    if (EditCol == 0)
        return;
    if (mode == 0) {
        const int selected = SelectedRowIndex();
        if (selected < 0)
            return;
        EditRow = selected + 1;
    }
    // "Rivi" keeps the row numbers unique; it is never edited.
    if (EditRow < 1 || EditRow > list.RowCount() || EditCol < 1 || EditCol > list.ColumnCount() - 1)
        return;
    if (!ListViewEditEnabled(list, EditCellAction, env(), EditRow - 1))
        return;
    EditBoxPlacement p;
    p.left = view.ColumnLeft(EditCol - 1) + 50;
    p.top = view.RowTop(EditRow - 1) + 50;
    p.width = view.ColumnWidth(EditCol - 1);
    // Cuts the box off 250 twips before the list's right edge. In a list 5000 wide the limit is
    // 4750, so a box at 4050 with width 1000 shrinks to 700; one that starts past the limit gets
    // 0, not a negative width.
    const int limit = view.ListWidth() - 250;
    if (p.left + p.width > limit)
        p.width = std::max(0, limit - p.left);
    p.height = view.RowHeight(EditRow - 1);
    if (mode == 2) {
        p.text = pendingText;
        p.keepText = true;
        p.selectAll = false;
    } else {
        p.text = list.Cell(EditRow - 1, EditCol - 1);
    }
    list.SetSelected(EditRow - 1, false);
    // A flag left from the last edit's row move must not keep this edit from being stored.
    EditNextLineDone = false;
    // Both are set before ShowBox moves the focus. boxOpen lets PutToListView store, and
    // sessionOpen makes the end of the edit call touched.
    boxOpen = true;
    sessionOpen = true;
    view.ShowBox(p);
}

bool CellEditor::EditListViewKeyCode(int keyAscii) {
    if ((keyAscii >= 0 && keyAscii <= 12) || (keyAscii >= 14 && keyAscii <= 30) || keyAscii == 32)
        return false;
    if (list.RowCount() == 0)
        return false;
    const int selected = SelectedRowIndex();
    if (selected < 0)
        return false;
    // Typing starts at the first editable column, wherever the mouse was last pressed.
    EditCol = FirstEditCol();
    EditRow = selected + 1;
    if (keyAscii == 13) {
        EditListView(1);
    } else {
        // The typed character replaces the cell's text: code 75 opens the box with just "K".
        pendingText = QString(QChar(char16_t(keyAscii)));
        EditListView(2);
    }
    return true;
}

bool CellEditor::EditKeyCode(EditKey key, int shift) {
    BusyScope scope(busy);
    EditNextLineDone = false;
    if (key == EditKey::Escape) {
        // Cleared before the focus moves, so the loss of focus finds nothing to store and the
        // typed text is dropped. movingFocus lets BoxLostFocus run although busy is above 0.
        boxOpen = false;
        movingFocus = true;
        view.HideBox();
        view.FocusList();
        movingFocus = false;
        // Still set only if FocusList brought no BoxLostFocus; testing it keeps touched from
        // running twice.
        if (sessionOpen) {
            sessionOpen = false;
            if (touched)
                touched();
        }
        return true;
    }
    if (key != EditKey::Enter)
        return false;
    if (shift == NoModifier) {
        // Stores first, because PutToListView writes to the cell that EditCol names at that
        // moment.
        PutToListView();
        if (EditCol < LastEditCol()) {
            ++EditCol;
            EditListView(1);
        } else {
            // Set before the focus moves: the box's loss of focus must not store into the new row.
            EditNextLineDone = true;
            NextLine(1);
        }
    } else if (shift == ShiftModifier) {
        PutToListView();
        if (EditCol > FirstEditCol()) {
            --EditCol;
            EditListView(1);
        } else {
            EditNextLineDone = true;
            NextLine(-1);
        }
    } else if (shift == AltModifier) {
        PutToListView();
        EditNextLineDone = true;
        NextLine(1);
    }
    // Enter with other modifiers does nothing, and its character never reaches the box.
    return true;
}

// From EditRow 4 with step 1, a blank row 5 and a filled row 6 give 2. The result is negative
// going up and 0 when no row is found. Other steps are refused, since a step of 0 would never
// leave the loop.
int CellEditor::NextNonBlank(int column, int step) const {
    if (step != 1 && step != -1)
        return 0;
    for (int r = EditRow + step; r >= 1 && r <= list.RowCount(); r += step) {
        if (!BlankText(list.CellView(r - 1, column - 1)))
            return r - EditRow;
    }
    return 0;
}

void CellEditor::FocusList() {
    movingFocus = true;
    view.FocusList();
    movingFocus = false;
}

void CellEditor::NextLine(int step) {
    BusyScope scope(busy);
    const EditEnv e = env();
    int offset = step;
    // A limited list moves only to rows with text in the tested column. When there is none the
    // offset is 0, so after the message the same row is selected again.
    if (Limited()) {
        offset = NextNonBlank(listKind == QuantityListKind ? 5 : 2, step);
        if (offset == 0)
            e.messages.Show(LastFieldText, platform::MsgButtons::Ok, platform::MsgIcon::Information);
    }
    EditRow += offset;
    if (step == -1) {
        if (EditRow >= 1) {
            view.ScrollIntoView(EditRow - 1);
        } else {
            EditRow = 1;
            e.messages.Show(FirstRowText, platform::MsgButtons::Ok, platform::MsgIcon::Information);
        }
        FocusList();
    } else {
        if (EditRow > list.RowCount()) {
            // Back to the last row before asking: from row 10 of 10, EditRow goes 11, 10, and then
            // 11 only if the list really grew. A "no" or a row that was not added leaves it at 10.
            EditRow = list.RowCount();
            const platform::MsgAnswer answer =
                e.messages.Show(LastRowQuestion, platform::MsgButtons::YesNo, platform::MsgIcon::Information);
            if (answer == platform::MsgAnswer::Yes) {
                const int before = list.RowCount();
                ListViewRowEdit(list, AppendRowAction, e);
                if (list.RowCount() > before)
                    ++EditRow;
            }
        } else {
            view.ScrollIntoView(EditRow - 1);
        }
        FocusList();
    }
    if (EditRow >= 1 && EditRow <= list.RowCount()) {
        list.SelectOnly(EditRow - 1);
        list.SetCurrentRow(EditRow - 1);
    }
}

void CellEditor::PutToListView() {
    if (!boxOpen)
        return;
    if (EditRow < 1 || EditRow > list.RowCount() || EditCol < 1 || EditCol > list.ColumnCount() - 1)
        return;
    const QString text = view.BoxText();
    // Tests the first character only, so "12" is refused like "1". A refusal returns before
    // SetCell and the cell keeps its old text.
    if (EditCol - 1 == RequirementListLayout::Type && list.Tag() == DocumentKindTag::RequirementList) {
        const EditEnv e = env();
        if (e.programMode == Contractor) {
            // The contractor gives only advisory requirements; a type 1 or 2 is refused, as everywhere.
            if (text.startsWith(u'1')) {
                e.messages.Show(ContractorType1Text, platform::MsgButtons::Ok,
                                platform::MsgIcon::Information);
                return;
            }
            if (text.startsWith(u'2')) {
                e.messages.Show(ContractorType2Text, platform::MsgButtons::Ok,
                                platform::MsgIcon::Information);
                return;
            }
        }
    }
    list.SetCell(EditRow - 1, EditCol - 1, text);
}

void CellEditor::BoxLostFocus() {
    // A message box opened by a key handler takes the focus only for a moment: the edit goes on.
    if (busy > 0 && !movingFocus)
        return;
    if (!EditNextLineDone)
        PutToListView();
    // Cleared before HideBox, so a further loss of focus reported from there stores nothing.
    boxOpen = false;
    view.HideBox();
    if (sessionOpen) {
        sessionOpen = false;
        if (touched)
            touched();
    }
}

} // namespace lists
