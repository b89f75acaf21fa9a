#pragma once
// Pagination of a quality document: its rows marked, then its front page, for the bridge quality
// report its summary pages, and its row pages, each grown one entry at a time and measured with the
// layout that draws it.

namespace printing {

class QualityPrinter;
class QualityRowMarks;
struct WorkPhaseLimits;

// Marks the rows of document docI and appends its pages after `page`, leaving `page` at its last
// entry. groupCount is the quality number's number of work-phase groups (document 12 only). An empty
// list gives the front page (and document 12 its summary pages) alone.
void CalculateActivePages(QualityPrinter& printer, QualityRowMarks& marks, int& page, int docI,
                          int groupCount);

} // namespace printing
