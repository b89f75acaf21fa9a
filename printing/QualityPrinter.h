#pragma once
// The quality documents (kinds 2, 7, 9 to 12) and the quality-number summary pages (-1), drawn or
// measured one page at a time from the requirement list: the front page, a summary page, or a body
// of the page's marked rows, each requirement a stack of framed blocks and each other marked row a
// heading line. Pagination measures with the same layout, growing a page one entry at a time.

#include "printing/QualityBlocks.h"
#include "printing/QualitySelection.h"
#include "printing/RequirementStructure.h"

#include <QString>

#include <array>

namespace evaluation {
struct QualityIndexResult;
}
namespace lists {
class ListView;
}
namespace project {
class ProjectData;
}

namespace printing {

class Surface;
struct PrintContext;

// A text a requirement or heading may carry, with its caption and list column; switched on by kind.
struct QualitySlot {
    QString caption;
    int column = -1;
    bool on = false;
    bool closedFrame = false;
    int reserve = 0; // lines kept free at the page bottom for what follows
};

// What a quality document prints: its title, its text slots 1 to 6 and its attribute block.
struct QualityLayoutSpec {
    bool valid = false; // false for a kind that is no quality document
    QString title;
    std::array<QualitySlot, 7> texts; // index 0 unused
    bool qualityReportBlock = false;  // the bridge quality report's block in place of the attribute line
};
QualityLayoutSpec QualitySpecFor(int kind, const QString& workPhaseCaption);

class QualityPrinter {
public:
    QualityPrinter(PrintContext& context, const project::ProjectData& project, const QualityRowMarks& marks,
                   const WorkPhaseLimits& limits, const evaluation::QualityIndexResult& quality);

    // Reads the list's heading structure again (before pagination, after the list changed).
    void Refresh();

    // Draws page `page` of the table on target, or with offLine lays its body out without drawing and
    // gives its height in returnPrintHeight. A front page, a summary page and a page of any other kind
    // leave returnPrintHeight unchanged; a page of another kind draws nothing. Returns 0, or the part
    // of the page's first entry that goes on on the next page.
    int PrintQuality(Surface& target, int page, bool offLine, int& returnPrintHeight);

    PrintContext& Context() const { return context; }
    const lists::ListView& List() const { return *list; }
    const RequirementStructure& Structure() const { return structure; }
    const QualityRowMarks& Marks() const { return marks; }
    const WorkPhaseLimits& Limits() const { return limits; }

private:
    PrintContext& context;
    const project::ProjectData& project;
    const lists::ListView* list;
    const QualityRowMarks& marks;
    const WorkPhaseLimits& limits;
    const evaluation::QualityIndexResult& quality;
    RequirementStructure structure;
};

// The body of one quality page laid out row by row from its first row. Extending it to a later last
// row goes on where it stopped, which lays out the same as the longer page laid out anew: a row's
// layout depends only on the rows above it on its page.
class QualityPageLayout {
public:
    // firstPart: the parts of the first entry that went on the pages before (0: from its start).
    QualityPageLayout(const QualityPrinter& printer, Surface& target, int kind, bool offLine, int firstRow,
                      int firstPart = 0);

    void ExtendTo(int lastRow);
    // 0, or the part of the page's first entry that the next page begins with: the entry is taller than
    // what is left of the page and goes on over the next one.
    int Cut() const { return parts.cut; }
    // Height of the body so far: its bottom less the body's top.
    int Height() const { return y - y0; }
    int Bottom() const { return y; }

private:
    void Step();
    void PrintRecord(const RowCaption& c);
    void PrintHeading(const RowCaption& c);
    void HalfLine();

    const QualityPrinter& printer;
    QualityParts parts;
    QualityDraw draw;
    int kind;
    QualityLayoutSpec layoutItem;
    int row;
    bool started = false;
    int y0 = 0;
    int y = 0;
    bool afterBlock = false;
    bool firstEntryDone = false;
};

} // namespace printing
