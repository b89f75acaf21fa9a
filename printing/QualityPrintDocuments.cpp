/*
 * Sends quality documents to one quality printer for pagination and drawing, and leaves drawing
 * the other pages to the base class. Pagination fills the marks that drawing later reads to choose
 * its rows.
 */
#include "printing/QualityPrintDocuments.h"

#include "printing/DocumentKind.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/QualityPagination.h"

namespace printing {

// The printer keeps a reference to marks, so marks must stay declared before qualityPrinter in the
// class.
QualityPrintDocuments::QualityPrintDocuments(PrintContext& printContext, project::ProjectData& project,
                                             const WorkPhaseLimits& limits)
    : ProjectPrintDocuments(printContext, project), context(printContext),
      qualityPrinter(printContext, project, marks, limits, Quality()) {}

void QualityPrintDocuments::ClearRowMarks() {
    marks.Clear();
}

bool QualityPrintDocuments::CalculateActivePages(PrintContext&, int kind, int& page) {
    // Adds no pages here yet reports success; summary pages enter the table while the bridge
    // quality report is paginated.
    if (!IsQualityDocument(kind) || kind == DocumentKind::LaatulukuYhteenveto)
        return true;
    printing::CalculateActivePages(qualityPrinter, marks, page, kind, Quality().GroupCount);
    return true;
}

bool QualityPrintDocuments::PrintDocumentPage(Surface& target, int page) {
    if (page < 1 || page > context.table.EntryCount())
        return false;
    if (IsQualityDocument(context.table.At(page).PageDocument)) {
        int height = 0;
        qualityPrinter.PrintQuality(target, page, false, height);
        return true;
    }
    return ProjectPrintDocuments::PrintDocumentPage(target, page);
}

} // namespace printing
