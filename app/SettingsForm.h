#pragma once
// What the settings dialog shows and stores, without its window: the settings as the dialog's texts
// and ticks, and back; and the reset of the settings store.

#include "app/ProgramSettings.h"

#include <QString>

#include <array>

namespace platform {
class SettingsStore;
}

namespace app {

struct SettingsFormValues {
    // Currency, overhead, VAT, price index, index base year.
    std::array<QString, 5> defaults;
    QString printerFont;
    QString logoFile; // shown only; storing never reads it
    bool printLogo = false;
    bool saveSettingsOnExit = false;
    bool autoFormat = false;
    std::array<QString, 6> blankLines;
    QString officeText; // lines joined by CR LF
};

// The captions of the blank-row boxes, index k for BlankLines(k).
extern const std::array<QString, 6> BlankLinesCaptions;

// The four company lines joined by CR LF, always three CR LF.
QString UpdateOfficeText(const ProgramSettings& settings);

SettingsFormValues ShowSettings(const ProgramSettings& settings);

// A blank-row box's count: its leading number ("." the decimal separator, 0 when there is none)
// rounded, halves to even. Counts outside 0 to the formatting's cap of 1000, also those beyond a
// 32-bit integer, are refused: false with the Finnish reason naming the box.
bool BlankLinesValue(const QString& text, int box, int* value, QString* error);

// Copies the texts and ticks into the settings; the logo file is left as it is. Nothing is stored
// when a blank-row count is refused: false with the reason and the index of that box.
bool StoreSettings(const SettingsFormValues& values, ProgramSettings& settings, QString* error,
                   int* refusedBox = nullptr);

// Deletes the application's whole key from the store. False when the store held nothing to delete.
bool ResetProgramSettings(platform::SettingsStore& store);

inline const QString ResetDoneText =
    QStringLiteral("Ohjelman alkuperäiset asetukset palautuvat\r\nkun ohjelma käynnistetään uudestaan.");

} // namespace app
