// The property card's figures on a project whose bill of quantities has 50,000 rows, against the cost
// estimate alone on the same project in the same run.

#include "documents/CardFigures.h"
#include "evaluation/CostEstimate.h"
#include "lists/ListLayouts.h"
#include "project/ProjectData.h"

#include <benchmark/benchmark.h>

namespace {

// The project is built on the first call and then shared by both benchmarks, so they work on the
// same rows. A bill that already has rows marks it as built, so the form texts further down are
// also set just once.
project::ProjectData& Project() {
    static project::ProjectData p;
    lists::ListView& bill = *p.form2.List(project::Form2List::Maaraluettelo);
    if (bill.RowCount() > 0)
        return p;
    QVector<lists::ColumnHeader> columns;
    // The loop stops short of Rivi, so the column appended after it gets index Rivi, the cell
    // where each row's number is written below.
    for (int c = 0; c < lists::QuantityListLayout::Rivi; ++c)
        columns.append({QStringLiteral("C%1").arg(c), 1000});
    columns.append({QStringLiteral("Rivi"), 0});
    bill.SetColumns(columns);
    QVector<QStringList> rows;
    for (int i = 0; i < 50000; ++i) {
        QStringList cells(lists::QuantityListLayout::ColumnCount);
        if (i % 50 == 0) {
            // Division comes before the remainder: row 100 gives 100 / 50 = 2 and code 1002. The
            // last heading, row 49950, gets 1999, so the codes don't repeat at this size.
            cells[0] = QString::number(1000 + i / 50 % 6000);
            cells[1] = QStringLiteral("BETONIRAKENTEET");
        } else {
            cells[1] = QStringLiteral("Valetaan anturat");
            // Quantities run from 1 to 90 and start over: row 89 gets 90, row 91 gets 2.
            cells[3] = QString::number(i % 90 + 1);
            cells[4] = QStringLiteral("m3");
            cells[5] = QStringLiteral("125,50");
        }
        // Padding to five digits makes the numbers sort as text in the same order as by value,
        // from 00001 to 50000.
        cells[lists::QuantityListLayout::Rivi] = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        rows.append(cells);
    }
    bill.SetAllRows(rows);
    p.form1.SetText(project::Form1Text::KokPituus, "30");
    p.form1.SetText(project::Form1Text::KannenPit, "28,5");
    p.form1.SetText(project::Form1Text::Hl, "11");
    p.form1.SetComboText(project::Form1Combo::YksikkohintojenIndeksi, "104");
    p.form1.SetComboText(project::Form1Combo::KustannusIndeksi, "120");
    p.form1.SetComboText(project::Form1Combo::Yhteiskustannus, "25");
    p.form3.SetText(project::Form3Text::PrBetonia, "150");
    return p;
}

void BM_CostEstimateAlone(benchmark::State& state) {
    project::ProjectData& p = Project();
    evaluation::CostEstimateResult costs;
    for (auto _ : state) {
        evaluation::CalculateCosts(p, costs);
        benchmark::DoNotOptimize(costs.BridgeCostRounded);
    }
}
BENCHMARK(BM_CostEstimateAlone)->Unit(benchmark::kMillisecond);

void BM_UpdateCardText(benchmark::State& state) {
    // Fetched before the loop, so building the project stays out of the time. The project isn't
    // restored between iterations: each one starts from what the previous call left in it.
    project::ProjectData& p = Project();
    evaluation::CostEstimateResult costs;
    for (auto _ : state) {
        const documents::CardFigureResult r = documents::UpdateCardText(p, costs);
        benchmark::DoNotOptimize(r.changed);
    }
}
BENCHMARK(BM_UpdateCardText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
