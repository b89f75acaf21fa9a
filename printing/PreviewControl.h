#pragma once
// The preview's paging, zoom and pan: which page of the table is shown, the zoom (the drawing scale of
// the page) and the visible part of the page, with the status texts. The window draws the page laid
// out at scale 1.0 under a transform of the zoom and this origin.

#include <QString>

#include <functional>

namespace printing {

inline const QString PreviewCaptionSuffix = QStringLiteral(" (Esikatselu)");

// "Sivu 1 (12)".
QString PreviewPageText(int page, int pageCount);
// The zoom in percent as a Finnish machine shows it: YScale × 100 as a single-precision number at 7
// significant digits, its integer part (110 for 1.1025), whatever the locale.
QString ZoomPercentText(float yScale);
// "Suurennos 110%".
QString PreviewZoomText(float yScale);

// A kept zoom the preview opens at; one outside (0.2, 5.25] opens at 1.0.
float OpeningZoom(float previewScale);

class PreviewControl {
public:
    int PreviewPage = 0; // 0 until the first display
    int PreviewPageCount = 0;
    float XScale = 1.0f;
    float YScale = 1.0f;
    // The visible part's left and top, in the surface's units (twips of the zoomed page).
    double Left = 0;
    double Top = 0;
    // The drag pan: where the button went down and whether the next press starts a drag.
    double PanStartX = 0;
    double PanStartY = 0;
    bool PanReady = true;

    // Clears the surface and draws the current page.
    std::function<void()> redraw;
    // The status bar's texts changed.
    std::function<void()> statusChanged;

    // Flag 0 redraws, 1 next page, 2 previous, 3 last, 4 first; false when nothing happened (no
    // redraw either).
    bool PrintPreviewPage(int flag);
    // Mode 0 the first display at the kept zoom, 1 out, 2 in, 10 to 14 the presets 400 %, 200 %,
    // 100 %, 75 % and 50 %.
    void ZoomPreview(int mode, float previewScale = 1.0f);
    // Mode 1 right, 2 left, 3 up, 4 down; width and height of the visible part in its units.
    void MovePreview(int mode, double width, double height);
    // A mouse button down and up at a position in the surface's units: the page moves on release.
    void PanPress(double x, double y);
    void PanRelease(double x, double y);

    QString PageText() const { return PreviewPageText(PreviewPage, PreviewPageCount); }
    QString ZoomText() const { return PreviewZoomText(YScale); }

private:
    void UpdateStatusBar();
    void Redraw();
};

} // namespace printing
