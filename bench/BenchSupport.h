#pragma once
// What the benchmark programs share: a requirement list in work phases and the main that runs them
// headless.

#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"

#include <QStringList>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace benchsupport {

// Requirements in work phases, texts of 1 to 8 lines, some filled in for the reports.
inline void FillRequirementList(lists::ListView& list, int requirements, int phases) {
    namespace Col = lists::RequirementListLayout;
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < Col::Rivi; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({lists::RowNumberCaption, 0});
    list.SetColumns(headers);
    list.SetKindTag(lists::DocumentKindTag::RequirementList);
    const QStringList words{"betoni", "muotti", "raudoitus", "tarkastetaan", "mitataan", "pinta", "valu"};
    QVector<QStringList> rows;
    const auto add = [&rows](QStringList cells) {
        while (cells.size() < Col::ColumnCount)
            cells.append(QString());
        cells[Col::Rivi] = lists::RowNumberText(rows.size() + 1);
        rows.append(cells);
    };
    for (int i = 0; i < requirements; ++i) {
        const int phase = i * phases / requirements;
        if (i * phases % requirements < phases) {
            if (i > 0)
                add(QStringList());
            add({QString::number(41 + phase), QString(), QStringLiteral("TYÖVAIHE %1").arg(phase)});
        }
        const int lines = 1 + i % 8;
        for (int l = 0; l < lines; ++l) {
            QString text;
            for (int w = 0; w < 7; ++w)
                text += (w ? QStringLiteral(" ") : QString()) + words[(i + l + w) % words.size()];
            QStringList cells{QString(), l == 0 ? QString::number(i + 1) : QString(), text};
            if (l == 0)
                cells << QString::number(1 + i % 3) << QStringLiteral("RVM") << QStringLiteral("10")
                      << QString() << QString() << QStringLiteral("mm") << QStringLiteral("M")
                      << QString::number(i % 6) << QString() << QString() << QString() << QString()
                      << QString() << QString() << QString() << QString()
                      << (i % 5 == 0 ? QStringLiteral("Raportti\r\ntoinen rivi") : QString())
                      << (i % 4 == 0 ? QStringLiteral("Kyllä") : QStringLiteral("Ei"));
            add(cells);
        }
    }
    list.SetAllRows(rows);
}

// What make(size) gives, made the first time a benchmark asks for that size (a file, a list).
template <class T, class Make> const T& MadeOncePerSize(int size, Make make) {
    static std::map<int, T> made;
    auto it = made.find(size);
    if (it == made.end())
        it = made.emplace(size, make(size)).first;
    return it->second;
}

// A figure and its floor timed back to back in every iteration, so that both see the same machine: on
// a shared one, separate runs of the two drift apart by up to a third. Each setup runs untimed just
// before its own part. Reports the median of the pairs' ratios as "over_floor".
template <class FigureSetup, class Figure, class FloorSetup, class Floor>
void FigureOverFloor(benchmark::State& state, FigureSetup figureSetup, Figure figure, FloorSetup floorSetup,
                     Floor floor) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    for (auto _ : state) {
        figureSetup();
        const Clock::time_point figureStart = Clock::now();
        figure();
        const Clock::time_point figureEnd = Clock::now();
        floorSetup();
        const Clock::time_point floorStart = Clock::now();
        floor();
        const Clock::time_point floorEnd = Clock::now();
        ratios.push_back(std::chrono::duration<double>(figureEnd - figureStart).count() /
                         std::chrono::duration<double>(floorEnd - floorStart).count());
    }
    if (ratios.empty())
        return;
    const auto middle = ratios.begin() + qsizetype(ratios.size() / 2);
    std::nth_element(ratios.begin(), middle, ratios.end());
    state.counters["over_floor"] = *middle;
}

template <class Figure, class Floor> void FigureOverFloor(benchmark::State& state, Figure figure, Floor floor) {
    FigureOverFloor(state, [] {}, figure, [] {}, floor);
}

// Runs the registered benchmarks with a Qt application of the given kind, without a display.
template <class Application> int RunBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
