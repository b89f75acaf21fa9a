// Copying 1,000 selected requirement rows of a base list into a 10,000-row requirement list by the
// heading structure, against a plain baseline in the same run: copying the same rows' cells into the
// same list with no placement and no numbering (one append of each row to a copy of the list).

#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/RowTransfer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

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
    QVector<QStringList> targetRows = Rows(10000, 0);
    Lists() {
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

void BM_TransferByHeadings(benchmark::State& state) {
    Lists lists;
    for (auto _ : state) {
        state.PauseTiming();
        lists.Reset();
        state.ResumeTiming();
        TransferOptions options;
        TransferData(lists.target, lists.base, 0, TransferByHeadings, options);
        benchmark::DoNotOptimize(lists.target.RowCount());
    }
}
BENCHMARK(BM_TransferByHeadings)->Unit(benchmark::kMillisecond);

void BM_BaselineAppendRows(benchmark::State& state) {
    Lists lists;
    for (auto _ : state) {
        state.PauseTiming();
        lists.Reset();
        state.ResumeTiming();
        QVector<QStringList> rows = lists.targetRows;
        for (int r : lists.base.SelectedRows())
            rows.append(lists.base.RowCells(r));
        lists.target.SetAllRows(std::move(rows));
        benchmark::DoNotOptimize(lists.target.RowCount());
    }
}
BENCHMARK(BM_BaselineAppendRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
