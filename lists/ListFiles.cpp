#include "lists/ListFiles.h"

#include "platform/Twips.h"

#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/XlsImport.h"
#include "platform/AnsiText.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace lists {

namespace {

// Windows-1252 byte to character, one table lookup per byte on the hot path of loading.
const std::array<char16_t, 256>& AnsiTable() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = platform::FromAnsiChar(uchar(b)).unicode();
        return t;
    }();
    return table;
}

QString Decode(const char* data, qsizetype size) {
    if (size == 0)
        return QString();
    const auto& table = AnsiTable();
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = table[uchar(data[i])];
    return text;
}

ListFileError Problem(const QString& text, platform::MsgIcon icon = platform::MsgIcon::None) {
    return ListFileError{text, icon};
}

void Set(ListFileError* error, ListFileError value) {
    if (error)
        *error = std::move(value);
}

// Latin-1 character to the byte written: ";" and LF become a space, CR is marked 0 for the caller
// (CR LF is one line end, one space), and the C1 controls Windows-1252 lacks become "?".
const std::array<char, 256>& Latin1ToAnsi() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = platform::ToAnsiChar(QChar(char16_t(c)));
        t[uchar(';')] = ' ';
        t[uchar('\n')] = ' ';
        t[uchar('\r')] = 0;
        return t;
    }();
    return table;
}

// The same for a text without CR: NUL, which no text file holds, becomes "?".
const std::array<char, 256>& Latin1ToAnsiNoCr() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t = Latin1ToAnsi();
        t[0] = '?';
        return t;
    }();
    return table;
}

// Writes one caption or cell as Windows-1252 at out, each ";" and line end turned into a space so
// that the file keeps one line per row; returns the end. Never writes more bytes than size.
template <typename Char> char* PutField(char* out, const Char* chars, qsizetype size) {
    static const std::array<char, 256>& table = Latin1ToAnsi();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = char16_t(chars[i]);
        if (u < 0x100) {
            const char b = table[u];
            if (b != 0) {
                *out++ = b;
                continue;
            }
            if (u == u'\r') {
                *out++ = ' ';
                if (i + 1 < size && char16_t(chars[i + 1]) == u'\n')
                    ++i;
                continue;
            }
            *out++ = '?'; // NUL, which no text file holds
        } else if (QChar::isHighSurrogate(u) && i + 1 < size &&
                   QChar::isLowSurrogate(char16_t(chars[i + 1]))) {
            *out++ = '?'; // one character the code page lacks
            ++i;
        } else {
            *out++ = platform::ToAnsiChar(QChar(u));
        }
    }
    return out;
}

char* PutField(char* out, QAnyStringView text) {
    if (text.size() == 0)
        return out;
    return text.visit([out](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            // Every character is one byte unless a CR LF pair folds into one space: copy through the
            // table and redo the rare cell that held a CR.
            static const std::array<char, 256>& table = Latin1ToAnsiNoCr();
            const uchar* chars = reinterpret_cast<const uchar*>(view.data());
            const qsizetype size = view.size();
            bool hasCr = false;
            for (qsizetype i = 0; i < size; ++i) {
                out[i] = table[chars[i]];
                hasCr |= chars[i] == '\r';
            }
            return hasCr ? PutField(out, chars, size) : out + size;
        } else if constexpr (std::is_same_v<View, QStringView>) {
            return PutField(out, view.utf16(), view.size());
        } else {
            const QString s = view.toString();
            return PutField(out, s.utf16(), s.size());
        }
    });
}

} // namespace

int CaptionColumnWidth(const QString& caption, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(caption) * platform::TwipsPerPixel + 200;
}

bool ParseListFile(const QByteArray& bytes, const QString& path, ListFileContents& contents,
                   ListFileError* error, const QFont& font, char separator) {
    if (bytes.isEmpty()) {
        Set(error,
            Problem(QStringLiteral("Tiedosto %1 on tyhjä: siinä ei ole luettelon otsikkoriviä.").arg(path)));
        return false;
    }
    if (std::memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr) {
        Set(error, Problem(QStringLiteral("Tiedosto %1 ei ole luettelotiedosto.").arg(path)));
        return false;
    }
    if (bytes.size() > MaxListFileBytes) {
        Set(error, Problem(QStringLiteral("Tiedosto %1 on liian suuri luettelotiedostoksi.").arg(path)));
        return false;
    }

    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    ListFileContents parsed;
    int columns = 0;
    qsizetype lineNumber = 0;
    qsizetype pos = 0;
    parsed.rows.Reserve(qsizetype(std::count(data, data + size, '\n')) + 1);
    QVarLengthArray<QAnyStringView, 64> cells;
    // Where the fields of a row line end: its separators, up to the columns, found in the line's one scan.
    QVarLengthArray<qsizetype, 64> stops;
    while (pos < size) {
        qsizetype end = pos;
        // The bytes Windows-1252 maps outside Latin-1 are noted on the way to the line end.
        bool high = false;
        int fields = 0;
        const int wanted = int(stops.size());
        for (; end < size; ++end) {
            const uchar b = uchar(data[end]);
            if (b == '\r' || b == '\n')
                break;
            high |= uchar(b - 0x80) < 0x20;
            if (b == uchar(separator) && fields < wanted)
                stops[fields++] = end - pos;
        }
        ++lineNumber;
        if (end - pos > MaxListLineChars) {
            Set(error, Problem(QStringLiteral(
                                   "Tiedoston %1 rivi %2 on liian pitkä: tiedosto ei ole luettelotiedosto.")
                                   .arg(path)
                                   .arg(lineNumber)));
            return false;
        }
        const char* line = data + pos;
        const qsizetype length = end - pos;
        if (lineNumber == 1) {
            columns = 1 + int(std::count(line, line + length, separator));
            if (columns > MaxListColumns) {
                Set(error,
                    Problem(QStringLiteral("Tiedoston %1 otsikkorivillä on liian monta saraketta (yli %2).")
                                .arg(path)
                                .arg(MaxListColumns)));
                return false;
            }
            const QFontMetrics metrics(font);
            parsed.columns.reserve(columns + 1);
            qsizetype start = 0;
            for (int c = 0; c < columns; ++c) {
                const char* found =
                    static_cast<const char*>(std::memchr(line + start, separator, size_t(length - start)));
                const qsizetype stop = found ? found - line : length;
                const QString caption = Decode(line + start, stop - start);
                parsed.columns.append(ColumnHeader{
                    caption, metrics.horizontalAdvance(caption) * platform::TwipsPerPixel + 200});
                start = stop + 1;
            }
            parsed.columns.append(ColumnHeader{RowNumberCaption, 0});
            cells.resize(columns + 1);
            stops.resize(columns);
        } else {
            if (parsed.rows.Size() >= MaxListRows) {
                Set(error, Problem(QStringLiteral("Tiedostossa %1 on liian monta riviä (yli %2).")
                                       .arg(path)
                                       .arg(MaxListRows)));
                return false;
            }
            // A line without the bytes 0x80 to 0x9F is its own Latin-1 text: its cells are viewed in
            // place. Any other line is decoded once and its cells viewed in the decoded text.
            QString decoded;
            if (high)
                decoded = Decode(line, length);
            const auto cellAt = [&](qsizetype from, qsizetype count) {
                return high ? QAnyStringView(QStringView(decoded).sliced(from, count))
                            : QAnyStringView(QLatin1StringView(line + from, count));
            };
            // Fields past the end of the line are empty; fields past the columns are dropped.
            qsizetype start = 0;
            for (int c = 0; c < columns; ++c) {
                const qsizetype stop = c < fields ? stops[c] : length;
                cells[c] = start <= length ? cellAt(start, stop - start) : QAnyStringView();
                start = stop + 1;
            }
            char number[RowNumberChars];
            cells[columns] = QLatin1StringView(number, WriteRowNumber(parsed.rows.Size() + 1, number));
            parsed.rows.Append(cells.data(), columns + 1);
        }
        // A line ends at CR, CR LF or a lone LF.
        pos = end;
        if (pos < size && data[pos] == '\r')
            ++pos;
        if (pos < size && data[pos] == '\n' && (pos == end || data[pos - 1] == '\r'))
            ++pos;
    }
    contents = std::move(parsed);
    return true;
}

namespace {

// Room a plain row needs at the write position beyond its characters and ";"s: a copy of its
// characters is placed this far ahead, with a step of spaces after it, and the line end follows.
constexpr qsizetype PlainRowStep = 16;

// End offset i of a row's cells, stored in End-sized offsets.
template <typename End> qsizetype EndAt(const char* ends, int i) {
    End v;
    std::memcpy(&v, ends + qsizetype(i) * qsizetype(sizeof(End)), sizeof(End));
    return qsizetype(v);
}

// The characters of a row's first count cells.
qsizetype PlainLength(const ListView::Latin1RowBytes& row, int count) {
    const int held = std::min(count, row.cellCount);
    if (held == 0)
        return 0;
    switch (row.endBytes) {
    case 1:
        return EndAt<quint8>(row.ends, held - 1);
    case 2:
        return EndAt<quint16>(row.ends, held - 1);
    default:
        return EndAt<quint32>(row.ends, held - 1);
    }
}

// Whether size bytes, followed by a word of bytes outside the set, surely hold no ";", line end, NUL or
// C1 control: a word at a time with no exit on the way, as most rows pass. Every control and C1 byte
// counts (one test for both), so a rare tab goes the careful way too.
bool PlainBytes(const char* chars, qsizetype size) {
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const auto hasZero = [](quint64 v) { return (v - ones) & ~v & highs; };
    quint64 found = 0;
    for (qsizetype i = 0; i < size; i += 8) {
        quint64 v;
        std::memcpy(&v, chars + i, 8);
        found |= hasZero(v & (ones * 0x60)) | hasZero(v ^ (ones * ';'));
    }
    return found == 0;
}

// Writes the first stored cells of a Latin-1 row at out, a ";" between cells (cells beyond the row's
// empty), when no character of them changes on the way out; returns the end, or null when one does.
// Needs PlainRowStep * 2 + stored + the cells' characters of room at out. The characters are copied
// ahead in the room first, so the cells can be moved back into place a step of bytes at a time: the
// short and empty cells most rows hold cost no branch each, and each cell's place comes from its
// offsets alone. A step may write past its cell into room the next cell or ";" overwrites.
template <typename End>
char* PutPlainRow(char* out, const ListView::Latin1RowBytes& row, int stored, qsizetype length) {
    const int held = std::min(stored, row.cellCount);
    if (length == 0) {
        std::memset(out, ';', size_t(stored - 1));
        return out + stored - 1;
    }
    char* const copy = out + stored + PlainRowStep;
    std::memcpy(copy, row.chars, size_t(length));
    std::memset(copy + length, ' ', PlainRowStep);
    if (!PlainBytes(copy, length))
        return nullptr;
    qsizetype start = 0;
    for (int c = 0; c < held; ++c) {
        const qsizetype stop = EndAt<End>(row.ends, c);
        char* to = out + start + c;
        const char* from = copy + start;
        qsizetype k = 0;
        do {
            std::memcpy(to + k, from + k, PlainRowStep);
            k += PlainRowStep;
        } while (k < stop - start);
        to[stop - start] = ';';
        start = stop;
    }
    // The ";"s of the cells beyond the row's; with none, the last cell's is overwritten by the line end.
    if (held < stored)
        std::memset(out + length + held, ';', size_t(stored - 1 - held));
    return out + length + stored - 1;
}

char* PutPlainRow(char* out, const ListView::Latin1RowBytes& row, int stored, qsizetype length) {
    switch (row.endBytes) {
    case 1:
        return PutPlainRow<quint8>(out, row, stored, length);
    case 2:
        return PutPlainRow<quint16>(out, row, stored, length);
    default:
        return PutPlainRow<quint32>(out, row, stored, length);
    }
}

} // namespace

QByteArray ListFileBytes(const ListView& list) {
    const int stored = std::max(list.ColumnCount() - 1, 0);
    // The buffer is sized from a sample of rows (a byte per character and one per cell), a quarter
    // more for rows longer than the sample; it grows in the rare list where that is not enough.
    qsizetype sampled = 0;
    const int rowCount = list.RowCount();
    const int sampleStep = std::max(rowCount / 64, 1);
    ListView::Latin1RowBytes row;
    for (int r = 0; r < rowCount && stored > 0; r += sampleStep)
        sampled += list.RowLatin1Bytes(r, row) ? PlainLength(row, stored) : 2 * list.Cell(r, 0).size();
    const qsizetype samples = (rowCount + sampleStep - 1) / sampleStep;
    const qsizetype estimate = samples > 0 ? sampled / samples * 5 / 4 : 0;
    QByteArray out(qsizetype(rowCount) * (estimate + stored + 2) + 4096, Qt::Uninitialized);
    qsizetype used = 0;
    // Every character gives at most one byte, so a line's text bounds its bytes.
    const auto ensure = [&](qsizetype more) {
        if (used + more > out.size())
            out.resize(std::max(out.size() * 2, used + more + 4096));
    };
    const auto putLine = [&](const QVector<QAnyStringView>& fields) {
        qsizetype bound = 2 + fields.size();
        for (const QAnyStringView& f : fields)
            bound += f.size();
        ensure(bound);
        char* start = out.data() + used;
        char* p = start;
        for (qsizetype c = 0; c < fields.size(); ++c) {
            if (c > 0)
                *p++ = ';';
            p = PutField(p, fields[c]);
        }
        *p++ = '\r';
        *p++ = '\n';
        used += p - start;
    };
    QVector<QAnyStringView> fields(stored);
    for (int c = 0; c < stored; ++c)
        fields[c] = list.Columns()[c].caption;
    putLine(fields);
    for (int r = 0; r < rowCount; ++r) {
        // Most rows hold no character that changes on the way out: their cells are copied as they are.
        if (stored > 0 && list.RowLatin1Bytes(r, row)) {
            const qsizetype length = PlainLength(row, stored);
            ensure(length + stored + 2 * PlainRowStep + 2);
            if (char* p = PutPlainRow(out.data() + used, row, stored, length)) {
                *p++ = '\r';
                *p++ = '\n';
                used = p - out.data();
                continue;
            }
        }
        list.RowCellViews(r, fields.data(), stored);
        putLine(fields);
    }
    out.truncate(used);
    return out;
}

bool ReadListFile(ListView& list, const QString& path, ListFileError* error, const QFont& font,
                  char separator) {
    const QFileInfo info(path);
    if (!info.exists()) {
        Set(error, Problem(QStringLiteral("Tiedostoa: ") + path + QStringLiteral(" ei löydy."),
                           platform::MsgIcon::Information));
        return false;
    }
    if (info.isDir()) {
        Set(error, Problem(QStringLiteral("%1 on kansio eikä luettelotiedosto.").arg(path)));
        return false;
    }
    QByteArray bytes;
    QString reason;
    platform::FileReadProblem problem = platform::FileReadProblem::None;
    if (!platform::ReadFileCapped(path, MaxListFileBytes, bytes, &reason, &problem)) {
        Set(error, Problem(problem == platform::FileReadProblem::TooLarge
                               ? QStringLiteral("Tiedosto %1 on liian suuri luettelotiedostoksi.").arg(path)
                               : QStringLiteral("Tiedostoa %1 ei voi avata: %2.").arg(path, reason)));
        return false;
    }
    ListFileContents contents;
    if (!ParseListFile(bytes, path, contents, error, font, separator))
        return false;
    // Columns and rows change together: the views see one reset.
    list.BeginBatch();
    list.SetColumns(contents.columns);
    list.TakeRows(std::move(contents.rows));
    list.EndBatch();
    return true;
}

bool WriteListFile(const ListView& list, const QString& path, ListFileError* error) {
    const QByteArray bytes = ListFileBytes(list);
    QString reason;
    if (!platform::WriteFileAtomically(path, bytes, &reason)) {
        Set(error,
            Problem(QStringLiteral("Tiedoston %1 tallentaminen epäonnistui: %2. Aiempi tiedosto säilyi "
                                   "ennallaan.")
                        .arg(path, reason),
                    platform::MsgIcon::Exclamation));
        return false;
    }
    return true;
}

bool InitListView(ListView& list, const QString& sourceFile, const QString& separator,
                  platform::Messages& messages, const QFont& font) {
    if (separator == QStringLiteral(".xls"))
        return ImportListViewXls(list, sourceFile, messages);
    const char sep =
        separator.size() == 1 && separator[0].unicode() < 0x80 ? char(separator[0].unicode()) : ';';
    ListFileError error;
    if (!ReadListFile(list, sourceFile, &error, font, sep)) {
        messages.Show(error.text, platform::MsgButtons::Ok, error.icon);
        return false;
    }
    return true;
}

bool SaveListView(const ListView& list, const QString& targetFile, platform::Messages& messages) {
    ListFileError error;
    if (!WriteListFile(list, targetFile, &error)) {
        messages.Show(error.text, platform::MsgButtons::Ok, error.icon);
        return false;
    }
    return true;
}

} // namespace lists
