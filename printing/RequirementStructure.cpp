/*
 * Reads the requirement list once and stores for each row its nearest headings, its item row and
 * the length of the free rows that follow, so that Find answers without searching. The constructor
 * makes two passes: downward for what a row inherits from above, upward for the run lengths. The
 * results are a snapshot, so a changed list needs a new object.
 */
#include "printing/RequirementStructure.h"

#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"

namespace printing {

namespace Col = lists::RequirementListLayout;

RequirementStructure::RequirementStructure(const lists::ListView& list)
    : rowCount(list.RowCount()), rows(std::size_t(list.RowCount()) + 2),
      captions(std::size_t(list.RowCount()) + 1) {
    int main = 0;
    int sub = 0;
    int item = 0;
    for (int r = 1; r <= rowCount; ++r) {
        const QAnyStringView code = list.CellView(r - 1, Col::Code);
        const QAnyStringView caption = list.CellView(r - 1, Col::Text);
        Row& row = rows[std::size_t(r)];
        row.level = static_cast<signed char>(lists::HeadingLevel(code, caption));
        row.hasNumber = !lists::BlankText(list.CellView(r - 1, Col::Number));
        captions[std::size_t(r)] = caption.toString();
        // A new level-1 heading ends the level-2 section and the item above it, and a level-2
        // heading ends the item. A heading row that also has a number doesn't become an item.
        if (row.level == 1) {
            main = r;
            sub = 0;
            item = 0;
        } else if (row.level == 2) {
            sub = r;
            item = 0;
        } else if (row.hasNumber) {
            item = r;
        }
        row.main = main;
        row.sub = sub;
        row.item = item;
    }
    for (int r = rowCount; r >= 1; --r) {
        Row& row = rows[std::size_t(r)];
        const Row& below = rows[std::size_t(r) + 1];
        const bool free = lists::BlankText(list.CellView(r - 1, Col::Code)) && !row.hasNumber;
        // Counts free rows from here down. If 11 and 12 are free and 13 has a code, row 12 gets 1
        // and row 11 gets 2, so a heading at 10 spans three rows. The item count also stops at the
        // site works caption: with that in row 12, an item at 10 spans two.
        row.run = free ? below.run + 1 : 0;
        row.itemRun =
            free && list.CellView(r - 1, Col::Text) != lists::SiteWorksCaption ? below.itemRun + 1 : 0;
    }
}

RowCaption RequirementStructure::Find(int row) const {
    RowCaption c;
    const Row* r = At(row);
    if (!r)
        return c;
    const auto below = [this](int first, bool item) {
        const Row& next = rows[std::size_t(first) + 1];
        return 1 + (item ? next.itemRun : next.run);
    };
    if (r->main > 0) {
        c.C1 = r->main;
        c.NRows1 = below(r->main, false);
    }
    if (r->sub > 0) {
        c.C2 = r->sub;
        c.NRows2 = below(r->sub, false);
    }
    if (r->item > 0) {
        c.C3 = r->item;
        c.NRows3 = below(r->item, true);
    }
    return c;
}

QString RequirementStructure::Caption1(const RowCaption& c) const {
    if (c.C1 < 1 || c.C1 > rowCount)
        return QString();
    QString text;
    // Joins the heading with its continuation rows without a separator, whereas Caption2 takes the
    // heading row alone.
    for (int r = c.C1; r < c.C1 + c.NRows1 && r <= rowCount; ++r)
        text += captions[std::size_t(r)];
    return text;
}

QString RequirementStructure::Caption2(const RowCaption& c) const {
    return c.C2 >= 1 && c.C2 <= rowCount ? captions[std::size_t(c.C2)] : QString();
}

int RequirementStructure::HeadingLevel(int row) const {
    const Row* r = At(row);
    return r ? r->level : 0;
}

bool RequirementStructure::HasNumber(int row) const {
    const Row* r = At(row);
    return r && r->hasNumber;
}

} // namespace printing
