// Reading and writing a long text document (about 5,000 paragraphs of styled Finnish text, some
// 970 kB of RTF). The floor of reading: one pass over the RTF's characters and the same paragraphs and
// runs put in through QTextCursor as cheaply as Qt allows (one edit block, no undo). The floor of
// writing: one walk over the document's runs writing each run's text escaped with its size, weight and
// slant. Plain-text loading and extraction stand beside them for the plain-text reader.

#include "platform/Rtf.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

void BuildDocument(QTextDocument& doc) {
    doc.setDefaultFont(QFont("MS Sans Serif", 8));
    QTextCursor c(&doc);
    c.beginEditBlock();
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
    c.endEditBlock();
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

// One pass over the RTF's characters, then the same paragraphs and runs put into a document through
// QTextCursor in one edit block without undo: the floor for any reader.
void BM_ReadFloor_ScanAndBuildWithCursor(benchmark::State& state) {
    const QString& rtf = Shared().rtf;
    for (auto _ : state) {
        qsizetype controls = 0;
        for (QChar ch : rtf)
            controls += ch == u'\\' || ch == u'{' || ch == u'}';
        benchmark::DoNotOptimize(controls);
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        BuildDocument(doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * Shared().rtf.size());
}
BENCHMARK(BM_ReadFloor_ScanAndBuildWithCursor)->Unit(benchmark::kMillisecond);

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

// One walk over the runs, each written as a group with its size, weight and slant and its text escaped
// as RTF wants it (control characters, and \\u for all beyond ASCII): the floor for any writer.
void BM_WriteFloor_RunsEscaped(benchmark::State& state) {
    const QTextDocument& doc = Shared().doc;
    const qsizetype expected = Shared().rtf.size();
    for (auto _ : state) {
        QString out;
        out.reserve(expected);
        out += QLatin1String("{\\rtf1\\ansi\\deff0 ");
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                out += QLatin1String("{\\fs");
                out += QString::number(qRound(format.fontPointSize() * 2));
                if (format.fontWeight() >= QFont::Bold)
                    out += QLatin1String("\\b");
                if (format.fontItalic())
                    out += QLatin1String("\\i");
                out += u' ';
                for (QChar ch : fragment.text()) {
                    if (ch == u'\\' || ch == u'{' || ch == u'}') {
                        out += u'\\';
                        out += ch;
                    } else if (ch == u'\t') {
                        out += QLatin1String("\\tab ");
                    } else if (ch.unicode() < 0x80) {
                        out += ch;
                    } else {
                        out += QLatin1String("\\u");
                        out += QString::number(qint16(ch.unicode()));
                        out += u'?';
                    }
                }
                out += u'}';
            }
            out += QLatin1String("\\par\r\n");
        }
        out += u'}';
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_WriteFloor_RunsEscaped)->Unit(benchmark::kMillisecond);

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
