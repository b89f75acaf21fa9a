#pragma once
// The rules of the print selection: which documents are ticked and may be ticked, their captions with
// the work-phase limits, and which buttons are enabled. The dialog shows this state and passes the
// user's clicks here.

#include "printing/DocumentKind.h"

#include <QString>

#include <array>

namespace platform {
class Messages;
}
namespace project {
class ProjectData;
}

namespace printing {

class PrintRun;

inline const QString PrintSelectionTitle = QStringLiteral("Tulostettavien asiakirjojen valinta");
inline const QString CostIndexMissingMessage =
    QStringLiteral("Kustannusindeksiä ei ole annettu perustietonäkymässä.\r\nKustannusten yhteenveto ei "
                   "tulostu oikein.");

// The caption of box 7, 9, 10 or 11 before its work phase; empty for other kinds.
QString WorkPhasePrefix(int kind);

class PrintSelection {
public:
    struct Box {
        QString caption;
        bool checked = false;
        bool enabled = true;
    };

    // run holds the page table, the work phases and the stored choice; project the cost index.
    PrintSelection(PrintRun& run, platform::Messages& messages, int programMode);

    // The dialog opens with the choice stored last.
    void Open(const DocSelectedFlags& selected);
    // The user ticks or unticks box k; a disabled box keeps its state.
    void SetChecked(int kind, bool checked);
    // "Valitse kaikki" / "Poista kaikki": group 0 the boxes 0 to 6, group 1 the boxes 8 to 12.
    void SelectGroup(int group, bool checked);
    // A work phase chosen for box k (7, 9, 10, 11): its caption after the prefix, no click.
    void ShowWorkPhase(int kind);
    // DocSelected(k) = box k ticked, into the run's settings and out.
    void StorePrintSelection(DocSelectedFlags& selected);

    const Box& BoxOf(int kind) const { return boxes[std::size_t(kind)]; }
    bool WorkPhaseButtonEnabled(int kind) const;
    bool PrintEnabled() const { return printEnabled; }

private:
    void Click(int kind);
    void UpdateButtonStates();

    PrintRun& run;
    platform::Messages& messages;
    int programMode;
    std::array<Box, DocumentCount> boxes;
    bool printEnabled = false;
};

} // namespace printing
