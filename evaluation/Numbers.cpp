/*
 * Turns single-precision amounts into decimal-comma text, reads typed text back into doubles, and
 * rounds cost sums to coarse steps. Text with decimals is built in layers: MoneyS and DecimalS
 * hand the value to FixedChars, which lays out sign, groups and comma around the digits that
 * RoundedDigits cuts from the seven of SevenSignificant. Reading goes the other way: CustomVal
 * tries the fast reader first, and that one falls back on CustomValExact where it could not
 * promise a correctly rounded result. No state is kept between calls; the caller owns the text
 * buffers.
 */
#include "evaluation/Numbers.h"

#include "platform/Digits.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace evaluation {

namespace {

const QChar DecimalComma = QLatin1Char(',');

// |value| to seven significant digits, the precision of its text form, rounded half away from zero to
// `decimals` places: the integer digits without leading zeros ("0" for none), then the fraction's.
// Plain arrays: a cost estimate writes one such amount for every group of its list.
struct FixedDigits {
    // The most: 48 digits (3.4e38 with nine decimals), or 52 for the smallest single.
    std::array<char, 64> digits{};
    // Digits before the decimal comma, at least one; the remaining count - intCount digits are the
    // fraction.
    int intCount = 0;
    int count = 0;
};

} // namespace

// A single is an integer times a power of two; when that integer times a power of five fits 64 bits,
// integer arithmetic gives the digits without a general formatter.
int detail::SevenSignificant(float value, char* d) {
    // Writes seven digits to d, without a terminator, and returns the exponent exp10 so that
    // |value| is about d × 10^exp10. The sign is masked off here, so the caller has to add it. The
    // value must be finite: the formatters below filter out infinities and NaN first, since their
    // text has no exponent to parse.
    const quint32 bits = std::bit_cast<quint32>(value) & 0x7FFFFFFFu;
    const int biased = int(bits >> 23);
    if (biased > 0 && biased < 0xFF) {
        const quint64 mantissa = (bits & 0x7FFFFFu) | 0x800000u;
        const int exp2 = biased - 150; // value = mantissa × 2^exp2
        // As an integer n over 10^scale: mantissa × 2^exp2 = mantissa × 5^-exp2 / 10^-exp2.
        quint64 n = 0;
        int scale = 0;
        // Both ranges keep n within 64 bits: the mantissa is below 2^24, so a shift of 39 stays
        // below 2^63, and 5^17 is below 2^40. Together they cover values from 64 up to 2^63;
        // smaller and larger ones, and zero, go to the formatter further down.
        if (exp2 >= 0 && exp2 <= 39) {
            n = mantissa << exp2;
        } else if (exp2 < 0 && exp2 >= -17) {
            static constexpr quint64 fives[] = {1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull,
                                                390625ull, 1953125ull, 9765625ull, 48828125ull, 244140625ull,
                                                1220703125ull, 6103515625ull, 30517578125ull, 152587890625ull,
                                                762939453125ull};
            n = mantissa * fives[-exp2];
            scale = -exp2;
        }
        if (n != 0) {
            constexpr const quint64* tens = platform::PowersOfTen;
            const int count = platform::DecimalDigitCount(n);
            quint64 seven = n;
            int exp10 = -scale;
            // Example: 1234567.5 has the mantissa 9876540 and exp2 -3, so n = 9876540 × 125 =
            // 1234567500 with scale 3. Its ten digits give a unit of 1000, seven = 1234567 and
            // rest = 500.
            if (count > 7) {
                const quint64 unit = tens[count - 7];
                seven = n / unit;
                const quint64 rest = n % unit;
                // An exact half goes to the even neighbour, as in the formatter's own rounding, so
                // both paths agree. In the example 1234567 is odd and becomes 1234568.
                if (rest > unit / 2 || (rest == unit / 2 && (seven & 1)))
                    ++seven;
                exp10 += count - 7;
                // Rounding 9999999 up gives an eighth digit; drop its zero and raise the exponent
                // instead.
                if (seven == 10000000) {
                    seven = 1000000;
                    ++exp10;
                }
            } else {
                // A short number is padded with zeros on the right, since the caller relies on
                // exactly seven digits: 100 becomes 1000000 with the exponent lowered by four.
                seven *= tens[7 - count];
                exp10 -= 7 - count;
            }
            for (int i = 6; i >= 0; --i, seven /= 10)
                d[i] = char('0' + seven % 10);
            return exp10;
        }
    }
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(double(value)),
                                   std::chars_format::scientific, 6);
    // "d.dddddde+xx"
    const std::string_view text(buf.data(), res.ptr - buf.data());
    const size_t e = text.find('e');
    int len = 0;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d[len++] = text[i];
    }
    int exponent = 0;
    // from_chars rejects a leading plus sign, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The digits were collected without their point, so the exponent moves down by six: 0.5 prints
    // as 5.000000e-01 and returns 5000000 with exponent -7.
    return exponent - len + 1;
}

namespace {

FixedDigits RoundedDigits(float value, int decimals) {
    FixedDigits r;
    char* d = r.digits.data();
    // value = d × 10^exp10
    const int exp10 = detail::SevenSignificant(value, d);
    int len = 7;
    // Shifts the digits right and fills the gap with '0'; the value stays the same while len
    // grows.
    auto zerosInFront = [&](int count) {
        std::memmove(d + count, d, size_t(len));
        std::memset(d, '0', size_t(count));
        len += count;
    };
    // The last digit stands left of the last wanted decimal, so zeros fill the places between.
    if (exp10 > -decimals) {
        std::memset(d + len, '0', size_t(exp10 + decimals));
        len += exp10 + decimals;
    } else if (exp10 < -decimals) {
        // Too many decimals: the last `drop` digits go, and the first of them decides the
        // rounding. When the number is shorter than that, zeros in front leave one digit to round
        // into. With two decimals, 0.005 has the digits 5000000 and exponent -9, so drop is 7;
        // "05000000" is cut to "0" and rounded up to "1", which ends as 0,01.
        const int drop = -decimals - exp10;
        if (len <= drop)
            zerosInFront(drop - len + 1);
        const bool up = d[len - drop] >= '5';
        len -= drop;
        if (up) {
            int i = len - 1;
            while (i >= 0 && d[i] == '9')
                d[i--] = '0';
            // The carry ran through nines only: 99.995 to two decimals keeps 9999, which turns
            // into 0000 and then 10000, that is 100,00.
            if (i < 0) {
                zerosInFront(1);
                d[0] = '1';
            } else {
                ++d[i];
            }
        }
    }
    // Now value = d × 10^-decimals.
    if (len <= decimals)
        zerosInFront(decimals - len + 1);
    // Strip leading zeros, but leave one digit before the comma.
    int leading = 0;
    while (leading < len - decimals - 1 && d[leading] == '0')
        ++leading;
    std::memmove(d, d + leading, size_t(len - leading));
    r.count = len - leading;
    r.intCount = r.count - decimals;
    return r;
}

// Fixed-point text with a decimal comma; group is inserted between groups of three integer digits.
void FixedChars(float value, int decimals, QStringView group, MoneyText& out) {
    const FixedDigits r = RoundedDigits(value, decimals);
    const char* d = r.digits.data();
    const bool isZero = std::all_of(d, d + r.count, [](char c) { return c == '0'; });
    const bool minus = std::signbit(value) && !isZero; // "-0,00" is no amount
    const qsizetype digits = r.intCount;
    // No separator goes before the first group: seven digits get two separators, three digits get
    // none.
    const qsizetype groups = group.isEmpty() ? 0 : (digits - 1) / 3;
    // The size is computed exactly up front because the characters are then written through a raw
    // pointer; any change to the layout below must be matched here.
    out.resize(qsizetype(minus) + digits + groups * group.size() + (decimals > 0 ? 1 + decimals : 0));
    char16_t* o = out.data();
    if (minus)
        *o++ = u'-';
    for (qsizetype i = 0; i < digits; ++i) {
        if (groups > 0 && i > 0 && (digits - i) % 3 == 0)
            o = std::copy_n(group.utf16(), group.size(), o);
        *o++ = char16_t(d[i]);
    }
    if (decimals > 0) {
        *o++ = DecimalComma.unicode();
        for (int i = 0; i < decimals; ++i)
            *o++ = char16_t(d[digits + i]);
    }
}

QString FixedText(float value, int decimals, QStringView group) {
    MoneyText text;
    FixedChars(value, decimals, group, text);
    return QString(reinterpret_cast<const QChar*>(text.constData()), text.size());
}

} // namespace

// The platform's thousands separator, unless it is the comma that marks the decimals here: "1,234,50"
// can't be read, so such a locale groups the Finnish way, with a no-break space.
QString MoneyGroupSeparator() {
    const QString group = QLocale().groupSeparator();
    return group == QString(DecimalComma) ? QString(QChar(0x00A0)) : group;
}

// The returned view points into `text`, so it holds only until that buffer is changed or
// destroyed. Zero and non-finite amounts give an empty text, while a small nonzero amount such as
// 0.004 gives "0,00". The separator is a parameter so that a loop over many rows looks it up once.
QStringView MoneyS(float Value, const QString& groupSeparator, MoneyText& text) {
    if (Value == 0.0f || !std::isfinite(Value))
        text.clear();
    else
        FixedChars(Value, 2, groupSeparator, text);
    return QStringView(text.constData(), text.size());
}

QString MoneyS(float Value, int Decimals) {
    if (Value == 0.0f || !std::isfinite(Value))
        return {};
    if (Decimals == 2)
        return FixedText(Value, 2, MoneyGroupSeparator());
    if (Decimals == 0) {
        // Every digit of the whole number, never an exponent.
        std::array<char, 64> buf{};
        // Rounds down rather than to nearest, so 2.9 gives "2" and -1.5 gives "-2". These digits
        // are not limited to seven significant ones, and no group separator is added.
        const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::floor(double(Value)),
                                       std::chars_format::fixed, 0);
        return QString::fromLatin1(buf.data(), res.ptr - buf.data());
    }
    // No caller passes other counts; give them the same form without grouping.
    return FixedText(Value, std::clamp(Decimals, 1, 9), QString());
}

// Unlike MoneyS, zero is written out, and so is a non-finite value: with decimals it reads as
// zero; without them NaN gives 0 and an infinity the nearest 32-bit limit.
QString DecimalS(float Value, int Decimals) {
    if (Decimals <= 0) {
        // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives
        // 4. The decimal path below rounds halves away from zero instead.
        const double rounded = std::isnan(Value) ? 0.0 : std::nearbyint(double(Value));
        const double clamped = std::clamp(rounded, double(std::numeric_limits<qint32>::min()),
                                          double(std::numeric_limits<qint32>::max()));
        return QString::number(qint32(clamped));
    }
    return FixedText(std::isfinite(Value) ? Value : 0.0f, std::min(Decimals, 9), QString());
}

// The general reader: any number of digits and an exponent, correctly rounded.
static double CustomValExact(QStringView Text) {
    const qsizetype n = Text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && (Text[i] == u' ' || Text[i] == u'\t' || Text[i] == u'\n'))
            ++i;
    };
    auto isDigit = [&](qsizetype at) { return at < n && Text[at] >= u'0' && Text[at] <= u'9'; };

    std::string number;
    skipBlanks();
    bool negative = false;
    if (i < n && (Text[i] == u'-' || Text[i] == u'+')) {
        negative = Text[i] == u'-';
        ++i;
    }
    std::string intDigits;
    std::string fracDigits;
    bool point = false;
    for (;;) {
        // Blanks may stand between digits, so "1 234,5" reads as 1234.5. The first point or comma
        // marks the decimals; a second one ends the number, so "1.234,5" reads as 1.234.
        skipBlanks();
        if (isDigit(i)) {
            (point ? fracDigits : intDigits).push_back(char(Text[i].unicode()));
            ++i;
        } else if (!point && i < n && (Text[i] == u'.' || Text[i] == u',')) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    // Optional exponent, taken only when digits follow the E.
    bool expNegative = false;
    std::string expDigits;
    if (i < n && (Text[i] == u'E' || Text[i] == u'e')) {
        qsizetype j = i + 1;
        auto skip = [&] {
            while (j < n && (Text[j] == u' ' || Text[j] == u'\t' || Text[j] == u'\n'))
                ++j;
        };
        skip();
        bool sign = false;
        if (j < n && (Text[j] == u'-' || Text[j] == u'+')) {
            sign = Text[j] == u'-';
            ++j;
        }
        for (;;) {
            skip();
            if (j < n && Text[j] >= u'0' && Text[j] <= u'9') {
                expDigits.push_back(char(Text[j].unicode()));
                ++j;
            } else {
                break;
            }
        }
        expNegative = sign;
    }

    // Decimal magnitude, to tell overflow from underflow when the double range is exceeded.
    const size_t intStart = intDigits.find_first_not_of('0');
    const size_t fracStart = fracDigits.find_first_not_of('0');
    if (intStart == std::string::npos && fracStart == std::string::npos)
        return 0.0;
    const size_t expStart = expDigits.find_first_not_of('0');
    long long exponent = 0;
    if (expStart != std::string::npos) {
        // Nine digits fit easily; a longer exponent is replaced by one far beyond the double
        // range, so its parsing can't overflow.
        if (expDigits.size() - expStart > 9)
            exponent = 1'000'000'000LL;
        else
            std::from_chars(expDigits.data() + expStart, expDigits.data() + expDigits.size(), exponent);
        if (expNegative)
            exponent = -exponent;
    }
    // The power of ten when the number is written as 0.ddd: 1234 gives 4, 0.00123 gives -2 and
    // 123E5 gives 8. The limits of 400 lie well outside the double range, so borderline numbers
    // are left to from_chars.
    const long long magnitude =
        (intStart != std::string::npos ? (long long)(intDigits.size() - intStart) : -(long long)fracStart) +
        exponent;
    const double largest = negative ? -DBL_MAX : DBL_MAX;
    if (magnitude > 400)
        return largest;
    if (magnitude < -400)
        return negative ? -0.0 : 0.0;

    number.reserve(intDigits.size() + fracDigits.size() + 8);
    number += intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty()) {
        number += '.';
        number += fracDigits;
    }
    if (exponent != 0) {
        number += 'e';
        number += std::to_string(exponent);
    }
    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports overflow and underflow alike and leaves the value untouched; the sign of
    // the magnitude tells them apart.
    if (res.ec == std::errc::result_out_of_range)
        return magnitude > 0 ? largest : (negative ? -0.0 : 0.0);
    return negative ? -value : value;
}

namespace {

// The fast path over UTF-16 or Latin-1 characters alike; exact() takes the rare cells it can't read.
template <class Char, class Exact> double CustomValFast(const Char* Text, qsizetype n, Exact exact) {
    double plain = 0;
    if (PlainDecimal(Text, n, plain))
        return plain;
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; };
    qsizetype i = 0;
    while (i < n && blank(char16_t(Text[i])))
        ++i;
    bool negative = false;
    if (i < n && (Text[i] == '-' || Text[i] == '+')) {
        negative = Text[i] == '-';
        ++i;
    }
    quint64 mantissa = 0;
    int significant = 0;
    int fracCount = 0;
    bool point = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const char16_t c = char16_t(Text[i]);
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (point)
                ++fracCount;
            // Leading zeros don't use up the fifteen digits, but those after the point still count
            // as decimals: "0,05" gives mantissa 5 and fracCount 2.
            if (mantissa == 0 && c == u'0')
                continue;
            // Fifteen digits stay below 2^53, so the mantissa converts to double exactly.
            if (++significant > 15)
                return exact();
            mantissa = mantissa * 10 + quint64(c - u'0');
        } else if (!point && (c == u'.' || c == u',')) {
            point = true;
        } else if (!blank(c)) {
            break;
        }
    }
    if (!anyDigit || mantissa == 0) {
        // An exponent after zero digits still gives zero; without digits there is no number.
        return 0.0;
    }
    // Any E goes to the exact reader, which decides whether an exponent follows: "12,50 EUR" still
    // reads as 12.5.
    if ((i < n && (Text[i] == 'E' || Text[i] == 'e')) || fracCount > 22)
        return exact();
    // Powers of ten up to 1e22 are exact in double, so this single division is the only rounding
    // and the result is correctly rounded.
    const double value = double(mantissa) / powers[fracCount];
    return negative ? -value : value;
}

} // namespace

double CustomVal(QStringView Text) {
    return CustomValFast(Text.utf16(), Text.size(), [Text] { return CustomValExact(Text); });
}

double CustomVal(QLatin1StringView Text) {
    const auto* bytes = reinterpret_cast<const uchar*>(Text.data());
    // The exact reader takes UTF-16 only, so the text is widened just when it is needed.
    return CustomValFast(bytes, Text.size(), [Text] { return CustomValExact(QString(Text)); });
}

float CustomRound(float Value) {
    if (std::isnan(Value))
        return 0.0f;
    // The quotient must fit a 32-bit integer: clamp to the range where it does.
    constexpr float upper = 1e13f;
    // This is -2^31 × 100, the lowest value whose quotient by the step of 100 fits.
    constexpr float lower = -214748364800.0f;
    Value = std::clamp(Value, lower, upper);
    struct Band {
        float low;
        float high;
        double step;
    };
    static constexpr Band bands[] = {
        {1e12f, 1e13f, 1e9}, {1e11f, 1e12f, 1e8}, {1e10f, 1e11f, 1e7}, {1e9f, 1e10f, 1e6},
        {1e8f, 1e9f, 1e5},   {1e7f, 1e8f, 1e4},   {1e6f, 1e7f, 1e3},
    };
    // Values below a million, negative ones included, round to hundreds. From there the step grows
    // tenfold with each band: 1234567 has the step 1000, its quotient 1234.567 rounds to 1235, and
    // the result is 1235000.
    double step = 100.0;
    // Neighbouring bands share their limits and the search runs from the largest down, so a value
    // on a limit takes the coarser step: 1e7 rounds by 1e4.
    for (const Band& band : bands) {
        if (Value >= band.low && Value <= band.high) {
            step = band.step;
            break;
        }
    }
    const double quotient =
        std::clamp(std::nearbyint(double(Value) / step), double(std::numeric_limits<qint32>::min()),
                   double(std::numeric_limits<qint32>::max()));
    return float(quotient * step);
}

int CharacterCount(QStringView text) {
    int count = 0;
    for (QChar c : text) {
        // A surrogate pair counts once, by its high half, so padding goes by characters rather
        // than UTF-16 units.
        if (!c.isLowSurrogate())
            ++count;
    }
    return count;
}

QString RightAligned(const QString& text, int width) {
    const int pad = width - CharacterCount(text);
    // A text already as wide as the column is returned whole, not cut, so it may push later
    // columns along.
    return pad > 0 ? QString(pad, QLatin1Char(' ')) + text : text;
}

QString LeftAligned(const QString& text, int width) {
    const int pad = width - CharacterCount(text);
    return pad > 0 ? text + QString(pad, QLatin1Char(' ')) : text;
}

} // namespace evaluation
