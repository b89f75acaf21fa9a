#include "app/ui/MainWindow.h"

#include "app/Captions.h"
#include "app/ui/ListEditing.h"
#include "app/ui/PictureEditorLaunch.h"
#include "app/ui/ToolbarIcons.h"
#include "documents/CardFigures.h"
#include "documents/ui/FieldLocks.h"
#include "lists/ui/ListViewWidget.h"
#include "project/EnableRules.h"
#include "project/NewProjectSetup.h"
#include "project/TextDocuments.h"

#include <QCursor>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

// Each project of the workspace as four child windows of the frame: created and closed together,
// captions derived from the project's identity, the active window telling the active project.

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using project::ProjectData;
using project::ProjectWindowKind;

QString MDIForm1::NewProject() {
    ctx.editing.FileLoading = true;
    ProjectData& project = workspace.NewProject();
    ProjectWindowSet& set = *windowSets.WindowsOf(&project);
    // The windows are stacked behind the first one; only the one left at front needs its form yet.
    stackingNewWindows = true;
    if (ctx.settings.ProgramMode != Contractor)
        ShowForm(set, ProjectWindowKind::Form4);
    ShowForm(set, ProjectWindowKind::Form3);
    ShowForm(set, ProjectWindowKind::Form2);
    stackingNewWindows = false;
    ShowForm(set, ProjectWindowKind::Form1);
    EnableControlsMDI();
    ctx.editing.FileLoading = false;
    return project.CaptionBase();
}

void MDIForm1::CreateProjectWindows(ProjectData& project) {
    ProjectWindowSet& set = windowSets.Add(project);
    static const char* icons[] = {"Bridge", "Rulers", "Card", "Dynamite"};
    for (int k = 1; k <= 4; ++k) {
        auto* window = new QMdiSubWindow;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setWindowIcon(ToolbarIcon(QString::fromLatin1(icons[k - 1])));
        mdiArea->addSubWindow(window);
        // The child window's own menu would claim the keys of the View menu (Ctrl+W closes on Linux).
        if (QMenu* system = window->systemMenu()) {
            for (QAction* action : system->actions())
                action->setShortcuts({});
        }
        window->hide();
        set.windows[k - 1] = window;
        // Closing a project window by its own close box closes the whole project.
        window->installEventFilter(this);
    }
    set.makeForm = [this, &set](ProjectWindowKind kind) { MakeProjectForm(set, kind); };
    set.UpdateCaptions();
    connect(&project, &ProjectData::IdentityChanged, this, [this, &project] {
        if (ProjectWindowSet* s = windowSets.WindowsOf(&project))
            s->UpdateCaptions();
    });
    for (int k = 1; k <= 4; ++k)
        InitDocumentForm(set, ProjectWindowKind(k));
}

void MDIForm1::MakeProjectForm(ProjectWindowSet& set, ProjectWindowKind kind) {
    ProjectData& project = *set.data;
    documents::ProjectForm* form =
        documents::CreateProjectForm(kind, project, [this, &project, kind](project::FieldKind field, int) {
            // The detailed-information window's ticks only limit in-place editing; no file keeps
            // them, so they change nothing to save.
            if (kind == ProjectWindowKind::Form2 && field == project::FieldKind::Check)
                return;
            FieldEdited(project);
        });
    form->SetProgramMode(ctx.settings.ProgramMode);
    documents::FormHooks hooks;
    hooks.openPictureEditor = [this, &project](int pictureKind) {
        ShowPictureEditor(ctx, pictureKind, &project, this, [this] { ShowLogo(); });
    };
    hooks.computeCardFigures = [this, &project] {
        if (ProjectWindowSet* s = windowSets.WindowsOf(&project))
            UpdateCardText(*s);
    };
    hooks.setUpdateMode = [this](int list, bool on) {
        if (list >= 0 && list < int(ctx.editing.UpdateMode.size()))
            ctx.editing.UpdateMode[size_t(list)] = on;
    };
    form->SetHooks(std::move(hooks));
    set.forms[int(kind) - 1] = form;
    // The new form's fields take its window to front; a form made in a window behind another (asked
    // for, or uncovered) leaves the one in front there.
    const QPointer<QMdiSubWindow> front = mdiArea->activeSubWindow();
    QMdiSubWindow* window = set.Window(kind);
    const bool behind = front && front != window && window->isVisible();
    window->setWidget(form);
    // A child added to a window already shown stays hidden unless shown itself.
    form->show();
    if (behind && mdiArea->activeSubWindow() != front)
        mdiArea->setActiveSubWindow(front);
    // The window keeps the caption made from the project, not the form's own.
    set.UpdateCaptions();
    // What was shown in the form while it was not made.
    documents::ApplyControlStates(*form, FormRule(set, kind));
    if (kind == ProjectWindowKind::Form2)
        form->ShowTextDocumentName();
    ConnectListHooks(*form);
    // The lists' in-place editing and the rows dropped on them.
    AttachProjectLists(*this, set, *form);
    ConnectListSortingAndMenus(*form);
}

void MDIForm1::RemoveProjectWindows(ProjectData* project) {
    disconnect(project, nullptr, this, nullptr);
    windowSets.Remove(project, *this);
}

void MDIForm1::FollowActiveProject(ProjectData* project) {
    // The last project went away (closed, or a failed read closed the windows made for it): the
    // project menus and buttons go off, also after a file operation's end gave the menus back.
    if (!project) {
        EnableControlsMDI();
        return;
    }
    ProjectWindowSet* set = windowSets.WindowsOf(project);
    if (!set)
        return;
    // The workspace chose another project (at exit, one after the other, or when a project's windows
    // went): the window of it that was last at front comes back, else its first one shown.
    if (set->lastActive && set->lastActive->isVisible()) {
        if (mdiArea->currentSubWindow() != set->lastActive)
            mdiArea->setActiveSubWindow(set->lastActive);
        return;
    }
    if (windowSets.ProjectOf(mdiArea->currentSubWindow()) == set)
        return;
    for (QMdiSubWindow* w : set->windows) {
        if (w->isVisible()) {
            mdiArea->setActiveSubWindow(w);
            return;
        }
    }
    QMdiSubWindow* first = set->Window(ProjectWindowKind::Form1);
    first->show();
    mdiArea->setActiveSubWindow(first);
}

void MDIForm1::InitDocumentForm(ProjectWindowSet& set, ProjectWindowKind kind) {
    const ProgramSettings& s = ctx.settings;
    project::NewProjectInputs in;
    in.appPath = s.AppPath;
    in.programMode = s.ProgramMode;
    in.defaults = s;
    for (int k = 0; k < 5; ++k)
        in.rememberedCombos[size_t(k)] = ctx.Store().GetSetting(
            QStringLiteral("General"), QStringLiteral("DefaultComboData_") + QString::number(k), QString());
    in.today = ctx.Today();
    // List columns are as wide as their captions in the basic-information window's font.
    in.listFont = set.Form(ProjectWindowKind::Form1)->font();
    project::InitDocumentForm(*set.data, kind, in, ctx.Messages());
    if (kind == ProjectWindowKind::Form2)
        UpdateTextDocuments(&set, 0);
    EnableControlsPage(set, kind);
}

project::ControlStates MDIForm1::FormRule(const ProjectWindowSet& set, ProjectWindowKind kind) const {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return project::EnableControlsPage1(ctx.settings.ProgramMode);
    case ProjectWindowKind::Form2:
        return project::EnableControlsPage2(ctx.settings.ProgramMode, set.data->ShownDocumentName());
    case ProjectWindowKind::Form3:
        return project::EnableControlsPage3();
    case ProjectWindowKind::Form4:
        break;
    }
    return project::EnableControlsPage4();
}

void MDIForm1::EnableControlsPage(ProjectWindowSet& set, ProjectWindowKind kind) {
    const project::ControlStates states = FormRule(set, kind);
    if (kind == ProjectWindowKind::Form2) {
        if (const auto lock = states.Lock(project::ControlKind::RichText, 0))
            set.data->SetShownDocumentLocked(*lock == project::LockState::Locked);
    }
    ApplyCommands(states);
    // A form not made yet takes the rule of the moment when it is made; its lists' states are data.
    if (documents::ProjectForm* form = set.MadeForm(kind))
        documents::ApplyControlStates(*form, states);
    else
        project::ApplyListStates(states, set.data->Form(kind));
}

void MDIForm1::EnableControlsPage1(ProjectWindowSet& set) {
    EnableControlsPage(set, ProjectWindowKind::Form1);
}

void MDIForm1::EnableControlsPage2(ProjectWindowSet& set) {
    EnableControlsPage(set, ProjectWindowKind::Form2);
}

void MDIForm1::EnableControlsPage3(ProjectWindowSet& set) {
    EnableControlsPage(set, ProjectWindowKind::Form3);
}

void MDIForm1::EnableControlsPage4(ProjectWindowSet& set) {
    EnableControlsPage(set, ProjectWindowKind::Form4);
}

int MDIForm1::TickedTextDocument() const {
    for (int i = 0; i < Submenu30.size(); ++i) {
        if (Submenu30[i]->isChecked())
            return i;
    }
    return 0;
}

void MDIForm1::UpdateTextDocuments(ProjectWindowSet* only, int previous) {
    const int shown = TickedTextDocument();
    for (const auto& set : windowSets.Sets()) {
        if (only && set.get() != only)
            continue;
        project::UpdateTextDocuments(*set->data, previous, shown);
        if (documents::ProjectForm* form = set->MadeForm(ProjectWindowKind::Form2))
            form->ShowTextDocumentName();
        EnableControlsPage2(*set);
    }
}

void MDIForm1::ConnectListSortingAndMenus(documents::ProjectForm& form) {
    if (form.Kind() == ProjectWindowKind::Form3)
        return;
    for (int i = 0; i < form.Fields().ListCount(); ++i) {
        lists::ListViewWidget* widget = form.ListWidget(i);
        if (!widget)
            continue;
        // A click on a column header sorts the list, asking first for every column but the first.
        widget->SetMessages(&ctx.Messages());
        // The basic-information and charge-chamber lists pop up the Edit menu as it stands.
        if (form.Kind() != ProjectWindowKind::Form2) {
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(widget, &QWidget::customContextMenuRequested, this,
                    [this] { MainMenu[2]->exec(QCursor::pos()); });
        }
    }
}

void MDIForm1::UpdateCardText(ProjectWindowSet& set) {
    const documents::CardFigureResult result = documents::UpdateCardText(*set.data, ctx.costs);
    if (documents::ProjectForm* card = set.Form(ProjectWindowKind::Form3))
        card->SetCurrencyLabels(result.currencyLabel, result.perAreaLabel);
    // A figure that changed is a change of the project, also when printing asked for it.
    if (result.changed && !ctx.editing.FileLoading)
        set.data->Touch();
}

void MDIForm1::FieldEdited(ProjectData& project) {
    if (!ctx.editing.FileLoading)
        project.Touch();
}

void MDIForm1::EnableControlsMDI() {
    ApplyCommands(project::EnableControlsMDI(workspace.Active() != nullptr, ctx.settings.ProgramMode));
}

void MDIForm1::ApplyCommands(const project::ControlStates& states) {
    for (const project::CommandState& c : states.commands) {
        QAction* action = nullptr;
        switch (c.group) {
        case project::CommandGroup::MainMenu:
            action = c.index >= 0 && c.index < MainMenu.size() ? MainMenu[c.index]->menuAction() : nullptr;
            break;
        case project::CommandGroup::FileMenu:
            action = SubMenu0.value(c.index);
            break;
        case project::CommandGroup::EditMenu:
            action = SubMenu2.value(c.index);
            break;
        case project::CommandGroup::ViewMenu:
            action = Submenu3.value(c.index);
            break;
        case project::CommandGroup::Toolbar: {
            const QString key = project::ToolbarButtonKey(c.index);
            for (QAction* a : Toolbar1->actions()) {
                if (!key.isEmpty() && a->objectName() == key)
                    action = a;
            }
            break;
        }
        default:
            break; // the row editor's and the unit price list window's own commands
        }
        if (action)
            action->setEnabled(c.enabled);
    }
}

QMdiSubWindow* MDIForm1::CurrentWindow() const {
    return mdiArea->currentSubWindow();
}

void MDIForm1::ChangeFormCaptions(const QString& newBase, bool markUnchanged) {
    if (ProjectData* project = workspace.Active())
        Workspace::ChangeFormCaptions(*project, newBase, markUnchanged);
}

void MDIForm1::Touch() {
    if (ProjectData* project = workspace.Active())
        project->Touch();
}

void MDIForm1::FormTouched(const BaseList& list, bool& cancel) {
    cancel = false;
    if (list.Unchanged())
        return;
    const MsgAnswer answer =
        ctx.Messages().Show(QStringLiteral("Perusluettelotiedostoa: ") + list.Caption() +
                                QStringLiteral("\non muutettu. Jatka tallentamatta tiedostoa?"),
                            MsgButtons::YesNo, MsgIcon::Exclamation, 1);
    cancel = answer == MsgAnswer::No;
}

void MDIForm1::ShowForm(ProjectWindowSet& set, ProjectWindowKind kind) {
    QMdiSubWindow* w = set.Window(kind);
    w->setGeometry(QRect(QPoint(0, 0), mdiArea->viewport()->size()));
    w->show();
    mdiArea->setActiveSubWindow(w);
}

void MDIForm1::ShowDocumentPage(int page) {
    QMdiSubWindow* active = mdiArea->currentSubWindow();
    ProjectWindowSet* set = windowSets.ProjectOf(active);
    if (!active || !set || page < 1 || page > 4)
        return;
    if (set->Window(ProjectWindowKind(page)) == active)
        return;
    if (ctx.settings.ProgramMode == Contractor && page == 4)
        return;
    QMdiSubWindow* window = set->Window(ProjectWindowKind(page));
    if (page == 4) {
        // The card shows the municipality and the bridge type of the basic information.
        project::FormData& card = set->data->form4;
        const project::FormData& basic = set->data->form1;
        const QString municipality = basic.ComboText(project::Form1Combo::Kunta);
        const QString type = basic.ComboText(project::Form1Combo::SillanTyyppi);
        if (card.Text(project::Form4Text::Kunta) != municipality ||
            card.Text(project::Form4Text::Rakenne) != type) {
            card.SetText(project::Form4Text::Kunta, municipality);
            card.SetText(project::Form4Text::Rakenne, type);
            if (!ctx.editing.FileLoading)
                set->data->Touch();
        }
    }
    window->hide();
    // Made while hidden, so that it comes to front with its form and takes the focus as a window does.
    set->Form(ProjectWindowKind(page));
    EnableControlsPage(*set, ProjectWindowKind(page));
    window->showMaximized();
    mdiArea->setActiveSubWindow(window);
}

void MDIForm1::UnloadActiveProject(bool& cancel) {
    cancel = false;
    if (ProjectData* project = workspace.Active())
        cancel = !workspace.UnloadProject(*project);
    ClearStatusBar();
    EnableControlsMDI();
}

void MDIForm1::ClearStatusBar() {
    statusTexts->Clear();
}

} // namespace app
