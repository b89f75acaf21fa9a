/*
 * Checks the conversion between Qt strings and single-byte text in both directions, then the line
 * splitting and the file reader and writer that use the same encoding.
 */
#include "platform/AnsiText.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

// Covers the bytes Windows-1252 leaves unassigned too, such as 0x81; a lossy mapping would change
// a file merely by reading and saving it.
TEST(AnsiText, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
}

TEST(AnsiText, CodePageCharacters) {
    EXPECT_EQ(ToAnsi(QStringLiteral("€äöÅ")), QByteArray("\x80\xE4\xF6\xC5"));
    EXPECT_EQ(FromAnsi(QByteArray("\x80\x96")), QStringLiteral("€–"));
    // Characters the code page lacks become one "?" each, a surrogate pair included.
    EXPECT_EQ(ToAnsi(QStringLiteral("a\u4E2Db") + QString::fromUcs4(U"\U0001F600")), QByteArray("a?b?"));
}

TEST(AnsiText, LinesEndAtCrLfCrOrLf) {
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), QStringList({"a", "b", "c", "d"}));
    // A final line end closes the last line and opens no empty one, so a file written with a
    // closing CR LF reads back as the same list.
    EXPECT_EQ(SplitLines("a\r\n"), QStringList({"a"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").isEmpty());
}

TEST(AnsiText, FileRoundTripWritesCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    ASSERT_TRUE(WriteAnsiLines(path, {"Yksikköhinnat", "€"}));
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("Yksikk\xF6hinnat\r\n\x80\r\n"));
    QStringList lines;
    ASSERT_TRUE(ReadAnsiLines(path, lines));
    EXPECT_EQ(lines, QStringList({"Yksikköhinnat", "€"}));
    QString error;
    EXPECT_FALSE(ReadAnsiLines(dir.filePath("missing.txt"), lines, &error));
    EXPECT_TRUE(error.contains("ei löydy")) << error.toStdString();
}
