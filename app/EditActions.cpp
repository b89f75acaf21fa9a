/*
 * Turns an Edit menu index and the kinds of the focused and active controls into a plan, without
 * touching a control or the project. Clipboard and row commands go by the focused control, while
 * adding from a list and formatting go by the active one. ChangesList classifies the step of such
 * a plan for the code that carries it out.
 */
#include "app/EditActions.h"

#include "app/MenuItems.h"

namespace app {

namespace {

const QString QualityPlanDocument = QStringLiteral("Urakan laatusuunnitelma");

EditPlan Plan(EditStep step, bool touchFirst = false) {
    return {step, touchFirst};
}

} // namespace

EditPlan PlanEditMenuAction(int index, const EditFocus& focus) {
    const bool focusedList = focus.focused == EditControlKind::List;
    const bool activeList = focus.active == EditControlKind::List;
    switch (index) {
    case EditEditor:
        // A focused list wins over an active text document, which needs only to be active, not
        // focused.
        if (focusedList)
            return Plan(EditStep::RowEditor);
        if (focus.active == EditControlKind::RichText)
            return Plan(EditStep::TextEditor);
        return {};
    case EditAddFromList:
        if (activeList) {
            // The index picks the base list to offer: 0 the unit prices, 1 the requirements; other
            // lists get nothing.
            if (focus.activeListIndex == 0)
                return Plan(EditStep::UnitPriceListWindow);
            if (focus.activeListIndex == 1)
                return Plan(EditStep::RequirementBaseListWindow);
            return {};
        }
        if (focus.active == EditControlKind::RichText)
            return Plan(focus.activeTag == QualityPlanDocument ? EditStep::TemplateEditor
                                                               : EditStep::InsertHeadings);
        return {};
    case EditInsertRow:
        return focusedList ? Plan(EditStep::InsertRows, true) : EditPlan{};
    case EditAppendRow:
        return focusedList ? Plan(EditStep::AppendRow, true) : EditPlan{};
    case EditDeleteRow:
        return focusedList ? Plan(EditStep::DeleteRows, true) : EditPlan{};
    case EditCut:
        // With no list focused the text step is planned whatever the focus is, even None; copy,
        // paste and delete do the same.
        return Plan(focusedList ? EditStep::ListCut : EditStep::TextCut);
    case EditCopy:
        return Plan(focusedList ? EditStep::ListCopy : EditStep::TextCopy);
    case EditPaste:
        return Plan(focusedList ? EditStep::ListPaste : EditStep::TextPaste, true);
    case EditDelete:
        return Plan(focusedList ? EditStep::ListClear : EditStep::TextDelete);
    case EditFind:
        return Plan(EditStep::FindHeading);
    case EditSelectAll:
        return Plan(EditStep::SelectAll);
    case EditFormatList:
        return Plan(activeList ? EditStep::FormatList : EditStep::Nothing, true);
    default:
        return {};
    }
}

// ListCopy, RowEditor and the text steps give false.
bool ChangesList(EditStep step) {
    switch (step) {
    case EditStep::InsertRows:
    case EditStep::AppendRow:
    case EditStep::DeleteRows:
    case EditStep::ListCut:
    case EditStep::ListPaste:
    case EditStep::ListClear:
    case EditStep::FormatList:
        return true;
    default:
        return false;
    }
}

} // namespace app
