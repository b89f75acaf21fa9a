// Marking and paginating a 5,000-requirement list (40 work phases, requirement texts of 1 to 8 lines)
// as all requirements (kind 7) and as the bridge quality report (kind 12), on the recording surface,
// against one plain pass that lays every marked entry out once.

#include "BenchSupport.h"
#include "evaluation/QualityIndex.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "platform/PrinterGeometry.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/QualityPagination.h"
#include "printing/QualityPrinter.h"
#include "printing/QualitySelection.h"
#include "printing/RecordingSurface.h"
#include "project/ProjectData.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

namespace Col = lists::RequirementListLayout;

// Times how a 5,000-row requirement list is marked and split into pages, for kinds 7 and 12,
// beside a floor that only lays the marked entries out. Every benchmark works on one shared Run,
// which holds the project, the quality index, the marks and the page table. Because marks and
// table carry over from one benchmark to the next, each clears what it is about to fill.
constexpr int Requirements = 5000;
constexpr int Phases = 40;

struct Run {
    // The context is built from surface, settings and table, so these must stay declared above it.
    // The list is filled before the quality index is calculated, since the index is worked out
    // from the project.
    Run() : context(surface, settings, platform::PdfA4Geometry(), table) {
        printing::PrintArea(context.printerGeometry, settings, context.geometry);
        printing::ComputeLineHeights(surface, settings.PrinterFont, context.geometry);
        benchsupport::FillRequirementList(*project.form2.List(project::Form2List::Laatuvaatimukset),
                                          Requirements, Phases);
        evaluation::CalculateQualityIndex(project, quality);
    }
    printing::RecordingSurface surface;
    printing::PrintSettings settings;
    printing::PageTable table;
    printing::PrintContext context;
    project::ProjectData project;
    evaluation::QualityIndexResult quality;
    printing::QualityRowMarks marks;
    printing::WorkPhaseLimits limits;
};

Run& Shared() {
    // Built at the first call and then kept. Both callers fetch it before their timed loop, so
    // filling the list stays out of the figures.
    static Run run;
    return run;
}

void Paginate(benchmark::State& state, int kind) {
    Run& run = Shared();
    printing::QualityPrinter printer(run.context, run.project, run.marks, run.limits, run.quality);
    for (auto _ : state) {
        // Cleared in every iteration, so each one marks and paginates from nothing instead of
        // adding to the previous result.
        run.table.Clear();
        run.marks.Clear();
        int page = 0;
        printing::CalculateActivePages(printer, run.marks, page, kind, run.quality.GroupCount);
        benchmark::DoNotOptimize(page);
        state.counters["pages"] = page;
    }
}

// The baseline: the marked entries laid out once, one after another, as if on one endless page.
void LayOutOnce(benchmark::State& state, int kind) {
    Run& run = Shared();
    printing::QualityPrinter printer(run.context, run.project, run.marks, run.limits, run.quality);
    // Marking is done once before the loop, so only the layout is timed here, unlike in Paginate.
    run.marks.Clear();
    printing::MarkQualityRows(printer.List(), printer.Structure(), kind, run.limits, run.marks);
    for (auto _ : state) {
        // A new layout in each iteration makes ExtendTo start again from the first row.
        printing::QualityPageLayout layout(printer, run.surface, kind, true, 1);
        layout.ExtendTo(printer.Structure().RowCount());
        benchmark::DoNotOptimize(layout.Height());
    }
}

void BM_Kind7_LayOutOnce(benchmark::State& state) {
    LayOutOnce(state, 7);
}
void BM_Kind7_MarkAndPaginate(benchmark::State& state) {
    Paginate(state, 7);
}
void BM_Kind12_LayOutOnce(benchmark::State& state) {
    LayOutOnce(state, 12);
}
void BM_Kind12_MarkAndPaginate(benchmark::State& state) {
    Paginate(state, 12);
}

BENCHMARK(BM_Kind7_LayOutOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kind7_MarkAndPaginate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kind12_LayOutOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kind12_MarkAndPaginate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QGuiApplication>(argc, argv);
}
