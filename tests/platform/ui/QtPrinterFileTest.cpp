// Printing to a PDF file: a file that could not be written whole never replaces an earlier one.

#include "platform/ui/QtPrinter.h"
#include "support/SmallFileSystem.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prints pages of text until the job ends; the result and the error as End gives them.
bool PrintPages(platform::QtPrinter& printer, const QString& path, int pages, QString* error) {
    // The path is set before the job is started. If Begin gives no painter, the function returns
    // without calling End, and error holds what Begin put there.
    printer.SetPdfOutput(path);
    std::unique_ptr<platform::PrintJob> job = printer.StartJob();
    QPainter* painter = job->Begin(error);
    if (!painter)
        return false;
    // Begin already provides the first page, so NewPage is called from the second one on: two
    // pages take one call. A refused page stops the drawing but not the job; End still runs and
    // decides the result.
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !job->NewPage())
            break;
        for (int line = 0; line < 60; ++line)
            painter->drawText(100, 100 + line * 40,
                              QStringLiteral("Sivu %1, rivi %2: Päällysrakenteen betonin "
                                             "puristuslujuus ja pakkasenkestävyys")
                                  .arg(page)
                                  .arg(line));
    }
    return job->End(error);
}

} // namespace

TEST(QtPrinterFile, APdfReplacesTheOldFileOnlyWhenWrittenWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Tuloste.pdf");
    testsupport::WriteBytes(path, "vanha");
    platform::QtPrinter printer(nullptr, true);
    QString error;
    ASSERT_TRUE(PrintPages(printer, path, 2, &error)) << error.toStdString();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // A working file left beside the PDF would show up as a second entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tuloste.pdf"});
    // Temporary files are commonly made readable by their owner alone. A PDF that is written under
    // another name and then moved into place must not keep that restriction.
    EXPECT_TRUE(pdf.permissions() & QFileDevice::ReadOther);
}

TEST(QtPrinterFile, AFullDiskKeepsTheOldPdfAndSaysWhy) {
    testsupport::SmallFileSystem disk;
    ORIVEK_REQUIRE_SMALL_FILE_SYSTEM(disk);
    const QString path = disk.Path("Tuloste.pdf");
    testsupport::WriteBytes(path, "vanha tuloste");
    // The order matters: the old print is written while there is room, and the rest of the disk is
    // used up after that, so the new PDF is what runs out of space.
    disk.Fill();
    platform::QtPrinter printer(nullptr, true);
    QString error;
    EXPECT_FALSE(PrintPages(printer, path, 40, &error));
    EXPECT_EQ(error,
              QStringLiteral("Tiedostoa \"Tuloste.pdf\" ei voitu kirjoittaa loppuun. Levy on täynnä."));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("vanha tuloste"));
    // A partly written PDF under another name would make a third entry here.
    EXPECT_EQ(QDir(disk.folder.path()).entryList(QDir::Files), (QStringList{"Tuloste.pdf", "täyte"}));
}
