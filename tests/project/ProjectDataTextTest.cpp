#include "project/ProjectDataText.h"
#include "project/ProjectFile.h"

#include "ProjectSamples.h"
#include "lists/ListView.h"
#include "platform/AnsiText.h"

#include <gtest/gtest.h>

using namespace project;

namespace {

QByteArray Counted(const QString& value) {
    DataTextWriter out;
    out.Counted(value);
    return out.Take();
}

QString ReadCounted(const QByteArray& bytes) {
    DataTextReader in(bytes);
    QString value;
    EXPECT_TRUE(in.Counted(value)) << in.Error().toStdString();
    return value;
}

// The data text of a project with every list given its columns.
QByteArray TextOf(const ProjectData& p, bool forMail = false) {
    return WriteDataText(p, QStringLiteral("4.00.0017"), forMail);
}

// A section's bytes: the data text with the version line and header block cut off.
QByteArray AfterHeaderBlock(const QByteArray& text) {
    qsizetype at = text.indexOf("\r\n") + 2; // version
    for (int i = 0; i < 19; ++i)
        at = text.indexOf("\r\n", at) + 2;
    return text.mid(at);
}

} // namespace

TEST(ProjectDataText, CountedValuesAsLines) {
    const struct {
        QString value;
        QByteArray written;
        QString readBack;
    } cases[] = {
        {"a\r\nb", "2\r\na\r\nb\r\n", "a\r\nb"},
        {"", "0\r\n", ""},
        {"a\r\n", "2\r\na\r\n\r\n", "a\r\n"},
        {"äö€", "1\r\n\xE4\xF6\x80\r\n", "äö€"},
        // A lone LF ends no line for the reader and stays in its line.
        {"a\nb", "1\r\na\nb\r\n", "a\nb"},
        // A lone CR would end a line and shift every value after it; it is stored as CR LF.
        {"a\rb", "2\r\na\r\nb\r\n", "a\r\nb"},
        {"a\r", "2\r\na\r\n\r\n", "a\r\n"},
        // Characters the code page lacks, a Latin-1 control among them, are written as "?".
        {QString::fromUtf16(u"\u0085x\u015D"), "1\r\n?x?\r\n", "?x?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Counted(c.value), c.written) << c.value.toStdString();
        EXPECT_EQ(ReadCounted(c.written), c.readBack) << c.value.toStdString();
        // A list cell is written from the store as it is held, in one-byte and in two-byte rows.
        for (const QString& neighbour : {QString(), QStringLiteral("\u20AC")}) {
            lists::ListView list;
            list.SetColumns({{"A", 1}, {"B", 1}});
            list.AppendRow({c.value, neighbour});
            DataTextWriter out;
            out.Counted(list.CellView(0, 0));
            EXPECT_EQ(out.Take(), c.written) << c.value.toStdString();
        }
    }
    // The last value of a text may lack its line end; a missing line fails.
    EXPECT_EQ(ReadCounted("1\r\n\x80x"), "€x");
    EXPECT_EQ(ReadCounted("1\r\nab"), "ab");
    DataTextReader cut("1\r\n");
    QString value;
    EXPECT_FALSE(cut.Counted(value));
}

TEST(ProjectDataText, VersionHeaderBlockAndEmptySections) {
    ProjectData p;
    const QByteArray text = TextOf(p);
    // A new project's header line block is its 18 initial lines "0" to "17".
    QByteArray expected = "4.0.17\r\n18\r\n";
    for (int i = 0; i < 18; ++i)
        expected += QByteArray::number(i) + "\r\n";
    // Basic information: 14 empty text boxes, 18 empty combo boxes, three lists without columns.
    expected += "14\r\n" + QByteArray("0\r\n").repeated(14) + "18\r\n" + QByteArray("0\r\n").repeated(18);
    expected += "3\r\n0,-1\r\n0,-1\r\n0,-1\r\n";
    EXPECT_TRUE(text.startsWith(expected));
    // The charge-chamber card's ticked boxes and three empty slots end the text.
    EXPECT_TRUE(text.endsWith("2\r\n1\r\n1\r\n3\r\n 0 \r\n\r\n 0 \r\n\r\n 0 \r\n\r\n"));
    EXPECT_EQ(VersionLine("6.0.0"), "6.0.0");

    // A shorter block read from a file is written back padded with empty lines.
    p.form2.SetComboItems(Form2Combo::HeaderLineBlock, {"a"});
    EXPECT_TRUE(TextOf(p).startsWith("4.0.17\r\n18\r\na\r\n" + QByteArray("\r\n").repeated(17) + "14\r\n"));
}

TEST(ProjectDataText, ListsStoreRowsAndColumnsWithoutRivi) {
    ProjectData p;
    projecttest::GiveColumns(p);
    lists::ListView& changes = *p.form1.List(Form1List::MuutoksetSuunnittelija);
    for (int r = 0; r < 3; ++r)
        changes.AppendRow({QStringLiteral("a%1").arg(r), "", QStringLiteral("c%1").arg(r), "77777"});
    const QByteArray section = AfterHeaderBlock(TextOf(p));
    const QByteArray lists = section.mid(section.indexOf("3\r\n0,4"));
    EXPECT_TRUE(lists.startsWith("3\r\n0,4\r\n3,3\r\n1\r\na0\r\n0\r\n1\r\nc0\r\n1\r\na1\r\n0\r\n1\r\nc1\r\n"
                                 "1\r\na2\r\n0\r\n1\r\nc2\r\n0,3\r\n"))
        << lists.left(120).toStdString();

    // Reading numbers the rows 00001 on, whatever "Rivi" held.
    ProjectData back;
    projecttest::GiveColumns(back);
    DataTextReader in(TextOf(p));
    ASSERT_TRUE(ReadDataText(in, back, QString()));
    const lists::ListView& read = *back.form1.List(Form1List::MuutoksetSuunnittelija);
    ASSERT_EQ(read.RowCount(), 3);
    EXPECT_EQ(read.RowCells(0), QStringList({"a0", "", "c0", "00001"}));
    EXPECT_EQ(read.Cell(2, 3), "00003");
}

TEST(ProjectDataText, ToleranceOfCountsAndShapes) {
    ProjectData p;
    projecttest::GiveColumns(p);
    p.form1.SetText(0, "kept");
    // Sixteen text values for a window of 14, one combo value only, a list of 5 stored columns for a
    // window list of 4 and one of 2 for a window list of 3.
    QByteArray text = "1.0.0\r\n2\r\nx\r\ny\r\n";
    text += "16\r\n" + QByteArray("1\r\nt\r\n").repeated(16) + "1\r\n1\r\nk\r\n";
    text += "2\r\n1,5\r\n1\r\na\r\n1\r\nb\r\n1\r\nc\r\n1\r\nd\r\n1\r\ne\r\n1,2\r\n1\r\nf\r\n1\r\ng\r\n";
    text += "0\r\n0\r\n0\r\n"
            "0\r\n0\r\n0\r\n"
            "0\r\n0\r\n0\r\n"
            "0\r\n"
            "0\r\n";
    DataTextReader in(text);
    ASSERT_TRUE(ReadDataText(in, p, QString())) << in.Error().toStdString();
    EXPECT_EQ(p.form1.Text(13), "t");
    EXPECT_EQ(p.form1.ComboText(0), "k");
    EXPECT_EQ(p.form2.ComboItems(Form2Combo::HeaderLineBlock), QStringList({"x", "y"}));
    EXPECT_EQ(p.form1.List(0)->RowCells(0), QStringList({"a", "b", "c", "d", "00001"}));
    EXPECT_EQ(p.form1.List(1)->RowCells(0), QStringList({"f", "g", "", "00001"}));
    // The list the file does not mention keeps its rows; so do the unread check boxes.
    EXPECT_EQ(p.form4.Check(0), 1);
}

// List cells are taken from the file's bytes where they can be; each must read as its counted value.
TEST(ProjectDataText, ListCellsReadAsTheirCountedValues) {
    ProjectData p;
    projecttest::GiveColumns(p);
    const QByteArray text = "0\r\n0\r\n1\r\n2,4\r\n"
                            "2\r\na\rb\r\n"      // lines parted by a lone CR
                            "2\r\n\x80\r\nx\r\n" // a byte outside Latin-1, two lines
                            "1\r\na\nb\r\n"      // a lone LF stays in its line
                            "0\r\n"
                            "2\r\n\xE4\r\n\r\n" // Latin-1, the second line empty
                            "1\r\n\x9F\r\n"
                            "1\r\n;\r\n"
                            "1\r\n \r\n";
    DataTextReader in(text);
    ASSERT_TRUE(ReadFormFromFile(in, p.form1, QString(), 0, 100, {})) << in.Error().toStdString();
    const lists::ListView& list = *p.form1.List(0);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.RowCells(0), QStringList({"a\r\nb", "€\r\nx", "a\nb", "", "00001"}));
    EXPECT_EQ(list.RowCells(1), QStringList({"ä\r\n", "Ÿ", ";", " ", "00002"}));
}

TEST(ProjectDataText, PathRuleBothWays) {
    const QString folder = "D:\\Sillat\\";
    EXPECT_EQ(PathFromFile("{PATH}selostus.pdf", folder), "D:\\Sillat\\selostus.pdf");
    EXPECT_EQ(PathFromFile("{path}selostus.pdf", folder), "{path}selostus.pdf");
    EXPECT_EQ(PathFromFile("{PATH}selostus.pdf", ""), "{PATH}selostus.pdf");
    EXPECT_EQ(PathForMail("C:\\Docs\\selostus.pdf"), "{PATH}selostus.pdf");
    EXPECT_EQ(PathForMail("/home/u/selostus.pdf"), "{PATH}selostus.pdf");
    EXPECT_EQ(PathForMail("selostus.pdf"), "selostus.pdf");
    EXPECT_EQ(PathForMail("   "), "   ");

    ProjectData p;
    projecttest::GiveColumns(p);
    lists::ListView& reqs = *p.form2.List(Form2List::Laatuvaatimukset);
    QStringList cells(lists::RequirementListLayout::ColumnCount);
    cells[12] = "C:\\Docs\\selostus.pdf";
    // A path that spans two lines is written with the line count of what is written.
    cells[13] = "C:\\Old\r\nD:\\New\\liite.doc";
    cells[11] = "{PATH}not a file column";
    reqs.AppendRow(cells);
    const QByteArray mail = TextOf(p, true);
    EXPECT_TRUE(mail.contains("1\r\n{PATH}selostus.pdf\r\n1\r\n{PATH}liite.doc\r\n"));
    EXPECT_EQ(reqs.Cell(0, 12), "C:\\Docs\\selostus.pdf");

    ProjectData back;
    projecttest::GiveColumns(back);
    DataTextReader in(mail);
    ASSERT_TRUE(ReadDataText(in, back, "/home/u/sillat/")) << in.Error().toStdString();
    const lists::ListView& read = *back.form2.List(Form2List::Laatuvaatimukset);
    EXPECT_EQ(read.Cell(0, 12), "/home/u/sillat/selostus.pdf");
    EXPECT_EQ(read.Cell(0, 13), "/home/u/sillat/liite.doc");
    EXPECT_EQ(read.Cell(0, 11), "{PATH}not a file column");
    // Other lists are left as they are.
    EXPECT_EQ(back.form4.Check(0), 1);
}

TEST(ProjectDataText, ListRowsWrittenAsTheirCellsInEveryRowShape) {
    // One-byte rows and two-byte rows are written by separate paths; both must give each cell's counted
    // value as a single value gives it, the mail's path rule included.
    ProjectData p;
    projecttest::GiveColumns(p);
    lists::ListView& reqs = *p.form2.List(Form2List::Laatuvaatimukset);
    const int cols = reqs.ColumnCount() - 1;
    QStringList latin1(cols);
    latin1[1] = "plain äö";
    latin1[2] = "a\r\nb";
    latin1[3] = "a\rb";
    latin1[4] = QString::fromUtf16(u"x\u0085y");
    latin1[5] = "a\r";
    latin1[6] = "a longer value of many words\r\nand a second line";
    latin1[7] = "sixteen bytes ok";
    latin1[8] = QString::fromUtf16(u"a longer value, \u0091 late");
    latin1[12] = "C:\\Docs\\selostus.pdf";
    latin1[13] = "C:\\Old\r\nD:\\New\\liite.doc";
    QStringList wide = latin1;
    wide[9] = "€ 5";
    reqs.AppendRow(latin1);
    reqs.AppendRow(wide);
    reqs.AppendRow({"lyhyt", "rivi"}); // cells beyond the row read as empty
    for (const bool forMail : {false, true}) {
        DataTextWriter expected;
        expected.Pair(reqs.RowCount(), cols);
        for (int r = 0; r < reqs.RowCount(); ++r) {
            for (int c = 0; c < cols; ++c) {
                const bool path = c == lists::RequirementListLayout::WorkDescriptionFile ||
                                  c == lists::RequirementListLayout::ReferenceFile;
                expected.Counted(forMail && path ? PathForMail(reqs.Cell(r, c)) : reqs.Cell(r, c));
            }
        }
        const QByteArray want = expected.Take();
        EXPECT_TRUE(TextOf(p, forMail).contains(want)) << forMail << want.toStdString();
    }
}

TEST(ProjectDataText, TextDocumentsByTheirAnsiByteLength) {
    ProjectData p;
    p.richText[1] = "{\\rtf1 €äö\r\nrivi}";
    p.richText[3] = "x";
    const QByteArray text = TextOf(p);
    const QByteArray rtf = platform::ToAnsi(p.richText[1]);
    EXPECT_EQ(rtf.size(), 17);
    EXPECT_TRUE(text.endsWith("3\r\n 17 \r\n" + rtf + "\r\n 0 \r\n\r\n 1 \r\nx\r\n"));
    ProjectData back;
    DataTextReader in(text);
    ASSERT_TRUE(ReadDataText(in, back, QString()));
    EXPECT_EQ(back.richText[1], p.richText[1]);
    EXPECT_EQ(back.richText[2], "");
    EXPECT_EQ(back.richText[3], "x");
}

TEST(ProjectDataText, DamagedTextsFailAndLeaveTheProjectUntouched) {
    ProjectData sample;
    projecttest::FillSample(sample);
    const QByteArray good = TextOf(sample);
    const qsizetype checks = good.lastIndexOf("2\r\n0\r\n1\r\n3\r\n");
    ASSERT_GT(checks, 0);
    const auto replaced = [&](qsizetype at, qsizetype length, const QByteArray& with) {
        QByteArray b = good;
        return b.replace(at, length, with);
    };
    const qsizetype form1Lists = good.indexOf("3\r\n3,4\r\n");
    ASSERT_GT(form1Lists, 0);
    ASSERT_GT(good.lastIndexOf(" 15 \r\n"), 0);
    ASSERT_GT(good.indexOf("14\r\n2\r\nRivi"), 0);
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"truncated", good.left(good.size() / 2)},
        {"empty", QByteArray()},
        {"a word for a count", replaced(good.indexOf("18\r\n"), 2, "xx")},
        {"a list the window lacks", replaced(form1Lists, 1, "4")},
        {"a row count past the end", replaced(form1Lists + 3, 1, "2000000000")},
        {"negative rows", replaced(form1Lists + 3, 1, "-3")},
        {"a third check box", replaced(checks, 1, "3")},
        {"a check value of 7", replaced(checks + 3, 1, "7")},
        {"a fourth text document", replaced(checks + 9, 1, "4")},
        {"a text document past the end", replaced(good.lastIndexOf(" 15 \r\n") + 1, 2, "99999")},
        {"a negative line count", replaced(good.indexOf("14\r\n2\r\nRivi") + 4, 1, "-1")},
    };
    for (const auto& c : cases) {
        ProjectData target;
        projecttest::GiveColumns(target);
        target.form1.SetText(0, "before");
        target.form1.List(0)->AppendRow({"r", "", "", "", "00001"});
        QByteArray file;
        ASSERT_TRUE(projecttest::PackTextAndPictures(c.text, target.form1, file));
        QString error;
        EXPECT_FALSE(ReadRqBytes(target, file, QString(), false, {}, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(target.form1.Text(0), "before") << c.what;
        EXPECT_EQ(target.form1.List(0)->RowCount(), 1) << c.what;
        EXPECT_EQ(target.richText[1], "") << c.what;
    }
}
