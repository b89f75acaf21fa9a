#pragma once
// A work phase chosen in the heading index as the limit of one quality document: the level-1 caption of
// the chosen heading, with ": " and the level-2 caption when a level-2 heading was chosen.

#include "printing/PrintRun.h"

namespace lists {
class ListView;
}

namespace printing {

// Finds the first row whose "Rivi" is key and sets workPhases[kind] and row (from 1) from it; false,
// with nothing changed, for a key no row holds or a kind that can't be limited.
bool ChooseWorkPhaseCaption(const lists::ListView& list, int kind, const QString& key,
                            WorkPhaseCaptions& workPhases, int& row);

} // namespace printing
