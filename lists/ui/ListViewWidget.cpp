#include "lists/ui/ListViewWidget.h"

#include "lists/RowOperations.h"
#include "lists/ui/ListViewModel.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lists {

ListViewWidget::ListViewWidget(QWidget* parent) : QTreeView(parent), adapter(new ListViewModel(this)) {
    setModel(adapter);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // cells are edited by the list's own edit box
    setSortingEnabled(false);
    setTextElideMode(Qt::ElideRight);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);

    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        emit HeaderClicked(column);
        if (list && messages)
            SortItems(*list, column, *messages);
    });
    connect(header(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (list && !syncing && !header()->isSectionHidden(col))
            list->SetColumnWidth(col, size * TwipsPerPixel);
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowDoubleClicked(index.row(), index.column()); });
    connect(adapter, &ListViewModel::Reset, this, [this] {
        ApplyColumnWidths();
        SelectionFromStore();
        CurrentFromStore();
    });
    connect(adapter, &ListViewModel::ColumnLayoutChanged, this, &ListViewWidget::ApplyColumnWidths);
}

ListViewWidget::~ListViewWidget() = default;

void ListViewWidget::SetListView(ListView* newList) {
    if (list)
        disconnect(list, nullptr, this, nullptr);
    list = newList;
    adapter->SetListView(newList);
    if (!list)
        return;
    connect(list, &ListView::SelectionChanged, this, &ListViewWidget::SelectionFromStore);
    connect(list, &ListView::CurrentRowChanged, this, &ListViewWidget::CurrentFromStore);
    connect(list, &ListView::EnsureVisibleRequested, this, [this](int row) {
        if (row >= 0 && row < adapter->rowCount())
            scrollTo(adapter->index(row, 0));
    });
    ApplyColumnWidths();
    SelectionFromStore();
    CurrentFromStore();
    UpdateSelectionPalette();
}

void ListViewWidget::ApplyColumnWidths() {
    if (!list)
        return;
    const bool wasSyncing = syncing;
    syncing = true;
    const int count = adapter->columnCount();
    for (int col = 0; col < count; ++col) {
        const int twips = list->ColumnWidth(col);
        // "Rivi", the last column, and every zero-width column stay out of sight.
        const bool hidden = col == count - 1 || twips <= 0;
        setColumnHidden(col, hidden);
        if (!hidden)
            setColumnWidth(col, std::max(1, twips / TwipsPerPixel));
    }
    syncing = wasSyncing;
}

void ListViewWidget::SelectionFromStore() {
    if (syncing || !list || !selectionModel())
        return;
    syncing = true;
    QItemSelection selection;
    const int columns = adapter->columnCount();
    const int rows = adapter->rowCount();
    if (columns > 0) {
        int start = -1;
        for (int row = 0; row <= rows; ++row) {
            const bool selected = row < rows && list->IsSelected(row);
            if (selected && start < 0)
                start = row;
            if (!selected && start >= 0) {
                selection.select(adapter->index(start, 0), adapter->index(row - 1, columns - 1));
                start = -1;
            }
        }
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing = false;
}

void ListViewWidget::CurrentFromStore() {
    if (syncing || !list || !selectionModel())
        return;
    syncing = true;
    const int row = list->CurrentRow();
    const QModelIndex index = row >= 0 && row < adapter->rowCount() ? adapter->index(row, 0) : QModelIndex();
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    syncing = false;
}

void ListViewWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    if (syncing || !list)
        return;
    syncing = true;
    list->BeginBatch();
    for (const QItemSelectionRange& range : deselected) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            list->SetSelected(row, false);
    }
    for (const QItemSelectionRange& range : selected) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            list->SetSelected(row, true);
    }
    list->EndBatch();
    syncing = false;
}

void ListViewWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (syncing || !list)
        return;
    syncing = true;
    list->SetCurrentRow(current.isValid() ? current.row() : -1);
    syncing = false;
}

void ListViewWidget::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    emit KeyPressed(event);
    if (!event->isAccepted())
        QTreeView::keyPressEvent(event);
}

void ListViewWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    emit MousePressed(event->button(), event->modifiers(), at.x() * TwipsPerPixel, at.y() * TwipsPerPixel);
    QTreeView::mousePressEvent(event);
}

void ListViewWidget::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    UpdateSelectionPalette();
}

void ListViewWidget::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    UpdateSelectionPalette();
}

void ListViewWidget::UpdateSelectionPalette() {
    // A list that hides its selection shows none while another control has the focus.
    QPalette p = palette();
    const QPalette normal = QPalette();
    if (list && list->HideSelection() && !hasFocus()) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   p.color(QPalette::Inactive, QPalette::Text));
    } else {
        p.setColor(QPalette::Inactive, QPalette::Highlight,
                   normal.color(QPalette::Inactive, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   normal.color(QPalette::Inactive, QPalette::HighlightedText));
    }
    setPalette(p);
}

int ListViewWidget::ColumnLeftTwips(int col) const {
    return (viewport()->x() + header()->sectionViewportPosition(col)) * TwipsPerPixel;
}

int ListViewWidget::ColumnWidthTwips(int col) const {
    return header()->isSectionHidden(col) ? 0 : header()->sectionSize(col) * TwipsPerPixel;
}

int ListViewWidget::RowTopTwips(int row) const {
    const QRect r = visualRect(adapter->index(row, 0));
    return (viewport()->y() + r.top()) * TwipsPerPixel;
}

int ListViewWidget::RowHeightTwips(int row) const {
    return visualRect(adapter->index(row, 0)).height() * TwipsPerPixel;
}

int ListViewWidget::RowAtTwips(int xTwips, int yTwips) const {
    const QPoint at = viewport()->mapFrom(this, QPoint(xTwips / TwipsPerPixel, yTwips / TwipsPerPixel));
    const QModelIndex index = indexAt(at);
    return index.isValid() ? index.row() : -1;
}

} // namespace lists
