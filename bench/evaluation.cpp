// Quality number on a list of 50,000 rows and cost estimate on lists of 10,000 and 50,000 rows, each against
// one plain pass that reads the same cells and does nothing with them.

#include "BenchSupport.h"
#include "evaluation/CostEstimate.h"
#include "evaluation/QualityIndex.h"
#include "evaluation/SummaryText.h"
#include "lists/ListView.h"

#include "project/FormData.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

#include <map>
#include <memory>

namespace {

constexpr int Rows = 50000;

// Returns one column more than asked for: "Rivi" lands at index dataColumns. The callers rely on
// this when they put the row number in cell 24 after Columns(24) and in cell 7 after Columns(7).
QVector<lists::ColumnHeader> Columns(int dataColumns) {
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < dataColumns; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({QStringLiteral("Rivi"), 0});
    return headers;
}

// Takes a row index from zero and gives a number from one, padded to five digits: 0 becomes 00001
// and 49999 becomes 50000.
QString RowNumber(int row) {
    return QStringLiteral("%1").arg(row + 1, 5, 10, QLatin1Char('0'));
}

// Headings every 20 rows (main phases every 100), requirements of all types, continuation rows.
lists::ListView& RequirementList() {
    // Filled on the first call and reused afterwards, so the quality number, its baseline and the
    // summary text all work on the same rows.
    static lists::ListView list;
    if (list.RowCount() > 0)
        return list;
    list.SetColumns(Columns(24));
    list.SetKindTag(QStringLiteral("Laatuvaatimukset"));
    QVector<QStringList> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        QStringList cells(25);
        // The test for 100 must come before the one for 20, since every multiple of 100 is also a
        // multiple of 20. Each hundred rows thus holds 1 main phase, 4 work phases, 25
        // continuation rows and 70 requirements.
        if (i % 100 == 0) {
            cells[0] = QStringLiteral("T%1").arg(i / 100);
            cells[2] = QStringLiteral("MAATUKI %1").arg(i / 100);
        } else if (i % 20 == 0) {
            // The second part counts the twenties within the hundred: row 340 gives 340 / 100 = 3
            // and 40 / 20 = 2, so T3.2.
            cells[0] = QStringLiteral("T%1.%2").arg(i / 100).arg(i % 100 / 20);
            cells[2] = QStringLiteral("Työvaihe %1, anturat ja siipimuurit").arg(i);
        } else if (i % 4 == 3) {
            // The number cell stays empty here, as it does on headings; the baseline read tells
            // requirement rows apart by that cell.
            cells[2] = QStringLiteral("jatkuu: mittaukset tehdään työvaiheen lopussa");
        } else {
            cells[1] = QString::number(i % 100);
            cells[2] = QStringLiteral("Betonin lujuusluokka K40, rasitusluokka XF4");
            cells[3] = QString::number(1 + i % 3);
            cells[9] = QStringLiteral("M");
            cells[10] = QString::number(i % 6);
            // The remainder by 5 picks the answer: row 5 gets "Ei" along with 0,5 in cell 23, row
            // 6 is left unanswered, and row 9 gets "Kyllä". Remainders 2, 3 and 4 all give
            // "Kyllä".
            cells[20] = i % 5 == 0 ? QStringLiteral("Ei") : i % 5 == 1 ? QString() : QStringLiteral("Kyllä");
            cells[23] = i % 5 == 0 ? QStringLiteral("0,5") : QString();
        }
        cells[24] = RowNumber(i);
        rows.append(cells);
    }
    list.SetAllRows(std::move(rows));
    return list;
}

// Headings every 25 rows, priced items, remarks and unpriced rows, the road works at 80 %.
lists::ListView& QuantityList(int count) {
    // One list is kept per row count. The lists live on the heap behind the map's pointers, so
    // references handed out earlier stay valid when another size is added.
    static std::map<int, std::unique_ptr<lists::ListView>> lists;
    // Indexing the map inserts an empty pointer for a new count, which is why the pointer is
    // tested and not the presence of the key.
    std::unique_ptr<lists::ListView>& made = lists[count];
    if (made)
        return *made;
    made = std::make_unique<lists::ListView>();
    lists::ListView& list = *made;
    list.SetColumns(Columns(7));
    list.SetKindTag(QStringLiteral("Määräluettelo ja kustannusarvio"));
    QVector<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        QStringList cells(8);
        // Tested before the heading rule, because for both sizes used the row is a multiple of 25
        // (8000 of 10,000, 40,000 of 50,000) and would otherwise become an ordinary heading.
        if (i == count * 4 / 5) {
            cells[1] = QStringLiteral("TIETYÖT SILTAPAIKALLA");
        } else if (i % 25 == 0) {
            // The codes run from 7100 to 7299 and repeat every 5000 rows: row 4975 gets 7299 and
            // row 5000 gets 7100 again.
            cells[0] = QString::number(7100 + i / 25 % 200);
            cells[1] = QStringLiteral("PERUSTUKSET %1").arg(i / 25);
        } else if (i % 5 == 4) {
            cells[6] = QStringLiteral("sisältää muotit ja raudoitteet");
        } else {
            cells[1] = QStringLiteral("Betonirakenteet, paikallavalu");
            cells[3] = QString::number(i % 37) + QStringLiteral(",5");
            cells[4] = QStringLiteral("m3");
            // Work rows whose index divides by 11 have a quantity but no price. The others range
            // from 100,25 to 499,25: row 12 gets 112,25 and row 402 gets 102,25.
            cells[5] = i % 11 == 0 ? QString() : QStringLiteral("%1,25").arg(100 + i % 400);
        }
        cells[7] = RowNumber(i);
        rows.append(cells);
    }
    list.SetAllRows(std::move(rows));
    return list;
}

// Reads the length and the first character, so the text itself is fetched and not just its size.
// The test for empty is needed because front() must not be called on an empty view.
qsizetype Touch(QAnyStringView cell) {
    return cell.size() + (cell.isEmpty() ? 0 : cell.front().unicode());
}

void BM_QualityIndex(benchmark::State& state) {
    const lists::ListView& list = RequirementList();
    evaluation::QualityIndexResult result;
    // The list is ready before the loop and one result object serves all iterations, so the time
    // is that of the calculation alone.
    for (auto _ : state) {
        evaluation::CalculateQualityIndex(list, result);
        benchmark::DoNotOptimize(result.QualityNumber);
    }
    state.SetItemsProcessed(state.iterations() * list.RowCount());
}

// The cells the quality number reads: code, number and caption of every row, the four value cells of
// requirement rows.
void BM_QualityIndexBaselineRead(benchmark::State& state) {
    const lists::ListView& list = RequirementList();
    for (auto _ : state) {
        qsizetype sum = 0;
        for (int row = 0; row < list.RowCount(); ++row) {
            sum += Touch(list.CellView(row, 0)) + Touch(list.CellView(row, 2));
            const QAnyStringView nro = list.CellView(row, 1);
            // Headings and continuation rows stop here, so the four value cells are read for 70
            // rows in every hundred.
            if (nro.isEmpty())
                continue;
            sum += Touch(nro) + Touch(list.CellView(row, 3)) + Touch(list.CellView(row, 10)) +
                   Touch(list.CellView(row, 20)) + Touch(list.CellView(row, 23));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * list.RowCount());
}

const project::FormData& CostForm() {
    // The object is made once, but the setters below run on every call and write the same five
    // texts again.
    static project::FormData form1(project::ProjectWindowKind::Form1, 14, 18, 3, 0);
    form1.SetComboText(project::Form1Combo::Rahayksikko, QStringLiteral("€"));
    form1.SetComboText(project::Form1Combo::YksikkohintojenIndeksi, QStringLiteral("104"));
    form1.SetComboText(project::Form1Combo::KustannusIndeksi, QStringLiteral("110"));
    form1.SetComboText(project::Form1Combo::Yhteiskustannus, QStringLiteral("25"));
    form1.SetComboText(project::Form1Combo::Alv, QStringLiteral("24"));
    return form1;
}

void BM_CostEstimate(benchmark::State& state) {
    // The argument set at registration picks the size. The list is built by whichever benchmark
    // asks for that size first, outside its timed loop.
    lists::ListView& list = QuantityList(int(state.range(0)));
    const project::FormData& form1 = CostForm();
    evaluation::CostEstimateResult result;
    for (auto _ : state) {
        evaluation::CalculateCosts(form1, list, result);
        benchmark::DoNotOptimize(result.BridgeCostRounded);
    }
    state.SetItemsProcessed(state.iterations() * list.RowCount());
}

// The cells the cost estimate reads: code, text, quantity and unit price of every row, each row's
// cells taken in one walk.
qsizetype ReadCostCells(const lists::ListView& list) {
    // Holds columns 0 to 5, the last one read being the unit price. Its size must match the count
    // passed to RowCellViews; remarks in column 6 are left out.
    QAnyStringView cells[6];
    qsizetype sum = 0;
    for (int row = 0; row < list.RowCount(); ++row) {
        list.RowCellViews(row, cells, 6);
        sum += Touch(cells[0]) + Touch(cells[1]) + Touch(cells[3]) + Touch(cells[5]);
    }
    return sum;
}

void BM_CostEstimateBaselineRead(benchmark::State& state) {
    const lists::ListView& list = QuantityList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCostCells(list));
    state.SetItemsProcessed(state.iterations() * list.RowCount());
}

void BM_CostEstimateOverFloor(benchmark::State& state) {
    lists::ListView& list = QuantityList(int(state.range(0)));
    const project::FormData& form1 = CostForm();
    evaluation::CostEstimateResult result;
    // There is no loop over the state here: the helper gets the estimate first and its floor
    // second, both working on the same list.
    benchsupport::FigureOverFloor(
        state,
        [&] {
            evaluation::CalculateCosts(form1, list, result);
            benchmark::DoNotOptimize(result.BridgeCostRounded);
        },
        [&] { benchmark::DoNotOptimize(ReadCostCells(list)); });
}

void BM_SummaryText(benchmark::State& state) {
    evaluation::QualityIndexResult result;
    // The evaluation and the time stamp are taken once before the loop, so only composing the text
    // is timed, from the same input in each iteration.
    evaluation::CalculateQualityIndex(RequirementList(), result);
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        QString text = evaluation::RequirementSummaryText(result, QStringLiteral("/tmp/Silta.rq"), now);
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(BM_QualityIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QualityIndexBaselineRead)->Unit(benchmark::kMillisecond);
// The two sizes show how the time grows with the rows; the baseline and the over-floor figure are
// registered with the same pair so that they can be compared size by size.
BENCHMARK(BM_CostEstimate)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CostEstimateBaselineRead)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CostEstimateOverFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
