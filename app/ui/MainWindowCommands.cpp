#include "app/ui/MainWindow.h"

#include "app/Settings.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// The handlers of the main window's menus and toolbar buttons.

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

void MDIForm1::OrivekHelp(int contextId) {
    if (contextId == 0)
        contextId = 200;
    if (ctx.services.help)
        ctx.services.help->ShowHelp(ctx.settings.HelpFile, contextId);
}

bool MDIForm1::OpenDocument(const QString& pathOrAddress) {
    QString error;
    if (ctx.services.shell && ctx.services.shell->OpenDocument(pathOrAddress, &error))
        return true;
    ctx.Messages().Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

void MDIForm1::MDIForm1_SubMenu0_Click(int index) {
    if (index == FileExit) {
        close();
        return;
    }
    FileMenuActions(index);
}

void MDIForm1::FileMenuActions(int index) {
    switch (index) {
    case FileNew:
        NewProject();
        break;
    case FileOpen:
        workspace.OpenProject(false);
        break;
    case FileSave:
        if (project::ProjectData* project = workspace.Active())
            workspace.SaveProject(*project);
        break;
    case FileSaveAs:
        if (project::ProjectData* project = workspace.Active())
            workspace.SaveProjectAs(*project);
        break;
    case FileClose: {
        bool cancel = false;
        UnloadActiveProject(cancel);
        break;
    }
    case FilePrint:
        ShowPrintSelection();
        break;
    case FileSend:
        ShowMailDialog();
        break;
    case FileImportText:
        workspace.OpenProject(true);
        break;
    default:
        if (index >= FileRecentFirst && index <= FileRecentLast)
            workspace.OpenRecentFile(index - FileRecentFirst);
        break;
    }
}

void MDIForm1::EditMenuActions(int) {}

void MDIForm1::MDIForm1_SubMenu1_Click(int) {}

void MDIForm1::MDIForm1_Submenu10_Click(int index) {
    ctx.settings.ProgramMode = index + 1;
    ApplyMenuTicks();
    EnableControlsMDI();
}

void MDIForm1::MDIForm1_SubMenu2_Click(int index) {
    EditMenuActions(index);
}

void MDIForm1::MDIForm1_Submenu3_Click(int index) {
    if (index >= ViewBasicInformation && index <= ViewChargeChamberCard)
        ShowDocumentPage(index + 1);
}

void MDIForm1::MDIForm1_Submenu30_Click(int index) {
    ctx.settings.StartUpDocument = index;
    ApplyMenuTicks();
}

void MDIForm1::MDIForm1_SubMenu4_Click(int index) {
    if (index == HelpUserGuide)
        OrivekHelp(200);
    // The last item opens the About box.
}

void MDIForm1::MDIForm1_SubMenu41_Click(int index) {
    if (index >= 0 && index < HelpFiles.size() && !HelpFiles[index].isEmpty())
        OpenDocument(HelpFiles[index]);
}

void MDIForm1::ToolbarMenuActions(const QString& key) {
    if (key == u"New")
        FileMenuActions(FileNew);
    else if (key == u"Open")
        FileMenuActions(FileOpen);
    else if (key == u"Save")
        FileMenuActions(FileSave);
    else if (key == u"Print")
        FileMenuActions(FilePrint);
    else if (key == u"Cut")
        EditMenuActions(EditCut);
    else if (key == u"Copy")
        EditMenuActions(EditCopy);
    else if (key == u"Paste")
        EditMenuActions(EditPaste);
    else if (key == u"Del")
        EditMenuActions(EditDelete);
    else if (key == u"Find")
        EditMenuActions(EditFind);
    else if (key == u"Bridge")
        ShowDocumentPage(1);
    else if (key == u"Rulers")
        ShowDocumentPage(2);
    else if (key == u"Card")
        ShowDocumentPage(3);
    else if (key == u"Dynamite")
        ShowDocumentPage(4);
}

} // namespace app
