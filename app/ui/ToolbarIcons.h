#pragma once

#include <QIcon>
#include <QString>

namespace app {

// The toolbar's pictures, drawn by the program itself, by key ("New", "Open", "Save", "Cut", "Copy",
// "Paste", "Del", "Print", "Bridge", "Rulers", "Card", "Dynamite", "Find", "Undo", "Redo", "Help").
QIcon ToolbarIcon(const QString& key);

} // namespace app
