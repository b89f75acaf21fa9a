#pragma once
// The enable and lock rules of the main window and the four project pages by program mode (1
// designer, 2 contractor, 3 client). Each rule returns its decisions; the main window applies the
// commands, the project windows the field locks, and ApplyListStates writes the list locks into the
// project's lists, where every list action reads them.
//
// The permission matrix these rules carry:
//   basic information  designer's "Laati"/"Tarkasti" and dates   Combo1(5..8)    edit / locked / edit
//                      contractor's "Laati"/"Tarkasti" and dates Combo1(14..17)  locked / edit / edit
//                      cost parameters  Combo1(4, 13, 3, 10, 11, 12)             edit / locked / edit
//                      "Tilaaja"        Text1(11)                               locked / edit / edit
//                      designer's change list   ListView1(1)            edit / read-only / edit
//                      contractor's change list ListView1(2)            read-only / edit / edit
//   detailed information  bill of quantities ListView1(0)               edit / read-only / edit
//                      shown text document RichTextBox1(0): documents 1 and 2 edit / locked / edit,
//                      document 3 locked / edit / edit
//   charge-chamber card   withheld from the contractor ("Dynamite", "P&anostilakortti" off)
// Every control not named here is editable for all roles.

#include "project/ControlStates.h"
#include "project/FormData.h"

#include <optional>

namespace project {

// The main window's menus and toolbar by whether a project window is active and by the mode. With no
// project, "&Muokkaa", "&Näytä", the file items that need a project and the document buttons are
// disabled; with one they are enabled ("Find" is left to the page rules), and the contractor loses
// "Dynamite" and "P&anostilakortti". A mode outside 1 to 3 counts as a role other than the contractor.
ControlStates EnableControlsMDI(bool projectWindowActive, int programMode);

// The page rules: first the Edit, View and toolbar items that suit the page, whatever the mode, then
// the page's locks by mode. A mode outside 1 to 3 gives the menu part only.
ControlStates EnableControlsPage1(int programMode);
// shownDocumentTag is the name of the text document the shown box holds (its tag).
ControlStates EnableControlsPage2(int programMode, const QString& shownDocumentTag);
// The property card and the charge-chamber card: menu items only.
ControlStates EnableControlsPage3();
ControlStates EnableControlsPage4();
// The page rule of a window kind, as the mode switch runs it on every project window.
ControlStates EnableControlsPage(ProjectWindowKind kind, int programMode,
                                 const QString& shownDocumentTag = {});

// Whether the shown text document is locked for the mode: the designer may edit documents 1 and 2, the
// contractor document 3, the client all. nullopt for a mode outside 1 to 3 (the box is left as it is).
// Every write into the shown document, the user's or the program's, obeys it.
std::optional<bool> ShownDocumentLocked(int programMode, const QString& shownDocumentTag);

// Writes a rule's list decisions into the window's lists: the kind tag first where the rule gives one,
// then read-only or editable. Other entries are the window's to apply.
void ApplyListStates(const ControlStates& states, FormData& form);

} // namespace project
