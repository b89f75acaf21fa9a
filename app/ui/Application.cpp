#include "app/ui/Application.h"

#include <QApplication>

namespace app {

int RunApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    return 0;
}

} // namespace app
