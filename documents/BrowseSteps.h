#pragma once
// Paging through a list by criteria: the next unchecked requirement, the previous heading and so on.

#include "documents/RowEditorSession.h"

namespace platform {
class Messages;
}

namespace documents {

// A browse step: its absolute value names the criterion, its sign the direction (negative: up).
namespace BrowseStepCode {
enum : int {
    Requirement = 1,
    NotInspected = 2,
    Inspected = 3,
    NotFulfilled = 5,
    Fulfilled = 6,
    MethodMeasurement = 8,
    MethodReview = 9,
    MethodCertificate = 10,
    TypeOne = 12,
    TypeTwo = 13,
    TypeThree = 14,
    QualityPlanText = 16,
    InspectionReportText = 17,
    QualityReportText = 18,
    ReferenceFile = 19,
    Heading = 20,
};
}

// The offset from the list's selected row to the first row past the current record that meets the
// criterion, searching in the step's direction. Without a selection, and in lists without records,
// the adjacent row (+1 or -1). When nothing is found, "Ensimmäinen kenttä." or "Viimeinen kenttä." is
// shown and 0 returned; a criterion the requirement base list lacks gives 0 silently.
int BrowseStep(const lists::ListView& list, int flag, platform::Messages& messages);

// One browse step with the question about unsaved edits, then the found record loaded.
void BrowseEditorRow(RowEditorSession& session, int step);

} // namespace documents
