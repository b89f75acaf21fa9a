/*
 * Checks the RTF reader, the writer and the plain text extraction against one another and against
 * fixed expectations. Documents are compared through Runs, which turns a QTextDocument into a list
 * of strings, one for each paragraph's format and one for each stretch of equally formatted text,
 * using Describe for the character attributes. A styled document makes the full round trip; short
 * RTF strings then pin down single rules for paragraphs, characters, fonts, offsets and colours.
 * Malformed and oversized input comes near the end, with the text that must still come out.
 */
#include "platform/Rtf.h"
#include "platform/AnsiText.h"
#include "support/TestSupport.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString Emoji = QString::fromUcs4(U"\U0001F600");

// What a reader of the document sees of one character: its text and its resolved attributes.
QString Describe(const QTextDocument& doc, const QTextCharFormat& f) {
    // Attributes the format leaves unset are filled in from the document's default font, so an
    // inherited family and an explicit one compare equal when they look the same.
    const QFont font = f.font().resolve(doc.defaultFont());
    // An unset colour and an explicit black are different results: "auto" against "#000000".
    const QString colour =
        f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : "auto";
    const QString back = f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().name() : "none";
    // Each single arg call fills the lowest marker still open, so the calls must stay in the order
    // of the numbers. The last call fills %9 and %10 together.
    return QStringLiteral("%1 %2pt%3%4%5%6 v%7 up%8 %9/%10")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? " b" : "")
        .arg(font.italic() ? " i" : "")
        .arg(font.underline() ? " u" : "")
        .arg(font.strikeOut() ? " s" : "")
        .arg(int(f.verticalAlignment()))
        .arg(CharacterOffset(f))
        .arg(colour, back);
}

// The document as runs of equally formatted text, with each paragraph's alignment and indents.
QStringList Runs(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        // The numbers are Qt's alignment flags: 1 left, 2 right, 4 centred, 8 justified.
        // AlignAbsolute is masked out because it is a modifier and not an alignment.
        out.append(QStringLiteral("[par a%1 l%2 r%3 f%4]")
                       .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute))
                       .arg(bf.leftMargin())
                       .arg(bf.rightMargin())
                       .arg(bf.textIndent()));
        QString text;
        QString format;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString d = Describe(doc, fragment.charFormat());
            // Text is collected until the description changes, so it does not matter how the
            // document happens to split equal text into fragments. The finished run must be stored
            // before format is overwritten.
            if (d != format && !text.isEmpty()) {
                out.append(text + " <" + format + ">");
                text.clear();
            }
            format = d;
            text += fragment.text();
        }
        // Stores the paragraph's last run, which no later change of format would flush. An empty
        // paragraph contributes only its [par] entry.
        if (!text.isEmpty())
            out.append(text + " <" + format + ">");
    }
    return out;
}

// Sets the size alone; the family comes from the document's default font.
QTextCharFormat Plain(qreal points = 8) {
    QTextCharFormat f;
    f.setFontPointSize(points);
    return f;
}

// A document with every attribute the text styles and the font dialog set.
void BuildStyledDocument(QTextDocument& doc) {
    doc.setDefaultFont(QFont("MS Sans Serif", 8));
    QTextCursor c(&doc);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    QTextCharFormat header = Plain(16);
    header.setFontWeight(QFont::Bold);
    header.setFontFamilies({"Arial"});
    c.insertText("Otsikko äöå€", header);

    c.insertBlock(QTextBlockFormat(), Plain());
    c.insertText("Tavallinen äöå€ ", Plain());
    // RTF counts font sizes in half points, so 10.5 is stored exactly, as 21.
    QTextCharFormat italic = Plain(10.5);
    italic.setFontItalic(true);
    italic.setForeground(QColor(255, 0, 0));
    c.insertText("Ω✓" + Emoji, italic);
    QTextCharFormat underline = Plain();
    underline.setFontUnderline(true);
    underline.setBackground(QColor(255, 255, 0));
    c.insertText(" alle", underline);
    QTextCharFormat strike = Plain();
    strike.setFontStrikeOut(true);
    // Explicit black, which must not come back as the automatic colour.
    strike.setForeground(QColor(0, 0, 0));
    c.insertText(" yli", strike);
    QTextCharFormat up = Plain(10);
    // 200 twips is 10 points, a raise of one full height for this 10-point text.
    SetCharacterOffset(up, 200, 10);
    c.insertText("2", up);
    QTextCharFormat sub = Plain();
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText("x", sub);
    QTextCharFormat font = Plain(12);
    font.setFontFamilies({"Käsiala"});
    // Gathers the characters that need an escape or a control word in RTF: braces, backslash, tab,
    // line separator, no-break space, soft hyphen and no-break hyphen.
    c.insertText(" {a}\\b\tc\u2028d\u00A0e\u00ADf\u2011g", font);

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLeftMargin(48);
    right.setRightMargin(24);
    // A negative first line indent hangs the first line to the left of the margin, so the sign has
    // to survive as well.
    right.setTextIndent(-24);
    c.insertBlock(right, Plain());
    c.insertText("Oikea", Plain());
    QTextBlockFormat justify;
    justify.setAlignment(Qt::AlignJustify);
    // The document ends in an empty paragraph, which is easily lost because \par closes a
    // paragraph and does not open one.
    c.insertBlock(justify, Plain(14));
}

QString ReadPlain(const QString& rtf) {
    QTextDocument doc;
    // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(ReadRtf(rtf, doc));
    return DocumentPlainText(doc);
}

} // namespace

TEST(Rtf, StyledTextRoundTrips) {
    QTextDocument original;
    BuildStyledDocument(original);
    const QString rtf = WriteRtf(original);
    // The text is 7-bit, so the project file's code page can't touch it.
    for (const QChar ch : rtf)
        ASSERT_LT(ch.unicode(), 0x80) << rtf.toStdString();
    // Characters that Windows-1252 has are written as the hex of their byte, € being 80.
    EXPECT_TRUE(rtf.contains("Otsikko \\'e4\\'f6\\'e5\\'80"));
    EXPECT_TRUE(rtf.contains("\\u937?\\u10003?\\u-10179?\\u-8704?"));

    QTextDocument read;
    read.setDefaultFont(QFont("Liberation Sans", 11)); // nothing may lean on the reader's defaults
    ASSERT_TRUE(ReadRtf(rtf, read));
    EXPECT_EQ(Runs(read), Runs(original));
    EXPECT_EQ(DocumentPlainText(read), DocumentPlainText(original));
    // The line separator is a break inside its paragraph and adds no block.
    EXPECT_EQ(read.blockCount(), 4);
    // Writing what was read gives the same RTF again.
    EXPECT_EQ(WriteRtf(read), rtf);
    EXPECT_EQ(RtfPlainText(rtf), DocumentPlainText(original));
    // A line separator and a paragraph end both become CR LF. The closing CR LF comes from the
    // empty last paragraph.
    EXPECT_EQ(DocumentPlainText(original),
              QStringLiteral("Otsikko äöå€\r\nTavallinen äöå€ Ω✓") + Emoji +
                  " alle yli2x {a}\\b\tc\r\nd\u00A0e\u00ADf\u2011g\r\nOikea\r\n");
}

TEST(Rtf, WriterEmitsExactRtf) {
    QTextDocument doc;
    doc.setDefaultFont(QFont("MS Sans Serif", 8));
    QTextCursor c(&doc);
    c.insertText("Hei ", Plain());
    QTextCharFormat bold = Plain();
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(255, 0, 0));
    c.insertText("äö€Ω", bold);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centre, Plain());
    c.insertText("{a}\\", Plain());
    // Only changes are written. \pard resets the paragraph but not the characters, so the second
    // paragraph has to turn bold and colour off itself, while \f0 and \fs16 still hold. The colour
    // table opens with an empty entry for the automatic colour, which makes red number 1.
    EXPECT_EQ(WriteRtf(doc),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 "
                             "MS Sans Serif;}}\r\n"
                             "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                             "\\pard\\f0\\fs16 Hei \\b\\cf1\\'e4\\'f6\\'80\\u937?\\par\r\n"
                             "\\pard\\qc\\b0\\cf0\\{a\\}\\\\\\par\r\n"
                             "}\r\n"));
}

TEST(Rtf, ParagraphMarksAndEmptyDocuments) {
    // \par ends a paragraph, so "a\par" is one block and a second \par adds an empty one. \line
    // breaks the line inside its block, while a backslash before a line end works as \par; the
    // last case therefore has three lines in two blocks.
    const struct {
        const char* rtf;
        int blocks;
        const char* plain;
    } cases[] = {
        {"{\\rtf1 a}", 1, "a"},
        {"{\\rtf1 a\\par}", 1, "a"},
        {"{\\rtf1 a\\par\\par}", 2, "a\r\n"},
        {"{\\rtf1 a\\par b}", 2, "a\r\nb"},
        {"{\\rtf1}", 1, ""},
        {"{\\rtf1 a\\line b\\\r\nc}", 2, "a\r\nb\r\nc"},
    };
    for (const auto& t : cases) {
        QTextDocument doc;
        ASSERT_TRUE(ReadRtf(t.rtf, doc));
        EXPECT_EQ(doc.blockCount(), t.blocks) << t.rtf;
        EXPECT_EQ(DocumentPlainText(doc), QString(t.plain)) << t.rtf;
        EXPECT_EQ(RtfPlainText(t.rtf), QString(t.plain)) << t.rtf;
        // Our own output keeps the paragraphs, a trailing empty one included.
        QTextDocument again;
        ASSERT_TRUE(ReadRtf(WriteRtf(doc), again));
        EXPECT_EQ(DocumentPlainText(again), QString(t.plain)) << t.rtf;
    }
    // The last paragraph keeps its alignment also without a closing \par.
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf("{\\rtf1\\qc keskellä}", doc));
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(Rtf, CharactersAndSkipCounts) {
    const struct {
        const char* rtf;
        QString plain;
    } cases[] = {
        {"{\\rtf1 \\'e4\\'F6\\'80\\'9e}", "äö€ž"},
        {"{\\rtf1 \\u937?\\u8364\\'80x}", "Ω€x"},
        {"{\\rtf1\\uc2 \\u937XYz}", "Ωz"},
        {"{\\rtf1\\uc0 \\u937 X}", "ΩX"},
        {"{\\rtf1 \\u937{\\b X}}", "ΩX"},              // a brace ends the skip
        {"{\\rtf1 \\u937\\'3fY}", "ΩY"},               // an escape is one skipped character
        {"{\\rtf1 {\\uc3 \\u937abc}\\u937?d}", "ΩΩd"}, // \uc is group state
        {"{\\rtf1 \\u-10179?\\u-8704?}", Emoji},
        {"{\\rtf1 \\u55357?x}", "x"}, // a lone surrogate is dropped
        {"{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\}", "a\u00A0b\u00ADc\u2011d{}\\"},
        {"{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}", "—–•‘’“”"},
        {"{\\rtf1 a\\tab b\\cell c}", "a\tb\tc"},
        {"{\\rtf1 a\\'00\\'0d\\'7f\x7f\\u0?\\u12?b}", "ab"}, // control characters never reach the text
    };
    for (const auto& t : cases)
        EXPECT_EQ(ReadPlain(t.rtf), t.plain) << t.rtf;
}

TEST(Rtf, ReadsWhatAWordProcessorWrites) {
    // The file's bytes are decoded first because the reader takes a string, in which one character
    // stands for one byte of the file.
    const QString rtf = FromAnsi(testsupport::ReadBytes(ORIVEK_FIXTURES "/rtf/word_processor.rtf"));
    ASSERT_TRUE(IsRtf(rtf));
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(rtf, doc));
    // Each table cell ends in a tab, the last one included, and the row then ends its paragraph.
    const QString expected =
        QStringLiteral("Sillan rakennussuunnitelma\r\n"
                       "Hinta 12\u00A0000 € ja kursiivi sekä alleviivattu ja yliviivattu.\r\n"
                       "Kuvan jälkeen\r\n"
                       "Koodi\tSelite\r\n"
                       "E = mc2 ja H2O, — “lainaus”\r\n"
                       "Solu 1\tSolu 2\t\r\n"
                       "Oma fontti linkki");
    EXPECT_EQ(DocumentPlainText(doc), expected);
    EXPECT_EQ(RtfPlainText(rtf), expected);

    const QStringList runs = Runs(doc);
    // v1 is superscript and v2 subscript, kept apart from the up value, which is the offset in
    // twips. The list also fixes where each format stops, since a leak would merge or split runs.
    const QStringList want = {
        "[par a4 l0 r0 f0]",
        "Sillan rakennussuunnitelma <Arial 16pt b v0 up0 auto/none>",
        "[par a1 l0 r0 f0]",
        "Hinta 12\u00A0000 € ja  <Times New Roman 12pt v0 up0 auto/none>",
        "kursiivi <Times New Roman 12pt i v0 up0 #ff0000/none>",
        " sekä  <Times New Roman 12pt v0 up0 auto/none>",
        "alleviivattu <Times New Roman 12pt u v0 up0 auto/none>",
        " ja  <Times New Roman 12pt v0 up0 auto/none>",
        "yliviivattu <Times New Roman 12pt s v0 up0 auto/none>",
        ". <Times New Roman 12pt v0 up0 auto/none>",
        "[par a1 l0 r0 f0]",
        "Kuvan jälkeen <Times New Roman 12pt v0 up0 auto/none>",
        "[par a8 l48 r24 f-24]",
        "Koodi\tSelite <Courier New 12pt v0 up0 auto/none>",
        "[par a1 l0 r0 f0]",
        "E = mc <Times New Roman 12pt v0 up0 auto/none>",
        "2 <Times New Roman 12pt v1 up0 auto/none>",
        " ja H <Times New Roman 12pt v0 up0 auto/none>",
        "2 <Times New Roman 12pt v2 up0 auto/none>",
        "O, — “lainaus” <Times New Roman 12pt v0 up0 auto/none>",
        "[par a1 l0 r0 f0]",
        "Solu 1\tSolu 2\t <Times New Roman 12pt v0 up0 auto/none>",
        "[par a1 l0 r0 f0]",
        "Oma fontti <Käsikirjoitus 12pt v0 up0 auto/none>",
        "  <Times New Roman 12pt v0 up0 auto/none>",
        "linkki <Times New Roman 12pt u v0 up0 #0000ff/none>",
    };
    EXPECT_EQ(runs, want);
}

// Word processors write a character's background as \chcbpat (LibreOffice) or \highlight; both are the
// background colour, and \chcbpat0 like \highlight0 clears it.
TEST(Rtf, CharacterBackgroundFromEitherKeyword) {
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green255\\blue0;}\\f0\\fs24 "
        "{\\chcbpat1 keltainen }{\\highlight1 merkitty}{\\chcbpat1\\chcbpat0 tavallinen}\\par}");
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(rtf, doc));
    // The two keywords must give the same format: Runs joins their texts into one entry only
    // because the descriptions are equal.
    const QStringList want = {
        "[par a1 l0 r0 f0]",
        "keltainen merkitty <Arial 12pt v0 up0 auto/#ffff00>",
        "tavallinen <Arial 12pt v0 up0 auto/none>",
    };
    EXPECT_EQ(Runs(doc), want);
}

TEST(Rtf, CharacterOffsetInTwips) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf("{\\rtf1\\fs20 a{\\up20 b}{\\dn10 c}{\\up d}}", doc));
    QList<int> offsets;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        offsets.append(CharacterOffset(it.fragment().charFormat()));
    EXPECT_EQ(offsets, QList<int>({0, 200, -100, 60}));
    const QString rtf = WriteRtf(doc);
    // Each offset replaces the one before it, so no reset is written between them.
    EXPECT_TRUE(rtf.contains("a\\up20 b\\dn10 c\\up6 d\\par")) << rtf.toStdString();
    // The displayed offset follows from the size: 10 points raised by 10 points is 100 %.
    QTextCharFormat f;
    SetCharacterOffset(f, 200, 10);
    EXPECT_DOUBLE_EQ(f.baselineOffset(), 100.0);
    // Zero removes the property instead of storing 0, so the format is again like one that was not
    // raised.
    SetCharacterOffset(f, 0, 10);
    EXPECT_FALSE(f.hasProperty(CharacterOffsetProperty));
    EXPECT_EQ(f.baselineOffset(), 0.0);
}

TEST(Rtf, TextThatIsNotRtf) {
    EXPECT_TRUE(IsRtf("{\\rtf1\\ansi}"));
    EXPECT_TRUE(IsRtf("{\\rtf"));
    // The text must start with exactly "{\rtf", in lower case and with nothing before it.
    for (const char* text : {"", "rtf", " {\\rtf1}", "{\\RTF1}", "{rtf1}", "\\rtf1"}) {
        EXPECT_FALSE(IsRtf(text)) << text;
        QTextDocument doc;
        // A refused text must leave the document as it was, so there has to be old content to
        // lose.
        doc.setPlainText("vanha");
        QString error;
        EXPECT_FALSE(ReadRtf(text, doc, &error));
        EXPECT_EQ(error, QStringLiteral("Teksti ei ole RTF-muotoinen."));
        EXPECT_EQ(doc.toPlainText(), "vanha");
        // Text that is not RTF counts as plain text already and comes back unchanged.
        EXPECT_EQ(RtfPlainText(text), QString(text));
    }
}

TEST(Rtf, HostileInputIsReadSanely) {
    // Nesting this deep would exhaust the stack of a reader that called itself once for each
    // group.
    const QString deep = "{\\rtf1 " + QString(10000, u'{') + "x" + QString(10000, u'}') + "y}";
    const QString deepBold = "{\\rtf1 " + QString(5000, u'{') + "\\b x" + QString(5000, u'}') + "y}";
    // The single closing brace ends only the innermost of the open groups, so b still belongs to
    // the picture and is dropped.
    const QString deepPict = "{\\rtf1 a{\\pict " + QString(100000, u'{') + "}b";
    const QString unclosed = "{\\rtf1 " + QString(20000, u'{') + "z";
    const struct {
        QString rtf;
        QString plain;
    } cases[] = {
        {deep, "xy"},
        {deepBold, "xy"},
        {deepPict, "a"},
        {unclosed, "z"},
        {"{\\rtf1 a}}}b{c}", "a"},
        {"{\\rtf1{\\b lihava", "lihava"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'e", "a"},
        {"{\\rtf1 a{\\*", "a"},
        {"{\\rtf1 a\\u", "a"},
        {"{\\rtf1 a\\u-99999999999999999999?b}", "ab"},
        {"{\\rtf1 a\\bin99999999999 b}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 a{\\pict\\bin3 }}}}b}", "ab"},
        {"{\\rtf1\\uc999999999 \\u937abcdefghijklmnopqrstuvwxyz}", "Ωqrstuvwxyz"},
        {"{\\rtf1 " + QString(100000, u'a') + "b}", QString(100000, u'a') + "b"},
        {"{\\rtf1 \\" + QString(5000, u'x') + "1234567890123456789 q}", "q"},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(ReadPlain(t.rtf), t.plain) << t.rtf.left(80).toStdString();
        EXPECT_EQ(RtfPlainText(t.rtf), t.plain) << t.rtf.left(80).toStdString();
    }
    // The deep bold group does not leak its state into the text after it.
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(deepBold, doc));
    // At this depth the \b has no effect although its text is kept, so x and y form one plain run.
    // The RTF names no font, so the family is the document's own.
    EXPECT_EQ(Runs(doc).last(),
              QString("xy <Times 12pt v0 up0 auto/none>").replace("Times", doc.defaultFont().family()));

    // Numbers out of range are clamped, never taken as they are.
    ASSERT_TRUE(ReadRtf("{\\rtf1\\fs999999999999999 a\\fs-5 b\\fs1 c\\li-99999999 d\\up99999999 e}", doc));
    // The sizes belong to a, b, cd and e: \li changes only the paragraph, so c and d share a
    // fragment, while the offset separates e. A negative size falls back to 12 points, and the
    // half point of \fs1 is raised to 1.
    QList<qreal> sizes;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        sizes.append(it.fragment().charFormat().fontPointSize());
    EXPECT_EQ(sizes, QList<qreal>({1638, 12, 1, 1}));
    // The indent is limited to 63360 twips, 44 inches, either way as the sign is kept; at 15 twips
    // to a pixel that is -4224.
    EXPECT_EQ(doc.begin().blockFormat().leftMargin(), -63360.0 / 15);
}

TEST(Rtf, FontTableNames) {
    // A name ends at its semicolon or at the end of its group, and nested groups such as \falt add
    // nothing to it. Of two entries with the same number the first holds. A number missing from
    // the table, or a name left empty once control characters are dropped, gives the default font.
    const struct {
        const char* rtf;
        QString family; // empty: the document's default font
    } cases[] = {
        {"{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 x}", "Arial"},
        {"{\\rtf1{\\fonttbl\\f0\\froman Times;\\f1\\fswiss Helvetica;}\\f1 x}", "Helvetica"},
        {"{\\rtf1{\\fonttbl{\\f3{\\*\\panose 0203}Times{\\*\\falt Roman} New;}}\\f3 x}", "Times New"},
        {"{\\rtf1{\\fonttbl{\\f0 K\\'e4si\\u8364?;}}\\f0 x}", "Käsi€"},
        {"{\\rtf1{\\fonttbl{\\f0 A\\u-8704?b\\u-10179?\\u-8704?;}}\\f0 x}", "Ab" + Emoji},
        {"{\\rtf1{\\fonttbl{\\f0 Eka;}{\\f0 Toka;}}\\f0 x}", "Eka"},
        {"{\\rtf1{\\fonttbl{\\f0 Eka}}\\f0 x}", "Eka"},
        {"{\\rtf1\\deff1{\\fonttbl{\\f0 Eka;}{\\f1 Toka;}} x}", "Toka"},
        {"{\\rtf1{\\fonttbl{\\f0 Eka;}}\\f7 x}", ""},
        {"{\\rtf1{\\fonttbl{\\f0 ;}}\\f0 x}", ""},
        {"{\\rtf1{\\fonttbl{\\f0 A\x7f\\tab B;}{\\f1 \x7f;}}\\f0 x}", "AB"},
        {"{\\rtf1{\\fonttbl{\\f1 \x7f;}}\\f1 x}", ""},
    };
    for (const auto& t : cases) {
        QTextDocument doc;
        ASSERT_TRUE(ReadRtf(t.rtf, doc));
        const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
        // value(0) gives an empty string when no family is set, which is how the table marks the
        // default font.
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), t.family) << t.rtf;
        // What was read is written so that it reads back the same.
        const QString rtf = WriteRtf(doc);
        QTextDocument again;
        ASSERT_TRUE(ReadRtf(rtf, again));
        EXPECT_EQ(WriteRtf(again), rtf) << t.rtf;
    }
}
