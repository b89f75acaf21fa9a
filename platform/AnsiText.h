#pragma once
// Text files of the program are 8-bit Windows-1252 with CR LF line ends; QString holds text inside.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace platform {

// Bytes to text; every byte maps to one character (the five unassigned bytes map to U+0081 and kin).
QString FromAnsi(QByteArrayView bytes);
// Text to bytes; a character the code page lacks becomes "?".
QByteArray ToAnsi(const QString& text);
char ToAnsiChar(QChar c);
QChar FromAnsiChar(unsigned char byte);

// Splits text into lines that end at CR LF or a lone CR (a lone LF is also a line end, for files
// written on Linux). A final line end does not start an empty last line.
QStringList SplitLines(const QString& text);

// Reads a whole Windows-1252 file as lines. False with a Finnish message in error when it can't be read.
bool ReadAnsiLines(const QString& path, QStringList& lines, QString* error = nullptr);
bool ReadAnsiFile(const QString& path, QString& text, QString* error = nullptr);
// Writes the lines, each ended with CR LF, replacing the file only when all was written.
bool WriteAnsiLines(const QString& path, const QStringList& lines, QString* error = nullptr);
bool WriteAnsiFile(const QString& path, const QString& text, QString* error = nullptr);

// Largest text file the program reads whole; larger ones are refused rather than exhausting memory.
constexpr qint64 MaxTextFileBytes = 512LL * 1024 * 1024;

} // namespace platform
