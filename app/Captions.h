#pragma once
// Window captions: the caption base (project file path, or "Projekti" and a number), the window-kind
// suffix and the unchanged mark " Ei muutettu".

#include <QString>

namespace app {

struct ParsedCaption {
    QString folder;   // with its trailing separator; "" for a project never saved
    QString fileName; // the rest of the base
    bool unchanged = false;
    QString Base() const { return folder + fileName; }
};

// Splits a caption or a bare file path. Paths may use "/" or "\" (files stored by Windows).
ParsedCaption ParseFileName(const QString& caption);

// The caption base of a new project: "Projekti" and its number.
QString NewProjectBase(int projectNumber);

} // namespace app
