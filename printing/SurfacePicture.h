#pragma once
// Pictures on the printing surface drawn through the picture fitting of the documents: as large as they
// fit their box without distortion. A picture of no size is reported once through the surface.

namespace platform {
struct Picture;
}

namespace printing {

class Surface;

// Draws the picture into the box (twips of the target, each rounded to a whole twip); with centred,
// (x, y) is the centre of the drawn picture.
void PrintSurfaceImage(Surface& target, const platform::Picture& picture, double x, double y, double width,
                       double height, bool centred);

} // namespace printing
