#include "app/ui/WindowPositions.h"

#include "app/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace app {
namespace {

bool ValidSlot(int slot) {
    return slot >= 0 && slot < WindowSlotCount;
}

int PixelsToTwips(int pixels) {
    return settingsconv::RoundHalfEven(double(pixels) * TwipsPerPixel).value_or(0);
}

int TwipsToPixels(int twips) {
    return settingsconv::RoundHalfEven(double(twips) / TwipsPerPixel).value_or(0);
}

// A damaged or hand-edited store may hold places far off every screen or sizes no screen holds; the
// window is then fitted to the desktop, with its top-left corner on it.
void KeepWithinReach(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableVirtualGeometry();
    if (area.isEmpty())
        return;
    if (window.width() > area.width() || window.height() > area.height())
        window.resize(std::min(window.width(), area.width()), std::min(window.height(), area.height()));
    const QPoint pos = window.pos();
    // Enough of the title bar stays on the desktop to take hold of it.
    const int grip = std::min(100, std::max(window.width(), 1));
    const QPoint reachable(std::clamp(pos.x(), area.left(), area.right() + 1 - grip),
                           std::clamp(pos.y(), area.top(), area.bottom()));
    if (reachable != pos)
        window.move(reachable);
}

} // namespace

void UpdateWinPosTable(ProgramSettings& settings, int slot, const QWidget& window) {
    if (!ValidSlot(slot))
        return;
    const QRect frame = window.frameGeometry();
    WindowPosition& p = settings.WindowPositionTable[slot];
    p.top = PixelsToTwips(frame.y());
    p.left = PixelsToTwips(frame.x());
    p.height = PixelsToTwips(window.height());
    p.width = PixelsToTwips(window.width());
}

void GetWinPos(const ProgramSettings& settings, int slot, QWidget& window) {
    if (!ValidSlot(slot))
        return;
    const WindowPosition& p = settings.WindowPositionTable[slot];
    // move() places the frame and resize() sizes the inside, matching what UpdateWinPosTable stores.
    if (p.top != 0)
        window.move(window.pos().x(), TwipsToPixels(p.top));
    if (p.left != 0)
        window.move(TwipsToPixels(p.left), window.pos().y());
    // A negative size read from a damaged store would hide the window; it keeps its own then.
    if (p.height > 0)
        window.resize(window.width(), TwipsToPixels(p.height));
    if (p.width > 0)
        window.resize(TwipsToPixels(p.width), window.height());
    if (p != WindowPosition{})
        KeepWithinReach(window);
}

} // namespace app
