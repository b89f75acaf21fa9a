/*
 * Turns the bytes of an .xls file into cell values. WorkbookStream takes the workbook stream out
 * of the compound document, and Workbook::Read then goes through its globals, gathering formats,
 * shared strings and sheet offsets before it picks the sheet. Only after that can the sheet's
 * cells be read, because they refer to formats and shared strings by index; ReadCells keeps this
 * order and hands the cells to a sink. ReadXlsWorksheet supplies a sink that stores them in an
 * XlsWorksheet. Shared strings are mostly views into the stream, so the stream must stay alive and
 * unchanged until the last cell is handed over.
 */
#include "lists/XlsReader.h"

#include "lists/XlsRecords.h"

#include "lists/CompoundFile.h"
#include "platform/AnsiText.h"

#include <QtEndian>

#include <cstring>
#include <vector>

namespace lists {

namespace xlsrecords {

namespace {

// A record's body and its CONTINUE records read as one, with the BIFF8 rule that characters split
// over a record boundary start the next record with a fresh flags byte.
class Segments {
public:
    // Keeps the pointer only, so the stream behind it must outlive the Segments. An empty part
    // does no harm, as AtEnd steps over it.
    void Add(const char* data, qsizetype size) { parts.push_back({data, size}); }

    // Not a pure question: it moves the cursor past used-up and empty parts. After it returns
    // false, parts[part] has at least one unread byte, which Bytes and Skip count on.
    bool AtEnd() {
        while (part < parts.size() && pos == parts[part].second) {
            ++part;
            pos = 0;
        }
        return part >= parts.size();
    }
    // Goes byte by byte because a number may lie across two records, its low byte ending one and
    // its high byte starting the next. No flags byte is expected at such a boundary, unlike in
    // Chars.
    bool Bytes(char* out, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i) {
            if (AtEnd())
                return false;
            out[i] = parts[part].first[pos++];
        }
        return true;
    }
    bool U8(quint8& v) {
        char b;
        if (!Bytes(&b, 1))
            return false;
        v = quint8(b);
        return true;
    }
    bool U16(quint16& v) {
        char b[2];
        if (!Bytes(b, 2))
            return false;
        v = Le16(b);
        return true;
    }
    bool U32(quint32& v) {
        char b[4];
        if (!Bytes(b, 4))
            return false;
        v = Le32(b);
        return true;
    }
    // Advances a part at a time, so a huge claimed length costs no more steps than there are parts
    // before it fails.
    bool Skip(quint64 n) {
        while (n > 0) {
            if (AtEnd())
                return false;
            const quint64 take = qMin<quint64>(n, quint64(parts[part].second - pos));
            pos += qsizetype(take);
            n -= take;
        }
        return true;
    }
    // count characters, one byte (Latin-1) or two (UTF-16) each, appended to out.
    bool Chars(quint32 count, bool wide, QString& out) {
        // When count is above 0, part must name an existing record. Callers ensure it by reading
        // the flags byte, or a size after it, just before: a successful read leaves part on the
        // record it read from.
        while (count > 0) {
            // Compared here rather than through AtEnd, which would move silently to the next
            // record and let its flags byte be taken for a character.
            if (pos == parts[part].second) {
                // Split characters: the next record repeats the flags byte.
                if (part + 1 >= parts.size())
                    return false;
                ++part;
                pos = 0;
                quint8 flags;
                if (!U8(flags))
                    return false;
                // The width may change in mid-string: of 10 characters, 4 may stand as UTF-16
                // before the boundary and the other 6 as single bytes after it.
                wide = flags & 0x01;
                continue;
            }
            const char* p = parts[part].first + pos;
            const qsizetype left = parts[part].second - pos;
            const qsizetype fit = wide ? left / 2 : left;
            // One odd byte is left before the boundary of a two-byte run. A character is not split
            // between records, and going on with nothing to take would loop forever.
            if (fit == 0)
                return false;
            const qsizetype take = qMin<qsizetype>(fit, count);
            if (wide) {
                const qsizetype at = out.size();
                out.resize(at + take);
                qFromLittleEndian<char16_t>(p, take, out.data() + at);
                pos += take * 2;
            } else {
                out.append(QLatin1StringView(p, take));
                pos += take;
            }
            count -= quint32(take);
        }
        return true;
    }
    // A BIFF8 string: count (one or two bytes), flags, optional run and extension sizes, characters,
    // then the runs and extension, which are skipped.
    bool UnicodeString(bool longCount, QString& out) {
        StringHead head;
        // Tail matters even though its bytes are thrown away: it leaves the cursor at whatever
        // follows the string.
        return Head(longCount, head) && Chars(head.count, head.wide, out) && Tail(head);
    }
    // As UnicodeString, as a view: a one-byte string lying whole in one record is viewed where it lies
    // (it lives as long as the stream); the others are copied to own, or to ownLatin1 where they fit
    // Latin-1.
    bool UnicodeStringView(QAnyStringView& view, QString& own, QByteArray& ownLatin1) {
        StringHead head;
        if (!Head(true, head))
            return false;
        if (head.count == 0) {
            view = QLatin1StringView();
        } else if (!head.wide && part < parts.size() && parts[part].second - pos >= head.count) {
            view = QLatin1StringView(parts[part].first + pos, head.count);
            pos += head.count;
        } else {
            if (!Chars(head.count, head.wide, own))
                return false;
            // Characters that came as UTF-16, or in pieces, but are all at most 0xFF are kept at
            // one byte each. own is emptied then, so at most one of the two copies holds text and
            // the caller stores just that one.
            if (FitsLatin1(own)) {
                ownLatin1 = own.toLatin1();
                own = QString();
                view = QLatin1StringView(ownLatin1);
            } else {
                // The view points at own's characters, so the caller must keep own, or move it
                // into a place that lives as long as the view.
                view = own;
            }
        }
        return Tail(head);
    }

private:
    struct StringHead {
        quint16 count = 0;
        bool wide = false;
        quint16 runs = 0;
        quint32 extension = 0;
    };
    bool Head(bool longCount, StringHead& head) {
        quint16 count = 0;
        if (longCount) {
            if (!U16(count))
                return false;
        } else {
            quint8 c;
            if (!U8(c))
                return false;
            count = c;
        }
        quint8 flags;
        if (!U8(flags))
            return false;
        head.count = count;
        head.wide = flags & 0x01;
        // The run count comes before the extension size in the stream, so these two reads can't
        // change places.
        if ((flags & 0x08) && !U16(head.runs))
            return false;
        if ((flags & 0x04) && !U32(head.extension))
            return false;
        return true;
    }
    // A run takes four bytes and the extension size is already in bytes: 3 runs and an extension
    // of 20 skip 12 and then 20 bytes.
    bool Tail(const StringHead& head) { return Skip(quint64(head.runs) * 4) && Skip(head.extension); }
    static bool FitsLatin1(QStringView text) {
        for (const QChar c : text) {
            if (c.unicode() > 0xFF)
                return false;
        }
        return true;
    }

    // The cursor is the pair of part and pos; pos never passes the size of the current part.
    std::vector<std::pair<const char*, qsizetype>> parts;
    size_t part = 0;
    qsizetype pos = 0;
};

} // namespace

XlsProblem Workbook::Read() {
    Records records(stream, 0);
    Record r;
    if (!records.Next(r) || r.type != RecBof || r.size < 4 || Le16(r.body + 2) != BofGlobals)
        return XlsProblem::Damaged;
    const quint16 version = Le16(r.body);
    if (version != 0x0600 && version != 0x0500)
        return XlsProblem::Damaged;
    // Must be set before Globals, since FORMAT and SST records are read according to it.
    biff8 = version == 0x0600;
    const XlsProblem globals = Globals(records);
    if (globals != XlsProblem::None)
        return globals;
    // The sheet the workbook shows as active (its current tab counts every sheet, charts too);
    // the first worksheet when it names none or no worksheet.
    if (activeTab >= 0 && size_t(activeTab) < sheets.size() && sheets[size_t(activeTab)].worksheet)
        sheetOffset = sheets[size_t(activeTab)].offset;
    // Does nothing when the active tab gave an offset, and otherwise stops at the first worksheet.
    // Offsets are unsigned 32-bit values widened to 64 bits, so a negative one can only mean that
    // none was chosen.
    for (size_t i = 0; sheetOffset < 0 && i < sheets.size(); ++i) {
        if (sheets[i].worksheet)
            sheetOffset = sheets[i].offset;
    }
    if (sheetOffset < 0)
        return XlsProblem::NoWorksheet;
    // Waits until the globals are read whole, because an XF can be matched with its FORMAT only
    // when both are known.
    KindsOfXfs();
    return XlsProblem::None;
}

XlsProblem Workbook::Globals(Records& records) {
    Record r;
    while (records.Next(r)) {
        switch (r.type) {
        case RecEof:
            return XlsProblem::None;
        case RecFilePass:
            // The records after FILEPASS are encrypted, so reading stops before any of them is
            // taken for plain data.
            return XlsProblem::Password;
        case RecCodePage:
            if (r.size >= 2)
                codePage = Le16(r.body);
            break;
        case RecDateMode:
            if (r.size >= 2)
                date1904 = Le16(r.body) == 1;
            break;
        case RecXf:
            if (r.size < 4)
                return XlsProblem::Damaged;
            // The position in xfFormats is the XF index that cells use, so each record is added in
            // stream order. Cells give the index in 16 bits and can't reach past 65536 entries.
            // The number format index is the second field of the record.
            if (xfFormats.size() < size_t(MaxXfRecords))
                xfFormats.push_back(Le16(r.body + 2));
            break;
        case RecFormat:
            if (!Format(r))
                return XlsProblem::Damaged;
            break;
        case RecBoundSheet:
            if (r.size < 6)
                return XlsProblem::Damaged;
            // The high byte of the options is the sheet type: 0 a worksheet. A workbook can't
            // have more tabs than a tab index counts.
            if (sheets.size() <= 0xFFFF)
                sheets.push_back({qint64(Le32(r.body)), quint8(r.body[5]) == 0});
            break;
        case RecWindow1:
            // Only the first window counts; its current tab sits after five 16-bit fields.
            if (r.size >= 12 && activeTab < 0)
                activeTab = Le16(r.body + 10);
            break;
        case RecSst:
            // Sst takes the CONTINUE records that follow from the same Records, so this loop goes
            // on at the first record after them.
            if (!biff8 || !Sst(r, records))
                return XlsProblem::Damaged;
            break;
        default:
            break;
        }
    }
    return XlsProblem::Damaged; // no end of the globals
}

// Only the kind of the format is kept, not its code. A later record for the same index replaces
// the earlier one.
bool Workbook::Format(const Record& r) {
    if (r.size < 3)
        return false;
    const quint16 index = Le16(r.body);
    QString code;
    if (biff8) {
        Segments s;
        s.Add(r.body + 2, r.size - 2);
        if (!s.UnicodeString(true, code))
            return false;
    } else {
        const qsizetype count = quint8(r.body[2]);
        // The index and the one-byte count take 3 bytes, so a code of 5 characters needs a body of
        // at least 8.
        if (3 + count > r.size)
            return false;
        // Decoded with the code page known at this point, so a CODEPAGE record counts only for the
        // formats after it.
        code = EightBit(QByteArray(r.body + 3, count));
    }
    formatKinds.insert(index, XlsFormatKind(code));
    return true;
}

bool Workbook::Sst(const Record& r, Records& records) {
    Segments s;
    s.Add(r.body, r.size);
    Record more;
    // NextIs only looks ahead, so the first record of another type stays for the caller. A
    // CONTINUE running past the stream's end makes Next fail and set damaged, which is checked
    // below.
    while (records.NextIs(RecContinue) && records.Next(more))
        s.Add(more.body, more.size);
    if (records.damaged)
        return false;
    quint32 total, unique;
    if (!s.U32(total) || !s.U32(unique))
        return false;
    // The count only bounds the loop; no memory is reserved by it.
    if (qsizetype(unique) > MaxSharedStrings)
        return false;
    for (quint32 i = 0; i < unique; ++i) {
        // Fewer strings than counted: the cells will tell whether any is missing.
        if (s.AtEnd())
            break;
        // The copies keep their characters where they are when the vectors move them.
        QString own;
        QByteArray ownLatin1;
        QAnyStringView view;
        if (!s.UnicodeStringView(view, own, ownLatin1))
            return false;
        // Each string adds exactly one view, an empty one too, so that the position in views stays
        // the index that LABELSST cells give.
        strings.views.push_back(view);
        if (!own.isEmpty())
            strings.texts.push_back(std::move(own));
        if (!ownLatin1.isEmpty())
            strings.latin1.push_back(std::move(ownLatin1));
    }
    return true;
}

QString Workbook::EightBit(const QByteArray& bytes) {
    switch (codePage) {
    case 367:  // ASCII
    case 1200: // not used by 8-bit strings
    case 1252:
    case 32769: // Windows-1252 of older versions
        return platform::FromAnsi(bytes);
    default:
        break;
    }
    // The decoder is kept between strings and made anew only when the code page differs from the
    // one it was made for.
    if (!decoder || decoderPage != codePage) {
        // For example, 1251 gives "windows-1251", 850 gives "cp850" and 10000 gives "macintosh".
        const QString name = codePage == 10000 || codePage == 32768 ? QStringLiteral("macintosh")
                             : (codePage >= 1250 && codePage <= 1258) || codePage == 874
                                 ? QStringLiteral("windows-%1").arg(codePage)
                                 : QStringLiteral("cp%1").arg(codePage);
        decoder.emplace(name.toLatin1().constData());
        decoderPage = codePage;
    }
    // A name that the decoder does not know leaves it invalid; the text is then read as
    // Windows-1252 would be, through FromAnsi, instead of being lost.
    if (!decoder->isValid())
        return platform::FromAnsi(bytes);
    // Drops a multi-byte character left unfinished by the previous string, which would otherwise
    // run into this one.
    decoder->resetState();
    return decoder->decode(bytes);
}

// at must not be past the end of the body: LABEL and RSTRING pass 6 after checking that six bytes
// are there, and STRING passes 0. With null records, no CONTINUE records are joined.
bool Workbook::CellString(const Record& r, qsizetype at, Records* records, QString& out) {
    // Chars appends, and the worksheet reader passes the same string for cell after cell.
    out.clear();
    if (biff8) {
        Segments s;
        s.Add(r.body + at, r.size - at);
        if (records) {
            Record more;
            while (records->NextIs(RecContinue) && records->Next(more))
                s.Add(more.body, more.size);
            if (records->damaged)
                return false;
        }
        quint16 count;
        quint8 flags;
        if (!s.U16(count) || !s.U8(flags))
            return false;
        return s.Chars(count, flags & 0x01, out);
    }
    if (r.size < at + 2)
        return false;
    const qsizetype count = Le16(r.body + at);
    // With at 6 and a count of 4, the body must have at least 12 bytes.
    if (at + 2 + count > r.size)
        return false;
    out = EightBit(QByteArray(r.body + at + 2, count));
    return true;
}

void Workbook::KindsOfXfs() {
    xfKinds.reserve(xfFormats.size());
    for (const quint16 format : xfFormats) {
        // A built-in date or time index wins over a FORMAT record for the same index: 14 is a Date
        // whatever the file declares. An index such as 170 takes the kind of its declared code,
        // and Number if none was declared.
        const XlsValue::Kind builtIn = XlsBuiltInFormatKind(format);
        xfKinds.push_back(
            builtIn != XlsValue::Kind::Number ? builtIn : formatKinds.value(format, XlsValue::Kind::Number));
    }
}
XlsProblem WorkbookStream(const QByteArray& file, QByteArray& stream) {
    switch (ReadCompoundStream(file, {QStringLiteral("Workbook"), QStringLiteral("Book")}, stream)) {
    case CompoundResult::Found:
        return XlsProblem::None;
    case CompoundResult::Damaged:
        return XlsProblem::Damaged;
    // A file that is no compound document and one that has neither stream give the same answer,
    // NotWorkbook.
    case CompoundResult::NotCompound:
    case CompoundResult::Missing:
        break;
    }
    return XlsProblem::NotWorkbook;
}

} // namespace xlsrecords

using namespace xlsrecords;

const XlsValue& XlsWorksheet::Cell(int row, int column) const {
    // Static, so that the reference returned for a missing cell stays valid after the call.
    static const XlsValue empty;
    // The signs are tested first, since a negative number cast to size_t would become a huge
    // index.
    if (row < 0 || column < 0 || size_t(row) >= rows.size() || size_t(column) >= rows[size_t(row)].size())
        return empty;
    return rows[size_t(row)][size_t(column)];
}

// Grows only as far as needed: on an empty sheet, row 4 and column 2 give five rows, of which the
// last has three cells and the others none. A cell set again is replaced. The returned reference
// lasts only until its row grows.
XlsValue& XlsWorksheet::Set(quint16 row, quint16 column, XlsValue value) {
    if (row >= rows.size())
        rows.resize(size_t(row) + 1);
    std::vector<XlsValue>& cells = rows[row];
    if (column >= cells.size())
        cells.resize(size_t(column) + 1);
    cells[column] = std::move(value);
    return cells[column];
}

XlsValue::Kind XlsBuiltInFormatKind(int format) {
    if (format >= 14 && format <= 17)
        return XlsValue::Kind::Date;
    if ((format >= 18 && format <= 21) || (format >= 45 && format <= 47))
        return XlsValue::Kind::Time;
    if (format == 22)
        return XlsValue::Kind::DateTime;
    // Also the answer for indexes that are not built-in dates or times, which KindsOfXfs takes as
    // the sign to look at the declared formats.
    return XlsValue::Kind::Number;
}

XlsValue::Kind XlsFormatKind(const QString& format) {
    bool date = false, time = false, month = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'"') {
            const qsizetype close = format.indexOf(u'"', i + 1);
            // An unclosed quote ends the scan, and the codes found before it decide. Quoted
            // letters don't count: 0.00" days" stays a Number despite its d, y and s.
            if (close < 0)
                break;
            i = close;
        } else if (c == u'[') {
            const qsizetype close = format.indexOf(u']', i + 1);
            if (close < 0)
                break;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is literal text or padding
        } else {
            switch (c.toLower().unicode()) {
            case u'd':
            case u'y':
                date = true;
                break;
            case u'h':
            case u's':
                time = true;
                break;
            case u'm':
                // Only noted here, because the code that makes m mean minutes may come later: in
                // "mm:ss" the s is read after both.
                month = true;
                break;
            default:
                break;
            }
        }
    }
    // m is minutes in a format with hours or seconds, else months.
    date = date || (month && !time);
    // "d.m.yyyy h:mm" sets both flags and is a DateTime; "h:mm" has m beside h and is a Time;
    // "mmmm" alone counts as months and is a Date.
    if (date && time)
        return XlsValue::Kind::DateTime;
    if (date)
        return XlsValue::Kind::Date;
    if (time)
        return XlsValue::Kind::Time;
    return XlsValue::Kind::Number;
}

XlsProblem ReadXlsCells(const QByteArray& file, int columns, XlsCellSink& sink) {
    // Here the sink's type is XlsCellSink itself, so each cell goes through a virtual call; code
    // that knows its sink's type can use ReadCells directly.
    return ReadCells(file, columns, sink);
}

namespace {

class WorksheetSink : public XlsCellSink {
public:
    explicit WorksheetSink(XlsWorksheet& sheet) : sheet(sheet) {}
    void DateMode(bool date1904) override { sheet.date1904 = date1904; }
    // Takes the larger value, since cells may lie below the rows that DIMENSIONS names, and the
    // record may come after some cells. If it names 10 rows and a cell comes at row 11 (from 0),
    // rowCount becomes 12.
    void Dimensions(quint32 rows) override { sheet.rowCount = qMax(sheet.rowCount, int(rows)); }
    void Put(quint16 row, quint16 column, const XlsValue& value) override {
        sheet.rowCount = qMax(sheet.rowCount, int(row) + 1);
        sheet.Set(row, column, value);
    }
    // Cells showing the same shared string share one copy of it.
    void PutShared(quint16 row, quint16 column, quint32 index, QAnyStringView text) override {
        if (index >= shared.size())
            shared.resize(size_t(index) + 1);
        // A null entry is an index not met yet, so the text is converted when first shown. Later
        // cells take the same QString, whose characters are shared between its copies.
        if (shared[index].isNull())
            shared[index] = text.toString();
        // Goes through Put so that rowCount follows shared texts as well.
        Put(row, column, XlsValue{XlsValue::Kind::Text, shared[index], 0});
    }

private:
    XlsWorksheet& sheet;
    // By shared string index, as long as the highest index shown so far. The reader has already
    // checked each index against the number of strings.
    std::vector<QString> shared;
};

} // namespace

XlsProblem ReadXlsWorksheet(const QByteArray& file, int columns, XlsWorksheet& sheet) {
    sheet = XlsWorksheet();
    // Cells are gathered here and not in sheet, because a problem may turn up after many of them
    // have been stored; the caller then gets an empty sheet, not half of one.
    XlsWorksheet read;
    WorksheetSink sink(read);
    const XlsProblem problem = ReadXlsCells(file, columns, sink);
    if (problem == XlsProblem::None)
        sheet = std::move(read);
    return problem;
}

} // namespace lists
