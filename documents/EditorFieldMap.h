#pragma once
// Which list column each field of the row editor shows, by the kind of the list.

#include <QString>

#include <array>

namespace documents {

constexpr int EditorTextCount = 6;   // Text1(0..5), the multi-line fields
constexpr int EditorComboCount = 18; // Combo1(0..17), the drop-down fields

enum class EditorListKind {
    Requirements,    // "Laatuvaatimukset"
    RequirementBase, // "Laatuvaatimusten perusluettelo"
    Quantities,      // "Määräluettelo ja kustannusarvio" and "Yksikköhintaluettelo"
    Other,           // part numbering, change lists, charge chambers: column by column
};
EditorListKind EditorListKindOf(const QString& tag);
// The four kinds with headings and records, whose Combo1(0) shows the heading's code.
inline bool HasHeadings(EditorListKind kind) {
    return kind != EditorListKind::Other;
}

struct EditorFieldMap {
    EditorListKind kind = EditorListKind::Other;
    // The column each field shows, -1 for a field without one. "Rivi" and columns beyond the fields
    // are never mapped.
    std::array<int, EditorTextCount> textColumn{};
    std::array<int, EditorComboCount> comboColumn{};
    // The multi-line fields spread one line per row over the record's rows (the others stand whole in
    // the record's first row).
    std::array<bool, EditorTextCount> textSpread{};
    // The first drop-down field without a column: it and all after it are hidden.
    int firstUnusedCombo() const;
};

// columnCount counts the hidden "Rivi" column.
EditorFieldMap MakeEditorFieldMap(const QString& tag, int columnCount);

} // namespace documents
