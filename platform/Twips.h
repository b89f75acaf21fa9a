#pragma once
// Positions and sizes of windows, lists and paper are kept in twips; the screen shows 15 twips a pixel.

namespace platform {

inline constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / TwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

} // namespace platform
