/*
 * Runs the workspace's saving, opening and importing against real files in a temporary folder.
 * Dialogs and questions are scripted: a test queues file names or answers first, calls the
 * workspace, then reads from the test context what was asked. The checks keep returning to the
 * project's name, its changed mark and the recent file list, because a refused or failed operation
 * must leave them alone. The last test covers the dialog filter strings and needs no workspace.
 */
#include "app/Workspace.h"

#include "../project/ProjectCompare.h"
#include "../project/ProjectSamples.h"
#include "app/AppContext.h"
#include "app/FileDialogFilters.h"
#include "project/ProjectFile.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;
using platform::MsgAnswer;
using project::ProjectData;

namespace {

// The member order matters: the workspace is built from *ctx, so ctx has to exist before it and be
// destroyed after it.
struct WorkspaceFileFixture : ::testing::Test {
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    Workspace workspace{*ctx};
    QTemporaryDir dir;

    // Without the stated reference return type the lambda would return a plain ProjectData by
    // value, and callers would not get the workspace's own object. It captures this, so it is
    // valid only while the fixture lives.
    WorkspaceFileFixture() {
        // New projects get their lists' columns, as the new-project set-up gives them.
        workspace.makeProject = [this]() -> ProjectData& {
            ProjectData& p = workspace.NewProject();
            projecttest::GiveColumns(p);
            return p;
        };
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    ProjectData& NewProject() { return workspace.makeProject(); }
    // A saved sample project file, not open in the workspace.
    QString SampleFile(const QString& name) {
        // Written from a local object by the project library itself, so the sample adds nothing to
        // the workspace, its recent files or the record of dialogs.
        ProjectData p;
        projecttest::FillSample(p);
        EXPECT_TRUE(project::WriteRqFile(p, Path(name), "6.0.0", false));
        return Path(name);
    }
    QStringList Texts() const { return ctx->testMessages->Texts(); }
};

// The path is the one the open project has, which can differ in case from the path that was asked
// for.
QString InUse(const QString& path) {
    return QStringLiteral("Tiedosto:") + path + QStringLiteral("\non jo avoinna.");
}

} // namespace

TEST_F(WorkspaceFileFixture, SaveAsksTheNameOnlyFirstSaveAsAlways) {
    ProjectData& p = NewProject();
    p.form1.SetText(0, "Silta");
    p.Touch();
    ctx->testFileDialogs->Queue({Path("A.rq")});
    ASSERT_TRUE(workspace.SaveProject(p));
    EXPECT_EQ(p.CaptionBase(), Path("A.rq"));
    EXPECT_TRUE(p.Unchanged());
    EXPECT_EQ(ctx->testFileDialogs->asked.size(), 1);
    const auto& request = ctx->testFileDialogs->asked[0];
    EXPECT_EQ(request.kind, platform::FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.filter, "Projektitiedostot (*.rq);;Kaikki tiedostot (*.*)");

    // The project has a file now, so saving writes straight to it and the number of dialogs stays
    // at 1.
    p.Touch();
    ASSERT_TRUE(workspace.SaveProject(p));
    EXPECT_EQ(ctx->testFileDialogs->asked.size(), 1);
    ctx->testFileDialogs->Queue({Path("B.rq")});
    ASSERT_TRUE(workspace.SaveProjectAs(p));
    EXPECT_EQ(ctx->testFileDialogs->asked.size(), 2);
    // The name field starts with the previous dialog's choice.
    EXPECT_EQ(ctx->testFileDialogs->asked[1].fileName, Path("A.rq"));
    EXPECT_EQ(p.CaptionBase(), Path("B.rq"));
    EXPECT_EQ(ctx->settings.RecentFiles, QStringList({Path("B.rq"), Path("A.rq")}));
    // Saving the first again moves it up without a duplicate.
    ASSERT_TRUE(workspace.WriteRqFile(p, Path("A.rq")).saved);
    EXPECT_EQ(ctx->settings.RecentFiles, QStringList({Path("A.rq"), Path("B.rq")}));
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WorkspaceFileFixture, SaveWritesCompanyTextAndRemembersDropDownValues) {
    ctx->settings.ProgramMode = Designer;
    ctx->settings.OfficeText = {"Yritys Oy", "Katu 1", "", "Helsinki"};
    ProjectData& p = NewProject();
    using namespace project::Form1Combo;
    p.form1.SetComboText(KustannusIndeksi, "120");
    p.form1.SetComboText(LaatiSuunnittelija, "Matti");
    p.form1.SetComboText(TarkastiUrakoitsija, "Maija");
    ASSERT_TRUE(workspace.WriteRqFile(p, Path("C.rq")).saved);
    // The four office lines are joined with CRLF and the empty third line is kept, which gives two
    // line breaks in a row. In Designer mode only the designer's box is filled.
    EXPECT_EQ(p.form1.Text(project::Form1Text::YritysSuunnittelija), "Yritys Oy\r\nKatu 1\r\n\r\nHelsinki");
    EXPECT_EQ(p.form1.Text(project::Form1Text::YritysUrakoitsija), "");
    const auto& v = ctx->testStore->values;
    // The drop-down values go to the settings store under numbered keys; number 2, which this test
    // does not fill, reads as empty.
    EXPECT_EQ(v.value("General/DefaultComboData_0"), "120");
    EXPECT_EQ(v.value("General/DefaultComboData_1"), "Matti");
    EXPECT_EQ(v.value("General/DefaultComboData_2"), "");
    EXPECT_EQ(v.value("General/DefaultComboData_4"), "Maija");
}

TEST_F(WorkspaceFileFixture, FailedSaveKeepsOldFileNameMarkAndCompanyBox) {
    ctx->settings.ProgramMode = Contractor;
    ctx->settings.OfficeText = {"Uusi Oy", "", "", ""};
    ProjectData& p = NewProject();
    ASSERT_TRUE(workspace.WriteRqFile(p, Path("Vanha.rq")).saved);
    const QByteArray old = testsupport::ReadBytes(Path("Vanha.rq"));
    // Typed after the good save and unlike the office text, so a failed save that still filled the
    // company box would show.
    p.form1.SetText(project::Form1Text::YritysUrakoitsija, "Käsin");
    p.form1.SetText(0, "muutos");
    p.Touch();
    // No folder of this name has been made, so the write fails and the message gives the missing
    // folder as its reason.
    const QString missing = Path("puuttuu/Uusi.rq");
    const SaveResult result = workspace.WriteRqFile(p, missing);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(Texts(),
              QStringList({"Tiedostoa ei voitu tallentaa:\r\n" + missing + "\r\nKansiota ei ole olemassa."}));
    EXPECT_EQ(p.CaptionBase(), Path("Vanha.rq"));
    EXPECT_FALSE(p.Unchanged());
    EXPECT_EQ(p.form1.Text(project::Form1Text::YritysUrakoitsija), "Käsin");
    EXPECT_EQ(ctx->settings.RecentFiles, QStringList({Path("Vanha.rq")}));
    EXPECT_EQ(testsupport::ReadBytes(Path("Vanha.rq")), old);
}

TEST_F(WorkspaceFileFixture, OpenReusesAnUntouchedNewProjectOtherwiseMakesOne) {
    const QString a = SampleFile("A.rq");
    const QString b = SampleFile("B.rq");
    // Untouched and without a file, so the first open reads into this very object: the count stays
    // at 1 and Active() is the same address.
    ProjectData& first = NewProject();
    QSignalSpy read(&workspace, &Workspace::ProjectRead);
    ctx->testFileDialogs->Queue({a});
    ASSERT_TRUE(workspace.OpenProject(false));
    EXPECT_EQ(workspace.ProjectCount(), 1);
    EXPECT_EQ(workspace.Active(), &first);
    EXPECT_EQ(first.CaptionBase(), a);
    EXPECT_TRUE(first.Unchanged());
    EXPECT_EQ(ctx->testFileDialogs->asked[0].kind, platform::FileDialogRequest::Kind::Open);
    ProjectData sample;
    projecttest::FillSample(sample);
    projecttest::ExpectSameStored(sample, first);

    // The active project has a file now: the next file gets a new project.
    ASSERT_TRUE(workspace.OpenFile(b, false));
    EXPECT_EQ(workspace.ProjectCount(), 2);
    EXPECT_NE(workspace.Active(), &first);
    EXPECT_EQ(workspace.Active()->CaptionBase(), b);
    EXPECT_EQ(read.count(), 2);
    EXPECT_EQ(ctx->settings.RecentFiles, QStringList({b, a}));
    EXPECT_FALSE(ctx->editing.FileLoading);
}

TEST_F(WorkspaceFileFixture, AFileOpenInAProjectIsRefusedIgnoringCase) {
    // On a case-sensitive file system these are two folders holding two separate files, so the
    // refusal has to come from comparing paths without regard to case, not from finding the same
    // file.
    QDir(dir.path()).mkdir("SILLAT");
    QDir(dir.path()).mkdir("sillat");
    const QString lower = SampleFile("sillat/a.rq");
    SampleFile("SILLAT/A.RQ");
    ASSERT_TRUE(workspace.OpenFile(lower, false));
    ctx->testFileDialogs->Queue({Path("SILLAT/A.RQ")});
    EXPECT_FALSE(workspace.OpenProject(false));
    EXPECT_EQ(Texts(), QStringList({InUse(lower)}));
    EXPECT_EQ(workspace.ProjectCount(), 1);

    // Saving another project onto it is refused the same way and changes nothing.
    ProjectData& other = NewProject();
    other.Touch();
    // Texts() still holds the first refusal, so it has to go before the second is checked.
    ctx->testMessages->asked.clear();
    EXPECT_FALSE(workspace.WriteRqFile(other, Path("SILLAT/a.rq")).saved);
    EXPECT_EQ(Texts(), QStringList({InUse(lower)}));
    EXPECT_FALSE(other.Unchanged());
    // A project saves onto its own file.
    EXPECT_TRUE(workspace.WriteRqFile(*workspace.Project(0), lower).saved);
}

TEST_F(WorkspaceFileFixture, FailedOpenSaysWhyAndLeavesNoHalfReadProject) {
    const QString good = SampleFile("Hyva.rq");
    QByteArray damaged = testsupport::ReadBytes(good);
    // Without its last third the file exists but is incomplete, so the failure comes from its
    // content and not from a missing path.
    damaged.chop(damaged.size() / 3);
    testsupport::WriteBytes(Path("Rikki.rq"), damaged);

    // Into a reused new project: it stays as it was, unnamed and unchanged.
    ProjectData& reused = NewProject();
    QSignalSpy finished(&workspace, &Workspace::FileOperationFinished);
    EXPECT_FALSE(workspace.OpenFile(Path("Rikki.rq"), false));
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("Tiedostoa ei voitu avata:\r\n" + Path("Rikki.rq") + "\r\n"));
    EXPECT_EQ(workspace.ProjectCount(), 1);
    EXPECT_EQ(reused.CaptionBase(), "Projekti1");
    EXPECT_TRUE(reused.form1.Text(0).isEmpty());
    // The end is signalled for a failed read too, so a listener waiting for it is not left
    // hanging.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(ctx->editing.FileLoading);
    EXPECT_TRUE(ctx->settings.RecentFiles.isEmpty());

    // Into a project made for it: that project is closed again.
    reused.Touch();
    EXPECT_FALSE(workspace.OpenFile(Path("Rikki.rq"), false));
    EXPECT_EQ(workspace.ProjectCount(), 1);
    EXPECT_EQ(workspace.Project(0), &reused);
    // Nothing stays open: the good file opens next.
    EXPECT_TRUE(workspace.OpenFile(good, false));
}

TEST_F(WorkspaceFileFixture, RecentFileThatIsGoneIsReportedAndKept) {
    const QString a = SampleFile("A.rq");
    ctx->settings.RecentFiles = {Path("Poissa.rq"), a};
    EXPECT_FALSE(workspace.OpenRecentFile(0));
    EXPECT_EQ(Texts(), QStringList({"Tiedostoa:\r\n" + Path("Poissa.rq") + "\r\nei löydy."}));
    EXPECT_EQ(ctx->testMessages->asked[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(ctx->settings.RecentFiles.size(), 2);
    // A successful open moves the entry from index 1 to the front; the missing file only slides
    // down and stays listed.
    ASSERT_TRUE(workspace.OpenRecentFile(1));
    EXPECT_EQ(ctx->settings.RecentFiles, QStringList({a, Path("Poissa.rq")}));
}

TEST_F(WorkspaceFileFixture, TextOnlyImportLeavesTheProjectUnnamedSoSaveAsks) {
    const QString a = SampleFile("A.rq");
    ProjectData& p = NewProject();
    ctx->testFileDialogs->Queue({a});
    // The argument true asks for text only: the texts arrive, but neither the image nor the file's
    // name does.
    ASSERT_TRUE(workspace.OpenProject(true));
    EXPECT_EQ(p.CaptionBase(), "Projekti1");
    EXPECT_FALSE(p.form1.Text(0).isEmpty());
    EXPECT_TRUE(p.form1.Image(0).IsEmpty());
    // Unsaved under any name, it is changed: the next open makes a project of its own.
    EXPECT_FALSE(p.Unchanged());
    // With no file of its own the project can't be saved without a dialog, and cancelling that
    // makes the save return false. This is the second dialog, after the import's.
    ctx->testFileDialogs->QueueCancel();
    EXPECT_FALSE(workspace.SaveProject(p));
    EXPECT_EQ(ctx->testFileDialogs->asked.size(), 2);
    ctx->testFileDialogs->Queue({SampleFile("B.rq")});
    ASSERT_TRUE(workspace.OpenProject(false));
    EXPECT_EQ(workspace.ProjectCount(), 2);
    EXPECT_FALSE(p.form1.Text(0).isEmpty());
}

TEST_F(WorkspaceFileFixture, YesToTheSaveQuestionClosesOnlyAfterASave) {
    ProjectData& p = NewProject();
    ASSERT_TRUE(workspace.WriteRqFile(p, Path("Oma.rq")).saved);
    p.Touch();
    // The dialog is shown also for a project that has a file; a refused save keeps the project open.
    ProjectData& other = NewProject();
    ASSERT_TRUE(workspace.WriteRqFile(other, Path("Toinen.rq")).saved);
    // The answers are used in this order: Yes to the question, then the file name. Toinen.rq
    // belongs to the open project other, so the save is refused and the close with it.
    ctx->testMessages->Queue(MsgAnswer::Yes);
    ctx->testFileDialogs->Queue({Path("Toinen.rq")});
    EXPECT_FALSE(workspace.UnloadProject(p));
    EXPECT_EQ(workspace.ProjectCount(), 2);
    EXPECT_EQ(Texts().last(), InUse(Path("Toinen.rq")));

    ctx->testMessages->Queue(MsgAnswer::Yes);
    ctx->testFileDialogs->Queue({Path("Suljettava.rq")});
    EXPECT_TRUE(workspace.UnloadProject(p));
    EXPECT_EQ(workspace.ProjectCount(), 1);
    EXPECT_TRUE(QFile::exists(Path("Suljettava.rq")));
    EXPECT_EQ(ctx->testFileDialogs->asked.size(), 2);
}

TEST_F(WorkspaceFileFixture, ProgressOfAReadAndAWrite) {
    const QString a = SampleFile("A.rq");
    QList<int> percents;
    QStringList texts;
    bool loadingSeen = false;
    // One lambda serves both operations below, so the lists are cleared between them. It refers to
    // locals of this test, so nothing may send progress after they are gone.
    QObject::connect(&workspace, &Workspace::FileOperationProgress, [&](int p, const QString& t) {
        percents.append(p);
        texts.append(t);
        // Sampled during the read, because the flag is down again by the time OpenFile returns.
        loadingSeen = loadingSeen || ctx->editing.FileLoading;
    });
    ASSERT_TRUE(workspace.OpenFile(a, false));
    EXPECT_TRUE(loadingSeen);
    EXPECT_EQ(texts.first(), "Lataa tiedostoa...");
    EXPECT_EQ(percents.first(), 0);
    EXPECT_EQ(percents.last(), 100);
    // A read has no fixed number of steps, only an upper limit on how often it reports; the write
    // below has exact ones.
    EXPECT_LE(percents.size(), 30);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

    percents.clear();
    texts.clear();
    ASSERT_TRUE(workspace.WriteRqFile(*workspace.Active(), Path("B.rq")).saved);
    EXPECT_EQ(percents, QList<int>({0, 20, 40, 80, 90, 100}));
    EXPECT_EQ(texts.first(), "Tallentaa tiedostoa...");
}

TEST(FileDialogFilters, ByExtension) {
    EXPECT_EQ(CommonDialogFilter(".rq"), "Projektitiedostot (*.rq);;Kaikki tiedostot (*.*)");
    // This label has brackets of its own with commas inside, so the patterns follow in a second
    // pair, separated by spaces as Qt reads them.
    EXPECT_EQ(CommonDialogFilter(".wmf"), "Metatiedosto (*.wmf, *.emf) (*.wmf *.emf);;"
                                          "Bittigrafiikka (*.bmp, *.jpg, *.gif ) (*.bmp *.jpg *.gif)");
    EXPECT_EQ(CommonDialogFilter(".rtf"), "Teksti (*.txt );;Rikas teksi (*.rtf)");
    EXPECT_EQ(CommonDialogFilterText(".rq1"),
              "Yksikköhintaluettelot (*.rq1)|*.rq1|Tekstiedostot (*.csv)|*.csv|Kaikki tiedostot (*.*)|*.*");
    // isNull() is stricter than isEmpty(): an unlisted extension gives a null string, not just an
    // empty one.
    EXPECT_TRUE(CommonDialogFilter(".doc").isNull());
}
