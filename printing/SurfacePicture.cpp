/*
 * Passes a picture and its box, rounded to whole twips, to the picture fitting, which paints back
 * onto the surface through a small adapter. A ZeroSize result becomes a message kept by that
 * surface.
 */
#include "printing/SurfacePicture.h"

#include "documents/PictureFitting.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"

namespace printing {

namespace {

// The picture fitting draws through the surface, cut at the surface's clip.
class SurfacePictures : public documents::PictureTarget {
public:
    explicit SurfacePictures(Surface& s) : surface(s) {}
    void PaintPicture(const platform::Picture& picture, double x, double y, double width,
                      double height) override {
        surface.PaintPicture(picture, x, y, width, height);
    }

private:
    // Held by reference: the adapter lives for one PrintSurfaceImage call and must not outlive the
    // surface.
    Surface& surface;
};

} // namespace

void PrintSurfaceImage(Surface& target, const platform::Picture& picture, double x, double y, double width,
                       double height, bool centred) {
    SurfacePictures pictures(target);
    if (documents::PrintImage(picture, pictures, RoundTwips(x), RoundTwips(y), RoundTwips(width),
                              RoundTwips(height), centred) == documents::PrintImageResult::ZeroSize)
        target.ReportMessage(documents::InvalidPictureMessage);
}

} // namespace printing
