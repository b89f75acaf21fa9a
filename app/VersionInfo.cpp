/*
 * Builds the displayed version line from the first three numbers of a dotted version; a fourth is
 * dropped.
 */
#include "app/VersionInfo.h"

#include <QVersionNumber>

namespace app {

QString BuildVersionText(const QString& version) {
    const QVersionNumber v = QVersionNumber::fromString(version.trimmed());
    return QStringLiteral("Ohjelmakäännös %1.%2.%3")
        .arg(v.majorVersion())
        .arg(v.minorVersion())
        .arg(v.microVersion());
}

} // namespace app
