#include "app/ui/MainWindow.h"

#include "app/ui/PrintWindows.h"
#include "platform/ui/QtPrinter.h"
#include "printing/PrintSettings.h"
#include "printing/ui/PrintSelectionDialog.h"
#include "printing/ui/QtSurfaceMaker.h"

// The print selection as the main window opens it, on the application's one printer.

namespace app {

namespace {

printing::PrintSettings PrintSettingsOf(const ProgramSettings& settings) {
    printing::PrintSettings p;
    static_cast<printing::PaperSettings&>(p) = settings;
    p.ProgramMode = settings.ProgramMode;
    // The card layout files lie beside the program.
    p.AppPath = settings.AppPath;
    return p;
}

} // namespace

void MDIForm1::ShowPrintSelection() {
    ProjectWindowSet* set = windowSets.ActiveProject();
    if (!set || !set->data)
        return;
    // One printer for the whole run: made at first use, it then keeps the user's choice.
    auto* printer =
        findChild<platform::QtPrinter*>(QStringLiteral("ApplicationPrinter"), Qt::FindDirectChildrenOnly);
    if (!printer) {
        printer = new platform::QtPrinter(this);
        printer->setObjectName(QStringLiteral("ApplicationPrinter"));
    }
    printing::QtSurfaceMaker surfaces;
    const printing::PrintRunServices services{*printer, *printer, *ctx.services.fileDialogs, ctx.Messages(),
                                              surfaces};
    printing::PrintSelectionHooks hooks;
    hooks.chooseWorkPhase = [this] { return ShowIndex(lists::ShowIndexMode::WorkPhase); };
    printing::Form11 dialog(PrintWindowEnvOf(ctx), *set->data, services, PrintSettingsOf(ctx.settings), hooks,
                            this);
    printer->SetDialogParent(&dialog);
    dialog.exec();
    printer->SetDialogParent(this);
}

} // namespace app
