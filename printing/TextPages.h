#pragma once
// The three text documents (kinds 3, 6 and 8) printed as plain text in the print font at 11 points:
// wrapped once at pagination and counted into pages of a fixed number of lines, each page below the
// page header.

#include <QString>

#include <array>

namespace project {
class ProjectData;
}

namespace printing {

class Surface;
struct PrintContext;

// The wrapped plain text of text documents 1 to 3 (kinds 3, 6, 8) at indices 0 to 2, lines separated
// by CR LF; written at pagination, read when the pages are drawn.
struct TextDocs {
    std::array<QString, 3> docs;
};

// The title of text document kind 3, 6 or 8; empty for other kinds.
QString TextDocumentTitle(int kind);

// Wraps text document `kind` of the project and adds its pages after `page`, leaving `page` at the
// last entry: its front page, then pages of rowsPerPage lines (at least 1).
void CalculateTextPages(PrintContext& context, TextDocs& textDocs, const project::ProjectData& project,
                        int rowsPerPage, int& page, int kind);

// Draws page `page` of a text document.
void PrintTextPage(PrintContext& context, Surface& target, int page, const TextDocs& textDocs,
                   const project::ProjectData& project);

// Lines i1 to i2 (from 1) of the CR LF text s; to the end of the text when i2 is past its last line.
QString ParseTextPage(const QString& s, int i1, int i2);

} // namespace printing
