/*
 * Checks how records travel between a list and the row editor: a selected row is loaded into the
 * editor's fields, edited, and stored back into cells and rows. A Session ties one list to the
 * fields, the edit state and scripted messages, dialogs and shell. The usual order is Select,
 * ImportToEditor, an edit, then a store or a command, and a store needs a selected row as well as
 * loaded fields. Row and column indices count from 0, while names such as r3 in the comments count
 * from 1.
 */
#include "RowEditorFixtures.h"
#include "documents/BrowseSteps.h"
#include "documents/RecordLoading.h"
#include "documents/RecordStoring.h"
#include "documents/RowEditorCommands.h"
#include "lists/RowKinds.h"

#include <gtest/gtest.h>

using namespace documents;
using namespace roweditortest;
using lists::ListView;

namespace {

// Joins each row into one string, so comparing two snapshots covers the cells as well as the
// number and order of the rows.
QStringList AllCells(const ListView& list) {
    QStringList cells;
    for (int r = 0; r < list.RowCount(); ++r)
        cells.append(list.RowCells(r).join(u'|'));
    return cells;
}

// Reads the last column, which holds the running row numbers: column 24 in FixtureR, column 3 in
// the change list.
QStringList Numbers(const ListView& list) {
    QStringList result;
    for (int r = 0; r < list.RowCount(); ++r)
        result.append(list.Cell(r, list.ColumnCount() - 1));
    return result;
}

TEST(RowEditorLoading, ContinuationRowLoadsItsRequirementWithHeadingsAndPanels) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 3);
    ASSERT_TRUE(ImportToEditor(t.s));
    // The record fills rows 2 to 4, joined with CR LF. The empty text of row 4 gives the trailing
    // line end; without it a later store would see two lines and remove a row.
    EXPECT_EQ(t.s.fields.text[0], "Muottien mittatarkkuus\r\non tarkastettava\r\n");
    EXPECT_EQ(t.s.fields.combo[0], "1100");
    EXPECT_EQ(t.s.fields.combo[1], "1");
    EXPECT_EQ(t.s.fields.text[1], "QP1\r\nQP2"); // whole from the item row
    EXPECT_EQ(t.s.fields.Title(), "ORIVEK 2000 - Laatuvaatimukset: 1000 BETONIRAKENTEET Ei muutettu");
    EXPECT_EQ(t.s.fields.panels[0], "1000 BETONIRAKENTEET ");
    EXPECT_EQ(t.s.fields.panels[2], "1100 Muotit ");
    EXPECT_EQ(t.s.fields.panels[4], "1 Muottien mittatarkkuus ");
    // The state keeps the row that was selected, not row 2 where the record starts.
    EXPECT_EQ(t.s.state.EditRow, 3);
    EXPECT_FALSE(t.s.state.EditRowIsNew);
}

TEST(RowEditorLoading, ChangeListLoadsColumnByColumnAndNoSelectionLoadsNothing) {
    auto list = ChangeList();
    Session t(*list);
    EXPECT_FALSE(ImportToEditor(t.s));
    EXPECT_EQ(t.s.state.EditRow, -1);
    Select(*list, 1);
    ASSERT_TRUE(ImportToEditor(t.s));
    EXPECT_EQ(t.s.fields.combo[0], "B");
    EXPECT_EQ(t.s.fields.combo[1], "3.4.2006");
    EXPECT_EQ(t.s.fields.combo[2], "jl");
    EXPECT_EQ(t.s.fields.combo[3], ""); // "Rivi" is never shown
    EXPECT_EQ(t.s.fields.Title(), "ORIVEK 2000 - Muutokset Ei muutettu");
    // Code and name are each followed by a blank, so a list without headings leaves just the two
    // blanks.
    EXPECT_EQ(t.s.fields.panels[0], "  ");
    EXPECT_EQ(t.s.fields.panels[2], "  ");
}

TEST(RowEditorBrowsing, StepsOnFixtureR) {
    // The offset is relative to the selected row, 0 means that there is nowhere to go, and an
    // empty message means that none may be shown.
    struct Case {
        int row;
        int flag;
        int offset;
        QString message;
    };
    // {3, 1, 2} starts on a continuation row and lands on row 5, the next requirement, passing the
    // rest of its own record. {5, -20, -4} goes back to row 1, the heading 1100.
    const Case cases[] = {
        {3, 1, 2, {}},
        {3, 5, 2, {}},
        {5, -20, -4, {}},
        {2, 17, 5, {}},
        {7, 2, 0, "Viimeinen kenttä."},
        {2, -1, 0, "Ensimmäinen kenttä."},
        {2, 16, 0, "Viimeinen kenttä."},
        {0, 12, 2, {}},
    };
    for (const Case& c : cases) {
        auto list = FixtureR();
        testsupport::ScriptedMessages messages;
        Select(*list, c.row);
        EXPECT_EQ(BrowseStep(*list, c.flag, messages), c.offset) << c.row << " " << c.flag;
        EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.row << " " << c.flag;
    }
}

TEST(RowEditorBrowsing, BaseListSkipsMissingCriteriaSilentlyAndOtherListsStepByOne) {
    auto list = FixtureR();
    list->SetKindTag(lists::DocumentKindTag::RequirementBaseList);
    testsupport::ScriptedMessages messages;
    Select(*list, 2);
    // With this kind tag a search that finds nothing returns 0 without a message.
    EXPECT_EQ(BrowseStep(*list, 2, messages), 0);
    EXPECT_EQ(BrowseStep(*list, 9, messages), 5); // method "K" on r8, any row
    EXPECT_TRUE(messages.asked.isEmpty());
    auto changes = ChangeList();
    Select(*changes, 2);
    EXPECT_EQ(BrowseStep(*changes, 5, messages), 1);
    Session t(*changes);
    EXPECT_FALSE(BrowseRow(t.s, 1)); // past the end: nothing moves
    EXPECT_EQ(changes->CurrentRow(), 2);
    EXPECT_TRUE(messages.asked.isEmpty());
}

TEST(RowEditorBrowsing, ChangedEditorAsksAndKeepsEditsOnNo) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 2);
    ImportToEditor(t.s);
    SetEditorCombo(t.s.fields, 4, "B4");
    // The answer is queued first because the step itself puts the question. The same step is then
    // repeated with Yes, which lets it go on to row 5.
    t.messages.Queue(platform::MsgAnswer::No);
    BrowseEditorRow(t.s, 1);
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(t.s.fields.combo[4], "B4");
    t.messages.Queue(platform::MsgAnswer::Yes);
    BrowseEditorRow(t.s, 1);
    EXPECT_EQ(list->CurrentRow(), 5);
    EXPECT_EQ(t.s.fields.combo[1], "2");
    EXPECT_TRUE(t.s.fields.unchanged);
}

TEST(RowEditorStoring, GrowingAndShrinkingTheRequirementText) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 2);
    ImportToEditor(t.s);
    // Four lines replace three, so one row is inserted at index 5 and eight rows become nine. The
    // insertion renumbers the last column, which therefore has no gap.
    SetEditorText(t.s.fields, 0, "a\r\nb\r\nc\r\nd");
    PutEditorToListView(t.s, false);
    EXPECT_EQ(Numbers(*list),
              QStringList({"00001", "00002", "00003", "00004", "00005", "00006", "00007", "00008", "00009"}));
    EXPECT_EQ(list->Cell(5, 2), "d");
    EXPECT_EQ(list->Cell(5, 24), "00006");
    EXPECT_EQ(list->Cell(6, 1), "2"); // r6 moved down, renumbered
    EXPECT_EQ(list->Cell(6, 24), "00007");
    EXPECT_TRUE(t.s.fields.unchanged);

    auto shrink = FixtureR();
    Session u(*shrink);
    Select(*shrink, 2);
    ImportToEditor(u.s);
    // One line instead of three removes rows 3 and 4. Removal does not renumber: 00004 and 00005
    // are gone and the next record keeps 00006.
    SetEditorText(u.s.fields, 0, "A");
    PutEditorToListView(u.s, false);
    ASSERT_EQ(shrink->RowCount(), 6);
    EXPECT_EQ(shrink->Cell(2, 2), "A");
    EXPECT_EQ(shrink->Cell(3, 1), "2"); // r6 follows at once
    EXPECT_EQ(Numbers(*shrink), QStringList({"00001", "00002", "00003", "00006", "00007", "00008"}));
}

TEST(RowEditorStoring, ClearedTextLeavesOneEmptiedRowAndShorterRemarksClearTheirRows) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 2);
    ImportToEditor(t.s);
    // An empty text still counts as one line, so the record keeps its first row and its number
    // while the two continuation rows go.
    SetEditorText(t.s.fields, 0, "");
    PutEditorToListView(t.s, false);
    EXPECT_EQ(list->RowCount(), 6);
    EXPECT_EQ(list->Cell(2, 2), "");
    EXPECT_EQ(list->Cell(2, 1), "1");

    auto boq = QuantityList();
    Session q(*boq);
    Select(*boq, 1);
    ImportToEditor(q.s);
    EXPECT_EQ(q.s.fields.text[1], "huom 1\r\nhuom 2\r\nhuom 3");
    // The remark drops from three lines to one, but a record keeps as many rows as its longest
    // text needs, so the surplus remark cells are blanked instead.
    SetEditorText(q.s.fields, 1, "uusi");
    PutEditorToListView(q.s, false);
    ASSERT_EQ(boq->RowCount(), 6); // the work text's three lines keep three rows
    EXPECT_EQ(boq->Cell(1, 6), "uusi");
    EXPECT_EQ(boq->Cell(2, 6), "");
    EXPECT_EQ(boq->Cell(3, 6), "");
    EXPECT_EQ(boq->Cell(2, 1), "jatkuu");
}

TEST(RowEditorStoring, DropDownValuesLoseExplanationsOnlyWhenChosenFromTheList) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 2);
    ImportToEditor(t.s);
    // The first value is cut before its bracket and keeps the blank, giving "1 ". The second is
    // stored whole, since cutting at any bracket would spoil a value such as this.
    SetEditorCombo(t.s.fields, 2, "1 (siltakohtainen)");
    SetEditorCombo(t.s.fields, 3, "K30 (C25/30)");
    PutEditorToListView(t.s, false);
    EXPECT_EQ(list->Cell(2, 3), "1 ");
    EXPECT_EQ(list->Cell(2, 4), "K30 (C25/30)");
}

// Every record loaded and stored unedited leaves every cell as it was.
TEST(RowEditorStoring, UneditedRoundTripChangesNothing) {
    std::unique_ptr<ListView> lists[] = {FixtureR(), QuantityList(), ChangeList()};
    for (auto& list : lists) {
        // Taken once before the loop, so a change made while storing one row is not hidden by a
        // newer snapshot. The loop also starts from headings and continuation rows.
        const QStringList before = AllCells(*list);
        Session t(*list);
        for (int r = 0; r < list->RowCount(); ++r) {
            Select(*list, r);
            ASSERT_TRUE(ImportToEditor(t.s));
            PutEditorToListView(t.s, false);
            EXPECT_EQ(AllCells(*list), before) << list->Tag().toStdString() << " row " << r;
        }
    }
}

TEST(RowEditorStoring, NewRecordNeverRenamesAHeading) {
    // "New" on r7 with the number "5": the code "1200" lies elsewhere, so no heading changes.
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 6);
    ImportToEditor(t.s);
    // The new row goes in at index 6 and pushes the heading 1200 down to row 7; the code box is
    // filled with that heading's code.
    ASSERT_EQ(EditorCommand(t.s, "New"), EditorCommandResult::Done);
    EXPECT_EQ(t.s.fields.combo[0], "1200");
    SetEditorCombo(t.s.fields, 1, "5");
    EditorCommand(t.s, "Update");
    EXPECT_EQ(list->Cell(1, 0), "1100");
    EXPECT_EQ(list->Cell(6, 0), "");
    EXPECT_EQ(list->Cell(6, 1), "5");
    EXPECT_EQ(list->Cell(7, 0), "1200");

    // A code no row has makes the new row a heading; a blank one writes nothing.
    auto other = FixtureR();
    Session u(*other);
    Select(*other, 5);
    ImportToEditor(u.s);
    EditorCommand(u.s, "New");
    SetEditorCombo(u.s.fields, 0, "1150");
    SetEditorCombo(u.s.fields, 1, "9");
    EditorCommand(u.s, "Update");
    EXPECT_EQ(other->Cell(5, 0), "1150");
    EXPECT_EQ(other->Cell(1, 0), "1100");
    // Row 2 takes its code from the heading in row 1, so a code stored from here is written to
    // Cell(1, 0).
    Select(*other, 2);
    ImportToEditor(u.s);
    SetEditorCombo(u.s.fields, 0, "");
    EditorCommand(u.s, "Update");
    EXPECT_EQ(other->Cell(1, 0), "1100");
    // Editing an existing record's code renames its heading.
    SetEditorCombo(u.s.fields, 0, "1101");
    EditorCommand(u.s, "Update");
    EXPECT_EQ(other->Cell(1, 0), "1101");
}

TEST(RowEditorStoring, NoSelectedRowStoresNothingAndKeepsTheChangedMark) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 2);
    ImportToEditor(t.s);
    // The fields stay filled but have no row to go to. The changed mark has to survive, or the
    // editor could later move on without asking about the edit.
    list->ClearSelection();
    const QStringList before = AllCells(*list);
    SetEditorCombo(t.s.fields, 4, "B4");
    PutEditorToListView(t.s, false);
    EXPECT_EQ(AllCells(*list), before);
    EXPECT_FALSE(t.s.fields.unchanged);
}

TEST(RowEditorStoring, UpdateAndBrowseNextAtTheLastRecordStaysUnchanged) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 7);
    ImportToEditor(t.s);
    SetEditorCombo(t.s.fields, 4, "SFS");
    // The store comes before the step, so the value is in the list although there is no next
    // record, and the end message is the only one shown.
    EditorCommand(t.s, "Update and browse next");
    EXPECT_EQ(list->Cell(7, 5), "SFS"); // Combo1(4): the required value
    EXPECT_EQ(t.messages.Texts(), QStringList{"Viimeinen kenttä."});
    EXPECT_TRUE(t.s.fields.unchanged);
    EXPECT_EQ(list->CurrentRow(), 7);
}

TEST(RowEditorCommands, NumberCheckAndContractorTypeRuleStopTheStore) {
    auto list = FixtureR();
    list->SetCell(5, 20, ""); // r6 not inspected yet: its type stays open to the contractor
    Session t(*list, lists::Contractor);
    Select(*list, 5);
    ImportToEditor(t.s);
    ASSERT_FALSE(t.s.fields.comboLocked[2]);
    // A lone blank counts as no number. The check comes before the marking, so box 16 does not get
    // "Kyllä", and selectFirstCharacterOf names the box to correct.
    SetEditorCombo(t.s.fields, 1, " ");
    EditorCommand(t.s, "Check and browse next");
    EXPECT_EQ(t.messages.Texts(), QStringList{"Laatuvaatimuksella on oltava numero tai kirjaintunnus."});
    EXPECT_EQ(t.s.fields.selectFirstCharacterOf, 1);
    EXPECT_NE(t.s.fields.combo[16], "Kyllä");
    SetEditorCombo(t.s.fields, 1, "2");
    SetEditorCombo(t.s.fields, 2, "2");
    t.messages.asked.clear();
    EditorCommand(t.s, "Update");
    EXPECT_EQ(t.messages.Texts(),
              QStringList{"Urakoitsija voi antaa vain ohjeellisia (Ty = 3) laatuvaatimuksia."});
    EXPECT_EQ(t.s.fields.selectFirstCharacterOf, 2);
    // The refused type 2 does not reach the cell, and the edit stays marked as unsaved.
    EXPECT_EQ(list->Cell(5, 3), "3");
    EXPECT_FALSE(t.s.fields.unchanged);
}

TEST(RowEditorCommands, EmptiedListAddsAtTheEndAndDuplicateStoresACopy) {
    auto list = ChangeList();
    Session t(*list);
    Select(*list, 0);
    ImportToEditor(t.s);
    for (int i = 0; i < 3; ++i)
        EditorCommand(t.s, "Delete all");
    ASSERT_EQ(list->RowCount(), 0);
    EditorCommand(t.s, "New");
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->CurrentRow(), 0);
    EXPECT_EQ(list->Cell(0, 3), "00001");
    SetEditorCombo(t.s.fields, 0, "D");
    // The changed editor makes the command ask first. After Yes the copy goes below the original
    // and is loaded as an existing record.
    t.messages.Queue(platform::MsgAnswer::Yes);
    EditorCommand(t.s, "Dublicate");
    ASSERT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->Cell(1, 0), "D");
    EXPECT_EQ(list->CurrentRow(), 1);
    EXPECT_FALSE(t.s.state.EditRowIsNew);
    // With nothing selected the copy is made from the editor's fields and added at the end.
    list->ClearSelection();
    EditorCommand(t.s, "Dublicate");
    EXPECT_EQ(list->RowCount(), 3);
    EXPECT_EQ(list->Cell(2, 0), "D");
}

TEST(RowEditorCommands, NewGoesBeforeTheRecordAndDeleteTakesItsRows) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 3); // continuation row of r3
    ImportToEditor(t.s);
    // Row 3 belongs to the record that starts in row 2, so the new row goes in at 2 and the
    // record's rows move to 3 to 5.
    EditorCommand(t.s, "New");
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(list->Cell(2, 24), "00003");
    EXPECT_EQ(list->Cell(3, 1), "1");
    EXPECT_EQ(t.s.fields.combo[0], "1100");
    EXPECT_EQ(t.s.fields.text[0], "");
    EXPECT_TRUE(t.s.state.EditRowIsNew);
    // A new record counts as changed before anything is typed, so leaving it needs the queued Yes.
    EXPECT_FALSE(t.s.fields.unchanged);
    t.messages.Queue(platform::MsgAnswer::Yes);
    EditorCommand(t.s, "PgDn");
    EXPECT_EQ(list->CurrentRow(), 3);
    EditorCommand(t.s, "Delete all"); // r3 with its two rows
    // Eight rows plus the new one, less the record's three, leave six.
    EXPECT_EQ(list->RowCount(), 6);
    EXPECT_EQ(list->Cell(3, 1), "2");
    EXPECT_EQ(t.s.fields.combo[1], "2");
}

TEST(RowEditorCommands, ContractorsCopyOfATypeOneRequirementIsTypeThree) {
    auto list = FixtureR();
    Session t(*list, lists::Contractor);
    Select(*list, 2);
    ImportToEditor(t.s);
    EditorCommand(t.s, "Delete all");
    EXPECT_EQ(t.messages.Texts().size(), 1); // refused
    EXPECT_EQ(list->RowCount(), 8);
    // The copy goes below the record's rows 2 to 4, at row 5, with its type changed to 3 and its
    // text kept.
    EditorCommand(t.s, "Dublicate");
    EXPECT_EQ(list->Cell(5, 3), "3");
    EXPECT_EQ(list->Cell(5, 2), "Muottien mittatarkkuus");
}

TEST(RowEditorCommands, BrowseDocumentAndOpenIt) {
    auto list = FixtureR();
    Session t(*list);
    Select(*list, 2);
    ImportToEditor(t.s);
    EXPECT_FALSE(t.s.fields.openDocumentEnabled);
    t.dialogs.QueueCancel();
    EditorCommand(t.s, "Browse document");
    EXPECT_TRUE(t.s.fields.unchanged);
    t.dialogs.Queue({"/tmp/ts.pdf"});
    EditorCommand(t.s, "Browse document");
    EXPECT_EQ(t.s.fields.combo[10], "/tmp/ts.pdf");
    EXPECT_TRUE(t.s.fields.openDocumentEnabled);
    EditorCommand(t.s, "Open document");
    EXPECT_EQ(t.shell.opened, QStringList{"/tmp/ts.pdf"});
    // This command is handed back for the window to carry out. Command words are matched by exact
    // case, so "update" is not "Update".
    EXPECT_EQ(EditorCommand(t.s, "Edit"), EditorCommandResult::WindowOnly);
    EXPECT_EQ(EditorCommand(t.s, "update"), EditorCommandResult::Unknown);
}

} // namespace
