#pragma once
// The printer set-up: the printer, the paper, the orientation and the number of copies, and nothing
// else. The pages are laid out on the printer's printable area, so margins would change nothing and
// are not offered.

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;
class QSpinBox;

namespace platform {

class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the printer's settings; accepting writes the chosen ones back into it. printerNames are the
    // installed printers; with none the printer writes PDF files and only the paper and orientation
    // can be chosen.
    PrinterSetupDialog(QPrinter& printer, const QStringList& printerNames, QWidget* parent = nullptr);

    QComboBox* PrinterBox() const { return printerBox; }
    QComboBox* PaperBox() const { return paperBox; }
    QRadioButton* Portrait() const { return portrait; }
    QRadioButton* Landscape() const { return landscape; }
    QSpinBox* Copies() const { return copies; }

    void accept() override;

private:
    // The paper sizes of the chosen printer, the current one kept chosen when it has it.
    void FillPapers();

    QPrinter& printer;
    bool toPdf;
    QComboBox* printerBox;
    QComboBox* paperBox;
    QRadioButton* portrait;
    QRadioButton* landscape;
    QSpinBox* copies;
};

} // namespace platform
