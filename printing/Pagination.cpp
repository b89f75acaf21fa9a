#include "printing/Pagination.h"

#include "printing/DocumentKind.h"
#include "printing/ListPagePrinter.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"

namespace printing {

namespace {

void Progress(const PrintContext& context, const QString& text) {
    if (context.progress)
        context.progress(text);
}

void SetDocumentPages(PageTable& table, int firstPage, int lastPage, int pages) {
    for (int p = firstPage; p <= lastPage; ++p)
        table.Entry(p).PageDocumentPages = pages;
}

} // namespace

int TextRowsPerPage(const PrintContext& context) {
    const double lineHeight = context.geometry.LineHeight;
    if (!(lineHeight > 0))
        return 1;
    const int rows = RoundTwips(context.geometry.BodyHeight() / lineHeight);
    return rows < 1 ? 1 : rows;
}

void CalculateNormalPages(PageTable& table, int rowsPerPage, int& page, int kind, int pages, int n) {
    (void)rowsPerPage;
    (void)n;
    for (int j = 1; j <= pages; ++j) {
        ++page;
        PageTableEntry& e = table.Entry(page);
        e.PageDocument = kind;
        e.PageDocumentPages = pages;
        e.PageNumber = j;
        e.PageFirstRow = 0;
        e.PageLastRow = 0;
    }
}

void CalculateListViewPages(PrintContext& context, ListPagePrinter& printer, int& page, int docI) {
    PageTable& table = context.table;
    const int n = printer.RowCount();
    const int body = RoundTwips(context.geometry.BodyHeight());

    ++page;
    const int firstPage = page;
    table.Entry(page) = PageTableEntry{docI, 0, 0, 0, 1};
    int docPage = 1;
    if (n < 1) {
        SetDocumentPages(table, firstPage, page, docPage);
        return;
    }

    // A page grows one row at a time and keeps its layout so far, so each step lays out only the new
    // row. A row that makes the page reach the body moves to the next page; a page's first row stays
    // on it, and goes on over the next pages when it is taller than a page (where its printer can cut
    // it).
    int start = 1;
    int startLine = 0;
    while (true) {
        ++page;
        ++docPage;
        table.Entry(page) = PageTableEntry{docI, start, start, 0, docPage, startLine};
        Progress(context, PaginationProgressText + QString::number(page));
        PageCursor cursor = printer.StartPage(context.printer, page, true);
        printer.PrintRow(context.printer, cursor, start, true);
        // Each continuation page must take a part more, or the row is left to overflow its page.
        startLine = cursor.cutLine > startLine ? cursor.cutLine : 0;
        if (startLine > 0)
            continue;
        int r = start;
        while (r < n) {
            table.Entry(page).PageLastRow = r + 1;
            printer.PrintRow(context.printer, cursor, r + 1, true);
            if (cursor.y - cursor.y0 >= body)
                break;
            ++r;
        }
        table.Entry(page).PageLastRow = r;
        if (r >= n)
            break;
        start = r + 1;
    }
    SetDocumentPages(table, firstPage, page, docPage);
}

bool PageCount(PrintContext& context, PrintDocuments& documents) {
    if (!PrintArea(context.printerGeometry, context.settings, context.geometry)) {
        context.printer.ReportMessage(PrintAreaTooLargeMessage, platform::MsgIcon::Information);
        return false;
    }
    ComputeLineHeights(context.printer, context.settings.PrinterFont, context.geometry);

    // Cards are readied at every run, also when the table is kept: their figures follow the project
    // and a layout file that went missing is found before the first page.
    for (int k = 0; k < DocumentCount; ++k)
        if (context.settings.DocSelected[k] && IsCard(k) && !documents.PrepareCard(k))
            return false;

    PageTable& table = context.table;
    if (!table.NeedsPagination)
        return true;
    Progress(context, PaginationProgressText + QStringLiteral("1"));
    table.NeedsPagination = false;
    table.Clear();
    int page = 0;
    documents.ClearRowMarks();

    const DocSelectedFlags& selected = context.settings.DocSelected;
    bool ok = true;
    for (int k = 0; k < DocumentCount && ok; ++k) {
        if (!selected[k])
            continue;
        if (IsListDocument(k)) {
            if (k == DocumentKind::Kustannusarvio)
                documents.CalculateCosts();
            if (ListPagePrinter* printer = documents.ListPrinter(k))
                CalculateListViewPages(context, *printer, page, k);
        } else if (IsQualityDocument(k)) {
            if (selected[DocumentKind::SillanLaaturaportti])
                documents.CalculateQualityIndex();
            ok = documents.CalculateActivePages(context, k, page);
        } else if (IsTextDocument(k)) {
            ok = documents.CalculateTextPages(context, TextRowsPerPage(context), k, page);
        } else if (IsCard(k)) {
            CalculateNormalPages(table, 0, page, k, 1, 0);
        }
    }
    Progress(context, QString());
    if (!ok) {
        // A table left half built must not be walked, nor kept for the next run.
        table.Clear();
        table.NeedsPagination = true;
        return false;
    }
    table.TotalPages = page;
    return true;
}

} // namespace printing
