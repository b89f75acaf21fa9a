#include "evaluation/Numbers.h"
#include "support/TestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using namespace evaluation;

namespace {

const QLocale Finnish(QLocale::Finnish, QLocale::Finland);

} // namespace

TEST(Numbers, MoneySTwoDecimalsFinnish) {
    testsupport::LocaleScope scope(Finnish);
    // Finnish groups thousands with a (no-break) space; the test states it rather than asking Qt.
    const QString sep = QLocale().groupSeparator();
    ASSERT_TRUE(sep == QString(QChar(0x00A0)) || sep == QString(QChar(0x202F)) || sep == " ")
        << sep.toStdString();
    struct Case {
        float value;
        const char* expected; // "_" stands for the group separator
    };
    const Case cases[] = {
        {0.0f, ""},
        {-0.0f, ""},
        {0.5f, "0,50"},
        {1234.5f, "1_234,50"},
        {123456.78f, "123_456,80"}, // seven significant digits: the cents are lost
        {1234567.0f, "1_234_567,00"},
        {12345678.0f, "12_345_680,00"},
        {999.995f, "1_000,00"}, // 999.995 to seven digits, then half away from zero
        {0.125f, "0,13"},       // exact half, away from zero
        {-0.125f, "-0,13"},
        {1.005f, "1,01"}, // the float is 1.00499999…, its seven digits are 1.005
        {-1234.5f, "-1_234,50"},
        {0.001f, "0,00"},
        {-0.004f, "0,00"}, // no sign on an amount that rounds to zero
        {100.0f, "100,00"},
        {1000.0f, "1_000,00"},
        {1e30f, "1_000_000_000_000_000_000_000_000_000_000,00"},
    };
    for (const Case& c : cases) {
        QString expected = QString::fromUtf8(c.expected);
        expected.replace(QLatin1Char('_'), sep);
        EXPECT_EQ(MoneyS(c.value, 2), expected) << c.value;
    }
}

TEST(Numbers, MoneySTwoDecimalsCAndEnglish) {
    {
        testsupport::LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(MoneyS(1234.5f, 2), "1.234,50"); // a grouping that can't be taken for decimals stands
    }
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        testsupport::LocaleScope scope(locale);
        // The decimal separator is a comma whatever the locale; a locale that groups by commas too
        // would make "1,234,50", so such amounts are grouped by a no-break space instead.
        EXPECT_EQ(MoneyS(1234.5f, 2), "1\u00A0234,50");
        EXPECT_EQ(MoneyS(123456.78f, 2), "123\u00A0456,80");
        EXPECT_EQ(MoneyS(0.5f, 2), "0,50");
        EXPECT_EQ(MoneyS(12.0f, 2), "12,00");
    }
}

TEST(Numbers, MoneySNoDecimals) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {0.0f, ""},
        {12.99f, "12"},
        {12.9f, "12"},
        {-12.1f, "-13"},
        {0.5f, "0"}, // only an exact zero is empty
        {-0.5f, "-1"},
        {1234567.0f, "1234567"},
        {123456792.0f, "123456792"}, // more than seven digits: all of them, no exponent, no grouping
        {1e20f, "100000002004087734272"},
        {std::numeric_limits<float>::quiet_NaN(), ""},
        {std::numeric_limits<float>::infinity(), ""},
    };
    testsupport::LocaleScope scope(Finnish);
    for (const Case& c : cases)
        EXPECT_EQ(MoneyS(c.value, 0), c.expected) << c.value;
}

TEST(Numbers, DecimalS) {
    testsupport::LocaleScope scope(QLocale::c()); // never grouped, whatever the locale
    struct Case {
        float value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {0.0f, 0, "0"},
        {0.0f, 1, "0,0"},
        {0.0f, 2, "0,00"},
        {2.5f, 0, "2"}, // halves to even
        {3.5f, 0, "4"},
        {-2.5f, 0, "-2"},
        {-3.5f, 0, "-4"},
        {2.4999f, 0, "2"},
        {7.0f, 1, "7,0"},
        {0.25f, 1, "0,3"}, // halves away from zero in the patterns
        {-0.25f, 1, "-0,3"},
        {0.04f, 1, "0,0"},
        {2.345f, 2, "2,35"},
        {2.675f, 2, "2,68"}, // the float is 2.67499…, its seven digits are 2.675
        {1234567.0f, 2, "1234567,00"},
        {12345.67f, 1, "12345,7"},
        {1e9f, 0, "1000000000"},
        {3e9f, 0, "2147483647"}, // outside the 32-bit range: clamped
        {-3e9f, 0, "-2147483648"},
        {std::numeric_limits<float>::infinity(), 0, "2147483647"},
        {std::numeric_limits<float>::quiet_NaN(), 0, "0"},
        {std::numeric_limits<float>::infinity(), 2, "0,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalS(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST(Numbers, CustomVal) {
    struct Case {
        const char16_t* text;
        double expected;
    };
    const Case cases[] = {
        {u"", 0.0},
        {u"kpl", 0.0},
        {u"1,5", 1.5},
        {u"0,0 (virhe vaikuttaa)", 0.0},
        {u"1,0 (virhe ei vaikuta)", 1.0},
        {u"1 000,50", 1000.5},
        {u"1.234,5", 1.234}, // the second point ends the number
        {u"12 kpl", 12.0},
        {u"1 2", 12.0},
        {u" -3,25", -3.25},
        {u"+4", 4.0},
        {u"- 4", -4.0},
        {u"\t7\n8", 78.0},
        {u"1\r2", 1.0}, // CR is not skipped
        {u",5", 0.5},
        {u"5,", 5.0},
        {u",", 0.0},
        {u"-", 0.0},
        {u"--5", 0.0},
        {u"2E3", 2000.0},
        {u"2,5E-1", 0.25},
        {u"2e+2x", 200.0},
        {u"5E", 5.0}, // an E without digits is not an exponent
        {u"5 erää", 5.0},
        {u"1E999", DBL_MAX},
        {u"-1E999", -DBL_MAX},
        {u"1E-999", 0.0},
        {u"0E999", 0.0},
        {u"104", 104.0},
        // Both readers (up to 15 significant digits, and beyond) round correctly.
        {u"123456789012345", 123456789012345.0},
        {u"1234567890123456789", 1234567890123456789.0},
        {u"0,1", 0.1},
        {u"9007199254740993", 9007199254740992.0},
        {u"0,0000000000000000000001", 1e-22},
        {u"0,00000000000000000000001", 1e-23},
        {u"000120,50", 120.5},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(CustomVal(text), c.expected) << text.toStdString();
        // List cells are often held as Latin-1 and read as such.
        const QByteArray latin1 = text.toLatin1();
        EXPECT_EQ(CustomVal(QLatin1StringView(latin1)), c.expected) << text.toStdString();
    }
    // A long run of digits stays finite.
    EXPECT_EQ(CustomVal(QString(500, QLatin1Char('9'))), DBL_MAX);
    EXPECT_DOUBLE_EQ(CustomVal(QStringLiteral("0,") + QString(50, QLatin1Char('0')) + "1"), 1e-51);
}

// The single made without a division rounds as the division stored as a single does: every amount of
// up to seven digits with one to three decimals, halfway cases, and random ones of up to fifteen digits.
TEST(Numbers, SingleOfDecimalAsDivision) {
    int wrong = 0;
    auto check = [&wrong](quint64 m, int decimals) {
        const float expected = float(double(m) / detail::DecimalPowers[decimals]);
        if (detail::SingleOfDecimal(m, decimals) != expected && ++wrong <= 5)
            ADD_FAILURE() << m << " / 10^" << decimals;
    };
    for (quint64 m = 0; m < 10000000; ++m) {
        for (int decimals = 1; decimals <= 3; ++decimals)
            check(m, decimals);
    }
    // Quotients halfway between two singles, where the product with 1e-5 (whose double is the least
    // exact of the reciprocals) rounds up past the halfway point.
    for (const quint64 m : {3197793700000ull, 325339262500ull, 81673953125ull, 1303323250000ull})
        check(m, 5);
    quint64 seed = 99;
    for (int k = 0; k < 1000000; ++k) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        check((seed >> 11) % 1000000000000000ull >> (k % 40), k % 16);
    }
    EXPECT_EQ(wrong, 0);
}

// The digits money texts are made of, against the general formatter: random singles of every
// magnitude and singles from 1 to 2^24 close together, where amounts lie.
TEST(Numbers, SevenSignificantAsFormatter) {
    int wrong = 0;
    auto check = [&wrong](float value) {
        char digits[7];
        const int exp10 = detail::SevenSignificant(value, digits);
        // "d.dddddde+xx"
        char text[32] = {};
        std::to_chars(text, text + sizeof(text) - 1, std::fabs(double(value)), std::chars_format::scientific, 6);
        const std::string expected = std::string(1, text[0]) + std::string(text + 2, 6) + "e" +
                                     std::to_string(std::atoi(text + 9) - 6);
        const std::string got = std::string(digits, 7) + "e" + std::to_string(exp10);
        if (got != expected && ++wrong <= 5)
            ADD_FAILURE() << value << ": " << got << " / " << expected;
    };
    quint32 seed = 7;
    for (int k = 0; k < 300000; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const float value = std::bit_cast<float>(seed);
        if (std::isfinite(value))
            check(value);
    }
    for (quint32 bits = std::bit_cast<quint32>(1.0f); bits < std::bit_cast<quint32>(16777216.0f); bits += 509)
        check(std::bit_cast<float>(bits));
    for (const float value : {0.0f, 12345665.0f, 12345675.0f, 9999999.5f, 0.5f, 1e-40f})
        check(value);
    EXPECT_EQ(wrong, 0);
}

TEST(Numbers, CustomRound) {
    struct Case {
        float value;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f},
        {250.0f, 200.0f}, // halves to even
        {350.0f, 400.0f},
        {-250.0f, -200.0f},
        {-350.0f, -400.0f},
        {49.0f, 0.0f},
        {51.0f, 100.0f},
        {999999.0f, 1000000.0f}, // still step 100
        {1000000.0f, 1000000.0f},
        {1234500.0f, 1234000.0f}, // step 1000, halves to even
        {1235500.0f, 1236000.0f},
        {1234567.0f, 1235000.0f},
        {-1234567.0f, -1234600.0f}, // negative amounts go to the hundred
        {1e7f, 1e7f},
        {12345678.0f, 12350000.0f},
        {1e12f, 1e12f}, // a shared bound takes the larger range's step 10^9
        {1.2344e12f, 1234000000000.0f},
        {1e13f, 1e13f},
        {5e13f, 1e13f}, // above the range: clamped
        {std::numeric_limits<float>::infinity(), 1e13f},
        {-214748364800.0f, -214748364800.0f},
        {-1e12f, -214748364800.0f}, // below the range: clamped
        {-std::numeric_limits<float>::infinity(), -214748364800.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomRound(c.value), c.expected) << c.value;
}

TEST(Numbers, Alignment) {
    EXPECT_EQ(RightAligned("ab", 4), "  ab");
    EXPECT_EQ(RightAligned("abcde", 4), "abcde");
    EXPECT_EQ(LeftAligned("ö", 3), "ö  ");
    EXPECT_EQ(CharacterCount(QString::fromUtf16(u"Työ\U0001F600")), 4);
    EXPECT_EQ(LeftAligned(QString::fromUtf16(u"\U0001F600"), 2), QString::fromUtf16(u"\U0001F600 "));
}
