// The row editor on 10,000 and 50,000 requirement rows under one level-1 heading, each figure against a
// plain baseline in the same run: loading the last record against its heading lookup alone, storing it
// grown by 20 lines against the same 20 rows with their texts inserted in one batch and numbered after
// one read of the row numbers, and a browse that finds nothing against one pass reading the two columns
// it tests.

#include "documents/BrowseSteps.h"
#include "documents/RecordLoading.h"
#include "documents/RecordStoring.h"
#include "documents/RowEditorLayout.h"
#include "documents/RowEditorSession.h"
#include "lists/HeadingStructure.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/RowOperations.h"
#include "lists/TextHelpers.h"
#include "support/ScriptedServices.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

namespace {

using namespace lists;
namespace R = RequirementListLayout;

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(50000);
}

// One heading, then requirements of one or two rows, all inspected so the browse for an uninspected one
// finds nothing.
std::unique_ptr<ListView> Requirements(int count) {
    auto list = std::make_unique<ListView>();
    QVector<ColumnHeader> headers;
    for (int c = 0; c < R::Rivi; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({RowNumberCaption, 0});
    list->SetColumns(headers);
    list->SetKindTag(DocumentKindTag::RequirementList);
    QVector<QStringList> rows;
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        QStringList cells(R::ColumnCount);
        if (r == 0) {
            cells[R::Code] = QStringLiteral("1000");
            cells[R::Text] = QStringLiteral("BETONIRAKENTEET");
        } else if (r % 2 == 1) {
            cells[R::Number] = QString::number(r);
            cells[R::Text] = QStringLiteral("Vaatimus %1").arg(r);
            cells[R::Type] = QStringLiteral("1");
            cells[R::Fulfils] = QStringLiteral("Kyllä");
        } else {
            cells[R::Text] = QStringLiteral("jatkuu");
        }
        cells[R::Rivi] = RowNumberText(r + 1);
        rows.append(cells);
    }
    list->SetAllRows(rows);
    return list;
}

struct Fixture {
    std::unique_ptr<ListView> list;
    testsupport::ScriptedMessages messages;
    testsupport::ScriptedFileDialogs dialogs;
    testsupport::ScriptedShell shell;
    documents::RowEditorSession session{
        documents::RowEditorEnv{.messages = messages, .fileDialogs = dialogs, .shell = shell}};
    int last; // the last record's item row
    explicit Fixture(const benchmark::State& state)
        : list(Requirements(int(state.range(0)))), last(int(state.range(0)) - 2) {
        documents::BeginSession(session, *list);
        documents::ApplyEditorLayout(
            session, documents::MakeEditorLayout(*list, session.map, Client, QDate(2007, 3, 5), nullptr));
        list->SelectOnly(last);
        list->SetCurrentRow(last);
    }
};

void BM_LoadLastRecord(benchmark::State& state) {
    Fixture f(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(documents::ImportToEditor(f.session));
}
BENCHMARK(BM_LoadLastRecord)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_Baseline_FindCaption(benchmark::State& state) {
    Fixture f(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindCaption(*f.list, f.last));
}
BENCHMARK(BM_Baseline_FindCaption)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_StoreLastRecordGrownBy20(benchmark::State& state) {
    Fixture f(state);
    documents::ImportToEditor(f.session);
    QString grown = f.session.fields.text[0];
    for (int i = 0; i < 20; ++i)
        grown += CrLf + QStringLiteral("rivi %1").arg(i);
    const QString original = f.session.fields.text[0];
    for (auto _ : state) {
        documents::SetEditorText(f.session.fields, 0, grown);
        documents::PutEditorToListView(f.session, false);
        state.PauseTiming();
        f.list->RemoveRows(f.last + 2, 20);
        f.session.fields.text[0] = original;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreLastRecordGrownBy20)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The least work for the same rows: the 20 new rows with their texts inserted under one batch, then
// one read of the row numbers to number them and move the numbers of the rows below on.
void BM_Baseline_20RowsInOneBatchAndNumbered(benchmark::State& state) {
    Fixture f(state);
    QVector<QStringList> added(20, QStringList(R::ColumnCount));
    for (int i = 0; i < 20; ++i)
        added[i][R::Text] = QStringLiteral("rivi %1").arg(i);
    const int at = f.last + 2;
    for (auto _ : state) {
        f.list->BeginBatch();
        for (int i = 0; i < 20; ++i)
            f.list->InsertRow(at + i, added[i]);
        std::vector<qint64> numbers(static_cast<size_t>(f.list->RowCount()));
        for (int r = 0; r < f.list->RowCount(); ++r)
            numbers[size_t(r)] = RowNumberValue(f.list->CellView(r, R::Rivi));
        const qint64 first = numbers[size_t(at - 1)] + 1;
        for (int r = at; r < f.list->RowCount(); ++r)
            f.list->SetCell(r, R::Rivi,
                            RowNumberText(r < at + 20 ? first + (r - at) : numbers[size_t(r)] + 20));
        f.list->EndBatch();
        state.PauseTiming();
        f.list->RemoveRows(f.last + 2, 20);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Baseline_20RowsInOneBatchAndNumbered)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_BrowseFindingNothing(benchmark::State& state) {
    Fixture f(state);
    f.list->SelectOnly(1);
    f.list->SetCurrentRow(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            documents::BrowseStep(*f.list, documents::BrowseStepCode::NotInspected, f.messages));
    f.messages.asked.clear();
}
BENCHMARK(BM_BrowseFindingNothing)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_Baseline_ReadColumns1And20(benchmark::State& state) {
    Fixture f(state);
    for (auto _ : state) {
        int found = 0;
        for (int r = 0; r < f.list->RowCount(); ++r)
            found += !BlankText(f.list->CellView(r, R::Number)) && BlankText(f.list->CellView(r, R::Fulfils));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Baseline_ReadColumns1And20)->Apply(Sizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
