#pragma once
// The texts of one printed line placed so that each has the room it needs, measured in the font it is
// printed in: a text that would run into the next one, or past the line's end, is set smaller and, where
// the line may grow, wrapped onto more lines within its room.

#include "printing/Surface.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace printing {

struct LineText {
    double x = 0; // the left edge, or the right edge of a right-aligned text
    QString text;
    SurfaceFont font;
    bool rightAligned = false;
    bool mayWrap = false;   // on a line that may grow: wrapped rather than set smaller than SmallestWrapSize
    QStringList lines = {}; // set by FitLineTexts: the text's lines, one unless it was wrapped
};

// The smallest size a text is set in to make it fit; a text that may wrap is set no smaller than
// SmallestWrapSize and wrapped instead.
inline constexpr double SmallestFitSize = 6.0;
inline constexpr double SmallestWrapSize = 8.0;

// Texts given from left to right (their x ascending). Left-aligned texts keep their places where they
// can and move aside for a wide neighbour; when the line can't hold them all the widest is set smaller
// and one that may wrap is then wrapped. Among right-aligned texts (fixed edges) a left-aligned one has
// the room up to the next text, and two that meet are both set smaller until they are `gap` apart.
// With keepPlaces every text stays at its x and is set smaller to fit the room up to the next one.
// Returns the number of lines the texts take (at least 1). Measures on `measure`, whose font is left as
// it was.
int FitLineTexts(Surface& measure, std::vector<LineText>& texts, double gap, double right,
                 bool keepPlaces = false);

// Draws the fitted texts from height y, a text's further lines lineHeight apart.
void DrawLineTexts(Surface& target, const std::vector<LineText>& texts, double y, double lineHeight = 0);

} // namespace printing
