#pragma once
// Every document the program writes is written whole to a new file that replaces the old one only
// when everything was written; a failed write leaves the old file as it was.

#include <QByteArray>
#include <QString>

namespace platform {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace platform
