/*
 * Measures and draws text, lines, boxes and pictures through a QPainter scaled from twips to
 * device dots. Current maps the surface's font to a cached Qt font whose metrics serve both
 * measuring and drawing, so text lands where it was measured. The constructor saves the painter's
 * state, and either EndDoc or the destructor restores it. After EndDoc the drawing and page calls
 * do nothing.
 */
#include "printing/ui/QPainterSurface.h"

#include "platform/Metafile.h"
#include "platform/Picture.h"
#include "platform/PrinterGeometry.h"
#include "printing/Rounding.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace printing {

namespace {

// Font sizes become pixel sizes through this: 12 points give 240, since one painter unit is a
// twip.
constexpr double TwipsPerPoint = 20.0;

} // namespace

QPainterSurface::QPainterSurface(QPainter& p, double dotsPerInchX, double dotsPerInchY, bool isPrinter)
    : painter(p), printer(isPrinter) {
    painter.save();
    // At 600 dots per inch the factor is 600 / 1440, so 1440 twips cover 600 dots.
    painter.scale(dotsPerInchX / platform::TwipsPerInch, dotsPerInchY / platform::TwipsPerInch);
    painter.setBrush(Qt::NoBrush);
}

QPainterSurface::~QPainterSurface() {
    // After EndDoc the saved state has already been restored, and an inactive painter has none to
    // restore.
    if (!ended && painter.isActive())
        painter.restore();
}

void QPainterSurface::FontChanged() {
    // Only the shortcut is dropped; the entry stays cached and is looked up again at the next use.
    current = nullptr;
}

QPainterSurface::FontEntry& QPainterSurface::Current() {
    if (current)
        return *current;
    const SurfaceFont& f = Font();
    for (const auto& entry : fonts)
        if (entry->key == f)
            return *(current = entry.get());
    QFont font(f.name);
    // Sizes in twips, the page unit of the painter; the painter's transform takes them to the device.
    font.setPixelSize(std::max(1, RoundTwips(f.size * TwipsPerPoint)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning and shaping a Latin text is as wide as its characters' advances together,
    // drawn as measured; measuring then needs no text layout for every candidate line of the wrap.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    constexpr std::size_t MaxFonts = 16;
    // Drops the entry made first, not the one used longest ago. current is null here, so it can't
    // be left dangling, but a reference got from Current earlier must not be kept across a font
    // change.
    if (fonts.size() >= MaxFonts)
        fonts.erase(fonts.begin());
    fonts.push_back(
        std::make_unique<FontEntry>(FontEntry{f, font, QFontMetricsF(font, painter.device()), {}}));
    current = fonts.back().get();
    // Zero is a possible width, so a negative value marks what is not yet measured.
    current->advances.fill(-1.0);
    return *current;
}

const QFont& QPainterSurface::QtFont() {
    return Current().font;
}

double QPainterSurface::RunWidth(const QString& run) {
    FontEntry& entry = Current();
    const QFontMetricsF& m = entry.metrics;
    double width = 0;
    for (const QChar c : run) {
        const char16_t u = c.unicode();
        // One character outside the table, or a tab, discards the sum so far and has the whole run
        // measured.
        if (u >= entry.advances.size() || u == u'\t')
            return m.horizontalAdvance(run);
        double& advance = entry.advances[u];
        if (advance < 0)
            advance = m.horizontalAdvance(c);
        width += advance;
    }
    return width;
}

double QPainterSurface::TextWidth(const QString& text) {
    return TabbedWidth(text, [this](const QString& run) { return RunWidth(run); });
}

double QPainterSurface::TextHeight(const QString&) {
    return Metrics().height();
}

void QPainterSurface::DrawText(double x, double y, const QString& text) {
    if (text.isEmpty() || ended)
        return;
    painter.setFont(QtFont());
    painter.setPen(QPen(Qt::black));
    const QFontMetricsF& m = Metrics();
    // y is the top of the line, while QPainter places text by its baseline.
    const double baseline = y + m.ascent();
    double runX = 0;
    qsizetype start = 0;
    // Runs between tabs stand where measuring put them.
    while (true) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        if (end > start) {
            const QString run = text.mid(start, end - start);
            painter.drawText(QPointF(x + runX, baseline), run);
            runX += RunWidth(run);
        }
        if (tab < 0)
            break;
        // Goes to the next stop strictly beyond the run: with stops 720 apart, 700 goes to 720,
        // but 720 goes on to 1440.
        runX = (std::floor(runX / TabStopTwips) + 1.0) * TabStopTwips;
        start = tab + 1;
    }
}

void QPainterSurface::UsePen() {
    // Pen widths are device pixels, as on paper; a cosmetic pen keeps them so under any zoom.
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    pen.setWidth(DrawWidth());
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

void QPainterSurface::DrawLine(double x1, double y1, double x2, double y2) {
    if (ended)
        return;
    UsePen();
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QPainterSurface::DrawBox(double x1, double y1, double x2, double y2) {
    if (ended)
        return;
    UsePen();
    // Normalizing lets the two corners come in either order.
    painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void QPainterSurface::PaintPicture(const platform::Picture& picture, double x, double y, double width,
                                   double height) {
    if (ended || picture.IsEmpty())
        return;
    // Confines the clip to this picture. An empty PictureClip means no extra clipping, not that
    // everything is hidden.
    painter.save();
    if (!PictureClip().isEmpty())
        painter.setClipRect(PictureClip(), Qt::IntersectClip);
    // Metafiles are played, bitmaps scaled; a type that can't be drawn draws nothing.
    platform::DrawPicture(picture, painter, QRectF(x, y, width, height));
    painter.restore();
}

void QPainterSurface::NewPage() {
    if (ended)
        return;
    // An image is not a paged device, so there the call does nothing.
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device()))
        paged->newPage();
}

void QPainterSurface::EndDoc() {
    if (ended)
        return;
    // The state saved in the constructor has to be restored while the painter is still active;
    // ended then keeps the destructor from doing it again.
    painter.restore();
    painter.end();
    ended = true;
}

void QPainterSurface::Clear() {
    if (ended)
        return;
    painter.save();
    // Without the transform the rectangle counts in device pixels, so it covers the whole device
    // whatever the zoom or origin.
    painter.resetTransform();
    const QRect all(0, 0, painter.device()->width(), painter.device()->height());
    painter.fillRect(all, Qt::white);
    painter.restore();
}

} // namespace printing
