/*
 * Finds the list or text control the user works in, lets PlanEditMenuAction choose one step for
 * the command and carries that step out. Two controls are told apart: the focused one, which may
 * lie in a base list window, and the active one of the current project window. EditMenuActions
 * runs in a fixed order: collect the focus, plan, refuse or mark, watch the list, act, and finally
 * mark the project whose list changed. The helpers at the top turn a raw widget into a control,
 * its kind and its list.
 */
#include "app/ui/MainWindow.h"

#include "app/EditActions.h"
#include "app/ui/BaseListWindows.h"
#include "app/ui/EditorWindows.h"
#include "lists/ListFormatting.h"
#include "lists/RowClipboard.h"
#include "lists/RowOperations.h"
#include "lists/ui/ListViewWidget.h"
#include "lists/ui/TextTargets.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

// The Edit commands of the main window's menu, toolbar and context menu, and of the base list
// windows' Edit menus, on the list or text the user works in.

namespace app {

using project::ProjectWindowKind;

namespace {

// The control a focused widget belongs to: the line edit of a drop-down box stands for the box.
QWidget* EditControl(QWidget* widget) {
    // Focus may rest on an inner part of a control, so the search climbs the parents until a known
    // kind turns up or the window is reached. If none does, the widget itself is returned, which
    // KindOf reports as Other; nullptr stays nullptr.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<lists::ListViewWidget*>(w) || qobject_cast<QTextEdit*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w))
            return w;
        if (qobject_cast<QLineEdit*>(w)) {
            if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()))
                return combo;
            return w;
        }
        if (w->isWindow())
            break;
    }
    return widget;
}

lists::ListView* ListOf(QWidget* control) {
    auto* widget = qobject_cast<lists::ListViewWidget*>(control);
    return widget ? widget->List() : nullptr;
}

EditControlKind KindOf(QWidget* control) {
    if (!control)
        return EditControlKind::None;
    if (ListOf(control))
        return EditControlKind::List;
    if (qobject_cast<QTextEdit*>(control))
        return EditControlKind::RichText;
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
        qobject_cast<QComboBox*>(control))
        return EditControlKind::Text;
    return EditControlKind::Other;
}

// Notes whether a list changed while it lives.
class ListChangeWatch {
public:
    explicit ListChangeWatch(lists::ListView* list) {
        if (!list)
            return;
        const auto note = [this] { changed = true; };
        connections = {QObject::connect(list, &lists::ListView::RowsChanged, note),
                       QObject::connect(list, &lists::ListView::RowsInserted, note),
                       QObject::connect(list, &lists::ListView::RowsRemoved, note),
                       QObject::connect(list, &lists::ListView::ModelReset, note)};
    }
    // The connections have no receiver object and their lambda points at this watch, so they must
    // be cut here, or a later change of the list would write to a dead object.
    ~ListChangeWatch() {
        for (const QMetaObject::Connection& c : connections)
            QObject::disconnect(c);
    }
    // A copy would share the connections, which report to the original, and would cut them when it
    // ended.
    ListChangeWatch(const ListChangeWatch&) = delete;
    ListChangeWatch& operator=(const ListChangeWatch&) = delete;
    bool changed = false;

private:
    QVector<QMetaObject::Connection> connections;
};

} // namespace

QWidget* MDIForm1::ActiveProjectControl() const {
    QMdiSubWindow* sub = mdiArea->currentSubWindow();
    if (!sub || !windowSets.ProjectOf(sub) || !sub->widget())
        return nullptr;
    QWidget* focus = sub->widget()->focusWidget();
    // isAncestorOf is false for the form itself, so a form that holds the focus without any
    // control of its own counts as nothing active.
    if (!focus || !sub->widget()->isAncestorOf(focus))
        return nullptr;
    return EditControl(focus);
}

QWidget* MDIForm1::FocusedControl() const {
    const QWidget* top = QApplication::activeWindow();
    for (QWidget* base : {unitPriceListWindow, requirementBaseListWindow}) {
        // With a base list window active the search ends here even if nothing in it has the focus,
        // so a command for the focused control does not fall through to the project behind.
        if (base && top && top == base->window())
            return EditControl(base->window()->focusWidget());
    }
    return ActiveProjectControl();
}

project::ProjectData* MDIForm1::ProjectOfList(const lists::ListView* list) const {
    if (!list)
        return nullptr;
    // Lists are compared by address in the projects' data rather than in their widgets, so a
    // window whose form is not made yet is searched too.
    for (const auto& set : windowSets.Sets()) {
        for (int k = 1; k <= 4; ++k) {
            const project::FormData& form = set->data->Form(ProjectWindowKind(k));
            for (int i = 0; i < form.ListCount(); ++i) {
                if (form.List(i) == list)
                    return set->data;
            }
        }
    }
    return nullptr;
}

void MDIForm1::EditMenuActions(int index) {
    QWidget* focused = FocusedControl();
    QWidget* active = ActiveProjectControl();
    EditFocus focus;
    focus.focused = KindOf(focused);
    focus.active = KindOf(active);
    if (ProjectWindowSet* set = windowSets.ProjectOf(mdiArea->currentSubWindow())) {
        const documents::ProjectForm* form =
            qobject_cast<documents::ProjectForm*>(mdiArea->currentSubWindow()->widget());
        // The plan can depend on which list or document is active. A control that is none of these
        // three lists leaves activeListIndex at its default.
        for (int i = 0; form && i < 3; ++i) {
            if (active && form->ListWidget(i) == active)
                focus.activeListIndex = i;
        }
        if (focus.active == EditControlKind::List)
            focus.activeTag = ListOf(active)->Tag();
        else if (form && active && active == form->TextDocumentBox())
            focus.activeTag = set->data->ShownDocumentName();
    }
    const EditPlan plan = PlanEditMenuAction(index, focus);
    // The steps below use these pointers without a test: the row and list steps need a plan that
    // picks them only for a focused control of kind List, and FormatList one that picks it only
    // when the active control is a list.
    lists::ListView* focusedList = ListOf(focused);
    lists::ListView* activeList = ListOf(active);
    const lists::EditEnv env = ctx.EditEnv();

    // A read-only list is refused its formatting like every other change by the user.
    if (plan.step == EditStep::FormatList && activeList->ReadOnly()) {
        lists::ShowDeny(env);
        return;
    }
    if (plan.touchFirst)
        Touch();
    lists::ListView* changedList = plan.step == EditStep::FormatList ? activeList : focusedList;
    // The watch starts right before the step and covers just the list it works on; a step that
    // changes no list gets nullptr, and changed stays false.
    ListChangeWatch watch(ChangesList(plan.step) ? changedList : nullptr);
    const auto textAction = [&](int mode) {
        const std::unique_ptr<lists::TextSelectionTarget> target = lists::TextTargetFor(focused);
        lists::CutCopyPasteDelSelection(target.get(), mode, env);
    };
    switch (plan.step) {
    case EditStep::Nothing:
        break;
    case EditStep::RowEditor:
        ShowListViewEditor(*this, *focusedList);
        break;
    case EditStep::TextEditor:
        ShowTextEditor(*this, documents::TextEditorMode::ShownDocument);
        break;
    case EditStep::TemplateEditor:
        ShowTextEditor(*this, documents::TextEditorMode::QualityPlanTemplate);
        break;
    case EditStep::UnitPriceListWindow:
        ShowBaseListWindow(unitPriceListWindow);
        break;
    case EditStep::RequirementBaseListWindow:
        ShowBaseListWindow(requirementBaseListWindow);
        break;
    case EditStep::InsertHeadings:
        ShowIndex(lists::ShowIndexMode::InsertHeadings);
        break;
    case EditStep::InsertRows:
        lists::ListViewRowEdit(*focusedList, lists::InsertRowsAction, env);
        break;
    case EditStep::AppendRow:
        lists::ListViewRowEdit(*focusedList, lists::AppendRowAction, env);
        break;
    case EditStep::DeleteRows:
        lists::ListViewRowEdit(*focusedList, lists::DeleteRowsAction, env);
        break;
    case EditStep::ListCut:
        lists::ListViewCutCopyDelSelection(*focusedList, lists::CutAction, env);
        break;
    case EditStep::ListCopy:
        lists::ListViewCutCopyDelSelection(*focusedList, lists::CopyAction, env);
        break;
    case EditStep::ListPaste:
        lists::PasteSelection(*focusedList, env);
        break;
    case EditStep::ListClear:
        lists::ListViewCutCopyDelSelection(*focusedList, lists::DeleteAction, env);
        break;
    case EditStep::TextCut:
        textAction(lists::CutAction);
        break;
    case EditStep::TextCopy:
        textAction(lists::CopyAction);
        break;
    case EditStep::TextPaste:
        textAction(lists::PasteAction);
        break;
    case EditStep::TextDelete:
        textAction(lists::DeleteAction);
        break;
    case EditStep::FindHeading:
        ShowIndex(lists::ShowIndexMode::GoTo);
        break;
    case EditStep::SelectAll:
        // Like FormatList, this works on the project window's active control even when a base list
        // window has the focus; cut, copy and paste use the focused one.
        SelectAll(active);
        break;
    case EditStep::FormatList:
        lists::FormatListView(*activeList, ctx.settings.BlankLines, 0, -1);
        break;
    }
    // A change the user made to a project's list marks that project, whichever button made it.
    if (watch.changed) {
        // ProjectOfList gives nullptr for a base list, so pasting there marks no project at this
        // point.
        if (project::ProjectData* project = ProjectOfList(changedList))
            project->Touch();
    }
}

void MDIForm1::SelectAll(QWidget* control) {
    if (lists::ListView* list = ListOf(control)) {
        list->SelectAll();
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}

void MDIForm1::ShowMenu2(int flag) {
    if (flag == 0 || flag == 1) {
        // The popup is one of the main menus, not a copy, so these states outlast it. All items
        // are enabled first because an earlier text popup (flag 1) may have left the four row and
        // format items disabled; another flag leaves the states as they are.
        for (QAction* item : SubMenu2)
            item->setEnabled(true);
        if (flag == 1) {
            for (int i : {EditInsertRow, EditAppendRow, EditDeleteRow, EditFormatList})
                SubMenu2[i]->setEnabled(false);
        }
    }
    MainMenu[2]->popup(QCursor::pos());
}

} // namespace app
