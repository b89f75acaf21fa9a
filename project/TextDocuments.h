#pragma once
// The three text documents of a project: their RTF slots, the working copy that the detailed-
// information window shows and the user types into, switching the shown document, the named text
// styles and reading and writing a document from and to an RTF or plain text file.

#include "project/ProjectData.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QTextCursor;
class QTextDocument;

namespace project {

// The font of the "Default" style and of plain text read from a file.
inline const QString DefaultTextFont = QStringLiteral("Liberation Sans");

// Copies the working copy back into the slot it came from.
void StoreRichTextDocument(ProjectData& project);

// Makes slot (1 to 3) the working copy, replacing what it held, without storing that anywhere.
void LoadShownDocument(ProjectData& project, int slot);

// Switches the project's shown document: the working copy goes into slot previous + 1, slot shown + 1
// becomes the working copy (both 0 to 2). Neither marks the project changed.
void UpdateTextDocuments(ProjectData& project, int previous, int shown);

// What the "Custom" style takes from the font dialog.
struct FontChoice {
    QFont font;
    std::optional<QColor> color;
};

// Applies a named style ("Default", "Normal", "Header1", "Header2", "Bold", "Italic", "Underline",
// "Superscript", "Subscript", "Custom") to the cursor's selection; another name changes nothing. For
// "Custom" chooseFont asks the user; nullopt (cancelled) changes nothing.
void FormatRichText(QTextCursor& cursor, const QString& style,
                    const std::function<std::optional<FontChoice>()>& chooseFont = {});

// Whether a file name is read and written as RTF: longer than four characters and ending in ".rtf",
// in any case.
bool IsRtfFileName(const QString& fileName);

// Reads a file into the document, replacing its content: RTF by the name, else plain text in the
// "Default" style. False with a Finnish reason, the document as it was, when the file can't be read.
bool ReadRtfFile(QTextDocument& document, const QString& fileName, QString* error = nullptr);
// Writes the whole document as RTF or plain text (Windows-1252, CR LF) by the name, atomically.
bool WriteRtfFile(const QTextDocument& document, const QString& fileName, QString* error = nullptr);

} // namespace project
