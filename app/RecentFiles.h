#pragma once
// The recent-files list of the File menu: project files read or written, newest first.

#include <QString>
#include <QStringList>

namespace app {

constexpr int RecentFileCount = 6;

// Puts path first in the list, moving it up when it is there already (exact, case-sensitive match) and
// otherwise pushing the oldest entry out. An empty path changes nothing and returns false, so the
// caller leaves the menu as it is; true means the menu items should be rebuilt from the list.
bool UpdateRecentFiles(QStringList& recentFiles, const QString& path);

// The File menu caption of the entry at position (0 to 5): "&1 " and the path; an "&" inside the path
// is doubled so that it shows as itself instead of becoming the item's access key.
QString RecentFileCaption(int position, const QString& path);

} // namespace app
