#pragma once
// The About box: the program's title, build version, legal notice and makers.

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace app {

class Dialog1 : public QDialog {
    Q_OBJECT
public:
    explicit Dialog1(QWidget* parent = nullptr);

    // Label1(0) to Label1(8); Label1(6) is not used.
    std::array<QLabel*, 9> Label1{};
    std::array<QGroupBox*, 2> Frame1{};
    QPushButton* Command1;

private:
    void Dialog1_Form_Load();
};

// Shows the About box modally.
void ShowAboutBox(QWidget* parent);

} // namespace app
