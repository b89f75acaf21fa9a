/*
 * Finds the headings and record around a row in two passes. The first walks up from the row to the
 * nearest level-1 heading, noting the sub-heading and record it meets; the second walks down from
 * each row found to count the lines it covers. StructureColumnsFor supplies the columns by the
 * list's tag, and both public functions share Find, differing only in whether texts are copied.
 */
#include "lists/HeadingStructure.h"

#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"

namespace lists {

StructureColumns StructureColumnsFor(const QString& tag) {
    // The unit price list uses the bill of quantities' columns: a row with a condition B price starts a
    // record, and the unit is the record's part text.
    if (tag == DocumentKindTag::QuantityList || tag == DocumentKindTag::UnitPriceList)
        return {QuantityListLayout::Text, QuantityListLayout::Unit, QuantityListLayout::Part};
    // Key and part are the same column here, so the number that starts a record is also its part
    // text.
    if (tag == DocumentKindTag::RequirementList || tag == DocumentKindTag::RequirementBaseList)
        return {RequirementListLayout::Text, RequirementListLayout::Number, RequirementListLayout::Number};
    return {};
}

namespace {

CaptionInfo Find(const ListView& list, int row, bool withTexts) {
    CaptionInfo info;
    const StructureColumns cols = StructureColumnsFor(list.Tag());
    if (!cols.valid() || row < 0 || row >= list.RowCount())
        return info;

    auto codeBlank = [&](int r) { return BlankText(list.CellView(r, 0)); };
    auto keyBlank = [&](int r) { return BlankText(list.CellView(r, cols.key)); };
    auto caption = [&](int r) { return list.Cell(r, cols.caption); };
    // A heading gives its row, code and caption, and the part text when no item row below gave one.
    auto takeHeading = [&](int r, int& headingRow, QString& code, QString& text) {
        headingRow = r;
        if (!withTexts)
            return;
        code = list.Cell(r, 0);
        text = caption(r);
        // The test is on the text, not on itemFound, so a record with an empty part cell also
        // takes it from a heading, the sub-heading before the main one.
        if (info.PartText.isEmpty())
            info.PartText = list.Cell(r, cols.part);
    };

    bool subFound = false;
    bool itemFound = false;
    for (int r = row; r >= 0; --r) {
        const int level = HeadingLevel(list.CellView(r, 0), list.CellView(r, cols.caption));
        if (level == 1) {
            takeHeading(r, info.MainRow, info.MainCode, info.MainText);
            break;
        }
        if (!subFound && level == 2) {
            subFound = true;
            takeHeading(r, info.SubRow, info.SubCode, info.SubText);
            continue;
        }
        // Once a sub-heading has been passed, records further up belong to another group, so they
        // are not taken.
        if (!subFound && !itemFound && !keyBlank(r)) {
            itemFound = true;
            info.ItemRow = r;
            if (withTexts) {
                info.PartText = list.Cell(r, cols.part);
                info.ItemText = caption(r);
            }
        }
    }

    const int count = list.RowCount();
    // A row with a code or a key starts something new. For a heading at row 4, blank rows 5 and 6
    // and a key at row 7, the count is 1 + 2 = 3.
    auto endsHeading = [&](int r) { return !codeBlank(r) || !keyBlank(r); };
    if (info.MainRow >= 0) {
        info.MainLines = 1;
        for (int r = info.MainRow + 1; r < count && !endsHeading(r); ++r) {
            ++info.MainLines;
            if (withTexts)
                info.MainText += caption(r);
        }
    }
    if (info.SubRow >= 0) {
        info.SubLines = 1;
        for (int r = info.SubRow + 1; r < count && !endsHeading(r); ++r)
            ++info.SubLines;
    }
    if (info.ItemRow >= 0) {
        info.ItemLines = 1;
        for (int r = info.ItemRow + 1; r < count; ++r) {
            // The road-works heading is tested by its caption because it can stand without a code,
            // and would otherwise be counted as part of the record.
            if (!codeBlank(r) || list.CellView(r, cols.caption) == SiteWorksCaption || !keyBlank(r))
                break;
            ++info.ItemLines;
        }
    }
    return info;
}

} // namespace

CaptionInfo FindCaption(const ListView& list, int row) {
    return Find(list, row, true);
}

CaptionInfo FindCaptionRows(const ListView& list, int row) {
    return Find(list, row, false);
}

} // namespace lists
