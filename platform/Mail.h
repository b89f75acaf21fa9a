#pragma once
// One e-mail message handed to the user's mail program, which shows it for the user to complete and
// send.

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

struct MailAttachment {
    QString path;     // full path of the file
    QString name;     // the file name the message shows
    int position = 0; // place in the note text
    bool operator==(const MailAttachment&) const = default;
};

struct MailMessage {
    QString noteText;
    QList<MailAttachment> attachments; // in attachment-number order
    bool operator==(const MailMessage&) const = default;
};

class Mail {
public:
    virtual ~Mail() = default;
    // Opens the mail program's compose window with the message. False with the reason, in Finnish,
    // when the mail program could not be reached.
    virtual bool Compose(const MailMessage& message, QString* error) = 0;
};

// The arguments of xdg-email for the message: the note text as the body and each attachment as a
// file to attach. The mail programs it reaches take no place inside the body for an attachment, so
// the positions are not passed on.
QStringList XdgEmailArguments(const MailMessage& message);

} // namespace platform
