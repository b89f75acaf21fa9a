// Importing a unit price worksheet of 10,000 and 50,000 rows (seven columns: code, text, unit, quantity, price,
// date, note), against its floor in the same run: the same .xls cells read into a plain vector. The
// import's figure is the list's rows replaced by the worksheet's.

#include "BenchSupport.h"
#include "lists/ListView.h"
#include "lists/XlsImport.h"
#include "platform/Messages.h"
#include "tests/lists/TinyXls.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <map>
#include <vector>

namespace {

using namespace xlstest;

// Builds .xls files of a given row count and times three ways of reading them: a minimal reader
// into a plain vector, the batch reader alone, and the full import into a list. The minimal reader
// works in two stages: FloorStream joins the sectors of the workbook stream, then FloorCells walks
// its records and resolves shared strings. Each timed path checks its row or cell count, so a
// short read is reported as an error and not as a fast result. The source files are shared between
// the benchmarks.
constexpr int ListColumns = 8; // seven and "Rivi"

QTemporaryDir& Folder() {
    // Static, so the folder and the files in it last until the program ends, whichever benchmark
    // made them.
    static QTemporaryDir dir;
    return dir;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("can't write the benchmark file");
}

QString MakeSourceFile(int rows) {
    // The fixed seed gives the same quantities, prices and dates in every run, which keeps runs
    // comparable.
    QRandomGenerator random(5);
    Workbook book;
    for (int r = 0; r < rows; ++r) {
        // Row numbers are 16 bits wide in this format, so a size above 65,536 would wrap round to
        // row 0.
        const quint16 row = quint16(r);
        const QString code = QString::number(7000 + r % 150);
        const QString caption = QStringLiteral("Työvaihe %1: kaivu, täyttö ja tiivistys").arg(r % 180);
        const QString unit = r % 3 ? QStringLiteral("m³") : QStringLiteral("kpl");
        const double quantity = random.bounded(5000);
        const double price = random.bounded(100000) / 100.0;
        const double date = 38700 + random.bounded(400);
        book.sheets[0].cells.append({TextCell(row, 0, code), TextCell(row, 1, caption), TextCell(row, 2, unit),
                                     NumberCell(row, 3, quantity, Cell::Rk), NumberCell(row, 4, price),
                                     NumberCell(row, 5, date, Cell::Date)});
    }
    const QString file = Folder().filePath(QStringLiteral("iso%1.xls").arg(rows));
    WriteFile(file, WriteXls(book));
    return file;
}

const QString& SourceFile(int rows) {
    // Several benchmarks ask for the same size. The file is made for the first and its path handed
    // to the others.
    return benchsupport::MadeOncePerSize<QString>(rows, MakeSourceFile);
}

// The floor: the .xls file read, its workbook stream gathered along the sector chain, and its shared
// strings and cells (each with its format record, which tells dates) read into a plain vector sized by
// DIMENSIONS, with no checks, number texts or list rows.
struct FloorCell {
    quint16 row;
    quint16 col;
    quint16 xf;
    QString text;
    double number;
};

quint16 U16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 U32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

QByteArray FloorStream(const QByteArray& file) {
    const char* f = file.constData();
    // The header stores the sector size as a power of two: 9 gives 1 << 9 = 512 bytes.
    const qsizetype sector = qsizetype(1) << U16(f + 30);
    // The header takes up the first sector's space, so sector 0 starts one sector into the file:
    // at 512 for 512-byte sectors, and sector 3 at 2048.
    const auto at = [&](quint32 s) { return f + sector + qsizetype(s) * sector; };
    std::vector<quint32> fat;
    // Only the up to 109 allocation table sectors listed in the header itself are read. With
    // 512-byte sectors that covers 109 * 128 * 512 = 7,143,424 bytes, a bound to remember before
    // adding larger sizes.
    for (quint32 i = 0; i < U32(f + 44) && i < 109; ++i) {
        const char* p = at(U32(f + 76 + i * 4));
        for (qsizetype k = 0; k < sector / 4; ++k)
            fat.push_back(U32(p + k * 4));
    }
    const char* entry = at(U32(f + 48)) + 128; // the stream after the root entry
    const quint32 size = U32(entry + 120);
    QByteArray stream;
    stream.reserve(size);
    // Each table entry names the next sector of the chain. The end mark is far larger than the
    // table, so it stops the loop. The last sector is cut to what remains: a size of 1300 is taken
    // as 512, 512 and 276.
    for (quint32 s = U32(entry + 116); s < fat.size() && stream.size() < size; s = fat[s])
        stream.append(at(s), qMin<qsizetype>(sector, size - stream.size()));
    return stream;
}

// Appends count characters, moving on to the next record part when one runs out. p, end and part
// are references, so the caller goes on right behind the string.
void FloorChars(const char*& p, const char*& end, std::vector<std::pair<const char*, const char*>>& parts,
                size_t& part, quint32 count, bool wide, QString& out) {
    while (count > 0) {
        if (p == end) {
            ++part;
            p = parts[part].first;
            end = parts[part].second;
            // A string broken inside its characters resumes with a fresh flag byte, and the rest
            // may be stored in the other width.
            wide = *p++ & 1;
        }
        // Takes what fits in this part: with 10 wide characters wanted and 8 bytes left, 4 are
        // taken now and 6 from the next part.
        const quint32 take = qMin<quint32>(count, quint32(wide ? (end - p) / 2 : end - p));
        for (quint32 i = 0; i < take; ++i)
            out.append(QChar(char16_t(wide ? U16(p + i * 2) : quint8(p[i]))));
        p += wide ? take * 2 : take;
        count -= take;
    }
}

std::vector<FloorCell> FloorCells(const QByteArray& stream) {
    std::vector<QString> strings;
    std::vector<FloorCell> cells;
    const char* s = stream.constData();
    for (qsizetype pos = 0; pos + 4 <= stream.size();) {
        const quint16 type = U16(s + pos);
        const quint16 size = U16(s + pos + 2);
        const char* body = s + pos + 4;
        // Moved past the record before its body is handled, so the shared string branch can push
        // pos further over the continuation records it uses up.
        pos += 4 + size;
        if (type == 0x00FC) { // SST and its CONTINUE records
            std::vector<std::pair<const char*, const char*>> parts{{body + 8, body + size}};
            while (pos + 4 <= stream.size() && U16(s + pos) == 0x003C) {
                const quint16 more = U16(s + pos + 2);
                parts.push_back({s + pos + 4, s + pos + 4 + more});
                pos += 4 + more;
            }
            size_t part = 0;
            const char* p = parts[0].first;
            const char* end = parts[0].second;
            for (quint32 i = 0; i < U32(body + 4); ++i) {
                // A break between two strings has no extra flag byte: the new part opens with the
                // next string's own header. This is why the case is handled here and not left to
                // FloorChars.
                if (p == end) {
                    ++part;
                    p = parts[part].first;
                    end = parts[part].second;
                }
                // The header is a 16-bit character count and a flag byte, whose lowest bit means
                // two bytes per character.
                const quint16 count = U16(p);
                const bool wide = p[2] & 1;
                p += 3;
                QString text;
                text.reserve(count);
                FloorChars(p, end, parts, part, count, wide, text);
                strings.push_back(std::move(text));
            }
        } else if (type == 0x0200) {
            // The record gives first row and column and one past the last, so 10,000 rows of 6
            // columns reserve 60,000 cells.
            cells.reserve(size_t(U32(body + 4) - U32(body)) * size_t(U16(body + 10) - U16(body + 8)));
        } else if (type == 0x00FD) {
            // The cell holds only an index, so the string table has to come earlier in the stream
            // than the cells.
            cells.push_back({U16(body), U16(body + 2), U16(body + 4), strings[U32(body + 6)], 0});
        } else if (type == 0x0203) {
            double v;
            std::memcpy(&v, body + 6, 8);
            cells.push_back({U16(body), U16(body + 2), U16(body + 4), {}, v});
        } else if (type == 0x027E) {
            const quint32 rk = U32(body + 6);
            double v;
            // Bit 1 marks a 30-bit signed integer and bit 0 a value to divide by 100: 17286 is
            // (4321 << 2) | 2 and gives 4321, while 17287 gives 43.21.
            if (rk & 2) {
                v = double(qint32(rk) >> 2);
            } else {
                // Otherwise the upper 30 bits are the top of a double whose remaining 34 bits are
                // zero.
                const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
                std::memcpy(&v, &bits, 8);
            }
            cells.push_back({U16(body), U16(body + 2), U16(body + 4), {}, rk & 1 ? v / 100 : v});
        }
    }
    return cells;
}

void FloorOnce(const QString& path, int rows, benchmark::State& state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        state.SkipWithError("open");
    const std::vector<FloorCell> cells = FloorCells(FloorStream(file.readAll()));
    // MakeSourceFile writes six cells to each row, so this count must change along with it.
    if (cells.size() != size_t(rows) * 6)
        state.SkipWithError("cells");
    benchmark::DoNotOptimize(cells.data());
}

void BM_XlsFloor_ReadCellsIntoVector(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString path = SourceFile(rows);
    for (auto _ : state)
        FloorOnce(path, rows, state);
}
BENCHMARK(BM_XlsFloor_ReadCellsIntoVector)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ReadXlsBatch(benchmark::State& state) {
    const int count = int(state.range(0));
    const QString path = SourceFile(count);
    for (auto _ : state) {
        // A new batch each time, so the row count tested below comes from this read alone.
        lists::RowBatch rows;
        lists::ListFileError error;
        if (!lists::ReadXlsBatch(path, ListColumns, rows, &error) || rows.Size() != count)
            state.SkipWithError("read");
        benchmark::DoNotOptimize(rows.Size());
    }
}
BENCHMARK(BM_ReadXlsBatch)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

class NoMessages : public platform::Messages {
public:
    // Answers at once, so no message can wait for a user and stall the timing.
    platform::MsgAnswer Ask(const platform::MessageRequest&) override { return platform::MsgAnswer::Ok; }
};

// The import as the program does it: the worksheet's rows replace a list's rows.
struct ImportTarget {
    lists::ListView list;
    NoMessages messages;
    ImportTarget() {
        for (int c = 0; c < ListColumns; ++c)
            list.AddColumn(QStringLiteral("S%1").arg(c), 1000);
    }
    void Import(const QString& path, int rows, benchmark::State& state) {
        // The list keeps its rows between calls, so the count also shows that the import replaced
        // them and did not append.
        if (!lists::ImportListViewXls(list, path, messages) || list.RowCount() != rows)
            state.SkipWithError("import");
        benchmark::DoNotOptimize(list.RowCount());
    }
};

void BM_ImportXlsIntoList(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString path = SourceFile(rows);
    ImportTarget target;
    for (auto _ : state)
        target.Import(path, rows, state);
}
BENCHMARK(BM_ImportXlsIntoList)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ImportXlsOverFloor(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString path = SourceFile(rows);
    ImportTarget target;
    // Both sides read the same file, so their figures differ by the work done and not by the data.
    benchsupport::FigureOverFloor(state, [&] { target.Import(path, rows, state); },
                                  [&] { FloorOnce(path, rows, state); });
}
BENCHMARK(BM_ImportXlsOverFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunBenchmarks<QGuiApplication>(argc, argv);
}
