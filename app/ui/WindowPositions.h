#pragma once
// The window-position table: windows store their place and size in twips as they close and take them
// back as they open.

#include "app/ProgramSettings.h"

#include <QMargins>
#include <QRect>

class QWidget;

namespace app {

// Stores the window's top, left, height and width (of its inside, without the frame) in twips into
// the slot. Slots outside 0 to 13 are ignored.
void UpdateWinPosTable(ProgramSettings& settings, int slot, const QWidget& window);

// Applies the slot's top, left, height and width, in this order, each only when it is not 0.
// A place off the desktop or a size larger than it is brought back within reach.
void GetWinPos(const ProgramSettings& settings, int slot, QWidget& window);

// The main window's place (its inside) at a start without a stored one: large enough that its client
// area, the window less chrome, holds a designed window whole, at least the size the program always
// had, centred in the screen's available area and, with its frame, never larger than that area.
QRect FirstStartGeometry(const QSize& designed, const QSize& chrome, const QRect& available,
                         const QMargins& frame);

} // namespace app
