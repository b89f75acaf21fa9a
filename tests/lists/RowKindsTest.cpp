/*
 * Checks how a list row is classified from its cells and the list's document kind, and how blank
 * rows and row numbers are read. The tests build small lists with MakeList, which also fills in
 * the row number, and call the query functions on them directly. The same cells can give different
 * kinds in different lists, so the document tag matters as much as the text.
 */
#include "ListTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

// Lets a failed comparison print a readable kind instead of a number. The switch has no default,
// so compilers can warn when an enumerator is not handled; a value outside the enumeration gives
// "?".
const char* KindName(ListRowKind k) {
    switch (k) {
    case ListRowKind::Level1Heading:
        return "Level1Heading";
    case ListRowKind::Level2Heading:
        return "Level2Heading";
    case ListRowKind::ItemRow:
        return "ItemRow";
    case ListRowKind::ContinuationRow:
        return "ContinuationRow";
    case ListRowKind::RemarkOnlyRow:
        return "RemarkOnlyRow";
    case ListRowKind::BlankRow:
        return "BlankRow";
    case ListRowKind::PlainRow:
        return "PlainRow";
    }
    return "?";
}

} // namespace

// A heading without a code needs the whole text to match: "TIETYÖT SILTAPAIKALLA" is level 1, but
// lower case or added words make it a continuation. A remark stands alone only while the other
// data cells are empty, so a price of 5 beside it changes the kind. Spaces count as blank, a tab
// does not.
TEST(RowKinds, QuantityListRows) {
    struct Case {
        QStringList cells;
        ListRowKind kind;
    };
    // Bill of quantities: code, text, part, quantity, unit, price, remarks.
    const Case cases[] = {
        {{"71", "MAARAKENNUS"}, ListRowKind::Level1Heading},
        {{"72", "ÄÖÅ"}, ListRowKind::Level1Heading},
        {{"", "TIETYÖT SILTAPAIKALLA"}, ListRowKind::Level1Heading},
        {{"", "Tietyöt siltapaikalla"}, ListRowKind::ContinuationRow},
        {{"", "TIETYÖT SILTAPAIKALLA JA MUUT"}, ListRowKind::ContinuationRow},
        {{"7110", "Kaivu"}, ListRowKind::Level2Heading},
        {{"7110", "A1 kaivu"}, ListRowKind::Level2Heading},
        {{"7110", "A"}, ListRowKind::Level2Heading},
        {{"", "Kaivu", "P1", "10", "m3"}, ListRowKind::ItemRow},
        {{"", "jatkuu"}, ListRowKind::ContinuationRow},
        {{"", "", "", "", "", "", "huom."}, ListRowKind::RemarkOnlyRow},
        {{"", "", "", "", "", "5", "huom."}, ListRowKind::ContinuationRow},
        {{}, ListRowKind::BlankRow},
        {{"  ", "   ", "", " "}, ListRowKind::BlankRow},
        {{"", "\t"}, ListRowKind::ContinuationRow},
        {{"\t"}, ListRowKind::Level2Heading},
    };
    for (const Case& c : cases) {
        auto list = MakeList(DocumentKindTag::QuantityList, 7, {c.cells});
        EXPECT_STREQ(KindName(ClassifyRow(*list, 0)), KindName(c.kind)) << c.cells.join('|').toStdString();
    }
}

// In the requirement list a number in the second column makes an item row and a code in the first
// makes a heading. Text without either is a continuation, even when the filled cell is far to the
// right. The change list calls such a row plain instead.
TEST(RowKinds, RequirementAndPlainLists) {
    auto req = MakeList(
        DocumentKindTag::RequirementList, 24,
        {{"", "", "BETONIRAKENTEET"},
         {"", "1", "Lujuus"},
         {"", "", "jatko"},
         {"", "", "", "", "", "", "huom."},
         {"31", "", "Betoni"},
         {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "x"}});
    EXPECT_EQ(ClassifyRow(*req, 0), ListRowKind::ContinuationRow); // capitals without a code: no heading
    EXPECT_EQ(ClassifyRow(*req, 1), ListRowKind::ItemRow);
    EXPECT_EQ(ClassifyRow(*req, 2), ListRowKind::ContinuationRow);
    EXPECT_EQ(ClassifyRow(*req, 3), ListRowKind::ContinuationRow); // no remark rows in requirement lists
    EXPECT_EQ(ClassifyRow(*req, 4), ListRowKind::Level2Heading);
    EXPECT_EQ(ClassifyRow(*req, 5), ListRowKind::ContinuationRow);
    auto changes = MakeList(DocumentKindTag::ChangeList, 3, {{"", "muutos"}, {"1", "MUUTOS"}});
    EXPECT_EQ(ClassifyRow(*changes, 0), ListRowKind::PlainRow);
    EXPECT_EQ(ClassifyRow(*changes, 1), ListRowKind::Level1Heading);
}

TEST(RowKinds, CaptionColumnAndBlankItem) {
    EXPECT_EQ(ListViewHotSubItem(*MakeList(DocumentKindTag::RequirementList, 24)), 2);
    EXPECT_EQ(ListViewHotSubItem(*MakeList(DocumentKindTag::RequirementBaseList, 24)), 2);
    for (const QString& tag :
         {DocumentKindTag::QuantityList, DocumentKindTag::UnitPriceList, DocumentKindTag::PartNumberingList,
          DocumentKindTag::ChangeList, DocumentKindTag::ChargeChamberList, QString()})
        EXPECT_EQ(ListViewHotSubItem(*MakeList(tag, 3)), 1);
    // Read-only moves the result from 2 to 1 for the same kind of list.
    auto readOnly = MakeList(DocumentKindTag::RequirementList, 24);
    readOnly->SetReadOnly(true);
    EXPECT_EQ(ListViewHotSubItem(*readOnly), 1);

    auto list = MakeList(DocumentKindTag::QuantityList, 7,
                         {{}, {"", "", "", "", "", "", "huom."}, {"x"}, {"", "", "\t"}, {" ", " "}});
    // firstColumn counts from 1, with 0 for a blank row: "huom." in cell 6 gives 7 and the tab in
    // cell 2 gives 3. A row index past the end is reported as blank.
    EXPECT_TRUE(BlankListItem(*list, 0).isBlank); // only "Rivi" is filled
    EXPECT_EQ(BlankListItem(*list, 0).firstColumn, 0);
    EXPECT_EQ(BlankListItem(*list, 1).firstColumn, 7);
    EXPECT_EQ(BlankListItem(*list, 2).firstColumn, 1);
    EXPECT_EQ(BlankListItem(*list, 3).firstColumn, 3);
    EXPECT_TRUE(BlankListItem(*list, 4).isBlank);
    EXPECT_TRUE(BlankListItem(*list, 99).isBlank);
}

// The text is padded to five digits but not cut at five. Reading skips a leading space, stops at
// the first character that is not part of the number, rounds 2.6 to 3 and gives 0 when there is no
// number.
TEST(RowKinds, RowNumbers) {
    EXPECT_EQ(RowNumberText(7), "00007");
    EXPECT_EQ(RowNumberText(123456), "123456");
    EXPECT_EQ(RowNumberValue(QStringView(u"00012")), 12);
    EXPECT_EQ(RowNumberValue(QStringView(u" 12abc")), 12);
    EXPECT_EQ(RowNumberValue(QStringView(u"")), 0);
    EXPECT_EQ(RowNumberValue(QStringView(u"abc")), 0);
    EXPECT_EQ(RowNumberValue(QStringView(u"2.6")), 3);

    auto empty = MakeList(DocumentKindTag::ChangeList, 2);
    EXPECT_EQ(CurrentRowNumber(*empty, 0), 1);
    auto list = MakeList(DocumentKindTag::ChangeList, 2, {{"a"}, {"b"}, {"c"}});
    list->SetCell(2, 2, "00001"); // sorted: the last row's number is not the highest
    list->SetCell(0, 2, "00003");
    // The numbers are now 3, 2, 1 from the top. An existing row returns its own number, while
    // index 3, just past the end, returns the last row's number plus one: 1 + 1 = 2.
    EXPECT_EQ(CurrentRowNumber(*list, 1), 2);
    EXPECT_EQ(CurrentRowNumber(*list, 3), 2);
}
