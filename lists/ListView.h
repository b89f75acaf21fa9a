#pragma once
// The list store behind every list of the program: column headers (the hidden "Rivi" last), rows of
// text cells, a tag per row, the list's kind tag, selection, current row and sort state. Views observe
// it through its signals; batch changes signal one reset.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lists {

struct ColumnHeader {
    QString caption;
    int width = 0; // twips
};

inline const QString NoEditTag = QStringLiteral("No edit");

class ListView : public QObject {
    Q_OBJECT
public:
    explicit ListView(QObject* parent = nullptr);
    ~ListView() override;

    // Columns
    int ColumnCount() const { return int(columns.size()); }
    const QVector<ColumnHeader>& Columns() const { return columns; }
    QString ColumnCaption(int col) const;
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    void SetColumns(const QVector<ColumnHeader>& headers); // clears the rows too
    void AddColumn(const QString& caption, int width);
    void Clear(); // columns and rows

    // Rows. Cells beyond a row's cells read as empty; writing one widens the row.
    int RowCount() const { return int(rows.size()); }
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    QStringList RowCells(int row) const;
    void SetRowCells(int row, const QStringList& cells);
    // Number of cells the row holds (normally ColumnCount()).
    int RowCellCount(int row) const;
    QString RowTag(int row) const;
    void SetRowTag(int row, const QString& tag);
    void InsertRow(int at, const QStringList& cells = {});
    void AppendRow(const QStringList& cells = {}) { InsertRow(RowCount(), cells); }
    void RemoveRow(int row);
    void RemoveRows(int first, int count);
    void ClearRows();
    // Replaces all rows at once (loading a file); signals one reset.
    void SetAllRows(QVector<QStringList> newRows, QVector<QString> newTags = {});
    // Moves rows into a new order: newOrder[i] is the old index of the row placed at i.
    void Reorder(const QVector<int>& newOrder);

    // Batch: changes between Begin and End signal one reset at the end.
    void BeginBatch();
    void EndBatch();

    // Kind tag; Tag() gives "No edit" while the list is read-only for the program mode.
    QString Tag() const { return readOnly ? NoEditTag : kindTag; }
    QString KindTag() const { return kindTag; }
    void SetKindTag(const QString& tag) { kindTag = tag; }
    bool ReadOnly() const { return readOnly; }
    void SetReadOnly(bool value);

    // Selection and current row (-1: none).
    bool IsSelected(int row) const;
    void SetSelected(int row, bool selected);
    void SelectOnly(int row);
    void SelectAll();
    void ClearSelection();
    QVector<int> SelectedRows() const;
    int SelectedCount() const;
    int CurrentRow() const { return currentRow; }
    void SetCurrentRow(int row);
    bool HideSelection() const { return hideSelection; }
    void SetHideSelection(bool value) { hideSelection = value; }

    // Sort state of the list (as the list view keeps it).
    bool Sorted() const { return sorted; }
    int SortKey() const { return sortKey; }
    bool SortDescending() const { return sortDescending; }
    void SetSortState(bool isSorted, int key, bool descending);

signals:
    void ColumnsChanged();
    void RowsInserted(int first, int count);
    void RowsRemoved(int first, int count);
    void RowsChanged(int first, int last);
    void ModelReset();
    void SelectionChanged();
    void CurrentRowChanged(int row);
    void ReadOnlyChanged(bool readOnly);

private:
    struct Row {
        QStringList cells;
        QString tag;
        bool selected = false;
    };
    bool InBatch() const { return batchDepth > 0; }
    void NoteReset();

    QVector<ColumnHeader> columns;
    QVector<Row> rows;
    QString kindTag;
    bool readOnly = false;
    int currentRow = -1;
    bool hideSelection = false;
    bool sorted = false;
    int sortKey = 0;
    bool sortDescending = false;
    int batchDepth = 0;
    bool batchChanged = false;
};

} // namespace lists
