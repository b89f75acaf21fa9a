// The preview window offscreen: the page drawn under the zoom, the status bar, the kept zoom and
// window place, and closing with and without a print request.

#include "printing/ui/PreviewWindow.h"
#include "app/ui/PrintWindows.h"
#include "printing/ui/QtSurfaceMaker.h"
#include "project/ProjectData.h"
#include "support/ScriptedPrinter.h"
#include "support/TestContext.h"
#include "tests/printing/PrinterFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolBar>

using namespace printing;

namespace {

// Gives each test a paginated run over 60 quantity rows, ready for a preview window. Members are
// built in the order they are declared, so services stands below the context, the printer and the
// surfaces it is made from, and run is created in the constructor body once the project is filled.
// Destruction goes the other way, so run ends before the objects it was given.
class PreviewTest : public testing::Test {
protected:
    PreviewTest() {
        lists::ListView& list = *project.form2.List(project::Form2List::Maaraluettelo);
        printingtest::MakeQuantityColumns(list);
        for (int i = 1; i <= 60; ++i)
            printingtest::AppendQuantityRow(list, {{1, QStringLiteral("Kaivu %1").arg(i)}, {3, "2"}});
        PrintSettings settings;
        settings.PrinterFont = QStringLiteral("Liberation Sans");
        settings.DocSelected[DocumentKind::Maaraluettelo] = true;
        run = std::make_unique<PrintRun>(services, project, settings);
        // The tests compare the window with the run's total, so the pages are counted here. A
        // constructor cannot hold an ASSERT, which returns, so a failure is recorded and the test
        // goes on.
        EXPECT_TRUE(run->PageCount());
    }

    // The top left of what is drawn, in canvas pixels.
    static QPoint FirstInk(const QImage& image) {
        // The search starts from the far corner, so an image without dark pixels gives its own
        // width and height. The two minimums are kept apart: dark pixels at (40, 10) and (12, 30)
        // give (12, 10), a point that may itself be blank.
        QPoint first(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    first.setX(std::min(first.x(), x));
                    first.setY(std::min(first.y(), y));
                }
        return first;
    }

    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    project::ProjectData project;
    testsupport::ScriptedPrinter printer;
    QtSurfaceMaker surfaces;
    PrintRunServices services{printer, printer, *ctx->testFileDialogs, *ctx->testMessages, surfaces};
    std::unique_ptr<PrintRun> run;
    // Starts with a leftover value so that a test can see the window clear it on construction.
    QString tag = QStringLiteral("old");
};

} // namespace

TEST_F(PreviewTest, OpensOnPageOneAtTheKeptZoomAndPagesByKeys) {
    // The stored scale of 0.15 is what the status bar shows as 100 %.
    ctx->settings.PreviewScale = 0.15f;
    Form12 preview(app::PrintWindowEnvOf(*ctx), *run, tag);
    EXPECT_TRUE(tag.isEmpty());
    preview.show();
    EXPECT_EQ(preview.windowTitle(), "ORIVEK 2006 (Esikatselu)");
    EXPECT_EQ(preview.StatusBarPanels[0]->text(), QStringLiteral("Sivu 1 (%1)").arg(run->TotalPages()));
    EXPECT_EQ(preview.StatusBarPanels[1]->text(), "Suurennos 100%");
    QTest::keyClick(preview.canvas, Qt::Key_End);
    EXPECT_EQ(preview.control.PreviewPage, run->TotalPages());
    // The last page is already shown, so another Page Down must change nothing. The equal count
    // proves that the page was not even drawn again.
    const int redraws = preview.redrawCount;
    QTest::keyClick(preview.canvas, Qt::Key_PageDown);
    EXPECT_EQ(preview.redrawCount, redraws);
    QTest::keyClick(preview.canvas, Qt::Key_Home);
    EXPECT_EQ(preview.control.PreviewPage, 1);
    // Plus is tried both on the keypad and on the main keys. Two steps up take 100 to 110, and one
    // step down then gives 104, not the halfway 105.
    QTest::keyClick(preview.canvas, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(preview.canvas, Qt::Key_Plus);
    EXPECT_EQ(preview.StatusBarPanels[1]->text(), "Suurennos 110%");
    QTest::keyClick(preview.canvas, Qt::Key_Minus);
    EXPECT_EQ(preview.StatusBarPanels[1]->text(), "Suurennos 104%");
    QTest::keyClick(preview.canvas, Qt::Key_Right);
    EXPECT_GT(preview.control.Left, 0);

    QStringList tips;
    // Separators are skipped, which leaves the nine buttons in toolbar order, so moving a button
    // fails the comparison just as renaming it does.
    for (QAction* a : preview.Toolbar1->actions())
        if (!a->isSeparator())
            tips << a->toolTip();
    EXPECT_EQ(tips,
              QStringList({"Edellinen sivu", "Seuraava sivu", "Suurenna", "Pinennä", "Siirrä vasemmalle",
                           "Siirrä oikealle", "Siirrä ylöspäin", "Siirrä alapäin", "Tulosta"}));

    // Escape closes without a request, so the tag stays empty. The zoom in use and the window's
    // place must be in the settings afterwards.
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(tag.isEmpty());
    EXPECT_FLOAT_EQ(ctx->settings.PreviewScale, preview.control.XScale);
    EXPECT_NE(ctx->settings.WindowPositionTable[app::SlotPreview].width, 0);
}

TEST_F(PreviewTest, ThePrintCommandClosesWithARequest) {
    Form12 preview(app::PrintWindowEnvOf(*ctx), *run, tag);
    preview.show();
    // The command closes the window and leaves a word in tag, which is how the request reaches the
    // code that opened the window.
    preview.MenuBarItems[2]->trigger();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(tag, "Print");
}

TEST_F(PreviewTest, TheDrawnPageScalesWithTheZoom) {
    Form12 preview(app::PrintWindowEnvOf(*ctx), *run, tag);
    preview.resize(1700, 2400); // the whole page at 200 %
    preview.show();
    // Argument 11 shows 200 % on the status bar, and 12 must give half of that, since the ink is
    // expected at twice the distance after the change.
    preview.ZoomPreview(12);
    const QPoint at100 = FirstInk(preview.canvas->grab().toImage());
    preview.ZoomPreview(11);
    EXPECT_EQ(preview.StatusBarPanels[1]->text(), "Suurennos 200%");
    const QPoint at200 = FirstInk(preview.canvas->grab().toImage());
    // Ink at the very edge would prove nothing: 0 doubled is still 0 and would pass the tolerance
    // of 3 pixels below even if the zoom did not work.
    ASSERT_GT(at100.x(), 10);
    ASSERT_GT(at100.y(), 10);
    EXPECT_NEAR(at200.x(), 2 * at100.x(), 3);
    EXPECT_NEAR(at200.y(), 2 * at100.y(), 3);

    // A drag moves the page by the pointer's way on release only.
    QTest::mousePress(preview.canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(preview.canvas, QPoint(250, 260));
    EXPECT_EQ(FirstInk(preview.canvas->grab().toImage()), at200);
    QTest::mouseRelease(preview.canvas, Qt::LeftButton, {}, QPoint(250, 260));
    const QPoint moved = FirstInk(preview.canvas->grab().toImage());
    // The pointer went from (300, 300) to (250, 260), so the page moves 50 pixels left and 40 up.
    EXPECT_NEAR(moved.x(), at200.x() - 50, 2);
    EXPECT_NEAR(moved.y(), at200.y() - 40, 2);
}
