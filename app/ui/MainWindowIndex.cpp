/*
 * Opens the heading index as a modal dialog and returns the heading chosen there, and shows the
 * headings of a list's current row in the right status bar. ShowIndex works out which index fits
 * the active control, ShowIndexWindow opens it, and HeadingIndexTargetsOf collects the lists and
 * text boxes it may work on. ConnectListHooks ties a project form's lists to UpdateCaptionText,
 * which sends the texts to the main window or to one of the two base list windows.
 */
#include "app/ui/MainWindow.h"

#include "app/ui/HeadingIndexWindow.h"
#include "lists/HeadingIndex.h"
#include "lists/HeadingStatusTexts.h"
#include "lists/ui/ListViewWidget.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTextEdit>

// The heading index as the main window opens it, and the status-bar heading texts of the lists.

namespace app {

using project::ProjectWindowKind;

namespace {

// Gives nullptr both when the window isn't there and when it holds no list widget, so callers can
// pass a window that was never opened.
lists::ListView* BaseListOf(QWidget* window) {
    if (!window)
        return nullptr;
    auto* widget = window->findChild<lists::ListViewWidget*>();
    return widget ? widget->List() : nullptr;
}

// A base list window's status bar: panels 1, 3 and 5 of its five labels.
void WriteBaseListPanels(QWidget* window, const lists::CaptionPanelTexts& texts) {
    QStatusBar* bar = window ? window->findChild<QStatusBar*>() : nullptr;
    if (!bar)
        return;
    // Only direct children count, so a label nested in another widget can't shift the positions.
    // The size test below protects the reading of index 4.
    const QList<QLabel*> panels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (panels.size() < 5)
        return;
    panels[0]->setText(texts.main);
    panels[2]->setText(texts.sub);
    panels[4]->setText(texts.record);
}

} // namespace

// Collects pointers and owns nothing: shownDocument points into the project's data, so the result
// is for use while that project stays open. Without an active project the project fields keep
// their defaults, and the base lists and editor targets are still filled.
HeadingIndexTargets HeadingIndexTargetsOf(const MDIForm1& main, QTextEdit* editorBox,
                                          lists::ListView* editorList) {
    HeadingIndexTargets targets;
    // Every kind reads the active project's own detailed-information window, whichever window is
    // active.
    if (ProjectWindowSet* set = main.WindowSets().ActiveProject()) {
        project::ProjectData& data = *set->data;
        targets.quantityList = data.form2.List(project::Form2List::Maaraluettelo);
        targets.requirementList = data.form2.List(project::Form2List::Laatuvaatimukset);
        targets.documentBox = set->Form(ProjectWindowKind::Form2)->TextDocumentBox();
        targets.shownDocument = &data.ShownDocument();
        targets.documentLocked = data.ShownDocumentLocked();
    }
    targets.editorBox = editorBox;
    targets.unitPriceList = BaseListOf(main.UnitPriceListWindow());
    targets.requirementBaseList = BaseListOf(main.RequirementBaseListWindow());
    targets.editorList = editorList;
    return targets;
}

// Going to a heading and inserting headings depend on where the user is, so they need the current
// child window to be its project's Form2; otherwise no dialog opens. The other modes skip this and
// pass an empty tag. NoIndexChoice is also the answer when ShowIndexKind finds no index for the
// mode and tag.
QString MDIForm1::ShowIndex(lists::ShowIndexMode mode, lists::ListView* editorList) {
    QString tag;
    if (mode == lists::ShowIndexMode::GoTo || mode == lists::ShowIndexMode::InsertHeadings) {
        QMdiSubWindow* sub = mdiArea->currentSubWindow();
        ProjectWindowSet* set = windowSets.ProjectOf(sub);
        if (!set || set->Window(ProjectWindowKind::Form2) != sub)
            return lists::NoIndexChoice;
        QWidget* control = ActiveProjectControl();
        auto* list = qobject_cast<lists::ListViewWidget*>(control);
        // A list is known by its own tag and the text box by the name of the document it shows.
        // With any other control the tag stays empty, and ShowIndexKind decides.
        if (list && list->List())
            tag = list->List()->Tag();
        else if (control && control == set->Form(ProjectWindowKind::Form2)->TextDocumentBox())
            tag = set->data->ShownDocumentName();
    }
    const std::optional<QString> kind = lists::ShowIndexKind(mode, tag);
    if (!kind)
        return lists::NoIndexChoice;
    return ShowIndexWindow(*kind, nullptr, editorList);
}

// Blocks until the dialog closes. The result of exec() isn't looked at: the choice is read from
// the dialog while it still exists.
QString MDIForm1::ShowIndexWindow(const QString& kind, QTextEdit* editorBox, lists::ListView* editorList) {
    Form10 window(ctx, kind, HeadingIndexTargetsOf(*this, editorBox, editorList), this);
    window.exec();
    return window.Chosen();
}

// The list's texts name the bar they belong to. With None nothing is written, so the bars keep
// what they showed.
void MDIForm1::UpdateCaptionText(lists::ListView& list) {
    const lists::CaptionPanelTexts texts = lists::CaptionTexts(list);
    switch (texts.bar) {
    case lists::CaptionStatusBar::None:
        break;
    case lists::CaptionStatusBar::MainWindow:
        statusTexts->ShowHeadings(texts);
        break;
    case lists::CaptionStatusBar::UnitPriceListWindow:
        WriteBaseListPanels(unitPriceListWindow, texts);
        break;
    case lists::CaptionStatusBar::RequirementBaseListWindow:
        WriteBaseListPanels(requirementBaseListWindow, texts);
        break;
    }
}

// Meant to be called once for each form, since a second call would connect the handlers again and
// run them twice. Forms of other kinds are left alone.
void MDIForm1::ConnectListHooks(documents::ProjectForm& form) {
    if (form.Kind() != ProjectWindowKind::Form2)
        return;
    for (int i : {project::Form2List::Maaraluettelo, project::Form2List::Laatuvaatimukset}) {
        lists::ListViewWidget* widget = form.ListWidget(i);
        if (!widget || !widget->List())
            continue;
        lists::ListView* list = widget->List();
        // A row click, or a move by the keys, tells where the row sits.
        connect(list, &lists::ListView::CurrentRowChanged, this, [this, list] { UpdateCaptionText(*list); });
        // Connected besides the row change so that a click refreshes the texts even if the current
        // row stays the same.
        connect(widget, &QAbstractItemView::clicked, this, [this, list] { UpdateCaptionText(*list); });
        // With this policy Qt emits a signal in place of a menu of the widget's own. The lists ask
        // for menu 0 and the text box below for menu 1.
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this, [this] { ShowMenu2(0); });
    }
    if (QTextEdit* box = form.TextDocumentBox()) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this] { ShowMenu2(1); });
    }
}

} // namespace app
