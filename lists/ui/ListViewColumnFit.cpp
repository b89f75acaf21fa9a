// Column widths of a list view after a fill: what the header and the rows shown need.

#include "lists/ui/ListViewModel.h"
#include "lists/ui/ListViewWidget.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace lists {
namespace {

// The rows measured: those shown, and at least a screenful for a list filled before it is shown;
// never more, so a 50,000-row list is sized as fast as a short one.
constexpr int MinSampleRows = 40;
constexpr int MaxSampleRows = 200;

// The column whose texts carry the list's meaning; it takes the room the other columns leave.
int FindMainTextColumn(const ListView& list) {
    static const QStringList captions = {QStringLiteral("Työvaihe"), QStringLiteral("Laatuvaatimus"),
                                         QStringLiteral("Osa"), QStringLiteral("Muutoksen sisältö")};
    for (int col = 0; col + 1 < list.ColumnCount(); ++col) {
        if (captions.contains(list.ColumnCaption(col)))
            return col;
    }
    return -1;
}

} // namespace

void ListViewWidget::FitColumnsAfterFill() {
    if (!list || list->FillCount() == fittedFill)
        return;
    fittedFill = list->FillCount();
    FitColumnsToContents();
}

void ListViewWidget::FitColumnsToContents() {
    const int count = adapter->columnCount();
    const int rows = adapter->rowCount();
    const QFontMetrics cellMetrics(font());
    const int avgChar = std::max(1, cellMetrics.averageCharWidth());
    // The item delegate keeps this margin on either side of a cell's text.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;

    const int first = rows > 0 ? std::max(0, indexAt(QPoint(0, 0)).row()) : 0;
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    const int shown = std::clamp(viewport()->height() / rowHeight + 1, MinSampleRows, MaxSampleRows);
    const int last = std::min(rows, first + shown);

    int available = viewport()->width();
    if (!verticalScrollBar()->isVisible() && qint64(rows) * rowHeight > viewport()->height())
        available -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // One long cell can't take the whole list.
    const int cap = std::max(available / 3, 20 * avgChar);
    const int mainFloor = 30 * avgChar + margin;
    const int mainCap = std::max(mainFloor, available * 2 / 3);

    mainColumn = FindMainTextColumn(*list);
    QVector<int> widths(count, 0);
    int others = 0;
    for (int col = 0; col < count; ++col) {
        if (header()->isSectionHidden(col))
            continue;
        int contents = 0;
        for (int row = first; row < last; ++row) {
            const QString text = adapter->data(adapter->index(row, col)).toString();
            if (!text.isEmpty())
                contents = std::max(contents, cellMetrics.horizontalAdvance(text) + margin);
        }
        const int headerNeed = header()->sectionSizeHint(col);
        if (col == mainColumn) {
            widths[col] = std::max(headerNeed, std::min(std::max(contents, mainFloor), mainCap));
        } else {
            widths[col] = std::max(headerNeed, std::min(contents, cap));
            others += widths[col];
        }
    }
    if (mainColumn >= 0 && !header()->isSectionHidden(mainColumn)) {
        mainFitted = widths[mainColumn];
        widths[mainColumn] = std::max(mainFitted, available - others);
    } else {
        mainColumn = -1;
    }

    // The store takes the widths in one go; views re-reading them half-way would undo the rest.
    fitting = true;
    list->BeginBatch();
    for (int col = 0; col < count; ++col) {
        if (!header()->isSectionHidden(col))
            setColumnWidth(col, widths[col]);
    }
    list->EndBatch();
    fitting = false;
    userSized = false;
    refitOnShow = !isVisible();
}

void ListViewWidget::SpreadMainColumn() {
    if (!list || userSized || mainColumn < 0 || mainColumn >= adapter->columnCount() ||
        header()->isSectionHidden(mainColumn))
        return;
    int others = 0;
    for (int col = 0; col < adapter->columnCount(); ++col) {
        if (col != mainColumn && !header()->isSectionHidden(col))
            others += header()->sectionSize(col);
    }
    fitting = true;
    setColumnWidth(mainColumn, std::max(mainFitted, viewport()->width() - others));
    fitting = false;
}

void ListViewWidget::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (refitOnShow && list) {
        refitOnShow = false;
        FitColumnsToContents();
        refitOnShow = false;
    }
}

void ListViewWidget::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    SpreadMainColumn();
}

} // namespace lists
