#pragma once
// The program's shared state, owned in one place: the settings, the editing state, the last
// evaluation's results and the services through which the program asks the user and reaches outside
// programs. The program makes one at start; each test makes a fresh one.

#include "app/ProgramSettings.h"
#include "evaluation/CostEstimate.h"
#include "evaluation/QualityIndex.h"
#include "lists/EditEnv.h"
#include "platform/Mail.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QDate>
#include <QTemporaryDir>

#include <memory>

namespace app {

struct EditingState {
    // Set while the program fills project windows; field handlers then leave the project unchanged.
    bool FileLoading = false;
    // Number of new projects created in this run.
    int ProjectCounter = 0;
    bool RichTextKeyHandled = false;
    // Per list of the detailed-information window: edit only the number columns.
    std::array<bool, 2> UpdateMode{};
};

struct Services {
    platform::SettingsStore* settingsStore = nullptr;
    platform::Messages* messages = nullptr;
    platform::FileDialogs* fileDialogs = nullptr;
    platform::Clipboard* clipboard = nullptr;
    platform::Shell* shell = nullptr;
    platform::Help* help = nullptr;
    platform::Mail* mail = nullptr;
};

class AppContext {
public:
    // appPath: the program's folder; the services must outlive the context.
    AppContext(const QString& appPath, const Services& services);
    virtual ~AppContext();

    ProgramSettings settings;
    EditingState editing;
    Services services;
    // The last evaluation's results; each calculation clears its own before it runs.
    evaluation::QualityIndexResult quality;
    evaluation::CostEstimateResult costs;

    platform::Messages& Messages() const { return *services.messages; }
    platform::SettingsStore& Store() const { return *services.settingsStore; }
    // What the list actions need: the mode, the message boxes, the clipboard, the rich-text key flag.
    lists::EditEnv EditEnv() {
        return lists::EditEnv{settings.ProgramMode, *services.messages, services.clipboard,
                              &editing.RichTextKeyHandled};
    }

    // Today's date; tests set a fixed one.
    QDate Today() const { return today.isValid() ? today : QDate::currentDate(); }
    QDate today;

    // The private folder of this run's temporary files (created on first use, removed at exit).
    QString TempFolder();

private:
    std::unique_ptr<QTemporaryDir> tempDir;
};

// The folder as the program's paths use it: "/" separators and a trailing "/".
QString WithTrailingSlash(const QString& folder);

} // namespace app
