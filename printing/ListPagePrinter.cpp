#include "printing/ListPagePrinter.h"

#include "printing/PageTable.h"
#include "printing/PrintContext.h"

namespace printing {

void ListPagePrinter::PrintPage(Surface& target, int page, bool offLine, int& returnPrintHeight) {
    const PageTableEntry entry = context.table.At(page);
    if (entry.PageNumber == 1) {
        if (!offLine)
            PrintFrontPage(target, page);
        return;
    }
    PageCursor cursor = BeginPage(target, page, offLine);
    for (int row = entry.PageFirstRow; row >= 1 && row <= entry.PageLastRow && row <= RowCount(); ++row)
        PrintRow(target, cursor, row, offLine);
    returnPrintHeight = cursor.y - cursor.y0;
}

} // namespace printing
