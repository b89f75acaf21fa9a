// The list engine on lists of 10,000, 50,000 and 400,000 rows, each figure against its floor in the same
// run: sorting on the row numbers against making the keys, sorting row indices by them and gathering the
// rows in that order; formatting against one copy-free read of every cell;
// showing a list against showing one screen of its rows, and the store's memory against the bytes of
// its text.

#include "BenchSupport.h"
#include "lists/ListFormatting.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/RowOperations.h"
#include "lists/ui/ListViewWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRandomGenerator>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>

namespace {

using namespace lists;

constexpr int Rows = 50000;

QVector<ColumnHeader> Columns(int dataColumns) {
    QVector<ColumnHeader> headers;
    for (int c = 0; c < dataColumns; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1200});
    headers.append({RowNumberCaption, 0});
    return headers;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(50000)->Arg(400000)->Unit(benchmark::kMillisecond);
}

// A requirement list: headings every 20 rows, a requirement with continuation rows and blank rows.
QVector<QStringList> RequirementRows(int count = Rows) {
    QRandomGenerator random(7);
    QVector<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        QStringList cells(25);
        const int phase = i % 20;
        if (phase == 0) {
            cells[0] = QString::number(2000 + i / 20);
            cells[2] = QStringLiteral("BETONIRAKENTEET %1").arg(random.bounded(1000));
        } else if (phase % 4 == 1) {
            cells[1] = QString::number(phase);
            cells[2] = QStringLiteral("Vaatimus %1 lujuus ja pinta").arg(random.bounded(100000));
            cells[3] = QString::number(1 + random.bounded(3));
            cells[10] = QString::number(random.bounded(6));
        } else if (phase % 4 == 2) {
            cells[2] = QStringLiteral("jatkuu %1").arg(random.bounded(1000));
        }
        cells[24] = RowNumberText(i + 1);
        rows.append(cells);
    }
    return rows;
}

ListView& RequirementList(int count = Rows) {
    static std::map<int, std::unique_ptr<ListView>> lists;
    std::unique_ptr<ListView>& list = lists[count];
    if (!list) {
        list = std::make_unique<ListView>();
        list->SetColumns(Columns(24));
        list->SetKindTag(DocumentKindTag::RequirementList);
        list->SetAllRows(RequirementRows(count));
    }
    return *list;
}

// The floor of a sort: row indices stably sorted by keys made once beforehand, with no key making and no
// rows moved. The column sort's texts are case folded; the row number sort starts from the column order.
void BM_SortBaseline_IndicesByPrecomputedTextKeys(benchmark::State& state) {
    const ListView& list = RequirementList();
    QVector<QString> keys(list.RowCount());
    for (int r = 0; r < list.RowCount(); ++r)
        keys[r] = list.Cell(r, RequirementListLayout::Text).toCaseFolded();
    for (auto _ : state) {
        QVector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return QStringView(keys[a]).compare(keys[b]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortBaseline_IndicesByPrecomputedTextKeys)->Unit(benchmark::kMillisecond);

void BM_SortRequirementRowsOnColumn(benchmark::State& state) {
    ListView& list = RequirementList();
    for (auto _ : state) {
        SortRowsByColumn(list, RequirementListLayout::Text);
        state.PauseTiming();
        SortRowsByColumn(list, RequirementListLayout::Rivi); // back to the load order
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortRequirementRowsOnColumn)->Unit(benchmark::kMillisecond);

// Sorting on "Rivi" rows that stand in the order of another column.
void BM_SortRequirementRowsOnRowNumbers(benchmark::State& state) {
    ListView& list = RequirementList(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        SortRowsByColumn(list, RequirementListLayout::Text);
        state.ResumeTiming();
        SortRowsByColumn(list, RequirementListLayout::Rivi);
    }
}
BENCHMARK(BM_SortRequirementRowsOnRowNumbers)->Apply(Sizes);

// Its floor, from the same rows in the same order: the numbers read from the cells, row indices sorted
// by them, and one handle per row (the row's text, as the store holds it) gathered into the new order.
void GatherRowTexts(ListView& list, QVector<QByteArray>& rows) {
    SortRowsByColumn(list, RequirementListLayout::Text);
    for (int r = 0; r < list.RowCount(); ++r)
        rows[r] = list.CellView(r, RequirementListLayout::Text).toString().toLatin1();
}

void SortFloorOnce(const ListView& list, QVector<QByteArray>& rows) {
    const int n = list.RowCount();
    std::vector<qint64> numbers(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        numbers[size_t(r)] = RowNumberValue(list.CellView(r, RequirementListLayout::Rivi));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return numbers[size_t(a)] < numbers[size_t(b)]; });
    QVector<QByteArray> gathered;
    gathered.reserve(n);
    for (int r : order)
        gathered.append(std::move(rows[r]));
    rows = std::move(gathered);
    benchmark::DoNotOptimize(rows.data());
}

void BM_SortFloor_KeysIndicesGather(benchmark::State& state) {
    ListView& list = RequirementList(int(state.range(0)));
    QVector<QByteArray> rows(list.RowCount());
    for (auto _ : state) {
        state.PauseTiming();
        GatherRowTexts(list, rows);
        state.ResumeTiming();
        SortFloorOnce(list, rows);
    }
}
BENCHMARK(BM_SortFloor_KeysIndicesGather)->Apply(Sizes);

void BM_SortOnRowNumbersOverFloor(benchmark::State& state) {
    ListView& list = RequirementList(int(state.range(0)));
    QVector<QByteArray> rows(list.RowCount());
    benchsupport::FigureOverFloor(
        state, [&] { SortRowsByColumn(list, RequirementListLayout::Text); },
        [&] { SortRowsByColumn(list, RequirementListLayout::Rivi); }, [&] { GatherRowTexts(list, rows); },
        [&] { SortFloorOnce(list, rows); });
}
BENCHMARK(BM_SortOnRowNumbersOverFloor)->Apply(Sizes);

// A bill of quantities to be formatted: headings, work rows and remarks, with blank rows as hand-kept
// lists have them: too many under a heading, stray ones between work rows (formatting wants none there).
QVector<QStringList> QuantityRows(int count = Rows) {
    QVector<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        QStringList cells(8);
        const int phase = i % 25;
        if (phase == 0) {
            cells[0] = QString::number(7000 + i / 25);
            cells[1] = QStringLiteral("MAATYÖT");
        } else if (phase == 1 || phase == 2 || phase == 6 || phase == 14 || phase == 15) {
            // blank
        } else if (phase % 8 == 1) {
            cells[0] = QString::number(70000 + i);
            cells[1] = QStringLiteral("Kaivu ja täyttö");
        } else if (phase % 8 == 4) {
            cells[6] = QStringLiteral("huomautus");
        } else {
            cells[1] = QStringLiteral("Työ %1").arg(i);
            cells[4] = QStringLiteral("m3");
            cells[3] = QString::number(i % 100);
        }
        rows.append(cells);
    }
    return rows;
}

// The floor of formatting: looking once at every cell of the same rows, without copying any.
void QuantityListOf(ListView& list, int rows) {
    list.SetColumns(Columns(7));
    list.SetKindTag(DocumentKindTag::QuantityList);
    list.SetAllRows(QuantityRows(rows));
}

void ViewEveryCell(const ListView& list) {
    qsizetype total = 0;
    for (int r = 0; r < list.RowCount(); ++r) {
        for (int c = 0; c < list.ColumnCount(); ++c)
            total += list.CellView(r, c).size();
    }
    benchmark::DoNotOptimize(total);
}

void BM_FormatBaseline_ViewEveryCell(benchmark::State& state) {
    ListView list;
    QuantityListOf(list, int(state.range(0)));
    for (auto _ : state)
        ViewEveryCell(list);
    state.counters["rows"] = list.RowCount();
}
BENCHMARK(BM_FormatBaseline_ViewEveryCell)->Apply(Sizes);

constexpr std::array<int, 6> FormatCounts{1, 1, 0, 1, 1, 0};

void BM_FormatListView(benchmark::State& state) {
    const QVector<QStringList> rows = QuantityRows(int(state.range(0)));
    ListView list;
    list.SetColumns(Columns(7));
    list.SetKindTag(DocumentKindTag::QuantityList);
    for (auto _ : state) {
        state.PauseTiming();
        list.SetAllRows(rows);
        state.ResumeTiming();
        FormatListView(list, FormatCounts);
    }
    state.counters["rows_after"] = list.RowCount();
}
BENCHMARK(BM_FormatListView)->Apply(Sizes);

void BM_FormatOverFloor(benchmark::State& state) {
    const QVector<QStringList> rows = QuantityRows(int(state.range(0)));
    ListView list;
    list.SetColumns(Columns(7));
    list.SetKindTag(DocumentKindTag::QuantityList);
    ListView unformatted;
    QuantityListOf(unformatted, int(state.range(0)));
    benchsupport::FigureOverFloor(
        state, [&] { list.SetAllRows(rows); }, [&] { FormatListView(list, FormatCounts); }, [] {},
        [&] { ViewEveryCell(unformatted); });
}
BENCHMARK(BM_FormatOverFloor)->Apply(Sizes);

// Showing: from the model reset to the first paint of the view, offscreen, against the same list cut
// to one screen of rows (what the view has to lay out and paint whatever the length).
constexpr int ScreenRows = 40;

void ShowList(benchmark::State& state, ListView& list) {
    ListViewWidget widget;
    widget.resize(1000, 700);
    widget.show();
    QApplication::processEvents();
    for (auto _ : state) {
        widget.SetListView(&list);
        widget.viewport()->repaint();
        state.PauseTiming();
        widget.SetListView(nullptr);
        widget.viewport()->repaint();
        state.ResumeTiming();
    }
    state.counters["rows"] = list.RowCount();
}

void BM_ShowFloor_OneScreenOfRows(benchmark::State& state) {
    ShowList(state, RequirementList(ScreenRows));
}
BENCHMARK(BM_ShowFloor_OneScreenOfRows)->Unit(benchmark::kMillisecond);

void BM_ShowList(benchmark::State& state) {
    ShowList(state, RequirementList(int(state.range(0))));
}
BENCHMARK(BM_ShowList)->Apply(Sizes);

// Memory: heap bytes the store holds for 50,000 x 25 short cells (allocator's count before and after),
// against the bytes of the text as QString holds it (2 per character) and as one byte per character.
void BM_MemoryOfShortCells(benchmark::State& state) {
    QVector<QStringList> source;
    source.reserve(Rows);
    qsizetype characters = 0;
    for (int i = 0; i < Rows; ++i) {
        QStringList cells;
        for (int c = 0; c < 25; ++c) {
            cells.append(QString::number((i * 31 + c * 7) % 100000)); // 1 to 5 digits
            characters += cells.back().size();
        }
        source.append(cells);
    }
    double heap = 0;
    double estimated = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        auto list = std::make_unique<ListView>();
        list->SetColumns(Columns(24));
        list->SetAllRows(source);
        const size_t after = mallinfo2().uordblks;
        heap = double(after - before);
        estimated = double(list->StorageBytes());
        benchmark::DoNotOptimize(list.get());
    }
    state.counters["heap_bytes"] = heap;
    state.counters["text_bytes_utf16"] = double(characters * 2);
    state.counters["ratio_to_utf16"] = heap / double(characters * 2);
    state.counters["ratio_to_1byte"] = heap / double(characters);
    state.counters["store_estimate"] = estimated;
}
BENCHMARK(BM_MemoryOfShortCells)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline for the memory figure: the same cells as a QVector of QStringList (one QString per cell).
void BM_MemoryBaseline_StringLists(benchmark::State& state) {
    qsizetype characters = 0;
    double heap = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        QVector<QStringList> rows;
        rows.reserve(Rows);
        for (int i = 0; i < Rows; ++i) {
            QStringList cells;
            for (int c = 0; c < 25; ++c)
                cells.append(QString::number((i * 31 + c * 7) % 100000));
            rows.append(cells);
        }
        heap = double(mallinfo2().uordblks - before);
        characters = 0;
        for (const QStringList& r : rows)
            for (const QString& s : r)
                characters += s.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["heap_bytes"] = heap;
    state.counters["ratio_to_utf16"] = heap / double(characters * 2);
}
BENCHMARK(BM_MemoryBaseline_StringLists)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QApplication>(argc, argv);
}
