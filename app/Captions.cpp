/*
 * Takes window captions apart into folder, file name and unchanged mark, and builds the names of
 * new projects. The base ends where a known window suffix begins, or else at the unchanged mark,
 * or else at the end of the text.
 */
#include "app/Captions.h"

#include "project/ProjectData.h"

namespace app {

using namespace project;

ParsedCaption ParseFileName(const QString& caption) {
    ParsedCaption parsed;
    parsed.unchanged = caption.endsWith(UnchangedMark);
    static const QString suffixes[] = {WindowKindSuffix(ProjectWindowKind::Form1),
                                       WindowKindSuffix(ProjectWindowKind::Form2),
                                       WindowKindSuffix(ProjectWindowKind::Form3),
                                       WindowKindSuffix(ProjectWindowKind::Form4),
                                       UnitPriceListSuffix,
                                       RequirementBaseListSuffix};
    qsizetype end = -1;
    // The first suffix in array order that occurs anywhere decides, not the one that stands
    // earliest in the caption.
    for (const QString& suffix : suffixes) {
        end = caption.indexOf(suffix);
        if (end >= 0)
            break;
    }
    if (end < 0)
        end = caption.indexOf(UnchangedMark);
    if (end < 0)
        end = caption.size();
    const QString base = caption.left(end);
    const qsizetype slash =
        std::max(caption.lastIndexOf(QLatin1Char('/')), caption.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0 && slash < end) {
        // The base "/tyot/silta.rq" gives the folder "/tyot/" and the name "silta.rq".
        parsed.folder = caption.left(slash + 1);
        parsed.fileName = base.mid(slash + 1);
    } else if (slash >= 0) {
        // A separator after the base's end (inside a suffix text) leaves the whole base as the name.
        parsed.folder = caption.left(slash + 1);
        parsed.fileName = QString();
    } else {
        parsed.fileName = base;
    }
    return parsed;
}

QString NewProjectBase(int projectNumber) {
    return QStringLiteral("Projekti") + QString::number(projectNumber);
}

} // namespace app
