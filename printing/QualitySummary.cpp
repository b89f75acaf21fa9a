/*
 * Draws the quality-number summary by treating it as one long run of grid lines: 3 header lines,
 * one line per group, then 11 tail lines. A page's table entry gives the first and last grid line
 * it covers, and PrintQualitySummary works out from these which header, groups and tail lines to
 * draw. A page that starts beyond the table goes to PrintTailContinuation, which looks back
 * through the page table to learn how much of the tail is already placed. No drawing state passes
 * between pages, so the page table must be complete before drawing. SummaryPen carries the current
 * height down the page.
 */
#include "printing/QualitySummary.h"

#include "evaluation/Numbers.h"
#include "evaluation/QualityIndex.h"
#include "lists/TextHelpers.h"
#include "printing/DocumentKind.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/QualityTabs.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"

#include <algorithm>

namespace printing {

namespace {

constexpr int HeaderLines = 3;
constexpr int TailLines = 11;

struct SummaryPen {
    PrintContext& context;
    Surface& target;
    const QualityTabs& tabs;
    int y = 0;

    void Font(bool bold, bool italic) {
        target.SetFont(SurfaceFont{context.settings.PrinterFont, 11, bold, italic});
    }
    // Text goes to an absolute column position, so the order of calls within a line doesn't affect
    // the layout.
    void At(int entry, const QString& text) {
        target.MoveTo(tabs(entry), y);
        target.Print(text);
    }
    void Advance(double lines = 1.0) { y = RoundTwips(y + lines * context.geometry.LineHeight); }
};

// A single-precision quotient as a percentage, as the table prints it.
QString Percent(float part, float whole) {
    // Both callers test the whole for zero first and print "0" themselves, so the division here
    // has a nonzero divisor. For 3 of 4 the quotient is 0.75 and the printed value 75.
    const float quotient = evaluation::ToSingle(double(part) / double(whole));
    return evaluation::DecimalS(evaluation::ToSingle(double(quotient) * 100.0), 0);
}

// Group k of the result; a group the result lacks reads as empty.
template <typename V> typename V::value_type GroupValue(const V& v, int k) {
    return k >= 0 && k < v.size() ? v[k] : typename V::value_type();
}

void PrintGroupRow(SummaryPen& pen, const evaluation::QualityIndexResult& q, int k) {
    const auto at = [](const auto& v, int i) { return GroupValue(v, i); };
    const QString name = at(q.GroupName, k);
    const float maxPoints = at(q.GroupMaxPoints, k);
    const float points = at(q.GroupPoints, k);
    // A group whose name passes CapitalString is set in bold and shows its share of the whole
    // bridge's points; the others show "-" in that column.
    const bool capital = lists::CapitalString(name);
    pen.Font(capital, false);
    QString share = QStringLiteral("-");
    if (capital)
        share = q.MaxPointsTotal == 0 ? QStringLiteral("0") : Percent(maxPoints, q.MaxPointsTotal);
    pen.At(35, share);
    pen.At(36, evaluation::DecimalS(points, 0));
    pen.At(37, evaluation::DecimalS(maxPoints, 0));
    pen.At(38, maxPoints == 0 ? QStringLiteral("0") : Percent(points, maxPoints));
    pen.At(1, at(q.GroupLittera, k));
    pen.At(52, name);
}

void PrintCountLine(SummaryPen& pen, const char* label, int count, int inspected) {
    pen.At(1, QString::fromUtf8(label));
    pen.At(35, QString::number(count));
    pen.At(36, QString::number(inspected));
    pen.At(37, QString::number(count - inspected));
}

// Tail line t (1 to 11) at the pen's line, in its own font.
void PrintTailLine(SummaryPen& pen, const evaluation::QualityIndexResult& q, int t) {
    const char* legend[] = {"Pa% = työvaiheen osuus koko sillan painoarvojen summasta",
                            "TotPa = työvaiheen toteutunut painoarvojen summa",
                            "MaksPa = työvaiheen painoarvojen summa", "Tot% = suhde TotPa/MaksPa"};
    switch (t) {
    case 2:
    case 3:
    case 4:
    case 5:
        pen.Font(false, true);
        pen.At(1, QString::fromUtf8(legend[t - 2]));
        break;
    case 7:
        pen.Font(false, true);
        pen.At(1, QStringLiteral("Yhteenveto laatuvaatimuksista"));
        pen.At(35, QStringLiteral("lkm"));
        pen.At(36, QStringLiteral("tark."));
        pen.At(37, QStringLiteral("ei tark."));
        break;
    case 8:
        pen.Font(false, false);
        PrintCountLine(pen, "1 Siltakohtainen", q.CountTy1, q.InspectedTy1);
        break;
    case 9:
        pen.Font(false, false);
        PrintCountLine(pen, "2 RVMn mukainen", q.CountTy2, q.InspectedTy2);
        break;
    case 10:
        pen.Font(false, false);
        PrintCountLine(pen, "3 Ohjeellinen", q.CountTy3, q.InspectedTy3);
        break;
    case 11:
        pen.Font(true, false);
        PrintCountLine(pen, "Yhteensä", q.CountTy1 + q.CountTy2 + q.CountTy3,
                       q.InspectedTy1 + q.InspectedTy2 + q.InspectedTy3);
        break;
    default: // lines 1 and 6 are empty
        break;
    }
    pen.Advance();
}

// The tail lines a page after the table's last page continues with: the lines the table's page left,
// a leading empty line dropped, laid over the following pages' lines in turn.
void PrintTailContinuation(SummaryPen& pen, const PageTable& table, int page, int tableEndLine,
                           const evaluation::QualityIndexResult& q) {
    int offset = 0;
    // Walks back to the page where the table ends, adding up the lines of the pages in between,
    // which hold tail lines only. Meeting a page that isn't a summary page ends the walk with
    // nothing drawn.
    for (int p = page - 1; p >= 1; --p) {
        const PageTableEntry e = table.At(p);
        if (e.PageDocument != DocumentKind::LaatulukuYhteenveto || e.PageNumber < 2)
            return;
        if (e.PageFirstRow <= tableEndLine) {
            const int left = std::clamp(e.PageLastRow - tableEndLine, 0, TailLines);
            const int first = std::max(left + 1, 2) + offset;
            const PageTableEntry self = table.At(page);
            const int capacity = std::max(self.PageLastRow - self.PageFirstRow + 1, 1);
            for (int t = first; t <= TailLines && t < first + capacity; ++t)
                PrintTailLine(pen, q, t);
            return;
        }
        offset += std::max(e.PageLastRow - e.PageFirstRow + 1, 1);
    }
}

} // namespace

int SummaryLinesPerPage(const PageGeometry& g) {
    // Written as a negation so that a NaN height is caught as well as zero and negative ones.
    if (!(g.LineHeight > 0))
        return 1;
    return std::max(1, RoundTwips((g.BodyHeight() - g.LineHeight) / g.LineHeight));
}

int SummaryPageCount(int groupCount, int linesPerPage) {
    // Integer division rounded up. With 40 lines per page, 26 groups make 40 lines and (39 / 40) +
    // 1 = 1 page; 27 groups make 41 lines and 2 pages.
    return (std::max(groupCount, 0) + HeaderLines + TailLines - 1) / std::max(linesPerPage, 1) + 1;
}

QString QualityNumberLine(float qualityNumber) {
    return QStringLiteral("SILLAN LAATULUKU ") + evaluation::DecimalS(qualityNumber, 1) +
           QStringLiteral(" (100)");
}

void PrintQualitySummary(PrintContext& context, Surface& target, int page,
                         const evaluation::QualityIndexResult& q, const QualityTabs& tabs) {
    const PageTableEntry entry = context.table.At(page);
    // The summary's first page is recognised by page number 2 in its entry; it alone carries the
    // header block.
    const bool firstPage = entry.PageNumber == 2;
    const int groups = std::max(q.GroupCount, 0);
    // On the grid lines 1 to 3 are the header and line k + 3 is group k.
    const int tableEndLine = groups + HeaderLines;

    SummaryPen pen{context, target, tabs};
    pen.y = RoundTwips(RoundTwips(context.geometry.TextTop()) + context.geometry.LineHeight / 2.0);
    if (firstPage) {
        pen.Font(true, false);
        pen.At(1, QualityNumberLine(q.QualityNumber));
        pen.Advance(2);
        pen.Font(false, true);
        pen.At(1, QStringLiteral("Littera"));
        pen.At(52, QStringLiteral("Työvaihe"));
        pen.At(35, QStringLiteral("Pa%"));
        pen.At(36, QStringLiteral("TotPa"));
        pen.At(37, QStringLiteral("MaksPa"));
        pen.At(38, QStringLiteral("Tot%"));
        pen.Advance();
    }
    pen.Font(false, false);

    if (!firstPage && entry.PageFirstRow > tableEndLine) {
        PrintTailContinuation(pen, context.table, page, tableEndLine, q);
        return;
    }
    const int first = firstPage ? 1 : std::max(entry.PageFirstRow - HeaderLines, 1);
    const int last = std::min(entry.PageLastRow - HeaderLines, groups);
    for (int k = first; k <= last; ++k) {
        PrintGroupRow(pen, q, k);
        pen.Advance();
    }
    // True on the page that holds the table's last line; on earlier pages the tail has to wait.
    // What doesn't fit here is taken up by PrintTailContinuation, so both must count the lines
    // left in the same way.
    if (tableEndLine <= entry.PageLastRow) {
        const int tail = std::min(entry.PageLastRow - tableEndLine, TailLines);
        // A single line left is the empty one: nothing of the tail shows here.
        if (tail >= 2)
            for (int t = 1; t <= tail; ++t)
                PrintTailLine(pen, q, t);
    }
}

} // namespace printing
