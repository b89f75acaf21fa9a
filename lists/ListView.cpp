#include "lists/ListView.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace lists {

namespace {

constexpr int MaxCells = 0xFFFF;

quint32 ReadEnd(const char* data, int endBytes, int i) {
    if (endBytes == 1)
        return uchar(data[i]);
    if (endBytes == 2) {
        quint16 v;
        std::memcpy(&v, data + qsizetype(i) * 2, 2);
        return v;
    }
    quint32 v;
    std::memcpy(&v, data + qsizetype(i) * 4, 4);
    return v;
}

void WriteEnd(char* data, int endBytes, int i, quint32 value) {
    if (endBytes == 1) {
        data[i] = char(uchar(value));
    } else if (endBytes == 2) {
        const quint16 v = quint16(value);
        std::memcpy(data + qsizetype(i) * 2, &v, 2);
    } else {
        std::memcpy(data + qsizetype(i) * 4, &value, 4);
    }
}

// Copies ends [from, to) of width End from in to out, each moved by delta (modulo the width).
template <typename End> void ShiftEnds(char* out, const char* in, int from, int to, quint32 delta) {
    for (int i = from; i < to; ++i) {
        End v;
        std::memcpy(&v, in + qsizetype(i) * sizeof(End), sizeof(End));
        v = End(v + delta);
        std::memcpy(out + qsizetype(i) * sizeof(End), &v, sizeof(End));
    }
}

// Where a row's characters start after its end offsets; two-byte characters start on an even byte, as
// an odd count of one-byte offsets would leave them misaligned.
qsizetype CharsStart(int cellCount, int endBytes, bool wide) {
    const qsizetype offsets = qsizetype(cellCount) * endBytes;
    return wide ? (offsets + 1) & ~qsizetype(1) : offsets;
}

// The narrowest offsets that hold a row of total characters.
quint8 EndBytesFor(qsizetype total) {
    return total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : 4;
}

bool FitsLatin1(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

template <typename View> constexpr bool IsUtf8View = std::is_same_v<View, QUtf8StringView>;

// Whether the view's characters need two bytes each in the store (false for Latin-1 views).
bool NeedsWide(QAnyStringView text) {
    return text.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>)
            return !FitsLatin1(view);
        else
            return false;
    });
}

bool IsUtf8(QAnyStringView text) {
    return text.visit([](auto view) { return IsUtf8View<decltype(view)>; });
}

// Writes the characters of a Latin-1 or UTF-16 view as one byte or two each.
void WriteChars(char* out, bool wide, QAnyStringView text) {
    // An empty text may have no data at all, and memcpy from null is undefined even for no bytes.
    if (text.isEmpty())
        return;
    text.visit([out, wide](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            if (!wide) {
                std::memcpy(out, view.data(), size_t(view.size()));
                return;
            }
            char16_t* o = reinterpret_cast<char16_t*>(out);
            for (qsizetype i = 0; i < view.size(); ++i)
                o[i] = uchar(view.data()[i]);
        } else if constexpr (std::is_same_v<View, QStringView>) {
            if (wide) {
                std::memcpy(out, view.utf16(), size_t(view.size()) * 2);
                return;
            }
            for (qsizetype i = 0; i < view.size(); ++i)
                out[i] = char(uchar(view[i].unicode()));
        }
        // UTF-8 views never reach here: rows holding one are packed from strings.
    });
}

// Row records are relocatable (they hold only pointers to blocks of their own), so swapping their bytes
// swaps two rows without the moves and releases of a swap through a temporary.
void SwapRows(PackedRow& a, PackedRow& b) noexcept {
    alignas(PackedRow) unsigned char held[sizeof(PackedRow)];
    std::memcpy(held, static_cast<void*>(&a), sizeof(PackedRow));
    std::memcpy(static_cast<void*>(&a), static_cast<const void*>(&b), sizeof(PackedRow));
    std::memcpy(static_cast<void*>(&b), held, sizeof(PackedRow));
}

// Whether two row blocks hold the same layout and characters.
bool SameBytes(const RowBuffer& a, const RowBuffer& b) {
    return a.Size() == b.Size() && a.CellCount() == b.CellCount() && a.EndBytes() == b.EndBytes() &&
           a.Wide() == b.Wide() && (a.Size() == 0 || std::memcmp(a.Data(), b.Data(), size_t(a.Size())) == 0);
}

} // namespace

// --- row buffers ----------------------------------------------------------------------------------

qsizetype RowBuffer::Room(qsizetype size) {
    // Allocators hand out 16-byte steps less an 8-byte header, so asking for the whole step costs
    // nothing and leaves a row room to grow a little in place.
    constexpr qsizetype step = 16, header = 8;
    const qsizetype total = qsizetype(sizeof(Block)) + size + header;
    return (total + step - 1) / step * step - header - qsizetype(sizeof(Block));
}

qsizetype RowBuffer::Footprint(qsizetype size) {
    // In a chunk there is no allocator header: a block takes its header and bytes in 16-byte steps.
    return (qsizetype(sizeof(Block)) + size + 15) / 16 * 16;
}

RowBuffer::Block* RowBuffer::Allocate(qsizetype size) {
    void* memory = std::malloc(sizeof(Block) + size_t(Room(size)));
    if (!memory)
        throw std::bad_alloc();
    return static_cast<Block*>(memory);
}

RowBuffer::RowBuffer(qsizetype size, int cellCount, int endBytes, bool wide, RowChunks* chunks) {
    if (size > qsizetype(std::numeric_limits<quint32>::max()))
        throw std::bad_alloc();
    void* placed = chunks ? chunks->Place(Footprint(size)) : nullptr;
    quint32 steps = 0;
    if (placed)
        steps = quint32((static_cast<char*>(placed) - reinterpret_cast<char*>(chunks->chunk)) / 16);
    block = placed ? static_cast<Block*>(placed) : Allocate(size);
    new (block) Block{{1}, quint16(cellCount), quint8(endBytes), wide, quint32(size), steps};
}

RowBuffer::RowBuffer(const RowBuffer& other) noexcept : block(other.block) {
    if (block)
        block->ref.fetch_add(1, std::memory_order_relaxed);
}

RowBuffer& RowBuffer::operator=(const RowBuffer& other) noexcept {
    RowBuffer copy(other);
    std::swap(block, copy.block);
    return *this;
}

void RowBuffer::Release() noexcept {
    // The sole owner needs no atomic step: no other copy exists that could change the count meanwhile.
    if (block && (block->ref.load(std::memory_order_acquire) == 1 ||
                  block->ref.fetch_sub(1, std::memory_order_acq_rel) == 1)) {
        const quint32 steps = block->chunkSteps;
        block->~Block();
        if (steps == 0)
            std::free(block);
        else
            RowChunks::Unref(reinterpret_cast<RowChunks::Chunk*>(reinterpret_cast<char*>(block) -
                                                                 qsizetype(steps) * 16));
    }
    block = nullptr;
}

char* RowBuffer::MutableData() {
    if (!block)
        return nullptr;
    if (block->ref.load(std::memory_order_acquire) != 1) {
        RowBuffer own(block->size, block->cellCount, block->endBytes, block->wide);
        std::memcpy(own.MutableData(), Data(), size_t(block->size));
        *this = std::move(own);
    }
    return reinterpret_cast<char*>(block + 1);
}

bool RowBuffer::ResizeInPlace(qsizetype newSize) {
    // The room is known from the size alone, so a block keeps sizes whose room is its own.
    if (!block || block->ref.load(std::memory_order_acquire) != 1)
        return false;
    const bool own = block->chunkSteps == 0;
    if (own ? Room(newSize) != Room(block->size) : Footprint(newSize) != Footprint(block->size))
        return false;
    block->size = quint32(newSize);
    return true;
}

qsizetype RowBuffer::HeapBytes() const {
    if (!block)
        return 0;
    if (block->chunkSteps != 0)
        return Footprint(block->size);
    constexpr qsizetype allocatorHeader = 8;
    return qsizetype(sizeof(Block)) + Room(block->size) + allocatorHeader;
}

void* RowChunks::Place(qsizetype footprint) {
    // Chunks grow with the batch so that a short list keeps little room unused; a large row gets a
    // block of its own.
    constexpr qsizetype firstChunk = 4096, lastChunk = 256 * 1024, largest = lastChunk / 8;
    if (footprint > largest)
        return nullptr;
    if (!chunk || used + footprint > capacity) {
        qsizetype size = chunk ? std::min(capacity * 2, lastChunk) : firstChunk;
        while (size < qsizetype(sizeof(Chunk)) + footprint)
            size *= 2;
        void* memory = std::malloc(size_t(size));
        if (!memory)
            throw std::bad_alloc();
        Drop();
        // No block takes less than 16 bytes.
        spare = size / 16;
        chunk = new (memory) Chunk{{1 + spare}, 0};
        used = sizeof(Chunk);
        capacity = size;
    }
    void* placed = reinterpret_cast<char*>(chunk) + used;
    used += footprint;
    --spare;
    return placed;
}

void RowChunks::Unref(Chunk* c, qsizetype count) noexcept {
    if (c->live.fetch_sub(count, std::memory_order_acq_rel) == count) {
        c->~Chunk();
        std::free(c);
    }
}

void RowChunks::Drop() noexcept {
    if (chunk)
        Unref(chunk, 1 + spare);
    chunk = nullptr;
    used = capacity = spare = 0;
}

ListView::ListView(QObject* parent) : QObject(parent) {}
ListView::~ListView() = default;

// --- row packing ---------------------------------------------------------------------------------

ListView::Row ListView::PackRow(const QAnyStringView* cells, int count, RowChunks* chunks) {
    const int n = std::min(count, MaxCells);
    qsizetype total = 0;
    bool wide = false;
    bool latin1Views = true; // every cell a Latin-1 view, as rows read from files nearly always are
    for (int i = 0; i < n; ++i) {
        const int kind = cells[i].visit([](auto view) {
            using View = decltype(view);
            return IsUtf8View<View> ? 2 : std::is_same_v<View, QStringView> ? 1 : 0;
        });
        if (kind == 2) {
            // A UTF-8 view counts its bytes, not its characters: pack the row from strings.
            QStringList strings;
            strings.reserve(n);
            for (int j = 0; j < n; ++j)
                strings.append(cells[j].toString());
            return PackRow(strings, chunks);
        }
        total += cells[i].size();
        if (kind == 1) {
            latin1Views = false;
            if (!wide && NeedsWide(cells[i]))
                wide = true;
        }
    }
    Row r;
    if (n == 0)
        return r;
    const int endWidth = EndBytesFor(total);
    const qsizetype endBytes = CharsStart(n, endWidth, wide);
    r.data = RowBuffer(endBytes + total * (wide ? 2 : 1), n, endWidth, wide, chunks);
    char* out = r.data.MutableData();
    char* chars = out + endBytes;
    quint32 end = 0;
    if (latin1Views && endWidth == 1) {
        for (int i = 0; i < n; ++i) {
            const qsizetype length = cells[i].size();
            if (length > 0)
                std::memcpy(chars + end, cells[i].data(), size_t(length));
            end += quint32(length);
            out[i] = char(uchar(end));
        }
        return r;
    }
    for (int i = 0; i < n; ++i) {
        WriteChars(chars + qsizetype(end) * (wide ? 2 : 1), wide, cells[i]);
        end += quint32(cells[i].size());
        WriteEnd(out, endWidth, i, end);
    }
    return r;
}

ListView::Row ListView::PackRow(const QStringList& cells, RowChunks* chunks) {
    const int n = int(std::min<qsizetype>(cells.size(), MaxCells));
    QVarLengthArray<QAnyStringView, 64> views(n);
    for (int i = 0; i < n; ++i)
        views[i] = cells[i];
    return PackRow(views.data(), n, chunks);
}

void ListView::Repack(Row& r, const QStringList& cells) {
    r.data = std::move(PackRow(cells).data);
}

void ListView::CellRange(const Row& r, int col, qsizetype& start, qsizetype& length) {
    const char* d = r.data.Data();
    start = col == 0 ? 0 : ReadEnd(d, r.data.EndBytes(), col - 1);
    length = qsizetype(ReadEnd(d, r.data.EndBytes(), col)) - start;
}

QAnyStringView ListView::RowCellView(const Row& r, int col) {
    if (col < 0 || col >= r.data.CellCount())
        return QAnyStringView(u"");
    qsizetype start, length;
    CellRange(r, col, start, length);
    const char* chars = r.data.Data() + CharsStart(r.data.CellCount(), r.data.EndBytes(), r.data.Wide());
    if (r.data.Wide())
        return QStringView(reinterpret_cast<const char16_t*>(chars) + start, length);
    return QLatin1StringView(chars + start, length);
}

QStringList ListView::UnpackRow(const Row& r) {
    QStringList cells;
    cells.reserve(r.data.CellCount());
    for (int i = 0; i < r.data.CellCount(); ++i)
        cells.append(RowCellView(r, i).toString());
    return cells;
}

void ListView::ReplaceCell(Row& r, int col, QAnyStringView text) {
    const int cellCount = r.data.CellCount();
    const int endWidth = r.data.EndBytes();
    const bool wide = r.data.Wide();
    const bool needsWide = !wide && NeedsWide(text);
    qsizetype start = 0, length = 0;
    if (col < cellCount)
        CellRange(r, col, start, length);
    const int charSize = wide ? 2 : 1;
    const qsizetype endBytes = CharsStart(cellCount, endWidth, wide);
    const qsizetype oldTotal = (r.data.Size() - endBytes) / charSize;
    const qsizetype newTotal = oldTotal - length + text.size();
    if (col >= cellCount || needsWide || EndBytesFor(newTotal) > endWidth) {
        QStringList cells = UnpackRow(r);
        while (cells.size() <= col)
            cells.append(QString());
        cells[col] = text.toString();
        Repack(r, cells); // the repacked row may have become Latin-1
        return;
    }
    if (text.size() == length) {
        WriteChars(r.data.MutableData() + endBytes + start * charSize, wide, text);
        return;
    }
    const quint32 delta = quint32(text.size() - length);
    const qsizetype tailStart = endBytes + (start + length) * charSize;
    const qsizetype tailBytes = (oldTotal - start - length) * charSize;
    const qsizetype newSize = endBytes + newTotal * charSize;
    if (text.size() < length) {
        // Shrinking: the tail moves down before the block is cut.
        char* o = r.data.MutableData();
        std::memmove(o + tailStart + (text.size() - length) * charSize, o + tailStart, size_t(tailBytes));
        if (!r.data.ResizeInPlace(newSize)) {
            RowBuffer out(newSize, cellCount, endWidth, wide);
            std::memcpy(out.MutableData(), o, size_t(newSize));
            r.data = std::move(out);
        }
    } else if (!r.data.ResizeInPlace(newSize)) {
        RowBuffer out(newSize, cellCount, endWidth, wide);
        char* o = out.MutableData();
        const char* in = r.data.Data();
        std::memcpy(o, in, size_t(tailStart));
        std::memcpy(o + tailStart + (text.size() - length) * charSize, in + tailStart, size_t(tailBytes));
        r.data = std::move(out);
    } else {
        char* o = r.data.MutableData();
        std::memmove(o + tailStart + (text.size() - length) * charSize, o + tailStart, size_t(tailBytes));
    }
    // The ends before the cell stay; those from it on move by the change in length.
    char* o = r.data.MutableData();
    switch (endWidth) {
    case 1:
        ShiftEnds<quint8>(o, o, col, cellCount, delta);
        break;
    case 2:
        ShiftEnds<quint16>(o, o, col, cellCount, delta);
        break;
    default:
        ShiftEnds<quint32>(o, o, col, cellCount, delta);
        break;
    }
    WriteChars(o + endBytes + start * charSize, wide, text);
}

// --- batches of rows made outside -------------------------------------------------------------------

void RowBatch::Append(const QAnyStringView* cells, int count, const QString& tag) {
    PackedRow r = ListView::PackRow(cells, count, &chunks);
    r.tag.Set(tag);
    rows.append(std::move(r));
}

void RowBatch::Append(const QStringList& cells, const QString& tag) {
    PackedRow r = ListView::PackRow(cells, &chunks);
    r.tag.Set(tag);
    rows.append(std::move(r));
}

void RowBatch::AppendLatin1(const char* chars, const quint32* ends, int count) {
    const int n = std::min(count, MaxCells);
    PackedRow r;
    if (n > 0) {
        const quint32 total = ends[n - 1];
        const int endWidth = EndBytesFor(total);
        const qsizetype start = CharsStart(n, endWidth, false);
        r.data = RowBuffer(start + qsizetype(total), n, endWidth, false, &chunks);
        char* out = r.data.MutableData();
        if (endWidth == 1) { // rows of up to 255 characters, nearly all
            for (int i = 0; i < n; ++i)
                out[i] = char(uchar(ends[i]));
        } else {
            for (int i = 0; i < n; ++i)
                WriteEnd(out, endWidth, i, ends[i]);
        }
        if (total > 0)
            std::memcpy(out + start, chars, total);
    }
    rows.append(std::move(r));
}

// --- change notes ----------------------------------------------------------------------------------

bool ListView::AnnounceChange() {
    if (!batchChanged) {
        batchChanged = true;
        emit ModelAboutToBeReset();
    }
    return true;
}

void ListView::BeginReset() {
    if (InBatch())
        AnnounceChange();
    else
        emit ModelAboutToBeReset();
}

void ListView::NoteSelection() {
    if (InBatch())
        batchSelectionChanged = true;
    else
        emit SelectionChanged();
}

void ListView::NoteReset() {
    if (!InBatch())
        emit ModelReset();
}

// --- columns ---------------------------------------------------------------------------------------

QString ListView::ColumnCaption(int col) const {
    return col >= 0 && col < columns.size() ? columns[col].caption : QString();
}

int ListView::ColumnWidth(int col) const {
    return col >= 0 && col < columns.size() ? columns[col].width : 0;
}

void ListView::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= columns.size())
        return;
    columns[col].width = width;
    if (!InBatch())
        emit ColumnsChanged();
}

void ListView::SetColumns(const QVector<ColumnHeader>& headers) {
    BeginReset();
    columns = headers;
    rows.clear();
    currentRow = -1;
    NoteFilled();
    NoteReset();
}

void ListView::AddColumn(const QString& caption, int width) {
    if (InBatch())
        AnnounceChange();
    columns.append(ColumnHeader{caption, width});
    if (!InBatch())
        emit ColumnsChanged();
}

void ListView::Clear() {
    BeginReset();
    columns.clear();
    rows.clear();
    currentRow = -1;
    NoteReset();
}

// --- cells -----------------------------------------------------------------------------------------

QString ListView::Cell(int row, int col) const {
    if (row < 0 || row >= rows.size() || col < 0)
        return {};
    return RowCellView(rows[row], col).toString();
}

QAnyStringView ListView::CellView(int row, int col) const {
    if (row < 0 || row >= rows.size())
        return QAnyStringView(u"");
    return RowCellView(rows[row], col);
}

void ListView::RowCellViews(int row, QAnyStringView* out, int count) const {
    int col = 0;
    if (row >= 0 && row < rows.size()) {
        const RowBuffer& r = rows[row].data;
        const int held = std::min<int>(count, r.CellCount());
        const char* d = r.Data();
        const char* chars = d + CharsStart(r.CellCount(), r.EndBytes(), r.Wide());
        qsizetype start = 0;
        for (; col < held; ++col) {
            const qsizetype end = ReadEnd(d, r.EndBytes(), col);
            if (r.Wide())
                out[col] = QStringView(reinterpret_cast<const char16_t*>(chars) + start, end - start);
            else
                out[col] = QLatin1StringView(chars + start, end - start);
            start = end;
        }
    }
    for (; col < count; ++col)
        out[col] = QAnyStringView(u"");
}

bool ListView::RowLatin1Cells(int row, QLatin1StringView& chars, qsizetype* ends, int count) const {
    Latin1RowBytes bytes;
    if (!RowLatin1Bytes(row, bytes))
        return false;
    chars = QLatin1StringView(bytes.chars, bytes.size);
    const int held = std::min(count, bytes.cellCount);
    for (int col = 0; col < held; ++col)
        ends[col] = ReadEnd(bytes.ends, bytes.endBytes, col);
    for (int col = held; col < count; ++col)
        ends[col] = chars.size();
    return true;
}

void ListView::SetCell(int row, int col, const QString& text) {
    if (row < 0 || row >= rows.size() || col < 0 || col >= MaxCells)
        return;
    Row& r = rows[row];
    if (col < r.data.CellCount() && RowCellView(r, col) == text)
        return;
    if (InBatch())
        AnnounceChange();
    ReplaceCell(r, col, text);
    if (!InBatch())
        emit RowsChanged(row, row);
}

bool ListView::RewriteCell(int row, int col, QAnyStringView given) {
    if (col >= MaxCells)
        return false;
    // A UTF-8 view counts bytes, not characters; the store takes Latin-1 or UTF-16.
    QString converted;
    QAnyStringView text = given;
    if (IsUtf8(text)) {
        converted = text.toString();
        text = converted;
    }
    Row& r = rows[row];
    if (col == r.data.CellCount() - 1 && !r.data.Wide()) {
        const int written = text.visit([this, &r](auto view) {
            if constexpr (std::is_same_v<decltype(view), QLatin1StringView>)
                return RewriteLastLatin1Cell(r, view.data(), view.size());
            else
                return -1;
        });
        if (written >= 0)
            return written > 0;
    }
    if (col < r.data.CellCount()) {
        const QAnyStringView old = RowCellView(r, col);
        if (old.size() == text.size() && old == text)
            return false;
    }
    if (InBatch())
        AnnounceChange();
    ReplaceCell(r, col, text);
    return true;
}

int ListView::RewriteLastLatin1Cell(Row& r, const char* text, qsizetype size) {
    // Row numbers are written this way: nothing follows the cell, so no characters move and only its own
    // end changes.
    RowBuffer& b = r.data;
    const int cellCount = b.CellCount();
    const int endWidth = b.EndBytes();
    const char* d = b.Data();
    const qsizetype endBytes = qsizetype(cellCount) * endWidth;
    const qsizetype start = cellCount == 1 ? 0 : ReadEnd(d, endWidth, cellCount - 2);
    const qsizetype length = b.Size() - endBytes - start;
    if (size == length && (size == 0 || std::memcmp(d + endBytes + start, text, size_t(size)) == 0))
        return 0;
    const qsizetype newTotal = start + size;
    if (EndBytesFor(newTotal) > endWidth)
        return -1; // wider ends: the general path repacks the row
    if (InBatch())
        AnnounceChange();
    const qsizetype newSize = endBytes + newTotal;
    if (!b.ResizeInPlace(newSize)) {
        RowBuffer out(newSize, cellCount, endWidth, false);
        std::memcpy(out.MutableData(), d, size_t(endBytes + start));
        b = std::move(out);
    }
    char* o = b.MutableData();
    WriteEnd(o, endWidth, cellCount - 1, quint32(newTotal));
    if (size > 0)
        std::memcpy(o + endBytes + start, text, size_t(size));
    return 1;
}

QStringList ListView::RowCells(int row) const {
    return row >= 0 && row < rows.size() ? UnpackRow(rows[row]) : QStringList();
}

void ListView::SetRowCells(int row, const QStringList& cells) {
    if (row < 0 || row >= rows.size())
        return;
    if (InBatch())
        AnnounceChange();
    Repack(rows[row], cells);
    if (!InBatch())
        emit RowsChanged(row, row);
}

int ListView::RowCellCount(int row) const {
    return row >= 0 && row < rows.size() ? rows[row].data.CellCount() : 0;
}

QString ListView::RowTag(int row) const {
    return row >= 0 && row < rows.size() ? rows[row].tag.Text() : QString();
}

void ListView::SetRowTag(int row, const QString& tag) {
    if (row >= 0 && row < rows.size())
        rows[row].tag.Set(tag);
}

void ListView::UpdateRowTag(int row, QStringView tag) {
    if (row >= 0 && row < rows.size())
        rows[row].tag.Update(tag);
}

// --- rows ------------------------------------------------------------------------------------------

void ListView::InsertRow(int at, const QStringList& cells) {
    at = std::clamp(at, 0, RowCount());
    QStringList padded = cells;
    while (padded.size() < columns.size())
        padded.append(QString());
    Row r = PackRow(padded);
    if (InBatch())
        AnnounceChange();
    else
        emit RowsAboutToBeInserted(at, 1);
    rows.insert(at, std::move(r));
    if (currentRow >= at)
        ++currentRow;
    if (!InBatch())
        emit RowsInserted(at, 1);
}

void ListView::RemoveRow(int row) {
    RemoveRows(row, 1);
}

void ListView::RemoveRows(int first, int count) {
    if (first < 0 || count <= 0 || first >= rows.size())
        return;
    count = std::min(count, RowCount() - first);
    if (InBatch())
        AnnounceChange();
    else
        emit RowsAboutToBeRemoved(first, count);
    rows.remove(first, count);
    if (currentRow >= first + count)
        currentRow -= count;
    else if (currentRow >= first)
        currentRow = rows.isEmpty() ? -1 : std::min(first, RowCount() - 1);
    if (!InBatch())
        emit RowsRemoved(first, count);
}

void ListView::ClearRows() {
    BeginReset();
    rows.clear();
    currentRow = -1;
    NoteReset();
}

void ListView::SetAllRows(QVector<QStringList> newRows, QVector<QString> newTags) {
    BeginReset();
    rows.clear();
    rows.reserve(newRows.size());
    RowChunks chunks;
    // Rows the caller still holds are only read: freeing them would copy the caller's whole vector.
    const bool own = newRows.isDetached();
    for (qsizetype i = 0; i < newRows.size(); ++i) {
        Row r = PackRow(std::as_const(newRows)[i], &chunks);
        if (i < newTags.size())
            r.tag.Set(newTags[i]);
        rows.append(std::move(r));
        if (own)
            newRows[i] = QStringList(); // frees the loaded text as we go
    }
    currentRow = -1;
    NoteFilled();
    NoteReset();
}

void ListView::TakeRows(RowBatch&& batch) {
    BeginReset();
    rows = std::move(batch.rows);
    batch.rows.clear();
    for (Row& r : rows)
        r.selected = false;
    currentRow = -1;
    NoteFilled();
    NoteReset();
}

void ListView::CopyRowsFrom(const ListView& other) {
    if (&other == this)
        return;
    BeginReset();
    rows = other.rows; // the buffers are shared until either side writes
    // Clearing a selection nobody made would copy every row record.
    if (std::any_of(std::as_const(rows).begin(), std::as_const(rows).end(),
                    [](const Row& r) { return r.selected; })) {
        for (Row& r : rows)
            r.selected = false;
    }
    currentRow = -1;
    NoteFilled();
    NoteReset();
}

void ListView::Reorder(const QVector<int>& newOrder) {
    if (newOrder.size() != rows.size())
        return;
    for (int old : newOrder) {
        if (old < 0)
            return; // not a permutation
    }
    RearrangeRows(newOrder); // refuses an index out of range or given twice
}

void ListView::RearrangeRows(const QVector<int>& plan) {
    Rearrange(plan, nullptr);
}

void ListView::ArrangeRows(const QVector<int>& plan, RowBatch&& newRows) {
    Rearrange(plan, &newRows);
}

void ListView::Rearrange(const QVector<int>& plan, RowBatch* newRows) {
    const qsizetype oldCount = rows.size();
    const int* order = plan.constData();
    const qsizetype count = plan.size();
    qsizetype same = 0;
    while (same < count && order[same] == same)
        ++same;
    if (same == count && count == oldCount) { // every row stays where it is: nothing to move
        BeginReset();
        NoteReset();
        return;
    }
    // Old rows in their own order (rows only added and removed, as formatting does) are moved in place;
    // other plans are checked for rows given twice and rebuilt into a new sequence.
    bool ordered = true;
    qsizetype newCount = 0;
    int newCurrent = -1;
    int previous = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const int old = order[i];
        if (old < 0) {
            ++newCount;
            continue;
        }
        if (old >= oldCount)
            return;
        ordered = ordered && old > previous;
        previous = old;
        if (old == currentRow)
            newCurrent = int(i);
    }
    if (!ordered) {
        std::vector<uchar> used(size_t(oldCount), 0);
        for (qsizetype i = 0; i < count; ++i) {
            if (order[i] >= 0 && std::exchange(used[size_t(order[i])], uchar(1)))
                return;
        }
    }
    BeginReset();
    Row emptyRow;
    if (newCount > 0) {
        QVarLengthArray<QAnyStringView, 64> empty(columns.size(), QLatin1StringView());
        emptyRow = PackRow(empty.data(), int(empty.size()));
    }
    // The k-th new place (from 0) takes the batch's k-th row while it has one.
    const qsizetype given = newRows ? newRows->rows.size() : 0;
    const auto takeGiven = [&](Row& place, qsizetype k) {
        place = std::move(newRows->rows[k]);
        place.selected = false;
    };
    if (ordered) {
        // The kept rows move down to the front in order; the rows they pass are the removed ones.
        Row* r = rows.data();
        qsizetype kept = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (order[i] >= 0 && order[i] != kept++)
                SwapRows(r[kept - 1], r[order[i]]);
        }
        rows.resize(count);
        // From the back, each kept row moves up to its place and the new rows fill the places between.
        r = rows.data();
        qsizetype k = newCount;
        for (qsizetype i = count - 1; i >= 0; --i) {
            if (order[i] >= 0 && --kept != i) {
                SwapRows(r[i], r[kept]);
            } else if (order[i] < 0 && --k < given) {
                takeGiven(r[i], k);
            } else if (order[i] < 0) {
                // The place holds a removed row (or a new default one): one whose cells are the new
                // row's serves as it, and its block is neither freed now nor copied on its first write.
                if (SameBytes(r[i].data, emptyRow.data)) {
                    r[i].tag.Set(QString());
                    r[i].selected = false;
                } else {
                    r[i] = Row{emptyRow.data, {}, false};
                }
            }
        }
    } else {
        QVector<Row> rebuilt(count);
        Row* out = rebuilt.data();
        Row* in = rows.data();
        qsizetype k = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (order[i] >= 0)
                SwapRows(out[i], in[order[i]]);
            else if (k < given)
                takeGiven(out[i], k++);
            else
                out[i].data = emptyRow.data;
        }
        rows = std::move(rebuilt);
    }
    if (newRows)
        newRows->rows.clear();
    currentRow = newCurrent;
    NoteReset();
}

void ListView::BeginBatch() {
    ++batchDepth;
}

void ListView::EndBatch() {
    if (batchDepth == 0)
        return;
    if (--batchDepth > 0)
        return;
    const bool reset = batchChanged;
    const bool selection = reset || batchSelectionChanged;
    const bool current = reset || batchCurrentChanged;
    batchChanged = batchSelectionChanged = batchCurrentChanged = false;
    if (reset)
        emit ModelReset();
    // Selection and current row are announced once, after the rows they refer to.
    if (selection)
        emit SelectionChanged();
    if (current)
        emit CurrentRowChanged(currentRow);
}

void ListView::SetReadOnly(bool value) {
    if (readOnly == value)
        return;
    readOnly = value;
    emit ReadOnlyChanged(value);
}

// --- selection -------------------------------------------------------------------------------------

bool ListView::IsSelected(int row) const {
    return row >= 0 && row < rows.size() && rows[row].selected;
}

void ListView::SetSelected(int row, bool selected) {
    if (row < 0 || row >= rows.size() || rows[row].selected == selected)
        return;
    rows[row].selected = selected;
    maybeSelected |= selected;
    NoteSelection();
}

void ListView::SelectOnly(int row) {
    if (maybeSelected) {
        for (Row& r : rows)
            r.selected = false;
    }
    maybeSelected = row >= 0 && row < rows.size();
    if (maybeSelected)
        rows[row].selected = true;
    NoteSelection();
}

void ListView::SelectAll() {
    for (Row& r : rows)
        r.selected = true;
    maybeSelected = !rows.isEmpty();
    NoteSelection();
}

bool ListView::AnySelected() const {
    if (maybeSelected && std::none_of(rows.begin(), rows.end(), [](const Row& r) { return r.selected; }))
        maybeSelected = false;
    return maybeSelected;
}

void ListView::ClearSelection() {
    SelectOnly(-1);
}

QVector<int> ListView::SelectedRows() const {
    QVector<int> result;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].selected)
            result.append(i);
    }
    return result;
}

int ListView::SelectedCount() const {
    return int(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.selected; }));
}

void ListView::SetCurrentRow(int row) {
    if (row < -1 || row >= rows.size())
        row = -1;
    if (currentRow == row)
        return;
    currentRow = row;
    if (InBatch())
        batchCurrentChanged = true;
    else
        emit CurrentRowChanged(row);
}

qsizetype ListView::StorageBytes() const {
    // A tag's heap blocks carry the allocator's own header and rounding (about 16 bytes each).
    constexpr qsizetype blockOverhead = 16;
    qsizetype bytes = rows.capacity() * qsizetype(sizeof(Row));
    for (const Row& r : rows) {
        bytes += r.data.HeapBytes();
        if (r.tag.HeapBytes() > 0)
            bytes += r.tag.HeapBytes() + 2 * blockOverhead;
    }
    return bytes;
}

void ListView::PrefetchRow(int row) const {
    if (row < 0 || row >= rows.size())
        return;
    // The block's header lies just before its bytes.
    if (const char* d = rows[row].data.Data()) {
        __builtin_prefetch(d - 1);
        __builtin_prefetch(d + 63);
    }
}

bool ListView::RowLatin1Bytes(int row, Latin1RowBytes& out) const {
    if (row < 0 || row >= rows.size() || rows[row].data.Wide())
        return false;
    const RowBuffer& r = rows[row].data;
    const qsizetype start = CharsStart(r.CellCount(), r.EndBytes(), false);
    out.ends = r.Data();
    out.endBytes = r.EndBytes();
    out.cellCount = r.CellCount();
    out.chars = r.Data() + start;
    out.size = r.Size() - start;
    return true;
}

} // namespace lists
