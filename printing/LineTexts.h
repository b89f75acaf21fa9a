#pragma once
// The texts of one printed line placed so that each has the room it needs, measured in the font it is
// printed in: later texts move right of earlier ones, and a text that would still run past the line's
// end, or into a text that can't move, is set smaller.

#include "printing/Surface.h"

#include <QString>

#include <vector>

namespace printing {

struct LineText {
    double x = 0; // the left edge, or the right edge of a right-aligned text
    QString text;
    SurfaceFont font;
    bool rightAligned = false;
};

// The smallest size a text is set in to make it fit.
inline constexpr double SmallestFitSize = 6.0;

// Texts given from left to right (their x ascending): each left-aligned text starts at least `gap`
// after the end of the one before; a text that then runs past `right` is set smaller, down to
// SmallestFitSize. Right-aligned texts stay at their edges; where one meets the text before it, both
// are set smaller until they are `gap` apart.
void FitLineTexts(Surface& target, std::vector<LineText>& texts, double gap, double right);

// Draws the texts at height y.
void DrawLineTexts(Surface& target, const std::vector<LineText>& texts, double y);

} // namespace printing
