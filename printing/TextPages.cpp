/*
 * Turns a text document into pages in two steps that must run in this order. CalculateTextPages
 * makes plain text of the rich text, wraps it into TextDocs and gives each page a table entry with
 * its line range. PrintTextPage later reads that entry, cuts its lines out with ParseTextPage and
 * draws them. The ranges fit only the wrapped text they were counted from, so both steps must use
 * the same TextDocs.
 */
#include "printing/TextPages.h"

#include "lists/TextHelpers.h"
#include "platform/Rtf.h"
#include "printing/DocumentKind.h"
#include "printing/PageFrame.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"
#include "printing/WordWrap.h"
#include "project/ProjectData.h"

namespace printing {

QString TextDocumentTitle(int kind) {
    const int slot = TextDocumentSlotOf(kind);
    return slot > 0 ? project::TextDocumentName(slot) : QString();
}

void CalculateTextPages(PrintContext& context, TextDocs& textDocs, const project::ProjectData& project,
                        int rowsPerPage, int& page, int kind) {
    const int slot = TextDocumentSlotOf(kind);
    if (slot < 1)
        return;
    if (rowsPerPage < 1)
        rowsPerPage = 1;
    QString& text = textDocs.docs[std::size_t(slot - 1)];
    text = platform::RtfPlainText(project.richText[std::size_t(slot)]);
    // Wraps the stored copy in place, so the count below and the later drawing see the same lines.
    // The 11 points must match the font size in PrintTextPage, or the drawn lines would not have
    // the width they were wrapped to.
    InsertLineFeeds(context.printer, context.settings.PrinterFont, text, 11,
                    RoundTwips(context.geometry.PrintWidth));
    const int lines = lists::EvaluateNRows(text);
    // The front page plus the lines divided by rowsPerPage, rounded up: 50 lines at 50 a page give
    // 49 / 50 + 2 = 2 pages, 51 lines give 3. Without lines the front page alone remains.
    const int pages = lines == 0 ? 1 : (lines - 1) / rowsPerPage + 2;
    int first = 1;
    for (int j = 1; j <= pages; ++j) {
        ++page;
        PageTableEntry& e = context.table.Entry(page);
        e.PageDocument = kind;
        e.PageDocumentPages = pages;
        e.PageNumber = j;
        if (j == 1) {
            e.PageFirstRow = 0;
            e.PageLastRow = 0;
        } else {
            e.PageFirstRow = first;
            e.PageLastRow = std::min(first + rowsPerPage - 1, lines);
            first += rowsPerPage;
        }
    }
}

void PrintTextPage(PrintContext& context, Surface& target, int page, const TextDocs& textDocs,
                   const project::ProjectData& project) {
    const PageTableEntry entry = context.table.At(page);
    const int slot = TextDocumentSlotOf(entry.PageDocument);
    if (slot < 1)
        return;
    const QString title = TextDocumentTitle(entry.PageDocument);
    const QString& text = textDocs.docs[std::size_t(slot - 1)];
    if (entry.PageNumber == 1) {
        PrintFrontPage(context, target, page, title, project);
        return;
    }
    const PageGeometry& g = context.geometry;
    PrintTopHeader(context, target, page, title, project.form1);
    PrintBottomHeader(context, target, 0);
    target.SetFont(SurfaceFont{context.settings.PrinterFont, 11, false, false});

    const QString lines = ParseTextPage(text, entry.PageFirstRow, entry.PageLastRow);
    const int x = RoundTwips(g.PrintLeft);
    int y = RoundTwips(700.0 + g.PrintTop);
    const int n = lists::EvaluateNRows(lines);
    for (int i = 1; i <= n; ++i) {
        target.MoveTo(x, y);
        target.Print(lists::ParseString(lines, i, lists::CrLf));
        // The line step comes from LineHeight, not from the cursor move Print makes, and is
        // rounded each time so that y stays a whole twip.
        y = RoundTwips(g.LineHeight + y);
    }
}

QString ParseTextPage(const QString& s, int i1, int i2) {
    if (s.isEmpty())
        return QString();
    if (s.size() == 1)
        return i1 == 1 ? s : QString();
    if (i1 < 1)
        i1 = 1;
    if (i2 < i1)
        return QString();
    // The start of line i1.
    qsizetype start = 0;
    for (int line = 1; line < i1; ++line) {
        const qsizetype next = s.indexOf(lists::CrLf, start);
        if (next < 0)
            return QString();
        start = next + 2;
    }
    // The end of line i2.
    qsizetype end = start;
    for (int line = i1; line <= i2; ++line) {
        const qsizetype next = s.indexOf(lists::CrLf, end);
        if (next < 0)
            return s.mid(start);
        if (line == i2)
            return s.mid(start, next - start);
        end = next + 2;
    }
    return s.mid(start);
}

} // namespace printing
