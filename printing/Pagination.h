#pragma once
// Pagination: the chosen documents laid out into one page table. List documents are measured by their
// own printers on the printer, a page growing one row at a time; cards take one page each; quality and
// text documents lay out their own pages through the hooks of PrintDocuments.

#include <QString>

namespace printing {

class ListPagePrinter;
class PageTable;
struct PrintContext;

inline const QString PaginationProgressText = QStringLiteral("Sivuttaa asiakirjaa... sivu ");

// The documents of the project being printed, as pagination reaches them; the print run fills it.
class PrintDocuments {
public:
    virtual ~PrintDocuments() = default;
    // The printer of list document 0 or 1; nullptr when there is none (the document is then left out).
    virtual ListPagePrinter* ListPrinter(int kind) = 0;
    // The cost estimate, run before the cost estimate's pages are laid out.
    virtual void CalculateCosts() = 0;
    // The quality number, run before each quality document when the bridge quality report is chosen.
    virtual void CalculateQualityIndex() = 0;
    // Removes the print marks of earlier runs from the requirement list.
    virtual void ClearRowMarks() = 0;
    // Adds the pages of quality document `kind` after `page` and leaves `page` at its last entry;
    // false ends pagination.
    virtual bool CalculateActivePages(PrintContext& context, int kind, int& page) = 0;
    // The same for text document `kind`, rowsPerPage lines a page.
    virtual bool CalculateTextPages(PrintContext& context, int rowsPerPage, int kind, int& page) = 0;
    // Readies card `kind` (4 or 5) for drawing at the start of every run, so that a card that can't be
    // drawn is reported before anything is printed; false ends the run before it starts.
    virtual bool PrepareCard(int kind) {
        (void)kind;
        return true;
    }
};

// Computes the geometry and the line heights and, when the table needs it, rebuilds the table. False
// when the print area does not fit the sheet (its message is left on the printer surface) or a
// document could not be laid out: nothing may then be drawn.
bool PageCount(PrintContext& context, PrintDocuments& documents);

// Lines of a text page: the body height in lines, at least 1.
int TextRowsPerPage(const PrintContext& context);

// Adds document `kind` of fixed layout: `pages` entries without rows (a card: one page).
void CalculateNormalPages(PageTable& table, int rowsPerPage, int& page, int kind, int pages, int n);

// Adds list document docI (0 or 1) by measuring its rows with its printer. A list without rows gives its
// front page alone.
void CalculateListViewPages(PrintContext& context, ListPagePrinter& printer, int& page, int docI);

} // namespace printing
