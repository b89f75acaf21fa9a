/*
 * Locks controls against editing while they stay enabled and readable. ApplyControlStates finds
 * the form's widget for each state and hands it to SetLocked, which sets read-only mode, clears
 * the selection and changes the look. The lock itself is a dynamic property on the widget:
 * ControlLocked reads it, and the event filter on drop-downs asks for it at each event. Lists take
 * a separate path that changes their focus and background only.
 */
#include "documents/ui/FieldLocks.h"

#include "documents/ui/ProjectForms.h"
#include "lists/ui/ListViewWidget.h"
#include "project/ControlLocks.h"
#include "project/EnableRules.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

namespace documents {
namespace {

// A widget without this property reads as false, so a control counts as unlocked until it is first
// locked.
const char* LockedProperty = "orivekLocked";

// A locked drop-down takes no text and opens no list: mouse, wheel and editing keys stop here.
class ComboLock : public QObject {
public:
    using QObject::QObject;
    // Returning true stops the event before the drop-down sees it. As the lock is asked for each
    // time, the filter can stay installed after unlocking.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || !ControlLocked(*combo))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            // Tab and Shift+Tab pass, so the keyboard can still leave a locked drop-down.
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        default:
            return false;
        }
    }
};

// The button face behind a locked control; the window background back when the lock goes.
void SetBackground(QWidget& w, bool buttonFace, QPalette& p) {
    // No earlier colour is saved: unlocking takes the base colour of the style's standard palette.
    // Only p changes here, and the caller has to set it on the widget.
    const QPalette standard = w.style() ? w.style()->standardPalette() : QPalette();
    p.setColor(QPalette::Base, buttonFace ? p.color(QPalette::Button) : standard.color(QPalette::Base));
}

void SetLook(QWidget& w, const project::FieldLook& look) {
    // Without a tab stop the control still takes focus by a click.
    w.setFocusPolicy(look.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette p = w.palette();
    const QPalette standard = w.style() ? w.style()->standardPalette() : QPalette();
    SetBackground(w, look.buttonFaceBackground, p);
    // A foreground in the look wins. Without one, a control with the button face keeps its present
    // text colour, and one without it goes back to the standard colour.
    if (look.foreground)
        p.setColor(QPalette::Text, QColor::fromRgb(*look.foreground));
    else if (!look.buttonFaceBackground)
        p.setColor(QPalette::Text, standard.color(QPalette::Text));
    w.setPalette(p);
}

void SetLocked(QWidget& control, bool locked) {
    // A repeated call changes nothing, so the user's selection survives when the same states are
    // applied again. It also means that unlocking a control that was never locked does not touch
    // its look.
    if (ControlLocked(control) == locked)
        return;
    control.setProperty(LockedProperty, locked);
    // Single-line and plain multi-line boxes both keep this type; the rich text and drop-down
    // branches replace it. It only selects the look at the end.
    project::FieldType type = project::FieldType::TextBox;
    if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        line->setReadOnly(locked);
        line->deselect();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        plain->setReadOnly(locked);
        // textCursor returns a copy, so the cleared selection takes effect only when the cursor is
        // set back.
        QTextCursor c = plain->textCursor();
        c.clearSelection();
        plain->setTextCursor(c);
    } else if (auto* rich = qobject_cast<QTextEdit*>(&control)) {
        type = project::FieldType::RichTextBox;
        rich->setReadOnly(locked);
        QTextCursor c = rich->textCursor();
        c.clearSelection();
        rich->setTextCursor(c);
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        type = project::FieldType::ComboBox;
        if (combo->lineEdit()) {
            combo->lineEdit()->setReadOnly(locked);
            combo->lineEdit()->deselect();
        }
        // The second property marks that the filter is in place; without it each change of the
        // lock would install another one. The filter is a child of the drop-down and is deleted
        // with it.
        if (!combo->property("orivekLockFilter").toBool()) {
            combo->installEventFilter(new ComboLock(combo));
            if (combo->lineEdit())
                combo->lineEdit()->installEventFilter(new ComboLock(combo));
            combo->setProperty("orivekLockFilter", true);
        }
    }
    SetLook(control, locked ? project::LockedFieldLook(type) : project::UnlockedFieldLook(type));
}

} // namespace

bool ControlLocked(const QWidget& control) {
    return control.property(LockedProperty).toBool();
}

void DisableControl(QWidget& control) {
    SetLocked(control, true);
}

void EnableControl(QWidget& control) {
    SetLocked(control, false);
}

void ApplyControlStates(ProjectForm& form, const project::ControlStates& states) {
    using project::ControlKind;
    using project::ControlType;
    project::ApplyListStates(states, form.Fields());
    for (const project::ControlState& s : states.controls) {
        QWidget* w = nullptr;
        switch (s.kind) {
        case ControlKind::Text:
            // A text index can belong to either kind of box, so the multi-line one is tried when
            // there is no single-line one.
            w = form.Control(ControlType::Text, s.index);
            if (!w)
                w = form.Control(ControlType::MultiLineText, s.index);
            break;
        case ControlKind::Combo:
            w = form.Control(ControlType::Combo, s.index);
            break;
        case ControlKind::RichText:
            // The form has one text document box, reached by index 0; other indexes leave w null.
            w = s.index == 0 ? form.TextDocumentBox() : nullptr;
            break;
        case ControlKind::List:
            // The continue below skips SetLocked, so the lock property is not set on a list and
            // ControlLocked does not report its state.
            if (auto* list = form.ListWidget(s.index)) {
                const project::ListLook look = project::ListLookFor(s.state == project::LockState::Locked);
                list->setFocusPolicy(look.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
                QPalette p = list->palette();
                SetBackground(*list, look.buttonFaceBackground, p);
                list->setPalette(p);
            }
            continue;
        }
        // A state for a control that the form does not have is passed over.
        if (w)
            SetLocked(*w, s.state == project::LockState::Locked);
    }
}

} // namespace documents
