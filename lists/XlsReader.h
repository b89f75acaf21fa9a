#pragma once
// Our own reader of .xls workbooks (BIFF8 "Workbook" and BIFF5 "Book" streams inside a compound
// document): the cell values of the active worksheet, with what is needed to tell dates from numbers.
// Every record length, count and offset is checked against what is left of the stream, so a damaged
// file gives Damaged, never a read past its end or an allocation by a length it claims.

#include <QAnyStringView>
#include <QByteArray>
#include <QString>

#include <vector>

namespace lists {

struct XlsValue {
    enum class Kind : quint8 { Empty, Text, Number, Date, DateTime, Time, Boolean, Error };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0; // the number, the date serial, 1/0 for a boolean, the error code
};

enum class XlsProblem { None, NotWorkbook, Damaged, Password, NoWorksheet, TooManyRows };

// A worksheet holds at most this many rows; DIMENSIONS claiming more marks a damaged file.
constexpr quint32 MaxXlsRows = 65536;
constexpr int MaxXlsColumns = 256;

struct XlsWorksheet {
    int rowCount = 0; // rows from the first to the last one that holds a cell or that DIMENSIONS names
    bool date1904 = false;
    // By row, each row as long as its last kept cell; the rows are looked up cell by cell in order.
    std::vector<std::vector<XlsValue>> rows;

    // The cell at row and column (both from 0); Empty where the worksheet has nothing.
    const XlsValue& Cell(int row, int column) const;
    XlsValue& Set(quint16 row, quint16 column, XlsValue value);
};

// Takes a worksheet's cells as the reader finds them. Files give them row after row as a rule, but a
// cell may come in any order, and again (the later value counts).
class XlsCellSink {
public:
    virtual ~XlsCellSink() = default;
    // Before any cell: whether date serials count from 1904.
    virtual void DateMode(bool date1904) = 0;
    // The rows DIMENSIONS names (at most MaxXlsRows); usually before the cells.
    virtual void Dimensions(quint32 rows) = 0;
    // A cell of the kept columns; value lives only during the call.
    virtual void Put(quint16 row, quint16 column, const XlsValue& value) = 0;
    // A text cell showing shared string index, whose text lives until End or the read's end.
    virtual void PutShared(quint16 row, quint16 column, quint32 index, QAnyStringView text) {
        Q_UNUSED(index);
        Put(row, column, XlsValue{XlsValue::Kind::Text, text.toString(), 0});
    }
    // The worksheet's end, read whole.
    virtual void End() {}
};

// Reads the first worksheet of an .xls file's bytes, keeping the cells of its first `columns` columns.
// On a problem the sheet is left empty.
XlsProblem ReadXlsWorksheet(const QByteArray& file, int columns, XlsWorksheet& sheet);
// As ReadXlsWorksheet, handing the cells to sink as they are read; on a problem the sink may have had
// some of them.
XlsProblem ReadXlsCells(const QByteArray& file, int columns, XlsCellSink& sink);

// Whether a number format shows a date, a date and time, a time or a plain number: by its d, m, y
// (date) and h, s (time) codes outside quoted text and brackets; m counts as minutes beside h or s.
XlsValue::Kind XlsFormatKind(const QString& format);
// The built-in formats 14-22 and 45-47 are dates and times; Number for the others.
XlsValue::Kind XlsBuiltInFormatKind(int format);

} // namespace lists
