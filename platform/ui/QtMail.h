#pragma once
// The user's mail program reached through xdg-email.

#include "platform/Mail.h"
#include "platform/Messages.h"

namespace platform {

// Starts xdg-email with an argument list, never through a shell. The compose window belongs to the
// mail program, so the call returns once xdg-email has started; a failure xdg-email reports as it
// ends is shown through messages when given.
class QtMail : public Mail {
public:
    explicit QtMail(Messages* messages = nullptr) : messages(messages) {}
    bool Compose(const MailMessage& message, QString* error) override;

    // What an exit code of xdg-email means, in Finnish.
    static QString ExitCodeText(int exitCode);
    static const QString MissingProgramText;

private:
    Messages* messages;
};

} // namespace platform
