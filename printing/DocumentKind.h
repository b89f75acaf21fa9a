#pragma once
// The printable documents of a project by kind, the check box caption of each, and their groups.

#include <QString>

#include <array>

namespace printing {

namespace DocumentKind {
enum : int {
    LaatulukuYhteenveto = -1, // quality-number summary page of the bridge quality report
    Maaraluettelo = 0,
    Kustannusarvio,
    SiltakohtaisetLaatuvaatimukset,
    Rakennussuunnitelmaselostus,
    Ominaistietokortti,
    Panostilakortti,
    Koodaussuunnitelma,
    LaatuvaatimuksetKaikki,
    UrakanLaatusuunnitelma,
    LaatusuunnitelmatKaikki,
    TarkastusJaMittausraportit,
    Poikkeamaraportit,
    SillanLaaturaportti,
};
} // namespace DocumentKind

// Number of printable documents; bounds every loop over the kinds.
inline constexpr int DocumentCount = 13;
// The selection flags: 21 elements of which 0 to DocumentCount - 1 are used.
using DocSelectedFlags = std::array<bool, 21>;

// The print selection's check box caption of kind 0 to 12; empty for any other kind.
QString DocumentCaption(int kind);

bool IsListDocument(int kind);    // 0, 1
bool IsQualityDocument(int kind); // 2, 7, 9 to 12 and -1
bool IsTextDocument(int kind);    // 3, 6, 8
bool IsCard(int kind);            // 4, 5
// The text document slot (1 to 3) of kinds 3, 6 and 8; 0 for other kinds.
int TextDocumentSlotOf(int kind);
// Kinds 7, 9, 10 and 11 can be limited to one work phase.
bool HasWorkPhaseLimit(int kind);

} // namespace printing
