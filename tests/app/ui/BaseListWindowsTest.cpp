#include "app/ui/BaseListWindows.h"
#include "app/ui/MainWindow.h"
#include "app/ui/StartedProgram.h"
#include "lists/RowKinds.h"
#include "lists/TinyXls.h"
#include "lists/ui/CellEditBox.h"
#include "lists/ui/ListViewWidget.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace app;
using platform::MsgAnswer;
using project::ProjectWindowKind;

namespace {

// The base constructors are inherited, so a test may pass a mode, as in Started s(2). The
// accessors give null when the window is missing or of another class.
struct Started : testsupport::StartedProgram {
    using StartedProgram::StartedProgram;
    BaseListWindow* Prices() const { return qobject_cast<BaseListWindow*>(window->UnitPriceListWindow()); }
    BaseListWindow* Requirements() const {
        return qobject_cast<BaseListWindow*>(window->RequirementBaseListWindow());
    }
};

TEST(BaseListWindows, LoadHiddenShowAgainAsTheyWereClosed) {
    Started s;
    BaseListWindow* prices = s.Prices();
    ASSERT_NE(prices, nullptr);
    ASSERT_NE(s.Requirements(), nullptr);
    EXPECT_EQ(prices->windowTitle(), s.ctx->settings.DefaultRq1File + " (Yksikköhintaluettelo) Ei muutettu");
    EXPECT_EQ(s.Requirements()->windowTitle(),
              s.ctx->settings.DefaultRq2File + " (Laatuvaatimusluettelo) Ei muutettu");
    EXPECT_GT(prices->Model().List().RowCount(), 10);
    EXPECT_FALSE(prices->isVisible());
    EXPECT_FALSE(prices->SubMenu0[BaseListExport]->isEnabled());
    EXPECT_FALSE(s.Requirements()->SubMenu12[0]->isEnabled());
    EXPECT_EQ(prices->SiteCondition(), 2);

    s.window->MDIForm1_Submenu3_Click(ViewUnitPriceList);
    EXPECT_TRUE(prices->isVisible());
    // The cell is written straight into the list, past the window's edit commands, and Touch()
    // records the change that the title and the exit question depend on.
    prices->Model().List().SetCell(0, 1, "MUUTETTU");
    prices->Model().Touch();
    // This button closes the window by hiding it. The same pointer is shown again below, with the
    // edited cell and the changed title intact.
    prices->Command1_Click(1);
    EXPECT_FALSE(prices->isVisible());
    s.window->MDIForm1_Submenu3_Click(ViewUnitPriceList);
    EXPECT_TRUE(prices->isVisible());
    EXPECT_EQ(prices->Model().List().Cell(0, 1), "MUUTETTU");
    EXPECT_FALSE(prices->windowTitle().endsWith(" Ei muutettu"));

    // The exit asks about the changed list; No keeps the program and the window.
    s.ctx->testMessages->Queue(MsgAnswer::No);
    // A true result means the exit is called off: the queued No answers "continue without
    // saving?", so Exiting() stays false. The price window, visible before the call, is hidden
    // after it.
    EXPECT_TRUE(s.window->MDIForm1_MDIForm_QueryUnload());
    // value(0) gives an empty string when nothing was asked, so a missing question fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(s.ctx->testMessages->Texts().value(0), "Perusluettelotiedostoa: " + prices->windowTitle() +
                                                         "\non muutettu. Jatka tallentamatta tiedostoa?");
    EXPECT_FALSE(s.window->Exiting());
    EXPECT_FALSE(prices->isVisible());
}

TEST(BaseListWindows, TheHelpButtonShowsTheBaseListHelp) {
    Started s;
    s.Requirements()->Command1_Click(2);
    ASSERT_EQ(s.ctx->testHelp->calls.size(), 1);
    EXPECT_EQ(s.ctx->testHelp->calls[0].second, 2700);
}

TEST(BaseListWindows, TheContractorsUnitPriceListCopiesNothing) {
    // Mode 2 is the contractor's. It blocks copying from the price list but not from the
    // requirement list.
    Started s(2);
    EXPECT_FALSE(s.Prices()->Command1[0]->isEnabled());
    EXPECT_FALSE(s.Prices()->SubMenu1[BaseListAdd]->isEnabled());
    EXPECT_TRUE(s.Requirements()->Command1[0]->isEnabled());
    // The windows already exist here, so the mode change has to refresh their buttons in place.
    s.window->MDIForm1_Submenu10_Click(ModeDesigner);
    EXPECT_TRUE(s.Prices()->Command1[0]->isEnabled());
}

TEST(BaseListWindows, CopyGoesIntoTheActiveDetailedInformationWindowOnly) {
    Started s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    // Both lists are held by reference, so later row counts are live; the count in before is a
    // snapshot.
    lists::ListView& bill = *set->data->form2.List(0);
    const int before = bill.RowCount();
    lists::ListView& prices = s.Prices()->Model().List();
    prices.SelectOnly(3);
    // The basic-information window is active: nothing happens.
    s.Prices()->Command1_Click(0);
    EXPECT_EQ(bill.RowCount(), before);
    EXPECT_TRUE(set->data->Unchanged());

    // Brings the detailed information forward. The very click that was ignored above now has a
    // target.
    s.window->ShowDocumentPage(2);
    s.Prices()->Command1_Click(0);
    // Growth is enough here; the test does not fix how many rows one selected price row turns
    // into.
    EXPECT_GT(bill.RowCount(), before);
    EXPECT_FALSE(set->data->Unchanged());
    // Copying reads from the base list, so the project is marked while the price list stays
    // unmodified.
    EXPECT_TRUE(s.Prices()->windowTitle().endsWith(" Ei muutettu"));
}

TEST(BaseListWindows, DroppedRowsMarkTheProjectThatOwnsTheList) {
    Started s;
    ProjectWindowSet* first = s.window->WindowSets().ActiveProject();
    s.window->NewProject();
    ProjectWindowSet* second = s.window->WindowSets().ActiveProject();
    ASSERT_NE(first, second);
    // The target belongs to the first project while the second is active. A mark set on the active
    // project instead of the list's owner would fail both checks at the end.
    lists::ListViewWidget* target = first->Form(ProjectWindowKind::Form2)->ListWidget(0);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->RowDragEnabled());
    s.Prices()->Model().List().SelectOnly(3);
    const int before = target->List()->RowCount();
    // The signal is emitted directly, which tests the handling of a drop without simulating a
    // mouse drag.
    emit target->DropRequested(s.Prices()->ListView1, -1, 0);
    EXPECT_GT(target->List()->RowCount(), before);
    EXPECT_FALSE(first->data->Unchanged());
    EXPECT_TRUE(second->data->Unchanged());
}

TEST(BaseListWindows, InPlaceEditMarksTheListAndKeepsLineBreaksOfAnUntouchedCell) {
    Started s;
    BaseListWindow* prices = s.Prices();
    s.window->MDIForm1_Submenu3_Click(ViewUnitPriceList);
    prices->activateWindow();
    lists::ListView& list = prices->Model().List();
    // A QLineEdit holds a single line, so a cell with a line break shows whether an untouched box
    // is written back over the original text.
    list.SetCell(2, 0, "a\r\nb");
    list.SelectOnly(2);
    list.SetCurrentRow(2);
    prices->ListView1->setFocus();
    QTest::keyClick(prices->ListView1, Qt::Key_Return);
    QLineEdit* box = prices->editBox->TXTEDIT();
    ASSERT_TRUE(box->isVisible());
    // Enter stores the untouched cell as it was and moves right.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(list.Cell(2, 0), "a\r\nb");
    // The box now stands on column 1 of the same row. Escape must close it without letting "Uusi"
    // reach that cell.
    QTest::keyClicks(box, "Uusi");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_NE(list.Cell(2, 1), "Uusi");
    EXPECT_FALSE(prices->windowTitle().endsWith(" Ei muutettu"));
}

TEST(BaseListWindows, AMenuTakingTheFocusNeitherEndsNorLosesAnEdit) {
    Started s;
    BaseListWindow* prices = s.Prices();
    s.window->MDIForm1_Submenu3_Click(ViewUnitPriceList);
    prices->activateWindow();
    lists::ListView& list = prices->Model().List();
    list.SelectOnly(2);
    list.SetCurrentRow(2);
    prices->ListView1->setFocus();
    QTest::keyClick(prices->ListView1, Qt::Key_Return);
    QLineEdit* box = prices->editBox->TXTEDIT();
    ASSERT_TRUE(box->isVisible());
    // Moves the box from column 0 to column 1, the cell checked from here on.
    QTest::keyClick(box, Qt::Key_Return);
    box->setText("Kesken");
    // A menu popped up by the mouse, or the menu bar entered by Alt.
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        // The event is sent straight to the box, so the passes differ in nothing but the focus
        // reason. The box must stay open with its text, and the cell must not be written yet.
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(box, &out);
        EXPECT_TRUE(prices->editBox->Editor().BoxOpen()) << reason;
        EXPECT_EQ(box->text(), "Kesken");
        EXPECT_NE(list.Cell(2, 1), "Kesken");
    }
    // Any other loss of the focus stores the text.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(box, &out);
    EXPECT_FALSE(prices->editBox->Editor().BoxOpen());
    EXPECT_EQ(list.Cell(2, 1), "Kesken");
}

TEST(BaseListWindows, RowCommandsMarkTheActiveProjectToo) {
    Started s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    BaseListWindow* prices = s.Prices();
    lists::ListView& list = prices->Model().List();
    // One menu command and the marks it should leave: on the active project and on the base list
    // itself.
    struct Case {
        int index;
        bool marksProject;
        bool marksList;
    };
    // Inserting, appending, deleting rows and pasting mark both. Cut and delete, which mark the
    // list alone, and copy and select all, which mark nothing, show that the two marks are set
    // independently.
    for (const Case& c : {Case{BaseListInsertRow, true, true}, Case{BaseListAppendRow, true, true},
                          Case{BaseListDeleteRow, true, true}, Case{BaseListPaste, true, true},
                          Case{BaseListCut, false, true}, Case{BaseListDelete, false, true},
                          Case{BaseListCopy, false, false}, Case{BaseListSelectAll, false, false}}) {
        // Both marks and the selection are reset for each case, but the rows are not: a case works
        // on what the previous one left.
        set->data->SetUnchanged(true);
        prices->Model().Untouch();
        list.SelectOnly(1);
        list.SetCurrentRow(1);
        prices->SubMenu1_Click(c.index);
        // The table says "marks" while the checks ask for "unchanged", hence the negation. For
        // BaseListCut the project must still be unchanged and the title must have lost its ending.
        EXPECT_EQ(set->data->Unchanged(), !c.marksProject) << c.index;
        EXPECT_EQ(prices->windowTitle().endsWith(" Ei muutettu"), !c.marksList) << c.index;
    }
}

// A clicked row, and a row reached by the arrow keys, show their headings in the window's own status
// bar: the unit in the unit price list, the requirement number in the requirement base list.
TEST(BaseListWindows, StatusBarFollowsTheClickedRow) {
    Started s;
    // "Muottityö" with the unit m2 gives "Muottityö: m2 ", while "Telineet" has no unit and gives
    // "Telineet " without a colon.
    const struct {
        BaseListWindow* window;
        QList<QStringList> rows;
        QStringList clicked; // panels 1, 3 and 5 for row 2
        QString below;       // panel 5 for row 3
    } cases[] = {
        {s.Prices(),
         {{"21", "BETONIRAKENTEET"},
          {"2110", "Muotit"},
          {"", "Muottityö", "m2", "10", "12", "14"},
          {"", "Telineet", "", "", "5"}},
         {"21 BETONIRAKENTEET ", "2110 Muotit ", "Muottityö: m2 "},
         "Telineet "},
        {s.Requirements(),
         {{"21", "", "BETONIRAKENTEET"},
          {"2110", "", "Muotit"},
          {"", "1", "Mittatarkkuus"},
          {"", "2", "Pinta"}},
         {"21 BETONIRAKENTEET ", "2110 Muotit ", "1 Mittatarkkuus "},
         "2 Pinta "},
    };
    for (const auto& c : cases) {
        BaseListWindow* w = c.window;
        SCOPED_TRACE(w->windowTitle().toStdString());
        lists::ListView& list = w->Model().List();
        QVector<QStringList> cells;
        for (int r = 0; r < c.rows.size(); ++r) {
            QStringList row = c.rows[r];
            while (row.size() < list.ColumnCount())
                row.append(QString());
            // The last column holds the row number. It is set after the padding, because in a
            // short row such as {"21", "BETONIRAKENTEET"} the last cell would otherwise be the
            // heading text.
            row.last() = lists::RowNumberText(r + 1);
            cells.append(row);
        }
        list.SetAllRows(cells);
        ShowBaseListWindow(w);
        QApplication::setActiveWindow(w);
        // Reads the labels afresh at each call; indexes 0, 2 and 4 are panels 1, 3 and 5.
        const auto panels = [w] {
            return QStringList{w->StatusBar1[0]->text(), w->StatusBar1[2]->text(), w->StatusBar1[4]->text()};
        };
        // visualRect gives a place relative to the viewport, so row 2 must be scrolled into view
        // for the click to hit it.
        w->ListView1->scrollToTop();
        const QRect row = w->ListView1->visualRect(w->ListView1->model()->index(2, 1));
        QTest::mouseClick(w->ListView1->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(panels(), c.clicked);
        // Moves from row 2 to row 3. Both lie under the same headings, so the fifth panel is the
        // one to check.
        QTest::keyClick(w->ListView1, Qt::Key_Down);
        EXPECT_EQ(panels()[2], c.below);
        // The main window's panels belong to the project lists.
        EXPECT_NE(s.window->StatusTexts().Text(4), c.below);
    }
}

// "T&uo..." reads the worksheet the workbook shows as active; without such a mark, or when it points at
// a chart or past the sheets, the first worksheet.
TEST(BaseListWindows, ImportReadsTheActiveWorksheet) {
    Started s;
    BaseListWindow* prices = s.Prices();
    QTemporaryDir dir;
    xlstest::Workbook book;
    book.sheets[0].cells = {xlstest::TextCell(0, 1, "ensimmäinen")};
    // Takes tab 1, between the two worksheets, so that an active tab can point at a sheet that is
    // no worksheet.
    xlstest::Sheet chart;
    chart.name = "Kaavio";
    chart.type = 2;
    xlstest::Sheet third;
    third.name = "Taul3";
    third.cells = {xlstest::TextCell(0, 1, "aktiivinen")};
    book.sheets.append(chart);
    book.sheets.append(third);
    // The workbook has tabs 0 to 2. Tab 2 reads "aktiivinen"; -1, 1 and 9 fall back to tab 0 and
    // read "ensimmäinen".
    const struct {
        int activeTab;
        const char* read;
    } cases[] = {
        {2, "aktiivinen"}, {-1, "ensimmäinen"}, {0, "ensimmäinen"}, {1, "ensimmäinen"}, {9, "ensimmäinen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activeTab);
        book.activeTab = c.activeTab;
        const QString path = dir.filePath(QStringLiteral("taulukko%1.xls").arg(c.activeTab));
        testsupport::WriteBytes(path, xlstest::WriteXls(book));
        // The import before this one changed the list. Clearing the mark lets every pass start
        // from an unmodified list, and the import must then ask nothing.
        prices->Model().Untouch();
        s.ctx->testFileDialogs->Queue({path});
        prices->SubMenu0_Click(BaseListImport);
        EXPECT_TRUE(s.ctx->testMessages->asked.isEmpty())
            << s.ctx->testMessages->Texts().join("|").toStdString();
        // A count of 1 in every pass shows that an import replaces the rows instead of adding to
        // them.
        ASSERT_EQ(prices->Model().List().RowCount(), 1);
        EXPECT_EQ(prices->Model().List().Cell(0, 1), QString::fromUtf8(c.read));
    }
}

} // namespace
