/*
 * Checks how a project is sent by mail, from collecting the file paths in its requirement list to
 * handing a message to the mail service. SendProjectMail checks the ticked attachments first, then
 * has the writer callback make a copy of the project in the run's temporary folder, and last
 * composes the message. The fixture's writer records the paths it is given, so a test can tell
 * whether a copy was attempted. The final test uses the real Workspace writer to check what the
 * copy contains.
 */
#include "app/Mail.h"
#include "lists/ListLayouts.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace app;
using platform::MailAttachment;
using namespace lists::RequirementListLayout;

namespace {

// A requirement row with the two attached-file columns.
QStringList RequirementRow(const QString& workDescription, const QString& reference) {
    // The list starts with ColumnCount empty cells, since assigning by index needs the cells to
    // exist.
    QStringList cells(ColumnCount);
    cells[WorkDescriptionFile] = workDescription;
    cells[ReferenceFile] = reference;
    return cells;
}

struct MailFixture : ::testing::Test {
    // The folder is declared before the context because members are initialised in this order and
    // the context takes its path.
    QTemporaryDir dir;
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext(dir.path());
    project::ProjectData project;
    QStringList written;

    // The name has no folder or extension, so the copy made from it is called Projekti1.rq.
    MailFixture() { project.SetIdentity("Projekti1", true); }
    QString File(const QString& name, const QByteArray& bytes = "sisältö") {
        const QString path = dir.filePath(name);
        testsupport::WriteBytes(path, bytes);
        return path;
    }
    // The lambda holds the fixture's pointer, so it may be used only within the test that made it.
    // The path is recorded before the success check, so a failed write is also seen in the written
    // list.
    MailCopyWriter Writer(bool succeed = true) {
        return [this, succeed](project::ProjectData&, const QString& path) {
            written.append(path);
            if (!succeed)
                return SaveResult{false, "Levy on täynnä."};
            testsupport::WriteBytes(path, "rq");
            return SaveResult{true, {}};
        };
    }
};

} // namespace

TEST(MailFiles, PopulateFilesTakesDistinctPathsOfBothColumns) {
    project::ProjectData project;
    lists::ListView& list = *project.form2.List(project::Form2List::Laatuvaatimukset);
    // Cells are taken row by row, the work description before the reference. Blank cells and the
    // name without a folder are dropped, and a repeated path counts once. Viite.pdf and viite.pdf
    // are different files because case matters, which leaves three paths from the four rows.
    list.AppendRow(RequirementRow("C:\\Docs\\kuvaus.pdf", "/srv/viite.pdf"));
    list.AppendRow(RequirementRow("", "   "));
    list.AppendRow(RequirementRow("ilman_kansiota.pdf", "/srv/viite.pdf"));
    list.AppendRow(RequirementRow("/srv/Viite.pdf", "C:\\Docs\\kuvaus.pdf"));
    EXPECT_EQ(PopulateFiles(&project),
              QStringList({"C:\\Docs\\kuvaus.pdf", "/srv/viite.pdf", "/srv/Viite.pdf"}));
    EXPECT_TRUE(PopulateFiles(nullptr).isEmpty());
}

TEST(MailFiles, CopyNameOfTheCaptionBase) {
    // A folder is cut off at either kind of slash. An ending of .rq in any case is kept and not
    // doubled. Projekti3 and Projektisilta.txt get .rq added, while the bare Silta stays as it is.
    const struct {
        QString base;
        QString name;
    } cases[] = {
        {"Projekti3", "Projekti3.rq"},
        {"/home/u/Projekti3.rq", "Projekti3.rq"},
        {"/home/u/Projekti3.RQ", "Projekti3.RQ"},
        {"C:\\Sillat\\Projektisilta.txt", "Projektisilta.txt.rq"},
        {"/home/u/Silta.rq", "Silta.rq"},
        {"/home/u/Silta", "Silta"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailCopyName(c.base), c.name) << c.base.toStdString();
}

TEST(MailFiles, NoteTextAndAttachmentPositions) {
    const QStringList listed{"/a/yksi.pdf", "/a/kaksi.txt", "C:\\b\\kolme.doc"};
    platform::MailMessage m = ComposeMailMessage("/tmp/x/Projekti1.rq", listed, true);
    // Each item takes five places in the note and one space ends it: the copy and three files give
    // 4 * 5 + 1 = 21 spaces, with attachments at 0, 5, 10 and 15.
    EXPECT_EQ(m.noteText, QString(21, ' '));
    EXPECT_EQ(m.attachments, QList<MailAttachment>({{"/tmp/x/Projekti1.rq", "Projekti1.rq", 0},
                                                    {"/a/yksi.pdf", "yksi.pdf", 5},
                                                    {"/a/kaksi.txt", "kaksi.txt", 10},
                                                    {"C:\\b\\kolme.doc", "kolme.doc", 15}}));
    // With no copy path the listed files move up to start at 0, and the text shrinks to 3 * 5 + 1
    // = 16.
    m = ComposeMailMessage({}, listed, true);
    EXPECT_EQ(m.noteText, QString(16, ' '));
    ASSERT_EQ(m.attachments.size(), 3);
    EXPECT_EQ(m.attachments[0].position, 0);
    EXPECT_EQ(m.attachments[2].position, 10);
    // The list unticked: only the copy; a blank item keeps its place but attaches nothing.
    m = ComposeMailMessage("/tmp/x/P.rq", listed, false);
    EXPECT_EQ(m.noteText, QString(6, ' '));
    EXPECT_EQ(m.attachments.size(), 1);
    // Four items give 21 spaces although only three attach: the blank one uses up position 5, so
    // the next file stands at 10. The repeated path is attached a second time, as duplicates
    // aren't removed at this stage.
    m = ComposeMailMessage({}, {"/a/yksi.pdf", " ", "/a/kaksi.txt", "/a/yksi.pdf"}, true);
    EXPECT_EQ(m.noteText, QString(21, ' '));
    ASSERT_EQ(m.attachments.size(), 3);
    EXPECT_EQ(m.attachments[1], (MailAttachment{"/a/kaksi.txt", "kaksi.txt", 10}));
    EXPECT_EQ(m.attachments[2], (MailAttachment{"/a/yksi.pdf", "yksi.pdf", 15}));
}

TEST_F(MailFixture, AttachmentsMustBeReadableDocuments) {
    const QString doc = File("piirustus.pdf", "%PDF-1.4\n");
    const QString script = File("aja.sh", "#!/bin/sh\necho hei\n");
    // This file has no extension, so it can be refused only by looking at its content.
    const QString desktop = File("ohje", "[Desktop Entry]\nType=Application\nExec=xterm\n");
    // The literal is split after \x7f because E is a hex digit and would otherwise be read as part
    // of the escape. The explicit length of 7 counts one byte, the three letters and three more
    // bytes.
    const QString hidden = File("kuva.pdf", QByteArray("\x7f"
                                                       "ELF\x02\x01\x01",
                                                       7) +
                                                QByteArray(60, '\0'));
    // The name claims a picture document, but the file holds a program header and may be executed;
    // the name alone must not get it through.
    QFile(hidden).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(dir.path()).mkdir("kansio");
    // The second row shows that a path written with backslashes is found and handed back with
    // forward slashes. In the refused rows the error names the path as it was given.
    const struct {
        QString path;
        QString attach; // empty: refused
        QString errorStart;
    } cases[] = {
        {doc, doc, {}},
        {QString(doc).replace('/', '\\'), doc, {}},
        {dir.filePath("puuttuu.pdf"), {}, "Liitetiedostoa ei löydy:\n"},
        {dir.filePath("kansio"), {}, "Liitetiedosto ei ole tavallinen tiedosto:\n"},
        {script, {}, "Ohjelmia ja komentosarjoja ei liitetä viestiin:\n"},
        {desktop, {}, "Ohjelmia ja komentosarjoja ei liitetä viestiin:\n"},
        {hidden, {}, "Ohjelmia ja komentosarjoja ei liitetä viestiin:\n"},
    };
    for (const auto& c : cases) {
        QString attach;
        QString error;
        EXPECT_EQ(CheckAttachment(c.path, &attach, &error), !c.attach.isEmpty()) << c.path.toStdString();
        EXPECT_EQ(attach, c.attach) << c.path.toStdString();
        // For accepted files errorStart is empty, so this line says nothing about their error
        // text; for refused ones the message must both start with the reason and end with the
        // path.
        EXPECT_TRUE(error.startsWith(c.errorStart) && (c.errorStart.isEmpty() || error.endsWith(c.path)))
            << error.toStdString();
    }
    // Root can read a file whatever its permissions are, so the unreadable case can only be tested
    // as another user.
    if (geteuid() != 0) {
        const QString locked = File("lukittu.txt");
        QFile(locked).setPermissions(QFileDevice::WriteOwner);
        QString error;
        // A null result pointer is passed here, so callers that want just the verdict may leave it
        // out.
        EXPECT_FALSE(CheckAttachment(locked, nullptr, &error));
        EXPECT_EQ(error, "Liitetiedostoa ei voi lukea:\n" + locked);
    }
}

TEST_F(MailFixture, SendWritesTheCopyIntoThePrivateFolderAndComposes) {
    const QString doc = File("piirustus.pdf");
    // The same file is listed twice and must be attached twice, at 5 and 10 after the copy at 0.
    MailChoice choice{true, true, {doc, doc}};
    const MailResult result = SendProjectMail(*ctx, &project, choice, Writer());
    ASSERT_EQ(result.outcome, MailOutcome::Composed) << result.reason.toStdString();
    // TempFolder() ends with a separator, so the file name is joined to it directly.
    const QString copy = ctx->TempFolder() + "Projekti1.rq";
    EXPECT_EQ(written, QStringList({copy}));
    ASSERT_EQ(ctx->testMail->composed.size(), 1);
    const platform::MailMessage& m = ctx->testMail->composed[0];
    EXPECT_EQ(m.noteText, QString(16, ' '));
    EXPECT_EQ(m.attachments,
              QList<MailAttachment>(
                  {{copy, "Projekti1.rq", 0}, {doc, "piirustus.pdf", 5}, {doc, "piirustus.pdf", 10}}));
    // The private folder is the run's own, inside the program's temporary folder setting.
    EXPECT_TRUE(QFileInfo(copy).absolutePath().contains("orivek-"));

    // Only the listed files: no copy is written.
    written.clear();
    choice.sendProject = false;
    // Without the copy no project is needed, so a null one is accepted here; RefusalsAndFailures
    // shows that it is refused when the copy is asked for.
    ASSERT_EQ(SendProjectMail(*ctx, nullptr, choice, Writer()).outcome, MailOutcome::Composed);
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(ctx->testMail->composed[1].attachments.size(), 2);
}

TEST_F(MailFixture, RefusalsAndFailures) {
    const QString script = File("aja.sh", "#!/bin/sh\n");
    // A refused attachment writes no copy and starts nothing.
    MailResult r = SendProjectMail(*ctx, &project, {true, true, {script}}, Writer());
    EXPECT_EQ(r.outcome, MailOutcome::Refused);
    EXPECT_EQ(r.reason, "Ohjelmia ja komentosarjoja ei liitetä viestiin:\n" + script);
    EXPECT_TRUE(written.isEmpty());
    // Unticked attachments aren't checked.
    EXPECT_EQ(SendProjectMail(*ctx, &project, {true, false, {script}}, Writer()).outcome,
              MailOutcome::Composed);

    r = SendProjectMail(*ctx, nullptr, {true, false, {}}, Writer());
    EXPECT_EQ(r.outcome, MailOutcome::Refused);
    EXPECT_EQ(r.reason, "Lähetettävää projektia ei ole avoinna.");

    // The count is taken after the earlier successful send, so that the failed one can be shown to
    // add no message.
    const int composed = int(ctx->testMail->composed.size());
    r = SendProjectMail(*ctx, &project, {true, false, {}}, Writer(false));
    EXPECT_EQ(r.outcome, MailOutcome::Failed);
    // The reason is built from three parts: the heading, the path of the copy and the writer's own
    // error on the last line.
    EXPECT_EQ(r.reason, "Projektin kopiota ei voitu kirjoittaa tiedostoon:\n" + ctx->TempFolder() +
                            "Projekti1.rq\nLevy on täynnä.");
    EXPECT_EQ(ctx->testMail->composed.size(), composed);

    // Here the copy is written and only the mail service fails; its text must reach the caller
    // unchanged.
    ctx->testMail->succeed = false;
    r = SendProjectMail(*ctx, &project, {true, false, {}}, Writer());
    EXPECT_EQ(r.outcome, MailOutcome::Failed);
    EXPECT_EQ(r.reason, ctx->testMail->failText);
}

TEST_F(MailFixture, TheCopyIsTheProjectFileWithPathMarkers) {
    // The attached files' folder becomes "{PATH}" in the copy, and the project keeps its name and mark.
    Workspace workspace(*ctx);
    project::ProjectData& p = workspace.NewProject();
    const QString doc = File("ohje.pdf");
    p.form2.List(project::Form2List::Laatuvaatimukset)->SetColumns(QVector<lists::ColumnHeader>(ColumnCount));
    p.form2.List(project::Form2List::Laatuvaatimukset)->AppendRow(RequirementRow(doc, QString()));
    // The project is marked as changed so that the check at the end can show that writing a copy
    // doesn't count as saving it.
    p.Touch();
    const MailResult result = SendProjectMail(*ctx, &p, MailChoice{true, false, {}},
                                              [&](project::ProjectData& project, const QString& path) {
                                                  // The true argument is what this test relies on to
                                                  // get the folder marker into the copy.
                                                  return workspace.WriteRqFile(project, path, true);
                                              });
    ASSERT_EQ(result.outcome, MailOutcome::Composed) << result.reason.toStdString();
    const QByteArray copy = testsupport::ReadBytes(ctx->TempFolder() + "Projekti1.rq");
    EXPECT_TRUE(copy.contains("{PATH}ohje.pdf")) << copy.left(400).toStdString();
    // The folder is searched for as file name bytes, because the copy was read as raw bytes.
    // Finding it would mean that the sender's folder still travels with the mail.
    EXPECT_FALSE(copy.contains(QFile::encodeName(dir.path())));
    EXPECT_EQ(p.CaptionBase(), "Projekti1");
    EXPECT_FALSE(p.Unchanged());
    // The copy lies in a temporary folder, so it must not appear among the recent files.
    EXPECT_TRUE(ctx->settings.RecentFiles.isEmpty());
}
