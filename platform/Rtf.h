#pragma once
// The text documents are kept as RTF text and edited as a QTextDocument; this is the codec between
// the two, with the plain-text views that printing and the clipboard need.
//
// The reader takes RTF from any word processor: what it does not know it skips, damaged or truncated
// input gives what could be read, and no input can make it recurse, crash or allocate beyond a small
// multiple of its length. The writer emits 7-bit RTF (Windows-1252 escapes, \uN for the rest) that
// this reader and common word processors read back.

#include <QString>
#include <QTextCharFormat>

class QTextDocument;

namespace platform {

// True when the text is RTF, i.e. it begins with "{\rtf".
bool IsRtf(const QString& text);

// Replaces the document's content with the RTF text. False with a Finnish message in error, and the
// document left as it was, when the text is not RTF at all; anything that begins as RTF is read.
// The RTF text is one QChar per byte as Windows-1252 decodes it (as the project file and FromAnsi give).
// Loading clears the document's undo history, as replacing the whole text does in an editor.
bool ReadRtf(const QString& rtf, QTextDocument& document, QString* error = nullptr);

// The document as RTF text (ASCII only, CR LF between paragraphs). Attributes a fragment leaves unset
// are taken from the document's default font, so the output states every run's font, size and style.
QString WriteRtf(const QTextDocument& document);

// The whole text without formatting, paragraphs and line breaks as CR LF, no line end after the last
// paragraph; embedded objects are left out.
QString DocumentPlainText(const QTextDocument& document);
// The same for RTF text, without building a document; a text that is not RTF is returned as it is.
QString RtfPlainText(const QString& rtf);

// The raised (positive) or lowered (negative) character offset in twips, as the text styles set it.
// The offset is stored in its own property so that it survives a change of font size exactly; the
// displayed baseline offset is derived from it for the given font size in points.
int CharacterOffset(const QTextCharFormat& format);
void SetCharacterOffset(QTextCharFormat& format, int twips, qreal pointSize);

// The format property that holds the character offset in twips.
constexpr int CharacterOffsetProperty = QTextFormat::UserProperty + 0x52;

// Deeper groups than this are read as if their braces were not there.
constexpr int MaxRtfGroupDepth = 1000;

} // namespace platform
