// Saving onto a file system that is really full: the old files stay byte for byte and the user is told
// why. Needs a small tmpfs, so it runs as root; where it can't mount, CI fails it and elsewhere it skips.

#include "../project/ProjectSamples.h"
#include "app/BaseLists.h"
#include "app/Settings.h"
#include "app/Workspace.h"
#include "lists/ListFiles.h"
#include "platform/SettingsStore.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace app;

namespace {

// A 64 KiB tmpfs mounted over a temporary folder for the test's lifetime.
class SmallFileSystem {
public:
    SmallFileSystem() {
        if (!folder.isValid())
            problem = "no temporary folder";
        else if (geteuid() != 0)
            problem = "not running as root";
        else if (mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            problem = std::string("mount failed: ") + std::strerror(errno);
        else
            mounted = true;
    }
    ~SmallFileSystem() {
        if (mounted)
            umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    QString Path(const QString& name) const { return folder.filePath(name); }
    // Writes a filler file until no byte more fits.
    void Fill() const {
        const int fd = ::open(QFile::encodeName(Path("täyte")).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        for (size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == ssize_t(size)) {
            }
        ::close(fd);
    }

    QTemporaryDir folder;
    bool mounted = false;
    std::string problem;
};

} // namespace

TEST(FullDisk, FailedSavesKeepTheOldFilesAndSayWhy) {
    SmallFileSystem disk;
    if (!disk.mounted) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "a small file system is needed and could not be mounted: " << disk.problem;
        GTEST_SKIP() << "a small file system could not be mounted: " << disk.problem;
    }
    auto ctx = testsupport::MakeTestContext();
    Workspace workspace(*ctx);

    project::ProjectData& project = workspace.NewProject();
    projecttest::FillSample(project);
    const QString projectFile = disk.Path("Silta.rq");
    ASSERT_TRUE(workspace.WriteRqFile(project, projectFile).saved);

    BaseList baseList(BaseListKind::UnitPriceList);
    baseList.List().SetColumns({{"Koodi", 900}, {"Nimike", 3000}});
    baseList.List().SetAllRows({{"1", "Kaivu"}, {"2", "Täyttö"}});
    const QString listFile = disk.Path("Hinnat.rq1");
    lists::ListFileError listError;
    ASSERT_TRUE(lists::WriteListFile(baseList.List(), listFile, &listError));
    baseList.SetIdentity(listFile, true);

    const QString settingsFile = disk.Path("orivek.ini");
    auto store = platform::IniSettingsStore::AtPath(settingsFile);
    ctx->services.settingsStore = store.get();
    ASSERT_TRUE(WriteProgramSettings(*ctx));

    const QByteArray oldProject = testsupport::ReadBytes(projectFile);
    const QByteArray oldList = testsupport::ReadBytes(listFile);
    const QByteArray oldSettings = testsupport::ReadBytes(settingsFile);
    ASSERT_FALSE(oldProject.isEmpty());
    ASSERT_FALSE(oldSettings.isEmpty());
    disk.Fill();

    project.form1.SetText(0, "Muutettu silta");
    project.Touch();
    EXPECT_FALSE(workspace.SaveProject(project));
    EXPECT_EQ(testsupport::ReadBytes(projectFile), oldProject);
    EXPECT_FALSE(project.Unchanged());
    EXPECT_EQ(project.CaptionBase(), projectFile);

    baseList.List().SetCell(0, 1, "Louhinta");
    baseList.Touch();
    ListViewFileMenuActions(baseList, BaseListSave, *ctx);
    EXPECT_EQ(testsupport::ReadBytes(listFile), oldList);
    EXPECT_FALSE(baseList.Unchanged());

    ctx->settings.DefaultCurrency = "€";
    QString settingsError;
    EXPECT_FALSE(WriteProgramSettings(*ctx, &settingsError));
    EXPECT_EQ(testsupport::ReadBytes(settingsFile), oldSettings);

    EXPECT_EQ(ctx->testMessages->Texts(),
              QStringList({"Tiedostoa ei voitu tallentaa:\r\n" + projectFile + "\r\nLevy on täynnä.",
                           "Tiedoston " + listFile +
                               " tallentaminen epäonnistui: levy on täynnä. Aiempi tiedosto säilyi ennallaan."}));
    EXPECT_EQ(settingsError, "Ohjelman asetuksia ei voitu tallentaa tiedostoon " + settingsFile +
                                 ": levy on täynnä. Aiempi tiedosto säilyi ennallaan.");
    // No half-written temporary file is left behind.
    EXPECT_EQ(QDir(disk.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}
