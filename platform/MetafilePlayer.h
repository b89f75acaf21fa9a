#pragma once
// What WMF and EMF playback share: the device context (pens, brushes, fonts, colours, modes, the
// current position, clipping, saved states), the object table and the drawing of shapes, paths, text
// and device-independent bitmaps. The two record readers drive it.

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

namespace platform::metafile {

inline constexpr int MaxSaveDepth = 256;
inline constexpr qint64 MaxPointsPerCall = 1'000'000;
inline constexpr qint64 MaxPointsPerPicture = 4'000'000;
inline constexpr int MaxObjects = 65'535;
inline constexpr int MaxDibSide = 16'384;
// Coordinates, pen widths and font heights beyond this are taken as damage.
inline constexpr double MaxCoordinate = 1e7;

// Little-endian reading inside one record; the callers check sizes first, out of range reads give 0.
struct Bytes {
    const uchar* data = nullptr;
    qint64 size = 0;
    bool Has(qint64 at, qint64 n) const { return at >= 0 && n >= 0 && at <= size && n <= size - at; }
    quint8 U8(qint64 at) const { return Has(at, 1) ? data[at] : 0; }
    quint16 U16(qint64 at) const { return Has(at, 2) ? quint16(data[at] | (data[at + 1] << 8)) : 0; }
    qint16 I16(qint64 at) const { return qint16(U16(at)); }
    quint32 U32(qint64 at) const {
        return Has(at, 4) ? quint32(data[at]) | (quint32(data[at + 1]) << 8) | (quint32(data[at + 2]) << 16) |
                                (quint32(data[at + 3]) << 24)
                          : 0;
    }
    qint32 I32(qint64 at) const { return qint32(U32(at)); }
    float F32(qint64 at) const;
    Bytes Sub(qint64 at, qint64 n) const { return Has(at, n) ? Bytes{data + at, n} : Bytes{}; }
};

// A GDI colour reference (0x00BBGGRR); palette-index forms take their low bytes as colour too.
QColor ColorRef(quint32 value);

// Decodes a device-independent bitmap: its header and colour table, and its pixels. A null image when
// anything is out of range: header kind, bit count, compression, palette, side over MaxDibSide, pixels
// past their bytes.
QImage DecodeDib(Bytes info, Bytes bits, quint32 usage);
// The same for a DIB packed as header, colour table and pixels in one run of bytes.
QImage DecodePackedDib(Bytes packed, quint32 usage);

struct WmfHeader {
    bool placeable = false;
    QRectF bounds; // placeable bounding box, in metafile units
    int unitsPerInch = 0;
    qint64 recordsAt = 0;
    int objectCount = 0;
};
std::optional<WmfHeader> ReadWmfHeader(Bytes bytes);
// The extent of the first window a plain metafile sets.
std::optional<QSizeF> WmfWindowExtent(Bytes bytes);

struct EmfHeader {
    QRectF bounds; // device units
    QRectF frame;  // 0.01 mm
    QSizeF device; // reference device, pixels
    QSizeF millimeters;
    int handles = 0;
};
std::optional<EmfHeader> ReadEmfHeader(Bytes bytes);

struct FontSpec {
    QString face = QStringLiteral("Arial");
    double height = 0; // logical units: negative the character height, positive the cell height
    double width = 0;
    double escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontSpec&) const = default;
};

struct GdiObject {
    enum class Kind { Other, Pen, Brush, Font };
    Kind kind = Kind::Other;
    QPen pen;
    QBrush brush;
    FontSpec font;
};

// Text alignment flags.
enum : int { TaUpdateCp = 1, TaRight = 2, TaCenter = 6, TaBottom = 8, TaBaseline = 24 };
// Text-out options.
enum : int { EtoOpaque = 2, EtoClipped = 4 };

struct DcState {
    QPen pen{QColor(Qt::black), 0};
    QBrush brush{Qt::white};
    FontSpec font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    bool opaqueBackground = true;
    int textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position;
    // Page mapping.
    int mapMode = 1;
    QPointF windowOrg;
    QSizeF windowExt{1, 1};
    bool windowExtSet = false;
    QPointF viewportOrg;
    QSizeF viewportExt{1, 1};
    QTransform world;
    // Clipping in the painter's coordinates at entry; none but the target rectangle when not set.
    bool clipped = false;
    QPainterPath clip;
};

class Player {
public:
    Player(QPainter& painter, const QRectF& target);
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

protected:
    // Logical coordinates (after the world transform) to the painter's coordinates at entry; nullopt
    // while no usable mapping exists, and nothing is drawn then.
    virtual std::optional<QTransform> PageTransform() const = 0;
    void MappingChanged() { mappingValid = false; }
    const std::optional<QTransform>& Mapping();

    // Counts points against the caps; false when a call must be skipped (too many for one call) or
    // playback must stop (StopRequested then true).
    bool TakePoints(qint64 count);
    bool StopRequested() const { return stop; }
    void Stop() { stop = true; }

    // The object table; Create puts an object at an index the record names (EMF) or at the lowest
    // free one (WMF).
    void SetObjectTableSize(int size);
    bool CreateObjectAt(qint64 index, const GdiObject& object);
    void CreateObjectInFreeSlot(const GdiObject& object);
    bool SelectObject(qint64 index);
    void DeleteObject(qint64 index);
    void SelectStockObject(quint32 index);

    void SaveDc();
    void RestoreDc(qint64 relative);

    // Pens and brushes of records; widths and styles checked.
    static QPen MakePen(quint32 style, double width, QColor color);
    static QBrush MakeBrush(quint32 style, QColor color, quint32 hatch);

    // Drawing in logical coordinates. Inside a path bracket the figures are added to the path instead.
    void DrawPolygon(const QPolygonF& points);
    void DrawPolyline(const QPolygonF& points);
    void DrawPolyPolygon(const std::vector<QPolygonF>& polygons);
    void DrawShape(const QPainterPath& shape, bool fill); // closed figures
    void DrawOpenPath(const QPainterPath& figure);        // lines, arcs, beziers
    void LineTo(QPointF point);
    void MoveTo(QPointF point);
    void Rectangle(const QRectF& box);
    void RoundRect(const QRectF& box, QSizeF corner);
    void Ellipse(const QRectF& box);
    enum class ArcKind { Arc, Chord, Pie };
    void Arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end);
    void PolyBezier(const QPolygonF& points, bool fromCurrent);
    void FillRect(const QRectF& box, const QBrush& brush);
    void SetPixel(QPointF point, QColor color);
    void DrawImage(const QRectF& destination, const QImage& image, const QRectF& source);

    // Paths.
    void BeginPath();
    void EndPath() { inPathBracket = false; }
    void AbortPath();
    void CloseFigure();
    void FillPath(bool fill, bool stroke);
    void SelectClipPath(int mode);

    // Clipping.
    void IntersectClip(const QRectF& box);
    void ExcludeClip(const QRectF& box);
    void ResetClip();
    void OffsetClip(QPointF offset);

    // Text at a logical point; dx the advances in logical units (empty for the font's own).
    void TextOut(QPointF point, const QString& text, const std::vector<double>& dx, int options,
                 const std::optional<QRectF>& box);

    DcState dc;

private:
    void ApplyClip();
    void UseTransform(const QTransform& t);
    bool PrepareDraw(bool stroke, bool fill);
    const QFont& FontFor(const FontSpec& wanted, double pixelHeight, double stretch);

    QPainter& painter;
    QTransform base;
    QTransform current;
    bool transformSet = false;
    QRectF target;
    std::vector<DcState> saved;
    std::vector<std::optional<GdiObject>> objects;
    std::optional<QTransform> mapping;
    bool mappingValid = false;
    qint64 pointsLeft = MaxPointsPerPicture;
    bool stop = false;
    bool inPathBracket = false;
    QPainterPath path;
    QPainterPath targetPath;
    // The last font made, kept since most texts share one.
    QFont font;
    std::optional<QFontMetricsF> fontMetrics;
    FontSpec fontSpec;
    double fontPixelHeight = -1;
    double fontStretch = -1;
};

// Reads the header of a picture's bytes and plays its records into the rectangle; false, drawing
// nothing, when the header is not of the player's kind.
template <class ThePlayer, class ReadHeader>
bool PlayPicture(const QByteArray& bytes, QPainter& painter, const QRectF& rect, ReadHeader readHeader) {
    const Bytes b{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()};
    const auto header = readHeader(b);
    if (!header)
        return false;
    ThePlayer player(painter, rect, *header);
    player.Play(b);
    return true;
}

} // namespace platform::metafile
