#include "app/ui/EditorWindows.h"

#include "app/ui/MainWindow.h"
#include "app/ui/WindowPositions.h"
#include "documents/ui/RowEditorWindow.h"
#include "lists/HeadingIndex.h"

#include <QAction>

// The row editor as the Edit menu's "&Muokkaa..." and the base list windows open it, filled from the
// program's context.

namespace app {

void ShowListViewEditor(MDIForm1& main, lists::ListView& list) {
    AppContext& ctx = main.Context();
    documents::RowEditorHost host;
    host.programMode = ctx.settings.ProgramMode;
    host.autoFormat = ctx.settings.AutoFormat;
    host.blankLines = ctx.settings.BlankLines;
    host.messages = &ctx.Messages();
    host.fileDialogs = ctx.services.fileDialogs;
    host.shell = ctx.services.shell;
    host.clipboard = ctx.services.clipboard;
    host.help = ctx.services.help;
    host.helpFile = ctx.settings.HelpFile;
    host.today = ctx.Today();
    host.getWinPos = [&ctx](QWidget& w) { GetWinPos(ctx.settings, SlotRowEditor, w); };
    host.updateWinPos = [&ctx](const QWidget& w) { UpdateWinPosTable(ctx.settings, SlotRowEditor, w); };
    host.updateCaptionText = [&main](const lists::ListView& l) {
        main.UpdateCaptionText(const_cast<lists::ListView&>(l));
    };
    QAction* addFromList = main.SubMenu2.value(EditAddFromList);
    host.addFromListEnabled = [addFromList] { return addFromList && addFromList->isEnabled(); };
    host.setAddFromListEnabled = [addFromList](bool on) {
        if (addFromList)
            addFromList->setEnabled(on);
    };
    host.showIndex = [&main](lists::ListView& l) { main.ShowIndex(lists::ShowIndexMode::RowEditorFind, &l); };
    host.textEditor = [&main](QWidget& parent, int, const QString& text, bool locked) {
        return EditFieldInTextEditor(main, parent, text, locked);
    };
    documents::ShowListViewEditor(&list, main.Projects().Active(), host, &main);
}

} // namespace app
