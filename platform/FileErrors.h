#pragma once
// File errors told in Finnish: the one place that turns what the system reported into the reason a
// message shows, so no English system text ends up inside a Finnish message.

#include <QFileDevice>
#include <QString>

namespace platform {

// The system error code meaning "not a regular file" (a device, a pipe, a socket); the system has none.
constexpr int NotRegularFileError = -1;

// A short Finnish phrase without a closing full stop ("levy on täynnä", "käyttöoikeus puuttuu"), from
// the system's error code when there is one, else from Qt's error kind.
QString FileErrorReason(QFileDevice::FileError error, int systemError = 0);

// Such a phrase as a sentence of its own: capital first letter, full stop.
QString ReasonSentence(const QString& reason);

} // namespace platform
