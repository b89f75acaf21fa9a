/*
 * Runs the cut, copy, paste and delete actions on list rows and on a text control, and compares
 * the result with exact clipboard text. A test builds a list in memory, selects rows, runs an
 * action with the fixture's edit environment and then checks cells, clipboard and recorded
 * messages. The selection must be set first, because it decides which rows are copied or emptied
 * and where pasted rows go in. Row numbers sit in the cell after the data columns and stay out of
 * the clipboard.
 */
#include "lists/RowClipboard.h"
#include "ListTestSupport.h"
#include "lists/RowOperations.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

// GoogleTest builds a new fixture object for each test, so clipboard text and recorded messages do
// not carry over between tests.
class RowClipboard : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TestContext> context = testsupport::MakeTestContext();
    QString& Clip() { return context->testClipboard->text; }

    // Seven data cells a row, with the row number in cell 7. The first row has a CR LF and a tab
    // inside cells, which would break up the grid if copied as they are; the other rows are given
    // short, so their missing cells must act as empty.
    std::unique_ptr<ListView> Quantities() {
        return MakeList(
            DocumentKindTag::QuantityList, 7,
            {{"7110", "Kaivu\r\nkalliossa", "P1", "10", "m3", "5", "a\tb"}, {"", "rivi"}, {"", "kolmas"}});
    }
};

// A text control for the text actions: text, selection and caret.
struct FakeText : TextSelectionTarget {
    QString text;
    int selStart = 0;
    int selLength = 0;
    bool locked = false;
    bool Locked() const override { return locked; }
    bool HasSelection() const override { return selLength > 0; }
    QString SelectedText() const override { return text.mid(selStart, selLength); }
    // With no selection this inserts at the caret, and with empty text it deletes. The caret ends
    // after the new text: inserting "bc" at 1 leaves it at 3.
    void ReplaceSelection(const QString& t) override {
        text.replace(selStart, selLength, t);
        selStart += int(t.size());
        selLength = 0;
    }
    // At the end of the text the length becomes 0, so a delete that follows removes nothing.
    void SelectNextCharacter() override { selLength = selStart < text.size() ? 1 : 0; }
};

} // namespace

// Inside a cell CR LF is written as \x01 and a tab as \x02, which leaves tab free to separate
// cells and CR to end rows. The second row has one filled cell but still gets six tabs, so it
// keeps its seven cells.
TEST_F(RowClipboard, CopyWritesTheExactGrid) {
    auto list = Quantities();
    list->SetSelected(0, true);
    list->SetSelected(1, true);
    ListViewCutCopyDelSelection(*list, CopyAction, context->EditEnv());
    // The literal is split after \x02 because a hex escape takes in the hex digits that follow it,
    // and b is one.
    EXPECT_EQ(Clip(), QString("7110\tKaivu\x01kalliossa\tP1\t10\tm3\t5\ta\x02"
                              "b\r"
                              "\trivi\t\t\t\t\t\r"));
    EXPECT_EQ(list->Cell(0, 0), "7110"); // copy leaves the rows
}

TEST_F(RowClipboard, CutAndDeleteEmptyCellsButNotRowNumbers) {
    auto list = Quantities();
    list->SelectOnly(0);
    ListViewCutCopyDelSelection(*list, CutAction, context->EditEnv());
    EXPECT_TRUE(Clip().startsWith("7110\t"));
    EXPECT_EQ(list->RowCount(), 3);
    EXPECT_TRUE(BlankListItem(*list, 0).isBlank);
    EXPECT_EQ(list->Cell(0, 7), "00001");

    Clip() = "untouched";
    list->SelectOnly(1);
    ListViewCutCopyDelSelection(*list, DeleteAction, context->EditEnv());
    EXPECT_TRUE(BlankListItem(*list, 1).isBlank);
    EXPECT_EQ(list->Cell(1, 7), "00002");
    EXPECT_EQ(Clip(), "untouched");
}

TEST_F(RowClipboard, RowNumbersAreNeverCopiedNorCleared) {
    // A list whose only column is "Rivi" has no data cells: its rows copy as empty lines.
    auto list = MakeList(DocumentKindTag::ChangeList, 0, {{}, {}});
    list->SelectAll();
    ListViewCutCopyDelSelection(*list, CutAction, context->EditEnv());
    EXPECT_EQ(Clip(), "\r\r");
    EXPECT_EQ(Column(*list, 0), (QStringList{"00001", "00002"}));
}

// The copied row goes in before selected row 1 and moves "rivi" down to row 2. Cell 7 is left out
// of the comparison, since the new row gets number 2 while its source has 1.
TEST_F(RowClipboard, PasteRoundTripsCellsAndRenumbers) {
    auto source = Quantities();
    source->SetSelected(0, true);
    ListViewCutCopyDelSelection(*source, CopyAction, context->EditEnv());
    auto list = Quantities();
    list->SelectOnly(1);
    PasteSelection(*list, context->EditEnv());
    ASSERT_EQ(list->RowCount(), 4);
    EXPECT_EQ(list->RowCells(1).mid(0, 7), source->RowCells(0).mid(0, 7)); // CR LF and TAB come back
    EXPECT_EQ(Numbers(*list), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(list->Cell(2, 1), "rivi");
    EXPECT_TRUE(context->testMessages->asked.isEmpty());
}

// The rows are pasted before a blank first row, so the three old rows follow with an empty column
// 0: three pasted rows give six entries, one word gives four. A missing last row end neither loses
// nor adds a row.
TEST_F(RowClipboard, PasteFromOtherPrograms) {
    struct Case {
        const char* clip;
        QStringList firstColumn; // column 0 of the rows from the top
        QStringList fourthColumn;
    };
    const Case cases[] = {
        // Spreadsheet rows ended by CR LF.
        {"a\tb\tc\td\r\ne\tf\tg\th\r\ni\tj\tk\tl\r\n",
         {"a", "e", "i", "", "", ""},
         {"d", "h", "l", "", "", ""}},
        // CR LF row ends except the last row.
        {"a\tb\r\nc\td", {"a", "c", "", "", ""}, {"", "", "", "", ""}},
        // A single word.
        {"sana", {"sana", "", "", ""}, {"", "", "", ""}},
        // A Linux program: rows ended by LF only.
        {"a\tb\nc\td\n", {"a", "c", "", "", ""}, {"", "", "", "", ""}},
        {"a\nb", {"a", "b", "", "", ""}, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        auto list = MakeList(DocumentKindTag::QuantityList, 7, {{}, {"", "rivi"}, {"", "kolmas"}});
        list->SelectOnly(0);
        Clip() = QString::fromUtf8(c.clip);
        PasteSelection(*list, context->EditEnv());
        EXPECT_EQ(Column(*list, 0), c.firstColumn) << c.clip;
        EXPECT_EQ(Column(*list, 3).mid(0, c.fourthColumn.size()), c.fourthColumn) << c.clip;
        const QList<qint64> numbers = Numbers(*list);
        for (int i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], i + 1) << c.clip;
    }
    EXPECT_TRUE(context->testMessages->asked.isEmpty());
}

// The recorded messages are not cleared between steps, so a size that stays at 2 shows that the
// later steps were silent.
TEST_F(RowClipboard, PasteRefusals) {
    auto list = Quantities();
    Clip() = "1\t2\t3\t4\t5\t6\t7\r"; // seven cells fit the seven data columns
    list->SelectOnly(0);
    PasteSelection(*list, context->EditEnv());
    EXPECT_EQ(list->RowCount(), 4);
    Clip() = "1\t2\t3\t4\t5\t6\t7\t8\r";
    PasteSelection(*list, context->EditEnv());
    EXPECT_EQ(list->RowCount(), 4);
    // Without a selected row even a single cell is refused, with the same message as a grid that
    // is too wide.
    list->ClearSelection();
    Clip() = "x";
    PasteSelection(*list, context->EditEnv());
    EXPECT_EQ(list->RowCount(), 4);
    const QString message = "Virheellinen alue. Liitä toiminto keskeytty.";
    EXPECT_EQ(context->testMessages->Texts(), (QStringList{message, message}));
    EXPECT_EQ(context->testMessages->asked[0].icon, platform::MsgIcon::Information);

    Clip().clear(); // an empty clipboard does nothing, silently
    list->SelectOnly(0);
    PasteSelection(*list, context->EditEnv());
    EXPECT_EQ(list->RowCount(), 4);
    EXPECT_EQ(context->testMessages->asked.size(), 2);

    list->SetReadOnly(true); // read-only: copy only
    Clip() = "x";
    PasteSelection(*list, context->EditEnv());
    ListViewCutCopyDelSelection(*list, CutAction, context->EditEnv());
    ListViewCutCopyDelSelection(*list, DeleteAction, context->EditEnv());
    EXPECT_EQ(context->testMessages->asked.size(), 2); // client mode refuses silently
    EXPECT_EQ(list->RowCount(), 4);
    EXPECT_EQ(list->Cell(0, 0), "1");
    ListViewCutCopyDelSelection(*list, CopyAction, context->EditEnv());
    EXPECT_EQ(Clip(), "1\t2\t3\t4\t5\t6\t7\r");
}

// ClipSize rewrites its argument so that CR LF and LF row ends become CR. The column count is
// cells divided by rows, with halves rounded to the even number. Text without a row end is still
// one row, and empty text is 0 by 0.
TEST_F(RowClipboard, GridSize) {
    struct Case {
        const char* clip;
        int rows;
        int cols;
        const char* after;
    };
    const Case cases[] = {
        {"a\tb\tc\rd\te\r", 2, 2, "a\tb\tc\rd\te\r"},             // 5 cells in 2 rows: 2.5 to the even 2
        {"a\tb\tc\td\re\tf\tg\r", 2, 4, "a\tb\tc\td\re\tf\tg\r"}, // 7 cells in 2 rows: 3.5 to 4
        {"a\tb\r\nc\td\r\n", 2, 2, "a\tb\rc\td\r"},
        {"a\nb\n", 2, 1, "a\rb\r"},
        {"\n", 1, 1, "\r"},
        {"\r\n", 1, 1, "\r"},
        {"", 0, 0, ""},
        {"x", 1, 1, "x"},
    };
    for (const Case& c : cases) {
        QString clip = QString::fromUtf8(c.clip);
        const ClipGridSize size = ClipSize(clip);
        EXPECT_EQ(size.rows, c.rows) << c.clip;
        EXPECT_EQ(size.cols, c.cols) << c.clip;
        EXPECT_EQ(clip, QString::fromUtf8(c.after)) << c.clip;
    }
    // Rows and columns count from 0, and CR LF is accepted without calling ClipSize first. A row
    // past the end gives an empty string, and so does column 1 when the last argument is 0,
    // although the text has "b" there.
    EXPECT_EQ(ParseClipData("a\tb\r\nc\td", 1, 0, 2), "c");
    EXPECT_EQ(ParseClipData("a\tb\r\nc\td", 1, 1, 2), "d");
    EXPECT_EQ(ParseClipData("a\tb\r\nc\td", 2, 0, 2), "");
    EXPECT_EQ(ParseClipData("a\tb", 0, 1, 0), "");
}

TEST_F(RowClipboard, TextControls) {
    FakeText box;
    box.text = "abcdef";
    box.selStart = 1;
    Clip() = "keep";
    CutCopyPasteDelSelection(&box, CopyAction, context->EditEnv()); // nothing selected: clipboard stays
    CutCopyPasteDelSelection(&box, CutAction, context->EditEnv());
    EXPECT_EQ(Clip(), "keep");
    box.selLength = 2;
    // The cut leaves the caret at 1, so the paste below puts "bc" back in its old place and moves
    // the caret to 3.
    CutCopyPasteDelSelection(&box, CutAction, context->EditEnv());
    EXPECT_EQ(Clip(), "bc");
    EXPECT_EQ(box.text, "adef");
    CutCopyPasteDelSelection(&box, PasteAction, context->EditEnv()); // at the caret
    EXPECT_EQ(box.text, "abcdef");
    EXPECT_EQ(box.selStart, 3);
    CutCopyPasteDelSelection(&box, DeleteAction, context->EditEnv()); // the character after the caret
    EXPECT_EQ(box.text, "abcef");
    box.selStart = 5;
    CutCopyPasteDelSelection(&box, DeleteAction, context->EditEnv());
    EXPECT_EQ(box.text, "abcef");

    box.locked = true;
    box.selStart = 0;
    box.selLength = 1;
    CutCopyPasteDelSelection(&box, CutAction, context->EditEnv());
    CutCopyPasteDelSelection(&box, PasteAction, context->EditEnv());
    CutCopyPasteDelSelection(&box, DeleteAction, context->EditEnv());
    EXPECT_EQ(box.text, "abcef");
    CutCopyPasteDelSelection(&box, CopyAction, context->EditEnv());
    EXPECT_EQ(Clip(), "a");

    // While the flag is set, delete leaves the selected "a" alone, and the same call clears the
    // flag.
    context->editing.RichTextKeyHandled = true;
    box.locked = false;
    CutCopyPasteDelSelection(&box, DeleteAction, context->EditEnv());
    EXPECT_EQ(box.text, "abcef");
    EXPECT_FALSE(context->editing.RichTextKeyHandled);
    CutCopyPasteDelSelection(nullptr, PasteAction, context->EditEnv()); // no text control: nothing
}
