#pragma once
// The application's one QPrinter (high resolution), made on the system's default printer at first use
// and then keeping the user's choice: Qt can't change the system's default printer, so the choice
// lives in this printer for the rest of the run. With no printer installed it prints to PDF.

#include "platform/Printer.h"

#include <QObject>

#include <memory>

class QPrinter;
class QWidget;

namespace platform {

class QtPrinter : public QObject, public Printer, public PrintDialogs {
    Q_OBJECT
public:
    // forcePdf: behave as if no printer were installed.
    explicit QtPrinter(QObject* parent = nullptr, bool forcePdf = false);
    ~QtPrinter() override;

    bool HasPrinter() override;
    PrinterGeometry Geometry() override;
    PrinterState State() override;
    void SetPdfOutput(const QString& path) override;
    std::unique_ptr<PrintJob> StartJob() override;

    bool PrintDialog() override;
    bool PageSetup() override;

    // The parent of the dialogs.
    void SetDialogParent(QWidget* parent) { dialogParent = parent; }
    QPrinter& Device();

private:
    std::unique_ptr<QPrinter> printer;
    bool pdfOnly;
    QWidget* dialogParent = nullptr;
};

} // namespace platform
