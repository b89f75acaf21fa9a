/*
 * Tests the reader of card layout files. Such a file is a run of items: font name, width and
 * height, then counted blocks of labels, lines and fields, and on the charge card a table block.
 * Most tests give bytes to ParseCardLayout and compare either the whole result or the exact
 * Finnish error, which names the line, the item on that line and what the item is. The others go
 * through ReadCardLayout to check missing, oversized and shipped files.
 */
#include "printing/CardLayout.h"

#include "platform/AnsiText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace printing;

namespace {

// Fixes the file name that the error texts quote, so the cases differ by their bytes and card kind
// alone.
bool Parse(const QByteArray& bytes, CardKind kind, CardLayoutFile& layout, QString& error) {
    return ParseCardLayout(bytes, QStringLiteral("Kortti.dat"), kind, layout, error);
}

} // namespace

TEST(CardLayout, ReadsItemsByTheirDelimiters) {
    // Quotes dropped (a comma inside kept), LF-only lines, numbers ending at spaces, a decimal point,
    // unquoted texts trimmed, Windows-1252 letters, and whatever follows the last item left unread.
    const QByteArray bytes = "\"Times, New\"\n"
                             "10000 15000\n"
                             "2\n"
                             "\"Otsikko\",100,200,-12\n"
                             "P\xe4\xe4llys ,  300 , 400 , 9\n"
                             "1\n"
                             "0,10,10000,10,1.5\n"
                             "1\n"
                             "\"Kentt\xe4\",5000,600,7\n"
                             "6\r\n"
                             "9000\r\n"
                             "100,200 300,400,500\r\n"
                             "this is not read";
    CardLayoutFile l;
    QString error;
    ASSERT_TRUE(Parse(bytes, CardKind::Charge, l, error)) << error.toStdString();
    EXPECT_EQ(l.fontName, "Times, New");
    EXPECT_EQ(l.width, 10000);
    EXPECT_EQ(l.height, 15000);
    ASSERT_EQ(l.labels.size(), 2);
    EXPECT_EQ(l.labels[0], (CardLabel{"Otsikko", 100, 200, -12}));
    EXPECT_EQ(l.labels[1], (CardLabel{"Päällys", 300, 400, 9}));
    ASSERT_EQ(l.lines.size(), 1);
    // The pen width is the one number of a line that may have decimals; the coordinates must be
    // whole numbers.
    EXPECT_EQ(l.lines[0], (CardLine{0, 10, 10000, 10, 1.5}));
    ASSERT_EQ(l.fields.size(), 1);
    EXPECT_EQ(l.fields[0], (CardField{"Kenttä", 5000, 600, 7}));
    // N is one more than the number of columns, so 6 calls for five centres. In "100,200
    // 300,400,500" a space parts two of them just as a comma does.
    EXPECT_EQ(l.tableN, 6);
    EXPECT_EQ(l.tableTop, 9000);
    EXPECT_EQ(l.columnCentres, (QVector<int>{100, 200, 300, 400, 500}));

    // The property card has no table block: its file may end after the last field.
    const QByteArray property = "\"\",1,1,0,0,1,\"a\",0,0,0";
    // The same layout object is filled again. The font name must go from "Times, New" to empty and
    // tableN from 6 to 0, so a successful read has to replace what an earlier one left.
    ASSERT_TRUE(Parse(property, CardKind::Property, l, error)) << error.toStdString();
    EXPECT_EQ(l.fontName, "");
    EXPECT_EQ(l.fields.size(), 1);
    EXPECT_EQ(l.tableN, 0);
}

TEST(CardLayout, IntegersTakeASign) {
    // The width has twelve digits after its sign and reads as 12. Thirteen digits are refused in
    // the damaged files below even when they stand for 1, so the limit is on the digits written,
    // leading zeros included, and the sign does not count.
    const QByteArray bytes = "\"\",+000000000012,1,1,\"a\",-7,+0,-9,0,0";
    CardLayoutFile l;
    QString error;
    ASSERT_TRUE(Parse(bytes, CardKind::Property, l, error)) << error.toStdString();
    EXPECT_EQ(l.width, 12);
    ASSERT_EQ(l.labels.size(), 1);
    EXPECT_EQ(l.labels[0], (CardLabel{"a", -7, 0, -9}));
}

// Some cases fix the order of the checks. A count of 50 with one record left is refused at the
// count, not at the record where the data stops. The 21 charge fields are refused by their range
// although no records follow. The coordinate 99999999999 is too big for 32 bits, yet the message
// has to quote it in full, so it must not wrap round before its range is checked.
TEST(CardLayout, DamagedFilesNameFileLineAndItem) {
    struct Case {
        const char* what;
        QByteArray bytes;
        CardKind kind;
        const char* expected;
    };
    // The 101 records are really there, so the file is not short and the upper limit of 100 is
    // what refuses it.
    QByteArray fields101 = "\"\"\r\n10000,15000\r\n0\r\n0\r\n101\r\n";
    for (int i = 0; i < 101; ++i)
        fields101 += "\"x\",1,1,0\r\n";
    const Case cases[] = {
        {"empty", "", CardKind::Property,
         "rivi 1, kohta 1 (fontin nimi): tiedosto päättyy ennen tätä kohtaa."},
        {"cut in a record", "\"\"\r\n10000,15000\r\n1\r\n\"Otsikko\",100", CardKind::Property,
         "rivi 4, kohta 3 (tekstin 1 Y): tiedosto päättyy ennen tätä kohtaa."},
        {"count past the end", "\"\"\r\n10000,15000\r\n50\r\n\"a\",1,1,9\r\n", CardKind::Property,
         "rivi 3, kohta 1 (tekstien määrä): tiedostossa ei ole jäljellä 50 tietueen verran tietoa."},
        {"101 fields", fields101, CardKind::Property,
         "rivi 5, kohta 1 (kenttien määrä): arvon pitää olla 0…100, tiedostossa on 101."},
        {"21 charge fields", "\"\",1,1,0,0,21", CardKind::Charge,
         "rivi 1, kohta 6 (kenttien määrä): arvon pitää olla 0…20, tiedostossa on 21."},
        {"N = 13", "\"\",1,1,0,0,0\r\n13\r\n0\r\n", CardKind::Charge,
         "rivi 2, kohta 1 (taulukon sarakkeiden määrä + 1 (N)): arvon pitää olla 1…12, tiedostossa on 13."},
        {"N = 0", "\"\",1,1,0,0,0,0,0", CardKind::Charge,
         "rivi 1, kohta 7 (taulukon sarakkeiden määrä + 1 (N)): arvon pitää olla 1…12, tiedostossa on 0."},
        {"W = 0", "\"\"\r\n0,15000\r\n", CardKind::Property,
         "rivi 2, kohta 1 (leveys W): arvon pitää olla 1…100000, tiedostossa on 0."},
        {"a text for a number", "\"\"\r\n10000,korkea\r\n", CardKind::Property,
         "rivi 2, kohta 2 (korkeus H): \"korkea\" ei ole kokonaisluku."},
        {"a decimal for an integer", "\"\",10000,15000,1,\"a\",12.5,1,9", CardKind::Property,
         "rivi 1, kohta 6 (tekstin 1 X): \"12.5\" ei ole kokonaisluku."},
        {"size 0", "\"\",10000,15000,1,\"a\",1,1,0", CardKind::Property,
         "rivi 1, kohta 8 (tekstin 1 koko): arvo ei saa olla 0."},
        {"pen width 0", "\"\",1,1,0,1,0,0,1,1,0", CardKind::Property,
         "rivi 1, kohta 10 (viivan 1 leveys): leveyden pitää olla yli 0 ja enintään 100, tiedostossa on 0."},
        {"pen width as a word", "\"\",1,1,0,1,0,0,1,1,leve\xe4", CardKind::Property,
         "rivi 1, kohta 10 (viivan 1 leveys): \"leveä\" ei ole luku."},
        {"an empty number", "\"\",1,,", CardKind::Property, "rivi 1, kohta 3 (korkeus H): luku puuttuu."},
        {"an unclosed quote", "\"Arial\r\n1,1", CardKind::Property,
         "rivi 1, kohta 1 (fontin nimi): lainausmerkki jää sulkematta."},
        {"junk after a quote", "\"Arial\" x,1,1", CardKind::Property,
         "rivi 1, kohta 1 (fontin nimi): lainausmerkin jälkeen on ylimääräistä tekstiä."},
        {"a huge coordinate", "\"\",1,1,1,\"a\",99999999999,1,9", CardKind::Property,
         "rivi 1, kohta 6 (tekstin 1 X): arvon pitää olla -1000000…1000000, tiedostossa on 99999999999."},
        {"a bare sign", "\"\",1,-", CardKind::Property,
         "rivi 1, kohta 3 (korkeus H): \"-\" ei ole kokonaisluku."},
        {"thirteen digits", "\"\",1,0000000000001", CardKind::Property,
         "rivi 1, kohta 3 (korkeus H): \"0000000000001\" ei ole kokonaisluku."},
        {"a bad column centre", "\"\",1,1,0,0,0,3,0,10,x", CardKind::Charge,
         "rivi 1, kohta 10 (sarakkeen 2 keskikohta): \"x\" ei ole kokonaisluku."},
        {"charge card without its table", "\"\",1,1,0,0,0", CardKind::Charge,
         "rivi 1, kohta 7 (taulukon sarakkeiden määrä + 1 (N)): tiedosto päättyy ennen tätä kohtaa."},
    };
    for (const Case& c : cases) {
        CardLayoutFile layout;
        layout.width = 123; // a failed read leaves the target as it was
        QString error;
        EXPECT_FALSE(Parse(c.bytes, c.kind, layout, error)) << c.what;
        EXPECT_EQ(error, QStringLiteral("Kortin asettelutiedosto \"Kortti.dat\" on virheellinen: ") +
                             QString::fromUtf8(c.expected))
            << c.what;
        EXPECT_EQ(layout.width, 123) << c.what;
    }
}

TEST(CardLayout, FilesMissingOrTooLargeAreRefused) {
    QTemporaryDir dir;
    CardLayoutFile layout;
    QString error;
    const QString missing = dir.filePath(PropertyCardLayoutFileName);
    // ReadCardLayout puts the whole path into its messages, so the user can see which folder was
    // searched.
    EXPECT_FALSE(ReadCardLayout(missing, CardKind::Property, layout, error));
    EXPECT_EQ(error, QStringLiteral("Kortin asettelutiedostoa \"%1\" ei löydy.").arg(missing));

    const QString large = dir.filePath("large.dat");
    // One byte over the limit. Spaces alone are no valid layout either, so this message shows that
    // the size is judged before the content.
    testsupport::WriteBytes(large, QByteArray(MaxCardLayoutBytes + 1, ' '));
    EXPECT_FALSE(ReadCardLayout(large, CardKind::Property, layout, error));
    EXPECT_EQ(error, QStringLiteral("Kortin asettelutiedosto \"%1\" on liian suuri (%2 tavua).")
                         .arg(large)
                         .arg(MaxCardLayoutBytes + 1));
}

TEST(CardLayout, ShippedFilesRead) {
    const QString bin = testsupport::BinFolder() + QLatin1Char('/');
    CardLayoutFile card;
    QString error;
    ASSERT_TRUE(ReadCardLayout(bin + PropertyCardLayoutFileName, CardKind::Property, card, error))
        << error.toStdString();
    // Fields are matched with their values by record number, so a record added or lost in the
    // middle would shift all the later ones to wrong places.
    EXPECT_EQ(card.fields.size(), 97);
    EXPECT_GE(card.height, 14800); // the logo's box ends at 14 800
    // A card of at most 11000 × 16000 twips fits A4, 11906 × 16838, unshrunk, with at least 453
    // twips free on each side and 419 above and below.
    EXPECT_LE(card.width, 11000);
    EXPECT_LE(card.height, 16000);

    CardLayoutFile charge;
    ASSERT_TRUE(ReadCardLayout(bin + ChargeCardLayoutFileName, CardKind::Charge, charge, error))
        << error.toStdString();
    EXPECT_EQ(charge.fields.size(), 17);
    EXPECT_LE(charge.width, 11000);
    EXPECT_LE(charge.height, 16000);
    // One centre for every printed column of the charge-chamber list's template ("Rivi" not counted).
    QStringList lines;
    ASSERT_TRUE(platform::ReadAnsiLines(bin + "ORIVEK30_T5.csv", lines));
    ASSERT_FALSE(lines.isEmpty());
    // A column added to the list's template without a centre in the layout file fails here.
    EXPECT_EQ(charge.tableN - 1, lines[0].split(QLatin1Char(';')).size());
    EXPECT_EQ(charge.columnCentres.size(), charge.tableN - 1);

    // The bytes are Windows-1252 with CR LF line ends.
    for (const QString& name : {PropertyCardLayoutFileName, ChargeCardLayoutFileName}) {
        const QByteArray bytes = testsupport::ReadBytes(bin + name);
        // If the counts of CR LF, LF and CR agree, there is no lone LF or CR in the file.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << name.toStdString();
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r')) << name.toStdString();
        // The ä comes out right only if the byte is decoded as Windows-1252; in a UTF-8 file it
        // would be two other letters. The word is asked of the property card alone.
        EXPECT_TRUE(platform::FromAnsi(bytes).contains(QStringLiteral("Lisätiedot")) ||
                    name == ChargeCardLayoutFileName);
    }
}
