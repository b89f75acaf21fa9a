/*
 * Works out one scale for both directions, the smaller of the two that would fill the box, and
 * hands the resulting rectangle to a PictureTarget. The other entry points all end in the
 * PrintImage that takes a holder size.
 */
#include "documents/PictureFitting.h"

#include "platform/Metafile.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace documents {
namespace {

// Nearest 32-bit integer, halves to even; values beyond the range are clamped.
qint32 RoundToInt32(double v) {
    // NaN and infinity become 0, so such a size ends as ZeroSize in PrintImage.
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding mode rounds halves to even
    // The range is tested before the cast, because converting a double outside it is undefined.
    if (r >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (r <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(r);
}

} // namespace

void PainterPictureTarget::PaintPicture(const platform::Picture& picture, double x, double y, double width,
                                        double height) {
    platform::DrawPicture(picture, painter, QRectF(x, y, width, height));
}

PrintImageResult PrintImage(const platform::Picture& picture, PictureTarget& target, int X, int Y, int W, int H,
                            bool centerFlag) {
    return PrintImage(picture, platform::PictureNaturalSize(picture), target, X, Y, W, H, centerFlag);
}

PrintImageResult PrintImage(const platform::Picture& picture, QSizeF holderSize, PictureTarget& target, int X,
                            int Y, int W, int H, bool centerFlag) {
    if (picture.IsEmpty())
        return PrintImageResult::Empty;
    const qint32 w = RoundToInt32(holderSize.width());
    const qint32 h = RoundToInt32(holderSize.height());
    // This also keeps the divisions below from dividing by zero.
    if (w == 0 || h == 0)
        return PrintImageResult::ZeroSize;
    const float sx = float(W) / float(w);
    const float sy = float(H) / float(h);
    // A 2000 × 1000 picture in a 1000 × 800 box gives 0.5 and 0.8; 0.5 wins and it is painted 1000
    // × 500.
    const float s = sx < sy ? sx : sy;
    double x = X, y = Y;
    if (centerFlag) {
        // Half the scaled size is taken off the centre: with that picture centred on (600, 400)
        // the corner is (100, 150).
        x = RoundToInt32(X - double(s) * 0.5 * w);
        y = RoundToInt32(Y - double(s) * 0.5 * h);
    }
    target.PaintPicture(picture, x, y, double(s) * w, double(s) * h);
    return PrintImageResult::Drawn;
}

PrintImageResult FitPicture(const platform::Picture& picture, PictureTarget& target, double innerWidth,
                            double innerHeight) {
    // The limit applies before rounding, so 9.6 draws nothing although it would round to 10.
    if (innerHeight < 10 || innerWidth < 10)
        return PrintImageResult::Empty;
    return PrintImage(picture, target, 0, 0, RoundToInt32(innerWidth), RoundToInt32(innerHeight), false);
}

} // namespace documents
