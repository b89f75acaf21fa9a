/*
 * Lets the user choose whether to mail the active project, a list of attachments or both, and
 * passes the choice to SendProjectMail. The list widget itself holds the attachment names: loading
 * fills it, the add and remove buttons change it, and sending reads it back. The two check boxes
 * govern which controls are enabled. The result of sending decides whether the dialog closes or
 * stays open for another try.
 */
#include "app/ui/MailDialog.h"

#include "app/AppContext.h"
#include "app/HelpCall.h"
#include "app/VersionInfo.h"
#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

using platform::MsgButtons;
using platform::MsgIcon;

Dialog2::Dialog2(AppContext& context, project::ProjectData* activeProject, MailCopyWriter writer,
                 QWidget* parent)
    : QDialog(parent), ctx(context), active(activeProject), writeCopy(std::move(writer)) {
    setWindowTitle(QStringLiteral("Lähetys sähköpoistilla"));
    setModal(true);

    Check1[SendProject] = new QCheckBox(QStringLiteral("Lähetä aktiivinen &ORIVEK 2006 tiedosto"), this);
    Check1[SendProject]->setChecked(true);
    Check1[SendAttachments] = new QCheckBox(QStringLiteral("L&ähetä liitetiedostot"), this);

    Frame1 = new QGroupBox(QStringLiteral("Liitetiedostot"), this);
    List1 = new QListWidget(Frame1);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setMinimumSize(380, 120);
    Command1[AddFile] = new QPushButton(QStringLiteral("L&isää tiedosto"), Frame1);
    Command1[RemoveFile] = new QPushButton(QStringLiteral("&Poista tiedosto"), Frame1);
    auto* frameButtons = new QVBoxLayout;
    frameButtons->addWidget(Command1[AddFile]);
    frameButtons->addWidget(Command1[RemoveFile]);
    frameButtons->addStretch();
    auto* frameLayout = new QHBoxLayout(Frame1);
    frameLayout->addWidget(List1, 1);
    frameLayout->addLayout(frameButtons);
    // Matches the unticked attachments box by hand, since its handler isn't connected yet.
    // Disabling the frame also disables the list and buttons inside it.
    Frame1->setEnabled(false);

    Command1[Send] = new QPushButton(QStringLiteral("&Lähetä..."), this);
    Command1[Close] = new QPushButton(QStringLiteral("Sulje / peruuta"), this);
    Command1[Help] = new QPushButton(QStringLiteral("&Ohjeet"), this);
    auto* buttons = new QVBoxLayout;
    for (int i : {Send, Close, Help})
        buttons->addWidget(Command1[i]);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(Check1[SendProject]);
    left->addWidget(Check1[SendAttachments]);
    left->addWidget(Frame1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // Tab order: the choices, the attachments, then the dialog's buttons.
    setTabOrder(Check1[SendProject], Check1[SendAttachments]);
    // Each call puts its second widget right after its first, so the pairs must follow one another
    // in this order to form a single chain.
    setTabOrder(Check1[SendAttachments], List1);
    setTabOrder(List1, Command1[AddFile]);
    setTabOrder(Command1[AddFile], Command1[RemoveFile]);
    setTabOrder(Command1[RemoveFile], Command1[Send]);
    setTabOrder(Command1[Send], Command1[Close]);
    setTabOrder(Command1[Close], Command1[Help]);

    // Connected only after the controls exist. Ticking the project box above would otherwise run
    // the handler, which uses the send button, before that button was made.
    for (int i = 0; i < int(Check1.size()); ++i)
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { Dialog2_Check1_Click(i); });
    for (int i = 0; i < ButtonCount; ++i) {
        // Enter sends only when the send button has the focus.
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Dialog2_Command1_Click(i); });
    }

    Dialog2_Form_Load();
}

void Dialog2::Dialog2_Form_Load() {
    // Replaces the short title given in the constructor.
    setWindowTitle(ProductTitle + QStringLiteral(" (tietojen lähettäminen sähköpostilla)"));
    List1->clear();
    List1->addItems(PopulateFiles(active));
}

// Returns the item texts in their shown order, whether or not they are selected.
QStringList Dialog2::ListedFiles() const {
    QStringList files;
    for (int i = 0; i < List1->count(); ++i)
        files.append(List1->item(i)->text());
    return files;
}

// Unticking the attachments disables their controls but keeps the listed names for when the box is
// ticked again. Sending needs at least one ticked box, so with both off the send button is
// disabled.
void Dialog2::Dialog2_Check1_Click(int index) {
    if (index == SendAttachments) {
        const bool on = Check1[SendAttachments]->isChecked();
        Frame1->setEnabled(on);
        List1->setEnabled(on);
        Command1[AddFile]->setEnabled(on);
        Command1[RemoveFile]->setEnabled(on);
    }
    Command1[Send]->setEnabled(Check1[SendProject]->isChecked() || Check1[SendAttachments]->isChecked());
}

void Dialog2::Dialog2_Command1_Click(int index) {
    switch (index) {
    case Send:
        SendMessage();
        break;
    case Close:
        reject();
        break;
    case Help:
        OrivekHelp(ctx, platform::HelpContext::Mail);
        break;
    case AddFile: {
        platform::FileDialogRequest request;
        request.kind = platform::FileDialogRequest::Kind::Open;
        request.filter = QStringLiteral("Kaikki tiedostot (*);;Teksti (*.txt)");
        request.multiSelect = true;
        const std::optional<QStringList> names = ctx.services.fileDialogs->GetFileNames(request);
        // No value means that no files were chosen, and the list stays as it is.
        if (!names)
            break;
        for (const QString& name : *names)
            if (!name.isEmpty())
                List1->addItem(name);
        break;
    }
    case RemoveFile:
        // Runs from the end because removing a row shifts the later ones. With rows 1 and 2
        // selected, going upwards would move row 2 into place 1 and skip it. takeItem hands the
        // item over to the caller, hence the delete.
        for (int i = List1->count() - 1; i >= 0; --i)
            if (List1->item(i)->isSelected())
                delete List1->takeItem(i);
        break;
    default:
        break;
    }
}

// Sends by the current choices and then takes one of three ways: a composed message closes the
// dialog as accepted, a failure shows its reason and closes it as rejected, and any other outcome
// shows the reason and leaves it open.
void Dialog2::SendMessage() {
    MailChoice choice;
    choice.sendProject = Check1[SendProject]->isChecked();
    choice.sendAttachments = Check1[SendAttachments]->isChecked();
    // The names are passed even when the attachments box is unticked; the flag beside them carries
    // that choice.
    choice.listed = ListedFiles();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MailResult result = SendProjectMail(ctx, active, choice, writeCopy);
    // Override cursors stack, so each one set needs one restore. It comes before the message box,
    // which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (result.outcome == MailOutcome::Composed) {
        accept();
        return;
    }
    ctx.Messages().Show(result.reason, MsgButtons::Ok, MsgIcon::Exclamation);
    // A refused attachment keeps the dialog open, so the user can take it off the list.
    if (result.outcome == MailOutcome::Failed)
        reject();
}

// The active project is read once on opening and used until the dialog closes; exec blocks until
// then, so the dialog can live on the stack.
void ShowMailDialog(MDIForm1& window, const MailCopyWriter& writeCopy) {
    Dialog2 dialog(window.Context(), window.Projects().Active(), writeCopy, &window);
    dialog.exec();
}

} // namespace app
