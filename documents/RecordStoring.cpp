#include "documents/RecordStoring.h"

#include "documents/BrowseSteps.h"
#include "documents/ComboVocabulary.h"
#include "documents/RecordLoading.h"
#include "lists/HeadingStructure.h"
#include "lists/RowKinds.h"
#include "lists/RowOperations.h"
#include "lists/SelectedRow.h"
#include "lists/TextHelpers.h"

#include <algorithm>

namespace documents {

namespace {

// Whether a row's column 0 holds the code, whole text with case ignored, as the list's own search finds.
bool CodeInList(const lists::ListView& list, const QString& code) {
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.CellView(r, 0).toString().compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString StoredComboValue(const EditorFields& fields, int index) {
    const QString& value = fields.combo[index];
    return fields.items[index].contains(value) ? RemoveInfo(value) : value;
}

void PutEditorToListView(RowEditorSession& session, bool browseNext) {
    lists::ListView& list = session.List();
    RowEditorState& state = session.state;
    EditorFields& fields = session.fields;
    const EditorFieldMap& map = session.map;
    const int selected = lists::SelectedRow(list);
    if (selected < 0)
        return;
    state.EditRow = selected;
    lists::CaptionInfo info = lists::FindCaption(list, selected);
    if (state.EditRowIsNew) {
        info.ItemRow = selected;
        info.ItemLines = 1;
    }

    // Only the spread texts give the record its rows; a cleared text still leaves one.
    int lines = 0;
    for (int k = 0; k < EditorTextCount; ++k)
        if (map.textColumn[k] >= 0 && map.textSpread[k])
            lines = std::max(lines, lists::EvaluateNRows(fields.text[k]));
    const int wanted = std::max(lines, 1);

    RecordRows rows = RecordOf(info);
    int recordRow = rows.first;
    if (recordRow < 0)
        rows = {selected, 1};
    recordRow = rows.first;
    if (wanted > rows.count) {
        // The new rows take the numbers from the row they go before, and every number from there grows by
        // their count: one renumbering for all of them, as if each were inserted with its own.
        const int at = rows.first + rows.count;
        const qint64 number = lists::CurrentRowNumber(list, at);
        for (int k = rows.count; k < wanted; ++k)
            lists::AddListViewRow(list, rows.first + k, false);
        lists::UpdateRowNumbers(list, number);
    } else if (wanted < rows.count) {
        list.RemoveRows(rows.first + wanted, rows.count - wanted);
    }
    rows.count = wanted;

    // The heading code. A new record never renames the heading it lies under: its code makes the new
    // row a heading only when no row has that code yet. A blank code never blanks a heading.
    if (map.comboColumn[0] >= 0) {
        const QString code = StoredComboValue(fields, 0);
        int target = -1;
        bool headingTarget = true;
        if (!HasHeadings(map.kind) || (info.SubRow < 0 && info.MainRow < 0)) {
            target = recordRow;
            headingTarget = false;
        } else if (state.EditRowIsNew) {
            if (!lists::BlankString(code) && !CodeInList(list, code))
                target = state.EditRow;
        } else {
            target = info.SubRow >= 0 ? info.SubRow : info.MainRow;
        }
        if (target >= 0 && !(headingTarget && lists::BlankString(code)))
            list.SetCell(target, map.comboColumn[0], code);
    }

    for (int k = 1; k < EditorComboCount; ++k)
        if (map.comboColumn[k] >= 0)
            list.SetCell(recordRow, map.comboColumn[k], StoredComboValue(fields, k));
    for (int k = 0; k < EditorTextCount; ++k) {
        const int col = map.textColumn[k];
        if (col < 0)
            continue;
        if (!map.textSpread[k]) {
            list.SetCell(recordRow, col, fields.text[k]);
            continue;
        }
        // Rows past the text's last line are emptied, so a shortened text leaves nothing behind.
        for (int j = 0; j < rows.count; ++j)
            list.SetCell(recordRow + j, col, lists::ParseString(fields.text[k], j + 1, lists::CrLf));
    }

    if (browseNext) {
        const int offset = BrowseStep(list, BrowseStepCode::Requirement, session.env.messages);
        if (BrowseRow(session, offset))
            ImportToEditor(session);
    }
    fields.unchanged = true;
}

} // namespace documents
