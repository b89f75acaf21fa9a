#pragma once
// The heading index of a list or a text document: which rows count as headings, the index rows built
// from them, jumping back to a heading and the heading lines written into a text. The index window
// shows the rows; these functions only read and select.

#include "lists/ListView.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QTextDocument;

namespace lists {

// One row of the index: the source row's code (empty on a heading's continuation line), one line of
// its caption and the source row's "Rivi" key.
struct HeadingIndexRow {
    QString code;
    QString caption;
    QString key;
    bool operator==(const HeadingIndexRow&) const = default;
};

// Answers whether a text occurs in the shown text document; set, it keeps only the heading lines whose
// code and caption both occur (a heading ends at its first line that does not).
using TextFound = std::function<bool(const QString&)>;

// The heading lines of the list in row order: every row with a code, and the road-works heading, each
// followed by the capital-letter continuation lines of its caption. captionColumn is the column of the
// heading text (1 or 2); the key is the list's last column.
QVector<HeadingIndexRow> PopulateIndexWithListView(const ListView& list, int captionColumn,
                                                   const TextFound& textFound = {});

// Whether the text occurs anywhere in the document, case ignored. An empty text is never found.
bool DocumentContains(const QTextDocument& document, const QString& text);

// Selects the first row whose key (the last column) is key: the current selected row is deselected
// first and the row is scrolled into view. Gives the row, or -1 when no row has the key (nothing
// changes then).
int JumpToListViewRow(ListView& list, const QString& key);

// The text range JumpToRichTextBoxRow selects for a heading line: from the first occurrence of code,
// code + TAB + caption long, when both code and caption occur; only one found gives that one's own
// occurrence (the search selected it); neither gives nullopt.
struct TextRange {
    int start = 0;
    int length = 0;
    bool operator==(const TextRange&) const = default;
};
std::optional<TextRange> HeadingLineRange(const QTextDocument& document, const QString& code,
                                          const QString& caption);

// The heading line as it is written into a text: code, TAB, caption, LF.
QString HeadingLineText(const HeadingIndexRow& row);

// The modes of ShowIndex: go to a heading, insert headings into the first text document, choose a work
// phase, find a record of the row editor's list.
// The heading index's answer when no row was chosen.
inline const QString NoIndexChoice = QStringLiteral("-1");

enum class ShowIndexMode { GoTo, InsertHeadings, WorkPhase, RowEditorFind };

// The kind code ShowIndex hands to the index window: a work phase "8", the row editor's find "9"; going
// to and inserting headings by the tag of the control focused in the detailed-information window ("0",
// "1", or "2" and "3" for the first text document). nullopt: no index for that control.
std::optional<QString> ShowIndexKind(ShowIndexMode mode, const QString& focusedTag);

// How the index window is set up for a kind.
struct HeadingIndexSetup {
    bool known = false;        // a kind the window fills; other kinds leave it empty
    QString captionHeader;     // the second column's header; empty: keep "Työvaihe"
    int captionColumn = 1;     // the source list's caption column
    bool firstEnabled = true;  // "&Siirry kohtaan"
    bool secondEnabled = true; // "&Lisää rakennussuunnitelmaselostukseen"
    int defaultButton = -1;    // 0 or 1; -1 none
    bool multiSelect = false;
    QString firstCaption;      // empty: keep "&Siirry kohtaan"
    bool fromDocument = false; // kinds "2" and "4": only headings found in the shown document
};
// editorListTag is the tag of the list the row editor edits (kind "9"); secondLocked whether the
// control that takes the inserted lines is locked (kinds "3" and "5").
HeadingIndexSetup IndexWindowSetup(const QString& kind, const QString& editorListTag = {},
                                   bool secondLocked = false);

} // namespace lists
