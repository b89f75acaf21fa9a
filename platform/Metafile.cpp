/*
 * Measures and draws stored pictures by choosing a route from the picture's type. Sizes come out
 * in twips, from the header for metafiles and from the pixel count for bitmaps and icons. Drawing
 * hands metafiles to their players and lets Qt decode the rest. Empty, unknown or unreadable
 * pictures give a zero size or false.
 */
#include "platform/Metafile.h"

#include "platform/MetafilePlayer.h"
#include "platform/Twips.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace platform {
namespace {

// The view points into the array without copying, so the array must outlive it and stay unchanged.
metafile::Bytes View(const QByteArray& bytes) {
    return {reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()};
}

QSize ImagePixels(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks for the size without decoding the image; the full decode below is for formats that
    // cannot tell it in advance.
    QSize size = reader.size();
    if (!size.isValid()) {
        const QImage image = reader.read();
        size = image.size();
    }
    return size.isValid() ? size : QSize();
}

// An icon file's first image, from its directory: a side of 0 means 256.
QSize IconPixels(const QByteArray& bytes) {
    const metafile::Bytes b = View(bytes);
    // The directory header takes 6 bytes and its first entry 16; the image count is at 4.
    if (!b.Has(0, 6 + 16) || b.U16(4) == 0)
        return {};
    const int w = b.U8(6), h = b.U8(7);
    return QSize(w == 0 ? 256 : w, h == 0 ? 256 : h);
}

} // namespace

QSizeF PictureNaturalSize(const Picture& picture) {
    if (picture.IsEmpty())
        return QSizeF(0, 0);
    const metafile::Bytes b = View(picture.bytes);
    switch (picture.type) {
    case PictureMetafile: {
        const auto header = metafile::ReadWmfHeader(b);
        if (!header)
            return QSizeF(0, 0);
        if (header->placeable) {
            if (header->unitsPerInch == 0)
                return QSizeF(0, 0);
            // 1440 twips make an inch: 2000 units at 1000 to the inch are 2880 twips. The absolute
            // values below allow for flipped bounds.
            const double k = 1440.0 / header->unitsPerInch;
            return QSizeF(std::abs(header->bounds.width()) * k, std::abs(header->bounds.height()) * k);
        }
        const auto extent = metafile::WmfWindowExtent(b);
        return extent ? *extent : QSizeF(0, 0);
    }
    case PictureEnhMetafile: {
        const auto header = metafile::ReadEmfHeader(b);
        if (!header)
            return QSizeF(0, 0);
        // The frame is in 0.01 mm, 2540 to the inch, so a width of 5080 gives 2880 twips.
        const double k = 1440.0 / 2540.0;
        return QSizeF(std::abs(header->frame.width()) * k, std::abs(header->frame.height()) * k);
    }
    case PictureBitmap:
    case PictureIcon: {
        QSize pixels = picture.type == PictureIcon ? IconPixels(picture.bytes) : ImagePixels(picture.bytes);
        // Icon data without a readable directory may still be an image Qt recognises.
        if (!pixels.isValid())
            pixels = ImagePixels(picture.bytes);
        if (!pixels.isValid())
            return QSizeF(0, 0);
        return QSizeF(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
    }
    default:
        return QSizeF(0, 0);
    }
}

bool DrawPicture(const Picture& picture, QPainter& painter, const QRectF& rect) {
    if (picture.IsEmpty() || !rect.isValid())
        return false;
    switch (picture.type) {
    case PictureMetafile:
        return PlayWmf(picture.bytes, painter, rect);
    case PictureEnhMetafile:
        return PlayEmf(picture.bytes, painter, rect);
    case PictureBitmap:
    case PictureIcon: {
        QImage image;
        if (!image.loadFromData(picture.bytes))
            return false;
        // Saving and restoring keeps the smoothing hint from leaking into the caller's later
        // drawing.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(rect, image);
        painter.restore();
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
