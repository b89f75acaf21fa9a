// Reading and writing a long text document (about 5,000 paragraphs of styled Finnish text, some
// 970 kB of RTF). The baselines build the same document through QTextCursor, and load and take out
// the same text as plain text through Qt's own calls, so the figures are ratios to what the document
// costs anyway.

#include "platform/Rtf.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

void BuildDocument(QTextDocument& doc) {
    doc.setDefaultFont(QFont("MS Sans Serif", 8));
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontPointSize(8);
    QTextCharFormat heading = plain;
    heading.setFontPointSize(12);
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    italic.setForeground(QColor(0, 0, 160));
    for (int i = 0; i < 5000; ++i) {
        if (i > 0)
            c.insertBlock();
        if (i % 20 == 0) {
            c.insertText(QStringLiteral("%1\tSillan päällysrakenne ja kannen vedeneristys").arg(i), heading);
            continue;
        }
        c.insertText(QStringLiteral("Betonin lujuusluokka on C35/45 ja rasitusluokat XC4, XF2; "), plain);
        c.insertText(QStringLiteral("pintakäsittely tehdään ennen kesää, hinta 12 000 € "), italic);
        c.insertText(QStringLiteral("(Ω ≤ 0,5 ✓) äöå ÄÖÅ."), plain);
    }
}

struct Fixture {
    QTextDocument doc;
    QString rtf;
    QString plain;
    Fixture() {
        BuildDocument(doc);
        rtf = platform::WriteRtf(doc);
        plain = doc.toPlainText();
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_BaselineSetPlainText(benchmark::State& state) {
    const QString& plain = Shared().plain;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setPlainText(plain);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * Shared().rtf.size());
}
BENCHMARK(BM_BaselineSetPlainText)->Unit(benchmark::kMillisecond);

// The same paragraphs and runs put into a document through QTextCursor: the floor for any reader.
void BM_BaselineBuildWithCursor(benchmark::State& state) {
    for (auto _ : state) {
        QTextDocument doc;
        BuildDocument(doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * Shared().rtf.size());
}
BENCHMARK(BM_BaselineBuildWithCursor)->Unit(benchmark::kMillisecond);

void BM_ReadRtf(benchmark::State& state) {
    const QString& rtf = Shared().rtf;
    for (auto _ : state) {
        QTextDocument doc;
        platform::ReadRtf(rtf, doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_RtfPlainText(benchmark::State& state) {
    const QString& rtf = Shared().rtf;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::RtfPlainText(rtf));
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_RtfPlainText)->Unit(benchmark::kMillisecond);

void BM_BaselineToPlainText(benchmark::State& state) {
    const QTextDocument& doc = Shared().doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.toPlainText());
}
BENCHMARK(BM_BaselineToPlainText)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& state) {
    const QTextDocument& doc = Shared().doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::WriteRtf(doc));
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
