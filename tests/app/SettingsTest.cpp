/*
 * Checks how program settings are read from and written to the settings store, with the number
 * conversions, the logo and the recent file list that belong to them. ReadProgramSettings fills
 * the context's settings, puts a default or a limit in place of unusable values and then loads the
 * logo, which may show a message. WriteProgramSettings stores them again but leaves some keys
 * alone, so an earlier value can survive. Most tests put texts in a memory store and look at the
 * result; the round trip goes through a real ini file and two separate contexts.
 */
#include "app/Settings.h"
#include "app/RecentFiles.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;
using namespace app::settingsconv;

namespace {

// A program folder of its own, so that no company-text file or logo lies there unless a test puts it.
struct SettingsFixture : ::testing::Test {
    // The folder comes before the context, which takes its path on construction.
    QTemporaryDir dir;
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext(dir.path());
    // The path ends with a separator, so the tests append file names to it directly.
    QString AppPath() const { return ctx->settings.AppPath; }
    void Store(const QString& section, const QString& key, const QString& value) {
        ctx->testStore->SaveSetting(section, key, value);
    }
    // The fallback text separates a key that was never written from one that was written empty;
    // several tests depend on that difference.
    QString Stored(const QString& section, const QString& key) const {
        return ctx->testStore->GetSetting(section, key, QStringLiteral("<missing>"));
    }
};

QString ShippedLogo() {
    return testsupport::BinFolder() + QStringLiteral("Orivek2006-logo.wmf");
}

} // namespace

TEST_F(SettingsFixture, EmptyStoreGivesEveryDefault) {
    // These start away from their defaults, so the checks below show that reading resets them and
    // doesn't just leave a fresh context as it was.
    ctx->editing.ProjectCounter = 7;
    ctx->editing.RichTextKeyHandled = true;
    ctx->settings.SaveSettingsOnExit = false;
    ctx->settings.DocSelected.fill(true);
    ReadProgramSettings(*ctx);
    const ProgramSettings& s = ctx->settings;
    const QString a = AppPath();
    struct Row {
        const char* name;
        QString actual;
        QString expected;
    };
    // Booleans come out as "1" or "0" here, which lets every setting be compared as text in one
    // table.
    const auto n = [](auto v) { return QString::number(v); };
    // The name in each row is only for the failure message. The six blank row counts are joined
    // into one text, which stays unambiguous because each default has a single digit.
    const Row rows[] = {
        {"MoneyUnit", s.DefaultCurrency, "€"},
        {"GeneralCostFraction", s.DefaultOverhead, "25"},
        {"VAT", s.DefaultVat, "22"},
        {"Index", s.DefaultPriceIndex, "104"},
        {"IndexBaseYear", s.DefaultIndexYear, "1995"},
        {"ProgramMode", n(s.ProgramMode), "3"},
        {"AutoFormat", n(s.AutoFormat), "1"},
        {"BlankLines",
         QStringLiteral("%1%2%3%4%5%6")
             .arg(s.BlankLines[0])
             .arg(s.BlankLines[1])
             .arg(s.BlankLines[2])
             .arg(s.BlankLines[3])
             .arg(s.BlankLines[4])
             .arg(s.BlankLines[5]),
         "110110"},
        {"PreviewScale", n(s.PreviewScale), "1"},
        {"PLogoFile", s.LogoFile, a + "Orivek2006-logo.wmf"},
        {"PrinterFont", s.PrinterFont, "Arial"},
        {"Office", s.OfficeText[0] + s.OfficeText[1] + s.OfficeText[2] + s.OfficeText[3], ""},
        {"RecentFiles", n(s.RecentFiles.size()), "0"},
        {"File1", s.DefaultRq2File, a + "Laatuvaatimukset2006.rq2"},
        {"File2", s.DefaultRq1File, a + "Yksikköhinnat2002.rq1"},
        {"StartUpDocument", n(s.StartUpDocument), "0"},
        {"HelpFile", s.HelpFile, a + "Orivek2006.hlp"},
        {"QualityPlanTemplateFile", s.QualityPlanTemplateFile, a + "Urakan laatusuunnitelma.txt"},
        {"Margins",
         QStringLiteral("%1 %2 %3 %4")
             .arg(s.MarginTop)
             .arg(s.MarginBottom)
             .arg(s.MarginLeft)
             .arg(s.MarginRight),
         "800 800 1400 800"},
        {"SaveSettingsOnExit", n(s.SaveSettingsOnExit), "1"},
        {"ProjectCounter", n(ctx->editing.ProjectCounter), "0"},
        {"RichTextKeyHandled", n(ctx->editing.RichTextKeyHandled), "0"},
        {"DocSelected", n(std::count(s.DocSelected.begin(), s.DocSelected.end(), true)), "0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.name;
    for (int slot = 0; slot < WindowSlotCount; ++slot)
        EXPECT_EQ(s.WindowPositionTable[slot], WindowPosition{}) << slot;
    // No logo beside this program folder: the default is reported and not printed.
    EXPECT_FALSE(s.PrintLogo);
    // The one message is about the missing logo; no other default may bother the user.
    EXPECT_EQ(ctx->testMessages->asked.size(), 1);
    // Reading writes nothing.
    EXPECT_TRUE(ctx->testStore->values.isEmpty());
}

TEST(Settings, DefaultLogoBesideTheProgramLoadsAndPrints) {
    // Here the program folder is the one that holds the shipped logo, so the default name leads to
    // a real file.
    auto ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    ReadProgramSettings(*ctx);
    EXPECT_EQ(ctx->settings.LogoFile, ShippedLogo());
    EXPECT_TRUE(ctx->settings.PrintLogo);
    EXPECT_EQ(ctx->settings.Logo.type, platform::PictureMetafile);
    EXPECT_TRUE(ctx->testMessages->asked.isEmpty());
}

TEST_F(SettingsFixture, TempPathFromTemp) {
    // The environment belongs to the whole process, so the old value is kept and put back for the
    // tests that follow.
    const QByteArray saved = qgetenv("TEMP");
    qputenv("TEMP", "/var/tmp/orivek");
    ReadProgramSettings(*ctx);
    // A separator is added so that file names can be appended to the path.
    EXPECT_EQ(ctx->settings.TempPath, "/var/tmp/orivek/");
    qputenv("TEMP", "");
    ReadProgramSettings(*ctx);
    // An empty TEMP must stay empty: with a separator added it would become "/", the root folder.
    EXPECT_EQ(ctx->settings.TempPath, "");
    qputenv("TEMP", saved);
}

TEST(Settings, ChangedValuesRoundTripThroughTheIniFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("settings.ini");
    ProgramSettings written;
    {
        // The block ends the first store and context before the file is opened again, so the
        // second half can get its values only from the ini file.
        auto store = platform::IniSettingsStore::AtPath(ini);
        auto ctx = testsupport::MakeTestContext(dir.path());
        ctx->services.settingsStore = store.get();
        ProgramSettings& s = ctx->settings;
        s.DefaultCurrency = "mk";
        // The percentage is kept as the text the user typed, so its comma has to survive the round
        // trip.
        s.DefaultOverhead = "30,5";
        s.DefaultVat = "24";
        s.DefaultPriceIndex = "110";
        s.DefaultIndexYear = "2000";
        s.ProgramMode = Designer;
        s.AutoFormat = false;
        s.BlankLines = {2, 0, 3, 0, 1, 4};
        s.WindowPositionTable[1] = {150, 300, 9000, 12000};
        // The fields are top, left, height and width. These sizes lie just above the limits of
        // 1000 and 3000 below which a slot isn't stored.
        s.WindowPositionTable[13] = {15, 30, 1005, 3015};
        s.PreviewScale = 0.75f;
        // The test never creates this bitmap, yet the name must come back unchanged: a logo that
        // can't be loaded doesn't lose its setting.
        s.LogoFile = dir.filePath("oma logo.bmp");
        s.PrinterFont = "Liberation Serif";
        s.PrintLogo = false;
        s.OfficeText = {"Siltasuunnittelu Oy", "Katu 1", "", "puh. 0123 ä"};
        s.RecentFiles = {"/b/toinen.rq", "/a/eka & co.rq"};
        s.StartUpDocument = 2;
        WriteProgramSettings(*ctx);
        written = s;
        // The number is written with a decimal point. The two booleans below have different forms,
        // "False" for AutoFormat and "0" for PrintLogo, and the reader depends on that.
        EXPECT_EQ(store->GetSetting("Printer", "PreviewScale", {}), "0.75");
        EXPECT_EQ(store->GetSetting("Format", "AutoFormat", {}), "False");
        EXPECT_EQ(store->GetSetting("Printer", "PrintLogo", {}), "0");
        // Only File0 and File1 are in use. The places after them are written empty, so that
        // entries of an earlier, longer list don't return.
        EXPECT_EQ(store->GetSetting("RecentFiles", "File2", "<missing>"), "");
        // The default lists are never written.
        EXPECT_EQ(store->GetSetting("Files", "File1", "<missing>"), "<missing>");
    }
    auto store = platform::IniSettingsStore::AtPath(ini);
    auto ctx = testsupport::MakeTestContext(dir.path());
    ctx->services.settingsStore = store.get();
    // The new context starts from its own defaults, so every equal value below has been through
    // the file.
    ReadProgramSettings(*ctx);
    const ProgramSettings& r = ctx->settings;
    EXPECT_EQ(r.DefaultCurrency, written.DefaultCurrency);
    EXPECT_EQ(r.DefaultOverhead, written.DefaultOverhead);
    EXPECT_EQ(r.DefaultVat, written.DefaultVat);
    EXPECT_EQ(r.DefaultPriceIndex, written.DefaultPriceIndex);
    EXPECT_EQ(r.DefaultIndexYear, written.DefaultIndexYear);
    EXPECT_EQ(r.ProgramMode, Designer);
    EXPECT_FALSE(r.AutoFormat);
    EXPECT_EQ(r.BlankLines, written.BlankLines);
    EXPECT_EQ(r.WindowPositionTable, written.WindowPositionTable);
    EXPECT_EQ(r.PreviewScale, 0.75f);
    EXPECT_EQ(r.LogoFile, written.LogoFile);
    EXPECT_EQ(r.PrinterFont, written.PrinterFont);
    EXPECT_FALSE(r.PrintLogo);
    EXPECT_EQ(r.OfficeText, written.OfficeText);
    EXPECT_EQ(r.RecentFiles, written.RecentFiles);
    EXPECT_EQ(r.StartUpDocument, 2);
}

TEST_F(SettingsFixture, SmallWindowsKeepTheirEarlierStoredPlace) {
    // Both slots get an earlier place in the store, so that skipping them can be told from writing
    // them.
    for (const char* key :
         {"Top_6", "Left_6", "Height_6", "Width_6", "Top_7", "Left_7", "Height_7", "Width_7"})
        Store("WindowsPosition", key, "111");
    ctx->settings.WindowPositionTable[1] = {0, 15, 1005, 3015};  // just large enough
    ctx->settings.WindowPositionTable[6] = {30, 45, 6000, 3000}; // not wider than 3000
    ctx->settings.WindowPositionTable[7] = {30, 45, 1000, 9000}; // not higher than 1000
    ctx->settings.WindowPositionTable[0] = {30, 45, 6000, 9000}; // slot 0 is never stored
    WriteProgramSettings(*ctx);
    EXPECT_EQ(Stored("WindowsPosition", "Width_1"), "3015");
    EXPECT_EQ(Stored("WindowsPosition", "Top_1"), "0");
    // A slot is stored whole or not at all. Slot 6 is high enough and fails only by its width,
    // slot 7 only by its height, and both keep the old 111.
    EXPECT_EQ(Stored("WindowsPosition", "Width_6"), "111");
    EXPECT_EQ(Stored("WindowsPosition", "Top_7"), "111");
    EXPECT_EQ(Stored("WindowsPosition", "Width_0"), "<missing>");
    // Slot 2 was never given a place, so no key is made for it.
    EXPECT_EQ(Stored("WindowsPosition", "Width_2"), "<missing>");
    // Within the run the table keeps the small size.
    EXPECT_EQ(ctx->settings.WindowPositionTable[6].width, 3000);
}

TEST_F(SettingsFixture, OnlyTheBareDefaultNamesGetTheProgramFolder) {
    // The three stored names are a full path to a logo, a full path to a list and a bare name, and
    // none of them may be changed.
    Store("Printer", "PLogoFile", "/home/k/logo.wmf");
    Store("Files", "File1", "/home/k/omat.rq2");
    Store("Files", "File2", "omat.rq1"); // a bare name that is not the default stays as stored
    ReadProgramSettings(*ctx);
    EXPECT_EQ(ctx->settings.LogoFile, "/home/k/logo.wmf");
    EXPECT_EQ(ctx->settings.DefaultRq2File, "/home/k/omat.rq2");
    EXPECT_EQ(ctx->settings.DefaultRq1File, "omat.rq1");

    Store("Printer", "PLogoFile", "Orivek2006-logo.wmf");
    Store("Files", "File1", "Laatuvaatimukset2006.rq2");
    Store("Files", "File2", "Yksikköhinnat2002.rq1");
    // The same three keys now hold exactly the default names, and each gets the program folder put
    // before it.
    ReadProgramSettings(*ctx);
    EXPECT_EQ(ctx->settings.LogoFile, AppPath() + "Orivek2006-logo.wmf");
    EXPECT_EQ(ctx->settings.DefaultRq2File, AppPath() + "Laatuvaatimukset2006.rq2");
    EXPECT_EQ(ctx->settings.DefaultRq1File, AppPath() + "Yksikköhinnat2002.rq1");
}

TEST_F(SettingsFixture, CompanyTextFileFillsOnlyAnEmptyOffice) {
    // The file is in the Windows single-byte character set, where \xE4 is ä, so it must not be
    // read as UTF-8. Its two lines fill the first two rows and the rest stay empty.
    testsupport::WriteBytes(AppPath() + "Orivek2000_office.txt", "Sillanrakentajat Oy\r\nL\xE4nsikatu 5\r\n");
    ReadProgramSettings(*ctx);
    EXPECT_EQ(ctx->settings.OfficeText,
              (std::array<QString, 4>{"Sillanrakentajat Oy", "Länsikatu 5", "", ""}));

    // At exit all four rows are written, so the file isn't read again.
    WriteProgramSettings(*ctx);
    testsupport::WriteBytes(AppPath() + "Orivek2000_office.txt", "Muuttunut\r\n");
    ReadProgramSettings(*ctx);
    // The file has changed in the meantime, so the old name shows that the rows came from the
    // store.
    EXPECT_EQ(ctx->settings.OfficeText[0], "Sillanrakentajat Oy");

    // Any one stored row keeps the file out; a longer file gives only its first four lines.
    ctx->testStore->values.clear();
    Store("Office", "Row_2", "vain tämä");
    ReadProgramSettings(*ctx);
    EXPECT_EQ(ctx->settings.OfficeText, (std::array<QString, 4>{"", "", "vain tämä", ""}));
    // The store has to be emptied again, since the single row above would still keep the file out.
    ctx->testStore->values.clear();
    testsupport::WriteBytes(AppPath() + "Orivek2000_office.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n");
    ReadProgramSettings(*ctx);
    EXPECT_EQ(ctx->settings.OfficeText, (std::array<QString, 4>{"1", "2", "3", "4"}));
}

TEST_F(SettingsFixture, ModeAndStartUpDocumentOutsideTheirRangeTakeTheDefault) {
    // The mode may be 1 to 3 and falls back to 3; the document may be 0 to 2 and falls back to 0.
    // Rounding comes first: 1.5 and 2.5 both give 2, while 3.5 gives 4 and is out of range for
    // both. The text "3" is a valid mode but not a valid document.
    const struct {
        const char* stored;
        int mode;
        int document;
    } cases[] = {{"1", 1, 1},    {"2", 2, 2},   {"3", 3, 0},          {"0", 3, 0},   {"4", 3, 0},
                 {"-1", 3, 0},   {"abc", 3, 0}, {"2.5", 2, 2},        {"1.5", 2, 2}, {"3.5", 3, 0},
                 {"2xyz", 2, 2}, {"", 3, 0},    {"99999999999", 3, 0}};
    for (const auto& c : cases) {
        // The same text goes under both keys, so one row tests both ranges.
        Store("General", "ProgramMode", c.stored);
        Store("GUI", "StartUpDocument", c.stored);
        ReadProgramSettings(*ctx);
        EXPECT_EQ(ctx->settings.ProgramMode, c.mode) << c.stored;
        EXPECT_EQ(ctx->settings.StartUpDocument, c.document) << c.stored;
    }
}

TEST_F(SettingsFixture, UnreadableValuesFallBackSensibly) {
    Store("Format", "AutoFormat", "kyllä");
    Store("Format", "BlankLines_2", "3 riviä");
    Store("WindowsPosition", "Top_1", "12abc");
    Store("WindowsPosition", "Width_1", "4500.5");
    Store("Printer", "PreviewScale", "0");
    Store("Printer", "PrintLogo", "True"); // only "1" prints the logo
    ReadProgramSettings(*ctx);
    // The word can't be read as a boolean, so the default of true stays.
    EXPECT_TRUE(ctx->settings.AutoFormat);
    EXPECT_EQ(ctx->settings.BlankLines[2], 3);
    // Window places are stricter than blank row counts: "12abc" gives 0 here, while "3 riviä"
    // above still gives 3. A whole text with a fraction is accepted, and 4500.5 rounds to the even
    // 4500.
    EXPECT_EQ(ctx->settings.WindowPositionTable[1].top, 0);
    EXPECT_EQ(ctx->settings.WindowPositionTable[1].width, 4500);
    // A scale of 0 would leave nothing to see in the preview, so it is replaced by 1.
    EXPECT_EQ(ctx->settings.PreviewScale, 1.0f);
    EXPECT_FALSE(ctx->settings.PrintLogo);

    Store("Format", "AutoFormat", "false");
    // The number at the start is used and the letter after it ignored.
    Store("Printer", "PreviewScale", "1.5x");
    ReadProgramSettings(*ctx);
    EXPECT_FALSE(ctx->settings.AutoFormat);
    EXPECT_EQ(ctx->settings.PreviewScale, 1.5f);
}

TEST_F(SettingsFixture, NoTickedDocumentWritesNoStartUpDocument) {
    Store("GUI", "StartUpDocument", "1");
    // A value of -1 stands for no ticked document. The key is then not written, so the earlier
    // choice of 1 remains in the store.
    ctx->settings.StartUpDocument = -1;
    WriteProgramSettings(*ctx);
    EXPECT_EQ(Stored("GUI", "StartUpDocument"), "1");
}

TEST(SettingsConversions, LeadingNumbersRoundHalvesToEven) {
    // Only the leading number counts: "1,5" stops at the comma and gives 1, and "12e" gives 12
    // because no exponent follows. Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives
    // -4.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12abc", 12}, {"  7", 7},
                 {"0.5", 0},    {"1.5", 2},
                 {"2.5", 2},    {"-2.5", -2},
                 {"-3.5", -4},  {"abc", 0},
                 {"", 0},       {"1,5", 1},
                 {"1e3", 1000}, {"12e", 12},
                 {".5", 0},     {".", 0},
                 {"+4", 4},     {"2147483647", 2147483647},
                 {"1e400", -9}, {"-99999999999", -9}};
    // The fallback of -9 is used only for numbers that don't fit an int, such as 1e400. Text
    // without a number gives 0 instead, so callers can't use the fallback to detect it.
    for (const auto& c : cases)
        EXPECT_EQ(LeadingInteger(c.text, -9), c.value) << c.text;
}

TEST(SettingsConversions, BooleansAndFloats) {
    // Numbers are true unless they are zero, and the words are read without regard to case.
    // Unreadable or empty text returns the given default, which is true in this table; the check
    // after it uses false to show that the default really decides.
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"True", true}, {"true", true},  {"FALSE", false}, {"0", false}, {"1", true},
                 {"-1", true},   {" 2.5 ", true}, {"abc", true},    {"", true}};
    for (const auto& c : cases)
        EXPECT_EQ(TextToBoolean(c.text, true), c.value) << c.text;
    EXPECT_FALSE(TextToBoolean("jotain", false));
    // The text must lead back to exactly the same float, also for values with no short decimal
    // form such as 2/3.
    for (float f : {0.75f, 1.0f, 0.1f, 1.25f, 2.0f / 3.0f, 1e-7f})
        EXPECT_EQ(float(LeadingNumber(FloatText(f)).value_or(0)), f) << FloatText(f).toStdString();
    EXPECT_EQ(FloatText(0.75f), "0.75");
    EXPECT_EQ(FloatText(1.0f), "1");
    // 0.1f widened to a double is slightly more than 0.1; the extra digits must not reach the
    // settings file.
    EXPECT_EQ(FloatText(0.1f), "0.1");
}

TEST_F(SettingsFixture, LoadLogoKeepsTheMetafileBytes) {
    ctx->settings.LogoFile = ShippedLogo();
    LoadLogo(*ctx);
    EXPECT_EQ(ctx->settings.Logo.type, platform::PictureMetafile);
    // The logo keeps the bytes of its file as they are, so it can be passed on without being
    // converted.
    EXPECT_EQ(ctx->settings.Logo.bytes, testsupport::ReadBytes(ShippedLogo()));
    // Two empty byte arrays would also be equal, so the content is checked separately.
    EXPECT_FALSE(ctx->settings.Logo.bytes.isEmpty());
    EXPECT_TRUE(ctx->settings.PrintLogo);
    EXPECT_TRUE(ctx->testMessages->asked.isEmpty());
}

TEST_F(SettingsFixture, MissingLogoIsReportedAndNotPrinted) {
    // The file doesn't exist in the fixture's own folder, so loading is bound to fail.
    ctx->settings.LogoFile = AppPath() + "ei-ole.wmf";
    LoadLogo(*ctx);
    ASSERT_EQ(ctx->testMessages->asked.size(), 1);
    const platform::MessageRequest& m = ctx->testMessages->asked[0];
    EXPECT_EQ(m.text, "Logotiedostoa\n" + AppPath() + "ei-ole.wmf\nei löydy.");
    EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(m.icon, platform::MsgIcon::Information);
    EXPECT_FALSE(ctx->settings.PrintLogo);
    // The picture is empty after the failure, so no half-loaded logo is left to print.
    EXPECT_TRUE(ctx->settings.Logo.IsEmpty());

    // A file that is no picture can't be loaded either.
    ctx->settings.PrintLogo = true;
    testsupport::WriteBytes(AppPath() + "teksti.wmf", "ei kuva");
    ctx->settings.LogoFile = AppPath() + "teksti.wmf";
    LoadLogo(*ctx);
    // The message list keeps growing, so the count of 2 means one new message for the second file.
    EXPECT_EQ(ctx->testMessages->asked.size(), 2);
    EXPECT_FALSE(ctx->settings.PrintLogo);
}

TEST_F(SettingsFixture, EmptyLogoNameSwitchesPrintingOffSilently) {
    // An empty name means that no logo is wanted, unlike a name whose file is missing, so the user
    // isn't told anything.
    ctx->settings.LogoFile.clear();
    LoadLogo(*ctx);
    EXPECT_FALSE(ctx->settings.PrintLogo);
    EXPECT_TRUE(ctx->testMessages->asked.isEmpty());
}

TEST(RecentFiles, NewestFirstSixAtMost) {
    QStringList list;
    // An empty name is turned down with false and must not take up a place in the list.
    EXPECT_FALSE(UpdateRecentFiles(list, ""));
    EXPECT_TRUE(list.isEmpty());
    for (const char* f : {"/a.rq", "/b.rq"})
        UpdateRecentFiles(list, f);
    EXPECT_EQ(list, QStringList({"/b.rq", "/a.rq"}));
    // Saving the first again swaps them back without a duplicate.
    EXPECT_TRUE(UpdateRecentFiles(list, "/a.rq"));
    EXPECT_EQ(list, QStringList({"/a.rq", "/b.rq"}));
    // Adding the entry that is already first still returns true and leaves the order alone.
    EXPECT_TRUE(UpdateRecentFiles(list, "/a.rq"));
    EXPECT_EQ(list, QStringList({"/a.rq", "/b.rq"}));
    // The comparison is case-sensitive.
    UpdateRecentFiles(list, "/A.rq");
    EXPECT_EQ(list, QStringList({"/A.rq", "/a.rq", "/b.rq"}));
    // The list holds three names before these four. That makes seven, one over the limit, so the
    // oldest, /b.rq, falls off the end.
    for (const char* f : {"/c.rq", "/d.rq", "/e.rq", "/f.rq"})
        UpdateRecentFiles(list, f);
    EXPECT_EQ(list, QStringList({"/f.rq", "/e.rq", "/d.rq", "/c.rq", "/A.rq", "/a.rq"}));
    // A middle entry moves up; the ones above it move down one place.
    UpdateRecentFiles(list, "/c.rq");
    EXPECT_EQ(list, QStringList({"/c.rq", "/f.rq", "/e.rq", "/d.rq", "/A.rq", "/a.rq"}));
    // The number is the index plus one, and the ampersand before it makes it the menu's shortcut
    // key. An ampersand in the path is doubled, or the menu would take it for a shortcut and not
    // show it.
    EXPECT_EQ(RecentFileCaption(0, "/sillat/a.rq"), "&1 /sillat/a.rq");
    EXPECT_EQ(RecentFileCaption(5, "/S & K/a.rq"), "&6 /S && K/a.rq");
}

TEST_F(SettingsFixture, StoredRecentFilesKeepTheirOrder) {
    // The stored list has an empty place and the newest file twice. Reading closes the gap and
    // keeps only the first of the two, so two names remain in their old order.
    Store("RecentFiles", "File0", "/uusin.rq");
    Store("RecentFiles", "File1", "");
    Store("RecentFiles", "File2", "/vanha.rq");
    Store("RecentFiles", "File5", "/uusin.rq");
    ReadProgramSettings(*ctx);
    EXPECT_EQ(ctx->settings.RecentFiles, QStringList({"/uusin.rq", "/vanha.rq"}));
    // Writing stores the shortened list from File0 on and empties the rest, so the duplicate in
    // File5 is gone from the store as well.
    WriteProgramSettings(*ctx);
    EXPECT_EQ(Stored("RecentFiles", "File0"), "/uusin.rq");
    EXPECT_EQ(Stored("RecentFiles", "File1"), "/vanha.rq");
    EXPECT_EQ(Stored("RecentFiles", "File5"), "");
}
