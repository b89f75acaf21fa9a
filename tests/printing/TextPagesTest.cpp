/*
 * Checks how the text documents of a project are split into pages and printed. CalculateTextPages
 * turns the stored text, plain or RTF, into plain lines kept in a TextDocs and writes row ranges
 * to the page table; PrintTextPage then prints one page from both, so pagination has to run first.
 * Page 1 is a title page without text rows, and the text starts on page 2. ParseTextPage cuts the
 * lines of one page out of a text.
 */
#include "PrinterFixture.h"

#include "printing/DocumentKind.h"
#include "printing/Pagination.h"
#include "printing/TextPages.h"

#include <gtest/gtest.h>

using namespace printing;
using printingtest::FindText;

namespace {

class TextPagesTest : public printingtest::PrinterFixture {
protected:
    // Leaves the plain text in docs and the ranges in the table for the caller to inspect or
    // print, and returns the page count with the title page included.
    int Paginate(int kind, const QString& text) {
        project.richText[std::size_t(TextDocumentSlotOf(kind))] = text;
        table.Clear();
        int page = 0;
        CalculateTextPages(context, docs, project, TextRowsPerPage(context), page, kind);
        return page;
    }
    // Puts breaks only between lines, so n is the exact line count and 0 gives an empty text.
    static QString Lines(int n) {
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines.append(QStringLiteral("Rivi %1").arg(i));
        return lines.join(QStringLiteral("\r\n"));
    }
    TextDocs docs;
};

} // namespace

TEST_F(TextPagesTest, LinesCountIntoPagesOfFiftyThree) {
    ASSERT_EQ(TextRowsPerPage(context), 53);
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {53, 2}, {54, 3}, {106, 3}, {107, 4}};
    for (const auto& [lines, pages] : cases) {
        SCOPED_TRACE(lines);
        EXPECT_EQ(Paginate(DocumentKind::Koodaussuunnitelma, Lines(lines)), pages);
        for (const PageTableEntry& e : Entries()) {
            EXPECT_EQ(e.PageDocument, DocumentKind::Koodaussuunnitelma);
            EXPECT_EQ(e.PageDocumentPages, pages);
        }
    }
    // These are the pages of the last case: 107 lines fill 53 + 53 and leave one for page 4. The
    // title page has the row range 0 to 0.
    EXPECT_EQ(Entries(), (std::vector<PageTableEntry>{
                             {6, 0, 0, 4, 1}, {6, 1, 53, 4, 2}, {6, 54, 106, 4, 3}, {6, 107, 107, 4, 4}}));
    EXPECT_EQ(docs.docs[1], Lines(107));
    // Pages of at least one line whatever the caller asks.
    table.Clear();
    int page = 0;
    // With 0 rows a page raised to 1, the 107 lines take a page each, and the title page makes
    // 108.
    CalculateTextPages(context, docs, project, 0, page, DocumentKind::Koodaussuunnitelma);
    EXPECT_EQ(page, 108);
}

TEST_F(TextPagesTest, PagesPrintThePlainTextBelowTheHeader) {
    // Bold RTF prints plain; a final line break prints no empty line.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 \\b Otsikko\\b0\\par "
                                       "toinen rivi\\par }");
    EXPECT_EQ(Paginate(DocumentKind::Rakennussuunnitelmaselostus, rtf), 2);
    EXPECT_EQ(docs.docs[0], "Otsikko\r\ntoinen rivi");
    EXPECT_EQ(table.At(2).PageLastRow, 2);
    PrintTextPage(context, printer, 2, docs, project);
    const auto first = FindText(printer, "Otsikko");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 1400);
    EXPECT_EQ(first->y, 1500);
    // The RTF asks for bold and a larger size, yet the line prints in the printer font at 11, not
    // bold.
    EXPECT_EQ(first->font, (SurfaceFont{settings.PrinterFont, 11, false, false}));
    EXPECT_EQ(FindText(printer, "toinen rivi")->y, 1764);
    EXPECT_TRUE(FindText(printer, "Rakennussuunnitelmaselostus"));
    EXPECT_TRUE(FindText(printer, "Sivu 2 (2)"));
    EXPECT_TRUE(FindText(printer, "ORIVEK 2006"));

    // Without this the heading drawn on page 2 would still be found in the last check.
    printer.ClearOps();
    PrintTextPage(context, printer, 1, docs, project);
    const auto title = FindText(printer, "Rakennussuunnitelmaselostus");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->y, 3699);
    EXPECT_FALSE(FindText(printer, "Otsikko"));
}

TEST(ParseTextPage, LinesOfAPage) {
    struct Case {
        const char* text;
        int first;
        int last;
        const char* expected;
    };
    const Case cases[] = {
        {"", 1, 1, ""},
        {"x", 1, 1, "x"},
        {"x", 2, 2, ""},
        {"ab\r\ncd\r\nef", 1, 1, "ab"},
        {"ab\r\ncd\r\nef", 2, 3, "cd\r\nef"},
        {"ab\r\ncd\r\nef", 2, 9, "cd\r\nef"},
        {"ab\r\n\r\nef", 2, 2, ""},
        {"ab\r\n\r\nef", 1, 2, "ab\r\n"},
        {"ab\r\ncd", 4, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.first) + "-" + std::to_string(c.last));
        EXPECT_EQ(ParseTextPage(QString::fromUtf8(c.text), c.first, c.last), QString::fromUtf8(c.expected));
    }
}
