#include "lists/XlsImport.h"
#include "ListTestSupport.h"
#include "TinyXls.h"
#include "lists/ListFiles.h"
#include "support/ScriptedServices.h"
#include "support/TestSupport.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace lists;
using namespace liststest;
using namespace xlstest;

namespace {

class XlsImport : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString Write(const QString& name, const QByteArray& bytes) {
        testsupport::WriteBytes(dir.filePath(name), bytes);
        return dir.filePath(name);
    }
    QString WriteBook(const Workbook& book, const QString& name = QStringLiteral("taulukko.xls")) {
        return Write(name, WriteXls(book));
    }
    // A unit price list: 7 columns and "Rivi".
    static std::unique_ptr<ListView> PriceList() {
        return MakeList(DocumentKindTag::UnitPriceList, 7, {{"vanha", "rivi"}});
    }
};

TEST_F(XlsImport, FirstWorksheetFillsTheRowsAndTheListKeepsItsColumns) {
    Workbook book;
    book.sheets[0].cells = {
        TextCell(0, 0, "7110"),
        TextCell(0, 1, QStringLiteral("KAIVUT äö€")),
        NumberCell(0, 3, 12.5),
        NumberCell(0, 4, 1234567.25),
        NumberCell(0, 5, 42, Cell::Rk),
        TextCell(0, 6, "huom"),
        TextCell(0, 7, "ei luettu"), // past the list's columns
        TextCell(1, 1, "Kallio"),
        NumberCell(1, 2, 38783, Cell::Date),
        NumberCell(1, 3, 38783.5, Cell::DateTime),
        NumberCell(1, 4, 0.25, Cell::Time),
        // row 3 is blank and stays; row 4 ends the data
        TextCell(3, 0, "   "),
        TextCell(3, 1, "viimeinen"),
    };
    Sheet second;
    second.name = QStringLiteral("Taul2");
    second.cells = {TextCell(0, 0, "toinen taulukko")};
    book.sheets.append(second);

    auto list = PriceList();
    const auto captions = [](const ListView& l) {
        QStringList out;
        for (const ColumnHeader& h : l.Columns())
            out.append(h.caption + QLatin1Char('/') + QString::number(h.width));
        return out;
    };
    const QStringList columns = captions(*list);
    QSignalSpy resets(list.get(), &ListView::ModelReset);
    QSignalSpy inserted(list.get(), &ListView::RowsInserted);
    testsupport::ScriptedMessages messages;
    ASSERT_TRUE(InitListView(*list, WriteBook(book), QStringLiteral(".xls"), messages));
    EXPECT_TRUE(messages.asked.isEmpty()) << messages.Texts().join("|").toStdString();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(captions(*list), columns);
    ASSERT_EQ(list->RowCount(), 4);
    EXPECT_EQ(list->RowCells(0),
              QStringList({"7110", "KAIVUT äö€", "", "12,5", "1234567,25", "42", "huom", "00001"}));
    EXPECT_EQ(list->RowCells(1),
              QStringList({"", "Kallio", "7.3.2006", "7.3.2006 12:00:00", "6:00:00", "", "", "00002"}));
    EXPECT_EQ(list->RowCells(2), QStringList({"", "", "", "", "", "", "", "00003"}));
    EXPECT_EQ(list->RowCells(3), QStringList({"   ", "viimeinen", "", "", "", "", "", "00004"}));
}

TEST_F(XlsImport, AHundredBlankRowsEndTheData) {
    struct Case {
        QList<quint16> filledRows; // worksheet rows from 0 holding "x" in column 1
        int rows;                  // list rows after the import
    } cases[] = {
        {{0, 100}, 101},    // 99 blank rows between stay
        {{0, 101, 200}, 1}, // 100 blank rows end the import before row 102
        {{100}, 0},         // nothing in the first 100 rows: an empty list
        {{0, 1, 5}, 6},     // trailing blank rows go
        {{}, 0},
    };
    for (const Case& c : cases) {
        Workbook book;
        for (quint16 r : c.filledRows)
            book.sheets[0].cells.append(TextCell(r, 0, "x"));
        auto list = PriceList();
        testsupport::ScriptedMessages messages;
        ASSERT_TRUE(ImportListViewXls(*list, WriteBook(book), messages));
        EXPECT_EQ(list->RowCount(), c.rows) << c.filledRows.size();
        if (c.rows > 0) {
            EXPECT_EQ(list->Cell(0, 7), "00001");
            EXPECT_EQ(list->Cell(c.rows - 1, 0), "x");
        }
    }
}

TEST_F(XlsImport, CellsOutOfRowOrderGiveTheRowsTheyGiveInOrder) {
    // Rows of spaces stay between filled rows and go at the end; 100 blank rows end the data.
    const QList<Cell> inOrder = {
        TextCell(0, 0, "a"),   NumberCell(0, 1, 1.5),
        TextCell(1, 0, "  "),  NumberCell(2, 2, 38783, Cell::Date),
        TextCell(3, 0, "   "), TextCell(104, 0, QStringLiteral("myöhä")),
    };
    QList<Cell> reversed(inOrder.rbegin(), inOrder.rend());
    // An earlier row's cell after the data has already ended.
    const QList<Cell> lateCell = {inOrder[0], inOrder[1], inOrder[5], inOrder[2], inOrder[3], inOrder[4]};
    for (const QList<Cell>& cells : {inOrder, reversed, lateCell}) {
        Workbook book;
        book.sheets[0].cells = cells;
        auto list = PriceList();
        testsupport::ScriptedMessages messages;
        ASSERT_TRUE(ImportListViewXls(*list, WriteBook(book), messages));
        ASSERT_EQ(list->RowCount(), 3);
        EXPECT_EQ(list->RowCells(0), QStringList({"a", "1,5", "", "", "", "", "", "00001"}));
        EXPECT_EQ(list->RowCells(1), QStringList({"  ", "", "", "", "", "", "", "00002"}));
        EXPECT_EQ(list->RowCells(2), QStringList({"", "", "7.3.2006", "", "", "", "", "00003"}));
    }
}

TEST_F(XlsImport, AWorkbookThatCantBeReadLeavesTheListAsItWas) {
    Workbook good;
    good.sheets[0].cells = {TextCell(0, 0, "a"), TextCell(1, 0, "b")};
    const QByteArray bytes = WriteXls(good);
    Workbook locked = good;
    locked.password = true;
    Workbook tall = good;
    tall.sheets[0].dimensionRows = 70000;
    Workbook chartOnly = good;
    chartOnly.sheets[0].type = 2;
    // The "Workbook" entry of the directory (sector 1, after the header) claims a name of 65,535 bytes.
    QByteArray lyingName = bytes;
    qToLittleEndian(quint16(0xFFFF), lyingName.data() + 2 * 512 + 128 + 64);
    const QString missing = dir.filePath(QStringLiteral("puuttuu.xls"));
    const QString xlsxText = QStringLiteral(
        " on uudempaa Excel-muotoa. Vain .xls-muotoisia laskentataulukoita voi tuoda: tallenna työkirja "
        "Excelissä muodossa Excel 97-2003 (*.xls) ja tuo se uudelleen.");
    const QString damaged = QStringLiteral(" ei ole .xls-työkirja, tai se on vahingoittunut.");
    struct Case {
        QString path;
        QString message;
    } cases[] = {
        {missing, "Tiedostoa: " + missing + " ei löydy."},
        {Write("uusi.xlsx", bytes), "Tiedosto " + dir.filePath("uusi.xlsx") + xlsxText},
        {Write("zip.xls", "PK\x03\x04 rest of a zip"), "Tiedosto " + dir.filePath("zip.xls") + xlsxText},
        {Write("katkaistu.xls", bytes.left(1536 + 100)), // cut inside the workbook stream
         NoExcelText + "\nTiedosto " + dir.filePath("katkaistu.xls") + damaged},
        {Write("nimi.xls", lyingName), NoExcelText + "\nTiedosto " + dir.filePath("nimi.xls") + damaged},
        {Write("teksti.xls", "A;B\r\n1;2\r\n"),
         NoExcelText + "\nTiedosto " + dir.filePath("teksti.xls") + damaged},
        {WriteBook(locked, "salattu.xls"),
         NoExcelText + "\nTyökirja " + dir.filePath("salattu.xls") + " on suojattu salasanalla."},
        {WriteBook(chartOnly, "kaavio.xls"),
         NoExcelText + "\nTyökirjassa " + dir.filePath("kaavio.xls") + " ei ole laskentataulukkoa."},
        {WriteBook(tall, "pitka.xls"), NoExcelText + "\nLaskentataulukossa on yli 65 536 riviä: tiedosto " +
                                           dir.filePath("pitka.xls") + " on vahingoittunut."},
    };
    for (const Case& c : cases) {
        auto list = PriceList();
        const QStringList before = Column(*list, 0);
        QSignalSpy resets(list.get(), &ListView::ModelAboutToBeReset);
        testsupport::ScriptedMessages messages;
        EXPECT_FALSE(InitListView(*list, c.path, QStringLiteral(".xls"), messages));
        EXPECT_EQ(Column(*list, 0), before);
        EXPECT_EQ(list->ColumnCount(), 8);
        EXPECT_EQ(resets.count(), 0);
        ASSERT_EQ(messages.asked.size(), 1) << c.path.toStdString();
        EXPECT_EQ(messages.asked[0].text, c.message);
        EXPECT_EQ(messages.asked[0].icon, platform::MsgIcon::Information);
    }

    // A list without columns has nowhere to put the rows.
    ListView empty;
    testsupport::ScriptedMessages messages;
    EXPECT_FALSE(ImportListViewXls(empty, WriteBook(good, "hyva.xls"), messages));
    EXPECT_EQ(messages.Texts(),
              QStringList({"Luettelossa ei ole sarakkeita, joihin laskentataulukon rivit voisi tuoda."}));
    EXPECT_EQ(empty.RowCount(), 0);
}

TEST_F(XlsImport, ATallButValidSheetReadsAtMostItsRows) {
    // 65,536 rows is the format's limit and still reads; the data ends with the last filled row.
    Workbook book;
    book.sheets[0].dimensionRows = 65536;
    for (quint16 r = 0; r < 300; ++r)
        book.sheets[0].cells.append(NumberCell(r, 0, r + 1, Cell::Rk));
    auto list = PriceList();
    testsupport::ScriptedMessages messages;
    ASSERT_TRUE(ImportListViewXls(*list, WriteBook(book), messages));
    EXPECT_EQ(list->RowCount(), 300);
    EXPECT_EQ(list->Cell(299, 0), "300");
    EXPECT_EQ(list->Cell(299, 7), "00300");
}

TEST_F(XlsImport, OlderAndSmallWorkbooksImportAsWell) {
    // A BIFF5 "Book" stream with 8-bit text, and a BIFF8 workbook small enough for the mini stream.
    for (bool biff5 : {true, false}) {
        Workbook book;
        book.biff5 = biff5;
        book.padStream = false;
        book.sheets[0].cells = {
            TextCell(0, 0, QStringLiteral("Päällyste €")),
            KindCell(0, 1, Cell::FormulaText, QStringLiteral("laskettu")),
            KindCell(0, 2, Cell::Bool, {}, 1),
            NumberCell(1, 0, 38783, Cell::Date),
        };
        book.sheets[0].mulRks = {MulRk{1, 1, {3, 4.25}, 0}};
        auto list = PriceList();
        testsupport::ScriptedMessages messages;
        ASSERT_TRUE(ImportListViewXls(*list, WriteBook(book), messages)) << biff5;
        EXPECT_TRUE(messages.asked.isEmpty());
        ASSERT_EQ(list->RowCount(), 2);
        EXPECT_EQ(list->RowCells(0),
                  QStringList({QStringLiteral("Päällyste €"), "laskettu", "TOSI", "", "", "", "", "00001"}));
        EXPECT_EQ(list->RowCells(1), QStringList({"7.3.2006", "3", "4,25", "", "", "", "", "00002"}));
    }
}

// Many rows through the import as the program does it read as their cells one by one: dates that
// repeat and dates far apart in one row, whole numbers, hundredths and other numbers, and shared
// strings lying whole in their record, split over CONTINUE records, and outside Latin-1; booleans,
// errors and texts of their own after numbers, and rows whose cells come in reverse order.
TEST_F(XlsImport, ManyRowsReadAsTheirCellsOneByOne) {
    const QStringList strings{QStringLiteral("Kaivu- ja täyttötyöt, kallion louhinta ja lujitus"),
                              QStringLiteral("Teräsbetoni € C35/45, raudoitus A500HW ja muotit"),
                              QStringLiteral("m³"), QStringLiteral("kpl"), QString(),
                              QStringLiteral("Pitkä selitys, ").repeated(20)}; // a row past 255 characters
    for (const bool date1904 : {false, true}) {
        QRandomGenerator random(11);
        Workbook book;
        book.date1904 = date1904;
        book.maxRecord = 60;
        for (quint16 r = 0; r < 3000; ++r) {
            const double day = 61 + random.bounded(date1904 ? 2956900 : 2958400);
            QList<Cell> cells{
                TextCell(r, 0, strings[r % strings.size()]),
                NumberCell(r, 1, double(random.bounded(200000)) - 100000, r % 2 ? Cell::Rk : Cell::Number),
                NumberCell(r, 2, (double(random.bounded(2000000)) - 1000000) / 100),
                NumberCell(r, 3, random.generateDouble() * std::pow(10.0, r % 20 - 5)),
                NumberCell(r, 4, 38700 + r % 40, Cell::Date), // a few days, again and again
                NumberCell(r, 5, day + random.generateDouble(), Cell::Date),
                NumberCell(r, 6, day + 1024 * (1 + r % 3), Cell::Date), // beside a day 1024 apart
            };
            if (r % 3 == 2) {
                // A boolean, an error or a text of its own (outside Latin-1) after the numbers, and
                // the row's cells in reverse order.
                const int kind = r / 3 % 3;
                cells[6] = KindCell(r, 6, kind == 0 ? Cell::Bool : kind == 1 ? Cell::Error : Cell::Label,
                                    QStringLiteral("Sää ☀ %1").arg(r), kind == 1 ? 7 : 1);
                std::reverse(cells.begin(), cells.end());
            }
            book.sheets[0].cells.append(cells);
        }
        const QString path = WriteBook(book);
        XlsWorksheet sheet;
        ASSERT_EQ(ReadXlsWorksheet(WriteXls(book), 7, sheet), XlsProblem::None);
        RowBatch rows;
        ListFileError error;
        ASSERT_TRUE(ReadXlsBatch(path, 8, rows, &error)) << error.text.toStdString();
        ASSERT_EQ(rows.Size(), 3000);
        auto list = PriceList();
        list->TakeRows(std::move(rows));
        for (int r = 0; r < 3000; ++r) {
            QStringList expected;
            for (int c = 0; c < 7; ++c)
                expected.append(WorksheetValueText(sheet.Cell(r, c), date1904));
            expected.append(QStringLiteral("%1").arg(r + 1, 5, 10, QLatin1Char('0')));
            ASSERT_EQ(list->RowCells(r), expected) << r << " " << date1904;
        }
        EXPECT_EQ(sheet.Cell(1, 0).text, strings[1]);
        EXPECT_EQ(sheet.Cell(2, 0).text, strings[2]);
    }
}

TEST(XlsCellText, NumbersAndDatesAsAFinnishUserSeesThem) {
    const std::pair<double, const char*> numbers[] = {
        {1.5, "1,5"},       {0.1 + 0.2, "0,3"}, {3.0, "3"},          {-0.0, "0"}, {1234567.25, "1234567,25"},
        {-12.75, "-12,75"}, {1e20, "1E+20"},    {1.5e-7, "1,5E-07"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(WorksheetNumberText(value), QString::fromUtf8(text)) << value;
    // Every magnitude, at the edges of the exponent form and of 15 significant digits, reads as Qt's
    // 15-digit form of the number with a decimal comma.
    QRandomGenerator random(3);
    QList<double> values{1e-4, 1.2345e-4,         9.99999999999999e-5, 999999999999999, 999999999999999.9,
                         1e15, 123456789012345.6, 0.1 + 0.7,           2.675,           1.0 / 3};
    // Whole numbers and hundredths on both sides of every count of digits.
    for (double power = 1; power < 1e15; power *= 10) {
        for (const double near : {power, power - 1, power + 0.05, power - 0.25})
            values.append({near, -near});
    }
    for (int i = 0; i < 4000; ++i) {
        const double mantissa = random.generateDouble() * (i % 2 ? 1 : -1);
        values.append(mantissa * std::pow(10.0, i % 24 - 6));
        values.append(std::round(mantissa * 1e6) / std::pow(10.0, i % 7));
    }
    // Whole numbers and hundredths of every length up to nine digits, where digits are made eight at once.
    for (qint64 n = 0; n < 1000000000; n = n * 3 / 2 + 1 + n % 7)
        values.append({double(n), -double(n), double(n) / 100, double(n % 100000) + 0.5});
    for (int i = 0; i < 50000; ++i) {
        const quint32 n = random.bounded(100000000u);
        values.append({double(n), double(n) / 100});
    }
    for (double value : values) {
        const QString qt = QString::number(value, 'g', 15).toUpper().replace(u'.', u',');
        EXPECT_EQ(WorksheetNumberText(value), value == 0 ? QStringLiteral("0") : qt) << value;
    }
    const std::pair<const char*, const char*> dates[] = {
        {"2006-03-07", "7.3.2006"},   {"2006-12-31 23:59:01", "31.12.2006 23:59:01"},
        {"09:05:00", "9:05:00"},      {"1900-01-01 00:00:00", "1.1.1900 0:00:00"},
        {"not a date", "not a date"}, {"2006-xx-07", "2006-xx-07"},
    };
    for (const auto& [iso, text] : dates)
        EXPECT_EQ(WorksheetDateText(QString::fromUtf8(iso)), QString::fromUtf8(text)) << iso;
}

TEST(XlsRows, RowsGetTheListsColumnsAndNumbers) {
    // A two-column list ("Rivi" included) reads only worksheet column 1.
    int reads = 0;
    const auto rows = WorksheetRows(3, 2, [&](int r, int c) {
        ++reads;
        return c == 1 && r != 2 ? QStringLiteral("r%1").arg(r) : QStringLiteral("ei");
    });
    EXPECT_EQ(reads, 3);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], QStringList({"ei", "00002"}));
    EXPECT_TRUE(WorksheetRows(5, 0, [](int, int) { return QStringLiteral("x"); }).isEmpty());
}

} // namespace
