#pragma once
// Every file the program writes is written whole to a new file that replaces the old one only when
// everything was written, flushed and checked; a failed write leaves the old file byte for byte.
// Every outside file it reads is read from a regular file only and never past the reader's cap.

#include <QByteArray>
#include <QString>

namespace platform {

// Writes bytes as the file path. False with a Finnish reason (FileErrorReason's kind of phrase) when
// anything failed; the old file is then as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

enum class FileReadProblem { None, NotFound, NotRegular, TooLarge, Unreadable };

// Reads a whole regular file of at most cap bytes. A device, a pipe or a folder is refused before it is
// read, and at most cap + 1 bytes are ever read (a device reports its size as 0). False with a Finnish
// reason and what went wrong; bytes are then untouched.
bool ReadFileCapped(const QString& path, qint64 cap, QByteArray& bytes, QString* error = nullptr,
                    FileReadProblem* problem = nullptr);

} // namespace platform
