// Saving and opening a project with 10,000 requirement rows and 5,000 bill-of-quantities rows, each
// against a plain baseline in the same run: writing the same file's text as lines (encode and write)
// and reading it back as lines (read, decode and split), with no project data.

#include "project/ProjectFile.h"
#include "../tests/project/ProjectSamples.h"
#include "platform/AnsiText.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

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
    QString rawPath;
    QByteArray fileBytes;
    QByteArray dataText;
    Fixture() {
        projecttest::FillSample(project);
        FillRows(*project.form2.List(Form2List::Laatuvaatimukset), 10000, 1);
        FillRows(*project.form2.List(Form2List::Maaraluettelo), 5000, 2);
        path = dir.filePath("Iso.rq");
        rawPath = dir.filePath("Raaka.txt");
        BuildRqFile(project, "6.0.0", false, fileBytes);
        dataText = WriteDataText(project, "6.0.0", false);
        WriteRqFile(project, path, "6.0.0", false);
        QFile raw(rawPath);
        raw.open(QIODevice::WriteOnly);
        raw.write(dataText);
    }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

void SaveProject(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        QString error;
        if (!WriteRqFile(f.project, f.path, "6.0.0", false, {}, &error))
            state.SkipWithError(error.toUtf8().constData());
    }
    state.counters["bytes"] = double(f.fileBytes.size());
}

// The same text as lines, encoded and written with no project data.
void SaveRawBaseline(benchmark::State& state) {
    Fixture& f = Shared();
    const QStringList lines = platform::SplitLines(platform::FromAnsi(f.dataText));
    for (auto _ : state) {
        QByteArray out;
        out.reserve(f.fileBytes.size());
        for (const QString& line : lines)
            out.append(platform::ToAnsi(line)).append("\r\n");
        QFile file(f.rawPath);
        file.open(QIODevice::WriteOnly);
        file.write(out);
        file.close();
    }
}

void OpenProject(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        ProjectData target;
        projecttest::GiveColumns(target);
        QString error;
        if (!ReadRqFile(target, f.path, false, {}, &error))
            state.SkipWithError(error.toUtf8().constData());
        benchmark::DoNotOptimize(target.form2.List(1)->RowCount());
    }
}

// The same text read, decoded and split into lines with no project data.
void OpenRawBaseline(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        QFile file(f.rawPath);
        file.open(QIODevice::ReadOnly);
        const QStringList lines = platform::SplitLines(platform::FromAnsi(file.readAll()));
        benchmark::DoNotOptimize(lines.size());
    }
}

} // namespace

BENCHMARK(SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRawBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRawBaseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
