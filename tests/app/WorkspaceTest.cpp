/*
 * Checks how the workspace keeps its projects: their numbering, which one is active, when closing
 * asks, and what is signalled. Closing a changed project leads to a message box and, on Yes, to a
 * file dialog, so the tests queue answers for both and compare the recorded texts and the number
 * of projects left. Such a project closes only when the save succeeded or was declined. The last
 * two tests record signals to pin down how often and when they are sent.
 */
#include "app/Workspace.h"

#include "support/TestContext.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;
using platform::MsgAnswer;
using project::ProjectData;

namespace {

QString ChangedQuestion(const QString& base) {
    return QStringLiteral("Tiedostoa: ") + base + QStringLiteral("\non muutettu. Tallennetaanko tiedosto:");
}

struct WorkspaceFixture : ::testing::Test {
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    Workspace workspace{*ctx};
};

} // namespace

TEST_F(WorkspaceFixture, NewProjectsAreNumberedForTheRunAndBecomeActive) {
    QSignalSpy added(&workspace, &Workspace::ProjectAdded);
    ProjectData& first = workspace.NewProject();
    EXPECT_EQ(first.CaptionBase(), "Projekti1");
    EXPECT_TRUE(first.Unchanged());
    EXPECT_EQ(first.Caption(project::ProjectWindowKind::Form2),
              "Projekti1 (Yksityiskohtaiset tiedot) Ei muutettu");
    EXPECT_EQ(workspace.Active(), &first);
    // The project is unchanged, so it closes without a question, and with none left there is no
    // active project.
    ASSERT_TRUE(workspace.UnloadProject(first));
    EXPECT_EQ(workspace.Active(), nullptr);
    // The number goes on after a project was closed.
    EXPECT_EQ(workspace.NewProject().CaptionBase(), "Projekti2");
    EXPECT_EQ(added.count(), 2);
    EXPECT_TRUE(ctx->testMessages->asked.isEmpty());
}

TEST_F(WorkspaceFixture, SaveQuestionOfAChangedProject) {
    struct Case {
        MsgAnswer answer;
        bool chooseFile;
        bool closed;
        bool toldWhyNotSaved;
    };
    const Case cases[] = {
        {MsgAnswer::Cancel, false, false, false},
        {MsgAnswer::No, false, true, false},
        // A cancelled file dialog keeps the project open.
        {MsgAnswer::Yes, false, false, false},
        // A save that fails keeps the project open and says why.
        {MsgAnswer::Yes, true, false, true},
    };
    // A round ends with an empty workspace, through the close itself or through RemoveProject, so
    // the expected count is 0 or 1. The numbering goes on meanwhile, so the name is read anew in
    // each round.
    for (const Case& c : cases) {
        ProjectData& p = workspace.NewProject();
        p.Touch();
        const QString base = p.CaptionBase();
        ctx->testMessages->asked.clear();
        ctx->testFileDialogs->asked.clear();
        ctx->testMessages->Queue(c.answer);
        // A file in a folder that does not exist can't be saved.
        const QString missing = QStringLiteral("/nonexistent-orivek-folder/Silta.rq");
        // With no file queued the dialog counts as cancelled, which is what the third case needs.
        if (c.chooseFile)
            ctx->testFileDialogs->Queue({missing});
        EXPECT_EQ(workspace.UnloadProject(p), c.closed);
        QStringList expected{ChangedQuestion(base)};
        if (c.toldWhyNotSaved)
            expected.append(QStringLiteral("Tiedostoa ei voitu tallentaa:\r\n") + missing +
                            QStringLiteral("\r\nKansiota ei ole olemassa."));
        EXPECT_EQ(ctx->testMessages->Texts(), expected);
        EXPECT_EQ(ctx->testFileDialogs->asked.size(), c.answer == MsgAnswer::Yes ? 1 : 0);
        EXPECT_EQ(workspace.ProjectCount(), c.closed ? 0 : 1);
        if (!c.closed) {
            // Neither its name nor its changed state moved.
            EXPECT_EQ(p.CaptionBase(), base);
            EXPECT_FALSE(p.Unchanged());
            // Goes without a question, and p must not be used after this.
            workspace.RemoveProject(p);
        }
    }
}

TEST_F(WorkspaceFixture, ClosingAllAsksTheActiveFirstAndStopsAtCancel) {
    ProjectData& one = workspace.NewProject();
    ProjectData& two = workspace.NewProject();
    ProjectData& three = workspace.NewProject();
    one.Touch();
    three.Touch();
    // The newest project would be active otherwise, and asking the active one first would not
    // show.
    workspace.SetActive(&one);
    // The active project first, then the newest.
    ctx->testMessages->Queue(MsgAnswer::No);     // Projekti1
    ctx->testMessages->Queue(MsgAnswer::Cancel); // Projekti3
    EXPECT_FALSE(workspace.UnloadAllProjects());
    EXPECT_EQ(ctx->testMessages->Texts(),
              QStringList({ChangedQuestion("Projekti1"), ChangedQuestion("Projekti3")}));
    // Only Projekti1 has gone: the Cancel on Projekti3 ends the closing with Projekti2 still open.
    EXPECT_EQ(workspace.ProjectCount(), 2);
    EXPECT_EQ(workspace.Active(), &three);

    // Projekti3 goes without saving; the unchanged Projekti2 asks nothing.
    ctx->testMessages->asked.clear();
    ctx->testMessages->Queue(MsgAnswer::No);
    EXPECT_TRUE(workspace.UnloadAllProjects());
    EXPECT_EQ(ctx->testMessages->Texts(), QStringList({ChangedQuestion("Projekti3")}));
    (void)two;
    EXPECT_EQ(workspace.ProjectCount(), 0);
}

TEST_F(WorkspaceFixture, IdentityChangesAreSignalledOnce) {
    ProjectData& p = workspace.NewProject();
    QSignalSpy changed(&p, &ProjectData::IdentityChanged);
    p.Touch();
    p.Touch();
    // The second Touch() finds the project already marked as changed and so sends nothing.
    EXPECT_EQ(changed.count(), 1);
    // The name is the caption without its window part in brackets. The name and the changed mark
    // both move in this one call, yet the count rises only from 1 to 2.
    Workspace::ChangeFormCaptions(p, "/home/u/Silta.rq (Perustiedot)", true);
    EXPECT_EQ(p.CaptionBase(), "/home/u/Silta.rq");
    EXPECT_TRUE(p.Unchanged());
    EXPECT_TRUE(p.HasFile());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(WorkspaceFixture, AFileOperationRunsFromItsStartUntilItsEnd) {
    ProjectData& p = workspace.NewProject();
    QStringList seen;
    // Notes whether the workspace calls itself busy at the very moment of the signal, for example
    // "start running".
    const auto record = [&](const QString& what) {
        seen.append(what + (workspace.FileOperationRunning() ? " running" : " idle"));
    };
    QObject::connect(&workspace, &Workspace::FileOperationStarted, [&] { record("start"); });
    QObject::connect(&workspace, &Workspace::FileOperationProgress,
                     [&](int percent, const QString&) { record(QString::number(percent)); });
    QObject::connect(&workspace, &Workspace::FileOperationFinished, [&] { record("end"); });
    QTemporaryDir dir;
    const QString file = dir.filePath("Silta.rq");
    ASSERT_TRUE(workspace.WriteRqFile(p, file).saved);
    ASSERT_TRUE(workspace.ReadRqFile(p, file, false));
    EXPECT_FALSE(workspace.FileOperationRunning());
    ASSERT_EQ(seen.count("start running"), 2);
    EXPECT_EQ(seen.count("end idle"), 2);
    // The two ends are the only idle entries, so the running state is set before the start signal
    // and cleared before the finished one, and progress is sent while it is still set.
    EXPECT_EQ(seen.filter("idle").size(), 2) << seen.join(", ").toStdString();
}
