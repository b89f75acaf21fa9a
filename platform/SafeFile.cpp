#include "platform/SafeFile.h"

#include "platform/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace platform {
namespace {

bool Fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

bool ReadFail(QString* error, FileReadProblem* problem, FileReadProblem kind, const QString& reason) {
    if (problem)
        *problem = kind;
    return Fail(error, reason);
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return Fail(error, QStringLiteral("kansiota ei ole olemassa"));
    if (info.isDir())
        return Fail(error, QStringLiteral("samanniminen kansio on jo olemassa"));
    if (info.exists() && !info.isFile())
        return Fail(error, FileErrorReason(QFileDevice::OpenError, NotRegularFileError));
    if (info.exists() && !info.isWritable())
        return Fail(error, QStringLiteral("tiedosto on kirjoitussuojattu"));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, FileErrorReason(file.error(), errno));
    // The device buffers small writes: a full disk shows only at the flush, which must be seen before
    // the new file replaces the old one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const int systemError = errno;
        const QFileDevice::FileError code = file.error();
        file.cancelWriting();
        return Fail(error, FileErrorReason(code, systemError));
    }
    errno = 0;
    if (!file.commit())
        return Fail(error, FileErrorReason(file.error(), errno));
    return true;
}

bool ReadFileCapped(const QString& path, qint64 cap, QByteArray& bytes, QString* error,
                    FileReadProblem* problem) {
    const QFileInfo info(path);
    if (!info.exists())
        return ReadFail(error, problem, FileReadProblem::NotFound,
                        FileErrorReason(QFileDevice::OpenError, ENOENT));
    if (info.isDir())
        return ReadFail(error, problem, FileReadProblem::NotRegular,
                        FileErrorReason(QFileDevice::OpenError, EISDIR));
    // Opening a pipe would wait for a writer, so anything but a regular file is refused unopened.
    if (!info.isFile())
        return ReadFail(error, problem, FileReadProblem::NotRegular,
                        FileErrorReason(QFileDevice::OpenError, NotRegularFileError));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return ReadFail(error, problem, FileReadProblem::Unreadable, FileErrorReason(file.error(), errno));
    // The name may have been pointed elsewhere since it was looked at.
    struct stat st {};
    if (fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode))
        return ReadFail(error, problem, FileReadProblem::NotRegular,
                        FileErrorReason(QFileDevice::OpenError, NotRegularFileError));
    if (qint64(st.st_size) > cap)
        return ReadFail(error, problem, FileReadProblem::TooLarge, QStringLiteral("tiedosto on liian suuri"));
    errno = 0;
    // Sized by what the file holds, not by the cap; a file still growing is read on to just past the cap.
    QByteArray read = file.read(qint64(st.st_size) + 1);
    while (file.error() == QFileDevice::NoError && read.size() <= cap) {
        const QByteArray more = file.read(std::min<qint64>(cap + 1 - read.size(), 1 << 20));
        if (more.isEmpty())
            break;
        read += more;
    }
    if (file.error() != QFileDevice::NoError)
        return ReadFail(error, problem, FileReadProblem::Unreadable, FileErrorReason(file.error(), errno));
    if (read.size() > cap)
        return ReadFail(error, problem, FileReadProblem::TooLarge, QStringLiteral("tiedosto on liian suuri"));
    bytes = std::move(read);
    if (problem)
        *problem = FileReadProblem::None;
    return true;
}

} // namespace platform
