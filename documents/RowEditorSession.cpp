/*
 * Holds the rules on the row editor's field values, apart from any window. BeginSession comes
 * first, because it resets the state and fields and makes the field map for the list. From then on
 * SetEditorText and SetEditorCombo clear the unchanged flag, which Title shows in the caption and
 * FormUnloadCancels reads to decide whether to ask. EnableControlsForm5 passes the shown values to
 * the project's lock rule and writes the answer back into the same fields.
 */
#include "documents/RowEditorSession.h"

#include "platform/Messages.h"
#include "project/EditorRules.h"
#include "project/ProjectData.h"

namespace documents {

QString EditorFields::Title() const {
    return project::MarkedCaption(caption, unchanged);
}

void SetEditorText(EditorFields& fields, int index, const QString& text) {
    // Setting the text already held leaves the unchanged flag alone, and an index out of range is
    // ignored.
    if (index < 0 || index >= EditorTextCount || fields.text[index] == text)
        return;
    fields.text[index] = text;
    fields.unchanged = false;
}

void SetEditorCombo(EditorFields& fields, int index, const QString& text) {
    if (index < 0 || index >= EditorComboCount || fields.combo[index] == text)
        return;
    fields.combo[index] = text;
    fields.unchanged = false;
}

void BeginSession(RowEditorSession& session, lists::ListView& list) {
    session.state = RowEditorState{};
    // Only the address is kept, so the list has to outlive its use through the session. The
    // session's env is not reset.
    session.state.EditorListView = &list;
    session.fields = EditorFields{};
    session.map = MakeEditorFieldMap(list.Tag(), list.ColumnCount());
}

void EnableControlsForm5(RowEditorSession& session) {
    using project::CommandGroup;
    using project::ControlKind;
    // The rule works on a copy of the drop-down texts, taken before the loops below change any of
    // them.
    const QStringList combos(session.fields.combo.begin(), session.fields.combo.end());
    const project::ControlStates s =
        project::EnableControlsForm5(session.env.programMode, session.Tag(), combos);
    for (const project::CommandState& c : s.commands) {
        if (c.group != CommandGroup::RowEditorFileMenu)
            continue;
        if (c.index == project::RowEditorFileItem::OpenWorkDescription)
            session.fields.openDocumentEnabled = c.enabled;
        else if (c.index == project::RowEditorFileItem::OpenReferenceFile)
            session.fields.openAttachmentEnabled = c.enabled;
    }
    for (const project::ControlState& c : s.controls) {
        const bool locked = c.state == project::LockState::Locked;
        if (c.kind == ControlKind::Text && c.index >= 0 && c.index < EditorTextCount)
            session.fields.textLocked[c.index] = locked;
        else if (c.kind == ControlKind::Combo && c.index >= 0 && c.index < EditorComboCount)
            session.fields.comboLocked[c.index] = locked;
    }
    // The setters check the index themselves, which is why this loop does not, unlike the lock
    // loop above.
    for (const project::FieldText& t : s.texts) {
        if (t.kind == ControlKind::Combo)
            SetEditorCombo(session.fields, t.index, t.text);
        else if (t.kind == ControlKind::Text)
            SetEditorText(session.fields, t.index, t.text);
    }
}

bool FormUnloadCancels(RowEditorSession& session) {
    if (session.fields.unchanged)
        return false;
    const platform::MsgAnswer answer =
        session.env.messages.Show(QStringLiteral("Tallentamattomat tiedot menetetään. Haluatko jatkaa?"),
                                  platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question, 2);
    return answer != platform::MsgAnswer::Yes;
}

} // namespace documents
