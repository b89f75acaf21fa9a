// The print run on a scripted printer: one job per run, every page through the printer of its kind, a
// failure anywhere discarding the job with a Finnish message, and repagination after a changed set-up.

#include "printing/PrintRun.h"
#include "printing/Pagination.h"
#include "project/ProjectData.h"
#include "support/ScriptedPrinter.h"
#include "support/ScriptedServices.h"

#include "support/TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace printing;

namespace {

// Documents of a fixed number of pages of one kind, recording the pages drawn and by which printer.
struct StubDocuments : PrintDocuments {
    ListPagePrinter* ListPrinter(int) override { return nullptr; }
    void CalculateCosts() override {}
    void CalculateQualityIndex() override {}
    void ClearRowMarks() override {}
    bool CalculateActivePages(PrintContext& context, int kind, int& page) override {
        CalculateNormalPages(context.table, 0, page, kind, pages, 0);
        return true;
    }
    bool CalculateTextPages(PrintContext& context, int, int kind, int& page) override {
        // Counts text paginations only, which is enough for the fixture: the one document it
        // selects is laid out here.
        ++paginations;
        CalculateNormalPages(context.table, 0, page, kind, pages, 0);
        return true;
    }
    int pages = 5;
    int paginations = 0;
};

// Stands in for the document printers: each Print method only notes its name and the page number,
// so a test can read from drawn which printer got which page. Panostilakortti is reported as a
// kind that has no printer.
struct StubRun : RunDocuments {
    PrintDocuments& Pagination() override { return documents; }
    bool Prints(int kind) const override { return kind != DocumentKind::Panostilakortti; }
    bool Draw(const char* printer, int page) {
        // The page is noted before the result is decided, so a failing page is in drawn as well.
        // Pages count from 1, so a failOn of 0 fails none.
        drawn.append(QStringLiteral("%1:%2").arg(QLatin1String(printer)).arg(page));
        return page != failOn;
    }
    bool PrintQuality(Surface&, int page) override { return Draw("quality", page); }
    bool PrintQuantity(Surface&, int page) override { return Draw("quantity", page); }
    bool PrintCosts(Surface&, int page) override { return Draw("costs", page); }
    bool PrintTextPage(Surface&, int page) override { return Draw("text", page); }
    bool PrintCard(Surface&, int page) override { return Draw("card", page); }
    bool PrintCharge(Surface&, int page) override { return Draw("charge", page); }
    StubDocuments documents;
    QStringList drawn;
    int failOn = 0;
};

// Builds a PrintRun whose documents come from a factory that makes a StubRun. The run owns the
// stub and the fixture keeps a plain pointer to it, which is null until the first pagination and
// is replaced whenever the factory runs again. failOn is copied into the stub at that moment, so
// changing it later has no effect on a stub already made.
class PrintRunTest : public testing::Test {
public:
    PrintRunTest()
        : services{printer, printer, fileDialogs, messages, surfaces},
          run(services, project, Settings(),
              [this](PrintContext&, project::ProjectData&, const WorkPhaseCaptions&) {
                  auto documents = std::make_unique<StubRun>();
                  documents->failOn = failOn;
                  stub = documents.get();
                  return documents;
              }) {}

    static PrintSettings Settings() {
        PrintSettings s;
        s.DocSelected[DocumentKind::Rakennussuunnitelmaselostus] = true;
        return s;
    }

    testsupport::ScriptedPrinter printer;
    testsupport::ScriptedFileDialogs fileDialogs;
    testsupport::ScriptedMessages messages;
    testsupport::RecordingSurfaceMaker surfaces;
    PrintRunServices services;
    project::ProjectData project;
    int failOn = 0;
    StubRun* stub = nullptr;
    // Declared last, because members are initialized in declaration order: the services, project,
    // failOn and stub that the run and its factory use exist before it and outlive it.
    PrintRun run;
};

} // namespace

TEST_F(PrintRunTest, FivePagesAreOneJobWithEveryPageDispatched) {
    printer.printAnswers = {true};
    // Starts as the opposite of the expected answer, so the test fails if ShowPrinter leaves it
    // untouched.
    bool cancel = true;
    run.ShowPrinter(cancel, 0);
    EXPECT_FALSE(cancel);
    // Beginning the job already opens the first sheet, so five pages need four new ones.
    EXPECT_EQ(printer.events, QStringList({"begin", "newpage", "newpage", "newpage", "newpage", "end"}));
    EXPECT_EQ(stub->drawn, QStringList({"text:1", "text:2", "text:3", "text:4", "text:5"}));
    EXPECT_TRUE(messages.asked.isEmpty());
}

TEST_F(PrintRunTest, AFailureAbortsTheJobSaysWhyAndCancels) {
    struct Case {
        const char* name;
        std::function<void(PrintRunTest&)> arrange;
        QStringList events;
        QString message;
    };
    const QString begin =
        JobBeginFailedMessage + QStringLiteral("\r\nTiedostoon \"x.pdf\" ei voi kirjoittaa.");
    // The events show how far each job came. A new sheet that fails leaves no newpage event, so
    // the second case has one fewer than the first, though both messages name page 3. A job that
    // fails to begin or end is aborted too, and its message carries the printer's own reason on a
    // second line.
    const std::vector<Case> cases{
        {"page 3 fails",
         [](PrintRunTest& t) { t.failOn = 3; },
         {"begin", "newpage", "newpage", "abort"},
         PageFailedMessage.arg(3)},
        {"new sheet 3 fails",
         [](PrintRunTest& t) { t.printer.failNewPageBefore = 3; },
         {"begin", "newpage", "abort"},
         PageFailedMessage.arg(3)},
        {"job does not begin", [](PrintRunTest& t) { t.printer.failBegin = true; }, {"abort"}, begin},
        {"job does not end",
         [](PrintRunTest& t) { t.printer.failEnd = true; },
         {"begin", "newpage", "newpage", "newpage", "newpage", "abort"},
         JobEndFailedMessage + QStringLiteral("\r\nLevy on täynnä.")},
    };
    for (const Case& c : cases) {
        PrintRunTest& t = *this;
        t.failOn = 0;
        // Assigned in place, since the run's services were given this very object. The assignment
        // also clears the events and the failure switches of the previous case, so it has to come
        // before arrange.
        t.printer = testsupport::ScriptedPrinter();
        t.messages.asked.clear();
        t.run.Table().NeedsPagination = true; // a fresh stub picks up failOn
        c.arrange(t);
        t.printer.printAnswers = {true};
        bool cancel = false;
        t.run.ShowPrinter(cancel, 0);
        EXPECT_TRUE(cancel) << c.name;
        EXPECT_EQ(t.printer.events, c.events) << c.name;
        ASSERT_EQ(t.messages.asked.size(), 1) << c.name;
        EXPECT_EQ(t.messages.asked[0].text, c.message) << c.name;
        EXPECT_EQ(t.messages.asked[0].icon, platform::MsgIcon::Critical) << c.name;
        // True only for the case that fails in drawing; the failing sheet is set on the printer
        // and leaves failOn at 0.
        if (t.failOn == 3) {
            EXPECT_EQ(t.stub->drawn.size(), 3) << c.name; // nothing after the failed page
        }
    }
}

TEST_F(PrintRunTest, ACancelledDialogPrintsNothing) {
    bool cancel = false;
    run.ShowPrinter(cancel, 0); // no answer queued: cancelled
    EXPECT_TRUE(cancel);
    EXPECT_EQ(printer.printDialogs, 1);
    EXPECT_TRUE(printer.events.isEmpty());
    cancel = false;
    // The second argument picks the dialog: 0 prints, 1 only sets up the printer. Cancelling
    // either one sets cancel.
    run.ShowPrinter(cancel, 1);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(printer.setupDialogs, 1);
}

TEST_F(PrintRunTest, AChangedOrientationRepaginatesAnUnchangedConfirmDoesNot) {
    // Paginates once up front. Without it there would be no stub to read and no earlier layout for
    // the set-up to keep or drop.
    ASSERT_TRUE(run.PageCount());
    ASSERT_FALSE(run.Table().NeedsPagination);
    const int paginations = stub->documents.paginations;

    printer.setupAnswers = {true};
    bool cancel = true;
    run.ShowPrinter(cancel, 1);
    EXPECT_FALSE(cancel);
    EXPECT_FALSE(run.Table().NeedsPagination);
    ASSERT_TRUE(run.PageCount());
    EXPECT_EQ(stub->documents.paginations, paginations);

    printer.setupAnswers = {true};
    // Runs while the dialog is open, the way a user would turn the paper before accepting.
    printer.onDialog = [this] { printer.TurnToLandscape(); };
    run.ShowPrinter(cancel, 1);
    EXPECT_FALSE(cancel);
    // The set-up only marks the table; the new layout is made by the next PageCount.
    EXPECT_TRUE(run.Table().NeedsPagination);
    ASSERT_TRUE(run.PageCount());
    EXPECT_TRUE(run.Context()->geometry.PrintLandscape);
    // The factory has run again, so this is a new stub counting from 0.
    EXPECT_EQ(stub->documents.paginations, 1); // a new layout, laid out once
    EXPECT_TRUE(printer.events.isEmpty());     // set-up prints nothing
}

TEST_F(PrintRunTest, WithoutAPrinterThePagesGoToTheNamedPdf) {
    printer.hasPrinter = false;
    bool cancel = false;
    // Cancelling the file dialog cancels the run before a job is begun.
    fileDialogs.QueueCancel();
    run.ShowPrinter(cancel, 0);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(printer.events.isEmpty());
    ASSERT_EQ(fileDialogs.asked.size(), 1);
    EXPECT_EQ(fileDialogs.asked[0].kind, platform::FileDialogRequest::Kind::Save);
    EXPECT_EQ(fileDialogs.asked[0].filter, "PDF-tiedosto (*.pdf)");

    // The name is given without an extension, and the run adds .pdf to it.
    fileDialogs.Queue({QStringLiteral("/tmp/asiakirjat")});
    run.ShowPrinter(cancel, 0);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(printer.pdfPath, "/tmp/asiakirjat.pdf");
    EXPECT_EQ(printer.printDialogs, 0);
    EXPECT_EQ(printer.events.last(), "end");
}

TEST_F(PrintRunTest, PagesGoToThePrinterOfTheirKindAndOtherKindsDrawNothing) {
    // Makes the stub and the print context; the table filled in below replaces the pages laid out
    // here.
    ASSERT_TRUE(run.PageCount());
    PageTable& table = run.Table();
    // Runs parallel to printers: kinds[i] goes on page i + 1 and has to reach printers[i]. For
    // example kind 4 sits at index 5, so the stub notes "card:6". The null entries at the end are
    // kinds 13 and -2, for which PrintPage draws nothing but still returns true, so such a page
    // does not count as a failure.
    const int kinds[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -2};
    const char* printers[] = {"quality", "quantity", "costs",   "quality", "text",    "card",
                              "charge",  "text",     "quality", "text",    "quality", "quality",
                              "quality", "quality",  nullptr,   nullptr};
    table.Clear();
    for (int i = 0; i < 16; ++i)
        table.Entry(i + 1).PageDocument = kinds[i];
    table.TotalPages = 16;
    RecordingSurface target(false);
    for (int i = 0; i < 16; ++i) {
        stub->drawn.clear();
        EXPECT_TRUE(run.PrintPage(target, i + 1));
        const QStringList expected =
            printers[i] ? QStringList{QStringLiteral("%1:%2").arg(QLatin1String(printers[i])).arg(i + 1)}
                        : QStringList{};
        EXPECT_EQ(stub->drawn, expected) << "kind " << kinds[i];
    }
}

TEST_F(PrintRunTest, AKindWithoutAPrinterGivesNoPages) {
    // Drops the document the fixture selects, leaving just the two cards.
    run.Settings().DocSelected = {};
    run.Settings().DocSelected[DocumentKind::Panostilakortti] = true;
    run.Settings().DocSelected[DocumentKind::Ominaistietokortti] = true;
    ASSERT_TRUE(run.PageCount());
    // Panostilakortti is selected but gets no page, so the other card comes first. Its single page
    // also shows that it is not laid out by the stub, which would give five.
    EXPECT_EQ(run.TotalPages(), 1);
    EXPECT_EQ(run.Table().At(1).PageDocument, DocumentKind::Ominaistietokortti);
}

TEST(PrintRunProject, EveryDocumentKindOfTheProjectPaginates) {
    testsupport::ScriptedPrinter printer;
    testsupport::ScriptedFileDialogs fileDialogs;
    testsupport::ScriptedMessages messages;
    testsupport::RecordingSurfaceMaker surfaces;
    project::ProjectData project;
    PrintSettings settings;
    // The cards are laid out from files in this folder, so PageCount fails without it.
    settings.AppPath = testsupport::BinFolder();
    for (int k = 0; k < DocumentCount; ++k)
        settings.DocSelected[k] = true;
    // No factory is passed, so this run works with its real documents instead of the stub.
    PrintRun run({printer, printer, fileDialogs, messages, surfaces}, project, settings);
    ASSERT_TRUE(run.PageCount()) << messages.Texts().join("|").toStdString();
    QSet<int> kinds;
    for (int p = 1; p <= run.TotalPages(); ++p)
        kinds.insert(run.Table().At(p).PageDocument);
    // Lists, text documents, quality documents and both cards each have their pages.
    for (int kind : {0, 1, 2, 3, 4, 5, 7, 12})
        EXPECT_TRUE(kinds.contains(kind)) << kind;

    // Without the card layout files beside the program, nothing is paginated and the user is told.
    settings.AppPath = "/nonexistent/";
    PrintRun missing({printer, printer, fileDialogs, messages, surfaces}, project, settings);
    EXPECT_FALSE(missing.PageCount());
}
