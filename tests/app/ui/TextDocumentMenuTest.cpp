/*
 * Clicks through the document choices of Submenu30 in a loaded main window and checks that the
 * tick and the shown text agree after each click. Texts live in slots 1 to 3 of the project data,
 * while menu items count from 0, so item i shows slot i + 1.
 */
#include "app/ui/MainWindow.h"
#include "project/TextDocuments.h"
#include "support/MainWindowParts.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace app;
using testsupport::MenuItem;

TEST(TextDocumentMenu, TicksFollowTheShownDocumentAndNoDocumentIsLostInAnyOrder) {
    auto ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    MDIForm1 window(*ctx);
    window.MDIForm1_MDIForm_Load();
    window.show();
    QApplication::setActiveWindow(&window);
    window.MDIForm1_Submenu3_Click(ViewDetailedInformation);
    project::ProjectData& data = *window.WindowSets().ActiveProject()->data;
    const QStringList texts{"Selostus", "Koodaus", "Laatu"};

    // Every sequence of four clicks on items 1, 2 and 3, repeats and the ticked item included.
    for (int code = 0; code < 81; ++code) {
        QList<int> clicks;
        // Reads code as four base-3 digits, lowest first: code 5 gives the clicks 2, 1, 0, 0. With
        // 81 = 3^4 codes no sequence is left out.
        for (int k = 0, rest = code; k < 4; ++k, rest /= 3)
            clicks.append(rest % 3);
        const int start = ctx->settings.StartUpDocument;
        for (int slot = 1; slot <= 3; ++slot)
            data.richText[size_t(slot)] = texts[slot - 1];
        project::LoadShownDocument(data, start + 1);
        for (const int index : clicks) {
            MenuItem(window, "Submenu30", index).trigger();
            for (int i = 0; i < 3; ++i)
                ASSERT_EQ(MenuItem(window, "Submenu30", i).isChecked(), i == index) << code;
            ASSERT_EQ(data.ShownDocument().toPlainText(), texts[index]) << code;
        }
        // Visits the three documents once more, since a text overwritten by a switch might not
        // have been shown again during the four clicks.
        for (int index = 0; index < 3; ++index) {
            MenuItem(window, "Submenu30", index).trigger();
            ASSERT_EQ(data.ShownDocument().toPlainText(), texts[index]) << code;
        }
    }
}
