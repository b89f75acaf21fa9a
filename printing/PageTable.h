#pragma once
// The page table: for every page of the chosen documents, its document, the rows it shows, its number
// within the document and the document's number of pages. Pages count from 1. The table has no fixed
// limit; it grows with the pages entered.

#include <vector>

namespace printing {

struct PageTableEntry {
    int PageDocument = 0;      // DocumentKind; -1 a quality-number summary page
    int PageFirstRow = 0;      // first row shown, from 1; 0 on a front page and a card page
    int PageLastRow = 0;       // last row shown, included
    int PageDocumentPages = 0; // pages of the page's document, its front page included
    int PageNumber = 0;        // number within the document; 1 the front page or a card's only page
    int PageFirstLine = 0;     // >0: the page goes on with its first row from this part of it (the rest
                               // of a row, or of what must follow it, that did not fit the page before)
    bool operator==(const PageTableEntry&) const = default;
};

class PageTable {
public:
    // Entry `page` (from 1); writing one past the end enters it.
    PageTableEntry& Entry(int page);
    // A page outside the table reads as an empty entry.
    PageTableEntry At(int page) const;
    // Entries written so far, which may run past TotalPages while a document is being laid out.
    int EntryCount() const { return int(entries.size()); }
    void Clear();

    int TotalPages = 0;
    // The table must be rebuilt before its next use.
    bool NeedsPagination = true;

private:
    std::vector<PageTableEntry> entries;
};

} // namespace printing
