/*
 * Tests which file a path or link really leads to, and how xdg-open is started for it. The first
 * test stays with ResolveOpenTarget; the second runs OpenDocument with a recording program in the
 * place of xdg-open, and then with a PATH that has none. A true result means that the opener
 * started; its exit code arrives later through the callback.
 */
#include "platform/ui/QtShell.h"
#include "support/RecordingProgram.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

TEST(QtShell, LinksAreJudgedAndOpenedByTheirTargets) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("ohje.pdf");
    testsupport::WriteBytes(doc, "%PDF-1.4\n");
    testsupport::WriteBytes(dir.filePath("kuvake.desktop"), "[Desktop Entry]\nExec=xterm\n");
    // A desktop entry with no extension: the name gives nothing away, so the content has to get it
    // refused.
    testsupport::WriteBytes(dir.filePath("ohje"), "[Desktop Entry]\nType=Application\nExec=xterm\n");
    // This link has the name of a PDF but leads to a desktop entry; the next one leads to a real
    // PDF and must be let through.
    ASSERT_TRUE(QFile::link(dir.filePath("kuvake.desktop"), dir.filePath("linkki.pdf")));
    ASSERT_TRUE(QFile::link(doc, dir.filePath("linkki2.pdf")));

    QUrl url;
    QString error;
    EXPECT_FALSE(ResolveOpenTarget(dir.filePath("linkki.pdf"), url, &error));
    EXPECT_EQ(error, "Access denied");
    EXPECT_FALSE(ResolveOpenTarget(dir.filePath("ohje"), url, &error));
    EXPECT_EQ(error, "Access denied");
    EXPECT_FALSE(ResolveOpenTarget("file://" + dir.filePath("linkki.pdf"), url, &error));
    ASSERT_TRUE(ResolveOpenTarget(dir.filePath("linkki2.pdf"), url, &error));
    // The address is that of the link's target. The canonical path is used on this side too, since
    // the temporary folder may itself be reached through a link.
    EXPECT_EQ(url.toLocalFile(), QFileInfo(doc).canonicalFilePath());
}

TEST(QtShell, StartsXdgOpenWithTheAddressAsItsOnlyArgument) {
    QTemporaryDir dir;
    // A shell would cut this name at the semicolon and run the part in brackets.
    const QString doc = dir.filePath("ohje; $(touch x).pdf");
    testsupport::WriteBytes(doc, "%PDF-1.4\n");
    {
        testsupport::RecordingProgram xdgOpen("xdg-open", 4);
        // The callback writes to this local variable, so the wait at the end of the block also
        // keeps it alive until the program has ended.
        bool lateFailure = false;
        QString error;
        ASSERT_TRUE(QtShell().OpenDocument(doc, &error, [&] { lateFailure = true; }));
        ASSERT_TRUE(xdgOpen.WaitForRun());
        EXPECT_EQ(
            xdgOpen.Arguments(),
            QStringList(
                {QUrl::fromLocalFile(QFileInfo(doc).canonicalFilePath()).toString(QUrl::FullyEncoded)}));
        // The opener's failure code reaches the caller.
        EXPECT_TRUE(QTest::qWaitFor([&] { return lateFailure; }, 10000));
    }
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    QString error;
    EXPECT_FALSE(QtShell().OpenDocument(doc, &error));
    qputenv("PATH", path);
    EXPECT_EQ(error, "Tiedostoa ei voitu avata: ohjelmaa xdg-open ei löytynyt.\nAsenna paketti xdg-utils.");
}
