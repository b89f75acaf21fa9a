#include "lists/XlsImport.h"

#include "platform/Digits.h"
#include "platform/SafeFile.h"

#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"
#include "lists/XlsReader.h"
#include "lists/XlsRecords.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace lists {

namespace {

// Larger files are refused before the reader loads them whole.
constexpr qint64 MaxXlsFileBytes = 256LL * 1024 * 1024;

ListFileError OpenProblem(const QString& reason) {
    return ListFileError{NoExcelText + QLatin1Char('\n') + reason, platform::MsgIcon::Information};
}

void Set(ListFileError* error, ListFileError value) {
    if (error)
        *error = std::move(value);
}

bool IsXlsxName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm") ||
           suffix == QLatin1String("xlsb");
}

QString SerialIso(double serial, XlsValue::Kind kind, bool date1904) {
    qint64 seconds = std::llround(serial * 86400.0);
    qint64 day = seconds / 86400;
    seconds %= 86400;
    QString date;
    if (!date1904 && day == 60) {
        date = QStringLiteral("1900-02-29"); // the worksheet's own leap day
    } else if (!date1904 && day == 0) {
        date = QStringLiteral("1900-01-00");
    } else {
        const QDate d =
            date1904 ? QDate(1904, 1, 1).addDays(day) : QDate(1899, 12, day < 60 ? 31 : 30).addDays(day);
        date = QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
    }
    const QString time =
        QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    switch (kind) {
    case XlsValue::Kind::Date:
        return date;
    case XlsValue::Kind::Time:
        return time;
    default:
        return date + QLatin1Char(' ') + time;
    }
}

// x rounded to the nearest whole number, halves away from zero, as std::llround does, for |x| < 2^62:
// the fraction x less its whole part is exact.
qint64 RoundHalfAway(double x) {
    const qint64 whole = qint64(x);
    const double fraction = x - double(whole);
    return fraction >= 0.5 ? whole + 1 : fraction <= -0.5 ? whole - 1 : whole;
}

// 0 to 99 in two digits, or in one below 10 where leading is false.
char* WriteTwoDigits(char* out, int value, bool leading) {
    if (value >= 10 || leading)
        *out++ = char('0' + value / 10);
    *out++ = char('0' + value % 10);
    return out;
}

// The Gregorian date of a day counted from 1.1.1970, in whole-number steps of 400, 100, 4 and 1 years
// from 1.3.0000.
void CivilDate(qint64 days, int& year, int& month, int& day) {
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// A serial as WorksheetDateText shows its ISO form, written to out (room for 32); -1 for the
// worksheet's own days (0 and its leap day) and a serial rounding past the last year, which go the long
// way.
int WriteSerialText(double serial, XlsValue::Kind kind, bool date1904, char* out) {
    qint64 seconds = RoundHalfAway(serial * 86400.0);
    const qint64 day = seconds / 86400;
    seconds %= 86400;
    char* const start = out;
    if (kind != XlsValue::Kind::Time) {
        if (!date1904 && (day == 0 || day == 60))
            return -1;
        int year, month, dayOfMonth;
        // Days from 1.1.1970 to the first day the serial counts from, 1.1.1904 or 31.12.1899 (30.12.
        // past the worksheet's leap day).
        CivilDate(day + (date1904 ? -24107 : day < 60 ? -25568 : -25569), year, month, dayOfMonth);
        if (year > 9999)
            return -1;
        out = WriteTwoDigits(out, dayOfMonth, false);
        *out++ = '.';
        out = WriteTwoDigits(out, month, false);
        *out++ = '.';
        out = WriteTwoDigits(out, year / 100, false); // from 1900 on
        out = WriteTwoDigits(out, year % 100, true);
        if (kind == XlsValue::Kind::Date)
            return int(out - start);
        *out++ = ' ';
    }
    out = WriteTwoDigits(out, int(seconds / 3600), false);
    *out++ = ':';
    out = WriteTwoDigits(out, int(seconds / 60 % 60), true);
    *out++ = ':';
    out = WriteTwoDigits(out, int(seconds % 60), true);
    return int(out - start);
}

// Whether a date, date and time or time cell holds a serial the worksheet can show as one: from
// 1.1.1900 (or 1904) to 31.12.9999.
bool ShowsAsDate(double serial, bool date1904) {
    return std::isfinite(serial) && serial >= 0 && serial < (date1904 ? 2957004.0 : 2958466.0);
}

constexpr char DigitPairs[] = "0001020304050607080910111213141516171819202122232425262728293031323334353637"
                              "3839404142434445464748495051525354555657585960616263646566676869707172737475"
                              "767778798081828384858687888990919293949596979899";

// The decimal digits of value written to out (room for 20); their count.
int WriteWhole(quint64 value, char* out) {
    if (value < 10000) {
        // The usual quantity or price: two digit pairs in one word, the leading zeros shifted out.
        const unsigned v = unsigned(value);
        quint16 high;
        quint16 low;
        std::memcpy(&high, DigitPairs + v / 100 * 2, 2);
        std::memcpy(&low, DigitPairs + v % 100 * 2, 2);
        const int count = 1 + int(v >= 10) + int(v >= 100) + int(v >= 1000);
        const quint32 four = qToLittleEndian((qFromLittleEndian(high) | quint32(qFromLittleEndian(low)) << 16) >>
                                             (8 * (4 - count)));
        std::memcpy(out, &four, 4);
        return count;
    }
    const int digits = platform::DecimalDigitCount(value);
    char* d = out + digits;
    for (; value >= 100; value /= 100) {
        d -= 2;
        std::memcpy(d, DigitPairs + value % 100 * 2, 2);
    }
    if (value >= 10)
        std::memcpy(d - 2, DigitPairs + value * 2, 2);
    else
        d[-1] = char('0' + value);
    return digits;
}

// A whole number, or hundredths as a number with a decimal comma and no trailing zeros, written to out
// (room for 24).
int WriteFixed(qint64 units, bool hundredths, char* out) {
    char* p = out;
    if (units < 0) {
        *p++ = '-';
        units = -units;
    }
    if (!hundredths)
        return int(p - out) + WriteWhole(quint64(units), p);
    p += WriteWhole(quint64(units) / 100, p);
    const int cents = int(quint64(units) % 100);
    if (cents != 0) {
        *p++ = ',';
        *p++ = DigitPairs[cents * 2];
        if (cents % 10 != 0)
            *p++ = DigitPairs[cents * 2 + 1];
    }
    return int(p - out);
}

// WorksheetNumberText written to out (room for 48): nothing for a number that isn't finite; -1 where
// Qt's rounding is needed.
int WriteNumberText(double value, char* out) {
    // Whole numbers and hundredths below 10^12, most cells of a worksheet, come first and skip the
    // shortest-form search: a decimal of at most 15 significant digits is the only one of its length
    // that reads as its double. (0 and -0 give "0"; NaN fails the range test.)
    if (value > -1e12 && value < 1e12) {
        const qint64 whole = qint64(value);
        if (double(whole) == value)
            return WriteFixed(whole, false, out);
        const qint64 hundredths = RoundHalfAway(value * 100);
        if (double(hundredths) / 100 == value)
            return WriteFixed(hundredths, true, out);
    }
    if (!std::isfinite(value))
        return 0;
    // A number shown without an exponent whose shortest exact form has at most 15 significant digits
    // is written straight: rounding it to 15 digits gives those same digits (a double is closer to
    // them than half a unit of the 15th digit). Longer ones take Qt's rounding, which sends a tie
    // away from zero.
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e15))
        return -1;
    const auto [end, failed] = std::to_chars(out, out + 48, value, std::chars_format::fixed);
    if (failed != std::errc())
        return -1;
    int significant = 0;
    bool leading = true;
    for (char* p = out; p < end; ++p) {
        if (*p >= '1' || (*p == '0' && !leading)) {
            leading = false;
            ++significant;
        } else if (*p == '.') {
            *p = ',';
        }
    }
    return significant <= 15 ? int(end - out) : -1;
}

// Copies n bytes; those of a cell text a few words long, most of them, in fixed steps without a call.
void CopyShort(char* out, const char* in, size_t n) {
    if (n > 64) {
        std::memcpy(out, in, n);
    } else if (n >= 16) {
        for (size_t at = 0; at + 16 < n; at += 16)
            std::memcpy(out + at, in + at, 16);
        std::memcpy(out + n - 16, in + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(out, in, 8);
        std::memcpy(out + n - 8, in + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(out, in, 4);
        std::memcpy(out + n - 4, in + n - 4, 4);
    } else if (n > 0) {
        out[0] = in[0];
        out[n / 2] = in[n / 2];
        out[n - 1] = in[n - 1];
    }
}

// A worksheet cell as the import holds it until its row is done: a text cell views a shared string or
// its own copy.
struct HeldCell {
    XlsValue::Kind kind = XlsValue::Kind::Empty;
    double number = 0;
    QAnyStringView text;
    QString own;
};

// The texts of the dates seen last, by day: a worksheet's dates repeat, and a date's text costs more
// than its lookup.
class DateTexts {
public:
    // WriteSerialText of a Date serial that ShowsAsDate (out has room for 32).
    int Write(double serial, bool date1904, char* out) {
        if (date1904 != mode) {
            std::fill(entries.begin(), entries.end(), Entry());
            mode = date1904;
        }
        // A date cell nearly always holds a whole day, which needs no rounding to seconds.
        const qint32 whole = qint32(serial);
        const qint32 day = double(whole) == serial ? whole : qint32(RoundHalfAway(serial * 86400.0) / 86400);
        Entry& entry = entries[size_t(day) & (Slots - 1)];
        if (entry.day != day) {
            char text[32];
            const int length = WriteSerialText(serial, XlsValue::Kind::Date, date1904, text);
            if (length < 0 || length > int(sizeof entry.text))
                return WriteSerialText(serial, XlsValue::Kind::Date, date1904, out);
            entry.day = day;
            entry.length = qint8(length);
            std::memcpy(entry.text, text, size_t(length));
        }
        std::memcpy(out, entry.text, sizeof entry.text); // out has room; one fixed copy is quickest
        return entry.length;
    }

private:
    // Small, so that the table stays in the nearest cache.
    struct Entry {
        qint32 day = -1;
        qint8 length = 0;
        char text[11] = {}; // "31.12.9999"
    };
    static constexpr size_t Slots = 1024; // about three years of days
    std::vector<Entry> entries = std::vector<Entry>(Slots);
    bool mode = false;
};

// A cell's text as WorksheetValueText gives it, as a view into the cell's text or into chars (room for
// 48), or, for the rare texts made the long way, into slow.
QAnyStringView CellText(const HeldCell& cell, bool date1904, DateTexts& dates, char* chars, QString& slow) {
    int length = -1;
    switch (cell.kind) {
    case XlsValue::Kind::Empty:
        return QLatin1StringView();
    case XlsValue::Kind::Text:
        return cell.text;
    case XlsValue::Kind::Number:
        length = WriteNumberText(cell.number, chars);
        break;
    case XlsValue::Kind::Date:
    case XlsValue::Kind::DateTime:
    case XlsValue::Kind::Time:
        if (!ShowsAsDate(cell.number, date1904))
            length = WriteNumberText(cell.number, chars);
        else if (cell.kind == XlsValue::Kind::Date)
            length = dates.Write(cell.number, date1904, chars);
        else
            length = WriteSerialText(cell.number, cell.kind, date1904, chars);
        break;
    default:
        break;
    }
    if (length >= 0)
        return QLatin1StringView(chars, length);
    slow = WorksheetValueText(XlsValue{cell.kind, QString(), cell.number}, date1904);
    return slow;
}

// Makes the list rows of a worksheet's rows taken in order: numbers them ("Rivi" last) and holds blank
// rows back until a filled row shows they stay. The data ends after BlankRowsEndingImport blank rows in
// a row; blank rows at the end go. out(cells, count) takes each list row's texts.
template <class Out> class ListRowMaker {
public:
    ListRowMaker(int listColumns, Out out)
        : listColumns(listColumns), out(std::move(out)), views(listColumns) {}

    bool Done() const { return blankRun >= BlankRowsEndingImport; }

    // The next worksheet row: its first listColumns - 1 texts.
    void Add(const QAnyStringView* cells) {
        if (Done())
            return;
        bool blank = true;
        bool spaces = false;
        for (int c = 0; c < listColumns - 1 && blank; ++c) {
            blank = BlankText(cells[c]);
            spaces = spaces || !cells[c].isEmpty();
        }
        if (Begin(cells, blank, spaces))
            Emit(next++, cells);
    }
    // As Add, for a row whose texts are all Latin-1 and lie one after another in chars as well, text c
    // ending at ends[c]; chars has room for the row number after them and ends for its end. The row
    // goes to out.Latin1(chars, ends, count) in one piece.
    void AddLatin1(const QAnyStringView* cells, char* chars, quint32* ends) {
        if (Done())
            return;
        const int n = listColumns - 1;
        const quint32 at = n > 0 ? ends[n - 1] : 0;
        // Blank when every character of the row is a space.
        quint32 space = 0;
        while (space < at && chars[space] == ' ')
            ++space;
        if (!Begin(cells, space == at, at > 0))
            return;
        const QLatin1StringView number = numbers.Text(next++);
        // Byte by byte: the counting up has just written the number so, and a wider read would wait.
        for (qsizetype i = 0; i < number.size(); ++i)
            chars[at + quint32(i)] = number.data()[i];
        ends[n] = at + quint32(number.size());
        out.Latin1(chars, ends, listColumns);
    }
    // count worksheet rows without a cell.
    void AddEmpty(int count) {
        count = qMin(count, BlankRowsEndingImport - blankRun);
        if (count <= 0)
            return;
        blankRun += count;
        next += count;
    }

private:
    // Takes the next worksheet row, while not Done, up to its making: a blank one (its texts all spaces
    // or empty) is counted, and held where it shows spaces; else the blank rows before it are made.
    // True when the row itself is to be made.
    bool Begin(const QAnyStringView* cells, bool blank, bool spaces) {
        const int n = listColumns - 1;
        if (blank) {
            // A blank row that shows spaces keeps them should it stay.
            if (spaces) {
                QStringList texts;
                for (int c = 0; c < n; ++c)
                    texts.append(cells[c].toString());
                held.push_back({next, std::move(texts)});
            }
            ++blankRun;
            ++next;
            return false;
        }
        size_t h = 0;
        for (int row = next - blankRun; row < next; ++row) {
            if (h < held.size() && held[h].first == row) {
                for (int c = 0; c < n; ++c)
                    views[c] = held[h].second[c];
                ++h;
            } else {
                std::fill_n(views.begin(), n, QLatin1StringView());
            }
            Emit(row, views.data());
        }
        held.clear();
        blankRun = 0;
        return true;
    }
    void Emit(int row, const QAnyStringView* cells) {
        if (cells != views.data())
            std::copy_n(cells, listColumns - 1, views.begin());
        views[listColumns - 1] = numbers.Text(row);
        out(views.data(), listColumns);
    }
    const int listColumns;
    Out out;
    int next = 1; // the list row the next worksheet row makes
    int blankRun = 0;
    std::vector<std::pair<int, QStringList>> held; // the held blank rows that show spaces
    std::vector<QAnyStringView> views;
    RowNumberTexts numbers; // rows come one after another: each number's text counts up from the last
};

// The list rows of a worksheet's cells, made while they are read: a row is turned into its list row
// once a cell of a later row comes. A cell of an earlier row can't be placed so; then the whole
// worksheet has to be read first and given again in order.
class ListRowsSink final : public XlsCellSink {
public:
    ListRowsSink(int listColumns, RowBatch& batch)
        : rows(listColumns, BatchAppend{&batch}), batch(batch), cells(size_t(listColumns - 1)),
          texts(size_t(listColumns - 1)), ends(size_t(listColumns)), slow(size_t(listColumns - 1)) {}

    bool OutOfOrder() const { return outOfOrder; }

    void DateMode(bool value) override { date1904 = value; }
    void Dimensions(quint32 count) override {
        if (batch.Size() == 0 && current < 0)
            batch.Reserve(qMin<qsizetype>(count, MaxWorksheetRows));
    }
    void Put(quint16 row, quint16 column, const XlsValue& value) override {
        if (HeldCell* cell = Cell(row, column)) {
            cell->kind = value.kind;
            cell->number = value.number;
            if (value.kind == XlsValue::Kind::Text) {
                cell->own = value.text;
                cell->text = cell->own;
                textChars += cell->text.size();
            }
        }
    }
    void PutShared(quint16 row, quint16 column, quint32, QAnyStringView text) override {
        if (HeldCell* cell = Cell(row, column)) {
            cell->kind = XlsValue::Kind::Text;
            cell->text = text;
            textChars += text.size();
        }
    }
    void End() override { Finish(); }

private:
    // Makes the list row of the last worksheet row read. Its texts are written one after another into
    // line as they are made, so that a row of Latin-1 texts, nearly every row, is packed by one copy.
    void Finish() {
        if (!filled || outOfOrder)
            return;
        filled = false;
        // The vectors' sizes and data held once: the stores into them could otherwise be taken to
        // change them.
        const size_t count = cells.size();
        HeldCell* const held = cells.data();
        QAnyStringView* const views = texts.data();
        quint32* const textEnds = ends.data();
        // Room for the texts, 48 for each other cell (written in place or made the long way, which
        // is shorter) and the row number.
        const qsizetype room = qsizetype(count) * 48 + RowNumberChars + textChars;
        textChars = 0;
        if (qsizetype(line.size()) < room)
            line.resize(size_t(room));
        char* const start = line.data();
        char* out = start;
        bool latin1 = true;
        for (size_t c = 0; c < count; ++c) {
            // The cell is emptied for the next row (a text it owns stays until then).
            HeldCell& cell = held[c];
            QAnyStringView text;
            if (cell.kind == XlsValue::Kind::Text)
                text = cell.text;
            else if (cell.kind != XlsValue::Kind::Empty)
                text = CellText(cell, date1904, dates, out, slow[c]);
            cell.kind = XlsValue::Kind::Empty;
            views[c] = text;
            // A text written in place stays there even once the row is known not to be Latin-1, as
            // its view points there.
            if (text.data() == out)
                out += text.size();
            else if (latin1)
                latin1 = CopyLatin1(text, out);
            textEnds[c] = quint32(out - start);
        }
        if (latin1)
            rows.AddLatin1(views, start, textEnds);
        else
            rows.Add(views);
    }

    // Appends text to out when it is Latin-1; false, with nothing written, when it is not.
    static bool CopyLatin1(QAnyStringView text, char*& out) {
        return text.visit([&out](auto view) {
            using View = decltype(view);
            if constexpr (std::is_same_v<View, QLatin1StringView>) {
                CopyShort(out, view.data(), size_t(view.size()));
                out += view.size();
                return true;
            } else if constexpr (std::is_same_v<View, QStringView>) {
                for (const QChar ch : view) {
                    if (ch.unicode() > 0xFF)
                        return false;
                }
                for (const QChar ch : view)
                    *out++ = char(uchar(ch.unicode()));
                return true;
            } else {
                return view.isEmpty();
            }
        });
    }

    // The place of a cell of the current row, the rows before it done; null for a cell not kept.
    HeldCell* Cell(quint16 row, quint16 column) {
        if (row != current) {
            if (row < current)
                outOfOrder = true;
            if (outOfOrder || rows.Done())
                return nullptr;
            Finish();
            rows.AddEmpty(row - current - 1);
            current = row;
        }
        if (column >= cells.size())
            return nullptr;
        filled = true;
        return &cells[column];
    }

    struct BatchAppend {
        RowBatch* batch;
        void operator()(const QAnyStringView* cells, int count) const { batch->Append(cells, count); }
        void Latin1(const char* chars, const quint32* ends, int count) const {
            batch->AppendLatin1(chars, ends, count);
        }
    };

    ListRowMaker<BatchAppend> rows;
    RowBatch& batch;
    bool date1904 = false;
    bool outOfOrder = false;
    bool filled = false;
    int current = -1; // the worksheet row being read
    // The characters of the current row's text cells, those of a cell given again counted again.
    qsizetype textChars = 0;
    std::vector<HeldCell> cells;
    std::vector<QAnyStringView> texts;
    std::vector<char> line;    // the row's texts one after another, then its number
    std::vector<quint32> ends; // where each of them ends in line
    DateTexts dates;
    std::vector<QString> slow;
};

} // namespace

QVector<QStringList> WorksheetRows(int lastRow, int listColumns,
                                   const std::function<QString(int, int)>& cell) {
    QVector<QStringList> rows;
    if (listColumns <= 0)
        return rows;
    ListRowMaker maker(listColumns, [&rows](const QAnyStringView* cells, int count) {
        QStringList texts;
        texts.reserve(count);
        for (int c = 0; c < count; ++c)
            texts.append(cells[c].toString());
        rows.append(std::move(texts));
    });
    std::vector<QString> texts(size_t(listColumns - 1));
    std::vector<QAnyStringView> views(size_t(listColumns - 1));
    for (int r = 1; r <= lastRow && !maker.Done(); ++r) {
        for (int c = 0; c < listColumns - 1; ++c) {
            texts[size_t(c)] = cell(r, c + 1);
            views[size_t(c)] = texts[size_t(c)];
        }
        maker.Add(views.data());
    }
    return rows;
}

QString WorksheetNumberText(double value) {
    char buffer[48];
    const int length = WriteNumberText(value, buffer);
    if (length >= 0)
        return QString::fromLatin1(buffer, length);
    QString text = QString::number(value, 'g', 15).toUpper();
    text.replace(u'.', u',');
    return text;
}

QString WorksheetValueText(const XlsValue& value, bool date1904) {
    switch (value.kind) {
    case XlsValue::Kind::Empty:
        return QString();
    case XlsValue::Kind::Text:
        return value.text;
    case XlsValue::Kind::Number:
        return WorksheetNumberText(value.number);
    case XlsValue::Kind::Date:
    case XlsValue::Kind::DateTime:
    case XlsValue::Kind::Time: {
        if (!ShowsAsDate(value.number, date1904))
            return WorksheetNumberText(value.number);
        char buffer[32];
        const int length = WriteSerialText(value.number, value.kind, date1904, buffer);
        return length >= 0 ? QString::fromLatin1(buffer, length)
                           : WorksheetDateText(SerialIso(value.number, value.kind, date1904));
    }
    case XlsValue::Kind::Boolean:
        return value.number != 0 ? QStringLiteral("TOSI") : QStringLiteral("EPÄTOSI");
    case XlsValue::Kind::Error:
        switch (int(value.number)) {
        case 0x00:
            return QStringLiteral("#TYHJÄ!");
        case 0x07:
            return QStringLiteral("#JAKO/0!");
        case 0x0F:
            return QStringLiteral("#ARVO!");
        case 0x17:
            return QStringLiteral("#VIITTAUS!");
        case 0x1D:
            return QStringLiteral("#NIMI?");
        case 0x24:
            return QStringLiteral("#LUKU!");
        case 0x2A:
            return QStringLiteral("#PUUTTUU!");
        default:
            return QString();
        }
    }
    return QString();
}

QString WorksheetDateText(const QString& iso) {
    // "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" or "hh:mm:ss"
    const auto number = [](QStringView s, bool& ok) { return s.toInt(&ok); };
    QString date;
    QStringView rest(iso);
    if (iso.size() >= 10 && iso[4] == u'-' && iso[7] == u'-') {
        bool okY, okM, okD;
        const int y = number(rest.mid(0, 4), okY);
        const int m = number(rest.mid(5, 2), okM);
        const int d = number(rest.mid(8, 2), okD);
        if (!okY || !okM || !okD)
            return iso;
        date = QStringLiteral("%1.%2.%3").arg(d).arg(m).arg(y);
        rest = rest.mid(10).trimmed();
        if (rest.isEmpty())
            return date;
    }
    if (rest.size() == 8 && rest[2] == u':' && rest[5] == u':') {
        bool okH;
        const int h = number(rest.mid(0, 2), okH);
        if (!okH)
            return iso;
        const QString time = QString::number(h) + rest.mid(2).toString();
        return date.isEmpty() ? time : date + QLatin1Char(' ') + time;
    }
    return iso;
}

bool ReadXlsBatch(const QString& path, int listColumns, RowBatch& batch, ListFileError* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        Set(error, ListFileError{QStringLiteral("Tiedostoa: ") + path + QStringLiteral(" ei löydy."),
                                 platform::MsgIcon::Information});
        return false;
    }
    QByteArray head;
    QString reason;
    platform::FileReadProblem problem = platform::FileReadProblem::None;
    const bool read = platform::ReadFileCapped(path, MaxXlsFileBytes, head, &reason, &problem);
    if (!read && (problem != platform::FileReadProblem::TooLarge || !IsXlsxName(path))) {
        Set(error, OpenProblem(problem == platform::FileReadProblem::TooLarge
                                   ? QStringLiteral("Tiedosto %1 on liian suuri tuotavaksi.").arg(path)
                                   : QStringLiteral("Tiedostoa %1 ei voi avata: %2.").arg(path, reason)));
        return false;
    }
    const QByteArray magic = head.left(8);
    // A newer workbook is a zip archive.
    if (IsXlsxName(path) || magic.startsWith("PK\x03\x04")) {
        Set(error, ListFileError{QStringLiteral("Tiedosto %1 on uudempaa Excel-muotoa. Vain .xls-muotoisia "
                                                "laskentataulukoita voi tuoda: tallenna työkirja Excelissä "
                                                "muodossa Excel 97-2003 (*.xls) ja tuo se uudelleen.")
                                     .arg(path),
                                 platform::MsgIcon::Information});
        return false;
    }
    if (listColumns <= 0) {
        Set(error,
            ListFileError{QStringLiteral("Luettelossa ei ole sarakkeita, joihin laskentataulukon rivit "
                                         "voisi tuoda."),
                          platform::MsgIcon::Information});
        return false;
    }
    RowBatch made;
    XlsProblem sheetProblem;
    {
        ListRowsSink sink(listColumns, made);
        // Read with the sink's own type, so that its calls for each cell are direct.
        sheetProblem = xlsrecords::ReadCells(head, listColumns - 1, sink);
        if (sheetProblem == XlsProblem::None && sink.OutOfOrder()) {
            // Rare: cells out of row order. The whole worksheet is read, then given again in order.
            XlsWorksheet sheet;
            sheetProblem = ReadXlsWorksheet(head, listColumns - 1, sheet);
            made = RowBatch();
            ListRowsSink ordered(listColumns, made);
            ordered.DateMode(sheet.date1904);
            for (size_t r = 0; r < sheet.rows.size(); ++r) {
                for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
                    if (sheet.rows[r][c].kind != XlsValue::Kind::Empty)
                        ordered.Put(quint16(r), quint16(c), sheet.rows[r][c]);
                }
            }
            ordered.End();
        }
    }
    switch (sheetProblem) {
    case XlsProblem::None:
        break;
    case XlsProblem::NotWorkbook:
    case XlsProblem::Damaged:
        Set(error,
            OpenProblem(
                QStringLiteral("Tiedosto %1 ei ole .xls-työkirja, tai se on vahingoittunut.").arg(path)));
        return false;
    case XlsProblem::Password:
        Set(error, OpenProblem(QStringLiteral("Työkirja %1 on suojattu salasanalla.").arg(path)));
        return false;
    case XlsProblem::NoWorksheet:
        Set(error, OpenProblem(QStringLiteral("Työkirjassa %1 ei ole laskentataulukkoa.").arg(path)));
        return false;
    case XlsProblem::TooManyRows:
        Set(error,
            OpenProblem(QStringLiteral("Laskentataulukossa on yli %1 riviä: tiedosto %2 on vahingoittunut.")
                            .arg(QStringLiteral("65 536"), path)));
        return false;
    }
    made.Squeeze();
    batch = std::move(made);
    return true;
}

bool ImportListViewXls(ListView& list, const QString& sourceFile, platform::Messages& messages) {
    RowBatch rows;
    ListFileError error;
    if (!ReadXlsBatch(sourceFile, list.ColumnCount(), rows, &error)) {
        messages.Show(error.text, platform::MsgButtons::Ok, error.icon);
        return false;
    }
    list.TakeRows(std::move(rows));
    return true;
}

} // namespace lists
