#pragma once
// The main window: the multiple-document frame holding every project's four windows, with the menus,
// toolbar, status bar and progress bar that serve them all; start-up and exit run here.

#include "app/AppContext.h"
#include "app/ui/ProjectForms.h"

#include <QMainWindow>
#include <QVector>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QToolBar;

namespace app {

class frmSplash;

inline const QString HardEndTag = QStringLiteral("HardEnd");

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(AppContext& context, QWidget* parent = nullptr);
    ~MDIForm1() override;

    AppContext& Context() const { return ctx; }

    // Start-up in its fixed order; the splash window shows the progress while it runs.
    void MDIForm1_MDIForm_Load();
    // The exit's questions and closing; true keeps the program running.
    bool MDIForm1_MDIForm_QueryUnload();

    // Menus, by the indices the handlers receive.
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
    void OrivekHelp(int contextId);
    void LoadHelpFilesMenu();
    bool OpenDocument(const QString& pathOrAddress);

    // The project window set.
    QString NewProject();
    QString ActiveCaption() const;
    ProjectWindowSet* ActiveProject() const;
    ProjectWindowSet* ProjectOf(const QWidget* window) const;
    int ProjectCount() const { return int(projects.size()); }
    ProjectWindowSet* Project(int i) const { return projects[i].get(); }
    void ChangeFormCaptions(const QString& newBase, int markUnchanged);
    void Touch();
    static void FormTouch(QWidget& window);
    static void FormUntouch(QWidget& window);
    void FormTouched(QWidget& window, bool& cancel);
    void FormUnload(QWidget& window, bool& cancel);
    void ShowFormByCaption(const QString& caption);
    void ShowDocumentPage(int page);
    void UnloadActiveProject(bool& cancel);
    void ClearStatusBar();

    // Project file operations: menus and toolbar are disabled while they run.
    void BeginFileOperation();
    void EndFileOperation();
    void DisplayProgress(const QString& text, int percent);
    void HideProgress();

    // The window's tag text: "HardEnd" while an exit runs.
    QString Tag;

    // The base list windows; they live until exit, closing only hides them.
    QWidget* unitPriceListWindow = nullptr;
    QWidget* requirementBaseListWindow = nullptr;

    // Controls by their names.
    QMdiArea* mdiArea;
    QToolBar* Toolbar1;
    QLabel* Image1;
    QVector<QLabel*> StatusBarPanels;
    QProgressBar* ProgressBar1;
    QLabel* ProgressText;
    QVector<QMenu*> MainMenu;
    QVector<QAction*> SubMenu0, SubMenu1, Submenu10, SubMenu2, Submenu3, Submenu30, SubMenu4, SubMenu41;
    QVector<QString> HelpFiles;
    frmSplash* splash = nullptr;
    // Every progress value the last start-up showed.
    QVector<int> startupProgress;

    void ApplyRecentFilesMenu();
    // Shows the logo picture of the settings in Image1.
    void ShowLogo();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void CreateToolbar();
    void CreateStatusBar();
    void CreateProjectForm(ProjectWindowSet& set, ProjectWindowKind kind, const QString& caption);
    void InitDocumentForm(ProjectWindowSet& set, ProjectWindowKind kind);
    void CloseProject(ProjectWindowSet* set);
    bool WriteRqFile(const QString& captionBase, const QString& fileName);
    void EnableControlsMDI();
    void ApplyMenuTicks();
    void SplashProgress(int value);
    QAction* AddItem(QMenu* menu, QVector<QAction*>& items, const QString& caption,
                     const QKeySequence& shortcut, std::function<void(int)> handler);

    AppContext& ctx;
    std::vector<std::unique_ptr<ProjectWindowSet>> projects;
    bool exitAfterFileOperation = false;
    bool closing = false;
};

} // namespace app
