/*
 * Checks the conversions behind the settings dialog and the version text. ShowSettings turns the
 * program settings into the texts of the form, and StoreSettings reads them back after the blank
 * row counts have passed their check, so a refused form changes nothing. Resetting the stored
 * settings and formatting the version number are tested separately.
 */
#include "app/SettingsForm.h"
#include "app/VersionInfo.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace app;

TEST(SettingsForm, BlankRowCounts) {
    // Halves round to the even number before the range 0 to 1000 is checked: 3.5 gives 4, 1000.5
    // gives 1000 and passes, and 1000.6 gives 1001 and is refused. In the same way -0.4 becomes 0
    // and passes. Text with no number counts as 0, and numbers too large for an int are refused.
    const struct {
        QString text;
        int value; // -1: refused
    } cases[] = {
        {"2,5", 2},
        {"2.5", 2},
        {"3.5", 4},
        {"abc", 0},
        {"", 0},
        {" 7", 7},
        {"0", 0},
        {"1000", 1000},
        {"1e3", 1000},
        {"1000.4", 1000},
        {"1000.5", 1000},
        {"1000.6", -1},
        {"1001", -1},
        {"-1", -1},
        {"-0.4", 0},
        {"2147483648", -1},
        {"99999999999999999999", -1},
    };
    for (const auto& c : cases) {
        int value = -7;
        QString error;
        // The error for box 2 must name that field and quote the text with its outer spaces
        // removed.
        const bool ok = BlankLinesValue(c.text, 2, &value, &error);
        EXPECT_EQ(ok, c.value >= 0) << c.text.toStdString();
        if (ok)
            EXPECT_EQ(value, c.value) << c.text.toStdString();
        else
            EXPECT_EQ(error, "Kentän \"Tyhjiä rivejä tekstirivien välissä\" arvo " + c.text.trimmed() +
                                 " ei kelpaa.\nTyhjiä rivejä voi olla 0–1000.");
    }
}

TEST(SettingsForm, ShowAndStoreEverySetting) {
    ProgramSettings s;
    s.DefaultCurrency = "mk";
    s.OfficeText = {"Yritys Oy", "Katu 1", "", "Puh. 1"};
    s.BlankLines = {3, 0, 1, 2, 4, 5};
    s.PrintLogo = false;
    s.AutoFormat = false;
    s.LogoFile = "/opt/logo.wmf";
    SettingsFormValues v = ShowSettings(s);
    EXPECT_EQ(v.defaults[0], "mk");
    // The four rows are joined with line breaks, and the empty third row stays so that the fourth
    // keeps its place.
    EXPECT_EQ(v.officeText, "Yritys Oy\r\nKatu 1\r\n\r\nPuh. 1");
    EXPECT_EQ(v.blankLines[0], "3");
    EXPECT_EQ(v.logoFile, "/opt/logo.wmf");

    // Storing what was shown changes nothing.
    ProgramSettings same = s;
    ASSERT_TRUE(StoreSettings(v, same, nullptr));
    EXPECT_EQ(ShowSettings(same).officeText, v.officeText);
    EXPECT_EQ(same.BlankLines, s.BlankLines);

    v.defaults = {"€", "30", "24", "110", "2000"};
    v.printerFont = "Liberation Serif";
    v.logoFile = "/ei/luettu.wmf";
    v.printLogo = true;
    v.saveSettingsOnExit = false;
    v.autoFormat = true;
    v.blankLines = {"1", "2", "3", "4", "5", "6"};
    // Both kinds of line break separate rows, and lines after the fourth are dropped.
    v.officeText = "Yksi\nKaksi\r\nKolme\nNeljä\nViisi\nKuusi";
    ASSERT_TRUE(StoreSettings(v, s, nullptr));
    EXPECT_EQ(s.DefaultCurrency + s.DefaultOverhead + s.DefaultVat + s.DefaultPriceIndex + s.DefaultIndexYear,
              "€3024110"
              "2000");
    EXPECT_EQ(s.PrinterFont, "Liberation Serif");
    // The logo name typed in the form isn't stored, so the earlier one remains.
    EXPECT_EQ(s.LogoFile, "/opt/logo.wmf");
    EXPECT_TRUE(s.PrintLogo);
    EXPECT_FALSE(s.SaveSettingsOnExit);
    EXPECT_TRUE(s.AutoFormat);
    EXPECT_EQ(s.BlankLines, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.OfficeText, (std::array<QString, 4>{"Yksi", "Kaksi", "Kolme", "Neljä"}));

    v.officeText = "Yksi\r\nKaksi";
    // A text with fewer lines must empty the remaining rows instead of leaving Kolme and Neljä in
    // them.
    ASSERT_TRUE(StoreSettings(v, s, nullptr));
    EXPECT_EQ(s.OfficeText, (std::array<QString, 4>{"Yksi", "Kaksi", "", ""}));

    // A refused count stores nothing at all.
    v.defaults[0] = "$";
    // The bad count is in the fifth box, after a changed currency. The currency staying at € shows
    // that the counts are checked before anything is assigned.
    v.blankLines[4] = "5000";
    QString error;
    int box = -1;
    EXPECT_FALSE(StoreSettings(v, s, &error, &box));
    EXPECT_EQ(box, 4);
    EXPECT_EQ(s.DefaultCurrency, "€");
    EXPECT_EQ(s.BlankLines[4], 5);
}

TEST(SettingsForm, ResetDeletesTheWholeKeyOnce) {
    testsupport::MemorySettingsStore store;
    store.SaveSetting("General", "VAT", "24");
    store.SaveSetting("WindowsPosition", "Top_1", "100");
    EXPECT_TRUE(ResetProgramSettings(store));
    EXPECT_TRUE(store.values.isEmpty());
    // The second reset has nothing left to delete and says so with false.
    EXPECT_FALSE(ResetProgramSettings(store));
}

TEST(VersionInfo, BuildVersionWithoutLeadingZeros) {
    // Each part is read as a number, so 00 becomes 0 and 0017 becomes 17; missing parts count as
    // 0.
    EXPECT_EQ(BuildVersionText("4.00.0017"), "Ohjelmakäännös 4.0.17");
    EXPECT_EQ(BuildVersionText("6.1.0"), "Ohjelmakäännös 6.1.0");
    EXPECT_EQ(BuildVersionText("6"), "Ohjelmakäännös 6.0.0");
    EXPECT_EQ(BuildVersionText(""), "Ohjelmakäännös 0.0.0");
}
