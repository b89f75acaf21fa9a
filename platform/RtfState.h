#pragma once
// What the RTF reader and writer share: the attributes of a run and of a paragraph as RTF states them,
// and the bounds every number read or written is kept within.

#include <algorithm>

namespace platform::rtf {

// Sane bounds for numbers read from the input; a damaged file must not make a 10,000-point font.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;
constexpr int MaxTwips = 31680 * 2;
constexpr int MaxFontNameLength = 255;
constexpr int MaxTableEntries = 0x10000;
constexpr int MaxSkipCount = 16;
constexpr int TwipsPerPixel = 15; // 96 pixels to the inch, as documents are laid out on screen
constexpr int DefaultHalfPoints = 24;

// The character attributes of a run as RTF sees them; both the reader and the writer use it.
struct CharState {
    int font = -1; // font number; -1 the document's default font
    int halfPoints = DefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;   // 0 normal, 1 superscript, 2 subscript
    int offset = 0;     // half-points, raised when positive
    int foreground = 0; // colour table index; 0 automatic
    int background = 0;
    bool operator==(const CharState&) const = default;
};

enum class Align { Left, Center, Right, Justify };

struct ParState {
    Align align = Align::Left;
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    bool operator==(const ParState&) const = default;
};

// Characters that never belong to a document's text: control characters but the tab, the object mark
// and the noncharacters QTextDocument uses for its frames. Reader and writer drop the same ones, so
// what one keeps the other can state.
inline bool IsDroppedCharacter(char16_t u) {
    return (u < 0x20 && u != '\t') || u == 0x7F || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF ||
           (u >= 0xFDD0 && u <= 0xFDEF);
}

inline int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}

} // namespace platform::rtf
