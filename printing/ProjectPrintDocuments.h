#pragma once
// The documents of one project as pagination and page drawing reach them: the bill of quantities and
// the cost estimate with their printers, the cost estimate's results and the wrapped text documents.
// Quality documents are laid out by the quality printers, which override their hooks.

#include "evaluation/CostEstimate.h"
#include "evaluation/QualityIndex.h"
#include "printing/CardPrinting.h"
#include "printing/CostPrinter.h"
#include "printing/Pagination.h"
#include "printing/QuantityPrinter.h"
#include "printing/TextPages.h"

namespace project {
class ProjectData;
}

namespace printing {

class ProjectPrintDocuments : public PrintDocuments {
public:
    ProjectPrintDocuments(PrintContext& context, project::ProjectData& project);

    ListPagePrinter* ListPrinter(int kind) override;
    void CalculateCosts() override;
    void CalculateQualityIndex() override;
    void ClearRowMarks() override;
    // No quality document is laid out here; their printers add their pages.
    bool CalculateActivePages(PrintContext& context, int kind, int& page) override;
    bool CalculateTextPages(PrintContext& context, int rowsPerPage, int kind, int& page) override;
    bool PrepareCard(int kind) override;

    // Draws page `page` of a list or text document or a card on target; false for a page of another
    // kind or a card that was not readied.
    bool PrintDocumentPage(Surface& target, int page);

    const evaluation::CostEstimateResult& Costs() const { return costs; }
    const evaluation::QualityIndexResult& Quality() const { return quality; }
    const TextDocs& Texts() const { return textDocs; }

private:
    PrintContext& context;
    project::ProjectData& project;
    evaluation::CostEstimateResult costs;
    evaluation::QualityIndexResult quality;
    TextDocs textDocs;
    QuantityPrinter quantityPrinter;
    CostPrinter costPrinter;
    CardPages cards;
};

} // namespace printing
