#pragma once
// One font for a window placed by its design and every control in it, and room for the captions.

#include <QFont>

class QWidget;

namespace platform {

// The font the designed places are measured for: 8-point Liberation Sans, whose widths are those the
// places were drawn for; the desktop's sans-serif family where it is missing.
QFont DesignedPlacesFont();

// Gives the window and every control already in it the font, also controls the desktop gives a font
// of their own kind (buttons, labels).
void ApplyWindowFont(QWidget& window, const QFont& font);

// A label, button, check box, radio button or frame placed by its design grows to the width its
// caption needs (and a button or check box to the height); other controls are left as they are.
void GrowToCaption(QWidget& control);

// Grows each control of a row (left to right) to its caption, moving the ones after it right where they
// would overlap, keeping at least gap pixels between them.
void GrowRowToCaptions(const QList<QWidget*>& row, int gap);

} // namespace platform
