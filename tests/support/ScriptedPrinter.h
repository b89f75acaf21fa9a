#pragma once
// A scripted printer with its dialogs and jobs: it records what the run asked of it ("begin",
// "newpage", "end", "abort"), answers the dialogs from queues and fails where a test says. Jobs draw on
// an image, and the recording surface maker gives recording surfaces in place of painter surfaces.

#include "platform/Printer.h"
#include "printing/PrintRun.h"
#include "printing/RecordingSurface.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QStringList>

#include <functional>
#include <memory>

namespace testsupport {

class ScriptedPrinter : public platform::Printer, public platform::PrintDialogs {
public:
    ScriptedPrinter() {
        state.deviceName = QStringLiteral("Testikirjoitin");
        state.paperSize = int(QPageSize::A4);
        state.printableArea = QRectF(0, 0, geometry.PrintableWidth, geometry.PrintableHeight);
    }

    bool HasPrinter() override { return hasPrinter; }
    platform::PrinterGeometry Geometry() override { return geometry; }
    platform::PrinterState State() override { return state; }
    void SetPdfOutput(const QString& path) override { pdfPath = path; }
    std::unique_ptr<platform::PrintJob> StartJob() override { return std::make_unique<Job>(*this); }

    bool PrintDialog() override {
        ++printDialogs;
        const bool ok = printAnswers.isEmpty() ? false : printAnswers.takeFirst();
        if (ok && onDialog)
            onDialog();
        return ok;
    }
    bool PageSetup() override {
        ++setupDialogs;
        const bool ok = setupAnswers.isEmpty() ? false : setupAnswers.takeFirst();
        if (ok && onDialog)
            onDialog();
        return ok;
    }

    // Sets landscape and swaps the sheet, as a printer reports it for that orientation.
    void TurnToLandscape() {
        state.landscape = true;
        geometry = platform::PdfA4Geometry(1200, true);
    }

    bool hasPrinter = true;
    platform::PrinterGeometry geometry = platform::PdfA4Geometry(1200);
    platform::PrinterState state;
    QString pdfPath;
    QList<bool> printAnswers; // empty: cancelled
    QList<bool> setupAnswers;
    std::function<void()> onDialog;
    int printDialogs = 0;
    int setupDialogs = 0;
    QStringList events;
    bool failBegin = false;
    int failNewPageBefore = 0; // the page whose new sheet fails
    bool failEnd = false;

private:
    class Job : public platform::PrintJob {
    public:
        explicit Job(ScriptedPrinter& p) : printer(p), image(10, 10, QImage::Format_RGB32) {}
        QPainter* Begin(QString* error) override {
            if (printer.failBegin) {
                if (error)
                    *error = QStringLiteral("Tiedostoon \"x.pdf\" ei voi kirjoittaa.");
                return nullptr;
            }
            printer.events.append(QStringLiteral("begin"));
            painter.begin(&image);
            return &painter;
        }
        double DotsPerInchX() const override { return 1200; }
        double DotsPerInchY() const override { return 1200; }
        bool NewPage() override {
            ++sheet;
            if (sheet == printer.failNewPageBefore)
                return false;
            printer.events.append(QStringLiteral("newpage"));
            return true;
        }
        bool End(QString* error) override {
            if (printer.failEnd) {
                if (error)
                    *error = QStringLiteral("Levy on täynnä.");
                return false;
            }
            painter.end();
            printer.events.append(QStringLiteral("end"));
            return true;
        }
        void Abort() override {
            if (painter.isActive())
                painter.end();
            printer.events.append(QStringLiteral("abort"));
        }

    private:
        ScriptedPrinter& printer;
        QImage image;
        QPainter painter;
        int sheet = 1;
    };
};

// Recording surfaces for measuring and drawing; the last drawing surface stays readable.
class RecordingSurfaceMaker : public printing::SurfaceMaker {
public:
    std::unique_ptr<printing::Surface> Measuring(const platform::PrinterGeometry&) override {
        return std::make_unique<printing::RecordingSurface>(true);
    }
    std::unique_ptr<printing::Surface> OnPainter(QPainter&, double, double, bool isPrinter) override {
        auto surface = std::make_unique<Recorder>(*this, isPrinter);
        return surface;
    }
    // The operations the last drawing surface recorded, kept after it is gone.
    QVector<printing::RecordedOp> lastOps;

private:
    class Recorder : public printing::RecordingSurface {
    public:
        Recorder(RecordingSurfaceMaker& m, bool isPrinter) : RecordingSurface(isPrinter), maker(m) {}
        ~Recorder() override { maker.lastOps = Ops(); }

    private:
        RecordingSurfaceMaker& maker;
    };
};

} // namespace testsupport
