#pragma once
// The e-mail dialog: a copy of the active project and chosen attachment files, handed to the user's
// mail program, where the user completes and sends the message.

#include "app/Mail.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace app {

class AppContext;
class MDIForm1;

class Dialog2 : public QDialog {
    Q_OBJECT
public:
    // active: the active project, or nullptr; writeCopy writes its temporary copy.
    Dialog2(AppContext& context, project::ProjectData* active, MailCopyWriter writeCopy,
            QWidget* parent = nullptr);

    void Dialog2_Check1_Click(int index);
    void Dialog2_Command1_Click(int index);

    enum Box { SendProject = 0, SendAttachments = 1 };
    enum Button { Send = 0, Close = 1, Help = 2, AddFile = 3, RemoveFile = 4, ButtonCount };

    std::array<QCheckBox*, 2> Check1{};
    QGroupBox* Frame1;
    QListWidget* List1;
    std::array<QPushButton*, ButtonCount> Command1{};

    // The list's paths in order.
    QStringList ListedFiles() const;

private:
    void Dialog2_Form_Load();
    void SendMessage();

    AppContext& ctx;
    project::ProjectData* active;
    MailCopyWriter writeCopy;
};

// Shows the e-mail dialog modally for the main window's active project. writeCopy writes the
// project's temporary copy: the project file writer in mail mode.
void ShowMailDialog(MDIForm1& window, const MailCopyWriter& writeCopy);

} // namespace app
