/*
 * Builds the bytes of small WMF and EMF files. The drawing methods pack their arguments into a
 * record, append it to body and return the builder, so calls chain in playing order. Finish puts a
 * header before a copy of body and an end record after it, so the builder stays usable afterwards.
 * Numbers go out little-endian; WMF sizes count 16-bit words, EMF sizes bytes. Dib24 makes
 * pictures for both: whole for WmfBuilder, header and pixels apart for EmfBuilder.
 */
#pragma once
// Writes small metafiles record by record, for tests, benchmarks and fuzz seeds.

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtEndian>

#include <initializer_list>
#include <vector>

namespace testsupport {

// Keeps the low 16 bits, so a negative coordinate comes out in two's complement: -5 gives FB FF.
inline void Put16(QByteArray& b, int v) {
    char raw[2];
    qToLittleEndian(quint16(v), raw);
    b.append(raw, 2);
}
inline void Put32(QByteArray& b, qint64 v) {
    char raw[4];
    qToLittleEndian(quint32(v), raw);
    b.append(raw, 4);
}
// Red lies in the lowest byte: Rgb(255, 128, 0) is 0x000080FF.
inline quint32 Rgb(int r, int g, int b) {
    return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16);
}

// A bottom-up 24-bit DIB: info header then pixels; pixels[row][col] from the top row.
inline QByteArray Dib24(const std::vector<std::vector<QColor>>& pixels, QByteArray* infoOnly = nullptr,
                        QByteArray* bitsOnly = nullptr) {
    // The first row sets the width, so the other rows must be as long.
    const int h = int(pixels.size()), w = h ? int(pixels[0].size()) : 0;
    QByteArray info;
    Put32(info, 40);
    Put32(info, w);
    Put32(info, h);
    Put16(info, 1);
    Put16(info, 24);
    for (int i = 0; i < 6; ++i)
        Put32(info, 0);
    QByteArray bits;
    // Rows fill whole 32-bit units: 3 pixels are 72 bits, (72 + 31) / 32 = 3 units, so 12 bytes, 9
    // of colour and 3 of zeros.
    const int stride = ((w * 24 + 31) / 32) * 4;
    for (int row = h - 1; row >= 0; --row) {
        QByteArray line;
        for (const QColor& c : pixels[size_t(row)]) {
            line.append(char(c.blue()));
            line.append(char(c.green()));
            line.append(char(c.red()));
        }
        line.append(QByteArray(stride - line.size(), '\0'));
        bits += line;
    }
    if (infoOnly)
        *infoOnly = info;
    if (bitsOnly)
        *bitsOnly = bits;
    return info + bits;
}

class WmfBuilder {
public:
    // A placeable metafile with the bounding box at unitsPerInch, or a plain one when unitsPerInch is 0.
    explicit WmfBuilder(QRect box = {}, int unitsPerInch = 1440, int objects = 16)
        : placeable(unitsPerInch != 0), box(box), inch(unitsPerInch), objects(objects) {}

    // A record of parameter words.
    WmfBuilder& Record(int function, std::initializer_list<int> words) {
        QByteArray params;
        for (int w : words)
            Put16(params, w);
        return Raw(function, params);
    }
    // A record with parameter bytes (padded to whole words).
    WmfBuilder& Raw(int function, QByteArray params) {
        if (params.size() % 2)
            params.append('\0');
        // The size is in words and includes itself (two words) and the function (one): WindowOrg
        // with its two parameters gives 5.
        Put32(body, 3 + params.size() / 2);
        Put16(body, function);
        body += params;
        return *this;
    }
    // Parameters are stored last first, so y goes before x; Polygon's points stay x, y.
    WmfBuilder& WindowOrg(int x, int y) { return Record(0x020B, {y, x}); }
    WmfBuilder& WindowExt(int w, int h) { return Record(0x020C, {h, w}); }
    WmfBuilder& Pen(int style, int width, quint32 color) {
        return Record(0x02FA, {style, width, 0, int(color & 0xFFFF), int(color >> 16)});
    }
    WmfBuilder& Brush(quint32 color, int style = 0) {
        return Record(0x02FC, {style, int(color & 0xFFFF), int(color >> 16), 0});
    }
    WmfBuilder& Font(int height, const QByteArray& face) {
        QByteArray p;
        Put16(p, height);
        for (int i = 0; i < 3; ++i)
            Put16(p, 0);
        Put16(p, 400);
        p += QByteArray(8, '\0');
        // With the closing zero the name takes at most 32 bytes.
        p += face.left(31);
        p.append('\0');
        return Raw(0x02FB, p);
    }
    // Objects get no index when made: on playing, each takes the lowest free slot, so after
    // Delete(0) the next one is 0 again.
    WmfBuilder& Select(int index) { return Record(0x012D, {index}); }
    WmfBuilder& Delete(int index) { return Record(0x01F0, {index}); }
    WmfBuilder& Rectangle(int l, int t, int r, int b) { return Record(0x041B, {b, r, t, l}); }
    WmfBuilder& Polygon(const std::vector<QPoint>& points, int function = 0x0324) {
        QByteArray p;
        Put16(p, int(points.size()));
        for (const QPoint& pt : points) {
            Put16(p, pt.x());
            Put16(p, pt.y());
        }
        return Raw(function, p);
    }
    WmfBuilder& TextOut(int x, int y, const QByteArray& text) {
        QByteArray p;
        Put16(p, int(text.size()));
        p += text;
        // Padded here because y and x follow and must start on a whole word; the count above stays
        // unpadded, 3 for "abc".
        if (text.size() % 2)
            p.append('\0');
        Put16(p, y);
        Put16(p, x);
        return Raw(0x0521, p);
    }
    WmfBuilder& StretchDib(QRect dest, int srcW, int srcH, const QByteArray& dib) {
        QByteArray p;
        Put32(p, 0x00CC0020);
        Put16(p, 0); // colour usage
        for (int v : {srcH, srcW, 0, 0, dest.height(), dest.width(), dest.y(), dest.x()})
            Put16(p, v);
        p += dib;
        return Raw(0x0F43, p);
    }

    QByteArray Finish() const {
        QByteArray file;
        if (placeable) {
            Put32(file, 0x9AC6CDD7);
            Put16(file, 0);
            // Right and bottom are added up because QRect::right() and bottom() give one less.
            for (int v : {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()})
                Put16(file, v);
            Put16(file, inch);
            Put32(file, 0);
            // The checksum is the XOR of the ten words written so far, so the fields above must be
            // complete by now.
            quint16 sum = 0;
            for (int i = 0; i < 20; i += 2)
                sum ^= quint16(uchar(file[i]) | (uchar(file[i + 1]) << 8));
            Put16(file, sum);
        }
        QByteArray records = body;
        Put32(records, 3);
        Put16(records, 0);
        Put16(file, 1);
        Put16(file, 9);
        Put16(file, 0x0300);
        // The size in words of this 9-word header and the records, without the placeable header:
        // 12 for an empty body.
        Put32(file, 9 + records.size() / 2);
        Put16(file, objects);
        Put32(file, 0);
        Put16(file, 0);
        return file + records;
    }

private:
    bool placeable;
    QRect box;
    int inch;
    int objects;
    QByteArray body;
};

class EmfBuilder {
public:
    // frame in 0.01 mm; the reference device 1000 × 1000 pixels over 100 × 100 mm: a pixel is 0.1 mm.
    explicit EmfBuilder(QRect frame, int handles = 16) : frame(frame), handles(handles) {}

    // The payload must be a multiple of four bytes long; it isn't padded here, so StretchDiBits
    // and TextOutW pad their own.
    EmfBuilder& Record(quint32 type, const QByteArray& payload) {
        Put32(body, type);
        Put32(body, 8 + payload.size());
        body += payload;
        ++count;
        return *this;
    }
    static QByteArray Dwords(std::initializer_list<qint64> values) {
        QByteArray b;
        for (qint64 v : values)
            Put32(b, v);
        return b;
    }
    // Unlike in WmfBuilder, the caller picks the index, from 1 up and below handles, as 0 is
    // reserved in EMF.
    EmfBuilder& Brush(int index, quint32 color) { return Record(39, Dwords({index, 0, color, 0})); }
    EmfBuilder& Pen(int index, int style, int width, quint32 color) {
        return Record(38, Dwords({index, style, width, 0, color}));
    }
    EmfBuilder& Select(qint64 index) { return Record(37, Dwords({index})); }
    EmfBuilder& Polygon(const std::vector<QPoint>& points, quint32 type = 3) {
        QByteArray p = Dwords({0, 0, 0, 0, qint64(points.size())});
        for (const QPoint& pt : points)
            p += Dwords({pt.x(), pt.y()});
        return Record(type, p);
    }
    EmfBuilder& Rectangle(int l, int t, int r, int b) { return Record(43, Dwords({l, t, r, b})); }
    EmfBuilder& StretchDiBits(QRect dest, int srcW, int srcH, const QByteArray& info, const QByteArray& bits) {
        // Offsets count from the record's start: 8 bytes of type and size plus 18 fields of 4 make
        // 80. A 40-byte info puts the pixels at 120.
        const qint64 offBmi = 80, offBits = 80 + info.size();
        QByteArray p = Dwords({0, 0, 0, 0, dest.x(), dest.y(), 0, 0, srcW, srcH, offBmi, info.size(), offBits,
                               bits.size(), 0, 0x00CC0020, dest.width(), dest.height()});
        p += info;
        p += bits;
        while (p.size() % 4)
            p.append('\0');
        return Record(81, p);
    }
    EmfBuilder& TextOutW(int x, int y, const QString& text) {
        // 8 bytes plus 17 fields of 4. The length field counts UTF-16 units: "abc" is 3, takes 6
        // bytes and is padded to 8.
        const qint64 offString = 76;
        QByteArray p = Dwords({0, 0, 0, 0, 1, 0, 0, x, y, text.size(), offString, 0, 0, 0, 0, 0, 0});
        for (QChar c : text)
            Put16(p, c.unicode());
        while (p.size() % 4)
            p.append('\0');
        return Record(84, p);
    }

    QByteArray Finish() const {
        QByteArray records = body;
        Put32(records, 14);
        Put32(records, 20);
        Put32(records, 0);
        Put32(records, 0);
        Put32(records, 20);
        QByteArray h;
        Put32(h, 1);
        Put32(h, 88);
        // Ten frame units make one pixel, so a frame 5000 wide is 500 pixels.
        const QRect device(frame.x() / 10, frame.y() / 10, frame.width() / 10, frame.height() / 10);
        for (int v : {device.left(), device.top(), device.left() + device.width(), device.top() + device.height()})
            Put32(h, v);
        for (int v : {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()})
            Put32(h, v);
        Put32(h, 0x464D4520);
        Put32(h, 0x10000);
        Put32(h, 88 + records.size());
        // The header and the end record don't pass through Record, so they are added here.
        Put32(h, count + 2);
        Put16(h, handles);
        Put16(h, 0);
        Put32(h, 0);
        Put32(h, 0);
        Put32(h, 0);
        Put32(h, 1000);
        Put32(h, 1000);
        Put32(h, 100);
        Put32(h, 100);
        return h + records;
    }

private:
    QRect frame;
    // Size of the object table written to the header; it isn't worked out from the records.
    int handles;
    int count = 0;
    QByteArray body;
};

} // namespace testsupport
