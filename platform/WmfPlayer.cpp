// Windows metafiles: the placeable header, the metafile header and the records we draw.

#include "platform/AnsiText.h"
#include "platform/Metafile.h"
#include "platform/MetafilePlayer.h"

#include <QPainter>

namespace platform {
namespace metafile {

// Accepts a file with or without the 22-byte placeable header in front of the 18-byte metafile
// header, so the records start at byte 40 or 18. A wrong type, header size or version gives
// nullopt.
std::optional<WmfHeader> ReadWmfHeader(Bytes b) {
    WmfHeader h;
    qint64 at = 0;
    if (b.U32(0) == 0x9AC6CDD7u) {
        if (!b.Has(0, 22))
            return std::nullopt;
        h.placeable = true;
        // The corners are kept in file order: right may be less than left, and the negative width
        // then mirrors the picture in PageTransform.
        const double left = b.I16(6), top = b.I16(8), right = b.I16(10), bottom = b.I16(12);
        h.bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
        h.unitsPerInch = b.U16(14);
        at = 22;
    }
    const quint16 type = b.U16(at), headerWords = b.U16(at + 2), version = b.U16(at + 4);
    if (!b.Has(at, 18) || (type != 1 && type != 2) || headerWords != 9 ||
        (version != 0x0100 && version != 0x0300))
        return std::nullopt;
    h.objectCount = b.U16(at + 10);
    h.recordsAt = at + 18;
    return h;
}

// Finds the picture's size without playing it: walks the records as Play does and returns the
// first window extent, without its signs. A damaged record or the end of the records gives
// nullopt.
std::optional<QSizeF> WmfWindowExtent(Bytes b) {
    const auto header = ReadWmfHeader(b);
    if (!header)
        return std::nullopt;
    qint64 at = header->recordsAt;
    while (b.Has(at, 6)) {
        // Sizes are in words. Widening before doubling matters: 0x80000003 words would wrap to 6
        // bytes in 32 bits and pass for a valid record.
        const qint64 bytes = qint64(b.U32(at)) * 2;
        // A size under three words must end the walk; a size of 0 would keep it at the same record
        // forever.
        if (bytes < 6 || !b.Has(at, bytes) || b.U16(at + 4) == 0)
            break;
        // The height comes before the width, as in the player's own handling of this record.
        if (b.U16(at + 4) == 0x020C && bytes >= 10)
            return QSizeF(std::abs(b.I16(at + 8)), std::abs(b.I16(at + 6)));
        at += bytes;
    }
    return std::nullopt;
}

namespace {

// The function numbers found in a record's third word. Play handles MetaEof itself and Record
// switches on the rest; a number without a case is stepped over by its size.
enum : quint16 {
    MetaEof = 0x0000,
    MetaSaveDc = 0x001E,
    MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103,
    MetaSetPolyFillMode = 0x0106,
    MetaSelectClipRegion = 0x012C,
    MetaSelectObject = 0x012D,
    MetaSetTextAlign = 0x012E,
    MetaRestoreDc = 0x0127,
    MetaDibCreatePatternBrush = 0x0142,
    MetaDeleteObject = 0x01F0,
    MetaCreatePatternBrush = 0x01F9,
    MetaCreatePalette = 0x00F7,
    MetaSetBkColor = 0x0201,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaOffsetWindowOrg = 0x020F,
    MetaLineTo = 0x0213,
    MetaMoveTo = 0x0214,
    MetaOffsetClipRgn = 0x0220,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
    MetaPolygon = 0x0324,
    MetaPolyline = 0x0325,
    MetaScaleWindowExt = 0x0410,
    MetaExcludeClipRect = 0x0415,
    MetaIntersectClipRect = 0x0416,
    MetaEllipse = 0x0418,
    MetaRectangle = 0x041B,
    MetaSetPixel = 0x041F,
    MetaTextOut = 0x0521,
    MetaPolyPolygon = 0x0538,
    MetaRoundRect = 0x061C,
    MetaPatBlt = 0x061D,
    MetaCreateRegion = 0x06FF,
    MetaArc = 0x0817,
    MetaPie = 0x081A,
    MetaChord = 0x0830,
    MetaDibBitBlt = 0x0940,
    MetaExtTextOut = 0x0A32,
    MetaDibStretchBlt = 0x0B41,
    MetaStretchDib = 0x0F43,
};

// Translates records into calls on Player. Records change the drawing state in dc or the object
// table, and later drawing records use what is set there, so they must be played in file order.
class WmfPlayer : public Player {
public:
    WmfPlayer(QPainter& painter, const QRectF& target, const WmfHeader& header)
        : Player(painter, target), header(header), target(target) {
        // The table must have its size before the first record is played, because create records
        // fill its slots and later records name objects by slot number.
        SetObjectTableSize(header.objectCount);
    }

    // Plays records until the end record, a damaged size, the end of the data or a stop request.
    // What was drawn before that stays.
    void Play(Bytes file) {
        qint64 at = header.recordsAt;
        while (!StopRequested()) {
            // Every record holds at least its size and function: three words.
            if (!file.Has(at, 6))
                return;
            const qint64 bytes = qint64(file.U32(at)) * 2;
            if (bytes < 6 || !file.Has(at, bytes))
                return;
            const quint16 function = file.U16(at + 4);
            if (function == MetaEof)
                return;
            // The record gets only its own parameters, so Needs and Has measure against this
            // record and not the whole file. A record of 5 words is 10 bytes, 4 of them
            // parameters.
            Record(function, file.Sub(at + 6, bytes - 6));
            at += bytes;
        }
    }

protected:
    // Maps the window to the target rectangle. A window set by records wins over the placeable
    // bounds; with neither, the frame stays empty and there is no transform.
    std::optional<QTransform> PageTransform() const override {
        QRectF frame;
        if (dc.windowExtSet)
            frame = QRectF(dc.windowOrg, dc.windowExt);
        else if (header.placeable)
            frame = header.bounds;
        // Also keeps the divisions below from dividing by zero. Negative sizes are let through: a
        // window with origin y 100 and height -100 puts y 100 at the top of the target and y 0 at
        // the bottom.
        if (frame.width() == 0 || frame.height() == 0)
            return std::nullopt;
        // QTransform applies the last call first: subtract the window origin, scale, then move to
        // the target. With window (100, 50) sized 200 x 100 and target (10, 20) sized 400 x 200,
        // point (150, 75) becomes (50, 25), then (100, 50), then (110, 70).
        QTransform t;
        t.translate(target.x(), target.y());
        t.scale(target.width() / frame.width(), target.height() / frame.height());
        t.translate(-frame.x(), -frame.y());
        return t;
    }

private:
    // Parameters are words; the count a record needs is checked before any is read.
    static qint16 P(Bytes p, int i) { return p.I16(qint64(i) * 2); }
    // Single points are stored y first, so the index names the y word and x follows it.
    static QPointF Pt(Bytes p, int yIndex) { return QPointF(P(p, yIndex + 1), P(p, yIndex)); }
    // Rectangles are stored bottom, right, top, left. The corners are not sorted, so the width or
    // height can be negative.
    static QRectF Box(Bytes p, int bottomIndex) {
        return QRectF(QPointF(P(p, bottomIndex + 3), P(p, bottomIndex + 2)),
                      QPointF(P(p, bottomIndex + 1), P(p, bottomIndex)));
    }
    static bool Needs(Bytes p, qint64 words) { return p.size >= words * 2; }

    // count points of (x, y) words from byte offset at.
    std::optional<QPolygonF> Points(Bytes p, qint64 at, qint64 count) {
        // The record must hold the points before TakePoints is asked and memory is reserved, so a
        // false count in a short record costs nothing. These points are x first, unlike those Pt
        // reads.
        if (count < 0 || !p.Has(at, count * 4) || !TakePoints(count))
            return std::nullopt;
        QPolygonF poly;
        poly.reserve(qsizetype(count));
        for (qint64 i = 0; i < count; ++i)
            poly.append(QPointF(p.I16(at + i * 4), p.I16(at + i * 4 + 2)));
        return poly;
    }

    // The index counts words although a colour fills two of them: index 3 reads bytes 6 to 9.
    static quint32 Color(Bytes p, int i) { return p.U32(qint64(i) * 2); }

    // Carries out one record. One too short for its parameters changes nothing, except that a
    // create record still takes a slot in the object table.
    void Record(quint16 function, Bytes p) {
        switch (function) {
        case MetaSaveDc:
            SaveDc();
            break;
        case MetaRestoreDc:
            if (Needs(p, 1))
                RestoreDc(P(p, 0));
            break;
        case MetaSetBkMode:
            if (Needs(p, 1))
                dc.opaqueBackground = P(p, 0) == 2;
            break;
        // The mapping mode has no effect here: PageTransform scales from the window and the target
        // alone.
        case MetaSetMapMode:
            break;
        case MetaSetPolyFillMode:
            if (Needs(p, 1))
                dc.fillRule = P(p, 0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case MetaSetTextAlign:
            if (Needs(p, 1))
                dc.textAlign = quint16(P(p, 0));
            break;
        case MetaSetBkColor:
            if (Needs(p, 2))
                dc.bkColor = ColorRef(Color(p, 0));
            break;
        case MetaSetTextColor:
            if (Needs(p, 2))
                dc.textColor = ColorRef(Color(p, 0));
            break;
        case MetaSetWindowOrg:
            if (Needs(p, 2)) {
                // dc is changed before MappingChanged is called, because PageTransform takes the
                // window from dc.
                dc.windowOrg = Pt(p, 0);
                MappingChanged();
            }
            break;
        case MetaSetWindowExt:
            // A zero extent is ignored and the earlier window kept, since PageTransform has no
            // transform for an empty frame.
            if (Needs(p, 2) && P(p, 0) != 0 && P(p, 1) != 0) {
                dc.windowExt = QSizeF(P(p, 1), P(p, 0));
                dc.windowExtSet = true;
                MappingChanged();
            }
            break;
        case MetaOffsetWindowOrg:
            if (Needs(p, 2)) {
                dc.windowOrg += Pt(p, 0);
                MappingChanged();
            }
            break;
        case MetaScaleWindowExt:
            // The words are y divisor, y factor, x divisor, x factor. An extent of 200 x 100 with
            // the words 2, 1, 4, 3 becomes 150 x 50.
            if (Needs(p, 4) && P(p, 0) != 0 && P(p, 2) != 0) {
                const QSizeF ext(dc.windowExt.width() * P(p, 3) / P(p, 2),
                                 dc.windowExt.height() * P(p, 1) / P(p, 0));
                // A zero factor would leave an empty window, so the old extent stays.
                if (ext.width() != 0 && ext.height() != 0) {
                    dc.windowExt = ext;
                    dc.windowExtSet = true;
                    MappingChanged();
                }
            }
            break;
        case MetaCreatePenIndirect:
            if (Needs(p, 5)) {
                GdiObject o;
                o.kind = GdiObject::Kind::Pen;
                // Word 2 is passed over: the pen width comes from word 1 alone, and the colour
                // starts at word 3.
                o.pen = MakePen(quint16(P(p, 0)), P(p, 1), ColorRef(Color(p, 3)));
                CreateObjectInFreeSlot(o);
            } else {
                // An empty object holds the place. Without it the next object created would take
                // this slot, and later select and delete records would reach the wrong objects.
                CreateObjectInFreeSlot(GdiObject{});
            }
            break;
        case MetaCreateBrushIndirect:
            if (Needs(p, 4)) {
                GdiObject o;
                o.kind = GdiObject::Kind::Brush;
                o.brush = MakeBrush(quint16(P(p, 0)), ColorRef(Color(p, 1)), quint16(P(p, 3)));
                CreateObjectInFreeSlot(o);
            } else {
                CreateObjectInFreeSlot(GdiObject{});
            }
            break;
        case MetaDibCreatePatternBrush: {
            GdiObject o;
            if (Needs(p, 2)) {
                const QImage pattern = DecodePackedDib(p.Sub(4, p.size - 4), quint16(P(p, 1)));
                o.kind = GdiObject::Kind::Brush;
                // A pattern that can't be decoded becomes plain gray, so shapes filled with it
                // still show.
                o.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
            }
            CreateObjectInFreeSlot(o);
            break;
        }
        case MetaCreateFontIndirect: {
            GdiObject o;
            // Nine words are the fixed part, 18 bytes; the face name follows. Word 3 is not used,
            // and the style flags are single bytes inside words 5 and 6.
            if (Needs(p, 9)) {
                o.kind = GdiObject::Kind::Font;
                FontSpec& f = o.font;
                f.height = P(p, 0);
                f.width = P(p, 1);
                f.escapement = P(p, 2);
                f.weight = P(p, 4);
                f.italic = p.U8(10) != 0;
                f.underline = p.U8(11) != 0;
                f.strikeOut = p.U8(12) != 0;
                QByteArray face;
                // The name ends at a zero byte, after 32 bytes or at the end of the record, so it
                // needs no terminator.
                for (qint64 i = 18; i < p.size && i < 18 + 32 && p.U8(i) != 0; ++i)
                    face.append(char(p.U8(i)));
                f.face = FromAnsi(face);
            }
            CreateObjectInFreeSlot(o);
            break;
        }
        case MetaCreatePalette:
        case MetaCreatePatternBrush:
        case MetaCreateRegion:
            // Objects we don't draw with still take their place in the table.
            CreateObjectInFreeSlot(GdiObject{});
            break;
        case MetaSelectObject:
            if (Needs(p, 1))
                SelectObject(quint16(P(p, 0)));
            break;
        case MetaDeleteObject:
            if (Needs(p, 1))
                DeleteObject(quint16(P(p, 0)));
            break;
        case MetaSelectClipRegion:
            // Selecting no region (or one we don't keep) leaves the clip at the picture.
            ResetClip();
            break;
        case MetaIntersectClipRect:
            if (Needs(p, 4))
                IntersectClip(Box(p, 0));
            break;
        case MetaExcludeClipRect:
            if (Needs(p, 4))
                ExcludeClip(Box(p, 0));
            break;
        case MetaOffsetClipRgn:
            if (Needs(p, 2))
                OffsetClip(Pt(p, 0));
            break;
        case MetaMoveTo:
            if (Needs(p, 2))
                MoveTo(Pt(p, 0));
            break;
        case MetaLineTo:
            if (Needs(p, 2))
                LineTo(Pt(p, 0));
            break;
        case MetaRectangle:
            if (Needs(p, 4))
                Rectangle(Box(p, 0));
            break;
        case MetaRoundRect:
            if (Needs(p, 6))
                RoundRect(Box(p, 2), QSizeF(P(p, 1), P(p, 0)));
            break;
        case MetaEllipse:
            if (Needs(p, 4))
                Ellipse(Box(p, 0));
            break;
        case MetaArc:
        case MetaPie:
        case MetaChord:
            if (Needs(p, 8)) {
                const ArcKind kind = function == MetaArc
                                         ? ArcKind::Arc
                                         : (function == MetaPie ? ArcKind::Pie : ArcKind::Chord);
                // The words hold the end point, the start point and then the box, so the arguments
                // are picked from back to front.
                Arc(kind, Box(p, 4), Pt(p, 2), Pt(p, 0));
            }
            break;
        case MetaPolygon:
        case MetaPolyline:
            if (Needs(p, 1)) {
                // The count fills the first word and the points start at byte 2. It is read as
                // unsigned, so 0x8000 means 32768 points and not a negative number.
                if (const auto poly = Points(p, 2, quint16(P(p, 0)))) {
                    if (function == MetaPolygon)
                        DrawPolygon(*poly);
                    else
                        DrawPolyline(*poly);
                }
            }
            break;
        case MetaPolyPolygon:
            if (Needs(p, 1)) {
                const qint64 n = quint16(P(p, 0));
                if (!p.Has(2, n * 2))
                    break;
                std::vector<QPolygonF> polygons;
                // All the counts come first, then the points of all the polygons. With two
                // polygons of 3 and 4 points, the first starts at byte 6, the second at 18, and
                // the data ends at 34.
                qint64 at = 2 + n * 2;
                for (qint64 i = 0; i < n; ++i) {
                    // One polygon that doesn't fit drops the whole record, as nothing is drawn
                    // until all have been read.
                    const auto poly = Points(p, at, quint16(p.I16(2 + i * 2)));
                    if (!poly)
                        return;
                    at += qint64(poly->size()) * 4;
                    polygons.push_back(*poly);
                }
                DrawPolyPolygon(polygons);
            }
            break;
        case MetaSetPixel:
            if (Needs(p, 4))
                SetPixel(Pt(p, 2), ColorRef(Color(p, 0)));
            break;
        case MetaPatBlt:
            if (Needs(p, 6))
                PatBlt(p.U32(0), QRectF(P(p, 5), P(p, 4), P(p, 3), P(p, 2)));
            break;
        case MetaTextOut:
            if (Needs(p, 1)) {
                const qint64 n = P(p, 0);
                // Text is padded to a whole word and the position follows it, y first. With 5
                // characters the padding makes 6 bytes, so y is at byte 8 and x at 10.
                const qint64 padded = n + (n & 1);
                // A negative count must stop here: QByteArray would take it to mean text that runs
                // to a zero byte.
                if (n < 0 || !p.Has(2, padded + 4))
                    break;
                const QString text =
                    FromAnsi(QByteArray(reinterpret_cast<const char*>(p.data + 2), qsizetype(n)));
                const QPointF at(p.I16(2 + padded + 2), p.I16(2 + padded));
                TextOut(at, text, {}, 0, std::nullopt);
            }
            break;
        case MetaExtTextOut:
            if (Needs(p, 4)) {
                const QPointF at(P(p, 1), P(p, 0));
                const qint64 n = P(p, 2);
                const int options = quint16(P(p, 3));
                qint64 offset = 8;
                std::optional<QRectF> box;
                // The rectangle is in the record only when one of these options is set, so the
                // text starts at byte 16 with it and at byte 8 without it.
                if (options & (EtoOpaque | EtoClipped)) {
                    if (!p.Has(offset, 8))
                        break;
                    // This rectangle is stored left, top, right, bottom, the reverse of what Box
                    // reads.
                    box = QRectF(QPointF(p.I16(8), p.I16(10)), QPointF(p.I16(12), p.I16(14)));
                    offset += 8;
                }
                if (n < 0 || !p.Has(offset, n))
                    break;
                const QString text =
                    FromAnsi(QByteArray(reinterpret_cast<const char*>(p.data + offset), qsizetype(n)));
                offset += n + (n & 1);
                std::vector<double> dx;
                // The character advances are optional. If they are missing or cut short, dx stays
                // empty and the text is still drawn. With 3 characters and no rectangle, the text
                // is at bytes 8 to 10 and the advances start at 12.
                if (n > 0 && p.Has(offset, n * 2)) {
                    dx.reserve(size_t(n));
                    for (qint64 i = 0; i < n; ++i)
                        dx.push_back(p.I16(offset + i * 2));
                }
                TextOut(at, text, dx, options, box);
            }
            break;
        case MetaDibBitBlt:
            // With a bitmap: rop, ySrc, xSrc, height, width, yDest, xDest, DIB; without: rop, 1 word, ...
            if (p.size == 9 * 2 && Needs(p, 9)) {
                PatBlt(p.U32(0), QRectF(P(p, 8), P(p, 7), P(p, 6), P(p, 5)));
            } else if (Needs(p, 8)) {
                const QImage image = DecodePackedDib(p.Sub(16, p.size - 16), 0);
                // Source and destination share the size in words 4 and 5, so this record never
                // scales.
                const QRectF dest(P(p, 7), P(p, 6), P(p, 5), P(p, 4));
                Blit(p.U32(0), dest, image, QRectF(P(p, 3), P(p, 2), P(p, 5), P(p, 4)));
            }
            break;
        case MetaDibStretchBlt:
            // The exact length tells the two forms apart: ten words followed by a bitmap header
            // are always longer than 11 words. The form without a bitmap has one extra word, which
            // shifts the destination up by one.
            if (p.size == 11 * 2 && Needs(p, 11)) {
                PatBlt(p.U32(0), QRectF(P(p, 10), P(p, 9), P(p, 8), P(p, 7)));
            } else if (Needs(p, 10)) {
                const QImage image = DecodePackedDib(p.Sub(20, p.size - 20), 0);
                const QRectF dest(P(p, 9), P(p, 8), P(p, 7), P(p, 6));
                Blit(p.U32(0), dest, image, QRectF(P(p, 5), P(p, 4), P(p, 3), P(p, 2)));
            }
            break;
        case MetaStretchDib:
            if (Needs(p, 11)) {
                const QImage image = DecodePackedDib(p.Sub(22, p.size - 22), quint16(P(p, 2)));
                const QRectF dest(P(p, 10), P(p, 9), P(p, 8), P(p, 7));
                // The source of a bottom-up bitmap counts from its lower-left corner.
                QRectF src(P(p, 6), P(p, 5), P(p, 4), P(p, 3));
                // The bitmap starts at byte 22 and its height is 8 bytes in; a positive height
                // means bottom-up rows. In an image 100 high, a source at 10 with height 30 ends
                // at 40, so its top moves to 60.
                if (!image.isNull() && p.I32(22 + 8) > 0)
                    src.moveTop(image.height() - src.bottom());
                Blit(p.U32(0), dest, image, src);
            }
            break;
        default:
            break;
        }
    }

    // Handles the raster codes that come down to a plain fill: black, white or the current brush.
    // Another code draws nothing.
    void PatBlt(quint32 rop, const QRectF& box) {
        switch (rop) {
        case 0x00000042:
            FillRect(box, QBrush(Qt::black));
            break;
        case 0x00FF0062:
            FillRect(box, QBrush(Qt::white));
            break;
        case 0x00F00021:
            FillRect(box, dc.brush);
            break;
        default:
            break;
        }
    }

    // Without a usable image the raster code may still ask for a fill, so the box is handed to
    // PatBlt. With an image the code is ignored and the image drawn as it is.
    void Blit(quint32 rop, const QRectF& dest, const QImage& image, const QRectF& src) {
        if (image.isNull())
            PatBlt(rop, dest);
        else
            DrawImage(dest, image, src);
    }

    WmfHeader header;
    QRectF target;
};

} // namespace
} // namespace metafile

// Gives PlayPicture the two parts particular to this format: the header reader and the player
// built from the header it returns.
bool PlayWmf(const QByteArray& bytes, QPainter& painter, const QRectF& rect) {
    return metafile::PlayPicture<metafile::WmfPlayer>(bytes, painter, rect, metafile::ReadWmfHeader);
}

} // namespace platform
