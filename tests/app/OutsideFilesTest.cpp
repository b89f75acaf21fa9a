// Files named from outside that are no regular files, or too large, are refused with a Finnish reason
// by every reader, and numbers from the settings stay in their ranges.

#include "app/Settings.h"
#include "lists/ListFiles.h"
#include "platform/AnsiText.h"
#include "platform/Picture.h"
#include "platform/SafeFile.h"
#include "project/ProjectFile.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::FileReadProblem;

TEST(OutsideFiles, CappedReaderTakesRegularFilesUpToTheCapOnly) {
    QTemporaryDir dir;
    // The file is four bytes long, which puts the cap of 4 exactly at its size: 4 is still
    // accepted and 3 is too small.
    testsupport::WriteBytes(dir.filePath("neljä"), "1234");
    const struct {
        QString path;
        qint64 cap;
        FileReadProblem problem;
        QString reason;
    } cases[] = {
        {dir.filePath("neljä"), 4, FileReadProblem::None, ""},
        {dir.filePath("neljä"), 3, FileReadProblem::TooLarge, "tiedosto on liian suuri"},
        {"/dev/zero", 1024, FileReadProblem::NotRegular, "se ei ole tavallinen tiedosto"},
        {dir.path(), 1024, FileReadProblem::NotRegular, "nimi on kansion nimi"},
        {dir.filePath("puuttuu"), 1024, FileReadProblem::NotFound, "tiedostoa tai kansiota ei löydy"},
    };
    for (const auto& c : cases) {
        // All three outputs start with values that would give a mistake away. The bytes must stay
        // as they were after a refusal, and problem must be set even on success, since Unreadable
        // matches no row.
        QByteArray bytes = "ennallaan";
        QString reason;
        FileReadProblem problem = FileReadProblem::Unreadable;
        EXPECT_EQ(platform::ReadFileCapped(c.path, c.cap, bytes, &reason, &problem),
                  c.problem == FileReadProblem::None);
        EXPECT_EQ(problem, c.problem) << c.path.toStdString();
        EXPECT_EQ(reason, c.reason) << c.path.toStdString();
        EXPECT_EQ(bytes, c.problem == FileReadProblem::None ? "1234" : "ennallaan");
    }
}

TEST(OutsideFiles, EveryReaderRefusesADeviceAndAFolderInFinnish) {
    QTemporaryDir dir;
    // The device never reaches an end of file, so a reader that just read until the end would not
    // return.
    for (const QString& path : {QStringLiteral("/dev/zero"), dir.path()}) {
        QString error;
        project::ProjectData project;
        // Each reader wraps the refusal in its own wording, so the checks differ: a prefix here,
        // any text at all for the list, and the whole sentence for the other two.
        EXPECT_FALSE(project::ReadRqFile(project, path, false, {}, &error));
        EXPECT_TRUE(error.startsWith("Tiedostoa ei voi lukea: ")) << error.toStdString();

        lists::ListView list;
        lists::ListFileError listError;
        EXPECT_FALSE(lists::ReadListFile(list, path, &listError));
        EXPECT_FALSE(listError.text.isEmpty());

        QString text;
        // The string is shared by several readers and is cleared so that an earlier message can't
        // satisfy the next check.
        error.clear();
        EXPECT_FALSE(platform::ReadAnsiFile(path, text, &error));
        EXPECT_TRUE(error == "Tiedostoa " + path + " ei voi avata: se ei ole tavallinen tiedosto" ||
                    error == "Tiedostoa " + path + " ei voi avata: nimi on kansion nimi")
            << error.toStdString();

        platform::Picture picture;
        error.clear();
        EXPECT_FALSE(platform::LoadPictureFile(path, picture, &error));
        // The picture loader gives the same two reasons as whole sentences, with a capital letter
        // and a full stop.
        EXPECT_TRUE(error == "Se ei ole tavallinen tiedosto." || error == "Nimi on kansion nimi.")
            << error.toStdString();
    }
}

TEST(OutsideFiles, SettingsNamingADeviceOrHoldingHugeNumbersStartSafely) {
    auto ctx = testsupport::MakeTestContext();
    auto& values = ctx->testStore->values;
    // The values go straight into the store, as if the settings file had been edited by hand.
    values.insert("Printer/PLogoFile", "/dev/zero");
    values.insert("Printer/PreviewScale", "1e30");
    values.insert("Format/BlankLines_0", "2147483647");
    values.insert("Format/BlankLines_1", "-5");
    values.insert("Format/BlankLines_2", "7");
    app::ReadProgramSettings(*ctx);
    EXPECT_TRUE(ctx->settings.Logo.IsEmpty());
    EXPECT_FALSE(ctx->settings.PrintLogo);
    // A logo that is a device gets the same message as a missing one, and logo printing is
    // switched off.
    EXPECT_EQ(ctx->testMessages->Texts(), QStringList({"Logotiedostoa\n/dev/zero\nei löydy."}));
    // Numbers outside the range move to its nearest end: 1e30 becomes 5, 2147483647 becomes 99 and
    // -5 becomes 0, while 7 is kept.
    EXPECT_EQ(ctx->settings.PreviewScale, 5.0f);
    EXPECT_EQ(ctx->settings.BlankLines[0], 99);
    EXPECT_EQ(ctx->settings.BlankLines[1], 0);
    EXPECT_EQ(ctx->settings.BlankLines[2], 7);
}
