#pragma once
// What an Edit command does, decided from the control it works on: the focused control (of the active
// top-level window, a base list window too) or the active project control (of the active project
// window). The windows carry the plan out.

#include <QString>

namespace app {

enum class EditControlKind { None, List, Text, RichText, Other }; // Text: text box or drop-down box

struct EditFocus {
    EditControlKind focused = EditControlKind::None;
    EditControlKind active = EditControlKind::None;
    int activeListIndex = -1; // the active list's index in its window's list array
    QString activeTag;        // the active control's tag: the list's kind, or the shown document's name
};

enum class EditStep {
    Nothing,
    RowEditor,                 // on the focused list
    TextEditor,                // on the shown text document
    TemplateEditor,            // the contract quality plan with its template
    UnitPriceListWindow,       // shown, modeless
    RequirementBaseListWindow, // shown, modeless
    InsertHeadings,            // ShowIndex(InsertHeadings)
    InsertRows,                // on the focused list, as the row actions below
    AppendRow,
    DeleteRows,
    ListCut,
    ListCopy,
    ListPaste,
    ListClear,
    TextCut, // on the focused text control, as the text actions below
    TextCopy,
    TextPaste,
    TextDelete,
    FindHeading, // ShowIndex(GoTo)
    SelectAll,   // on the active project control
    FormatList,  // on the active list
};

struct EditPlan {
    EditStep step = EditStep::Nothing;
    // Mark the active project changed before the step.
    bool touchFirst = false;
    bool operator==(const EditPlan&) const = default;
};

// The plan of Edit-menu item index (0 to 15; others, separators included, do nothing).
EditPlan PlanEditMenuAction(int index, const EditFocus& focus);

// Whether the step changes a list, so that a change it made marks the list's project.
bool ChangesList(EditStep step);

} // namespace app
