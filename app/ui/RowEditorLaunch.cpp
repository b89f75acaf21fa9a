/*
 * Connects the row editor to the main window: services and settings come from the context, while
 * captions, the index and the text editor go back through callbacks. ShowListViewEditor builds
 * such a host for each call and hands it on with the list and the active project. The callbacks
 * hold references to the main window and context, so both must outlive the host.
 */
#include "app/ui/EditorWindows.h"

#include "app/ui/MainWindow.h"
#include "app/ui/WindowPositions.h"
#include "documents/ui/RowEditorWindow.h"
#include "lists/HeadingIndex.h"

#include <QAction>

// The row editor as the Edit menu's "&Muokkaa..." and the base list windows open it, filled from the
// program's context.

namespace app {

documents::RowEditorHost RowEditorHostOf(MDIForm1& main) {
    AppContext& ctx = main.Context();
    QAction* addFromList = main.EditMenuItem(EditAddFromList);
    // The service pointers are dereferenced without a test, so the context's services must be set
    // before a host is made. The date is taken now, whereas the callbacks look things up when they
    // run.
    documents::RowEditorHost host{
        .env = {.messages = ctx.Messages(),
                .fileDialogs = *ctx.services.fileDialogs,
                .shell = *ctx.services.shell,
                .programMode = ctx.settings.ProgramMode,
                .format = ctx.settings,
                .updateCaptionText =
                    [&main](const lists::ListView& l) {
                        // The callback is given a const list but UpdateCaptionText takes a
                        // changeable one, hence the cast.
                        main.UpdateCaptionText(const_cast<lists::ListView&>(l));
                    },
                .showIndex =
                    [&main](lists::ListView& l) { main.ShowIndex(lists::ShowIndexMode::RowEditorFind, &l); }},
        .clipboard = *ctx.services.clipboard,
        .help = *ctx.services.help,
        .helpFile = ctx.settings.HelpFile,
        .today = ctx.Today(),
        .getWinPos = [&ctx](QWidget& w) { GetWinPos(ctx.settings, SlotRowEditor, w); },
        .updateWinPos = [&ctx](const QWidget& w) { UpdateWinPosTable(ctx.settings, SlotRowEditor, w); },
        .addFromListEnabled = [addFromList] { return addFromList && addFromList->isEnabled(); },
        .setAddFromListEnabled =
            [addFromList](bool on) {
                // Without the menu item, switching does nothing and the query beside it answers
                // false.
                if (addFromList)
                    addFromList->setEnabled(on);
            },
        .textEditor = [&main](QWidget& parent, int, const QString& text,
                              bool locked) { return EditFieldInTextEditor(main, parent, text, locked); },
    };
    return host;
}

void ShowListViewEditor(MDIForm1& main, lists::ListView& list) {
    documents::RowEditorHost host = RowEditorHostOf(main);
    documents::ShowListViewEditor(&list, main.Projects().Active(), host, &main);
}

} // namespace app
