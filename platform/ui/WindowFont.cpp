/*
 * Sets one font on a window and its controls, then makes room for captions that the designed
 * places would cut off. The growing functions measure with the control's current font, so
 * ApplyWindowFont has to run before them.
 */
#include "platform/ui/WindowFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace platform {

QFont DesignedPlacesFont() {
    QFont font = QApplication::font();
    const QString family = QStringLiteral("Liberation Sans");
    // Without the family only the size changes, and the application's own family stays.
    if (QFontDatabase::families().contains(family))
        font.setFamilies({family});
    font.setPointSize(8);
    return font;
}

void ApplyWindowFont(QWidget& window, const QFont& font) {
    window.setFont(font);
    // The search goes through all levels, so controls inside frames are reached too.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // A control that was given a font on purpose (a bold heading) keeps it.
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(font);
    }
}

void GrowToCaption(QWidget& control) {
    const QSize hint = control.sizeHint();
    // QPushButton is tested before its base class QAbstractButton; the other way round a push
    // button would never grow in height.
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (!label->wordWrap() && !label->text().isEmpty() && control.width() < hint.width())
            control.resize(hint.width(), control.height());
    } else if (qobject_cast<QPushButton*>(&control)) {
        control.resize(control.size().expandedTo(hint));
    } else if (qobject_cast<QAbstractButton*>(&control)) {
        // A check box or radio button keeps its designed height, which the next control follows closely.
        control.resize(std::max(control.width(), hint.width()), control.height());
    } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        const int needed = frame->minimumSizeHint().width();
        if (!frame->title().isEmpty() && control.width() < needed)
            control.resize(needed, control.height());
    }
}

void GrowRowToCaptions(const QList<QWidget*>& row, int gap) {
    // The right edge is exclusive, and -1 means no control yet. With gap 6, a control at x 10
    // grown to 50 wide gives 60: a next one at 62 moves to 66, one at 70 stays.
    int right = -1;
    for (QWidget* control : row) {
        GrowToCaption(*control);
        if (right >= 0 && control->x() < right + gap)
            control->move(right + gap, control->y());
        right = control->geometry().right() + 1;
    }
}

} // namespace platform
