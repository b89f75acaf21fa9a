#pragma once
// Sending the active project and chosen files by e-mail: the attachment files the requirement list
// refers to, the name of the project's temporary copy, the checks every attachment passes and the
// message handed to the mail program.

#include "app/Workspace.h"
#include "platform/Mail.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

class AppContext;

// Writes the project's temporary e-mail copy to path: the project file writer in mail mode, which
// leaves the captions and the recent files alone and writes the attached files' folders as "{PATH}".
using MailCopyWriter = std::function<SaveResult(project::ProjectData& project, const QString& path)>;

// The distinct attached-file paths of the project's requirement list (its work description and
// reference file columns, in that order for each row); a blank value or one without a folder is left
// out. Empty without a project.
QStringList PopulateFiles(const project::ProjectData* project);

// The copy's file name: the file name of the caption base; a name that begins with "Projekti" and
// doesn't end in ".rq" (in any case) gets ".rq".
QString MailCopyName(const QString& captionBase);

// The note text and attachments: the copy (when copyPath isn't empty) at position 0, then the
// listed files (when sendListed), the one at list position i at position (k + i) * 5, k being 1 with
// the copy and 0 without. Every listed file lengthens the note by five blanks; a blank item attaches
// nothing.
platform::MailMessage ComposeMailMessage(const QString& copyPath, const QStringList& listed, bool sendListed);

// An attachment must be an existing, readable, regular file that is no program or script. Gives the
// path to attach (a path with "\" separators as stored on Windows is tried with "/"), or false with
// the Finnish reason.
bool CheckAttachment(const QString& path, QString* attachPath, QString* error);

struct MailChoice {
    bool sendProject = true;
    bool sendAttachments = false;
    QStringList listed;
};

enum class MailOutcome {
    Composed, // the mail program shows the message
    Refused,  // an attachment was refused; nothing was written or started
    Failed    // the copy or the mail program failed
};

struct MailResult {
    MailOutcome outcome = MailOutcome::Failed;
    QString reason; // Finnish, when not composed
};

// The send sequence: checks the ticked attachments, writes the project copy into the run's private
// temporary folder and hands the message to the mail service.
MailResult SendProjectMail(AppContext& ctx, project::ProjectData* active, const MailChoice& choice,
                           const MailCopyWriter& writeCopy);

} // namespace app
