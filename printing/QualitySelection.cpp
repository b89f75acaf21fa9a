/*
 * Decides which requirement rows go into a quality document and keeps the answer as one bit per
 * document kind in QualityRowMarks. ParseQualityCaption turns a chosen heading into a caption
 * limit, and MarkQualityRows later compares rows with that caption through WorkPhaseOf, so both
 * must build the text alike. IsEntryRow and PrintBrowseStep read the marks and find nothing until
 * the marking has run for that document. Rows count from 1 while list cells count from 0, hence
 * the r - 1 in the cell reads.
 */
#include "printing/QualitySelection.h"

#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"

#include <algorithm>

namespace printing {

namespace {

namespace Col = lists::RequirementListLayout;

bool MarkableKind(int kind) {
    return kind >= 0 && kind < DocumentCount;
}

QChar FirstChar(const QString& text) {
    return text.isEmpty() ? QChar() : text.at(0);
}

} // namespace

// Grows the vector on demand, with new rows carrying no bits: Mark(5, 12) on an empty object makes
// six slots and sets bit 12 of slot 5. Marking twice changes nothing, so requirements that share a
// heading can each mark it.
void QualityRowMarks::Mark(int row, int kind) {
    if (row < 1 || !MarkableKind(kind))
        return;
    if (bits.size() <= std::size_t(row))
        bits.resize(std::size_t(row) + 1, 0);
    bits[std::size_t(row)] |= quint16(1u << kind);
}

bool QualityRowMarks::Has(int row, int kind) const {
    if (row < 1 || std::size_t(row) >= bits.size() || !MarkableKind(kind))
        return false;
    return (bits[std::size_t(row)] >> kind) & 1u;
}

std::vector<int> QualityRowMarks::KindsOf(int row) const {
    std::vector<int> kinds;
    for (int k = 0; k < DocumentCount; ++k)
        if (Has(row, k))
            kinds.push_back(k);
    return kinds;
}

// With limit "A", a row under A and B gives "A" and matches, so the whole level-1 section passes.
// With limit "A: B" the same row gives "A: B" and matches, while a row under A and C gives "A: C"
// and does not.
QString WorkPhaseOf(const RequirementStructure& structure, const RowCaption& c, const QString& limit) {
    const QString caption1 = structure.Caption1(c);
    if (limit == caption1)
        return caption1;
    return caption1 + QStringLiteral(": ") + structure.Caption2(c);
}

void MarkQualityRows(const lists::ListView& list, const RequirementStructure& structure, int docI,
                     const WorkPhaseLimits& limits, QualityRowMarks& marks) {
    const bool selective = HasWorkPhaseLimit(docI) || docI == DocumentKind::SillanLaaturaportti;
    if (docI != DocumentKind::SiltakohtaisetLaatuvaatimukset && !selective)
        return;
    const int n = structure.RowCount();
    const QString limit = limits.Caption(docI);
    const auto markRows = [&marks, docI](int first, int count) {
        for (int x = first; x < first + count; ++x)
            marks.Mark(x, docI);
    };

    bool firstRemembered = false;
    int firstC1 = 0;
    int r = 1;
    while (r <= n) {
        const QString typeCell = list.Cell(r - 1, Col::Type);
        const QChar type = typeCell.isEmpty() ? QLatin1Char(' ') : typeCell.at(0);
        const QChar fulfil = FirstChar(list.Cell(r - 1, Col::Fulfils)).toUpper();

        if (docI == DocumentKind::SiltakohtaisetLaatuvaatimukset && type != QLatin1Char('1')) {
            ++r;
            continue;
        }
        const RowCaption c = structure.Find(r);
        if (!selective)
            marks.Mark(r, docI);
        if (selective) {
            if (!limit.isEmpty() && limit != WorkPhaseOf(structure, c, limit)) {
                // Outside the limited phase a row with a three-row record moves on by three, and a
                // row with no item by one.
                r += c.NRows3 > 0 ? c.NRows3 : 1;
                continue;
            }
            if (docI == DocumentKind::Poikkeamaraportit && fulfil != QLatin1Char('E')) {
                ++r;
                continue;
            }
            // In this document a requirement of blank type or type 3 appears only when it has a
            // report text; other types are taken without one.
            if (docI == DocumentKind::SillanLaaturaportti &&
                (type == QLatin1Char(' ') || type == QLatin1Char('3')) &&
                lists::BlankString(list.Cell(r - 1, Col::QualityReportText))) {
                ++r;
                continue;
            }
        }

        markRows(c.C1, c.NRows1);
        if (!firstRemembered) {
            firstRemembered = true;
            firstC1 = c.C1;
        } else if (c.C1 != firstC1 && c.C1 > 1) {
            // A later section brings the blank rows that separate it from the one above.
            for (int x = c.C1 - 1; x >= 1 && lists::BlankListItem(list, x - 1).isBlank; --x)
                marks.Mark(x, docI);
        }
        if (c.C2 > 0)
            markRows(c.C2, c.NRows2);
        if (c.C3 > 0) {
            markRows(c.C3, c.NRows3);
            // Goes on after the record: item row 10 with three rows continues at 13. A row below
            // the record's end can still report item 10, and there r + 1 is the larger value and
            // keeps the loop moving forward.
            r = std::max(r + 1, c.C3 + c.NRows3);
        } else {
            ++r;
        }
    }
}

bool IsEntryRow(const RequirementStructure& structure, const QualityRowMarks& marks, int row, int docI) {
    return marks.Has(row, docI) && (structure.HeadingLevel(row) > 0 || structure.HasNumber(row));
}

// From row 4 with the next entry row at 9 the step is 5. The search starts at row 1 or later, even
// when i is negative.
int PrintBrowseStep(const RequirementStructure& structure, const QualityRowMarks& marks, int i, int docI) {
    const int n = structure.RowCount();
    if (i >= n)
        return -1;
    for (int k = std::max(i + 1, 1); k <= n; ++k)
        if (IsEntryRow(structure, marks, k, docI))
            return k - i;
    return -1;
}

bool ParseQualityCaption(const lists::ListView& list, int index, const QString& indexSelection,
                         WorkPhaseLimits& limits) {
    if (!HasWorkPhaseLimit(index))
        return false;
    limits.WorkPhaseRow = 0;
    const int keyColumn = lists::RowNumberColumn(list);
    // A negative key column skips the search and ends as a key not found; otherwise the first
    // matching row wins.
    for (int r = 0; r < list.RowCount() && keyColumn >= 0; ++r) {
        if (list.CellView(r, keyColumn) == indexSelection) {
            limits.WorkPhaseRow = r + 1;
            break;
        }
    }
    QString& caption = limits.WorkPhaseCaption[std::size_t(index)];
    if (limits.WorkPhaseRow == 0) {
        // MarkQualityRows reads an empty caption as no limit, so a caption from an earlier choice
        // must not stay behind.
        caption.clear();
        return false;
    }
    const RequirementStructure structure(list);
    const RowCaption c = structure.Find(limits.WorkPhaseRow);
    caption = structure.Caption1(c);
    if (c.C2 != 0)
        caption += QStringLiteral(": ") + structure.Caption2(c);
    return true;
}

} // namespace printing
