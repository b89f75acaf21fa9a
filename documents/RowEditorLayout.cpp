/*
 * Works out as plain values how the row editor is set up for one list and where its fields go for
 * one window size, without touching a widget. MakeEditorLayout reads the field map and the list's
 * headers into labels, item lists and menu states, and ApplyEditorLayout copies a part of that
 * into the session's fields. BeginSession replaces those fields, so the layout has to be applied
 * after it. EditorResizeLayout stands apart from both: it is arithmetic on the window's measures
 * and keeps no state.
 */
#include "documents/RowEditorLayout.h"

#include "documents/ComboVocabulary.h"
#include "documents/RowEditorSession.h"

#include <cmath>

namespace documents {

namespace {

// Twips are whole; halves go to the even neighbour.
int Round(double value) {
    // This holds in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

} // namespace

EditorLayout MakeEditorLayout(const lists::ListView& list, const EditorFieldMap& map, int programMode,
                              const QDate& today, const lists::ListView* partNumbering) {
    EditorLayout layout;
    for (int k = 0; k < EditorTextCount; ++k) {
        // A negative column means the list has no such field. Its label stays empty and textUsed
        // stays false, which ApplyEditorLayout turns into a lock.
        if (map.textColumn[k] < 0)
            continue;
        layout.textUsed[k] = true;
        layout.textLabel[k] = list.ColumnCaption(map.textColumn[k]);
    }
    for (int k = 0; k < EditorComboCount; ++k) {
        if (map.comboColumn[k] < 0)
            continue;
        const LabelAndItems li = UpdateLabelAndComboList(list.ColumnCaption(map.comboColumn[k]), programMode,
                                                         today, partNumbering);
        layout.comboVisible[k] = true;
        layout.comboLabel[k] = li.label;
        layout.comboItems[k] = li.items;
    }
    layout.criteriaItems.fill(true);
    switch (map.kind) {
    case EditorListKind::Requirements:
        layout.fileItems = true;
        layout.checkButton = true;
        layout.findButton = true;
        layout.headingItems = true;
        break;
    // Item k browses by code k + 2, so the loop turns off codes 2, 3, 5, 6 and 16 to 19. The file
    // items and the check button keep their false defaults.
    case EditorListKind::RequirementBase:
        // Inspection state, fulfilment, attached texts and files are no criteria in the base list.
        for (int item : {0, 1, 3, 4, 14, 15, 16, 17})
            layout.criteriaItems[item] = false;
        layout.findButton = true;
        layout.headingItems = true;
        break;
    case EditorListKind::Quantities:
        layout.criteriaMenus = false;
        layout.findButton = true;
        layout.headingItems = true;
        break;
    case EditorListKind::Other:
        layout.criteriaMenus = false;
        break;
    }
    // The four captions stand in the order of EditorEditItem: New, Duplicate, NewToEnd, Delete.
    if (map.kind == EditorListKind::Requirements || map.kind == EditorListKind::RequirementBase)
        layout.editCaptions = {QStringLiteral("Lisää uusi laatuvaatimus"),
                               QStringLiteral("Kloonaa laatuvaatimus"),
                               QStringLiteral("Lisää uusi laatuvaatimus luettelon loppuun"),
                               QStringLiteral("Poista laatuvaatimus")};
    else if (map.kind == EditorListKind::Quantities)
        layout.editCaptions = {QStringLiteral("Lisää uusi työvaihe"), QStringLiteral("Kloonaa työvaihe"),
                               QStringLiteral("Lisää uusi työvaihe luettelon loppuun"),
                               QStringLiteral("Poista työvaihe")};
    else
        layout.editCaptions = {QStringLiteral("Lisää uusi rivi"), QStringLiteral("Kloonaa rivi"),
                               QStringLiteral("Lisää uusi rivi luettelon loppuun"),
                               QStringLiteral("Poista rivi")};
    return layout;
}

void ApplyEditorLayout(RowEditorSession& session, const EditorLayout& layout) {
    // Only text fields are locked from the layout; comboLocked is left as it was, and
    // EnableControlsForm5 sets it.
    for (int k = 0; k < EditorTextCount; ++k)
        session.fields.textLocked[k] = !layout.textUsed[k];
    session.fields.items = layout.comboItems;
    session.fields.openDocumentEnabled = layout.fileItems;
    session.fields.openAttachmentEnabled = layout.fileItems;
}

EditorGeometry EditorResizeLayout(const EditorResizeInput& in) {
    EditorGeometry g;
    const int W = Round(in.innerWidth);
    // H is the height left for the text fields. With the default bars an inner height of 9090
    // gives 9090 - 2475 - 255 - 360 = 6000.
    const int H = Round(in.innerHeight - in.frameHeight - in.statusBarHeight - in.toolbarHeight);
    // Below 300 twips a third, fieldHeight would turn negative. The returned geometry has both
    // placed flags false.
    if (in.outerHeight < 6000 || H / 3.0 < 300)
        return g;
    g.textsPlaced = true;
    // The two columns leave a gap of 100 twips: with W = 9000 the left one ends at 4450 and the
    // right one runs from 4550 to 9000.
    const int halfLeft = Round(W / 2.0 + 50);
    const int halfWidth = Round(W / 2.0 - 50);
    // Each third gives up 300 twips for its label. With H = 6000 the fields are 1700 high with
    // tops at 600, 2600 and 4600, and the labels stand at 360, 2350 and 4350.
    const int fieldHeight = Round(H / 3.0 - 300);
    for (int k = 0; k < EditorTextCount; ++k) {
        // Fields run row by row, so k = 3 is the right field of the second row.
        const int c = k % 2;
        const int r = k / 2;
        g.text[k] = QRect(c == 0 ? 0 : halfLeft, Round(600 + r * H / 3.0), halfWidth, fieldHeight);
    }
    const int labelRight = Round(W / 2.0 + 80);
    const int labelRow1 = Round(H / 3.0 + 350);
    const int labelRow2 = Round(2 * H / 3.0 + 350);
    g.textLabel = {QPoint(60, 360),       QPoint(labelRight, 360),
                   QPoint(60, labelRow1), QPoint(labelRight, labelRow1),
                   QPoint(60, labelRow2), QPoint(labelRight, labelRow2)};
    // The toolbar's height is not taken off here, unlike in H, so the top lies at H plus the
    // toolbar: 6360 in the example above.
    g.frame = QRect(0, Round(in.innerHeight - in.frameHeight - in.statusBarHeight), W, Round(in.frameHeight));

    const int L = Round(in.labelWidth);
    // Three pairs of label and drop-down share the width. With W = 9000 and L = 1000, F is 6000 /
    // 3 - 120 = 1880; the drop-downs start at 1120, 4120 and 7100, and the last ends at 8980.
    const int F = Round((W - 3.0 * L) / 3.0 - 120);
    // The text fields and the frame are already set at this point, so a narrow window still moves
    // those and leaves only the grid alone.
    if (F < 100)
        return g;
    g.gridPlaced = true;
    g.comboWidth = F;
    for (int k = 0; k < EditorComboCount; ++k) {
        // The column is k % 3 and the row, in ComboTop and ComboLabelTop, is k / 3; the two must
        // use the same divisor. For k = 4 that is the middle column with a top of 540.
        switch (k % 3) {
        case 0:
            g.labelLeft[k] = 60;
            g.comboLeft[k] = L + 120;
            break;
        case 1:
            g.labelLeft[k] = L + F + 180;
            g.comboLeft[k] = 2 * L + F + 240;
            break;
        default:
            g.labelLeft[k] = 2 * (L + F) + 280;
            g.comboLeft[k] = 3 * L + 2 * F + 340;
            break;
        }
    }
    return g;
}

} // namespace documents
