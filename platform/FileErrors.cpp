/*
 * Picks a Finnish phrase in two passes, first by the errno value and then by Qt's coarser error
 * kind, and can turn the phrase into a sentence. Neither function keeps state, and the phrase
 * lookup has an answer for codes it does not know.
 */
#include "platform/FileErrors.h"

#include <cerrno>

namespace platform {

QString FileErrorReason(QFileDevice::FileError error, int systemError) {
    // The system code is tried first because it tells more: Qt's open error alone cannot separate
    // a missing file from a denied one. Zero, the default argument, matches no case and falls
    // through to Qt's kind.
    switch (systemError) {
    case NotRegularFileError:
        return QStringLiteral("se ei ole tavallinen tiedosto");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("tiedostoa tai kansiota ei löydy");
    case EACCES:
    case EPERM:
        return QStringLiteral("käyttöoikeus puuttuu");
    case EROFS:
        return QStringLiteral("levy on kirjoitussuojattu");
    case EISDIR:
        return QStringLiteral("nimi on kansion nimi");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("levy on täynnä");
    case EFBIG:
        return QStringLiteral("tiedosto on liian suuri");
    case ENAMETOOLONG:
        return QStringLiteral("nimi on liian pitkä");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return QStringLiteral("järjestelmän resurssit loppuivat");
    case EIO:
        return QStringLiteral("levyn lukeminen tai kirjoittaminen epäonnistui");
    default:
        break;
    }
    switch (error) {
    case QFileDevice::ReadError:
        return QStringLiteral("lukuvirhe");
    case QFileDevice::WriteError:
        return QStringLiteral("kirjoitusvirhe");
    case QFileDevice::ResourceError:
        // Qt reports a full disk as a resource error.
        return QStringLiteral("levy on täynnä");
    case QFileDevice::PermissionsError:
        return QStringLiteral("käyttöoikeus puuttuu");
    case QFileDevice::RenameError:
        return QStringLiteral("uutta tiedostoa ei voitu siirtää vanhan tilalle");
    case QFileDevice::OpenError:
        return QStringLiteral("tiedostoa ei voi avata");
    case QFileDevice::NoError:
        return QStringLiteral("tuntematon virhe");
    default:
        return QStringLiteral("tiedostovirhe");
    }
}

QString ReasonSentence(const QString& reason) {
    // An empty reason stays empty; otherwise the result would be a lone full stop.
    if (reason.isEmpty())
        return reason;
    // Only the first letter changes, so "levy on täynnä" becomes "Levy on täynnä." and capitals
    // further on survive.
    return reason.left(1).toUpper() + reason.mid(1) + QLatin1Char('.');
}

} // namespace platform
