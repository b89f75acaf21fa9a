#include "app/AppContext.h"

#include <QCoreApplication>
#include <QDir>

namespace app {

QString WithTrailingSlash(const QString& folder) {
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

AppContext::AppContext(const QString& appPath, const Services& s) : services(s) {
    settings.AppPath =
        WithTrailingSlash(appPath.isEmpty() ? QCoreApplication::applicationDirPath() : appPath);
}

std::unique_ptr<AppContext> AppContext::ForTests(const QString& appPath) {
    auto store = std::make_shared<platform::MemorySettingsStore>();
    auto messages = std::make_shared<platform::ScriptedMessages>();
    auto dialogs = std::make_shared<platform::ScriptedFileDialogs>();
    auto clipboard = std::make_shared<platform::MemoryClipboard>();
    auto shell = std::make_shared<platform::ScriptedShell>();
    auto help = std::make_shared<platform::ScriptedHelp>();
    Services s{store.get(), messages.get(), dialogs.get(), clipboard.get(), shell.get(), help.get()};
    auto context = std::make_unique<AppContext>(appPath, s);
    context->testStore = store.get();
    context->testMessages = messages.get();
    context->testFileDialogs = dialogs.get();
    context->testClipboard = clipboard.get();
    context->testShell = shell.get();
    context->testHelp = help.get();
    context->ownedServices = {store, messages, dialogs, clipboard, shell, help};
    return context;
}

QString AppContext::TempFolder() {
    if (!tempDir) {
        // The Windows program used TEMP; the private folder lies under it when it is set.
        const QString base = settings.TempPath.isEmpty() ? QDir::tempPath() : settings.TempPath;
        tempDir = std::make_unique<QTemporaryDir>(WithTrailingSlash(base) + QStringLiteral("orivek-XXXXXX"));
        if (!tempDir->isValid())
            tempDir = std::make_unique<QTemporaryDir>();
    }
    return WithTrailingSlash(tempDir->path());
}

} // namespace app
