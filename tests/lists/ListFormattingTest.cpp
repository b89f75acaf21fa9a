/*
 * Checks that formatting a list replaces its blank rows with set numbers of them around headings
 * and between text rows, then renumbers "Rivi" and carries the selection along. A test builds a
 * small list, runs FormatListView on it with six counts, and compares the rows through Signatures,
 * where a blank row reads "||". The last test skips the formatting and asks FormatClassOf directly
 * for the class of single rows, since the class of a row and its neighbours decides the gaps.
 * Every test makes its own list, so they share only constants and helpers and can run in any
 * order.
 */
#include "lists/ListFormatting.h"
#include "ListTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

// code | caption | remarks of every row.
QStringList Signatures(const ListView& list) {
    // "Rivi" and the quantity columns are left out, so renumbering doesn't disturb the comparison.
    // A row with text only in those columns would also read "||".
    QStringList result;
    for (int r = 0; r < list.RowCount(); ++r)
        result.append(list.Cell(r, 0) + u'|' + list.Cell(r, 1) + u'|' + list.Cell(r, 6));
    return result;
}

// MakeList still writes a number into "Rivi" for such a row, so these tests also rely on "Rivi"
// not counting when a row is judged blank.
const QStringList Blank = {};
const QStringList Remark(const QString& text) {
    // Column 6 is the one Signatures prints third. A row with text there alone is a remark row,
    // which isn't parted from the heading above it.
    return {"", "", "", "", "", "", text};
}

std::unique_ptr<ListView> ThirtyRows() {
    return MakeList(DocumentKindTag::QuantityList, 7,
                    {
                        Blank,
                        Blank,
                        Blank,                                   // 0-2
                        {"71", "MAATYÖT"},                       // 3
                        {"7110", "Kaivu"},                       // 4
                        Blank,                                   // 5
                        {"", "Kaivu kalliossa", "", "10", "m3"}, // 6
                        {"", "jatkuu"},                          // 7
                        Remark("huom"),                          // 8
                        Blank,
                        Blank,
                        Blank,                                    // 9-11
                        {"7120", "Täyttö"},                       // 12
                        Remark("huom2"),                          // 13
                        {"", "Täyttö murskeella", "", "5", "m3"}, // 14
                        Blank,                                    // 15
                        {"72", "BETONI"},                         // 16
                        {"73", "TERÄS"},                          // 17
                        {"", "TIETYÖT SILTAPAIKALLA"},            // 18
                        Blank,                                    // 19
                        {"7310", ""},                             // 20 passed over
                        {"", "   ", "", "", "", "", ""},          // 21 blank with spaces
                        {"", "Lisätyö"},                          // 22
                        {"7320", "Muut"},                         // 23
                        {"", "Pieni työ"},                        // 24
                        Blank,
                        Blank,
                        Blank,
                        Blank,
                        Blank, // 25-29
                    });
}

} // namespace

TEST(ListFormatting, ThirtyRowsWithOwnCounts) {
    auto list = ThirtyRows();
    ASSERT_EQ(list->RowCount(), 30);
    list->SetSelected(0, true);  // removed with the row after it: the next kept row takes it
    list->SetSelected(28, true); // removed: the last blank row takes it
    // The two 2s set the gaps around level-1 headings, the 3 the gap below a level-2 heading, and
    // the fifth count the one above it. Where two gaps meet they are not added: 71 is followed by
    // 7110 after two blank rows, not after 2 + 1.
    const std::array<int, 6> counts{2, 3, 1, 2, 1, 1};
    FormatListView(*list, counts);
    // Some rows stay together despite the counts: "TIETYÖT SILTAPAIKALLA" directly below 73, and
    // "huom2" directly below 7120. After 7310, a code without a caption, nothing is inserted, and
    // the row of spaces below it is kept with its spaces.
    const QStringList expected = {
        "||",
        "71|MAATYÖT|",
        "||",
        "||",
        "7110|Kaivu|",
        "||",
        "||",
        "||",
        "|Kaivu kalliossa|",
        "||",
        "|jatkuu|",
        "||",
        "||huom",
        "||",
        "7120|Täyttö|",
        "||huom2",
        "||",
        "|Täyttö murskeella|",
        "||",
        "||",
        "72|BETONI|",
        "||",
        "||",
        "73|TERÄS|",
        "|TIETYÖT SILTAPAIKALLA|",
        "||",
        "||",
        "7310||",
        "|   |",
        "|Lisätyö|",
        "||",
        "7320|Muut|",
        "||",
        "||",
        "||",
        "|Pieni työ|",
        "||",
    };
    EXPECT_EQ(Signatures(*list), expected);
    QList<qint64> numbers;
    for (int i = 1; i <= expected.size(); ++i)
        numbers.append(i);
    EXPECT_EQ(Numbers(*list), numbers);
    EXPECT_EQ(list->Cell(0, 7), "00001");
    // The list has grown from 30 rows to 37, so 36 is the blank row at the end.
    EXPECT_EQ(list->SelectedRows(), (QVector<int>{0, 36}));
    // New rows hold every cell up to "Rivi".
    EXPECT_EQ(list->RowCellCount(2), 8);

    // Formatting twice gives the same list.
    FormatListView(*list, counts);
    // This holds only if the second run counts the blank rows already there. Were the counts added
    // on top, each gap would double.
    EXPECT_EQ(Signatures(*list), expected);
    EXPECT_EQ(Numbers(*list), numbers);
}

TEST(ListFormatting, DefaultCounts) {
    const std::array<int, 6> defaults{1, 1, 0, 1, 1, 0};
    auto list = MakeList(DocumentKindTag::QuantityList, 7,
                         {{"71", "MAA"},
                          {"7110", "Kaivu"},
                          {"", "a", "", "", "m3"},
                          {"", "b"},
                          {"7120", "Täyttö"},
                          Remark("r"),
                          {"72", "BET"},
                          {"73", "TER"},
                          {"", "c"},
                          Blank,
                          Blank});
    FormatListView(*list, defaults);
    // With a zero between text rows, "a" and "b" stay adjacent. The two blank rows at the end
    // shrink to one, and "r" stays under 7120 with its blank row after it, before 72.
    EXPECT_EQ(Signatures(*list),
              (QStringList{"71|MAA|", "||", "7110|Kaivu|", "||", "|a|", "|b|", "||", "7120|Täyttö|", "||r",
                           "||", "72|BET|", "||", "73|TER|", "||", "|c|", "||"}));

    auto empty = MakeList(DocumentKindTag::QuantityList, 7);
    FormatListView(*empty, defaults);
    // Even with a last count of 0 an empty list gets one numbered row. With 2 it gets exactly two,
    // so the closing blank row is not added to them.
    ASSERT_EQ(empty->RowCount(), 1);
    EXPECT_EQ(empty->Cell(0, 7), "00001");
    auto empty2 = MakeList(DocumentKindTag::QuantityList, 7);
    FormatListView(*empty2, std::array<int, 6>{1, 1, 0, 1, 1, 2});
    EXPECT_EQ(empty2->RowCount(), 2);

    // A count from a damaged settings store adds no more than the cap.
    auto huge = MakeList(DocumentKindTag::QuantityList, 7);
    FormatListView(*huge, std::array<int, 6>{1, 1, 0, 1, 1, 2000000000});
    EXPECT_EQ(huge->RowCount(), MaxBlankLines);
}

TEST(ListFormatting, LastSelectedBlankRowRemoved) {
    auto list = MakeList(DocumentKindTag::RequirementList, 24, {{"", "1", "teksti"}, Blank, Blank});
    list->SelectOnly(2);
    list->SetCurrentRow(2);
    FormatListView(*list, std::array<int, 6>{1, 1, 0, 1, 1, 0});
    // Both blank rows go, one blank row comes back at the end and takes the selection.
    ASSERT_EQ(list->RowCount(), 2);
    // Index 2 no longer exists after formatting, so both the selection and the current row must
    // move to 1.
    EXPECT_EQ(list->SelectedRows(), QVector<int>{1});
    EXPECT_EQ(list->CurrentRow(), 1);
}

TEST(ListFormatting, CaptionColumnFollowsTheKind) {
    // Requirement list: the caption is column 2, a capital column 1 means nothing.
    auto req = MakeList(DocumentKindTag::RequirementList, 24, {{"21", "", "BETONI"}, {"", "1", "teksti"}});
    // Read with column 1 as the caption, "21" would be a code without a caption and get no blank
    // row below it. The empty text after "BETONI" shows that column 2 was used.
    FormatListView(*req, std::array<int, 6>{1, 1, 0, 1, 1, 0});
    EXPECT_EQ(Column(*req, 2), (QStringList{"BETONI", "", "teksti", ""}));
    // A read-only list: caption column 1 and no remark rows.
    auto ro = MakeList(DocumentKindTag::QuantityList, 7, {{"7110", "Kaivu"}, Remark("r")});
    ro->SetReadOnly(true);
    FormatListView(*ro, std::array<int, 6>{1, 1, 0, 1, 1, 0});
    // In a writable list the remark would stay directly below 7110, as "r" does below 7120 in
    // DefaultCounts. Here it is parted from the heading like ordinary text.
    EXPECT_EQ(Signatures(*ro), (QStringList{"7110|Kaivu|", "||", "||r", "||"}));
}

TEST(ListFormatting, RowClassesAlikeInLatin1AndWideRows) {
    // Latin-1 rows are classified from their characters in one walk, wide ones cell by cell; a "€" in
    // "Rivi" makes a row wide without changing its class.
    using C = FormatRowClass;
    // Spaces count as empty in each cell: a code of " " leaves "Kaivu" a text row, and a caption
    // of "  " makes 7110 a code without one. Text in column 4 alone makes a text row, in column 6
    // alone a remark.
    const std::vector<std::pair<QStringList, C>> cases = {
        {{"71", "MAATYÖT"}, C::Level1Heading},
        {{"", "TIETYÖT"}, C::CapitalRow},
        {{"7110", "Kaivu"}, C::Level2Heading},
        {{"7110", "  "}, C::PassedOver},
        {{" ", "Kaivu"}, C::TextRow},
        {{"", "", "", "", "m3"}, C::TextRow},
        {{"", "", "", "", "", "", "huom"}, C::RemarkRow},
        {{"  ", " ", "", "   ", "", "", " "}, C::BlankRow},
        {{}, C::BlankRow},
        {{""}, C::BlankRow}, // a row holding fewer cells than the list has columns
        {{"", " x"}, C::TextRow},
    };
    for (const bool wide : {false, true}) {
        auto list = MakeList(DocumentKindTag::QuantityList, 7);
        for (const auto& [cells, expected] : cases) {
            QStringList row = cells;
            if (wide) {
                // Cell 7 must exist before it can be assigned, so shorter rows are filled up
                // first. Rows with missing cells are therefore tried only in the narrow round.
                while (row.size() < 8)
                    row.append(QString());
                row[7] = QStringLiteral("€");
            }
            list->AppendRow({});
            list->SetRowCells(list->RowCount() - 1, row);
            EXPECT_EQ(FormatClassOf(*list, list->RowCount() - 1), expected)
                << cells.join(u'|').toStdString() << wide;
        }
    }
    // A list of "Rivi" alone: its one cell is the code, and the caption is beyond the row.
    auto one = MakeList(DocumentKindTag::ChangeList, 0);
    one->AppendRow({});
    one->SetRowCells(0, {"x"});
    // A missing caption gives the same class as the caption of spaces beside 7110 above.
    EXPECT_EQ(FormatClassOf(*one, 0), C::PassedOver);
}
