/*
 * Editor fields are assigned to list columns according to the kind of list. MakeEditorFieldMap
 * turns the tag into a kind, marks every field unmapped, fills in that kind's text and drop-down
 * columns, and finally cuts the drop-downs off at the first gap. The setters drop columns outside
 * the data range, so a list with fewer columns simply gets fewer fields.
 */
#include "documents/EditorFieldMap.h"

#include "lists/ListLayouts.h"

namespace documents {

EditorListKind EditorListKindOf(const QString& tag) {
    using namespace lists;
    if (tag == DocumentKindTag::RequirementList)
        return EditorListKind::Requirements;
    if (tag == DocumentKindTag::RequirementBaseList)
        return EditorListKind::RequirementBase;
    // Both lists share one kind, so the unit price list is mapped with the quantity list's text
    // and remarks columns.
    if (tag == DocumentKindTag::QuantityList || tag == DocumentKindTag::UnitPriceList)
        return EditorListKind::Quantities;
    return EditorListKind::Other;
}

// Returns EditorComboCount when every drop-down is mapped, which makes the clearing loop in
// MakeEditorFieldMap do nothing.
int EditorFieldMap::firstUnusedCombo() const {
    for (int k = 0; k < EditorComboCount; ++k)
        if (comboColumn[k] < 0)
            return k;
    return EditorComboCount;
}

EditorFieldMap MakeEditorFieldMap(const QString& tag, int columnCount) {
    using namespace lists;
    EditorFieldMap map;
    map.kind = EditorListKindOf(tag);
    // -1 means unmapped. It has to be set before the setters run, because they leave skipped
    // fields untouched and firstUnusedCombo looks for negative columns.
    map.textColumn.fill(-1);
    map.comboColumn.fill(-1);
    map.textSpread.fill(false);
    // "Rivi" is the last column; no field ever writes it.
    const int dataColumns = columnCount - 1;
    auto setText = [&](int k, int col, bool spread) {
        if (col < dataColumns) {
            map.textColumn[k] = col;
            map.textSpread[k] = spread;
        }
    };
    auto setCombo = [&](int k, int col) {
        if (k < EditorComboCount && col < dataColumns)
            map.comboColumn[k] = col;
    };
    switch (map.kind) {
    case EditorListKind::Requirements: {
        namespace R = RequirementListLayout;
        // Position in the array is the field number, so reordering entries moves columns to other
        // fields. Both arrays need at least as many entries as their loops' field counts.
        const int texts[] = {R::Text,
                             R::QualityPlanText,
                             R::InspectionReportText,
                             R::QualityReportText,
                             R::DeviationReportText,
                             R::CorrectionPlanText};
        for (int k = 0; k < EditorTextCount; ++k)
            setText(k, texts[k], k == 0);
        const int combos[] = {R::Code,
                              R::Number,
                              R::Type,
                              R::Reference,
                              R::RequiredValue,
                              R::LowerLimit,
                              R::UpperLimit,
                              R::Unit,
                              R::InspectionMethod,
                              R::Weight,
                              R::WorkDescriptionFile,
                              R::ReferenceFile,
                              R::MeasurementCount,
                              R::Minimum,
                              R::Maximum,
                              R::Mean,
                              R::Fulfils,
                              R::WeightFactor};
        for (int k = 0; k < EditorComboCount; ++k)
            setCombo(k, combos[k]);
        break;
    }
    case EditorListKind::RequirementBase:
        setText(0, RequirementListLayout::Text, true);
        setCombo(0, 0);
        setCombo(1, 1);
        // Column 2 is passed over, so from here field k shows column k + 1. With 12 columns k ends
        // at 9, which is column 10, the last before "Rivi".
        for (int k = 2; k <= columnCount - 3; ++k)
            setCombo(k, k + 1);
        break;
    case EditorListKind::Quantities:
        setText(0, QuantityListLayout::Text, true);
        setText(1, QuantityListLayout::Remarks, true);
        setCombo(0, 0);
        // Column 1 is passed over and the last two columns are left out: with 10 columns k ends at
        // 6, showing column 7.
        for (int k = 1; k <= columnCount - 4; ++k)
            setCombo(k, k + 1);
        break;
    case EditorListKind::Other:
        for (int k = 0; k <= columnCount - 2; ++k)
            setCombo(k, k);
        break;
    }
    // A gap in the drop-down fields hides every field after it, so nothing beyond it is mapped.
    const int unused = map.firstUnusedCombo();
    // If field 5 is unmapped, fields 5 and up are all cleared, even those given a column above.
    // Text fields are not affected.
    for (int k = unused; k < EditorComboCount; ++k)
        map.comboColumn[k] = -1;
    return map;
}

} // namespace documents
