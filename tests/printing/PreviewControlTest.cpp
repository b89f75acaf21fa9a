// The preview's paging, zoom steps with their status texts as a Finnish machine shows them, and the
// pan of the visible part.

#include "printing/PreviewControl.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace printing;

namespace {

// Counts the redraw requests. The callback captures this, so a Counted must stay where it was
// constructed: a copy would count into the original.
struct Counted : PreviewControl {
    Counted() {
        redraw = [this] { ++redraws; };
    }
    int redraws = 0;
};

} // namespace

TEST(PreviewControl, PagingStopsAtTheEndsWithoutRedrawing) {
    Counted c;
    c.PreviewPageCount = 5;
    c.ZoomPreview(0, 1.0f);
    ASSERT_EQ(c.PreviewPage, 1);
    ASSERT_EQ(c.redraws, 1);
    struct Step {
        int flag;
        int page;
        bool redrawn;
    };
    // Every step starts from the page the step before it left, so the order of the rows matters.
    // Flag 1 goes forward, 2 back, 3 to the last page and 4 to the first; 0 keeps the page but
    // still redraws.
    const Step steps[] = {{2, 1, false}, {4, 1, false}, {3, 5, true}, {1, 5, false}, {3, 5, false},
                          {2, 4, true},  {1, 5, true},  {4, 1, true}, {1, 2, true},  {0, 2, true}};
    for (const Step& s : steps) {
        const int before = c.redraws;
        EXPECT_EQ(c.PrintPreviewPage(s.flag), s.redrawn) << s.flag;
        EXPECT_EQ(c.PreviewPage, s.page) << s.flag;
        EXPECT_EQ(c.redraws - before, s.redrawn ? 1 : 0) << s.flag;
    }
    EXPECT_EQ(c.PageText(), "Sivu 2 (5)");
}

TEST(PreviewControl, ZoomStepsShowTheIntegerPercentOfAFinnishMachine) {
    PreviewControl c;
    c.ZoomPreview(0, 1.0f);
    EXPECT_EQ(c.ZoomText(), "Suurennos 100%");
    QStringList in;
    // Each step multiplies the scale by 1.05 and the text drops the fraction: the third step gives
    // 1.1576, shown as 115 and not 116.
    for (int i = 0; i < 14; ++i) {
        c.ZoomPreview(2);
        in << ZoomPercentText(c.YScale);
    }
    EXPECT_EQ(in.join(' '), "105 110 115 121 127 134 140 147 155 162 171 179 188 197");

    c.ZoomPreview(12);
    QStringList out;
    for (int i = 0; i < 5; ++i) {
        c.ZoomPreview(1);
        out << ZoomPercentText(c.YScale);
    }
    EXPECT_EQ(out.join(' '), "95 90 85 81 77");
    EXPECT_EQ(ZoomPercentText(1.1025f), "110");
}

TEST(PreviewControl, ZoomStopsAtItsLimits) {
    PreviewControl c;
    c.ZoomPreview(0, 1.0f);
    int steps = 0;
    // The scale is never -1, so the loop always starts. The last call changes nothing and is
    // counted too, hence steps - 1 below.
    for (float before = -1; before != c.YScale; ++steps) {
        before = c.YScale;
        c.ZoomPreview(1);
    }
    // After 31 steps the scale is about 0.204 and one more step is taken, to about 0.194; from
    // there it stays.
    EXPECT_EQ(steps - 1, 32);
    EXPECT_EQ(c.ZoomText(), "Suurennos 19%");

    c.ZoomPreview(12);
    steps = 0;
    for (float before = -1; before != c.YScale; ++steps) {
        before = c.YScale;
        c.ZoomPreview(2);
    }
    // After 32 steps the scale is about 4.76, so step 33 still runs and lands at about 5.003.
    EXPECT_EQ(steps - 1, 33);
    EXPECT_EQ(c.ZoomText(), "Suurennos 500%");

    c.XScale = c.YScale = 0.21f;
    c.ZoomPreview(1);
    EXPECT_NEAR(c.YScale, 0.1995, 1e-6);
    c.ZoomPreview(1);
    EXPECT_NEAR(c.YScale, 0.1995, 1e-6);
    EXPECT_EQ(c.XScale, c.YScale);

    for (int mode = 10; mode <= 14; ++mode) {
        c.ZoomPreview(mode);
        EXPECT_EQ(c.ZoomText(), QStringList({"Suurennos 400%", "Suurennos 200%", "Suurennos 100%",
                                             "Suurennos 75%", "Suurennos 50%"})[mode - 10]);
    }
}

TEST(PreviewControl, AKeptZoomOutsideItsRangeOpensAtOne) {
    // 0.2 itself is refused, while 5.25, one step of 1.05 above 5, is kept.
    const std::pair<float, float> cases[] = {{0.15f, 1.0f}, {0.2f, 1.0f},   {0.0f, 1.0f},
                                             {-3.0f, 1.0f}, {5.3f, 1.0f},   {0.21f, 0.21f},
                                             {2.0f, 2.0f},  {5.25f, 5.25f}, {1.1025f, 1.1025f}};
    for (const auto& [kept, opened] : cases) {
        PreviewControl c;
        c.PreviewPageCount = 3;
        c.ZoomPreview(0, kept);
        EXPECT_EQ(c.YScale, opened) << kept;
        EXPECT_EQ(c.XScale, opened) << kept;
        EXPECT_EQ(c.PreviewPage, 1);
    }
}

TEST(PreviewControl, MovesAndDragsShiftTheVisiblePart) {
    Counted c;
    c.ZoomPreview(0, 1.0f);
    // A width of 6000 moves Left by 500 a call, and a height of 9000 moves Top by 1500.
    c.MovePreview(1, 6000, 9000);
    EXPECT_DOUBLE_EQ(c.Left, 500);
    c.MovePreview(2, 6000, 9000);
    c.MovePreview(2, 6000, 9000);
    EXPECT_DOUBLE_EQ(c.Left, -500);
    c.MovePreview(4, 6000, 9000);
    EXPECT_DOUBLE_EQ(c.Top, 1500);
    c.MovePreview(3, 6000, 9000);
    EXPECT_DOUBLE_EQ(c.Top, 0);

    const int before = c.redraws;
    c.PanPress(1000, 1000);
    EXPECT_FALSE(c.PanReady);
    c.PanPress(5000, 5000); // a second button changes nothing
    EXPECT_EQ(c.redraws, before);
    // The visible part moves against the drag: 300 to the right takes Left from -500 to -800, and
    // 200 upwards takes Top from 0 to 200. Had the second press replaced the starting point, Left
    // would end at 3200.
    c.PanRelease(1300, 800);
    EXPECT_TRUE(c.PanReady);
    EXPECT_DOUBLE_EQ(c.Left, -800);
    EXPECT_DOUBLE_EQ(c.Top, 200);
    EXPECT_EQ(c.redraws, before + 1);
    // Released where pressed: the same page again.
    c.PanPress(10, 10);
    c.PanRelease(10, 10);
    EXPECT_DOUBLE_EQ(c.Left, -800);
    EXPECT_EQ(c.redraws, before + 2);
}
