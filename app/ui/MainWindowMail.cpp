#include "app/ui/MainWindow.h"

// The e-mail command of the main window: the dialog gets a copy of the active project written for mail.

#include "app/ui/MailDialog.h"

namespace app {

void MDIForm1::ShowMailDialog() {
    app::ShowMailDialog(*this, [this](project::ProjectData& project, const QString& path) {
        return workspace.WriteRqFile(project, path, true);
    });
}

} // namespace app
