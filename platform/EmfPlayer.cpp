// Enhanced metafiles: the header and the records we draw.

#include "platform/Metafile.h"
#include "platform/MetafilePlayer.h"

#include <QPainter>

#include <cmath>

namespace platform {
namespace metafile {

namespace {
// Reads four signed 32-bit values as the left, top, right and bottom edges, not as a position and
// size. Width is right minus left, so swapped edges give a negative width, which PageTransform
// tests for.
QRectF Rectl(Bytes b, qint64 at) {
    return QRectF(QPointF(b.I32(at), b.I32(at + 4)), QPointF(b.I32(at + 8), b.I32(at + 12)));
}
} // namespace

// Reads the fields needed to place the picture, or nothing when the bytes do not start with a
// usable EMF header record.
std::optional<EmfHeader> ReadEmfHeader(Bytes b) {
    // The file must open with a record of type 1, the header, and carry the EMF signature at
    // offset 40.
    if (b.U32(0) != 1 || b.U32(40) != 0x464D4520u)
        return std::nullopt;
    const quint32 size = b.U32(4);
    // 88 bytes is the shortest header that still holds the last field read below, the height in
    // millimetres at 84 to 87. Records are whole 32-bit words, hence the test on 4.
    if (size < 88 || size % 4 != 0 || !b.Has(0, size))
        return std::nullopt;
    EmfHeader h;
    h.bounds = Rectl(b, 8);
    // The bounds are in device pixels but the frame is in 0.01 mm, so the two cannot be swapped
    // without a conversion.
    h.frame = Rectl(b, 24);
    h.handles = b.U16(56);
    // Pixels here and millimetres below describe the same recording device; their quotient is its
    // resolution, which PageTransform needs.
    h.device = QSizeF(b.I32(72), b.I32(76));
    h.millimeters = QSizeF(b.I32(80), b.I32(84));
    return h;
}

namespace {

// Record type numbers of the EMF format. Play handles EmrEof itself, and Record passes over types
// that have no case there.
enum : quint32 {
    EmrHeader = 1,
    EmrPolyBezier = 2,
    EmrPolygon = 3,
    EmrPolyline = 4,
    EmrPolyBezierTo = 5,
    EmrPolylineTo = 6,
    EmrPolyPolyline = 7,
    EmrPolyPolygon = 8,
    EmrSetWindowExtEx = 9,
    EmrSetWindowOrgEx = 10,
    EmrSetViewportExtEx = 11,
    EmrSetViewportOrgEx = 12,
    EmrEof = 14,
    EmrSetPixelV = 15,
    EmrSetMapMode = 17,
    EmrSetBkMode = 18,
    EmrSetPolyFillMode = 19,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrSetBkColor = 25,
    EmrOffsetClipRgn = 26,
    EmrMoveToEx = 27,
    EmrExcludeClipRect = 29,
    EmrIntersectClipRect = 30,
    EmrScaleViewportExtEx = 31,
    EmrScaleWindowExtEx = 32,
    EmrSaveDc = 33,
    EmrRestoreDc = 34,
    EmrSetWorldTransform = 35,
    EmrModifyWorldTransform = 36,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrEllipse = 42,
    EmrRectangle = 43,
    EmrRoundRect = 44,
    EmrArc = 45,
    EmrChord = 46,
    EmrPie = 47,
    EmrLineTo = 54,
    EmrArcTo = 55,
    EmrPolyDraw = 56,
    EmrBeginPath = 59,
    EmrEndPath = 60,
    EmrCloseFigure = 61,
    EmrFillPath = 62,
    EmrStrokeAndFillPath = 63,
    EmrStrokePath = 64,
    EmrSelectClipPath = 67,
    EmrAbortPath = 68,
    EmrExtSelectClipRgn = 75,
    EmrBitBlt = 76,
    EmrStretchBlt = 77,
    EmrSetDiBitsToDevice = 80,
    EmrStretchDiBits = 81,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutA = 83,
    EmrExtTextOutW = 84,
    EmrPolyBezier16 = 85,
    EmrPolygon16 = 86,
    EmrPolyline16 = 87,
    EmrPolyBezierTo16 = 88,
    EmrPolylineTo16 = 89,
    EmrPolyPolyline16 = 90,
    EmrPolyPolygon16 = 91,
    EmrPolyDraw16 = 92,
    EmrCreateMonoBrush = 93,
    EmrCreateDibPatternBrushPt = 94,
    EmrExtCreatePen = 95,
};

// Turns EMF records into calls on the Player base class. Play walks the file, Record decodes one
// record, and the state that outlives a record, such as mapping, colours and current position, is
// kept in dc.
class EmfPlayer : public Player {
public:
    EmfPlayer(QPainter& painter, const QRectF& target, const EmfHeader& header)
        : Player(painter, target), header(header), target(target) {
        // The table is sized before playing, because the create records name the slot they fill.
        SetObjectTableSize(header.handles);
    }

    // Plays from the header record on until the end record, a stop request or the first record
    // whose size cannot be right. What was drawn before a damaged record stays.
    void Play(Bytes file) {
        qint64 at = 0;
        while (!StopRequested()) {
            if (!file.Has(at, 8))
                return;
            const quint32 type = file.U32(at);
            // Widening the unsigned size to 64 bits keeps large values positive and the sum at +
            // size from overflowing. The minimum of 8 also guarantees progress: a size of 0 would
            // repeat the same record forever.
            const qint64 size = file.U32(at + 4);
            // Every record is whole words of at least its type and size.
            if (size < 8 || size % 4 != 0 || !file.Has(at, size))
                return;
            if (type == EmrEof)
                return;
            // The view starts at the record, so offsets in the handlers count from its type field:
            // 0 is the type, 4 the size and 8 the first parameter.
            Record(type, file.Sub(at, size));
            at += size;
        }
    }

protected:
    // Builds the mapping from logical units to the target rectangle in two steps, logical to
    // device pixels and pixels to target. It is empty when a scale cannot be computed. The world
    // transform is not included.
    std::optional<QTransform> PageTransform() const override {
        // Logical to device by the map mode.
        QTransform page;
        const DcState& s = dc;
        // Both stay 0 when the header gives no physical size. That rules out the metric map modes
        // and makes the second step use the bounds.
        double pxPerMmX = 0, pxPerMmY = 0;
        if (header.millimeters.width() > 0 && header.millimeters.height() > 0) {
            pxPerMmX = header.device.width() / header.millimeters.width();
            pxPerMmY = header.device.height() / header.millimeters.height();
        }
        // Map mode 1 keeps these values: one logical unit is one device pixel.
        double kx = 1, ky = 1;
        switch (s.mapMode) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            // Logical units in a millimetre, indexed by map mode: 0.1 mm, 0.01 mm, 0.01 inch,
            // 0.001 inch and 1/1440 inch for modes 2 to 6. The two leading zeros only fill the
            // indexes 0 and 1.
            static const double unitsPerMm[] = {0, 0, 10, 100, 100 / 25.4, 1000 / 25.4, 1440 / 25.4};
            if (pxPerMmX <= 0)
                return std::nullopt;
            // With 1920 pixels over 480 mm there are 4 pixels in a millimetre, so mode 2 gives 4 /
            // 10 = 0.4 pixels for a unit. The y scale is negated because y grows upwards in the
            // metric modes.
            kx = pxPerMmX / unitsPerMm[s.mapMode];
            ky = -pxPerMmY / unitsPerMm[s.mapMode];
            break;
        }
        case 7:
        case 8:
            // The window extent is the divisor below.
            if (s.windowExt.width() == 0 || s.windowExt.height() == 0)
                return std::nullopt;
            kx = s.viewportExt.width() / s.windowExt.width();
            ky = s.viewportExt.height() / s.windowExt.height();
            // Mode 7 keeps the proportions: both axes take the smaller scale but keep their own
            // direction. Scales of 2 and -0.5 become 0.5 and -0.5.
            if (s.mapMode == 7) {
                const double k = std::min(std::abs(kx), std::abs(ky));
                kx = std::copysign(k, kx);
                ky = std::copysign(k, ky);
            }
            break;
        default:
            break;
        }
        // A zero scale would flatten the picture to a line or a point and leave a transform that
        // has no inverse.
        if (kx == 0 || ky == 0)
            return std::nullopt;
        // QTransform applies the call made last first: subtract the window origin, scale, then add
        // the viewport origin. With origins 100 and 10 and a scale of 0.5, x = 300 becomes (300 -
        // 100) * 0.5 + 10 = 110.
        page.translate(s.viewportOrg.x(), s.viewportOrg.y());
        page.scale(kx, ky);
        page.translate(-s.windowOrg.x(), -s.windowOrg.y());

        // Device to the target through the frame (0.01 mm), or the bounds when the frame is unusable.
        QTransform device;
        QRectF frame = header.frame;
        // Read the four calls from the bottom: pixels become 0.01 mm, the frame's corner moves to
        // zero, the frame is stretched to the target's size, and the result moves to the target's
        // corner.
        if (frame.width() > 0 && frame.height() > 0 && pxPerMmX > 0 && pxPerMmY > 0) {
            device.translate(target.x(), target.y());
            device.scale(target.width() / frame.width(), target.height() / frame.height());
            device.translate(-frame.x(), -frame.y());
            // At 4 pixels in a millimetre one pixel is 100 / 4 = 25 frame units.
            device.scale(100 / pxPerMmX, 100 / pxPerMmY);
        } else {
            // The bounds are already in device pixels, so this branch needs no resolution.
            frame = header.bounds;
            if (frame.width() <= 0 || frame.height() <= 0)
                return std::nullopt;
            device.translate(target.x(), target.y());
            device.scale(target.width() / frame.width(), target.height() / frame.height());
            device.translate(-frame.x(), -frame.y());
        }
        // In a QTransform product the left operand is applied first, so the page step must stay on
        // the left.
        return page * device;
    }

private:
    static QPointF Pointl(Bytes r, qint64 at) { return QPointF(r.I32(at), r.I32(at + 4)); }

    // count points of 32-bit (wide) or 16-bit coordinates from byte offset at.
    std::optional<QPolygonF> Points(Bytes r, qint64 at, qint64 count, bool wide) {
        const qint64 element = wide ? 8 : 4;
        // The order matters: the count is limited before it is multiplied, and TakePoints is
        // reached only for points that really lie inside the record.
        if (count < 0 || count > MaxPointsPerCall || !r.Has(at, count * element) || !TakePoints(count))
            return std::nullopt;
        QPolygonF poly;
        poly.reserve(qsizetype(count));
        for (qint64 i = 0; i < count; ++i) {
            const qint64 p = at + i * element;
            poly.append(wide ? QPointF(r.I32(p), r.I32(p + 4)) : QPointF(r.I16(p), r.I16(p + 2)));
        }
        return poly;
    }

    // Handles the records with a single point list: a bounding box at 8, which is not used, the
    // count at 24 and the points from 28. A list that Points refuses draws nothing.
    void Poly(quint32 type, Bytes r, bool wide) {
        if (r.size < 28)
            return;
        const auto poly = Points(r, 28, r.U32(24), wide);
        if (!poly)
            return;
        switch (type) {
        case EmrPolygon:
        case EmrPolygon16:
            DrawPolygon(*poly);
            break;
        case EmrPolyline:
        case EmrPolyline16:
            DrawPolyline(*poly);
            break;
        case EmrPolyBezier:
        case EmrPolyBezier16:
            PolyBezier(*poly, false);
            break;
        case EmrPolyBezierTo:
        case EmrPolyBezierTo16:
            // The To form starts its curve at the current position instead of at the first point
            // of the list.
            PolyBezier(*poly, true);
            break;
        default: // poly-line-to
            for (const QPointF& p : *poly)
                LineTo(p);
            break;
        }
    }

    // Handles several figures in one record: the number of figures at 24, the total of points at
    // 28, then one count for each figure, then the points of all figures in one run.
    void PolyPoly(quint32 type, Bytes r, bool wide) {
        if (r.size < 32)
            return;
        const qint64 n = r.U32(24), total = r.U32(28);
        // Checking that the counts fit also bounds the loop below by the record's length.
        if (!r.Has(32, n * 4) || total > MaxPointsPerCall)
            return;
        // The points follow the counts, so their start depends on n: with two figures they begin
        // at 32 + 8 = 40.
        const auto all = Points(r, 32 + n * 4, total, wide);
        if (!all)
            return;
        std::vector<QPolygonF> polygons;
        qint64 used = 0;
        for (qint64 i = 0; i < n; ++i) {
            const qint64 count = r.U32(32 + i * 4);
            // Counts that add up to more than the total drop the whole record before anything is
            // drawn. With a total of 7, counts 3 and 4 pass, but 3 and 5 stop here because 5 > 7 -
            // 3.
            if (count > total - used)
                return;
            polygons.push_back(all->mid(qsizetype(used), qsizetype(count)));
            used += count;
        }
        // Polygons go out in one call so the fill rule can work across them, for example to leave
        // holes; polylines have no fill and are drawn one by one.
        if (type == EmrPolyPolygon || type == EmrPolyPolygon16) {
            DrawPolyPolygon(polygons);
        } else {
            for (const QPolygonF& p : polygons)
                DrawPolyline(p);
        }
    }

    // Draws a mixed figure of moves, lines and curves. The points are followed by one type byte
    // for each of them.
    void PolyDraw(Bytes r, bool wide) {
        if (r.size < 28)
            return;
        const qint64 count = r.U32(24);
        const auto poly = Points(r, 28, count, wide);
        // Points has already limited the count when the second test runs, so the offset computed
        // from it is small enough to rely on.
        if (!poly || !r.Has(28 + count * (wide ? 8 : 4), count))
            return;
        const qint64 types = 28 + count * (wide ? 8 : 4);
        QPainterPath figure;
        // The figure starts at the current position, so a first entry that is a line or curve has
        // a starting point.
        figure.moveTo(dc.position);
        for (qint64 i = 0; i < count; ++i) {
            const quint8 t = r.U8(types + i);
            const QPointF p = (*poly)[qsizetype(i)];
            // Bits 1 and 2 hold the kind: 6 is a move, 4 a curve and 2 a line. The move is
            // compared with the full mask because its value contains the bits of the other two.
            if ((t & 6) == 6) {
                figure.moveTo(p);
            } else if ((t & 6) == 4 && i + 2 < count) {
                figure.cubicTo(p, (*poly)[qsizetype(i + 1)], (*poly)[qsizetype(i + 2)]);
                i += 2;
            } else {
                figure.lineTo(p);
            }
            if (t & 1)
                figure.closeSubpath();
        }
        // Later records that draw from the current position continue where this figure ended.
        dc.position = figure.currentPosition();
        DrawOpenPath(figure);
    }

    // Reads six floats in the order QTransform takes them. Values that are not finite, are too
    // large or make a matrix without an inverse give an empty result, and the callers then leave
    // the world transform as it was.
    static std::optional<QTransform> Xform(Bytes r, qint64 at) {
        const QTransform t(r.F32(at), r.F32(at + 4), r.F32(at + 8), r.F32(at + 12), r.F32(at + 16),
                           r.F32(at + 20));
        const double v[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
        for (double x : v)
            if (!std::isfinite(x) || std::abs(x) > MaxCoordinate)
                return std::nullopt;
        if (!t.isInvertible())
            return std::nullopt;
        return t;
    }

    // Decodes a bitmap stored in the record. Four fields in a row, from offBmiAt on, give the
    // offset and size of the bitmap header and of the pixels, counted from the start of the
    // record. A missing header or a range outside the record gives a null image.
    QImage Dib(Bytes r, qint64 offBmiAt, quint32 usage) {
        const qint64 offBmi = r.U32(offBmiAt), cbBmi = r.U32(offBmiAt + 4);
        const qint64 offBits = r.U32(offBmiAt + 8), cbBits = r.U32(offBmiAt + 12);
        if (cbBmi == 0 || !r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits))
            return {};
        return DecodeDib(r.Sub(offBmi, cbBmi), r.Sub(offBits, cbBits), usage);
    }

    // Fills a box for block transfers that have no source bitmap. The codes are the GDI operations
    // for black, white and the current brush; other codes draw nothing.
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

    // Decodes both text records. The fixed part ends at 76; the string and the advances lie
    // wherever their offsets point within the record.
    void TextRecord(Bytes r, bool wide) {
        if (r.size < 76)
            return;
        const QPointF at = Pointl(r, 36);
        const qint64 n = r.U32(44), offString = r.U32(48);
        const int options = int(r.U32(52));
        const QRectF box = Rectl(r, 56);
        const qint64 offDx = r.U32(72);
        const qint64 unit = wide ? 2 : 1;
        // The count is in characters, so a wide string takes twice as many bytes.
        if (n > MaxPointsPerCall || !r.Has(offString, n * unit))
            return;
        QString text;
        if (wide) {
            text.resize(qsizetype(n));
            for (qint64 i = 0; i < n; ++i)
                text[qsizetype(i)] = QChar(r.U16(offString + i * 2));
        } else {
            text = QString::fromLatin1(reinterpret_cast<const char*>(r.data + offString), qsizetype(n));
        }
        std::vector<double> dx;
        // With x and y pairs the step of 8 skips the y values: the fourth advance is at offDx +
        // 24.
        const qint64 step = (options & 0x2000) ? 8 : 4; // ETO_PDY gives x and y advances
        // Advances that are absent or do not fit leave the list empty; the text is still drawn.
        if (offDx != 0 && n > 0 && r.Has(offDx, n * step)) {
            dx.reserve(size_t(n));
            for (qint64 i = 0; i < n; ++i)
                dx.push_back(r.I32(offDx + i * step));
        }
        // The box has a meaning only as a background or a clip, so without those options no
        // rectangle is passed on.
        std::optional<QRectF> rect;
        if (options & (EtoOpaque | EtoClipped))
            rect = box;
        TextOut(at, text, dx, options, rect);
    }

    // Decodes one record and updates dc or calls a drawing method. Cases that read parameters
    // first check that the record is long enough, and a record that is too short is skipped
    // without ending the picture.
    void Record(quint32 type, Bytes r) {
        switch (type) {
        case EmrHeader:
            break;
        case EmrPolyBezier:
        case EmrPolygon:
        case EmrPolyline:
        case EmrPolyBezierTo:
        case EmrPolylineTo:
            Poly(type, r, true);
            break;
        case EmrPolyBezier16:
        case EmrPolygon16:
        case EmrPolyline16:
        case EmrPolyBezierTo16:
        case EmrPolylineTo16:
            // The 16-bit types differ from the 32-bit ones only in how points are stored, so they
            // are renamed here and the width goes along as the flag.
            Poly(type == EmrPolyBezier16     ? EmrPolyBezier
                 : type == EmrPolygon16      ? EmrPolygon
                 : type == EmrPolyline16     ? EmrPolyline
                 : type == EmrPolyBezierTo16 ? EmrPolyBezierTo
                                             : EmrPolylineTo,
                 r, false);
            break;
        case EmrPolyPolyline:
        case EmrPolyPolygon:
            PolyPoly(type, r, true);
            break;
        case EmrPolyPolyline16:
        case EmrPolyPolygon16:
            PolyPoly(type, r, false);
            break;
        case EmrPolyDraw:
            PolyDraw(r, true);
            break;
        case EmrPolyDraw16:
            PolyDraw(r, false);
            break;
        case EmrSetWindowExtEx:
            // A zero extent is ignored and the old one kept, since PageTransform divides by the
            // window extent. MappingChanged has to follow a change to the mapping fields of dc.
            if (r.size >= 16 && r.I32(8) != 0 && r.I32(12) != 0) {
                dc.windowExt = QSizeF(r.I32(8), r.I32(12));
                MappingChanged();
            }
            break;
        case EmrSetWindowOrgEx:
            if (r.size >= 16) {
                dc.windowOrg = Pointl(r, 8);
                MappingChanged();
            }
            break;
        case EmrSetViewportExtEx:
            if (r.size >= 16 && r.I32(8) != 0 && r.I32(12) != 0) {
                dc.viewportExt = QSizeF(r.I32(8), r.I32(12));
                MappingChanged();
            }
            break;
        case EmrSetViewportOrgEx:
            if (r.size >= 16) {
                dc.viewportOrg = Pointl(r, 8);
                MappingChanged();
            }
            break;
        case EmrScaleViewportExtEx:
        case EmrScaleWindowExtEx:
            // The fields are multiplier and divisor for x at 8 and 12, then for y at 16 and 20. An
            // extent of 100 by 50 with 3/2 and 1/2 becomes 150 by 25. Zero divisors and zero
            // results leave the extent alone.
            if (r.size >= 24 && r.I32(12) != 0 && r.I32(20) != 0) {
                QSizeF& ext = type == EmrScaleWindowExtEx ? dc.windowExt : dc.viewportExt;
                const QSizeF scaled(ext.width() * r.I32(8) / r.I32(12), ext.height() * r.I32(16) / r.I32(20));
                if (scaled.width() != 0 && scaled.height() != 0) {
                    ext = scaled;
                    MappingChanged();
                }
            }
            break;
        case EmrSetMapMode:
            // This range check is what keeps the table index in PageTransform valid.
            if (r.size >= 12 && r.U32(8) >= 1 && r.U32(8) <= 8) {
                dc.mapMode = int(r.U32(8));
                MappingChanged();
            }
            break;
        case EmrSetBkMode:
            if (r.size >= 12)
                dc.opaqueBackground = r.U32(8) == 2;
            break;
        case EmrSetPolyFillMode:
            if (r.size >= 12)
                dc.fillRule = r.U32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case EmrSetTextAlign:
            if (r.size >= 12)
                dc.textAlign = int(r.U32(8));
            break;
        case EmrSetTextColor:
            if (r.size >= 12)
                dc.textColor = ColorRef(r.U32(8));
            break;
        case EmrSetBkColor:
            if (r.size >= 12)
                dc.bkColor = ColorRef(r.U32(8));
            break;
        case EmrSetPixelV:
            if (r.size >= 20)
                SetPixel(Pointl(r, 8), ColorRef(r.U32(16)));
            break;
        case EmrMoveToEx:
            if (r.size >= 16)
                MoveTo(Pointl(r, 8));
            break;
        case EmrLineTo:
            if (r.size >= 16)
                LineTo(Pointl(r, 8));
            break;
        case EmrSaveDc:
            SaveDc();
            break;
        case EmrRestoreDc:
            if (r.size >= 12)
                RestoreDc(r.I32(8));
            break;
        case EmrSetWorldTransform:
            if (r.size >= 32) {
                if (const auto t = Xform(r, 8)) {
                    dc.world = *t;
                    MappingChanged();
                }
            }
            break;
        case EmrModifyWorldTransform:
            if (r.size >= 36) {
                const quint32 mode = r.U32(32);
                // Mode 1 resets to identity without looking at the matrix, so the matrix may hold
                // anything.
                if (mode == 1) {
                    dc.world = QTransform();
                } else if (const auto t = Xform(r, 8)) {
                    // The left operand is applied first. With a world scale of 2 and a new shift
                    // of 10, x = 5 gives (5 + 10) * 2 = 30 in mode 2 and 5 * 2 + 10 = 20 in mode
                    // 3.
                    if (mode == 2)
                        dc.world = *t * dc.world;
                    else if (mode == 3)
                        dc.world = dc.world * *t;
                    else if (mode == 4)
                        dc.world = *t;
                }
                MappingChanged();
            }
            break;
        case EmrSelectObject:
            if (r.size >= 12) {
                const quint32 index = r.U32(8);
                // The top bit marks a stock object and the remaining bits are its number:
                // 0x80000005 selects stock object 5. Without the bit the value is a slot in the
                // object table.
                if (index & 0x80000000u)
                    SelectStockObject(index & 0x7FFFFFFFu);
                else
                    SelectObject(index);
            }
            break;
        case EmrDeleteObject:
            if (r.size >= 12 && r.U32(8) != 0)
                DeleteObject(r.U32(8));
            break;
        case EmrCreatePen:
            // Slot 0 is reserved in EMF, so the create and delete records ignore it.
            if (r.size >= 28 && r.U32(8) != 0) {
                GdiObject o;
                o.kind = GdiObject::Kind::Pen;
                // The width is stored as a point, of which only x at 16 is used; this is why the
                // colour comes at 24.
                o.pen = MakePen(r.U32(12), r.I32(16), ColorRef(r.U32(24)));
                CreateObjectAt(r.U32(8), o);
            }
            break;
        case EmrExtCreatePen:
            if (r.size >= 52 && r.U32(8) != 0) {
                GdiObject o;
                o.kind = GdiObject::Kind::Pen;
                const quint32 style = r.U32(28);
                // Cosmetic pens are one pixel whatever their width says.
                const bool geometric = (style & 0x00010000u) != 0;
                o.pen = MakePen(style, geometric ? double(r.U32(32)) : 0.0, ColorRef(r.U32(40)));
                // A pen with a null brush draws nothing whatever its style says, so it replaces
                // the pen just made.
                if (r.U32(36) == 1) // BS_NULL
                    o.pen = QPen(Qt::NoPen);
                CreateObjectAt(r.U32(8), o);
            }
            break;
        case EmrCreateBrushIndirect:
            if (r.size >= 24 && r.U32(8) != 0) {
                GdiObject o;
                o.kind = GdiObject::Kind::Brush;
                o.brush = MakeBrush(r.U32(12), ColorRef(r.U32(16)), r.U32(20));
                CreateObjectAt(r.U32(8), o);
            }
            break;
        case EmrCreateDibPatternBrushPt:
        case EmrCreateMonoBrush:
            if (r.size >= 32 && r.U32(8) != 0) {
                GdiObject o;
                o.kind = GdiObject::Kind::Brush;
                const QImage pattern = Dib(r, 16, r.U32(12));
                // A pattern that cannot be decoded becomes plain gray, so the slot is still filled
                // and later selections find a brush.
                o.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
                CreateObjectAt(r.U32(8), o);
            }
            break;
        case EmrExtCreateFontIndirectW:
            // The font description starts at 12 and takes 92 bytes: 28 of numbers and flags, then
            // 32 two-byte characters for the face name, which therefore starts at 40.
            if (r.size >= 12 + 92 && r.U32(8) != 0) {
                GdiObject o;
                o.kind = GdiObject::Kind::Font;
                FontSpec& f = o.font;
                f.height = r.I32(12);
                f.width = r.I32(16);
                f.escapement = r.I32(20);
                f.weight = r.I32(28);
                f.italic = r.U8(32) != 0;
                f.underline = r.U8(33) != 0;
                f.strikeOut = r.U8(34) != 0;
                QString face;
                // The name ends at the first zero or after 32 characters, because a full field has
                // no terminator.
                for (qint64 i = 0; i < 32 && r.U16(40 + i * 2) != 0; ++i)
                    face.append(QChar(r.U16(40 + i * 2)));
                f.face = face;
                if (std::abs(f.height) > MaxCoordinate)
                    f.height = 0;
                CreateObjectAt(r.U32(8), o);
            }
            break;
        case EmrRectangle:
            if (r.size >= 24)
                Rectangle(Rectl(r, 8));
            break;
        case EmrEllipse:
            if (r.size >= 24)
                Ellipse(Rectl(r, 8));
            break;
        case EmrRoundRect:
            if (r.size >= 32)
                RoundRect(Rectl(r, 8), QSizeF(r.I32(24), r.I32(28)));
            break;
        case EmrArc:
        case EmrChord:
        case EmrPie:
        case EmrArcTo:
            if (r.size >= 40) {
                const ArcKind kind = type == EmrChord ? ArcKind::Chord
                                     : type == EmrPie ? ArcKind::Pie
                                                      : ArcKind::Arc;
                // The box is followed by two points, at 24 and 32, that set where the arc starts
                // and ends.
                Arc(kind, Rectl(r, 8), Pointl(r, 24), Pointl(r, 32));
            }
            break;
        case EmrBeginPath:
            BeginPath();
            break;
        case EmrEndPath:
            EndPath();
            break;
        case EmrCloseFigure:
            CloseFigure();
            break;
        case EmrAbortPath:
            AbortPath();
            break;
        case EmrFillPath:
            // The first flag fills the path and the second strokes it, as the three cases here
            // show.
            FillPath(true, false);
            break;
        case EmrStrokeAndFillPath:
            FillPath(true, true);
            break;
        case EmrStrokePath:
            FillPath(false, true);
            break;
        case EmrSelectClipPath:
            if (r.size >= 12)
                SelectClipPath(int(r.U32(8)));
            break;
        case EmrIntersectClipRect:
            if (r.size >= 24)
                IntersectClip(Rectl(r, 8));
            break;
        case EmrExcludeClipRect:
            if (r.size >= 24)
                ExcludeClip(Rectl(r, 8));
            break;
        case EmrOffsetClipRgn:
            if (r.size >= 16)
                OffsetClip(Pointl(r, 8));
            break;
        case EmrExtSelectClipRgn:
            // Only the reset (a copy of no region) is followed; region data are device rectangles of
            // the recording device.
            if (r.size >= 16 && r.U32(8) == 0 && r.U32(12) == 5)
                ResetClip();
            break;
        case EmrBitBlt:
        case EmrStretchBlt:
            // 100 bytes reach the end of the bitmap fields at 84 to 99. The source size of a
            // stretch comes after them, hence the separate test for 108 below.
            if (r.size >= 100) {
                const QRectF dest(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
                const quint32 rop = r.U32(40);
                // A bitmap header size of 0 means there is no source, and the operation works with
                // the brush or a fixed colour alone.
                if (r.U32(88) == 0) {
                    PatBlt(rop, dest);
                } else {
                    const QImage image = Dib(r, 84, r.U32(80));
                    // A plain block transfer does not scale, so its source is as large as its
                    // destination.
                    QRectF src(r.I32(44), r.I32(48), dest.width(), dest.height());
                    if (type == EmrStretchBlt && r.size >= 108)
                        src.setSize(QSizeF(r.I32(100), r.I32(104)));
                    DrawImage(dest, image, src);
                }
            }
            break;
        case EmrStretchDiBits:
            if (r.size >= 80) {
                const QImage image = Dib(r, 48, r.U32(64));
                const QRectF dest(r.I32(24), r.I32(28), r.I32(72), r.I32(76));
                QRectF src(r.I32(32), r.I32(36), r.I32(40), r.I32(44));
                const qint64 offBmi = r.U32(48);
                // The sign of the height in the bitmap header gives the row order. In an image 100
                // high, a source at y = 10 with height 20 ends at 30 from below, so its top is
                // moved to 100 - 30 = 70.
                if (!image.isNull() && r.I32(offBmi + 8) > 0) // bottom-up: the source counts from below
                    src.moveTop(image.height() - src.bottom());
                // Without a usable bitmap the record can still be a plain fill.
                if (image.isNull())
                    PatBlt(r.U32(68), dest);
                else
                    DrawImage(dest, image, src);
            }
            break;
        case EmrSetDiBitsToDevice:
            if (r.size >= 76) {
                const QImage image = Dib(r, 48, r.U32(64));
                // This record has no destination size of its own; the source width and height at
                // 40 and 44 supply it.
                const QRectF dest(r.I32(24), r.I32(28), r.I32(40), r.I32(44));
                DrawImage(dest, image, QRectF());
            }
            break;
        case EmrExtTextOutW:
            TextRecord(r, true);
            break;
        case EmrExtTextOutA:
            TextRecord(r, false);
            break;
        default:
            break;
        }
    }

    // A copy, kept because PageTransform needs the resolution, frame and bounds after the
    // constructor has returned.
    EmfHeader header;
    QRectF target;
};

} // namespace
} // namespace metafile

// Only the player type and the header reader are particular to EMF here; PlayPicture is shared
// code.
bool PlayEmf(const QByteArray& bytes, QPainter& painter, const QRectF& rect) {
    return metafile::PlayPicture<metafile::EmfPlayer>(bytes, painter, rect, metafile::ReadEmfHeader);
}

} // namespace platform
