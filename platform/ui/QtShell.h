#pragma once
// Opening documents and web addresses with their associated programs, and the program's help page.

#include "platform/Messages.h"
#include "platform/Services.h"

#include <QUrl>

namespace platform {

// What may be opened: an existing local file or folder that is no program, or an http, https or mailto
// address. Gives the address to open, or false with the reason (the shell's English texts) in error.
// A local path may use "\" separators, as paths stored on Windows do; a "file:" address may carry an
// anchor.
bool ResolveOpenTarget(const QString& pathOrAddress, QUrl& url, QString* error);

// Opens through xdg-open, started with the address as its only argument, never through a shell.
class QtShell : public Shell {
public:
    bool OpenDocument(const QString& pathOrAddress, QString* error) override;
    bool OpenDocument(const QString& pathOrAddress, QString* error,
                      std::function<void()> onLateFailure) override;
};

// The help page that stands for a help file: the same name with ".html" in place of ".hlp", at the
// context id as its anchor (0 is the user's guide, 200).
QUrl HelpPageAddress(const QString& helpFile, HelpContext context);

// Opens the help page through the shell; a failure, also one the opener finds only after it started,
// is reported in Finnish through messages when given.
class QtHelp : public Help {
public:
    QtHelp(Shell& shell, Messages* messages) : shell(shell), messages(messages) {}
    void ShowHelp(const QString& helpFile, HelpContext context) override;

    static QString FailureText(const QUrl& page, const QString& reason);

private:
    Shell& shell;
    Messages* messages;
};

} // namespace platform
