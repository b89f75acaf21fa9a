/*
 * Sizes a document form by its kind when it is made and titles a project's windows from its data.
 */
#include "app/ui/ProjectForms.h"

#include <QMdiSubWindow>

namespace app {
namespace {

// Design sizes of the windows in twips, shown at 15 twips a pixel.
QSize DesignSize(ProjectWindowKind kind) {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return {9270 / 15, 8490 / 15};
    case ProjectWindowKind::Form2:
        return {8535 / 15, 7665 / 15};
    case ProjectWindowKind::Form3:
        return {9495 / 15, 8490 / 15};
    case ProjectWindowKind::Form4:
        break;
    }
    // Form4 breaks out of the switch to here: 8835 / 15 by 7380 / 15 gives 589 by 492 pixels.
    return {8835 / 15, 7380 / 15};
}

} // namespace

ProjectForm::ProjectForm(ProjectWindowKind k, ProjectData& d, QWidget* parent)
    : QWidget(parent), kind(k), data(d) {
    resize(DesignSize(k));
}

void ProjectWindowSet::UpdateCaptions() const {
    // Slot i belongs to kind i + 1; an empty slot is skipped.
    for (int i = 0; i < 4; ++i) {
        if (windows[i])
            windows[i]->setWindowTitle(data->Caption(ProjectWindowKind(i + 1)));
    }
}

} // namespace app
