#pragma once
// The key figures of a project's property card: the areas, the estimate's total and its cost per square
// metre, site general costs and superstructure cost at the target cost index, the actual cost per
// square metre and the material ratios of the supports and the superstructure.

#include "evaluation/CostEstimate.h"
#include "project/ProjectData.h"

#include <QString>

namespace documents {

struct CardFigureResult {
    // The unit labels beside the money fields ("€") and the per-area fields ("€/m2"); not stored.
    QString currencyLabel;
    QString perAreaLabel;
    // Whether any computed field's text changed.
    bool changed = false;
};

// Writes the computed Text1 fields of the card from the basic information, the card's own quantities
// and a cost estimate that has just been calculated. Every figure is recomputed; one whose divisor is
// zero becomes empty.
CardFigureResult CardFigures(const project::FormData& form1, project::FormData& form3,
                             const evaluation::CostEstimateResult& costs);

// Runs the cost estimate of the project into costs, then CardFigures. The caller marks the project
// changed when a figure changed, unless the program is filling the windows.
CardFigureResult UpdateCardText(project::ProjectData& project, evaluation::CostEstimateResult& costs);

} // namespace documents
