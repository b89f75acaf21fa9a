/*
 * Builds a modal dialog with the program's title, version and legal lines in two frames above an
 * Ok button. The constructor creates and lays out the labels with their fixed texts, then
 * Dialog1_Form_Load fills in the texts that come from the application object and the product
 * constants. The application name and version must therefore be set before the dialog is made, as
 * RunApplication does.
 */
#include "app/ui/AboutBox.h"

#include "app/VersionInfo.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

Dialog1::Dialog1(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tietoja ohjelmasta"));
    setModal(true);
    // 4575 x 3450 twips at 15 twips a pixel; the layout may grow it for larger fonts.
    setMinimumSize(305, 230);

    for (int i = 0; i < int(Frame1.size()); ++i)
        Frame1[i] = new QGroupBox(this);
    // Index 6 stays null, so the loops over the labels name their indexes instead of running from
    // 0 to 8.
    for (int i : {0, 8, 1, 2, 3})
        Label1[i] = new QLabel(Frame1[0]);
    for (int i : {4, 5, 7})
        Label1[i] = new QLabel(Frame1[1]);
    Label1[1]->setText(AboutSubtitle);
    Label1[2]->setText(AboutBridgesLine);
    Label1[4]->setText(AboutCreditsLine);
    Label1[5]->setText(AboutMakerName);
    Label1[8]->setText(QStringLiteral("Ohjelmakäännös "));

    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    Label1[0]->setFont(titleFont);

    auto* upper = new QVBoxLayout(Frame1[0]);
    // The order of this list is the order from top to bottom: the version in 8 stands directly
    // under the title in 0.
    for (int i : {0, 8, 1, 2, 3}) {
        Label1[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setWordWrap(true);
        upper->addWidget(Label1[i]);
    }
    auto* lower = new QVBoxLayout(Frame1[1]);
    for (int i : {4, 5, 7}) {
        Label1[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setWordWrap(true);
        lower->addWidget(Label1[i]);
    }

    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(Command1);
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1[0]);
    layout->addWidget(Frame1[1]);
    layout->addLayout(buttonRow);

    Dialog1_Form_Load();
}

void Dialog1::Dialog1_Form_Load() {
    const QString title = QCoreApplication::applicationName();
    Label1[0]->setText(title.isEmpty() ? ProductTitle : title);
    Label1[8]->setText(BuildVersionText(QCoreApplication::applicationVersion()));
    Label1[3]->setText(LegalCopyright);
    Label1[7]->setText(CompanyName);
}

void ShowAboutBox(QWidget* parent) {
    // exec() returns only when the dialog is closed, so it can live on the stack.
    Dialog1 dialog(parent);
    dialog.exec();
}

} // namespace app
