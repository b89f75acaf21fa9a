/*
 * Paints a 32 by 32 pixmap for a row drag on each call. The arrow and the sheet are common to all
 * kinds; Drop adds a green tick and NoDrop a red crossed circle, both to the right of the arrow's
 * tip.
 */
#include "lists/ui/DragPointers.h"

#include <QPainter>
#include <QPolygon>

namespace lists {

namespace {

// An arrow with a small sheet of rows below it, drawn once per kind.
QPixmap Draw(DragPointerKind kind) {
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined contents, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 18), QPoint(9, 17),
                          QPoint(6, 11), QPoint(11, 11)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    // The dragged rows.
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(12, 16, 16, 12);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    // Gives three lines, at y 19, 22 and 25, inside the sheet's 16 to 28.
    for (int y = 19; y <= 25; y += 3)
        p.drawLine(14, y, 26, y);
    if (kind == DragPointerKind::Drop) {
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(18, 8, 22, 12);
        p.drawLine(22, 12, 30, 2);
    } else if (kind == DragPointerKind::NoDrop) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(24, 8), 6, 6);
        p.drawLine(20, 4, 28, 12);
    }
    return pixmap;
}

} // namespace

QPixmap DragPointer(DragPointerKind kind) {
    return Draw(kind);
}

} // namespace lists
