/*
 * Decides what each role may use in the main window and on the project pages, and carries the list
 * part of those decisions into the project's data. A page rule first sets the menu and toolbar
 * items that suit the page, then adds locks if the mode is a known one. The rules only build a
 * ControlStates and hold no state; ApplyListStates is the one function here that changes anything,
 * and it handles lists alone. Entries a rule leaves out keep their previous state, so switching
 * roles works only because the rules state unlocks as explicitly as locks.
 */
#include "project/EnableRules.h"

#include "lists/EditEnv.h"
#include "lists/ListLayouts.h"
#include "project/ControlLocks.h"
#include "project/ProjectData.h"

namespace project {

namespace {

using lists::Client;
using lists::Contractor;
using lists::Designer;

// Page rules ask this before setting locks, so an unknown mode leaves the fields and lists as the
// previous rule set them.
bool KnownMode(int mode) {
    return mode == Designer || mode == Contractor || mode == Client;
}

LockState LockedWhen(bool locked) {
    return locked ? LockState::Locked : LockState::Unlocked;
}

// The Edit, View and toolbar items a page rule sets; nullopt leaves the item.
struct PageMenus {
    bool find;
    bool addFromList;
    std::optional<bool> rowCommands; // "Lisää &rivi", "Lis&ää rivi luettelon loppuun", "Poi&sta rivi"
    bool goTo;
    bool textEditor;
};

// goTo drives the Edit menu's Find item and find the toolbar's Find button; they are separate
// commands, so a page has to set both.
void SetPageMenus(ControlStates& s, const PageMenus& m) {
    s.SetCommand(CommandGroup::Toolbar, ToolbarButton::Find, m.find);
    s.SetCommand(CommandGroup::EditMenu, EditAddFromList, m.addFromList);
    // Without a value no entry is made, and the three row items keep the state they had before the
    // page was shown.
    if (m.rowCommands) {
        s.SetCommand(CommandGroup::EditMenu, EditInsertRow, *m.rowCommands);
        s.SetCommand(CommandGroup::EditMenu, EditAppendRow, *m.rowCommands);
        s.SetCommand(CommandGroup::EditMenu, EditDeleteRow, *m.rowCommands);
    }
    s.SetCommand(CommandGroup::EditMenu, EditFind, m.goTo);
    s.SetCommand(CommandGroup::ViewMenu, ViewTextEditor, m.textEditor);
}

// Tags other than the names of documents 1 and 2 count as not the designer's, so the contractor
// may edit them and the designer may not.
bool IsDesignerDocument(const QString& tag) {
    return tag == TextDocumentName(1) || tag == TextDocumentName(2);
}

} // namespace

ControlStates EnableControlsMDI(bool projectWindowActive, int programMode) {
    ControlStates s;
    const bool on = projectWindowActive;
    s.SetCommand(CommandGroup::MainMenu, MainMenuIndex::Edit, on);
    s.SetCommand(CommandGroup::MainMenu, MainMenuIndex::View, on);
    for (int item : {FileSave, FileSaveAs, FileClose, FilePrint, FileSend})
        s.SetCommand(CommandGroup::FileMenu, item, on);
    for (int button : {ToolbarButton::Save, ToolbarButton::Cut, ToolbarButton::Copy, ToolbarButton::Paste,
                       ToolbarButton::Del, ToolbarButton::Print, ToolbarButton::Bridge, ToolbarButton::Rulers,
                       ToolbarButton::Card})
        s.SetCommand(CommandGroup::Toolbar, button, on);
    // Dynamite and Find are turned off by name, as the list above omits them. The charge-chamber
    // item of the View menu needs no entry here, because the whole View menu is already off.
    if (!on) {
        s.SetCommand(CommandGroup::Toolbar, ToolbarButton::Dynamite, false);
        s.SetCommand(CommandGroup::Toolbar, ToolbarButton::Find, false);
        return s;
    }
    // The charge-chamber card is withheld from the contractor.
    const bool chargeChamber = programMode != Contractor;
    s.SetCommand(CommandGroup::Toolbar, ToolbarButton::Dynamite, chargeChamber);
    s.SetCommand(CommandGroup::ViewMenu, ViewChargeChamberCard, chargeChamber);
    return s;
}

ControlStates EnableControlsPage1(int programMode) {
    ControlStates s;
    SetPageMenus(s, {false, false, true, false, false});
    if (!KnownMode(programMode))
        return s;
    const bool designer = programMode == Designer;
    const bool contractor = programMode == Contractor;
    // Relies on the enum order: the designer's names and dates are the unbroken run 5 to 8, and
    // the contractor's below are 14 to 17. A value inserted inside a run would fall under its
    // lock.
    for (int i = Form1Combo::LaatiSuunnittelija; i <= Form1Combo::PvmLaatiSuunnittelija; ++i)
        s.SetLock(ControlKind::Combo, i, LockedWhen(contractor));
    for (int i = Form1Combo::PvmTarkastiUrakoitsija; i <= Form1Combo::LaatiUrakoitsija; ++i)
        s.SetLock(ControlKind::Combo, i, LockedWhen(designer));
    // These indices are scattered (4, 13, 3, 10, 11, 12), so they are listed singly.
    // LockedWhen(contractor) also yields Unlocked for the designer and the client, which lifts a
    // lock left by an earlier contractor mode.
    for (int i : {Form1Combo::Rahayksikko, Form1Combo::IndeksinPerusvuosi, Form1Combo::YksikkohintojenIndeksi,
                  Form1Combo::KustannusIndeksi, Form1Combo::Yhteiskustannus, Form1Combo::Alv})
        s.SetLock(ControlKind::Combo, i, LockedWhen(contractor));
    s.SetLock(ControlKind::Text, Form1Text::Tilaaja, LockedWhen(designer));

    const QString& changes = lists::DocumentKindTag::ChangeList;
    const int own = Form1List::MuutoksetSuunnittelija;
    const int other = Form1List::MuutoksetUrakoitsija;
    if (designer) {
        // An unlocked list carries its kind tag so that ApplyListStates can write it back before
        // editing opens; a locked one needs none.
        s.SetLock(ControlKind::List, own, LockState::Unlocked, changes);
        s.SetLock(ControlKind::List, other, LockState::Locked);
    } else if (contractor) {
        s.SetLock(ControlKind::List, own, LockState::Locked);
        s.SetLock(ControlKind::List, other, LockState::Unlocked, changes);
    } else {
        s.SetLock(ControlKind::List, own, LockState::Unlocked, changes);
        s.SetLock(ControlKind::List, other, LockState::Unlocked, changes);
    }
    return s;
}

ControlStates EnableControlsPage2(int programMode, const QString& shownDocumentTag) {
    ControlStates s;
    SetPageMenus(s, {true, true, std::nullopt, true, true});
    if (!KnownMode(programMode))
        return s;
    if (programMode == Contractor)
        s.SetLock(ControlKind::List, Form2List::Maaraluettelo, LockState::Locked);
    else
        s.SetLock(ControlKind::List, Form2List::Maaraluettelo, LockState::Unlocked,
                  lists::DocumentKindTag::QuantityList);
    // ShownDocumentLocked has a value for the three known modes, and KnownMode has turned the
    // others away above, so the dereference finds one. For the designer, document 1 gives Unlocked
    // and document 3 Locked.
    s.SetLock(ControlKind::RichText, 0, LockedWhen(*ShownDocumentLocked(programMode, shownDocumentTag)));
    return s;
}

ControlStates EnableControlsPage3() {
    ControlStates s;
    SetPageMenus(s, {false, false, true, false, false});
    return s;
}

ControlStates EnableControlsPage4() {
    ControlStates s;
    SetPageMenus(s, {false, false, std::nullopt, false, false});
    return s;
}

ControlStates EnableControlsPage(ProjectWindowKind kind, int programMode, const QString& shownDocumentTag) {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return EnableControlsPage1(programMode);
    case ProjectWindowKind::Form2:
        return EnableControlsPage2(programMode, shownDocumentTag);
    case ProjectWindowKind::Form3:
        return EnableControlsPage3();
    case ProjectWindowKind::Form4:
        // Leaves the switch for the shared return below, which also gives a value outside the enum
        // the Form4 rule.
        break;
    }
    return EnableControlsPage4();
}

std::optional<bool> ShownDocumentLocked(int programMode, const QString& shownDocumentTag) {
    switch (programMode) {
    case Designer:
        return !IsDesignerDocument(shownDocumentTag);
    case Contractor:
        return IsDesignerDocument(shownDocumentTag);
    case Client:
        return false;
    }
    return std::nullopt;
}

// Works on the ListView objects directly, so FormData emits no FieldChanged for these changes.
void ApplyListStates(const ControlStates& states, FormData& form) {
    for (const ControlState& c : states.controls) {
        if (c.kind != ControlKind::List)
            continue;
        lists::ListView* list = form.List(c.index);
        // List gives null for an index this window does not have; such an entry is skipped and the
        // rest still apply.
        if (!list)
            continue;
        if (c.state == LockState::Locked) {
            DisableListView(*list);
            continue;
        }
        if (!c.kindTag.isEmpty())
            list->SetKindTag(c.kindTag);
        EnableListView(*list);
    }
}

} // namespace project
