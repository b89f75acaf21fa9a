// List files of 10,000 and 50,000 rows in the requirement list's layout (24 stored columns, 25 with
// "Rivi"), each figure against its floor in the same run: loading against reading the same file,
// decoding it and scanning it once for its lines and fields, saving against writing the same bytes.

#include "lists/ListFiles.h"
#include "BenchSupport.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "platform/AnsiText.h"
#include "platform/SafeFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <malloc.h>

#include <map>
#include <memory>

namespace {

using namespace lists;

constexpr int StoredColumns = RequirementListLayout::ColumnCount - 1;

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// A requirement base list: a heading every 20 rows, requirements with their fields, continuation rows
// and blank rows, Finnish letters throughout.
QString MakeSourceFile(int rows) {
    {
        QRandomGenerator random(11);
        QByteArray bytes;
        QStringList captions;
        for (int c = 0; c < StoredColumns; ++c)
            captions.append(QStringLiteral("Sarake %1 ä").arg(c));
        bytes += platform::ToAnsi(captions.join(u';')) + "\r\n";
        for (int i = 0; i < rows; ++i) {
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
        const QString file = Folder().filePath(QStringLiteral("iso%1.rq2").arg(rows));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("can't write the list file");
        return file;
    }
}

const QString& SourceFile(int rows) {
    return benchsupport::MadeOncePerSize<QString>(rows, MakeSourceFile);
}

// The floor of loading: the file read, decoded to text and scanned once for its line ends and fields.
void ReadDecodeScanOnce(const QString& path, benchmark::State& state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        state.SkipWithError("open");
    const QString text = platform::FromAnsi(file.readAll());
    qsizetype breaks = 0;
    for (QChar c : text)
        breaks += c == u';' || c == u'\n';
    benchmark::DoNotOptimize(breaks);
}

void BM_LoadFloor_ReadDecodeScan(benchmark::State& state) {
    const QString path = SourceFile(int(state.range(0)));
    for (auto _ : state)
        ReadDecodeScanOnce(path, state);
}
BENCHMARK(BM_LoadFloor_ReadDecodeScan)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void LoadOnce(const QString& path, benchmark::State& state) {
    ListView list;
    ListFileError error;
    if (!ReadListFile(list, path, &error))
        state.SkipWithError(qPrintable(error.text));
    benchmark::DoNotOptimize(list.RowCount());
}

void BM_LoadListFile(benchmark::State& state) {
    const QString path = SourceFile(int(state.range(0)));
    for (auto _ : state)
        LoadOnce(path, state);
}
BENCHMARK(BM_LoadListFile)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_LoadOverFloor(benchmark::State& state) {
    const QString path = SourceFile(int(state.range(0)));
    benchsupport::FigureOverFloor(state, [&] { LoadOnce(path, state); }, [&] { ReadDecodeScanOnce(path, state); });
}
BENCHMARK(BM_LoadOverFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

ListView& LoadedList(int rows) {
    static std::map<int, std::unique_ptr<ListView>> lists;
    std::unique_ptr<ListView>& list = lists[rows];
    if (!list) {
        list = std::make_unique<ListView>();
        ReadListFile(*list, SourceFile(rows), nullptr);
    }
    return *list;
}

// The floor of saving: the same bytes written.
void WriteBytesOnce(const QByteArray& bytes, const QString& path, benchmark::State& state) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        state.SkipWithError("write");
    file.close();
}

void BM_SaveFloor_WriteBytes(benchmark::State& state) {
    const QByteArray bytes = ListFileBytes(LoadedList(int(state.range(0))));
    const QString path = Folder().filePath(QStringLiteral("perus.rq2"));
    for (auto _ : state)
        WriteBytesOnce(bytes, path, state);
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SaveFloor_WriteBytes)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The same bytes written the safe way a save writes them (a new file flushed to disk, then renamed
// over the old one): what of the save's time is the writing routine's own.
void WriteBytesSafelyOnce(const QByteArray& bytes, const QString& path, benchmark::State& state) {
    QString reason;
    if (!platform::WriteFileAtomically(path, bytes, &reason))
        state.SkipWithError(qPrintable(reason));
}

void BM_SaveFloor_WriteBytesSafely(benchmark::State& state) {
    const QByteArray bytes = ListFileBytes(LoadedList(int(state.range(0))));
    const QString path = Folder().filePath(QStringLiteral("turva.rq2"));
    for (auto _ : state)
        WriteBytesSafelyOnce(bytes, path, state);
}
BENCHMARK(BM_SaveFloor_WriteBytesSafely)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void SaveOnce(const ListView& list, const QString& path, benchmark::State& state) {
    ListFileError error;
    if (!WriteListFile(list, path, &error))
        state.SkipWithError(qPrintable(error.text));
}

void BM_SaveListFile(benchmark::State& state) {
    const ListView& list = LoadedList(int(state.range(0)));
    const QString path = Folder().filePath(QStringLiteral("tallennus.rq2"));
    for (auto _ : state)
        SaveOnce(list, path, state);
}
BENCHMARK(BM_SaveListFile)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The save against both floors: the plain write of its bytes, and the safe write of them.
void SaveAgainst(benchmark::State& state, const QString& floorFile,
                 void (*writeFloor)(const QByteArray&, const QString&, benchmark::State&)) {
    const ListView& list = LoadedList(int(state.range(0)));
    const QByteArray bytes = ListFileBytes(list);
    const QString path = Folder().filePath(QStringLiteral("tallennus.rq2"));
    const QString floorPath = Folder().filePath(floorFile);
    benchsupport::FigureOverFloor(state, [&] { SaveOnce(list, path, state); },
                                  [&] { writeFloor(bytes, floorPath, state); });
}

void BM_SaveOverFloor(benchmark::State& state) {
    SaveAgainst(state, QStringLiteral("perus.rq2"), WriteBytesOnce);
}
BENCHMARK(BM_SaveOverFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_SaveOverSafeFloor(benchmark::State& state) {
    SaveAgainst(state, QStringLiteral("turva.rq2"), WriteBytesSafelyOnce);
}
BENCHMARK(BM_SaveOverSafeFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The save's own work before the write: the bytes built from the store.
void BM_SaveBytesBuilt(benchmark::State& state) {
    const ListView& list = LoadedList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ListFileBytes(list));
}
BENCHMARK(BM_SaveBytesBuilt)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Kilobytes of a "Vm..." line of the process status.
qint64 StatusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak memory of loading: the resident set's high-water mark, reset just before, less the resident
// set before, against the file's size.
void BM_LoadPeakMemory(benchmark::State& state) {
    const QString path = SourceFile(int(state.range(0)));
    {
        ListView warmUp; // fonts and the like, loaded once per process, are no part of the figure
        ReadListFile(warmUp, path, nullptr);
    }
    double peak = 0;
    for (auto _ : state) {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            state.SkipWithError("can't reset the peak");
        clear.close();
        const qint64 before = StatusKb("VmRSS:");
        ListView list;
        ReadListFile(list, path, nullptr);
        peak = double(StatusKb("VmHWM:") - before) * 1024;
        benchmark::DoNotOptimize(list.RowCount());
    }
    const double file = double(QFileInfo(path).size());
    state.counters["peak_bytes"] = peak;
    state.counters["file_bytes"] = file;
    state.counters["peak_to_file"] = peak / file;
}
BENCHMARK(BM_LoadPeakMemory)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QGuiApplication>(argc, argv);
}
