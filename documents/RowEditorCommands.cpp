/*
 * Carries out the row editor's commands on the session's fields and list. EditorCommand picks the
 * action by its key; storing passes the number and type checks before PutEditorToListView, while
 * adding and deleting change the list's rows first and then bring the fields in line. The selected
 * row ties the steps together, since storing and loading both start from it, so each row operation
 * must leave the right row selected.
 */
#include "documents/RowEditorCommands.h"

#include "documents/BrowseSteps.h"
#include "documents/RecordLoading.h"
#include "documents/RecordStoring.h"
#include "lists/HeadingStructure.h"
#include "lists/ListFormatting.h"
#include "lists/ListLayouts.h"
#include "lists/RowOperations.h"
#include "lists/SelectedRow.h"
#include "lists/TextHelpers.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "project/EditorRules.h"

#include <algorithm>

namespace documents {

namespace {

namespace Combo = project::RowEditorCombo;

bool IsRequirementList(const RowEditorSession& session) {
    return session.Tag() == lists::DocumentKindTag::RequirementList;
}

void Inform(RowEditorSession& session, const QString& text) {
    session.env.messages.Show(text, platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

// Stores the record once the checks allow it.
void Store(RowEditorSession& session, bool browseNext) {
    // The number check comes first and ends the test when it fails, so at most one message is
    // shown.
    if (!NumberCheck(session) || ContractorTypeRefuses(session))
        return;
    PutEditorToListView(session, browseNext);
}

void Browse(RowEditorSession& session, int step) {
    BrowseEditorRow(session, step);
}

void ChooseFile(RowEditorSession& session, int comboIndex) {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Open;
    request.filter = QStringLiteral("Kaikki tiedostot (*)");
    const auto names = session.env.fileDialogs.GetFileNames(request);
    // A cancelled dialog or an empty name leaves the field as it was.
    if (names && !names->isEmpty() && !names->first().isEmpty())
        SetEditorCombo(session.fields, comboIndex, names->first());
    EnableControlsForm5(session);
}

void OpenFile(RowEditorSession& session, int comboIndex) {
    QString error;
    if (!session.env.shell.OpenDocument(session.fields.combo[comboIndex], &error))
        session.env.messages.Show(error, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

// Only the first character counts: "12" matches, while an empty text or one with a leading space
// doesn't.
bool StartsWithOneOrTwo(const QString& text) {
    return text.startsWith(u'1') || text.startsWith(u'2');
}

} // namespace

bool NumberCheck(RowEditorSession& session) {
    // Lists other than the requirement list pass without a number.
    if (!IsRequirementList(session) || !lists::BlankString(session.fields.combo[Combo::Number]))
        return true;
    Inform(session, QStringLiteral("Laatuvaatimuksella on oltava numero tai kirjaintunnus."));
    session.fields.selectFirstCharacterOf = Combo::Number;
    return false;
}

bool ContractorTypeRefuses(RowEditorSession& session) {
    // A locked type field is not judged, so a contractor can still store the other fields of such
    // a record.
    if (session.fields.comboLocked[Combo::Type] || !IsRequirementList(session) ||
        session.env.programMode != lists::Contractor)
        return false;
    if (!StartsWithOneOrTwo(session.fields.combo[Combo::Type]))
        return false;
    Inform(session, QStringLiteral("Urakoitsija voi antaa vain ohjeellisia (Ty = 3) laatuvaatimuksia."));
    session.fields.selectFirstCharacterOf = Combo::Type;
    return true;
}

EditorCommandResult EditorCommand(RowEditorSession& session, const QString& key) {
    using R = EditorCommandResult;
    if (key == u"Update") {
        Store(session, false);
    } else if (key == u"Update and browse next") {
        Store(session, true);
    } else if (key == u"Check and browse next") {
        if (!IsRequirementList(session) || session.env.programMode == lists::Designer)
            return R::Done;
        // The checks run before the field is set, so a refusal leaves the old answer showing.
        if (!NumberCheck(session) || ContractorTypeRefuses(session))
            return R::Done;
        SetEditorCombo(session.fields, Combo::Fulfils, QStringLiteral("Kyllä"));
        PutEditorToListView(session, true);
    } else if (key == u"PgUp") {
        Browse(session, -BrowseStepCode::Requirement);
    } else if (key == u"PgDn") {
        Browse(session, BrowseStepCode::Requirement);
    } else if (key == u"New") {
        // A cancelled save question leaves both the list and the fields alone.
        if (!FormUnloadCancels(session))
            AddEditorRow(session, false, false);
    } else if (key == u"Dublicate") {
        if (FormUnloadCancels(session))
            return R::Done;
        AddEditorRow(session, false, true);
        // The copy is stored at once, while EditRowIsNew is still true, so that it counts as one
        // fresh row and grows to the lines of its texts.
        PutEditorToListView(session, false);
        // From now on the copy is an existing record. With the mark left on, storing a three-line
        // copy again would count it as one row and add two more.
        session.state.EditRowIsNew = false;
    } else if (key == u"New to end") {
        if (!FormUnloadCancels(session))
            AddEditorRow(session, true, false);
    } else if (key == u"Delete all") {
        DeleteEditorRow(session);
    } else if (key == u"Browse document") {
        ChooseFile(session, Combo::WorkDescriptionFile);
    } else if (key == u"Browse attachment") {
        ChooseFile(session, Combo::ReferenceFile);
    } else if (key == u"Open document") {
        OpenFile(session, Combo::WorkDescriptionFile);
    } else if (key == u"Open attachment") {
        OpenFile(session, Combo::ReferenceFile);
    } else if (key == u"Find") {
        if (FormUnloadCancels(session))
            return R::Done;
        if (session.env.showIndex)
            session.env.showIndex(session.List());
        // The selected row may be another one after the index, so its record is loaded anew.
        ImportToEditor(session);
    } else if (key == u"Close" || key == u"Cut" || key == u"Copy" || key == u"Paste" || key == u"Del" ||
               key == u"Edit" || key == u"Select all") {
        // Nothing has been done for these keys; the caller has to act on the result.
        return R::WindowOnly;
    } else {
        return R::Unknown;
    }
    return R::Done;
}

void AddEditorRow(RowEditorSession& session, bool atEnd, bool duplicate) {
    lists::ListView& list = session.List();
    EditorFields& fields = session.fields;
    // Left empty, the buffer clears the fields for a new record; filled, it gives a duplicate the
    // values shown before the row was added.
    EditorFields buffer;
    if (duplicate)
        buffer = fields;

    int row = lists::SelectedRow(list);
    // With no row selected (the list was emptied) the new record goes to the end.
    if (row < 0) {
        row = list.RowCount();
    } else {
        list.SetSelected(row, false);
        if (atEnd) {
            row = list.RowCount();
        } else {
            const lists::CaptionInfo info = lists::FindCaption(list, row);
            // A new record goes before the whole record, not into its middle: with a record on
            // rows 5 to 7 and row 6 selected, it goes to row 5.
            if (info.ItemRow >= 0)
                row = info.ItemRow;
            // A duplicate goes after the last row instead, row 8 in the same case. Without an item
            // record it goes past the rows of the nearest heading, and without that just below the
            // selected row.
            if (duplicate) {
                if (info.ItemRow >= 0)
                    row = info.ItemRow + info.ItemLines;
                else if (info.SubRow >= 0)
                    row = info.SubRow + info.SubLines;
                else if (info.MainRow >= 0)
                    row = info.MainRow + info.MainLines;
                else
                    row = row + 1;
            }
        }
    }
    row = std::min(row, list.RowCount());
    lists::AddListViewRow(list, row, false);
    // Row numbers start from 1 while row indexes start from 0, so a row added at index 5 passes 6.
    lists::UpdateRowNumbers(list, qint64(row) + 1);
    // The new row must be the selected one, because PutEditorToListView stores into the selected
    // row.
    list.SelectOnly(row);
    list.SetCurrentRow(row);
    list.EnsureVisible(row);
    if (session.env.updateCaptionText)
        session.env.updateCaptionText(list);

    // In the four lists with headings the Littera code stays for the new record.
    const int first = HasHeadings(session.map.kind) ? 1 : 0;
    for (int k = first; k < EditorComboCount; ++k)
        SetEditorCombo(fields, k, buffer.combo[k]);
    for (int k = 0; k < EditorTextCount; ++k)
        SetEditorText(fields, k, buffer.text[k]);
    const bool requirementLists = session.map.kind == EditorListKind::Requirements ||
                                  session.map.kind == EditorListKind::RequirementBase;
    // A contractor's copy of a type 1 or 2 requirement becomes type 3, which ContractorTypeRefuses
    // lets through.
    if (session.env.programMode == lists::Contractor && requirementLists &&
        StartsWithOneOrTwo(fields.combo[Combo::Type]))
        SetEditorCombo(fields, Combo::Type, QStringLiteral("3"));
    EnableControlsForm5(session);
    session.state.EditRow = row;
    // PutEditorToListView reads this mark to treat the row as a record of one row and to leave the
    // code of the heading above it alone.
    session.state.EditRowIsNew = true;
}

void DeleteEditorRow(RowEditorSession& session) {
    lists::ListView& list = session.List();
    // The type alone decides here; unlike in ContractorTypeRefuses, a locked field makes no
    // difference.
    if (IsRequirementList(session) && session.env.programMode == lists::Contractor &&
        StartsWithOneOrTwo(session.fields.combo[Combo::Type])) {
        lists::ShowDeny(session.env.programMode, session.env.messages);
        return;
    }
    const int row = lists::SelectedRow(list);
    if (row < 0)
        return;
    const lists::CaptionInfo info = lists::FindCaption(list, row);
    // Outside an item record only the selected row goes, so deleting a heading row leaves the rows
    // under it.
    const int first = info.ItemRow >= 0 ? info.ItemRow : row;
    const int count = info.ItemRow >= 0 ? info.ItemLines : 1;
    list.RemoveRows(first, count);
    // An emptied list has no row to select or load.
    if (list.RowCount() == 0)
        return;
    // The row that moved up into the gap is selected, or the last row when the end was deleted:
    // removing rows 8 and 9 of 10 selects row 7.
    const int next = std::min(first, list.RowCount() - 1);
    list.SelectOnly(next);
    list.SetCurrentRow(next);
    // Formatting comes before the import, so the fields are read from the list in its formatted
    // state.
    if (session.env.format.AutoFormat)
        lists::FormatListView(list, session.env.format.BlankLines, 0);
    ImportToEditor(session);
    if (session.env.updateCaptionText)
        session.env.updateCaptionText(list);
    EnableControlsForm5(session);
}

} // namespace documents
