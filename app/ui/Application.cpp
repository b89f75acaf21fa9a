#include "app/ui/Application.h"

#include "app/AppContext.h"
#include "app/Settings.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Splash.h"
#include "app/ui/WindowPositions.h"
#include "platform/SessionEnd.h"
#include "platform/ui/QtServices.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>

namespace app {

int RunApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProductTitle);
    QApplication::setApplicationVersion(QStringLiteral(ORIVEK_VERSION));
    platform::InstallQtFinnishTranslations();
    platform::IniSettingsStore store(ApplicationName);
    platform::QtServices qt;
    AppContext context(
        QApplication::applicationDirPath(),
        Services{&store, &qt.messages, &qt.fileDialogs, &qt.clipboard, &qt.shell, &qt.help, &qt.mail});
    MDIForm1 mainWindow(context);
    mainWindow.MDIForm1_MDIForm_Load();
    mainWindow.show();
    // The end of the desktop session: the settings are written, nothing is asked and no project is
    // saved unasked; leaving the event loop lets the temporary files go with the context.
    const platform::SessionEndWatcher sessionEnd([&] {
        if (context.settings.SaveSettingsOnExit) {
            UpdateWinPosTable(context.settings, SlotMainWindow, mainWindow);
            WriteProgramSettings(context);
        }
        QApplication::exit(0);
    });
    return application.exec();
}

} // namespace app
