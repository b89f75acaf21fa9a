/*
 * Serves pagination's hooks for one project and draws the pages that result. The hooks fill or use
 * the members costs, quality and textDocs, and PrintDocumentPage later picks the list printer, the
 * text pages or the cards by the kind in the page table, so layout has to run before drawing.
 */
#include "printing/ProjectPrintDocuments.h"

#include "printing/DocumentKind.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "project/ProjectData.h"

namespace printing {

// Members are initialised in the order of the class, where costs stands before costPrinter, so the
// printer is given a constructed result.
ProjectPrintDocuments::ProjectPrintDocuments(PrintContext& printContext, project::ProjectData& projectData)
    : context(printContext), project(projectData), quantityPrinter(printContext, projectData),
      costPrinter(printContext, projectData, costs), cards(printContext, projectData) {}

ListPagePrinter* ProjectPrintDocuments::ListPrinter(int kind) {
    if (kind == DocumentKind::Maaraluettelo)
        return &quantityPrinter;
    if (kind == DocumentKind::Kustannusarvio)
        return &costPrinter;
    return nullptr;
}

void ProjectPrintDocuments::CalculateCosts() {
    evaluation::CalculateCosts(project, costs);
}

void ProjectPrintDocuments::CalculateQualityIndex() {
    evaluation::CalculateQualityIndex(project, quality);
}

// Empties the tag of each requirement row; a project without that list is left as it is.
void ProjectPrintDocuments::ClearRowMarks() {
    if (lists::ListView* requirements = project.form2.List(project::Form2List::Laatuvaatimukset))
        for (int row = 0; row < requirements->RowCount(); ++row)
            requirements->SetRowTag(row, QString());
}

// Leaves the page number as it is and reports success, so a quality document adds no pages unless
// a derived class overrides this.
bool ProjectPrintDocuments::CalculateActivePages(PrintContext&, int, int&) {
    return true;
}

bool ProjectPrintDocuments::CalculateTextPages(PrintContext& printContext, int rowsPerPage, int kind,
                                               int& page) {
    // The namespace is needed: the plain name would find this method instead of the free function.
    printing::CalculateTextPages(printContext, textDocs, project, rowsPerPage, page, kind);
    return true;
}

bool ProjectPrintDocuments::PrepareCard(int kind) {
    return cards.PrepareCard(kind);
}

bool ProjectPrintDocuments::PrintDocumentPage(Surface& target, int page) {
    // The page is not checked here; PrintRun::PrintPage has tested it against the table before
    // calling.
    const int kind = context.table.At(page).PageDocument;
    int height = 0;
    if (ListPagePrinter* printer = ListPrinter(kind)) {
        printer->PrintPage(target, page, false, height);
        return true;
    }
    if (IsTextDocument(kind)) {
        PrintTextPage(context, target, page, textDocs, project);
        return true;
    }
    if (IsCard(kind))
        return cards.PrintCardPage(target, kind);
    return false;
}

} // namespace printing
