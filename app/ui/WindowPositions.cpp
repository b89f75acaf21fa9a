#include "app/ui/WindowPositions.h"

#include "app/Settings.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace app {
namespace {

bool ValidSlot(int slot) {
    return slot >= 0 && slot < WindowSlotCount;
}

using platform::PixelsToTwips;

// Stored twips are rounded to the nearest pixel, halves to even.
int TwipsToPixels(int twips) {
    return settingsconv::RoundHalfEven(double(twips) / platform::TwipsPerPixel).value_or(0);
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
    // Enough of the title bar stays on the desktop to take hold of it. The place is the window's inside,
    // so its title bar lies above it: the frame's own height once it is shown, else the style's.
    const QRect inside = window.geometry();
    const int grip = std::min(100, std::max(window.width(), 1));
    int titleBar = 0;
    if (window.isWindow()) {
        titleBar = window.isVisible()
                       ? inside.top() - window.frameGeometry().top()
                       : window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    }
    const int top = area.top() + std::max(titleBar, 0);
    const QPoint reachable(std::clamp(inside.x(), area.left(), area.right() + 1 - grip),
                           std::clamp(inside.y(), top, std::max(top, area.bottom())));
    if (reachable != inside.topLeft())
        window.move(window.pos() + (reachable - inside.topLeft()));
}

} // namespace

// The place stored and the place applied are both the window's inside: the frame does not exist yet
// when a window takes its place back, so a frame position would creep by the title bar on every start.
void UpdateWinPosTable(ProgramSettings& settings, int slot, const QWidget& window) {
    if (!ValidSlot(slot))
        return;
    const QRect inside = window.geometry();
    WindowPosition& p = settings.WindowPositionTable[slot];
    p.top = PixelsToTwips(inside.y());
    p.left = PixelsToTwips(inside.x());
    p.height = PixelsToTwips(window.height());
    p.width = PixelsToTwips(window.width());
}

void GetWinPos(const ProgramSettings& settings, int slot, QWidget& window) {
    if (!ValidSlot(slot))
        return;
    const WindowPosition& p = settings.WindowPositionTable[slot];
    if (p == WindowPosition{})
        return;
    QRect inside = window.geometry();
    if (p.top != 0)
        inside.moveTop(TwipsToPixels(p.top));
    if (p.left != 0)
        inside.moveLeft(TwipsToPixels(p.left));
    // A negative size read from a damaged store would hide the window; it keeps its own then.
    if (p.height > 0)
        inside.setHeight(TwipsToPixels(p.height));
    if (p.width > 0)
        inside.setWidth(TwipsToPixels(p.width));
    window.setGeometry(inside);
    KeepWithinReach(window);
}

QRect FirstStartGeometry(const QSize& designed, const QSize& chrome, const QRect& available,
                         const QMargins& frame) {
    const QSize smallest(800, 600);
    const QSize room = (available - frame).size().expandedTo(QSize(1, 1));
    const QSize size = (designed + chrome).expandedTo(smallest).boundedTo(room);
    const QRect inside = available - frame;
    return QRect(inside.left() + (room.width() - size.width()) / 2,
                 inside.top() + (room.height() - size.height()) / 2, size.width(), size.height());
}

} // namespace app
