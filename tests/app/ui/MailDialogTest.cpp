/*
 * Drives the mail dialog through its boxes and buttons and checks what it lists, writes, composes
 * and returns. The fixture supplies a project, a temporary folder and recording services;
 * references are put into the project before Open builds a dialog on it, and file choices are
 * queued before the click that asks for them. Project writing goes to a function of the fixture
 * that notes each path in the written list, which shows whether sending got as far as making the
 * copy.
 */
#include "app/ui/MailDialog.h"
#include "app/ui/MainWindow.h"
#include "lists/ListLayouts.h"
#include "platform/ui/QtMail.h"
#include "support/RecordingProgram.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;
using namespace lists::RequirementListLayout;

namespace {

struct MailDialogFixture : ::testing::Test {
    // Stands before the context, which is built from its path. Members are destroyed in reverse
    // order, so the folder also outlives the context.
    QTemporaryDir dir;
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext(dir.path());
    project::ProjectData project;
    QStringList written;

    MailDialogFixture() { project.SetIdentity("Projekti2", false); }
    QString File(const QString& name, const QByteArray& bytes = "sisältö") {
        const QString path = dir.filePath(name);
        testsupport::WriteBytes(path, bytes);
        return path;
    }
    // An empty name leaves its cell empty, and the dialog then lists no file for it.
    void Refer(const QString& workDescription, const QString& reference) {
        QStringList cells(ColumnCount);
        cells[WorkDescriptionFile] = workDescription;
        cells[ReferenceFile] = reference;
        project.form2.List(project::Form2List::Laatuvaatimukset)->AppendRow(cells);
    }
    std::unique_ptr<Dialog2> Open() {
        // Writes a small file as well as noting the path, so the copy exists on disk when it is
        // attached, and reports success.
        return std::make_unique<Dialog2>(*ctx, &project, [this](project::ProjectData&, const QString& path) {
            written.append(path);
            testsupport::WriteBytes(path, "rq");
            return SaveResult{true, {}};
        });
    }
};

} // namespace

TEST_F(MailDialogFixture, ChoicesEnableTheirControls) {
    Refer("/srv/kuvaus.pdf", "");
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "ORIVEK 2006 (tietojen lähettäminen sähköpostilla)");
    EXPECT_EQ(d->ListedFiles(), QStringList({"/srv/kuvaus.pdf"}));
    EXPECT_TRUE(d->Check1[Dialog2::SendProject]->isChecked());
    EXPECT_FALSE(d->Check1[Dialog2::SendAttachments]->isChecked());
    EXPECT_FALSE(d->Frame1->isEnabled());
    EXPECT_FALSE(d->List1->isEnabled());
    EXPECT_TRUE(d->Command1[Dialog2::Send]->isEnabled());

    // Sending needs at least one box ticked: off with neither, on with attachments alone even
    // after the project is unticked, and off again once both are clear.
    d->Check1[Dialog2::SendProject]->setChecked(false);
    EXPECT_FALSE(d->Command1[Dialog2::Send]->isEnabled());
    d->Check1[Dialog2::SendAttachments]->setChecked(true);
    EXPECT_TRUE(d->Command1[Dialog2::Send]->isEnabled());
    EXPECT_TRUE(d->Frame1->isEnabled());
    EXPECT_TRUE(d->Command1[Dialog2::AddFile]->isEnabled());
    EXPECT_TRUE(d->Command1[Dialog2::RemoveFile]->isEnabled());
    d->Check1[Dialog2::SendAttachments]->setChecked(false);
    EXPECT_FALSE(d->Command1[Dialog2::Send]->isEnabled());
    EXPECT_FALSE(d->Command1[Dialog2::AddFile]->isEnabled());

    d->Command1[Dialog2::Help]->click();
    ASSERT_EQ(ctx->testHelp->calls.size(), 1);
    EXPECT_EQ(ctx->testHelp->calls[0].second, 2300);
}

TEST_F(MailDialogFixture, AddingAndRemovingFiles) {
    auto d = Open();
    d->Check1[Dialog2::SendAttachments]->setChecked(true);
    ctx->testFileDialogs->Queue({"/a/yksi.pdf", "/a/kaksi.pdf"});
    ctx->testFileDialogs->Queue({"/a/yksi.pdf"});
    ctx->testFileDialogs->QueueCancel();
    // Three clicks use up the three queued answers in order. The repeated file is kept as a second
    // entry and the cancelled dialog adds nothing.
    for (int i = 0; i < 3; ++i)
        d->Command1[Dialog2::AddFile]->click();
    EXPECT_EQ(d->ListedFiles(), QStringList({"/a/yksi.pdf", "/a/kaksi.pdf", "/a/yksi.pdf"}));
    ASSERT_EQ(ctx->testFileDialogs->asked.size(), 3);
    EXPECT_TRUE(ctx->testFileDialogs->asked[0].multiSelect);
    EXPECT_EQ(ctx->testFileDialogs->asked[0].kind, platform::FileDialogRequest::Kind::Open);

    // Two rows that are not neighbours: taking out row 0 moves row 2 to 1, so removal must not go
    // by stale row numbers.
    d->List1->item(0)->setSelected(true);
    d->List1->item(2)->setSelected(true);
    d->Command1[Dialog2::RemoveFile]->click();
    EXPECT_EQ(d->ListedFiles(), QStringList({"/a/kaksi.pdf"}));
    d->List1->clear();
    // With nothing listed or selected, the button has to do nothing.
    d->Command1[Dialog2::RemoveFile]->click();
    EXPECT_TRUE(d->ListedFiles().isEmpty());
}

TEST_F(MailDialogFixture, SendingHandsTheCopyAndTheFilesToXdgEmail) {
    const QString doc = File("piirustus.pdf");
    Refer(doc, doc);
    testsupport::RecordingProgram xdgEmail("xdg-email");
    // The real mail service replaces the recording one. It is declared before the dialog and so
    // outlives it.
    platform::QtMail mail(ctx->testMessages);
    ctx->services.mail = &mail;
    auto d = Open();
    d->Check1[Dialog2::SendAttachments]->setChecked(true);
    ctx->testFileDialogs->Queue({doc});
    d->Command1[Dialog2::AddFile]->click();
    d->show();
    d->Command1[Dialog2::Send]->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    const QString copy = ctx->TempFolder() + "Projekti2.rq";
    EXPECT_EQ(written, QStringList({copy}));
    ASSERT_TRUE(xdgEmail.WaitForRun());
    // The file stands in both reference cells yet is listed once from there; the second entry
    // comes from the Add button. The project copy goes first.
    EXPECT_EQ(xdgEmail.Arguments(), QStringList({"--utf8", "--body", QString(16, ' '), "--attach", copy,
                                                 "--attach", doc, "--attach", doc}));
    EXPECT_TRUE(ctx->testMessages->asked.isEmpty()) << ctx->testMessages->Texts().join("|").toStdString();
}

TEST_F(MailDialogFixture, ARefusedAttachmentKeepsTheDialogOpenAFailureClosesIt) {
    const QString script = File("aja.sh", "#!/bin/sh\n");
    auto d = Open();
    d->show();
    d->Check1[Dialog2::SendAttachments]->setChecked(true);
    ctx->testFileDialogs->Queue({script});
    d->Command1[Dialog2::AddFile]->click();
    d->Command1[Dialog2::Send]->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(ctx->testMessages->Texts(),
              QStringList({"Ohjelmia ja komentosarjoja ei liitetä viestiin:\n" + script}));
    // The refusal comes before any work: no project copy is written and no message composed.
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(ctx->testMail->composed.isEmpty());

    // Without the script the same dialog gets past the refusal and reaches the mail service, which
    // now fails.
    d->List1->clear();
    ctx->testMail->succeed = false;
    d->Command1[Dialog2::Send]->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(ctx->testMessages->Texts().last(), ctx->testMail->failText);
}
