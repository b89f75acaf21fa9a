#pragma once
// Form11, the print selection: the documents of the active project to print, the work phases of four
// quality documents, and the print run, printer set-up and preview started from here.

#include "printing/PrintRun.h"
#include "printing/PrintSelection.h"

#include "printing/ui/PrintWindowEnv.h"

#include <QDialog>
#include <QVector>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace lists {
class ListView;
}

namespace printing {

struct PrintSelectionHooks {
    // The heading index on the requirement list: the chosen heading's "Rivi" key, "-1" for none.
    std::function<QString()> chooseWorkPhase;
    // Limits document `kind` to the work phase of the heading `key` in the run's work phases; false
    // leaves no limit. Empty: ChooseWorkPhaseCaption.
    std::function<bool(const lists::ListView& requirements, int kind, const QString& key, PrintRun& run)>
        parseQualityCaption;
    // Shows the preview modally; empty: Form12.
    std::function<void(PrintRun& run, QString& tag)> showPreview;
};

class Form11 : public QDialog {
    Q_OBJECT
public:
    Form11(PrintWindowEnv env, project::ProjectData& project, const PrintRunServices& services,
           const PrintSettings& settings, PrintSelectionHooks hooks = {}, QWidget* parent = nullptr);
    ~Form11() override;

    void UpdateButtonStates();
    void StorePrintSelection();

    // The buttons' commands, by the index of Command1.
    void Command1_Click(int index);
    // The user clicks box k.
    void Check1_Click(int kind);

    PrintRun& Run() { return *run; }
    PrintSelection& Selection() { return *selection; }

    // The preview's print request ("Print").
    QString Tag;

    QVector<QGroupBox*> Frame1;
    QVector<QCheckBox*> Check1;
    QVector<QPushButton*> Command1;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel = nullptr;

private:
    void BuildLayout();
    // Shows the selection's state in the boxes and buttons.
    void ShowSelection();
    void Print();
    void Preview();
    void ChooseWorkPhase(int kind);

    PrintWindowEnv env;
    project::ProjectData& project;
    PrintSelectionHooks hooks;
    std::unique_ptr<PrintRun> run;
    std::unique_ptr<PrintSelection> selection;
    bool paginating = false;
};

} // namespace printing
