// What the main window hands to the windows it opens: the settings, the date, the services and its own
// hooks, checked where they reach the window.

#include "app/ui/EditorWindows.h"
#include "app/ui/HeadingIndexWindow.h"
#include "app/ui/ListEditing.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PictureEditorLaunch.h"
#include "app/ui/StartedProgram.h"
#include "app/ui/WindowPositions.h"
#include "documents/ui/PictureEditor.h"
#include "documents/ui/RowEditorWindow.h"
#include "documents/ui/TextEditorWindow.h"
#include "lists/HeadingIndex.h"
#include "lists/HeadingStatusTexts.h"
#include "lists/ui/ListViewWidget.h"
#include "support/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace app;
using project::ProjectWindowKind;

namespace {

// Compares the caption exactly, ampersand included, and returns the first match. With no match the
// result is null, so callers assert on it before use.
QAction* AddFromListItem(MDIForm1& main) {
    for (QAction* a : main.findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Lisää luettelosta"))
            return a;
    return nullptr;
}

// Looks at the labels of the status bar without caring which one holds the text. The match is on
// the whole text, and an empty text would match a cleared label, so a caller must first make sure
// that what it looks for is not empty.
bool StatusBarShows(MDIForm1& main, const QString& text) {
    for (QLabel* label : main.statusBar()->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// Passes null on at both steps: no window, or a window without a list widget, gives null. Two
// nulls would compare equal, so a test asserts that the other side is not null before comparing
// with this result.
lists::ListView* BaseListOf(QWidget* window) {
    auto* widget = window ? window->findChild<lists::ListViewWidget*>() : nullptr;
    return widget ? widget->List() : nullptr;
}

// Rows of the list's width: code, caption in the column given, and the key in the last column.
QVector<QStringList> HeadingRows(const lists::ListView& list, int captionColumn,
                                 const QVector<std::array<QString, 3>>& rows) {
    // A list of three columns with caption column 1 turns {"31", "PUU", "00005"} into exactly
    // those three cells. In a wider list the cells between stay empty. The key is written last, so
    // it would win if the caption column were also the last one.
    QVector<QStringList> out;
    for (const auto& [code, caption, key] : rows) {
        QStringList row(list.ColumnCount());
        row[0] = code;
        row[captionColumn] = caption;
        row.last() = key;
        out.append(row);
    }
    return out;
}

// Needs an open project, since the active window set is dereferenced directly. The program starts
// with one.
lists::ListView& Requirements(testsupport::StartedProgram& s) {
    return *s.window->WindowSets().ActiveProject()->data->form2.List(project::Form2List::Laatuvaatimukset);
}

} // namespace

// Runs a fresh program for two cases that flip both flags together, so a fixed value on either
// path fails in one of them.
TEST(LaunchWiring, RowEditorTakesFormattingDateStatusBarAndTheAddFromListItem) {
    struct Case {
        bool autoFormat;
        bool addFromListBefore;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.autoFormat);
        testsupport::StartedProgram s;
        // Settings and date are changed after start-up but before the host is made, so the values
        // must be read when the host is built.
        s.ctx->settings.AutoFormat = c.autoFormat;
        // Six different numbers, so that a swapped or dropped entry shows in the comparison.
        s.ctx->settings.BlankLines = {2, 3, 1, 0, 4, 5};
        s.ctx->today = QDate(2011, 7, 9);
        lists::ListView& list = Requirements(s);
        list.SetAllRows({{"21", "", "BETONI"}, {"2110", "", "Muotit"}, {"", "1", "Mittatarkkuus"}});
        list.SelectOnly(2);
        list.SetCurrentRow(2);
        QAction* addFromList = AddFromListItem(*s.window);
        ASSERT_NE(addFromList, nullptr);
        // Tried both enabled and disabled, because the editor has to put back the state it found
        // and not simply enable the item.
        addFromList->setEnabled(c.addFromListBefore);

        documents::RowEditorHost host = RowEditorHostOf(*s.window);
        EXPECT_EQ(host.today, QDate(2011, 7, 9));
        {
            // The braces end the editor's life before the menu item is looked at again.
            documents::Form5 editor(list, nullptr, host, s.window.get());
            const documents::RowEditorEnv& env = editor.Session().env;
            EXPECT_EQ(env.format.AutoFormat, c.autoFormat);
            EXPECT_EQ(env.format.BlankLines, s.ctx->settings.BlankLines);
            // Compares addresses: the editor has to report through the very message service that
            // records for the test, not through another one.
            EXPECT_EQ(&env.messages, s.ctx->testMessages);

            const QString heading = lists::CaptionTexts(list).main;
            ASSERT_FALSE(heading.isEmpty());
            // Clears what start-up or the selection may have written, so a heading found
            // afterwards comes from the hook called below.
            for (QLabel* label : s.window->statusBar()->findChildren<QLabel*>())
                label->clear();
            ASSERT_TRUE(env.updateCaptionText);
            env.updateCaptionText(list);
            EXPECT_TRUE(StatusBarShows(*s.window, heading));

            editor.show();
            // Activation is asked for explicitly, because show alone leaves it to the platform
            // whether and when the editor becomes the active window.
            QApplication::setActiveWindow(&editor);
            EXPECT_FALSE(addFromList->isEnabled());
            editor.close();
        }
        // Checked after close and destruction. In the second case the item was disabled beforehand
        // and has to stay so.
        EXPECT_EQ(addFromList->isEnabled(), c.addFromListBefore);
    }
}

// Works on a context alone, without a main window. The hook passed in just counts how often the
// logo is reported as stored.
TEST(LaunchWiring, PictureEditorStoresTheLogoAndItsFileAndUsesItsOwnWindowPlace) {
    auto ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("uusi.bmp");
    {
        // A real 20 by 10 bitmap goes to disk, since the editor is given a path and has to read
        // the picture from it.
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path, "BMP"));
    }
    const WindowPosition place{1500, 1200, 4000, 6000};
    // Must be in the table before the window is built, as its geometry is compared right after
    // construction.
    ctx->settings.WindowPositionTable[SlotPictureEditor] = place;
    int logoStored = 0;

    documents::Form13 window(1, nullptr, PictureEditorEnvOf(*ctx, [&] { ++logoStored; }));
    // A plain dialog placed from the same slot supplies the expected geometry, so the test need
    // not convert the stored numbers to pixels itself.
    QDialog reference;
    GetWinPos(ctx->settings, SlotPictureEditor, reference);
    EXPECT_EQ(window.geometry(), reference.geometry());

    ctx->testFileDialogs->Queue({path});
    window.OpenPictureFile();
    // Moves the window away from the place it was given. Without this the place stored on closing
    // could equal the old one and the last check would fail.
    window.move(window.pos() + QPoint(30, 40));
    window.UpdateAndClose();
    EXPECT_EQ(ctx->settings.LogoFile, path);
    EXPECT_EQ(ctx->settings.Logo, window.Picture());
    // Two empty pictures would also be equal, so the comparison above needs this check beside it.
    EXPECT_FALSE(ctx->settings.Logo.IsEmpty());
    EXPECT_EQ(logoStored, 1);
    EXPECT_NE(ctx->settings.WindowPositionTable[SlotPictureEditor], place);
}

TEST(LaunchWiring, DragTransfersTakeTheFormattingAndOnlyBasicAndDetailedListsDragRows) {
    for (bool autoFormat : {true, false}) {
        testsupport::StartedProgram s;
        s.ctx->settings.AutoFormat = autoFormat;
        s.ctx->settings.BlankLines = {2, 3, 1, 0, 4, 5};
        const lists::TransferOptions options = CurrentTransferOptions(*s.window);
        // The expected value is built from the same changed settings, so the blank lines count
        // here as well as the flag.
        EXPECT_EQ(options.format, lists::FormatSettings(s.ctx->settings));
        EXPECT_EQ(options.programMode, s.ctx->settings.ProgramMode);
    }
    // The drag check gets a program of its own, with settings left as they are at start-up.
    testsupport::StartedProgram s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    int dragging = 0;
    for (int k = 1; k <= 4; ++k) {
        const auto kind = ProjectWindowKind(k);
        documents::ProjectForm* form = set->Form(kind);
        ASSERT_NE(form, nullptr);
        for (int i = 0; i < form->Fields().ListCount(); ++i) {
            // A list of the form may have no widget on screen. Such a list is skipped and does not
            // count.
            lists::ListViewWidget* widget = form->ListWidget(i);
            if (!widget)
                continue;
            SCOPED_TRACE(QStringLiteral("Form%1 list %2").arg(k).arg(i).toStdString());
            const bool drags = kind == ProjectWindowKind::Form1 || kind == ProjectWindowKind::Form2;
            EXPECT_EQ(widget->RowDragEnabled(), drags);
            // Adds 1 for each widget that is expected to drag. The comparison above tests the
            // behaviour; this sum shows that the loop really met such lists.
            dragging += drags;
        }
    }
    EXPECT_GE(dragging, 5);
}

TEST(LaunchWiring, HeadingIndexReadsTheActiveProjectAndTheBaseListsAndGivesBackTheChosenKey) {
    testsupport::StartedProgram s(Contractor);
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    project::ProjectData& data = *set->data;
    s.window->MDIForm1_Submenu30_Click(0); // the designer's document, locked for a contractor
    // Without a locked document the check of documentLocked below would say nothing about where
    // the value comes from.
    ASSERT_TRUE(data.ShownDocumentLocked());
    QTextEdit editorBox;
    lists::ListView editorList;
    // The targets are compared by address from here on: the index must work on the project's and
    // the editor's own lists and boxes, not on copies.
    const HeadingIndexTargets t = HeadingIndexTargetsOf(*s.window, &editorBox, &editorList);
    EXPECT_EQ(t.quantityList, data.form2.List(project::Form2List::Maaraluettelo));
    EXPECT_EQ(t.requirementList, data.form2.List(project::Form2List::Laatuvaatimukset));
    EXPECT_EQ(t.documentBox, set->Form(ProjectWindowKind::Form2)->TextDocumentBox());
    EXPECT_EQ(t.shownDocument, &data.ShownDocument());
    EXPECT_TRUE(t.documentLocked);
    EXPECT_EQ(t.editorBox, &editorBox);
    EXPECT_EQ(t.editorList, &editorList);
    ASSERT_NE(t.unitPriceList, nullptr);
    EXPECT_EQ(t.unitPriceList, BaseListOf(s.window->UnitPriceListWindow()));
    ASSERT_NE(t.requirementBaseList, nullptr);
    EXPECT_EQ(t.requirementBaseList, BaseListOf(s.window->RequirementBaseListWindow()));
    // Rules out that both base list targets lead to one and the same list, which the two
    // comparisons above would not notice by themselves if both windows were the same.
    EXPECT_NE(t.unitPriceList, t.requirementBaseList);

    // Through the real launch: the mode's kind reaches the window, which reads its list, and the key
    // of the row chosen comes back.
    lists::ListView& requirements = Requirements(s);
    // Captions go in column 2 here and in column 1 of the editor's list. Codes, captions and keys
    // differ between the two lists, so what comes back tells which list was read.
    requirements.SetAllRows(
        HeadingRows(requirements, 2, {{"21", "BETONI", "00001"}, {"22", "TERÄS", "00002"}}));
    editorList.SetColumns({{"Littera", 1000}, {"Nimike", 3000}, {"Rivi", 0}});
    editorList.SetAllRows(HeadingRows(editorList, 1, {{"31", "PUU", "00005"}, {"32", "KIVI", "00006"}}));
    struct Case {
        lists::ShowIndexMode mode;
        lists::ListView* editorList;
        const char* kind;
        const char* secondCaption;
        const char* key;
    };
    // The second row is chosen in both cases, so an index that just returned its first row would
    // fail: the project's list has to give "00002" and the editor's list "00006".
    for (const Case& c : {Case{lists::ShowIndexMode::WorkPhase, nullptr, "8", "TERÄS", "00002"},
                          Case{lists::ShowIndexMode::RowEditorFind, &editorList, "9", "KIVI", "00006"}}) {
        SCOPED_TRACE(c.kind);
        QString chosen;
        // ShowIndex blocks while its window is open, so the second function works the window from
        // inside that call. The chosen key arrives after the click has ended it.
        const bool shown =
            testsupport::WithModal<Form10>([&] { chosen = s.window->ShowIndex(c.mode, c.editorList); },
                                           [&](Form10& index) {
                                               EXPECT_EQ(index.Tag, c.kind);
                                               ASSERT_EQ(index.Index.RowCount(), 2);
                                               // The index shows the caption in its column 1,
                                               // whichever column of the source list it came from.
                                               EXPECT_EQ(index.Index.Cell(1, 1), c.secondCaption);
                                               index.Index.SelectOnly(1);
                                               index.Command1[0]->click();
                                           });
        ASSERT_TRUE(shown);
        EXPECT_EQ(chosen, c.key);
    }
}

TEST(LaunchWiring, TextEditorTakesItsModeTextTemplateHelpTopicAndWindowPlace) {
    testsupport::StartedProgram s;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString templateFile = dir.filePath("malli.txt");
    testsupport::WriteBytes(templateFile, "Mallin rivi\r\n");
    s.ctx->settings.QualityPlanTemplateFile = templateFile;
    const WindowPosition place{1500, 1200, 7000, 6000};
    s.ctx->settings.WindowPositionTable[SlotTextEditor] = place;
    // Emptied so that a window storing its place in the wrong slot is noticed after closing.
    s.ctx->settings.WindowPositionTable[SlotRowEditor] = WindowPosition{};
    QDialog reference;
    GetWinPos(s.ctx->settings, SlotTextEditor, reference);
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    s.window->MDIForm1_Submenu3_Click(ViewDetailedInformation);

    struct Case {
        int document;
        const char* caption;
        const char* text;
    };
    // The shown document's own text, and the contract quality plan's template file.
    for (const Case& c : {Case{1, "ORIVEK 2006 (Koodaussuunnitelma) Ei muutettu", "Koodin teksti"},
                          Case{2, "ORIVEK 2006 (Urakan laatusuunnitelma) Ei muutettu", "Mallin rivi"}}) {
        SCOPED_TRACE(c.caption);
        // Switches the document first, since the text set below goes into whichever document is
        // shown.
        s.window->MDIForm1_Submenu30_Click(c.document);
        if (c.document == 1)
            set->Form(ProjectWindowKind::Form2)->TextDocumentBox()->setPlainText("Koodin teksti");
        // Filling the box may mark the project as changed, and the expected caption carries the
        // unchanged mark, so the state is set back before the editor opens.
        set->data->SetUnchanged(true);
        // The count of one help call below is meant for a single round.
        s.ctx->testHelp->calls.clear();
        set->Form(ProjectWindowKind::Form2)->TextDocumentBox()->setFocus();
        const bool shown = testsupport::WithModal<documents::Form9>(
            [&] {
                // Two ways in: the view menu opens the shown document's text, while adding from
                // the list opens the template file.
                if (c.document == 1)
                    s.window->MDIForm1_Submenu3_Click(ViewTextEditor);
                else
                    s.window->MDIForm1_SubMenu2_Click(EditAddFromList);
            },
            [&](documents::Form9& w) {
                EXPECT_EQ(w.windowTitle(), c.caption);
                EXPECT_EQ(w.RichTextBox1->toPlainText().trimmed(), c.text);
                EXPECT_EQ(w.geometry(), reference.geometry());
                w.helpCommand->trigger();
                w.move(w.pos() + QPoint(30, 40));
                w.close();
            });
        ASSERT_TRUE(shown);
        ASSERT_EQ(s.ctx->testHelp->calls.size(), 1);
        EXPECT_EQ(s.ctx->testHelp->calls[0].second, int(platform::HelpContext::TextEditor));
        EXPECT_NE(s.ctx->settings.WindowPositionTable[SlotTextEditor], place);
        EXPECT_EQ(s.ctx->settings.WindowPositionTable[SlotRowEditor], WindowPosition{});
        // Closing stored the moved place. The next round expects the window at the original one
        // again.
        s.ctx->settings.WindowPositionTable[SlotTextEditor] = place;
    }
}
