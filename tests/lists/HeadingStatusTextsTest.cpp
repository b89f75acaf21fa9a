/*
 * Checks the status bar texts for the selected row of a list. CaptionTexts gives the main heading,
 * the subheading and the record that the row belongs to, together with the bar they go to, which
 * depends on the list's document tag; the bar None means that nothing is written. Rows are counted
 * from 0 here, and the expected texts include their trailing space.
 */
#include "lists/HeadingStatusTexts.h"
#include "ListTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

std::unique_ptr<ListView> Requirements(const QString& tag = DocumentKindTag::RequirementList) {
    return MakeList(tag, 24,
                    {
                        {"", "", "Johdanto"},            // 0 above the first heading
                        {"21", "", "BETONI"},            // 1 level-1 heading over two rows
                        {"", "", "RAKENTEET"},           // 2
                        {"2110", "", "Muotit"},          // 3 level-2
                        {"", "1", "Mittatarkkuus", "2"}, // 4 record
                        {"", "", "toinen rivi"},         // 5 its continuation row
                    });
}

// Both calls are needed: a row that is current but not selected gives the bar None.
CaptionPanelTexts TextsAt(ListView& list, int row) {
    list.SelectOnly(row);
    list.SetCurrentRow(row);
    return CaptionTexts(list);
}

} // namespace

namespace lists {
// The brackets make trailing spaces visible in a failure message.
void PrintTo(const CaptionPanelTexts& t, std::ostream* os) {
    *os << int(t.bar) << " [" << t.main.toStdString() << "] [" << t.sub.toStdString() << "] ["
        << t.record.toStdString() << "]";
}
} // namespace lists

TEST(HeadingStatusTexts, RequirementRows) {
    auto list = Requirements();
    // The two heading rows are joined without a space, BETONI and RAKENTEET giving
    // BETONIRAKENTEET. A heading text is code, space, caption, space, so an empty one becomes two
    // spaces.
    const CaptionPanelTexts item{CaptionStatusBar::MainWindow, "21 BETONIRAKENTEET ", "2110 Muotit ",
                                 "1 Mittatarkkuus "};
    EXPECT_EQ(TextsAt(*list, 4), item);
    EXPECT_EQ(TextsAt(*list, 5), item); // a continuation row tells its record
    const CaptionPanelTexts heading = TextsAt(*list, 3);
    EXPECT_EQ(heading.main, "21 BETONIRAKENTEET ");
    EXPECT_EQ(heading.sub, "2110 Muotit ");
    EXPECT_EQ(heading.record, "  ");
    const CaptionPanelTexts above = TextsAt(*list, 0);
    EXPECT_EQ(above.main, "  ");
    EXPECT_EQ(above.sub, "  ");
    // The base list's texts go to its own window.
    auto base = Requirements(DocumentKindTag::RequirementBaseList);
    EXPECT_EQ(TextsAt(*base, 4).bar, CaptionStatusBar::RequirementBaseListWindow);
}

TEST(HeadingStatusTexts, BillOfQuantitiesTellsThePartAfterTheText) {
    auto bill =
        MakeList(DocumentKindTag::QuantityList, 7,
                 {{"11", "MAATYÖT"}, {"", "Kaivu", "", "10", "m3"}, {"", "Täyttö", "Maatuki 1", "5", "m3"}});
    // The third cell follows the text after a colon: the part in the bill, the unit in the price
    // list. Where it is empty, the colon is left out too.
    EXPECT_EQ(TextsAt(*bill, 1).record, "Kaivu ");
    EXPECT_EQ(TextsAt(*bill, 2).record, "Täyttö: Maatuki 1 ");
    EXPECT_EQ(TextsAt(*bill, 2).bar, CaptionStatusBar::MainWindow);
    auto prices = MakeList(DocumentKindTag::UnitPriceList, 6,
                           {{"11", "MAATYÖT"}, {"", "Kaivu", "m3", "10", "12", "14"}});
    EXPECT_EQ(TextsAt(*prices, 1),
              (CaptionPanelTexts{CaptionStatusBar::UnitPriceListWindow, "11 MAATYÖT ", "  ", "Kaivu: m3 "}));
}

TEST(HeadingStatusTexts, OtherListsAndNoSelectionWriteNothing) {
    auto readOnly = MakeList(DocumentKindTag::QuantityList, 7, {{"11", "MAATYÖT"}, {"", "Kaivu"}});
    // Being read-only is enough to turn the texts off; a bill with the same tag gives MainWindow
    // above.
    readOnly->SetReadOnly(true);
    EXPECT_EQ(TextsAt(*readOnly, 1).bar, CaptionStatusBar::None);
    auto changes = MakeList(DocumentKindTag::ChangeList, 4, {{"1", "muutos"}});
    EXPECT_EQ(TextsAt(*changes, 0).bar, CaptionStatusBar::None);
    auto list = Requirements();
    list->SetCurrentRow(4); // current but not selected
    EXPECT_EQ(CaptionTexts(*list).bar, CaptionStatusBar::None);
    EXPECT_EQ(SelectedItemRow(*list), -1);
    // Row 4 is still the current one, but the selected row is what counts.
    list->SetSelected(1, true);
    EXPECT_EQ(SelectedItemRow(*list), 1);
}
