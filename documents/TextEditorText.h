#pragma once
// What the text editor does to text, apart from its window: the captions of each editor mode, the
// row editor's CR LF field text as paragraphs, and writing the edited text back into a document.

#include <QString>

class QTextCursor;
class QTextDocument;

namespace documents {

// What the text editor edits: the shown text document, one of the row editor's multi-line fields, the
// contract quality plan's template for inserting into the shown document, or the requirement summary
// (shown only).
enum class TextEditorMode { ShownDocument, RowEditorField, QualityPlanTemplate, RequirementSummary };

// The window's caption without the unchanged mark; documentName for the shown document and the template.
QString TextEditorCaption(TextEditorMode mode, const QString& documentName);
// The caption of the update command ("&Tiedosto" item 0); empty for a mode without write-back.
QString UpdateCommandCaption(TextEditorMode mode, const QString& documentName);

// The document's whole content becomes the text: CR LF (and a lone CR or LF) start a new paragraph.
void SetPlainParagraphs(QTextDocument& document, const QString& text);

// Inserts the text without formatting of its own in place of the cursor's selection; CR LF (and a
// lone CR or LF) start a new paragraph. The cursor ends after the inserted text, counted as the
// document counts it (one position per paragraph end).
void InsertPlainText(QTextCursor& cursor, const QString& text);

// The target's content becomes an exact copy of the source's: every paragraph with its formats.
// The target keeps its own default font and its undo history gets the replacement as one step.
void ReplaceDocumentContent(QTextDocument& target, const QTextDocument& source);

} // namespace documents
