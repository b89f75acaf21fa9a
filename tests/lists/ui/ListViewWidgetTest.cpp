/*
 * Tests ListViewWidget, the view on a ListView store, for keeping the two in step in both
 * directions: cells, widths, selection and current row. The first fixture has a small list and
 * wraps the widget's model in a CheckedModel, so that a wrongly announced model change fails the
 * test that made it. The second has an almost empty setup and tests how a fill divides the width
 * among the columns. The final test proves that CheckedModel does report a bad announcement.
 */
#include "lists/ui/ListViewWidget.h"
#include "lists/ListFormatting.h"
#include "lists/ListTestSupport.h"
#include "lists/RowOperations.h"
#include "lists/ui/ListViewModel.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

class ListViewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows with a code in column 0 are headings, and the ones with an empty code lie under
        // them. Sorting and row editing in the tests work on this shape.
        list = MakeList(DocumentKindTag::QuantityList, 7,
                        {{"71", "MAA"}, {"", "a", "", "", "m3"}, {"", "b"}, {"72", "BET"}, {"", "c"}});
        list->SetColumnWidth(1, 3000);
        widget.SetListView(list.get());
        tester = std::make_unique<testsupport::CheckedModel>(widget.Model());
        widget.resize(600, 300);
        widget.show();
    }
    std::unique_ptr<testsupport::TestContext> context = testsupport::MakeTestContext();
    // The order of these members matters: they are destroyed from the last to the first, so the
    // tester goes before the model it watches and the widget before the store it shows.
    std::unique_ptr<ListView> list;
    ListViewWidget widget;
    std::unique_ptr<testsupport::CheckedModel> tester;
};

} // namespace

TEST_F(ListViewWidgetTest, ShowsTheStoreWithWidthsInTwips) {
    QAbstractItemModel* model = widget.model();
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->columnCount(), 8);
    EXPECT_EQ(model->headerData(7, Qt::Horizontal).toString(), "Rivi");
    EXPECT_EQ(model->data(model->index(1, 4)).toString(), "m3");
    // The last column, "Rivi", belongs to the model but is not shown, hence eight columns with
    // seven visible.
    EXPECT_TRUE(widget.isColumnHidden(7));
    EXPECT_FALSE(widget.isColumnHidden(1));
    // The fill sized the column; the store holds what the view shows.
    EXPECT_EQ(list->ColumnWidth(1), widget.columnWidth(1) * TwipsPerPixel);
    // Rows are a line of text high, every one alike.
    EXPECT_GE(widget.rowHeight(0), widget.fontMetrics().height());
    EXPECT_EQ(widget.rowHeight(4), widget.rowHeight(0));
    list->SetColumnWidth(2, 1500);
    // 1500 twips at 15 twips per pixel make 100 pixels.
    EXPECT_EQ(widget.columnWidth(2), 100);
    // Every change of the store reaches the model in order (the tester checks each step).
    AddListViewRow(*list, 2, true);
    list->SetCell(2, 1, "uusi");
    EXPECT_EQ(model->data(model->index(2, 1)).toString(), "uusi");
    list->RemoveRows(0, 2);
    FormatListView(*list, std::array<int, 6>{1, 1, 0, 1, 1, 0});
    // FormatListView may change the number of rows, so the model is compared with the store and
    // not with a fixed count.
    EXPECT_EQ(model->rowCount(), list->RowCount());
    list->AddColumn("extra", 1500);
    EXPECT_EQ(model->columnCount(), 9);
    list->ClearRows();
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(ListViewWidgetTest, SelectionFollowsBothWays) {
    // First from the store to the view, then from the view's selection model to the store, and
    // last by a real mouse click.
    list->SetSelected(1, true);
    list->SetSelected(3, true);
    list->SetCurrentRow(3);
    QItemSelectionModel* sel = widget.selectionModel();
    EXPECT_TRUE(sel->isRowSelected(1, {}));
    EXPECT_TRUE(sel->isRowSelected(3, {}));
    EXPECT_FALSE(sel->isRowSelected(2, {}));
    EXPECT_EQ(sel->currentIndex().row(), 3);

    sel->select(widget.model()->index(4, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves only the current index, so the selection made on the line before stays as it
    // is.
    sel->setCurrentIndex(widget.model()->index(4, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(list->SelectedRows(), QVector<int>{4});
    EXPECT_EQ(list->CurrentRow(), 4);

    // A click selects in the store.
    const QRect rect = widget.visualRect(widget.model()->index(0, 1));
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(list->SelectedRows(), QVector<int>{0});

    // Row actions keep the view in step.
    ListViewRowEdit(*list, InsertRowsAction, context->EditEnv());
    // The five rows have become six, and the selection is still on row 0 alone.
    EXPECT_EQ(widget.model()->rowCount(), 6);
    EXPECT_TRUE(sel->isRowSelected(0, {}));
    EXPECT_FALSE(sel->isRowSelected(1, {}));
}

TEST_F(ListViewWidgetTest, HeaderClickSortsAndEventsArePassedOn) {
    widget.SetMessages(&context->Messages());
    QSignalSpy headers(&widget, &ListViewWidget::HeaderClicked);
    QSignalSpy presses(&widget, &ListViewWidget::MousePressed);
    QSignalSpy doubles(&widget, &ListViewWidget::RowDoubleClicked);
    int keys = 0;
    QObject::connect(&widget, &ListViewWidget::KeyPressed, [&keys](QKeyEvent*) { ++keys; });

    // The answer has to be queued before the click, because sorting by a text column asks the user
    // first.
    context->testMessages->Queue(platform::MsgAnswer::Yes);
    const QHeaderView* header = widget.header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_EQ(headers.count(), 1);
    EXPECT_EQ(headers[0][0].toInt(), 1);
    EXPECT_EQ(context->testMessages->asked.size(), 1);
    // The sort ignores case: "BET" falls between "b" and "c".
    EXPECT_EQ(Column(*list, 1), (QStringList{"a", "b", "BET", "c", "MAA"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    EXPECT_EQ(Column(*list, 1), (QStringList{"MAA", "a", "b", "BET", "c"})); // load order, no question
    EXPECT_EQ(context->testMessages->asked.size(), 1);

    const QRect rect = widget.visualRect(widget.model()->index(2, 1));
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(widget.viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_GE(presses.count(), 1);
    // The signal gives its position relative to the whole widget, header included, while
    // visualRect is relative to the viewport. The point is therefore mapped before it is turned
    // into twips.
    const QPoint inWidget = widget.viewport()->mapTo(&widget, rect.center());
    EXPECT_EQ(presses[0][2].toInt(), inWidget.x() * TwipsPerPixel);
    EXPECT_EQ(presses[0][3].toInt(), inWidget.y() * TwipsPerPixel);
    EXPECT_EQ(widget.RowAtTwips(presses[0][2].toInt(), presses[0][3].toInt()), 2);
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles[0][0].toInt(), 2);
    EXPECT_EQ(doubles[0][1].toInt(), 1);

    // An accepted key stays with the handler; an ignored one moves the view as usual.
    list->SelectOnly(0);
    list->SetCurrentRow(0);
    // Connected in addition to the counter above, so both handlers run for each key: A and Down
    // make two.
    QObject::connect(&widget, &ListViewWidget::KeyPressed, [](QKeyEvent* e) {
        if (e->key() == Qt::Key_A)
            e->accept();
    });
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(list->CurrentRow(), 0);
    QTest::keyClick(&widget, Qt::Key_Down);
    EXPECT_EQ(list->CurrentRow(), 1);
    EXPECT_EQ(keys, 2);
}

namespace {
// A model that announces no insert: the model check must catch it.
class SilentInsertModel : public QAbstractListModel {
public:
    int rows = 1;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows; }
    QVariant data(const QModelIndex&, int role) const override {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("x")) : QVariant();
    }
    // Breaks the model's promise on purpose. The reset is announced properly, so the only finding
    // comes from the insert, after which the row count has not grown.
    void AddRowBehindTheViewsBack() {
        rows = 2;
        beginResetModel(); // nothing wrong yet
        endResetModel();
        beginInsertRows({}, 2, 2); // says one row at 2; the model then holds 2 rows, not 3
        endInsertRows();
    }
};
} // namespace

namespace {

// A unit-price-like list: a code, the main text column, a unit and remarks, "Rivi" hidden.
class ColumnFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The widths are starting values in twips, and all the texts come later through Fill. The
        // tests therefore see the effect of a fill on an empty list.
        list.SetColumns({{"Littera", 300},
                         {"Työvaihe", 750},
                         {"Yksikkö", 300},
                         {"Huomautukset", 300},
                         {RowNumberCaption, 0}});
        widget.SetListView(&list);
        widget.resize(600, 300);
        widget.show();
    }
    void Fill(QVector<QStringList> rows) { list.SetAllRows(std::move(rows)); }
    // The width a cell needs to show the text whole.
    int Whole(const QString& text) const {
        // The item delegate leaves the style's focus margin plus one pixel free on both sides of
        // the text.
        const int margin = widget.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &widget) + 1;
        return widget.fontMetrics().horizontalAdvance(text) + 2 * margin;
    }
    int ColumnsTotal() const {
        // Leaves out column 4, the hidden row number.
        int total = 0;
        for (int col = 0; col < 4; ++col)
            total += widget.columnWidth(col);
        return total;
    }
    ListView list;
    ListViewWidget widget;
};

} // namespace

TEST_F(ColumnFitTest, AFillGivesHeadersAndShownRowsTheirWidthAndTheMainTextTheRest) {
    const QString caption = "Kallion louhinta rakennuskuopa"; // 30 characters
    ASSERT_EQ(caption.size(), 30);
    // The 300-character remark would take the whole view if every column got the width it asks
    // for, and the long caption must still fit beside it.
    Fill({{"1100", "Kaivu"}, {"", caption, "m3ktr", QString(300, 'x')}, {"", "Kuivanapito", "kk"}});
    for (int col = 0; col < 4; ++col)
        EXPECT_GE(widget.columnWidth(col), widget.header()->sectionSizeHint(col)) << col;
    EXPECT_GE(widget.columnWidth(1), Whole(caption));
    EXPECT_GE(widget.columnWidth(0), Whole("1100"));
    // One long remark does not take the list; the main text column fills what is left.
    EXPECT_LE(widget.columnWidth(3), widget.viewport()->width() / 2);
    EXPECT_EQ(ColumnsTotal(), widget.viewport()->width());
    EXPECT_TRUE(widget.isColumnHidden(4));
    // The fitted width is written back to the store in twips.
    EXPECT_EQ(list.ColumnWidth(1), widget.columnWidth(1) * TwipsPerPixel);
}

TEST_F(ColumnFitTest, AUsersWidthStandsUntilTheNextFill) {
    Fill({{"1100", "Kaivu", "m3"}});
    widget.header()->resizeSection(1, 77); // as a drag of the column edge does
    // A changed cell, a new order and a resized window follow in turn, and none of them may undo
    // the width the user set. Only a new fill does.
    list.SetCell(0, 1, "Kaivu ja louhinta rakennuskuopasta");
    list.Reorder({0});
    widget.resize(700, 300);
    EXPECT_EQ(widget.columnWidth(1), 77);
    Fill({{"1100", "Kaivu ja louhinta rakennuskuopasta", "m3"}});
    EXPECT_GE(widget.columnWidth(1), Whole("Kaivu ja louhinta rakennuskuopasta"));
    // Without a drag of the user the main text column follows the list's width.
    widget.resize(800, 300);
    EXPECT_EQ(ColumnsTotal(), widget.viewport()->width());
}

TEST_F(ColumnFitTest, OnlyTheRowsShownAreMeasured) {
    // The view is 300 pixels high, so row 40000 is far outside it.
    QVector<QStringList> rows(50000, QStringList{"1", "Työ", "m"});
    rows[40000][0] = QString(200, 'W');
    Fill(std::move(rows));
    // Had the row of 200 letters been measured, the column would be far wider than 20 of them.
    // Measuring only the visible rows also keeps a fill of 50000 rows quick.
    EXPECT_LT(widget.columnWidth(0), Whole(QString(20, 'W')));
    EXPECT_GE(widget.columnWidth(0), widget.header()->sectionSizeHint(0));
}

TEST(CheckedModel, AFindingFailsTheTest) {
    SilentInsertModel model;
    testsupport::CheckedModel check(&model);
    // The macro passes only if the statement raises exactly one non-fatal failure whose text
    // contains the given words.
    EXPECT_NONFATAL_FAILURE(model.AddRowBehindTheViewsBack(), "Item model check");
}
