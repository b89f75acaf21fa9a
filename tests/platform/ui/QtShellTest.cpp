#include "platform/ui/QtShell.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(QtShell, LinksAreJudgedAndOpenedByTheirTargets) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("ohje.pdf");
    testsupport::WriteBytes(doc, "%PDF-1.4\n");
    testsupport::WriteBytes(dir.filePath("kuvake.desktop"), "[Desktop Entry]\nExec=xterm\n");
    testsupport::WriteBytes(dir.filePath("ohje"), "[Desktop Entry]\nType=Application\nExec=xterm\n");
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
    EXPECT_EQ(url.toLocalFile(), QFileInfo(doc).canonicalFilePath());
}
