#pragma once
// The splash window shown during start-up with its progress bar.

#include "app/VersionInfo.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QProgressBar;

namespace app {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    void SetProgress(int value);
    // Every value start-up gave the progress bar, in order.
    bool ClosedEarly() const { return closedEarly; }

    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QLabel* Label1;
    QProgressBar* ProgressBar1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool closedEarly = false;
};

// "Ohjelmakäännös " and the program's major, minor and revision.
QString VersionText();

} // namespace app
