#pragma once
// The report view of a list: a QTreeView over a ListView store. Column widths come from the store in
// twips, "Rivi" stays hidden, the selection follows the store both ways, a header click sorts. Events
// the list windows wire to the in-place editor, dragging and menus are passed on as signals.

#include "lists/ListView.h"
#include "platform/Twips.h"

#include <QPointer>
#include <QTreeView>

namespace platform {
class Messages;
}

namespace lists {

class ListViewModel;

using platform::TwipsPerPixel;

class ListViewWidget : public QTreeView {
    Q_OBJECT
public:
    explicit ListViewWidget(QWidget* parent = nullptr);
    ~ListViewWidget() override;

    void SetListView(ListView* list);
    ListView* List() const { return list; }
    ListViewModel* Model() const { return adapter; }
    // With messages set, a header click sorts the list (asking first for every column but the first).
    void SetMessages(platform::Messages* value) { messages = value; }

    // Geometry for the in-place editor and dragging, in twips of this widget.
    int ColumnLeftTwips(int col) const;
    int ColumnWidthTwips(int col) const;
    int RowTopTwips(int row) const;
    int RowHeightTwips(int row) const;
    // The row under a point of this widget (twips), -1 when none.
    int RowAtTwips(int xTwips, int yTwips) const;

signals:
    void HeaderClicked(int column);
    void RowDoubleClicked(int row, int column);
    // Emitted with the event ignored; a handler that accepts it keeps the view from handling the key.
    void KeyPressed(QKeyEvent* event);
    // Every mouse press, whatever the button, before the view acts on it; position in twips of this
    // widget.
    void MousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int xTwips, int yTwips);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void ApplyColumnWidths();
    void SelectionFromStore();
    void CurrentFromStore();
    void UpdateSelectionPalette();

    ListViewModel* adapter;
    QPointer<ListView> list;
    platform::Messages* messages = nullptr;
    bool syncing = false;
};

} // namespace lists
