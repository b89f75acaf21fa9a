#pragma once
// The text actions' view of the program's text controls: text boxes, drop-down boxes and rich-text
// boxes.

#include "lists/RowClipboard.h"

#include <memory>

class QWidget;

namespace lists {

// An adapter for the control, or nullptr when it is no text box, drop-down box or rich-text box.
std::unique_ptr<TextSelectionTarget> TextTargetFor(QWidget* control);

} // namespace lists
