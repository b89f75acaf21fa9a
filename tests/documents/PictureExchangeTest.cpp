/*
 * Feeds LoadEditorPicture files built byte by byte and checks that each unusable one is refused
 * with the right message. Le16 and Le32 supply the little-endian header fields, and the bytes go
 * through a temporary directory because the loader takes a path. Damaged files and well-formed but
 * empty ones have different messages, so the table pairs each file with its own. A last, sound
 * metafile guards against a loader that refuses everything.
 */
#include "documents/PictureExchange.h"
#include "support/MetafileBuilder.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray Le32(quint32 v) {
    QByteArray b(4, '\0');
    // Writes four bytes in the same order on any host, so the buffer must already have its full
    // size.
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace

TEST(PictureExchange, PicturesThatCantBeDrawnAreRefusedWithTheirReason) {
    // A bitmap header claiming 2^31 x 2^31 pixels.
    const QByteArray hugeBmp = "BM" + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(0x80000000u) +
                               Le32(0x80000000u) + Le16(1) + Le16(24) + QByteArray(24, '\0');
    // An enhanced metafile cut off inside its 88-byte header.
    const QByteArray cutEmf =
        Le32(1) + Le32(88) + QByteArray(32, '\0') + Le32(0x464D4520u) + QByteArray(16, '\0');
    // A placeable metafile: its headers and not one record.
    const QByteArray emptyWmf =
        Le32(0x9AC6CDD7u) + QByteArray(18, '\0') + Le16(1) + Le16(9) + Le16(0x0300) + QByteArray(12, '\0');
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {{"iso.bmp", hugeBmp, "Kuvatiedosto on vioittunut."},
                 {"katkennut.emf", cutEmf, "Kuvatiedosto on vioittunut."},
                 {"tyhja.wmf", emptyWmf, "Kuvassa ei ole piirrettävää."}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        testsupport::WriteBytes(path, c.bytes);
        // Filled beforehand so that a failed load which clears or overwrites the caller's picture
        // is noticed below.
        platform::Picture picture{platform::PictureBitmap, "ennallaan"};
        QString error;
        EXPECT_FALSE(documents::LoadEditorPicture(path, picture, &error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
        EXPECT_EQ(picture, (platform::Picture{platform::PictureBitmap, "ennallaan"})) << c.name;
    }
    // A sound metafile with one record still loads.
    const QString sound = dir.filePath("hyva.wmf");
    testsupport::WriteBytes(sound, testsupport::WmfBuilder(QRect(0, 0, 100, 100), 1440).Finish());
    platform::Picture picture;
    QString error;
    EXPECT_TRUE(documents::LoadEditorPicture(sound, picture, &error)) << error.toStdString();
}
