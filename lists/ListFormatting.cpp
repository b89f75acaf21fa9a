#include "lists/ListFormatting.h"

#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"

#include <QVarLengthArray>

#include <algorithm>

namespace lists {

namespace {

struct Classifier {
    const ListView& list;
    int caption;
    bool remarks;
    int remarksFirstColumn; // BlankListItem's count from 1
    // Cells the blank test looks at in a Latin-1 row: every column but "Rivi", at least the code. Cells
    // a row does not hold read as empty, so testing them too gives what testing the held ones gives.
    int latin1Tested;
    int latin1Read;                                    // cells read: the tested ones and the caption
    mutable QVarLengthArray<QAnyStringView, 64> cells; // a UTF-16 row's cells, read in one walk
    mutable QVarLengthArray<qsizetype, 64> ends;       // a Latin-1 row's cell ends

    explicit Classifier(const ListView& l)
        : list(l), caption(ListViewHotSubItem(l)),
          remarks(l.Tag() == DocumentKindTag::QuantityList || l.Tag() == DocumentKindTag::UnitPriceList),
          remarksFirstColumn(l.ColumnCount() - 1), latin1Tested(std::max(l.ColumnCount() - 1, 1)),
          latin1Read(std::max(latin1Tested, caption + 1)), ends(latin1Read) {}

    FormatRowClass operator()(int row) const {
        QLatin1StringView chars;
        // Without columns the blank test depends on the row's own length: the general walk serves.
        if (list.ColumnCount() > 0 && list.RowLatin1Cells(row, chars, ends.data(), latin1Read))
            return OfLatin1Row(chars);
        const int tested = BlankTestedCells(list, row);
        cells.resize(std::max(tested, caption + 1));
        list.RowCellViews(row, cells.data(), int(cells.size()));
        const bool codeBlank = BlankText(cells[0]);
        const QAnyStringView cap = cells[caption];
        if (CapitalText(cap))
            return codeBlank ? FormatRowClass::CapitalRow : FormatRowClass::Level1Heading;
        if (!codeBlank)
            return BlankText(cap) ? FormatRowClass::PassedOver : FormatRowClass::Level2Heading;
        const BlankItem blank = BlankCellsItem(cells.data(), tested);
        if (blank.isBlank)
            return FormatRowClass::BlankRow;
        return RemarkOrText(blank.firstColumn);
    }

    // The same from one walk of the row's characters: the first one that is no space tells whether the
    // code is blank, whether the row is, and which cell comes first.
    FormatRowClass OfLatin1Row(QLatin1StringView chars) const {
        const char* c = chars.data();
        const qsizetype testedEnd = ends[latin1Tested - 1];
        qsizetype first = 0;
        while (first < testedEnd && c[first] == ' ')
            ++first;
        const bool codeBlank = first >= ends[0];
        const qsizetype capStart = caption == 0 ? 0 : ends[caption - 1];
        const QLatin1StringView cap(c + capStart, ends[caption] - capStart);
        if (CapitalText(cap))
            return codeBlank ? FormatRowClass::CapitalRow : FormatRowClass::Level1Heading;
        if (!codeBlank)
            return BlankText(cap) ? FormatRowClass::PassedOver : FormatRowClass::Level2Heading;
        if (first >= testedEnd)
            return FormatRowClass::BlankRow;
        int col = 0;
        while (ends[col] <= first)
            ++col;
        return RemarkOrText(col + 1);
    }

    FormatRowClass RemarkOrText(int firstColumn) const {
        return remarks && firstColumn == remarksFirstColumn ? FormatRowClass::RemarkRow
                                                            : FormatRowClass::TextRow;
    }
};

int WantedBlankRows(FormatRowClass upper, FormatRowClass lower, const std::array<int, 6>& b) {
    using C = FormatRowClass;
    if (upper == C::Level1Heading || upper == C::CapitalRow) {
        switch (lower) {
        case C::Level1Heading:
            return b[0];
        case C::CapitalRow:
            return 0;
        case C::Level2Heading:
            return b[0];
        case C::TextRow:
            return b[1];
        default:
            return 0; // remark row
        }
    }
    if (upper == C::Level2Heading) {
        switch (lower) {
        case C::Level1Heading:
        case C::CapitalRow:
            return b[3];
        case C::Level2Heading:
            return b[4];
        case C::TextRow:
            return b[1];
        default:
            return 0;
        }
    }
    switch (lower) { // text row or remark row above
    case C::Level1Heading:
    case C::CapitalRow:
        return b[3];
    case C::Level2Heading:
        return b[4];
    default:
        return b[2];
    }
}

struct PlanEntry {
    int source; // old row, -1 for a new empty row
    bool select;
};

struct GapRow {
    int row;
    bool blank; // passed-over rows are not blank and always stay
};

} // namespace

FormatRowClass FormatClassOf(const ListView& list, int row) {
    return Classifier(list)(row);
}

void FormatListView(ListView& list, const std::array<int, 6>& requestedBlankLines, int firstRow,
                    int lastRow) {
    // Counts come from the settings store; a damaged one must not make formatting add millions of rows.
    std::array<int, 6> blankLines = requestedBlankLines;
    for (int& count : blankLines)
        count = std::min(count, MaxBlankLines);
    const int n = list.RowCount();
    const Classifier classify(list);
    const int first = std::max(firstRow, 0);
    const int last = lastRow < 0 ? n - 1 : std::min(lastRow, n - 1);
    bool selectionLost = false;

    // The new row order, built from the bottom up: rows are added and removed only below the row the
    // walk stands on, so the walk never has to look at a row twice.
    std::vector<PlanEntry> out;
    out.reserve(size_t(n) + size_t(n) / 4 + 8);
    std::vector<GapRow> gap; // blank and passed-over rows below the current row, bottom first
    int blanks = 0;
    std::vector<PlanEntry> kept; // the gap's rows that stay, top first; one buffer for every gap

    auto emitGap = [&](int diff) {
        // Removal takes blank rows from the top of the gap, stepping past passed-over rows.
        int removeLeft = diff < 0 ? -diff : 0;
        bool pending = false; // a removed row was selected: the row after it takes the selection
        kept.clear();
        for (auto it = gap.rbegin(); it != gap.rend(); ++it) {
            if (removeLeft > 0 && it->blank) {
                --removeLeft;
                pending = pending || list.IsSelected(it->row);
                continue;
            }
            kept.push_back({it->row, pending});
            pending = false;
        }
        if (pending) {
            if (!out.empty())
                out.back().select = true;
            else
                selectionLost = true;
        }
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            out.push_back(*it);
        for (int k = 0; k < diff; ++k)
            out.push_back({-1, false});
        gap.clear();
        blanks = 0;
    };

    for (int row = n - 1; row > last; --row)
        out.push_back({row, false});
    FormatRowClass below = FormatRowClass::TextRow;
    for (int row = last; row >= first; --row) {
        list.PrefetchRow(row - 8); // rows are walked from the bottom; fetch the next few ahead
        const FormatRowClass cls = classify(row);
        if (cls == FormatRowClass::BlankRow) {
            gap.push_back({row, true});
            ++blanks;
            continue;
        }
        if (cls == FormatRowClass::PassedOver) {
            gap.push_back({row, false});
            continue;
        }
        const int wanted = WantedBlankRows(cls, below, blankLines);
        below = cls;
        emitGap(wanted - blanks);
        out.push_back({row, false});
    }
    emitGap(first == 0 ? blankLines[5] - blanks : 0);
    for (int row = std::min(first, n) - 1; row >= 0; --row)
        out.push_back({row, false});

    // The list ends in a blank row: a new one joins the plan when the last row it keeps is not blank.
    const bool endsBlank =
        !out.empty() && (out.front().source < 0 || BlankListItem(list, out.front().source).isBlank);
    QVector<int> plan(qsizetype(out.size()) + (endsBlank ? 0 : 1), -1);
    for (size_t i = 0; i < out.size(); ++i)
        plan[qsizetype(i)] = out[out.size() - 1 - i].source;

    list.BeginBatch();
    list.RearrangeRows(plan);
    for (size_t i = 0; i < out.size(); ++i) {
        const PlanEntry& e = out[out.size() - 1 - i];
        if (e.select) {
            list.SetSelected(int(i), true);
            if (list.CurrentRow() < 0)
                list.SetCurrentRow(int(i));
        }
    }
    if (selectionLost) {
        list.SetSelected(list.RowCount() - 1, true);
        list.SetCurrentRow(list.RowCount() - 1);
    }
    const int rivi = RowNumberColumn(list);
    if (rivi >= 0) {
        RowNumberTexts numbers;
        list.RewriteColumn(
            rivi, [&numbers](int row) -> std::optional<QAnyStringView> { return numbers.Text(row + 1); });
    }
    list.EndBatch();
}

} // namespace lists
