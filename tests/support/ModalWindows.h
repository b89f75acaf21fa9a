#pragma once
// Acting on a modal window that a command opens, from inside its own event loop.

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace testsupport {

// Runs open and acts on the modal window of type W once it shows; a window left open is closed
// without a question. False when no such window showed.
template <typename W, typename Open, typename Act> bool WithModal(Open open, Act act) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w)
            return;
        shown = true;
        act(*w);
        if (w->isVisible())
            w->QDialog::done(QDialog::Rejected);
    });
    open();
    return shown;
}

} // namespace testsupport
