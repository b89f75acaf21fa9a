#pragma once
// A picture as the project file and the settings keep it: its type code and the exact bytes of its file.

#include <QByteArray>
#include <QString>

namespace platform {

enum PictureTypeCode {
    PictureNone = 0,
    PictureBitmap = 1,
    PictureMetafile = 2,
    PictureIcon = 3,
    PictureEnhMetafile = 4
};

struct Picture {
    int type = PictureNone;
    QByteArray bytes;
    bool IsEmpty() const { return type == PictureNone || bytes.isEmpty(); }
    bool operator==(const Picture&) const = default;
};

// The type a file's bytes hold, from their signature; PictureNone when they are no picture we know.
int DetectPictureType(const QByteArray& bytes);

// Reads a picture file (bitmap, JPEG, GIF, PNG, metafile, icon, enhanced metafile) keeping its bytes.
// False with a Finnish reason when the file can't be read or is no picture.
bool LoadPictureFile(const QString& path, Picture& picture, QString* error = nullptr);

// Why a picture's bytes can't be drawn, as a Finnish sentence; empty when they can: a bitmap whose
// header claims more pixels than can be held, an enhanced metafile cut off inside its header, a metafile
// without a single record.
QString PictureDefect(const Picture& picture);

constexpr qint64 MaxPictureBytes = 64LL * 1024 * 1024;
// More pixels than this are no picture of a project (and more than a bitmap in memory may hold).
constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;

} // namespace platform
