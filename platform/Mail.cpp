#include "platform/Mail.h"

namespace platform {

QStringList XdgEmailArguments(const MailMessage& message) {
    // Every argument is UTF-8, whatever the user's locale says.
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--body"), message.noteText};
    for (const MailAttachment& attachment : message.attachments)
        arguments << QStringLiteral("--attach") << attachment.path;
    return arguments;
}

} // namespace platform
