// List files of 50,000 rows in the requirement list's layout (24 stored columns, 25 with "Rivi"), each
// figure against a plain baseline in the same run: loading against reading the same file and splitting
// it into cells with no list, saving against writing the same bytes with no list.

#include "lists/ListFiles.h"
#include "BenchSupport.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "platform/AnsiText.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using namespace lists;

constexpr int Rows = 50000;
constexpr int StoredColumns = RequirementListLayout::ColumnCount - 1;

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// A requirement base list: a heading every 20 rows, requirements with their fields, continuation rows
// and blank rows, Finnish letters throughout.
const QString& SourceFile() {
    static const QString path = [] {
        QRandomGenerator random(11);
        QByteArray bytes;
        QStringList captions;
        for (int c = 0; c < StoredColumns; ++c)
            captions.append(QStringLiteral("Sarake %1 ä").arg(c));
        bytes += platform::ToAnsi(captions.join(u';')) + "\r\n";
        for (int i = 0; i < Rows; ++i) {
            QStringList cells(StoredColumns);
            const int phase = i % 20;
            if (phase == 0) {
                cells[0] = QString::number(2000 + i / 20);
                cells[2] = QStringLiteral("BETONIRAKENTEET JA PÄÄLLYSTEET %1").arg(random.bounded(1000));
            } else if (phase % 4 == 1) {
                cells[1] = QString::number(phase);
                cells[2] = QStringLiteral("Vaatimus %1: betonin lujuus ja pinnan tasaisuus")
                               .arg(random.bounded(100000));
                cells[3] = QString::number(1 + random.bounded(3));
                cells[4] = QStringLiteral("SILKO 1.%1").arg(random.bounded(99));
                cells[5] = QStringLiteral("K%1").arg(30 + random.bounded(20));
                cells[8] = QStringLiteral("MPa");
                cells[9] = QStringLiteral("M");
                cells[10] = QString::number(random.bounded(6));
                cells[11] = QStringLiteral("Koekappaleet otetaan jokaisesta valusta");
                cells[14] = QStringLiteral("Mittauspöytäkirja");
                cells[20] = QStringLiteral("K");
                cells[23] = QStringLiteral("1,0");
            } else if (phase % 4 == 2) {
                cells[2] = QStringLiteral("jatkuu: työn suoritus %1").arg(random.bounded(1000));
                cells[11] = QStringLiteral("toinen rivi");
            }
            bytes += platform::ToAnsi(cells.join(u';')) + "\r\n";
        }
        const QString file = Folder().filePath(QStringLiteral("iso.rq2"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("can't write the list file");
        return file;
    }();
    return path;
}

void BM_LoadBaseline_ReadAndSplit(benchmark::State& state) {
    const QString path = SourceFile();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open");
        const QStringList lines = platform::SplitLines(platform::FromAnsi(file.readAll()));
        QVector<QStringList> rows;
        rows.reserve(lines.size());
        for (const QString& line : lines)
            rows.append(line.split(u';'));
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_LoadBaseline_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_LoadListFile(benchmark::State& state) {
    const QString path = SourceFile();
    for (auto _ : state) {
        ListView list;
        ListFileError error;
        if (!ReadListFile(list, path, &error))
            state.SkipWithError(qPrintable(error.text));
        benchmark::DoNotOptimize(list.RowCount());
    }
}
BENCHMARK(BM_LoadListFile)->Unit(benchmark::kMillisecond);

ListView& LoadedList() {
    static ListView list;
    if (list.RowCount() == 0)
        ReadListFile(list, SourceFile(), nullptr);
    return list;
}

void BM_SaveBaseline_WriteBytes(benchmark::State& state) {
    const QByteArray bytes = ListFileBytes(LoadedList());
    const QString path = Folder().filePath(QStringLiteral("perus.rq2"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("write");
        file.close();
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SaveBaseline_WriteBytes)->Unit(benchmark::kMillisecond);

void BM_SaveListFile(benchmark::State& state) {
    const ListView& list = LoadedList();
    const QString path = Folder().filePath(QStringLiteral("tallennus.rq2"));
    for (auto _ : state) {
        ListFileError error;
        if (!WriteListFile(list, path, &error))
            state.SkipWithError(qPrintable(error.text));
    }
}
BENCHMARK(BM_SaveListFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QGuiApplication>(argc, argv);
}
