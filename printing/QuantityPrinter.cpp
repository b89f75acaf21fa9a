/*
 * Lays out the bill of quantities one page at a time, either drawing it or measuring its height.
 * BeginPage computes the columns and leaves the cursor below the heading line; PrintRow then wraps
 * a row's two long texts to those columns and moves the cursor down by the taller one. The offLine
 * flag suppresses drawing but not wrapping or cursor movement, which is what keeps measured and
 * drawn heights equal. PrintRow relies on the columns, so BeginPage has to come first.
 */
#include "printing/QuantityPrinter.h"

#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"
#include "printing/LineTexts.h"
#include "printing/PageFrame.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"
#include "printing/WordWrap.h"
#include "project/ProjectData.h"

#include <algorithm>

namespace printing {

namespace {

// Column numbers in the project list, not the order on paper: there the unit stands to the left of
// the quantity.
enum Column { Littera = 0, Tyovaihe = 1, Osa = 2, Maara = 3, Yks = 4, Huomautukset = 6 };

} // namespace

QuantityColumns ComputeQuantityColumns(const PageGeometry& g) {
    const bool landscape = g.PrintLandscape;
    const double right = g.PrintRight();
    // The remarks column has a fixed width measured from the right edge, and the three columns
    // before it are placed back from its start. In portrait with edges at 1000 and 11000, h is
    // 8200, osa 6000, yks 6600 and maara 7400. The work phase runs from 1700 to 6000 and takes up
    // whatever width the page gains.
    const double h = right - (landscape ? 4000.0 : 2800.0);
    QuantityColumns c;
    c.littera = RoundTwips(g.PrintLeft);
    c.tyovaihe = RoundTwips(g.PrintLeft + (landscape ? 1100.0 : 700.0));
    c.osa = RoundTwips(h - (landscape ? 3000.0 : 2200.0));
    c.yks = RoundTwips(h - (landscape ? 2000.0 : 1600.0));
    c.maara = RoundTwips(h - (landscape ? 1000.0 : 800.0));
    c.huomautukset = RoundTwips(h);
    c.right = RoundTwips(right);
    return c;
}

// Keeps a reference to the project and a pointer to its list, so the project data must outlive the
// printer. The pointer may be null; RowCount then gives 0 and PrintRow does nothing.
QuantityPrinter::QuantityPrinter(PrintContext& printContext, const project::ProjectData& projectData)
    : ListPagePrinter(printContext), project(projectData),
      list(projectData.form2.List(project::Form2List::Maaraluettelo)) {}

int QuantityPrinter::RowCount() const {
    return list ? list->RowCount() : 0;
}

void QuantityPrinter::PrintFrontPage(Surface& target, int page) {
    // The namespace qualifier is needed: without it the name would resolve to this member
    // function, which takes other arguments.
    printing::PrintFrontPage(context, target, page, QuantityTitle, project);
}

PageCursor QuantityPrinter::BeginPage(Surface& target, int page, bool offLine) {
    const PageGeometry& g = context.geometry;
    // Computed when measuring too, because the wrapping widths in PrintRow come from here.
    columns = ComputeQuantityColumns(g);
    PageCursor cursor;
    // Both modes start at the body's top, so the rounding of every advance, and so the height, is the
    // same whether the page is drawn or measured.
    cursor.y0 = RoundTwips(g.TextTop());
    cursor.y = cursor.y0;
    if (!offLine) {
        PrintTopHeader(context, target, page, QuantityTitle, project.form1);
        PrintBottomHeader(context, target, 0);
        const SurfaceFont italic{context.settings.PrinterFont, 11, false, true};
        std::vector<LineText> headings{
            {double(columns.littera), QStringLiteral("Littera"), italic},
            {double(columns.tyovaihe), QStringLiteral("Työvaihe"), italic},
            {double(columns.osa), QStringLiteral("Osa"), italic},
            {double(columns.yks), QStringLiteral("Yks"), italic},
            {double(columns.maara), QStringLiteral("Määrä"), italic},
            {double(columns.huomautukset), QStringLiteral("Huomautukset"), italic}};
        FitLineTexts(target, headings, 60, columns.right, true);
        DrawLineTexts(target, headings, cursor.y);
        target.SetFont(SurfaceFont{context.settings.PrinterFont, 11, false, false});
    }
    // The heading takes two line heights in both modes, outside the drawing branch for that
    // reason.
    cursor.y = RoundTwips(cursor.y + 2.0 * g.LineHeight);
    return cursor;
}

void QuantityPrinter::PrintRow(Surface& target, PageCursor& cursor, int row, bool offLine) {
    if (!list || row < 1 || row > list->RowCount())
        return;
    const int index = row - 1;
    // Blank rows at the top of a page take no height. Once a row with content has been met, later
    // blank rows take one line like any other short row.
    if (!cursor.rowsStarted) {
        if (lists::BlankListItem(*list, index).isBlank)
            return;
        cursor.rowsStarted = true;
    }
    const QString& fontName = context.settings.PrinterFont;
    QString phase = list->Cell(index, Tyovaihe);
    // Breaks the text in place. Widths are taken against context.printer in both modes, not
    // against target, so the lines fall the same way whichever surface is passed.
    InsertLineFeeds(context.printer, fontName, phase, 11, columns.osa - columns.tyovaihe);
    QString remarks = list->Cell(index, Huomautukset);
    InsertLineFeeds(context.printer, fontName, remarks, 11, columns.right - columns.huomautukset);
    const int w = lists::EvaluateNRows(phase);
    const int m = lists::EvaluateNRows(remarks);
    // A phase of three lines beside remarks of two gives a row of three; a row with both empty
    // still takes one.
    const int lines = std::max(1, std::max(w, m));

    if (!offLine) {
        const double lh = context.geometry.LineHeight;
        const int y = cursor.y;
        target.SetFont(SurfaceFont{fontName, 11, false, false});
        const auto at = [&target](double x, double yy, const QString& text) {
            target.MoveTo(x, yy);
            target.Print(text);
        };
        at(columns.littera, y, list->Cell(index, Littera));
        for (int k = 1; k <= w; ++k)
            at(columns.tyovaihe, y + (k - 1) * lh, lists::ParseString(phase, k, lists::CrLf));
        at(columns.osa, y, list->Cell(index, Osa));
        at(columns.yks, y, list->Cell(index, Yks));
        // Shows a decimal comma: 12.5 in the list prints as 12,5.
        at(columns.maara, y, list->Cell(index, Maara).replace(QLatin1Char('.'), QLatin1Char(',')));
        for (int k = 1; k <= m; ++k)
            at(columns.huomautukset, y + (k - 1) * lh, lists::ParseString(remarks, k, lists::CrLf));
    }
    // Advances line by line with a rounding at each step; one multiplied step could round
    // differently and shift the page height.
    for (int k = 0; k < lines; ++k)
        cursor.y = RoundTwips(cursor.y + context.geometry.LineHeight);
}

void PrintQuantity(PrintContext& context, const project::ProjectData& project, Surface& target, int page,
                   bool offLine, int& returnPrintHeight) {
    // A new printer for each call, so columns from one page's geometry are not carried to another.
    QuantityPrinter printer(context, project);
    printer.PrintPage(target, page, offLine, returnPrintHeight);
}

} // namespace printing
