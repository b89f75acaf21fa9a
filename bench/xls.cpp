// Importing a unit price worksheet of 20,000 rows (seven columns: code, text, unit, quantity, price,
// date, note), against a plain baseline in the same run: reading the same cells from a ";"-separated
// text file and splitting it with no list.

#include "lists/XlsImport.h"
#include "platform/AnsiText.h"
#include "tests/lists/TinyXls.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using namespace xlstest;

constexpr int Rows = 20000;
constexpr int ListColumns = 8; // seven and "Rivi"

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("can't write the benchmark file");
}

struct Files {
    QString xls;
    QString text;
};

const Files& SourceFiles() {
    static const Files files = [] {
        QRandomGenerator random(5);
        Workbook book;
        QByteArray text;
        for (int r = 0; r < Rows; ++r) {
            const quint16 row = quint16(r);
            const QString code = QString::number(7000 + r % 150);
            const QString caption = QStringLiteral("Työvaihe %1: kaivu, täyttö ja tiivistys").arg(r % 180);
            const QString unit = r % 3 ? QStringLiteral("m³") : QStringLiteral("kpl");
            const double quantity = random.bounded(5000);
            const double price = random.bounded(100000) / 100.0;
            const double date = 38700 + random.bounded(400);
            book.sheets[0].cells.append({TextCell(row, 0, code), TextCell(row, 1, caption),
                                         TextCell(row, 2, unit), NumberCell(row, 3, quantity, Cell::Rk),
                                         NumberCell(row, 4, price), NumberCell(row, 5, date, Cell::Date)});
            QStringList cells{code,
                              caption,
                              unit,
                              lists::WorksheetNumberText(quantity),
                              lists::WorksheetNumberText(price),
                              QStringLiteral("7.3.2006"),
                              QString()};
            text += platform::ToAnsi(cells.join(u';')) + "\r\n";
        }
        Files out{Folder().filePath(QStringLiteral("iso.xls")), Folder().filePath(QStringLiteral("iso.csv"))};
        WriteFile(out.xls, WriteXls(book));
        WriteFile(out.text, text);
        return out;
    }();
    return files;
}

void BM_XlsBaseline_ReadAndSplitText(benchmark::State& state) {
    const QString path = SourceFiles().text;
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
BENCHMARK(BM_XlsBaseline_ReadAndSplitText)->Unit(benchmark::kMillisecond);

void BM_ReadXlsRows(benchmark::State& state) {
    const QString path = SourceFiles().xls;
    for (auto _ : state) {
        QVector<QStringList> rows;
        lists::ListFileError error;
        if (!lists::ReadXlsRows(path, ListColumns, rows, &error) || rows.size() != Rows)
            state.SkipWithError("read");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ReadXlsRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
