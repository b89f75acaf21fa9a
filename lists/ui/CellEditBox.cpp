/*
 * Connects a list widget to its CellEditor: key, mouse and focus events go in, and the editor
 * calls back through the CellEditView methods to measure cells, place the box and read its text.
 * Positions cross that interface in twips and become pixels only when the box is placed. One box
 * is created hidden and reused for each edit. BoxText() depends on the texts ShowBox() remembered
 * when it filled the box.
 */
#include "lists/ui/CellEditBox.h"

#include "lists/ui/ListViewModel.h"
#include "lists/ui/ListViewWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace lists {

CellEditBox::CellEditBox(ListViewWidget& widget, std::function<EditEnv()> env, int listKind,
                         const std::array<bool, 2>* updateMode, std::function<void()> touched)
    : QObject(&widget), widget(widget), box(new QLineEdit(&widget)) {
    box->setObjectName(QStringLiteral("TXTEDIT"));
    box->hide();
    box->installEventFilter(this);
    // The editor takes the store by reference, so the widget must already have one;
    // AttachCellEditor() checks this first.
    editor = std::make_unique<CellEditor>(*widget.List(), *this, std::move(env), listKind, updateMode,
                                          std::move(touched));
    connect(&widget, &ListViewWidget::MousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { editor->MouseDown(x, y); });
    connect(&widget, &ListViewWidget::RowDoubleClicked, this, [this](int, int) { editor->EditListView(0); });
    connect(&widget, &ListViewWidget::KeyPressed, this, [this](QKeyEvent* event) {
        // Keys that produce no text are passed over; of the others, only the first character
        // reaches the editor.
        const QString text = event->text();
        if (text.isEmpty() || !this->widget.List())
            return;
        if (editor->EditListViewKeyCode(text.at(0).unicode()))
            event->accept();
    });
}

CellEditBox::~CellEditBox() {
    // The box's parent is the list widget, so deleting this object alone leaves the box in place.
    box->removeEventFilter(this);
}

int CellEditBox::ColumnLeft(int col) const {
    return widget.ColumnLeftTwips(col);
}

int CellEditBox::ColumnWidth(int col) const {
    return widget.ColumnWidthTwips(col);
}

int CellEditBox::RowTop(int row) const {
    return widget.RowTopTwips(row);
}

int CellEditBox::RowHeight(int row) const {
    return widget.RowHeightTwips(row);
}

int CellEditBox::ListWidth() const {
    return widget.width() * TwipsPerPixel;
}

void CellEditBox::ShowBox(const EditBoxPlacement& p) {
    // A row lower than the line edit's minimum gets a taller box, which then reaches past the
    // row's bottom edge.
    box->setGeometry(p.left / TwipsPerPixel, p.top / TwipsPerPixel, p.width / TwipsPerPixel,
                     std::max(p.height / TwipsPerPixel, box->minimumSizeHint().height()));
    box->setText(p.text);
    shownText = box->text();
    // With keepText an untouched box gives back its own version of the text; otherwise it gives
    // back the exact text passed in.
    cellText = p.keepText ? shownText : p.text;
    if (p.selectAll)
        box->selectAll();
    else
        box->end(false);
    box->show();
    box->raise();
    box->setFocus(Qt::OtherFocusReason);
}

void CellEditBox::HideBox() {
    box->hide();
}

QString CellEditBox::BoxText() const {
    const QString text = box->text();
    // Typing something and then restoring the shown text also counts as untouched.
    return text == shownText ? cellText : text;
}

void CellEditBox::FocusList() {
    widget.setFocus(Qt::OtherFocusReason);
}

void CellEditBox::ScrollIntoView(int row) {
    if (row >= 0 && row < widget.Model()->rowCount())
        widget.scrollTo(widget.Model()->index(row, 0));
}

bool CellEditBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        EditKey k = EditKey::Other;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            k = EditKey::Enter;
        else if (key->key() == Qt::Key_Escape)
            k = EditKey::Escape;
        const Qt::KeyboardModifiers m = key->modifiers();
        const int shift = (m & Qt::ShiftModifier ? ShiftModifier : 0) +
                          (m & Qt::ControlModifier ? CtrlModifier : 0) +
                          (m & Qt::AltModifier ? AltModifier : 0);
        // A key the editor handles is swallowed here; any other goes on to the line edit as
        // ordinary typing.
        if (editor->EditKeyCode(k, shift)) {
            key->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // A menu opening (by the mouse or by Alt into the menu bar) takes the focus only while it is
        // open: the edit goes on when it closes.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A focus loss while no edit is open must not end one, hence the BoxOpen() check.
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && editor->BoxOpen())
            editor->BoxLostFocus();
        return false;
    }
    return QObject::eventFilter(watched, event);
}

CellEditBox* AttachCellEditor(ListViewWidget& widget, std::function<EditEnv()> env, int listKind,
                              const std::array<bool, 2>* updateMode, std::function<void()> touched) {
    if (!widget.List())
        return nullptr;
    return new CellEditBox(widget, std::move(env), listKind, updateMode, std::move(touched));
}

} // namespace lists
