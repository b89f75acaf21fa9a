#pragma once
// Pictures in and out of the picture editor: files opened, and the clipboard both ways. Bitmaps that
// are not BMP (JPEG, GIF, PNG) and clipboard images become BMP bytes, the bitmap kind pictures keep.

#include "platform/Picture.h"

#include <QString>

#include <optional>

class QImage;

namespace platform {
class Clipboard;
}

namespace documents {

// A picture file as the editor keeps it; false with a Finnish reason when it can't be read.
bool LoadEditorPicture(const QString& path, platform::Picture& picture, QString* error);

// The clipboard's picture: a metafile, then an enhanced metafile, then an image; nullopt when it
// holds none.
std::optional<platform::Picture> PictureFromClipboard(const platform::Clipboard& clipboard);

// Puts the picture on the emptied clipboard in its own kind; false (clipboard untouched) when there is
// no picture or its bytes can't be read.
bool PictureToClipboard(const platform::Picture& picture, platform::Clipboard& clipboard);

// BMP file bytes of an image; empty for a null image.
QByteArray BmpBytes(const QImage& image);

} // namespace documents
