#include "app/ui/MainWindow.h"

#include "app/Settings.h"
#include "app/ui/BaseListWindows.h"
#include "app/ui/MenuAccessKeys.h"
#include "app/ui/Splash.h"
#include "app/ui/WindowPositions.h"
#include "platform/Twips.h"
#include "project/FormLayouts.h"
#include "project/TextDocuments.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

MDIForm1::MDIForm1(AppContext& context, QWidget* parent)
    : QMainWindow(parent), ctx(context), workspace(context), mdiArea(new QMdiArea(this)),
      windowSets(workspace, *mdiArea) {
    setWindowTitle(QStringLiteral("ORIVEK"));
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    CreateMenus();
    CreateToolbar();
    CreateStatusBar();
    new MenuAccessKeys(*this, *mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // Focusing a window outside the frame activates no child window; the active project stays.
        if (ProjectWindowSet* set = windowSets.Activated(window)) {
            // A window at front shows its form; one stacked behind a new project's first window is
            // made when it comes to front for good.
            if (!stackingNewWindows) {
                set->MakeFormOf(window);
                // A window that was at front before its form was made may keep the focus itself once
                // the area has given it back; the form's first field takes it, as in a window that had
                // its form.
                QTimer::singleShot(0, this, [this, window = QPointer<QMdiSubWindow>(window)] {
                    if (!window || !window->hasFocus() || mdiArea->activeSubWindow() != window)
                        return;
                    QWidget* form = window->widget();
                    QWidget* next = form ? form->nextInFocusChain() : nullptr;
                    while (next && next != form && next->focusPolicy() == Qt::NoFocus)
                        next = next->nextInFocusChain();
                    if (next && form->isAncestorOf(next))
                        next->setFocus(Qt::OtherFocusReason);
                });
            }
            workspace.SetActive(set->data);
            // The property card shows figures of the current bill and parameters when it comes to front.
            if (window == set->Window(project::ProjectWindowKind::Form3) && !ctx.editing.FileLoading)
                UpdateCardText(*set);
        }
        EnableControlsMDI();
    });
    connect(&workspace, &Workspace::ProjectAdded, this,
            [this](project::ProjectData* project) { CreateProjectWindows(*project); });
    connect(&workspace, &Workspace::ProjectAboutToBeRemoved, this, &MDIForm1::RemoveProjectWindows);
    connect(&workspace, &Workspace::ActiveChanged, this, &MDIForm1::FollowActiveProject);
    workspace.makeProject = [this]() -> project::ProjectData& {
        NewProject();
        return *workspace.Active();
    };
    connect(&workspace, &Workspace::FileOperationStarted, this, &MDIForm1::BeginFileOperation);
    connect(&workspace, &Workspace::FileOperationFinished, this, &MDIForm1::EndFileOperation);
    connect(&workspace, &Workspace::FileOperationProgress, this,
            [this](int percent, const QString& text) { DisplayProgress(text, percent); });
    connect(&workspace, &Workspace::RecentFilesChanged, this, &MDIForm1::ApplyRecentFilesMenu);
    // The working copy goes into its slot before every save.
    connect(&workspace, &Workspace::AboutToSave, this,
            [](project::ProjectData* project) { project::StoreRichTextDocument(*project); });
    connect(&workspace, &Workspace::ProjectRead, this, [this](project::ProjectData* project) {
        if (ProjectWindowSet* set = windowSets.WindowsOf(project)) {
            // The read project's shown box takes document 1, then the ticked document.
            project::LoadShownDocument(*project, 1);
            UpdateTextDocuments(set, 0);
            EnableControlsPage1(*set);
        }
    });
    resize(800, 600);
}

MDIForm1::~MDIForm1() {
    // Nothing may react to the child windows going away while the frame itself is half destroyed.
    disconnect(mdiArea, nullptr, this, nullptr);
    disconnect(&workspace, nullptr, this, nullptr);
    while (!windowSets.Sets().empty())
        RemoveProjectWindows(windowSets.Sets().back()->data);
}

void MDIForm1::SplashProgress(int value) {
    startupProgress.append(value);
    if (splash)
        splash->SetProgress(value);
}

void MDIForm1::MDIForm1_MDIForm_Load() {
    // The program's folder is known: the context was made with it.
    startupProgress.clear();
    splash = new frmSplash(this);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // The splash window paints before the settings are read.
    QApplication::processEvents();

    ReadProgramSettings(ctx);
    ApplyMenuTicks();
    ApplyRecentFilesMenu();
    ShowLogo();
    SplashProgress(10);
    // The unit price list window loads with the program mode's rule for it.
    if (!unitPriceListWindow)
        unitPriceListWindow = CreateBaseListWindow(*this, workspace.UnitPriceList());
    SplashProgress(20);
    // The requirement base list window loads with its default list.
    if (!requirementBaseListWindow)
        requirementBaseListWindow = CreateBaseListWindow(*this, workspace.RequirementBaseList());
    LoadHelpFilesMenu();
    SplashProgress(80);
    if (ctx.settings.WindowPositionTable[SlotMainWindow] == WindowPosition{}) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            PlaceAtFirstStart(screen->availableGeometry());
    }
    GetWinPos(ctx.settings, SlotMainWindow, *this);
    // The first project's windows fill the client area, which has its size only once the window is shown.
    show();
    if (splash)
        splash->raise();
    NewProject();
    SplashProgress(100);
    if (splash)
        splash->close();
    setWindowTitle(ProductTitle);
}

void MDIForm1::PlaceAtFirstStart(const QRect& available) {
    QSize designed;
    using project::ProjectWindowKind;
    for (auto kind : {ProjectWindowKind::Form1, ProjectWindowKind::Form2, ProjectWindowKind::Form3,
                      ProjectWindowKind::Form4}) {
        const QSize twips = project::LayoutOf(kind).size;
        designed = designed.expandedTo(
            QSize(platform::TwipsToPixels(twips.width()), platform::TwipsToPixels(twips.height())));
    }
    // The window is not laid out yet: the bars take the height they ask for, the client area's frame
    // and the first project window's frame and title bar both ways, and the layout a few pixels.
    const int spacing =
        2 * std::max(2, style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this));
    const int frameWidth = 2 * mdiArea->frameWidth() +
                           2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize chrome(frameWidth + spacing, frameWidth + titleBar + menuBar()->sizeHint().height() +
                                                 Toolbar1->sizeHint().height() +
                                                 statusBar()->sizeHint().height() + spacing);
    // The window manager's frame is not known before the window is shown: a title bar and thin borders.
    const int border = 4;
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    setGeometry(
        FirstStartGeometry(designed, chrome, available, QMargins(border, title + border, border, border)));
}

// --- File operations and progress ---

void MDIForm1::BeginFileOperation() {
    for (QMenu* menu : MainMenu)
        menu->menuAction()->setEnabled(false);
    Toolbar1->setEnabled(false);
}

void MDIForm1::EndFileOperation() {
    for (QMenu* menu : MainMenu)
        menu->menuAction()->setEnabled(true);
    Toolbar1->setEnabled(true);
    HideProgress();
    if (exitAfterFileOperation) {
        exitAfterFileOperation = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void MDIForm1::DisplayProgress(const QString& text, int percent) {
    if (percent >= 100) {
        HideProgress();
        return;
    }
    if (percent <= 0) {
        ProgressText->setText(text);
        ProgressText->show();
        ProgressBar1->show();
    }
    ProgressBar1->setValue(std::max(percent, 0));
    // Painted at once instead of running the event loop, so no other command can start meanwhile.
    ProgressText->repaint();
    ProgressBar1->repaint();
}

void MDIForm1::HideProgress() {
    ProgressText->hide();
    ProgressBar1->hide();
}

// --- Exit ---

bool MDIForm1::MDIForm1_MDIForm_QueryUnload() {
    bool cancel = false;
    if (workspace.FileOperationRunning()) {
        const MsgAnswer answer = ctx.Messages().Show(
            QStringLiteral("Tiedoston käsittely kesken. Tallentamattomat tiedot menetetään jos jatkat.\r\n"
                           "Haluatko jatkaa?"),
            MsgButtons::YesNo, MsgIcon::Critical, 2);
        // Projects are never closed under a running read or write: the exit runs when it has ended.
        if (answer == MsgAnswer::Yes)
            exitAfterFileOperation = true;
        return true;
    }
    exiting = true;
    const auto closeBaseList = [&](QWidget* window, int slot) {
        if (!window)
            return;
        UpdateWinPosTable(ctx.settings, slot, *window);
        // A changed list's window refuses to close when the user keeps it.
        if (!window->close())
            cancel = true;
    };
    closeBaseList(unitPriceListWindow, SlotUnitPriceList);
    closeBaseList(requirementBaseListWindow, SlotRequirementBaseList);
    if (!cancel) {
        // Each project is asked about with its windows in front, the active one first.
        cancel = !workspace.UnloadAllProjects();
        ClearStatusBar();
        EnableControlsMDI();
    }
    if (cancel)
        exiting = false;
    if (ctx.settings.SaveSettingsOnExit) {
        UpdateWinPosTable(ctx.settings, SlotMainWindow, *this);
        QString error;
        if (!WriteProgramSettings(ctx, &error) && !settingsFailureReported) {
            // Told once: an exit that is cancelled and tried again writes again but does not ask again.
            settingsFailureReported = true;
            ctx.Messages().Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
        }
    }
    return cancel;
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // A window behind another shows a part of itself (the one in front moved away): its form is
        // made, after this paint, as making widgets while painting is not allowed.
        auto* window = qobject_cast<QMdiSubWindow*>(watched);
        if (ProjectWindowSet* set = window ? windowSets.ProjectOf(window) : nullptr;
            set && !window->widget()) {
            QTimer::singleShot(0, this, [this, window = QPointer<QMdiSubWindow>(window)] {
                if (ProjectWindowSet* s = window ? windowSets.ProjectOf(window) : nullptr)
                    s->MakeFormOf(window);
            });
        }
    }
    if (event->type() == QEvent::Close) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched); window && windowSets.ProjectOf(window)) {
            // A project window's close box closes its whole project, with the save question; never
            // while a read or write fills or takes the project's data.
            event->ignore();
            if (workspace.FileOperationRunning())
                return true;
            const QPointer<project::ProjectData> target = windowSets.ProjectOf(window)->data;
            QTimer::singleShot(0, this, [this, target] {
                if (workspace.FileOperationRunning() || !target)
                    return;
                workspace.SetActive(target);
                bool cancel = false;
                UnloadActiveProject(cancel);
            });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // An exit whose questions were answered closes without asking again.
    if (exiting) {
        event->accept();
        return;
    }
    if (MDIForm1_MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    for (QWidget* w : {unitPriceListWindow, requirementBaseListWindow}) {
        if (w)
            w->close();
    }
}

} // namespace app
