#pragma once
// The settings dialog: the defaults of new projects, the print font and logo, the company text, the
// blank rows of automatic formatting, saving the settings at exit, and the reset of the settings store.

#include "app/SettingsForm.h"

#include <QDialog>
#include <QVector>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace app {

class AppContext;
class MDIForm1;

class Form8 : public QDialog {
    Q_OBJECT
public:
    explicit Form8(AppContext& context, QWidget* parent = nullptr);

    void ShowSettings();
    // False, with the refusal shown and its box focused, when a blank-row count is refused.
    bool StoreSettings();
    void Form8_Command1_Click(int index);

    enum Button {
        SaveAndClose = 0,
        Cancel = 1,
        Help = 2,
        ChangeFont = 3,
        FetchLogo = 4,
        Reset = 5,
        ButtonCount
    };

    QTabWidget* SSTab1;
    std::array<QLineEdit*, 6> Text1{};
    QComboBox* Combo1;
    std::array<QCheckBox*, 3> Check1{}; // 1 "Tulosta logo", 2 "Tallenna ohjelman asetukset lopetettaessa"
    QCheckBox* Check2;
    std::array<QLineEdit*, 6> Text2{};
    QPlainTextEdit* Text3;
    std::array<QPushButton*, ButtonCount> Command1{};

    static const QString DesignerCaption;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateGeneralPage();
    QWidget* CreateFormattingPage();
    QWidget* CreateOfficePage();

    AppContext& ctx;
};

// Shows the settings dialog modally over the main window; the logo shown there follows the settings.
void ShowSettingsDialog(MDIForm1& window);

} // namespace app
