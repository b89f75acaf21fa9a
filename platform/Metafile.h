#pragma once
// Drawing pictures on a QPainter: our own playback of Windows metafiles (WMF) and enhanced metafiles
// (EMF), and bitmaps and icons through QImage; and a picture's natural size in twips.
//
// Playback checks every record against the bytes left and every count against caps, so a damaged or
// hostile file draws what precedes the damage and never more.

#include "platform/Picture.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace platform {

// The size a picture has of itself, in twips: a placeable metafile's bounding box at its units per
// inch, a plain metafile's window extent taken as twips, an enhanced metafile's frame (0.01 mm), a
// bitmap's or icon's pixels at 15 twips each. 0 × 0 when the size can't be known.
QSizeF PictureNaturalSize(const Picture& picture);

// Plays the metafile scaled into rect (painter coordinates), clipped to it. False when the bytes do not
// begin as a metafile of that kind; a damaged body still returns true after drawing what it could.
bool PlayWmf(const QByteArray& bytes, QPainter& painter, const QRectF& rect);
bool PlayEmf(const QByteArray& bytes, QPainter& painter, const QRectF& rect);

// Any picture scaled into rect; false when nothing could be drawn (empty, unknown or unreadable).
bool DrawPicture(const Picture& picture, QPainter& painter, const QRectF& rect);

} // namespace platform
