#include "printing/QualityPagination.h"

#include "printing/DocumentKind.h"
#include "printing/PageTable.h"
#include "printing/Pagination.h"
#include "printing/PrintContext.h"
#include "printing/QualityPrinter.h"
#include "printing/QualitySelection.h"
#include "printing/QualitySummary.h"
#include "printing/Rounding.h"

namespace printing {

void CalculateActivePages(QualityPrinter& printer, QualityRowMarks& marks, int& page, int docI,
                          int groupCount) {
    PrintContext& context = printer.Context();
    PageTable& table = context.table;
    printer.Refresh();
    const RequirementStructure& structure = printer.Structure();
    MarkQualityRows(printer.List(), structure, docI, printer.Limits(), marks);

    ++page;
    const int firstPage = page;
    table.Entry(page) = PageTableEntry{docI, 0, 0, 0, 1};
    int docPage = 1;

    if (docI == DocumentKind::SillanLaaturaportti) {
        const int lines = SummaryLinesPerPage(context.geometry);
        const int summaryPages = SummaryPageCount(groupCount, lines);
        for (int s = 1; s <= summaryPages; ++s) {
            ++page;
            ++docPage;
            table.Entry(page) =
                PageTableEntry{DocumentKind::LaatulukuYhteenveto, (s - 1) * lines + 1, s * lines, 0, docPage};
        }
    }

    const int n = structure.RowCount();
    const int body = RoundTwips(context.geometry.BodyHeight());
    int r = 1;
    int start = 1;
    int startPart = 0;
    int height = 0;
    while (r <= n) {
        if (!marks.Has(r, docI)) {
            ++r;
            continue;
        }
        ++page;
        ++docPage;
        table.Entry(page) = PageTableEntry{docI, start, start, 0, docPage, startPart};
        if (context.progress)
            context.progress(PaginationProgressText + QString::number(page));

        // The page's first entry is laid out alone first: when it is taller than what the page holds,
        // the page ends inside it and the next page goes on with it.
        QualityPageLayout layout(printer, context.printer, docI, true, start, startPart);
        table.Entry(page).PageLastRow = r;
        layout.ExtendTo(r);
        // Each continuation page must take a part more, or the entry is left to overflow its page.
        startPart = layout.Cut() > startPart ? layout.Cut() : 0;
        if (startPart > 0) {
            start = r;
            continue;
        }
        // The tentative page grows by one entry per step and keeps its layout so far: each step lays
        // out only the new entry and reaches the height that measuring the page anew would give.
        int step;
        int prev;
        do {
            prev = r;
            step = PrintBrowseStep(structure, marks, r, docI);
            if (step != -1) {
                r += step;
                table.Entry(page).PageLastRow = r;
                layout.ExtendTo(r);
                height = layout.Height();
            }
        } while (!(height >= body || step == -1));
        start = r;
        table.Entry(page).PageLastRow = prev;
        if (step == -1)
            break;
    }

    for (int p = firstPage; p <= page; ++p)
        table.Entry(p).PageDocumentPages = docPage;
}

} // namespace printing
