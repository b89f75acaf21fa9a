#include "ListTestSupport.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>

using namespace lists;
using namespace liststest;

TEST(ListViewStore, CellsRoundTripInEveryEncoding) {
    auto list = MakeList(DocumentKindTag::QuantityList, 7);
    const QStringList cells = {"7100", "Kaivu\r\nja täyttö", "", "12,5", "m³", "€ 100", "tab\there", ""};
    list->AppendRow(cells);
    EXPECT_EQ(list->RowCells(0), cells);
    // Writing a cell beside a wide one, and a wide one into a Latin-1 row, keep the others.
    list->AppendRow({"A", "B", "C"});
    list->SetCell(1, 1, QStringLiteral("Ω"));
    list->SetCell(1, 2, QStringLiteral("longer text"));
    list->SetCell(1, 0, QString());
    EXPECT_EQ(list->RowCells(1), (QStringList{"", "Ω", "longer text", "", "", "", "", ""}));
    // A cell longer than 16-bit offsets allow.
    const QString big(70000, u'x');
    list->SetCell(1, 3, big);
    EXPECT_EQ(list->Cell(1, 3), big);
    EXPECT_EQ(list->Cell(1, 2), "longer text");
    list->SetCell(1, 3, "y");
    EXPECT_EQ(list->Cell(1, 4), "");
    EXPECT_EQ(list->Cell(1, 3), "y");
}

// Short rows keep one-byte offsets; a row that outgrows them, in place or packed from a batch, keeps
// every cell.
TEST(ListViewStore, RowsOutgrowingTheirOffsetsKeepEveryCell) {
    auto list = MakeList(DocumentKindTag::ChangeList, 3);
    list->AppendRow({QString(250, u'a'), "b", "c"});
    list->SetCell(0, 1, QString(10, u'b')); // 255 + 10 characters
    EXPECT_EQ(list->RowCells(0), (QStringList{QString(250, u'a'), QString(10, u'b'), "c", ""}));
    list->SetCell(0, 2, QString(300, u'c'));
    EXPECT_EQ(list->Cell(0, 2), QString(300, u'c'));
    EXPECT_EQ(list->Cell(0, 1), QString(10, u'b'));

    RowBatch batch;
    const QString wide = QStringLiteral("Ω") + QString(300, u'w');
    const QAnyStringView cells[] = {QLatin1StringView("\xE4x"), QStringView(wide), u8"€"};
    batch.Append(cells, 3, QStringLiteral("merkki"));
    batch.Append(QStringList{"a", "b"});
    list->TakeRows(std::move(batch));
    ASSERT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->RowCells(0), (QStringList{"äx", wide, "€"}));
    EXPECT_EQ(list->RowTag(0), "merkki");
    EXPECT_EQ(list->RowCells(1), (QStringList{"a", "b"}));
}

TEST(ListViewStore, ReplacingTheOnlyWideCellWithALongOneKeepsTheRow) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2);
    list->AppendRow({"a", QStringLiteral("Ω"), "c"});
    const QString big(70000, u'x');
    list->SetCell(0, 1, big);
    EXPECT_EQ(list->RowCells(0), (QStringList{"a", big, "c"}));
}

TEST(ListViewStore, ReadingBeyondARowGivesEmptyText) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2);
    list->SetAllRows({{"only"}, {}});
    EXPECT_EQ(list->RowCellCount(0), 1);
    EXPECT_EQ(list->Cell(0, 0), "only");
    EXPECT_EQ(list->Cell(0, 1), "");
    EXPECT_EQ(list->Cell(0, 500), "");
    EXPECT_EQ(list->Cell(1, 0), "");
    EXPECT_EQ(list->Cell(7, 0), "");
    EXPECT_EQ(list->Cell(0, -1), "");
    EXPECT_TRUE(list->CellView(0, 9).isEmpty());
    list->SetCell(1, 2, "w"); // writing widens the row
    EXPECT_EQ(list->RowCells(1), (QStringList{"", "", "w"}));
}

// A column rewrite whose texts all pass through one buffer of the caller's: each row keeps its own copy,
// whatever encoding the view has, and the change signalled spans the rows changed.
TEST(ListViewStore, ColumnRewriteCopiesEachTextFromTheCallersBuffer) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2,
                         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", QString(300, u'x')}});
    QSignalSpy changed(list.get(), &ListView::RowsChanged);
    char buffer[8];
    const QString wide = QStringLiteral("Ω7");
    list->RewriteColumn(1, [&](int row) -> std::optional<QAnyStringView> {
        switch (row) {
        case 0:
            return std::nullopt;
        case 1:
            return QLatin1StringView(buffer, std::snprintf(buffer, sizeof buffer, "%05d", row));
        case 2:
            return QStringView(wide);
        case 3:
            return QUtf8StringView(u8"€9");
        default:
            return QLatin1StringView(buffer, std::snprintf(buffer, sizeof buffer, "%d", row * 11));
        }
    });
    QStringList column;
    for (int row = 0; row < list->RowCount(); ++row)
        column.append(list->Cell(row, 1));
    EXPECT_EQ(column, (QStringList{"1", "00001", wide, QStringLiteral("€9"), "44"}));
    EXPECT_EQ(list->Cell(4, 0), "e");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    EXPECT_EQ(changed[0][1].toInt(), 4);
}

// Rewriting the last cell of Latin-1 rows: growing in place or out of its block, shrinking, outgrowing
// one-byte offsets, into a block shared with a copy or with other new rows; a text already held is no
// change.
TEST(ListViewStore, ColumnRewriteOfTheLastCellKeepsEveryRowApart) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2);
    const QStringList before = {"", "12345", "x", "1", "7"};
    list->SetAllRows({{"a", "", before[0]},
                      {"b", "", before[1]},
                      {"c", "", before[2]},
                      {QString(250, u'd'), "", before[3]},
                      {"e", "", before[4]}});
    list->RearrangeRows({0, 1, 2, 3, 4, -1, -1});
    ListView copy;
    copy.SetColumns(list->Columns());
    copy.CopyRowsFrom(*list);
    const QStringList texts = {"00001", "12", QString(30, u'x'), QString(10, u'9'), "7", "0000000006", ""};
    QSignalSpy changed(list.get(), &ListView::RowsChanged);
    QByteArray buffer;
    const auto rewrite = [&] {
        list->RewriteColumn(2, [&](int row) -> std::optional<QAnyStringView> {
            buffer = texts[row].toLatin1();
            return QLatin1StringView(buffer);
        });
    };
    rewrite();
    for (int row = 0; row < texts.size(); ++row) {
        EXPECT_EQ(list->Cell(row, 2), texts[row]) << row;
        EXPECT_EQ(list->Cell(row, 0), copy.Cell(row, 0)) << row;
        EXPECT_EQ(copy.Cell(row, 2), row < before.size() ? before[row] : "") << row;
    }
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 0);
    EXPECT_EQ(changed[0][1].toInt(), 5);
    rewrite();
    EXPECT_EQ(changed.count(), 1);
}

// A removed row whose cells are those of a new row may take a new row's place: it comes without its tag
// and selection, and a copy sharing its cells keeps them.
TEST(ListViewStore, RearrangeGivesNewRowsNoTagOrSelection) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2);
    list->SetAllRows({{"a", "", ""}, {"", "", ""}, {"", "", ""}, {"b", "", ""}});
    list->SetRowTag(1, "tag");
    list->SetSelected(2, true);
    ListView copy;
    copy.SetColumns(list->Columns());
    copy.CopyRowsFrom(*list);
    list->RearrangeRows({0, 3, -1, -1, -1});
    EXPECT_EQ(Column(*list, 0), (QStringList{"a", "b", "", "", ""}));
    for (int row = 2; row < 5; ++row) {
        EXPECT_EQ(list->RowTag(row), "") << row;
        EXPECT_EQ(list->RowCellCount(row), 3) << row;
    }
    EXPECT_TRUE(list->SelectedRows().isEmpty());
    list->SetCell(2, 1, "uusi");
    list->SetCell(3, 2, "toinen");
    EXPECT_EQ(list->RowCells(2), (QStringList{"", "uusi", ""}));
    EXPECT_EQ(list->RowCells(3), (QStringList{"", "", "toinen"}));
    EXPECT_EQ(list->RowCells(4), (QStringList{"", "", ""}));
    EXPECT_EQ(copy.RowCells(1), (QStringList{"", "", ""}));
    EXPECT_EQ(copy.RowCells(2), (QStringList{"", "", ""}));
}

TEST(ListViewStore, SignalsComeBeforeAndAfterEachChange) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2, {{"a"}, {"b"}});
    QSignalSpy aboutInsert(list.get(), &ListView::RowsAboutToBeInserted);
    QSignalSpy inserted(list.get(), &ListView::RowsInserted);
    QSignalSpy aboutReset(list.get(), &ListView::ModelAboutToBeReset);
    QSignalSpy reset(list.get(), &ListView::ModelReset);
    list->InsertRow(1);
    EXPECT_EQ(aboutInsert.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    list->BeginBatch();
    list->SetCell(0, 0, "x");
    list->InsertRow(0);
    list->RemoveRow(0);
    list->EndBatch();
    EXPECT_EQ(aboutInsert.count(), 1);
    EXPECT_EQ(aboutReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
}

TEST(ListViewStore, CopiedRowsKeepTagsOfTheirOwnAndCopyingClearsTheSelection) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2, {{"a"}, {"b"}});
    list->SetRowTag(0, "merkki");
    list->SetSelected(0, true);
    ListView copy;
    copy.SetColumns(list->Columns());
    copy.CopyRowsFrom(*list);
    EXPECT_FALSE(copy.IsSelected(0));
    EXPECT_TRUE(list->IsSelected(0));
    copy.SetRowTag(0, "toinen");
    copy.SetRowTag(1, "uusi");
    EXPECT_EQ(list->RowTag(0), "merkki");
    EXPECT_EQ(list->RowTag(1), "");
    EXPECT_EQ(copy.RowTag(0), "toinen");
    copy.SetRowTag(0, "");
    EXPECT_EQ(copy.RowTag(0), "");
    EXPECT_EQ(copy.RowTag(1), "uusi");
}

// Copied rows share their cells until one side writes: a write of the same length in place, of another
// length, or one that widens the row changes that side only, and the copy outlives its source.
TEST(ListViewStore, CopiedRowsShareCellsUntilEitherSideWrites) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2, {{"abc", "de"}, {"fg", "hi"}, {}});
    ListView copy;
    copy.SetColumns(list->Columns());
    copy.CopyRowsFrom(*list);
    copy.SetCell(0, 0, "xyz");
    list->SetCell(1, 1, "pitkempi");
    copy.SetCell(1, 0, QStringLiteral("Ω"));
    copy.SetCell(2, 1, "uusi");
    const auto cells = [](const ListView& l, int row) { return l.RowCells(row).mid(0, 2); };
    EXPECT_EQ(cells(*list, 0), (QStringList{"abc", "de"}));
    EXPECT_EQ(cells(*list, 1), (QStringList{"fg", "pitkempi"}));
    EXPECT_EQ(cells(*list, 2), (QStringList{"", ""}));
    list.reset();
    EXPECT_EQ(cells(copy, 0), (QStringList{"xyz", "de"}));
    EXPECT_EQ(cells(copy, 1), (QStringList{QStringLiteral("Ω"), "hi"}));
    EXPECT_EQ(cells(copy, 2), (QStringList{"", "uusi"}));
    EXPECT_EQ(copy.Cell(2, 2), "00003");
}

// A cell growing and shrinking a character at a time, in place while its block has room and into a new
// block past it, keeps the cells around it, in one-byte and two-byte rows, and leaves a copy sharing the
// row as it was.
TEST(ListViewStore, CellsGrowingAndShrinkingInPlaceKeepTheirNeighbours) {
    for (const QString& neighbour : {QStringLiteral("vieressä"), QStringLiteral("Ωmega")}) {
        auto list = MakeList(DocumentKindTag::ChangeList, 3, {{"alku", "", neighbour}});
        ListView copy;
        copy.SetColumns(list->Columns());
        QString text;
        for (int step = 0; step < 80; ++step) {
            if (step == 20)
                copy.CopyRowsFrom(*list);
            text = step < 40 ? text + QChar(u'a' + step % 26) : text.left(text.size() - 1);
            list->SetCell(0, 1, text);
            ASSERT_EQ(list->RowCells(0).mid(0, 3), (QStringList{"alku", text, neighbour})) << step;
        }
        EXPECT_EQ(copy.Cell(0, 1), QStringLiteral("abcdefghijklmnopqrst"));
        EXPECT_EQ(copy.Cell(0, 2), neighbour);
    }
}

TEST(ListViewStore, RearrangeKeepsRowsAndSelection) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2, {{"a"}, {"b"}, {"c"}});
    list->SetSelected(2, true);
    list->SetCurrentRow(2);
    list->SetRowTag(2, "tag");
    list->RearrangeRows({2, -1, 0});
    EXPECT_EQ(Column(*list, 0), (QStringList{"c", "", "a"}));
    EXPECT_EQ(list->RowCellCount(1), 3);
    EXPECT_TRUE(list->IsSelected(0));
    EXPECT_EQ(list->CurrentRow(), 0);
    EXPECT_EQ(list->RowTag(0), "tag");
    list->RearrangeRows({0, 0}); // an old row twice is refused
    EXPECT_EQ(list->RowCount(), 3);
}

// Rows packed beforehand fill the plan's new places in turn, beside the old rows with their state; once
// they run out a new place gets an empty row.
TEST(ListViewStore, ArrangeTakesPackedRowsIntoTheNewPlaces) {
    auto list = MakeList(DocumentKindTag::ChangeList, 2, {{"a"}, {"b"}, {"c"}});
    list->SetSelected(2, true);
    list->SetCurrentRow(2);
    list->SetRowTag(2, "tag");
    RowBatch packed;
    packed.Append(QStringList{"uusi", "Ω"});
    packed.Append(QStringList{"toinen"});
    list->ArrangeRows({-1, 2, -1, 0, -1}, std::move(packed));
    EXPECT_EQ(Column(*list, 0), (QStringList{"uusi", "c", "toinen", "a", ""}));
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Ω"));
    EXPECT_EQ(list->RowCellCount(4), 3);
    EXPECT_EQ(list->SelectedRows(), QVector<int>{1});
    EXPECT_EQ(list->CurrentRow(), 1);
    EXPECT_EQ(list->RowTag(1), "tag");
    EXPECT_EQ(list->RowTag(0), "");
    RowBatch more;
    more.Append(QStringList{"x"});
    list->ArrangeRows({1, 1, -1}, std::move(more)); // an old row twice is refused
    EXPECT_EQ(list->RowCount(), 5);
    // Old rows kept in their order, as a transfer gives them: moved in place, the new rows between.
    RowBatch between;
    between.Append(QStringList{"x"});
    between.Append(QStringList{"y"});
    list->ArrangeRows({0, -1, 1, 3, -1, 4, -1}, std::move(between));
    EXPECT_EQ(Column(*list, 0), (QStringList{"uusi", "x", "c", "a", "y", "", ""}));
    EXPECT_EQ(list->SelectedRows(), QVector<int>{2});
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(list->RowTag(2), "tag");
    EXPECT_EQ(list->RowCellCount(6), 3);
}

// Rows read as a batch share large blocks: rows outlive the batch and the list they were read into,
// grow and shrink in place or move out, and go in any order, each keeping its own cells.
TEST(ListViewStore, RowsReadAsABatchLiveAndChangeOnTheirOwn) {
    // The first row is larger than a first block; every 500th is too large to share one.
    const auto expected = [](int row) {
        return row == 0         ? QString(10000, QChar(u'y'))
               : row % 500 == 7 ? QString(40000, QChar(u'x'))
                                : QStringLiteral("rivi %1 ").arg(row).repeated(1 + row % 7);
    };
    auto list = std::make_unique<ListView>();
    list->SetColumns({{"A", 0}, {"B", 0}, {RowNumberCaption, 0}});
    {
        RowBatch batch;
        for (int row = 0; row < 3000; ++row) {
            const QString first = expected(row);
            batch.Append(QStringList{first, row % 3 ? QStringLiteral("Ωmega") : QStringLiteral("b")});
        }
        list->TakeRows(std::move(batch));
    }
    for (int row = 0; row < 3000; row += 2)
        list->SetCell(row, 0, expected(row) + QStringLiteral("+"));
    ListView copy;
    copy.SetColumns(list->Columns());
    copy.CopyRowsFrom(*list);
    for (int row = 0; row < 3000; row += 3)
        list->SetCell(row, 1, QString());
    list->RemoveRows(100, 2000);
    list.reset();
    for (int row = 2999; row >= 0; row -= 5)
        copy.RemoveRow(row);
    for (int i = 0, row = 0; row < 3000; ++row) {
        if (row % 5 == 4)
            continue;
        const QString first = expected(row) + (row % 2 == 0 ? QStringLiteral("+") : QString());
        ASSERT_EQ(copy.Cell(i, 0), first) << row;
        ASSERT_EQ(copy.Cell(i, 1), row % 3 ? QStringLiteral("Ωmega") : QStringLiteral("b")) << row;
        ++i;
    }
}

TEST(ListViewStore, RearrangeInOrderAddsAndRemovesRows) {
    // Plans that keep the old order take the in-place path: rows removed, new ones between and after.
    auto list = MakeList(DocumentKindTag::ChangeList, 2, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
    list->SetRowTag(0, "tag a");
    list->SetSelected(3, true); // removed with its row
    list->SetSelected(4, true);
    list->SetCurrentRow(2);
    list->RearrangeRows({-1, 0, 2, -1, -1, 4, -1});
    EXPECT_EQ(Column(*list, 0), (QStringList{"", "a", "c", "", "", "e", ""}));
    EXPECT_EQ(list->RowTag(1), "tag a");
    EXPECT_EQ(list->RowTag(0), "");
    EXPECT_EQ(list->SelectedRows(), QVector<int>{5});
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(list->RowCellCount(3), 3);

    list->RearrangeRows({2, 5}); // shrinking: the current row moves with its row
    EXPECT_EQ(Column(*list, 0), (QStringList{"c", "e"}));
    EXPECT_EQ(list->SelectedRows(), QVector<int>{1});
    EXPECT_EQ(list->CurrentRow(), 0);
    list->RearrangeRows({1}); // the current row removed: none is current
    EXPECT_EQ(list->CurrentRow(), -1);
    list->RearrangeRows({-1, 0, -1});

    for (const QVector<int>& refused : {QVector<int>{0, 3}, QVector<int>{1, 1}, QVector<int>{2, 0, 2}}) {
        list->RearrangeRows(refused); // an index out of range or given twice leaves the rows as they are
        EXPECT_EQ(Column(*list, 0), (QStringList{"", "e", ""})) << refused.size();
    }
    list->Reorder({1, 2, 0});
    EXPECT_EQ(Column(*list, 0), (QStringList{"e", "", ""}));
    list->Reorder({-1, 0, 1}); // not a permutation
    EXPECT_EQ(Column(*list, 0), (QStringList{"e", "", ""}));
}

// Whether any row is selected follows every way a selection is made, moved and dropped.
TEST(ListViewStore, AnySelectedFollowsTheSelection) {
    auto list = MakeList(DocumentKindTag::ChangeList, 1, {{"a"}, {"b"}, {"c"}});
    EXPECT_FALSE(list->AnySelected());
    list->SetSelected(1, true);
    EXPECT_TRUE(list->AnySelected());
    list->Reorder({1, 2, 0});
    EXPECT_EQ(list->SelectedRows(), QVector<int>{0});
    list->RemoveRow(0);
    EXPECT_FALSE(list->AnySelected());
    list->SelectOnly(1);
    EXPECT_EQ(list->SelectedRows(), QVector<int>{1});
    list->SelectOnly(0);
    EXPECT_EQ(list->SelectedRows(), QVector<int>{0});
    list->ClearSelection();
    EXPECT_FALSE(list->AnySelected());
    list->SelectAll();
    EXPECT_EQ(list->SelectedCount(), 2);
    ListView copy;
    copy.SetColumns(list->Columns());
    copy.CopyRowsFrom(*list);
    EXPECT_FALSE(copy.AnySelected());
    EXPECT_TRUE(list->AnySelected());
}
