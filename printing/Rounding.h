#pragma once
// Positions on paper are rounded to whole twips: to the nearest, halves to even.

#include <cmath>
#include <limits>

namespace printing {

inline int RoundTwips(double value) {
    if (!(value == value))
        return 0;
    const double r = std::nearbyint(value);
    // A damaged size can't push a position outside the integer range.
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

} // namespace printing
