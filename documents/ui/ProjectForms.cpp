/*
 * Builds a project window from a layout table and keeps it working as the user types, moves the
 * focus and resizes it. Build makes frames first, then the controls inside them, ties the fields
 * to the form data through the binder and files the widgets under a key of type, index and array;
 * later code finds them through that key and must expect null. ConnectHandlers then adds the event
 * filter and the button actions, which call out through hooks. A resize or a new program mode
 * leads to LayOut, which works in twips, moves the widgets and finally sizes the scrolled canvas.
 */
#include "documents/ui/ProjectForms.h"

#include "documents/WindowLayouts.h"
#include "lists/ui/InputHelpers.h"
#include "lists/ui/ListViewWidget.h"
#include "platform/Twips.h"
#include "platform/ui/WindowFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {
namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;
using project::ControlSpec;
using project::ControlType;
using project::ProjectWindowKind;

QRect ToPixels(const QRect& twips) {
    return {TwipsToPixels(twips.left()), TwipsToPixels(twips.top()), TwipsToPixels(twips.width()),
            TwipsToPixels(twips.height())};
}

// A control takes the window's font. Most inherit it already; setting it on each would send every one
// a font change, which is the larger part of making a window.
void TakeFont(QWidget& w, const QFont& font) {
    if (w.font() != font)
        w.setFont(font);
}

// Locked, skipped by Tab, button-face background and dark grey text: computed or copied values.
void ApplyReadOnlyLook(QWidget& w) {
    if (auto* line = qobject_cast<QLineEdit*>(&w))
        line->setReadOnly(true);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&w))
        plain->setReadOnly(true);
    // A click can still focus the field, so its text can be selected and copied, while Tab passes
    // it by.
    w.setFocusPolicy(Qt::ClickFocus);
    QPalette p = w.palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    p.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
    w.setPalette(p);
}

} // namespace

// The binder works on the form data of the same kind that Build lays out. Build comes last because
// it needs kind, data and the binder ready.
ProjectForm::ProjectForm(ProjectWindowKind k, project::ProjectData& d,
                         std::function<void(project::FieldKind, int)> fieldEdited, QWidget* parent)
    : QWidget(parent), kind(k), data(d), binder(d.Form(k), std::move(fieldEdited), this) {
    Build();
}

void ProjectForm::Build() {
    const project::FormLayout& layout = project::LayoutOf(kind);
    project::FormData& fields = data.Form(kind);
    setWindowTitle(layout.caption);
    // The designed places fit captions in an 8-point sans-serif font.
    setFont(platform::DesignedPlacesFont());
    // The designed window is the canvas; a smaller window scrolls over it.
    scroll = new QScrollArea(this);
    // The scroll area is left at its default of not resizing its widget, so the canvas keeps the
    // size that Build and LayOut give it.
    scroll->setFrameShape(QFrame::NoFrame);
    canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setFont(font());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    QVector<QWidget*> frames;
    // A frame may sit inside another one, named by its place in the list. The parent must
    // therefore come earlier in the layout, since frames holds just those already made.
    for (const project::FrameSpec& layoutItem : layout.frames) {
        QWidget* container = layoutItem.parent >= 0 ? frames[layoutItem.parent] : canvas;
        QWidget* frame = nullptr;
        if (layoutItem.border) {
            auto* box = new QGroupBox(layoutItem.caption, container);
            frame = box;
        } else {
            frame = new QFrame(container);
        }
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(layoutItem.index));
        TakeFont(*frame, font());
        frame->setGeometry(ToPixels(layoutItem.rect));
        // The frame may end up larger than designed here, which is why the canvas extent is later
        // taken from real geometries.
        platform::GrowToCaption(*frame);
        frames.append(frame);
    }

    QSize extent(TwipsToPixels(layout.size.width()), TwipsToPixels(layout.size.height()));
    for (const ControlSpec& layoutItem : layout.controls) {
        QWidget* container = layoutItem.frame >= 0 ? frames[layoutItem.frame] : canvas;
        QWidget* w = nullptr;
        switch (layoutItem.type) {
        case ControlType::Text: {
            auto* box = new QLineEdit(container);
            binder.BindText(layoutItem.index, box);
            w = box;
            break;
        }
        case ControlType::MultiLineText: {
            auto* box = new QPlainTextEdit(container);
            // Tab leaves the box instead of typing a tab character, which keeps the designed tab
            // order usable.
            box->setTabChangesFocus(true);
            binder.BindText(layoutItem.index, box);
            w = box;
            break;
        }
        case ControlType::Combo: {
            auto* box = lists::NewEditableComboBox(container);
            binder.BindCombo(layoutItem.index, box);
            w = box;
            break;
        }
        case ControlType::List: {
            // A list without a designed place gets no widget at all. ListWidget then returns null
            // for its index, although the form data still counts the list, so loops over ListCount
            // must test the widget.
            if (layoutItem.rect.isEmpty())
                continue;
            auto* list = new lists::ListViewWidget(container);
            // The widget shows the list object held by the form data. Settings such as the hidden
            // selection are made on that object, and the widget is then told to repaint.
            list->SetListView(fields.List(layoutItem.index));
            w = list;
            break;
        }
        case ControlType::Check: {
            auto* box = new QCheckBox(layoutItem.caption, container);
            binder.BindCheck(layoutItem.index, box);
            w = box;
            break;
        }
        case ControlType::RichText: {
            auto* box = new QTextEdit(container);
            // The box shows the project's working copy; typing into it is an edit of the project.
            box->setDocument(&data.ShownDocument());
            // The document belongs to the project data and is also filled by loading, so a change
            // counts as a user's edit only when no load is running and characters were removed or
            // added. The box is the connection's context, which ends it when the box is destroyed.
            connect(&data.ShownDocument(), &QTextDocument::contentsChange, box,
                    [this](int, int removed, int added) {
                        if (!data.LoadingShownDocument() && (removed || added))
                            binder.UserEditedTextDocument();
                    });
            w = box;
            break;
        }
        case ControlType::Button:
            w = new QPushButton(layoutItem.caption, container);
            break;
        case ControlType::Label:
            w = new QLabel(layoutItem.caption, container);
            break;
        }
        // The desktop may give buttons and labels a font of their own; the window's is the one measured.
        TakeFont(*w, font());
        w->setGeometry(ToPixels(layoutItem.rect));
        // Captions take at least the room their text needs.
        platform::GrowToCaption(*w);
        // Read after the control has grown to its caption, so that the caption and unit labels
        // beside it line up with the final size and not the designed one.
        const QRect px = w->geometry();
        w->setObjectName(QStringLiteral("%1_%2").arg(int(layoutItem.type)).arg(layoutItem.index));
        if (layoutItem.readOnlyLook)
            ApplyReadOnlyLook(*w);
        // The array is part of the key because indexes repeat between control arrays: Form3 has a
        // button 0 in array 1 and another in array 2.
        controls.insert(Key(layoutItem.type, layoutItem.index, layoutItem.array), w);

        // These three types draw their caption themselves; a separate label would show the text
        // twice.
        const bool hasOwnCaption = layoutItem.type == ControlType::Check ||
                                   layoutItem.type == ControlType::Button ||
                                   layoutItem.type == ControlType::Label;
        if (!hasOwnCaption && !layoutItem.caption.isEmpty()) {
            auto* label = new QLabel(layoutItem.caption, container);
            TakeFont(*label, font());
            label->setBuddy(w);
            const int textWidth = label->sizeHint().width();
            if (layoutItem.labelAbove) {
                label->setGeometry(px.left(), px.top() - label->sizeHint().height() - 1, textWidth,
                                   label->sizeHint().height());
            } else {
                // The designed gap gives way to a caption that would not fit otherwise.
                const int gap = textWidth + TwipsToPixels(60) <= px.left() ? TwipsToPixels(60) : 1;
                // The label ends just before the field and is cut at the container's edge. With a
                // usual gap of 4 pixels, a 50-pixel caption and a field at 52, 54 does not fit, so
                // the gap is 1, right is 51 and the label starts at 1. With the field at 40 the
                // label starts at 0 and is 39 wide.
                const int right = px.left() - gap;
                label->setGeometry(std::max(0, right - textWidth), px.top(), std::min(textWidth, right),
                                   px.height());
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            labels.insert(Key(layoutItem.type, layoutItem.index, layoutItem.array), label);
        }
        if (!layoutItem.unitLabel.isEmpty()) {
            auto* unit = new QLabel(layoutItem.unitLabel, container);
            TakeFont(*unit, font());
            // Kept for text fields so that SetCurrencyLabels can find them by field index; other
            // units stay as designed.
            if (layoutItem.type == ControlType::Text)
                unitLabels.insert(layoutItem.index, unit);
            // QRect's right is the last pixel inside the rectangle, so the 1 steps past the field
            // before the gap is added.
            unit->setGeometry(px.right() + 1 + TwipsToPixels(45), px.top(), unit->sizeHint().width(),
                              px.height());
            unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    // A caption with an access key takes the user to the first field after it.
    QLabel* pendingBuddy = nullptr;
    // A second pass, because a label's field comes later in the layout and may not exist when the
    // label is made. If two such labels come before a field, the later one gets it; fields outside
    // the tab order or with the read-only look are passed over.
    for (const ControlSpec& layoutItem : layout.controls) {
        QWidget* w = controls.value(Key(layoutItem.type, layoutItem.index, layoutItem.array));
        if (layoutItem.type == ControlType::Label) {
            auto* label = qobject_cast<QLabel*>(w);
            if (label && layoutItem.caption.contains(QLatin1Char('&')))
                pendingBuddy = label;
        } else if (pendingBuddy && w && layoutItem.tabOrder >= 0 && !layoutItem.readOnlyLook) {
            pendingBuddy->setBuddy(w);
            pendingBuddy = nullptr;
        }
    }
    for (QWidget* frame : frames) {
        // A nested frame's geometry is relative to its parent, so only frames lying directly on
        // the canvas can widen the extent.
        if (frame->parentWidget() == canvas)
            extent = extent.expandedTo(QSize(frame->geometry().right() + 1, frame->geometry().bottom() + 1));
    }
    // Stored before the resize at the end, since LayOut reads both the frames and the extent.
    frameWidgets = frames;
    designExtent = extent;
    canvas->resize(extent);
    scroll->setWidget(canvas);

    // Tab moves through the fields in the designed order.
    QWidget* previous = nullptr;
    for (const ControlSpec* layoutItem : layout.TabChain()) {
        // Control looks in the default array. Buttons live in numbered arrays, so they are looked
        // up again with their own array number.
        QWidget* w = Control(layoutItem->type, layoutItem->index);
        if (layoutItem->type == ControlType::Button)
            w = controls.value(Key(layoutItem->type, layoutItem->index, layoutItem->array));
        // A list that got no widget is left out, and the chain joins its neighbours directly.
        if (!w)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    resize(extent);
    ConnectHandlers();
}

// Called once, at the end of Build, because it walks the finished controls map. The hooks are
// tested at the moment of use, so the owner may set them after the window is made.
void ProjectForm::ConnectHandlers() {
    using namespace project;
    // Fields: Enter to the next field, the whole text selected on entry, the lists' highlighting.
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        // The key holds the type above bit 40, so the type can be read back without asking the
        // widget.
        const auto type = ControlType(it.key() >> 40);
        if (type == ControlType::Text || type == ControlType::MultiLineText || type == ControlType::Combo ||
            type == ControlType::List)
            it.value()->installEventFilter(this);
        // The filter goes on the inner line edit as well, because key presses may reach it and not
        // the box around it.
        if (auto* combo = qobject_cast<QComboBox*>(it.value()); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
    // Rows are dragged between the lists of the first two windows; the window itself must see them.
    setAcceptDrops(kind == ProjectWindowKind::Form1 || kind == ProjectWindowKind::Form2);
    switch (kind) {
    case ProjectWindowKind::Form2:
        for (int k = 0; k < 2; ++k) {
            if (auto* check = qobject_cast<QCheckBox*>(Control(ControlType::Check, k)))
                connect(check, &QCheckBox::clicked, this, [this, k] {
                    // The list gets the focus, its row shown again, and its focus handler takes the tick.
                    if (lists::ListViewWidget* list = ListWidget(k)) {
                        list->setFocus(Qt::OtherFocusReason);
                        // Called directly as well, because a list that already has the focus gets
                        // no new focus event and the changed tick would go unnoticed.
                        ListFocused(k);
                    }
                });
        }
        break;
    case ProjectWindowKind::Form3:
        if (auto* compute = qobject_cast<QPushButton*>(controls.value(Key(ControlType::Button, 0, 1))))
            connect(compute, &QPushButton::clicked, this, [this] {
                if (hooks.computeCardFigures)
                    hooks.computeCardFigures();
            });
        // The three buttons open picture kinds 2 to 4: button 1 asks for kind 3.
        for (int k = 0; k < 3; ++k) {
            if (auto* button = qobject_cast<QPushButton*>(controls.value(Key(ControlType::Button, k, 2))))
                connect(button, &QPushButton::clicked, this, [this, k] {
                    if (hooks.openPictureEditor)
                        hooks.openPictureEditor(k + 2);
                });
        }
        break;
    case ProjectWindowKind::Form4: {
        // The same three pictures for this card are kinds 5 to 7, so button 0 asks for kind 5.
        for (int k = 0; k < 3; ++k) {
            if (auto* button = qobject_cast<QPushButton*>(controls.value(Key(ControlType::Button, k, 1))))
                connect(button, &QPushButton::clicked, this, [this, k] {
                    if (hooks.openPictureEditor)
                        hooks.openPictureEditor(k + 5);
                });
        }
        // A ticked box means the card uses the property card's picture: its own button is off, also
        // when a project file sets the tick.
        const auto follow = [this](int k) {
            if (QWidget* button = controls.value(Key(ControlType::Button, k, 1)))
                button->setEnabled(data.form4.Check(k) == 0);
        };
        // Listens to the form data and not to the check box, so a value set by code is followed
        // too. A check without a picture button of the same index finds null and changes nothing.
        connect(&data.form4, &FormData::FieldChanged, this, [follow](FieldKind fieldKind, int index) {
            if (fieldKind == FieldKind::Check)
                follow(index);
        });
        // Sets the starting state, since the signal comes only with later changes.
        follow(Form4Check::KaytaSivukuvaa);
        follow(Form4Check::KaytaPoikkileikkauskuvaa);
        break;
    }
    case ProjectWindowKind::Form1:
        break;
    }
}

// The indexes are those of Form3's text fields and the kind is not checked here, so call this on
// that window. A field without a unit label is skipped.
void ProjectForm::SetCurrencyLabels(const QString& currency, const QString& perArea) {
    using namespace project::Form3Text;
    for (int money : {ArvioKokoSilta, ToteumaKokoSilta, ArvioYhteiskustannus, ToteumaYhteiskustannus,
                      ArvioPaallysrakenne, ToteumaPaallysrakenne})
        if (QLabel* label = unitLabels.value(money))
            label->setText(currency);
    for (int per : {ArvioPerAla, ToteumaPerAla})
        if (QLabel* label = unitLabels.value(per))
            label->setText(perArea);
}

// Also keeps Form2's tick boxes in step. When list 1 gets the focus, box 0 is disabled, box 1 is
// enabled and the update mode for list 1 follows its stored tick.
void ProjectForm::ListFocused(int list) {
    // The focused list keeps its selection shown; the others show theirs only while focused.
    for (int k = 0; k < data.Form(kind).ListCount(); ++k) {
        if (lists::ListView* l = data.Form(kind).List(k))
            l->SetHideSelection(k != list);
        // The selection setting changed on the list object, so the viewport is repainted to show
        // it.
        if (lists::ListViewWidget* w = ListWidget(k))
            w->viewport()->update();
    }
    if (kind == ProjectWindowKind::Form2) {
        for (int k = 0; k < 2; ++k) {
            if (QWidget* check = Control(ControlType::Check, k))
                check->setEnabled(k == list);
        }
        if (hooks.setUpdateMode)
            hooks.setUpdateMode(list, data.form2.Check(list) != 0);
    }
}

void ProjectForm::FieldFocused(QWidget* field) {
    for (int k = 0; k < data.Form(kind).ListCount(); ++k) {
        if (lists::ListView* l = data.Form(kind).List(k))
            l->SetHideSelection(true);
    }
    // Entering a field selects its whole text, after the click that entered it has placed the caret.
    const bool textBox = qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field);
    if (textBox && (kind == ProjectWindowKind::Form1 || kind == ProjectWindowKind::Form3)) {
        // The selection runs on the next turn of the event loop, when the field may be gone or
        // have lost the focus. The guarded pointer and the focus test keep it from touching a
        // deleted field or selecting text in one already left.
        QPointer<QWidget> target = field;
        QTimer::singleShot(0, this, [target] {
            if (target && target->hasFocus())
                lists::MakeSelection(*target);
        });
    }
}

// Watches without taking events, except for Enter in a field. Lists and their edit boxes are
// handled first and return false, so they still receive their own events.
bool ProjectForm::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // An editable drop-down's line edit stands for its box.
    QWidget* control = qobject_cast<QComboBox*>(widget->parentWidget()) ? widget->parentWidget() : widget;
    if (auto* list = qobject_cast<lists::ListViewWidget*>(control)) {
        for (int k = 0; k < data.Form(kind).ListCount(); ++k) {
            if (ListWidget(k) != list)
                continue;
            if (event->type() == QEvent::FocusIn) {
                ListFocused(k);
                // The list's in-place edit box limits its keys too, so it reports its focus here.
                if (QLineEdit* box = list->findChild<QLineEdit*>(QStringLiteral("TXTEDIT")))
                    box->installEventFilter(this);
            } else if (event->type() == QEvent::FocusOut && kind == ProjectWindowKind::Form2 &&
                       hooks.setUpdateMode) {
                // The mode goes off whenever the list loses the focus, also to its own edit box.
                // That box's focus event follows and turns the mode on again if the list is
                // ticked.
                hooks.setUpdateMode(k, false);
            }
        }
        return false;
    }
    if (auto* list = qobject_cast<lists::ListViewWidget*>(widget->parentWidget());
        list && widget->objectName() == u"TXTEDIT") {
        for (int k = 0; k < data.Form(kind).ListCount(); ++k) {
            if (ListWidget(k) != list || kind != ProjectWindowKind::Form2 || !hooks.setUpdateMode)
                continue;
            if (event->type() == QEvent::FocusIn)
                hooks.setUpdateMode(k, data.form2.Check(k) != 0);
            else if (event->type() == QEvent::FocusOut)
                hooks.setUpdateMode(k, false);
        }
        return false;
    }
    // Events from a combo's inner line edit are left out here, as control is then the box and not
    // the widget.
    if (event->type() == QEvent::FocusIn && control == widget) {
        FieldFocused(control);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                // Returning true afterwards keeps the key from the field itself. A multi-line box
                // is not handled, so Enter still starts a new line there.
                lists::ComboReturnControl(*combo, 13);
                return true;
            }
            if (qobject_cast<QLineEdit*>(control)) {
                lists::ReturnControl(*control, 13);
                return true;
            }
        }
    }
    return false;
}

// Focuses the list a drag started from, if it is one of this window's. A drag from another program
// has no source object, and a list of another window matches none here; both are ignored.
void ProjectForm::DraggedOverWindow(QObject* source) {
    auto* list = qobject_cast<lists::ListViewWidget*>(source);
    if (!list)
        return;
    for (int k = 0; k < data.Form(kind).ListCount(); ++k) {
        if (ListWidget(k) == list) {
            list->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ProjectForm::dragEnterEvent(QDragEnterEvent* event) {
    // The window is a drop target only so that it sees the drag; it never takes the rows.
    DraggedOverWindow(event->source());
    event->ignore();
}

void ProjectForm::SetProgramMode(int mode) {
    // Form2's layout depends on the mode, so the window is laid out again at its present size.
    programMode = mode;
    LayOut(PixelsToTwips(width()), PixelsToTwips(height()));
}

// The window's own size, not its scroll area's: a hidden window lays its children out only later.
void ProjectForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut(PixelsToTwips(event->size().width()), PixelsToTwips(event->size().height()));
}

// Takes the window's size in twips and rounds each result to the nearest pixel. The move helpers
// change one coordinate and keep the other, and a missing widget is skipped.
void ProjectForm::LayOut(double w, double h) {
    const auto px = [](double twips) { return int(std::lround(twips / platform::TwipsPerPixel)); };
    const auto place = [&](QWidget* widget, const QRectF& r) {
        if (widget)
            widget->setGeometry(px(r.left()), px(r.top()), px(r.width()), px(r.height()));
    };
    const auto moveLeft = [&](QWidget* widget, double left) {
        if (widget)
            widget->move(px(left), widget->y());
    };
    const auto moveTop = [&](QWidget* widget, double top) {
        if (widget)
            widget->move(widget->x(), px(top));
    };
    const auto twips = [](int pixels) { return double(PixelsToTwips(pixels)); };
    switch (kind) {
    case ProjectWindowKind::Form1: {
        QWidget* bridge = frameWidgets.value(0);
        QWidget* authors = frameWidgets.value(1);
        if (!bridge || !authors)
            break;
        // The calculation needs the bridge frame's width and the authors frame's top as they are
        // now, so they are read before either is moved.
        const Form1Layout l = LayOutForm1(w, h, twips(bridge->width()), twips(authors->y()));
        moveLeft(bridge, std::max(0.0, l.bridgeFrameLeft));
        // Without a computed frame, the authors frame and its two lists keep their places, while
        // the contractor's column below is still moved.
        if (l.authorsFrame) {
            place(authors, *l.authorsFrame);
            place(ListWidget(project::Form1List::MuutoksetSuunnittelija), l.designerChanges);
            place(ListWidget(project::Form1List::MuutoksetUrakoitsija), l.contractorChanges);
        }
        // The contractor's captions share one left edge, their fields a second and the dates a
        // third, so the column moves as a whole.
        moveLeft(Control(ControlType::Label, 27), l.contractorLabelLeft);
        for (int combo : {project::Form1Combo::LaatiUrakoitsija, project::Form1Combo::TarkastiUrakoitsija}) {
            moveLeft(LabelOf(ControlType::Combo, combo), l.contractorLabelLeft);
            moveLeft(Control(ControlType::Combo, combo), l.contractorFieldLeft);
        }
        moveLeft(LabelOf(ControlType::MultiLineText, project::Form1Text::YritysUrakoitsija),
                 l.contractorLabelLeft);
        moveLeft(Control(ControlType::MultiLineText, project::Form1Text::YritysUrakoitsija),
                 l.contractorFieldLeft);
        moveLeft(Control(ControlType::Label, 15), l.contractorDateLeft);
        for (int combo :
             {project::Form1Combo::PvmLaatiUrakoitsija, project::Form1Combo::PvmTarkastiUrakoitsija})
            moveLeft(Control(ControlType::Combo, combo), l.contractorDateLeft);
        break;
    }
    case ProjectWindowKind::Form2: {
        // No result means there is nothing to place at this size. The controls stay where they
        // were, and the steps after the switch still run.
        const auto l = LayOutForm2(w, h, programMode);
        if (!l)
            break;
        moveTop(LabelOf(ControlType::List, 0), l->quantitiesLabelTop);
        place(ListWidget(0), l->quantities);
        moveTop(LabelOf(ControlType::List, 1), l->requirementsLabelTop);
        moveTop(Control(ControlType::Check, 1), l->requirementsCheckTop);
        place(ListWidget(1), l->requirements);
        moveTop(LabelOf(ControlType::RichText, 0), l->textLabelTop);
        place(TextDocumentBox(), l->textDocument);
        break;
    }
    case ProjectWindowKind::Form3:
        // In a window narrower than the frame the centred position may be negative; it is held at
        // 0, so that the frame's left side stays within reach of scrolling.
        if (QWidget* frame = frameWidgets.value(0))
            moveLeft(frame, std::max(0.0, CentredLeft(w, twips(frame->width()))));
        break;
    case ProjectWindowKind::Form4: {
        if (QWidget* frame = frameWidgets.value(0))
            moveLeft(frame, std::max(0.0, CentredLeft(w, twips(frame->width()))));
        const auto l = LayOutForm4(w, h);
        if (!l)
            break;
        place(ListWidget(0), l->chambers);
        moveTop(LabelOf(ControlType::MultiLineText, project::Form4Text::Huom), l->remarksLabelTop);
        place(Control(ControlType::MultiLineText, project::Form4Text::Huom), l->remarks);
        break;
    }
    }
    // Must follow the placing, because it compares captions with the controls' new positions.
    KeepCaptionsClear();
    // The canvas fills the client area, or scrolls when the area is smaller than the design.
    QSize needed = designExtent.expandedTo(QSize(px(w), px(h)));
    if (kind != ProjectWindowKind::Form3)
        needed.setWidth(std::max(designExtent.width(), px(w)));
    // Each direction takes the larger of design and window. A design of 800 by 600 in a window of
    // 1000 by 500 gives 1000 by 600, which scrolls downwards.
    canvas->resize(needed);
}

// A caption that reaches into the control below it (a list placed by the window's size) moves up by
// the overlap, so its text never touches the control's frame.
void ProjectForm::KeepCaptionsClear() {
    QList<QLabel*> captions = labels.values();
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        if (ControlType(it.key() >> 40) == ControlType::Label)
            captions.append(qobject_cast<QLabel*>(it.value()));
    }
    for (QLabel* caption : captions) {
        if (!caption || !caption->parentWidget())
            continue;
        // Only siblings are compared, since their coordinates share one origin. Labels and group
        // boxes are passed over.
        for (QObject* o : caption->parentWidget()->children()) {
            auto* below = qobject_cast<QWidget*>(o);
            if (!below || below == caption || qobject_cast<QLabel*>(below) || qobject_cast<QGroupBox*>(below))
                continue;
            const QRect c = caption->geometry();
            const QRect b = below->geometry();
            // A control counts when its top lies below the caption's top but within its height and
            // the two overlap sideways. A caption at 100, 16 high, over a list at 110 moves to 94.
            // A field beside its caption has the same top and does not match.
            if (b.top() > c.top() && b.top() <= c.bottom() && b.left() <= c.right() && c.left() <= b.right())
                caption->move(c.left(), std::max(0, b.top() - c.height()));
        }
    }
}

// Finds controls of the default array and returns null for one that was not built; buttons in
// numbered arrays need the full key.
QWidget* ProjectForm::Control(ControlType type, int index) const {
    return controls.value(Key(type, index));
}

lists::ListViewWidget* ProjectForm::ListWidget(int index) const {
    return qobject_cast<lists::ListViewWidget*>(Control(ControlType::List, index));
}

// Finds the caption made beside a control, not a Label control of the layout, which Control
// returns.
QLabel* ProjectForm::LabelOf(ControlType type, int index) const {
    return labels.value(Key(type, index));
}

void ProjectForm::ShowTextDocumentName() {
    if (QLabel* label = LabelOf(ControlType::RichText, 0))
        label->setText(data.ShownDocumentName());
}

QTextEdit* ProjectForm::TextDocumentBox() const {
    return qobject_cast<QTextEdit*>(Control(ControlType::RichText, 0));
}

// Form4 leaves the switch and is made by the last line, so the function returns a window on every
// path. No parent is passed, so the caller must place or delete the window.
ProjectForm* CreateProjectForm(ProjectWindowKind kind, project::ProjectData& data,
                               std::function<void(project::FieldKind, int)> fieldEdited) {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return new Form1(data, std::move(fieldEdited));
    case ProjectWindowKind::Form2:
        return new Form2(data, std::move(fieldEdited));
    case ProjectWindowKind::Form3:
        return new Form3(data, std::move(fieldEdited));
    case ProjectWindowKind::Form4:
        break;
    }
    return new Form4(data, std::move(fieldEdited));
}

} // namespace documents
