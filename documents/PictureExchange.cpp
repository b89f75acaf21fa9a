/*
 * Turns picture files and clipboard contents into the picture kinds the editor keeps, and puts a
 * picture back on the clipboard. Metafiles and bitmaps already in BMP form keep their bytes, while
 * other images pass through QImage and BmpBytes, which the file and the clipboard path share.
 * Failure is told by the return value, and the caller's picture or clipboard is changed only after
 * the checks have passed.
 */
#include "documents/PictureExchange.h"

#include "platform/Services.h"

#include <QBuffer>
#include <QImage>

namespace documents {

QByteArray BmpBytes(const QImage& image) {
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // BMP keeps no alpha: flatten onto white as the screen shows it.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    if (image.hasAlphaChannel()) {
        QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < flat.height(); ++y) {
            auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
            const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < flat.width(); ++x) {
                const int a = qAlpha(in[x]);
                // Premultiplied colours already carry their share of alpha, so adding 255 - a
                // gives the mix with white and can't pass 255. Black with a = 128 becomes 127, a
                // mid grey, and a = 0 gives pure white.
                out[x] = qRgb(qRed(in[x]) + 255 - a, qGreen(in[x]) + 255 - a, qBlue(in[x]) + 255 - a);
            }
        }
    } else {
        flat = image.convertToFormat(QImage::Format_RGB32);
    }
    if (!flat.save(&buffer, "BMP"))
        return {};
    return bytes;
}

bool LoadEditorPicture(const QString& path, platform::Picture& picture, QString* error) {
    // Reading into a local picture leaves the caller's one as it was on every failing path.
    platform::Picture loaded;
    if (!platform::LoadPictureFile(path, loaded, error))
        return false;
    if (const QString defect = platform::PictureDefect(loaded); !defect.isEmpty()) {
        if (error)
            *error = defect;
        return false;
    }
    // Bytes that begin with BM are kept as they are; another bitmap format is decoded and written
    // anew as BMP.
    if (loaded.type == platform::PictureBitmap && !loaded.bytes.startsWith("BM")) {
        QImage image;
        if (!image.loadFromData(loaded.bytes)) {
            if (error)
                *error = QStringLiteral("Kuvatiedosto on vioittunut.");
            return false;
        }
        loaded.bytes = BmpBytes(image);
        if (loaded.bytes.isEmpty()) {
            if (error)
                *error = QStringLiteral("Kuvatiedosto on vioittunut.");
            return false;
        }
    }
    picture = loaded;
    return true;
}

std::optional<platform::Picture> PictureFromClipboard(const platform::Clipboard& clipboard) {
    const QByteArray wmf = clipboard.Data(platform::WmfMimeType);
    // The bytes must also be of the type the MIME name promises, or the search goes on to the next
    // kind.
    if (!wmf.isEmpty() && platform::DetectPictureType(wmf) == platform::PictureMetafile)
        return platform::Picture{platform::PictureMetafile, wmf};
    const QByteArray emf = clipboard.Data(platform::EmfMimeType);
    if (!emf.isEmpty() && platform::DetectPictureType(emf) == platform::PictureEnhMetafile)
        return platform::Picture{platform::PictureEnhMetafile, emf};
    // A null image gives empty bytes and so ends in nullopt.
    const QByteArray bmp = BmpBytes(clipboard.Image());
    if (!bmp.isEmpty())
        return platform::Picture{platform::PictureBitmap, bmp};
    return std::nullopt;
}

bool PictureToClipboard(const platform::Picture& picture, platform::Clipboard& clipboard) {
    if (picture.IsEmpty())
        return false;
    switch (picture.type) {
    case platform::PictureMetafile:
        clipboard.Clear();
        clipboard.SetData(platform::WmfMimeType, picture.bytes);
        return true;
    case platform::PictureEnhMetafile:
        clipboard.Clear();
        clipboard.SetData(platform::EmfMimeType, picture.bytes);
        return true;
    default: {
        QImage image;
        // Decoding comes before Clear, so unreadable bytes leave the clipboard's old content in
        // place.
        if (!image.loadFromData(picture.bytes))
            return false;
        clipboard.Clear();
        clipboard.SetImage(image);
        return true;
    }
    }
}

} // namespace documents
