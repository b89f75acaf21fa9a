/*
 * Shows a ListView store as a table and keeps the two in step. Store signals bring selection,
 * current row and column widths into the view, while the overridden selection hooks and the
 * header's resize signal write the user's changes back. The syncing flag is shared by both
 * directions: whichever runs first sets it, so that its own changes do not come back as new ones.
 * A row drag keeps its state on the source widget, where the widget under the pointer stores its
 * verdict and its drop reads it. The code works in pixels inside and passes twips of this widget
 * outside.
 */
#include "lists/ui/ListViewWidget.h"

#include "lists/RowDrag.h"
#include "lists/RowOperations.h"
#include "lists/ui/DragPointers.h"
#include "lists/ui/ListViewModel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace lists {
namespace {

// Paints the row a drag of rows points at as selected.
class DropHighlightDelegate : public QStyledItemDelegate {
public:
    explicit DropHighlightDelegate(ListViewWidget* view) : QStyledItemDelegate(view), view(view) {}

protected:
    // The mark is made of style flags at paint time, so neither the selection model nor the store
    // changes while a drag moves over the list. State_Active is needed beside State_Selected,
    // because UpdateSelectionPalette can give the inactive highlight the background's colour, and
    // the row would then not stand out. A highlight row of -1 matches no valid index.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() == view->DropHighlightRow())
            option->state |= QStyle::State_Selected | QStyle::State_Active;
    }

private:
    ListViewWidget* view;
};

} // namespace

ListViewWidget::ListViewWidget(QWidget* parent) : QTableView(parent), adapter(new ListViewModel(this)) {
    setModel(adapter);
    setItemDelegate(new DropHighlightDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum could otherwise be larger than the height ApplyRowHeight asks for,
    // and the header would raise every row to it.
    verticalHeader()->setMinimumSectionSize(1);
    ApplyRowHeight();
    header()->setHighlightSections(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // cells are edited by the list's own edit box
    setSortingEnabled(false);
    setTextElideMode(Qt::ElideRight);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Lets a column be as narrow as the store says; ApplyColumnWidths may ask for a single pixel.
    header()->setMinimumSectionSize(0);

    // HeaderClicked goes out on every click, before sorting, and also when there is no list or no
    // messages to sort with.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        emit HeaderClicked(column);
        if (list && messages)
            SortItems(*list, column, *messages);
    });
    // Widths set by ApplyColumnWidths come through here with syncing set and are not written back,
    // which would round the store's twips to whole pixels. Widths set while fitting is true do
    // reach the store, but do not count as the user's sizing.
    connect(header(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (list && !syncing && !header()->isSectionHidden(col)) {
            userSized |= !fitting;
            list->SetColumnWidth(col, size * TwipsPerPixel);
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowDoubleClicked(index.row(), index.column()); });
    // The store is the authority on selection and current row, so both are read from it again
    // after a reset, once the columns are in place.
    connect(adapter, &ListViewModel::Reset, this, [this] {
        ApplyColumnWidths();
        FitColumnsAfterFill();
        SelectionFromStore();
        CurrentFromStore();
    });
    connect(adapter, &ListViewModel::ColumnLayoutChanged, this, [this] {
        ApplyColumnWidths();
        FitColumnsAfterFill();
    });
}

ListViewWidget::~ListViewWidget() = default;

// Accepts nullptr, which detaches the view. The adapter gets the new list before the calls below,
// since they take their row and column counts from it.
void ListViewWidget::SetListView(ListView* newList) {
    // Drops every connection from the old list to this widget, lambdas included, so that a list
    // shown earlier can't move this view's selection.
    if (list)
        disconnect(list, nullptr, this, nullptr);
    list = newList;
    adapter->SetListView(newList);
    if (!list)
        return;
    connect(list, &ListView::SelectionChanged, this, &ListViewWidget::SelectionFromStore);
    connect(list, &ListView::CurrentRowChanged, this, &ListViewWidget::CurrentFromStore);
    // The store may ask for a row the adapter does not have; such a request is passed over.
    connect(list, &ListView::EnsureVisibleRequested, this, [this](int row) {
        if (row >= 0 && row < adapter->rowCount())
            scrollTo(adapter->index(row, 0));
    });
    ApplyColumnWidths();
    // A list shown for the first time is sized as after a fill.
    fittedFill = -1;
    FitColumnsAfterFill();
    SelectionFromStore();
    CurrentFromStore();
    UpdateSelectionPalette();
}

void ListViewWidget::ApplyColumnWidths() {
    if (!list)
        return;
    // The former value is put back at the end instead of false, so that a call made while syncing
    // is already set does not end the caller's guard early.
    const bool wasSyncing = syncing;
    syncing = true;
    const int count = adapter->columnCount();
    for (int col = 0; col < count; ++col) {
        const int twips = list->ColumnWidth(col);
        // "Rivi", the last column, and every zero-width column stay out of sight.
        const bool hidden = col == count - 1 || twips <= 0;
        setColumnHidden(col, hidden);
        // A positive width smaller than one pixel divides to 0, so it is raised to 1 and the
        // column stays visible.
        if (!hidden)
            setColumnWidth(col, std::max(1, twips / TwipsPerPixel));
    }
    syncing = wasSyncing;
}

// Asks the style how high an item with one line of text is, so its margins are counted along with
// the font. The sample has a ring above and a descender below, and HasDisplay tells the style that
// there is text to measure. The height is set as the header's default section size, so no row has
// to be measured on its own.
void ListViewWidget::ApplyRowHeight() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = QStringLiteral("Åg");
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    verticalHeader()->setDefaultSectionSize(std::max(1, height));
}

void ListViewWidget::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The base class handles the event first, and the height is then measured with the new font or
    // style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ApplyRowHeight();
}

QModelIndex ListViewWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Keys move between rows; left and right scroll the columns, Home and End go to the first and last
    // row, as in a report list.
    const QModelIndex current = currentIndex();
    // Home and End keep the current column, or use the first when there is no current cell.
    const int column = current.isValid() ? current.column() : 0;
    switch (cursorAction) {
    case MoveLeft:
    case MoveRight: {
        // Returning the current index unchanged scrolls the view without moving the current row or
        // touching the selection.
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + (cursorAction == MoveLeft ? -1 : 1) * bar->singleStep());
        return current;
    }
    case MoveHome:
        return adapter->rowCount() > 0 ? adapter->index(0, column) : QModelIndex();
    case MoveEnd:
        return adapter->rowCount() > 0 ? adapter->index(adapter->rowCount() - 1, column) : QModelIndex();
    case MoveNext:
    case MovePrevious:
        return current;
    default:
        return QTableView::moveCursor(cursorAction, modifiers);
    }
}

// Replaces the whole selection of the view with the store's. While syncing is set, the
// selectionChanged this causes updates the view but writes nothing to the store.
void ListViewWidget::SelectionFromStore() {
    if (syncing || !list || !selectionModel())
        return;
    syncing = true;
    QItemSelection selection;
    const int columns = adapter->columnCount();
    const int rows = adapter->rowCount();
    if (columns > 0 && list->AnySelected()) {
        // Runs of selected rows become one range each.
        const QVector<int> selected = list->SelectedRows();
        // With 2, 3, 4 and 7 selected, j stops at 7 and the first range is rows 2 to 4; the next
        // pass starts at 7 and makes a range of that row alone. One range for each run keeps the
        // selection small when a long block is selected.
        for (qsizetype i = 0; i < selected.size();) {
            qsizetype j = i + 1;
            while (j < selected.size() && selected[j] == selected[j - 1] + 1)
                ++j;
            // The store may name rows past the adapter's last one. With 4 rows, the run 2 to 4 is
            // cut to 2 to 3 and a run starting at 7 is left out.
            if (selected[i] < rows)
                selection.select(adapter->index(selected[i], 0),
                                 adapter->index(std::min(selected[j - 1], rows - 1), columns - 1));
            i = j;
        }
    }
    // An empty selection is passed on too, since ClearAndSelect then clears what the view had.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing = false;
}

void ListViewWidget::CurrentFromStore() {
    if (syncing || !list || !selectionModel())
        return;
    syncing = true;
    const int row = list->CurrentRow();
    const QModelIndex index = row >= 0 && row < adapter->rowCount() ? adapter->index(row, 0) : QModelIndex();
    // NoUpdate moves only the current cell; the selection has its own path through
    // SelectionFromStore. An invalid index, used for a row out of range, leaves the view without a
    // current cell.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    syncing = false;
}

// Writes the view's change to the store as one batch. Only the difference is sent, so the cost
// follows the rows that changed and not the length of the list. EndBatch is called while syncing
// is still set, so a SelectionChanged sent from it does not rebuild the view's selection in the
// middle of this change.
void ListViewWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (syncing || !list)
        return;
    syncing = true;
    list->BeginBatch();
    for (const QItemSelectionRange& range : deselected) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            list->SetSelected(row, false);
    }
    // Selected ranges come after the deselected ones, so a row found in both ends up selected.
    for (const QItemSelectionRange& range : selected) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            list->SetSelected(row, true);
    }
    list->EndBatch();
    syncing = false;
}

void ListViewWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing || !list)
        return;
    syncing = true;
    list->SetCurrentRow(current.isValid() ? current.row() : -1);
    syncing = false;
}

void ListViewWidget::keyPressEvent(QKeyEvent* event) {
    // Qt delivers key events already accepted. Without this the test below would take every key as
    // handled, and the view would get none.
    event->ignore();
    emit KeyPressed(event);
    if (!event->isAccepted())
        QTableView::keyPressEvent(event);
}

void ListViewWidget::mousePressEvent(QMouseEvent* event) {
    // The event's position is relative to the viewport, which starts below the header, so it is
    // mapped to the widget. mouseMoveEvent maps the same way, and the two points can be compared.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    downX = at.x() * TwipsPerPixel;
    downY = at.y() * TwipsPerPixel;
    emit MousePressed(event->button(), event->modifiers(), downX, downY);
    QTableView::mousePressEvent(event);
}

void ListViewWidget::SetRowDragEnabled(bool value) {
    rowDrag = value;
    // The view's own drag support only defers the selection of a press on selected rows, so that a
    // drag takes them all; the drag itself is the list's.
    setDragEnabled(value);
    setAcceptDrops(value);
    // Qt delivers the mouse and drag events of a scroll area through its viewport, so the viewport
    // must accept drops as well.
    viewport()->setAcceptDrops(value);
    setDragDropMode(value ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

// With row dragging on, a move with the left button down either starts the drag or ends here, so
// the base class can't stretch the selection over the rows the pointer passes.
void ListViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (rowDrag && list) {
        const QPoint at = viewport()->mapTo(this, event->position().toPoint());
        if (StartsDrag(event->buttons(), downX, downY, at.x() * TwipsPerPixel, at.y() * TwipsPerPixel)) {
            StartListViewDrag(event->modifiers());
            return;
        }
        if (event->buttons() & Qt::LeftButton)
            return; // below the threshold nothing moves, not even the selection
    }
    QTableView::mouseMoveEvent(event);
}

// Takes the place of the base class's drag, which would carry the model's own data. There is no
// event to read here, so the modifiers are asked from the keyboard.
void ListViewWidget::startDrag(Qt::DropActions) {
    if (rowDrag && list)
        StartListViewDrag(QGuiApplication::queryKeyboardModifiers());
}

void ListViewWidget::StartListViewDrag(Qt::KeyboardModifiers modifiers) {
    // Shift and Alt together give 1 + 0 + 4 = 5. The sum goes into the mime data as text, but
    // dropEvent hands on the value kept in this member.
    dragShift = (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
                (modifiers & Qt::AltModifier ? 4 : 0);
    // A verdict left from the previous drag must not let this one drop.
    dropAllowed = false;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    // The format marks the drag as one of list rows; CheckListViewDrop tests only that it is
    // present.
    mime->setData(ListRowsMimeType, QByteArray::number(dragShift));
    drag->setMimeData(mime);
    drag->setPixmap(DragPointer(DragPointerKind::Drag));
    drag->setHotSpot(QPoint(0, 0));
    drag->setDragCursor(DragPointer(DragPointerKind::Drop), Qt::CopyAction);
    drag->setDragCursor(DragPointer(DragPointerKind::NoDrop), Qt::IgnoreAction);
    // Blocks until the drag ends, while the drag and drop handlers of the target run. Copy is the
    // only action offered, and the result is not used, so this method removes no rows.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    // The platform's drag loop took the button's release.
    setState(NoState);
}

void ListViewWidget::CheckListViewDrop(QDropEvent* event) {
    // The source is null when the drag comes from another program, and the cast fails for a widget
    // of another kind; both are refused.
    auto* source = qobject_cast<ListViewWidget*>(event->source());
    if (!source || !source->list || !list || !event->mimeData()->hasFormat(ListRowsMimeType)) {
        event->ignore();
        return;
    }
    if (list->Tag() != source->list->Tag())
        source->dropAllowed = lists::DropAllowed(*list, *source->list);
    if (!source->dropAllowed) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    SetDropHighlight(RowAtTwips(at.x() * TwipsPerPixel, at.y() * TwipsPerPixel));
    // This runs again on each move of the pointer, so the selection and the palette are touched
    // only when there is something to change.
    if (list->SelectedCount() > 0)
        list->ClearSelection();
    if (!list->HideSelection()) {
        list->SetHideSelection(true);
        UpdateSelectionPalette();
    }
}

// The base class is not called, so the view's model has no part in deciding whether rows may drop.
void ListViewWidget::dragEnterEvent(QDragEnterEvent* event) {
    CheckListViewDrop(event);
}

void ListViewWidget::dragMoveEvent(QDragMoveEvent* event) {
    CheckListViewDrop(event);
}

void ListViewWidget::dragLeaveEvent(QDragLeaveEvent* event) {
    // The highlight stays until the next drag-over or drop, as the list shows where the rows would go.
    event->accept();
}

void ListViewWidget::dropEvent(QDropEvent* event) {
    auto* source = qobject_cast<ListViewWidget*>(event->source());
    if (!source || !source->list || !list || !source->dropAllowed || list->Tag() == source->list->Tag()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The row must be saved first, as clearing the highlight sets the member to -1.
    const int row = dropHighlight;
    SetDropHighlight(-1);
    list->SetHideSelection(false);
    UpdateSelectionPalette();
    // Sent last, when highlight and palette are already back to normal. Moving the rows is left to
    // the receiver of the signal.
    emit DropRequested(source, row, source->dragShift);
}

void ListViewWidget::SetDropHighlight(int row) {
    if (row == dropHighlight)
        return;
    // The whole viewport is repainted, which covers both the row that loses the mark and the one
    // that gets it.
    dropHighlight = row;
    viewport()->update();
}

void ListViewWidget::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    UpdateSelectionPalette();
}

void ListViewWidget::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    UpdateSelectionPalette();
}

// Hides by colour alone: in the Inactive group the highlight becomes the background and its text
// the ordinary text, while the selection itself stays. The result depends on focus and on the
// store's HideSelection, so it must be called again after either changes.
void ListViewWidget::UpdateSelectionPalette() {
    // A list that hides its selection shows none while another control has the focus.
    QPalette p = palette();
    const QPalette normal = QPalette();
    if (list && list->HideSelection() && !hasFocus()) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   p.color(QPalette::Inactive, QPalette::Text));
    } else {
        // Taken from a default palette, since p may still hold the hiding colours from an earlier
        // call.
        p.setColor(QPalette::Inactive, QPalette::Highlight,
                   normal.color(QPalette::Inactive, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   normal.color(QPalette::Inactive, QPalette::HighlightedText));
    }
    setPalette(p);
}

// The header's position already allows for scrolling, so the result is negative for a column
// scrolled off to the left. Ask only for a shown column, as Qt leaves the position of a hidden one
// undefined.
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

// An invalid index has an empty rectangle, which gives a height of 0.
int ListViewWidget::RowHeightTwips(int row) const {
    return visualRect(adapter->index(row, 0)).height() * TwipsPerPixel;
}

// The reverse of the mapping in RowTopTwips. A point to the right of the last column gives -1 too,
// as indexAt needs both a row and a column there.
int ListViewWidget::RowAtTwips(int xTwips, int yTwips) const {
    const QPoint at = viewport()->mapFrom(this, QPoint(xTwips / TwipsPerPixel, yTwips / TwipsPerPixel));
    const QModelIndex index = indexAt(at);
    return index.isValid() ? index.row() : -1;
}

} // namespace lists
