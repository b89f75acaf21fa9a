/*
 * Gives each file dialog its filter in two forms. CommonDialogFilterText holds the texts as
 * alternating descriptions and patterns parted by "|", and CommonDialogFilter derives the Qt form
 * from them, so a new extension needs adding only in the first.
 */
#include "app/FileDialogFilters.h"

#include <QStringList>

namespace app {

QString CommonDialogFilterText(const QString& extension) {
    // Extensions are compared exactly, dot and case included: ".RQ" finds no filter.
    if (extension == u".rq")
        return QStringLiteral("Projektitiedostot (*.rq)|*.rq|Kaikki tiedostot (*.*)|*.*");
    if (extension == u".rq1")
        return QStringLiteral("Yksikköhintaluettelot (*.rq1)|*.rq1|Tekstiedostot (*.csv)|*.csv|"
                              "Kaikki tiedostot (*.*)|*.*");
    if (extension == u".rq2")
        return QStringLiteral("Laatuvaatimusluettelot (*.rq2)|*.rq2|Tekstiedostot (*.csv)|*.csv|"
                              "Kaikki tiedostot (*.*)|*.*");
    if (extension == u".xls")
        return QStringLiteral("MS-Excel tiedostot (*.xls)|*.xls");
    if (extension == u".wmf")
        return QStringLiteral("Metatiedosto (*.wmf, *.emf)|*.wmf;*.emf|"
                              "Bittigrafiikka (*.bmp, *.jpg, *.gif )|*.bmp;*.jpg;*.gif");
    if (extension == u".rtf")
        return QStringLiteral("Teksti (*.txt )|*.txt|Rikas teksi (*.rtf)|*.rtf|");
    if (extension == u".*")
        return QStringLiteral("Kaikki tiedostot (*.*)|*.*|Teksti (*.txt )|*.txt");
    return QString();
}

QString CommonDialogFilter(const QString& extension) {
    const QString text = CommonDialogFilterText(extension);
    if (text.isNull())
        return QString();
    const QStringList fields = text.split(QLatin1Char('|'));
    QStringList entries;
    // Fields are taken in pairs. The ".rtf" text ends in "|" and splits into five fields; the
    // empty fifth has no partner and is left out.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString& description = fields[i];
        if (description.isEmpty())
            continue;
        QString patterns = fields[i + 1];
        // Qt parts patterns with blanks, so "*.wmf;*.emf" becomes "*.wmf *.emf".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses; "(*.wmf, *.emf)" would give it "*.wmf,".
        const bool hasOwn = description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')) ||
                            description.endsWith(QLatin1Char('(') + patterns + QStringLiteral(" )"));
        // "Teksti (*.txt )" stays as it is, while "Metatiedosto (*.wmf, *.emf)" gets " (*.wmf
        // *.emf)" added.
        entries.append(hasOwn ? description
                              : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace app
