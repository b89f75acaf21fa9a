/*
 * Lets the user change a QPrinter's device, paper, orientation and copy count. The constructor
 * reads the current settings into the widgets, FillPapers rebuilds the paper list whenever another
 * printer is picked, and accept writes the widgets back. Until accept runs the QPrinter is
 * untouched, so cancelling needs no undo. The paper box stores page-size ids as item data, and
 * these ids link FillPapers to accept.
 */
#include "platform/ui/PrinterSetupDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace platform {

namespace {

// What a PDF file, or a printer that names no sizes, is offered.
const QList<QPageSize::PageSizeId> CommonSizes = {QPageSize::A3, QPageSize::A4,     QPageSize::A5,
                                                  QPageSize::B5, QPageSize::Letter, QPageSize::Legal};

} // namespace

// PDF mode is settled here for the dialog's lifetime: it holds when the printer already writes
// PDF, even if printers are installed, or when no names are given.
PrinterSetupDialog::PrinterSetupDialog(QPrinter& p, const QStringList& printerNames, QWidget* parent)
    : QDialog(parent), printer(p), toPdf(p.outputFormat() == QPrinter::PdfFormat || printerNames.isEmpty()) {
    setWindowTitle(QStringLiteral("Kirjoittimen asetukset"));

    auto* printerGroup = new QGroupBox(QStringLiteral("Kirjoitin"), this);
    printerBox = new QComboBox(printerGroup);
    if (toPdf) {
        printerBox->addItem(QStringLiteral("PDF-tiedosto"));
        printerBox->setEnabled(false);
    } else {
        printerBox->addItems(printerNames);
        // indexOf gives -1 for a name that is not in the list; max turns it into 0, so the first
        // printer is shown and accepting switches to it.
        printerBox->setCurrentIndex(std::max(0, int(printerNames.indexOf(printer.printerName()))));
    }
    auto* printerForm = new QFormLayout(printerGroup);
    printerForm->addRow(QStringLiteral("&Nimi:"), printerBox);

    auto* paperGroup = new QGroupBox(QStringLiteral("Paperi"), this);
    paperBox = new QComboBox(paperGroup);
    copies = new QSpinBox(paperGroup);
    copies->setRange(1, 999);
    copies->setValue(std::max(1, printer.copyCount()));
    // A PDF file is one copy, however many are asked for.
    copies->setEnabled(!toPdf);
    auto* paperForm = new QFormLayout(paperGroup);
    paperForm->addRow(QStringLiteral("&Koko:"), paperBox);
    paperForm->addRow(QStringLiteral("K&opioita:"), copies);

    auto* orientationGroup = new QGroupBox(QStringLiteral("Suunta"), this);
    // Sharing orientationGroup as parent makes the two buttons exclude each other, so accept needs
    // to look at just one of them.
    portrait = new QRadioButton(QStringLiteral("&Pysty"), orientationGroup);
    landscape = new QRadioButton(QStringLiteral("&Vaaka"), orientationGroup);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    auto* orientationLayout = new QVBoxLayout(orientationGroup);
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(landscape);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Peruuta"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* lower = new QHBoxLayout;
    lower->addWidget(paperGroup, 1);
    lower->addWidget(orientationGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addLayout(lower);
    layout->addWidget(buttons);

    // The first fill is called directly, and the signal is connected after it, so setting up
    // printerBox above does not trigger a fill while paperBox is still missing.
    FillPapers();
    connect(printerBox, &QComboBox::currentIndexChanged, this, [this] { FillPapers(); });
}

void PrinterSetupDialog::FillPapers() {
    // Must be read before the box is cleared below. An empty box means the first fill, which
    // starts from the printer's own paper; later fills start from the user's current choice.
    const QPageSize wanted = paperBox->count() > 0
                                 ? QPageSize(QPageSize::PageSizeId(paperBox->currentData().toInt()))
                                 : printer.pageLayout().pageSize();
    QList<QPageSize> sizes;
    if (!toPdf)
        sizes = QPrinterInfo::printerInfo(printerBox->currentText()).supportedPageSizes();
    if (sizes.isEmpty()) {
        for (QPageSize::PageSizeId id : CommonSizes)
            sizes.append(QPageSize(id));
    }
    paperBox->clear();
    for (const QPageSize& size : sizes) {
        // A size is rebuilt from its id alone, so Custom, whose id carries no dimensions, is left
        // out, and a second size with the same id is skipped.
        if (size.id() != QPageSize::Custom && paperBox->findData(int(size.id())) < 0)
            paperBox->addItem(size.name(), int(size.id()));
    }
    // If the new printer lacks the wanted size, its first size is chosen and the old wish is
    // forgotten: going from A4 to a printer without it and back does not restore A4.
    const int current = paperBox->findData(int(wanted.id()));
    paperBox->setCurrentIndex(current >= 0 ? current : 0);
}

// The device is changed first, so that paper, orientation and copies are applied to the newly
// chosen printer.
void PrinterSetupDialog::accept() {
    if (!toPdf && printerBox->currentText() != printer.printerName())
        printer.setPrinterName(printerBox->currentText());
    // The index is -1 when the list is empty, for instance when a printer reports nothing but
    // custom sizes; the paper then stays as it was.
    if (paperBox->currentIndex() >= 0)
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paperBox->currentData().toInt())));
    printer.setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!toPdf)
        printer.setCopyCount(copies->value());
    QDialog::accept();
}

} // namespace platform
