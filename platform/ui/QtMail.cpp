/*
 * Hands a message to the user's mail program by running xdg-email in the background. Compose
 * returns false with a text if the program is not found or does not start. Later failures arrive
 * through the process's finished signal and are shown with ExitCodeText, so a true result means
 * started, not sent.
 */
#include "platform/ui/QtMail.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

const QString QtMail::MissingProgramText =
    QStringLiteral("Sähköpostiohjelmaa ei voitu avata: ohjelmaa xdg-email ei löytynyt.\n"
                   "Asenna paketti xdg-utils ja valitse työpöydän asetuksista oletussähköpostiohjelma.");

// Codes without a case of their own, such as 4, get the general text, as does the -1 that Compose
// passes for a crash.
QString QtMail::ExitCodeText(int exitCode) {
    switch (exitCode) {
    case 1:
        return QStringLiteral("Sähköpostiohjelma ei hyväksynyt viestin tietoja.");
    case 2:
        return QStringLiteral("Liitetiedostoa ei löytynyt.");
    case 3:
        return QStringLiteral("Oletussähköpostiohjelmaa ei ole valittu.");
    case 5:
        return QStringLiteral("Liitetiedostoa ei voitu lukea.");
    default:
        return QStringLiteral("Sähköpostiohjelman käynnistys epäonnistui.");
    }
}

bool QtMail::Compose(const MailMessage& message, QString* error) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        if (error)
            *error = MissingProgramText;
        return false;
    }
    // Owned by the application until it ends, so a mail program still starting at exit goes with it.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(XdgEmailArguments(message));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The pointer is copied so that the handler does not depend on this QtMail still existing. The
    // Messages object itself must outlive the process.
    Messages* to = messages;
    QObject::connect(process, &QProcess::finished, process,
                     [process, to](int exitCode, QProcess::ExitStatus status) {
                         if (to && (status != QProcess::NormalExit || exitCode != 0))
                             to->Show(ExitCodeText(status == QProcess::NormalExit ? exitCode : -1),
                                      MsgButtons::Ok, MsgIcon::Exclamation);
                         process->deleteLater();
                     });
    process->start();
    // Blocks the caller for up to five seconds. On failure the process is deleted here, since the
    // finished handler cannot be relied on to do it.
    if (!process->waitForStarted(5000)) {
        delete process;
        if (error)
            *error = MissingProgramText;
        return false;
    }
    return true;
}

} // namespace platform
