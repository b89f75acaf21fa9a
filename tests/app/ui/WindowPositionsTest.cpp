#include "app/ui/WindowPositions.h"
#include "app/MenuItems.h"
#include "app/ui/StartedProgram.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

using namespace app;
using testsupport::MdiArea;

TEST(WindowPositions, StoreAndApplyRoundTripInTwips) {
    ProgramSettings settings;
    QWidget window;
    window.move(40, 30);
    window.resize(640, 480);
    UpdateWinPosTable(settings, SlotRowEditor, window);
    // The inside is stored and applied, so a window comes back where it was, start after start.
    const QRect inside = window.geometry();
    EXPECT_EQ(settings.WindowPositionTable[SlotRowEditor],
              (WindowPosition{inside.y() * 15, inside.x() * 15, 480 * 15, 640 * 15}));

    QWidget other;
    other.move(5, 5);
    other.resize(100, 100);
    GetWinPos(settings, SlotRowEditor, other);
    EXPECT_EQ(other.geometry(), window.geometry());
    UpdateWinPosTable(settings, SlotRowEditor, other);
    GetWinPos(settings, SlotRowEditor, other);
    EXPECT_EQ(other.geometry(), window.geometry());
}

TEST(WindowPositions, ZerosAndBadSlotsLeaveTheWindowsOwnValues) {
    ProgramSettings settings;
    settings.WindowPositionTable[SlotMainWindow] = {1500, 0, 0, 9000};
    QWidget window;
    window.move(20, 10);
    window.resize(300, 200);
    GetWinPos(settings, SlotMainWindow, window);
    EXPECT_EQ(window.pos(), QPoint(20, 100));
    EXPECT_EQ(window.size(), QSize(600, 200));

    // Twips that fall between pixels go to the nearest one: 337 is 22.47 px, 353 is 23.53 px.
    settings.WindowPositionTable[SlotPreview] = {0, 0, 337, 353};
    GetWinPos(settings, SlotPreview, window);
    EXPECT_EQ(window.size(), QSize(24, 22));

    const ProgramSettings before = settings;
    UpdateWinPosTable(settings, 14, window);
    UpdateWinPosTable(settings, -1, window);
    EXPECT_EQ(settings.WindowPositionTable, before.WindowPositionTable);
    settings.WindowPositionTable[SlotMainWindow] = {3000, 3000, 3000, 3000};
    GetWinPos(settings, 14, window);
    EXPECT_EQ(window.size(), QSize(24, 22));
}

TEST(WindowPositions, DamagedValuesKeepTheWindowWithinReach) {
    // A hand-edited or damaged store must not put the window off every screen or make it huge.
    const QRect area = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    const WindowPosition cases[] = {{2000000000, -2000000000, 2000000000, 2000000000},
                                    {-2000000000, 2000000000, 1500, 1500}};
    for (const WindowPosition& p : cases) {
        ProgramSettings settings;
        settings.WindowPositionTable[SlotMainWindow] = p;
        QWidget window;
        GetWinPos(settings, SlotMainWindow, window);
        EXPECT_LE(window.width(), area.width());
        EXPECT_LE(window.height(), area.height());
        EXPECT_TRUE(area.contains(window.pos())) << window.pos().x() << "," << window.pos().y();
    }
}

TEST(WindowPositions, AStoredPlaceAtTheScreensTopKeepsTheTitleBarOnIt) {
    // The place is the inside: stored at the very top, the title bar above it would be off the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    ProgramSettings settings;
    settings.WindowPositionTable[SlotRequirementBaseList] = {(area.top() + 1) * 15, (area.left() + 1) * 15,
                                                             3000, 3000};
    QWidget window;
    GetWinPos(settings, SlotRequirementBaseList, window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    ASSERT_GT(titleBar, 1);
    EXPECT_EQ(window.geometry().top(), area.top() + titleBar);
    EXPECT_EQ(window.geometry().left(), area.left() + 1);
}

TEST(WindowPositions, FirstStartSizeHoldsTheDesignWithinTheAvailableArea) {
    const QSize designed(633, 566);
    const QSize chrome(12, 130);
    const QMargins frame(4, 26, 4, 4);
    const struct {
        QRect available;
        QRect expected;
    } cases[] = {
        // Room for the design and the bars, centred.
        {QRect(0, 0, 1280, 1024), QRect(240, 175, 800, 696)},
        {QRect(100, 30, 1280, 994), QRect(340, 190, 800, 696)},
        // A low screen: as high as it allows, frame included.
        {QRect(0, 0, 1024, 600), QRect(112, 26, 800, 570)},
        {QRect(0, 0, 640, 480), QRect(4, 26, 632, 450)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstStartGeometry(designed, chrome, c.available, frame), c.expected)
            << c.available.width();
    // A small design keeps the size the program always had.
    EXPECT_EQ(FirstStartGeometry(QSize(300, 200), chrome, QRect(0, 0, 1280, 1024), frame).size(),
              QSize(800, 600));
}

namespace {

// Whether the active project window shows its whole design, without scrolling.
bool ShowsWhole(const app::MDIForm1& window) {
    QMdiSubWindow* active = MdiArea(window).activeSubWindow();
    const auto* scroll = active ? active->widget()->findChild<QScrollArea*>() : nullptr;
    return scroll && scroll->horizontalScrollBar()->maximum() == 0 &&
           scroll->verticalScrollBar()->maximum() == 0;
}

} // namespace

TEST(WindowPositions, AFirstStartShowsTheDesignedWindowsWholeWithinTheScreen) {
    testsupport::StartedProgram s;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(s.window->geometry()));

    s.window->PlaceAtFirstStart(QRect(0, 0, 1280, 1024));
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(s.window->frameGeometry()));
    QCoreApplication::processEvents();
    // A new project opens its first window as the start does, then each page in turn.
    s.window->MDIForm1_SubMenu0_Click(FileNew);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShowsWhole(*s.window));
    for (int page = 2; page <= 4; ++page) {
        s.window->ShowDocumentPage(page);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ShowsWhole(*s.window)) << page;
    }

    // A small screen limits the window, frame and all.
    s.window->PlaceAtFirstStart(QRect(0, 0, 640, 480));
    EXPECT_LE(s.window->width(), 640);
    EXPECT_LE(s.window->height(), 480 - s.window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}
