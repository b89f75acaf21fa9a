/*
 * Carries values both ways between a FormData and the widgets bound to it. Each Bind method
 * registers its widget, connects its change signals and then fills it from the model. A change in
 * the model comes back through FieldChanged to Show, while a user's edit goes to the model first
 * and then to the userEdited callback. The showing flag keeps the two directions apart, as several
 * widget signals also fire when a program sets the value.
 */
#include "documents/ui/FieldBinder.h"

#include "lists/ui/InputHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace documents {

using project::FieldKind;

FieldBinder::FieldBinder(project::FormData& d, std::function<void(FieldKind, int)> edited, QObject* parent)
    : QObject(parent), data(d), userEdited(std::move(edited)) {
    // A new item list has no control of its own, so it is shown by refreshing the drop-down with
    // the same index. The binder holds the data by reference, so the data must outlive it.
    connect(&data, &project::FormData::FieldChanged, this, [this](FieldKind kind, int index) {
        Show(kind == FieldKind::ComboItems ? FieldKind::Combo : kind, index);
    });
}

void FieldBinder::BindText(int index, QLineEdit* box) {
    controls.insert(Key(FieldKind::Text, index), box);
    // Qt emits textEdited only for the user's typing and not for setText, so this handler needs no
    // check of showing.
    connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
        data.SetText(index, text);
        UserEdited(FieldKind::Text, index);
    });
    Show(FieldKind::Text, index);
}

void FieldBinder::BindText(int index, QPlainTextEdit* box) {
    controls.insert(Key(FieldKind::Text, index), box);
    // Unlike textEdited, textChanged also fires when Show fills the box; without the check that
    // would count as an edit.
    connect(box, &QPlainTextEdit::textChanged, this, [this, index, box] {
        if (showing)
            return;
        // The program keeps CR LF line ends in multi-line fields.
        QString text = box->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        data.SetText(index, text);
        UserEdited(FieldKind::Text, index);
    });
    Show(FieldKind::Text, index);
}

void FieldBinder::BindCombo(int index, QComboBox* box) {
    controls.insert(Key(FieldKind::Combo, index), box);
    const auto edited = [this, index, box] {
        if (showing)
            return;
        data.SetComboText(index, box->currentText());
        UserEdited(FieldKind::Combo, index);
    };
    // Whether the box is editable is read once, so it must be set before binding.
    if (box->isEditable())
        connect(box, &QComboBox::editTextChanged, this, edited);
    connect(box, &QComboBox::activated, this, edited);
    Show(FieldKind::Combo, index);
}

void FieldBinder::BindCheck(int index, QCheckBox* box) {
    controls.insert(Key(FieldKind::Check, index), box);
    connect(box, &QCheckBox::toggled, this, [this, index](bool on) {
        if (showing)
            return;
        data.SetCheck(index, on ? 1 : 0);
        UserEdited(FieldKind::Check, index);
    });
    Show(FieldKind::Check, index);
}

void FieldBinder::ShowAll() {
    // The key holds the kind in its upper 32 bits and the index in its lower ones. Going through
    // quint32 brings a negative index back unchanged.
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        Show(FieldKind(it.key() >> 32), int(quint32(it.key())));
}

QWidget* FieldBinder::Control(FieldKind kind, int index) const {
    return controls.value(Key(kind, index));
}

void FieldBinder::Show(FieldKind kind, int index) {
    // This is null for a field that was never bound and for a widget that has since been
    // destroyed, as the map holds QPointers.
    QWidget* control = Control(kind, index);
    if (!control)
        return;
    // The earlier value is put back instead of false, so that a nested Show does not end the guard
    // of the outer one.
    const bool wasShowing = showing;
    showing = true;
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        // Text that already matches is not set again, so a change coming back from the user's own
        // typing leaves the caret in place.
        if (line->text() != data.Text(index))
            lists::SetTextShowingStart(*line, data.Text(index));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        // The box works with LF, so the model's CR LF is converted before comparing; otherwise
        // multi-line text would always look different.
        QString text = data.Text(index);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const QStringList items = data.ComboItems(index);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown.append(combo->itemText(i));
        // Clearing also drops the current choice and text, which the lines below set again from
        // the model.
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        // Setting the text never picks an item of its own accord: the model's text stands.
        const QString text = data.ComboText(index);
        // In a box that is not editable, a text missing from the list gives index -1: nothing is
        // chosen, while the model keeps its text.
        if (combo->isEditable()) {
            // The text being typed stays where the user has the caret.
            if (combo->currentText() != text)
                lists::SetEditTextShowingStart(*combo, text);
        } else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        // Any value but 0 shows as checked, and the model keeps its own value until the user
        // toggles the box, which writes 1 or 0.
        check->setChecked(data.Check(index) != 0);
    }
    showing = wasShowing;
}

void FieldBinder::UserEdited(FieldKind kind, int index) {
    if (userEdited)
        userEdited(kind, index);
}

} // namespace documents
