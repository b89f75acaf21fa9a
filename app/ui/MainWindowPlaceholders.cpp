/*
 * Opens the mail dialog with a callback that writes a project to a given path.
 */
#include "app/ui/MainWindow.h"

#include "app/ui/MailDialog.h"

namespace app {

void MDIForm1::ShowMailDialog() {
    app::ShowMailDialog(*this, [this](project::ProjectData& project, const QString& path) {
        return workspace.WriteRqFile(project, path, true);
    });
}

} // namespace app
