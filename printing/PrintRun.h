#pragma once
// The print run: the print dialog or set-up, pagination when it is due and every page of the table
// sent to the printer; and the dispatch of one page to the printer of its document, which the preview
// uses too. Printer, dialogs and jobs are services, so the run is tested with scripted doubles.

#include "printing/DocumentKind.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QPainter;

namespace platform {
class FileDialogs;
class Messages;
class PrintDialogs;
class Printer;
} // namespace platform
namespace project {
class ProjectData;
}

namespace printing {

class PrintDocuments;
class Surface;

inline const QString JobBeginFailedMessage = QStringLiteral("Tulostusta ei voitu aloittaa.");
inline const QString PageFailedMessage =
    QStringLiteral("Sivun %1 tulostus epäonnistui. Tulostus keskeytettiin.");
inline const QString JobEndFailedMessage = QStringLiteral("Tulostusta ei voitu viedä loppuun.");
inline const QString PdfDialogTitle = QStringLiteral("Tulosta PDF-tiedostoon");
inline const QString PdfDialogFilter = QStringLiteral("PDF-tiedosto (*.pdf)");

// The work phase that limits each document ("" none); only 7, 9, 10 and 11 are ever set.
using WorkPhaseCaptions = std::array<QString, DocumentCount>;

// One run's documents: pagination's hooks and the printers PrintPage calls by the page's kind. Each
// printer gives false when the page could not be drawn.
class RunDocuments {
public:
    virtual ~RunDocuments() = default;
    virtual PrintDocuments& Pagination() = 0;
    // Whether the run has a printer for the kind; kinds without one are left out of pagination.
    virtual bool Prints(int kind) const = 0;

    virtual bool PrintQuality(Surface& target, int page) = 0;  // -1, 2, 7, 9 to 12
    virtual bool PrintQuantity(Surface& target, int page) = 0; // 0
    virtual bool PrintCosts(Surface& target, int page) = 0;    // 1
    virtual bool PrintTextPage(Surface& target, int page) = 0; // 3, 6, 8
    // The cards print no page number; the page only names the table entry.
    virtual bool PrintCard(Surface& target, int page) = 0;   // 4
    virtual bool PrintCharge(Surface& target, int page) = 0; // 5
};

// RunDocuments over a documents class whose PrintDocumentPage(target, page) draws every kind it
// paginates: the project's list and text documents, and the documents classes of the quality
// documents and cards built on it.
template <class Documents> class RunDocumentsOver : public RunDocuments {
public:
    template <class... Args>
    explicit RunDocumentsOver(std::function<bool(int)> printsKind, Args&&... args)
        : documents(std::forward<Args>(args)...), prints(std::move(printsKind)) {}

    PrintDocuments& Pagination() override { return documents; }
    bool Prints(int kind) const override { return prints && prints(kind); }
    bool PrintQuality(Surface& target, int page) override {
        return documents.PrintDocumentPage(target, page);
    }
    bool PrintQuantity(Surface& target, int page) override {
        return documents.PrintDocumentPage(target, page);
    }
    bool PrintCosts(Surface& target, int page) override { return documents.PrintDocumentPage(target, page); }
    bool PrintTextPage(Surface& target, int page) override {
        return documents.PrintDocumentPage(target, page);
    }
    bool PrintCard(Surface& target, int page) override { return documents.PrintDocumentPage(target, page); }
    bool PrintCharge(Surface& target, int page) override { return documents.PrintDocumentPage(target, page); }

    Documents documents;

private:
    std::function<bool(int)> prints;
};

using RunDocumentsFactory = std::function<std::unique_ptr<RunDocuments>(
    PrintContext& context, project::ProjectData& project, const WorkPhaseCaptions& workPhases)>;

// The project's bill of quantities, cost estimate and text documents.
std::unique_ptr<RunDocuments> MakeProjectRunDocuments(PrintContext& context, project::ProjectData& project,
                                                      const WorkPhaseCaptions& workPhases);

// Surfaces of the platform: one that measures with the printer's metrics without a job, and one on a
// job's or a window's painter.
class SurfaceMaker {
public:
    virtual ~SurfaceMaker() = default;
    virtual std::unique_ptr<Surface> Measuring(const platform::PrinterGeometry& printer) = 0;
    virtual std::unique_ptr<Surface> OnPainter(QPainter& painter, double dotsPerInchX, double dotsPerInchY,
                                               bool isPrinter) = 0;
};

struct PrintRunServices {
    platform::Printer& printer;
    platform::PrintDialogs& dialogs;
    platform::FileDialogs& fileDialogs;
    platform::Messages& messages;
    SurfaceMaker& surfaces;
};

// One print selection's runs: the page table and the documents laid out into it live as long as the
// selection, so a second print or preview without a change reuses them.
class PrintRun {
public:
    PrintRun(const PrintRunServices& services, project::ProjectData& project, const PrintSettings& settings,
             RunDocumentsFactory factory = MakeProjectRunDocuments);
    ~PrintRun();

    // The selection writes DocSelected here.
    PrintSettings& Settings() { return settings; }
    PageTable& Table() { return table; }
    int TotalPages() const { return table.TotalPages; }
    // The run's context after PageCount; nullptr before.
    PrintContext* Context() { return context.get(); }
    project::ProjectData& Project() { return project; }

    WorkPhaseCaptions WorkPhaseCaption{};
    int WorkPhaseRow = 0;
    // The pagination progress ("Sivuttaa asiakirjaa... sivu 3"; empty when done).
    std::function<void(const QString&)> progress;

    // setupFlag 0: the print dialog (or, with no printer, the PDF file's name) and the print run;
    // 1: the page set-up only. cancelFlag comes back true when the dialog was cancelled or anything
    // failed: nothing was printed, no partial file is left.
    void ShowPrinter(bool& cancelFlag, int setupFlag);
    // Paginates when due and prints pages 1 to TotalPages as one job; false, after saying why, when
    // the job could not be completed (it is then discarded).
    bool PrintAllDocuments();
    // The geometry, the line heights and, when due, the page table; false after its message when
    // nothing may be drawn.
    bool PageCount();
    // Draws page `page` on target by its document's printer; a kind without one draws nothing. False
    // when the page could not be drawn.
    bool PrintPage(Surface& target, int page);

    // Shows the messages collected on a surface, each once.
    void ShowMessages(Surface& surface);
    // The message boxes of the run, for the windows that show it.
    platform::Messages& Messages() const { return services.messages; }

private:
    void MaskUnprintedKinds();

    PrintRunServices services;
    project::ProjectData& project;
    PrintSettings settings;
    // What pagination sees: the selection without the kinds this run has no printer for.
    PrintSettings runSettings;
    RunDocumentsFactory factory;
    PageTable table;
    std::unique_ptr<Surface> measuring;
    std::unique_ptr<PrintContext> context;
    std::unique_ptr<RunDocuments> documents;
};

} // namespace printing
