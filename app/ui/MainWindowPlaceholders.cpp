#include "app/ui/MainWindow.h"

#include "project/ProjectDataText.h"

// Hooks of the main window whose own work lands with other parts of the program; each does nothing yet
// (the print selection, the e-mail dialog, the enable rules and the text documents).

namespace app {

void MDIForm1::ShowPrintSelection() {}

void MDIForm1::ShowMailDialog() {}

void MDIForm1::EnableControlsPage1(ProjectWindowSet&) {}

void MDIForm1::UpdateTextDocuments(ProjectWindowSet&, int) {}

std::optional<QString> MDIForm1::ShownTextDocument(ProjectWindowSet&) {
    return std::nullopt;
}

void MDIForm1::StoreRichTextDocument(ProjectWindowSet& set) {
    if (const std::optional<QString> shown = ShownTextDocument(set))
        project::StoreRichTextDocument(*set.data, ctx.settings.StartUpDocument, *shown);
}

} // namespace app
