/*
 * Lays out one list page from its page table entry, using the start and row routines of the
 * derived printer; drawing and measuring take the same path.
 */
#include "printing/ListPagePrinter.h"

#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/Rounding.h"

namespace printing {

int ListPagePrinter::PrintPage(Surface& target, int page, bool offLine, int& returnPrintHeight) {
    const PageTableEntry entry = context.table.At(page);
    if (entry.PageNumber == 1) {
        if (!offLine)
            PrintFrontPage(target, page);
        return 0;
    }
    PageCursor cursor = StartPage(target, page, offLine);
    // A first row of 0 prints no rows. A cut row ends the loop, since its remainder must open the
    // next page.
    for (int row = entry.PageFirstRow;
         row >= 1 && row <= entry.PageLastRow && row <= RowCount() && cursor.cutLine == 0; ++row)
        PrintRow(target, cursor, row, offLine);
    returnPrintHeight = cursor.y - cursor.y0;
    return cursor.cutLine;
}

PageCursor ListPagePrinter::StartPage(Surface& target, int page, bool offLine) {
    PageCursor cursor = BeginPage(target, page, offLine);
    cursor.firstLine = context.table.At(page).PageFirstLine;
    cursor.limit = cursor.y0 + RoundTwips(context.geometry.BodyHeight());
    return cursor;
}

} // namespace printing
