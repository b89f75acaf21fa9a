#pragma once
// A printer of a list document (the bill of quantities, the cost estimate): one routine that draws a
// page of the table, or, when measuring, lays it out exactly as it would draw it and gives its height.
// The routine is split into its page start and its rows so that pagination can grow a tentative page
// row by row: laying out rows first..last one after another from the page start is the same as laying
// out the page anew, because a row's layout depends only on the rows before it on its page.

namespace printing {

class Surface;
struct PrintContext;

// The running position while a page is laid out.
struct PageCursor {
    int y0 = 0;               // where the page's heading lines start
    int y = 0;                // the next row's top
    bool rowsStarted = false; // a row that is not blank has been met on this page
    // A row too tall for a page of its own goes on over the next pages: the page's first row begins at
    // its part firstLine (0: from its start), and stops before a part that would reach `limit`, the
    // body's bottom; cutLine is then the part the next page begins with. Only a page's first row is cut:
    // a later row that does not fit moves to the next page whole.
    int firstLine = 0;
    int limit = 0;
    int cutLine = 0;
    bool firstRowDone = false;
};

class ListPagePrinter {
public:
    explicit ListPagePrinter(PrintContext& printContext) : context(printContext) {}
    virtual ~ListPagePrinter() = default;

    // The list's number of rows.
    virtual int RowCount() const = 0;

    // Draws page `page` of the table on target, or with offLine lays it out on target without drawing.
    // returnPrintHeight gets the height of the page's heading lines and rows, drawn or measured alike;
    // it is left unchanged on a front page. Returns the cursor's cutLine: 0, or where the page's first
    // row goes on on the next page.
    int PrintPage(Surface& target, int page, bool offLine, int& returnPrintHeight);

    // The page start of page `page` with the cursor's continuation fields set from the table.
    PageCursor StartPage(Surface& target, int page, bool offLine);

    // The document's front page (page number 1).
    virtual void PrintFrontPage(Surface& target, int page) = 0;
    // Header, footer and headings (drawn only when offLine is false); the cursor below the headings.
    virtual PageCursor BeginPage(Surface& target, int page, bool offLine) = 0;
    // Lays out list row `row` (from 1) at the cursor and moves the cursor below it; draws it only when
    // offLine is false.
    virtual void PrintRow(Surface& target, PageCursor& cursor, int row, bool offLine) = 0;

protected:
    PrintContext& context;
};

} // namespace printing
