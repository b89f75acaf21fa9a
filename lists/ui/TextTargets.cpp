/*
 * Gives text commands one way to read and replace the selection in Qt's different text controls.
 * TextTargetFor picks the adapter by the control's class: one serves line edits and editable combo
 * boxes, and a template serves the two document editors. The adapters keep a plain pointer to the
 * control, so they must not outlive it.
 */
#include "lists/ui/TextTargets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace lists {

namespace {

class LineEditTarget : public TextSelectionTarget {
public:
    explicit LineEditTarget(QLineEdit* e, bool lockedCombo = false) : edit(e), comboLocked(lockedCombo) {}
    // comboLocked is fixed when the adapter is made; the edit's own state is asked on each call.
    bool Locked() const override { return comboLocked || edit->isReadOnly() || !edit->isEnabled(); }
    bool HasSelection() const override { return edit->hasSelectedText(); }
    QString SelectedText() const override { return edit->selectedText(); }
    // With nothing selected, insert puts the text at the cursor.
    void ReplaceSelection(const QString& text) override { edit->insert(text); }
    void SelectNextCharacter() override {
        const int at = edit->cursorPosition();
        // In "abc" with the cursor at 1 this selects "b"; at 3 there is no next character and
        // nothing changes.
        if (at < edit->text().size())
            edit->setSelection(at, 1);
    }

private:
    QLineEdit* edit;
    bool comboLocked;
};

// QTextEdit and QPlainTextEdit share the cursor interface.
template <typename Edit> class DocumentTarget : public TextSelectionTarget {
public:
    explicit DocumentTarget(Edit* e) : edit(e) {}
    bool Locked() const override { return edit->isReadOnly() || !edit->isEnabled(); }
    bool HasSelection() const override { return edit->textCursor().hasSelection(); }
    QString SelectedText() const override {
        // The document writes paragraph ends as U+2029; the clipboard gets CR LF as the program's texts.
        QString text = edit->textCursor().selectedText();
        text.replace(QChar(0x2029), QStringLiteral("\r\n"));
        return text;
    }
    void ReplaceSelection(const QString& text) override {
        QTextCursor cursor = edit->textCursor();
        QString plain = text;
        // Turns line ends back from the form SelectedText gives, so each becomes one paragraph
        // break.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        cursor.insertText(plain); // keeps the formatting of the rest of the document
        // textCursor returns a copy, so the moved cursor has to be handed back to the control.
        edit->setTextCursor(cursor);
    }
    void SelectNextCharacter() override {
        QTextCursor cursor = edit->textCursor();
        // Keeping the anchor extends a selection that is already there; at the end of the document
        // the cursor stays put.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }

private:
    Edit* edit;
};

} // namespace

// A null control fails every cast and gives nullptr.
std::unique_ptr<TextSelectionTarget> TextTargetFor(QWidget* control) {
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return std::make_unique<LineEditTarget>(line);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (!combo->lineEdit())
            return nullptr; // a drop-down list has no text of its own to select
        return std::make_unique<LineEditTarget>(combo->lineEdit(), !combo->isEnabled());
    }
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return std::make_unique<DocumentTarget<QTextEdit>>(rich);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return std::make_unique<DocumentTarget<QPlainTextEdit>>(plain);
    return nullptr;
}

} // namespace lists
