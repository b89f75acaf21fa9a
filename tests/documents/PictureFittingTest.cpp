/*
 * Checks how pictures are scaled into a box and where they are placed. Most tests draw a generated
 * metafile into a RecordingPictureTarget, which keeps the position and size of each draw call, so
 * no pixels are needed. The last test uses a real painter to prove that those coordinates come out
 * as twips on the image.
 */
#include "documents/PictureFitting.h"

#include "support/MetafileBuilder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using documents::PrintImage;
using documents::PrintImageResult;
using documents::RecordingPictureTarget;

namespace {

// A placeable metafile of the natural size given in twips.
platform::Picture PictureOf(int widthTwips, int heightTwips) {
    // With 1440 units to the inch one unit is one twip, so the rectangle's sides are the natural
    // size.
    return {platform::PictureMetafile, testsupport::WmfBuilder(QRect(0, 0, widthTwips, heightTwips), 1440).Finish()};
}

} // namespace

TEST(PrintImage, FitsWithoutDistortion) {
    struct Case {
        int pw, ph, X, Y, W, H;
        bool center;
        double x, y, w, h;
    };
    // The smaller of W / pw and H / ph scales both sides: 10000 x 4000 into 5000 x 1000 takes
    // min(0.5, 0.25) and gives 2500 x 1000. When center is set, X and Y name the middle of the
    // picture: 3000 - 2000 / 2 = 2000. In the last case 0 - 500.5 goes to the even -500.
    const Case cases[] = {
        {2000, 1000, 0, 0, 5000, 1000, false, 0, 0, 2000, 1000},
        {2000, 1000, 3000, 500, 5000, 1000, true, 2000, 0, 2000, 1000},
        {10000, 4000, 10, 20, 5000, 1000, false, 10, 20, 2500, 1000},
        {500, 250, 0, 0, 5000, 1000, false, 0, 0, 2000, 1000}, // enlarged
        {1001, 500, 0, 0, 1001, 2000, true, -500, -250, 1001, 500}, // halves to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " into " << c.W << "x" << c.H);
        RecordingPictureTarget target;
        EXPECT_EQ(PrintImage(PictureOf(c.pw, c.ph), target, c.X, c.Y, c.W, c.H, c.center), PrintImageResult::Drawn);
        ASSERT_EQ(target.calls.size(), 1);
        EXPECT_DOUBLE_EQ(target.calls[0].x, c.x);
        EXPECT_DOUBLE_EQ(target.calls[0].y, c.y);
        EXPECT_NEAR(target.calls[0].width, c.w, 1e-3);
        EXPECT_NEAR(target.calls[0].height, c.h, 1e-3);
    }
}

TEST(PrintImage, EmptyAndZeroSizeDrawNothing) {
    RecordingPictureTarget target;
    EXPECT_EQ(PrintImage(platform::Picture{}, target, 0, 0, 100, 100, false), PrintImageResult::Empty);
    const platform::Picture picture = PictureOf(2000, 1000);
    // The size is passed in here instead of being read from the picture. Even 0.5 counts as zero,
    // which agrees with halves going to even; rounding up would make it 1.
    EXPECT_EQ(PrintImage(picture, QSizeF(0.4, 1000), target, 0, 0, 100, 100, false), PrintImageResult::ZeroSize);
    EXPECT_EQ(PrintImage(picture, QSizeF(1000, 0.5), target, 0, 0, 100, 100, false), PrintImageResult::ZeroSize);
    // A plain metafile that sets no window has no size of its own.
    const platform::Picture plain{platform::PictureMetafile, testsupport::WmfBuilder(QRect(), 0).Finish()};
    EXPECT_EQ(PrintImage(plain, target, 0, 0, 100, 100, false), PrintImageResult::ZeroSize);
    EXPECT_TRUE(target.calls.isEmpty());
}

TEST(FitPicture, FillsTheInsideAtItsTopLeftCorner) {
    RecordingPictureTarget target;
    EXPECT_EQ(documents::FitPicture(PictureOf(2000, 1000), target, 7560, 4800), PrintImageResult::Drawn);
    ASSERT_EQ(target.calls.size(), 1);
    EXPECT_EQ(target.calls[0].x, 0);
    EXPECT_EQ(target.calls[0].y, 0);
    // min(7560 / 2000, 4800 / 1000) = 3.78, so the width is filled and the height becomes 3780.
    EXPECT_NEAR(target.calls[0].width, 7560, 1e-3);
    EXPECT_NEAR(target.calls[0].height, 3780, 1e-3);
    // Under 10 twips either way nothing is drawn.
    EXPECT_EQ(documents::FitPicture(PictureOf(2000, 1000), target, 9, 4800), PrintImageResult::Empty);
    EXPECT_EQ(target.calls.size(), 1);
}

TEST(PainterPictureTarget, DrawsInTwips) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // 15 twips to a pixel, so the 100-pixel image is 1500 twips wide.
    painter.scale(1.0 / 15, 1.0 / 15);
    documents::PainterPictureTarget target(painter);
    testsupport::WmfBuilder w(QRect(0, 0, 1440, 1440));
    // Metafile objects take slots in order of creation: the pen is 0 and the brush 1. Creating
    // them in another order would make the Select calls pick the wrong one.
    w.WindowOrg(0, 0).WindowExt(10, 10).Pen(5, 0, 0).Select(0).Brush(testsupport::Rgb(255, 0, 0)).Select(1);
    w.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(PrintImage({platform::PictureMetafile, w.Finish()}, target, 0, 0, 750, 1500, false),
              PrintImageResult::Drawn);
    painter.end();
    // The square picture fits 750 x 1500 as 750 x 750 twips, or 50 x 50 pixels. Pixel 25 lies
    // inside it and pixel 75 to its right.
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(75, 25), QColor(Qt::white));
}
