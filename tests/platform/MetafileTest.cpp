/*
 * Builds small WMF, EMF and BMP pictures in memory, plays them into a QImage and samples single
 * pixels to see what was drawn. The builder helpers supply one known WMF and one known EMF, which
 * the drawing tests use as they are and the damage test cuts, extends or corrupts. Sizes are
 * checked separately, in twips, for each kind of picture. The program's own logo file serves as a
 * real sample beside the built ones.
 */
#include "platform/Metafile.h"

#include "support/MetafileBuilder.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace testsupport;
using platform::Picture;

namespace {

const QColor White(255, 255, 255), Red(255, 0, 0), Blue(0, 0, 255), Green(0, 255, 0);

QImage Play(const Picture& picture, QSize size = {100, 100}) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; the white fill lets a test read White as "nothing
    // was drawn here".
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::DrawPicture(picture, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QByteArray Bmp(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A red square, no outline, inside a white 100 × 100 logical picture.
WmfBuilder RedSquare(bool unknownRecord = false) {
    WmfBuilder w(QRect(0, 0, 1440, 1440));
    w.WindowOrg(0, 0).WindowExt(100, 100);
    // A WMF object takes the lowest free slot instead of naming its own, so the pen becomes 0 and
    // the brush 1. Creating them in another order would make the two Select calls pick the wrong
    // objects.
    w.Pen(5, 0, 0).Select(0).Brush(Rgb(255, 0, 0)).Select(1);
    if (unknownRecord)
        w.Record(0x0999, {1, 2, 3, 4, 5});
    w.Rectangle(20, 20, 80, 80);
    return w;
}

EmfBuilder BluePolygonAndDib(bool unknownRecord = false) {
    EmfBuilder e(QRect(0, 0, 1000, 1000)); // 100 × 100 device pixels
    // EMF records name their handles, and handle 0 is reserved for the metafile itself, so
    // numbering starts at 1. Pen style 5 is the null pen, which leaves the polygon without an
    // outline.
    e.Pen(1, 5, 0, 0).Select(1).Brush(2, Rgb(0, 0, 255)).Select(2);
    if (unknownRecord)
        e.Record(0x7777, EmfBuilder::Dwords({1, 2, 3}));
    e.Polygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
    QByteArray info, bits;
    Dib24({{Red, Green}, {Blue, White}}, &info, &bits);
    // Stretching 2 × 2 pixels to 40 × 40 gives each source pixel a 20 × 20 area, large enough to
    // sample away from the blended edges.
    e.StretchDiBits(QRect(60, 60, 40, 40), 2, 2, info, bits);
    return e;
}

} // namespace

TEST(PictureNaturalSize, InTwipsByKind) {
    const Picture placeable{platform::PictureMetafile, WmfBuilder(QRect(0, 0, 2880, 1440), 1440).Finish()};
    EXPECT_EQ(platform::PictureNaturalSize(placeable), QSizeF(2880, 1440));
    // The placeable header gives units per inch: 200 units at 100 per inch is 2 inches, or 2 ×
    // 1440 = 2880 twips.
    const Picture coarse{platform::PictureMetafile, WmfBuilder(QRect(0, 0, 200, 100), 100).Finish()};
    EXPECT_EQ(platform::PictureNaturalSize(coarse), QSizeF(2880, 1440));
    // Without a placeable header the window extent is the size, and a negative extent only flips
    // the axis, so -2000 counts as 2000.
    const Picture plain{platform::PictureMetafile, WmfBuilder(QRect(), 0).WindowExt(3000, -2000).Finish()};
    EXPECT_EQ(platform::PictureNaturalSize(plain), QSizeF(3000, 2000));
    const Picture plainNoWindow{platform::PictureMetafile, WmfBuilder(QRect(), 0).Finish()};
    EXPECT_EQ(platform::PictureNaturalSize(plainNoWindow), QSizeF(0, 0));
    // The EMF frame is in hundredths of a millimetre: 5080 is 50.8 mm, 2 inches, hence 2880 twips.
    const Picture emf{platform::PictureEnhMetafile, EmfBuilder(QRect(0, 0, 5080, 2540)).Finish()};
    EXPECT_EQ(platform::PictureNaturalSize(emf), QSizeF(2880, 1440));
    const Picture bmp{platform::PictureBitmap, Bmp(200, 100)};
    // A bitmap counts 15 twips to a pixel, as at 96 pixels per inch: 200 × 15 = 3000.
    EXPECT_EQ(platform::PictureNaturalSize(bmp), QSizeF(3000, 1500));
    EXPECT_EQ(platform::PictureNaturalSize(Picture{}), QSizeF(0, 0));

    Picture logo;
    ASSERT_TRUE(platform::LoadPictureFile(BinFolder() + "/Orivek2006-logo.wmf", logo));
    EXPECT_EQ(platform::PictureNaturalSize(logo), QSizeF(1480, 1000));
}

TEST(Metafile, WmfRectangleIsDrawnWhereItsWindowPutsIt) {
    for (bool unknown : {false, true}) {
        SCOPED_TRACE(unknown);
        const QImage image = Play({platform::PictureMetafile, RedSquare(unknown).Finish()});
        EXPECT_EQ(image.pixelColor(50, 50), Red);
        EXPECT_EQ(image.pixelColor(25, 75), Red);
        EXPECT_EQ(image.pixelColor(10, 10), White);
        EXPECT_EQ(image.pixelColor(90, 50), White);
    }
    // Scaled: the same picture in a 200 × 100 box stretches with its window.
    const QImage wide = Play({platform::PictureMetafile, RedSquare().Finish()}, {200, 100});
    // With 2 pixels to a logical unit across, x = 150 is logical 75, inside the square's 20 to 80,
    // and x = 30 is logical 15, outside it.
    EXPECT_EQ(wide.pixelColor(150, 50), Red);
    EXPECT_EQ(wide.pixelColor(30, 50), White);
}

TEST(Metafile, EmfPolygonAndDibAreDrawn) {
    for (bool unknown : {false, true}) {
        SCOPED_TRACE(unknown);
        const QImage image = Play({platform::PictureEnhMetafile, BluePolygonAndDib(unknown).Finish()});
        EXPECT_EQ(image.pixelColor(30, 30), Blue);
        EXPECT_EQ(image.pixelColor(5, 5), White);
        // The 2 × 2 bitmap, its top row red and green, its bottom row blue and white.
        EXPECT_EQ(image.pixelColor(68, 68), Red);
        EXPECT_EQ(image.pixelColor(92, 68), Green);
        EXPECT_EQ(image.pixelColor(68, 92), Blue);
        EXPECT_EQ(image.pixelColor(92, 92), White);
    }
}

TEST(Metafile, WmfDibAndTextDraw) {
    WmfBuilder w(QRect(0, 0, 1440, 1440));
    w.WindowOrg(0, 0).WindowExt(100, 100);
    w.StretchDib(QRect(0, 0, 50, 50), 2, 2, Dib24({{Red, Green}, {Blue, White}}));
    w.Font(-30, "Arial").Select(0).TextOut(55, 60, "WW");
    const QImage image = Play({platform::PictureMetafile, w.Finish()});
    EXPECT_EQ(image.pixelColor(10, 10), Red);
    EXPECT_EQ(image.pixelColor(40, 10), Green);
    EXPECT_EQ(image.pixelColor(10, 40), Blue);
    // Glyph shapes depend on the fonts installed, so the test counts dark pixels in the text's
    // corner instead of comparing an exact image.
    int dark = 0;
    for (int y = 60; y < 95; ++y)
        for (int x = 55; x < 100; ++x)
            dark += image.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 20);
}

TEST(Metafile, DefaultLogoDrawsInItsColours) {
    Picture logo;
    ASSERT_TRUE(platform::LoadPictureFile(BinFolder() + "/Orivek2006-logo.wmf", logo));
    // 296 × 200 is the logo's 1480 × 1000 twips divided by 5, so its proportions are kept.
    const QImage image = Play(logo, {296, 200});
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixelColor(x, y) != White;
    EXPECT_GT(coloured, 296 * 200 / 10);
}

// Damage draws what precedes it and never crashes.
TEST(Metafile, DamagedInputsDrawWhatPrecedesTheDamage) {
    const QByteArray square = RedSquare().Finish();
    // The placeable header takes 22 bytes and the standard WMF header 18, so the first record
    // starts at byte 40.
    const qsizetype records = 22 + 18;

    // The closing record is 6 bytes, so cutting 8 also takes 2 bytes from the rectangle before it.
    // That rectangle is then incomplete, and the loop below expects no red from this case.
    QByteArray truncated = square.left(square.size() - 8);
    QByteArray zeroSize = square;
    // Inserted just before the closing record, with a size of 0 words: a player that advanced by
    // the stated size would stay on this record for ever.
    zeroSize.insert(square.size() - 6, QByteArray("\0\0\0\0\x41\x04", 6));
    QByteArray pastEnd = square;
    // The size field claims 65535 words, far more than the bytes that remain.
    pastEnd.insert(square.size() - 6, QByteArray("\xff\xff\x00\x00\x1b\x04", 6));
    const QByteArray badIndex = RedSquare().Select(900).Select(-1).Rectangle(0, 0, 10, 10).Finish();
    // A polygon that announces 65535 points but carries 8 bytes, room for two.
    const QByteArray hugeCount =
        RedSquare().Raw(0x0324, QByteArray("\xff\xff", 2) + QByteArray(8, '\0')).Finish();
    QByteArray hugeDib = Dib24({{Red}});
    // Bytes 4 to 11 of a DIB header are its width and height; a0 86 01 00 is 100000 in
    // little-endian order.
    hugeDib.replace(4, 8, QByteArray("\xa0\x86\x01\x00\xa0\x86\x01\x00", 8)); // 100000 × 100000
    const QByteArray dibTooBig = RedSquare().StretchDib(QRect(0, 0, 10, 10), 1, 1, hugeDib).Finish();

    for (const QByteArray& bytes : {truncated, zeroSize, pastEnd, badIndex, hugeCount, dibTooBig}) {
        const QImage image = Play({platform::PictureMetafile, bytes});
        if (bytes.size() >= square.size() - 8 && bytes != truncated) {
            EXPECT_EQ(image.pixelColor(50, 50), Red);
        }
    }
    // Truncated inside its headers: nothing at all.
    for (qsizetype n : {qsizetype(0), qsizetype(10), records - 1})
        Play({platform::PictureMetafile, square.left(n)});

    // EMF: a count of 2^31 points, a record past the end, a DIB of 100000 × 100000, a bad handle.
    const QByteArray emf = BluePolygonAndDib().Finish();
    // The closing EMF record is 20 bytes long, so the damaged records go in after the complete
    // drawing and before the end.
    const qsizetype last = emf.size() - 20;
    QByteArray emfHugeCount = emf;
    // Nine dwords match the stated 36 bytes, so only the point count is wrong: the record has room
    // for a single point.
    emfHugeCount.insert(last, EmfBuilder::Dwords({3, 36, 0, 0, 0, 0, 0x80000000LL, 0, 0}));
    QByteArray emfPastEnd = emf;
    emfPastEnd.insert(last, EmfBuilder::Dwords({43, 4000, 0, 0}));
    QByteArray info, bits;
    Dib24({{Red}}, &info, &bits);
    info.replace(4, 8, QByteArray("\xa0\x86\x01\x00\xa0\x86\x01\x00", 8));
    EmfBuilder bigDib = BluePolygonAndDib();
    bigDib.StretchDiBits(QRect(0, 0, 100, 100), 100000, 100000, info, bits);
    EmfBuilder badHandle = BluePolygonAndDib();
    // Handle 70000 is selected before it exists, and 0x80000063 has the stock object bit set but
    // names no stock object. Neither may replace the current brush.
    badHandle.Select(70000).Brush(70000, 0).Select(0x80000063).Rectangle(0, 0, 100, 100);
    QByteArray emfOddSize = emf;
    // EMF record sizes are multiples of 4, which 13 is not.
    emfOddSize.insert(last, EmfBuilder::Dwords({43, 13, 0, 0}));
    for (const QByteArray& bytes : {emfHugeCount, emfPastEnd, bigDib.Finish(), emfOddSize}) {
        const QImage image = Play({platform::PictureEnhMetafile, bytes});
        EXPECT_EQ(image.pixelColor(30, 30), Blue);
    }
    const QImage image = Play({platform::PictureEnhMetafile, badHandle.Finish()});
    EXPECT_EQ(image.pixelColor(30, 30), Blue); // the rectangle keeps the blue brush selected
    // An EMF header is at least 88 bytes, so 87 stops one byte short of it. These cases only have
    // to return.
    for (qsizetype n : {qsizetype(0), qsizetype(40), qsizetype(87), emf.size() / 2})
        Play({platform::PictureEnhMetafile, emf.left(n)});
}

TEST(Metafile, UnknownBytesAreNoMetafile) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    EXPECT_FALSE(platform::PlayWmf(QByteArray("not a picture"), painter, QRectF(0, 0, 10, 10)));
    EXPECT_FALSE(platform::PlayEmf(QByteArray("not a picture"), painter, QRectF(0, 0, 10, 10)));
    EXPECT_FALSE(platform::DrawPicture(Picture{}, painter, QRectF(0, 0, 10, 10)));
}
