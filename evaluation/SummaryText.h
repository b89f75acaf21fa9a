#pragma once
// The requirement summary as plain text for a fixed-pitch font: requirements counted by type and
// inspection state, points against the maximum, the bridge quality number and the points per work
// phase. Built from a calculated QualityIndexResult only; every line ends with CR LF.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace project {
class ProjectData;
}

namespace evaluation {

struct QualityIndexResult;

// projectName: the project file's folder and name, or "Projekti" and its number (the caption base);
// printed: the time written on line 4.
QString RequirementSummaryText(const QualityIndexResult& result, const QString& projectName,
                               const QDateTime& printed);

// The summary of a project whose quality number the caller has just calculated, stamped now.
void MakeSummaryText(const project::ProjectData& project, const QualityIndexResult& result, QString& Text);

// The locale's separator between hours and minutes (":" when its time format shows none).
QString TimeSeparator(const QLocale& locale);

} // namespace evaluation
