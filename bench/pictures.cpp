// Drawing pictures: the default logo played into a 1000 × 700 image, against the same primitives drawn
// with QPainter straight from a recording made once beforehand (no metafile to read) in the same run; and a
// generated metafile of 10,000 polygons and 10,000 texts.

#include "platform/Metafile.h"
#include "support/MetafileBuilder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <benchmark/benchmark.h>

namespace {

const QSize Canvas(1000, 700);

platform::Picture Logo() {
    platform::Picture logo;
    platform::LoadPictureFile(QCoreApplication::applicationDirPath() + "/Orivek2006-logo.wmf", logo);
    return logo;
}

void BM_DefaultLogo(benchmark::State& state) {
    const platform::Picture logo = Logo();
    if (logo.IsEmpty()) {
        state.SkipWithError("no logo beside the program");
        return;
    }
    QImage image(Canvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::DrawPicture(logo, painter, QRectF(QPointF(0, 0), QSizeF(Canvas)));
    }
}
BENCHMARK(BM_DefaultLogo)->Unit(benchmark::kMillisecond);

// Floor: the logo's primitives, recorded once from a play of it at the canvas' size, drawn again with
// QPainter into the same image.
void BM_LogoFloor_SamePrimitivesDrawn(benchmark::State& state) {
    const platform::Picture logo = Logo();
    if (logo.IsEmpty()) {
        state.SkipWithError("no logo beside the program");
        return;
    }
    QImage image(Canvas, QImage::Format_ARGB32_Premultiplied);
    QPicture primitives;
    {
        QPainter recorder(&primitives);
        platform::DrawPicture(logo, recorder, QRectF(QPointF(0, 0), QSizeF(Canvas)));
    }
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPicture(0, 0, primitives);
    }
}
BENCHMARK(BM_LogoFloor_SamePrimitivesDrawn)->Unit(benchmark::kMillisecond);

QByteArray ManyFigures() {
    testsupport::WmfBuilder w(QRect(0, 0, 10000, 7000), 1440, 8);
    w.WindowOrg(0, 0).WindowExt(10000, 7000);
    w.Record(0x0102, {1}); // transparent text background
    w.Pen(0, 0, testsupport::Rgb(0, 0, 0)).Select(0);
    w.Brush(testsupport::Rgb(150, 190, 230)).Select(1);
    w.Font(-80, "Arial").Select(2);
    for (int i = 0; i < 10000; ++i) {
        const int x = (i * 37) % 9800, y = (i * 53) % 6800;
        w.Polygon({{x, y}, {x + 150, y + 20}, {x + 120, y + 140}, {x + 10, y + 100}});
        w.TextOut(x, y + 100, QByteArray("Silta ") + QByteArray::number(i % 100));
    }
    return w.Finish();
}

void BM_TwentyThousandFigures(benchmark::State& state) {
    const platform::Picture picture{platform::PictureMetafile, ManyFigures()};
    QImage image(Canvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::DrawPicture(picture, painter, QRectF(QPointF(0, 0), QSizeF(Canvas)));
    }
}
BENCHMARK(BM_TwentyThousandFigures)->Unit(benchmark::kMillisecond);

// Baseline: the same figures drawn straight with QPainter, antialiased, at their mapped size.
void BM_BaselineFiguresInQt(benchmark::State& state) {
    QImage image(Canvas, QImage::Format_ARGB32_Premultiplied);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    font.setHintingPreference(QFont::PreferNoHinting);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(150, 190, 230));
        painter.setFont(font);
        for (int i = 0; i < 10000; ++i) {
            const double x = (i * 37) % 9800 / 10.0, y = (i * 53) % 6800 / 10.0;
            painter.drawPolygon(QPolygonF(
                {QPointF(x, y), QPointF(x + 15, y + 2), QPointF(x + 12, y + 14), QPointF(x + 1, y + 10)}));
            painter.drawText(QPointF(x, y + 10 + 7), QStringLiteral("Silta %1").arg(i % 100));
        }
    }
}
BENCHMARK(BM_BaselineFiguresInQt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
