#include "printing/WordWrap.h"
#include "printing/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace printing;

namespace {

const QString Font = QStringLiteral("Arial");

QString Wrapped(QString text, int limit, int points = 11) {
    RecordingSurface printer;
    InsertLineFeeds(printer, Font, text, points, limit);
    return text;
}

// A printer that cannot measure texts longer than a few characters.
class FailingSurface : public RecordingSurface {
public:
    double TextWidth(const QString& text) override {
        return text.size() > 5 ? std::nan("") : RecordingSurface::TextWidth(text);
    }
};

} // namespace

TEST(WordWrap, BreaksByMeasuredCandidates) {
    struct Case {
        QString source;
        int limit;
        QString expected;
    };
    // At 11 points a character is 110 twips wide.
    const Case cases[] = {
        {"a b", 330, "a\r\nb"},
        {"a b", 331, "a b"},
        {"a  b", 150, "a\r\n\r\nb"},
        {"abc def", 770, "abc\r\ndef"}, // the last word is measured whole
        {"abc def", 771, "abc def"},
        {"abc def ghi", 771, "abc def\r\nghi"},
        // A word wider than the limit is broken at the limit, wherever it stands.
        {"abcdefghij", 440, "abc\r\ndef\r\nghi\r\nj"},
        {"abcdefghij k", 440, "abc\r\ndef\r\nghi\r\nj k"},
        {"ab cdefghij", 440, "ab\r\ncde\r\nfgh\r\nij"},
        {"abc", 100, "a\r\nb\r\nc"},     // at least one character a line
        {"abcdefghij", 0, "abcdefghij"}, // no width at all: nothing to break for
        {QString::fromUcs4(U"\U0001F600\U0001F600"), 350,
         QString::fromUcs4(U"\U0001F600\r\n\U0001F600")}, // a surrogate pair stays whole
        {"", 100, ""},
        {"a", 1, "a"},
        {" ", 1, " "},
        {"ab\r\nc", 1000, "ab\r\nc"},
        {"abc\r\n", 1000, "abc"},         // one final CR LF is dropped
        {"abc\r\n\r\n", 1000, "abc\r\n"}, // only one
        {"\r\n", 1000, ""},
        {"a\r\n\r\nb", 1000, "a\r\n\r\nb"}, // an empty paragraph stays an empty line
        {"a\nb", 1000, "a\r\nb"},           // other line breaks count as CR LF
        {QStringLiteral("a\u2028b\u2029c"), 1000, "a\r\nb\r\nc"},
        {"a\rb c", 440, "a\rb\r\nc"}, // a lone CR is a character
        {"x y\r\nz w", 330, "x\r\ny\r\nz\r\nw"},
        {"a\tb c", 1000, "a\tb\r\nc"}, // "a\tb c" is 720 + 110 + 220 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        EXPECT_EQ(Wrapped(c.source, c.limit), c.expected);
    }
}

TEST(WordWrap, HundredOneLetterWordsAcrossTheA4Width) {
    QStringList words;
    for (int i = 0; i < 100; ++i)
        words.append(QStringLiteral("x"));
    const QStringList lines = Wrapped(words.join(QLatin1Char(' ')), 9706).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].count(QLatin1Char('x')), 44);
    EXPECT_EQ(lines[1].count(QLatin1Char('x')), 44);
    EXPECT_EQ(lines[2].count(QLatin1Char('x')), 12);
    EXPECT_FALSE(lines[0].endsWith(QLatin1Char(' ')));
}

TEST(WordWrap, MeasuresAtTheFontSizeAndLeavesThePrinterFont) {
    RecordingSurface printer;
    printer.SetFont({QStringLiteral("Courier"), 16, true, true});
    QString text = QStringLiteral("a b");
    InsertLineFeeds(printer, Font, text, 9, 271); // 3 × 90 = 270
    EXPECT_EQ(text, "a b");
    EXPECT_EQ(printer.Font(), (SurfaceFont{QStringLiteral("Courier"), 16, true, true}));
    EXPECT_TRUE(printer.PendingMessages().isEmpty());
}

TEST(WordWrap, UnmeasurableCandidateBreaksAndIsReportedOnce) {
    FailingSurface printer;
    QString text = QStringLiteral("aa bb cc dd");
    InsertLineFeeds(printer, Font, text, 11, 100000);
    EXPECT_EQ(text, "aa bb\r\ncc dd");
    ASSERT_EQ(printer.PendingMessages().size(), 1);
    EXPECT_EQ(printer.PendingMessages()[0].text, "Sanan pituus on liian suuri. Rivitys ei onnistu.");
    EXPECT_EQ(printer.PendingMessages()[0].icon, platform::MsgIcon::Information);
    EXPECT_TRUE(printer.Ops().isEmpty()); // nothing is shown while laying out
}

TEST(WordWrap, LastSpace) {
    EXPECT_EQ(LastSpace(QString()), 0);
    EXPECT_EQ(LastSpace(QStringLiteral("abc")), 0);
    EXPECT_EQ(LastSpace(QStringLiteral("a b c")), 4);
    EXPECT_EQ(LastSpace(QStringLiteral(" ")), 1);
}
