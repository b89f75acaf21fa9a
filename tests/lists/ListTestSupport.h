#pragma once
// Small lists for the list engine's tests: columns named "C0".. with "Rivi" last, rows numbered in
// load order.

#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

namespace liststest {

// A list of dataColumns columns plus "Rivi"; each row gives its first cells, the rest stay empty.
inline std::unique_ptr<lists::ListView> MakeList(const QString& tag, int dataColumns,
                                                 std::initializer_list<QStringList> rows = {}) {
    auto list = std::make_unique<lists::ListView>();
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < dataColumns; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({lists::RowNumberCaption, 0});
    list->SetColumns(headers);
    list->SetKindTag(tag);
    int number = 1;
    for (const QStringList& cells : rows) {
        list->AppendRow(cells);
        list->SetCell(list->RowCount() - 1, dataColumns, lists::RowNumberText(number++));
    }
    return list;
}

inline void AddRows(lists::ListView& list, std::initializer_list<QStringList> rows) {
    for (const QStringList& cells : rows)
        list.AppendRow(cells);
}

// The "Rivi" numbers of every row, as numbers.
inline QList<qint64> Numbers(const lists::ListView& list) {
    QList<qint64> result;
    for (int r = 0; r < list.RowCount(); ++r)
        result.append(lists::RowNumber(list, r));
    return result;
}

// Column col of every row.
inline QStringList Column(const lists::ListView& list, int col) {
    QStringList result;
    for (int r = 0; r < list.RowCount(); ++r)
        result.append(list.Cell(r, col));
    return result;
}

} // namespace liststest
