#include "printing/LineTexts.h"

#include <algorithm>

namespace printing {

namespace {

double WidthOf(Surface& target, const LineText& t) {
    if (t.text.isEmpty())
        return 0;
    target.SetFont(t.font);
    return target.TextWidth(t.text);
}

double LeftOf(Surface& target, const LineText& t) {
    return t.rightAligned ? t.x - WidthOf(target, t) : t.x;
}

double RightOf(Surface& target, const LineText& t) {
    return t.rightAligned ? t.x : t.x + WidthOf(target, t);
}

bool Shrink(LineText& t) {
    if (t.font.size <= SmallestFitSize)
        return false;
    t.font.size = std::max(SmallestFitSize, t.font.size - 0.5);
    return true;
}

} // namespace

void FitLineTexts(Surface& target, std::vector<LineText>& texts, double gap, double right) {
    FontGuard guard(target);
    double end = -1e300; // the right end of the last text that is not empty
    for (std::size_t i = 0; i < texts.size(); ++i) {
        LineText& t = texts[i];
        if (t.text.isEmpty())
            continue;
        if (t.rightAligned) {
            // Both sides of a meeting with a fixed edge are set smaller.
            LineText* before = nullptr;
            for (std::size_t j = i; j-- > 0;)
                if (!texts[j].text.isEmpty()) {
                    before = &texts[j];
                    break;
                }
            while (before && RightOf(target, *before) + gap > LeftOf(target, t)) {
                const bool a = Shrink(t);
                const bool b = Shrink(*before);
                if (!a && !b)
                    break;
            }
        } else {
            t.x = std::max(t.x, end + gap);
            while (RightOf(target, t) > right && Shrink(t)) {
            }
        }
        end = RightOf(target, t);
    }
}

void DrawLineTexts(Surface& target, const std::vector<LineText>& texts, double y) {
    for (const LineText& t : texts) {
        target.SetFont(t.font);
        target.MoveTo(t.rightAligned ? t.x - target.TextWidth(t.text) : t.x, y);
        target.Print(t.text);
    }
}

} // namespace printing
