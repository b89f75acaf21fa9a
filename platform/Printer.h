#pragma once
// The application's printer as a service: its sheet and the settings the page layout depends on, the
// print dialog and page set-up on it, and print jobs that draw through a QPainter. With no printer
// installed it writes PDF files. Tests answer with scripted doubles.

#include "platform/PrinterGeometry.h"

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

namespace platform {

// The printer's settings that decide the page layout: a change of any of them repaginates.
struct PrinterState {
    QString deviceName;
    bool landscape = false;
    int paperSize = 0;    // QPageSize::PageSizeId
    QRectF printableArea; // twips on the sheet
    bool operator==(const PrinterState&) const = default;
};

// One print job on the printer. Begin opens it; every drawing goes through the painter it gives.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // The painter on the job's first sheet; nullptr with the reason in error when the job can't begin.
    virtual QPainter* Begin(QString* error) = 0;
    virtual double DotsPerInchX() const = 0;
    virtual double DotsPerInchY() const = 0;
    // The next sheet; false when the printer refused it.
    virtual bool NewPage() = 0;
    // Ends the job and sends it; false with the reason when it could not be completed.
    virtual bool End(QString* error) = 0;
    // Discards an unfinished job, a partial PDF file included.
    virtual void Abort() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // A printer is installed; without one jobs go to the PDF file set by SetPdfOutput.
    virtual bool HasPrinter() = 0;
    virtual PrinterGeometry Geometry() = 0;
    virtual PrinterState State() = 0;
    // The PDF file of the next job (no printer installed).
    virtual void SetPdfOutput(const QString& path) = 0;
    virtual std::unique_ptr<PrintJob> StartJob() = 0;
};

// The platform's print dialog (printer, orientation, paper, copies; no page range, selection, current
// page or printing to a file) and page set-up, both on the application's printer.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // False when the user cancelled; the printer keeps what was chosen otherwise.
    virtual bool PrintDialog() = 0;
    virtual bool PageSetup() = 0;
};

} // namespace platform
