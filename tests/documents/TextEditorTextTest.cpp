/*
 * Checks the captions and document edits behind a text editor: plain text put into a QTextDocument
 * and read back, insertion at the caret, and the copying of a whole document. Line ends need the
 * most care, since field text uses CR LF while a document counts a paragraph end as one position.
 */
#include "documents/TextEditorText.h"

#include "platform/Rtf.h"
#include "project/TextDocuments.h"
#include "support/TestSupport.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace documents;

namespace {

// The block after the last one is invalid, which ends the walk.
QStringList Paragraphs(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out.append(b.text());
    return out;
}

// A centred heading, a raised run, an empty paragraph and a list paragraph.
void FillStyled(QTextDocument& doc) {
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText("Otsikko");
    c.select(QTextCursor::BlockUnderCursor);
    project::FormatRichText(c, "Header1");
    c.clearSelection();
    c.movePosition(QTextCursor::End);
    // The default format is passed because a plain insertBlock would carry the centring over to
    // this paragraph.
    c.insertBlock(QTextBlockFormat());
    c.insertText("m2 ja ");
    c.insertText("3");
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    project::FormatRichText(c, "Superscript");
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertBlock();
    c.insertText("loppu ä€");
}

} // namespace

// The document's name appears in the window caption for a shown document and a template; the other
// two modes have fixed captions.
TEST(TextEditorText, CaptionsByMode) {
    struct Case {
        TextEditorMode mode;
        const char* caption;
        const char* update;
    } cases[] = {
        {TextEditorMode::ShownDocument, "ORIVEK 2006 (Koodaussuunnitelma)", "Päivitä Koodaussuunnitelma"},
        {TextEditorMode::RowEditorField, "ORIVEK 2006 (Tekstieditori)", "Päivitä teksti"},
        {TextEditorMode::QualityPlanTemplate, "ORIVEK 2006 (Koodaussuunnitelma)", "Lisää asiakirjaan"},
        {TextEditorMode::RequirementSummary, "ORIVEK 2006 (Laatuvaatimusten yhteenveto)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(TextEditorCaption(c.mode, "Koodaussuunnitelma"), QString::fromUtf8(c.caption));
        EXPECT_EQ(UpdateCommandCaption(c.mode, "Koodaussuunnitelma"), QString::fromUtf8(c.update));
    }
}

TEST(TextEditorText, FieldTextComesBackWithItsLineEnds) {
    // A text that begins and ends with a line end needs empty outer paragraphs: "\r\nyksi\r\n"
    // becomes three, or it would not come back equal.
    for (const QString& text : {QString("a\r\nb\r\n\r\nc"), QString(), QString("\r\nyksi\r\n")}) {
        QTextDocument doc;
        SetPlainParagraphs(doc, text);
        EXPECT_EQ(platform::DocumentPlainText(doc), text);
    }
    QTextDocument doc;
    SetPlainParagraphs(doc, "x\ny\rz");
    EXPECT_EQ(Paragraphs(doc), QStringList({"x", "y", "z"}));
}

TEST(TextEditorText, InsertedTextLeavesTheCaretAfterItAsTheDocumentCounts) {
    QTextDocument doc;
    SetPlainParagraphs(doc, "XY");
    QTextCursor c(&doc);
    c.setPosition(1);
    InsertPlainText(c, "AB\r\nCD");
    // Counting the string's characters would give 7, as CR LF is two of them. The second insertion
    // starts at this caret, so a wrong position would break up "CDAB".
    EXPECT_EQ(c.position(), 6); // "AB", a paragraph end, "CD" after position 1
    InsertPlainText(c, "AB\r\nCD");
    EXPECT_EQ(Paragraphs(doc), QStringList({"XAB", "CDAB", "CDY"}));
    // A selection is replaced.
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    InsertPlainText(c, "Q");
    EXPECT_EQ(Paragraphs(doc).first(), "Q");
    EXPECT_FALSE(c.hasSelection());
}

TEST(TextEditorText, ReplacedContentIsAnExactCopy) {
    QTextDocument source;
    FillStyled(source);
    QTextDocument target;
    SetPlainParagraphs(target, "vanha\r\nteksti");
    // The old content is made bold so that formatting left behind would show in the RTF
    // comparison.
    QTextCursor bold(&target);
    bold.select(QTextCursor::Document);
    project::FormatRichText(bold, "Bold");

    ReplaceDocumentContent(target, source);
    EXPECT_EQ(platform::WriteRtf(target), platform::WriteRtf(source));
    EXPECT_EQ(Paragraphs(target), Paragraphs(source));
    EXPECT_EQ(target.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);

    // An empty source empties the target.
    QTextDocument empty;
    ReplaceDocumentContent(target, empty);
    EXPECT_TRUE(target.isEmpty());
}
