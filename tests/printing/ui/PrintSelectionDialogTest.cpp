// The print selection dialog offscreen on scripted services: its rules, its buttons, the preview's
// print request and a whole project printed into a PDF chosen through the file dialog.

#include "printing/ui/PrintSelectionDialog.h"
#include "app/ui/PrintWindows.h"
#include "platform/ui/PrinterSetupDialog.h"
#include "platform/ui/QtPrinter.h"
#include "printing/ui/PreviewWindow.h"
#include "printing/ui/QtSurfaceMaker.h"
#include "project/ProjectData.h"
#include "support/ScriptedPrinter.h"
#include "support/TestContext.h"
#include "tests/printing/PrinterFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace printing;

namespace {

// One heading row and twelve rows of work keep the list short. The cost index is set because the
// dialog warns when it is blank, and the rich text in slot 2 is searched for in the finished PDF.
void FillProject(project::ProjectData& project) {
    using namespace project;
    project.form1.SetText(Form1Text::SillanNimi, QStringLiteral("Kivisilta"));
    project.form1.SetComboText(Form1Combo::KustannusIndeksi, QStringLiteral("104"));
    project.form1.SetComboText(Form1Combo::Rahayksikko, QStringLiteral("€"));
    lists::ListView& list = *project.form2.List(Form2List::Maaraluettelo);
    printingtest::MakeQuantityColumns(list);
    printingtest::AppendQuantityRow(list, {{0, "T1"}, {1, "MAATUKI"}});
    for (int i = 1; i <= 12; ++i)
        printingtest::AppendQuantityRow(
            list, {{1, QStringLiteral("Kaivu %1").arg(i)}, {3, "12.5"}, {4, "m3"}, {5, "40"}});
    project.richText[2] = QStringLiteral("{\\rtf1\\ansi Koodauksen rivi\\par }");
}

// The font and the day are fixed, so what is printed does not depend on the stored font choice or
// the clock.
PrintSettings TestPrintSettings() {
    PrintSettings s;
    s.PrinterFont = QStringLiteral("Liberation Sans");
    s.Today = [] { return QDate(2026, 3, 5); };
    return s;
}

// Holds what a dialog works on and outlives it, because the dialogs are locals of the tests and go
// before these members. The project is filled before a test body runs, and services is declared
// after the context, the printer and the surfaces it is built from. The printer and the file and
// message dialogs are scripted, so nothing waits for a user.
class SelectionDialogTest : public testing::Test {
protected:
    SelectionDialogTest() { FillProject(project); }

    // Tests put stored ticks and the program mode into ctx->settings before calling this, since
    // the dialog takes them up as it opens. It is shown without blocking, so a test can click its
    // buttons and still look at it after it has closed.
    std::unique_ptr<Form11> Open(PrintSelectionHooks hooks = {}) {
        // The dialog takes the program mode with the print settings, as the main window fills them.
        PrintSettings settings = TestPrintSettings();
        settings.ProgramMode = int(ctx->settings.ProgramMode);
        auto dialog = std::make_unique<Form11>(app::PrintWindowEnvOf(*ctx), project, services, settings,
                                               std::move(hooks));
        dialog->show();
        return dialog;
    }

    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    project::ProjectData project;
    testsupport::ScriptedPrinter printer;
    testsupport::RecordingSurfaceMaker surfaces;
    PrintRunServices services{printer, printer, *ctx->testFileDialogs, *ctx->testMessages, surfaces};
};

} // namespace

// The tests know the buttons by index: 0 ticks boxes 0 to 6, 2 and 3 tick and clear boxes 8 to 12,
// 4 asks for help, 5 prints, 6 opens the printer set-up, 7 previews, 8 cancels, and 9 and 10
// choose a work phase for boxes 7 and 9.
TEST_F(SelectionDialogTest, NothingTickedDisablesPrintAndPreviewButSetUpWorks) {
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "ORIVEK 2006 - Tulostettavien asiakirjojen valinta");
    ASSERT_EQ(dialog->Check1.size(), 13);
    EXPECT_EQ(dialog->Check1[3]->text(), "&4 Rakennussuunnitelmaselotus");
    EXPECT_FALSE(dialog->Command1[5]->isEnabled());
    EXPECT_FALSE(dialog->Command1[7]->isEnabled());
    for (int i = 9; i <= 12; ++i)
        EXPECT_FALSE(dialog->Command1[i]->isEnabled());
    EXPECT_TRUE(dialog->Command1[6]->isEnabled());
    // One yes is scripted for the set-up dialog. Setting up is no print, so the selection dialog
    // must still be open after it.
    printer.setupAnswers = {true};
    dialog->Command1[6]->click();
    EXPECT_EQ(printer.setupDialogs, 1);
    EXPECT_TRUE(dialog->isVisible());

    // One ticked box is enough for printing and preview. Box 7 also enables its own work phase
    // button, 9, and leaves 10 off, which goes with box 9.
    dialog->Check1[7]->click();
    EXPECT_TRUE(dialog->Command1[5]->isEnabled());
    EXPECT_TRUE(dialog->Command1[7]->isEnabled());
    EXPECT_TRUE(dialog->Command1[9]->isEnabled());
    EXPECT_FALSE(dialog->Command1[10]->isEnabled());

    dialog->Command1[4]->click();
    ASSERT_EQ(ctx->testHelp->calls.size(), 1);
    EXPECT_EQ(ctx->testHelp->calls[0].second, 2400);
}

// In program mode 2 the charge chamber card is kept off by several routes: a stored tick is
// dropped at opening, the box is disabled, and the button that ticks the first group passes it
// over.
TEST_F(SelectionDialogTest, TheContractorsChargeChamberCardStaysOff) {
    ctx->settings.ProgramMode = 2;
    ctx->settings.DocSelected[DocumentKind::Panostilakortti] = true;
    auto dialog = Open();
    EXPECT_FALSE(dialog->Check1[5]->isChecked());
    EXPECT_FALSE(dialog->Check1[5]->isEnabled());
    dialog->Command1[0]->click();
    // Each box is compared with k != 5, so box 5 has to stay clear while its neighbours are
    // ticked.
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(dialog->Check1[k]->isChecked(), k != 5) << k;
    EXPECT_FALSE(dialog->Check1[7]->isChecked()); // neither pair touches box 7
    dialog->Command1[2]->click();
    for (int k = 8; k <= 12; ++k)
        EXPECT_TRUE(dialog->Check1[k]->isChecked()) << k;
    dialog->Command1[3]->click();
    for (int k = 8; k <= 12; ++k)
        EXPECT_FALSE(dialog->Check1[k]->isChecked()) << k;
}

// Two spaces count as blank, so testing the index for an empty text alone would miss this case.
// The warning is only advice: the box stays ticked after it.
TEST_F(SelectionDialogTest, ABlankCostIndexWarnsAtAClickAndAtOpening) {
    project.form1.SetComboText(project::Form1Combo::KustannusIndeksi, QStringLiteral("  "));
    const QString warning =
        QStringLiteral("Kustannusindeksiä ei ole annettu perustietonäkymässä.\r\nKustannusten yhteenveto ei "
                       "tulostu oikein.");
    {
        // The block destroys this dialog before the second one opens on the same context. The
        // messages are cleared in between, so the later check sees only what the second opening
        // asked.
        auto dialog = Open();
        EXPECT_TRUE(ctx->testMessages->asked.isEmpty());
        dialog->Check1[1]->click();
        ASSERT_EQ(ctx->testMessages->Texts(), QStringList{warning});
        EXPECT_EQ(ctx->testMessages->asked[0].icon, platform::MsgIcon::Information);
        EXPECT_TRUE(dialog->Check1[1]->isChecked());
        dialog->Check1[1]->click(); // unticking does not warn
        EXPECT_EQ(ctx->testMessages->asked.size(), 1);
    }
    ctx->testMessages->asked.clear();
    // Now the tick comes from the stored choice and not from a click, so the warning has to appear
    // while the dialog opens.
    ctx->settings.DocSelected[DocumentKind::Kustannusarvio] = true;
    auto dialog = Open();
    EXPECT_EQ(ctx->testMessages->Texts(), QStringList{warning});
    EXPECT_TRUE(dialog->Check1[1]->isChecked());
}

TEST_F(SelectionDialogTest, AWorkPhaseNamesTheBoxUntilItIsUnticked) {
    PrintSelectionHooks hooks;
    int asked = 0;
    // The first call answers -1, which the dialog takes as no choice, and later calls give the key
    // 00007. The counter is captured by reference, so it has to live as long as the dialog that
    // holds a copy of these hooks.
    hooks.chooseWorkPhase = [&] { return ++asked == 1 ? QStringLiteral("-1") : QStringLiteral("00007"); };
    // The hook leaves its result in the run under the document kind, and the dialog shows it after
    // the box's own prefix: the key 00007 turns "kaikki" into "MAATUET: Kaivu 00007".
    hooks.parseQualityCaption = [](const lists::ListView&, int kind, const QString& key, PrintRun& run) {
        run.WorkPhaseCaption[kind] = QStringLiteral("MAATUET: Kaivu ") + key;
        return true;
    };
    ctx->settings.DocSelected[DocumentKind::LaatuvaatimuksetKaikki] = true;
    auto dialog = Open(hooks);
    dialog->Command1[9]->click(); // none chosen
    EXPECT_EQ(dialog->Check1[7]->text(), "&A Laatuvaatimukset: kaikki");
    dialog->Command1[9]->click();
    EXPECT_EQ(dialog->Check1[7]->text(), "&A Laatuvaatimukset: MAATUET: Kaivu 00007");
    EXPECT_EQ(dialog->Run().WorkPhaseCaption[7], "MAATUET: Kaivu 00007");
    EXPECT_TRUE(dialog->Check1[7]->isChecked());
    // Unticking resets the box's text and the caption in the run together. If only one of them
    // were cleared, the box would name something other than what the run holds.
    dialog->Check1[7]->click();
    EXPECT_EQ(dialog->Check1[7]->text(), "&A Laatuvaatimukset: kaikki");
    EXPECT_TRUE(dialog->Run().WorkPhaseCaption[7].isEmpty());
    // The box is ticked first because click does nothing on a disabled button, and a work phase
    // button is enabled through its box. Button 10 writes to box 9, so a button's index does not
    // follow its box by a fixed distance.
    dialog->Check1[9]->click();
    dialog->Command1[10]->click();
    EXPECT_EQ(dialog->Check1[9]->text(), "&C Laatusuunitelmat: MAATUET: Kaivu 00007");
}

TEST_F(SelectionDialogTest, CancelKeepsTheChoiceStoredBefore) {
    ctx->settings.DocSelected[DocumentKind::Maaraluettelo] = true;
    auto dialog = Open();
    // Box 0 opens ticked from the stored choice, so this click clears it, and the next one ticks
    // box 3. After the cancel both stored values must be those from before the dialog opened.
    dialog->Check1[0]->click();
    dialog->Check1[3]->click();
    dialog->Command1[8]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ctx->settings.DocSelected[DocumentKind::Maaraluettelo]);
    EXPECT_FALSE(ctx->settings.DocSelected[DocumentKind::Rakennussuunnitelmaselostus]);
}

TEST_F(SelectionDialogTest, APrintRequestFromThePreviewWithACancelledDialogKeepsTheDialog) {
    PrintSelectionHooks hooks;
    int previews = 0;
    // Takes the place of the preview window and sets the tag as that window does on its print
    // command. The run already has its page total here, so the pages are counted before the
    // preview is asked for.
    hooks.showPreview = [&](PrintRun& run, QString& tag) {
        ++previews;
        EXPECT_GE(run.TotalPages(), 2);
        tag = PrintRequestTag;
    };
    ctx->settings.DocSelected[DocumentKind::Maaraluettelo] = true;
    auto dialog = Open(hooks);
    // With printAnswers still empty the print dialog counts as cancelled. The request from the
    // preview leads to that dialog once, and the printer sees no event.
    dialog->Command1[7]->click();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printer.printDialogs, 1); // cancelled: nothing queued
    EXPECT_TRUE(printer.events.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Check1[0]->isChecked());

    // A cancelled print dialog from the print button keeps it open too; a print closes it.
    dialog->Command1[5]->click();
    EXPECT_TRUE(dialog->isVisible());
    // A yes is queued for the next print dialog. The job then runs to its end event and the
    // selection dialog closes as accepted.
    printer.printAnswers = {true};
    dialog->Command1[5]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printer.events.last(), "end");
}

TEST_F(SelectionDialogTest, AFailedPrintKeepsTheDialogOpen) {
    ctx->settings.DocSelected[DocumentKind::Maaraluettelo] = true;
    auto dialog = Open();
    // The print dialog is accepted, but the job then fails to begin. Only the start of the message
    // is compared, because a reason may follow it, and the selection dialog has to stay open for
    // another try.
    printer.failBegin = true;
    printer.printAnswers = {true};
    dialog->Command1[5]->click();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ctx->testMessages->asked.size(), 1);
    EXPECT_TRUE(ctx->testMessages->asked[0].text.startsWith(JobBeginFailedMessage));
}

namespace {

// A small project printed to PDF through the program's own printer, surfaces and scripted services.
struct PdfPrinting {
    PdfPrinting() { FillProject(project); }
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    project::ProjectData project;
    platform::QtPrinter printer{nullptr, true};
    QtSurfaceMaker surfaces;
    // Declared last because it is built from the context, the printer and the surfaces above. The
    // same printer fills the first two places.
    PrintRunServices services{printer, printer, *ctx->testFileDialogs, *ctx->testMessages, surfaces};
};

} // namespace

TEST(SelectionDialogPdf, EveryDocumentOfASmallProjectIntoAChosenPdf) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils (scripts/setup) is not installed";
    PdfPrinting pdf;
    auto& ctx = pdf.ctx;
    project::ProjectData& project = pdf.project;
    PrintRunServices& services = pdf.services;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaikki.pdf"));
    // The scripted file dialog hands out this path when printing asks for a file, so it has to be
    // queued before the print button is clicked.
    ctx->testFileDialogs->Queue({path});
    Form11 dialog(app::PrintWindowEnvOf(*ctx), project, services, TestPrintSettings());
    dialog.show();
    // The two group buttons cover boxes 0 to 6 and 8 to 12. Neither touches box 7, which therefore
    // gets a click of its own.
    dialog.Command1[0]->click();
    dialog.Command1[2]->click();
    dialog.Check1[7]->click();
    dialog.Command1[5]->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ctx->testMessages->asked.isEmpty()) << ctx->testMessages->Texts().join('|').toStdString();
    // The dialog is closed but not destroyed, so its run can still give the page total to compare
    // with the PDF.
    const int pages = dialog.Run().TotalPages();
    ASSERT_GE(pages, 5);

    QProcess info;
    info.start(pdfinfo, {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    // The line end after the number keeps a total of 5 from matching 50.
    EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
        << infoText.toStdString();
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    // "Kaivu 12" is the last row of the quantity list, so finding it shows that the list was
    // printed to its end.
    for (const char* expected :
         {"Sillan määräluettelo", "Sillan kustannusarvio", "Rakennussuunnitelmaselostus",
          "Koodaussuunnitelma", "Koodauksen rivi", "Urakan laatusuunnitelma", "Kaivu 12"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
}

TEST(SelectionDialogPdf, AnUnwritablePdfLeavesNoFileAndKeepsTheDialog) {
    PdfPrinting pdf;
    auto& ctx = pdf.ctx;
    project::ProjectData& project = pdf.project;
    PrintRunServices& services = pdf.services;
    ctx->settings.DocSelected[DocumentKind::Maaraluettelo] = true;
    // The folder does not exist, so the file cannot be created and the job fails at its beginning,
    // after the path has been chosen.
    const QString path = QStringLiteral("/nonexistent-folder/asiakirja.pdf");
    ctx->testFileDialogs->Queue({path});
    Form11 dialog(app::PrintWindowEnvOf(*ctx), project, services, TestPrintSettings());
    dialog.show();
    dialog.Command1[5]->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(ctx->testMessages->asked.size(), 1);
    // The fixed opening is followed by a second line that names the file without its folder.
    EXPECT_EQ(ctx->testMessages->asked[0].text,
              JobBeginFailedMessage + QStringLiteral("\r\nTiedostoon \"asiakirja.pdf\" ei voi kirjoittaa."));
}

// The set-up offers the printer, the paper, the orientation and the copies, and no margins, which the
// pages never use; what is chosen reaches the printer and shows again at the next set-up.
TEST(SelectionDialogPdf, PrinterSetUpOffersOnlyWhatPrintingUses) {
    PdfPrinting pdf;
    auto& ctx = pdf.ctx;
    project::ProjectData& project = pdf.project;
    PrintRunServices& services = pdf.services;
    Form11 dialog(app::PrintWindowEnvOf(*ctx), project, services, TestPrintSettings());
    dialog.show();
    // Runs act on the set-up dialog and tells whether that dialog came up. The click does not
    // return while the modal dialog is open, so the work is queued beforehand with a zero timer,
    // which fires inside the dialog's own event loop. act has to end in accept or reject, or the
    // click would never return.
    const auto setUp = [&](const std::function<void(platform::PrinterSetupDialog&)>& act) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* setup = qobject_cast<platform::PrinterSetupDialog*>(modal);
            if (!setup) {
                // Some other modal window is closed so that the click can return. shown then stays
                // false, and the caller's check fails instead of the test hanging.
                if (modal)
                    modal->close();
                return;
            }
            shown = true;
            act(*setup);
        });
        dialog.Command1[6]->click();
        return shown;
    };
    ASSERT_TRUE(setUp([](platform::PrinterSetupDialog& setup) {
        // A box for decimals would mean margins, so there must be none. The single whole-number
        // box is for the copies, and the two lists are for the printer and the paper.
        EXPECT_TRUE(setup.findChildren<QDoubleSpinBox*>().isEmpty());
        EXPECT_EQ(setup.findChildren<QSpinBox*>().size(), 1);
        EXPECT_EQ(setup.findChildren<QComboBox*>().size(), 2);
        EXPECT_TRUE(setup.Portrait()->isChecked());
        EXPECT_EQ(setup.PaperBox()->currentText(), QPageSize(QPageSize::A4).name());
        setup.Landscape()->setChecked(true);
        // The entry is looked up by the page size id kept as its data, so its name and its place
        // in the list do not matter.
        setup.PaperBox()->setCurrentIndex(setup.PaperBox()->findData(int(QPageSize::A5)));
        setup.accept();
    }));
    // The layout is read from the printer and not from the dialog, which shows that accepting
    // carried the choice over.
    const QPageLayout layout = pdf.printer.Device().pageLayout();
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
    // The second set-up has to open with landscape and A5 as accepted before. Portrait is then
    // chosen but rejected, so the printer must still be in landscape afterwards.
    EXPECT_TRUE(setUp([](platform::PrinterSetupDialog& setup) {
        EXPECT_TRUE(setup.Landscape()->isChecked());
        EXPECT_EQ(setup.PaperBox()->currentData().toInt(), int(QPageSize::A5));
        setup.Portrait()->setChecked(true);
        setup.reject();
    }));
    EXPECT_EQ(pdf.printer.Device().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(dialog.isVisible());
}
