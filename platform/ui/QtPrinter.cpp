#include "platform/ui/QtPrinter.h"

#include "platform/ui/PrinterGeometryOfPrinter.h"
#include "platform/ui/PrinterSetupDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

class QtPrintJob : public PrintJob {
public:
    QtPrintJob(QPrinter& device, bool toPdf) : printer(device), pdf(toPdf) {}
    ~QtPrintJob() override {
        if (painter.isActive())
            Abort();
    }

    QPainter* Begin(QString* error) override {
        UsePrintableArea(printer);
        if (pdf && printer.outputFileName().isEmpty()) {
            if (error)
                *error = QStringLiteral("PDF-tiedostoa ei ole valittu.");
            return nullptr;
        }
        if (!painter.begin(&printer)) {
            if (error)
                *error =
                    pdf ? QStringLiteral("Tiedostoon \"%1\" ei voi kirjoittaa.")
                              .arg(QFileInfo(printer.outputFileName()).fileName())
                        : QStringLiteral("Kirjoitin \"%1\" ei ole käytettävissä.").arg(printer.printerName());
            return nullptr;
        }
        begun = true;
        return &painter;
    }
    double DotsPerInchX() const override { return printer.logicalDpiX(); }
    double DotsPerInchY() const override { return printer.logicalDpiY(); }

    bool NewPage() override { return painter.isActive() && printer.newPage(); }

    bool End(QString* error) override {
        const bool ended = painter.isActive() && painter.end();
        bool ok = ended && printer.printerState() != QPrinter::Error;
        if (ok && pdf) {
            const QFileInfo file(printer.outputFileName());
            ok = file.exists() && file.size() > 0;
        }
        if (!ok) {
            if (error)
                *error = pdf ? QStringLiteral("Tiedostoa \"%1\" ei voitu kirjoittaa loppuun.")
                                   .arg(QFileInfo(printer.outputFileName()).fileName())
                             : QStringLiteral("Kirjoitin ei ottanut tulostetta vastaan.");
            Abort();
        }
        return ok;
    }

    void Abort() override {
        if (!pdf)
            printer.abort();
        if (painter.isActive())
            painter.end();
        // A half-written PDF is no document; only the file this job began is removed.
        if (pdf && begun && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        begun = false;
    }

private:
    QPrinter& printer;
    bool pdf;
    bool begun = false;
    QPainter painter;
};

double MillimetresToTwips(double mm) {
    return mm * TwipsPerInch / 25.4;
}

} // namespace

QtPrinter::QtPrinter(QObject* parent, bool forcePdf) : QObject(parent), pdfOnly(forcePdf) {}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::Device() {
    if (!printer) {
        // Made at first use on the system's default printer; from then on it keeps the user's choice.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!HasPrinter()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setPageSize(QPageSize(QPageSize::A4));
        }
        UsePrintableArea(*printer);
    }
    return *printer;
}

bool QtPrinter::HasPrinter() {
    return !pdfOnly && !QPrinterInfo::availablePrinters().isEmpty();
}

PrinterGeometry QtPrinter::Geometry() {
    QPrinter& p = Device();
    UsePrintableArea(p);
    return GeometryOf(p);
}

PrinterState QtPrinter::State() {
    QPrinter& p = Device();
    const QPageLayout layout = p.pageLayout();
    PrinterState state;
    state.deviceName = p.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : p.printerName();
    state.landscape = layout.orientation() == QPageLayout::Landscape;
    state.paperSize = int(layout.pageSize().id());
    const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
    const QMarginsF border = layout.minimumMargins();
    state.printableArea = QRectF(MillimetresToTwips(border.left()), MillimetresToTwips(border.top()),
                                 MillimetresToTwips(sheet.width() - border.left() - border.right()),
                                 MillimetresToTwips(sheet.height() - border.top() - border.bottom()));
    return state;
}

void QtPrinter::SetPdfOutput(const QString& path) {
    QPrinter& p = Device();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(path);
}

std::unique_ptr<PrintJob> QtPrinter::StartJob() {
    QPrinter& p = Device();
    return std::make_unique<QtPrintJob>(p, p.outputFormat() == QPrinter::PdfFormat);
}

bool QtPrinter::PrintDialog() {
    QPrintDialog dialog(&Device(), dialogParent);
    // Pages are chosen in the print selection; the dialog keeps the printer, paper, orientation and
    // copies.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    UsePrintableArea(Device());
    return accepted;
}

bool QtPrinter::PageSetup() {
    PrinterSetupDialog dialog(Device(), HasPrinter() ? QPrinterInfo::availablePrinterNames() : QStringList(),
                              dialogParent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    UsePrintableArea(Device());
    return accepted;
}

} // namespace platform
