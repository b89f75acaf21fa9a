// Copying 1,000 selected requirement rows of a base list into a requirement list of 10,000 or 50,000
// rows by the heading structure, against a floor in the same run: the least work that gives a list of
// the same rows, numbered: every row of the list and the copied rows packed once with their numbers
// (no placement) and set in one go.

#include "BenchSupport.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/RowTransfer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QVarLengthArray>

namespace {

using namespace lists;

QVector<ColumnHeader> Columns() {
    QVector<ColumnHeader> headers;
    for (int c = 0; c < RequirementListLayout::Rivi; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1200});
    headers.append({RowNumberCaption, 0});
    return headers;
}

// Groups of a level-1 heading, level-2 headings and requirements of two rows each, codes in order.
QVector<QStringList> Rows(int count, int groupOffset) {
    QVector<QStringList> rows;
    int number = 1;
    for (int g = 0; rows.size() < count; ++g) {
        const QString main = QString::number(1000 + 100 * (g + groupOffset));
        rows.append({main, "", QStringLiteral("PÄÄRYHMÄ %1").arg(g)});
        for (int s = 0; s < 5 && rows.size() < count; ++s) {
            rows.append(
                {main.left(2) + QString::number(10 + s) + "0", "", QStringLiteral("Alaryhmä %1").arg(s)});
            for (int r = 0; r < 10 && rows.size() < count; ++r) {
                QStringList cells(RequirementListLayout::ColumnCount);
                cells[RequirementListLayout::Number] = QString::number(number++);
                cells[RequirementListLayout::Text] = QStringLiteral("Vaatimus %1").arg(r);
                cells[RequirementListLayout::Type] = QString::number(1 + r % 3);
                cells[RequirementListLayout::Weight] = QStringLiteral("3");
                rows.append(cells);
                rows.append({"", "", QStringLiteral("jatko")});
            }
        }
    }
    rows.resize(count);
    for (int i = 0; i < count; ++i) {
        rows[i].resize(RequirementListLayout::ColumnCount);
        rows[i][RequirementListLayout::Rivi] = RowNumberText(i + 1);
    }
    return rows;
}

struct Lists {
    ListView base;
    ListView target;
    QVector<QStringList> targetRows;
    explicit Lists(int rows) : targetRows(Rows(rows, 0)) {
        base.SetColumns(Columns());
        base.SetKindTag(DocumentKindTag::RequirementBaseList);
        // The base list shares the target's groups and brings a few new ones.
        base.SetAllRows(Rows(1100, 40));
        for (int r = 50; r < 1050; ++r)
            base.SetSelected(r, true);
        target.SetColumns(Columns());
        target.SetKindTag(DocumentKindTag::RequirementList);
    }
    void Reset() { target.SetAllRows(targetRows); }
};

void TransferOnce(Lists& lists) {
    TransferOptions options;
    TransferData(lists.target, lists.base, 0, TransferByHeadings, options);
    benchmark::DoNotOptimize(lists.target.RowCount());
}

void BM_TransferByHeadings(benchmark::State& state) {
    Lists lists(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        lists.Reset();
        state.ResumeTiming();
        TransferOnce(lists);
    }
}
BENCHMARK(BM_TransferByHeadings)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor: the list's rows and the selected ones appended into one batch, numbered, and set once.
struct AppendFloor {
    Lists& lists;
    const int columns = lists.target.ColumnCount();
    const QVector<int> selected = lists.base.SelectedRows();
    QVarLengthArray<QAnyStringView, 64> cells{columns};
    char number[RowNumberChars];

    void Once() {
        RowBatch batch;
        batch.Reserve(lists.target.RowCount() + selected.size());
        qint64 next = 1;
        const auto append = [&](const ListView& list, int row) {
            list.RowCellViews(row, cells.data(), columns);
            cells[columns - 1] = QLatin1StringView(number, WriteRowNumber(next++, number));
            batch.Append(cells.data(), columns, list.RowTag(row));
        };
        for (int r = 0; r < lists.target.RowCount(); ++r)
            append(lists.target, r);
        for (int r : selected)
            append(lists.base, r);
        lists.target.TakeRows(std::move(batch));
        benchmark::DoNotOptimize(lists.target.RowCount());
    }
};

void BM_FloorAppendRowsNumbered(benchmark::State& state) {
    Lists lists(int(state.range(0)));
    AppendFloor floor{lists};
    for (auto _ : state) {
        state.PauseTiming();
        lists.Reset();
        state.ResumeTiming();
        floor.Once();
    }
}
BENCHMARK(BM_FloorAppendRowsNumbered)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_TransferOverFloor(benchmark::State& state) {
    Lists lists(int(state.range(0)));
    AppendFloor floor{lists};
    benchsupport::FigureOverFloor(
        state, [&] { lists.Reset(); }, [&] { TransferOnce(lists); }, [&] { lists.Reset(); }, [&] { floor.Once(); });
}
BENCHMARK(BM_TransferOverFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
