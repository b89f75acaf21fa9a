/*
 * Lays out the requirement summary as fixed-width plain text: a title, a table of counts by type,
 * the points and quality number, and a table with one line per work-phase group. MakeSummaryText
 * supplies the project's caption and the current time, and RequirementSummaryText builds the page
 * from a result that must already be calculated. Columns line up because the small helpers pad
 * each cell to a set width counted in characters, so a change to a width must be matched in the
 * headings and dashed rules.
 */
#include "evaluation/SummaryText.h"

#include "evaluation/Numbers.h"
#include "evaluation/QualityIndex.h"
#include "lists/TextHelpers.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace evaluation {

namespace {

const QString Eol = QStringLiteral("\r\n");

// A negative count gives an empty text, for instance when a name is longer than the stored
// MaxNameLength.
QString Spaces(int n) {
    return QString(std::max(n, 0), QLatin1Char(' '));
}
QString Dashes(int n) {
    return QString(std::max(n, 0), QLatin1Char('-'));
}

// Nearest whole number, halves to even, as plain digits: every digit, however large the sum.
QString IntText(double x) {
    if (!std::isfinite(x))
        return QStringLiteral("0");
    // Adding zero turns a rounded -0 into 0, which has no sign.
    const double rounded = std::nearbyint(x) + 0.0;
    // The largest double has 309 digits before the decimal point, so 400 characters hold any
    // finite value with its sign.
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), rounded, std::chars_format::fixed, 0);
    return QString::fromLatin1(buf.data(), res.ptr - buf.data());
}

QString R(int width, const QString& text) {
    return RightAligned(text, width);
}
QString R(int width, int value) {
    return RightAligned(QString::number(value), width);
}

// The inspected share in per cent, or blanks when there is nothing to share.
QString X7(int inspected, int count) {
    return count != 0 ? R(7, IntText(double(inspected) / double(count) * 100.0)) : Spaces(7);
}

// Labels must be 16 characters wide, trailing blanks included, for the numbers to stand under
// their headings.
QString CountLine(const QString& label, int count, int inspected) {
    return label + R(8, count) + R(6, inspected) + X7(inspected, count) + R(10, count - inspected) + Eol;
}

// The pattern "#.#": integer digits only when not zero, the separator always, one decimal only when
// it is not zero; with a decimal comma.
QString QualityNumberText(float value) {
    // Examples: 92.46 gives "92,5", 85 gives "85,", 0.5 gives ",5" and 0 gives just ",".
    QString text = DecimalS(value, 1);
    QString sign;
    // The sign is set aside so that the test for a lone zero also works on negative values: -0.5
    // becomes "-,5".
    if (text.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        text.remove(0, 1);
    }
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    QString whole = text.left(comma);
    QString decimal = text.mid(comma + 1);
    if (whole == QLatin1String("0"))
        whole.clear();
    if (decimal == QLatin1String("0"))
        decimal.clear();
    return sign + whole + QLatin1Char(',') + decimal;
}

} // namespace

// Takes what stands between the hour and the next field of the locale's short time format: "H.mm"
// gives a point. Without an hour field, or with nothing after it, the result is a colon.
QString TimeSeparator(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    qsizetype i = 0;
    while (i < format.size() && format[i] != u'h' && format[i] != u'H')
        ++i;
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H'))
        ++i;
    QString separator;
    bool quoted = false;
    for (; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quote marks are dropped, but letters inside them belong to the separator: "HH 'h' mm"
        // gives an h with a blank on either side.
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && c.isLetter())
            break;
        separator += c;
    }
    return separator.isEmpty() ? QStringLiteral(":") : separator;
}

QString RequirementSummaryText(const QualityIndexResult& r, const QString& projectName,
                               const QDateTime& printed) {
    const int count = r.CountTy1 + r.CountTy2 + r.CountTy3;
    const int inspected = r.InspectedTy1 + r.InspectedTy2 + r.InspectedTy3;
    const QTime time = printed.time();
    const QString clock = QStringLiteral("%1%2%3")
                              .arg(time.hour(), 2, 10, QLatin1Char('0'))
                              .arg(TimeSeparator(QLocale()))
                              .arg(time.minute(), 2, 10, QLatin1Char('0'));

    QString text;
    text += QStringLiteral("ORIVEK 2006 - ") + projectName + Eol;
    text += Eol;
    text += QStringLiteral("LAATUVAATIMUSTEN YHTEENVETO") + Eol;
    text += QStringLiteral("Tulostettu: ") + printed.date().toString(QStringLiteral("dd.MM.yyyy")) +
            QStringLiteral("  ") + clock + Eol;
    text += Eol;
    text += QStringLiteral("Tyyppi") + Spaces(15) + QStringLiteral("lkm  tark.  tark%  ei tark.") + Eol;
    text += Dashes(48) + Eol;
    text += CountLine(QStringLiteral("1 Siltakohtainen"), r.CountTy1, r.InspectedTy1);
    text += CountLine(QStringLiteral("2 RVMn mukainen "), r.CountTy2, r.InspectedTy2);
    text += CountLine(QStringLiteral("3 Ohjeellinen   "), r.CountTy3, r.InspectedTy3);
    text += Dashes(48) + Eol;
    text += CountLine(QStringLiteral("Yhteensä        "), count, inspected);
    text += Eol;
    text += QStringLiteral("Toteutunut painoarvojen summa (TotPA) koko sillalle: ") + IntText(r.PointsTotal) +
            QStringLiteral(" (") + IntText(r.MaxPointsTotal) + QStringLiteral(")") + Eol;
    text += Eol;
    text += QStringLiteral("SILLAN LAATULUKU : ") + QualityNumberText(r.QualityNumber) +
            QStringLiteral(" (100)") + Eol;
    text += Eol;
    // Makes the heading as wide as the rows. A row takes 8 for the littera, MaxNameLength for the
    // name and four columns of 7; the heading's fixed texts take 40. With names up to 20, w is 16
    // and both come to 56. Names shorter than 5 leave the minimum of one blank, and the heading is
    // then wider than the rows.
    const int w = std::max(r.MaxNameLength + 4 - 8, 1);
    text += QStringLiteral("Littera Työvaihe") + Spaces(w) + QStringLiteral("Pa%  TotPa  MaksPa  Tot%") + Eol;
    text += Dashes(w + 40) + Eol;

    // The shortest list sets the limit, less one for scratch slot 0. If a list is empty the limit
    // is -1 and no group is written.
    const int groups = std::min<qsizetype>(
        r.GroupCount,
        std::min({r.GroupLittera.size(), r.GroupName.size(), r.GroupMaxPoints.size(), r.GroupPoints.size()}) -
            1);
    const QString none = QStringLiteral("-");
    for (int g = 1; g <= groups; ++g) {
        const QString& name = r.GroupName[g];
        const float maxPoints = r.GroupMaxPoints[g];
        const float points = r.GroupPoints[g];
        // Pa% is the group's share of the whole bridge's weight, 30 of 120 giving 25, and is shown
        // only for names CapitalString accepts. The test for zero guards the division below.
        const bool mainPhase = lists::CapitalString(name) && r.MaxPointsTotal != 0.0f;
        text += LeftAligned(r.GroupLittera[g], 8);
        text += name + Spaces(r.MaxNameLength - CharacterCount(name));
        text += R(7, mainPhase ? IntText(double(maxPoints) / double(r.MaxPointsTotal) * 100.0) : none);
        text += R(7, IntText(points));
        text += R(7, IntText(maxPoints));
        // Tot% compares the group with its own maximum, so a group without weight gets a dash
        // instead of a division by zero.
        text += R(7, maxPoints != 0.0f ? IntText(double(points) / double(maxPoints) * 100.0) : none);
        text += Eol;
    }
    return text;
}

void MakeSummaryText(const project::ProjectData& project, const QualityIndexResult& result, QString& Text) {
    Text = RequirementSummaryText(result, project.CaptionBase(), QDateTime::currentDateTime());
}

} // namespace evaluation
