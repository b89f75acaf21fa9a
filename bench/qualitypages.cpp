// Marking and paginating a 5,000-requirement list (40 work phases, requirement texts of 1 to 8 lines)
// as all requirements (kind 7) and as the bridge quality report (kind 12), on the recording surface,
// against one plain pass that lays every marked entry out once.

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

constexpr int Requirements = 5000;
constexpr int Phases = 40;

void FillList(lists::ListView& list) {
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < Col::Rivi; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({lists::RowNumberCaption, 0});
    list.SetColumns(headers);
    list.SetKindTag(lists::DocumentKindTag::RequirementList);
    const QStringList words{"betoni", "muotti", "raudoitus", "tarkastetaan", "mitataan", "pinta", "valu"};
    QVector<QStringList> rows;
    const auto add = [&rows](QStringList cells) {
        while (cells.size() < Col::ColumnCount)
            cells.append(QString());
        cells[Col::Rivi] = lists::RowNumberText(rows.size() + 1);
        rows.append(cells);
    };
    const auto blank = QStringList();
    for (int i = 0; i < Requirements; ++i) {
        const int phase = i * Phases / Requirements;
        if (i * Phases % Requirements < Phases) {
            if (i > 0)
                add(blank);
            QStringList heading{QString::number(41 + phase), QString(),
                                QStringLiteral("TYÖVAIHE %1").arg(phase)};
            add(heading);
        }
        const int lines = 1 + i % 8;
        for (int l = 0; l < lines; ++l) {
            QString text;
            for (int w = 0; w < 7; ++w)
                text += (w ? QStringLiteral(" ") : QString()) + words[(i + l + w) % words.size()];
            QStringList cells{QString(), l == 0 ? QString::number(i + 1) : QString(), text};
            if (l == 0) {
                cells << QString::number(1 + i % 3) << QStringLiteral("RVM") << QStringLiteral("10")
                      << QString() << QString() << QStringLiteral("mm") << QStringLiteral("M")
                      << QString::number(i % 6) << QString() << QString() << QString() << QString()
                      << QString() << QString() << QString() << QString()
                      << (i % 5 == 0 ? QStringLiteral("Raportti\r\ntoinen rivi") : QString())
                      << (i % 4 == 0 ? QStringLiteral("Kyllä") : QStringLiteral("Ei"));
            }
            add(cells);
        }
    }
    list.SetAllRows(rows);
}

struct Run {
    Run() : context(surface, settings, platform::PdfA4Geometry(), table) {
        printing::PrintArea(context.printerGeometry, settings, context.geometry);
        printing::ComputeLineHeights(surface, settings.PrinterFont, context.geometry);
        FillList(*project.form2.List(project::Form2List::Laatuvaatimukset));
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
    static Run run;
    return run;
}

void Paginate(benchmark::State& state, int kind) {
    Run& run = Shared();
    printing::QualityPrinter printer(run.context, run.project, run.marks, run.limits, run.quality);
    for (auto _ : state) {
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
    run.marks.Clear();
    printing::MarkQualityRows(printer.List(), printer.Structure(), kind, run.limits, run.marks);
    for (auto _ : state) {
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
