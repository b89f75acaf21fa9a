#pragma once
// Which rows of the requirement list belong to each quality document: the print marks pagination
// sets, the work-phase limits the print selection chooses, the marking by kind and the step from one
// entry row to the next. Rows count from 1.

#include "printing/DocumentKind.h"
#include "printing/RequirementStructure.h"

#include <QString>

#include <array>
#include <vector>

namespace lists {
class ListView;
}

namespace printing {

// The documents each requirement row belongs to, kept with the page table for the run (never in the
// list). A row of document 12 is no row of document 2.
class QualityRowMarks {
public:
    void Clear() { bits.clear(); }
    void Mark(int row, int kind);
    bool Has(int row, int kind) const;
    // Kinds 0..12 a row carries, ascending.
    std::vector<int> KindsOf(int row) const;

private:
    std::vector<quint16> bits; // index row; bit kind
};

// The work phase that limits documents 7, 9, 10 and 11 ("" for none) and the row of the phase chosen
// last (0 for none); reset when the print selection opens.
struct WorkPhaseLimits {
    std::array<QString, DocumentCount> WorkPhaseCaption;
    int WorkPhaseRow = 0;
    QString Caption(int kind) const {
        return kind >= 0 && kind < DocumentCount ? WorkPhaseCaption[std::size_t(kind)] : QString();
    }
};

// The work phase of a row with structure c for a document limited to `limit`.
QString WorkPhaseOf(const RequirementStructure& structure, const RowCaption& c, const QString& limit);

// Marks the rows of quality document docI (2, 7, 9, 10, 11, 12): each taken requirement brings its
// record, its headings and, from the document's second section on, the blank rows above its level-1
// heading. Other kinds mark nothing.
void MarkQualityRows(const lists::ListView& list, const RequirementStructure& structure, int docI,
                     const WorkPhaseLimits& limits, QualityRowMarks& marks);

// A row of document docI that is a heading or a requirement's item row: pages begin and end there.
bool IsEntryRow(const RequirementStructure& structure, const QualityRowMarks& marks, int row, int docI);

// The distance from row i to the next entry row of document docI below it; -1 when there is none.
int PrintBrowseStep(const RequirementStructure& structure, const QualityRowMarks& marks, int i, int docI);

// Limits document `index` (7, 9, 10 or 11) to the work phase of the heading whose "Rivi" is
// indexSelection: the level-1 caption, with ": " and the level-2 caption for a level-2 heading. A key
// no row holds leaves no limit and gives false (the selection keeps its designed caption), as does a
// document that can't be limited.
bool ParseQualityCaption(const lists::ListView& list, int index, const QString& indexSelection,
                         WorkPhaseLimits& limits);

} // namespace printing
