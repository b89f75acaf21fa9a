/*
 * Keeps the recent-files list free of duplicates and within its limit, and makes menu captions
 * from its entries.
 */
#include "app/RecentFiles.h"

namespace app {

bool UpdateRecentFiles(QStringList& recentFiles, const QString& path) {
    if (path.isEmpty())
        return false;
    const int found = recentFiles.indexOf(path);
    // Already first: the list stays as it is, but the caller still rebuilds the menu.
    if (found == 0)
        return true;
    if (found > 0)
        recentFiles.removeAt(found);
    recentFiles.prepend(path);
    while (recentFiles.size() > RecentFileCount)
        recentFiles.removeLast();
    return true;
}

QString RecentFileCaption(int position, const QString& path) {
    QString shown = path;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Position counts from 0: entry 0 with "A&B.rq" becomes "&1 A&&B.rq".
    return QLatin1Char('&') + QString::number(position + 1) + QLatin1Char(' ') + shown;
}

} // namespace app
