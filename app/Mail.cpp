/*
 * Gathers the files a project refers to, builds the message and sends it with a temporary project
 * copy. SendProjectMail runs the steps in order: it checks the chosen files, writes the copy,
 * composes the message and hands it to the mail service, stopping at the first failure. The checks
 * come before the copy so that a refused file leaves no copy behind.
 */
#include "app/Mail.h"

#include "app/AppContext.h"
#include "app/Captions.h"
#include "lists/ListLayouts.h"
#include "lists/TextHelpers.h"
#include "platform/ProgramFiles.h"

#include <QFile>
#include <QFileInfo>

namespace app {
namespace {

constexpr int PositionStep = 5;

QString FileNamePart(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

bool HasFolder(const QString& path) {
    return path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\'));
}

bool Fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

} // namespace

QStringList PopulateFiles(const project::ProjectData* project) {
    QStringList files;
    if (!project)
        return files;
    const lists::ListView* list = project->form2.List(project::Form2List::Laatuvaatimukset);
    if (!list)
        return files;
    using namespace lists::RequirementListLayout;
    for (int row = 0; row < list->RowCount(); ++row) {
        for (const int col : {WorkDescriptionFile, ReferenceFile}) {
            const QString value = list->Cell(row, col);
            // Duplicates are recognised by exact text, case and separators included.
            if (HasFolder(value) && !lists::BlankString(value) && !files.contains(value))
                files.append(value);
        }
    }
    return files;
}

QString MailCopyName(const QString& captionBase) {
    QString name = ParseFileName(captionBase).fileName;
    // "Projekti3" becomes "Projekti3.rq"; "Projekti3.RQ" stays as it is.
    if (name.startsWith(QLatin1String("Projekti")) &&
        !name.endsWith(QLatin1String(".rq"), Qt::CaseInsensitive))
        name += QStringLiteral(".rq");
    return name;
}

platform::MailMessage ComposeMailMessage(const QString& copyPath, const QStringList& listed,
                                         bool sendListed) {
    platform::MailMessage message;
    const int k = copyPath.isEmpty() ? 0 : 1;
    // The note is one blank longer than its five-blank slots, so each position lies inside it.
    // With the copy and two listed files n is 1 + 5 + 10 = 16 and the positions are 0, 5 and 10.
    const int n = 1 + PositionStep * k + (sendListed ? PositionStep * int(listed.size()) : 0);
    message.noteText = QString(n, QLatin1Char(' '));
    if (k == 1)
        message.attachments.append({copyPath, FileNamePart(copyPath), 0});
    if (sendListed) {
        for (int i = 0; i < listed.size(); ++i) {
            // A blank item is skipped but i still counts it, so the files after it keep their
            // positions.
            if (!lists::BlankString(listed[i]))
                message.attachments.append({listed[i], FileNamePart(listed[i]), (k + i) * PositionStep});
        }
    }
    return message;
}

bool CheckAttachment(const QString& path, QString* attachPath, QString* error) {
    QFileInfo info(path);
    // The path is tried as given first, since a backslash can be part of a file name outside
    // Windows.
    if (!info.exists() && path.contains(QLatin1Char('\\')))
        info = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!info.exists())
        return Fail(error, QStringLiteral("Liitetiedostoa ei löydy:\n") + path);
    if (!info.isFile())
        return Fail(error, QStringLiteral("Liitetiedosto ei ole tavallinen tiedosto:\n") + path);
    if (platform::IsProgramFile(info))
        return Fail(error, QStringLiteral("Ohjelmia ja komentosarjoja ei liitetä viestiin:\n") + path);
    // Opening the file is the readability test; it closes again when file goes out of scope.
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("Liitetiedostoa ei voi lukea:\n") + path);
    if (attachPath)
        *attachPath = info.absoluteFilePath();
    return true;
}

MailResult SendProjectMail(AppContext& ctx, project::ProjectData* active, const MailChoice& choice,
                           const MailCopyWriter& writeCopy) {
    QStringList listed;
    if (choice.sendAttachments) {
        for (const QString& item : choice.listed) {
            QString attachPath;
            QString error;
            if (lists::BlankString(item)) {
                // Blank items stay in the list to hold their position; checking an empty one would
                // refuse the whole message.
                listed.append(item);
                continue;
            }
            if (!CheckAttachment(item, &attachPath, &error))
                return {MailOutcome::Refused, error};
            listed.append(attachPath);
        }
    }

    QString copyPath;
    if (choice.sendProject) {
        // A project is needed only when its copy is to be sent; attachments alone go without one.
        if (!active)
            return {MailOutcome::Refused, QStringLiteral("Lähetettävää projektia ei ole avoinna.")};
        copyPath = ctx.TempFolder() + MailCopyName(active->CaptionBase());
        // An empty writeCopy counts as a failed write, since calling an empty std::function would
        // throw.
        const SaveResult written =
            writeCopy
                ? writeCopy(*active, copyPath)
                : SaveResult{false, QStringLiteral("Projektitiedoston kirjoitus ei ole käytettävissä.")};
        if (!written.saved)
            return {MailOutcome::Failed,
                    QStringLiteral("Projektin kopiota ei voitu kirjoittaa tiedostoon:\n") + copyPath +
                        QStringLiteral("\n") + written.reason};
    }

    // copyPath is still empty when no project is sent, which moves the first listed file to
    // position 0.
    const platform::MailMessage message = ComposeMailMessage(copyPath, listed, choice.sendAttachments);
    QString error;
    if (!ctx.services.mail)
        return {MailOutcome::Failed, QStringLiteral("Sähköpostiohjelmaa ei voitu avata.")};
    if (!ctx.services.mail->Compose(message, &error))
        return {MailOutcome::Failed, error};
    return {MailOutcome::Composed, {}};
}

} // namespace app
