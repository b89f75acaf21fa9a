#pragma once
// The cost estimate (document 1): the bill of quantities with unit prices, row costs and the subtotals
// of the cost groups, the bridge's cost chain after the bridge part's last row and the road works'
// chain, the grand total and the VAT breakdown after the list's last row. The figures come from a
// calculated CostEstimateResult; the subtotals are the rows' tags.

#include "printing/ListPagePrinter.h"

#include <QString>

namespace evaluation {
struct CostEstimateResult;
}
namespace lists {
class ListView;
}
namespace project {
class ProjectData;
}

namespace printing {

class Surface;
struct PageGeometry;

inline const QString CostsTitle = QStringLiteral("Sillan kustannusarvio");

// The columns on paper, in whole twips; the right-aligned ones by their right edge.
struct CostColumns {
    int littera = 0;
    int text = 0;
    int maaraEdge = 0;
    int yks = 0;
    int hintaEdge = 0;
    int kustannusEdge = 0;
    int right = 0; // R, the edge of the subtotals
};
CostColumns ComputeCostColumns(const PageGeometry& geometry);

class CostPrinter : public ListPagePrinter {
public:
    CostPrinter(PrintContext& context, const project::ProjectData& project,
                const evaluation::CostEstimateResult& costs);

    int RowCount() const override;
    void PrintFrontPage(Surface& target, int page) override;
    PageCursor BeginPage(Surface& target, int page, bool offLine) override;
    void PrintRow(Surface& target, PageCursor& cursor, int row, bool offLine) override;

private:
    const project::ProjectData& project;
    const evaluation::CostEstimateResult& costs;
    const lists::ListView* list;
    CostColumns columns;
    int q = 0; // the width of "Määrä" in the heading font
};

// Draws page `page`, or with offLine measures it into returnPrintHeight (unchanged on a front page).
void PrintCosts(PrintContext& context, const project::ProjectData& project,
                const evaluation::CostEstimateResult& costs, Surface& target, int page, bool offLine,
                int& returnPrintHeight);

// The bridge's cost chain from y on; y ends below its CostSummary1Lines lines.
void PrintCostSummary1(PrintContext& context, const evaluation::CostEstimateResult& costs, Surface& target,
                       int& y, int tab1, int tab2, int tab7, bool offLine);
// The road works' chain, the grand total and the VAT breakdown; y ends below its CostSummary2Lines lines.
void PrintCostSummary2(PrintContext& context, const evaluation::CostEstimateResult& costs, Surface& target,
                       int& y, int tab1, int tab2, int tab7, bool offLine);

} // namespace printing
