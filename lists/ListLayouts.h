#pragma once
// The kinds of list the program knows (the kind tag each list carries) and the column positions the
// program relies on in each. Captions come from the list files and templates; only positions are fixed.

#include <QString>

namespace lists {

// The kind tag of each list, as its window's design sets it.
namespace DocumentKindTag {
inline const QString QuantityList = QStringLiteral("Määräluettelo ja kustannusarvio");
inline const QString RequirementList = QStringLiteral("Laatuvaatimukset");
inline const QString UnitPriceList = QStringLiteral("Yksikköhintaluettelo");
inline const QString RequirementBaseList = QStringLiteral("Laatuvaatimusten perusluettelo");
inline const QString PartNumberingList = QStringLiteral("Sillan osanumerointi");
inline const QString ChangeList = QStringLiteral("Muutokset");
inline const QString ChargeChamberList = QStringLiteral("Panostilat");
} // namespace DocumentKindTag

// Caption of the hidden row-number column that follows a list's own columns.
inline const QString RowNumberCaption = QStringLiteral("Rivi");

// Quality requirement list and requirement base list.
namespace RequirementListLayout {
enum Column : int {
    Code = 0,
    Number = 1, // key column
    Text = 2,   // caption column; multi-line
    Type = 3,
    Reference = 4,
    RequiredValue = 5,
    LowerLimit = 6,
    UpperLimit = 7,
    Unit = 8,
    InspectionMethod = 9,
    Weight = 10,
    QualityPlanText = 11, // multi-line
    WorkDescriptionFile = 12,
    ReferenceFile = 13,
    InspectionReportText = 14, // multi-line
    MeasurementCount = 15,
    Minimum = 16,
    Maximum = 17,
    Mean = 18,
    QualityReportText = 19, // multi-line
    Fulfils = 20,
    DeviationReportText = 21, // multi-line
    CorrectionPlanText = 22,  // multi-line
    WeightFactor = 23,
    Rivi = 24,
    ColumnCount = 25
};
inline constexpr int MultiLineColumns[] = {
    Text, QualityPlanText, InspectionReportText, QualityReportText, DeviationReportText, CorrectionPlanText};
} // namespace RequirementListLayout

// Bill of quantities and cost estimate.
namespace QuantityListLayout {
enum Column : int {
    Code = 0,
    Text = 1, // caption column; multi-line
    Part = 2,
    Quantity = 3,
    Unit = 4, // key column
    UnitPrice = 5,
    Remarks = 6, // multi-line
    Rivi = 7,
    ColumnCount = 8
};
inline constexpr int MultiLineColumns[] = {Text, Remarks};
} // namespace QuantityListLayout

// Work-phase and unit price list.
namespace UnitPriceListLayout {
enum Column : int {
    Code = 0,
    Text = 1, // caption column; multi-line
    Unit = 2,
    PriceA = 3,  // "helpot"
    PriceB = 4,  // "normaalit"
    PriceC = 5,  // "vaikeat"
    Remarks = 6, // multi-line
    Rivi = 7,
    ColumnCount = 8
};
inline constexpr int MultiLineColumns[] = {Text, Remarks};
} // namespace UnitPriceListLayout

// Bridge part numbering.
namespace PartNumberingListLayout {
enum Column : int { Code = 0, Name = 1, Rivi = 2, ColumnCount = 3 };
} // namespace PartNumberingListLayout

// The two change lists: columns from their template; only the caption column is fixed.
namespace ChangeListLayout {
enum Column : int { Caption = 1 };
} // namespace ChangeListLayout

// Charge-chamber table: columns from its template; only the caption column is fixed.
namespace ChargeChamberListLayout {
enum Column : int { Caption = 1 };
} // namespace ChargeChamberListLayout

} // namespace lists
