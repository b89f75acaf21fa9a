/*
 * Moves the program settings between the settings store and the settings structure that the
 * running program shares through its context. Stored values are texts, so reading passes the
 * numeric ones through tolerant conversions that replace damaged values with a default or a value
 * in range, and writing turns them back into texts the same conversions accept. Reading needs the
 * program's folder to be set beforehand, because bare default file names are completed with it.
 * The logo is loaded as part of reading, after its name and print flag are known.
 */
#include "app/Settings.h"

#include "app/AppContext.h"
#include "app/RecentFiles.h"
#include "platform/AnsiText.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace settingsconv {

// Scans blanks, a sign, digits, a point and an exponent by hand, then converts only the stretch
// that was accepted. "  -3.5e2x" starts at index 2, keeps "-3.5e2" and gives -350; "3,5" stops at
// the comma and gives 3.
std::optional<double> LeadingNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9')
            ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so ".5" passes while a lone "-" or
    // "." is no number.
    if (digits == 0)
        return std::nullopt;
    // The end stays before the "e" until an exponent digit has been seen.
    int end = i;
    // An exponent counts only when digits follow it; "12e" is 12.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const int expStart = j;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9')
            ++j;
        if (j > expStart)
            end = j;
    }
    const QString number = text.mid(start, end - start);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // The text is a well-formed number, so a failure is an exponent out of range: too small a number
    // is 0, too large one an infinity that the callers refuse.
    if (number.contains(QLatin1String("e-"), Qt::CaseInsensitive))
        return 0.0;
    // The sign is kept; RoundHalfEven turns either infinity into nullopt, which leads its callers
    // to their fallback.
    return number.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                               : std::numeric_limits<double>::infinity();
}

// Works from the floor, so negative values follow the same rule: 2.5 has the even floor 2 and
// stays 2, 3.5 goes to 4, and -2.5 has the odd floor -3 and goes to -2.
std::optional<int> RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // The range is compared as doubles before the cast, because converting an out-of-range double
    // to int is undefined.
    if (whole < double(std::numeric_limits<int>::min()) || whole > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(whole);
}

// The fallback serves only numbers that don't fit: "12abc" gives 12, "abc" gives 0 and
// "9999999999" gives the fallback.
int LeadingInteger(const QString& text, int fallback) {
    const std::optional<double> value = LeadingNumber(text);
    if (!value)
        return 0;
    return RoundHalfEven(*value).value_or(fallback);
}

int WholeInteger(const QString& text, int fallback) {
    const QString trimmed = text.trimmed();
    const std::optional<double> value = LeadingNumber(trimmed);
    if (!value)
        return fallback;
    // Only a text that is a number through to its end; "12abc" is no position.
    bool ok = false;
    // Checks only that the text is a number to its end; the value itself comes from LeadingNumber.
    trimmed.toDouble(&ok);
    if (!ok)
        return fallback;
    return RoundHalfEven(*value).value_or(fallback);
}

bool TextToBoolean(const QString& text, bool fallback) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    // "0" is false and "-1" is true; "nan" and "inf" are not finite and go to the fallback.
    if (ok && std::isfinite(number))
        return number != 0.0;
    return fallback;
}

QString BooleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString FloatText(float value) {
    // Seven significant digits hold a float exactly enough to read back the same value, without the
    // noise digits its double widening would show (0.1f is "0.1", not "0.100000001").
    QString text = QString::number(double(value), 'g', 7);
    // Nine digits are enough for any finite float. 16777216 shows the need: seven digits give
    // 1.677722e+07, which reads back as 16777220, so the longer form is stored.
    if (float(text.toDouble()) != value)
        text = QString::number(double(value), 'g', 9);
    return text;
}

} // namespace settingsconv

namespace {

using namespace settingsconv;

// Reading and writing share these section names; values stored under a name are no longer found
// once it is changed here.
const QString General = QStringLiteral("General");
const QString Format = QStringLiteral("Format");
const QString WindowsPosition = QStringLiteral("WindowsPosition");
const QString Printer = QStringLiteral("Printer");
const QString Office = QStringLiteral("Office");
const QString RecentFilesSection = QStringLiteral("RecentFiles");
const QString Files = QStringLiteral("Files");
const QString Gui = QStringLiteral("GUI");

// Indexed like the settings dialog's blank-row captions: one row everywhere except between text
// rows (2) and at the start of the list (5).
constexpr std::array<int, 6> DefaultBlankLines{1, 1, 0, 1, 1, 0};
constexpr int StartUpDocumentCount = 3;
// A blank-row count is a handful; a damaged store's huge count would have formatting insert rows
// without end.
constexpr int MaxBlankLines = 99;
// The preview's zoom steps stop at 5.0.
constexpr float MaxPreviewScale = 5.0f;
// Company text lines are short; reading stops here rather than taking in a huge file.
constexpr qint64 MaxOfficeFileBytes = 1024 * 1024;

QString N(int n) {
    return QString::number(n);
}

// The company text file: its first four lines; whatever can't be read stays empty.
void ReadOfficeTextFile(const QString& path, std::array<QString, 4>& officeText) {
    QByteArray bytes;
    if (!platform::ReadFileCapped(path, MaxOfficeFileBytes, bytes))
        return;
    const QStringList lines = platform::SplitLines(platform::FromAnsi(bytes));
    for (int k = 0; k < int(officeText.size()) && k < lines.size(); ++k)
        officeText[k] = lines[k];
}

} // namespace

// AppPath must already be set and end with a slash, since it is joined directly to file names
// below.
void ReadProgramSettings(AppContext& ctx) {
    ProgramSettings& s = ctx.settings;
    const platform::SettingsStore& store = ctx.Store();
    // A freshly constructed structure supplies the defaults, so they are kept in one place, with
    // the members' declarations.
    const ProgramSettings defaults;
    const auto get = [&store](const QString& section, const QString& key, const QString& def) {
        return store.GetSetting(section, key, def);
    };

    // NewProject increments this before using it, so the first new project gets number 1.
    ctx.editing.ProjectCounter = 0;
    ctx.editing.RichTextKeyHandled = false;
    // This choice is not kept in the store; every start begins with saving switched on.
    s.SaveSettingsOnExit = true;

    s.DefaultCurrency = get(General, QStringLiteral("MoneyUnit"), defaults.DefaultCurrency);
    s.DefaultOverhead = get(General, QStringLiteral("GeneralCostFraction"), defaults.DefaultOverhead);
    s.DefaultVat = get(General, QStringLiteral("VAT"), defaults.DefaultVat);
    s.DefaultPriceIndex = get(General, QStringLiteral("Index"), defaults.DefaultPriceIndex);
    s.DefaultIndexYear = get(General, QStringLiteral("IndexBaseYear"), defaults.DefaultIndexYear);

    s.AutoFormat = TextToBoolean(get(Format, QStringLiteral("AutoFormat"), QStringLiteral("True")), true);
    for (int k = 0; k < int(s.BlankLines.size()); ++k)
        s.BlankLines[k] = std::clamp(
            LeadingInteger(get(Format, QStringLiteral("BlankLines_") + N(k), N(DefaultBlankLines[k])),
                           DefaultBlankLines[k]),
            0, MaxBlankLines);

    // Slot 0 is never read from or written to the store; the loops run from 1.
    s.WindowPositionTable[0] = WindowPosition{};
    for (int n = 1; n < WindowSlotCount; ++n) {
        WindowPosition& p = s.WindowPositionTable[n];
        const QString zero = QStringLiteral("0");
        // A text that is not wholly a number becomes 0, which leaves the window's own value in
        // force.
        p.top = WholeInteger(get(WindowsPosition, QStringLiteral("Top_") + N(n), zero), 0);
        p.left = WholeInteger(get(WindowsPosition, QStringLiteral("Left_") + N(n), zero), 0);
        p.height = WholeInteger(get(WindowsPosition, QStringLiteral("Height_") + N(n), zero), 0);
        p.width = WholeInteger(get(WindowsPosition, QStringLiteral("Width_") + N(n), zero), 0);
    }

    // Document ticks are not stored, so each run starts with none.
    s.DocSelected.fill(false);

    // A zoom of 0 or less would leave the preview without a page; such a value falls back to 1.
    const std::optional<double> scale =
        LeadingNumber(get(Printer, QStringLiteral("PreviewScale"), QStringLiteral("1")));
    // Tested after narrowing to float: 1e-50 is above 0 as a double but becomes 0 as a float, and
    // so falls back to 1. A usable 8 is cut to 5.
    const bool scaleUsable = scale && std::isfinite(float(*scale)) && float(*scale) > 0.0f;
    s.PreviewScale = scaleUsable ? std::min(float(*scale), MaxPreviewScale) : 1.0f;
    s.LogoFile = get(Printer, QStringLiteral("PLogoFile"), DefaultLogoFileName);
    s.PrinterFont = get(Printer, QStringLiteral("PrinterFont"), defaults.PrinterFont);
    s.PrintLogo = get(Printer, QStringLiteral("PrintLogo"), QStringLiteral("1")) == QLatin1String("1");
    // Only the bare default name is completed with the program's folder; any other stored name is
    // used as it stands.
    if (s.LogoFile == DefaultLogoFileName)
        s.LogoFile = s.AppPath + s.LogoFile;

    // Must follow the reading of PrintLogo, because a logo that can't be loaded switches that flag
    // off.
    LoadLogo(ctx);

    const QString temp = qEnvironmentVariable("TEMP");
    s.TempPath = temp.isEmpty() ? QString() : WithTrailingSlash(temp);

    // The margins are set afresh at every start and are not written back to the store.
    s.MarginTop = 800;
    s.MarginBottom = 800;
    s.MarginLeft = 1400;
    s.MarginRight = 800;

    // One non-empty stored row is enough to keep the company text file from being read below.
    bool officeEmpty = true;
    for (int k = 0; k < int(s.OfficeText.size()); ++k) {
        s.OfficeText[k] = get(Office, QStringLiteral("Row_") + N(k), QString());
        if (!s.OfficeText[k].isEmpty())
            officeEmpty = false;
    }

    // Goes from the oldest entry to the newest because each one is put first: with File0 "a" and
    // File1 "b", "b" is added, then "a", giving a, b. Empty entries are skipped and duplicates
    // collapse to the newest place.
    s.RecentFiles.clear();
    for (int k = RecentFileCount - 1; k >= 0; --k)
        UpdateRecentFiles(s.RecentFiles, get(RecentFilesSection, QStringLiteral("File") + N(k), QString()));

    s.DefaultRq2File = get(Files, QStringLiteral("File1"), DefaultRq2FileName);
    s.DefaultRq1File = get(Files, QStringLiteral("File2"), DefaultRq1FileName);

    s.HelpFile = s.AppPath + HelpFileName;

    if (s.DefaultRq2File == DefaultRq2FileName)
        s.DefaultRq2File = s.AppPath + s.DefaultRq2File;
    if (s.DefaultRq1File == DefaultRq1FileName)
        s.DefaultRq1File = s.AppPath + s.DefaultRq1File;

    s.QualityPlanTemplateFile = s.AppPath + QualityPlanTemplateName;

    // The mode and text-document menus need these ranges; anything else is taken as the default.
    s.ProgramMode = LeadingInteger(get(General, QStringLiteral("ProgramMode"), QStringLiteral("3")), Client);
    // Catches numbers that fit an int but name no mode; the conversion above has already turned
    // oversized ones into Client.
    if (s.ProgramMode < Designer || s.ProgramMode > Client)
        s.ProgramMode = Client;
    s.StartUpDocument = LeadingInteger(get(Gui, QStringLiteral("StartUpDocument"), QStringLiteral("0")), 0);
    if (s.StartUpDocument < 0 || s.StartUpDocument >= StartUpDocumentCount)
        s.StartUpDocument = 0;

    if (officeEmpty)
        ReadOfficeTextFile(s.AppPath + OfficeTextFileName, s.OfficeText);
}

// Doesn't look at SaveSettingsOnExit, so whether to save at all is the caller's decision.
bool WriteProgramSettings(AppContext& ctx, QString* error) {
    const ProgramSettings& s = ctx.settings;
    platform::SettingsStore& store = ctx.Store();
    const auto put = [&store](const QString& section, const QString& key, const QString& value) {
        store.SaveSetting(section, key, value);
    };

    put(General, QStringLiteral("MoneyUnit"), s.DefaultCurrency);
    put(General, QStringLiteral("GeneralCostFraction"), s.DefaultOverhead);
    put(General, QStringLiteral("VAT"), s.DefaultVat);
    put(General, QStringLiteral("Index"), s.DefaultPriceIndex);
    put(General, QStringLiteral("IndexBaseYear"), s.DefaultIndexYear);
    put(General, QStringLiteral("ProgramMode"), N(s.ProgramMode));

    put(Format, QStringLiteral("AutoFormat"), BooleanText(s.AutoFormat));
    for (int k = 0; k < int(s.BlankLines.size()); ++k)
        put(Format, QStringLiteral("BlankLines_") + N(k), N(s.BlankLines[k]));

    // A window left tiny or minimised keeps the place an earlier run stored.
    for (int n = 1; n < WindowSlotCount; ++n) {
        const WindowPosition& p = s.WindowPositionTable[n];
        // All four values are written or none, so a stored position never mixes two runs.
        if (p.width > 3000 && p.height > 1000) {
            put(WindowsPosition, QStringLiteral("Top_") + N(n), N(p.top));
            put(WindowsPosition, QStringLiteral("Left_") + N(n), N(p.left));
            put(WindowsPosition, QStringLiteral("Height_") + N(n), N(p.height));
            put(WindowsPosition, QStringLiteral("Width_") + N(n), N(p.width));
        }
    }

    put(Printer, QStringLiteral("PreviewScale"), FloatText(s.PreviewScale));
    put(Printer, QStringLiteral("PLogoFile"), s.LogoFile);
    put(Printer, QStringLiteral("PrintLogo"), s.PrintLogo ? QStringLiteral("1") : QStringLiteral("0"));
    put(Printer, QStringLiteral("PrinterFont"), s.PrinterFont);

    // value(k) gives an empty string past the end of the list, which overwrites entries left from
    // a longer list.
    for (int k = 0; k < RecentFileCount; ++k)
        put(RecentFilesSection, QStringLiteral("File") + N(k), s.RecentFiles.value(k));

    for (int k = 0; k < int(s.OfficeText.size()); ++k)
        put(Office, QStringLiteral("Row_") + N(k), s.OfficeText[k]);

    // With no document ticked (-1) nothing is written, and the index stored earlier remains.
    if (s.StartUpDocument >= 0 && s.StartUpDocument < StartUpDocumentCount)
        put(Gui, QStringLiteral("StartUpDocument"), N(s.StartUpDocument));

    // The only failure reported here is the one Flush returns, with its reason in error.
    return store.Flush(error);
}

// Changes PrintLogo only from on to off; a successful load leaves the user's choice alone.
void LoadLogo(AppContext& ctx) {
    ProgramSettings& s = ctx.settings;
    if (s.LogoFile.isEmpty()) {
        s.PrintLogo = false;
        s.Logo = {};
        return;
    }
    // Loaded into a local picture first, so a failed load can't leave a partial one in the
    // settings.
    platform::Picture picture;
    if (platform::LoadPictureFile(s.LogoFile, picture)) {
        s.Logo = picture;
        return;
    }
    s.Logo = {};
    ctx.Messages().Show(QStringLiteral("Logotiedostoa") + QLatin1Char('\n') + s.LogoFile + QLatin1Char('\n') +
                            QStringLiteral("ei löydy."),
                        platform::MsgButtons::Ok, platform::MsgIcon::Information);
    // The name stays in LogoFile, so writing the settings stores it again, now with PrintLogo as
    // "0".
    s.PrintLogo = false;
}

} // namespace app
