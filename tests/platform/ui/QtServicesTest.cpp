/*
 * Tests the desktop services built on Qt: message boxes, opening of documents and links, the help
 * page and the clipboard. Message boxes are built but not run; their labels, icons and default
 * buttons are read from the object, and AnswerOf turns a button into an answer. Targets to open
 * are resolved to an address without starting a program, and help goes to a scripted shell and a
 * scripted messages object, which keep what they were given for the checks.
 */
#include "platform/ui/QtServices.h"
#include "platform/SettingsStore.h"
#include "platform/ui/QtMessages.h"
#include "platform/ui/QtShell.h"
#include "support/ScriptedServices.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Labels are taken as they stand, with no '&' removed, so a shortcut mark added to a button would
// fail the comparison.
QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* b : box.buttons())
        texts.append(b->text());
    return texts;
}

} // namespace

TEST(QtMessages, BoxesCarryTheFinnishButtonsInOrder) {
    // Labels and answers are paired by position: in the YesNoCancel row "Peruuta" is at index 2,
    // so pressing it has to give MsgAnswer::Cancel, which is also at index 2.
    const struct {
        MsgButtons buttons;
        QStringList texts;
        QList<MsgAnswer> answers;
    } cases[] = {
        {MsgButtons::Ok, {"OK"}, {MsgAnswer::Ok}},
        {MsgButtons::OkCancel, {"OK", "Peruuta"}, {MsgAnswer::Ok, MsgAnswer::Cancel}},
        {MsgButtons::YesNo, {"Kyllä", "Ei"}, {MsgAnswer::Yes, MsgAnswer::No}},
        {MsgButtons::YesNoCancel,
         {"Kyllä", "Ei", "Peruuta"},
         {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}},
        {MsgButtons::RetryCancel, {"Yritä uudelleen", "Peruuta"}, {MsgAnswer::Retry, MsgAnswer::Cancel}},
    };
    for (const auto& c : cases) {
        const auto box = BuildMessageBox(MessageRequest{"teksti", c.buttons});
        // The layout may order buttons by role; the set of texts and each button's answer must hold.
        QStringList texts = ButtonTexts(*box);
        QStringList expected = c.texts;
        texts.sort();
        expected.sort();
        EXPECT_EQ(texts, expected);
        for (int i = 0; i < c.texts.size(); ++i) {
            // The button is looked up by its label, since its place in the box is not fixed. The
            // check for null has to come before AnswerOf, because a null button has a meaning of
            // its own there: the box was closed without a choice.
            const QAbstractButton* button = nullptr;
            for (const QAbstractButton* b : box->buttons())
                if (b->text() == c.texts[i])
                    button = b;
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(AnswerOf(*box, button), c.answers[i]) << c.texts[i].toStdString();
        }
    }
}

TEST(QtMessages, IconDefaultButtonTitleAndPlainText) {
    // The default button is counted from 1, so 2 out of Yes, No and Cancel is "Ei". The empty
    // title is replaced by the application's display name, and CR LF in the text becomes a plain
    // LF. Plain text format matters for "<a.rq>", which could otherwise be taken as a tag and
    // vanish.
    MessageRequest request{
        "Tiedostoa: <a.rq>\r\non muutettu.", MsgButtons::YesNoCancel, MsgIcon::Exclamation, 2, {}};
    auto box = BuildMessageBox(request);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "Ei");
    EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(box->text(), "Tiedostoa: <a.rq>\non muutettu.");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // A box closed without a button gives its safest answer.
    EXPECT_EQ(AnswerOf(*box, nullptr), MsgAnswer::Cancel);
    // With no Cancel in the box, No is the answer for closing it.
    EXPECT_EQ(AnswerOf(*BuildMessageBox(MessageRequest{"?", MsgButtons::YesNo}), nullptr), MsgAnswer::No);

    request = MessageRequest{"x", MsgButtons::OkCancel, MsgIcon::Critical, 1, "Oma otsikko"};
    box = BuildMessageBox(request);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->defaultButton()->text(), "OK");
    EXPECT_EQ(box->windowTitle(), "Oma otsikko");
    EXPECT_EQ(BuildMessageBox(MessageRequest{"x", MsgButtons::Ok, MsgIcon::Information})->icon(),
              QMessageBox::Information);
    EXPECT_EQ(BuildMessageBox(MessageRequest{"x", MsgButtons::Ok, MsgIcon::Question})->icon(),
              QMessageBox::Question);
}

TEST(QtShell, OpensOnlyDocumentsAndWebAddresses) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("ohje.pdf");
    testsupport::WriteBytes(doc, "%PDF-1.4\n");
    // The next three files exist but would run something instead of showing a document: an
    // executable script, a desktop entry and a Windows program. They must be refused for what they
    // are, with "Access denied" and not with "File not found".
    const QString script = dir.filePath("aja");
    testsupport::WriteBytes(script, "#!/bin/sh\necho hei\n");
    QFile(script).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    testsupport::WriteBytes(dir.filePath("kuvake.desktop"), "[Desktop Entry]\nExec=xterm\n");
    testsupport::WriteBytes(dir.filePath("ohjelma.exe"), "MZ");

    const struct {
        QString target;
        bool ok;
        QString error;
    } cases[] = {
        {doc, true, {}},
        {dir.path(), true, {}},
        {"  " + doc + " ", true, {}},
        {QString(doc).replace('/', '\\'), true, {}},
        {"file://" + doc + "#2200", true, {}},
        {"http://www.example.fi/ohje.html", true, {}},
        {"HTTPS://www.example.fi/", true, {}},
        {"mailto:tuki@example.fi", true, {}},
        {dir.filePath("puuttuu.pdf"), false, "File not found"},
        {dir.filePath("ei/ole/kansio.pdf"), false, "Path not found"},
        {"", false, "File not found"},
        {script, false, "Access denied"},
        {dir.filePath("kuvake.desktop"), false, "Access denied"},
        {dir.filePath("ohjelma.exe"), false, "Access denied"},
        {"javascript:alert(1)", false, "Access denied"},
        {"ftp://example.fi/a", false, "Access denied"},
        {"http://", false, "File not found"},
    };
    for (const auto& c : cases) {
        // Both variables are new for each case, so an accepted target also has to leave the error
        // empty.
        QUrl url;
        QString error;
        EXPECT_EQ(ResolveOpenTarget(c.target, url, &error), c.ok) << c.target.toStdString();
        EXPECT_EQ(error, c.error) << c.target.toStdString();
    }
    QUrl url;
    // The error pointer may be null. The part after # must be split from the path, or the file
    // name would end in "#2200" and not exist.
    ASSERT_TRUE(ResolveOpenTarget("file://" + doc + "#2200", url, nullptr));
    EXPECT_EQ(url.toLocalFile(), doc);
    EXPECT_EQ(url.fragment(), "2200");
}

TEST(QtHelp, OpensTheHtmlPageAtTheContextAnchor) {
    // The help file's name keeps its folder and base and changes .hlp to .html; the context's
    // number becomes the anchor, 2600 for TextEditor.
    const QUrl page = HelpPageAddress("/opt/orivek/Orivek2006.hlp", HelpContext::TextEditor);
    EXPECT_EQ(page.toLocalFile(), "/opt/orivek/Orivek2006.html");
    EXPECT_EQ(page.fragment(), "2600");

    testsupport::ScriptedShell shell;
    testsupport::ScriptedMessages messages;
    QtHelp help(shell, &messages);
    help.ShowHelp("/opt/orivek/Orivek2006.hlp", HelpContext::Settings);
    EXPECT_EQ(shell.opened, QStringList({"file:///opt/orivek/Orivek2006.html#2200"}));
    EXPECT_TRUE(messages.asked.isEmpty());
    // Whether the opener can't start or starts and finds no program, the user is told in Finnish.
    shell.failLate = true;
    help.ShowHelp("/opt/orivek/Orivek2006.hlp", HelpContext::Settings);
    shell.failLate = false;
    shell.succeed = false;
    shell.failText = "No association for file extension";
    help.ShowHelp("/opt/orivek/Orivek2006.hlp", HelpContext::Settings);
    shell.failText = "File not found";
    help.ShowHelp("/opt/orivek/Orivek2006.hlp", HelpContext::Settings);
    // The three failures in order: the late one says that no program was found, the missing
    // association says that the program could not be started, and "File not found" says that the
    // page itself is missing. The successful call before them adds no message.
    EXPECT_EQ(messages.Texts(), QStringList({"Käyttäjän opasta ei voitu avata.\n/opt/orivek/Orivek2006.html\n"
                                             "Ohjesivun näyttävää ohjelmaa ei löytynyt.",
                                             "Käyttäjän opasta ei voitu avata.\n/opt/orivek/Orivek2006.html\n"
                                             "Ohjesivun näyttävää ohjelmaa ei voitu käynnistää.",
                                             "Käyttäjän opasta ei voitu avata.\n/opt/orivek/Orivek2006.html\n"
                                             "Ohjesivua ei löytynyt."}));

    // The shipped page exists beside the program and holds every context the program asks for.
    QUrl url;
    QString error;
    const QUrl shipped = HelpPageAddress(testsupport::BinFolder() + "Orivek2006.hlp", HelpContext::BaseList);
    EXPECT_TRUE(ResolveOpenTarget(shipped.toString(), url, &error)) << error.toStdString();
    const QByteArray html = testsupport::ReadBytes(shipped.toLocalFile());
    // A browser given an unknown anchor simply shows the top of the page, so a missing id would
    // otherwise go unnoticed.
    for (const char* id : {"200", "2200", "2300", "2400", "2500", "2600", "2700"})
        EXPECT_TRUE(html.contains(QByteArray("id=\"") + id + "\"")) << id;
}

TEST(QtClipboard, TextAndPicture) {
    QtClipboard clipboard;
    // The tab and the lone CR must come back as they were, with no conversion of line ends.
    clipboard.SetText("rivi\t2\r");
    EXPECT_EQ(clipboard.Text(), "rivi\t2\r");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    clipboard.SetImage(image);
    // The sides differ, 4 and 3, so a swap of width and height would show.
    EXPECT_EQ(clipboard.Image().size(), QSize(4, 3));
    clipboard.Clear();
    EXPECT_TRUE(clipboard.Text().isEmpty());
}
