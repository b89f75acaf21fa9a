/*
 * Keeps the state of the selection boxes and carries each change over to the run. Open loads a
 * stored choice through SetChecked, which passes real changes on to Click; Click marks the page
 * table for pagination, drops the box's work phase and updates the print button.
 * StorePrintSelection finally copies the ticks into the run's settings.
 */
#include "printing/PrintSelection.h"

#include "lists/TextHelpers.h"
#include "platform/Messages.h"
#include "printing/PrintRun.h"
#include "project/ProjectData.h"

namespace printing {

QString WorkPhasePrefix(int kind) {
    switch (kind) {
    case DocumentKind::LaatuvaatimuksetKaikki:
        return QStringLiteral("&A Laatuvaatimukset: ");
    case DocumentKind::LaatusuunnitelmatKaikki:
        return QStringLiteral("&C Laatusuunitelmat: ");
    case DocumentKind::TarkastusJaMittausraportit:
        return QStringLiteral("&D Tarkastus- ja mittausraportit: ");
    case DocumentKind::Poikkeamaraportit:
        return QStringLiteral("&E Poikkeamaraportit: ");
    default:
        return {};
    }
}

PrintSelection::PrintSelection(PrintRun& printRun, platform::Messages& messageBoxes, int mode)
    : run(printRun), messages(messageBoxes), programMode(mode) {
    for (int k = 0; k < DocumentCount; ++k)
        boxes[std::size_t(k)].caption = DocumentCaption(k);
}

void PrintSelection::Open(const DocSelectedFlags& selected) {
    run.Table().NeedsPagination = true;
    for (int k = 0; k < DocumentCount; ++k)
        SetChecked(k, selected[std::size_t(k)]);
    // The contractor draws up no charge-chamber card, whatever was chosen in another role.
    if (programMode == 2) {
        Box& card = boxes[DocumentKind::Panostilakortti];
        if (card.checked) {
            card.checked = false;
            Click(DocumentKind::Panostilakortti);
        }
        card.enabled = false;
    }
    run.WorkPhaseRow = 0;
    for (QString& caption : run.WorkPhaseCaption)
        caption.clear();
    UpdateButtonStates();
}

void PrintSelection::SetChecked(int kind, bool checked) {
    if (kind < 0 || kind >= DocumentCount)
        return;
    Box& box = boxes[std::size_t(kind)];
    // Without a real change there is no Click, so ticking a whole group neither repeats the cost
    // index message nor clears the work phase of a box that was ticked already.
    if (!box.enabled || box.checked == checked)
        return;
    box.checked = checked;
    Click(kind);
}

void PrintSelection::Click(int kind) {
    run.Table().NeedsPagination = true;
    // The message comes only on ticking, and the box stays ticked.
    if (kind == DocumentKind::Kustannusarvio && boxes[std::size_t(kind)].checked &&
        lists::BlankString(run.Project().form1.ComboText(project::Form1Combo::KustannusIndeksi)))
        messages.Inform(CostIndexMissingMessage);
    // Both ticking and unticking drop the limit, so a box ticked again starts without a work
    // phase.
    if (HasWorkPhaseLimit(kind)) {
        boxes[std::size_t(kind)].caption = DocumentCaption(kind);
        run.WorkPhaseCaption[std::size_t(kind)].clear();
    }
    UpdateButtonStates();
}

// Box 7 belongs to neither group and keeps its state.
void PrintSelection::SelectGroup(int group, bool checked) {
    const int first = group == 0 ? 0 : 8;
    const int last = group == 0 ? 6 : 12;
    for (int k = first; k <= last; ++k)
        SetChecked(k, checked);
}

// The caller sets the run's WorkPhaseCaption first; this only shows it and marks the table. No
// Click is made, as that would clear the caption just chosen.
void PrintSelection::ShowWorkPhase(int kind) {
    if (!HasWorkPhaseLimit(kind))
        return;
    run.Table().NeedsPagination = true;
    boxes[std::size_t(kind)].caption = WorkPhasePrefix(kind) + run.WorkPhaseCaption[std::size_t(kind)];
}

void PrintSelection::StorePrintSelection(DocSelectedFlags& selected) {
    for (int k = 0; k < DocumentCount; ++k)
        selected[std::size_t(k)] = boxes[std::size_t(k)].checked;
    run.Settings().DocSelected = selected;
}

bool PrintSelection::WorkPhaseButtonEnabled(int kind) const {
    return HasWorkPhaseLimit(kind) && boxes[std::size_t(kind)].checked;
}

void PrintSelection::UpdateButtonStates() {
    printEnabled = false;
    for (const Box& box : boxes)
        printEnabled = printEnabled || box.checked;
}

} // namespace printing
