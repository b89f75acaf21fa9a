/*
 * Turns GDI-style drawing calls in logical coordinates into QPainter calls, keeping the state
 * those calls depend on in dc. Most figures are mapped here through Mapping() and drawn under
 * base, the painter's transform at entry; images and rotated text switch the transform instead.
 * Inside a path bracket figures collect unmapped in path, until FillPath or SelectClipPath maps
 * and uses them up. Clips are stored already mapped, so later mapping changes don't move them.
 * Code that changes the world or page fields of dc must call MappingChanged(), or the cached
 * mapping stays in use.
 */
#include "platform/MetafilePlayer.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::metafile {
namespace {

bool Finite(const QTransform& t) {
    const double v[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    return std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); });
}

// False for NaN and infinity too. The sides may reach twice MaxCoordinate because opposite edges
// can lie on both sides of zero: from -9e6 to 9e6 is 1.8e7 wide.
bool SaneRect(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height()) && std::abs(r.x()) < MaxCoordinate && std::abs(r.y()) < MaxCoordinate &&
           std::abs(r.width()) < 2 * MaxCoordinate && std::abs(r.height()) < 2 * MaxCoordinate;
}

// The parametric angle on the ellipse of the ray from its centre through a point, in degrees, as
// QPainterPath counts them (counter-clockwise on screen).
double RayAngle(const QRectF& box, QPointF p) {
    const QPointF c = box.center();
    // Dividing by the radii turns the ellipse into a circle, and the floor keeps a flat box from
    // dividing by zero. In a 200 × 100 box at the origin, the corner (200, 0) gives atan2(1, 1),
    // 45 degrees. The minus sign is there because y grows downwards.
    const double rx = std::max(box.width() / 2, 1e-9), ry = std::max(box.height() / 2, 1e-9);
    return qRadiansToDegrees(std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx));
}

} // namespace

float Bytes::F32(qint64 at) const {
    const quint32 bits = U32(at);
    float value;
    // Copying the bits avoids reading an integer through a float pointer, which the language
    // leaves undefined. The result may be NaN or infinite, so callers have to check it.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QColor ColorRef(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The save() here pairs with the restore() in the destructor, so the painter's clip, hints, pen
// and transform return to the caller as they were. The target is clipped before any record plays.
Player::Player(QPainter& p, const QRectF& t) : painter(p), base(p.worldTransform()), target(t) {
    painter.save();
    targetPath.addRect(target.normalized());
    painter.setClipPath(targetPath, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

Player::~Player() {
    painter.restore();
}

// Computed on first use after MappingChanged() and then kept. An empty result is cached as well,
// and means that nothing can be drawn for now.
const std::optional<QTransform>& Player::Mapping() {
    if (!mappingValid) {
        mapping = PageTransform();
        if (mapping) {
            // QTransform applies the left factor first, so points go through the world transform
            // and then the page mapping. Swapping the factors would scale world offsets wrongly.
            const QTransform full = dc.world * *mapping;
            mapping = Finite(full) && full.isInvertible() ? std::optional<QTransform>(full) : std::nullopt;
        }
        mappingValid = true;
    }
    return mapping;
}

// A single call over its cap is only skipped and costs nothing, while one that exceeds the
// remaining total ends playback. With 500,000 points left, a call for 600,000 sets stop; a call
// for 1,000,001 just returns false.
bool Player::TakePoints(qint64 count) {
    if (count < 0 || count > MaxPointsPerCall)
        return false;
    if (count > pointsLeft) {
        stop = true;
        return false;
    }
    pointsLeft -= count;
    return true;
}

// Empties the whole table as well as sizing it, so it belongs before the first object is created.
void Player::SetObjectTableSize(int size) {
    objects.assign(size_t(std::clamp(size, 0, MaxObjects)), std::nullopt);
}

bool Player::CreateObjectAt(qint64 index, const GdiObject& object) {
    if (index < 0 || index >= qint64(objects.size()))
        return false;
    objects[size_t(index)] = object;
    return true;
}

// Later records name an object by its slot number, so the lowest free slot must be taken; any
// other order would make them select the wrong object. When the table is full, the object is
// dropped.
void Player::CreateObjectInFreeSlot(const GdiObject& object) {
    for (auto& slot : objects) {
        if (!slot) {
            slot = object;
            return;
        }
    }
}

bool Player::SelectObject(qint64 index) {
    if (index < 0 || index >= qint64(objects.size()) || !objects[size_t(index)])
        return false;
    // The pen, brush or font is copied into dc, so deleting or replacing the table entry later
    // doesn't disturb what is selected. Kind Other just occupies its slot: selecting it succeeds
    // and changes nothing.
    const GdiObject& o = *objects[size_t(index)];
    switch (o.kind) {
    case GdiObject::Kind::Pen:
        dc.pen = o.pen;
        break;
    case GdiObject::Kind::Brush:
        dc.brush = o.brush;
        break;
    case GdiObject::Kind::Font:
        dc.font = o.font;
        break;
    case GdiObject::Kind::Other:
        break;
    }
    return true;
}

void Player::DeleteObject(qint64 index) {
    if (index >= 0 && index < qint64(objects.size()))
        objects[size_t(index)].reset();
}

void Player::SelectStockObject(quint32 index) {
    switch (index) {
    case 0:
        dc.brush = QBrush(Qt::white);
        break;
    case 1:
        dc.brush = QBrush(QColor(192, 192, 192));
        break;
    case 2:
        dc.brush = QBrush(QColor(128, 128, 128));
        break;
    case 3:
        dc.brush = QBrush(QColor(64, 64, 64));
        break;
    case 4:
        dc.brush = QBrush(Qt::black);
        break;
    case 5:
        dc.brush = QBrush(Qt::NoBrush);
        break;
    case 6:
        dc.pen = QPen(QColor(Qt::white), 0);
        break;
    case 7:
        dc.pen = QPen(QColor(Qt::black), 0);
        break;
    case 8:
        dc.pen = QPen(Qt::NoPen);
        break;
    case 10:
    case 11:
    case 16:
        // The positive 12 is a cell height in logical units, which TextOut turns into a character
        // height of 12 * 0.87 = 10.44. The FontSpec{} of the next group has height 0 and gets 12
        // painter units whatever the mapping.
        dc.font = FontSpec{QStringLiteral("Courier New"), 12};
        break;
    case 12:
    case 13:
    case 14:
    case 17:
        dc.font = FontSpec{};
        break;
    default:
        break;
    }
}

// A save holds a full DcState with its clip path, so the depth is capped; saves beyond the cap are
// ignored.
void Player::SaveDc() {
    if (int(saved.size()) >= MaxSaveDepth)
        return;
    saved.push_back(dc);
}

// Takes back the chosen state and drops it together with all newer ones. After three saves, -1
// gives keep = 2, the newest, and leaves two; 1 gives keep = 0 and leaves none. Zero or a number
// outside the stack changes nothing.
void Player::RestoreDc(qint64 relative) {
    // Negative counts back from the newest save; positive names a save by its number from 1.
    qint64 keep;
    if (relative < 0)
        keep = qint64(saved.size()) + relative;
    else if (relative > 0)
        keep = relative - 1;
    else
        return;
    if (keep < 0 || keep >= qint64(saved.size()))
        return;
    dc = saved[size_t(keep)];
    saved.resize(size_t(keep));
    // The cached mapping and the painter's clip live outside dc, so both must be brought in line
    // with the restored state.
    MappingChanged();
    ApplyClip();
}

// Style packs three fields: the line kind in the low four bits, the cap in 0x0F00 and the join in
// 0xF000. Thus 0x2101 is a dashed pen with square caps and mitred joins, provided its width is at
// most 1. A width that isn't finite becomes 0, which Qt draws as a hairline.
QPen Player::MakePen(quint32 style, double width, QColor color) {
    const quint32 kind = style & 0x0F;
    if (kind == 5) // PS_NULL
        return QPen(Qt::NoPen);
    if (!std::isfinite(width))
        width = 0;
    width = std::min(std::abs(width), 32767.0);
    QPen pen(color, width);
    switch (kind) {
    case 1:
        pen.setStyle(Qt::DashLine);
        break;
    case 2:
        pen.setStyle(Qt::DotLine);
        break;
    case 3:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    default:
        break;
    }
    switch (style & 0x0F00) {
    case 0x100:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case 0x200:
        pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        pen.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (style & 0xF000) {
    case 0x1000:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    }
    // Dashes of wide pens in Qt scale with the width; GDI draws wide pens solid.
    if (width > 1 && pen.style() != Qt::SolidLine)
        pen.setStyle(Qt::SolidLine);
    return pen;
}

QBrush Player::MakeBrush(quint32 style, QColor color, quint32 hatch) {
    switch (style) {
    case 1: // BS_NULL
        return QBrush(Qt::NoBrush);
    case 2: { // BS_HATCHED
        // Indexed by the record's hatch number, so the order matters. Numbers from 6 up fall back
        // to a solid brush.
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(color, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    }
    default:
        return QBrush(color);
    }
}

// Figures are mapped here and drawn with the painter at its own transform: switching transforms for
// every record costs more than mapping the points, and hatches stay device-sized as on paper.
bool Player::PrepareDraw(bool stroke, bool fill) {
    const auto& m = Mapping();
    if (!m)
        return false;
    UseTransform(base);
    if (stroke && dc.pen.style() != Qt::NoPen && dc.pen.widthF() > 0) {
        QPen pen = dc.pen;
        // One width has to serve both axes, so it is scaled by the root of the area factor: x
        // times 4 and y times 1 doubles the pen. A width of 0 takes the other branch and stays a
        // hairline.
        const double scale = std::sqrt(std::abs(m->m11() * m->m22() - m->m12() * m->m21()));
        pen.setWidthF(std::min(pen.widthF() * scale, 1e5));
        painter.setPen(pen);
    } else {
        painter.setPen(stroke ? dc.pen : QPen(Qt::NoPen));
    }
    painter.setBrush(fill ? dc.brush : QBrush(Qt::NoBrush));
    return true;
}

// Skips the painter when the transform is already in place. This relies on current matching the
// painter, so whatever changes the transform elsewhere, such as a restore(), must clear
// transformSet.
void Player::UseTransform(const QTransform& t) {
    if (!transformSet || t != current) {
        painter.setWorldTransform(t);
        current = t;
        transformSet = true;
    }
}

void Player::DrawPolygon(const QPolygonF& points) {
    if (inPathBracket) {
        path.addPolygon(points);
        path.closeSubpath();
        return;
    }
    if (PrepareDraw(true, true))
        painter.drawPolygon(Mapping()->map(points), dc.fillRule);
}

void Player::DrawPolyline(const QPolygonF& points) {
    if (points.size() < 2)
        return;
    if (inPathBracket) {
        path.moveTo(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        return;
    }
    if (PrepareDraw(true, false))
        painter.drawPolyline(Mapping()->map(points));
}

// All polygons go into one path so that the fill rule works across them: with odd-even filling, a
// square inside another becomes a hole. Drawn one by one, the inner square would be filled.
void Player::DrawPolyPolygon(const std::vector<QPolygonF>& polygons) {
    QPainterPath shape;
    shape.setFillRule(dc.fillRule);
    for (const QPolygonF& p : polygons) {
        shape.addPolygon(p);
        shape.closeSubpath();
    }
    DrawShape(shape, true);
}

void Player::DrawShape(const QPainterPath& shape, bool fill) {
    if (inPathBracket) {
        path.addPath(shape);
        return;
    }
    if (PrepareDraw(true, fill))
        painter.drawPath(Mapping()->map(shape));
}

void Player::DrawOpenPath(const QPainterPath& figure) {
    if (inPathBracket) {
        path.addPath(figure);
        return;
    }
    if (PrepareDraw(true, false))
        painter.drawPath(Mapping()->map(figure));
}

void Player::MoveTo(QPointF point) {
    dc.position = point;
    if (inPathBracket)
        path.moveTo(point);
}

void Player::LineTo(QPointF point) {
    if (inPathBracket) {
        // A path without elements would start its line at (0, 0), so the current position, which
        // may date from before BeginPath(), opens it.
        if (path.elementCount() == 0)
            path.moveTo(dc.position);
        path.lineTo(point);
    } else if (PrepareDraw(true, false)) {
        painter.drawLine(Mapping()->map(dc.position), Mapping()->map(point));
    }
    // The position advances even when nothing could be drawn, so that following lines start where
    // the records expect.
    dc.position = point;
}

void Player::Rectangle(const QRectF& box) {
    if (!SaneRect(box))
        return;
    QPainterPath shape;
    shape.addRect(box.normalized());
    DrawShape(shape, true);
}

void Player::RoundRect(const QRectF& box, QSizeF corner) {
    if (!SaneRect(box))
        return;
    QPainterPath shape;
    // The corner is given as the full width and height of its ellipse, while Qt wants radii: 20 ×
    // 10 becomes 10 and 5.
    shape.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    DrawShape(shape, true);
}

void Player::Ellipse(const QRectF& box) {
    if (!SaneRect(box))
        return;
    QPainterPath shape;
    shape.addEllipse(box.normalized());
    DrawShape(shape, true);
}

// Start and end need not lie on the ellipse; only the direction from the centre counts. The curve
// runs counter-clockwise from start to end.
void Player::Arc(ArcKind kind, const QRectF& b, QPointF start, QPointF end) {
    if (!SaneRect(b))
        return;
    const QRectF box = b.normalized();
    const double a0 = RayAngle(box, start);
    double sweep = RayAngle(box, end) - a0;
    // Makes the sweep positive: from 90 to 0 degrees the difference is -90, so it sweeps 270.
    // Equal angles give a full turn.
    while (sweep <= 0)
        sweep += 360;
    QPainterPath shape;
    if (kind == ArcKind::Pie) {
        shape.moveTo(box.center());
        shape.arcTo(box, a0, sweep);
        shape.closeSubpath();
    } else {
        shape.arcMoveTo(box, a0);
        shape.arcTo(box, a0, sweep);
        if (kind == ArcKind::Chord)
            shape.closeSubpath();
    }
    if (kind == ArcKind::Arc)
        DrawOpenPath(shape);
    else
        DrawShape(shape, true);
}

void Player::PolyBezier(const QPolygonF& points, bool fromCurrent) {
    qsizetype i = 0;
    QPainterPath figure;
    if (fromCurrent) {
        figure.moveTo(dc.position);
    } else {
        if (points.isEmpty())
            return;
        figure.moveTo(points[0]);
        i = 1;
    }
    // Each curve takes three points, and leftovers are ignored. Of 8 points without fromCurrent,
    // point 0 starts the figure, 1 to 3 and 4 to 6 make two curves, and point 7 is unused.
    for (; i + 2 < points.size(); i += 3)
        figure.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (fromCurrent)
        dc.position = figure.currentPosition();
    if (inPathBracket) {
        if (fromCurrent && path.elementCount() > 0) {
            // Continue the open figure rather than starting a new one.
            for (int k = 1; k < figure.elementCount(); k += 3) {
                if (k + 2 < figure.elementCount())
                    path.cubicTo(figure.elementAt(k), figure.elementAt(k + 1), figure.elementAt(k + 2));
            }
        } else {
            path.addPath(figure);
        }
        return;
    }
    if (PrepareDraw(true, false))
        painter.drawPath(Mapping()->map(figure));
}

void Player::FillRect(const QRectF& box, const QBrush& brush) {
    if (!SaneRect(box) || inPathBracket)
        return;
    const auto& m = Mapping();
    if (!m)
        return;
    UseTransform(base);
    QPainterPath shape;
    // Mapped as a polygon because a rotating or shearing mapping turns the rectangle into a
    // parallelogram, which a mapped rectangle couldn't hold.
    shape.addPolygon(m->map(QPolygonF(box.normalized())));
    painter.fillPath(shape, brush);
}

void Player::SetPixel(QPointF point, QColor color) {
    FillRect(QRectF(point, QSizeF(1, 1)), QBrush(color));
}

// Source is in image pixels; when it is empty or misses the image, the whole image is used.
void Player::DrawImage(const QRectF& destination, const QImage& image, const QRectF& source) {
    if (image.isNull() || !SaneRect(destination) || inPathBracket)
        return;
    const auto& m = Mapping();
    if (!m)
        return;
    // A negative extent mirrors the picture.
    QImage shown = image;
    QRectF src = source.isValid() ? source.intersected(QRectF(image.rect())) : QRectF(image.rect());
    if (src.isEmpty())
        src = QRectF(image.rect());
    const bool mirrorX = destination.width() < 0, mirrorY = destination.height() < 0;
    if (mirrorX || mirrorY) {
        shown = image.mirrored(mirrorX, mirrorY);
        if (mirrorX)
            src.moveLeft(image.width() - src.right());
        if (mirrorY)
            src.moveTop(image.height() - src.bottom());
    }
    UseTransform(*m * base);
    painter.drawImage(destination.normalized(), shown, src);
}

void Player::BeginPath() {
    path = QPainterPath();
    inPathBracket = true;
}

void Player::AbortPath() {
    path = QPainterPath();
    inPathBracket = false;
}

void Player::CloseFigure() {
    if (inPathBracket)
        path.closeSubpath();
}

// Ends the bracket and uses up the path, even when no mapping allows it to be drawn; a second call
// has nothing left to draw.
void Player::FillPath(bool fill, bool stroke) {
    inPathBracket = false;
    QPainterPath shape = path;
    path = QPainterPath();
    shape.setFillRule(dc.fillRule);
    if (PrepareDraw(stroke, fill))
        painter.drawPath(Mapping()->map(shape));
}

void Player::SelectClipPath(int mode) {
    inPathBracket = false;
    const auto& m = Mapping();
    QPainterPath shape = path;
    path = QPainterPath();
    if (!m)
        return;
    shape.setFillRule(dc.fillRule);
    const QPainterPath mapped = m->map(shape);
    // Without a clip of its own, the picture counts as clipped to the target, so the combining
    // modes start from there.
    const QPainterPath current = dc.clipped ? dc.clip : targetPath;
    switch (mode) {
    case 1:
        dc.clip = current.intersected(mapped);
        break; // RGN_AND
    case 2:
        dc.clip = current.united(mapped);
        break; // RGN_OR
    case 3:
        dc.clip = current.subtracted(mapped).united(mapped.subtracted(current));
        break; // RGN_XOR
    case 4:
        dc.clip = current.subtracted(mapped);
        break; // RGN_DIFF
    default:
        dc.clip = mapped;
        break; // RGN_COPY
    }
    dc.clipped = true;
    ApplyClip();
}

void Player::IntersectClip(const QRectF& box) {
    const auto& m = Mapping();
    if (!m || !SaneRect(box))
        return;
    QPainterPath r;
    r.addRect(box.normalized());
    dc.clip = (dc.clipped ? dc.clip : targetPath).intersected(m->map(r));
    dc.clipped = true;
    ApplyClip();
}

void Player::ExcludeClip(const QRectF& box) {
    const auto& m = Mapping();
    if (!m || !SaneRect(box))
        return;
    QPainterPath r;
    r.addRect(box.normalized());
    dc.clip = (dc.clipped ? dc.clip : targetPath).subtracted(m->map(r));
    dc.clipped = true;
    ApplyClip();
}

void Player::ResetClip() {
    dc.clipped = false;
    dc.clip = QPainterPath();
    ApplyClip();
}

void Player::OffsetClip(QPointF offset) {
    const auto& m = Mapping();
    if (!dc.clipped || !m)
        return;
    // Subtracting the mapped origin leaves only the scaled shift. With a scale of 0.1 and a
    // translation of 50, an offset of 20 gives 52 - 50 = 2.
    const QPointF d = m->map(offset) - m->map(QPointF(0, 0));
    dc.clip.translate(d);
    ApplyClip();
}

// QPainter reads a clip path in its current transform, so base must be set first. Intersecting
// with the target keeps even a replaced or united clip inside the picture's rectangle.
void Player::ApplyClip() {
    UseTransform(base);
    painter.setClipPath(dc.clipped ? dc.clip.intersected(targetPath) : targetPath, Qt::ReplaceClip);
}

// Keeps one font and its metrics, made together, because TextOut reads fontMetrics right after
// this call. The reference is to that shared font, and the next call with other values changes it.
const QFont& Player::FontFor(const FontSpec& wanted, double pixelHeight, double stretch) {
    if (fontMetrics && wanted == fontSpec && pixelHeight == fontPixelHeight && stretch == fontStretch)
        return font;
    font = QFont(wanted.face.isEmpty() ? QStringLiteral("Arial") : wanted.face);
    font.setPixelSize(std::max(1, int(std::lround(pixelHeight))));
    // Scaled pictures keep their proportions better unhinted, and outlines come faster so.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(QFont::Weight(wanted.weight <= 0 ? 400 : std::clamp(wanted.weight, 100, 900)));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    if (std::abs(stretch - 1) > 0.01)
        font.setStretch(std::clamp(int(std::lround(stretch * 100)), 1, 4000));
    fontMetrics.emplace(font);
    fontSpec = wanted;
    fontPixelHeight = pixelHeight;
    fontStretch = stretch;
    return font;
}

void Player::TextOut(QPointF point, const QString& text, const std::vector<double>& dx, int options,
                     const std::optional<QRectF>& box) {
    if (inPathBracket)
        return;
    const auto& m = Mapping();
    if (!m)
        return;
    // Comes before the test for empty text because a record may use an opaque box just to fill a
    // rectangle.
    if (box && (options & EtoOpaque) && SaneRect(*box))
        FillRect(*box, QBrush(dc.bkColor));
    if (text.isEmpty())
        return;
    const bool updateCp = dc.textAlign & TaUpdateCp;
    if (updateCp)
        point = dc.position;
    // The lengths of the mapped unit vectors, so the scales hold under rotation too. Font sizes
    // and given advances are multiplied by them to reach painter units.
    const double sx = std::hypot(m->m11(), m->m12()), sy = std::hypot(m->m21(), m->m22());
    const double h = dc.font.height;
    // A positive height is the cell, of which the character takes about the part Arial gives it.
    double em = h < 0 ? -h : (h > 0 ? h * 0.87 : 12.0 / std::max(sy, 1e-9));
    // A cell height of 20 at sy = 2 gives 20 * 0.87 * 2 = 34.8, which FontFor rounds to 35 pixels.
    const double pixelHeight = em * sy;
    if (!std::isfinite(pixelHeight) || pixelHeight < 0.5 || pixelHeight > 20000)
        return;
    double stretch = dc.font.width > 0 && h != 0 ? 1.0 : sx / sy;
    if (!std::isfinite(stretch))
        stretch = 1;
    const QFont& f = FontFor(dc.font, pixelHeight, stretch);
    const QFontMetricsF& fm = *fontMetrics;

    // Measuring shapes the text once more; only alignment, the background and the position need it.
    const bool needAdvance = (dc.textAlign & TaCenter) || dc.opaqueBackground || updateCp;
    double advance = 0;
    if (!dx.empty()) {
        for (double d : dx)
            advance += d;
        // Given advances are logical and need scaling; the measured advance below comes from a
        // font already sized in painter units.
        advance *= sx;
    } else if (needAdvance) {
        advance = fm.horizontalAdvance(text);
    }
    double x = 0;
    // TaCenter is 6 and contains the bit of TaRight, so it serves as the mask for both;
    // TaBaseline, 24, does the same for TaBottom below.
    switch (dc.textAlign & TaCenter) {
    case TaRight:
        x = -advance;
        break;
    case TaCenter:
        x = -advance / 2;
        break;
    default:
        break;
    }
    double y = 0;
    switch (dc.textAlign & TaBaseline) {
    case TaBaseline:
        break;
    case TaBottom:
        y = -fm.descent();
        break;
    default:
        y = fm.ascent();
        break;
    }

    const QPointF origin = m->map(point);
    QTransform t;
    const bool rotated = dc.font.escapement != 0 && std::isfinite(dc.font.escapement);
    if (rotated) {
        t.translate(origin.x(), origin.y());
        // Escapement is counter-clockwise in tenths of a degree while Qt turns clockwise on
        // screen, hence the sign: 900 becomes -90 degrees, text running upwards.
        t.rotate(-dc.font.escapement / 10.0);
    } else {
        // Upright text stays at the entry transform, moved by the origin instead.
        x += origin.x();
        y += origin.y();
    }
    const bool clipBox = box && (options & EtoClipped) && SaneRect(*box);
    if (clipBox) {
        painter.save();
        UseTransform(base);
        QPainterPath clip;
        clip.addPolygon(m->map(QPolygonF(box->normalized())));
        painter.setClipPath(clip, Qt::IntersectClip);
    }
    UseTransform(t * base);
    if (dc.opaqueBackground && !(options & EtoOpaque))
        painter.fillRect(QRectF(x, y - fm.ascent(), advance, fm.ascent() + fm.descent()), dc.bkColor);
    painter.setFont(f);
    painter.setPen(dc.textColor);
    if (dx.empty()) {
        painter.drawText(QPointF(x, y), text);
    } else {
        // Each character starts where the given advances put it: with dx of 10 and 12 and sx =
        // 0.5, they land at x, x + 5 and x + 11. The size check covers a dx shorter than the text.
        double at = x;
        for (qsizetype i = 0; i < text.size(); ++i) {
            painter.drawText(QPointF(at, y), QString(text[i]));
            if (size_t(i) < dx.size())
                at += dx[size_t(i)] * sx;
        }
    }
    if (clipBox) {
        painter.restore();
        // The restore() put back an older transform behind the back of UseTransform, so the
        // remembered one no longer counts.
        transformSet = false;
    }
    if (updateCp) {
        const QPointF endBase = rotated ? t.map(QPointF(x + advance, 0)) : QPointF(x + advance, 0);
        // Inverting can't fail here, since Mapping() only hands out invertible transforms.
        const auto inv = m->inverted();
        dc.position = QPointF(inv.map(endBase).x(), point.y());
    }
}

} // namespace platform::metafile
