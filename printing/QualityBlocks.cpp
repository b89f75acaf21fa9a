/*
 * Draws the blocks that quality document pages are built from: framed texts, code lines and lines
 * of labelled values, each moving y down past itself. Texts are measured on the context's printer
 * but drawn on the target, so that a preview breaks lines as the layout did. When d.parts is
 * active, each line or group of lines is first entered as a part and tested for room, and what
 * does not fit is not drawn. With d.offLine set nothing is drawn and only y moves, so layout and
 * drawing share one path.
 */
#include "printing/QualityBlocks.h"

#include "evaluation/Numbers.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/TextHelpers.h"
#include "printing/LineTexts.h"
#include "printing/PageGeometry.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"
#include "printing/WordWrap.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace printing {

namespace {

namespace Col = lists::RequirementListLayout;

SurfaceFont LabelFont(const QualityDraw& d) {
    return {d.context.settings.PrinterFont, 8, false, true};
}
SurfaceFont ValueFont(const QualityDraw& d) {
    return {d.context.settings.PrinterFont, 11, true, false};
}
SurfaceFont TextFont(const QualityDraw& d, double size = 11) {
    return {d.context.settings.PrinterFont, size, false, false};
}

void PrintAt(Surface& target, double x, double y, const QString& text) {
    target.MoveTo(x, y);
    target.Print(text);
}

// Rounds after each line, not once over a block, so y is a whole number of twips wherever the next
// line starts.
void AdvanceLine(const QualityDraw& d, int& y) {
    y = RoundTwips(y + d.context.geometry.LineHeight);
}

// Rows count from 1 here and from 0 in the list: row 1 reads the list's row 0.
QString CellOf(const lists::ListView& list, int row, int col) {
    return list.Cell(row - 1, col);
}

// Right, bottom and left edges: the line closes the open block above it.
void CloseBox(const QualityDraw& d, int y0, int y) {
    const int xl = d.tabs.XL();
    const int xr = d.tabs.XR();
    d.target.DrawLine(xr, y0, xr, y);
    d.target.DrawLine(xr, y, xl, y);
    d.target.DrawLine(xl, y, xl, y0);
}

// labelAt and valueAt are entry numbers of the tab grid, which d.tabs turns into positions. The
// label is UTF-8, as "Ylä" needs, and is converted when the texts are built.
struct Field {
    int labelAt;
    const char* label;
    int valueAt;
    int column;
};

// Counts a one-line part of the page's first entry: false when it is not laid out on this page.
bool EnterLinePart(const QualityDraw& d, int y, int lines) {
    // Without active parts everything is laid out.
    if (!d.parts || !d.parts->active)
        return true;
    if (!d.parts->Enter())
        return false;
    // The 40 twips are the same gap the callers add above their first line, so the two have to
    // change together. With y 1000, two lines and a line height of 250 the part ends at 1540.
    const double bottom = y + 40 + lines * d.context.geometry.LineHeight;
    if (!d.parts->Fits(y, y, bottom))
        return false;
    d.parts->placed = true;
    return true;
}

// The labels and values of one line at their grid entries, each given the room its text needs inside
// the frame, measured on the printer as the pages were laid out: a text that would run into the next
// one is set smaller and, when that is not enough, wrapped onto more lines. Gives the line count.
int FitQualityLine(const QualityDraw& d, std::vector<LineText>& texts) {
    // The texts arrive in the order their tables list them, labels and values apart in
    // ReportTexts2, so they are put in order from left to right before fitting. Texts at the same
    // x keep their order.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const LineText& a, const LineText& b) { return a.x < b.x; });
    return FitLineTexts(d.context.printer, texts, 60, d.tabs.XR() - 50);
}

std::vector<LineText> FieldTexts(const QualityDraw& d, const lists::ListView& list, int row,
                                 std::initializer_list<Field> fields) {
    std::vector<LineText> texts;
    for (const Field& f : fields) {
        texts.push_back({double(d.tabs(f.labelAt)), QString::fromUtf8(f.label), LabelFont(d)});
        texts.push_back({double(d.tabs(f.valueAt)), CellOf(list, row, f.column), ValueFont(d), false, true});
    }
    return texts;
}

std::vector<LineText> AttributeTexts(const QualityDraw& d, const lists::ListView& list, int row) {
    return FieldTexts(d, list, row,
                      {{2, "Nro", 3, Col::Number},
                       {4, "Vaat.", 5, Col::RequiredValue},
                       {6, "Ala", 7, Col::LowerLimit},
                       {8, "Ylä", 9, Col::UpperLimit},
                       {10, "Yks", 11, Col::Unit},
                       {12, "Ty", 13, Col::Type},
                       {14, "Tt", 15, Col::InspectionMethod},
                       {16, "Pa", 17, Col::Weight},
                       {18, "Viite", 19, Col::Reference}});
}

std::vector<LineText> MeasurementTexts(const QualityDraw& d, const lists::ListView& list, int row) {
    return FieldTexts(d, list, row,
                      {{2, "Mittauksia", 23, Col::MeasurementCount},
                       {24, "Minimi", 25, Col::Minimum},
                       {26, "Maksimi", 27, Col::Maximum},
                       {28, "Keskiarvo", 29, Col::Mean},
                       {30, "Täyttää vaatimukset", 31, Col::Fulfils},
                       {32, "Pa kerroin", 33, Col::WeightFactor}});
}

std::vector<LineText> ReportTexts1(const QualityDraw& d, const lists::ListView& list, int row) {
    return FieldTexts(d, list, row,
                      {{2, "Viite", 40, Col::Reference},
                       {41, "Vaat.", 42, Col::RequiredValue},
                       {43, "Ala", 44, Col::LowerLimit},
                       {45, "Ylä", 46, Col::UpperLimit},
                       {47, "Yksikkö", 48, Col::Unit},
                       {49, "Pa", 50, Col::Weight}});
}

// Labels and values stand in separate tables because they do not pair up one to one: the value of
// "TotPa" is no column of the list but is worked out from four cells by RealisedWeight.
std::vector<LineText> ReportTexts2(const QualityDraw& d, const lists::ListView& list, int row) {
    std::vector<LineText> texts;
    const std::pair<int, const char*> labels[] = {{2, "Nro"},   {71, "Mit.lkm"}, {41, "K.arvo"},
                                                  {43, "Min."}, {45, "Maks."},   {47, "Täyttää vaat."},
                                                  {49, "TotPa"}};
    for (const auto& [at, label] : labels)
        texts.push_back({double(d.tabs(at)), QString::fromUtf8(label), LabelFont(d)});
    const std::pair<int, int> values[] = {{60, Col::Number},  {72, Col::MeasurementCount},
                                          {62, Col::Mean},    {64, Col::Minimum},
                                          {66, Col::Maximum}, {51, Col::Fulfils}};
    for (const auto& [at, column] : values)
        texts.push_back({double(d.tabs(at)), CellOf(list, row, column), ValueFont(d), false, true});
    texts.push_back({double(d.tabs(70)),
                     RealisedWeight(CellOf(list, row, Col::Weight), CellOf(list, row, Col::Fulfils),
                                    CellOf(list, row, Col::WeightFactor), CellOf(list, row, Col::Type)),
                     ValueFont(d), false, true});
    return texts;
}

// An attribute, measurement or report line of one or more fitted lines of texts: it closes the open
// block above it.
void PrintFittedLines(const QualityDraw& d, int& y, std::vector<std::vector<LineText>> rows) {
    // All rows are fitted before any is drawn, since fitting settles how many lines each takes.
    // Rows that need 1 and 2 lines count as one part of 3 lines, so they are placed together or
    // not at all.
    std::vector<int> counts;
    int total = 0;
    for (std::vector<LineText>& texts : rows) {
        counts.push_back(FitQualityLine(d, texts));
        total += counts.back();
    }
    // A refused part leaves y where it was and draws no edges.
    if (!EnterLinePart(d, y, total))
        return;
    const int y0 = y;
    y += 40;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!d.offLine)
            DrawLineTexts(d.target, rows[i], y, d.context.geometry.LineHeight);
        // y moves by the fitted line count also when nothing is drawn, so an off-line pass ends at
        // the same height as a drawn one.
        for (int k = 0; k < counts[i]; ++k)
            AdvanceLine(d, y);
    }
    if (!d.offLine)
        CloseBox(d, y0, y);
}

} // namespace

// Gives the part of the weight that counts as achieved, or an empty text when weight or fulfils is
// blank or the type starts with a space or 3; a missing type is treated as a space. Only the first
// letter of fulfils matters: "k" and "Kyllä" both return the weight text unchanged. Otherwise the
// weight is multiplied by the factor, so 5 with a factor of 0.8 gives 4, formatted to one decimal.
QString RealisedWeight(const QString& weight, const QString& fulfils, const QString& factor,
                       const QString& type) {
    if (lists::BlankString(weight) || lists::BlankString(fulfils))
        return QString();
    const QChar typeChar = type.isEmpty() ? QLatin1Char(' ') : type.at(0);
    if (typeChar == QLatin1Char(' ') || typeChar == QLatin1Char('3'))
        return QString();
    if (fulfils.at(0).toUpper() == QLatin1Char('K'))
        return weight;
    const float points = evaluation::ToSingle(evaluation::CustomVal(factor) * evaluation::CustomVal(weight));
    return evaluation::DecimalS(points, 1);
}

// Sets the caption at the left and the wrapped text in a column to its right. Each wrapped line is
// a part of its own, so a long text can be split between pages, and y comes back below the last
// line placed.
void PrintQualityTextFrame1(const QualityDraw& d, const QString& header, QString s, int& y, bool closedFrame,
                            int frameI, int rowsLeft, double keepHeight) {
    const PageGeometry& g = d.context.geometry;
    Surface& printer = d.context.printer;
    const int y0 = y;

    // The caption is measured on the printer, as the text is wrapped there, so that a page drawn in
    // the preview wraps as it was paginated.
    double headerWidth;
    {
        FontGuard guard(printer);
        printer.SetFont(LabelFont(d));
        headerWidth = printer.TextWidth(header);
    }
    // The text starts 100 twips after the caption and wraps at the right edge of the print area.
    // With column 2 at 1500 and a caption 900 wide, textX is 2500; if the print area ends at
    // 11100, lines may be 8600 wide.
    const int textX = RoundTwips(headerWidth + d.tabs(2) + 100.0);

    // Joins the text's own lines into one paragraph. It has to come before InsertLineFeeds, whose
    // breaks would otherwise be removed too.
    if (frameI == 1)
        s.replace(lists::CrLf, QStringLiteral(" "));
    InsertLineFeeds(printer, d.context.settings.PrinterFont, s, 11,
                    RoundTwips(g.PrintWidth + g.PrintLeft - textX));
    // Splitting an empty text would give one empty line; the empty list makes the loop run once
    // for the caption only.
    const QStringList lines = s.isEmpty() ? QStringList() : s.split(lists::CrLf);

    Surface& target = d.target;
    QualityParts* parts = d.parts && d.parts->active ? d.parts : nullptr;
    // The lowest place where a text line may start: the foot of the print area less 600 twips and
    // rowsLeft lines. With a top of 800, a height of 15000, two rows left and a line height of 250
    // it is 14700.
    const double cutLine = g.PrintTop + g.PrintHeight - 600.0 - rowsLeft * g.LineHeight;
    // The block opens (its top edge, 50 twips and the caption) on every page it stands on.
    y = y0;
    bool opened = false;
    int top = y0;
    const qsizetype partCount = std::max<qsizetype>(1, lines.size());
    for (qsizetype i = 0; i < partCount; ++i) {
        const bool hasLine = i < lines.size();
        if (parts) {
            // A line that is not entered is passed over and the next one tried, while a line that
            // does not fit ends the block on this page.
            if (!parts->Enter())
                continue;
            const double lineTop = opened ? y : y + 50;
            // Only the last line has to leave keepHeight free below it. At 5000 with a line height
            // of 250 and a keepHeight of 540 it needs room down to 5790, an earlier line only to
            // 5250. This keeps the end of the text together with what follows.
            const double bottom =
                lineTop + (hasLine ? g.LineHeight : 0) + (i == partCount - 1 ? keepHeight : 0);
            if (!parts->Fits(lineTop, cutLine, bottom))
                break;
            parts->placed = true;
        }
        // The caption waits for the first line that is placed, so a page with room for none gets
        // neither caption nor frame.
        if (!opened) {
            opened = true;
            top = y;
            y += 50;
            if (!d.offLine) {
                target.SetFont(LabelFont(d));
                PrintAt(target, d.tabs(2), y, header);
                target.SetFont(TextFont(d));
            }
        }
        if (!hasLine)
            break;
        if (!d.offLine) {
            // Once y has passed cutLine, a small notice takes the place of the remaining text. A
            // line that starts exactly on cutLine is still printed.
            if (cutLine < y) {
                target.SetFont(TextFont(d, 8));
                PrintAt(target, textX, y, CutNotice);
                AdvanceLine(d, y);
                break;
            }
            PrintAt(target, textX, y, lines.at(i));
        }
        AdvanceLine(d, y);
    }
    if (!opened || d.offLine)
        return;

    // A block that goes on on the next page is closed at the foot of this one.
    const bool closed = closedFrame || (parts && parts->cut != 0);
    const int xl = d.tabs.XL();
    const int xr = d.tabs.XR();
    target.DrawLine(xl, top, xr, top);
    target.DrawLine(xr, top, xr, y);
    // A block left open has no bottom edge; a fitted line drawn next extends its sides and closes
    // it through CloseBox.
    if (closed)
        target.DrawLine(xr, y, xl, y);
    target.DrawLine(xl, y, xl, top);
}

// Takes one part of a single line and draws no frame. The code and the text are printed as they
// are, without being fitted or wrapped.
void PrintQualityData1(const QualityDraw& d, const lists::ListView& list, int row, int& y) {
    if (!EnterLinePart(d, y, 1))
        return;
    y += 40;
    if (!d.offLine) {
        d.target.SetFont(TextFont(d));
        PrintAt(d.target, d.tabs(1), y, CellOf(list, row, Col::Code));
        PrintAt(d.target, d.tabs(52), y, CellOf(list, row, Col::Text));
    }
    AdvanceLine(d, y);
}

void PrintQualityHeaders1(const QualityDraw& d, const lists::ListView& list, int row, int& y) {
    PrintFittedLines(d, y, {AttributeTexts(d, list, row)});
}

void PrintQualityHeaders2(const QualityDraw& d, const lists::ListView& list, int row, int& y) {
    PrintFittedLines(d, y, {MeasurementTexts(d, list, row)});
}

// Both report lines go into one call, so a page break cannot fall between them.
void PrintQualityHeaders3(const QualityDraw& d, const lists::ListView& list, int row, int& y) {
    PrintFittedLines(d, y, {ReportTexts1(d, list, row), ReportTexts2(d, list, row)});
}

// Builds and fits the same texts as the printing methods but draws nothing, so a change to the 40
// twips or the fitting has to be made here as well. An attribute line that wraps onto two lines of
// 250 gives 540.
double AttributeBlockHeight(const QualityDraw& d, const lists::ListView& list, int row, bool reportBlock) {
    std::vector<std::vector<LineText>> rows;
    if (reportBlock)
        rows = {ReportTexts1(d, list, row), ReportTexts2(d, list, row)};
    else
        rows = {AttributeTexts(d, list, row)};
    int lines = 0;
    for (std::vector<LineText>& texts : rows)
        lines += FitQualityLine(d, texts);
    return 40 + lines * d.context.geometry.LineHeight;
}

} // namespace printing
