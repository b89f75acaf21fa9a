#pragma once
// The program's numbers as text and back: money and decimal texts with a decimal comma whatever the
// locale, the leading-number reader of list cells and the rounding of cost estimates. Amounts are
// single precision; arithmetic on them is done in double and stored back as float.

#include <QString>
#include <QStringView>

#include <limits>

namespace evaluation {

// A money amount: "" for exactly 0 (or NaN). Decimals 0: rounded down, plain digits without grouping
// and never an exponent. Decimals 2: seven significant digits, then "##,##0.00" with the default
// locale's thousands separator and a decimal comma (halves away from zero). Non-finite amounts give "".
QString MoneyS(float Value, int Decimals);
// The thousands separator MoneyS puts into amounts of two decimals, and MoneyS with it given, for
// writing many amounts: the separator is looked up once.
QString MoneyGroupSeparator();
QString MoneyS(float Value, int Decimals, const QString& groupSeparator);

// A number with 0, 1 or 2 decimals and a decimal comma, no grouping; zero is written like any value.
// Decimals 0: nearest integer, halves to even, clamped to the 32-bit range. Decimals 1 and 2: seven
// significant digits, then halves away from zero.
QString DecimalS(float Value, int Decimals);

// The number at the start of a text: commas read as decimal points, spaces, tabs and line feeds
// skipped anywhere, an optional exponent; whatever follows is ignored; no number gives 0. Never fails:
// an exponent beyond the double range gives the largest double (or 0 for a tiny one).
double CustomVal(QStringView Text);
double CustomVal(QLatin1StringView Text);
// The usual cell, read in place: digits, perhaps a decimal comma or point and more digits, nothing else,
// at most 15 digits in all. Such a text gives exactly CustomVal's value (an integer below 2^53 divided
// by an exact power of ten rounds correctly); any other text gives false and leaves value alone.
template <class Char> bool PlainDecimal(const Char* text, qsizetype n, double& value) {
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    auto digit = [text](qsizetype at) { return unsigned(text[at]) - '0' <= 9u; };
    quint64 mantissa = 0;
    qsizetype i = 0;
    for (; i < n && digit(i); ++i)
        mantissa = mantissa * 10 + quint64(unsigned(text[i]) - '0');
    qsizetype digits = i;
    int fracCount = 0;
    if (i < n && (text[i] == ',' || text[i] == '.')) {
        for (++i; i < n && digit(i); ++i, ++fracCount)
            mantissa = mantissa * 10 + quint64(unsigned(text[i]) - '0');
        digits += fracCount;
    }
    if (i != n || digits == 0 || digits > 15)
        return false;
    value = double(mantissa) / powers[fracCount];
    return true;
}
inline double CustomVal(const QString& Text) {
    return CustomVal(QStringView(Text));
}

// Cost rounding: four significant digits from one million to 10^13, below that to the nearest hundred,
// halves to even. Amounts above 10^13 or below -214 748 364 800 are clamped to those bounds first.
float CustomRound(float Value);

// A double stored as a single, clamped to the float range so that no infinity reaches paper; NaN is 0.
inline float ToSingle(double value) {
    constexpr float largest = std::numeric_limits<float>::max();
    if (value != value)
        return 0.0f;
    if (value > double(largest))
        return largest;
    if (value < -double(largest))
        return -largest;
    return float(value);
}

// Helpers for fixed-width texts: lengths in characters (code points), not UTF-16 units.
int CharacterCount(QStringView text);
// x right-aligned in width characters (a longer text whole).
QString RightAligned(const QString& text, int width);
// x left-aligned in width characters (a longer text whole).
QString LeftAligned(const QString& text, int width);

} // namespace evaluation
