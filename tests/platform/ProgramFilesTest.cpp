/*
 * Checks which files count as programs, by creating small samples in a temporary directory and
 * asking about each. The samples set name, content and execute permission against one another, and
 * symbolic links to two of them are tried last.
 */
#include "platform/ProgramFiles.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::IsProgramFile;

namespace {

// The literal is split because E is a hex digit and would otherwise join the \x7f escape. The 7
// bytes and 57 zeros make 64, the length of a 64-bit ELF header.
const QByteArray ElfHeader = QByteArray("\x7f"
                                        "ELF\x02\x01\x01",
                                        7) +
                             QByteArray(57, '\0');

void MakeExecutable(const QString& path) {
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

TEST(ProgramFiles, ProgramsScriptsAndLaunchersWhateverTheirNames) {
    QTemporaryDir dir;
    const auto file = [&](const QString& name, const QByteArray& bytes, bool executable = false) {
        const QString path = dir.filePath(name);
        testsupport::WriteBytes(path, bytes);
        if (executable)
            MakeExecutable(path);
        return path;
    };
    // One sign is enough: ohjelma is ELF without execute permission, muistio2.txt is plain text
    // with it, and ohje has only its launcher content. The directory stays false although
    // directories normally carry execute bits.
    const struct {
        QString path;
        bool program;
    } cases[] = {
        {file("ohje.pdf", "%PDF-1.4\n"), false},
        {file("muistio.txt", "tavallista tekstiä\n"), false},
        {file("taulukko.csv", "a;b\r\n"), false},
        {dir.path(), false},
        {file("kuvake.desktop", "[Desktop Entry]\nExec=xterm\n"), true},
        {file("ohje", "[Desktop Entry]\nType=Application\nExec=xterm\n"), true},
        {file("asenna.sh", "echo hei\n"), true},
        {file("aja", "#!/bin/sh\necho hei\n", true), true},
        {file("muistio2.txt", "tekstiä\n", true), true},
        {file("kuva.pdf", ElfHeader, true), true},
        {file("ohjelma", ElfHeader), true},
        {file("ohjelma.exe", "MZ"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsProgramFile(QFileInfo(c.path)), c.program) << c.path.toStdString();

    // A link with a document's name is judged by what it points to.
    ASSERT_TRUE(QFile::link(dir.filePath("kuvake.desktop"), dir.filePath("linkki.pdf")));
    EXPECT_TRUE(IsProgramFile(QFileInfo(dir.filePath("linkki.pdf"))));
    // The opposite case: being a link does not by itself make a document a program.
    ASSERT_TRUE(QFile::link(dir.filePath("ohje.pdf"), dir.filePath("toinen.pdf")));
    EXPECT_FALSE(IsProgramFile(QFileInfo(dir.filePath("toinen.pdf"))));
}
