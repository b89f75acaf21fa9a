#pragma once
// The cost estimate of a bill of quantities: row costs, cost groups with their subtotals written into
// the closing rows' tags (CostSubtotalTag), the bridge part and the road works at the bridge site
// ("TIETYÖT SILTAPAIKALLA") with site overheads, index conversion and rounding, and the separately
// summed cost group "7170" to "7199".

#include <QString>

namespace project {
class FormData;
class ProjectData;
} // namespace project
namespace lists {
class ListView;
}

namespace evaluation {

struct CostEstimateResult {
    // Inputs, the texts of the basic-information window's fields.
    QString ProjectCurrency;   // "Rahayksikkö"
    QString ProjectPriceIndex; // "Yksikköhintojen i": cost index of the unit prices, ui
    QString ProjectCostIndex;  // "Kustannus i": target cost index, ci
    QString ProjectOverhead;   // "Yhteiskustannus %"
    QString ProjectVat;        // "ALV %": for the printed VAT breakdown only

    float BridgeBuildCost = 0;
    float BridgeGeneralCost = 0;
    float Code7170Cost = 0;
    float BridgeCost = 0;
    float BridgeCostIndexed = 0;
    float BridgeCostRounded = 0;
    float RoadWorksBuildCost = 0;
    float RoadWorksGeneralCost = 0;
    float RoadWorksCost = 0;
    float RoadWorksCostIndexed = 0;
    float RoadWorksCostRounded = 0;
    // Row numbers count from 1 here, as the printing reads them: the bridge summary follows row
    // CostSummary1Row (0: no row), the second summary follows row CostSummary2Row, the last one.
    int CostSummary1Row = 0;
    int CostSummary2Row = 0;
    int CostSummary1Lines = 0; // 12 once the bridge part has ended
    int CostSummary2Lines = 0; // 29

    // 0-based index of the row after which the bridge summary is printed; -1 for none.
    int BridgeSummaryRowIndex() const { return CostSummary1Row - 1; }
};

// The printed VAT breakdown's amounts, from a calculated estimate.
struct CostVatBreakdown {
    float VatRate = 0;      // CustomVal(ProjectVat) / 100
    float BridgeVat = 0;    // BridgeCostRounded × rate
    float RoadWorksVat = 0; // RoadWorksCostRounded × rate
    float TotalRounded = 0; // CustomRound(BridgeCostRounded + RoadWorksCostRounded)
    float TotalVat = 0;     // (BridgeCostRounded + RoadWorksCostRounded) × rate, before the rounding
};

// A cost row has both a quantity and a unit price (neither blank).
bool IsCostRow(const lists::ListView& list, int row);
// Quantity × unit price in single precision.
float RowCost(const lists::ListView& list, int row);

// Whether cost row `row` (0-based) closes its group: looking down, a row in capitals (column 1) comes
// before the next cost row, or the list ends. partEndRow is the row that ends the bridge part (or -1);
// it closes the group before it too, so no subtotal is lost at the end of the part.
bool NextIsCaption1(const lists::ListView& list, int row, int partEndRow = -1);

// The row that ends the bridge part: the first whose column 1, upper-cased, contains
// "TIETYÖT SILTAPAIKALLA"; -1 when there is none.
int RoadWorksRow(const lists::ListView& list);

// Copies the cost parameters from the basic-information window's data, clears the result and fills it
// from the bill of quantities, and rewrites the tag of every row (the subtotal on closing rows).
void CalculateCosts(const project::FormData& form1, lists::ListView& list, CostEstimateResult& result);
// The same for a project's basic information and bill of quantities.
void CalculateCosts(project::ProjectData& project, CostEstimateResult& result);

CostVatBreakdown CalculateVatBreakdown(const CostEstimateResult& result);

} // namespace evaluation
