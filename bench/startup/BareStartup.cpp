// A bare Qt program with the windows the program shows at start, empty: a main window with menus, a
// toolbar, a status bar and an MDI area holding four child windows. Start-up is timed against it.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : {"Tiedosto", "Muokkaa", "Näytä", "Tulosta", "Ikkuna", "Ohje"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Toiminto"));
    window.addToolBar(QStringLiteral("Työkalut"))->addAction(QStringLiteral("Uusi"));
    window.statusBar()->showMessage(QStringLiteral("Valmis"));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.resize(1200, 900);
    window.show();
    for (int i = 0; i < 4; ++i) {
        QMdiSubWindow* sub = area->addSubWindow(new QWidget);
        sub->resize(900, 700);
        sub->show();
    }
    return application.exec();
}
