#pragma once
// Qt's own Finnish texts for its dialogs and standard buttons (open and save, overwrite questions,
// page set-up, message-box buttons).

#include <QString>

class QTranslator;

namespace platform {

// Loads Qt's Finnish translations from the Qt translations folder and installs them in the running
// application, which owns the translator. Null when the file is missing or unreadable; the program
// then runs with Qt's English texts.
QTranslator* InstallQtFinnishTranslations();

// Where the translation file is looked for.
QString QtTranslationsFolder();

} // namespace platform
