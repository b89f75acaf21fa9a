/*
 * Keeps the preview's page number, zoom and origin and announces changes through two callbacks.
 * Paging, zooming and panning first change that state and then go through PrintPreviewPage, which
 * updates the status bar before it redraws; a page turn that can't be made or an unknown mode
 * triggers neither. Zoom mode 0 must come first, since it takes the page from 0 to 1.
 */
#include "printing/PreviewControl.h"

#include "printing/Rounding.h"

namespace printing {

QString PreviewPageText(int page, int pageCount) {
    return QStringLiteral("Sivu %1 (%2)").arg(page).arg(pageCount);
}

QString ZoomPercentText(float yScale) {
    const float percent = yScale * 100.0f;
    // Written with 7 significant digits and a decimal comma, then read back up to the comma.
    const QString written = QString::number(double(percent), 'g', 7);
    qsizetype end = 0;
    if (end < written.size() && written[end] == QLatin1Char('-'))
        ++end;
    while (end < written.size() && written[end].isDigit())
        ++end;
    const QString digits = written.left(end);
    // In exponent form the leading digits are not the whole number (1e+07 would read as 1), so the
    // value itself is truncated instead.
    if (written.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return QString::number(qint64(percent));
    return digits.isEmpty() || digits == u"-" ? QStringLiteral("0") : QString::number(digits.toLongLong());
}

QString PreviewZoomText(float yScale) {
    return QStringLiteral("Suurennos ") + ZoomPercentText(yScale) + QLatin1Char('%');
}

float OpeningZoom(float previewScale) {
    // A zoom-in step starts below 5.0 and multiplies by 1.05, so 5.25 is the largest zoom it can
    // leave behind; NaN fails the test and opens at 1.0.
    return previewScale > 0.2f && previewScale <= 5.25f ? previewScale : 1.0f;
}

void PreviewControl::UpdateStatusBar() {
    if (statusChanged)
        statusChanged();
}

void PreviewControl::Redraw() {
    if (redraw)
        redraw();
}

bool PreviewControl::PrintPreviewPage(int flag) {
    switch (flag) {
    case 0:
        break;
    case 1:
        if (PreviewPage >= PreviewPageCount)
            return false;
        ++PreviewPage;
        break;
    case 2:
        if (PreviewPage < 2)
            return false;
        --PreviewPage;
        break;
    case 3:
        if (PreviewPage == PreviewPageCount)
            return false;
        PreviewPage = PreviewPageCount;
        break;
    case 4:
        if (PreviewPage == 1)
            return false;
        PreviewPage = 1;
        break;
    default:
        return false;
    }
    UpdateStatusBar();
    Redraw();
    return true;
}

void PreviewControl::ZoomPreview(int mode, float previewScale) {
    // The factors are applied in double precision and kept in single, step by step.
    const auto times = [](float scale, double factor) { return float(double(scale) * factor); };
    switch (mode) {
    case 0:
        XScale = YScale = OpeningZoom(previewScale);
        PreviewPage = 1;
        break;
    case 1:
        // The limit is tested before the step, so the last step may pass it: 0.205 becomes about
        // 0.195 and then stays there.
        if (XScale > 0.2f)
            XScale = times(XScale, 0.95);
        if (YScale > 0.2f)
            YScale = times(YScale, 0.95);
        break;
    case 2:
        if (XScale < 5.0f)
            XScale = times(XScale, 1.05);
        if (YScale < 5.0f)
            YScale = times(YScale, 1.05);
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: {
        static constexpr float presets[] = {4.0f, 2.0f, 1.0f, 0.75f, 0.5f};
        XScale = YScale = presets[mode - 10];
        break;
    }
    default:
        return;
    }
    PrintPreviewPage(0);
}

void PreviewControl::MovePreview(int mode, double width, double height) {
    const int l = RoundTwips(Left);
    const int t = RoundTwips(Top);
    const int w = RoundTwips(width);
    const int h = RoundTwips(height);
    switch (mode) {
    case 1:
        // Sideways moves are a twelfth of the view and vertical ones a sixth: in a view of 12000
        // by 12000, 1000 against 2000.
        Left = l + w / 12.0;
        break;
    case 2:
        Left = l - w / 12.0;
        break;
    case 3:
        Top = t - h / 6.0;
        break;
    case 4:
        Top = t + h / 6.0;
        break;
    default:
        return;
    }
    PrintPreviewPage(0);
}

void PreviewControl::PanPress(double x, double y) {
    if (!PanReady)
        return;
    PanStartX = x;
    PanStartY = y;
    PanReady = false;
}

void PreviewControl::PanRelease(double x, double y) {
    // A release with no press before it is ignored, as the start point would be stale.
    if (PanReady)
        return;
    PanReady = true;
    // The origin moves against the drag so that the page follows the pointer: Left 1000, pressed
    // at 500 and released at 800, becomes 700.
    Left = Left - x + PanStartX;
    Top = Top - y + PanStartY;
    PrintPreviewPage(0);
}

} // namespace printing
