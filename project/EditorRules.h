#pragma once
// The role rules of two windows outside the project pages: the row editor's field locks for a quality
// requirement record, and the unit price list window's add commands.

#include "project/ControlStates.h"

#include <QStringList>

namespace project {

// The row editor's fields for a requirement record: the six multi-line columns in Text1, the others
// in column order in Combo1.
namespace RowEditorText {
enum : int {
    RequirementText = 0, // column 2
    QualityPlan,         // 11
    InspectionReport,    // 14
    QualityReport,       // 19
    DeviationReport,     // 21
    CorrectionPlan,      // 22
    Count
};
}
namespace RowEditorCombo {
enum : int {
    Littera = 0,         // column 0
    Number,              // 1 "Nro"
    Type,                // 3 "TYYPPI"
    Reference,           // 4
    RequiredValue,       // 5
    LowerLimit,          // 6
    UpperLimit,          // 7
    Unit,                // 8
    InspectionMethod,    // 9 "TARKASTUSTAPA"
    Weight,              // 10 "PAINOARVO"
    WorkDescriptionFile, // 12
    ReferenceFile,       // 13
    MeasurementCount,    // 15
    Minimum,             // 16
    Maximum,             // 17
    Mean,                // 18
    Fulfils,             // 20 "TÄYTTÄÄ VAATIMUKSET"
    WeightFactor,        // 23 "PAINOARVON KERROIN"
    Count
};
}

// The three tests the row editor's rule makes on the record, each on a field's first character.
bool RequirementTypeOneOrTwo(const QString& type);     // "1" or "2"
bool RequirementNotFulfilled(const QString& fulfils);  // "E" or "e"
bool RequirementMeasuredOrOpen(const QString& method); // empty, a space, or "M" (upper case only)

// The row editor's lock rule. listTag is the tag of the list the editor shows (its "No edit" included);
// comboTexts the editor's Combo1 texts by index (missing ones read as empty). For a list other than
// the requirement list it decides nothing. Otherwise it enables the two File items by whether their
// file fields hold a name, and for the designer and the contractor locks fields by the record's type,
// fulfilment and inspection method, and empties the weight or fills an empty weight factor with "0,0"
// where the role's rule says. The texts change only the editor's fields; the list changes when the
// editor writes the record back. The editor's fields start unlocked each time it opens, so what the
// rule leaves is editable.
ControlStates EnableControlsForm5(int programMode, const QString& listTag, const QStringList& comboTexts);

// The unit price list window's add commands ("Lisää (Ctrl+A)", "Lisää", "Lisää &määräten..."): off
// for the contractor, on for every other mode.
ControlStates EnableControlsForm6(int programMode);

} // namespace project
