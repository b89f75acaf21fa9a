#pragma once
// The program's settings as the program holds them while it runs; read from the settings store at
// start and written back at exit.

#include "lists/EditEnv.h"
#include "platform/Picture.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class SettingsStore;
class Messages;
} // namespace platform

namespace app {

inline const QString ApplicationName = QStringLiteral("ORIVEK 2000");
inline const QString DefaultLogoFileName = QStringLiteral("Orivek2006-logo.wmf");
inline const QString DefaultRq2FileName = QStringLiteral("Laatuvaatimukset2006.rq2");
inline const QString DefaultRq1FileName = QStringLiteral("Yksikköhinnat2002.rq1");
inline const QString HelpFileName = QStringLiteral("Orivek2006.hlp");
inline const QString OfficeTextFileName = QStringLiteral("Orivek2000_office.txt");
inline const QString QualityPlanTemplateName = QStringLiteral("Urakan laatusuunnitelma.txt");

using lists::ProgramModeValue;
using enum lists::ProgramModeValue;

// One slot of the window-position table, in twips; 0 keeps the window's own value.
struct WindowPosition {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    bool operator==(const WindowPosition&) const = default;
};

constexpr int WindowSlotCount = 14;
enum WindowSlot {
    SlotMainWindow = 1,
    SlotRowEditor = 5,
    SlotUnitPriceList = 6,
    SlotRequirementBaseList = 7,
    SlotSettingsDialog = 8,
    SlotTextEditor = 9,
    SlotHeadingIndex = 10,
    SlotPreview = 12,
    SlotPictureEditor = 13
};

struct ProgramSettings {
    // Defaults for new projects, kept as the texts typed.
    QString DefaultCurrency = QStringLiteral("€");
    QString DefaultOverhead = QStringLiteral("25");
    QString DefaultVat = QStringLiteral("22");
    QString DefaultPriceIndex = QStringLiteral("104");
    QString DefaultIndexYear = QStringLiteral("1995");

    int ProgramMode = Client;

    bool AutoFormat = true;
    std::array<int, 6> BlankLines{1, 1, 0, 1, 1, 0};

    std::array<WindowPosition, WindowSlotCount> WindowPositionTable{};

    float PreviewScale = 1.0f;
    QString LogoFile;
    QString PrinterFont = QStringLiteral("Arial");
    bool PrintLogo = true;
    platform::Picture Logo; // the main window's logo image

    std::array<QString, 4> OfficeText;
    QStringList RecentFiles; // newest first, at most 6

    QString DefaultRq2File;
    QString DefaultRq1File;

    // Index 0 to 2 of the ticked text document; -1 when none is ticked.
    int StartUpDocument = 0;

    bool SaveSettingsOnExit = true;

    // Fixed print margins in twips.
    int MarginTop = 800;
    int MarginBottom = 800;
    int MarginLeft = 1400;
    int MarginRight = 800;

    // The ticked documents of the print selection.
    std::array<bool, 21> DocSelected{};

    // Folders and files beside the program, each path ending with "/".
    QString AppPath;
    QString TempPath;
    QString HelpFile;
    QString QualityPlanTemplateFile;
};

} // namespace app
