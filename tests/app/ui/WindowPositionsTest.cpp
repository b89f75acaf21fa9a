#include "app/ui/WindowPositions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace app;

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
