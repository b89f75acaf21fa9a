/*
 * Tests the project's text documents: switching between them, named styles, and reading and
 * writing files. In the first test one working document is shown at a time, and what is typed
 * there reaches its richText slot by a switch or an explicit store. The style and file tests use
 * bare QTextDocuments, and the file test reads back the files it wrote itself, so its steps depend
 * on their order.
 */
#include "project/TextDocuments.h"

#include "platform/Rtf.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace project;

namespace {
// Moves to the end first, so that typing into a document shown again adds to its restored text.
void Type(ProjectData& p, const QString& text) {
    QTextCursor c(&p.ShownDocument());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
}
} // namespace

TEST(TextDocuments, SwitchingKeepsEachSlotsText) {
    ProjectData p;
    UpdateTextDocuments(p, 0, 0);
    EXPECT_EQ(p.ShownDocumentName(), "Rakennussuunnitelmaselostus");
    Type(p, "Selostus ä€");
    UpdateTextDocuments(p, 0, 1);
    EXPECT_EQ(p.ShownSlot(), 2);
    EXPECT_EQ(p.ShownDocumentName(), "Koodaussuunnitelma");
    EXPECT_TRUE(p.ShownDocument().toPlainText().isEmpty());
    Type(p, "Koodaus");
    // Nothing was stored by hand before this switch back, so the two checks below show that
    // switching itself saves the document it leaves.
    UpdateTextDocuments(p, 1, 0);
    EXPECT_EQ(p.ShownDocument().toPlainText(), "Selostus ä€");
    EXPECT_EQ(platform::RtfPlainText(p.richText[2]), "Koodaus");
    // Switching never marks the project.
    EXPECT_TRUE(p.Unchanged());
    // Storing puts the working copy into its slot.
    Type(p, " 2");
    StoreRichTextDocument(p);
    EXPECT_EQ(platform::RtfPlainText(p.richText[1]), "Selostus ä€ 2");
}

TEST(TextDocuments, Styles) {
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Otsikko");
    c.select(QTextCursor::Document);
    FormatRichText(c, "Header1");
    QTextCursor at(&doc);
    // A cursor reports the format of the character before it, so position 1 reads the first
    // letter.
    at.setPosition(1);
    EXPECT_EQ(at.charFormat().fontPointSize(), 16);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(at.charFormat().fontItalic());
    c.select(QTextCursor::Document);
    // A family set by hand shows that "Normal" resets size and weight but keeps the font.
    QTextCharFormat family;
    family.setFontFamilies({"Liberation Serif"});
    c.mergeCharFormat(family);
    FormatRichText(c, "Normal");
    at.setPosition(1);
    EXPECT_EQ(at.charFormat().fontPointSize(), 8);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList(), QStringList({"Liberation Serif"}));
    // Superscript raises by the size rounded half to even, times 20.
    for (const auto& [size, offset] : {std::pair{10.0, 200}, {10.5, 200}, {11.5, 240}}) {
        // 10.5 goes down to 10 and gives 200, 11.5 goes up to 12 and gives 240; rounding halves up
        // would give 220 for 10.5.
        QTextCharFormat f;
        f.setFontPointSize(size);
        c.select(QTextCursor::Document);
        c.mergeCharFormat(f);
        FormatRichText(c, "Superscript");
        at.setPosition(1);
        EXPECT_EQ(platform::CharacterOffset(at.charFormat()), offset) << size;
    }
    // The text is still raised by 240 from the loop's last round.
    FormatRichText(c, "Subscript");
    at.setPosition(1);
    EXPECT_EQ(platform::CharacterOffset(at.charFormat()), 0);
    // An unknown name and a cancelled font dialog change nothing.
    const QString before = platform::WriteRtf(doc);
    // Style names are case-sensitive, unlike the file extensions below.
    FormatRichText(c, "header1");
    FormatRichText(c, "Custom", [] { return std::optional<FontChoice>(); });
    EXPECT_EQ(platform::WriteRtf(doc), before);
}

TEST(TextDocuments, FilesByTheirNames) {
    for (const auto& [name, rtf] :
         {std::pair{"a.rtf", true}, {"B.RtF", true}, {".rtf", false}, {"a.txt", false}, {"rtf", false}})
        EXPECT_EQ(IsRtfFileName(name), rtf) << name;

    QTemporaryDir dir;
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Rivi 1 äöå€");
    c.insertBlock();
    c.insertText("Rivi 2");
    ASSERT_TRUE(WriteRtfFile(doc, dir.filePath("x.txt")));
    // One byte per character, with € as 0x80 as in Windows-1252, and CR LF only between the
    // blocks.
    EXPECT_EQ(testsupport::ReadBytes(dir.filePath("x.txt")), QByteArray("Rivi 1 \xe4\xf6\xe5\x80\r\nRivi 2"));
    ASSERT_TRUE(WriteRtfFile(doc, dir.filePath("x.rtf")));
    EXPECT_TRUE(testsupport::ReadBytes(dir.filePath("x.rtf")).startsWith("{\\rtf1"));

    QTextDocument back;
    ASSERT_TRUE(ReadRtfFile(back, dir.filePath("x.rtf")));
    EXPECT_EQ(back.toPlainText(), "Rivi 1 äöå€\nRivi 2");
    // Plain text comes in the "Default" style.
    ASSERT_TRUE(ReadRtfFile(back, dir.filePath("x.txt")));
    // The same text once, not twice: reading replaces what the document held.
    EXPECT_EQ(back.toPlainText(), "Rivi 1 äöå€\nRivi 2");
    QTextCursor at(&back);
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontPointSize(), 8);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList(), QStringList({DefaultTextFont}));

    // A file that can't be read says why and leaves the document as it was.
    QString error;
    EXPECT_FALSE(ReadRtfFile(back, dir.filePath("puuttuu.rtf"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(back.toPlainText(), "Rivi 1 äöå€\nRivi 2");
    // The name asks for RTF but the content isn't, so the read must fail rather than fall back to
    // plain text.
    testsupport::WriteBytes(dir.filePath("ei.rtf"), "tavallista tekstiä");
    EXPECT_FALSE(ReadRtfFile(back, dir.filePath("ei.rtf"), &error));
    EXPECT_EQ(back.toPlainText(), "Rivi 1 äöå€\nRivi 2");
}
