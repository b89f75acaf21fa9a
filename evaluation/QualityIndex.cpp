/*
 * Walks a requirement list once from top to bottom, counting requirements by type and inspection
 * state and adding up their weights and the points reached. Two running sums follow the open main
 * phase and the open sub-phase; ListViewCaption tells at each row whether a heading closes them,
 * and their sums then go into the result. The quality number comes last, from the totals of the
 * whole list. The project overload only finds the list and hands it on.
 */
#include "evaluation/QualityIndex.h"

#include "evaluation/CellText.h"
#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "project/ProjectData.h"

#include <algorithm>

namespace evaluation {

namespace {

using detail::FirstChar;

// Sums are singles; each addition is made in double and stored back.
void Add(float& sum, double amount) {
    sum = ToSingle(double(sum) + amount);
}

struct Sums {
    float maxPoints = 0;
    float points = 0;
};

} // namespace

void QualityIndexResult::Clear() {
    *this = QualityIndexResult();
    // The group lists restart with one element, not empty, so that index 0 can be written before
    // any heading has opened a group.
    GroupLittera = {QString()};
    GroupName = {QString()};
    GroupMaxPoints = {0.0f};
    GroupPoints = {0.0f};
}

int ListViewCaption(const lists::ListView& list, int row, QString& littera, QString& name, int col) {
    littera.clear();
    name.clear();
    const QAnyStringView caption = list.CellView(row, col);
    const QAnyStringView code = list.CellView(row, 0);
    const int level = lists::HeadingLevel(code, caption);
    if (level == 0)
        return 0;
    // The road-works heading may stand without a code; its littera is then one space.
    littera = code.isEmpty() ? QStringLiteral(" ") : code.toString();
    name = caption.toString();
    return level;
}

void CalculateQualityIndex(const lists::ListView& requirements, QualityIndexResult& result) {
    using namespace lists::RequirementListLayout;
    result.Clear();
    int n = 0;
    Sums level1;
    Sums level2;
    int l1 = 0;
    int l2 = 0;
    auto store = [&result](int group, const Sums& sums) {
        result.GroupMaxPoints[group] = sums.maxPoints;
        result.GroupPoints[group] = sums.points;
    };
    // The four lists grow together, which keeps n the index of the newest group in each of them.
    auto openGroup = [&result, &n](const QString& littera, const QString& name) {
        ++n;
        result.GroupLittera.append(littera);
        result.GroupName.append(name);
        result.GroupMaxPoints.append(0.0f);
        result.GroupPoints.append(0.0f);
        result.MaxNameLength = std::max(result.MaxNameLength, CharacterCount(name));
    };

    QString littera;
    QString name;
    const int rowCount = requirements.RowCount();
    for (int row = 0; row < rowCount; ++row) {
        const int level = ListViewCaption(requirements, row, littera, name, Text);
        if (level == 1) {
            // Level-1 sums first, so that where both point at one element the level-2 sums stay.
            store(l1, level1);
            store(l2, level2);
            openGroup(littera, name);
            level1 = {};
            level2 = {};
            l1 = n;
            // Rows directly under a main heading belong to no sub-phase, so their level-2 sums end
            // in slot 0.
            l2 = 0;
        } else if (level == 2) {
            // The level-1 sums run on across sub-phases: with sub-phases of weight 10 and 6, the
            // main phase gets 16.
            store(l2, level2);
            openGroup(littera, name);
            level2 = {};
            l2 = n;
        }

        // A heading row with a filled number cell is not skipped: it also counts as a requirement,
        // in the group it has just opened.
        if (lists::BlankText(requirements.CellView(row, Number)))
            continue;
        const QChar type = FirstChar(requirements.CellView(row, Type));
        if (type != u'1' && type != u'2') {
            // Other types are only counted; they carry no weight or points.
            ++result.CountTy3;
            const QChar done = FirstChar(requirements.CellView(row, Fulfils));
            if (done == u'K' || done == u'E')
                ++result.InspectedTy3;
            continue;
        }
        const bool type1 = type == u'1';
        ++(type1 ? result.CountTy1 : result.CountTy2);
        const float weight = ToSingle(detail::Value(requirements.CellView(row, Weight)));
        Add(result.MaxPointsTotal, weight);
        Add(level1.maxPoints, weight);
        Add(level2.maxPoints, weight);
        const QChar done = FirstChar(requirements.CellView(row, Fulfils));
        double points = 0.0;
        // K earns the full weight, E the share in WeightFactor: weight 8 with factor 0.5 gives 4
        // points. With any other mark the weight still counts towards the maximum, but the row is
        // not inspected.
        if (done == u'K') {
            points = weight;
        } else if (done == u'E') {
            const float factor = ToSingle(detail::Value(requirements.CellView(row, WeightFactor)));
            points = double(factor) * double(weight);
        } else {
            continue;
        }
        Add(result.PointsTotal, points);
        Add(level1.points, points);
        Add(level2.points, points);
        ++(type1 ? result.InspectedTy1 : result.InspectedTy2);
    }
    // No heading follows the last groups, so their sums are stored here.
    store(l1, level1);
    store(l2, level2);
    result.GroupCount = n;
    result.QualityNumber = 0.0f;
    if (result.MaxPointsTotal != 0.0f)
        result.QualityNumber = ToSingle(double(result.PointsTotal) / double(result.MaxPointsTotal) * 100.0);
}

void CalculateQualityIndex(const project::ProjectData& project, QualityIndexResult& result) {
    const lists::ListView* list = project.form2.List(project::Form2List::Laatuvaatimukset);
    if (!list) {
        result.Clear();
        return;
    }
    CalculateQualityIndex(*list, result);
}

} // namespace evaluation
