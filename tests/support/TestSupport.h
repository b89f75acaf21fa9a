#pragma once
// Helpers shared by the tests: a private folder, writing small files, CR LF texts.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <iosfwd>
#include <memory>

class QAbstractItemModel;
class QAbstractItemModelTester;

namespace testsupport {

// Writes bytes to a file, creating its folder; fails the test when it can't.
void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);
// The folder the test executables run in, where the files beside the program are.
QString BinFolder();

// Sets a default locale for one test and restores the previous one.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : previous(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous); }

private:
    QLocale previous;
};

// Checks an item model with QAbstractItemModelTester for as long as it lives; every finding fails the
// running test (the tester's own QtTest reporting says nothing under GoogleTest).
class CheckedModel {
public:
    explicit CheckedModel(QAbstractItemModel* model);
    ~CheckedModel();
    CheckedModel(const CheckedModel&) = delete;
    CheckedModel& operator=(const CheckedModel&) = delete;

private:
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace testsupport

// Readable QString in assertion messages.
void PrintTo(const QString& s, std::ostream* os);
