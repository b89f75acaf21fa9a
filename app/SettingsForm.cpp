/*
 * Converts between the program settings and the plain texts and ticks of the settings dialog, and
 * clears the settings store on request. Showing copies everything out; storing first checks the
 * blank-row counts and only then changes the settings, so a refused dialog leaves them untouched.
 * The store itself is not written when the dialog's values are accepted, only the settings in
 * memory.
 */
#include "app/SettingsForm.h"

#include "app/Settings.h"
#include "lists/ListFormatting.h"
#include "lists/TextHelpers.h"
#include "platform/SettingsStore.h"

namespace app {

// The order must match the indexes of BlankLines; a refusal message finds its box's name here.
const std::array<QString, 6> BlankLinesCaptions{
    QStringLiteral("Tyhjiä rivejä 1. ja 2. tason otsikon välissä"),
    QStringLiteral("Tyhjiä rivejä 2. tason otsikon ja tekstirivin välissä"),
    QStringLiteral("Tyhjiä rivejä tekstirivien välissä"),
    QStringLiteral("Tyhjiä rivejä ennen 1. tason otsikkoa"),
    QStringLiteral("Tyhjiä rivejä ennen 2. tason otsikkoa"),
    QStringLiteral("Tyhjiä rivejä luettelon alussa")};

QString UpdateOfficeText(const ProgramSettings& settings) {
    const auto& t = settings.OfficeText;
    return t[0] + lists::CrLf + t[1] + lists::CrLf + t[2] + lists::CrLf + t[3];
}

SettingsFormValues ShowSettings(const ProgramSettings& s) {
    SettingsFormValues v;
    v.defaults = {s.DefaultCurrency, s.DefaultOverhead, s.DefaultVat, s.DefaultPriceIndex,
                  s.DefaultIndexYear};
    v.printerFont = s.PrinterFont;
    v.logoFile = s.LogoFile;
    v.printLogo = s.PrintLogo;
    v.saveSettingsOnExit = s.SaveSettingsOnExit;
    v.autoFormat = s.AutoFormat;
    for (int k = 0; k < int(v.blankLines.size()); ++k)
        v.blankLines[k] = QString::number(s.BlankLines[k]);
    v.officeText = UpdateOfficeText(s);
    return v;
}

bool BlankLinesValue(const QString& text, int box, int* value, QString* error) {
    const std::optional<double> number = settingsconv::LeadingNumber(text);
    // No number counts as 0, but a number too large for an int gives nullopt and is refused. "2.5"
    // becomes 2, "3.5" becomes 4, and "-0.4" rounds to 0 and is accepted.
    const std::optional<int> rounded = number ? settingsconv::RoundHalfEven(*number) : std::optional<int>(0);
    if (rounded && *rounded >= 0 && *rounded <= lists::MaxBlankLines) {
        if (value)
            *value = *rounded;
        return true;
    }
    if (error) {
        const QString caption =
            box >= 0 && box < int(BlankLinesCaptions.size()) ? BlankLinesCaptions[box] : QString();
        *error = QStringLiteral("Kentän \"%1\" arvo %2 ei kelpaa.\nTyhjiä rivejä voi olla 0–%3.")
                     .arg(caption, text.trimmed())
                     .arg(lists::MaxBlankLines);
    }
    return false;
}

bool StoreSettings(const SettingsFormValues& v, ProgramSettings& s, QString* error, int* refusedBox) {
    // Counts are gathered here and copied only after all six pass; the first bad one ends the
    // check and names its box.
    std::array<int, 6> blankLines{};
    for (int k = 0; k < int(blankLines.size()); ++k) {
        if (!BlankLinesValue(v.blankLines[k], k, &blankLines[k], error)) {
            if (refusedBox)
                *refusedBox = k;
            return false;
        }
    }
    s.DefaultCurrency = v.defaults[0];
    s.DefaultOverhead = v.defaults[1];
    s.DefaultVat = v.defaults[2];
    s.DefaultPriceIndex = v.defaults[3];
    s.DefaultIndexYear = v.defaults[4];
    s.PrinterFont = v.printerFont;
    s.PrintLogo = v.printLogo;
    s.SaveSettingsOnExit = v.saveSettingsOnExit;
    s.AutoFormat = v.autoFormat;
    s.BlankLines = blankLines;
    // The box may end its lines with CR LF or LF alone.
    QString office = v.officeText;
    // Reducing CR LF to LF first keeps a stray CR from staying at the end of each row.
    office.replace(lists::CrLf, QStringLiteral("\n"));
    const QStringList lines = office.split(QLatin1Char('\n'));
    // Rows missing from the box are emptied, and lines after the fourth are dropped.
    for (int k = 0; k < int(s.OfficeText.size()); ++k)
        s.OfficeText[k] = !office.isEmpty() && k < lines.size() ? lines[k] : QString();
    return true;
}

bool ResetProgramSettings(platform::SettingsStore& store) {
    if (!store.HoldsSettings())
        return false;
    store.DeleteApplication();
    // Looks again after deleting, so true means that settings were there and are now gone.
    return !store.HoldsSettings();
}

} // namespace app
