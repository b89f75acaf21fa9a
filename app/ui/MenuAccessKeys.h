#pragma once
// Alt and a letter open the main menu bar's menu with that access key even while a control inside a
// project window has the same letter as its own access key: the menu bar comes first, as a user of a
// desktop program expects. Letters the menu bar has no menu for stay with the window's controls.

#include <QObject>

class QAction;
class QKeyEvent;
class QMainWindow;
class QMdiArea;

namespace app {

class MenuAccessKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys of the whole program for the controls inside area, the frame's child windows.
    MenuAccessKeys(QMainWindow& frame, QMdiArea& area);
    ~MenuAccessKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame's menu the key opens when it comes to a control inside the child windows; else nullptr.
    QAction* MenuFor(QObject* receiver, const QKeyEvent& key) const;

    QMainWindow& frame;
    QMdiArea& area;
};

} // namespace app
