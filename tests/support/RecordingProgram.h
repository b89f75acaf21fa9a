#pragma once
// A stand-in for an outside program, put first on PATH for one test: it writes the arguments it was
// started with, one per line, and ends with a chosen exit code.

#include "support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

class RecordingProgram {
public:
    explicit RecordingProgram(const QString& name, int exitCode = 0)
        : record(dir.filePath(QStringLiteral("arguments"))), previousPath(qgetenv("PATH")) {
        const QByteArray file = QFile::encodeName(record);
        // Each argument on its own line, written whole before the file appears.
        const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + file +
                                  ".part'\nmv '" + file + ".part' '" + file + "'\nexit " +
                                  QByteArray::number(exitCode) + "\n";
        const QString path = dir.filePath(name);
        WriteBytes(path, script);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir.path()) + ":" + previousPath);
    }
    ~RecordingProgram() { qputenv("PATH", previousPath); }
    RecordingProgram(const RecordingProgram&) = delete;
    RecordingProgram& operator=(const RecordingProgram&) = delete;

    // Waits until the program has run (at most ten seconds); false when it never did.
    bool WaitForRun() const {
        return QTest::qWaitFor([this] { return QFile::exists(record); }, 10000);
    }
    // The arguments of the last run.
    QStringList Arguments() const {
        QString text = QString::fromUtf8(ReadBytes(record));
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return text.split(QLatin1Char('\n'));
    }

private:
    QTemporaryDir dir;
    QString record;
    QByteArray previousPath;
};

} // namespace testsupport
