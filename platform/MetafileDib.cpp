// Device-independent bitmaps inside metafiles: checked, then handed to Qt's BMP reader as a file.

#include "platform/MetafilePlayer.h"

#include <QtEndian>

namespace platform::metafile {
namespace {

// Writes the bytes in little-endian order on every host, as BMP file fields require.
void PutLe32(QByteArray& b, quint32 v) {
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

} // namespace

// Checks the fields that size a read, then puts a 14-byte file header before the DIB so that the
// BMP reader accepts it. info starts at the DIB header and bits at the first pixel row; the two
// may lie apart.
QImage DecodeDib(Bytes info, Bytes bits, quint32 usage) {
    const quint32 headerSize = info.U32(0);
    if (!info.Has(0, headerSize))
        return {};
    qint64 width, height;
    quint32 bitCount, compression = 0, colorsUsed = 0;
    qint64 entrySize = 4;
    if (headerSize == 12) { // core header
        width = info.U16(4);
        height = info.U16(6);
        bitCount = info.U16(10);
        entrySize = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        width = info.I32(4);
        height = info.I32(8);
        bitCount = info.U16(14);
        compression = info.U32(16);
        colorsUsed = info.U32(32);
    } else {
        return {};
    }
    // A negative height means rows run top-down. Only its magnitude matters here; the sign stays
    // in the copied header for Qt to act on.
    const qint64 rows = height < 0 ? -height : height;
    if (width < 1 || width > MaxDibSide || rows < 1 || rows > MaxDibSide)
        return {};
    switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return {};
    }
    // Compressions Qt's reader and GDI share: none, RLE8, RLE4, bit fields.
    if (compression > 3 || (compression == 1 && bitCount != 8) || (compression == 2 && bitCount != 4) ||
        (compression == 3 && bitCount != 16 && bitCount != 32) || (compression != 0 && height < 0 && compression != 3))
        return {};
    // Only the 40-byte header has its three 4-byte masks behind it. The longer ones hold them
    // inside, so adding 12 there would shift the colour table.
    qint64 masks = (compression == 3 && headerSize == 40) ? 12 : 0;
    qint64 colors = 0;
    if (bitCount <= 8) {
        const qint64 full = qint64(1) << bitCount;
        colors = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
    } else if (colorsUsed <= 256) {
        colors = colorsUsed; // an optional table that the pixels do not use
    }
    // Palette-index colour tables (DIB_PAL_COLORS) refer to a palette we don't keep: grey stands in.
    const bool paletteIndices = usage == 1 && bitCount <= 8;
    const qint64 tableBytes = colors * (paletteIndices ? 2 : entrySize);
    if (!info.Has(headerSize, masks + tableBytes))
        return {};
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    const qint64 stride = ((width * bitCount + 31) / 32) * 4;
    qint64 pixelBytes = stride * rows;
    if (compression == 1 || compression == 2) {
        if (bits.size < 2)
            return {};
        // The length of run-length data doesn't follow from the sides, so all of bits is passed
        // on.
        pixelBytes = bits.size;
    } else if (bits.size < pixelBytes) {
        return {};
    }

    QByteArray header(reinterpret_cast<const char*>(info.data), qsizetype(headerSize + masks));
    if (entrySize == 3 && !paletteIndices) {
        header.append(reinterpret_cast<const char*>(info.data + headerSize), qsizetype(tableBytes));
    } else if (paletteIndices) {
        for (qint64 i = 0; i < colors; ++i) {
            // Spreads the greys evenly from black to white: 16 colours step by 17, and 2 colours
            // give 0 and 255.
            const uchar g = uchar(colors > 1 ? i * 255 / (colors - 1) : 0);
            const char entry[] = {char(g), char(g), char(g), 0};
            header.append(entry, entrySize);
        }
    } else {
        header.append(reinterpret_cast<const char*>(info.data + headerSize), qsizetype(tableBytes));
    }
    QByteArray file("BM");
    PutLe32(file, quint32(14 + header.size() + pixelBytes));
    PutLe32(file, 0);
    // The pixel offset uses header.size(), not tableBytes, because a grey table is wider than the
    // 2-byte indices it replaces.
    PutLe32(file, quint32(14 + header.size()));
    file.append(header);
    file.append(reinterpret_cast<const char*>(bits.data), qsizetype(pixelBytes));
    QImage image;
    if (!image.loadFromData(file, "BMP"))
        return {};
    return image;
}

// Adds up header, masks and colour table to find where the pixels start, then splits there. The
// sums must match those in DecodeDib, or pixels would be read from the wrong place.
QImage DecodePackedDib(Bytes packed, quint32 usage) {
    const quint32 headerSize = packed.U32(0);
    if (!packed.Has(0, headerSize) || headerSize < 12)
        return {};
    quint32 bitCount, compression = 0, colorsUsed = 0;
    qint64 entrySize = 4;
    if (headerSize == 12) {
        bitCount = packed.U16(10);
        entrySize = 3;
    } else {
        bitCount = packed.U16(14);
        compression = packed.U32(16);
        colorsUsed = packed.U32(32);
    }
    if (bitCount > 32)
        return {};
    qint64 colors = bitCount <= 8 ? (colorsUsed == 0 || colorsUsed > (1u << bitCount) ? (1u << bitCount) : colorsUsed)
                                  : (colorsUsed <= 256 ? colorsUsed : 0);
    const qint64 masks = (compression == 3 && headerSize == 40) ? 12 : 0;
    // With a 40-byte header, 8 bits and colorsUsed 0, pixels start at 40 + 256 * 4 = 1064, or at
    // 40 + 256 * 2 = 552 with palette indices.
    const qint64 infoSize = headerSize + masks + colors * (usage == 1 && bitCount <= 8 ? 2 : entrySize);
    if (!packed.Has(0, infoSize))
        return {};
    return DecodeDib(packed.Sub(0, infoSize), packed.Sub(infoSize, packed.size - infoSize), usage);
}

} // namespace platform::metafile
