/*
 * Resolves the program's folder when the context is built and creates the run's temporary folder
 * when it is first asked for. Both are given out with forward slashes and a closing slash, so
 * callers can append a file name directly.
 */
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

AppContext::~AppContext() = default;

QString AppContext::TempFolder() {
    // Later calls reuse the held folder, so changing settings.TempPath after the first call has no
    // effect.
    if (!tempDir) {
        // The folder named by TEMP holds the private folder when it is set; otherwise the system's.
        const QString base = settings.TempPath.isEmpty() ? QDir::tempPath() : settings.TempPath;
        tempDir = std::make_unique<QTemporaryDir>(WithTrailingSlash(base) + QStringLiteral("orivek-XXXXXX"));
        if (!tempDir->isValid())
            tempDir = std::make_unique<QTemporaryDir>();
    }
    return WithTrailingSlash(tempDir->path());
}

} // namespace app
