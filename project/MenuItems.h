#pragma once
// The main window's menus and their items by the indices the handlers receive and the enable rules set.

namespace project {

// The main window's top-level menus.
namespace MainMenuIndex {
enum : int { File = 0, Settings = 1, Edit = 2, View = 3, Help = 4 };
}

// "&Tiedosto"
enum FileMenuItem : int {
    FileNew = 0,
    FileOpen = 1,
    FileSave = 2,
    FileSaveAs = 3,
    FileClose = 5,
    FilePrint = 7,
    FileSend = 8,
    FileImportText = 10,
    FileExport = 11, // hidden
    FileRecentFirst = 13,
    FileRecentLast = 18,
    FileRecentSeparator = 19,
    FileExit = 20,
    FileMenuCount = 21
};
inline constexpr int RecentFileItem(int position) {
    return FileRecentFirst + position;
}

// "&Asetukset" and its program-mode submenu.
enum SettingsMenuItem : int { SettingsDialog = 0, SettingsModeMenu = 1 };
enum ModeMenuItem : int { ModeDesigner = 0, ModeContractor = 1, ModeClient = 2 };

// "&Muokkaa"
enum EditMenuItem : int {
    EditEditor = 0,
    EditAddFromList = 1,
    EditInsertRow = 2,
    EditAppendRow = 3,
    EditDeleteRow = 4,
    EditCut = 6,
    EditCopy = 7,
    EditPaste = 8,
    EditDelete = 9,
    EditFind = 11,
    EditSelectAll = 13,
    EditFormatList = 15,
    EditMenuCount = 16
};

// "&Näytä"
enum ViewMenuItem : int {
    ViewBasicInformation = 0,
    ViewDetailedInformation = 1,
    ViewPropertyCard = 2,
    ViewChargeChamberCard = 3,
    ViewTextDocuments = 5,
    ViewUnitPriceList = 7,
    ViewRequirementBaseList = 8,
    ViewTextEditor = 9,
    ViewRequirementSummary = 10,
    ViewWindows = 12,
    ViewMenuCount = 13
};

// "&Ohjeet"
enum HelpMenuItem : int { HelpUserGuide = 0, HelpFilesMenu = 1, HelpAbout = 3 };
inline constexpr int HelpFileItemCount = 20;

} // namespace project
