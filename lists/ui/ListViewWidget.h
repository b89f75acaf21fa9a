#pragma once
// The report view of a list: a flat table view over a ListView store, laid out by the rows it shows
// (a tree view would lay out every row of a 400,000-row list on each fill). Column widths come from the store
// in twips, "Rivi" stays hidden, the selection follows the store both ways, a header click sorts. Events the
// list windows wire to the in-place editor, dragging and menus are passed on as signals.

#include "lists/ListView.h"
#include "platform/Twips.h"

#include <QPointer>
#include <QTableView>

namespace platform {
class Messages;
}

namespace lists {

class ListViewModel;

using platform::TwipsPerPixel;

class ListViewWidget : public QTableView {
    Q_OBJECT
public:
    explicit ListViewWidget(QWidget* parent = nullptr);
    ~ListViewWidget() override;

    void SetListView(ListView* list);
    ListView* List() const { return list; }
    ListViewModel* Model() const { return adapter; }
    QHeaderView* header() const { return horizontalHeader(); }
    // With messages set, a header click sorts the list (asking first for every column but the first).
    void SetMessages(platform::Messages* value) { messages = value; }

    // Geometry for the in-place editor and dragging, in twips of this widget.
    int ColumnLeftTwips(int col) const;
    int ColumnWidthTwips(int col) const;
    int RowTopTwips(int row) const;
    int RowHeightTwips(int row) const;
    // The row under a point of this widget (twips), -1 when none.
    int RowAtTwips(int xTwips, int yTwips) const;

    // Rows are dragged from this list and dropped on it (the base lists and the project lists that
    // exchange rows with them).
    void SetRowDragEnabled(bool value);
    bool RowDragEnabled() const { return rowDrag; }
    // The row a drag holding rows over this list points at, -1 when none.
    int DropHighlightRow() const { return dropHighlight; }
    // Whether the list under the pointer takes the rows of the running drag; read by the drop.
    bool DropAllowed() const { return dropAllowed; }
    // The shift state as this list's last drag began (1 Shift, 2 Ctrl, 4 Alt, summed).
    int DragShift() const { return dragShift; }

signals:
    void HeaderClicked(int column);
    void RowDoubleClicked(int row, int column);
    // Emitted with the event ignored; a handler that accepts it keeps the view from handling the key.
    void KeyPressed(QKeyEvent* event);
    // Every mouse press, whatever the button, before the view acts on it; position in twips of this
    // widget.
    void MousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int xTwips, int yTwips);
    // Rows of source were dropped here: on row (0-based), or below the last row (-1).
    void DropRequested(lists::ListViewWidget* source, int row, int dragShift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void ApplyColumnWidths();
    // Every row is as high as a line of text in the list's font, as rows have no pictures.
    void ApplyRowHeight();
    // After a fill, every shown column takes the width its header and the rows shown need, and the
    // main text column the width that is left. A user's own sizing stands until the next fill.
    void FitColumnsAfterFill();
    void FitColumnsToContents();
    // The main text column takes the width the others leave, never less than it was fitted to.
    void SpreadMainColumn();
    void SelectionFromStore();
    void CurrentFromStore();
    void UpdateSelectionPalette();
    void StartListViewDrag(Qt::KeyboardModifiers modifiers);
    // A drag-over: whether the rows may drop here, with the highlight and the pointer to show it.
    void CheckListViewDrop(QDropEvent* event);
    void SetDropHighlight(int row);

    ListViewModel* adapter;
    QPointer<ListView> list;
    platform::Messages* messages = nullptr;
    bool syncing = false;
    bool rowDrag = false;
    int downX = 0; // twips of the last mouse-down
    int downY = 0;
    int dragShift = 0;
    bool dropAllowed = false;
    int dropHighlight = -1;
    int fittedFill = -1;      // the store's fill the columns were last fitted to
    bool fitting = false;     // the widths being set are the fit's, not the user's
    bool userSized = false;   // the user dragged a column edge since the last fit
    bool refitOnShow = false; // fitted while hidden, to a size the list may not keep
    int mainColumn = -1;
    int mainFitted = 0; // pixels
};

// The mime type of rows dragged between lists (the rows travel as the source list's selection).
inline const QString ListRowsMimeType = QStringLiteral("application/x-orivek-list-rows");

} // namespace lists
