/*
 * Checks the plain-text summary that RequirementSummaryText writes from a QualityIndexResult, and
 * the same text made straight from a project. The result is either calculated from a filled list
 * or set field by field; the text is then compared whole or split at its line breaks and compared
 * by index, so a change of the layout shifts those indexes. Tests that pass a print time first set
 * the default locale through LocaleScope, because the time separator depends on it.
 */
#include "evaluation/SummaryText.h"
#include "evaluation/QualityIndex.h"
#include "support/TestSupport.h"
#include "tests/evaluation/ListBuilder.h"

#include "project/ProjectData.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

// Every line ends with CR LF, the last one too, which is why the text split at CR LF has an empty
// last element.
QString Lines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Day, month, hour and minute are all below ten and need a leading zero; the 41 seconds are
// dropped, not rounded up to 09:08.
const QDateTime Printed(QDate(2024, 3, 5), QTime(9, 7, 41));

} // namespace

// The printed points are rounded, but the percentages do not come from the printed figures: T1
// shows 6 of 11, which would be 55, yet its share is 59. In the same way 12 of 17 would give 70,6
// and not 67,6. A group whose maximum is 0, such as X, gets a dash in the last column.
TEST(SummaryText, WorkedList) {
    testsupport::LocaleScope scope(QLocale::c());
    lists::ListView list;
    evaltest::FillWorkedRequirementList(list);
    QualityIndexResult r;
    CalculateQualityIndex(list, r);
    const QString expected = Lines({
        "ORIVEK 2006 - /home/u/sillat/Silta.rq",
        "",
        "LAATUVAATIMUSTEN YHTEENVETO",
        "Tulostettu: 05.03.2024  09:07",
        "",
        "Tyyppi               lkm  tark.  tark%  ei tark.",
        "------------------------------------------------",
        "1 Siltakohtainen       4     3     75         1",
        "2 RVMn mukainen        2     2    100         0",
        "3 Ohjeellinen          2     1     50         1",
        "------------------------------------------------",
        "Yhteensä               8     6     75         2",
        "",
        "Toteutunut painoarvojen summa (TotPA) koko sillalle: 12 (17)",
        "",
        "SILLAN LAATULUKU : 67,6 (100)",
        "",
        "Littera Työvaihe                 Pa%  TotPa  MaksPa  Tot%",
        "---------------------------------------------------------",
        "T1      MAATUKI 1                 65      6     11     59",
        "T1.1    Anturat                    -      0      2      0",
        "        TIETYÖT SILTAPAIKALLA      6      0      1      0",
        "X       A                          -      0      0      -",
        "K1      KANSI                     12      2      2    100",
    });
    EXPECT_EQ(RequirementSummaryText(r, "/home/u/sillat/Silta.rq", Printed), expected);
}

TEST(SummaryText, NoRequirements) {
    testsupport::LocaleScope scope(QLocale(QLocale::Finnish, QLocale::Finland));
    lists::ListView list;
    evaltest::MakeColumns(list, 24, QStringLiteral("Laatuvaatimukset"));
    QualityIndexResult r;
    CalculateQualityIndex(list, r);
    // With a count of 0 the percentage is left blank, not written as 0, and the quality number
    // shrinks to its comma. The group table keeps its heading and rule without any rows.
    const QString expected = Lines({
        "ORIVEK 2006 - Projekti1",
        "",
        "LAATUVAATIMUSTEN YHTEENVETO",
        "Tulostettu: 05.03.2024  09" + TimeSeparator(QLocale()) + "07",
        "",
        "Tyyppi               lkm  tark.  tark%  ei tark.",
        "------------------------------------------------",
        "1 Siltakohtainen       0     0                0",
        "2 RVMn mukainen        0     0                0",
        "3 Ohjeellinen          0     0                0",
        "------------------------------------------------",
        "Yhteensä               0     0                0",
        "",
        "Toteutunut painoarvojen summa (TotPA) koko sillalle: 0 (0)",
        "",
        "SILLAN LAATULUKU : , (100)",
        "",
        "Littera Työvaihe Pa%  TotPa  MaksPa  Tot%",
        "-----------------------------------------",
    });
    EXPECT_EQ(RequirementSummaryText(r, "Projekti1", Printed), expected);
    // Finnish writes hours and minutes with a point.
    EXPECT_EQ(TimeSeparator(QLocale(QLocale::Finnish, QLocale::Finland)), ".");
    EXPECT_EQ(TimeSeparator(QLocale::c()), ":");
}

TEST(SummaryText, SharesAndQualityNumber) {
    testsupport::LocaleScope scope(QLocale::c());
    struct Case {
        int count;
        int inspected;
        float quality;
        const char* countLine;
        const char* qualityLine;
    };
    // Halves round to the even number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    // The quality number is rounded to one decimal and then loses its needless zeros: 99.96
    // becomes "100,", 0.46 becomes ",5" and 0.04 just ",".
    const Case cases[] = {
        {3, 1, 87.46f, "1 Siltakohtainen       3     1     33         2", "SILLAN LAATULUKU : 87,5 (100)"},
        {2, 1, 100.0f, "1 Siltakohtainen       2     1     50         1", "SILLAN LAATULUKU : 100, (100)"},
        {8, 1, 0.04f, "1 Siltakohtainen       8     1     12         7", "SILLAN LAATULUKU : , (100)"},
        {8, 3, 0.46f, "1 Siltakohtainen       8     3     38         5", "SILLAN LAATULUKU : ,5 (100)"},
        {1234567, 0, 99.96f, "1 Siltakohtainen 1234567     0      0   1234567",
         "SILLAN LAATULUKU : 100, (100)"},
    };
    for (const Case& c : cases) {
        QualityIndexResult r;
        r.Clear();
        r.CountTy1 = c.count;
        r.InspectedTy1 = c.inspected;
        r.QualityNumber = c.quality;
        const QStringList lines = RequirementSummaryText(r, "x", Printed).split("\r\n");
        // Index 7 is the first type row, below the table's heading and rule; index 15 is the
        // quality number.
        EXPECT_EQ(lines[7], c.countLine) << c.count;
        EXPECT_EQ(lines[15], c.qualityLine) << c.quality;
    }
}

TEST(SummaryText, ShortNamesAndLongCodes) {
    testsupport::LocaleScope scope(QLocale::c());
    QualityIndexResult r;
    r.Clear();
    r.MaxPointsTotal = 10;
    r.GroupCount = 2;
    r.MaxNameLength = 3;
    // Groups are counted from 1: element 0 is a filler, so a GroupCount of 2 needs three elements
    // in each list.
    r.GroupLittera = {"", "T123456789", "A"};
    r.GroupName = {"", "ÄÖT", "Öö"};
    r.GroupMaxPoints = {0, 10, 2.5f};
    r.GroupPoints = {0, 7.5f, 2.5f};
    const QStringList lines = RequirementSummaryText(r, "x", Printed).split("\r\n");
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[17], "Littera Työvaihe Pa%  TotPa  MaksPa  Tot%"); // w is at least 1
    EXPECT_EQ(lines[18], "-----------------------------------------");
    // A code longer than eight characters is written whole; names pad by characters, not bytes.
    EXPECT_EQ(lines[19], "T123456789ÄÖT    100      8     10     75");
    // 2.5 points are written as 2 while 7.5 above is written as 8, again halves to even. The dash
    // does not mean that the group has no points: 2.5 of 10 would be 25.
    EXPECT_EQ(lines[20], "A       Öö       -      2      2    100");
    EXPECT_EQ(lines[21], "");
}

// Sums beyond the 32-bit range are written with all their digits, not cut to the range's end.
TEST(SummaryText, LargeSumsWrittenWhole) {
    testsupport::LocaleScope scope(QLocale::c());
    QualityIndexResult r;
    r.Clear();
    r.PointsTotal = 3e9f;
    r.MaxPointsTotal = 5e9f;
    r.QualityNumber = 60.0f;
    r.GroupCount = 1;
    r.MaxNameLength = 5;
    r.GroupLittera = {"", "S"};
    r.GroupName = {"", "SILTA"};
    r.GroupMaxPoints = {0, 5e9f};
    r.GroupPoints = {0, 3e9f};
    const QStringList lines = RequirementSummaryText(r, "x", Printed).split("\r\n");
    EXPECT_EQ(lines[13], "Toteutunut painoarvojen summa (TotPA) koko sillalle: 3000000000 (5000000000)");
    // The number columns are seven characters wide; ten digits overflow them, so 100, 3000000000
    // and 5000000000 stand without a space between them.
    EXPECT_EQ(lines[19], "S       SILTA    10030000000005000000000     60");
    r.PointsTotal = -0.4f; // rounds to zero: no sign
    EXPECT_EQ(RequirementSummaryText(r, "x", Printed).split("\r\n")[13],
              "Toteutunut painoarvojen summa (TotPA) koko sillalle: 0 (5000000000)");
}

TEST(SummaryText, FromProject) {
    project::ProjectData project;
    project.SetIdentity("/tmp/Silta.rq", true);
    evaltest::FillWorkedRequirementList(*project.form2.List(project::Form2List::Laatuvaatimukset));
    QualityIndexResult r;
    CalculateQualityIndex(project, r);
    // The old content has to be replaced, not added to, or startsWith would fail. MakeSummaryText
    // takes no print time, so the line that holds it is left out of the comparison.
    QString text = "old";
    MakeSummaryText(project, r, text);
    EXPECT_TRUE(text.startsWith("ORIVEK 2006 - /tmp/Silta.rq\r\n\r\nLAATUVAATIMUSTEN YHTEENVETO\r\n"));
    EXPECT_TRUE(text.endsWith("K1      KANSI                     12      2      2    100\r\n"));
}
