#pragma once
// The bridge quality number ("SILLAN LAATULUKU"): requirements counted by type and inspection state,
// weights (MaksPa) and points reached (TotPa) for the whole bridge and per work-phase heading.

#include <QString>
#include <QVector>

namespace project {
class ProjectData;
}
namespace lists {
class ListView;
}

namespace evaluation {

struct QualityIndexResult {
    int InspectedTy1 = 0;
    int InspectedTy2 = 0;
    int InspectedTy3 = 0; // requirements of any other type
    int CountTy1 = 0;
    int CountTy2 = 0;
    int CountTy3 = 0;
    float QualityNumber = 0; // PointsTotal / MaxPointsTotal × 100; 0 when there is no weight
    float MaxPointsTotal = 0;
    float PointsTotal = 0;
    // Groups 1 to GroupCount, one per heading row in list order. Element 0 is a scratch slot holding
    // the sums of rows under no heading of the level being closed; readers use 1..GroupCount only.
    QVector<QString> GroupLittera;
    QVector<QString> GroupName;
    QVector<float> GroupMaxPoints;
    QVector<float> GroupPoints;
    int GroupCount = 0;
    int MaxNameLength = 0; // in characters

    // Every field back to its start: no counts, no sums, only the scratch group 0.
    void Clear();
};

// Heading level of a row (0 none, 1 main work phase, 2 sub-phase); col is the list's caption column
// (2 for the requirement lists, 1 for the bill of quantities). littera and name are "" for level 0.
int ListViewCaption(const lists::ListView& list, int row, QString& littera, QString& name, int col);

// Clears result and fills it from a requirement list.
void CalculateQualityIndex(const lists::ListView& requirements, QualityIndexResult& result);
// The same for a project's requirement list (detailed-information window, list 1).
void CalculateQualityIndex(const project::ProjectData& project, QualityIndexResult& result);

} // namespace evaluation
