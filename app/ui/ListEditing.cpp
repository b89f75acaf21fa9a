/*
 * Connects list widgets to in-place editing and row drops, and gathers the options a drop uses.
 * AttachProjectLists picks the list kind and drag setting for the lists of one project window and
 * passes them to AttachListEditing with a callback that marks the project. The callbacks hold the
 * main window or its context by reference, so these must outlive the widgets.
 */
#include "app/ui/ListEditing.h"

#include "app/ui/BaseListWindows.h"
#include "app/ui/MainWindow.h"
#include "lists/RowDrag.h"
#include "lists/ui/CellEditBox.h"
#include "lists/ui/ListViewWidget.h"

#include <QPointer>

namespace app {

// Called anew at each drop, so changed settings apply at once. Without a unit price list window
// the site condition keeps its default.
lists::TransferOptions CurrentTransferOptions(MDIForm1& main) {
    lists::TransferOptions options;
    const ProgramSettings& s = main.Context().settings;
    options.programMode = s.ProgramMode;
    options.format = s;
    if (auto* window = qobject_cast<BaseListWindow*>(main.UnitPriceListWindow()))
        options.siteCondition = window->SiteCondition();
    return options;
}

void AttachListEditing(MDIForm1& main, lists::ListViewWidget& widget, int listKind, bool rowDrag,
                       std::function<void()> touched) {
    if (!widget.List())
        return;
    AppContext& ctx = main.Context();
    lists::AttachCellEditor(
        widget, [&ctx] { return ctx.EditEnv(); }, listKind, &ctx.editing.UpdateMode, touched);
    if (!rowDrag)
        return;
    widget.SetRowDragEnabled(true);
    // The widget is also the connection's context object, so the connection ends with it.
    QObject::connect(&widget, &lists::ListViewWidget::DropRequested, &widget,
                     [&main, &widget, touched](lists::ListViewWidget* source, int row, int dragShift) {
                         if (!source || !source->List() || !widget.List())
                             return;
                         lists::ListView& target = *widget.List();
                         const lists::DropTransfer drop = lists::DropTransferFor(target, row, dragShift);
                         // Becomes null if the widget is destroyed during the transfer; the
                         // callback is then skipped, as it is when the transfer reports failure.
                         const QPointer<lists::ListViewWidget> guard(&widget);
                         if (lists::TransferData(target, *source->List(), drop.insertAt, drop.mode,
                                                 CurrentTransferOptions(main)) &&
                             guard && touched)
                             touched();
                     });
}

void AttachProjectLists(MDIForm1& main, ProjectWindowSet& set, documents::ProjectForm& form) {
    project::ProjectData* project = set.data;
    AppContext& ctx = main.Context();
    // A guarded pointer, because the callback can outlive the project. Changes made while a file
    // is loading don't mark it.
    const QPointer<project::ProjectData> owner(project);
    // The project that owns the list is marked, whichever project is active.
    const auto touched = [owner, &ctx] {
        if (owner && !ctx.editing.FileLoading)
            owner->Touch();
    };
    const auto kind = form.Kind();
    for (int i = 0; i < form.Fields().ListCount(); ++i) {
        lists::ListViewWidget* widget = form.ListWidget(i);
        if (!widget)
            continue;
        // The first two lists of a Form2 window use their index, 0 or 1, as their kind; other
        // lists share the general kind.
        int listKind = lists::OtherListKind;
        if (kind == project::ProjectWindowKind::Form2 && (i == 0 || i == 1))
            listKind = i;
        const bool drag =
            kind == project::ProjectWindowKind::Form1 || kind == project::ProjectWindowKind::Form2;
        AttachListEditing(main, *widget, listKind, drag, touched);
    }
}

} // namespace app
