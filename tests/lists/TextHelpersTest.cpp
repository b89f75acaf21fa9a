/*
 * These tests pin down the edge cases of the small text functions used by the lists: blank and
 * capital checks, picking a field by its position, counting lines and columns, and trimming. Each
 * call stands alone with literal input and no shared state.
 */
#include "lists/TextHelpers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lists;

TEST(TextHelpers, BlankString) {
    EXPECT_TRUE(BlankString(u""));
    EXPECT_TRUE(BlankString(u"   "));
    // Only spaces count as blank; a tab or a line break makes the text non-blank.
    EXPECT_FALSE(BlankString(u" \t "));
    EXPECT_FALSE(BlankString(u"\r\n"));
    EXPECT_FALSE(BlankString(u" a"));
}

TEST(TextHelpers, CapitalString) {
    struct Case {
        const char16_t* text;
        bool capital;
    };
    // Two capitals from A to Z or ÅÄÖ are needed, and digits may stand between them. A lower-case
    // letter such as c or ö rules the text out, but é does not, and É and Ü do not count as
    // capitals.
    const Case cases[] = {
        {u"", false},
        {u"A", false},
        {u"A12", false},
        {u"AB", true},
        {u"A-1 B", true},
        {u"ÄÖ", true},
        {u"TIETYÖT SILTAPAIKALLA", true},
        {u"ABc", false},
        {u"AB é", true},
        {u"ABö", false},
        {u"ÉÜ", false},
        {u"12-34", false},
        {u"Silta AB", false},
        {u"Å1Ö", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CapitalString(QStringView(c.text)), c.capital) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextHelpers, ParseString) {
    const QString three = QStringLiteral("a;bb;c");
    EXPECT_EQ(ParseString(three, 2, ";"), "bb");
    EXPECT_EQ(ParseString(three, 3, ";"), "c");
    EXPECT_EQ(ParseString(three, 4, ";"), "");
    // Positions start at 1, and anything lower gives the first field.
    EXPECT_EQ(ParseString(three, 0, ";"), "a");
    EXPECT_EQ(ParseString(three, -3, ";"), "a");
    EXPECT_EQ(ParseString(";x", 1, ";"), "");
    EXPECT_EQ(ParseString("x;", 2, ";"), "");
    EXPECT_EQ(ParseString("plain", 1, ";"), "plain");
    EXPECT_EQ(ParseString("plain", 2, ";"), "");
    EXPECT_EQ(ParseString("a", 1, CrLf), "a");
    EXPECT_EQ(ParseString("a", 2, CrLf), "");
    const QString gap = QStringLiteral("first\r\n\r\nsecond");
    EXPECT_EQ(ParseString(gap, 2, CrLf), "");
    EXPECT_EQ(ParseString(gap, 3, CrLf), "second");
    // A separator must lie wholly inside the text: a lone CR at the end is part of the field.
    EXPECT_EQ(ParseString("a\r", 1, CrLf), "a\r");
}

TEST(TextHelpers, CountsAndTrimming) {
    EXPECT_EQ(EvaluateNRows(u""), 0);
    EXPECT_EQ(EvaluateNRows(u"line"), 1);
    EXPECT_EQ(EvaluateNRows(u"line\r\n"), 2);
    // Only a CR LF pair starts a new line. Empty text has 0 lines, yet it has 1 column below.
    EXPECT_EQ(EvaluateNRows(u"\r"), 1);
    EXPECT_EQ(EvaluateNRows(u"a\nb\rc"), 1);
    EXPECT_EQ(EvaluateNRows(u"a\r\n\r\nb"), 3);
    EXPECT_EQ(CalculateCols(u"a;b;;", u';'), 4);
    EXPECT_EQ(CalculateCols(u"", u';'), 1);
    QString t = QStringLiteral(" in side  ");
    RemoveTrailingSpaces(t);
    EXPECT_EQ(t, " in side");
    t = QStringLiteral("    ");
    RemoveTrailingSpaces(t);
    EXPECT_EQ(t, "");
}
