// Pagination of a 10,000-row bill of quantities whose rows take 1 to 3 lines, by the bill of quantities
// and the cost estimate's own printers, against one plain pass that wraps each row's texts once at the
// same widths. On the recording surface and on a 1200-dpi PDF writer in Liberation Sans.

#include "printing/Pagination.h"
#include "BenchSupport.h"
#include "evaluation/CostEstimate.h"
#include "lists/ListView.h"
#include "lists/TextHelpers.h"
#include "platform/PrinterGeometry.h"
#include "printing/CostPrinter.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/QuantityPrinter.h"
#include "printing/RecordingSurface.h"
#include "printing/Rounding.h"
#include "printing/WordWrap.h"
#include "printing/ui/QPainterSurface.h"
#include "project/ProjectData.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <memory>

namespace {

// Measures how long it takes to split a large list into pages, and how much of that time wrapping
// the texts alone would need. One project, built on first use and kept for the life of the
// process, feeds all the runs. Each benchmark makes its surface, and Run then prepares geometry,
// line heights and costs on it before the timed loop begins, so that work stays out of the
// figures. Paginate sends the list through a printer, while WrapOnce wraps the same cells at the
// matching column widths. The kind number, 0 or 1, picks the quantity or the cost variant in both.
constexpr int Rows = 10000;
const QString Font = QStringLiteral("Liberation Sans");

// Fills the shared project on the first call; later calls find rows in the list and return at
// once. The cells depend on the row index alone, so repeated runs measure the same texts.
project::ProjectData& Project() {
    static project::ProjectData project;
    lists::ListView& list = *project.form2.List(project::Form2List::Maaraluettelo);
    if (list.RowCount() > 0)
        return project;
    project.form1.SetComboText(project::Form1Combo::YksikkohintojenIndeksi, QStringLiteral("100"));
    project.form1.SetComboText(project::Form1Combo::KustannusIndeksi, QStringLiteral("104"));
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < 7; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    // The eighth column has zero width and takes the running number that stands last in each row,
    // so a row must supply eight cells in this order.
    headers.append({QStringLiteral("Rivi"), 0});
    list.SetColumns(headers);
    const QStringList words{"Teräsbetoni", "laatan",       "valu",      "ja",
                            "jälkihoito",  "reunapalkit",  "muotit",    "raudoitus",
                            "kaiteet",     "vedeneristys", "päällyste", "siirtymälaatat"};
    QVector<QStringList> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        QString phase;
        // The count runs from 2 to 10 words: row 0 gets 2, row 1 gets 2 + 7 = 9 and row 2 gets 2 +
        // 14 % 9 = 7.
        const int phaseWords = 2 + (i * 7) % 9; // one to three lines in the column
        // Steps of 5 through 12 words repeat none within a row, as 5 and 12 share no factor and at
        // most 10 are taken. Row 0 takes words 0 and 5, "Teräsbetoni reunapalkit".
        for (int w = 0; w < phaseWords; ++w)
            phase += (w ? QStringLiteral(" ") : QString()) + words[(i + w * 5) % words.size()];
        const QString remarks = i % 4 == 0 ? QStringLiteral("Katso suunnitelma ja työselitys") : QString();
        // The first cell starts again from 1000 at row 9000, but the zero-padded last cell stays
        // unique, from 00001 to 10000.
        rows.append({QString::number(1000 + i % 9000), phase, QStringLiteral("P%1").arg(i % 7),
                     QString::number(i % 500) + QStringLiteral(".5"), QStringLiteral("m3"),
                     QStringLiteral("120"), remarks,
                     QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'))});
    }
    list.SetAllRows(rows);
    return project;
}

const lists::ListView& List() {
    return *Project().form2.List(project::Form2List::Maaraluettelo);
}

struct Run {
    explicit Run(printing::Surface& surface) : context(surface, settings, platform::PdfA4Geometry(), table) {
        settings.PrinterFont = Font;
        // The print area goes into the geometry first, and the line heights are then computed into
        // that same geometry with the printer font set above.
        printing::PrintArea(context.printerGeometry, context.settings, context.geometry);
        printing::ComputeLineHeights(context.printer, context.settings.PrinterFont, context.geometry);
        evaluation::CalculateCosts(Project(), costs);
    }
    // Members are constructed in the order declared here, so settings and table must stay ahead of
    // context, which receives both in the initializer list.
    printing::PrintSettings settings;
    printing::PageTable table;
    printing::PrintContext context;
    evaluation::CostEstimateResult costs;
};

void Paginate(benchmark::State& state, printing::Surface& surface, int kind) {
    Run run(surface);
    printing::QuantityPrinter quantity(run.context, Project());
    printing::CostPrinter cost(run.context, Project(), run.costs);
    // The two printers are different types, so one branch is cast to the common base to give the
    // conditional a single reference type.
    printing::ListPagePrinter& printer = kind == 0 ? static_cast<printing::ListPagePrinter&>(quantity) : cost;
    for (auto _ : state) {
        int page = 0;
        // Both the page number and the table start afresh in each pass; otherwise a pass would
        // begin with the pages of the one before.
        run.table.Clear();
        printing::CalculateListViewPages(run.context, printer, page, kind);
        benchmark::DoNotOptimize(page);
        state.counters["pages"] = page;
    }
}

// Wraps every row's texts once at the printer's widths: the work phase and the remarks of the bill of
// quantities (kind 0), the cost item text of the cost estimate (kind 1).
void WrapOnce(benchmark::State& state, printing::Surface& surface, int kind) {
    Run run(surface);
    const printing::QuantityColumns q = printing::ComputeQuantityColumns(run.context.geometry);
    const printing::CostColumns c = printing::ComputeCostColumns(run.context.geometry);
    surface.SetFont({Font, 11, false, true});
    // The heading's width is measured in the heading's font, before the switch to the plain one
    // used for wrapping. The cost variant takes it off the width left for the text.
    const int maara = printing::RoundTwips(surface.TextWidth(QStringLiteral("Määrä")));
    surface.SetFont({Font, 11, false, false});
    const lists::ListView& list = List();
    for (auto _ : state) {
        int lines = 0;
        for (int i = 0; i < Rows; ++i) {
            // Wrapping puts line feeds into the string it is given, so each pass fetches the
            // cell's text again and starts from the unwrapped form.
            QString phase = list.Cell(i, 1);
            if (kind == 0) {
                QString remarks = list.Cell(i, 6);
                printing::InsertLineFeeds(surface, Font, phase, 11, q.osa - q.tyovaihe);
                printing::InsertLineFeeds(surface, Font, remarks, 11, q.right - q.huomautukset);
                // A row is as high as its taller cell: a phase of 3 lines beside a remark of 1
                // adds 3.
                lines += std::max(lists::EvaluateNRows(phase), lists::EvaluateNRows(remarks));
            } else {
                printing::InsertLineFeeds(surface, Font, phase, 11, c.maaraEdge - c.text - maara);
                lines += lists::EvaluateNRows(phase);
            }
        }
        benchmark::DoNotOptimize(lines);
    }
}

// A PDF page to measure on. Destruction runs backwards through the members: the surface goes
// before its painter, the painter before the writer, and the directory with the file goes last.
struct PdfTarget {
    PdfTarget() : writer(dir.filePath(QStringLiteral("bench.pdf"))) {
        // Resolution and margins are set before the painter opens the document. The 1200 must
        // match the two values given to the surface, and zero margins put the origin at the
        // paper's corner.
        writer.setResolution(1200);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter = std::make_unique<QPainter>(&writer);
        surface = std::make_unique<printing::QPainterSurface>(*painter, 1200, 1200, true);
    }
    QTemporaryDir dir;
    QPdfWriter writer;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<printing::QPainterSurface> surface;
};

void BM_Recording_WrapOnceKind0(benchmark::State& state) {
    printing::RecordingSurface surface;
    WrapOnce(state, surface, 0);
}
void BM_Recording_PaginateKind0(benchmark::State& state) {
    printing::RecordingSurface surface;
    Paginate(state, surface, 0);
}
void BM_Recording_WrapOnceKind1(benchmark::State& state) {
    printing::RecordingSurface surface;
    WrapOnce(state, surface, 1);
}
void BM_Recording_PaginateKind1(benchmark::State& state) {
    printing::RecordingSurface surface;
    Paginate(state, surface, 1);
}
void BM_Pdf1200_WrapOnceKind0(benchmark::State& state) {
    PdfTarget pdf;
    WrapOnce(state, *pdf.surface, 0);
}
void BM_Pdf1200_PaginateKind0(benchmark::State& state) {
    PdfTarget pdf;
    Paginate(state, *pdf.surface, 0);
}
void BM_Pdf1200_WrapOnceKind1(benchmark::State& state) {
    PdfTarget pdf;
    WrapOnce(state, *pdf.surface, 1);
}
void BM_Pdf1200_PaginateKind1(benchmark::State& state) {
    PdfTarget pdf;
    Paginate(state, *pdf.surface, 1);
}

// Benchmarks run in the order registered, so each wrapping floor is reported just before the
// pagination it is compared with.
BENCHMARK(BM_Recording_WrapOnceKind0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recording_PaginateKind0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recording_WrapOnceKind1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recording_PaginateKind1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf1200_WrapOnceKind0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf1200_PaginateKind0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf1200_WrapOnceKind1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf1200_PaginateKind1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QApplication>(argc, argv);
}
