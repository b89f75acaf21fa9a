#pragma once
// File dialogs and the clipboard on screen.

#include "platform/Services.h"
#include "platform/ui/QtMail.h"
#include "platform/ui/QtMessages.h"
#include "platform/ui/QtShell.h"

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
    QByteArray Data(const QString& mimeType) const override;
    void SetData(const QString& mimeType, const QByteArray& bytes) override;
};

// The program's on-screen services in one place. The settings store is not among them: the caller
// chooses it.
class QtServices {
public:
    QtServices() : help(shell, &messages), mail(&messages) {}
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    QtMessages messages;
    QtFileDialogs fileDialogs;
    QtClipboard clipboard;
    QtShell shell;
    QtHelp help;
    QtMail mail;
};

} // namespace platform
