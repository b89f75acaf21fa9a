#include "printing/CostPrinter.h"

#include "evaluation/CostEstimate.h"
#include "evaluation/Numbers.h"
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

using evaluation::CostEstimateResult;
using evaluation::MoneyS;

enum Column { Littera = 0, Text = 1, Quantity = 3, Unit = 4, UnitPrice = 5 };

const QString FourSpaces = QStringLiteral("    ");

QString WithComma(QString text) {
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

void PrintAt(Surface& target, double x, double y, const QString& text) {
    target.MoveTo(x, y);
    target.Print(text);
}

void PrintRight(Surface& target, double edge, double y, const QString& text) {
    PrintAt(target, edge - target.TextWidth(text), y, text);
}

// Advances y by whole lines, one rounded step a line, as every printed line does.
void Advance(const PrintContext& context, int& y, int lines) {
    for (int k = 0; k < lines; ++k)
        y = RoundTwips(y + context.geometry.LineHeight);
}

void SetBold(Surface& target, bool bold) {
    target.SetFontBold(bold);
}

// One line of a summary: its label at tab2 and its amount right-aligned at tab7, then `advance` lines.
// A line that keeps with the next is never the last one on a page.
struct SummaryLine {
    QString label;
    QString amount;
    bool bold = true;
    int advance = 2;
    bool overhead = false; // "600" at tab1 too
    bool keepWithNext = false;
};

void PrintSummaryLine(const PrintContext& context, Surface& target, int& y, int tab1, int tab2, int tab7,
                      const SummaryLine& line, bool offLine) {
    if (!offLine) {
        SetBold(target, line.bold);
        if (line.overhead)
            PrintAt(target, tab1, y, QStringLiteral("600"));
        PrintAt(target, tab2, y, line.label);
        if (!line.amount.isEmpty())
            PrintRight(target, tab7, y, line.amount);
    }
    Advance(context, y, line.advance);
}

// The bridge's cost chain: six entries of two lines, CostSummary1Lines in all.
std::vector<SummaryLine> Summary1Lines(const CostEstimateResult& costs) {
    const QString priceIndex = WithComma(costs.ProjectPriceIndex);
    const QString costIndex = WithComma(costs.ProjectCostIndex);
    // The currency takes the decimal comma; the amount is MoneyS's own text, whose grouping character
    // may be a full stop in some locales.
    return {
        {QStringLiteral("Rakennuskustannukset (i = ") + priceIndex + QLatin1Char(')'),
         MoneyS(costs.BridgeBuildCost, 2)},
        {QStringLiteral("Työmaan yhteiskustannukset ") + WithComma(costs.ProjectOverhead) + QLatin1Char('%'),
         MoneyS(costs.BridgeGeneralCost, 2), true, 2, true},
        {QStringLiteral("Sillan kustannukset (i = ") + priceIndex + QLatin1Char(')'),
         MoneyS(costs.BridgeCost, 2)},
        {QStringLiteral("Kustannustason noususta aiheutuva muutos"),
         MoneyS(evaluation::ToSingle(double(costs.BridgeCostIndexed) - costs.BridgeCost), 2)},
        {QStringLiteral("Pyöristys"),
         MoneyS(evaluation::ToSingle(double(costs.BridgeCostRounded) - costs.BridgeCostIndexed), 2)},
        {QStringLiteral("Sillan kustannukset (i = ") + costIndex + QLatin1Char(')'),
         WithComma(costs.ProjectCurrency) + FourSpaces + MoneyS(costs.BridgeCostRounded, 2)},
    };
}

// The road works' chain, the grand total and the VAT breakdown, CostSummary2Lines in all; each group of
// the breakdown stays on one page, the heading with the first and the closing note with the last.
std::vector<SummaryLine> Summary2Lines(const CostEstimateResult& costs) {
    const evaluation::CostVatBreakdown vat = evaluation::CalculateVatBreakdown(costs);
    const QString priceIndex = WithComma(costs.ProjectPriceIndex);
    const QString costIndex = WithComma(costs.ProjectCostIndex);
    const QString& currency = costs.ProjectCurrency;
    const auto amount = [&currency](float value) { return MoneyS(value, 2) + QLatin1Char(' ') + currency; };
    const QString withoutVat = QStringLiteral("- ilman arvonlisäveroa");
    const QString vatLine = QStringLiteral("- arvonlisävero");
    return {
        {QStringLiteral("Tietöiden rakennuskustannukset (i = ") + priceIndex + QLatin1Char(')'),
         MoneyS(costs.RoadWorksBuildCost, 2)},
        {QStringLiteral("Työmaan yhteiskustannukset ") + WithComma(costs.ProjectOverhead) + QLatin1Char('%'),
         MoneyS(costs.RoadWorksGeneralCost, 2), true, 2, true},
        {QStringLiteral("Tietyöt siltapaikalla (i = ") + priceIndex + QLatin1Char(')'),
         MoneyS(costs.RoadWorksCost, 2)},
        {QStringLiteral("Kustannustason noususta aiheutuva muutos"),
         MoneyS(evaluation::ToSingle(double(costs.RoadWorksCostIndexed) - costs.RoadWorksCost), 2)},
        {QStringLiteral("Pyöristys"),
         MoneyS(evaluation::ToSingle(double(costs.RoadWorksCostRounded) - costs.RoadWorksCostIndexed), 2)},
        {QStringLiteral("Tietyöt siltapaikalla (i = ") + costIndex + QLatin1Char(')'),
         currency + FourSpaces + MoneyS(costs.RoadWorksCostRounded, 2)},
        {QStringLiteral("Sillan kokonaiskustannus (i = ") + costIndex + QLatin1Char(')'),
         currency + FourSpaces + MoneyS(vat.TotalRounded, 2)},
        {QStringLiteral("YHTEENVETO JA ARVONLISÄVEROA KOSKEVA ERITTELY"), QString(), false, 2, false, true},
        {QStringLiteral("Sillan kustannukset"), QString(), true, 1, false, true},
        {withoutVat, amount(costs.BridgeCostRounded), false, 1, false, true},
        {vatLine, amount(vat.BridgeVat), false, 2},
        {QStringLiteral("Tietyöt siltapaikalla"), QString(), true, 1, false, true},
        {withoutVat, amount(costs.RoadWorksCostRounded), false, 1, false, true},
        {vatLine, amount(vat.RoadWorksVat), false, 2},
        {QStringLiteral("Sillan ja siltapaikan tietöiden kustannukset"), QString(), true, 1, false, true},
        {withoutVat, amount(vat.TotalRounded), false, 1, false, true},
        {vatLine, amount(vat.TotalVat), false, 2, false, true},
        // The closing note stands on the last of the lines measuring reserves.
        {QStringLiteral("Kustannukset eivät sisällä rakennuttamiskustannuksia"), QString(), false, 1},
    };
}

} // namespace

CostColumns ComputeCostColumns(const PageGeometry& g) {
    const bool landscape = g.PrintLandscape;
    CostColumns c;
    c.right = RoundTwips(g.PrintRight());
    c.littera = RoundTwips(g.PrintLeft);
    c.text = RoundTwips(g.PrintLeft + (landscape ? 1000.0 : 800.0));
    c.maaraEdge = c.right - (landscape ? 5400 : 4400);
    c.yks = c.right - (landscape ? 5100 : 4200);
    c.hintaEdge = c.right - (landscape ? 3600 : 3000);
    c.kustannusEdge = c.right - (landscape ? 1800 : 1500);
    return c;
}

CostPrinter::CostPrinter(PrintContext& printContext, const project::ProjectData& projectData,
                         const CostEstimateResult& result)
    : ListPagePrinter(printContext), project(projectData), costs(result),
      list(projectData.form2.List(project::Form2List::Maaraluettelo)) {}

int CostPrinter::RowCount() const {
    return list ? list->RowCount() : 0;
}

void CostPrinter::PrintFrontPage(Surface& target, int page) {
    printing::PrintFrontPage(context, target, page, CostsTitle, project);
}

PageCursor CostPrinter::BeginPage(Surface& target, int page, bool offLine) {
    const PageGeometry& g = context.geometry;
    const QString& fontName = context.settings.PrinterFont;
    columns = ComputeCostColumns(g);
    PageCursor cursor;
    cursor.y0 = RoundTwips(g.TextTop());
    cursor.y = cursor.y0;
    // "Määrä" is measured in the italic heading font in both modes, so that measuring wraps the cost
    // item texts to the width drawing uses.
    const SurfaceFont headingFont{fontName, 11, false, true};
    const QString maara = QStringLiteral("Määrä");
    if (offLine) {
        FontGuard guard(context.printer);
        context.printer.SetFont(headingFont);
        q = RoundTwips(context.printer.TextWidth(maara));
    } else {
        PrintTopHeader(context, target, page, CostsTitle, project.form1);
        PrintBottomHeader(context, target, 0);
        target.SetFont(headingFont);
        const int y = cursor.y;
        PrintAt(target, columns.littera, y, QStringLiteral("Littera"));
        PrintAt(target, columns.text, y, QStringLiteral("Kustanuksen laatu"));
        PrintRight(target, columns.maaraEdge, y, maara);
        q = RoundTwips(target.TextWidth(maara));
        PrintAt(target, columns.yks, y, QStringLiteral("Yks"));
        PrintAt(target, columns.hintaEdge - 0.65 * target.TextWidth(QStringLiteral("Hinta/yks.")), y,
                QStringLiteral("Yks hinta"));
        PrintRight(target, columns.kustannusEdge, y, QStringLiteral("Kustannus"));
        PrintRight(target, columns.right, y, QStringLiteral("Summa"));
        target.SetFontItalic(false);
    }
    Advance(context, cursor.y, 2);
    return cursor;
}

void CostPrinter::PrintRow(Surface& target, PageCursor& cursor, int row, bool offLine) {
    if (!list || row < 1 || row > list->RowCount())
        return;
    const int index = row - 1;
    bool skipped = false;
    if (!cursor.rowsStarted) {
        if (lists::BlankListItem(*list, index).isBlank)
            skipped = true;
        else
            cursor.rowsStarted = true;
    }
    // The page's first row may begin inside what follows it and may stop at the body's bottom.
    const bool first = !cursor.firstRowDone;
    cursor.firstRowDone = true;
    const int firstPart = first ? cursor.firstLine : 0;

    // The row itself comes first; then, counted from 1, the lines of the summaries that follow it.
    std::vector<SummaryLine> summary;
    if (row == costs.CostSummary1Row)
        summary = Summary1Lines(costs);
    if (row == costs.CostSummary2Row) {
        const std::vector<SummaryLine> more = Summary2Lines(costs);
        summary.insert(summary.end(), more.begin(), more.end());
    }
    // Whether summary line k, with the lines it keeps with, ends above the body's bottom.
    const auto fits = [&](std::size_t k) {
        int bottom = cursor.y;
        for (std::size_t j = k; j < summary.size(); ++j) {
            Advance(context, bottom, summary[j].advance);
            if (!summary[j].keepWithNext)
                break;
        }
        return bottom < cursor.limit;
    };

    if (!skipped && firstPart == 0) {
        const QString& fontName = context.settings.PrinterFont;
        QString text = list->Cell(index, Text);
        InsertLineFeeds(context.printer, fontName, text, 11, columns.maaraEdge - columns.text - q);
        const int textLines = lists::EvaluateNRows(text);
        const int lines = std::max(1, textLines);
        if (!offLine) {
            const double lh = context.geometry.LineHeight;
            const int y = cursor.y;
            target.SetFont(SurfaceFont{fontName, 11, false, false});
            PrintAt(target, columns.littera, y, list->Cell(index, Littera));
            for (int k = 1; k <= textLines; ++k)
                PrintAt(target, columns.text, y + (k - 1) * lh, lists::ParseString(text, k, lists::CrLf));
            // The figures keep apart however long they are: where two meet, both are set smaller.
            const SurfaceFont font{fontName, 11, false, false};
            std::vector<LineText> figures{
                {double(columns.maaraEdge), WithComma(list->Cell(index, Quantity)), font, true},
                {double(columns.yks), list->Cell(index, Unit), font},
                {double(columns.hintaEdge), WithComma(list->Cell(index, UnitPrice)), font, true}};
            if (evaluation::IsCostRow(*list, index)) {
                figures.push_back({double(columns.kustannusEdge),
                                   MoneyS(evaluation::RowCost(*list, index), 2), font, true});
                figures.push_back({double(columns.right), list->RowTag(index), font, true});
            }
            FitLineTexts(target, figures, 60, columns.right);
            DrawLineTexts(target, figures, y);
            target.SetFont(font);
        }
        Advance(context, cursor.y, lines);
    }
    // A summary follows its row even when the row was skipped as a leading blank one. A page takes at
    // least the first line it begins with, and the row stays with its summary's first line.
    const std::size_t from = firstPart > 0 ? std::size_t(firstPart - 1) : 0;
    for (std::size_t k = from; k < summary.size(); ++k) {
        if (first && k > from && !summary[k - 1].keepWithNext && !fits(k)) {
            cursor.cutLine = int(k) + 1;
            return;
        }
        PrintSummaryLine(context, target, cursor.y, columns.littera, columns.text, columns.right, summary[k],
                         offLine);
    }
}

void PrintCosts(PrintContext& context, const project::ProjectData& project, const CostEstimateResult& costs,
                Surface& target, int page, bool offLine, int& returnPrintHeight) {
    CostPrinter printer(context, project, costs);
    printer.PrintPage(target, page, offLine, returnPrintHeight);
}

void PrintCostSummary1(PrintContext& context, const CostEstimateResult& costs, Surface& target, int& y,
                       int tab1, int tab2, int tab7, bool offLine) {
    if (offLine) {
        Advance(context, y, costs.CostSummary1Lines);
        return;
    }
    for (const SummaryLine& line : Summary1Lines(costs))
        PrintSummaryLine(context, target, y, tab1, tab2, tab7, line, false);
}

void PrintCostSummary2(PrintContext& context, const CostEstimateResult& costs, Surface& target, int& y,
                       int tab1, int tab2, int tab7, bool offLine) {
    if (offLine) {
        Advance(context, y, costs.CostSummary2Lines);
        return;
    }
    for (const SummaryLine& line : Summary2Lines(costs))
        PrintSummaryLine(context, target, y, tab1, tab2, tab7, line, false);
}

} // namespace printing
