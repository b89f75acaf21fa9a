/*
 * Carries out what the user picks in the main window's menus and toolbar. Menu handlers get an
 * item's index and the toolbar handler a button's key, and file and edit commands from both end in
 * FileMenuActions and EditMenuActions. The program mode and the chosen text document are kept in
 * ctx.settings: a handler stores the new value first, then sets the menu ticks again and refreshes
 * the windows that depend on it.
 */
#include "app/ui/MainWindow.h"

#include "app/HelpCall.h"
#include "app/Settings.h"
#include "app/ui/AboutBox.h"
#include "app/ui/BaseListWindows.h"
#include "app/ui/EditorWindows.h"
#include "app/ui/SettingsDialog.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>

// The handlers of the main window's menus and toolbar buttons.

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

bool MDIForm1::OpenDocument(const QString& pathOrAddress) {
    QString error;
    // The callback keeps this pointer by value because it can run after OpenDocument has returned,
    // when a reference to the local would be gone.
    platform::Messages* messages = &ctx.Messages();
    // xdg-open finds out only after it started that no program takes the document.
    const auto noProgram = [messages] {
        messages->Show(QStringLiteral("No association for file extension"), MsgButtons::Ok,
                       MsgIcon::Exclamation);
    };
    if (ctx.services.shell && ctx.services.shell->OpenDocument(pathOrAddress, &error, noProgram))
        return true;
    ctx.Messages().Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

void MDIForm1::MDIForm1_SubMenu0_Click(int index) {
    // Exit goes through close(), so closeEvent asks the exit's questions and can still keep the
    // program running.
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
        // Recent files occupy a run of indices, counted from zero for the workspace:
        // FileRecentFirst + 2 opens entry 2. An index that fits nothing is ignored.
        if (index >= FileRecentFirst && index <= FileRecentLast)
            workspace.OpenRecentFile(index - FileRecentFirst);
        break;
    }
}

void MDIForm1::MDIForm1_SubMenu1_Click(int index) {
    if (index == SettingsDialog)
        ShowSettingsDialog(*this);
}

void MDIForm1::MDIForm1_Submenu10_Click(int index) {
    // The stored mode is the item index plus one, so with mode 2 in force a click on item 1
    // returns here and spares the refresh.
    if (index < ModeDesigner || index > ModeClient || index == ctx.settings.ProgramMode - 1)
        return;
    ctx.settings.ProgramMode = index + 1;
    ApplyMenuTicks();
    EnableControlsMDI();
    // The unit price list window's add commands follow with that window.
    if (auto* window = qobject_cast<BaseListWindow*>(unitPriceListWindow))
        window->ApplyModeRule();
    // Every window of every project takes the new mode's rule, in the order the windows were made.
    for (const auto& set : windowSets.Sets()) {
        // A form is told the mode before its page rule is applied. MadeForm gives nullptr for a
        // window whose form has not been made yet; the rule is still applied for that window.
        for (int k = 1; k <= 4; ++k) {
            if (documents::ProjectForm* form = set->MadeForm(project::ProjectWindowKind(k)))
                form->SetProgramMode(ctx.settings.ProgramMode);
            EnableControlsPage(*set, project::ProjectWindowKind(k));
        }
    }
}

void MDIForm1::MDIForm1_SubMenu2_Click(int index) {
    // Every Edit action but adding from a base list and copying marks the project, whatever it changes.
    if (index != EditAddFromList && index != EditCopy)
        Touch();
    EditMenuActions(index);
}

void MDIForm1::MDIForm1_Submenu3_Click(int index) {
    if (index >= ViewBasicInformation && index <= ViewChargeChamberCard)
        ShowDocumentPage(index + 1);
    QMdiSubWindow* active = mdiArea->currentSubWindow();
    ProjectWindowSet* set = windowSets.ProjectOf(active);
    // The shown document can be edited only from the detailed-information window, the requirement
    // summary from any window of a project; the base lists need no project.
    if (index == ViewTextEditor && set && set->Window(project::ProjectWindowKind::Form2) == active)
        ShowTextEditor(*this, documents::TextEditorMode::ShownDocument);
    else if (index == ViewRequirementSummary && set)
        ShowTextEditor(*this, documents::TextEditorMode::RequirementSummary);
    // The base list windows come back as they were hidden.
    else if (index == ViewUnitPriceList)
        ShowBaseListWindow(unitPriceListWindow);
    else if (index == ViewRequirementBaseList)
        ShowBaseListWindow(requirementBaseListWindow);
}

void MDIForm1::MDIForm1_Submenu30_Click(int index) {
    // Qt has already toggled the clicked item; the ticks are set again from the shown slot.
    if (!windowSets.ActiveProject() || index < 0 || index > 2) {
        ApplyMenuTicks();
        return;
    }
    // The old slot is read before it is overwritten, as UpdateTextDocuments must know which
    // document the boxes still hold. Going from 0 to 2 passes 0; choosing 2 again skips the
    // exchange but still brings the page forward.
    const int shown = ctx.settings.StartUpDocument;
    ctx.settings.StartUpDocument = index;
    ApplyMenuTicks();
    if (index != shown)
        UpdateTextDocuments(nullptr, shown);
    // The detailed-information page comes to the front with the focus in its text box.
    ShowDocumentPage(int(project::ProjectWindowKind::Form2));
    if (ProjectWindowSet* set = windowSets.ActiveProject()) {
        if (QWidget* box = set->Form(project::ProjectWindowKind::Form2)->TextDocumentBox())
            box->setFocus();
    }
}

void MDIForm1::MDIForm1_SubMenu4_Click(int index) {
    if (index == HelpUserGuide)
        OrivekHelp(ctx, platform::HelpContext::UsersGuide);
    else if (index == HelpAbout)
        ShowAboutBox(this);
}

void MDIForm1::MDIForm1_SubMenu41_Click(int index) {
    if (index >= 0 && index < helpFiles.size() && !helpFiles[index].isEmpty())
        OpenDocument(helpFiles[index]);
}

// Edit buttons call EditMenuActions directly and so bypass the Touch in the Edit menu's handler;
// whether the project is marked is then decided there, by the plan or by an observed list change.
// An unknown key does nothing.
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
