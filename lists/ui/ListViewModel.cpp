/*
 * Translates a ListView's change signals into the begin and end calls Qt requires around row
 * changes and resets. Views see the cached counts, which change only between such a pair, while
 * texts and captions are read from the store on demand. The resetting flag spans an announced
 * reset, holding back row and column notifications until ModelReset brings the counts up to date.
 */
#include "lists/ui/ListViewModel.h"

#include "lists/TextHelpers.h"

namespace lists {

ListViewModel::ListViewModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListViewModel::SetListView(ListView* newList) {
    beginResetModel();
    // Without this the former store would go on changing the counts of the new one.
    if (list)
        disconnect(list, nullptr, this, nullptr);
    list = newList;
    rows = list ? list->RowCount() : 0;
    columns = list ? list->ColumnCount() : 0;
    endResetModel();
    if (!list)
        return;
    // Qt wants the last row, not a count: 2 rows inserted at 3 are announced as 3 to 4.
    connect(list, &ListView::RowsAboutToBeInserted, this,
            [this](int first, int count) { beginInsertRows({}, first, first + count - 1); });
    connect(list, &ListView::RowsInserted, this, [this](int, int count) {
        // The count must grow before endInsertRows(), because views ask for it again during that
        // call.
        rows += count;
        endInsertRows();
    });
    connect(list, &ListView::RowsAboutToBeRemoved, this,
            [this](int first, int count) { beginRemoveRows({}, first, first + count - 1); });
    connect(list, &ListView::RowsRemoved, this, [this](int, int count) {
        rows -= count;
        endRemoveRows();
    });
    connect(list, &ListView::RowsChanged, this, [this](int first, int last) {
        // With no columns the last index would be invalid, and during a reset the views reread
        // everything anyway.
        if (columns > 0 && !resetting)
            emit dataChanged(index(first, 0), index(last, columns - 1), {Qt::DisplayRole});
    });
    connect(list, &ListView::ModelAboutToBeReset, this, [this] {
        // A repeated announcement must not open a second reset, as ModelReset closes only one.
        if (!resetting) {
            resetting = true;
            beginResetModel();
        }
    });
    connect(list, &ListView::ModelReset, this, [this] {
        if (!resetting)
            beginResetModel(); // a reset that was not announced
        Resync();
        resetting = false;
        endResetModel();
        emit Reset();
    });
    connect(list, &ListView::ColumnsChanged, this, [this] {
        if (resetting)
            return;
        // A changed column count needs a full reset; with the same count, refreshing the captions
        // is enough.
        if (list->ColumnCount() != columns) {
            beginResetModel();
            Resync();
            endResetModel();
            emit Reset();
        } else if (columns > 0) {
            emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
        }
        emit ColumnLayoutChanged();
    });
    connect(list, &QObject::destroyed, this, [this] {
        beginResetModel();
        // Nothing may be read from the dying store, so the table is emptied directly.
        rows = columns = 0;
        endResetModel();
    });
}

void ListViewModel::Resync() {
    rows = list ? list->RowCount() : 0;
    columns = list ? list->ColumnCount() : 0;
}

int ListViewModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : rows;
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    // Bounds are checked against the cached counts, the ones the views know.
    if (!list || !index.isValid() || index.row() >= rows || index.column() >= columns)
        return {};
    if (role != Qt::DisplayRole)
        return {};
    QString text = list->Cell(index.row(), index.column());
    // A cell's lines are spread over a record's rows; a line break left in a cell shows as a blank.
    if (text.contains(u'\r'))
        text.replace(CrLf, QStringLiteral(" "));
    return text;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!list || orientation != Qt::Horizontal || section < 0 || section >= columns)
        return {};
    if (role == Qt::DisplayRole)
        return list->ColumnCaption(section);
    return {};
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace lists
