#include "lists/ui/InputHelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace lists {
namespace {

// An editable box's list scrolls with a scroll bar when longer than the screen.
class EditableComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QComboBox::showPopup();
    }
};

bool IsMultiLine(const QWidget& box) {
    return qobject_cast<const QPlainTextEdit*>(&box) || qobject_cast<const QTextEdit*>(&box);
}

// Disabling the focused control moves the focus to the next one in the tab order at once.
void MoveFocusOn(QWidget& box) {
    box.setEnabled(false);
    box.setEnabled(true);
}

} // namespace

void ReturnControl(QWidget& box, int keyAscii) {
    if (keyAscii == 13 && !IsMultiLine(box))
        MoveFocusOn(box);
}

void ComboReturnControl(QComboBox& box, int keyAscii) {
    if (keyAscii == 13)
        MoveFocusOn(box);
}

void MakeSelection(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(&box))
        rich->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(&box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

QComboBox* NewEditableComboBox(QWidget* parent) {
    auto* box = new EditableComboBox(parent);
    // A window holds dozens of these boxes: the edit line is given a placeholder completer so that the
    // box makes no completion model of its own (the boxes complete nothing), and the drop-down list is
    // made when first opened instead of with the box.
    auto* line = new QLineEdit(box);
    const QPointer<QCompleter> placeholder = new QCompleter(line);
    line->setCompleter(placeholder);
    box->setLineEdit(line);
    box->setCompleter(nullptr);
    delete placeholder.data();
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

void SetTextShowingStart(QLineEdit& box, const QString& text) {
    box.setText(text);
    box.setCursorPosition(0);
}

void SetEditTextShowingStart(QComboBox& box, const QString& text) {
    box.setEditText(text);
    if (QLineEdit* line = box.lineEdit())
        line->setCursorPosition(0);
}

} // namespace lists
