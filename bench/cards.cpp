// Reading and checking the shipped property-card layout and drawing the card on the recording surface,
// against reading the same file and splitting it into its items unchecked.

#include "BenchSupport.h"
#include "platform/PrinterGeometry.h"
#include "printing/CardLayout.h"
#include "printing/CardPrinting.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/RecordingSurface.h"
#include "project/ProjectData.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

namespace {

QString LayoutPath() {
    // The layout is looked for beside the executable. Qt needs a live application object to answer
    // this, so call it from inside a benchmark and not from a static initialiser.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + printing::PropertyCardLayoutFileName;
}

void BM_ReadAndSplitItems(benchmark::State& state) {
    const QString path = LayoutPath();
    for (auto _ : state) {
        // Opened anew in each iteration, so that the file reading is part of the figure, as it is
        // in the benchmark that also checks and draws.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError("no layout file");
            return;
        }
        benchmark::DoNotOptimize(printing::SplitCardLayoutItems(file.readAll()));
    }
}

void BM_ReadCheckAndDrawPropertyCard(benchmark::State& state) {
    const QString path = LayoutPath();
    printing::RecordingSurface printer;
    printing::PrintSettings settings;
    printing::PageTable table;
    printing::PrintContext context(printer, settings, platform::PdfA4Geometry(), table);
    // The context has to exist first, because both the printer geometry and the page geometry
    // passed here are its members.
    printing::PrintArea(context.printerGeometry, settings, context.geometry);
    project::ProjectData project;
    printing::CardValues values(printing::PropertyCardValueCount);
    for (int i = 1; i <= 97; ++i)
        values[i] = QStringLiteral("%1,5").arg(i * 37);
    // Set after the loop, which would otherwise overwrite it with 3515,5. It gives the card one
    // value of several lines among the plain numbers.
    values[95] = QStringLiteral("Ensimmäinen rivi\r\nToinen rivi\r\nKolmas rivi");
    for (auto _ : state) {
        // Layout and error text are new in each iteration, so nothing read earlier carries over
        // into the next pass.
        printing::CardLayoutFile layout;
        QString error;
        if (!printing::ReadCardLayout(path, printing::CardKind::Property, layout, error)) {
            state.SkipWithError("the layout did not read");
            return;
        }
        // A fresh surface per pass keeps the operation count to one card. The surface named
        // printer serves only to build the context.
        printing::RecordingSurface paper;
        printing::PrintCardLayout(paper, context, printing::CardKind::Property, layout, values,
                                  QStringLiteral("€"), project);
        benchmark::DoNotOptimize(paper.Ops().size());
    }
}

BENCHMARK(BM_ReadAndSplitItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCheckAndDrawPropertyCard)->Unit(benchmark::kMicrosecond);

} // namespace

// BENCHMARK_MAIN would not create the application object that LayoutPath depends on, so the
// application type is given here.
int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QGuiApplication>(argc, argv);
}
