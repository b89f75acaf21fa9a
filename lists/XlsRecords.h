#pragma once
// The records of an .xls workbook stream and the reading of its worksheet's cells, shared by the reader
// and the import: the worksheet is read by a template on the sink, so that the calls made for each cell
// go straight to a sink whose type is known where it is read, not through XlsCellSink's table.

#include "lists/XlsReader.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace lists::xlsrecords {

// Record types.
enum : quint16 {
    RecFormula = 0x0006,
    RecEof = 0x000A,
    RecDateMode = 0x0022,
    RecFilePass = 0x002F,
    RecContinue = 0x003C,
    RecWindow1 = 0x003D,
    RecCodePage = 0x0042,
    RecBoundSheet = 0x0085,
    RecMulRk = 0x00BD,
    RecRString = 0x00D6,
    RecXf = 0x00E0,
    RecSst = 0x00FC,
    RecLabelSst = 0x00FD,
    RecDimensions = 0x0200,
    RecNumber = 0x0203,
    RecLabel = 0x0204,
    RecBoolErr = 0x0205,
    RecString = 0x0207,
    RecRk = 0x027E,
    RecFormat = 0x041E,
    RecBof = 0x0809,
};

constexpr quint16 BofGlobals = 0x0005;
constexpr quint16 BofWorksheet = 0x0010;
// A workbook can't need more unique strings than a worksheet has cells.
constexpr qsizetype MaxSharedStrings = qsizetype(MaxXlsRows) * MaxXlsColumns;
constexpr int MaxXfRecords = 65536;
// Substreams nest (a chart inside a worksheet); deeper than this is not a workbook.
constexpr int MaxSubstreamDepth = 16;

inline quint16 Le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
inline quint32 Le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
inline double LeDouble(const char* p) {
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct Record {
    quint16 type = 0;
    const char* body = nullptr;
    qsizetype size = 0;
};

// The records of a stream from an offset on; a record that runs past the stream's end is damage.
class Records {
public:
    // The stream is not changed while its records are read.
    Records(const QByteArray& stream, qsizetype at)
        : data(stream.constData()), size(stream.size()), pos(at) {}

    // False at the end of the stream or on damage (then damaged is set).
    bool Next(Record& r) {
        if (pos + 4 > size)
            return false;
        const char* p = data + pos;
        r.type = Le16(p);
        r.size = Le16(p + 2);
        if (pos + 4 + r.size > size) {
            damaged = true;
            return false;
        }
        r.body = p + 4;
        pos += 4 + r.size;
        return true;
    }
    bool NextIs(quint16 type) const { return pos + 4 <= size && Le16(data + pos) == type; }

    bool damaged = false;

private:
    const char* const data;
    const qsizetype size;
    qsizetype pos;
};

// The shared strings as views of the stream where they lie in it whole, else of their own copies; each
// cell that shows one views it instead of copying it.
struct SharedStrings {
    std::vector<QAnyStringView> views;
    std::vector<QString> texts;     // the copies outside Latin-1
    std::vector<QByteArray> latin1; // the other copies

    qsizetype Count() const { return qsizetype(views.size()); }
    QAnyStringView At(qsizetype i) const { return views[size_t(i)]; }
};

inline double RkValue(quint32 rk) {
    double value;
    if (rk & 0x02) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 0x01 ? value / 100 : value;
}

// The globals of a workbook stream (its formats, shared strings and sheets) read up to its worksheet.
class Workbook {
public:
    // The stream is not changed while the workbook is read.
    explicit Workbook(const QByteArray& stream) : stream(stream) {}

    // Reads the globals and finds the worksheet to read: the one the workbook shows as active, else
    // its first.
    XlsProblem Read();

    const QByteArray& stream;
    bool biff8 = true;
    bool date1904 = false;
    qint64 sheetOffset = -1;
    SharedStrings strings;

    XlsValue::Kind KindOfXf(quint16 xf) const {
        return xf < xfKinds.size() ? xfKinds[xf] : XlsValue::Kind::Number;
    }
    // The string of a LABEL, RSTRING or STRING record from at on, with its CONTINUE records.
    bool CellString(const Record& r, qsizetype at, Records* records, QString& out);

private:
    quint16 codePage = 1252;
    std::optional<QStringDecoder> decoder; // for code pages other than Windows-1252
    quint16 decoderPage = 0;
    std::vector<quint16> xfFormats;
    std::vector<XlsValue::Kind> xfKinds; // by XF, once the formats are known
    QHash<quint16, XlsValue::Kind> formatKinds;
    struct SheetEntry {
        qint64 offset;
        bool worksheet;
    };
    std::vector<SheetEntry> sheets; // the BOUNDSHEET records in tab order
    int activeTab = -1;             // WINDOW1's current tab; -1 without the record

    XlsProblem Globals(Records& records);
    bool Format(const Record& r);
    bool Sst(const Record& r, Records& records);
    QString EightBit(const QByteArray& bytes);
    void KindsOfXfs();
};

// The workbook stream of an .xls file's bytes; None when it is found.
XlsProblem WorkbookStream(const QByteArray& file, QByteArray& stream);

// Hands the cells of a read workbook's worksheet, of its first `columns` columns, to sink (an
// XlsCellSink or a class with the same calls).
template <class Sink> class WorksheetReader {
public:
    WorksheetReader(Workbook& book, int columns, Sink& sink)
        : book(book), stream(book.stream), columns(columns), sink(sink) {}

    XlsProblem Read() {
        if (book.sheetOffset >= stream.size())
            return XlsProblem::Damaged;
        Records records(stream, qsizetype(book.sheetOffset));
        Record r;
        if (!records.Next(r) || r.type != RecBof || r.size < 4 || Le16(r.body + 2) != BofWorksheet)
            return XlsProblem::Damaged;
        int depth = 1;
        // The cell of a formula whose text result follows in a STRING record.
        // (Its row and column, not a pointer: storing another cell may move the cells.)
        bool pending = false;
        quint16 pendingRow = 0, pendingColumn = 0;
        QString text;
        while (records.Next(r)) {
            // The records of shared texts and numbers, nearly all of a worksheet's, are told first.
            if (depth == 1) {
                if (r.type == RecLabelSst) {
                    if (r.size < 10)
                        return XlsProblem::Damaged;
                    const quint32 index = Le32(r.body + 6);
                    if (qsizetype(index) >= book.strings.Count())
                        return XlsProblem::Damaged;
                    const quint16 column = Le16(r.body + 2);
                    if (column < columns)
                        sink.PutShared(Le16(r.body), column, index, book.strings.At(index));
                    continue;
                }
                if (r.type == RecNumber || r.type == RecRk) {
                    const bool rk = r.type == RecRk;
                    if (r.size < (rk ? 10 : 14))
                        return XlsProblem::Damaged;
                    PutNumber(Le16(r.body), Le16(r.body + 2), Le16(r.body + 4),
                              rk ? RkValue(Le32(r.body + 6)) : LeDouble(r.body + 6));
                    continue;
                }
            }
            if (r.type == RecBof) {
                if (++depth > MaxSubstreamDepth)
                    return XlsProblem::Damaged;
                continue;
            }
            if (r.type == RecEof) {
                if (--depth == 0) {
                    sink.End();
                    return XlsProblem::None;
                }
                continue;
            }
            if (depth != 1)
                continue;
            const bool cell = r.size >= 6;
            const quint16 row = cell ? Le16(r.body) : 0;
            const quint16 column = cell ? Le16(r.body + 2) : 0;
            const quint16 xf = cell ? Le16(r.body + 4) : 0;
            switch (r.type) {
            case RecDimensions: {
                const qsizetype need = book.biff8 ? 14 : 10;
                if (r.size < need)
                    return XlsProblem::Damaged;
                const quint32 rows = book.biff8 ? Le32(r.body + 4) : Le16(r.body + 2);
                if (rows > MaxXlsRows)
                    return XlsProblem::TooManyRows;
                sink.Dimensions(rows);
                break;
            }
            case RecMulRk: {
                // row, first column, then xf and RK per cell, then the last column.
                if (r.size < 6 || (r.size - 6) % 6 != 0)
                    return XlsProblem::Damaged;
                const qsizetype count = (r.size - 6) / 6;
                for (qsizetype i = 0; i < count && column + i <= 0xFFFF; ++i) {
                    const char* p = r.body + 4 + i * 6;
                    PutNumber(row, quint16(column + i), Le16(p), RkValue(Le32(p + 2)));
                }
                break;
            }
            case RecLabel:
            case RecRString:
                if (!cell || !book.CellString(r, 6, nullptr, text))
                    return XlsProblem::Damaged;
                PutText(row, column, text);
                break;
            case RecFormula: {
                if (r.size < 14)
                    return XlsProblem::Damaged;
                const char* result = r.body + 6;
                pending = false;
                if (Le16(result + 6) != 0xFFFF) {
                    PutNumber(row, column, xf, LeDouble(result));
                    break;
                }
                const bool textFollows = quint8(result[0]) == 0;
                bool kept = false;
                switch (quint8(result[0])) {
                case 1:
                    kept = Put(row, column, XlsValue::Kind::Boolean, quint8(result[2]) ? 1 : 0);
                    break;
                case 2:
                    kept = Put(row, column, XlsValue::Kind::Error, quint8(result[2]));
                    break;
                default: // 0: text, in the STRING record that follows; 3: an empty text
                    kept = Put(row, column, XlsValue::Kind::Text, 0);
                    break;
                }
                pending = kept && textFollows;
                pendingRow = row;
                pendingColumn = column;
                break;
            }
            case RecString:
                if (!book.CellString(r, 0, &records, text))
                    return XlsProblem::Damaged;
                if (pending)
                    PutText(pendingRow, pendingColumn, text);
                pending = false;
                break;
            case RecBoolErr: {
                if (r.size < 8)
                    return XlsProblem::Damaged;
                Put(row, column, r.body[7] ? XlsValue::Kind::Error : XlsValue::Kind::Boolean,
                    quint8(r.body[6]));
                break;
            }
            default: // blanks and everything else show nothing
                break;
            }
        }
        return XlsProblem::Damaged; // the worksheet does not end
    }

private:
    Workbook& book;
    const QByteArray& stream;
    const int columns;
    Sink& sink;
    XlsValue cellValue; // reused for each cell

    // True when the column is kept.
    bool Put(quint16 row, quint16 column, XlsValue::Kind kind, double number) {
        if (column >= columns)
            return false;
        cellValue.kind = kind;
        cellValue.number = number;
        sink.Put(row, column, cellValue);
        return true;
    }
    void PutNumber(quint16 row, quint16 column, quint16 xf, double number) {
        if (column < columns)
            Put(row, column, book.KindOfXf(xf), number);
    }
    void PutText(quint16 row, quint16 column, const QString& text) {
        if (column >= columns)
            return;
        cellValue.text = text;
        Put(row, column, XlsValue::Kind::Text, 0);
        cellValue.text = QString();
    }
};

// The cells of the first worksheet of an .xls file's bytes, of its first `columns` columns, handed to
// sink as they are read, as ReadXlsCells does.
template <class Sink> XlsProblem ReadCells(const QByteArray& file, int columns, Sink& sink) {
    QByteArray stream;
    XlsProblem problem = WorkbookStream(file, stream);
    if (problem != XlsProblem::None)
        return problem;
    Workbook book(stream);
    problem = book.Read();
    if (problem != XlsProblem::None)
        return problem;
    sink.DateMode(book.date1904);
    return WorksheetReader<Sink>(book, qBound(0, columns, MaxXlsColumns), sink).Read();
}

} // namespace lists::xlsrecords
