// Saving and opening a project of 10,000 or 50,000 requirement rows with half as many bill-of-quantities
// rows, each against its floor in the same run: the file's text encoded and written, and the file read,
// decoded and scanned once for its line ends, with no project data.

#include "project/ProjectFile.h"
#include "../tests/project/ProjectSamples.h"
#include "BenchSupport.h"
#include "platform/AnsiText.h"
#include "platform/SafeFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using namespace project;

void FillRows(lists::ListView& list, int rows, int seed) {
    QRandomGenerator random{quint32(seed)};
    const int width = list.ColumnCount();
    QVector<QStringList> all;
    all.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        QStringList cells(width);
        const int phase = i % 20;
        if (phase == 0) {
            cells[0] = QString::number(2000 + i / 20);
            cells[2] = QStringLiteral("BETONIRAKENTEET %1").arg(random.bounded(1000));
        } else if (phase % 4 == 1) {
            cells[1] = QString::number(phase);
            cells[2] = QStringLiteral("Vaatimus %1 lujuus ja pinta äö").arg(random.bounded(100000));
            cells[3] = QString::number(1 + random.bounded(3));
            cells[5] = QStringLiteral("%1,5").arg(random.bounded(100));
            if (width > 12)
                cells[11] = QStringLiteral("Laatusuunnitelma\r\nkaksi riviä €");
        } else if (phase % 4 == 2) {
            cells[2] = QStringLiteral("jatkuu %1").arg(random.bounded(1000));
        }
        cells[width - 1] = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        all.append(cells);
    }
    list.SetAllRows(std::move(all));
}

struct Fixture {
    QTemporaryDir dir;
    ProjectData project;
    QString path;
    QByteArray fileBytes;
    QString fileText; // the file as text, for the floor of saving
    explicit Fixture(int rows) {
        projecttest::FillSample(project);
        FillRows(*project.form2.List(Form2List::Laatuvaatimukset), rows, 1);
        FillRows(*project.form2.List(Form2List::Maaraluettelo), rows / 2, 2);
        path = dir.filePath("Iso.rq");
        BuildRqFile(project, "6.0.0", false, fileBytes);
        WriteRqFile(project, path, "6.0.0", false);
        fileText = platform::FromAnsi(fileBytes);
    }
};

Fixture& Shared(int rows) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture>& f = fixtures[rows];
    if (!f)
        f = std::make_unique<Fixture>(rows);
    return *f;
}

void SaveOnce(Fixture& f, benchmark::State& state) {
    QString error;
    if (!WriteRqFile(f.project, f.path, "6.0.0", false, {}, &error))
        state.SkipWithError(error.toUtf8().constData());
}

void SaveProject(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    for (auto _ : state)
        SaveOnce(f, state);
    state.counters["bytes"] = double(f.fileBytes.size());
}

// The file's text encoded to Windows-1252 in one pass.
QByteArray EncodeOnce(const Fixture& f) {
    QByteArray out(f.fileText.size(), Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(f.fileText.utf16());
    for (qsizetype i = 0; i < f.fileText.size(); ++i)
        out[i] = in[i] < 0x80 ? char(in[i]) : platform::ToAnsiChar(QChar(in[i]));
    return out;
}

// The floor of saving: the file's text encoded and written.
void EncodeAndWriteOnce(Fixture& f, const QString& rawPath, benchmark::State& state) {
    const QByteArray out = EncodeOnce(f);
    QFile file(rawPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        state.SkipWithError("write");
    file.close();
}

void SaveFloor_EncodeAndWrite(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    const QString rawPath = f.dir.filePath("Raaka.rq");
    for (auto _ : state)
        EncodeAndWriteOnce(f, rawPath, state);
}

// The file's bytes written the safe way a save writes them (a new file flushed to disk, then renamed
// over the old one): what of the save's time is the writing routine's own.
void WriteSafelyOnce(const QByteArray& bytes, const QString& safePath, benchmark::State& state) {
    QString reason;
    if (!platform::WriteFileAtomically(safePath, bytes, &reason))
        state.SkipWithError(reason.toUtf8().constData());
}

void SaveFloor_WriteBytesSafely(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    const QString safePath = f.dir.filePath("Turva.rq");
    for (auto _ : state)
        WriteSafelyOnce(f.fileBytes, safePath, state);
}

void SaveOverFloor(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    const QString rawPath = f.dir.filePath("Raaka.rq");
    benchsupport::FigureOverFloor(state, [&] { SaveOnce(f, state); }, [&] { EncodeAndWriteOnce(f, rawPath, state); });
}

// Against the least a save that survives a power cut does: the text encoded in one pass, then written
// the safe way.
void SaveOverSafeFloor(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    const QString safePath = f.dir.filePath("Turva.rq");
    benchsupport::FigureOverFloor(state, [&] { SaveOnce(f, state); },
                                  [&] { WriteSafelyOnce(EncodeOnce(f), safePath, state); });
}

void OpenOnce(Fixture& f, benchmark::State& state) {
    ProjectData target;
    projecttest::GiveColumns(target);
    QString error;
    if (!ReadRqFile(target, f.path, false, {}, &error))
        state.SkipWithError(error.toUtf8().constData());
    benchmark::DoNotOptimize(target.form2.List(1)->RowCount());
}

void OpenProject(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    for (auto _ : state)
        OpenOnce(f, state);
}

// The floor of opening: the file read, decoded and scanned once for its line ends.
void ReadDecodeScanOnce(Fixture& f, benchmark::State& state) {
    QFile file(f.path);
    if (!file.open(QIODevice::ReadOnly))
        state.SkipWithError("open");
    const QString text = platform::FromAnsi(file.readAll());
    benchmark::DoNotOptimize(text.count(u'\r'));
}

void OpenFloor_ReadDecodeScan(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    for (auto _ : state)
        ReadDecodeScanOnce(f, state);
}

void OpenOverFloor(benchmark::State& state) {
    Fixture& f = Shared(int(state.range(0)));
    benchsupport::FigureOverFloor(state, [&] { OpenOnce(f, state); }, [&] { ReadDecodeScanOnce(f, state); });
}

} // namespace

BENCHMARK(SaveFloor_EncodeAndWrite)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFloor_WriteBytesSafely)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveProject)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFloor_ReadDecodeScan)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenProject)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOverFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOverSafeFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOverFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QCoreApplication>(argc, argv);
}
