#pragma once
// File dialogs and the clipboard on screen.

#include "platform/Services.h"
#include "platform/ui/QtMessages.h"
#include "platform/ui/QtShell.h"

namespace app {
struct Services;
}

namespace platform {

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QStringList> GetFileNames(const FileDialogRequest& request) override;
};

// The system clipboard, text and pictures.
class QtClipboard : public Clipboard {
public:
    QString Text() const override;
    void SetText(const QString& text) override;
    QImage Image() const override;
    void SetImage(const QImage& image) override;
    void Clear() override;
};

// The program's on-screen services in one place, for the main window's context. The settings store is
// not among them: the caller chooses it.
class QtServices {
public:
    QtServices() : help(shell, &messages) {}
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;
    // Pointers to the services held here, with no settings store.
    app::Services Services();

    QtMessages messages;
    QtFileDialogs fileDialogs;
    QtClipboard clipboard;
    QtShell shell;
    QtHelp help;
};

} // namespace platform
