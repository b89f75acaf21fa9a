/*
 * Checks how an Edit menu index and the current focus turn into a plan: one step to run and a flag
 * for touching the document. PlanEditMenuAction works on plain values, so the table needs no
 * window. The helpers build the focus values, whose control kinds, list index and text decide the
 * step. The last checks cover ChangesList, which tells whether a step alters a list.
 */
#include "app/EditActions.h"
#include "app/MenuItems.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

// Index 1 is the list for which EditAddFromList opens the requirement base list; index 0 gives the
// unit price window and index 2 gives nothing.
EditFocus ListFocus(int listIndex = 1) {
    return {EditControlKind::List, EditControlKind::List, listIndex, "Laatuvaatimukset"};
}
EditFocus RichFocus(const QString& document) {
    return {EditControlKind::RichText, EditControlKind::RichText, -1, document};
}
EditFocus BaseListFocus() { // a base list window has the focus; the project's text box was active
    // The two kinds differ on purpose: EditInsertRow must follow the first and insert list rows,
    // while EditAddFromList must follow the second and insert headings.
    return {EditControlKind::List, EditControlKind::RichText, -1, "Koodaussuunnitelma"};
}

} // namespace

TEST(EditActions, PlanPerItemAndControl) {
    struct Case {
        int index;
        EditFocus focus;
        EditStep step;
        bool touch;
    };
    const EditFocus text{EditControlKind::Text, EditControlKind::Text, -1, {}};
    const EditFocus none{};
    // The flag is independent of the step: EditFormatList on a text box plans Nothing yet still
    // touches, while EditCut on a list plans ListCut without touching. Indices such as 5, 14, -2
    // and 16 must give Nothing instead of failing.
    const Case cases[] = {
        {EditEditor, ListFocus(), EditStep::RowEditor, false},
        {EditEditor, RichFocus("Koodaussuunnitelma"), EditStep::TextEditor, false},
        {EditEditor, text, EditStep::Nothing, false},
        {EditAddFromList, ListFocus(0), EditStep::UnitPriceListWindow, false},
        {EditAddFromList, ListFocus(1), EditStep::RequirementBaseListWindow, false},
        {EditAddFromList, ListFocus(2), EditStep::Nothing, false},
        {EditAddFromList, RichFocus("Urakan laatusuunnitelma"), EditStep::TemplateEditor, false},
        {EditAddFromList, RichFocus("Rakennussuunnitelmaselostus"), EditStep::InsertHeadings, false},
        {EditAddFromList, BaseListFocus(), EditStep::InsertHeadings, false},
        {EditInsertRow, ListFocus(), EditStep::InsertRows, true},
        {EditInsertRow, BaseListFocus(), EditStep::InsertRows, true},
        {EditInsertRow, text, EditStep::Nothing, false},
        {EditAppendRow, ListFocus(), EditStep::AppendRow, true},
        {EditDeleteRow, ListFocus(), EditStep::DeleteRows, true},
        {EditCut, ListFocus(), EditStep::ListCut, false},
        {EditCut, text, EditStep::TextCut, false},
        {EditCopy, ListFocus(), EditStep::ListCopy, false},
        {EditCopy, none, EditStep::TextCopy, false},
        {EditPaste, ListFocus(), EditStep::ListPaste, true},
        {EditPaste, text, EditStep::TextPaste, true},
        {EditDelete, ListFocus(), EditStep::ListClear, false},
        {EditDelete, text, EditStep::TextDelete, false},
        {EditFind, none, EditStep::FindHeading, false},
        {EditSelectAll, text, EditStep::SelectAll, false},
        {EditFormatList, ListFocus(), EditStep::FormatList, true},
        {EditFormatList, text, EditStep::Nothing, true},
        {5, ListFocus(), EditStep::Nothing, false},
        {14, ListFocus(), EditStep::Nothing, false},
        {-2, ListFocus(), EditStep::Nothing, false},
        {16, ListFocus(), EditStep::Nothing, false},
    };
    for (const Case& c : cases) {
        const EditPlan plan = PlanEditMenuAction(c.index, c.focus);
        EXPECT_EQ(plan, (EditPlan{c.step, c.touch})) << "index " << c.index << " step " << int(plan.step);
    }
    // ListCut and ListClear carry no touch flag in the table above, so this is where they are
    // known to change the list.
    EXPECT_TRUE(ChangesList(EditStep::ListCut));
    EXPECT_TRUE(ChangesList(EditStep::ListClear));
    EXPECT_FALSE(ChangesList(EditStep::ListCopy));
    EXPECT_FALSE(ChangesList(EditStep::TextCut));
}
