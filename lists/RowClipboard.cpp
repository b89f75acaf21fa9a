/*
 * Selected rows become text with a TAB between cells and a CR after each row, and such text
 * becomes new rows again; selected text in a text control takes a separate path at the end. On the
 * way out GridClipText encodes each cell before joining. On the way in ClipSize measures the text
 * and may rewrite it, so it has to run before ClipCells splits it, and cells are decoded only
 * after the split. List changes run inside a batch, so views get one reset.
 */
#include "lists/RowClipboard.h"

#include "lists/RowKinds.h"
#include "lists/RowOperations.h"
#include "lists/SelectedRow.h"
#include "lists/TextHelpers.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace lists {

namespace {

constexpr QChar LineBreakMark(1);
constexpr QChar TabMark(2);

// Every column but the last, "Rivi"; a list of "Rivi" alone has none.
int DataColumns(const ListView& list) {
    return std::max(list.ColumnCount() - 1, 0);
}

} // namespace

// A raw TAB or CR LF inside a cell would read as a cell or row end in ClipCells, so both are
// swapped for marks it does not split on.
QString EncodeClipCell(QString cell) {
    cell.replace(CrLf, QString(LineBreakMark));
    cell.replace(u'\t', TabMark);
    return cell;
}

QString DecodeClipCell(QString cell) {
    cell.replace(LineBreakMark, CrLf);
    cell.replace(TabMark, u'\t');
    return cell;
}

QString GridClipText(const ListView& list, const QVector<int>& rows) {
    const int dataColumns = DataColumns(list);
    QString clip;
    for (int row : rows) {
        for (int col = 0; col < dataColumns; ++col) {
            if (col > 0)
                clip += u'\t';
            clip += EncodeClipCell(list.Cell(row, col));
        }
        clip += u'\r';
    }
    return clip;
}

ClipGridSize ClipSize(QString& clip) {
    if (!clip.contains(u'\r'))
        clip.replace(u'\n', u'\r');
    const qsizetype n = clip.size();
    if (n == 0)
        return {};
    int crs = 0;
    int tabs = 0;
    // The last character is left out, so a CR that ends the text adds no row: a TAB b CR c TAB d
    // CR counts one CR and two TABs, giving 2 rows and 4 cells.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (clip[i] == u'\r')
            ++crs;
        else if (clip[i] == u'\t')
            ++tabs;
    }
    qint64 rows = 1 + crs;
    qint64 cells = 1 + qint64(tabs) + crs;
    // Before a final LF the closing CR was counted too, so one row and one cell are taken back.
    if (clip[n - 1] == u'\n') {
        --rows;
        --cells;
        clip.remove(u'\n');
    }
    if (rows <= 0 || cells <= 0)
        return {};
    // Cells per row, halves to the even number.
    qint64 cols = cells / rows;
    const qint64 rest = cells % rows;
    // Seven cells in two rows give 3 and a half, and the odd 3 goes up to 4; five cells in two
    // rows stay at 2.
    if (2 * rest > rows || (2 * rest == rows && cols % 2 == 1))
        ++cols;
    return {int(rows), int(cols)};
}

QStringList ClipCells(const QString& clip) {
    QStringList cells;
    qsizetype start = 0;
    const qsizetype n = clip.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = clip[i];
        if (c != u'\t' && c != u'\r')
            continue;
        cells.append(clip.mid(start, i - start));
        start = i + 1;
        // i moves onto the LF as well, so the loop's own step passes it.
        if (start < n && clip[start] == u'\n') {
            ++start;
            ++i;
        }
    }
    cells.append(clip.mid(start));
    return cells;
}

QString ParseClipData(const QString& clip, int row, int col, int cols) {
    if (row < 0 || col < 0 || cols <= 0)
        return {};
    const QStringList cells = ClipCells(clip);
    // Cells are counted through the whole text: with 3 cells per row, cell (1, 0) is index 3.
    const qsizetype index = qsizetype(row) * cols + col;
    return index < cells.size() ? cells[index] : QString();
}

void ListViewCutCopyDelSelection(ListView& list, int mode, const EditEnv& env) {
    if (mode != CutAction && mode != CopyAction && mode != DeleteAction)
        return;
    if (!ListViewEditEnabled(list, 10 + mode, env))
        return;
    const QVector<int> selected = list.SelectedRows();
    // Taken before the cells are emptied, or a cut would put blank rows on the clipboard.
    const QString clip = GridClipText(list, selected);
    if (mode != CopyAction) {
        const int dataColumns = DataColumns(list);
        list.BeginBatch();
        for (int row : selected) {
            QStringList cells = list.RowCells(row);
            for (int col = 0; col < dataColumns && col < cells.size(); ++col)
                cells[col].clear();
            list.SetRowCells(row, cells);
        }
        list.EndBatch();
    }
    if (mode != DeleteAction && env.clipboard) {
        env.clipboard->Clear();
        env.clipboard->SetText(clip);
    }
}

void PasteSelection(ListView& list, const EditEnv& env) {
    QString clip = env.clipboard ? env.clipboard->Text() : QString();
    if (clip.isEmpty())
        return;
    if (!ListViewEditEnabled(list, PasteRowsAction, env))
        return;
    const ClipGridSize size = ClipSize(clip);
    const int at = SelectedRow(list);
    if (at < 0 || size.rows <= 0 || size.cols > list.ColumnCount() - 1) {
        env.messages.Show(InvalidPasteAreaMessage, platform::MsgButtons::Ok, platform::MsgIcon::Information);
        return;
    }
    const QStringList cells = ClipCells(clip);
    // The rows go in at once; numbering them together gives what inserting them one by one would.
    const qint64 number = CurrentRowNumber(list, at);
    // With three rows, the second selected and two pasted, the plan reads 0, -1, -1, 1, 2.
    QVector<int> plan;
    plan.reserve(list.RowCount() + size.rows);
    for (int row = 0; row < at; ++row)
        plan.append(row);
    for (int r = 0; r < size.rows; ++r)
        plan.append(-1);
    for (int row = at; row < list.RowCount(); ++row)
        plan.append(row);
    list.BeginBatch();
    // The starting number had to be read before this call: from here on row at is a new, empty
    // one.
    list.RearrangeRows(plan);
    for (int r = 0; r < size.rows; ++r) {
        QStringList rowCells = list.RowCells(at + r);
        for (int c = 0; c < size.cols; ++c) {
            // A column count rounded up can ask for more cells than the text holds; those stay
            // empty.
            const qsizetype index = qsizetype(r) * size.cols + c;
            if (index < cells.size() && c < rowCells.size())
                rowCells[c] = DecodeClipCell(cells[index]);
        }
        list.SetRowCells(at + r, rowCells);
    }
    UpdateRowNumbers(list, number);
    list.EndBatch();
}

void CutCopyPasteDelSelection(TextSelectionTarget* active, int mode, const EditEnv& env) {
    if (env.richTextKeyHandled && *env.richTextKeyHandled) {
        *env.richTextKeyHandled = false;
        return;
    }
    // Copying changes nothing, so it is the one action a locked control still allows.
    if (!active || (active->Locked() && mode != CopyAction))
        return;
    platform::Clipboard* clipboard = env.clipboard;
    switch (mode) {
    case CutAction:
    case CopyAction:
        if (!active->HasSelection() || !clipboard)
            return;
        clipboard->Clear();
        clipboard->SetText(active->SelectedText());
        if (mode == CutAction)
            active->ReplaceSelection(QString());
        break;
    case PasteAction: {
        // Replacing with an empty text would delete the selection, so an empty clipboard leaves it
        // alone.
        const QString text = clipboard ? clipboard->Text() : QString();
        if (!text.isEmpty())
            active->ReplaceSelection(text);
        break;
    }
    case DeleteAction:
        // Without a selection the character after the caret goes; at the end of the text there is
        // none, hence the second test.
        if (!active->HasSelection())
            active->SelectNextCharacter();
        if (active->HasSelection())
            active->ReplaceSelection(QString());
        break;
    default:
        break;
    }
}

} // namespace lists
