#include "app/ui/Splash.h"

#include "app/ui/ToolbarIcons.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace app {

// Reads the version when called, and the splash label keeps the text it got in the constructor, so
// the application version must be set before the splash is built.
QString VersionText() {
    return BuildVersionText(QCoreApplication::applicationVersion());
}

frmSplash::frmSplash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setModal(false);
    // 4680 x 3270 twips at 15 twips a pixel.
    setFixedSize(312, 218);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    // Without margins the box frame runs along the very edge of the window, standing in for the
    // missing system frame.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    auto* imgLogo = new QLabel(frame);
    imgLogo->setPixmap(ToolbarIcon(QStringLiteral("Bridge")).pixmap(48, 48));
    imgLogo->setAlignment(Qt::AlignCenter);
    lblProductName = new QLabel(ProductTitle, frame);
    QFont titleFont = lblProductName->font();
    titleFont.setPointSize(titleFont.pointSize() + 8);
    titleFont.setBold(true);
    lblProductName->setFont(titleFont);
    lblProductName->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(VersionText(), frame);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblCopyright = new QLabel(LegalCopyright, frame);
    lblCopyright->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral("Lataa perusluetteloita..."), frame);
    ProgressBar1 = new QProgressBar(frame);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(13);
    layout->addWidget(imgLogo);
    layout->addWidget(lblProductName);
    layout->addWidget(lblVersion);
    layout->addWidget(lblCopyright);
    layout->addStretch();
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
}

// QProgressBar ignores a value outside its range of 0 to 100, so the bar then stays where it was.
void frmSplash::SetProgress(int value) {
    ProgressBar1->setValue(value);
}

// QDialog's own handler is not called, so every key closes the window, not just Escape. The flag
// is set first, so code that runs during close() already sees it.
void frmSplash::keyPressEvent(QKeyEvent*) {
    closedEarly = true;
    close();
}

void frmSplash::mousePressEvent(QMouseEvent*) {
    closedEarly = true;
    close();
}

} // namespace app
