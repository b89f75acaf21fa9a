// Fuzzes metafile playback: any bytes are played as a Windows metafile and as an enhanced metafile
// into a small image, and their natural size is asked. Nothing may crash, hang or allocate wildly.

#include "platform/Metafile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text in metafiles needs fonts, and fonts need an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::PlayWmf(bytes, painter, QRectF(0, 0, 64, 64));
        platform::PlayEmf(bytes, painter, QRectF(0, 0, 64, 64));
    }
    for (int type : {platform::PictureMetafile, platform::PictureEnhMetafile})
        platform::PictureNaturalSize(platform::Picture{type, bytes});
    return 0;
}
