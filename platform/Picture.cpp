/*
 * Recognises a picture by its leading bytes, loads one from disk under a size cap, and judges
 * whether stored bytes can be drawn. Loading runs the signature check but not the deeper defect
 * check, so a picture can load and still have a defect reported later. Both paths read multi-byte
 * fields through the same little-endian helpers.
 */
#include "platform/Picture.h"

#include "platform/FileErrors.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace platform {
namespace {

// A field that runs past the end reads as 0, so short data fails the non-zero comparisons below
// without a length check at each one.
quint32 Le32(const QByteArray& b, int at) {
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}
quint16 Le16(const QByteArray& b, int at) {
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

} // namespace

int DetectPictureType(const QByteArray& b) {
    if (b.size() < 4)
        return PictureNone;
    if (b.startsWith("BM") || b.startsWith("\xFF\xD8\xFF") || b.startsWith("GIF87a") ||
        b.startsWith("GIF89a") || b.startsWith("\x89PNG"))
        return PictureBitmap;
    if (Le32(b, 0) == 0x9AC6CDD7u) // placeable metafile
        return PictureMetafile;
    // A plain metafile header: type 1 (memory) or 2 (disk), header size 9 words.
    if ((Le16(b, 0) == 1 || Le16(b, 0) == 2) && Le16(b, 2) == 9 &&
        (Le16(b, 4) == 0x0100 || Le16(b, 4) == 0x0300))
        return PictureMetafile;
    // An enhanced metafile starts 01 00 00 00, so its second word is 0 and the plain metafile test
    // above, which wants 9 there, has let it pass.
    if (Le32(b, 0) == 1 && Le32(b, 40) == 0x464D4520u) // EMR_HEADER with " EMF"
        return PictureEnhMetafile;
    // The count must be at least 1; in a file of 4 or 5 bytes it reads as 0 and the answer is no
    // picture.
    if (Le16(b, 0) == 0 && (Le16(b, 2) == 1 || Le16(b, 2) == 2) && Le16(b, 4) > 0)
        return PictureIcon;
    return PictureNone;
}

QString PictureDefect(const Picture& picture) {
    const QByteArray& b = picture.bytes;
    const QString damaged = QStringLiteral("Kuvatiedosto on vioittunut.");
    switch (picture.type) {
    case PictureBitmap:
    case PictureIcon: {
        QBuffer buffer;
        buffer.setData(b);
        QImageReader reader(&buffer);
        // The size comes from the header, so an oversized picture is refused before its pixels are
        // decoded. 10000 x 10000 gives 100000000, above the limit of 67108864; the product is
        // taken in 64 bits so that it can't overflow.
        const QSize size = reader.size();
        if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels)
            return QStringLiteral("Kuva on liian suuri.");
        QImage image;
        if (!image.loadFromData(b) || image.isNull())
            return damaged;
        return {};
    }
    case PictureMetafile: {
        // A placeable metafile puts 22 bytes of its own before the standard header.
        const int start = Le32(b, 0) == 0x9AC6CDD7u ? 22 : 0;
        // The metafile header of 9 words, then at least one record of at least 3 words.
        if (b.size() < start + 18 || Le16(b, start + 2) != 9)
            return damaged;
        // Record sizes count 16-bit words, so 3 words are the 6 bytes added here: a plain metafile
        // needs at least 24 bytes, a placeable one 46.
        if (b.size() < start + 18 + 6 || Le32(b, start + 18) < 3)
            return QStringLiteral("Kuvassa ei ole piirrettävää.");
        return {};
    }
    case PictureEnhMetafile: {
        constexpr int HeaderBytes = 88;
        const quint32 headerSize = Le32(b, 4);
        if (b.size() < HeaderBytes || headerSize < HeaderBytes || headerSize > quint32(b.size()))
            return damaged;
        return {};
    }
    default:
        return QStringLiteral("Tiedosto ei ole tunnettu kuva.");
    }
}

// The caller's picture is written after both the read and the type check succeed, so a failure
// leaves its former content in place.
bool LoadPictureFile(const QString& path, Picture& picture, QString* error) {
    QByteArray bytes;
    QString reason;
    FileReadProblem problem = FileReadProblem::None;
    if (!ReadFileCapped(path, MaxPictureBytes, bytes, &reason, &problem)) {
        if (error)
            *error = problem == FileReadProblem::NotFound   ? QStringLiteral("Tiedostoa ei löydy.")
                     : problem == FileReadProblem::TooLarge ? QStringLiteral("Kuvatiedosto on liian suuri.")
                                                            : ReasonSentence(reason);
        return false;
    }
    const int type = DetectPictureType(bytes);
    if (type == PictureNone) {
        if (error)
            *error = QStringLiteral("Tiedosto ei ole tunnettu kuva.");
        return false;
    }
    picture.type = type;
    picture.bytes = bytes;
    return true;
}

} // namespace platform
