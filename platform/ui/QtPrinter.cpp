/*
 * Prints through one shared QPrinter, on paper or into a PDF file. Device creates that printer on
 * first use, and geometry, state, dialogs and jobs all work on it, so a choice made in a dialog
 * reaches the next job. A job runs Begin, then drawing and NewPage, then End or Abort. For a PDF,
 * Begin points the printer at a temporary file, End checks it and renames it over the target, and
 * Abort deletes it.
 */
#include "platform/ui/QtPrinter.h"

#include "platform/FileErrors.h"
#include "platform/ui/PrinterGeometryOfPrinter.h"
#include "platform/ui/PrinterSetupDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

class QtPrintJob : public PrintJob {
public:
    QtPrintJob(QPrinter& device, bool toPdf) : printer(device), pdf(toPdf) {}
    // A job dropped between Begin and End counts as aborted, so an early return in the caller
    // leaves no unfinished PDF behind.
    ~QtPrintJob() override {
        if (painter.isActive())
            Abort();
    }

    // The returned painter is a member of the job, so it is valid no longer than the job and must
    // not be deleted by the caller.
    QPainter* Begin(QString* error) override {
        UsePrintableArea(printer);
        if (pdf && printer.outputFileName().isEmpty()) {
            if (error)
                *error = QStringLiteral("PDF-tiedostoa ei ole valittu.");
            return nullptr;
        }
        // A PDF is written beside its target under a name of its own and replaces the target only when
        // it was written whole: a full disk leaves an earlier file of that name as it was.
        if (pdf) {
            target = printer.outputFileName();
            // For "out.pdf" this gives "out.pdf.~" and six random characters, in the same folder
            // so that the later rename stays on one file system. The object just reserves the
            // name: it closes the file at the end of this block, and with auto-remove off the file
            // remains for QPrinter to write.
            QTemporaryFile part(target + QStringLiteral(".~XXXXXX"));
            part.setAutoRemove(false);
            // The private file's owner-only rights would stay with the document it becomes.
            if (part.open() && part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther))
                partPath = part.fileName();
            if (!partPath.isEmpty())
                printer.setOutputFileName(partPath);
        }
        // The order of the tests matters: without a temporary file the painter is not begun, as it
        // would then write straight over the target.
        if ((pdf && partPath.isEmpty()) || !painter.begin(&printer)) {
            RestoreTarget();
            if (error)
                *error =
                    pdf ? QStringLiteral("Tiedostoon \"%1\" ei voi kirjoittaa.")
                              .arg(QFileInfo(target).fileName())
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
        // Ending the painter finishes the document, so it has to come before the checks on the
        // file below.
        const bool ended = painter.isActive() && painter.end();
        bool ok = ended && printer.printerState() != QPrinter::Error;
        QString reason;
        if (ok && pdf) {
            // The printer tells no write error: a PDF written whole ends with its end-of-file marker.
            ok = EndsWithEofMarker(partPath);
            // A missing marker gives no cause by itself; a disk with no bytes left is taken as the
            // explanation and worded like a real ENOSPC error.
            if (!ok && QStorageInfo(QFileInfo(partPath).absolutePath()).bytesAvailable() == 0)
                reason = FileErrorReason(QFileDevice::WriteError, ENOSPC);
            // The C rename replaces an existing target in one step, whereas QFile::rename refuses
            // when the target exists.
            if (ok && std::rename(QFile::encodeName(partPath).constData(),
                                  QFile::encodeName(target).constData()) != 0) {
                reason = FileErrorReason(QFileDevice::RenameError, errno);
                ok = false;
            }
            // The temporary name no longer exists, so a later Abort has nothing to remove and
            // leaves the finished document alone.
            if (ok)
                partPath.clear();
        }
        if (!ok) {
            if (error) {
                *error = pdf ? QStringLiteral("Tiedostoa \"%1\" ei voitu kirjoittaa loppuun.")
                                   .arg(QFileInfo(target).fileName())
                             : QStringLiteral("Kirjoitin ei ottanut tulostetta vastaan.");
                if (!reason.isEmpty())
                    *error += QLatin1Char(' ') + ReasonSentence(reason);
            }
            // Runs after the message is built and removes the temporary file, which is still named
            // in partPath on each failing PDF path.
            Abort();
        }
        RestoreTarget();
        return ok;
    }

    void Abort() override {
        // Cancelled before the painter ends, because ending the painter is what normally completes
        // the print run.
        if (!pdf)
            printer.abort();
        if (painter.isActive())
            painter.end();
        // A half-written PDF is no document; the target keeps what it held.
        if (!partPath.isEmpty())
            QFile::remove(partPath);
        partPath.clear();
        RestoreTarget();
        begun = false;
    }

private:
    // Puts the user's file name back on the shared printer, which would otherwise keep the
    // temporary one for the next job. The target is empty until Begin sets it, so an earlier Abort
    // changes nothing.
    void RestoreTarget() {
        if (pdf && !target.isEmpty())
            printer.setOutputFileName(target);
    }

    // Needs at least the five characters of "%%EOF" and looks at no more than the last 64 bytes: a
    // 10000-byte file is read from 9936, a 20-byte one from its start. Trimming allows for a line
    // end after the marker.
    static bool EndsWithEofMarker(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() < 5)
            return false;
        const qint64 tail = std::min<qint64>(file.size(), 64);
        file.seek(file.size() - tail);
        return file.read(tail).trimmed().endsWith("%%EOF");
    }

    QString target;
    // Non-empty while there is a temporary file for Abort to delete.
    QString partPath;
    // Borrowed from QtPrinter, which must outlive the job.
    QPrinter& printer;
    bool pdf;
    bool begun = false;
    QPainter painter;
};

// An inch is 25.4 mm, so 25.4 gives exactly TwipsPerInch.
double MillimetresToTwips(double mm) {
    return mm * TwipsPerInch / 25.4;
}

} // namespace

QtPrinter::QtPrinter(QObject* parent, bool forcePdf) : QObject(parent), pdfOnly(forcePdf) {}

// Defined here, where QPrinter is a complete type; the header just declares it, and unique_ptr
// needs the full type to delete it.
QtPrinter::~QtPrinter() = default;

// Without a printer the device is set to PDF but gets no file name, so a job's Begin fails until
// SetPdfOutput has supplied one.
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

// The margins are set again on each call, since the smallest possible ones can change with the
// printer, paper or orientation.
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

// The change is made on the shared printer and is not undone when a job ends, so State then
// reports PDF and PageSetup opens in its PDF form.
void QtPrinter::SetPdfOutput(const QString& path) {
    QPrinter& p = Device();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(path);
}

// The output kind is fixed as the job is made, so call SetPdfOutput before this and leave the
// format alone while the job runs.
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
    // Done after a cancelled dialog too, so the painter's origin does not depend on how the dialog
    // was left.
    UsePrintableArea(Device());
    return accepted;
}

bool QtPrinter::PageSetup() {
    // An empty name list puts the dialog in PDF mode, which is how forcePdf takes effect even with
    // printers installed.
    PrinterSetupDialog dialog(Device(), HasPrinter() ? QPrinterInfo::availablePrinterNames() : QStringList(),
                              dialogParent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    UsePrintableArea(Device());
    return accepted;
}

} // namespace platform
