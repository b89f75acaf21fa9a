// What the main window hands to the windows it opens: the settings, the date, the services and its own
// hooks, checked where they reach the window.

#include "app/ui/EditorWindows.h"
#include "app/ui/ListEditing.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PictureEditorLaunch.h"
#include "app/ui/StartedProgram.h"
#include "app/ui/WindowPositions.h"
#include "documents/ui/PictureEditor.h"
#include "documents/ui/RowEditorWindow.h"
#include "lists/HeadingIndex.h"
#include "lists/HeadingStatusTexts.h"
#include "lists/ui/ListViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;
using project::ProjectWindowKind;

namespace {

QAction* AddFromListItem(MDIForm1& main) {
    for (QAction* a : main.findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Lisää luettelosta"))
            return a;
    return nullptr;
}

bool StatusBarShows(MDIForm1& main, const QString& text) {
    for (QLabel* label : main.statusBar()->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

lists::ListView& Requirements(testsupport::StartedProgram& s) {
    return *s.window->WindowSets().ActiveProject()->data->form2.List(project::Form2List::Laatuvaatimukset);
}

} // namespace

TEST(LaunchWiring, RowEditorTakesFormattingDateStatusBarAndTheAddFromListItem) {
    struct Case {
        bool autoFormat;
        bool addFromListBefore;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.autoFormat);
        testsupport::StartedProgram s;
        s.ctx->settings.AutoFormat = c.autoFormat;
        s.ctx->settings.BlankLines = {2, 3, 1, 0, 4, 5};
        s.ctx->today = QDate(2011, 7, 9);
        lists::ListView& list = Requirements(s);
        list.SetAllRows({{"21", "", "BETONI"}, {"2110", "", "Muotit"}, {"", "1", "Mittatarkkuus"}});
        list.SelectOnly(2);
        list.SetCurrentRow(2);
        QAction* addFromList = AddFromListItem(*s.window);
        ASSERT_NE(addFromList, nullptr);
        addFromList->setEnabled(c.addFromListBefore);

        documents::RowEditorHost host = RowEditorHostOf(*s.window);
        EXPECT_EQ(host.today, QDate(2011, 7, 9));
        {
            documents::Form5 editor(list, nullptr, host, s.window.get());
            const documents::RowEditorEnv& env = editor.Session().env;
            EXPECT_EQ(env.format.AutoFormat, c.autoFormat);
            EXPECT_EQ(env.format.BlankLines, s.ctx->settings.BlankLines);
            EXPECT_EQ(&env.messages, s.ctx->testMessages);

            const QString heading = lists::CaptionTexts(list).main;
            ASSERT_FALSE(heading.isEmpty());
            for (QLabel* label : s.window->statusBar()->findChildren<QLabel*>())
                label->clear();
            ASSERT_TRUE(env.updateCaptionText);
            env.updateCaptionText(list);
            EXPECT_TRUE(StatusBarShows(*s.window, heading));

            editor.show();
            QApplication::setActiveWindow(&editor);
            EXPECT_FALSE(addFromList->isEnabled());
            editor.close();
        }
        EXPECT_EQ(addFromList->isEnabled(), c.addFromListBefore);
    }
}

TEST(LaunchWiring, PictureEditorStoresTheLogoAndItsFileAndUsesItsOwnWindowPlace) {
    auto ctx = testsupport::MakeTestContext(testsupport::BinFolder());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("uusi.bmp");
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path, "BMP"));
    }
    const WindowPosition place{1500, 1200, 4000, 6000};
    ctx->settings.WindowPositionTable[SlotPictureEditor] = place;
    int logoStored = 0;

    documents::Form13 window(1, nullptr, PictureEditorEnvOf(*ctx, [&] { ++logoStored; }));
    QDialog reference;
    GetWinPos(ctx->settings, SlotPictureEditor, reference);
    EXPECT_EQ(window.geometry(), reference.geometry());

    ctx->testFileDialogs->Queue({path});
    window.OpenPictureFile();
    window.move(window.pos() + QPoint(30, 40));
    window.UpdateAndClose();
    EXPECT_EQ(ctx->settings.LogoFile, path);
    EXPECT_EQ(ctx->settings.Logo, window.Picture());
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
        EXPECT_EQ(options.format, lists::FormatSettings(s.ctx->settings));
        EXPECT_EQ(options.programMode, s.ctx->settings.ProgramMode);
    }
    testsupport::StartedProgram s;
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    int dragging = 0;
    for (int k = 1; k <= 4; ++k) {
        const auto kind = ProjectWindowKind(k);
        documents::ProjectForm* form = set->Form(kind);
        ASSERT_NE(form, nullptr);
        for (int i = 0; i < form->Fields().ListCount(); ++i) {
            lists::ListViewWidget* widget = form->ListWidget(i);
            if (!widget)
                continue;
            SCOPED_TRACE(QStringLiteral("Form%1 list %2").arg(k).arg(i).toStdString());
            const bool drags = kind == ProjectWindowKind::Form1 || kind == ProjectWindowKind::Form2;
            EXPECT_EQ(widget->RowDragEnabled(), drags);
            dragging += drags;
        }
    }
    EXPECT_GE(dragging, 5);
}
