#pragma once
// A project's print documents with its quality documents: the requirement list's print marks and
// the quality pages laid out and drawn by the quality printer. The list's row tags are left alone.

#include "printing/ProjectPrintDocuments.h"
#include "printing/QualityPrinter.h"
#include "printing/QualitySelection.h"

namespace printing {

class QualityPrintDocuments : public ProjectPrintDocuments {
public:
    // limits: the work phases chosen in the print selection, read as pagination reaches them.
    QualityPrintDocuments(PrintContext& context, project::ProjectData& project,
                          const WorkPhaseLimits& limits);

    void ClearRowMarks() override;
    bool CalculateActivePages(PrintContext& context, int kind, int& page) override;

    // Draws page `page` of any list, text or quality document; false for a card page or a page outside
    // the table.
    bool PrintDocumentPage(Surface& target, int page);

    const QualityRowMarks& Marks() const { return marks; }
    QualityPrinter& Printer() { return qualityPrinter; }

private:
    PrintContext& context;
    QualityRowMarks marks;
    QualityPrinter qualityPrinter;
};

} // namespace printing
