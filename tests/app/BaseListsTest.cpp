/*
 * Tests how a base list is loaded, opened, saved and imported through its file menu actions, using
 * real files in a temporary folder. Messages and file dialogs are test doubles: a test queues the
 * answers first, runs the action, then checks what was asked. The caption is the main witness, as
 * it shows both the list's file name and whether the list is unchanged.
 */
#include "app/BaseLists.h"
#include "app/Workspace.h"
#include "lists/ListLayouts.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include "lists/TinyXls.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;
using platform::MsgAnswer;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Member order matters: workspace is built from *ctx, and prices refers to a list inside
// workspace, so both must be declared after what they use.
struct BaseListFixture : ::testing::Test {
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    Workspace workspace{*ctx};
    QTemporaryDir dir;
    BaseList& prices = workspace.UnitPriceList();

    QString Path(const QString& name) const { return dir.filePath(name); }
    void SetUp() override {
        // The first line holds the headings, so this file gives two rows; the second row has an
        // empty first cell.
        WriteBytes(Path("a.rq1"), "Littera;Teksti\r\n1000;ALUS\r\n;Kaivu\r\n");
        // The byte C4 is "Ä" in Windows-1252, which lets the open test check the decoding as well.
        WriteBytes(Path("b.csv"), "L;T\r\n2000;YL\xC4\r\n");
        LoadBaseList(prices, Path("a.rq1"), *ctx);
        // Drops anything asked during loading, so that the tests count only their own messages.
        ctx->testMessages->asked.clear();
    }
    QString Caption(const QString& name, bool unchanged) const {
        return Path(name) + " (Yksikköhintaluettelo)" + (unchanged ? " Ei muutettu" : "");
    }
};

// A missing file still gives the list its name and the unchanged mark, along with one message.
TEST_F(BaseListFixture, LoadNamesTheDefaultFileUnchangedEvenWhenItIsMissing) {
    EXPECT_EQ(prices.Caption(), Caption("a.rq1", true));
    EXPECT_EQ(prices.List().RowCount(), 2);
    EXPECT_EQ(prices.List().Tag(), lists::DocumentKindTag::UnitPriceList);
    BaseList& requirements = workspace.RequirementBaseList();
    LoadBaseList(requirements, Path("puuttuu.rq2"), *ctx);
    EXPECT_EQ(requirements.Caption(), Path("puuttuu.rq2") + " (Laatuvaatimusluettelo) Ei muutettu");
    EXPECT_EQ(ctx->testMessages->Texts(), QStringList{"Tiedostoa: " + Path("puuttuu.rq2") + " ei löydy."});
}

TEST_F(BaseListFixture, OpenAsksAboutAChangedListAndAFailedOpenKeepsEverything) {
    prices.Touch();
    // Answering No must end the action before a file dialog appears.
    ctx->testMessages->Queue(MsgAnswer::No);
    ListViewFileMenuActions(prices, BaseListOpen, *ctx);
    EXPECT_EQ(ctx->testMessages->Texts(), QStringList{"Perusluettelotiedostoa: " + Caption("a.rq1", false) +
                                                      "\non muutettu. Jatka tallentamatta tiedostoa?"});
    EXPECT_TRUE(ctx->testFileDialogs->asked.isEmpty());

    // Yes leads on to the dialog, but the chosen file is missing: name, rows and the changed mark
    // all have to stay.
    ctx->testMessages->Queue(MsgAnswer::Yes);
    ctx->testFileDialogs->Queue({Path("puuttuu.rq1")});
    ListViewFileMenuActions(prices, BaseListOpen, *ctx);
    EXPECT_EQ(prices.Caption(), Caption("a.rq1", false));
    EXPECT_EQ(prices.List().RowCount(), 2);
    EXPECT_EQ(ctx->testFileDialogs->asked.last().filter,
              "Yksikköhintaluettelot (*.rq1);;Tekstiedostot (*.csv);;Kaikki tiedostot (*)");

    // The list still counts as changed after the failed open, so the question comes again and
    // needs another answer.
    ctx->testMessages->Queue(MsgAnswer::Yes);
    ctx->testFileDialogs->Queue({Path("b.csv")});
    ListViewFileMenuActions(prices, BaseListOpen, *ctx);
    EXPECT_EQ(prices.Caption(), Caption("b.csv", true));
    EXPECT_EQ(prices.List().Cell(0, 1), "YLÄ");
}

TEST_F(BaseListFixture, SaveWritesTheListsOwnFileAndAFailedSaveKeepsTheMark) {
    prices.List().SetCell(0, 1, "MUUTETTU");
    prices.Touch();
    ListViewFileMenuActions(prices, BaseListSave, *ctx);
    EXPECT_TRUE(prices.Unchanged());
    // The heading line must come back along with the edited cell, although it is not one of the
    // rows.
    EXPECT_EQ(ReadBytes(Path("a.rq1")), "Littera;Teksti\r\n1000;MUUTETTU\r\n;Kaivu\r\n");
    EXPECT_TRUE(ctx->testFileDialogs->asked.isEmpty());

    prices.Touch();
    // The folder in this path doesn't exist, so the write fails; one message is expected and the
    // old name stays.
    ctx->testFileDialogs->Queue({Path("ei/ole/kansiota.rq1")});
    ListViewFileMenuActions(prices, BaseListSaveAs, *ctx);
    EXPECT_EQ(prices.Caption(), Caption("a.rq1", false));
    EXPECT_EQ(ctx->testMessages->asked.size(), 1);

    // No new Touch is needed, as the failed save left the changed mark on.
    ctx->testFileDialogs->Queue({Path("uusi.rq1")});
    ListViewFileMenuActions(prices, BaseListSaveAs, *ctx);
    EXPECT_EQ(prices.Caption(), Caption("uusi.rq1", true));
    EXPECT_EQ(ReadBytes(Path("uusi.rq1")), ReadBytes(Path("a.rq1")));
}

TEST_F(BaseListFixture, ImportKeepsTheFileNameAndMarksTheListChanged) {
    xlstest::Workbook book;
    // A single row at the very top of the sheet; it must arrive as data, not be taken for
    // headings.
    book.sheets[0].cells = {xlstest::TextCell(0, 0, "3000"), xlstest::TextCell(0, 1, "TUOTU")};
    WriteBytes(Path("t.xls"), xlstest::WriteXls(book));
    // Plain text under an .xls name, to make the import fail.
    WriteBytes(Path("rikki.xls"), "ei ole työkirja");

    ctx->testFileDialogs->Queue({Path("rikki.xls")});
    ListViewFileMenuActions(prices, BaseListImport, *ctx);
    EXPECT_EQ(prices.Caption(), Caption("a.rq1", true));
    EXPECT_EQ(prices.List().RowCount(), 2);
    EXPECT_EQ(ctx->testMessages->asked.size(), 1);

    ctx->testFileDialogs->Queue({Path("t.xls")});
    ListViewFileMenuActions(prices, BaseListImport, *ctx);
    EXPECT_EQ(ctx->testFileDialogs->asked.last().filter, "MS-Excel tiedostot (*.xls)");
    // The caption keeps a.rq1, now without the unchanged mark, because the imported rows are not
    // in that file yet.
    EXPECT_EQ(prices.Caption(), Caption("a.rq1", false));
    // One row means the import replaced the two old ones. ASSERT stops the test here otherwise,
    // before row 0 is read.
    ASSERT_EQ(prices.List().RowCount(), 1);
    EXPECT_EQ(prices.List().Cell(0, 1), "TUOTU");
}

} // namespace
