/*
 * Round-trip tests for the xls reader. A Workbook describes cells and container options, WriteXls
 * turns it into file bytes in memory, and ReadXlsWorksheet reads those bytes into an XlsWorksheet
 * whose cells are compared by kind, value or Finnish display text. The Layout filled in by the
 * writer says which sectors hold what, so the damage tests can overwrite single fields in a good
 * file and expect a particular XlsProblem. The last two tests need no file: they check number
 * format classification and the text of serial dates and error codes directly.
 */
#include "lists/XlsReader.h"
#include "TinyXls.h"
#include "lists/CompoundFile.h"
#include "lists/XlsImport.h"

#include <QDate>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

using namespace lists;
using namespace xlstest;

namespace {

// The texts of row `row` (from 0) in columns 0 .. columns - 1, as the import shows them.
QStringList RowTexts(const XlsWorksheet& sheet, int row, int columns) {
    QStringList out;
    for (int c = 0; c < columns; ++c)
        out.append(WorksheetValueText(sheet.Cell(row, c), sheet.date1904));
    return out;
}

// One of every cell record, with strings long enough to go on in CONTINUE records.
Workbook EveryRecordKind(bool biff5, bool padStream) {
    Workbook book;
    book.biff5 = biff5;
    book.padStream = padStream;
    // A low limit forces the split: longLatin has 49 characters, so it passes 40 even at one byte
    // each. longWide has 51, and its "€" is outside Latin-1, so BIFF8 must store it in 16-bit
    // units.
    book.maxRecord = 40;
    book.formats = {{164, QStringLiteral("d.m.yyyy h:mm")},
                    {165, QStringLiteral("\"klo\" hh:mm")},
                    {166, QStringLiteral("[Red]0,00 \"days\"")}};
    // These follow the writer's own cell formats, so 164, 165 and 166 get the indexes 4, 5 and 6
    // that the last argument of the KindCell calls below names. Index 1 is one of the writer's own
    // and reads as a date.
    book.xfFormats = {164, 165, 166};
    const QString longLatin = QStringLiteral("Kaivu- ja täyttötyöt, kallion louhinta ja lujitus");
    const QString longWide = QStringLiteral("Teräsbetoni € C35/45, raudoitus A500HW ja muotit €€");
    book.sheets[0].cells = {
        TextCell(0, 0, longLatin),
        TextCell(0, 1, longWide),
        KindCell(0, 2, Cell::RichText, QStringLiteral("lihavoitu")),
        KindCell(0, 3, Cell::Label, QStringLiteral("suora äö")),
        NumberCell(1, 0, 42, Cell::Rk),
        NumberCell(1, 1, 12.34, Cell::Rk),
        NumberCell(1, 2, 0.5, Cell::Rk),
        NumberCell(1, 3, -1234.5),
        KindCell(2, 0, Cell::FormulaNumber, {}, 2.5),
        KindCell(2, 1, Cell::FormulaText, longWide + longLatin),
        KindCell(2, 2, Cell::FormulaBool, {}, 1),
        KindCell(2, 3, Cell::FormulaError, {}, 0x07),
        KindCell(3, 0, Cell::Bool, {}, 0),
        KindCell(3, 1, Cell::Error, {}, 0x2A),
        KindCell(3, 2, Cell::Blank),
        KindCell(3, 3, Cell::Number, {}, 38783.75, 4), // custom date and time
        KindCell(4, 0, Cell::Number, {}, 0.375, 5),    // custom time, "klo" quoted
        KindCell(4, 1, Cell::Number, {}, 3.5, 6),      // [Red] and "days" are no date
        NumberCell(4, 2, 38783, Cell::Date),
        KindCell(4, 3, Cell::FormulaNumber, {}, 38783, 1), // a formula with a date format
    };
    // Row 5 starts at column 1, so its column 0 stays empty and the three values land in columns 1
    // to 3. Row 6 holds one value with cell format 1, so 38784 shows as a date.
    book.sheets[0].mulRks = {MulRk{5, 1, {7, 0.15625, 99.99}, 0}, MulRk{6, 0, {38784}, 1}};
    return book;
}

// Four files hold the same cells, and one set of expected texts serves them all: neither the BIFF
// version nor the place of the stream in the container may change what a cell shows.
TEST(XlsReader, EveryCellRecordGivesItsValueInBothVersionsAndBothStreamKinds) {
    const QString longLatin = QStringLiteral("Kaivu- ja täyttötyöt, kallion louhinta ja lujitus");
    const QString longWide = QStringLiteral("Teräsbetoni € C35/45, raudoitus A500HW ja muotit €€");
    for (bool biff5 : {false, true}) {
        for (bool pad : {true, false}) {
            SCOPED_TRACE(testing::Message() << "biff5 " << biff5 << " padded " << pad);
            const Workbook book = EveryRecordKind(biff5, pad);
            Layout layout;
            const QByteArray bytes = WriteXls(book, &layout);
            // A compound file keeps streams under 4096 bytes in the mini stream. This check makes
            // sure that the padded and unpadded runs really take the two different paths.
            ASSERT_EQ(layout.mini, !pad);
            XlsWorksheet sheet;
            ASSERT_EQ(ReadXlsWorksheet(bytes, 4, sheet), XlsProblem::None);
            EXPECT_EQ(sheet.rowCount, 7);
            // BIFF5 keeps 8-bit text in the code page: "€" is Windows-1252's 0x80.
            EXPECT_EQ(RowTexts(sheet, 0, 4),
                      QStringList({longLatin, longWide, "lihavoitu", QStringLiteral("suora äö")}));
            // The display text uses a decimal comma, and the packed RK numbers must come back
            // without rounding noise: 12.34 shows as "12,34".
            EXPECT_EQ(RowTexts(sheet, 1, 4), QStringList({"42", "12,34", "0,5", "-1234,5"}));
            // The formula's text result is 100 characters long, so it too passes the record limit.
            // Error code 0x07 is the division by zero error.
            EXPECT_EQ(RowTexts(sheet, 2, 4), QStringList({"2,5", longWide + longLatin, "TOSI", "#JAKO/0!"}));
            EXPECT_EQ(RowTexts(sheet, 3, 4),
                      QStringList({QStringLiteral("EPÄTOSI"), "#PUUTTUU!", "", "7.3.2006 18:00:00"}));
            // 0.375 of a day is 9 hours. The 3.5 stays a number because the d in "[Red]" and in
            // the quoted "days" is not a date letter.
            EXPECT_EQ(RowTexts(sheet, 4, 4), QStringList({"9:00:00", "3,5", "7.3.2006", "7.3.2006"}));
            EXPECT_EQ(RowTexts(sheet, 5, 4), QStringList({"", "7", "0,15625", "99,99"}));
            EXPECT_EQ(RowTexts(sheet, 6, 4), QStringList({"8.3.2006", "", "", ""}));
            // The text alone can't tell a blank cell from one holding an empty string, so the kind
            // is checked too.
            EXPECT_EQ(sheet.Cell(3, 2).kind, XlsValue::Kind::Empty);
            // Only the columns asked for are kept.
            ASSERT_EQ(ReadXlsWorksheet(bytes, 2, sheet), XlsProblem::None);
            // The sheet still held four columns from the first read, so this also shows that a new
            // read replaces the old contents.
            EXPECT_EQ(sheet.Cell(0, 2).kind, XlsValue::Kind::Empty);
            EXPECT_EQ(sheet.Cell(0, 1).text, longWide);
        }
    }
}

TEST(XlsReader, WorkbookLevelRecordsAreHonoured) {
    // The 1904 date system, a BIFF5 code page, a chart sheet before the first worksheet, a password.
    Workbook mac;
    mac.date1904 = true;
    // The two date systems lie 1462 days apart: 37321 + 1462 = 38783, the serial that shows as
    // 7.3.2006 in the 1900 system.
    mac.sheets[0].cells = {NumberCell(0, 0, 0, Cell::Date), NumberCell(0, 1, 37321, Cell::Date)};
    XlsWorksheet sheet;
    ASSERT_EQ(ReadXlsWorksheet(WriteXls(mac), 2, sheet), XlsProblem::None);
    EXPECT_TRUE(sheet.date1904);
    EXPECT_EQ(RowTexts(sheet, 0, 2), QStringList({"1.1.1904", "7.3.2006"}));

    Workbook cyrillic;
    cyrillic.biff5 = true;
    // The writer puts out the bytes C0 and E9, which are "À" and "é" in Windows-1252 but "А" and
    // "й" in Windows-1251. The expected text therefore appears only if the reader follows the
    // file's code page.
    cyrillic.codePage = 1251;
    cyrillic.sheets[0].cells = {TextCell(0, 0, QStringLiteral("\u00C0\u00E9"))}; // bytes C0 E9
    ASSERT_EQ(ReadXlsWorksheet(WriteXls(cyrillic), 1, sheet), XlsProblem::None);
    EXPECT_EQ(sheet.Cell(0, 0).text, QStringLiteral("\u0410\u0439"));

    Workbook charted;
    Sheet chart;
    chart.name = QStringLiteral("Kaavio1");
    chart.type = 2;
    chart.cells = {TextCell(0, 0, "kaavio")};
    // Prepending moves the workbook's default sheet to index 1, which is why the worksheet's cells
    // go to sheets[1] below.
    charted.sheets.prepend(chart);
    charted.sheets[1].cells = {TextCell(0, 0, "taulukko")};
    ASSERT_EQ(ReadXlsWorksheet(WriteXls(charted), 1, sheet), XlsProblem::None);
    EXPECT_EQ(sheet.Cell(0, 0).text, "taulukko");

    Workbook onlyChart;
    // The chart sheet has a cell of its own, so a reader that took it for a worksheet would return
    // "kaavio" and no problem at all.
    onlyChart.sheets = {chart};
    EXPECT_EQ(ReadXlsWorksheet(WriteXls(onlyChart), 1, sheet), XlsProblem::NoWorksheet);

    for (bool biff5 : {false, true}) {
        Workbook locked;
        locked.biff5 = biff5;
        locked.password = true;
        EXPECT_EQ(ReadXlsWorksheet(WriteXls(locked), 1, sheet), XlsProblem::Password);
    }
}

void Patch32(QByteArray& bytes, qsizetype at, quint32 value) {
    // The write is unaligned and has no bounds check, so at + 4 must lie within the array. The
    // non-const data() detaches a shared QByteArray, so other copies keep their bytes.
    qToLittleEndian(value, bytes.data() + at);
}
void Patch16(QByteArray& bytes, qsizetype at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// Each case changes one field of a file that reads well, so the reported problem can come only
// from that field. The offsets are those of the compound file header, its directory entries and
// the BIFF records.
TEST(XlsReader, DamagedContainersAndRecordsAreRefused) {
    Workbook book;
    book.sheets[0].cells = {TextCell(0, 0, QStringLiteral("ABCDEFGHIJ")), NumberCell(1, 0, 5)};
    Layout big;
    const QByteArray bytes = WriteXls(book, &big);
    // The cases need one file with the workbook in ordinary sectors and one with it in the mini
    // stream, as the two use different allocation tables.
    ASSERT_FALSE(big.mini);
    Workbook small = book;
    small.padStream = false;
    Layout mini;
    const QByteArray smallBytes = WriteXls(small, &mini);
    ASSERT_TRUE(mini.mini);

    // The header fills the first 512 bytes, so sector n starts at 512 * (n + 1).
    const qsizetype fat = 512;                                  // sector 0
    const qsizetype dir = 512 * (qsizetype(big.dirSector) + 1); // root, then the workbook entry
    // Directory entries are 128 bytes each. Within this one the name is at 0, its length at 64,
    // the left sibling at 68, the start sector at 116 and the size at 120.
    const qsizetype workbook = dir + 128;
    // In the BIFF8 string table a string's characters follow a 16-bit character count and a flag
    // byte, so the count lies at text - 3.
    const qsizetype text = bytes.indexOf("ABCDEFGHIJ");
    ASSERT_GT(text, 0);
    // Record ids are stored low byte first. The search starts after the directory sector so that
    // equal bytes in the FAT or directory are not taken for a record.
    const qsizetype sst = bytes.indexOf(QByteArray("\xFC\x00", 2), dir + 512);
    ASSERT_GT(sst, 0);
    const qsizetype boundSheet = bytes.indexOf(QByteArray("\x85\x00", 2), dir + 512);
    // For the small file the layout's first stream sector is used as the place of the mini FAT.
    const qsizetype miniFat = 512 * (qsizetype(mini.firstStreamSector) + 1);

    struct Case {
        const char* what;
        QByteArray bytes;
        XlsProblem problem;
    };
    std::vector<Case> cases;
    // Takes the file by value, so a change stays in its own case and the shared bytes remain good
    // for the next one.
    const auto patched = [](QByteArray b, const std::function<void(QByteArray&)>& change) {
        change(b);
        return b;
    };
    const quint32 first = big.firstStreamSector;
    // FAT entries are 4 bytes each and hold the number of the next sector. The chain runs first,
    // first + 1, first + 2, first + 3 and then back to first + 1, so it never reaches an end mark.
    cases.push_back({"stream chain loops back",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, fat + 4 * (first + 3), first + 1); }),
                     XlsProblem::Damaged});
    cases.push_back({"stream chain loops on itself",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, fat + 4 * first, first); }),
                     XlsProblem::Damaged});
    // Sector 0x00100000 would start about 512 MiB into a file of a few kilobytes.
    cases.push_back({"sector past the end",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, fat + 4 * (first + 1), 0x00100000); }),
                     XlsProblem::Damaged});
    // 0xFFFFFFFD marks a sector that belongs to the FAT. It is neither a next sector nor the end
    // mark 0xFFFFFFFE, so a chain may not contain it.
    cases.push_back({"sector number reserved",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, fat + 4 * (first + 1), 0xFFFFFFFD); }),
                     XlsProblem::Damaged});
    cases.push_back({"huge stream size",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, workbook + 120, 0xFFFFFFF0); }),
                     XlsProblem::Damaged});
    // 5632 bytes need 11 sectors, more than the chain has. The size stays above 4096, so the
    // stream is still looked up in the ordinary FAT.
    cases.push_back({"stream longer than its chain",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, workbook + 120, 4096 + 512 * 3); }),
                     XlsProblem::Damaged});
    cases.push_back({"start sector past the end",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, workbook + 116, 0x7FFFFFFF); }),
                     XlsProblem::Damaged});
    cases.push_back(
        {"directory chain loops",
         patched(bytes, [&](QByteArray& b) { Patch32(b, fat + 4 * big.dirSector, big.dirSector); }),
         XlsProblem::Damaged});
    // Offset 44 of the header is the number of FAT sectors, and offset 76, used in the next case,
    // is the first entry of the list that names them.
    cases.push_back({"FAT sector count beyond the file",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, 44, 0xFFFFFFFF); }),
                     XlsProblem::Damaged});
    cases.push_back({"FAT sector past the end", patched(bytes, [&](QByteArray& b) { Patch32(b, 76, 5000); }),
                     XlsProblem::Damaged});
    // The workbook is entry 1, so it becomes its own left sibling, and a walk of the directory
    // tree without a check would not end.
    cases.push_back({"directory siblings loop",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, workbook + 68, 1); }),
                     XlsProblem::Damaged});
    // The name field has room for 64 bytes, and the length at its end is counted in bytes.
    cases.push_back({"directory name too long",
                     patched(bytes, [&](QByteArray& b) { Patch16(b, workbook + 64, 0xFFFF); }),
                     XlsProblem::Damaged});
    // The field is a power of two: 9 gives 512-byte sectors and 12 gives 4096. A value of 20 would
    // mean 1 MiB.
    cases.push_back({"sector size unknown", patched(bytes, [&](QByteArray& b) { Patch16(b, 30, 20); }),
                     XlsProblem::Damaged});
    // The container stays intact and only the stream's name changes, so the answer is NotWorkbook
    // and not Damaged.
    cases.push_back({"no workbook stream", patched(bytes, [&](QByteArray& b) { Patch16(b, workbook, 'X'); }),
                     XlsProblem::NotWorkbook});
    cases.push_back({"not a compound document", QByteArray("A;B\r\n1;2\r\n"), XlsProblem::NotWorkbook});
    // The signature at the start survives the cut, so the file still counts as a compound
    // document, but one with an incomplete header.
    cases.push_back({"header cut", bytes.left(300), XlsProblem::Damaged});
    // Cuts the file 100 bytes into the stream's first sector.
    cases.push_back({"stream cut", bytes.left(512 * (first + 1) + 100), XlsProblem::Damaged});
    // Mini FAT entry 1 points back to mini sector 0, which closes a loop of two.
    cases.push_back({"mini chain loops",
                     patched(smallBytes, [&](QByteArray& b) { Patch32(b, miniFat + 4, 0); }),
                     XlsProblem::Damaged});
    cases.push_back({"mini sector past the mini stream",
                     patched(smallBytes, [&](QByteArray& b) { Patch32(b, miniFat + 4, 5000); }),
                     XlsProblem::Damaged});
    // 0x40000000 sectors of 512 bytes are 512 GiB, a product that does not fit in 32 bits, so the
    // count must be checked before it is used as a size.
    cases.push_back({"mini FAT sector count huge",
                     patched(smallBytes, [&](QByteArray& b) { Patch32(b, 64, 0x40000000); }),
                     XlsProblem::Damaged});
    // The shared strings: a string claiming more characters than the SST holds, and a cell naming a
    // string the SST does not have.
    cases.push_back({"SST string cut", patched(bytes, [&](QByteArray& b) { Patch16(b, text - 3, 0x7FFF); }),
                     XlsProblem::Damaged});
    // After the 4-byte record header come the total count and then, at 8, the number of distinct
    // strings. With 0 there, the text cell's string index points at nothing.
    cases.push_back({"SST without the string", patched(bytes, [&](QByteArray& b) { Patch32(b, sst + 8, 0); }),
                     XlsProblem::Damaged});
    cases.push_back({"record past the stream",
                     patched(bytes, [&](QByteArray& b) { Patch16(b, sst + 2, 0xFFFF); }),
                     XlsProblem::Damaged});
    // The sheet's stream offset is the first field after the record header. This value lies just
    // under the signed 32-bit limit, where adding a length could overflow.
    cases.push_back({"sheet offset past the stream",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, boundSheet + 4, 0x7FFFFFF0); }),
                     XlsProblem::Damaged});
    // Offset 4 is inside the stream, but it is the body of the very first record and not the start
    // of one.
    cases.push_back({"sheet offset not at a BOF",
                     patched(bytes, [&](QByteArray& b) { Patch32(b, boundSheet + 4, 4); }),
                     XlsProblem::Damaged});
    // Cell records shorter than their fields.
    const qsizetype labelSst = bytes.indexOf(QByteArray("\xFD\x00\x0A\x00", 4), dir + 512);
    // A NUMBER record has 14 bytes: row, column and cell format at two bytes each, then an 8-byte
    // double. The shared text cell searched for above has 10, with a 4-byte string index after the
    // same six.
    const qsizetype number = bytes.indexOf(QByteArray("\x03\x02\x0E\x00", 4), dir + 512);
    ASSERT_GT(labelSst, 0);
    ASSERT_GT(number, 0);
    cases.push_back({"shared text cell cut",
                     patched(bytes, [&](QByteArray& b) { Patch16(b, labelSst + 2, 8); }),
                     XlsProblem::Damaged});
    // A length of 10 leaves 4 of the double's 8 bytes.
    cases.push_back({"number cell cut", patched(bytes, [&](QByteArray& b) { Patch16(b, number + 2, 10); }),
                     XlsProblem::Damaged});

    for (const Case& c : cases) {
        XlsWorksheet sheet;
        // A leftover value from an earlier read: a refused file must leave the sheet empty, not
        // half filled or unchanged.
        sheet.rowCount = 9;
        EXPECT_EQ(ReadXlsWorksheet(c.bytes, 8, sheet), c.problem) << c.what;
        EXPECT_EQ(sheet.rowCount, 0) << c.what;
        EXPECT_TRUE(sheet.rows.empty()) << c.what;
    }
    // The unpatched files read.
    XlsWorksheet sheet;
    // Shows that the cases above fail because of their patches and not because of the files they
    // start from.
    EXPECT_EQ(ReadXlsWorksheet(bytes, 8, sheet), XlsProblem::None);
    EXPECT_EQ(sheet.Cell(0, 0).text, "ABCDEFGHIJ");
    EXPECT_EQ(ReadXlsWorksheet(smallBytes, 8, sheet), XlsProblem::None);
    EXPECT_EQ(sheet.Cell(1, 0).number, 5);
}

TEST(XlsReader, ContainerVariantsRead) {
    Workbook book;
    book.sheets[0].cells = {TextCell(0, 0, QStringLiteral("rivi")), NumberCell(2, 1, 7.5)};
    // The last cell is in row 2, so a full read gives three rows. The empty row between the two
    // cells counts as well.
    const auto reads = [](const QByteArray& bytes) {
        XlsWorksheet sheet;
        const XlsProblem problem = ReadXlsWorksheet(bytes, 2, sheet);
        return problem == XlsProblem::None && sheet.rowCount == 3 && sheet.Cell(0, 0).text == "rivi" &&
               sheet.Cell(2, 1).number == 7.5;
    };
    // 4096-byte sectors, with the stream in them and in the mini stream.
    for (bool pad : {true, false}) {
        Workbook v4 = book;
        v4.version4 = true;
        v4.padStream = pad;
        Layout layout;
        QByteArray bytes = WriteXls(v4, &layout);
        EXPECT_TRUE(reads(bytes)) << pad;
        // Version 4 sizes are 64 bits wide.
        Patch32(bytes, 4096 * (qsizetype(layout.dirSector) + 1) + 128 + 124, 1);
        // The patch put 1 in the upper half of the workbook's size, which adds 4 GiB. In version 4
        // the header takes up a whole 4096-byte sector, hence the factor in its offset.
        XlsWorksheet sheet;
        EXPECT_EQ(ReadXlsWorksheet(bytes, 2, sheet), XlsProblem::Damaged) << pad;
    }
    // Version 3 leaves the high half of a size to chance.
    Layout layout;
    QByteArray v3 = WriteXls(book, &layout);
    // The same field as above, now filled with junk that a reader of a version 3 file has to
    // ignore.
    Patch32(v3, 512 * (qsizetype(layout.dirSector) + 1) + 128 + 124, 0xDEADBEEF);
    EXPECT_TRUE(reads(v3));

    // More FAT sectors than the header lists: the rest come from a chain of DIFAT sectors (here two
    // appended ones, listing sector 0 again, which the stream's chain never reaches past).
    Workbook tall = book;
    // A 512-byte FAT sector covers 128 sectors, so a stream of 240 sectors needs more than one of
    // them, and their order matters.
    tall.padTo = 240 * 512;
    QByteArray bytes = WriteXls(tall, &layout);
    // One less for the header, this is the number of sectors so far and so the number of the first
    // sector appended below.
    const quint32 difat = quint32(bytes.size() / 512 - 1);
    for (int i = 0; i < 2; ++i) {
        QByteArray sector(512, '\0');
        // A DIFAT sector holds 127 FAT sector numbers in 508 bytes, then the number of the next
        // DIFAT sector. The first links to the second, and the second ends the chain.
        Patch32(sector, 508, i == 0 ? difat + 1 : 0xFFFFFFFE);
        bytes.append(sector);
    }
    Patch32(bytes, 68, difat);
    Patch32(bytes, 72, 2);
    // The header has 109 slots for FAT sectors. The unused ones get sector 0, since a count above
    // 109 means that all of them are in use.
    for (int i = int(layout.fatSectors); i < 109; ++i)
        Patch32(bytes, 76 + 4 * i, 0);
    // Makes a copy with its own FAT sector count and its own link from the first DIFAT sector to
    // the next, the two values that must agree.
    const auto withFat = [&](quint32 fatSectors, quint32 firstNext) {
        QByteArray b = bytes;
        Patch32(b, 44, fatSectors);
        Patch32(b, 512 * (qsizetype(difat) + 1) + 508, firstNext);
        return b;
    };
    // 237 FAT sectors are 109 from the header, 127 from the first DIFAT sector and 1 from the
    // second, so both must be read.
    EXPECT_TRUE(reads(withFat(109 + 127 + 1, difat + 1)));
    // 110 needs a single entry from the first DIFAT sector, so the chain may end there.
    EXPECT_TRUE(reads(withFat(110, 0xFFFFFFFE)));
    XlsWorksheet sheet;
    // The first DIFAT sector names itself as the next one; in the line after, the chain ends while
    // one FAT sector is still to be found.
    EXPECT_EQ(ReadXlsWorksheet(withFat(109 + 127 + 1, difat), 2, sheet), XlsProblem::Damaged);
    EXPECT_EQ(ReadXlsWorksheet(withFat(109 + 127 + 1, 0xFFFFFFFE), 2, sheet), XlsProblem::Damaged);
}

TEST(XlsReader, NumberFormatsTellDatesAndTimes) {
    using K = XlsValue::Kind;
    // Quoted text, text after a backslash and colours in brackets do not count, while "[h]" does.
    // The letter m depends on its neighbours: months in "mmm yy", minutes in "mm:ss".
    const std::pair<const char*, K> formats[] = {
        {"General", K::Number},
        {"0.00", K::Number},
        {"#,##0 \"€\"", K::Number},
        {"d.m.yyyy", K::Date},
        {"mmm yy", K::Date},
        {"DD/MM/YYYY", K::Date},
        {"h:mm", K::Time},
        {"mm:ss", K::Time},
        {"[h]:mm:ss", K::Time},
        {"d.m.yyyy h:mm", K::DateTime},
        {"\"day\" 0", K::Number},
        {"[Red]0.0;[Blue]-0.0", K::Number},
        {"0\\d", K::Number},
        {"_(* #,##0_)", K::Number},
        {"[$-40B]d\\.\\ mmmm\\ yyyy", K::Date},
        {"0 \"h\" \"s\"", K::Number},
        {"\"unclosed d", K::Number},
        {"yyyy-mm-dd hh:mm:ss", K::DateTime},
    };
    for (const auto& [format, kind] : formats)
        EXPECT_EQ(XlsFormatKind(QString::fromUtf8(format)), kind) << format;
    EXPECT_EQ(XlsBuiltInFormatKind(14), K::Date);
    EXPECT_EQ(XlsBuiltInFormatKind(22), K::DateTime);
    EXPECT_EQ(XlsBuiltInFormatKind(46), K::Time);
    // 13, 23, 44 and 48 lie just outside the built-in date and time ranges, and 164 is where a
    // file's own formats start.
    for (int notDate : {0, 2, 13, 23, 44, 48, 164})
        EXPECT_EQ(XlsBuiltInFormatKind(notDate), K::Number) << notDate;
}

TEST(XlsReader, SerialDatesAsAFinnishUserSeesThem) {
    using K = XlsValue::Kind;
    // Dates drop the time of day, so 38783.9 is still 7.3.2006. With a time shown, 38783.999999 is
    // less than 0.1 s short of midnight and rounds over to the next day. A plain time drops the
    // whole days, so 1.5 is 12:00:00.
    struct Case {
        K kind;
        double serial;
        bool date1904;
        const char* text;
    } cases[] = {
        {K::Date, 1, false, "1.1.1900"},
        {K::Date, 59, false, "28.2.1900"},
        {K::Date, 60, false, "29.2.1900"}, // the worksheet's own leap day
        {K::Date, 61, false, "1.3.1900"},
        {K::Date, 0, false, "0.1.1900"},
        {K::Date, 38783.9, false, "7.3.2006"},
        {K::Date, 2958465, false, "31.12.9999"},
        {K::Date, 2958466, false, "2958466"}, // past the last date: the number
        {K::Date, -1, false, "-1"},
        {K::DateTime, 38783.999999, false, "8.3.2006 0:00:00"}, // rounded to the second
        {K::Time, 1.5, false, "12:00:00"},
        {K::Time, 0.000011574, false, "0:00:01"},
        {K::Date, 0, true, "1.1.1904"},
        {K::DateTime, 1462.25, true, "2.1.1908 6:00:00"},
    };
    for (const Case& c : cases) {
        XlsValue v;
        v.kind = c.kind;
        v.number = c.serial;
        EXPECT_EQ(WorksheetValueText(v, c.date1904), QString::fromUtf8(c.text)) << c.serial;
    }
    // Every few days of both date systems, through the leap years and centuries to the last day, read
    // as the calendar has them.
    for (const bool date1904 : {false, true}) {
        // The last day is 31.12.9999 in both systems: 2958465 - 1462 = 2957003.
        const int last = date1904 ? 2957003 : 2958465;
        // Starts at 61, after the leap day that no calendar has. It goes day by day up to 80000
        // and then in steps of 37 to keep the run short.
        for (int day = 61; day <= last; day += day < 80000 ? 1 : 37) {
            // The 1900 system counts the missing 29.2.1900, so from serial 61 on the matching zero
            // day is 30.12.1899: 61 days after it is 1.3.1900.
            const QDate d = date1904 ? QDate(1904, 1, 1).addDays(day) : QDate(1899, 12, 30).addDays(day);
            const QString text = QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
            // ASSERT ends the test at the first wrong day; otherwise one mistake could print many
            // thousands of failures.
            ASSERT_EQ(WorksheetValueText(XlsValue{K::Date, {}, double(day)}, date1904), text)
                << day << " " << date1904;
        }
    }
    XlsValue error;
    error.kind = K::Error;
    const std::pair<int, const char*> errors[] = {{0x00, "#TYHJÄ!"}, {0x0F, "#ARVO!"}, {0x17, "#VIITTAUS!"},
                                                  {0x1D, "#NIMI?"},  {0x24, "#LUKU!"}, {0x99, ""}};
    for (const auto& [code, text] : errors) {
        // An error cell carries its code in the number field. An unknown code such as 0x99 gives
        // an empty text.
        error.number = code;
        EXPECT_EQ(WorksheetValueText(error, false), QString::fromUtf8(text)) << code;
    }
}

} // namespace
