// The bill of quantities, the cost estimate and a text document paginated and walked page by page onto
// a QPrinter writing a PDF, then read back with the PDF tools.

#include "platform/PrinterGeometry.h"
#include "platform/ui/PrinterGeometryOfPrinter.h"
#include "printing/PageTable.h"
#include "printing/Pagination.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/ProjectPrintDocuments.h"
#include "printing/ui/QPainterSurface.h"
#include "project/ProjectData.h"
#include "tests/printing/PrinterFixture.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace printing;

namespace {

// Runs a tool with its arguments as a list and gives its standard output.
QString RunTool(const QString& program, const QStringList& arguments) {
    // An empty string stands for a program that does not start, one that takes over 30 seconds and
    // one that ends with a nonzero code. The test needs no separate check, because its searches
    // for expected text then fail.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One heading row and 70 rows of work go into the quantity list, enough for the three pages the
// test expects. Cells are pairs of column index and text. The quantity is written as 12.5 while
// the PDF is searched for 12,5, so the change to a decimal comma is covered too.
void FillProject(project::ProjectData& project) {
    using namespace project;
    project.form1.SetText(Form1Text::SillanNimi, QStringLiteral("Kivisilta"));
    project.form1.SetComboText(Form1Combo::Rahayksikko, QStringLiteral("€"));
    project.form1.SetComboText(Form1Combo::YksikkohintojenIndeksi, QStringLiteral("100"));
    project.form1.SetComboText(Form1Combo::KustannusIndeksi, QStringLiteral("104"));
    project.form1.SetComboText(Form1Combo::Yhteiskustannus, QStringLiteral("20"));
    project.form1.SetComboText(Form1Combo::Alv, QStringLiteral("24"));
    lists::ListView& list = *project.form2.List(Form2List::Maaraluettelo);
    printingtest::MakeQuantityColumns(list);
    printingtest::AppendQuantityRow(list, {{0, "T1"}, {1, "MAATUKI"}});
    for (int i = 1; i <= 70; ++i)
        printingtest::AppendQuantityRow(
            list, {{1, QStringLiteral("Kaivu %1").arg(i)}, {3, "12.5"}, {4, "m3"}, {5, "40"}});
    // In RTF the escape \'e4 is the ANSI byte for ä, so finding "ensimmäinen" in the PDF shows
    // that the text was decoded and not printed raw.
    project.richText[1] = QStringLiteral("{\\rtf1\\ansi Selostuksen ensimm\\'e4inen rivi\\par toinen\\par }");
}

} // namespace

TEST(DocumentPdf, PagesWalkedOntoAPdfPrinter) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils (scripts/setup) is not installed";

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("asiakirjat.pdf"));
    project::ProjectData project;
    FillProject(project);

    // The format, file, page size and resolution are all set before the painter starts, because
    // QPrinter needs its page settled when painting begins.
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(path);
    qprinter.setPageSize(QPageSize(QPageSize::A4));
    qprinter.setResolution(1200);
    platform::UsePrintableArea(qprinter);

    PrintSettings settings;
    settings.PrinterFont = QStringLiteral("Liberation Sans");
    // A fixed day makes the printed date predictable: 5.3.2026 is searched for below.
    settings.Today = [] { return QDate(2026, 3, 5); };
    settings.DocSelected[DocumentKind::Maaraluettelo] = true;
    settings.DocSelected[DocumentKind::Kustannusarvio] = true;
    settings.DocSelected[DocumentKind::Rakennussuunnitelmaselostus] = true;

    int pages = 0;
    {
        // Leaving this block destroys the painter, which ends painting at the latest there. The
        // PDF tools run after it because an unfinished PDF cannot be read back.
        QPainter painter(&qprinter);
        ASSERT_TRUE(painter.isActive());
        QPainterSurface surface(painter, qprinter.logicalDpiX(), qprinter.logicalDpiY(), true);
        PageTable table;
        PrintContext context(surface, settings, platform::GeometryOf(qprinter), table);
        ProjectPrintDocuments documents(context, project);
        // Pagination fills the page table, so it has to come before the total is read and the
        // pages are walked by number.
        ASSERT_TRUE(PageCount(context, documents));
        pages = table.TotalPages;
        // Three pages of the bill of quantities, at least three of the cost estimate, two of the text.
        ASSERT_EQ(table.At(1).PageDocumentPages, 3);
        // By the counts above, 3 + 3 + 2 gives the lower limit of 8; the length of the cost
        // estimate is left open.
        ASSERT_GE(pages, 8);
        for (int p = 1; p <= pages; ++p) {
            // Painting starts on a page of its own, so a page is added only before the second and
            // later ones. Eight pages mean seven calls; one more for page 1 would leave a blank
            // first sheet.
            if (p > 1)
                surface.NewPage();
            EXPECT_TRUE(documents.PrintDocumentPage(surface, p));
        }
        surface.EndDoc();
        EXPECT_TRUE(surface.PendingMessages().isEmpty());
    }

    const QString info = RunTool(pdfinfo, {path});
    // The line end in the pattern keeps a total of 8 from matching 80.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // The final dash sends the text to standard output, where RunTool picks it up.
    const QString text = RunTool(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // "Sivu 2 (3)" counts within the three pages of the bill of quantities and not within the
    // whole job. "Kaivu 70" is the last row of the list, so finding it shows that no rows were
    // lost at the end.
    for (const char* expected :
         {"Sillan määräluettelo", "Sillan kustannusarvio", "Rakennussuunnitelmaselostus", "Sivu 2 (3)",
          "Tulostettu: 5.3.2026", "ORIVEK 2006", "Kaivu 70", "12,5", "Selostuksen ensimmäinen rivi",
          "Sillan kokonaiskustannus (i = 104)", "YHTEENVETO JA ARVONLISÄVEROA KOSKEVA ERITTELY"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // One form feed between pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);
}

// Pagination has to fail as a whole: PageCount gives false, the table stays without pages and
// entries, and the reason waits as a single pending message on the surface instead of being drawn.
TEST(DocumentPdf, APrintAreaThatDoesNotFitDrawsNothing) {
    RecordingSurface surface;
    PrintSettings settings;
    settings.DocSelected[DocumentKind::Maaraluettelo] = true;
    PageTable table;
    platform::PrinterGeometry narrow = platform::PdfA4Geometry();
    // Only the printable width is changed, to 2201 less than the paper; with the default settings
    // this is too narrow for the print area.
    narrow.PrintableWidth = narrow.PaperWidth - 2201;
    PrintContext context(surface, settings, narrow, table);
    project::ProjectData project;
    FillProject(project);
    ProjectPrintDocuments documents(context, project);
    EXPECT_FALSE(PageCount(context, documents));
    EXPECT_EQ(table.TotalPages, 0);
    EXPECT_EQ(table.EntryCount(), 0);
    ASSERT_EQ(surface.PendingMessages().size(), 1);
    EXPECT_EQ(surface.PendingMessages()[0].text,
              "Tulostusalue ei sovi sivulle. Pienennä sivun marginaaleja.");
    EXPECT_TRUE(surface.Ops().isEmpty());
}
