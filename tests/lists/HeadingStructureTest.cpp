#include "lists/HeadingStructure.h"
#include "ListTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

// A requirement list: code, number, text, type.
std::unique_ptr<ListView> RequirementSample() {
    return MakeList(DocumentKindTag::RequirementList, 24,
                    {
                        {"21", "", "BETONI"},              // 0 level-1, caption over three rows
                        {"", "", "RAKEN"},                 // 1
                        {"", "", "TEET"},                  // 2
                        {"", "A", "Yleistä", "1"},         // 3 record before the first level-2 heading
                        {"", "", "jatkuu"},                // 4
                        {"2110", "", "Muotit"},            // 5 level-2
                        {"2111", "", "Muottityöt"},        // 6 level-2 right below
                        {"", "", "lisää"},                 // 7 continuation of the heading
                        {"", "1", "Mittatarkkuus", "2"},   // 8 record
                        {"", "", "rivi 2"},                // 9
                        {},                                // 10 blank below the record
                        {"", "2", "Pinta", "3"},           // 11 record
                        {"", "", "TIETYÖT SILTAPAIKALLA"}, // 12 level-1 without a code
                        {"", "", "ohje"},                  // 13
                    });
}

} // namespace

TEST(HeadingStructure, RowsInsideRecordsAndHeadings) {
    auto list = RequirementSample();
    CaptionInfo c = FindCaption(*list, 9);
    EXPECT_EQ(c.MainRow, 0);
    EXPECT_EQ(c.MainLines, 3);
    EXPECT_EQ(c.MainCode, "21");
    EXPECT_EQ(c.MainText, "BETONIRAKENTEET");
    EXPECT_EQ(c.SubRow, 6); // only the lower of two level-2 headings
    EXPECT_EQ(c.SubLines, 2);
    EXPECT_EQ(c.SubCode, "2111");
    EXPECT_EQ(c.SubText, "Muottityöt");
    EXPECT_EQ(c.ItemRow, 8);
    EXPECT_EQ(c.ItemLines, 3); // the blank row below belongs to the record
    EXPECT_EQ(c.ItemText, "Mittatarkkuus");
    EXPECT_EQ(c.PartText, "1");

    c = FindCaption(*list, 10);
    EXPECT_EQ(c.ItemRow, 8);

    c = FindCaption(*list, 4); // record between the level-1 heading and the first level-2 heading
    EXPECT_EQ(c.ItemRow, 3);
    EXPECT_EQ(c.ItemLines, 2);
    EXPECT_EQ(c.SubRow, -1);
    EXPECT_EQ(c.SubLines, 0);

    c = FindCaption(*list, 6); // a level-2 heading: no record, even with records above it
    EXPECT_EQ(c.SubRow, 6);
    EXPECT_EQ(c.ItemRow, -1);
    EXPECT_EQ(c.MainRow, 0);
    EXPECT_EQ(c.PartText, "");

    c = FindCaption(*list, 1); // continuation of the level-1 heading
    EXPECT_EQ(c.MainRow, 0);
    EXPECT_EQ(c.SubRow, -1);
    EXPECT_EQ(c.ItemRow, -1);

    c = FindCaption(*list, 13);
    EXPECT_EQ(c.MainRow, 12);
    EXPECT_EQ(c.MainLines, 2);
    EXPECT_EQ(c.MainCode, "");
    EXPECT_EQ(c.MainText, "TIETYÖT SILTAPAIKALLAohje");
    EXPECT_EQ(c.ItemRow, -1);

    c = FindCaption(*list, 11); // the site-works caption ends the record
    EXPECT_EQ(c.ItemRow, 11);
    EXPECT_EQ(c.ItemLines, 1);
}

TEST(HeadingStructure, ListsWithoutStructureAndBadRows) {
    auto list = RequirementSample();
    for (int row : {-1, 14, 1000}) {
        const CaptionInfo c = FindCaption(*list, row);
        EXPECT_EQ(c.MainRow, -1);
        EXPECT_EQ(c.ItemRow, -1);
        EXPECT_TRUE(c.MainText.isEmpty());
    }
    list->SetReadOnly(true);
    EXPECT_EQ(FindCaption(*list, 9).MainRow, -1);
    for (const QString& tag : {DocumentKindTag::PartNumberingList, DocumentKindTag::ChangeList,
                               DocumentKindTag::ChargeChamberList}) {
        auto other = MakeList(tag, 3, {{"71", "MAA"}});
        EXPECT_EQ(FindCaption(*other, 0).MainRow, -1);
    }
}

TEST(HeadingStructure, UnitPriceListStartsRecordsAtTheConditionBPrice) {
    auto list = MakeList(DocumentKindTag::UnitPriceList, 7,
                         {{"71", "MAATYÖT"},
                          {"", "Kaivu", "m3", "1", "2", "3"},
                          {"", "Täyttö", "m3", "1"},
                          {"", "", "", "", "", "", "huom."}});
    const CaptionInfo c = FindCaption(*list, 2);
    EXPECT_EQ(c.ItemRow, 1);
    EXPECT_EQ(c.ItemLines, 3);
    EXPECT_EQ(c.PartText, "m3");
    EXPECT_EQ(c.MainLines, 1);
    EXPECT_EQ(FindCaption(*list, 0).MainLines, 1);
}
