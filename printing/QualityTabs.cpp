/*
 * Turns a page's left edge and printable width into the numbered column positions used by the
 * quality documents.
 */
#include "printing/QualityTabs.h"

#include "printing/PageGeometry.h"
#include "printing/Rounding.h"

#include <utility>

namespace printing {

namespace {

// Entry and its share of the printable width in eighteenths.
constexpr std::pair<int, double> Factors[] = {
    {2, 1.4},    {3, 1.95},  {4, 2.8},   {5, 3.7},   {6, 5.2},   {7, 5.7},   {8, 7.2},    {9, 7.8},
    {10, 9.2},   {11, 9.9},  {12, 11.5}, {13, 12.0}, {14, 12.5}, {15, 13.0}, {16, 13.5},  {17, 14.0},
    {18, 14.4},  {19, 15.2}, {23, 2.9},  {24, 3.6},  {25, 4.7},  {26, 6.2},  {27, 7.4},   {28, 8.8},
    {29, 10.3},  {30, 11.5}, {31, 14.4}, {32, 15.6}, {33, 17.1}, {35, 11.9}, {36, 13.3},  {37, 14.8},
    {38, 16.7},  {40, 2.15}, {41, 5.0},  {42, 6.05}, {43, 7.65}, {44, 8.45}, {45, 10.05}, {46, 11.0},
    {47, 12.55}, {48, 14.4}, {49, 16.3}, {50, 17.3}, {51, 14.4}, {52, 1.6},  {60, 2.15},  {62, 6.05},
    {64, 8.45},  {66, 11.0}, {70, 17.3}, {71, 2.95}, {72, 4.1},
};

} // namespace

QualityTabs ComputeQualityTabs(const PageGeometry& g) {
    QualityTabs tabs;
    tabs.x[1] = RoundTwips(g.PrintLeft);
    tabs.x[20] = RoundTwips(g.PrintLeft + g.PrintWidth - 50.0);
    // With a left edge of 1000 and a width of 9000, entry 35 lies at 1000 + 9000 × 11.9 / 18 =
    // 6950. The index isn't checked here, so a new entry must stay within 0 to 100. Entry 20, set
    // above, lies 50 twips inside the right edge, which makes XR() that edge.
    for (const auto& [entry, f] : Factors)
        tabs.x[std::size_t(entry)] = RoundTwips(g.PrintLeft + g.PrintWidth * f / 18.0);
    return tabs;
}

} // namespace printing
