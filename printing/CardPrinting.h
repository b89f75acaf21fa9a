#pragma once
// The property card and the charge-chamber card, one page each, drawn from their layout files: fixed
// texts, rules, data fields with the card's values, the charge-chamber table and the card pictures.
// The layout is read and checked, and the property card's figures recomputed, when the card's page is
// laid out; drawing only reads the project and the checked layout, so every repaint of the preview
// draws the same page and nothing can fail half-way through a print.

#include "printing/CardLayout.h"
#include "printing/CardValues.h"

#include <QString>

#include <optional>

namespace project {
class ProjectData;
}

namespace printing {

class Surface;
struct PageGeometry;
struct PrintContext;

// Offsets and factors from design twips to target twips: the card centred in the printable area, each
// axis shrunk on its own to the area when the card is larger.
struct CardGeometry {
    int OffX = 0;
    int OffY = 0;
    double Sx = 1;
    double Sy = 1;
};
CardGeometry CardGeometryFor(const PageGeometry& geometry, int width, int height);

// The property card's records that carry the currency unit, and the one of them per square metre.
bool IsCurrencyRecord(CardKind kind, int record);
// The record printed line by line: 95 on the property card, 16 on the charge-chamber card.
int MultiLineRecord(CardKind kind);

// Draws a card with a checked layout and its values. currency is the project's currency of the cost
// calculation just run (property card only).
void PrintCardLayout(Surface& target, const PrintContext& context, CardKind kind,
                     const CardLayoutFile& layout, const CardValues& values, const QString& currency,
                     const project::ProjectData& project);

// The two cards of one project through a print or preview run.
class CardPages {
public:
    CardPages(PrintContext& context, project::ProjectData& project);

    // Made when card kind (4 or 5) is laid out: the property card's figures are recomputed (a figure
    // that changes marks the project changed) and the card's layout file is read and checked. False,
    // with the message left on the printer surface, when the file can't be used: nothing may be drawn.
    bool PrepareCard(int kind);

    // Draws card kind on target from what PrepareCard made; false when it made nothing for it.
    bool PrintCardPage(Surface& target, int kind) const;

    // A card's layout file in the program's folder (appPath with its trailing "/").
    static QString LayoutPath(const QString& appPath, CardKind kind);

private:
    PrintContext& context;
    project::ProjectData& project;
    std::optional<CardLayoutFile> propertyLayout;
    std::optional<CardLayoutFile> chargeLayout;
    QString currency;
};

// PrintCard and PrintCharge as one call each: prepare, then draw on target. For callers outside a
// paginated run (tests, a single card page); false when the layout could not be used.
bool PrintCard(Surface& target, PrintContext& context, project::ProjectData& project);
bool PrintCharge(Surface& target, PrintContext& context, project::ProjectData& project);

} // namespace printing
