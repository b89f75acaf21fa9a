#include "app/ui/Application.h"

#include "app/AppContext.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Splash.h"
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
    return application.exec();
}

} // namespace app
