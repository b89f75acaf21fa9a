#pragma once
// The list store behind every list of the program: column headers (the hidden "Rivi" last), rows of
// text cells, a tag per row, the list's kind tag, selection, current row and sort state. Views observe
// it through its signals; batch changes signal one reset.
//
// Rows are kept compact: each row's cells live in one byte buffer (cell end offsets of 1, 2 or 4 bytes
// followed by the characters, one byte each while every character fits Latin-1, else two), so a
// 50,000-row list of short cells costs little more than its text.

#include <QAnyStringView>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <optional>
#include <utility>

namespace lists {

struct ColumnHeader {
    QString caption;
    int width = 0; // twips
};

inline const QString NoEditTag = QStringLiteral("No edit");

// A row's tag. Rows rarely carry one, so a row without costs a pointer instead of a whole string.
class PackedTag {
public:
    PackedTag() = default;
    PackedTag(const PackedTag& other) : text(other.text ? new QString(*other.text) : nullptr) {}
    PackedTag(PackedTag&& other) noexcept : text(std::exchange(other.text, nullptr)) {}
    PackedTag& operator=(const PackedTag& other) {
        if (this != &other)
            Set(other.Text());
        return *this;
    }
    PackedTag& operator=(PackedTag&& other) noexcept {
        std::swap(text, other.text);
        return *this;
    }
    ~PackedTag() { delete text; }

    QString Text() const { return text ? *text : QString(); }
    bool IsEmpty() const { return text == nullptr; }
    // Sets it unless it already reads so: a recalculation that writes the same text makes no string.
    void Update(QStringView value) {
        if (value.isEmpty())
            Set(QString());
        else if (!text || *text != value)
            Set(value.toString());
    }
    void Set(const QString& value) {
        if (value.isEmpty()) {
            delete text;
            text = nullptr;
        } else if (text) {
            *text = value;
        } else {
            text = new QString(value);
        }
    }
    // Bytes it holds on the heap beyond the pointer.
    qsizetype HeapBytes() const { return text ? qsizetype(sizeof(QString)) + text->capacity() * 2 : 0; }

private:
    QString* text = nullptr;
};

class RowChunks;

// One row's packed bytes with their layout in one heap block, shared by copies until one of them is
// written: cellCount end offsets (endBytes each, in characters) followed by the characters (Latin-1
// bytes or UTF-16 units). A row of no cells holds no block. A block either has a heap allocation of
// its own or lies in a chunk shared with the other rows of a batch (a file being read).
class RowBuffer {
public:
    RowBuffer() = default;
    // A block of size bytes, not yet written; placed in chunks when given.
    RowBuffer(qsizetype size, int cellCount, int endBytes, bool wide, RowChunks* chunks = nullptr);
    RowBuffer(const RowBuffer& other) noexcept;
    RowBuffer(RowBuffer&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
    RowBuffer& operator=(const RowBuffer& other) noexcept;
    RowBuffer& operator=(RowBuffer&& other) noexcept {
        std::swap(block, other.block);
        return *this;
    }
    ~RowBuffer() { Release(); }

    qsizetype Size() const { return block ? block->size : 0; }
    int CellCount() const { return block ? block->cellCount : 0; }
    int EndBytes() const { return block ? block->endBytes : 1; }
    bool Wide() const { return block && block->wide; }
    const char* Data() const { return block ? reinterpret_cast<const char*>(block + 1) : nullptr; }
    // The bytes to write; a block shared with a copy is copied first.
    char* MutableData();
    // Changes the size in place when the block is not shared and its room holds the new size; the bytes
    // beyond the old size are not written. False leaves the block as it was.
    bool ResizeInPlace(qsizetype newSize);
    // Bytes its block takes on the heap: header, rounding and the allocator's own header included.
    qsizetype HeapBytes() const;

private:
    friend class RowChunks;
    struct Block {
        std::atomic<int> ref;
        quint16 cellCount;
        quint8 endBytes;
        bool wide;
        quint32 size;
        // Distance back to the start of its chunk in 16-byte steps; 0 for a block of its own.
        quint32 chunkSteps;
    };
    // The block's room: what the allocator hands out anyway for a block of size bytes.
    static qsizetype Room(qsizetype size);
    // The bytes a block of size bytes takes, its header included, in the allocator's steps.
    static qsizetype Footprint(qsizetype size);
    static Block* Allocate(qsizetype size);
    void Release() noexcept;

    Block* block = nullptr;
};

// Where the rows of a batch are placed: large chunks, each freed when its last row goes, so that
// loading and closing a list of many rows does not cost an allocation and a free for every row.
class RowChunks {
public:
    RowChunks() = default;
    RowChunks(const RowChunks&) = delete;
    RowChunks& operator=(const RowChunks&) = delete;
    RowChunks(RowChunks&& other) noexcept
        : chunk(std::exchange(other.chunk, nullptr)), used(other.used), capacity(other.capacity),
          spare(other.spare) {}
    RowChunks& operator=(RowChunks&& other) noexcept {
        std::swap(chunk, other.chunk);
        std::swap(used, other.used);
        std::swap(capacity, other.capacity);
        std::swap(spare, other.spare);
        return *this;
    }
    ~RowChunks() { Drop(); }

private:
    friend class RowBuffer;
    struct Chunk {
        // Blocks placed in it and not yet freed; while it takes new blocks, also one and a count for
        // every block it still has room for, so that placing a block needs no atomic step.
        std::atomic<qsizetype> live;
        qsizetype unused;
    };
    static_assert(sizeof(Chunk) == 16);
    // Room for a block of footprint bytes, or null when it is better given a heap block of its own.
    void* Place(qsizetype footprint);
    static void Unref(Chunk* chunk, qsizetype count = 1) noexcept;
    void Drop() noexcept;

    Chunk* chunk = nullptr;
    qsizetype used = 0;
    qsizetype capacity = 0;
    qsizetype spare = 0; // counts in the chunk's live count for blocks not yet placed
};

// One row: its cells, its tag and whether it is selected.
struct PackedRow {
    RowBuffer data;
    PackedTag tag;
    bool selected = false;
};

} // namespace lists

// A row record holds nothing but pointers to heap blocks of its own, so it may be moved as bytes.
Q_DECLARE_TYPEINFO(lists::PackedRow, Q_RELOCATABLE_TYPE);

namespace lists {

// Rows made outside a list and moved into one whole (a file being read): each row is packed as it is
// added, so no cell is ever held as a string of its own on the way in.
class RowBatch {
public:
    void Reserve(qsizetype count) { rows.reserve(count); }
    // Gives back room reserved for rows that never came (a file that claimed more than it held).
    void Squeeze() { rows.squeeze(); }
    qsizetype Size() const { return rows.size(); }
    // Cells are Latin-1 or UTF-16 views (UTF-8 ones are converted); they are copied.
    void Append(const QAnyStringView* cells, int count, const QString& tag = QString());
    void Append(const QStringList& cells, const QString& tag = QString());
    // A row whose cells' Latin-1 characters lie one after another in chars, cell i ending at ends[i]
    // (counted from chars): one copy for the whole row.
    void AppendLatin1(const char* chars, const quint32* ends, int count);

private:
    friend class ListView;
    QVector<PackedRow> rows;
    RowChunks chunks;
};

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
    // The cell without copying it; valid until the row changes. Empty beyond the row's cells.
    QAnyStringView CellView(int row, int col) const;
    // Views of the row's first count cells in one walk (empty beyond its cells), as CellView gives.
    void RowCellViews(int row, QAnyStringView* out, int count) const;
    // For a row of Latin-1 cells: its characters, cell after cell, and in ends the end of each of its
    // first count cells within them (cells beyond the row end where it ends). False for a UTF-16 row.
    bool RowLatin1Cells(int row, QLatin1StringView& chars, qsizetype* ends, int count) const;
    void SetCell(int row, int col, const QString& text);
    // Rewrites one column: newText(row) gives the row's new text, or nullopt to leave it; the text it
    // views has to stay valid only until the next call, so a caller can write every row's text into one
    // buffer of its own. Signals one change covering the rows it changed.
    template <typename NewText> void RewriteColumn(int col, NewText&& newText) {
        if (col < 0)
            return;
        int first = -1;
        int last = -1;
        for (int row = 0; row < RowCount(); ++row) {
            // Rows written lie apart once some have grown out of their blocks: fetch a few ahead.
            PrefetchRow(row + 8);
            const std::optional<QAnyStringView> given = newText(row);
            if (!given || !RewriteCell(row, col, *given))
                continue;
            if (first < 0)
                first = row;
            last = row;
        }
        if (first >= 0 && !InBatch())
            emit RowsChanged(first, last);
    }
    QStringList RowCells(int row) const;
    void SetRowCells(int row, const QStringList& cells);
    // Number of cells the row holds (normally ColumnCount()).
    int RowCellCount(int row) const;
    QString RowTag(int row) const;
    void SetRowTag(int row, const QString& tag);
    void UpdateRowTag(int row, QStringView tag);
    void InsertRow(int at, const QStringList& cells = {});
    void AppendRow(const QStringList& cells = {}) { InsertRow(RowCount(), cells); }
    void RemoveRow(int row);
    void RemoveRows(int first, int count);
    void ClearRows();
    // Replaces all rows at once (loading a file); signals one reset.
    void SetAllRows(QVector<QStringList> newRows, QVector<QString> newTags = {});
    void TakeRows(RowBatch&& batch); // as SetAllRows, from rows packed beforehand
    // Replaces all rows by copies of the other list's rows with their tags; signals one reset.
    void CopyRowsFrom(const ListView& other);
    // Moves rows into a new order: newOrder[i] is the old index of the row placed at i.
    void Reorder(const QVector<int>& newOrder);
    // Rebuilds the row sequence in one pass: plan[i] is the old index of the row placed at i, or -1 for
    // a new empty row with every cell up to the last column present. Old rows left out are removed; an
    // old index may appear at most once. Rows keep their cells, tags and selection. Signals one reset.
    void RearrangeRows(const QVector<int>& plan);
    // Asks the processor to fetch the row's bytes ahead of their reading: a walk over many rows reads
    // buffers that lie apart in memory, and fetching a few rows ahead hides the wait for each.
    void PrefetchRow(int row) const;
    // As RearrangeRows, where each -1 in the plan takes the next row of newRows in turn (an empty row once
    // they run out), so rows made beforehand go in packed as they are. Signals one reset.
    void ArrangeRows(const QVector<int>& plan, RowBatch&& newRows);
    // A Latin-1 row's bytes as they are stored, for walks over many rows: cellCount end offsets of
    // endBytes bytes each at ends (cell i ends at offset i, counted from chars), then its size characters.
    struct Latin1RowBytes {
        const char* ends = nullptr;
        int endBytes = 1;
        int cellCount = 0;
        const char* chars = nullptr;
        qsizetype size = 0;
    };
    // False for a UTF-16 row, leaving out as it was.
    bool RowLatin1Bytes(int row, Latin1RowBytes& out) const;
    // Whether the row carries a tag, for walks that clear tags on every row (most rows have none).
    bool RowHasTag(int row) const { return row >= 0 && row < RowCount() && !rows[row].tag.IsEmpty(); }

    // Counts the fills: the list's rows replaced as a whole (columns set, rows loaded) or taken over
    // from another list. Views size their columns to the contents after each fill.
    int FillCount() const { return fillCount; }
    void NoteFilled() { ++fillCount; }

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
    // Whether any row is selected; without a look at every row while none has been since the last
    // look, so that showing a long list costs no walk over it.
    bool AnySelected() const;
    int CurrentRow() const { return currentRow; }
    void SetCurrentRow(int row);
    bool HideSelection() const { return hideSelection; }
    void SetHideSelection(bool value) { hideSelection = value; }
    // Asks the views to scroll the row into view.
    void EnsureVisible(int row) { emit EnsureVisibleRequested(row); }

    // Bytes held by the row storage (buffers, row records and tags), for measuring.
    qsizetype StorageBytes() const;

signals:
    void ColumnsChanged();
    // The AboutTo signals come before the store changes, the others after, so item models can follow.
    void RowsAboutToBeInserted(int first, int count);
    void RowsInserted(int first, int count);
    void RowsAboutToBeRemoved(int first, int count);
    void RowsRemoved(int first, int count);
    void RowsChanged(int first, int last);
    void ModelAboutToBeReset();
    void ModelReset();
    void SelectionChanged();
    void CurrentRowChanged(int row);
    void ReadOnlyChanged(bool readOnly);
    void EnsureVisibleRequested(int row);

private:
    friend class RowBatch;
    using Row = PackedRow;
    static Row PackRow(const QAnyStringView* cells, int count, RowChunks* chunks = nullptr);
    static Row PackRow(const QStringList& cells, RowChunks* chunks = nullptr);
    static void Repack(Row& r, const QStringList& cells);
    static QStringList UnpackRow(const Row& r);
    static void CellRange(const Row& r, int col, qsizetype& start, qsizetype& length);
    static QAnyStringView RowCellView(const Row& r, int col);
    static void ReplaceCell(Row& r, int col, QAnyStringView text); // Latin-1 or UTF-16
    // Writes one cell of a column rewrite; false when it already held the text.
    bool RewriteCell(int row, int col, QAnyStringView text);
    // The same for Latin-1 characters into the last cell of a Latin-1 row: 1 written, 0 already held,
    // -1 when the row needs wider ends (left as it was).
    int RewriteLastLatin1Cell(Row& r, const char* text, qsizetype size);
    // RearrangeRows and ArrangeRows: new places take newRows' rows in turn when given.
    void Rearrange(const QVector<int>& plan, RowBatch* newRows);

    bool InBatch() const { return batchDepth > 0; }
    // Called before a change; in a batch the first change announces the reset.
    bool AnnounceChange();
    void NoteReset();
    void BeginReset();
    void NoteSelection();

    QVector<ColumnHeader> columns;
    QVector<Row> rows;
    QString kindTag;
    bool readOnly = false;
    int currentRow = -1;
    bool hideSelection = false;
    // False only while no row is selected: set with every selection, cleared when a look finds none.
    mutable bool maybeSelected = false;
    int batchDepth = 0;
    int fillCount = 0;
    bool batchChanged = false;
    bool batchSelectionChanged = false;
    bool batchCurrentChanged = false;
};

} // namespace lists
