#pragma once
// Item model over a ListView store, so a table view can show it. Follows the store's signals; row and
// column counts are cached so every begin/end pair reports the counts the views expect.

#include "lists/ListView.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace lists {

class ListViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListViewModel(QObject* parent = nullptr);

    void SetListView(ListView* list);
    ListView* List() const { return list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After the model followed a reset of the store (views re-read selection then).
    void Reset();
    void ColumnLayoutChanged();

private:
    void Resync();
    QPointer<ListView> list;
    int rows = 0;
    int columns = 0;
    bool resetting = false;
};

} // namespace lists
