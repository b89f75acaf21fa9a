#include "evaluation/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace evaluation {

namespace {

const QChar DecimalComma = QLatin1Char(',');

// A decimal number as digits: value = digits × 10^exp10, digits without leading zeros ("0" for zero).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exp10 = 0;
};

// The single's value to seven significant digits, the precision of its text form.
DecimalDigits SevenSignificant(float value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(double(value)),
                                   std::chars_format::scientific, 6);
    // "d.dddddde+xx"
    const std::string_view text(buf.data(), res.ptr - buf.data());
    const size_t e = text.find('e');
    d.digits.reserve(7);
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    d.exp10 = exponent - int(d.digits.size()) + 1;
    return d;
}

// Integer and fraction digits of d rounded to `decimals` places, halves away from zero.
void RoundHalfAway(const DecimalDigits& d, int decimals, std::string& intPart, std::string& fraction) {
    std::string digits = d.digits;
    int exp10 = d.exp10;
    if (exp10 > -decimals) {
        digits.append(size_t(exp10 + decimals), '0');
    } else if (exp10 < -decimals) {
        const size_t drop = size_t(-decimals - exp10);
        if (digits.size() <= drop)
            digits.insert(0, drop - digits.size() + 1, '0');
        const bool up = digits[digits.size() - drop] >= '5';
        digits.resize(digits.size() - drop);
        if (up) {
            int i = int(digits.size()) - 1;
            while (i >= 0 && digits[size_t(i)] == '9')
                digits[size_t(i--)] = '0';
            if (i < 0)
                digits.insert(0, 1, '1');
            else
                ++digits[size_t(i)];
        }
    }
    // Now value = digits × 10^-decimals.
    if (digits.size() <= size_t(decimals))
        digits.insert(0, size_t(decimals) - digits.size() + 1, '0');
    intPart = digits.substr(0, digits.size() - size_t(decimals));
    fraction = digits.substr(digits.size() - size_t(decimals));
    const size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string("0") : intPart.substr(firstNonZero);
}

// Fixed-point text with a decimal comma; group is inserted between groups of three integer digits.
QString FixedText(float value, int decimals, const QString& group) {
    std::string intPart;
    std::string fraction;
    RoundHalfAway(SevenSignificant(value), decimals, intPart, fraction);
    const bool isZero = intPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
    const bool minus = std::signbit(value) && !isZero; // "-0,00" is no amount
    const qsizetype digits = qsizetype(intPart.size());
    const qsizetype groups = group.isEmpty() ? 0 : (digits - 1) / 3;
    QString text(qsizetype(minus) + digits + groups * group.size() + (decimals > 0 ? 1 + decimals : 0),
                 Qt::Uninitialized);
    QChar* out = text.data();
    if (minus)
        *out++ = QLatin1Char('-');
    for (qsizetype i = 0; i < digits; ++i) {
        if (groups > 0 && i > 0 && (digits - i) % 3 == 0)
            out = std::copy_n(group.constData(), group.size(), out);
        *out++ = QLatin1Char(intPart[size_t(i)]);
    }
    if (decimals > 0) {
        *out++ = DecimalComma;
        for (const char c : fraction)
            *out++ = QLatin1Char(c);
    }
    return text;
}

} // namespace

// The platform's thousands separator, unless it is the comma that marks the decimals here: "1,234,50"
// can't be read, so such a locale groups the Finnish way, with a no-break space.
QString MoneyGroupSeparator() {
    const QString group = QLocale().groupSeparator();
    return group == QString(DecimalComma) ? QString(QChar(0x00A0)) : group;
}

QString MoneyS(float Value, int Decimals, const QString& groupSeparator) {
    if (Decimals != 2)
        return MoneyS(Value, Decimals);
    if (Value == 0.0f || !std::isfinite(Value))
        return {};
    return FixedText(Value, 2, groupSeparator);
}

QString MoneyS(float Value, int Decimals) {
    if (Value == 0.0f || !std::isfinite(Value))
        return {};
    if (Decimals == 2)
        return FixedText(Value, 2, MoneyGroupSeparator());
    if (Decimals == 0) {
        // Every digit of the whole number, never an exponent.
        std::array<char, 64> buf{};
        const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::floor(double(Value)),
                                       std::chars_format::fixed, 0);
        return QString::fromLatin1(buf.data(), res.ptr - buf.data());
    }
    // No caller passes other counts; give them the same form without grouping.
    return FixedText(Value, std::clamp(Decimals, 1, 9), QString());
}

QString DecimalS(float Value, int Decimals) {
    if (Decimals <= 0) {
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
        if (expDigits.size() - expStart > 9)
            exponent = 1'000'000'000LL;
        else
            std::from_chars(expDigits.data() + expStart, expDigits.data() + expDigits.size(), exponent);
        if (expNegative)
            exponent = -exponent;
    }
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
            if (mantissa == 0 && c == u'0')
                continue;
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
    if ((i < n && (Text[i] == 'E' || Text[i] == 'e')) || fracCount > 22)
        return exact();
    const double value = double(mantissa) / powers[fracCount];
    return negative ? -value : value;
}

} // namespace

double CustomVal(QStringView Text) {
    return CustomValFast(Text.utf16(), Text.size(), [Text] { return CustomValExact(Text); });
}

double CustomVal(QLatin1StringView Text) {
    const auto* bytes = reinterpret_cast<const uchar*>(Text.data());
    return CustomValFast(bytes, Text.size(), [Text] { return CustomValExact(QString(Text)); });
}

float CustomRound(float Value) {
    if (std::isnan(Value))
        return 0.0f;
    // The quotient must fit a 32-bit integer: clamp to the range where it does.
    constexpr float upper = 1e13f;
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
    double step = 100.0;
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
        if (!c.isLowSurrogate())
            ++count;
    }
    return count;
}

QString RightAligned(const QString& text, int width) {
    const int pad = width - CharacterCount(text);
    return pad > 0 ? QString(pad, QLatin1Char(' ')) + text : text;
}

QString LeftAligned(const QString& text, int width) {
    const int pad = width - CharacterCount(text);
    return pad > 0 ? text + QString(pad, QLatin1Char(' ')) : text;
}

} // namespace evaluation
