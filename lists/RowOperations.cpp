/*
 * Adds, deletes and sorts list rows while the "Rivi" numbers keep an order that sorting can return
 * to. ListViewRowEdit asks ListViewEditEnabled first, and a refusal leaves the list untouched;
 * AddListViewRow and the sort do not ask. Permission runs from a row through PermissionTestRow to
 * the type cell that governs it. An insertion takes the new row's number before the list changes,
 * then calls UpdateRowNumbers, which knows the new row by its missing number. Sorting moves rows
 * without renumbering them.
 */
#include "lists/RowOperations.h"

#include "lists/HeadingStructure.h"
#include "lists/ListLayouts.h"
#include "lists/RowClipboard.h"
#include "lists/RowKinds.h"
#include "lists/SelectedRow.h"
#include "lists/TextHelpers.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <algorithm>
#include <numeric>

namespace lists {

namespace {

// The constant is named after the mode that is refused, while the text names the modes that may
// act.
const QString DenyDesignerText =
    QStringLiteral("Toiminto on sallittu ainoastaan") + CrLf + QStringLiteral("urakoitsijalle ja tilaajalle");
const QString DenyContractorText = QStringLiteral("Toiminto on sallittu ainoastaan") + CrLf +
                                   QStringLiteral("suunnitelijalle ja tilaajalle");
const QString SortQuestionText = QStringLiteral("Toiminto järjestää rivit aakkosjärjestykseen valitun") +
                                 CrLf + QStringLiteral("sarakkeen mukaan. Alukuperäinen järjestys voidaan") +
                                 CrLf +
                                 QStringLiteral("palauttaa toistamalla toiminto ensimmäiselle sarakkeelle.") +
                                 CrLf + QStringLiteral("Haluatko jatkaa?");

// Only the first character counts, so "1", "12" and "2b" all match, while an empty text or one
// with a leading space does not.
bool BeginsWithType1Or2(QAnyStringView text) {
    const QString t = text.toString();
    return t.startsWith(u'1') || t.startsWith(u'2');
}

// The type is read from the row that governs this one, so a continuation row is protected through
// the item row of its record.
bool ProtectedRow(const ListView& list, int row) {
    return BeginsWithType1Or2(list.CellView(PermissionTestRow(list, row), RequirementListLayout::Type));
}

void SelectRow(ListView& list, int row) {
    list.SelectOnly(row);
    list.SetCurrentRow(row);
}

bool Refuse(const EditEnv& env) {
    ShowDeny(env);
    return false;
}

} // namespace

void ShowDeny(int programMode, platform::Messages& messages) {
    if (programMode == Designer)
        messages.Show(DenyDesignerText, platform::MsgButtons::Ok, platform::MsgIcon::Information);
    else if (programMode == Contractor)
        messages.Show(DenyContractorText, platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

void ShowDeny(const EditEnv& env) {
    ShowDeny(env.programMode, env.messages);
}

int PermissionTestRow(const ListView& list, int row) {
    const CaptionInfo info = FindCaption(list, row);
    if (info.ItemRow >= 0)
        return info.ItemRow;
    if (info.SubRow >= 0)
        return info.SubRow;
    if (info.MainRow >= 0)
        return info.MainRow;
    return row;
}

bool ListViewEditEnabled(const ListView& list, int action, const EditEnv& env, int editRow) {
    if (list.Tag() == NoEditTag)
        return action == CopyRowsAction ? true : Refuse(env);
    if (list.Tag() != DocumentKindTag::RequirementList || env.programMode != Contractor)
        return true;
    switch (action) {
    case DeleteRowsAction:
    case CutRowsAction:
    case ClearRowsAction:
        // Blank rows pass even under a protected type, as they hold nothing to lose. The first
        // protected row ends the loop, which keeps the message to one.
        for (int row : list.SelectedRows()) {
            if (ProtectedRow(list, row) && !BlankListItem(list, row).isBlank)
                return Refuse(env);
        }
        return true;
    case PasteRowsAction: {
        const int at = SelectedRow(list);
        if (at >= 0 && ProtectedRow(list, at))
            return Refuse(env);
        QString clip = env.clipboard ? env.clipboard->Text() : QString();
        if (clip.isEmpty())
            return true;
        const ClipGridSize size = ClipSize(clip);
        // Cells lie row after row, so with 5 columns the type of clip row 2 is at 10 + Type. The
        // index test covers a clip with fewer cells than rows times columns.
        if (size.cols > 3) {
            const QStringList cells = ClipCells(clip);
            for (int r = 0; r < size.rows; ++r) {
                const qsizetype index = qsizetype(r) * size.cols + RequirementListLayout::Type;
                if (index < cells.size() && BeginsWithType1Or2(DecodeClipCell(cells[index])))
                    return Refuse(env);
            }
        }
        return true;
    }
    case EditCellAction: {
        // Without an editRow the selected row is tested; a row outside the list is allowed, as
        // there is no type to protect.
        const int row = editRow >= 0 ? editRow : SelectedRow(list);
        if (row >= 0 && row < list.RowCount() && ProtectedRow(list, row))
            return Refuse(env);
        return true;
    }
    default:
        return true;
    }
}

void UpdateRowNumbers(ListView& list, qint64 fromNumber) {
    const int col = RowNumberColumn(list);
    if (col < 0)
        return;
    // Numbering from 0 would give "00000", which reads as no number at all.
    fromNumber = std::max<qint64>(fromNumber, 1);
    // The numbers are read in a pass of their own because the shift depends on how many rows lack
    // one. With fromNumber 3, the column 1, 2, blank, 3, 4 becomes 1, 2, 3, 4, 5. If no row is
    // blank, the shift of 1 still opens a gap at fromNumber.
    QVector<qint64> values(list.RowCount());
    int unnumbered = 0;
    for (int row = 0; row < list.RowCount(); ++row) {
        values[row] = RowNumberValue(list.CellView(row, col));
        if (values[row] == 0)
            ++unnumbered;
    }
    // Several rows without a number get consecutive numbers, and the rows above make room for all.
    const qint64 shift = std::max(unnumbered, 1);
    qint64 next = fromNumber;
    // The views returned below point into this one buffer, so each is valid only until the next
    // row's number is written.
    char number[RowNumberChars];
    list.RewriteColumn(col, [&](int row) -> std::optional<QAnyStringView> {
        const qint64 v = values[row];
        if (v == 0)
            return QLatin1StringView(number, WriteRowNumber(next++, number));
        if (v >= fromNumber)
            return QLatin1StringView(number, WriteRowNumber(v + shift, number));
        return std::nullopt;
    });
}

void AddListViewRow(ListView& list, int index, bool renumber) {
    index = std::clamp(index, 0, list.RowCount());
    // Read before the insertion: afterwards the new, unnumbered row stands at this index.
    const qint64 number = renumber ? CurrentRowNumber(list, index) : 0;
    list.InsertRow(index);
    if (renumber)
        UpdateRowNumbers(list, number);
}

void ListViewRowEdit(ListView& list, int action, const EditEnv& env) {
    if (!ListViewEditEnabled(list, action, env))
        return;
    // An empty list has no row to insert before, so inserting turns into appending.
    if (list.RowCount() == 0) {
        if (action == DeleteRowsAction)
            return;
        if (action == InsertRowsAction)
            action = AppendRowAction;
    }
    switch (action) {
    case InsertRowsAction: {
        const QVector<int> selected = list.SelectedRows();
        // With nothing selected, no row is inserted; the last row is only selected.
        if (selected.isEmpty()) {
            SelectRow(list, list.RowCount() - 1);
            return;
        }
        // Going from the bottom up keeps the remaining indexes valid. With rows 2 and 5 selected,
        // inserting at 5 leaves row 2 in place, and the topmost new row ends up at
        // selected.front().
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            list.SetSelected(*it, false);
            const qint64 number = RowNumber(list, *it);
            list.InsertRow(*it);
            UpdateRowNumbers(list, number);
        }
        SelectRow(list, selected.front());
        list.EnsureVisible(selected.front());
        break;
    }
    case AppendRowAction: {
        qint64 number = 1;
        if (list.RowCount() > 0) {
            list.ClearSelection();
            // In a sorted list the last row need not hold the highest number. If it holds 4 and
            // another row holds 5, the new row takes 5 and the other moves to 6.
            number = RowNumber(list, list.RowCount() - 1) + 1;
        }
        list.AppendRow();
        UpdateRowNumbers(list, number);
        SelectRow(list, list.RowCount() - 1);
        list.EnsureVisible(list.RowCount() - 1);
        break;
    }
    case DeleteRowsAction: {
        const QVector<int> selected = list.SelectedRows();
        if (selected.isEmpty())
            return;
        // Contiguous runs go one by one so the views keep their place; scattered rows in one pass.
        QVector<QPair<int, int>> runs;
        // Each run is a first row and a length, which relies on ascending rows: 2, 3, 4, 7 gives
        // {2, 3} and {7, 1}.
        for (int row : selected) {
            if (!runs.isEmpty() && runs.back().first + runs.back().second == row)
                ++runs.back().second;
            else
                runs.append({row, 1});
        }
        if (runs.size() <= 16) {
            for (auto it = runs.rbegin(); it != runs.rend(); ++it)
                list.RemoveRows(it->first, it->second);
        } else {
            QVector<bool> removed(list.RowCount(), false);
            for (int row : selected)
                removed[row] = true;
            // The plan lists the old indexes of the rows that stay: deleting the even rows of 34
            // makes 17 runs and leaves 1, 3, ... 33.
            QVector<int> plan;
            plan.reserve(list.RowCount() - int(selected.size()));
            for (int row = 0; row < list.RowCount(); ++row) {
                if (!removed[row])
                    plan.append(row);
            }
            list.RearrangeRows(plan);
        }
        if (list.RowCount() == 0) {
            list.ClearSelection();
            list.SetCurrentRow(-1);
            return;
        }
        // Selects the row that moved into the first deleted place, or the new last row: deleting
        // rows 8 and 9 of 10 selects row 7.
        SelectRow(list, std::min(selected.front(), list.RowCount() - 1));
        break;
    }
    default:
        break;
    }
}

namespace {

// Case folded, with Å, Ä and Ö after Z as in the Finnish alphabet; equal-length digit texts keep their
// numeric order.
QString SortKey(QAnyStringView text) {
    const QString s = text.toString();
    QString key(s.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(key.data());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char16_t c = s[i].unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        switch (c) {
        case u'Å':
        case u'å':
            c = u'Z' + 1;
            break;
        case u'Ä':
        case u'ä':
            c = u'Z' + 2;
            break;
        case u'Ö':
        case u'ö':
            c = u'Z' + 3;
            break;
        default:
            // Characters above Z move up by three to leave room for Å, Ä and Ö; otherwise "["
            // would tie with Å. From 0xFFFC up the result is held at 0xFFFF, as adding 3 could
            // wrap round to 0.
            if (c > u'Z')
                c = c >= 0xFFFC ? 0xFFFF : char16_t(c + 3);
        }
        out[i] = c;
    }
    return key;
}

} // namespace

void SortRowsByColumn(ListView& list, int column) {
    const int n = list.RowCount();
    if (n < 2 || column < 0)
        return;
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (column == RowNumberColumn(list)) {
        // Row numbers compare as numbers, so rows past 99999 stay in load order.
        QVector<qint64> numbers(n);
        for (int row = 0; row < n; ++row)
            numbers[row] = RowNumberValue(list.CellView(row, column));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return numbers[a] < numbers[b]; });
    } else {
        // Keys are made once per row, not anew in each comparison.
        QVector<QString> keys(n);
        for (int row = 0; row < n; ++row)
            keys[row] = SortKey(list.CellView(row, column));
        // Being stable, the sort leaves rows with equal keys in their present order, so sorting by
        // one column and then another groups by the second and orders by the first within it.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return QStringView(keys[a]).compare(keys[b]) < 0; });
    }
    list.Reorder(order);
}

bool SortItems(ListView& list, int column, platform::Messages& messages) {
    if (column != 0) {
        const platform::MsgAnswer answer =
            messages.Show(SortQuestionText, platform::MsgButtons::YesNo, platform::MsgIcon::Information, 2);
        if (answer != platform::MsgAnswer::Yes)
            return false;
    }
    // A list without columns gives -1 here, which SortRowsByColumn ignores; the result is still
    // true, as it only tells that the user did not decline.
    SortRowsByColumn(list, column == 0 ? RowNumberColumn(list) : column);
    return true;
}

} // namespace lists
