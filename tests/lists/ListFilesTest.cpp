#include "lists/ListFiles.h"
#include "ListTestSupport.h"
#include "platform/AnsiText.h"
#include "support/ScriptedServices.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// "äöåÄÖÅ€" in Windows-1252.
const QByteArray Letters("\xE4\xF6\xE5\xC4\xD6\xC5\x80");
const QString LettersText = QStringLiteral("äöåÄÖÅ€");

class ListFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }

    // Every caption and cell of the list, rows as ";"-joined lines, for comparing whole lists.
    static QStringList Dump(const ListView& list) {
        QStringList out;
        QStringList captions;
        for (const ColumnHeader& h : list.Columns())
            captions.append(h.caption + QLatin1Char('/') + QString::number(h.width));
        out.append(captions.join(u'|'));
        for (int r = 0; r < list.RowCount(); ++r)
            out.append(list.RowCells(r).join(u'|'));
        return out;
    }
};

TEST_F(ListFiles, ReadsCaptionsRowsAndRowNumbersFromWindows1252) {
    const QString path = Write(QStringLiteral("a.rq2"), "Nro;Teksti " + Letters +
                                                            ";Ty\r\n"
                                                            "1;Lujuus " +
                                                            Letters +
                                                            ";2\r\n"
                                                            "2;lyhyt\r\n"
                                                            "\r\n"
                                                            "3;a;b;yli;ylim\xE4\xE4r\xE4inen\r\n"
                                                            "\x80;;\r\n");
    ListView list;
    ListFileError error;
    ASSERT_TRUE(ReadListFile(list, path, &error)) << error.text.toStdString();

    ASSERT_EQ(list.ColumnCount(), 4);
    const QStringList captions = {"Nro", "Teksti " + LettersText, "Ty", "Rivi"};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(list.ColumnCaption(c), captions[c]);
        EXPECT_EQ(list.ColumnWidth(c), CaptionColumnWidth(captions[c]));
        EXPECT_GT(list.ColumnWidth(c), 200);
    }
    EXPECT_EQ(list.ColumnCaption(3), "Rivi");
    EXPECT_EQ(list.ColumnWidth(3), 0);

    ASSERT_EQ(list.RowCount(), 5);
    EXPECT_EQ(list.RowCells(0), QStringList({"1", "Lujuus " + LettersText, "2", "00001"}));
    EXPECT_EQ(list.RowCells(1), QStringList({"2", "lyhyt", "", "00002"})); // missing fields empty
    EXPECT_EQ(list.RowCells(2), QStringList({"", "", "", "00003"}));       // an empty line is a row
    EXPECT_EQ(list.RowCells(3), QStringList({"3", "a", "b", "00004"}));    // extra fields dropped
    EXPECT_EQ(list.RowCells(4), QStringList({"€", "", "", "00005"}));      // empty fields
}

TEST_F(ListFiles, WidthsComeFromTheGivenFont) {
    const QString path = Write(QStringLiteral("w.csv"), "Lyhyt;Paljon pidempi otsikko\r\n");
    QFont big;
    big.setPixelSize(40);
    ListView list;
    ASSERT_TRUE(ReadListFile(list, path, nullptr, big));
    EXPECT_EQ(list.ColumnWidth(0), QFontMetrics(big).horizontalAdvance(QStringLiteral("Lyhyt")) * 15 + 200);
    EXPECT_GT(list.ColumnWidth(1), list.ColumnWidth(0));
}

TEST_F(ListFiles, EveryKindOfLineEndReadsTheSame) {
    // CR LF, CR alone, LF alone (files from Linux programs), mixed, and a last line without an end.
    const QList<QByteArray> files = {
        "A;B\r\n1;x\r\n2;y\r\n", "A;B\r1;x\r2;y\r",   "A;B\n1;x\n2;y\n",
        "A;B\r\n1;x\n2;y\r",     "A;B\r\n1;x\r\n2;y",
    };
    for (const QByteArray& bytes : files) {
        ListView list;
        ASSERT_TRUE(ReadListFile(list, Write(QStringLiteral("e.csv"), bytes), nullptr))
            << bytes.toStdString();
        EXPECT_EQ(Column(list, 0), QStringList({"1", "2"})) << bytes.toStdString();
        EXPECT_EQ(Column(list, 1), QStringList({"x", "y"})) << bytes.toStdString();
    }
    // LF CR is two line ends: an empty row between.
    ListView list;
    ASSERT_TRUE(ReadListFile(list, Write(QStringLiteral("f.csv"), "A\n\r1\r\n"), nullptr));
    EXPECT_EQ(Column(list, 0), QStringList({"", "1"}));
}

TEST_F(ListFiles, CaptionLinesGiveTheColumns) {
    struct Case {
        QByteArray bytes;
        QStringList captions;
        int rows;
    } cases[] = {
        {"A;B;C\r\n", {"A", "B", "C", "Rivi"}, 0},        // caption line alone: no rows
        {"A;B;\r\n1;2;3\r\n", {"A", "B", "", "Rivi"}, 1}, // a trailing ";" is one more column
        {"\r\n\r\n", {"", "Rivi"}, 1},                    // an empty caption line is one column
        {"Yksi\r\nx\r\n", {"Yksi", "Rivi"}, 1},
    };
    for (const Case& c : cases) {
        ListView list;
        ASSERT_TRUE(ReadListFile(list, Write(QStringLiteral("c.csv"), c.bytes), nullptr));
        QStringList captions;
        for (const ColumnHeader& h : list.Columns())
            captions.append(h.caption);
        EXPECT_EQ(captions, c.captions) << c.bytes.toStdString();
        EXPECT_EQ(list.RowCount(), c.rows) << c.bytes.toStdString();
    }
}

TEST_F(ListFiles, FilesRoundTripByteForByte) {
    const QList<QByteArray> files = {
        "Nro;Teksti;Ty\r\n1;" + Letters + ";2\r\n;;\r\n",
        "Yksi\r\nx\r\n\r\ny\r\n", // one column: no ";" at all
        "A;B;C\r\n",              // no rows
        "A;B;\r\n1;;\r\n",        // empty caption and empty cells
    };
    for (const QByteArray& bytes : files) {
        ListView list;
        ASSERT_TRUE(ReadListFile(list, Write(QStringLiteral("in.rq1"), bytes), nullptr));
        ListFileError error;
        ASSERT_TRUE(WriteListFile(list, Path(QStringLiteral("out.rq1")), &error)) << error.text.toStdString();
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("out.rq1"))), bytes);
    }
    // Short lines come back filled to the column count.
    ListView list;
    ASSERT_TRUE(ReadListFile(list, Write(QStringLiteral("s.rq1"), "A;B;C\n1\r2;x;y;z"), nullptr));
    ASSERT_TRUE(WriteListFile(list, Path(QStringLiteral("s2.rq1")), nullptr));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("s2.rq1"))), QByteArray("A;B;C\r\n1;;\r\n2;x;y\r\n"));
}

TEST_F(ListFiles, SavingKeepsOneLinePerRow) {
    auto list = MakeList(DocumentKindTag::UnitPriceList, 3,
                         {{"a;b", "rivi\r\ntoinen\nkolmas\rneljäs", "Ω €"}, {"", "", ""}});
    QVector<ColumnHeader> headers = list->Columns();
    headers[1].caption = QStringLiteral("Työ;vaihe");
    const auto rows = QVector<QStringList>{list->RowCells(0), list->RowCells(1)};
    list->SetColumns(headers);
    list->SetAllRows(rows);

    const QString path = Path(QStringLiteral("k.rq1"));
    ASSERT_TRUE(WriteListFile(*list, path, nullptr));
    // Each ";" and line end is one space; a character Windows-1252 lacks is "?"; "Rivi" is not written.
    EXPECT_EQ(ReadBytes(path),
              QByteArray("C0;Ty\xF6 vaihe;C2\r\na b;rivi toinen kolmas nelj\xE4s;? \x80\r\n;;\r\n"));

    ListView back;
    ASSERT_TRUE(ReadListFile(back, path, nullptr));
    EXPECT_EQ(back.RowCount(), 2);
    EXPECT_EQ(back.Cell(0, 0), "a b");

    // A row holding fewer cells than the columns, and one too long for short cell offsets.
    const QString longText(70000, u'p');
    list->AppendRow({"lyhyt"});
    list->AppendRow({"", longText + "\r\n", "x"});
    ASSERT_TRUE(WriteListFile(*list, path, nullptr));
    EXPECT_TRUE(ReadBytes(path).endsWith(";;\r\nlyhyt;;\r\n;" + longText.toLatin1() + " ;x\r\n"));
}

TEST_F(ListFiles, LoadingResetsTheStoreOnceAndRenumbers) {
    const QString path = Write(QStringLiteral("r.rq2"), "A;B\r\n1;x\r\n2;y\r\n3;z\r\n");
    auto list = MakeList(DocumentKindTag::RequirementBaseList, 5, {{"vanha"}, {"rivit"}});
    list->SetCell(0, 5, QStringLiteral("00042"));
    QSignalSpy resets(list.get(), &ListView::ModelReset);
    QSignalSpy inserted(list.get(), &ListView::RowsInserted);
    QSignalSpy changed(list.get(), &ListView::RowsChanged);
    ASSERT_TRUE(ReadListFile(*list, path, nullptr));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Column(*list, 2), QStringList({"00001", "00002", "00003"}));
    EXPECT_EQ(list->KindTag(), DocumentKindTag::RequirementBaseList);
}

TEST_F(ListFiles, AFailedReadLeavesTheListAsItWas) {
    const QString missing = Path(QStringLiteral("puuttuu.rq2"));
    const QByteArray longLine = "A;B\r\n" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n";
    struct Case {
        QString path;
        QString message;
        platform::MsgIcon icon;
    } cases[] = {
        {missing, "Tiedostoa: " + missing + " ei löydy.", platform::MsgIcon::Information},
        {Write("tyhja.rq2", {}),
         "Tiedosto " + Path("tyhja.rq2") + " on tyhjä: siinä ei ole luettelon otsikkoriviä.",
         platform::MsgIcon::None},
        {Write("kuva.rq2", QByteArray("GIF89a\x01\0\x01\0;x\r\n", 14)),
         "Tiedosto " + Path("kuva.rq2") + " ei ole luettelotiedosto.", platform::MsgIcon::None},
        {Write("pitka.rq2", longLine),
         "Tiedoston " + Path("pitka.rq2") + " rivi 2 on liian pitkä: tiedosto ei ole luettelotiedosto.",
         platform::MsgIcon::None},
        {Write("leveä.rq2", QByteArray(2000, ';')),
         "Tiedoston " + Path("leveä.rq2") + " otsikkorivillä on liian monta saraketta (yli 1024).",
         platform::MsgIcon::None},
        {dir.path(), dir.path() + " on kansio eikä luettelotiedosto.", platform::MsgIcon::None},
    };
    for (const Case& c : cases) {
        auto list = MakeList(DocumentKindTag::RequirementBaseList, 3, {{"1", "vanha", "2"}, {"", "rivi"}});
        list->SelectOnly(1);
        const QStringList before = Dump(*list);
        QSignalSpy resets(list.get(), &ListView::ModelAboutToBeReset);
        testsupport::ScriptedMessages messages;
        EXPECT_FALSE(InitListView(*list, c.path, QStringLiteral(";"), messages));
        EXPECT_EQ(Dump(*list), before) << c.path.toStdString();
        EXPECT_TRUE(list->IsSelected(1));
        EXPECT_EQ(resets.count(), 0);
        ASSERT_EQ(messages.asked.size(), 1);
        EXPECT_EQ(messages.asked[0].text, c.message);
        EXPECT_EQ(messages.asked[0].icon, c.icon);
        EXPECT_EQ(messages.asked[0].buttons, platform::MsgButtons::Ok);
    }
}

TEST_F(ListFiles, AFailedWriteLeavesTheOldFileWhole) {
    auto list = MakeList(DocumentKindTag::UnitPriceList, 2, {{"uusi", "rivi"}});
    // The name fits, but the save's temporary file beside it gets a name too long for the file system.
    const QString name = QString(250, u'k') + QStringLiteral(".rq1");
    const QString path = Write(name, "A;B\r\nvanha;rivi\r\n");
    testsupport::ScriptedMessages messages;
    EXPECT_FALSE(SaveListView(*list, path, messages));
    EXPECT_EQ(ReadBytes(path), QByteArray("A;B\r\nvanha;rivi\r\n"));
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_TRUE(messages.asked[0].text.startsWith("Tiedoston " + path + " tallentaminen epäonnistui: "));
    EXPECT_TRUE(messages.asked[0].text.endsWith(QStringLiteral("Aiempi tiedosto säilyi ennallaan.")));
    EXPECT_EQ(messages.asked[0].icon, platform::MsgIcon::Exclamation);

    // A folder that isn't there, and a folder in the file's place.
    EXPECT_FALSE(SaveListView(*list, Path(QStringLiteral("ei/ole.rq1")), messages));
    EXPECT_FALSE(SaveListView(*list, dir.path(), messages));
    EXPECT_EQ(messages.asked.size(), 3);
    EXPECT_TRUE(QDir(dir.path()).exists());

    // And a good write replaces the file.
    EXPECT_TRUE(SaveListView(*list, Path(QStringLiteral("hyva.rq1")), messages));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("hyva.rq1"))), QByteArray("C0;C1\r\nuusi;rivi\r\n"));
    EXPECT_EQ(messages.asked.size(), 3);
}

} // namespace

// The save sizes its buffer from a sample of rows and copies plain rows in steps of bytes: rows far
// longer than those sampled, cells of every length around the step, empty and missing ones still come
// out whole, each line as its cells joined.
TEST(ListFileBytesTest, RowsLongerThanTheSampledOnesComeOutWhole) {
    ListView list;
    list.SetColumns({{"A", 0}, {"B", 0}, {"C", 0}, {RowNumberCaption, 0}});
    QByteArray expected = "A;B;C\r\n";
    for (int r = 0; r < 400; ++r) {
        const QString first = r % 64 == 5 ? QString(20000, QChar(u'p')) : QString(r % 19, QChar(u'a' + r % 26));
        const QString second = QString(r % 9, QChar(u'ä'));
        list.AppendRow({first, second, QString(), RowNumberText(r + 1)});
        expected += platform::ToAnsi(first + u';' + second + u';') + "\r\n";
    }
    // Rows of fewer cells than the columns, one too long for two-byte cell offsets, none at all, and
    // Latin-1 rows holding a C1 control or a ";" after a word of plain characters, or a tab.
    const QString longest(70000, QChar(u'q'));
    list.AppendRow({longest, "x"});
    list.AppendRow({});
    list.AppendRow({"12345678\u0085", "b"});
    list.AppendRow({"c", "12345678;9"});
    list.AppendRow({"\t", "d"});
    expected += longest.toLatin1() + ";x;\r\n;;\r\n12345678?;b;\r\nc;12345678 9;\r\n\t;d;\r\n";
    EXPECT_EQ(ListFileBytes(list), expected);
}
