/*
 * Turns a page table entry into a quality page: the entry's kind selects a layout spec, and its
 * row range and starting part tell the page layout where to begin and stop. The layout walks the
 * marked rows, printing each as a requirement record or a heading, and carries one position y down
 * through the block functions. Measuring and drawing take the same path, so a change to spacing or
 * order here moves the page breaks and the drawn page together. The heading structure is a
 * snapshot and must be refreshed after the list changes, before pages are measured or drawn.
 */
#include "printing/QualityPrinter.h"

#include "evaluation/QualityIndex.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/TextHelpers.h"
#include "printing/DocumentKind.h"
#include "printing/PageFrame.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/QualitySummary.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"
#include "project/ProjectData.h"

#include <algorithm>

namespace printing {

namespace {

namespace Col = lists::RequirementListLayout;

// One shared empty list stands in when the project has no requirement list, so the printer's list
// pointer is never null and the layout code needs no check.
const lists::ListView& EmptyList() {
    static const lists::ListView empty;
    return empty;
}

const lists::ListView* RequirementListOf(const project::ProjectData& project) {
    return project.form2.List(project::Form2List::Laatuvaatimukset);
}

} // namespace

// Every slot gets its caption and column first, and the kind then switches on the ones it prints;
// slot 1 is on from the start. A non-empty work phase caption selects the limited title and is
// appended to it.
QualityLayoutSpec QualitySpecFor(int kind, const QString& workPhaseCaption) {
    QualityLayoutSpec layoutItem;
    layoutItem.texts[1] = {QStringLiteral("Laatuvaatimus"), Col::Text, true, false, 0};
    layoutItem.texts[2] = {QStringLiteral("Laatusuunnitelma"), Col::QualityPlanText};
    layoutItem.texts[3] = {QStringLiteral("Tarkastus- ja mittausraportti"), Col::InspectionReportText};
    layoutItem.texts[4] = {QStringLiteral("Laaturaportti"), Col::QualityReportText};
    layoutItem.texts[5] = {QStringLiteral("Poikkeamaraportti"), Col::DeviationReportText};
    layoutItem.texts[6] = {QStringLiteral("Korjaussuunnitelma"), Col::CorrectionPlanText};
    const auto on = [&layoutItem](int slot, bool closed, int reserve) {
        layoutItem.texts[std::size_t(slot)].on = true;
        layoutItem.texts[std::size_t(slot)].closedFrame = closed;
        layoutItem.texts[std::size_t(slot)].reserve = reserve;
    };
    const auto title = [&workPhaseCaption](const char* all, const char* limited) {
        return workPhaseCaption.isEmpty() ? QString::fromUtf8(all)
                                          : QString::fromUtf8(limited) + workPhaseCaption;
    };
    layoutItem.valid = true;
    switch (kind) {
    case DocumentKind::SiltakohtaisetLaatuvaatimukset:
        layoutItem.title = QStringLiteral("Siltakohtaiset laatuvaatimukset");
        break;
    case DocumentKind::LaatuvaatimuksetKaikki:
        layoutItem.title = title("Sillan laatuvaatimukset", "Laatuvaatimukset  ");
        break;
    case DocumentKind::LaatusuunnitelmatKaikki:
        layoutItem.title = title("Sillan laatusuunnitelma", "Laatusuunnitelma  ");
        on(2, true, 0);
        break;
    case DocumentKind::TarkastusJaMittausraportit:
        layoutItem.title = title("Sillan tarkastus- ja mittausraportti", "Tarkastus- ja mittausraportti  ");
        on(3, false, 1);
        break;
    case DocumentKind::Poikkeamaraportit:
        layoutItem.title = title("Sillan poikkeamaraportti", "Poikkeamaraportti  ");
        // The reserves shrink down the page because less remains to follow: 7 lines under slot 2,
        // 5 under slot 3, 2 under slot 5 and none under the last, which also closes the frame.
        on(2, false, 7);
        on(3, false, 5);
        on(5, false, 2);
        on(6, true, 0);
        break;
    case DocumentKind::SillanLaaturaportti:
        layoutItem.title = QStringLiteral("Sillan laaturaportti");
        on(4, true, 0);
        layoutItem.qualityReportBlock = true;
        break;
    case DocumentKind::LaatulukuYhteenveto:
        break;
    default:
        layoutItem.valid = false;
        break;
    }
    return layoutItem;
}

QualityPrinter::QualityPrinter(PrintContext& printContext, const project::ProjectData& projectData,
                               const QualityRowMarks& rowMarks, const WorkPhaseLimits& workPhaseLimits,
                               const evaluation::QualityIndexResult& qualityIndex)
    : context(printContext), project(projectData), list(RequirementListOf(projectData)), marks(rowMarks),
      limits(workPhaseLimits), quality(qualityIndex) {
    if (!list)
        list = &EmptyList();
    // Must come after the null check, since it reads through list.
    Refresh();
}

void QualityPrinter::Refresh() {
    structure = RequirementStructure(*list);
}

int QualityPrinter::PrintQuality(Surface& target, int page, bool offLine, int& returnPrintHeight) {
    const PageTableEntry entry = context.table.At(page);
    const int kind = entry.PageDocument;
    const QualityLayoutSpec layoutItem = QualitySpecFor(kind, limits.Caption(kind));
    if (!layoutItem.valid)
        return 0;
    const QualityTabs tabs = ComputeQualityTabs(context.geometry);
    if (!offLine)
        target.SetDrawWidth(target.IsPrinter() ? PrinterDrawWidth(context.printerGeometry) : 1);

    // PageNumber counts within the document, so 1 is the front page, which has no rows to lay out.
    if (entry.PageNumber == 1) {
        if (!offLine)
            PrintFrontPage(context, target, page, layoutItem.title, project);
        return 0;
    }
    if (!offLine) {
        PrintTopHeader(context, target, page, layoutItem.title, project.form1);
        if (kind == DocumentKind::LaatulukuYhteenveto) {
            PrintBottomHeader(context, target, 0);
            PrintQualitySummary(context, target, page, quality, tabs);
            return 0;
        }
        PrintBottomHeader(context, target, kind == DocumentKind::SillanLaaturaportti ? 0 : 1);
    }
    // Summary pages have a fixed number of lines and are never measured.
    if (kind == DocumentKind::LaatulukuYhteenveto)
        return 0;

    // PageFirstLine holds the part of the first entry to resume at, or 0 when the entry starts on
    // this page.
    QualityPageLayout layout(*this, target, kind, offLine, entry.PageFirstRow, entry.PageFirstLine);
    layout.ExtendTo(entry.PageLastRow);
    returnPrintHeight = layout.Height();
    return layout.Cut();
}

// Starts y half a line below the body's top, which Height() therefore includes. firstPart counts
// from 1 and skip counts the parts already printed: firstPart 3 gives skip 2, so the third part is
// the first laid out. draw holds the address of this object's own parts, so a copied layout would
// still point at the original's.
QualityPageLayout::QualityPageLayout(const QualityPrinter& qualityPrinter, Surface& target, int documentKind,
                                     bool offLine, int firstRow, int firstPart)
    : printer(qualityPrinter), draw{qualityPrinter.Context(), target,
                                    ComputeQualityTabs(qualityPrinter.Context().geometry), offLine, &parts},
      kind(documentKind),
      layoutItem(QualitySpecFor(documentKind, qualityPrinter.Limits().Caption(documentKind))), row(firstRow) {
    y0 = RoundTwips(draw.context.geometry.TextTop());
    y = y0;
    parts.skip = firstPart > 0 ? firstPart - 1 : 0;
    parts.limit = y0 + RoundTwips(draw.context.geometry.BodyHeight());
    HalfLine();
}

void QualityPageLayout::HalfLine() {
    y = RoundTwips(y + draw.context.geometry.LineHeight / 2.0);
}

// The first call takes one step whatever lastRow is, so firstRow must be a row of the list. A step
// may carry row past lastRow, since an entry is laid out whole; calling again with the same
// lastRow then adds nothing. After a cut the layout stays where it ended.
void QualityPageLayout::ExtendTo(int lastRow) {
    if (!started) {
        started = true;
        Step();
    }
    // Rows past the list's end hold nothing to lay out.
    const int last = std::min(lastRow, printer.Structure().RowCount());
    while (row <= last && parts.cut == 0)
        Step();
}

// Unmarked rows are passed one at a time without touching firstEntryDone, so a page whose range
// opens with unmarked rows still lets its first marked entry be split.
void QualityPageLayout::Step() {
    if (!printer.Marks().Has(row, kind)) {
        ++row;
        return;
    }
    const RowCaption c = printer.Structure().Find(row);
    // Only the page's first entry may go on over the next page; a later one that does not fit moves
    // to the next page whole.
    parts.active = !firstEntryDone;
    firstEntryDone = true;
    if (c.C3 == row && c.NRows3 != 0)
        PrintRecord(c);
    else
        PrintHeading(c);
    parts.active = false;
}

// Prints a requirement as its text frame, its attribute block and then the slots switched on for
// the kind. The text is joined from all the record's rows, except in the bridge quality report,
// which takes the first row alone; either way row moves past all NRows3 rows.
void QualityPageLayout::PrintRecord(const RowCaption& c) {
    const lists::ListView& list = printer.List();
    const int item = row - 1;
    QString text = list.Cell(item, Col::Text);
    if (kind != DocumentKind::SillanLaaturaportti) {
        for (int r = 1; r < c.NRows3; ++r) {
            text += lists::CrLf;
            text += list.Cell(item + r, Col::Text);
        }
    }
    const QualitySlot& requirement = layoutItem.texts[1];
    // The attribute block stands on the page of the requirement text's last line.
    const double lh = draw.context.geometry.LineHeight;
    const double attributeHeight = AttributeBlockHeight(draw, list, row, layoutItem.qualityReportBlock);
    PrintQualityTextFrame1(draw, requirement.caption, text, y, false, 1, 0, attributeHeight);
    if (layoutItem.qualityReportBlock)
        PrintQualityHeaders3(draw, list, row, y);
    else
        PrintQualityHeaders1(draw, list, row, y);
    for (int slot = 2; slot <= 6; ++slot) {
        const QualitySlot& s = layoutItem.texts[std::size_t(slot)];
        if (!s.on)
            continue;
        // These texts stand whole in the item row, line breaks included.
        const QString slotText = list.Cell(item, s.column);
        if (!lists::BlankString(slotText))
            PrintQualityTextFrame1(draw, s.caption, slotText, y, s.closedFrame, slot, s.reserve,
                                   slot == 3 ? 40 + lh : 0);
        // The measurement line is printed even when the slot's text is blank, and it stands
        // directly under that text, before any later slot.
        if (slot == 3)
            PrintQualityHeaders2(draw, list, row, y);
    }
    HalfLine();
    afterBlock = true;
    row += c.NRows3;
}

// Prints the heading's lines, then its texts in closed frames, as no attribute or measurement line
// follows them. A block above has already left half a line, so the extra half here makes a full
// line before the heading; headings without texts follow each other with no gap.
void QualityPageLayout::PrintHeading(const RowCaption& c) {
    const lists::ListView& list = printer.List();
    if (afterBlock) {
        HalfLine();
        afterBlock = false;
    }
    PrintQualityData1(draw, list, row, y);
    int n = 1;
    if (c.C1 == row)
        n = c.NRows1;
    else if (c.C2 == row)
        n = c.NRows2;
    // At least one row must be consumed, or ExtendTo would loop on the same row forever. A heading
    // at row 4 with NRows1 of 3 prints rows 4 to 6 and leaves row at 7.
    n = std::max(n, 1);
    for (int x = 1; x < n; ++x)
        PrintQualityData1(draw, list, row + x, y);

    // Fixed before the slots are printed, so all of them get the same reserve decision. With a
    // PrintHeight of 14000 the quarter is 3500: heading lines ending at 3000 keep the reserves,
    // and ones ending at 3500 pass 0.
    const int ys = y;
    const double quarter = draw.context.geometry.PrintHeight / 4.0;
    for (int slot = 2; slot <= 6; ++slot) {
        const QualitySlot& s = layoutItem.texts[std::size_t(slot)];
        if (!s.on)
            continue;
        const QString slotText = list.Cell(row - 1, s.column);
        if (lists::BlankString(slotText))
            continue;
        // The reserve holds only near the top of the page; the test compares with the position on the
        // target, the top margin included.
        PrintQualityTextFrame1(draw, s.caption, slotText, y, true, slot, quarter > ys ? s.reserve : 0);
    }
    // A changed y means at least one text was laid out, so the heading now counts as a block for
    // the spacing of the next one.
    if (y != ys) {
        HalfLine();
        afterBlock = true;
    }
    row += n;
}

} // namespace printing
