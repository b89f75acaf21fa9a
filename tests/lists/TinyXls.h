#pragma once
// A tiny .xls writer for the import's tests and fuzz seeds: a compound document with one "Workbook"
// stream in 512-byte sectors, holding BIFF8 globals (code page, date mode, XF records, sheet records,
// shared strings) and one substream per sheet with DIMENSIONS, LABELSST, NUMBER and RK cells.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace xlstest {

struct Cell {
    enum Kind { Text, Number, Rk, Date, DateTime, Time };
    quint16 row = 0; // from 0
    quint16 col = 0; // from 0
    Kind kind = Text;
    QString text;
    double number = 0; // also the date serial
};

struct Sheet {
    QString name = QStringLiteral("Taul1");
    QList<Cell> cells;
    quint32 dimensionRows = 0; // 0: from the cells
};

struct Workbook {
    QList<Sheet> sheets{Sheet{}};
    bool password = false;
};

inline Cell TextCell(quint16 row, quint16 col, const QString& text) {
    return Cell{row, col, Cell::Text, text, 0};
}
inline Cell NumberCell(quint16 row, quint16 col, double value, Cell::Kind kind = Cell::Number) {
    return Cell{row, col, kind, {}, value};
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
// A BIFF8 unicode string: compressed (Latin-1) when every character fits, else UTF-16.
inline void PutString(QByteArray& out, const QString& s, bool longCount) {
    if (longCount)
        Put16(out, quint16(s.size()));
    else
        out.append(char(s.size()));
    bool latin1 = true;
    for (QChar c : s)
        latin1 = latin1 && c.unicode() < 0x100;
    out.append(char(latin1 ? 0 : 1));
    for (QChar c : s) {
        if (latin1)
            out.append(char(c.unicode()));
        else
            Put16(out, c.unicode());
    }
}
inline QByteArray Bof(quint16 kind) {
    QByteArray b;
    Put16(b, 0x0600);
    Put16(b, kind);
    Put16(b, 0x0DBB);
    Put16(b, 0x07CC);
    Put32(b, 0x00000041);
    Put32(b, 0x00000006);
    return b;
}
// XF i: 0 General, 1 date, 2 date and time, 3 time.
inline quint16 XfOf(Cell::Kind kind) {
    switch (kind) {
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

inline QByteArray WorkbookStream(const Workbook& book) {
    QStringList strings;
    for (const Sheet& sheet : book.sheets)
        for (const Cell& c : sheet.cells)
            if (c.kind == Cell::Text && !strings.contains(c.text))
                strings.append(c.text);

    QByteArray globals;
    Record(globals, 0x0809, Bof(0x0005));
    if (book.password) {
        QByteArray pass; // XOR obfuscation: key and verifier
        Put16(pass, 0);
        Put16(pass, 0x1234);
        Put16(pass, 0x5678);
        Record(globals, 0x002F, pass);
    }
    QByteArray codepage;
    Put16(codepage, 0x04B0);
    Record(globals, 0x0042, codepage);
    QByteArray datemode;
    Put16(datemode, 0);
    Record(globals, 0x0022, datemode);
    for (quint16 format : {quint16(0), quint16(14), quint16(22), quint16(21)}) {
        QByteArray xf;
        Put16(xf, 0);      // font
        Put16(xf, format); // number format
        Put16(xf, 0x0001); // locked cell XF
        xf.append(QByteArray(14, '\0'));
        Record(globals, 0x00E0, xf);
    }
    QList<qsizetype> sheetOffsetAt;
    for (const Sheet& sheet : book.sheets) {
        QByteArray bs;
        Put32(bs, 0); // patched below
        Put16(bs, 0); // visible worksheet
        PutString(bs, sheet.name, false);
        sheetOffsetAt.append(globals.size() + 4);
        Record(globals, 0x0085, bs);
    }
    QByteArray sst;
    Put32(sst, quint32(strings.size()));
    Put32(sst, quint32(strings.size()));
    for (const QString& s : strings)
        PutString(sst, s, true);
    Record(globals, 0x00FC, sst);
    Record(globals, 0x000A, {});

    QByteArray stream = globals;
    for (int i = 0; i < book.sheets.size(); ++i) {
        const Sheet& sheet = book.sheets[i];
        qToLittleEndian(quint32(stream.size()), stream.data() + sheetOffsetAt[i]);
        Record(stream, 0x0809, Bof(0x0010));
        quint32 rows = 0;
        quint16 cols = 0;
        for (const Cell& c : sheet.cells) {
            rows = std::max<quint32>(rows, c.row + 1u);
            cols = std::max<quint16>(cols, quint16(c.col + 1));
        }
        if (sheet.dimensionRows)
            rows = sheet.dimensionRows;
        QByteArray dim;
        Put32(dim, 0);
        Put32(dim, rows);
        Put16(dim, 0);
        Put16(dim, cols);
        Put16(dim, 0);
        Record(stream, 0x0200, dim);
        for (const Cell& c : sheet.cells) {
            QByteArray body;
            Put16(body, c.row);
            Put16(body, c.col);
            Put16(body, XfOf(c.kind));
            if (c.kind == Cell::Text) {
                Put32(body, quint32(strings.indexOf(c.text)));
                Record(stream, 0x00FD, body);
            } else if (c.kind == Cell::Rk) {
                // An integer RK: the value shifted left two, bit 1 set.
                Put32(body, (quint32(qint32(c.number)) << 2) | 0x2);
                Record(stream, 0x027E, body);
            } else {
                PutDouble(body, c.number);
                Record(stream, 0x0203, body);
            }
        }
        Record(stream, 0x000A, {});
    }
    // Streams below 4096 bytes would live in the mini stream; padding keeps this one in the sectors.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    return stream;
}

} // namespace detail

// The bytes of an .xls file holding the workbook.
inline QByteArray WriteXls(const Workbook& book) {
    using namespace detail;
    const QByteArray stream = WorkbookStream(book);
    const quint32 streamSectors = quint32((stream.size() + 511) / 512);
    // Sectors: FAT sectors first, then the directory, then the stream.
    quint32 fatSectors = 1;
    while (fatSectors * 128 < fatSectors + 1 + streamSectors)
        ++fatSectors;
    const quint32 dirSector = fatSectors;
    const quint32 firstStreamSector = fatSectors + 1;

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    Put16(header, 0x003E);
    Put16(header, 0x0003);
    Put16(header, 0xFFFE);
    Put16(header, 9);
    Put16(header, 6);
    header.append(QByteArray(6, '\0'));
    Put32(header, 0); // directory sectors (version 3: 0)
    Put32(header, fatSectors);
    Put32(header, dirSector);
    Put32(header, 0);
    Put32(header, 4096);
    Put32(header, 0xFFFFFFFE); // no mini FAT
    Put32(header, 0);
    Put32(header, 0xFFFFFFFE); // no DIFAT sectors
    Put32(header, 0);
    for (quint32 i = 0; i < 109; ++i)
        Put32(header, i < fatSectors ? i : 0xFFFFFFFF);

    QByteArray fat;
    for (quint32 i = 0; i < fatSectors; ++i)
        Put32(fat, 0xFFFFFFFD);
    Put32(fat, 0xFFFFFFFE); // directory
    for (quint32 i = 0; i < streamSectors; ++i)
        Put32(fat, i + 1 < streamSectors ? firstStreamSector + i + 1 : 0xFFFFFFFE);
    while (fat.size() < qsizetype(fatSectors) * 512)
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
        Put32(e, 0);
        return e;
    };
    QByteArray dir;
    dir.append(entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0));
    dir.append(entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, firstStreamSector, quint32(stream.size())));
    dir.append(entry({}, 0, 0xFFFFFFFF, 0, 0));
    dir.append(entry({}, 0, 0xFFFFFFFF, 0, 0));

    QByteArray file = header + fat + dir + stream;
    file.append(QByteArray(qsizetype(streamSectors) * 512 - stream.size(), '\0'));
    return file;
}

} // namespace xlstest
