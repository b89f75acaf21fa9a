#pragma once
// A tiny .xls writer for the import's tests and fuzz seeds: a compound document with one "Workbook"
// (BIFF8) or "Book" (BIFF5) stream in 512- or 4096-byte sectors or in the mini stream, holding the globals
// (code page, date mode, formats, XF records, sheet records, shared strings split over CONTINUE
// records) and one substream per sheet with DIMENSIONS and its cells.

#include "platform/AnsiText.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <cstring>

namespace xlstest {

struct Cell {
    enum Kind {
        Text,   // LABELSST (BIFF8) or LABEL (BIFF5)
        Number, // NUMBER
        Rk,     // RK
        Date,   // NUMBER with a date, a date and time or a time format
        DateTime,
        Time,
        RichText, // LABELSST of a string with formatting runs and extended data
        Label,    // LABEL
        FormulaNumber,
        FormulaText, // FORMULA and the STRING record with its result
        FormulaBool,
        FormulaError,
        Bool,  // BOOLERR
        Error, // BOOLERR, number the error code
        Blank,
    };
    quint16 row = 0; // from 0
    quint16 col = 0; // from 0
    Kind kind = Text;
    QString text;
    double number = 0; // also the date serial, the boolean and the error code
    int xf = -1;       // -1: by the kind
};

// MULRK: cells side by side in one record.
struct MulRk {
    quint16 row = 0;
    quint16 firstCol = 0;
    QList<double> values; // each an integer, an integer / 100 or a double with 30 significant bits
    quint16 xf = 0;
};

struct Sheet {
    QString name = QStringLiteral("Taul1");
    QList<Cell> cells;
    QList<MulRk> mulRks;
    quint32 dimensionRows = 0; // 0: from the cells
    quint8 type = 0;           // BOUNDSHEET sheet type: 0 worksheet, 2 chart
};

struct Workbook {
    QList<Sheet> sheets{Sheet{}};
    bool password = false;
    bool biff5 = false;
    bool date1904 = false;
    quint16 codePage = 0;                   // 0: 1200 for BIFF8, 1252 for BIFF5
    QList<QPair<quint16, QString>> formats; // FORMAT records
    QList<quint16> xfFormats;               // XF 4, 5, ...: their number formats
    qsizetype maxRecord = 8224;             // longer SST and STRING bodies go on in CONTINUE records
    bool padStream = true;                  // false: a stream under 4096 bytes lives in the mini stream
    qsizetype padTo = 4096;                 // the size a padded stream gets at least
    bool version4 = false;                  // 4096-byte sectors and 64-bit stream sizes
    int activeTab = -1;                     // WINDOW1's current tab; -1: no WINDOW1 record
};

inline Cell TextCell(quint16 row, quint16 col, const QString& text) {
    return Cell{row, col, Cell::Text, text, 0};
}
inline Cell NumberCell(quint16 row, quint16 col, double value, Cell::Kind kind = Cell::Number) {
    return Cell{row, col, kind, {}, value};
}
inline Cell KindCell(quint16 row, quint16 col, Cell::Kind kind, const QString& text = {}, double value = 0,
                     int xf = -1) {
    return Cell{row, col, kind, text, value, xf};
}

namespace detail {

inline void Put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
inline void Put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
inline void PutDouble(QByteArray& out, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian(bits, b);
    out.append(b, 8);
}
inline void Record(QByteArray& out, quint16 type, const QByteArray& body) {
    Put16(out, type);
    Put16(out, quint16(body.size()));
    out.append(body);
}
inline bool Latin1(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x100; });
}
inline void PutChars(QByteArray& out, QStringView s, bool latin1) {
    for (QChar c : s) {
        if (latin1)
            out.append(char(c.unicode()));
        else
            Put16(out, c.unicode());
    }
}
// A BIFF8 unicode string: compressed (Latin-1) when every character fits, else UTF-16.
inline void PutString(QByteArray& out, const QString& s, bool longCount) {
    if (longCount)
        Put16(out, quint16(s.size()));
    else
        out.append(char(s.size()));
    const bool latin1 = Latin1(s);
    out.append(char(latin1 ? 0 : 1));
    PutChars(out, s, latin1);
}
// A BIFF5 8-bit string with a one- or two-byte count.
inline void PutAnsi(QByteArray& out, const QString& s, bool longCount) {
    const QByteArray bytes = platform::ToAnsi(s);
    if (longCount)
        Put16(out, quint16(bytes.size()));
    else
        out.append(char(bytes.size()));
    out.append(bytes);
}

// A record body that goes on in CONTINUE records when it passes max bytes, splitting strings as the
// format does: a string's header and first character stay together, and characters that go on in
// the next record start it with a flags byte, each part compressed when its characters fit.
struct Continued {
    qsizetype max;
    QList<QByteArray> bodies{QByteArray()};

    qsizetype Room() const { return max - bodies.back().size(); }
    void Whole(const QByteArray& bytes) {
        if (Room() < bytes.size())
            bodies.append(QByteArray());
        bodies.back().append(bytes);
    }
    void Loose(const QByteArray& bytes) {
        for (char b : bytes) {
            if (Room() == 0)
                bodies.append(QByteArray());
            bodies.back().append(b);
        }
    }
    // How many characters from s fit in room bytes, and whether they fit compressed.
    static qsizetype Fit(QStringView s, qsizetype room, bool& latin1) {
        latin1 = Latin1(s.left(room));
        return std::min<qsizetype>(s.size(), latin1 ? room : room / 2);
    }
    void String(const QString& s, quint16 runs, const QByteArray& extension) {
        QByteArray header;
        Put16(header, quint16(s.size()));
        const qsizetype headerSize = 3 + (runs ? 2 : 0) + (extension.isEmpty() ? 0 : 4);
        bool latin1 = true;
        if (Room() < headerSize + 2)
            bodies.append(QByteArray());
        qsizetype n = Fit(s, Room() - headerSize, latin1);
        header.append(char((latin1 ? 0 : 1) | (runs ? 0x08 : 0) | (extension.isEmpty() ? 0 : 0x04)));
        if (runs)
            Put16(header, runs);
        if (!extension.isEmpty())
            Put32(header, quint32(extension.size()));
        bodies.back().append(header);
        PutChars(bodies.back(), QStringView(s).left(n), latin1);
        for (qsizetype at = n; at < s.size(); at += n) {
            bodies.append(QByteArray());
            n = Fit(QStringView(s).mid(at), max - 1, latin1);
            bodies.back().append(char(latin1 ? 0 : 1));
            PutChars(bodies.back(), QStringView(s).mid(at, n), latin1);
        }
        for (quint16 i = 0; i < runs; ++i) {
            QByteArray run;
            Put16(run, quint16(i));
            Put16(run, 0);
            Whole(run);
        }
        Loose(extension);
    }
    void Write(QByteArray& out, quint16 type) const {
        for (qsizetype i = 0; i < bodies.size(); ++i)
            Record(out, i == 0 ? type : quint16(0x003C), bodies[i]);
    }
};

inline QByteArray Bof(quint16 kind, bool biff5) {
    QByteArray b;
    Put16(b, biff5 ? 0x0500 : 0x0600);
    Put16(b, kind);
    Put16(b, 0x0DBB);
    Put16(b, 0x07CC);
    if (!biff5) {
        Put32(b, 0x00000041);
        Put32(b, 0x00000006);
    }
    return b;
}
// XF i: 0 General, 1 date, 2 date and time, 3 time.
inline quint16 XfOf(const Cell& cell) {
    if (cell.xf >= 0)
        return quint16(cell.xf);
    switch (cell.kind) {
    case Cell::Date:
        return 1;
    case Cell::DateTime:
        return 2;
    case Cell::Time:
        return 3;
    default:
        return 0;
    }
}
inline bool InSst(const Cell& c, bool biff5) {
    return !biff5 && (c.kind == Cell::Text || c.kind == Cell::RichText);
}
// The RK form of a value: an integer, an integer / 100, or a double's 30 high bits.
inline quint32 RkOf(double v) {
    if (v == std::floor(v) && std::fabs(v) < (1 << 29))
        return (quint32(qint32(v)) << 2) | 0x2;
    const double hundred = v * 100;
    if (hundred == std::floor(hundred) && std::fabs(hundred) < (1 << 29))
        return (quint32(qint32(hundred)) << 2) | 0x3;
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    return quint32(bits >> 32) & 0xFFFFFFFCu;
}

inline QByteArray WorkbookStream(const Workbook& book) {
    const bool biff5 = book.biff5;
    QStringList strings;
    for (const Sheet& sheet : book.sheets)
        for (const Cell& c : sheet.cells)
            if (InSst(c, biff5) && !strings.contains(c.text))
                strings.append(c.text);
    QStringList richStrings;
    for (const Sheet& sheet : book.sheets)
        for (const Cell& c : sheet.cells)
            if (InSst(c, biff5) && c.kind == Cell::RichText && !richStrings.contains(c.text))
                richStrings.append(c.text);

    QByteArray globals;
    Record(globals, 0x0809, Bof(0x0005, biff5));
    if (book.password) {
        QByteArray pass; // XOR obfuscation: key and verifier
        Put16(pass, 0);
        Put16(pass, 0x1234);
        Put16(pass, 0x5678);
        Record(globals, 0x002F, pass);
    }
    QByteArray codepage;
    Put16(codepage, book.codePage ? book.codePage : biff5 ? 1252 : 0x04B0);
    Record(globals, 0x0042, codepage);
    QByteArray datemode;
    Put16(datemode, book.date1904 ? 1 : 0);
    Record(globals, 0x0022, datemode);
    for (const auto& [index, code] : book.formats) {
        QByteArray format;
        Put16(format, index);
        if (biff5)
            PutAnsi(format, code, false);
        else
            PutString(format, code, true);
        Record(globals, 0x041E, format);
    }
    QList<quint16> xfFormats{0, 14, 22, 21};
    xfFormats.append(book.xfFormats);
    for (quint16 format : xfFormats) {
        QByteArray xf;
        Put16(xf, 0);      // font
        Put16(xf, format); // number format
        Put16(xf, 0x0001); // locked cell XF
        xf.append(QByteArray(biff5 ? 10 : 14, '\0'));
        Record(globals, 0x00E0, xf);
    }
    if (book.activeTab >= 0) {
        QByteArray window; // position and size, options, current tab, first tab, tabs selected, ratio
        for (quint16 v : {quint16(0), quint16(0), quint16(0x4000), quint16(0x2000), quint16(0x38),
                          quint16(book.activeTab), quint16(0), quint16(1), quint16(600)})
            Put16(window, v);
        Record(globals, 0x003D, window);
    }
    QList<qsizetype> sheetOffsetAt;
    for (const Sheet& sheet : book.sheets) {
        QByteArray bs;
        Put32(bs, 0);                // patched below
        bs.append(char(0));          // visible
        bs.append(char(sheet.type)); // sheet type
        if (biff5)
            PutAnsi(bs, sheet.name, false);
        else
            PutString(bs, sheet.name, false);
        sheetOffsetAt.append(globals.size() + 4);
        Record(globals, 0x0085, bs);
    }
    if (!biff5) {
        Continued sst{book.maxRecord};
        QByteArray counts;
        Put32(counts, quint32(strings.size()));
        Put32(counts, quint32(strings.size()));
        sst.Whole(counts);
        for (const QString& s : strings) {
            if (richStrings.contains(s))
                sst.String(s, 2, QByteArray("\x01\x00\x02\x00\x03\x00\x04\x00", 8));
            else
                sst.String(s, 0, {});
        }
        sst.Write(globals, 0x00FC);
    }
    Record(globals, 0x000A, {});

    QByteArray stream = globals;
    for (int i = 0; i < book.sheets.size(); ++i) {
        const Sheet& sheet = book.sheets[i];
        qToLittleEndian(quint32(stream.size()), stream.data() + sheetOffsetAt[i]);
        Record(stream, 0x0809, Bof(sheet.type == 2 ? 0x0020 : 0x0010, biff5));
        quint32 rows = 0;
        quint16 cols = 0;
        for (const Cell& c : sheet.cells) {
            rows = std::max<quint32>(rows, c.row + 1u);
            cols = std::max<quint16>(cols, quint16(c.col + 1));
        }
        for (const MulRk& m : sheet.mulRks) {
            rows = std::max<quint32>(rows, m.row + 1u);
            cols = std::max<quint16>(cols, quint16(m.firstCol + m.values.size()));
        }
        if (sheet.dimensionRows)
            rows = sheet.dimensionRows;
        QByteArray dim;
        if (biff5) {
            Put16(dim, 0);
            Put16(dim, quint16(rows));
        } else {
            Put32(dim, 0);
            Put32(dim, rows);
        }
        Put16(dim, 0);
        Put16(dim, cols);
        Put16(dim, 0);
        Record(stream, 0x0200, dim);
        for (const Cell& c : sheet.cells) {
            QByteArray body;
            Put16(body, c.row);
            Put16(body, c.col);
            Put16(body, XfOf(c));
            const auto formula = [&](const QByteArray& result) {
                body.append(result);
                Put16(body, 0); // flags
                Put32(body, 0); // chain
                Put16(body, 0); // no parsed expression
                Record(stream, 0x0006, body);
            };
            const auto special = [](quint8 type, quint8 value) {
                QByteArray r(8, '\0');
                r[0] = char(type);
                r[2] = char(value);
                r[6] = char(0xFF);
                r[7] = char(0xFF);
                return r;
            };
            if (InSst(c, biff5)) {
                Put32(body, quint32(strings.indexOf(c.text)));
                Record(stream, 0x00FD, body);
            } else if (c.kind == Cell::Text || c.kind == Cell::Label || c.kind == Cell::RichText) {
                if (biff5)
                    PutAnsi(body, c.text, true);
                else
                    PutString(body, c.text, true);
                Record(stream, 0x0204, body);
            } else if (c.kind == Cell::Rk) {
                Put32(body, RkOf(c.number));
                Record(stream, 0x027E, body);
            } else if (c.kind == Cell::FormulaNumber) {
                QByteArray result;
                PutDouble(result, c.number);
                formula(result);
            } else if (c.kind == Cell::FormulaText) {
                formula(special(0, 0));
                if (biff5) {
                    QByteArray str;
                    PutAnsi(str, c.text, true);
                    Record(stream, 0x0207, str);
                } else {
                    Continued str{book.maxRecord};
                    str.String(c.text, 0, {});
                    str.Write(stream, 0x0207);
                }
            } else if (c.kind == Cell::FormulaBool) {
                formula(special(1, quint8(c.number)));
            } else if (c.kind == Cell::FormulaError) {
                formula(special(2, quint8(c.number)));
            } else if (c.kind == Cell::Bool || c.kind == Cell::Error) {
                body.append(char(quint8(c.number)));
                body.append(char(c.kind == Cell::Error ? 1 : 0));
                Record(stream, 0x0205, body);
            } else if (c.kind == Cell::Blank) {
                Record(stream, 0x0201, body);
            } else {
                PutDouble(body, c.number);
                Record(stream, 0x0203, body);
            }
        }
        for (const MulRk& m : sheet.mulRks) {
            QByteArray body;
            Put16(body, m.row);
            Put16(body, m.firstCol);
            for (double v : m.values) {
                Put16(body, m.xf);
                Put32(body, RkOf(v));
            }
            Put16(body, quint16(m.firstCol + m.values.size() - 1));
            Record(stream, 0x00BD, body);
        }
        Record(stream, 0x000A, {});
    }
    // Streams below 4096 bytes would live in the mini stream; padding keeps this one in the sectors.
    if (book.padStream && stream.size() < book.padTo)
        stream.append(QByteArray(book.padTo - stream.size(), '\0'));
    return stream;
}

} // namespace detail

// The sector layout of WriteXls: FAT sectors first, then the directory, then (for a small stream) the
// mini FAT and the mini stream, or the stream.
struct Layout {
    quint32 fatSectors = 1;
    quint32 dirSector = 1;
    quint32 firstStreamSector = 2; // the mini FAT's sector for a small stream
    bool mini = false;
};

// The bytes of an .xls file holding the workbook.
inline QByteArray WriteXls(const Workbook& book, Layout* layoutOut = nullptr) {
    using namespace detail;
    const QByteArray stream = WorkbookStream(book);
    const qsizetype S = book.version4 ? 4096 : 512; // sector size
    Layout layout;
    layout.mini = stream.size() < 4096;
    // A small stream goes to the mini stream, which the root entry holds in sectors of its own.
    const quint32 miniSectors = quint32((stream.size() + 63) / 64);
    QByteArray miniStream = stream;
    miniStream.append(QByteArray(qsizetype(miniSectors) * 64 - stream.size(), '\0'));
    const QByteArray& payload = layout.mini ? miniStream : stream;
    const quint32 payloadSectors = quint32((payload.size() + S - 1) / S) + (layout.mini ? 1 : 0);
    while (layout.fatSectors * (S / 4) < layout.fatSectors + 1 + payloadSectors)
        ++layout.fatSectors;
    layout.dirSector = layout.fatSectors;
    layout.firstStreamSector = layout.fatSectors + 1;
    const quint32 dataStart = layout.firstStreamSector + (layout.mini ? 1 : 0);
    const quint32 dataSectors = quint32((payload.size() + S - 1) / S);

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    Put16(header, 0x003E);
    Put16(header, book.version4 ? 4 : 3);
    Put16(header, 0xFFFE);
    Put16(header, book.version4 ? 12 : 9);
    Put16(header, 6);
    header.append(QByteArray(6, '\0'));
    Put32(header, book.version4 ? 1 : 0); // directory sectors (version 3: 0)
    Put32(header, layout.fatSectors);
    Put32(header, layout.dirSector);
    Put32(header, 0);
    Put32(header, 4096);
    Put32(header, layout.mini ? layout.firstStreamSector : 0xFFFFFFFE); // mini FAT
    Put32(header, layout.mini ? 1 : 0);
    Put32(header, 0xFFFFFFFE); // no DIFAT sectors
    Put32(header, 0);
    for (quint32 i = 0; i < 109; ++i)
        Put32(header, i < layout.fatSectors ? i : 0xFFFFFFFF);
    header.append(QByteArray(S - header.size(), '\0')); // version 4: the header fills a sector

    QByteArray fat;
    for (quint32 i = 0; i < layout.fatSectors; ++i)
        Put32(fat, 0xFFFFFFFD);
    Put32(fat, 0xFFFFFFFE); // directory
    if (layout.mini)
        Put32(fat, 0xFFFFFFFE); // mini FAT
    for (quint32 i = 0; i < dataSectors; ++i)
        Put32(fat, i + 1 < dataSectors ? dataStart + i + 1 : 0xFFFFFFFE);
    while (fat.size() < qsizetype(layout.fatSectors) * S)
        Put32(fat, 0xFFFFFFFF);

    const auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            Put16(e, c.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        Put16(e, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        e.append(char(type));
        e.append(char(1)); // black
        Put32(e, 0xFFFFFFFF);
        Put32(e, 0xFFFFFFFF);
        Put32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        Put32(e, start);
        Put32(e, size);
        Put32(e, 0); // the high half of the size
        return e;
    };
    const QString name = book.biff5 ? QStringLiteral("Book") : QStringLiteral("Workbook");
    QByteArray dir;
    if (layout.mini) {
        dir.append(entry(QStringLiteral("Root Entry"), 5, 1, dataStart, quint32(miniStream.size())));
        dir.append(entry(name, 2, 0xFFFFFFFF, 0, quint32(stream.size())));
    } else {
        dir.append(entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0));
        dir.append(entry(name, 2, 0xFFFFFFFF, dataStart, quint32(stream.size())));
    }
    while (dir.size() < S)
        dir.append(entry({}, 0, 0xFFFFFFFF, 0, 0));

    QByteArray file = header + fat + dir;
    if (layout.mini) {
        QByteArray miniFat;
        for (quint32 i = 0; i < miniSectors; ++i)
            Put32(miniFat, i + 1 < miniSectors ? i + 1 : 0xFFFFFFFE);
        while (miniFat.size() < S)
            Put32(miniFat, 0xFFFFFFFF);
        file.append(miniFat);
    }
    file.append(payload);
    file.append(QByteArray(qsizetype(dataSectors) * S - payload.size(), '\0'));
    if (layoutOut)
        *layoutOut = layout;
    return file;
}

} // namespace xlstest
