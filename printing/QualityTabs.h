#pragma once
// The column grid of the quality documents: X positions in whole twips, fractions of the printable
// width, recomputed for every quality page from its geometry. Entries that the grid does not define
// read as 0 and are never used.

#include <array>

namespace printing {

struct PageGeometry;

struct QualityTabs {
    std::array<int, 101> x{};
    int operator()(int entry) const {
        return entry >= 0 && entry < int(x.size()) ? x[std::size_t(entry)] : 0;
    }
    // The left and right edges of every framed block.
    int XL() const { return (*this)(2) - 50; }
    int XR() const { return (*this)(20) + 50; }
};

QualityTabs ComputeQualityTabs(const PageGeometry& geometry);

} // namespace printing
