// The preview's paint of one dense page (50 bill of quantities rows) into a 600 x 500 canvas at 100 %
// and 400 %, against replaying the page's recorded operations onto the same image with a plain
// QPainter; and a mid-size project's set of documents printed into a PDF through the print run,
// against writing as many pages with the same text runs at fixed positions to a QPdfWriter. The set
// holds 1,000 bill of quantities rows, 1,000 requirements in 40 work phases, three 500-line text
// documents and both cards, every document chosen.

#include "printing/PrintRun.h"
#include "BenchSupport.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "platform/ui/QtPrinter.h"
#include "printing/RecordingSurface.h"
#include "printing/ui/QPainterSurface.h"
#include "printing/ui/QtSurfaceMaker.h"
#include "project/ProjectData.h"
#include "support/ScriptedPrinter.h"
#include "support/ScriptedServices.h"
#include "tests/printing/PrinterFixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using namespace printing;

namespace {

// Compares the print run's own work with plain QPainter drawing of similar content, on screen and
// in a PDF. FillProject supplies the data for both: numbered quantity rows, and one generated RTF
// text put into slots 1 to 3, with no paragraphs when textLines is 0. DensePage holds a filled
// project, its run and one recorded page, which PaintPage prints anew and ReplayPage draws from
// the recording. PrintSet prints the large project and leaves its page count in setPages, from
// which WritePdfBaseline takes its length, so PrintSet has to run first.
void FillProject(project::ProjectData& project, int rows, int textLines) {
    lists::ListView& list = *project.form2.List(project::Form2List::Maaraluettelo);
    printingtest::MakeQuantityColumns(list);
    for (int i = 1; i <= rows; ++i)
        printingtest::AppendQuantityRow(list, {{0, QStringLiteral("%1").arg(i)},
                                               {1, QStringLiteral("Kaivu ja täyttö kohdassa %1").arg(i)},
                                               {3, "12.5"},
                                               {4, "m3"},
                                               {5, "40"},
                                               {6, "Huom"}});
    QString rtf = QStringLiteral("{\\rtf1\\ansi ");
    for (int i = 0; i < textLines; ++i)
        rtf += QStringLiteral("Selostuksen rivi %1 jossa on tavallista tekstiä\\par ").arg(i);
    rtf += QLatin1Char('}');
    for (int slot = 1; slot <= 3; ++slot)
        project.richText[slot] = rtf;
}

// Switches on the listed document kinds and leaves the other flags as PrintSettings sets them. The
// kinds index DocSelected directly, so they must lie within its range.
PrintSettings Settings(std::initializer_list<int> kinds) {
    PrintSettings s;
    s.PrinterFont = QStringLiteral("Liberation Sans");
    for (int k : kinds)
        s.DocSelected[k] = true;
    return s;
}

struct DensePage {
    DensePage()
        : run({printer, printer, fileDialogs, messages, surfaces}, project,
              Settings({DocumentKind::Maaraluettelo})) {
        // The rows must be in before the pages are counted, or the count would not cover them.
        FillProject(project, 50, 0);
        run.PageCount();
        // The recorded page for the baseline.
        RecordingSurface recorder(false);
        // The page number must be the one PaintPage prints, or the two benchmarks would compare
        // different pages.
        run.PrintPage(recorder, 2);
        ops = recorder.Ops();
    }
    // The run is built from the printer, services, surface maker and project, so these are
    // declared before it and outlive it.
    testsupport::ScriptedPrinter printer;
    testsupport::ScriptedFileDialogs fileDialogs;
    testsupport::ScriptedMessages messages;
    QtSurfaceMaker surfaces;
    project::ProjectData project;
    PrintRun run;
    QVector<RecordedOp> ops;
};

void PaintPage(benchmark::State& state) {
    // Static, so the 100 and 400 % runs share one prepared page and its setup falls outside the
    // timed loop.
    static DensePage page;
    const double zoom = state.range(0) / 100.0;
    QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        // Zoom is applied as resolution: 400 % gives 96 * 4 = 384 dots per inch. The canvas keeps
        // its size, so it then covers a quarter of the width and height it shows at 100 %.
        auto surface = page.surfaces.OnPainter(painter, 96 * zoom, 96 * zoom, false);
        page.run.PrintPage(*surface, 2);
    }
}

void ReplayPage(benchmark::State& state) {
    static DensePage page;
    const double zoom = state.range(0) / 100.0;
    QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        // Recorded positions are in 1/1440 inch. At 100 % the scale is 96 / 1440 = 1/15, so 1440
        // units become 96 pixels.
        painter.scale(96 * zoom / 1440, 96 * zoom / 1440);
        QFont font(QStringLiteral("Liberation Sans"));
        // The size is in the same scaled units: 220 / 1440 inch is 11 points, or about 14.7 pixels
        // at 100 %.
        font.setPixelSize(220);
        painter.setFont(font);
        for (const RecordedOp& op : page.ops) {
            if (op.kind == RecordedOp::Kind::Text)
                painter.drawText(QPointF(op.x, op.y + 200), op.text);
            else if (op.kind == RecordedOp::Kind::Line)
                painter.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
            else if (op.kind == RecordedOp::Kind::Box)
                painter.drawRect(QRectF(QPointF(op.x, op.y), QPointF(op.x2, op.y2)));
        }
    }
}

// The set's page count, which the baseline writes as many pages of.
int setPages = 0;

void PrintSet(benchmark::State& state) {
    QTemporaryDir dir;
    project::ProjectData project;
    FillProject(project, 1000, 500);
    benchsupport::FillRequirementList(*project.form2.List(project::Form2List::Laatuvaatimukset), 1000, 40);
    testsupport::ScriptedFileDialogs fileDialogs;
    testsupport::ScriptedMessages messages;
    QtSurfaceMaker surfaces;
    platform::QtPrinter printer(nullptr, true);
    PrintSettings settings = Settings({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The card layouts lie beside the program.
    settings.AppPath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (auto _ : state) {
        // A new run in each pass makes the page counting part of the time, while the project and
        // printer are reused.
        PrintRun run({printer, printer, fileDialogs, messages, surfaces}, project, settings);
        printer.SetPdfOutput(dir.filePath(QStringLiteral("set.pdf")));
        // SkipWithError does not leave the loop by itself, hence the return. setPages then keeps
        // its earlier value.
        if (!run.PrintAllDocuments() || run.TotalPages() == 0) {
            state.SkipWithError("the print run printed nothing");
            return;
        }
        setPages = run.TotalPages();
    }
    state.counters["pages"] = setPages;
}

void WritePdfBaseline(benchmark::State& state) {
    QTemporaryDir dir;
    // When PrintSet has not run, for instance because a filter left it out, 85 pages are written
    // instead.
    const int pages = setPages > 0 ? setPages : 85;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("base.pdf")));
        writer.setResolution(1200);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"));
        // 11 points at 1200 dots per inch is 11 * 1200 / 72, about 183 units.
        font.setPixelSize(183);
        painter.setFont(font);
        for (int p = 0; p < pages; ++p) {
            // The painter opens on the first page, so 85 pages take 84 calls.
            if (p > 0)
                writer.newPage();
            for (int line = 0; line < 50; ++line)
                painter.drawText(QPointF(1400, 1500 + line * 264),
                                 QStringLiteral("Kaivu ja täyttö kohdassa %1   12,5   m3   Huom").arg(line));
        }
        painter.end();
    }
}

// The argument is the zoom in percent, read through state.range(0).
BENCHMARK(PaintPage)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayPage)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
// Three fixed passes keep the slow set from being repeated until a time target is met.
BENCHMARK(PrintSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WritePdfBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QApplication>(argc, argv);
}
