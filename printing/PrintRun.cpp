/*
 * Lays out the ticked documents, draws single pages of them and sends the page table to the
 * printer as one job. PageCount has to come first: it builds the measuring surface, the context
 * and the documents the rest works on, and keeps them for later calls while the sheet is the same
 * and no pagination is due. ShowPrinter lets the user set the printer, marks the table when the
 * printer's state changed and starts PrintAllDocuments, which goes through PageCount and then
 * PrintPage, page by page.
 */
#include "printing/PrintRun.h"

#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "printing/PageGeometry.h"
#include "printing/Pagination.h"
#include "printing/ProjectPrintDocuments.h"
#include "printing/Surface.h"

#include "printing/QualityPrintDocuments.h"

#include <QPainter>

namespace printing {

namespace {

// The work-phase limits live as long as the documents that read them during pagination.
struct LimitsHolder {
    WorkPhaseLimits limits;
};

// Bases are constructed in the order listed, so limits is already filled when it is handed to
// QualityPrintDocuments; as a member of this class it would be initialised too late. Destruction
// runs the other way round, so limits outlives the documents.
class RunQualityDocuments : private LimitsHolder, public QualityPrintDocuments {
public:
    RunQualityDocuments(PrintContext& context, project::ProjectData& project, const WorkPhaseCaptions& phases)
        : LimitsHolder{WorkPhaseLimits{phases, 0}}, QualityPrintDocuments(context, project, limits) {}
};

} // namespace

std::unique_ptr<RunDocuments> MakeProjectRunDocuments(PrintContext& context, project::ProjectData& project,
                                                      const WorkPhaseCaptions& workPhases) {
    // Every kind: lists, text documents, quality documents and the two cards.
    return std::make_unique<RunDocumentsOver<RunQualityDocuments>>(
        [](int kind) {
            return IsListDocument(kind) || IsTextDocument(kind) || IsQualityDocument(kind) || IsCard(kind);
        },
        context, project, workPhases);
}

PrintRun::PrintRun(const PrintRunServices& runServices, project::ProjectData& projectData,
                   const PrintSettings& printSettings, RunDocumentsFactory makeDocuments)
    : services(runServices), project(projectData), settings(printSettings), runSettings(printSettings),
      factory(makeDocuments ? std::move(makeDocuments) : RunDocumentsFactory(MakeProjectRunDocuments)) {}

PrintRun::~PrintRun() {
    // The documents hold the context, which holds the measuring surface.
    documents.reset();
    context.reset();
    measuring.reset();
}

// Repeats are found by text alone and only within this call; the same text gathered again by a
// later run is shown again.
void PrintRun::ShowMessages(Surface& surface) {
    QList<platform::MessageRequest> shown;
    for (const platform::MessageRequest& request : surface.TakeMessages()) {
        bool seen = false;
        for (const platform::MessageRequest& s : shown)
            seen = seen || s.text == request.text;
        if (seen)
            continue;
        shown.append(request);
        services.messages.Ask(request);
    }
}

// Starts afresh from settings each time, so a kind masked in an earlier run can come back and the
// user's own ticks stay untouched. The context refers to runSettings itself, so the change reaches
// it without a rebuild.
void PrintRun::MaskUnprintedKinds() {
    runSettings = settings;
    for (int k = 0; k < DocumentCount; ++k)
        if (runSettings.DocSelected[k] && !documents->Prints(k))
            runSettings.DocSelected[k] = false;
}

bool PrintRun::PageCount() {
    const platform::PrinterGeometry sheet = services.printer.Geometry();
    if (!context || !(context->printerGeometry == sheet) || table.NeedsPagination) {
        // A new layout measures on a surface of the printer as it is now.
        documents.reset();
        context.reset();
        // This assignment destroys the old surface, to which the old context refers, so documents
        // and context have to be gone by now.
        measuring = services.surfaces.Measuring(sheet);
        context = std::make_unique<PrintContext>(*measuring, runSettings, sheet, table);
        documents = factory(*context, project, WorkPhaseCaption);
        // A changed sheet alone gets here without the flag set, but the table still holds pages
        // laid out for the old sheet.
        table.NeedsPagination = true;
    }
    // Needed also when the documents are reused, since the ticks can have changed through
    // Settings() in the meantime.
    MaskUnprintedKinds();
    context->progress = progress;
    const bool ok = printing::PageCount(*context, documents->Pagination());
    ShowMessages(*measuring);
    return ok;
}

// Pages count from 1. A page outside the table, or a call before PageCount, draws nothing and
// still gives true, so false is kept for a page whose drawing failed.
bool PrintRun::PrintPage(Surface& target, int page) {
    if (!documents || page < 1 || page > table.TotalPages)
        return true;
    const int kind = table.At(page).PageDocument;
    if (IsQualityDocument(kind))
        return documents->PrintQuality(target, page);
    if (IsTextDocument(kind))
        return documents->PrintTextPage(target, page);
    switch (kind) {
    case DocumentKind::Maaraluettelo:
        return documents->PrintQuantity(target, page);
    case DocumentKind::Kustannusarvio:
        return documents->PrintCosts(target, page);
    case DocumentKind::Ominaistietokortti:
        return documents->PrintCard(target, page);
    case DocumentKind::Panostilakortti:
        return documents->PrintCharge(target, page);
    default:
        return true;
    }
}

// Pagination runs before the job is started, so a layout that fails leaves no job to discard.
bool PrintRun::PrintAllDocuments() {
    if (!PageCount())
        return false;
    std::unique_ptr<platform::PrintJob> job = services.printer.StartJob();
    QString reason;
    QPainter* painter = job ? job->Begin(&reason) : nullptr;
    if (!painter) {
        if (job)
            job->Abort();
        services.messages.Error(reason.isEmpty() ? JobBeginFailedMessage
                                                 : JobBeginFailedMessage + QStringLiteral("\r\n") + reason);
        return false;
    }

    // 0 means no failure, which works because pages start at 1. If NewPage fails before page 3,
    // failedPage becomes 3, page 3 is not drawn and the loop ends.
    int failedPage = 0;
    {
        // The surface draws on the job's painter, so this block destroys it before Abort or End
        // finishes the job.
        std::unique_ptr<Surface> surface =
            services.surfaces.OnPainter(*painter, job->DotsPerInchX(), job->DotsPerInchY(), true);
        surface->SetDrawWidth(AdjustLineWidth(context->printerGeometry));
        for (int page = 1; page <= table.TotalPages && failedPage == 0; ++page) {
            if (page > 1 && !job->NewPage())
                failedPage = page;
            else if (!PrintPage(*surface, page))
                failedPage = page;
        }
        ShowMessages(*surface);
    }
    if (failedPage != 0) {
        // A job cut short is discarded whole: no half document is sent or left on disk.
        job->Abort();
        services.messages.Error(PageFailedMessage.arg(failedPage));
        return false;
    }
    if (!job->End(&reason)) {
        job->Abort();
        services.messages.Error(reason.isEmpty() ? JobEndFailedMessage
                                                 : JobEndFailedMessage + QStringLiteral("\r\n") + reason);
        return false;
    }
    return true;
}

// cancelFlag starts as true and turns false only on the last line, so every early return reports a
// cancelled or failed run. With setupFlag 1 it comes back false once the set-up is accepted,
// without printing.
void PrintRun::ShowPrinter(bool& cancelFlag, int setupFlag) {
    cancelFlag = true;
    const platform::PrinterState before = services.printer.State();
    if (setupFlag == 1) {
        if (!services.dialogs.PageSetup())
            return;
    } else if (services.printer.HasPrinter()) {
        if (!services.dialogs.PrintDialog())
            return;
    } else {
        // Without a printer the pages go to a PDF file the user names.
        platform::FileDialogRequest request;
        request.kind = platform::FileDialogRequest::Kind::Save;
        request.title = PdfDialogTitle;
        request.filter = PdfDialogFilter;
        request.fileName = QStringLiteral("Orivek2006.pdf");
        request.overwritePrompt = true;
        const std::optional<QStringList> names = services.fileDialogs.GetFileNames(request);
        if (!names || names->isEmpty() || names->first().isEmpty())
            return;
        QString path = names->first();
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        services.printer.SetPdfOutput(path);
    }
    // Compares with the state taken before the dialogs, so an accepted dialog that changed nothing
    // keeps the finished layout. This has to come before PrintAllDocuments, whose PageCount reads
    // the flag.
    if (!(services.printer.State() == before))
        table.NeedsPagination = true;
    if (setupFlag == 0 && !PrintAllDocuments())
        return;
    cancelFlag = false;
}

} // namespace printing
