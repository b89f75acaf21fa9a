/*
 * Opens documents, addresses and help pages with the desktop's own program through xdg-open.
 * ResolveOpenTarget first turns the text into a URL or refuses it, and OpenDocument then starts
 * the opener. Failures come in two stages: those known at once return false with a text, and those
 * the opener reports as it ends go to the onLateFailure callback. QtHelp builds a page address,
 * sends it the same way and turns both kinds into a message box.
 */
#include "platform/ui/QtShell.h"

#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

const QString FileNotFound = QStringLiteral("File not found");
const QString PathNotFound = QStringLiteral("Path not found");
const QString AccessDenied = QStringLiteral("Access denied");
const QString NoAssociation = QStringLiteral("No association for file extension");
const QString MissingOpener =
    QStringLiteral("Tiedostoa ei voitu avata: ohjelmaa xdg-open ei löytynyt.\nAsenna paketti xdg-utils.");

bool Fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// Checks a path and makes a file URL of it; url is written at the very end, so a failure leaves it
// unchanged.
bool ResolveLocal(const QString& path, const QString& fragment, QUrl& url, QString* error) {
    QFileInfo info(path);
    // A backslash is legal in a Linux file name, so the path is tried as written first. Only if
    // that does not exist is "docs\a.pdf" read as "docs/a.pdf".
    if (!info.exists() && path.contains(QLatin1Char('\\')))
        info =
            QFileInfo(QDir::fromNativeSeparators(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    // A missing file in an existing folder and a missing folder give different texts; ShowHelp
    // compares against both.
    if (!info.exists())
        return Fail(error, info.absoluteDir().exists() ? FileNotFound : PathNotFound);
    if (IsProgramFile(info))
        return Fail(error, AccessDenied);
    if (!info.isReadable())
        return Fail(error, AccessDenied);
    // The opener is given the file a link points to, so it judges the same file that was checked here.
    const QString resolved = info.canonicalFilePath();
    url = QUrl::fromLocalFile(resolved.isEmpty() ? info.absoluteFilePath() : resolved);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return true;
}

} // namespace

bool ResolveOpenTarget(const QString& pathOrAddress, QUrl& url, QString* error) {
    const QString target = pathOrAddress.trimmed();
    if (target.isEmpty())
        return Fail(error, FileNotFound);
    // Lower case is for recognising the scheme; the address itself is built from the text as
    // typed, since paths can be case-sensitive.
    const QString lower = target.toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")) ||
        lower.startsWith(QLatin1String("mailto:"))) {
        // Strict mode rejects malformed addresses instead of repairing them. A mailto address has
        // no host, so it is excused from the host test.
        const QUrl address(target, QUrl::StrictMode);
        if (!address.isValid() || (address.scheme() != QLatin1String("mailto") && address.host().isEmpty()))
            return Fail(error, FileNotFound);
        url = address;
        return true;
    }
    if (lower.startsWith(QLatin1String("file:"))) {
        const QUrl address(target);
        if (!address.isValid() || !address.isLocalFile())
            return Fail(error, FileNotFound);
        return ResolveLocal(address.toLocalFile(), address.fragment(), url, error);
    }
    // Any other scheme (but not a drive letter) could start a program through its handler.
    const int colon = target.indexOf(QLatin1Char(':'));
    if (colon > 1 && !target.left(colon).contains(QLatin1Char('/')) &&
        !target.left(colon).contains(QLatin1Char('\\')))
        return Fail(error, AccessDenied);
    return ResolveLocal(target, QString(), url, error);
}

bool QtShell::OpenDocument(const QString& pathOrAddress, QString* error) {
    return OpenDocument(pathOrAddress, error, {});
}

bool QtShell::OpenDocument(const QString& pathOrAddress, QString* error,
                           std::function<void()> onLateFailure) {
    QUrl url;
    if (!ResolveOpenTarget(pathOrAddress, url, error))
        return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return Fail(error, MissingOpener);
    // Without a parent, the process object is freed either by the finished handler or by the
    // failed start below.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, onLateFailure](int exitCode, QProcess::ExitStatus status) {
                         // xdg-open ends with a non-zero code when no program takes the document.
                         if ((status != QProcess::NormalExit || exitCode != 0) && onLateFailure)
                             onLateFailure();
                         process->deleteLater();
                     });
    process->start();
    // Waits up to five seconds for the start, not for the document to appear; the opener's exit
    // code arrives later through the event loop.
    if (!process->waitForStarted(5000)) {
        delete process;
        return Fail(error, MissingOpener);
    }
    return true;
}

// "guide.hlp" with context 12 becomes the absolute file URL of "guide.html" with the fragment 12.
// Other extensions are kept, and a relative name is taken from the current directory.
QUrl HelpPageAddress(const QString& helpFile, HelpContext context) {
    QString page = helpFile;
    if (page.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive))
        page = page.left(page.size() - 4) + QStringLiteral(".html");
    QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    url.setFragment(QString::number(int(context)));
    return url;
}

QString QtHelp::FailureText(const QUrl& page, const QString& reason) {
    return QStringLiteral("Käyttäjän opasta ei voitu avata.\n") + page.toLocalFile() + QStringLiteral("\n") +
           reason;
}

void QtHelp::ShowHelp(const QString& helpFile, HelpContext context) {
    const QUrl page = HelpPageAddress(helpFile, context);
    // Copied so that the callback, which may run after ShowHelp has returned, does not need this
    // QtHelp; the Messages object must still exist by then.
    Messages* to = messages;
    const auto lateFailure = [to, page] {
        if (to)
            to->Show(FailureText(page, QStringLiteral("Ohjesivun näyttävää ohjelmaa ei löytynyt.")),
                     MsgButtons::Ok, MsgIcon::Exclamation);
    };
    QString error;
    // The page goes in as a "file:" URL, not a path, because that branch of ResolveOpenTarget
    // keeps the fragment. Without messages a failure stays silent.
    if (shell.OpenDocument(page.toString(), &error, lateFailure) || !messages)
        return;
    // The cause is recognised by its text, so a changed or new not-found text in ResolveLocal must
    // be matched here.
    const QString reason = error == FileNotFound || error == PathNotFound
                               ? QStringLiteral("Ohjesivua ei löytynyt.")
                               : QStringLiteral("Ohjesivun näyttävää ohjelmaa ei voitu käynnistää.");
    messages->Show(FailureText(page, reason), MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace platform
