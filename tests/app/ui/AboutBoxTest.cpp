/*
 * Checks the About box, the menu entries that open dialogs, and how failures to open a document
 * are reported. The dialogs are modal, so a timer inspects and closes them from inside the menu
 * handler's call. The document test runs on a scripted shell that fails on request.
 */
#include "app/ui/AboutBox.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SettingsDialog.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace app;

namespace {

// Runs the menu handler and gives back the class name of the modal window it opened, closing it.
template <typename Handler> QString OpenedModal(Handler handler) {
    // The timer has to be set before handler() runs, because a modal dialog blocks until it is
    // closed; the dialog's own event loop fires the timer. With no modal window the name stays
    // empty.
    QString opened;
    QTimer::singleShot(0, [&opened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            opened = modal->metaObject()->className();
            modal->close();
        }
    });
    handler();
    return opened;
}

} // namespace

TEST(AboutBox, TitleVersionAndTexts) {
    // The version is application-wide, so it is put back afterwards. The dialog takes it while
    // being built, and "4.00.0017" is shown as 4.0.17, without the leading zeros.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("4.00.0017");
    Dialog1 d;
    QCoreApplication::setApplicationVersion(version);
    EXPECT_EQ(d.windowTitle(), "Tietoja ohjelmasta");
    QStringList texts;
    for (int i : {0, 8, 1, 2, 3, 4, 5, 7})
        texts.append(d.Label1[i]->text());
    EXPECT_EQ(texts,
              QStringList({"ORIVEK 2006", "Ohjelmakäännös 4.0.17", "Siltojen laadunvarmistusohjelmisto",
                           "Maanteiden ja katujen siltojen hankkeisiin", "© ORIVEK-ohjelmiston tekijät",
                           "Ohjelman on suunnitellut ja ohjelmoinut", "ORIVEK-kehitysryhmä",
                           "ORIVEK-ohjelmistoryhmä"}));
    EXPECT_EQ(d.Command1->text(), "Ok");
    d.show();
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
}

TEST(AboutBox, MenusOpenTheAboutBoxAndTheSettingsDialog) {
    auto ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    MDIForm1 window(*ctx);
    window.MDIForm1_MDIForm_Load();
    window.show();
    EXPECT_EQ(OpenedModal([&] { window.MDIForm1_SubMenu4_Click(HelpAbout); }), "app::Dialog1");
    EXPECT_EQ(OpenedModal([&] { window.MDIForm1_SubMenu1_Click(SettingsDialog); }), "app::Form8");
    EXPECT_EQ(OpenedModal([&] { window.MDIForm1_SubMenu1_Click(SettingsModeMenu); }), "");
}

TEST(OpenDocument, ShellFailuresAreShownInTheShellsWords) {
    auto ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    MDIForm1 window(*ctx);
    ctx->testShell->succeed = false;
    ctx->testShell->failText = "Access denied";
    EXPECT_FALSE(window.OpenDocument("/tmp/kuvake.desktop"));
    ctx->testShell->succeed = true;
    // A late failure comes although the call itself succeeded, so OpenDocument returns true and
    // the message is still shown.
    ctx->testShell->failLate = true;
    EXPECT_TRUE(window.OpenDocument("/tmp/tuntematon.xyz"));
    EXPECT_EQ(ctx->testMessages->Texts(),
              QStringList({"Access denied", "No association for file extension"}));
}
