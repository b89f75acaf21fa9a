#include "platform/ProgramFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>

namespace platform {
namespace {

const QStringList ProgramSuffixes{"desktop", "sh",       "bash", "zsh", "csh", "ksh", "run",
                                  "bin",     "appimage", "exe",  "com", "bat", "cmd", "msi",
                                  "scr",     "pif",      "jar",  "py",  "pl",  "rb",  "ps1",
                                  "vbs",     "vbe",      "js",   "jse", "wsf", "wsh", "lnk"};

const QStringList ProgramTypes{"application/x-executable",   "application/x-pie-executable",
                               "application/x-sharedlib",    "application/x-shellscript",
                               "application/x-desktop",      "application/x-ms-dos-executable",
                               "application/x-msdownload",   "application/vnd.microsoft.portable-executable",
                               "application/x-java-archive", "application/x-msi"};

bool IsProgramType(const QMimeType& type) {
    for (const QString& name : ProgramTypes)
        if (type.inherits(name))
            return true;
    return false;
}

// The first bytes of a native program or of a script with an interpreter line.
bool HasProgramMagic(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\x7f"
                           "ELF") ||
           head.startsWith("#!");
}

bool JudgedAlone(const QFileInfo& info) {
    if (ProgramSuffixes.contains(info.suffix().toLower()))
        return true;
    const QMimeDatabase db;
    // The name alone can hide a launcher or a program behind a document's extension, so the content
    // is judged too.
    if (IsProgramType(db.mimeTypeForFile(info, QMimeDatabase::MatchExtension)) ||
        IsProgramType(db.mimeTypeForFile(info.absoluteFilePath(), QMimeDatabase::MatchContent)))
        return true;
    if (!info.isExecutable())
        return false;
    // A file marked executable is a program when it is native code, a script or any plain text.
    return HasProgramMagic(info.absoluteFilePath()) ||
           db.mimeTypeForFile(info).inherits(QStringLiteral("text/plain"));
}

} // namespace

bool IsProgramFile(const QFileInfo& info) {
    if (info.isDir())
        return false;
    if (JudgedAlone(info))
        return true;
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty() && JudgedAlone(QFileInfo(target)))
            return true;
    }
    return false;
}

} // namespace platform
