/*
 * Handles byte files, readable strings and item model checks for the tests. CheckedModel turns the
 * model tester's warnings into test failures through a process-wide Qt message handler; a shared
 * count makes the first live checker install it and the last one restore the old handler.
 */
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

namespace testsupport {

namespace {
QtMessageHandler previousHandler = nullptr;
int checkedModels = 0;

void FailOnModelFinding(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0 && type >= QtWarningMsg) {
        ADD_FAILURE() << "Item model check: " << message.toStdString();
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

CheckedModel::CheckedModel(QAbstractItemModel* model) {
    // Only the step from 0 to 1 installs. A second install would store FailOnModelFinding as its
    // own previous handler, and passing a message on would then recurse without end.
    if (checkedModels++ == 0)
        previousHandler = qInstallMessageHandler(FailOnModelFinding);
    tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

CheckedModel::~CheckedModel() {
    // The tester goes first, so its last findings still reach the failing handler.
    tester.reset();
    if (--checkedModels == 0)
        qInstallMessageHandler(previousHandler);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString BinFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace testsupport

void PrintTo(const QString& s, std::ostream* os) {
    QString shown = s;
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    *os << '"' << shown.toStdString() << '"';
}
