#pragma once
// The program's numbers as text and back: money and decimal texts with a decimal comma whatever the
// locale, the leading-number reader of list cells and the rounding of cost estimates. Amounts are
// single precision; arithmetic on them is done in double and stored back as float.

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <bit>
#include <limits>

namespace evaluation {

// A money amount: "" for exactly 0 (or NaN). Decimals 0: rounded down, plain digits without grouping
// and never an exponent. Decimals 2: seven significant digits, then "##,##0.00" with the default
// locale's thousands separator and a decimal comma (halves away from zero). Non-finite amounts give "".
QString MoneyS(float Value, int Decimals);
// The thousands separator MoneyS puts into amounts of two decimals, and MoneyS of two decimals with it
// given, written into text, for writing many amounts: the separator is looked up once, and no string
// is made for an amount its reader already holds.
QString MoneyGroupSeparator();
using MoneyText = QVarLengthArray<char16_t, 96>;
QStringView MoneyS(float Value, const QString& groupSeparator, MoneyText& text);

// A number with 0, 1 or 2 decimals and a decimal comma, no grouping; zero is written like any value.
// Decimals 0: nearest integer, halves to even, clamped to the 32-bit range. Decimals 1 and 2: seven
// significant digits, then halves away from zero.
QString DecimalS(float Value, int Decimals);

// The number at the start of a text: commas read as decimal points, spaces, tabs and line feeds
// skipped anywhere, an optional exponent; whatever follows is ignored; no number gives 0. Never fails:
// an exponent beyond the double range gives the largest double (or 0 for a tiny one).
double CustomVal(QStringView Text);
double CustomVal(QLatin1StringView Text);
namespace detail {

inline constexpr double DecimalPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of a plain decimal (see PlainDecimal) as one integer and the count of those after the
// separator.
template <class Char> Q_ALWAYS_INLINE bool PlainDigits(const Char* text, qsizetype n, quint64& mantissa, int& decimals) {
    auto digit = [text](qsizetype at) { return unsigned(text[at]) - '0' <= 9u; };
    quint64 m = 0;
    qsizetype i = 0;
    for (; i < n && digit(i); ++i)
        m = m * 10 + quint64(unsigned(text[i]) - '0');
    qsizetype digits = i;
    int fracCount = 0;
    if (i < n && (text[i] == ',' || text[i] == '.')) {
        for (++i; i < n && digit(i); ++i, ++fracCount)
            m = m * 10 + quint64(unsigned(text[i]) - '0');
        digits += fracCount;
    }
    if (i != n || digits == 0 || digits > 15)
        return false;
    mantissa = m;
    decimals = fracCount;
    return true;
}

} // namespace detail

// The usual cell, read in place: digits, perhaps a decimal comma or point and more digits, nothing else,
// at most 15 digits in all. Such a text gives exactly CustomVal's value (an integer below 2^53 divided
// by an exact power of ten rounds correctly); any other text gives false and leaves value alone.
template <class Char> bool PlainDecimal(const Char* text, qsizetype n, double& value) {
    quint64 mantissa = 0;
    int decimals = 0;
    if (!detail::PlainDigits(text, n, mantissa, decimals))
        return false;
    value = double(mantissa) / detail::DecimalPowers[decimals];
    return true;
}

namespace detail {

// The seven significant digits of |value| into d, correctly rounded, halves to even; returns exp10
// with |value| ~ d × 10^exp10. Zero gives seven zeros.
int SevenSignificant(float value, char* d);

// mantissa / 10^decimals as a single, exactly as the division stored as a single rounds, without the
// division where that can't matter. The product with the power's reciprocal lies within two units of
// the last double place of the quotient; unless it lies that close to a point halfway between two
// singles, both round to the same single.
inline float SingleOfDecimal(quint64 mantissa, int decimals) {
    static constexpr double reciprocals[] = {1e0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                             1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
    const double product = double(mantissa) * reciprocals[decimals];
    // The 29 bits a single drops from a double's 53; a halfway point has just the top one of them set.
    const quint64 dropped = std::bit_cast<quint64>(product) & ((1ull << 29) - 1);
    constexpr quint64 halfway = 1ull << 28;
    if (dropped - (halfway - 4) <= 8)
        return float(double(mantissa) / DecimalPowers[decimals]);
    return float(product);
}

} // namespace detail

// A plain decimal as a single: exactly ToSingle() of PlainDecimal's value.
template <class Char> Q_ALWAYS_INLINE bool PlainDecimalSingle(const Char* text, qsizetype n, float& value) {
    quint64 mantissa = 0;
    int decimals = 0;
    if (!detail::PlainDigits(text, n, mantissa, decimals))
        return false;
    value = detail::SingleOfDecimal(mantissa, decimals);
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
