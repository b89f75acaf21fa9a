/*
 * Fills the editor's fields from the list and moves the selection; the two are separate steps, so
 * a caller browses first and then imports. FindCaption describes the headings and the record
 * around the selected row, RecordOf turns that into a range of rows, and the field map tells which
 * column goes to which field.
 */
#include "documents/RecordLoading.h"

#include "lists/SelectedRow.h"
#include "lists/TextHelpers.h"

namespace documents {

RecordRows RecordOf(const lists::CaptionInfo& info) {
    // The narrowest range wins: a row inside an item record also lies under its headings.
    if (info.ItemRow >= 0)
        return {info.ItemRow, info.ItemLines};
    if (info.SubRow >= 0)
        return {info.SubRow, info.SubLines};
    if (info.MainRow >= 0)
        return {info.MainRow, info.MainLines};
    return {};
}

QString JoinColumn(const lists::ListView& list, const RecordRows& rows, int column) {
    QString text;
    for (int i = 0; i < rows.count; ++i) {
        // Blank rows keep their line break, so line n of the text still belongs to row n of the
        // record when it is stored.
        if (i > 0)
            text += lists::CrLf;
        text += list.CellView(rows.first + i, column).toString();
    }
    return text;
}

bool ImportToEditor(RowEditorSession& session) {
    lists::ListView& list = session.List();
    const int selected = lists::SelectedRow(list);
    if (selected < 0)
        return false;
    // From here on the editor is tied to this row, and a new record's mark is dropped.
    RowEditorState& state = session.state;
    EditorFields& fields = session.fields;
    state.EditRowIsNew = false;
    state.EditRow = selected;

    const lists::CaptionInfo info = lists::FindCaption(list, selected);
    const QString space = QStringLiteral(" ");
    fields.panels[0] = info.MainCode + space + info.MainText + space;
    fields.panels[2] = info.SubCode + space + info.SubText + space;
    const QString base = QStringLiteral("ORIVEK 2000 - ") + list.Tag();
    fields.caption =
        info.MainCode.isEmpty() ? base : base + QStringLiteral(": ") + info.MainCode + space + info.MainText;

    const EditorFieldMap& map = session.map;
    const bool structured = HasHeadings(map.kind);
    RecordRows rows = RecordOf(info);
    int recordRow = rows.first;
    // Without headings each row is a record of its own, whatever FindCaption reports.
    if (!structured) {
        rows = {selected, 1};
        recordRow = selected;
    } else if (recordRow < 0) {
        // Outside any record or heading the selected row itself is read, never row -1.
        recordRow = selected;
    }

    for (int k = 0; k < EditorComboCount; ++k) {
        const int col = map.comboColumn[k];
        if (col < 0)
            continue;
        // The code comes from the nearest heading, level 2 before level 1, the same heading
        // PutEditorToListView writes an existing record's code to.
        if (k == 0 && structured) {
            const QString code = info.SubRow >= 0    ? info.SubCode
                                 : info.MainRow >= 0 ? info.MainCode
                                                     : QString();
            SetEditorCombo(fields, 0, code);
        } else {
            SetEditorCombo(fields, k, list.Cell(recordRow, col));
        }
    }
    for (int k = 0; k < EditorTextCount; ++k) {
        const int col = map.textColumn[k];
        // The base list's other text fields have no column and keep what they show.
        if (col < 0)
            continue;
        SetEditorText(fields, k, map.textSpread[k] ? JoinColumn(list, rows, col) : list.Cell(recordRow, col));
    }

    if (map.kind == EditorListKind::Quantities)
        fields.panels[4] = info.PartText.isEmpty()
                               ? info.ItemText + space
                               : info.ItemText + QStringLiteral(": ") + info.PartText + space;
    else if (map.kind == EditorListKind::Requirements || map.kind == EditorListKind::RequirementBase)
        fields.panels[4] = info.PartText + space + info.ItemText + space;

    if (session.env.updateCaptionText)
        session.env.updateCaptionText(list);
    EnableControlsForm5(session);
    // Set after all fields are filled, so the loaded record starts with nothing to save.
    fields.unchanged = true;
    return true;
}

bool BrowseRow(RowEditorSession& session, int step) {
    lists::ListView& list = session.List();
    const int selected = lists::SelectedRow(list);
    // EditRow follows the selection even when the move is refused, and is negative when no row is
    // selected.
    session.state.EditRow = selected;
    if (selected < 0 || step == 0)
        return false;
    // The 64-bit sum can't overflow for a large step. With 10 rows, row 8 and step 3 give 11,
    // which is refused.
    const qint64 target = qint64(selected) + step;
    if (target < 0 || target >= list.RowCount())
        return false;
    list.SetSelected(selected, false);
    session.state.EditRow = int(target);
    list.SetSelected(int(target), true);
    list.SetCurrentRow(int(target));
    list.EnsureVisible(int(target));
    return true;
}

} // namespace documents
