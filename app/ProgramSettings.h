#pragma once
// The program's settings as the program holds them while it runs; read from the settings store at
// start and written back at exit.

#include "lists/EditEnv.h"
#include "lists/ListFormatting.h"
#include "platform/Picture.h"
#include "printing/PrintSettings.h"
#include "project/NewProjectSetup.h"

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

// The parts that lower folders take whole: the new projects' defaults and the company text, the list
// formatting, and what printing keeps (margins, font, ticked documents, the logo).
struct ProgramSettings : project::NewProjectDefaults, lists::FormatSettings, printing::PaperSettings {
    int ProgramMode = Client;

    std::array<WindowPosition, WindowSlotCount> WindowPositionTable{};

    float PreviewScale = 1.0f;
    QString LogoFile; // where Logo was read from

    QStringList RecentFiles; // newest first, at most 6

    QString DefaultRq2File;
    QString DefaultRq1File;

    // Index 0 to 2 of the ticked text document; -1 when none is ticked.
    int StartUpDocument = 0;

    bool SaveSettingsOnExit = true;

    // Folders and files beside the program, each path ending with "/".
    QString AppPath;
    QString TempPath;
    QString HelpFile;
    QString QualityPlanTemplateFile;
};

} // namespace app
