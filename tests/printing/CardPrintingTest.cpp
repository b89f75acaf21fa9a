/*
 * Tests the printing of the property card and the charge-chamber card by drawing on a
 * RecordingSurface and reading back the operations it kept. A test either writes a layout file,
 * reads it and passes it with a set of values to PrintCardLayout, or lets PrintCard and
 * PrintCharge do the whole way from file and project to paper. Expected positions are the card's
 * offset plus the design coordinate, less what the alignment takes off. The fixture shares the
 * settings, the printer, the page table and the project; errors arrive as messages on that
 * printer, not on the surface drawn on.
 */
#include "printing/CardPrinting.h"

#include "platform/AnsiText.h"
#include "platform/PrinterGeometry.h"
#include "printing/DocumentKind.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/Pagination.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/ProjectPrintDocuments.h"
#include "printing/RecordingSurface.h"
#include "project/ProjectData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRectF>

using namespace printing;
namespace Form1Text = project::Form1Text;
namespace Form3Text = project::Form3Text;
namespace Form4List = project::Form4List;
using Kind = RecordedOp::Kind;

namespace {

// The A4 PDF sheet (printable 11906 × 16838, 1200 dpi) with the recording surface as its printer; the
// layout files lie in a private folder that stands for the program's.
class CardFixture : public testing::Test {
protected:
    CardFixture() : context(printer, settings, platform::PdfA4Geometry(), table) {
        // The path has to end in a slash, because file names are appended straight to it.
        settings.AppPath = dir.path() + QLatin1Char('/');
        settings.PrinterFont = QStringLiteral("Liberation Sans");
        // Fills in the paper area from which the card offsets are computed, so it must run before
        // any test body. It is an EXPECT because gtest's ASSERT macros return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(PrintArea(context.printerGeometry, settings, context.geometry));
    }

    void WriteLayout(CardKind kind, const QString& text) {
        // Converts to Windows-1252, the encoding in which the reader expects the file.
        testsupport::WriteBytes(settings.AppPath + CardLayoutFileName(kind), platform::ToAnsi(text));
    }

    // The text ops drawn, by text.
    static QVector<RecordedOp> TextOps(const RecordingSurface& s) {
        QVector<RecordedOp> ops;
        for (const RecordedOp& op : s.Ops())
            if (op.kind == Kind::Text)
                ops.append(op);
        return ops;
    }
    // Gives the first text operation that matches exactly, or null. With several equal texts, such
    // as "ABC" below, the operations have to be walked through instead. The pointer leads into the
    // surface's list, so use it before that surface draws again.
    static const RecordedOp* Find(const RecordingSurface& s, const QString& text) {
        for (const RecordedOp& op : s.Ops())
            if (op.kind == Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }

    QTemporaryDir dir;
    PrintSettings settings;
    RecordingSurface printer{true};
    PageTable table;
    // Built from the printer, the settings and the table, so it has to be declared after them: C++
    // constructs members in the order of their declaration.
    PrintContext context;
    project::ProjectData project;
};

// A property-card layout of `records` fields, all at (0, 0) alignment 0 unless given.
QString FieldLayout(int width, int height, const QString& head, int records,
                    const QMap<int, QString>& placed) {
    // The head must hold the complete label and line blocks with their counts, so "0\r\n0\r\n"
    // stands for neither. Records are numbered from 1, like the keys of `placed`, and get the
    // names f1, f2 and so on.
    QString text = QStringLiteral("\"\"\r\n%1,%2\r\n").arg(width).arg(height) + head;
    text += QString::number(records) + QStringLiteral("\r\n");
    for (int i = 1; i <= records; ++i)
        text += QStringLiteral("\"f%1\",").arg(i) + placed.value(i, QStringLiteral("0,0,0")) +
                QStringLiteral("\r\n");
    return text;
}

// Values are indexed by record number, so index 0 stays unused and 101 values serve records 1 to
// 100. Records not in the map stay empty; a key must be smaller than the count.
CardValues Values(int count, const QMap<int, QString>& set) {
    CardValues values(count);
    for (auto it = set.begin(); it != set.end(); ++it)
        values[it.key()] = it.value();
    return values;
}

} // namespace

TEST_F(CardFixture, CardIsCentredAndEachAxisShrunkAlone) {
    // Each offset is half of the free space: (11906 − 10000) / 2 = 953 across and (16838 − 15000)
    // / 2 = 919 down. A card smaller than the paper is not enlarged, so both scales stay 1.
    const CardGeometry centred = CardGeometryFor(context.geometry, 10000, 15000);
    EXPECT_EQ(centred.OffX, 953);
    EXPECT_EQ(centred.OffY, 919);
    EXPECT_EQ(centred.Sx, 1.0);
    EXPECT_EQ(centred.Sy, 1.0);

    // Only the width is too large here, so it alone is scaled, by about 0.992, and its margin
    // drops to 0. The height keeps its scale of 1 and its offset of 919.
    const CardGeometry wide = CardGeometryFor(context.geometry, 12000, 15000);
    EXPECT_EQ(wide.OffX, 0);
    EXPECT_DOUBLE_EQ(wide.Sx, 11906.0 / 12000.0);
    EXPECT_EQ(wide.OffY, 919);
    EXPECT_EQ(wide.Sy, 1.0);

    // The limit itself: a card exactly as large as the paper is neither shrunk nor moved.
    const CardGeometry exact = CardGeometryFor(context.geometry, 11906, 16838);
    EXPECT_EQ(exact.OffX, 0);
    EXPECT_EQ(exact.Sx, 1.0);
    EXPECT_EQ(exact.Sy, 1.0);
}

TEST_F(CardFixture, LabelsLinesAndFieldAlignments) {
    // Records 1 to 7 share the X of 5000 and stand 300 twips apart, each with another alignment,
    // so every difference in x or weight comes from the alignment. Records 23 and 24 are two of
    // those that print a unit after their value.
    const QMap<int, QString> placed{{1, "5000,1000,0"}, {2, "5000,1300,1"},  {3, "5000,1600,2"},
                                    {4, "5000,1900,3"}, {5, "5000,2200,4"},  {6, "5000,2500,5"},
                                    {7, "5000,2800,7"}, {23, "3000,5000,2"}, {24, "5000,5500,3"}};
    const QString head = QStringLiteral("2\r\n\"Otsikko\",100,200,-12\r\n\"pieni\",100,600,8\r\n"
                                        "2\r\n0,10,10000,10,1.5\r\n0,20,10000,20,0.1\r\n");
    WriteLayout(CardKind::Property, FieldLayout(10000, 15000, head, 24, placed));
    CardLayoutFile layout;
    QString error;
    ASSERT_TRUE(
        ReadCardLayout(settings.AppPath + PropertyCardLayoutFileName, CardKind::Property, layout, error))
        << error.toStdString();

    QMap<int, QString> set;
    for (int i = 1; i <= 7; ++i)
        set[i] = "ABC";
    // Record 23 is left without a value and 24 gets one, to compare a unit printed alone with a
    // unit after a value.
    set[24] = "ABC";
    RecordingSurface paper(true);
    PrintCardLayout(paper, context, CardKind::Property, layout, Values(PropertyCardValueCount, set), "€",
                    project);

    // OffX 953, OffY 919. The label's font is the print font, bold 12 points for a size of -12.
    const RecordedOp* label = Find(paper, "Otsikko");
    ASSERT_TRUE(label);
    // 953 + 100 across and 919 + 200 down. The sign of the size carries the weight: -12 is bold,
    // while the 8 of "pieni" is normal.
    EXPECT_EQ(label->x, 1053);
    EXPECT_EQ(label->y, 1119);
    EXPECT_EQ(label->font, (SurfaceFont{"Liberation Sans", 12, true, false}));
    EXPECT_FALSE(Find(paper, "pieni")->font.bold);

    // Rules: width × the printer's base pen (8 pixels at 1200 dpi); under one pixel draws one.
    QVector<RecordedOp> lines;
    for (const RecordedOp& op : paper.Ops())
        if (op.kind == Kind::Line)
            lines.append(op);
    ASSERT_EQ(lines.size(), 2);
    // 1.5 × 8 = 12 pixels, and 0.1 × 8 = 0.8 is raised to 1. The first rule runs from 953 + 0 to
    // 953 + 10000 at y 919 + 10.
    EXPECT_EQ(lines[0].drawWidth, 12);
    EXPECT_EQ(lines[0].x, 953);
    EXPECT_EQ(lines[0].y, 929);
    EXPECT_EQ(lines[0].x2, 10953);
    EXPECT_EQ(lines[1].drawWidth, 1);
    RecordingSurface preview(false);
    PrintCardLayout(preview, context, CardKind::Property, layout, Values(PropertyCardValueCount, set), "€",
                    project);
    // The two labels are operations 0 and 1, so the lines follow at 2 and 3. On a preview surface
    // the base pen is a single pixel.
    EXPECT_EQ(preview.Ops()[2].kind, Kind::Line);
    EXPECT_EQ(preview.Ops()[2].drawWidth, 2); // 1.5 rounded, halves to even
    EXPECT_EQ(preview.Ops()[3].drawWidth, 1); // 0.1 of a pixel draws one

    // Fields in the print font at 11 points; "ABC" is 330 twips wide.
    struct Expected {
        double x, y;
        bool bold;
    };
    // Alignments 0 and 1 start at X = 953 + 5000 = 5953, 2 and 3 end there at 5953 − 330 = 5623,
    // and 4 and 5 are centred on it at 5953 − 165 = 5788. The odd one of each pair is bold.
    // Alignment 7 sets no weight of its own, so the order in which records are drawn shows in the
    // result.
    const Expected expected[] = {{5953, 1919, false}, {5953, 2219, true},  {5623, 2519, false},
                                 {5623, 2819, true},  {5788, 3119, false}, {5788, 3419, true},
                                 {5953, 3719, true}}; // 7: unscaled, bold as record 6 left it
    const QVector<RecordedOp> texts = TextOps(paper);
    QVector<RecordedOp> abc;
    for (const RecordedOp& op : texts)
        if (op.text == "ABC")
            abc.append(op);
    // Seven from records 1 to 7 and the eighth from record 24.
    ASSERT_EQ(abc.size(), 8);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(abc[i].x, expected[i].x) << "record " << i + 1;
        EXPECT_EQ(abc[i].y, expected[i].y) << "record " << i + 1;
        EXPECT_EQ(abc[i].font.bold, expected[i].bold) << "record " << i + 1;
        EXPECT_EQ(abc[i].font.size, 11) << "record " << i + 1;
        EXPECT_EQ(abc[i].font.name, "Liberation Sans");
    }

    // Record 23, empty: its unit alone, ending at X. Record 24 aligned 3: the value bold, the unit
    // after it in normal weight, the two ending at X.
    const RecordedOp* euro = Find(paper, " €");
    ASSERT_TRUE(euro);
    // Each character is 110 twips wide at 11 points, so the two of " €" take 220.
    EXPECT_EQ(euro->x, 953 + 3000 - 220);
    EXPECT_EQ(euro->y, 919 + 5000);
    const RecordedOp* perArea = Find(paper, " €/m2");
    ASSERT_TRUE(perArea);
    EXPECT_FALSE(perArea->font.bold);
    EXPECT_EQ(perArea->x, 953 + 5000 - 550);
    EXPECT_EQ(perArea->y, 919 + 5500);
    EXPECT_TRUE(abc[7].font.bold);
    // From right to left: the five characters of " €/m2" take 550 twips before X, and the value's
    // 330 end where the unit begins.
    EXPECT_EQ(abc[7].x, 953 + 5000 - 550 - 330);
    EXPECT_EQ(abc[7].y, 919 + 5500);
    // Nothing else: empty values draw nothing.
    EXPECT_EQ(texts.size(), 2 + 8 + 2);
}

TEST_F(CardFixture, UnscaledAlignmentOnAShrunkCard) {
    // 12 000 wide: Sx = 11906 / 12000, OffX 0; alignment 7 stays at its design X.
    WriteLayout(CardKind::Property,
                FieldLayout(12000, 15000, "0\r\n0\r\n", 2, {{1, "5000,1000,0"}, {2, "5000,1300,7"}}));
    CardLayoutFile layout;
    QString error;
    ASSERT_TRUE(
        ReadCardLayout(settings.AppPath + PropertyCardLayoutFileName, CardKind::Property, layout, error));
    RecordingSurface paper;
    PrintCardLayout(paper, context, CardKind::Property, layout, Values(101, {{1, "A"}, {2, "B"}}), "€",
                    project);
    // 5000 × 11906 / 12000 = 4960.83, drawn at 4961. B keeps 5000 because its alignment leaves out
    // the scale. The height fits, so both keep their design distance down the card.
    EXPECT_EQ(Find(paper, "A")->x, 4961);
    EXPECT_EQ(Find(paper, "A")->y, 919 + 1000);
    EXPECT_EQ(Find(paper, "B")->x, 5000);
    EXPECT_EQ(Find(paper, "B")->y, 919 + 1300);
}

TEST_F(CardFixture, MultiLineRecordPrintsItsLines) {
    // Fields are known by their position in the file, so 94 records have to stand before the
    // multi-line one.
    WriteLayout(CardKind::Property, FieldLayout(10000, 15000, "0\r\n0\r\n", 95, {{95, "300,14000,0"}}));
    CardLayoutFile layout;
    QString error;
    ASSERT_TRUE(
        ReadCardLayout(settings.AppPath + PropertyCardLayoutFileName, CardKind::Property, layout, error));

    RecordingSurface three;
    PrintCardLayout(three, context, CardKind::Property, layout, Values(101, {{95, "eka\r\ntoka\r\nkolmas"}}),
                    "€", project);
    QVector<RecordedOp> texts;
    for (const RecordedOp& op : TextOps(three))
        if (!op.text.startsWith(QLatin1Char(' '))) // the units of the cost fields
            texts.append(op);
    // Each line of the value is a text operation of its own, 220 twips below the one before: y
    // 14919, 15139 and 15359.
    ASSERT_EQ(texts.size(), 3);
    const char* lines[] = {"eka", "toka", "kolmas"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].text, lines[i]);
        EXPECT_EQ(texts[i].x, 953 + 300);
        EXPECT_EQ(texts[i].y, 919 + 14000 + 220 * i);
    }

    RecordingSurface empty;
    PrintCardLayout(empty, context, CardKind::Property, layout, Values(101, {}), "€", project);
    // An empty record 95 draws no line at all, while the cost fields print their units even
    // without a value.
    EXPECT_EQ(TextOps(empty).size(), 8); // the eight units alone
}

TEST_F(CardFixture, ChargeTableCentresCellsOnTheirColumns) {
    // N 3: centres for columns 1 and 2 only; columns 3 and 4 are centred on OffX.
    WriteLayout(CardKind::Charge, QStringLiteral("\"\",10000,15000,0,0,0\r\n3\r\n9000\r\n2000,4000\r\n"));
    CardLayoutFile layout;
    QString error;
    ASSERT_TRUE(ReadCardLayout(settings.AppPath + ChargeCardLayoutFileName, CardKind::Charge, layout, error))
        << error.toStdString();
    lists::ListView* list = project.form4.List(Form4List::Panostilat);
    // The cells come from this list in the project and not from the card values. With "Rivi" left
    // out, four columns are printed, but the layout has centres for two.
    list->SetColumns({{"Tuki", 0}, {"a", 0}, {"b", 0}, {"c", 0}, {"Rivi", 0}});

    // Drawn before the rows are added: a table without rows leaves no text on the card.
    RecordingSurface noRows;
    PrintCardLayout(noRows, context, CardKind::Charge, layout, CardValues(21), QString(), project);
    EXPECT_TRUE(TextOps(noRows).isEmpty());

    list->AppendRow({"MT 1", "AA", "BBB", "CCCC", "1"});
    list->AppendRow({"T 2", "", "", "DD", "2"});
    RecordingSurface paper;
    PrintCardLayout(paper, context, CardKind::Charge, layout, CardValues(21), QString(), project);
    const QVector<RecordedOp> texts = TextOps(paper);
    // Four cells from the first row and two from the second, in reading order. Empty cells take no
    // place in the list, so "DD" comes right after "T 2".
    ASSERT_EQ(texts.size(), 6); // "Rivi" is not printed; empty cells draw nothing
    EXPECT_EQ(texts[0].text, "MT 1");
    // A cell starts at its centre less half its width: "MT 1" is 4 × 110 = 440 twips wide, so it
    // starts at 953 + 2000 − 220 = 2733.
    EXPECT_EQ(texts[0].x, 953 + 2000 - 220);
    EXPECT_EQ(texts[0].y, 919 + 9000);
    EXPECT_EQ(texts[1].x, 953 + 4000 - 110);
    // With no centre of its own the column counts from 0, the card's left edge: "BBB" starts at
    // 953 − 165 = 788, partly outside the card.
    EXPECT_EQ(texts[2].x, 953 - 165);
    EXPECT_EQ(texts[3].x, 953 - 220);
    EXPECT_EQ(texts[4].text, "T 2");
    // The next row is one text line of 220 twips lower.
    EXPECT_EQ(texts[4].y, 919 + 9000 + 220);
    EXPECT_EQ(texts[4].x, 953 + 2000 - 165);
    EXPECT_EQ(texts[5].text, "DD");
    EXPECT_EQ(texts[5].x, 953 - 110);
    EXPECT_EQ(texts[5].y, 919 + 9220);
}

TEST_F(CardFixture, BadFilesGiveTheirMessageAndDrawNothing) {
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes; // nullopt: no file
        const char* message;             // the part after the file's name
    };
    QByteArray fields101 = "\"\",10000,15000,0,0,101\r\n";
    for (int i = 0; i < 101; ++i)
        fields101 += "\"x\",1,1,0\r\n";
    // All items stand on one line here, so they are counted straight on: the font name is 1, the
    // width 2, the height 3, and the counts of labels, lines and fields are 4, 5 and 6.
    const Case cases[] = {
        {"missing", std::nullopt, "\" ei löydy."},
        {"empty", QByteArray(),
         "\" on virheellinen: rivi 1, kohta 1 (fontin nimi): tiedosto päättyy ennen tätä kohtaa."},
        {"cut in a record", "\"\",10000,15000,1,\"a\",1",
         "\" on virheellinen: rivi 1, kohta 7 (tekstin 1 Y): tiedosto päättyy ennen tätä kohtaa."},
        {"a count past the end", "\"\",10000,15000,0,300,1,1",
         "\" on virheellinen: rivi 1, kohta 5 (viivojen määrä): tiedostossa ei ole jäljellä 300 tietueen "
         "verran tietoa."},
        {"101 fields", fields101,
         "\" on virheellinen: rivi 1, kohta 6 (kenttien määrä): arvon pitää olla 0…100, tiedostossa on 101."},
        {"W = 0", "\"\",0,15000,0,0,0",
         "\" on virheellinen: rivi 1, kohta 2 (leveys W): arvon pitää olla 1…100000, tiedostossa on 0."},
        {"a text for a number", "\"\",10000,15000,x",
         "\" on virheellinen: rivi 1, kohta 4 (tekstien määrä): \"x\" ei ole kokonaisluku."},
    };
    const QString path = settings.AppPath + PropertyCardLayoutFileName;
    for (const Case& c : cases) {
        // All cases use the same path, so the file of the case before is removed first; a case
        // without bytes then really finds none.
        QFile::remove(path);
        if (c.bytes)
            testsupport::WriteBytes(path, *c.bytes);
        RecordingSurface paper;
        // Empties the printer's message list, so the single message expected below belongs to this
        // case.
        printer.TakeMessages();
        EXPECT_FALSE(PrintCard(paper, context, project)) << c.what;
        // Even a file that breaks off in the middle leaves no half card on the paper, because the
        // whole layout is read before drawing starts.
        EXPECT_TRUE(paper.Ops().isEmpty()) << c.what;
        ASSERT_EQ(printer.PendingMessages().size(), 1) << c.what;
        // A missing file and a damaged one open their messages with different forms of the same
        // Finnish word; the full path follows in both.
        const QString prefix = c.bytes ? QStringLiteral("Kortin asettelutiedosto \"")
                                       : QStringLiteral("Kortin asettelutiedostoa \"");
        EXPECT_EQ(printer.PendingMessages()[0].text, prefix + path + QString::fromUtf8(c.message)) << c.what;
    }

    // N = 13 on the charge-chamber card.
    WriteLayout(CardKind::Charge, "\"\",10000,15000,0,0,0,13");
    RecordingSurface paper;
    printer.TakeMessages();
    // The table's N is item 7, after the name, two sizes and three zero counts. It is refused for
    // its range although the file ends right after it.
    EXPECT_FALSE(PrintCharge(paper, context, project));
    EXPECT_TRUE(paper.Ops().isEmpty());
    ASSERT_EQ(printer.PendingMessages().size(), 1);
    EXPECT_TRUE(printer.PendingMessages()[0].text.endsWith(
        "rivi 1, kohta 7 (taulukon sarakkeiden määrä + 1 (N)): arvon pitää olla 1…12, tiedostossa on 13."));
}

// The layout is read and the figures computed when the run starts; drawing changes nothing.
TEST_F(CardFixture, CardsAreReadiedAtPaginationAndDrawnWithoutChangingTheProject) {
    // With both cards chosen, the property card is page 1 and the charge-chamber card page 2.
    settings.DocSelected[DocumentKind::Ominaistietokortti] = true;
    settings.DocSelected[DocumentKind::Panostilakortti] = true;
    project.form1.SetText(Form1Text::KokPituus, "20");
    project.form1.SetText(Form1Text::Hl, "10");
    // Clears the mark of change that setting the texts may have left, so a later mark comes from
    // the pagination.
    project.SetUnchanged(true);
    ProjectPrintDocuments documents(context, project);

    // No layout files: the first card's message before any page, and no table.
    EXPECT_FALSE(PageCount(context, documents));
    // Both files are missing, yet there is one message: the run stops at the first card that
    // cannot be readied.
    ASSERT_EQ(printer.PendingMessages().size(), 1);
    EXPECT_TRUE(printer.PendingMessages()[0].text.contains(PropertyCardLayoutFileName));
    EXPECT_EQ(table.TotalPages, 0);
    printer.TakeMessages();

    const QString bin = testsupport::BinFolder() + QLatin1Char('/');
    for (const QString& name : {PropertyCardLayoutFileName, ChargeCardLayoutFileName})
        testsupport::WriteBytes(settings.AppPath + name, testsupport::ReadBytes(bin + name));
    ASSERT_TRUE(PageCount(context, documents));
    EXPECT_TRUE(printer.PendingMessages().isEmpty());
    EXPECT_EQ(table.TotalPages, 2);
    // The property card's figures were recomputed, which marked the project changed.
    EXPECT_EQ(project.form3.Text(Form3Text::KokonaispintaAla), "200,0");
    EXPECT_FALSE(project.Unchanged());

    // Cleared again, so that a recalculation during drawing would show as a changed project.
    project.SetUnchanged(true);
    // The same page drawn twice has to give the same operations, since a preview may be drawn any
    // number of times.
    RecordingSurface first(false), second(false);
    ASSERT_TRUE(documents.PrintDocumentPage(first, 1));
    ASSERT_TRUE(documents.PrintDocumentPage(second, 1));
    EXPECT_TRUE(project.Unchanged());
    ASSERT_EQ(first.Ops().size(), second.Ops().size());
    EXPECT_EQ(first.Texts(), second.Texts());
    EXPECT_TRUE(documents.PrintDocumentPage(first, 2));

    // A later run keeps the table but reads the files again: one that went missing is found first.
    QFile::remove(settings.AppPath + ChargeCardLayoutFileName);
    // The page table is still valid, so the refusal that follows comes from reading the layout
    // files and not from a new page count.
    EXPECT_FALSE(table.NeedsPagination);
    EXPECT_FALSE(PageCount(context, documents));
    ASSERT_EQ(printer.PendingMessages().size(), 1);
    EXPECT_TRUE(printer.PendingMessages()[0].text.contains(ChargeCardLayoutFileName));
    RecordingSurface none(false);
    // Page 2 must not fall back on the layout read by the earlier, successful run.
    EXPECT_FALSE(documents.PrintDocumentPage(none, 2));
    EXPECT_TRUE(none.Ops().isEmpty());
}

// With a unique marker in every field, each shipped layout draws every field once, inside the card,
// outside the picture boxes and clear of every other field.
TEST_F(CardFixture, ShippedLayoutsPlaceEveryFieldApart) {
    struct Card {
        CardKind kind;
        int fields;
        QVector<QRectF> boxes; // design twips
    };
    // A box 1e6 wide reaches past any card, as a layout's width is at most 100000. The whole band
    // beside a centred picture is barred to fields, whatever the proportions of the picture. The
    // logo's box is limited in width, so fields may stand to its left.
    const Card cards[] = {
        {CardKind::Property,
         97,
         {QRectF(0, 1700, 1e6, 3000), QRectF(0, 4900, 1e6, 3100), QRectF(6000, 14400, 6000, 400)}},
        {CardKind::Charge, 17, {QRectF(0, 3000, 1e6, 3600), QRectF(0, 6850, 1e6, 3500)}},
    };
    for (const Card& card : cards) {
        const QString name = CardLayoutFileName(card.kind);
        CardLayoutFile layout;
        QString error;
        ASSERT_TRUE(
            ReadCardLayout(testsupport::BinFolder() + QLatin1Char('/') + name, card.kind, layout, error));
        ASSERT_EQ(layout.fields.size(), card.fields);
        const CardGeometry g = CardGeometryFor(context.geometry, layout.width, layout.height);
        EXPECT_EQ(g.Sx, 1.0) << name.toStdString(); // fits A4 unshrunk
        EXPECT_EQ(g.Sy, 1.0) << name.toStdString();
        EXPECT_GE(g.OffX, 400) << name.toStdString(); // room for a printer's border
        EXPECT_GE(g.OffY, 400) << name.toStdString();

        // Markers as wide as a typical value; the fixed texts are left out so that every text drawn
        // belongs to a field.
        layout.labels.clear();
        const int count = card.kind == CardKind::Property ? PropertyCardValueCount : ChargeCardValueCount;
        CardValues values(count);
        // Markers run V01xxxx, V02xxxx and on: two digits and padding to seven characters make
        // them all different and equally long, 770 twips at 11 points.
        for (int i = 1; i <= card.fields; ++i)
            values[i] =
                QStringLiteral("V%1").arg(i, 2, 10, QLatin1Char('0')).leftJustified(7, QLatin1Char('x'));
        RecordingSurface paper;
        PrintCardLayout(paper, context, card.kind, layout, values, "€", project);

        QVector<QPair<QString, QRectF>> drawn;
        for (const RecordedOp& op : paper.Ops()) {
            if (op.kind != Kind::Text)
                continue;
            // The text is measured in the font it was drawn in, since fields may differ in weight.
            // Taking the offset away gives back design coordinates, the ones the boxes use; this
            // works because both scales were found to be 1.
            RecordingSurface measure;
            measure.SetFont(op.font);
            drawn.append({op.text, QRectF(op.x - g.OffX, op.y - g.OffY, measure.TextWidth(op.text),
                                          measure.TextHeight(op.text))});
        }
        // The list also holds the units of the cost fields. They match no marker and are not
        // counted here, but the checks below hold for them too.
        for (int i = 1; i <= card.fields; ++i)
            EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                                    [&](const auto& d) { return d.first == values[i]; }),
                      1)
                << name.toStdString() << " field " << i;
        const QRectF inside(0, 0, layout.width, layout.height);
        for (int a = 0; a < drawn.size(); ++a) {
            const auto& [text, rect] = drawn[a];
            EXPECT_TRUE(inside.contains(rect)) << name.toStdString() << " " << text.toStdString();
            for (const QRectF& box : card.boxes)
                EXPECT_FALSE(box.intersects(rect)) << name.toStdString() << " " << text.toStdString();
            // Starting at a + 1 compares each pair once and no text with itself. Rectangles that
            // merely touch do not count as intersecting.
            for (int b = a + 1; b < drawn.size(); ++b)
                EXPECT_FALSE(rect.intersects(drawn[b].second))
                    << name.toStdString() << " " << text.toStdString() << " " << drawn[b].first.toStdString();
        }
    }
}

TEST_F(CardFixture, PicturesFillTheirBoxesAndTheLogoIsCutAtTheCard) {
    // A bitmap of 2 × 1 pixels (a PNG): the boxes decide its size.
    QImage image(2, 1, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const platform::Picture picture{platform::PictureBitmap, png};
    // Every picture slot gets the same bitmap, so the number of pictures drawn tells how many
    // slots a card uses.
    for (int k = 0; k < project::Form1Image::Count; ++k)
        project.form1.SetImage(k, picture);

    // A layout without labels, lines or fields, so the pictures stand alone. Its size gives the
    // offsets (11906 − 11000) / 2 = 453 and (16838 − 16000) / 2 = 419.
    WriteLayout(CardKind::Property, FieldLayout(11000, 16000, "0\r\n0\r\n", 0, {}));
    RecordingSurface paper;
    ASSERT_TRUE(PrintCard(paper, context, project));
    QVector<RecordedOp> pictures;
    for (const RecordedOp& op : paper.Ops())
        if (op.kind == Kind::Picture)
            pictures.append(op);
    ASSERT_EQ(pictures.size(), 3);
    // OffX 453, OffY 419. The logo: 800 × 400 at the box's corner, cut at the card's right edge.
    EXPECT_EQ(pictures[0].x, 453 + 6000);
    EXPECT_EQ(pictures[0].y, 419 + 14400);
    // The clip ends at the card's edge, 453 + 11000 = 11453, and not at the box's own, 6453 + 6000
    // = 12453. The area left is 5000 wide, enough for this logo of 800; a logo wider than 5000
    // would lose its right end.
    EXPECT_EQ(pictures[0].clip, QRectF(QPointF(6453, 14819), QPointF(453 + 11000, 14819 + 400)));
    EXPECT_TRUE(pictures[1].clip.isEmpty());
    // The side view centred on the card at design y 3200, as high as its box.
    EXPECT_EQ(pictures[1].y2, 3000);
    EXPECT_EQ(pictures[1].x + pictures[1].x2 / 2, 453 + 5500);
    EXPECT_EQ(pictures[1].y, 419 + 1700);
    EXPECT_EQ(pictures[2].y, 419 + 4900);

    // The charge-chamber card takes the property card's side view when its box is ticked.
    WriteLayout(CardKind::Charge, QStringLiteral("\"\",11000,16000,0,0,0,1,0"));
    // The card's own side view is emptied, so that the count of pictures shows whether the other
    // card's view has taken its place.
    project.form1.SetImage(project::Form1Image::PanostilaSivukuva, platform::Picture{});
    project.form4.SetCheck(project::Form4Check::KaytaSivukuvaa, 0); // a new project ticks both
    // The layout's N of 1 means no columns, so the file may end after the table's top.
    RecordingSurface own;
    ASSERT_TRUE(PrintCharge(own, context, project));
    int drawnPictures = 0;
    for (const RecordedOp& op : own.Ops())
        drawnPictures += op.kind == Kind::Picture;
    EXPECT_EQ(drawnPictures, 2); // its own side view is empty

    project.form4.SetCheck(project::Form4Check::KaytaSivukuvaa, 1);
    RecordingSurface borrowed;
    ASSERT_TRUE(PrintCharge(borrowed, context, project));
    drawnPictures = 0;
    for (const RecordedOp& op : borrowed.Ops())
        drawnPictures += op.kind == Kind::Picture;
    // The tick is the one thing changed since the run before, so the third picture is the borrowed
    // side view.
    EXPECT_EQ(drawnPictures, 3);
}
