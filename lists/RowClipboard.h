#pragma once
// Cut, copy, paste and delete: whole rows in a list (a grid of TAB-separated cells on the clipboard,
// readable from spreadsheets and other programs too) and selected text in a text control.

#include "lists/EditEnv.h"
#include "lists/ListView.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lists {

enum ClipboardAction : int { CutAction = 0, CopyAction = 1, PasteAction = 2, DeleteAction = 3 };

// Inside a cell CR LF travels as the character 1 and TAB as the character 2.
QString EncodeClipCell(QString cell);
QString DecodeClipCell(QString cell);

// The rows as clipboard text: every cell but "Rivi", TAB between cells, CR after each row.
QString GridClipText(const ListView& list, const QVector<int>& rows);

struct ClipGridSize {
    int rows = 0;
    int cols = 0; // cells per row, rounded half to even
};
// The grid size of a clipboard text. Rows ended by CR LF lose their LFs; a text without any CR (from a
// Linux program) has its LFs taken as row ends. clip is changed accordingly.
ClipGridSize ClipSize(QString& clip);
// The cells of a clipboard text in text order, as written (not decoded). TAB and CR end a cell; an LF
// directly after either is skipped; the text's end ends the last cell.
QStringList ClipCells(const QString& clip);
// Cell (row, col) of a grid with cols cells per row (0-based), as written; "" past the last cell.
QString ParseClipData(const QString& clip, int row, int col, int cols);

// Cut (0), copy (1) or delete (3) the selected rows: cells but "Rivi" are emptied except on copy, the
// rows stay; the clipboard gets the rows except on delete.
void ListViewCutCopyDelSelection(ListView& list, int mode, const EditEnv& env);
// Pastes the clipboard grid as new rows above the selected row.
void PasteSelection(ListView& list, const EditEnv& env);

inline const QString InvalidPasteAreaMessage = QStringLiteral("Virheellinen alue. Liitä toiminto keskeytty.");

// The text control the text actions work on; lists/ui adapts the program's text boxes, drop-down
// boxes and rich-text boxes to it.
class TextSelectionTarget {
public:
    virtual ~TextSelectionTarget() = default;
    virtual bool Locked() const = 0;
    virtual bool HasSelection() const = 0;
    virtual QString SelectedText() const = 0;
    // Replaces the selection, or inserts at the caret when nothing is selected; the caret ends after
    // the new text with nothing selected. The rest of the text (and its formatting) stays.
    virtual void ReplaceSelection(const QString& text) = 0;
    // Selects the one character after the caret, when there is one.
    virtual void SelectNextCharacter() = 0;
};

// Cut, copy, paste or delete the selected text of the active text control (nullptr: no such control).
// A pending rich-text key (the control handled Ctrl+C, Ctrl+V or Ctrl+X itself) is only cleared.
void CutCopyPasteDelSelection(TextSelectionTarget* active, int mode, const EditEnv& env);

} // namespace lists
