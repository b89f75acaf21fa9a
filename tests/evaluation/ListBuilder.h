#pragma once
// Small lists for the evaluation tests: rows given as (column, text) pairs, the rest blank, with the
// hidden "Rivi" column last as the list engine makes it.

#include "lists/ListView.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace evaltest {

using CellList = std::initializer_list<std::pair<int, const char*>>;

inline void AppendRow(lists::ListView& list, CellList cells) {
    QStringList row;
    for (int c = 0; c < list.ColumnCount(); ++c)
        row.append(QString());
    for (const auto& [col, text] : cells)
        row[col] = QString::fromUtf8(text);
    row[list.ColumnCount() - 1] = QStringLiteral("%1").arg(list.RowCount() + 1, 5, 10, QLatin1Char('0'));
    list.AppendRow(row);
}

inline void MakeColumns(lists::ListView& list, int dataColumns, const QString& kindTag) {
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < dataColumns; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({QStringLiteral("Rivi"), 0});
    list.SetColumns(headers);
    list.SetKindTag(kindTag);
}

// The hand-worked requirement list of the quality-number tests (defined there).
void FillWorkedRequirementList(lists::ListView& list);

} // namespace evaltest
