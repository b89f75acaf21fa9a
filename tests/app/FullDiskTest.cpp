// Saving onto a file system that is really full: the old files stay byte for byte and the user is told
// why. Needs a small tmpfs, so it runs as root; where it can't mount, CI fails it and elsewhere it skips.

#include "../project/ProjectSamples.h"
#include "app/BaseLists.h"
#include "app/Settings.h"
#include "app/Workspace.h"
#include "lists/ListFiles.h"
#include "platform/SettingsStore.h"
#include "support/SmallFileSystem.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;

using testsupport::SmallFileSystem;

TEST(FullDisk, FailedSavesKeepTheOldFilesAndSayWhy) {
    SmallFileSystem disk;
    ORIVEK_REQUIRE_SMALL_FILE_SYSTEM(disk);
    auto ctx = testsupport::MakeTestContext();
    Workspace workspace(*ctx);

    project::ProjectData& project = workspace.NewProject();
    projecttest::FillSample(project);
    const QString projectFile = disk.Path("Silta.rq");
    // Each of the three files is first written while there is room, so that a later failed save
    // has an earlier version to lose.
    ASSERT_TRUE(workspace.WriteRqFile(project, projectFile).saved);

    BaseList baseList(BaseListKind::UnitPriceList);
    baseList.List().SetColumns({{"Koodi", 900}, {"Nimike", 3000}});
    baseList.List().SetAllRows({{"1", "Kaivu"}, {"2", "Täyttö"}});
    const QString listFile = disk.Path("Hinnat.rq1");
    lists::ListFileError listError;
    ASSERT_TRUE(lists::WriteListFile(baseList.List(), listFile, &listError));
    // The list now knows its file, so the save action below can write to it without asking for a
    // name.
    baseList.SetIdentity(listFile, true);

    const QString settingsFile = disk.Path("orivek.ini");
    auto store = platform::IniSettingsStore::AtPath(settingsFile);
    // The context gets a raw pointer, so the store has to stay alive for both settings writes.
    ctx->services.settingsStore = store.get();
    ASSERT_TRUE(WriteProgramSettings(*ctx));

    const QByteArray oldProject = testsupport::ReadBytes(projectFile);
    const QByteArray oldList = testsupport::ReadBytes(listFile);
    const QByteArray oldSettings = testsupport::ReadBytes(settingsFile);
    // Comparing two empty reads later would prove nothing, so the saved bytes must exist before
    // the disk is filled.
    ASSERT_FALSE(oldProject.isEmpty());
    ASSERT_FALSE(oldSettings.isEmpty());
    disk.Fill();

    // The text is changed and the project touched, so the new content differs from the file and a
    // wrongly replaced file would show.
    project.form1.SetText(0, "Muutettu silta");
    project.Touch();
    EXPECT_FALSE(workspace.SaveProject(project));
    EXPECT_EQ(testsupport::ReadBytes(projectFile), oldProject);
    // A failed save must leave the project marked as changed and still named after its old file,
    // or the user could close it and lose the edit.
    EXPECT_FALSE(project.Unchanged());
    EXPECT_EQ(project.CaptionBase(), projectFile);

    baseList.List().SetCell(0, 1, "Louhinta");
    baseList.Touch();
    // The menu action returns nothing that is checked here; its failure shows in the file bytes,
    // the changed mark and the message text.
    ListViewFileMenuActions(baseList, BaseListSave, *ctx);
    EXPECT_EQ(testsupport::ReadBytes(listFile), oldList);
    EXPECT_FALSE(baseList.Unchanged());

    ctx->settings.DefaultCurrency = "€";
    QString settingsError;
    // Settings report through the string instead of a message box, which is why the message list
    // below holds just the project's and the list's texts.
    EXPECT_FALSE(WriteProgramSettings(*ctx, &settingsError));
    EXPECT_EQ(testsupport::ReadBytes(settingsFile), oldSettings);

    EXPECT_EQ(
        ctx->testMessages->Texts(),
        QStringList({"Tiedostoa ei voitu tallentaa:\r\n" + projectFile + "\r\nLevy on täynnä.",
                     "Tiedoston " + listFile +
                         " tallentaminen epäonnistui: levy on täynnä. Aiempi tiedosto säilyi ennallaan."}));
    EXPECT_EQ(settingsError, "Ohjelman asetuksia ei voitu tallentaa tiedostoon " + settingsFile +
                                 ": levy on täynnä. Aiempi tiedosto säilyi ennallaan.");
    // No half-written temporary file is left behind.
    EXPECT_EQ(QDir(disk.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}
