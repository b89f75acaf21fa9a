#pragma once
// Enter moves the focus on in single-line boxes and drop-down boxes, and a box's whole text is
// selected when it is entered; the input windows share these.

class QComboBox;
class QLineEdit;
class QString;
class QWidget;

namespace lists {

// Enter (13) in a single-line box acts like Tab; multi-line boxes and other keys are left alone.
void ReturnControl(QWidget& box, int keyAscii);
void ComboReturnControl(QComboBox& box, int keyAscii);
// Selects the whole text of a line edit, text edit or editable drop-down box.
void MakeSelection(QWidget& box);
// An editable drop-down box that keeps what is typed: no inline completion from its items, and no item
// added by Enter.
QComboBox* NewEditableComboBox(QWidget* parent);
// Puts a text the program sets into a box or an editable drop-down box and shows its start: a text
// longer than the box would otherwise show its end.
void SetTextShowingStart(QLineEdit& box, const QString& text);
void SetEditTextShowingStart(QComboBox& box, const QString& text);

} // namespace lists
