#pragma once
// The main window: the multiple-document frame holding every project's four windows, with the menus,
// toolbar, status bar and progress bar that serve them all; start-up and exit run here. The projects
// themselves live in the workspace; the main window maps each to its four child windows.

#include "app/AppContext.h"
#include "app/MenuItems.h"
#include "app/Workspace.h"
#include "app/ui/ProjectWindowRegistry.h"
#include "app/ui/StatusBarTexts.h"
#include "documents/ui/ProjectForms.h"
#include "lists/HeadingIndex.h"
#include "project/ControlStates.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTextEdit;
class QToolBar;

namespace lists {
class ListView;
}

namespace app {

class frmSplash;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(AppContext& context, QWidget* parent = nullptr);
    ~MDIForm1() override;

    AppContext& Context() const { return ctx; }
    Workspace& Projects() { return workspace; }

    // Start-up in its fixed order; the splash window shows the progress while it runs.
    void MDIForm1_MDIForm_Load();
    // Without a stored place the window opens showing the designed project windows whole, as far as
    // the available area of the screen allows.
    void PlaceAtFirstStart(const QRect& available);
    // The exit's questions and closing; true keeps the program running.
    bool MDIForm1_MDIForm_QueryUnload();

    // Menus, by the indices the handlers receive (app/MenuItems.h).
    void MDIForm1_SubMenu0_Click(int index);
    void MDIForm1_SubMenu1_Click(int index);
    void MDIForm1_Submenu10_Click(int index);
    void MDIForm1_SubMenu2_Click(int index);
    void MDIForm1_Submenu3_Click(int index);
    void MDIForm1_Submenu30_Click(int index);
    void MDIForm1_SubMenu4_Click(int index);
    void MDIForm1_SubMenu41_Click(int index);
    void ToolbarMenuActions(const QString& key);
    void FileMenuActions(int index);
    void EditMenuActions(int index);
    void LoadHelpFilesMenu();
    bool OpenDocument(const QString& pathOrAddress);

    // The project window set.
    QString NewProject();
    const ProjectWindowRegistry& WindowSets() const { return windowSets; }
    // The child window at front, of whichever project; nullptr when none is.
    QMdiSubWindow* CurrentWindow() const;
    int ProjectCount() const { return workspace.ProjectCount(); }
    void ChangeFormCaptions(const QString& newBase, bool markUnchanged);
    void Touch();
    // The exit's question about a changed base list; cancel when the user keeps it.
    void FormTouched(const BaseList& list, bool& cancel);
    // Shows a project's window of a kind, filling the client area, and makes it active.
    void ShowForm(ProjectWindowSet& set, project::ProjectWindowKind kind);
    void ShowDocumentPage(int page);
    // The program mode's enable and lock rule of each page.
    void EnableControlsPage1(ProjectWindowSet& set);
    void EnableControlsPage2(ProjectWindowSet& set);
    void EnableControlsPage3(ProjectWindowSet& set);
    void EnableControlsPage4(ProjectWindowSet& set);
    void EnableControlsPage(ProjectWindowSet& set, project::ProjectWindowKind kind);
    // Applies a rule's menu and toolbar decisions.
    void ApplyCommands(const project::ControlStates& states);
    // Shows the text document ticked in the View menu in every detailed-information window, or in
    // one project's only; previous (0 to 2) is the document the shown boxes held before.
    void UpdateTextDocuments(ProjectWindowSet* only, int previous);
    // The ticked item of the text-document submenu (0 when none is ticked).
    int TickedTextDocument() const;
    void UnloadActiveProject(bool& cancel);
    void ClearStatusBar();
    const StatusBarTexts& StatusTexts() const { return *statusTexts; }

    // The controls the Edit commands work on: the focused control of the active top-level window (a
    // base list window too), and the active control of the active project window; nullptr when none.
    QWidget* FocusedControl() const;
    QWidget* ActiveProjectControl() const;
    // The context menu of the detailed-information window: 0 for a list, 1 for a text document.
    void ShowMenu2(int flag);
    void SelectAll(QWidget* control);
    // The heading index: go to a heading, insert headings into the first text document, choose a work
    // phase, or find a record of the row editor's list (editorList). The chosen row's key, or
    // lists::NoIndexChoice.
    QString ShowIndex(lists::ShowIndexMode mode, lists::ListView* editorList = nullptr);
    // Opens the index window for the kind; editorBox is the text editor's text. The chosen row's key, or
    // lists::NoIndexChoice.
    QString ShowIndexWindow(const QString& kind, QTextEdit* editorBox = nullptr,
                            lists::ListView* editorList = nullptr);
    // The status-bar heading texts of the list's selected row.
    void UpdateCaptionText(lists::ListView& list);

    // Percent 0 shows the bar and the text, 100 hides them, other values move the bar.
    void DisplayProgress(const QString& text, int percent);
    void HideProgress();
    // The print selection dialog of the active project, shown modally; nothing without a project.
    void ShowPrintSelection();
    // The e-mail dialog, shown modally, with a copy of the active project written for mail.
    void ShowMailDialog();

    // True from the exit's first question on, until a question stops the exit.
    bool Exiting() const { return exiting; }

    // The base list windows; they live until exit, closing only hides them.
    QWidget* UnitPriceListWindow() const { return unitPriceListWindow; }
    QWidget* RequirementBaseListWindow() const { return requirementBaseListWindow; }
    // An item of the Edit menu by its index (app/MenuItems.h); nullptr past the last.
    QAction* EditMenuItem(int index) const { return SubMenu2.value(index); }
    // The files and addresses of the help-file menu, by item.
    const QVector<QString>& HelpFiles() const { return helpFiles; }
    // Every progress value the last start-up showed.
    const QVector<int>& StartupProgress() const { return startupProgress; }

    void ApplyRecentFilesMenu();
    // Shows the logo picture of the settings in Image1.
    void ShowLogo();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Project file operations: menus and toolbar are disabled while they run.
    void BeginFileOperation();
    void EndFileOperation();

    // The frame: menus, toolbar, status bar.
    void CreateMenus();
    void CreateToolbar();
    void CreateStatusBar();
    QAction* AddItem(QMenu* menu, QVector<QAction*>& items, const QString& caption,
                     const QKeySequence& shortcut, std::function<void(int)> handler);
    void ApplyMenuTicks();
    void SplashProgress(int value);

    // The windows of the workspace's projects.
    void CreateProjectWindows(project::ProjectData& project);
    void RemoveProjectWindows(project::ProjectData* project);
    void FollowActiveProject(project::ProjectData* project);
    void InitDocumentForm(ProjectWindowSet& set, project::ProjectWindowKind kind);
    void FieldEdited(project::ProjectData& project);
    // The property card's figures of the project, computed again; a change marks the project.
    void UpdateCardText(ProjectWindowSet& set);
    // The project lists' header sorting and context menus.
    void ConnectListSortingAndMenus(documents::ProjectForm& form);
    // Makes a project window's form and gives it what the window shows of the moment.
    void MakeProjectForm(ProjectWindowSet& set, project::ProjectWindowKind kind);
    // The enable rule of a project window as it stands.
    project::ControlStates FormRule(const ProjectWindowSet& set, project::ProjectWindowKind kind) const;
    void EnableControlsMDI();
    // Status-bar texts and context menus of a project's lists and text box.
    void ConnectListHooks(documents::ProjectForm& form);
    // The project whose window holds the list; nullptr for a base list.
    project::ProjectData* ProjectOfList(const lists::ListView* list) const;

    AppContext& ctx;
    Workspace workspace;
    QMdiArea* mdiArea;
    ProjectWindowRegistry windowSets;

    // The base list windows; they live until exit, closing only hides them.
    QWidget* unitPriceListWindow = nullptr;
    QWidget* requirementBaseListWindow = nullptr;

    // Controls by their names; tests find them by their object names.
    QToolBar* Toolbar1;
    QLabel* Image1;
    QProgressBar* ProgressBar1;
    QLabel* ProgressText;
    QVector<QMenu*> MainMenu;
    QVector<QAction*> SubMenu0, SubMenu1, Submenu10, SubMenu2, Submenu3, Submenu30, SubMenu4, SubMenu41;
    QVector<QString> helpFiles;
    QPointer<frmSplash> splash;
    // Every progress value the last start-up showed.
    QVector<int> startupProgress;

    bool exitAfterFileOperation = false;
    std::unique_ptr<StatusBarTexts> statusTexts;
    bool exiting = false;
    bool settingsFailureReported = false;
    // A new project's windows are being stacked behind its first one: they come to front only passing.
    bool stackingNewWindows = false;
};

} // namespace app
