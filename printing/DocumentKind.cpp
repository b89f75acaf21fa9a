/*
 * Sorts the document kinds into groups and gives each its caption. The functions work on the kind
 * number alone and share no changing state, so they can be called in any order. The groups
 * overlap: kind 7 is both a quality document and one that can be limited to a work phase.
 */
#include "printing/DocumentKind.h"

namespace printing {

QString DocumentCaption(int kind) {
    // Built once, on the first call. The kind is the index, so the captions have to stay in the
    // order of the DocumentKind values. In a Qt check box the & makes the next character the
    // shortcut key.
    static const std::array<QString, DocumentCount> captions{
        QStringLiteral("&1 Määräluettelo"),
        QStringLiteral("&2 Kustannusarvio"),
        QStringLiteral("&3 Siltakohtaiset laatuvaatimukset"),
        QStringLiteral("&4 Rakennussuunnitelmaselotus"),
        QStringLiteral("&5 Ominaistietokortti"),
        QStringLiteral("&6 Panostilakortti"),
        QStringLiteral("&7 Koodaussuunnitelma"),
        QStringLiteral("&A Laatuvaatimukset: kaikki"),
        QStringLiteral("&B Urakan laatusuunnitelma"),
        QStringLiteral("&C Laatusuunnitelmat: kaikki"),
        QStringLiteral("&D Tarkastus- ja mittausraportit: kaikki"),
        QStringLiteral("&E Poikkeamaraportit: kaikki"),
        QStringLiteral("&F Sillan laaturaportti"),
    };
    // LaatulukuYhteenveto is -1 and ends here with an empty caption instead of indexing before the
    // array.
    if (kind < 0 || kind >= DocumentCount)
        return {};
    return captions[kind];
}

bool IsListDocument(int kind) {
    return kind == DocumentKind::Maaraluettelo || kind == DocumentKind::Kustannusarvio;
}

bool IsQualityDocument(int kind) {
    switch (kind) {
    case DocumentKind::LaatulukuYhteenveto:
    case DocumentKind::SiltakohtaisetLaatuvaatimukset:
    case DocumentKind::LaatuvaatimuksetKaikki:
    case DocumentKind::LaatusuunnitelmatKaikki:
    case DocumentKind::TarkastusJaMittausraportit:
    case DocumentKind::Poikkeamaraportit:
    case DocumentKind::SillanLaaturaportti:
        return true;
    default:
        return false;
    }
}

bool IsTextDocument(int kind) {
    // Slot 0 means no text document, so a kind given a slot below counts as one here too.
    return TextDocumentSlotOf(kind) != 0;
}

bool IsCard(int kind) {
    return kind == DocumentKind::Ominaistietokortti || kind == DocumentKind::Panostilakortti;
}

int TextDocumentSlotOf(int kind) {
    switch (kind) {
    case DocumentKind::Rakennussuunnitelmaselostus:
        return 1;
    case DocumentKind::Koodaussuunnitelma:
        return 2;
    case DocumentKind::UrakanLaatusuunnitelma:
        return 3;
    default:
        return 0;
    }
}

bool HasWorkPhaseLimit(int kind) {
    return kind == DocumentKind::LaatuvaatimuksetKaikki || kind == DocumentKind::LaatusuunnitelmatKaikki ||
           kind == DocumentKind::TarkastusJaMittausraportit || kind == DocumentKind::Poikkeamaraportit;
}

} // namespace printing
