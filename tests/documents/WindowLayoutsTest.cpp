/*
 * Checks the positions, in twips, that layout functions work out from a window's size, including
 * sizes too small for a layout.
 */
#include "documents/WindowLayouts.h"

#include <gtest/gtest.h>

using namespace documents;

TEST(WindowLayouts, BasicInformation) {
    Form1Layout l = LayOutForm1(12000, 9000, 9000, 4200);
    // Centred: (12000 - 9000) / 2. The authors' frame starts at 4200 and keeps 60 free below, so
    // its height is 9000 - 4200 - 60 = 4740.
    EXPECT_EQ(l.bridgeFrameLeft, 1500);
    ASSERT_TRUE(l.authorsFrame);
    EXPECT_EQ(*l.authorsFrame, QRectF(60, 4200, 11880, 4740));
    EXPECT_EQ(l.designerChanges, QRectF(100, 2500, 5760, 2000));
    EXPECT_EQ(l.contractorChanges, QRectF(6000, 2500, 5760, 2000));
    EXPECT_EQ(l.contractorLabelLeft, 6120);
    EXPECT_EQ(l.contractorFieldLeft, 6920);
    EXPECT_EQ(l.contractorDateLeft, 9020);
    // Narrow: the contractor's column stays where a 9250-twip window puts it.
    l = LayOutForm1(8000, 9000, 9000, 4200);
    // Half of 9250 is 4625, and the label stands 120 to the right of it.
    EXPECT_EQ(l.contractorLabelLeft, 4745);
    EXPECT_EQ(l.contractorFieldLeft, 5545);
    EXPECT_EQ(l.contractorDateLeft, 7645);
    // Low: only the bridge frame moves.
    l = LayOutForm1(12000, 4200, 9000, 4200);
    EXPECT_FALSE(l.authorsFrame);
    EXPECT_EQ(l.bridgeFrameLeft, 1500);
}

TEST(WindowLayouts, DetailedInformationByMode) {
    for (int mode : {1, 3}) {
        const auto l = LayOutForm2(10120, 6900, mode);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->quantities, QRectF(60, 300, 10000, 2400));
        EXPECT_EQ(l->requirementsLabelTop, 2800);
        EXPECT_EQ(l->requirementsCheckTop, 2770);
        EXPECT_EQ(l->requirements, QRectF(60, 3000, 10000, 2400));
        EXPECT_EQ(l->textLabelTop, 5500);
        // The box ends at 5700 + 1140 = 6840, 60 above the bottom.
        EXPECT_EQ(l->textDocument, QRectF(60, 5700, 10000, 1140));
    }
    const auto c = LayOutForm2(10120, 6900, 2);
    ASSERT_TRUE(c);
    // This mode divides the same 4800 as 1200 and 3600 instead of two equal halves.
    EXPECT_EQ(c->quantities.height(), 1200);
    EXPECT_EQ(c->requirements.top(), 1800);
    EXPECT_EQ(c->requirements.height(), 3600);
    EXPECT_FALSE(LayOutForm2(10120, 1199, 1));
    EXPECT_FALSE(LayOutForm2(10120, 6900, 4));
}

TEST(WindowLayouts, ChargeChamberCard) {
    const auto l = LayOutForm4(10000, 9000);
    ASSERT_TRUE(l);
    // 9000 - 3950 = 5050 is shared out, three quarters to the chambers and one quarter to the
    // remarks. At 3950 both heights are 0 but a layout still exists.
    EXPECT_EQ(l->chambers, QRectF(60, 3555, 9880, 3787.5));
    EXPECT_EQ(l->remarks, QRectF(60, 7637.5, 9880, 1262.5));
    const auto flat = LayOutForm4(10000, 3950);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->chambers.height(), 0);
    EXPECT_EQ(flat->remarks.height(), 0);
    EXPECT_FALSE(LayOutForm4(10000, 3900));
    EXPECT_EQ(CentredLeft(10000, 8655), 672.5);
}
