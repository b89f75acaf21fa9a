/*
 * Draws the toolbar pictures with painter calls instead of loading image files. ToolbarIcon
 * prepares a transparent pixmap for each of two scales and lets DrawIcon paint the same 16 by 16
 * design on both, so a shape is described once, in logical units. Within a picture the order of
 * the calls matters, since later filled shapes cover earlier ones and pen and brush stay set until
 * changed.
 */
#include "app/ui/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace app {
namespace {

// Outlines a sheet with its top right corner cut off by 4 units: for (4, 2, 10, 13) the edge runs
// from (10, 2) to (14, 6). The rectangle must be at least 4 wide and high, or the cut passes the
// opposite side. The brush is left white for whatever is drawn next.
void DrawPage(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
}

// Keys are compared exactly, case included. An unknown key draws nothing, so its icon is fully
// transparent but not null.
void DrawIcon(QPainter& p, const QString& key) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    if (key == u"New") {
        DrawPage(p, QRectF(4, 2, 10, 13));
    } else if (key == u"Open") {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(2, 5, 12, 9));
        p.drawRect(QRectF(2, 3, 5, 2));
    } else if (key == u"Save") {
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(2, 2, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2, 7, 5));
        p.drawRect(QRectF(4, 10, 9, 5));
    } else if (key == u"Cut") {
        p.drawLine(QPointF(5, 2), QPointF(11, 11));
        p.drawLine(QPointF(11, 2), QPointF(5, 11));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 13), 2.3, 2.3);
        p.drawEllipse(QPointF(11.5, 13), 2.3, 2.3);
    } else if (key == u"Copy") {
        DrawPage(p, QRectF(2, 2, 9, 10));
        // Drawn second, so its white fill hides the overlapped part of the first sheet.
        DrawPage(p, QRectF(6, 5, 9, 10));
    } else if (key == u"Paste") {
        p.setBrush(QColor(170, 120, 60));
        p.drawRect(QRectF(2, 3, 10, 12));
        DrawPage(p, QRectF(7, 6, 8, 9));
    } else if (key == u"Del") {
        p.setPen(QPen(QColor(200, 30, 30), 2.4));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else if (key == u"Print") {
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1.5, 7, 13, 6));
        DrawPage(p, QRectF(4, 2, 8, 5));
        DrawPage(p, QRectF(4, 11, 8, 4));
    } else if (key == u"Bridge") {
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(1, 7), QPointF(15, 7));
        QPainterPath arch;
        arch.moveTo(2, 14);
        // The curve rises only halfway to its control point, to y = 9.5 and not 5. The posts from
        // the deck at y = 7 therefore end at 9 in the middle and 10 at the sides, just above the
        // arch.
        arch.quadTo(8, 5, 14, 14);
        p.drawPath(arch);
        p.drawLine(QPointF(5, 7), QPointF(5, 10));
        p.drawLine(QPointF(8, 7), QPointF(8, 9));
        p.drawLine(QPointF(11, 7), QPointF(11, 10));
    } else if (key == u"Rulers") {
        p.setBrush(QColor(250, 220, 120));
        p.drawRect(QRectF(1.5, 9, 13, 4));
        p.drawRect(QRectF(9, 1.5, 4, 13));
        // Marks fall at x = 3, 5 and 7, stopping before the upright ruler that begins at 9.
        for (int x = 3; x < 9; x += 2)
            p.drawLine(QPointF(x, 9), QPointF(x, 11));
    } else if (key == u"Card") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 3, 13, 10));
        for (int y = 6; y < 12; y += 2)
            p.drawLine(QPointF(4, y), QPointF(12, y));
    } else if (key == u"Dynamite") {
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(3, 6, 3, 9));
        p.drawRect(QRectF(7, 6, 3, 9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8.5, 6), QPointF(12, 2));
        p.setPen(QPen(QColor(240, 160, 0), 1.6));
        p.drawPoint(QPointF(13, 1.5));
    } else if (key == u"Find") {
        p.setBrush(QColor(200, 230, 250));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(QPen(QColor(40, 40, 40), 2.2));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    } else if (key == u"Undo" || key == u"Redo") {
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        // Redo is Undo mirrored about x = 8: each x becomes 16 - x, so 4 turns into 12 and 15 into
        // 1, while 8 stays.
        const bool undo = key == u"Undo";
        arc.moveTo(undo ? 4 : 12, 7);
        arc.cubicTo(undo ? 8 : 8, 2, undo ? 15 : 1, 6, undo ? 12 : 4, 13);
        p.drawPath(arc);
        p.drawLine(QPointF(undo ? 4 : 12, 7), QPointF(undo ? 4 : 12, 3));
        p.drawLine(QPointF(undo ? 4 : 12, 7), QPointF(undo ? 8 : 8, 7));
    } else if (key == u"Help") {
        p.setBrush(QColor(60, 120, 200));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setBold(true);
        // A pixel size keeps the question mark inside the circle whatever the screen's font
        // resolution.
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
    }
}

} // namespace

QIcon ToolbarIcon(const QString& key) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        // Set before the painter is opened, so that the 32-pixel pixmap is also drawn in 16 by 16
        // coordinates and comes out sharp on high-density screens.
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap holds undefined pixels, so it must be cleared before drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawIcon(painter, key);
        // Painting has to end before the pixmap is handed to the icon, as a pixmap should not be
        // copied while a painter is active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace app
