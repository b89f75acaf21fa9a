#pragma once
// The main window's controls as tests reach them: by their object names, never through its fields.

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QString>
#include <QToolBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace testsupport {

template <typename T> T& NamedPart(const QObject& window, const QString& name) {
    T* part = window.findChild<T*>(name);
    EXPECT_NE(part, nullptr) << name.toStdString();
    if (!part)
        throw std::runtime_error("no control " + name.toStdString());
    return *part;
}

inline QMdiArea& MdiArea(const QMainWindow& main) {
    return NamedPart<QMdiArea>(main, QStringLiteral("mdiArea"));
}
inline QToolBar& Toolbar1(const QMainWindow& main) {
    return NamedPart<QToolBar>(main, QStringLiteral("Toolbar1"));
}
inline QProgressBar& ProgressBar1(const QMainWindow& main) {
    return NamedPart<QProgressBar>(main, QStringLiteral("ProgressBar1"));
}
// A menu of the menu bar by its index.
inline QMenu& MainMenu(const QMainWindow& main, int index) {
    return NamedPart<QMenu>(main, QStringLiteral("MainMenu_%1").arg(index));
}
// A menu item by its group ("SubMenu0", "Submenu30") and its index there, separators counted.
inline QAction& MenuItem(const QMainWindow& main, const char* group, int index) {
    return NamedPart<QAction>(main, QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(index));
}
// How many items the group has.
inline int MenuItemCount(const QMainWindow& main, const char* group) {
    int n = 0;
    while (main.findChild<QAction*>(QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(n)))
        ++n;
    return n;
}

} // namespace testsupport
