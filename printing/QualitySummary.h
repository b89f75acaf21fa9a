#pragma once
// The quality-number summary pages of the bridge quality report: the quality number, a table of the
// work-phase groups with their weight sums and percentages, and an 11-line tail (legend and count by
// type) that may be split between the page where the table ends and the next one. Every page is laid
// out on a grid of lines from its own page-table entry, so pages can be drawn alone and in any order.

#include <QString>

namespace evaluation {
struct QualityIndexResult;
}

namespace printing {

class Surface;
struct PageGeometry;
struct PrintContext;
struct QualityTabs;

// Lines the grid gives a summary page: the body less one line, in lines; at least 1.
int SummaryLinesPerPage(const PageGeometry& geometry);
// Summary pages for groupCount groups (3 header lines, the groups and 11 tail lines).
int SummaryPageCount(int groupCount, int linesPerPage);

// The header line of the first summary page.
QString QualityNumberLine(float qualityNumber);

// Draws the body of summary page `page`.
void PrintQualitySummary(PrintContext& context, Surface& target, int page,
                         const evaluation::QualityIndexResult& quality, const QualityTabs& tabs);

} // namespace printing
