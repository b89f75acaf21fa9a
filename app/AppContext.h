#pragma once
// What the original kept in global variables, owned in one place: the settings, the editing state and
// the services through which the program asks the user and reaches outside programs. The main window
// creates one; each test makes a fresh one.

#include "app/ProgramSettings.h"
#include "evaluation/CostEstimate.h"
#include "evaluation/QualityIndex.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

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
};

class AppContext {
public:
    // appPath: the program's folder; the services must outlive the context.
    AppContext(const QString& appPath, const Services& services);
    // A context with in-memory and scripted services, for tests.
    static std::unique_ptr<AppContext> ForTests(const QString& appPath = {});

    ProgramSettings settings;
    EditingState editing;
    Services services;
    // The last evaluation's results; each calculation clears its own before it runs.
    evaluation::QualityIndexResult quality;
    evaluation::CostEstimateResult costs;

    platform::Messages& Messages() const { return *services.messages; }
    platform::SettingsStore& Store() const { return *services.settingsStore; }

    // The private folder of this run's temporary files (created on first use, removed at exit).
    QString TempFolder();

    // Test services, when made by ForTests.
    platform::MemorySettingsStore* testStore = nullptr;
    platform::ScriptedMessages* testMessages = nullptr;
    platform::ScriptedFileDialogs* testFileDialogs = nullptr;
    platform::MemoryClipboard* testClipboard = nullptr;
    platform::ScriptedShell* testShell = nullptr;
    platform::ScriptedHelp* testHelp = nullptr;

private:
    std::unique_ptr<QTemporaryDir> tempDir;
    std::vector<std::shared_ptr<void>> ownedServices;
};

// The folder as the program's paths use it: "/" separators and a trailing "/".
QString WithTrailingSlash(const QString& folder);

} // namespace app
