#pragma once
// Reading the program settings from the settings store at start, writing them back at exit, and the
// logo picture named in them.

#include <QString>

#include <optional>

namespace app {

class AppContext;

// Fills every program setting from the store (a missing key gives its default) and the state that goes
// with it: the folders and files beside the program, the temporary folder, the print margins, the logo
// picture, the recent-files list and the company text. The main window then ticks its mode and
// text-document items from ProgramMode and StartUpDocument, builds the recent-file items from
// RecentFiles and applies the unit price list window's mode rule.
void ReadProgramSettings(AppContext& ctx);

// Writes the settings back to the store; the default list files and the remembered drop-down values
// are not written here. False with a Finnish reason when the store could not be written.
bool WriteProgramSettings(AppContext& ctx, QString* error = nullptr);

// Loads settings.LogoFile into settings.Logo. An empty name switches logo printing off silently; a file
// that can't be loaded is reported and switches it off.
void LoadLogo(AppContext& ctx);

// The conversions of stored texts.
namespace settingsconv {

// The number at the start of the text ("." the only decimal separator, leading blanks skipped, what
// follows ignored); nullopt when the text doesn't begin with a number.
std::optional<double> LeadingNumber(const QString& text);
// Nearest integer, halves to even; nullopt outside the 32-bit range or for a non-finite value.
std::optional<int> RoundHalfEven(double value);
// The leading number rounded; fallback when the rounded value doesn't fit 32 bits. A text without a
// leading number gives 0.
int LeadingInteger(const QString& text, int fallback);
// The whole text (blanks around it allowed) as a number, rounded; fallback when it isn't one.
int WholeInteger(const QString& text, int fallback);
// "True"/"False" in any case, or a number (non-zero is true); fallback for any other text.
bool TextToBoolean(const QString& text, bool fallback);
QString BooleanText(bool value);
// A single-precision number with "." as the decimal separator and no more digits than it holds.
QString FloatText(float value);

} // namespace settingsconv

} // namespace app
