/*
 * Joins the doubles and an AppContext in one object, and lets tests reach the privately inherited
 * doubles through constant pointers.
 */
#pragma once
// A program context with in-memory and scripted services, for tests, benchmarks and fuzz targets.

#include "app/AppContext.h"
#include "support/ScriptedServices.h"

#include <memory>

namespace testsupport {

struct ScriptedServiceSet {
    MemorySettingsStore store;
    ScriptedMessages messages;
    ScriptedFileDialogs fileDialogs;
    MemoryClipboard clipboard;
    ScriptedShell shell;
    ScriptedHelp help;
    ScriptedMail mail;
};

// ScriptedServiceSet must stay the first base. Bases are built in this order and destroyed in
// reverse, so the services exist before the AppContext constructor gets their addresses and
// outlive its destructor.
class TestContext : private ScriptedServiceSet, public app::AppContext {
public:
    explicit TestContext(const QString& appPath = {});

    MemorySettingsStore* const testStore = &store;
    ScriptedMessages* const testMessages = &messages;
    ScriptedFileDialogs* const testFileDialogs = &fileDialogs;
    MemoryClipboard* const testClipboard = &clipboard;
    ScriptedShell* const testShell = &shell;
    ScriptedHelp* const testHelp = &help;
    ScriptedMail* const testMail = &mail;
};

inline std::unique_ptr<TestContext> MakeTestContext(const QString& appPath = {}) {
    return std::make_unique<TestContext>(appPath);
}

} // namespace testsupport
