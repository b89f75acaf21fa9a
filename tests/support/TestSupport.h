#pragma once
// Helpers shared by the tests: a private folder, writing small files, CR LF texts.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <iosfwd>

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

} // namespace testsupport

// Readable QString in assertion messages.
void PrintTo(const QString& s, std::ostream* os);
