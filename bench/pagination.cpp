// Pagination of a 10,000-row list whose rows of 1 to 3 lines are wrapped as the bill of quantities wraps
// its work-phase text and remarks, against one plain pass that wraps each row's texts once. On the
// recording surface and on a 1200-dpi PDF writer in Liberation Sans.

#include "printing/Pagination.h"
#include "lists/ListView.h"
#include "lists/TextHelpers.h"
#include "platform/PrinterGeometry.h"
#include "printing/ListPagePrinter.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/RecordingSurface.h"
#include "printing/Rounding.h"
#include "printing/WordWrap.h"
#include "printing/ui/QPainterSurface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int Rows = 10000;
const QString Font = QStringLiteral("Liberation Sans");

const lists::ListView& QuantityList() {
    static lists::ListView list;
    if (list.RowCount() > 0)
        return list;
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < 7; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({QStringLiteral("Rivi"), 0});
    list.SetColumns(headers);
    const QStringList words{"Teräsbetoni", "laatan",       "valu",      "ja",
                            "jälkihoito",  "reunapalkit",  "muotit",    "raudoitus",
                            "kaiteet",     "vedeneristys", "päällyste", "siirtymälaatat"};
    QVector<QStringList> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        QString phase;
        const int phaseWords = 2 + (i * 7) % 9; // one to three lines in the column
        for (int w = 0; w < phaseWords; ++w)
            phase += (w ? QStringLiteral(" ") : QString()) + words[(i + w * 5) % words.size()];
        const QString remarks = i % 4 == 0 ? QStringLiteral("Katso suunnitelma ja työselitys") : QString();
        rows.append({QString::number(1000 + i % 9000), phase, QStringLiteral("P%1").arg(i % 7),
                     QString::number(i % 500) + QStringLiteral(".5"), QStringLiteral("m3"),
                     QStringLiteral("120"), remarks,
                     QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'))});
    }
    list.SetAllRows(rows);
    return list;
}

// Lays rows out as the bill of quantities does: two heading lines, each row the larger of its wrapped
// work-phase text and remarks, blank rows skipped at the top of a page.
class QuantityLayout : public printing::ListPagePrinter {
public:
    QuantityLayout(printing::PrintContext& context, const lists::ListView& rows)
        : ListPagePrinter(context), list(rows) {
        const auto& g = context.geometry;
        const double right = g.PrintRight();
        const double h = right - (g.PrintLandscape ? 4000 : 2800);
        phaseWidth = printing::RoundTwips(h - (g.PrintLandscape ? 3000 : 2200)) -
                     printing::RoundTwips(g.PrintLeft + (g.PrintLandscape ? 1100 : 700));
        remarksWidth = printing::RoundTwips(right - h);
    }
    int RowCount() const override { return list.RowCount(); }
    void PrintFrontPage(printing::Surface&, int) override {}
    printing::PageCursor BeginPage(printing::Surface&, int, bool) override {
        printing::PageCursor c;
        c.y = printing::RoundTwips(2 * context.geometry.LineHeight);
        return c;
    }
    void PrintRow(printing::Surface&, printing::PageCursor& c, int row, bool) override {
        const int lines = RowLines(context.printer, context.settings.PrinterFont, row - 1);
        if (lines == 0 && !c.rowsStarted)
            return;
        c.rowsStarted = true;
        for (int k = 0; k < std::max(1, lines); ++k)
            c.y = printing::RoundTwips(c.y + context.geometry.LineHeight);
    }
    // The row's lines; 0 for a blank row.
    int RowLines(printing::Surface& printer, const QString& font, int index) const {
        QString phase = list.Cell(index, 1);
        QString remarks = list.Cell(index, 6);
        printing::InsertLineFeeds(printer, font, phase, 11, phaseWidth);
        printing::InsertLineFeeds(printer, font, remarks, 11, remarksWidth);
        return std::max(lists::EvaluateNRows(phase), lists::EvaluateNRows(remarks));
    }

    const lists::ListView& list;
    int phaseWidth = 0;
    int remarksWidth = 0;
};

struct Run {
    explicit Run(printing::Surface& surface)
        : context(surface, settings, platform::PdfA4Geometry(), table),
          layout((Prepare(context), context), QuantityList()) {}
    static void Prepare(printing::PrintContext& c) {
        printing::PrintArea(c.printerGeometry, c.settings, c.geometry);
        printing::ComputeLineHeights(c.printer, c.settings.PrinterFont, c.geometry);
    }
    printing::PrintSettings settings{.PrinterFont = Font};
    printing::PageTable table;
    printing::PrintContext context;
    QuantityLayout layout;
};

void Paginate(benchmark::State& state, printing::Surface& surface, int kind) {
    Run run(surface);
    for (auto _ : state) {
        int page = 0;
        run.table.Clear();
        printing::CalculateListViewPages(run.context, run.layout, page, kind);
        benchmark::DoNotOptimize(page);
        state.counters["pages"] = page;
    }
}

void WrapOnce(benchmark::State& state, printing::Surface& surface) {
    Run run(surface);
    for (auto _ : state) {
        int lines = 0;
        for (int i = 0; i < Rows; ++i)
            lines += run.layout.RowLines(surface, Font, i);
        benchmark::DoNotOptimize(lines);
    }
}

struct PdfTarget {
    PdfTarget() : writer(dir.filePath(QStringLiteral("bench.pdf"))) {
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

void BM_Recording_WrapOnce(benchmark::State& state) {
    printing::RecordingSurface surface;
    WrapOnce(state, surface);
}
void BM_Recording_PaginateKind0(benchmark::State& state) {
    printing::RecordingSurface surface;
    Paginate(state, surface, 0);
}
void BM_Recording_PaginateKind1(benchmark::State& state) {
    printing::RecordingSurface surface;
    Paginate(state, surface, 1);
}
void BM_Pdf1200_WrapOnce(benchmark::State& state) {
    PdfTarget pdf;
    WrapOnce(state, *pdf.surface);
}
void BM_Pdf1200_PaginateKind0(benchmark::State& state) {
    PdfTarget pdf;
    Paginate(state, *pdf.surface, 0);
}

BENCHMARK(BM_Recording_WrapOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recording_PaginateKind0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recording_PaginateKind1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf1200_WrapOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf1200_PaginateKind0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
