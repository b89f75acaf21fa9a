#pragma once
// The program started as at launch, in a mode, with scripted services and the files beside the program.

#include "app/ui/MainWindow.h"
#include "support/MainWindowParts.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

#include <memory>

namespace testsupport {

struct StartedProgram {
    std::unique_ptr<TestContext> ctx = MakeTestContext(BinFolder());
    std::unique_ptr<app::MDIForm1> window;
    explicit StartedProgram(int mode = 3) {
        if (mode != 3)
            ctx->testStore->SaveSetting("General", "ProgramMode", QString::number(mode));
        window = std::make_unique<app::MDIForm1>(*ctx);
        window->MDIForm1_MDIForm_Load();
        window->show();
    }
    // The captions of every child window, in the frame's order.
    QStringList Captions() const {
        QStringList captions;
        for (QMdiSubWindow* w : MdiArea(*window).subWindowList())
            captions.append(w->windowTitle());
        return captions;
    }
};

} // namespace testsupport
