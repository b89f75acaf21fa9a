// Start-up in-process: settings read, main window with menus and toolbar, the first project's four
// windows, shown offscreen. The baseline is a bare main window with an MDI area, shown the same way.

#include "app/ui/MainWindow.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <cstdio>

static void BM_BareMainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.setCentralWidget(new QMdiArea);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareMainWindowShown)->Unit(benchmark::kMillisecond);

static void BM_StartupToMainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        auto ctx = testsupport::MakeTestContext(QCoreApplication::applicationDirPath());
        app::MDIForm1 window(*ctx);
        window.MDIForm1_MDIForm_Load();
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartupToMainWindowShown)->Unit(benchmark::kMillisecond);

// A new project with all four windows made and filled from the files beside the program, shown
// offscreen; the baseline creates four empty child windows in the same frame.
static void BM_NewProjectFilled(benchmark::State& state) {
    auto ctx = testsupport::MakeTestContext(QCoreApplication::applicationDirPath());
    app::MDIForm1 window(*ctx);
    window.MDIForm1_MDIForm_Load();
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.NewProject();
        QApplication::processEvents();
        state.PauseTiming();
        bool cancel = false;
        window.UnloadActiveProject(cancel);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewProjectFilled)->Unit(benchmark::kMillisecond);

static void BM_FourEmptyChildWindows(benchmark::State& state) {
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QList<QMdiSubWindow*> made;
        for (int i = 0; i < 4; ++i) {
            made.append(area->addSubWindow(new QWidget));
            made.back()->show();
        }
        QApplication::processEvents();
        state.PauseTiming();
        qDeleteAll(made);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FourEmptyChildWindows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer timer;
    timer.start();
    QApplication application(argc, argv);
    std::printf("Creating the application object: %.1f ms\n", timer.nsecsElapsed() / 1e6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
