#pragma once
// The program's version information: its title, build version, legal notice and maker, as the splash
// window and the About box show them.

#include <QString>

namespace app {

inline const QString ProductTitle = QStringLiteral("ORIVEK 2006");
inline const QString LegalCopyright = QStringLiteral("© ORIVEK-ohjelmiston tekijät");
inline const QString CompanyName = QStringLiteral("ORIVEK-ohjelmistoryhmä");

// "Ohjelmakäännös " and the major, minor and revision of a version text such as "4.00.0017", each as
// plain digits without leading zeros: "Ohjelmakäännös 4.0.17". Missing parts count as 0.
QString BuildVersionText(const QString& version);

} // namespace app

namespace app {

// The About box's fixed lines that the version information doesn't give.
inline const QString AboutSubtitle = QStringLiteral("Siltojen laadunvarmistusohjelmisto");
inline const QString AboutBridgesLine = QStringLiteral("Maanteiden ja katujen siltojen hankkeisiin");
inline const QString AboutCreditsLine = QStringLiteral("Ohjelman on suunnitellut ja ohjelmoinut");
inline const QString AboutMakerName = QStringLiteral("ORIVEK-kehitysryhmä");

} // namespace app
