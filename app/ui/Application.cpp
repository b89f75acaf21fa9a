#include "app/ui/Application.h"

#include "app/AppContext.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Splash.h"
#include "platform/ui/QtMessages.h"
#include "platform/ui/QtServices.h"
#include "platform/ui/QtShell.h"

#include <QApplication>

namespace app {

int RunApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProductTitle);
    QApplication::setApplicationDisplayName(ProductTitle);
    QApplication::setApplicationVersion(QStringLiteral(ORIVEK_VERSION));
    platform::IniSettingsStore store(ApplicationName);
    platform::QtMessages messages;
    platform::QtFileDialogs fileDialogs;
    platform::QtClipboard clipboard;
    platform::QtShell shell;
    platform::QtHelp help(shell, &messages);
    AppContext context(QApplication::applicationDirPath(),
                       Services{&store, &messages, &fileDialogs, &clipboard, &shell, &help});
    MDIForm1 mainWindow(context);
    mainWindow.MDIForm1_MDIForm_Load();
    mainWindow.show();
    return application.exec();
}

} // namespace app
