#include "lists/ListView.h"

#include <algorithm>

namespace lists {

ListView::ListView(QObject* parent) : QObject(parent) {}
ListView::~ListView() = default;

QString ListView::ColumnCaption(int col) const {
    return col >= 0 && col < columns.size() ? columns[col].caption : QString();
}

int ListView::ColumnWidth(int col) const { return col >= 0 && col < columns.size() ? columns[col].width : 0; }

void ListView::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= columns.size())
        return;
    columns[col].width = width;
    if (!InBatch())
        emit ColumnsChanged();
}

void ListView::SetColumns(const QVector<ColumnHeader>& headers) {
    columns = headers;
    rows.clear();
    currentRow = -1;
    NoteReset();
}

void ListView::AddColumn(const QString& caption, int width) {
    columns.append(ColumnHeader{caption, width});
    if (InBatch())
        batchChanged = true;
    else
        emit ColumnsChanged();
}

void ListView::Clear() {
    columns.clear();
    rows.clear();
    currentRow = -1;
    NoteReset();
}

QString ListView::Cell(int row, int col) const {
    if (row < 0 || row >= rows.size() || col < 0)
        return {};
    const QStringList& cells = rows[row].cells;
    return col < cells.size() ? cells[col] : QString();
}

void ListView::SetCell(int row, int col, const QString& text) {
    if (row < 0 || row >= rows.size() || col < 0)
        return;
    QStringList& cells = rows[row].cells;
    while (cells.size() <= col)
        cells.append(QString());
    if (cells[col] == text)
        return;
    cells[col] = text;
    if (InBatch())
        batchChanged = true;
    else
        emit RowsChanged(row, row);
}

QStringList ListView::RowCells(int row) const {
    return row >= 0 && row < rows.size() ? rows[row].cells : QStringList();
}

void ListView::SetRowCells(int row, const QStringList& cells) {
    if (row < 0 || row >= rows.size())
        return;
    rows[row].cells = cells;
    if (InBatch())
        batchChanged = true;
    else
        emit RowsChanged(row, row);
}

int ListView::RowCellCount(int row) const {
    return row >= 0 && row < rows.size() ? int(rows[row].cells.size()) : 0;
}

QString ListView::RowTag(int row) const { return row >= 0 && row < rows.size() ? rows[row].tag : QString(); }

void ListView::SetRowTag(int row, const QString& tag) {
    if (row >= 0 && row < rows.size())
        rows[row].tag = tag;
}

void ListView::InsertRow(int at, const QStringList& cells) {
    at = std::clamp(at, 0, RowCount());
    Row r;
    r.cells = cells;
    while (r.cells.size() < columns.size())
        r.cells.append(QString());
    rows.insert(at, std::move(r));
    if (currentRow >= at)
        ++currentRow;
    if (InBatch())
        batchChanged = true;
    else
        emit RowsInserted(at, 1);
}

void ListView::RemoveRow(int row) { RemoveRows(row, 1); }

void ListView::RemoveRows(int first, int count) {
    if (first < 0 || count <= 0 || first >= rows.size())
        return;
    count = std::min(count, RowCount() - first);
    rows.remove(first, count);
    if (currentRow >= first + count)
        currentRow -= count;
    else if (currentRow >= first)
        currentRow = rows.isEmpty() ? -1 : std::min(first, RowCount() - 1);
    if (InBatch())
        batchChanged = true;
    else
        emit RowsRemoved(first, count);
}

void ListView::ClearRows() {
    rows.clear();
    currentRow = -1;
    NoteReset();
}

void ListView::SetAllRows(QVector<QStringList> newRows, QVector<QString> newTags) {
    rows.clear();
    rows.reserve(newRows.size());
    for (qsizetype i = 0; i < newRows.size(); ++i) {
        Row r;
        r.cells = std::move(newRows[i]);
        if (i < newTags.size())
            r.tag = std::move(newTags[i]);
        rows.append(std::move(r));
    }
    currentRow = -1;
    NoteReset();
}

void ListView::Reorder(const QVector<int>& newOrder) {
    if (newOrder.size() != rows.size())
        return;
    QVector<Row> reordered;
    reordered.reserve(rows.size());
    int newCurrent = -1;
    for (int i = 0; i < newOrder.size(); ++i) {
        reordered.append(std::move(rows[newOrder[i]]));
        if (newOrder[i] == currentRow)
            newCurrent = i;
    }
    rows = std::move(reordered);
    currentRow = newCurrent;
    NoteReset();
}

void ListView::BeginBatch() { ++batchDepth; }

void ListView::EndBatch() {
    if (batchDepth == 0)
        return;
    if (--batchDepth == 0 && batchChanged) {
        batchChanged = false;
        emit ModelReset();
    }
}

void ListView::NoteReset() {
    if (InBatch())
        batchChanged = true;
    else
        emit ModelReset();
}

void ListView::SetReadOnly(bool value) {
    if (readOnly == value)
        return;
    readOnly = value;
    emit ReadOnlyChanged(value);
}

bool ListView::IsSelected(int row) const { return row >= 0 && row < rows.size() && rows[row].selected; }

void ListView::SetSelected(int row, bool selected) {
    if (row < 0 || row >= rows.size() || rows[row].selected == selected)
        return;
    rows[row].selected = selected;
    if (!InBatch())
        emit SelectionChanged();
}

void ListView::SelectOnly(int row) {
    for (Row& r : rows)
        r.selected = false;
    if (row >= 0 && row < rows.size())
        rows[row].selected = true;
    if (!InBatch())
        emit SelectionChanged();
}

void ListView::SelectAll() {
    for (Row& r : rows)
        r.selected = true;
    if (!InBatch())
        emit SelectionChanged();
}

void ListView::ClearSelection() { SelectOnly(-1); }

QVector<int> ListView::SelectedRows() const {
    QVector<int> result;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].selected)
            result.append(i);
    }
    return result;
}

int ListView::SelectedCount() const {
    return int(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.selected; }));
}

void ListView::SetCurrentRow(int row) {
    if (row < -1 || row >= rows.size())
        row = -1;
    if (currentRow == row)
        return;
    currentRow = row;
    if (!InBatch())
        emit CurrentRowChanged(row);
}

void ListView::SetSortState(bool isSorted, int key, bool descending) {
    sorted = isSorted;
    sortKey = key;
    sortDescending = descending;
}

} // namespace lists
