/*
 * Lets the user edit the program's settings on three tab pages. The constructor builds the pages
 * and buttons, fills the boxes from the context's settings and restores the window's place. Edits
 * stay in the boxes until the save button gathers them into one value set, which is checked and
 * stored as a whole; a refusal keeps the dialog open. The logo and the reset take effect at once,
 * outside that path, so cancelling does not undo them.
 */
#include "app/ui/SettingsDialog.h"

#include "app/AppContext.h"
#include "app/HelpCall.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PictureEditorLaunch.h"
#include "app/ui/WindowPositions.h"
#include "lists/ui/InputHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

using platform::MsgButtons;
using platform::MsgIcon;

const QString Form8::DesignerCaption = QStringLiteral("Asetukset");

namespace {

// The order is fixed: caption k labels Text1[k], which shows and stores defaults[k].
const QString DefaultCaptions[5] = {
    QStringLiteral("Rahayksikkö uusille luetteloille"),
    QStringLiteral("Yhteiskustannusprosentti uusille kustannusarvioille (%)"),
    QStringLiteral("Arvonlisäveroprosentti uusille kustannusarvioille (%)"),
    QStringLiteral("Yksikköhintojen indeksi uusille luetteloille"),
    QStringLiteral("Kustannusindeksin perusvuosi (i = 100) uusille luetteloille")};

QPushButton* NewButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    // Enter in a box never presses a button of this dialog; it moves on in the blank-row boxes only.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The pages come first because they make three of the buttons; the loop that connects them runs
// over the whole button array and needs each one to exist. ShowSettings likewise needs the boxes
// of all the pages.
Form8::Form8(AppContext& context, QWidget* parent) : QDialog(parent), ctx(context) {
    setWindowTitle(DesignerCaption);
    setModal(true);
    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(CreateGeneralPage(), QStringLiteral("Yleiset"));
    SSTab1->addTab(CreateFormattingPage(), QStringLiteral("Automaattinen muotoilu"));
    SSTab1->addTab(CreateOfficePage(), QStringLiteral("Yrityksen tiedot"));

    Command1[SaveAndClose] = NewButton(QStringLiteral("Tallenna ja sulje"), this);
    Command1[Cancel] = NewButton(QStringLiteral("Peruuta"), this);
    Command1[Help] = NewButton(QStringLiteral("Ohjeet"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i : {SaveAndClose, Cancel, Help})
        buttons->addWidget(Command1[i]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    for (int i = 0; i < ButtonCount; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Form8_Command1_Click(i); });

    ShowSettings();
    GetWinPos(ctx.settings, SlotSettingsDialog, *this);
}

// Rows are counted as they are filled: 0 to 4 the defaults, 5 the font, 6 the logo, 7 and 8 the
// ticks, 9 an empty row that takes the spare height, and 10 the reset button, which is thereby
// pushed to the bottom.
QWidget* Form8::CreateGeneralPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (int k = 0; k < 5; ++k, ++row) {
        Text1[k] = new QLineEdit(page);
        auto* label = new QLabel(DefaultCaptions[k], page);
        label->setBuddy(Text1[k]);
        grid->addWidget(label, row, 0);
        grid->addWidget(Text1[k], row, 1, 1, 2);
    }

    Combo1 = lists::NewEditableComboBox(page);
    // Off until the change button has loaded the font names. The text shown is still read when
    // saving, so an untouched font is stored back as it was.
    Combo1->setEnabled(false);
    Combo1->setMinimumContentsLength(18);
    // Keeps the box at a width of about 18 characters; otherwise a long font name in the list
    // could widen the whole dialog.
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Command1[ChangeFont] = NewButton(QStringLiteral("Vaihda..."), page);
    auto* fontLabel = new QLabel(QStringLiteral("Tulostuskirjasinlaji"), page);
    fontLabel->setBuddy(Combo1);
    grid->addWidget(fontLabel, row, 0);
    grid->addWidget(Combo1, row, 1);
    grid->addWidget(Command1[ChangeFont], row, 2);
    ++row;

    Text1[5] = new QLineEdit(page);
    // The logo changes only through the picture editor.
    Text1[5]->setReadOnly(true);
    Command1[FetchLogo] = NewButton(QStringLiteral("Hae..."), page);
    auto* logoLabel = new QLabel(QStringLiteral("Logotiedosto tulosteisiin"), page);
    logoLabel->setBuddy(Text1[5]);
    grid->addWidget(logoLabel, row, 0);
    grid->addWidget(Text1[5], row, 1);
    grid->addWidget(Command1[FetchLogo], row, 2);
    ++row;

    Check1[1] = new QCheckBox(QStringLiteral("Tulosta logo"), page);
    grid->addWidget(Check1[1], row++, 0, 1, 3);
    Check1[2] = new QCheckBox(QStringLiteral("Tallenna ohjelman asetukset lopetettaessa"), page);
    grid->addWidget(Check1[2], row++, 0, 1, 3);
    grid->setRowStretch(row++, 1);
    Command1[Reset] = NewButton(QStringLiteral("Palauta ohjelman alkuperäisasetukset"), page);
    grid->addWidget(Command1[Reset], row, 0, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* Form8::CreateFormattingPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    Check2 = new QCheckBox(QStringLiteral("Muotoile luettelot automaattisesti"), page);
    grid->addWidget(Check2, 0, 0, 1, 2);
    for (int k = 0; k < 6; ++k) {
        Text2[k] = new QLineEdit(page);
        Text2[k]->setMaximumWidth(80);
        // The filter gives these six boxes their own handling of focus and Enter.
        Text2[k]->installEventFilter(this);
        auto* label = new QLabel(BlankLinesCaptions[k], page);
        label->setBuddy(Text2[k]);
        // Row 0 holds the tick box, so box k sits in row k + 1: the six boxes fill rows 1 to 6 and
        // row 7 takes the spare height.
        grid->addWidget(label, k + 1, 0);
        grid->addWidget(Text2[k], k + 1, 1);
    }
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

QWidget* Form8::CreateOfficePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    Text3 = new QPlainTextEdit(page);
    // Tab moves on to the next control instead of putting a tab character into the office text.
    Text3->setTabChangesFocus(true);
    auto* label = new QLabel(QStringLiteral("Yrityksen nimi ja yhteystiedot (maks. 4  riviä)"), page);
    label->setBuddy(Text3);
    layout->addWidget(label);
    layout->addWidget(Text3);
    return page;
}

void Form8::ShowSettings() {
    setWindowTitle(ApplicationName + QStringLiteral(" - ") + DesignerCaption);
    const SettingsFormValues v = app::ShowSettings(ctx.settings);
    for (int k = 0; k < 5; ++k)
        lists::SetTextShowingStart(*Text1[k], v.defaults[k]);
    lists::SetTextShowingStart(*Text1[5], v.logoFile);
    // The box may be too narrow for the file name, so the tooltip gives it whole.
    Text1[5]->setToolTip(v.logoFile);
    lists::SetEditTextShowingStart(*Combo1, v.printerFont);
    Check1[1]->setChecked(v.printLogo);
    Check1[2]->setChecked(v.saveSettingsOnExit);
    // The box is still clear when the constructor calls this, so only the ticked case needs
    // setting.
    if (v.autoFormat)
        Check2->setChecked(true);
    for (int k = 0; k < 6; ++k)
        Text2[k]->setText(v.blankLines[k]);
    Text3->setPlainText(v.officeText);
}

// Returns true only when the settings were taken. The logo file is not gathered here: its box is
// read-only, and the picture editor deals with it.
bool Form8::StoreSettings() {
    SettingsFormValues v;
    for (int k = 0; k < 5; ++k)
        v.defaults[k] = Text1[k]->text();
    v.printerFont = Combo1->currentText();
    v.printLogo = Check1[1]->isChecked();
    v.saveSettingsOnExit = Check1[2]->isChecked();
    v.autoFormat = Check2->checkState() != Qt::Unchecked;
    for (int k = 0; k < 6; ++k)
        v.blankLines[k] = Text2[k]->text();
    v.officeText = Text3->toPlainText();
    QString error;
    // Stays at -1 when the refusal concerns none of the blank-row boxes; then only the message is
    // shown. Otherwise it is the index into Text2.
    int refused = -1;
    if (app::StoreSettings(v, ctx.settings, &error, &refused))
        return true;
    ctx.Messages().Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
    if (refused >= 0) {
        // Tab 1 is the formatting page that holds the blank-row boxes. It is brought to front
        // first so that the user sees the refused box with its text selected, ready to be
        // overtyped.
        SSTab1->setCurrentIndex(1);
        Text2[refused]->setFocus();
        Text2[refused]->selectAll();
    }
    return false;
}

void Form8::Form8_Command1_Click(int index) {
    switch (index) {
    case SaveAndClose:
        // A refused value leaves the dialog open with everything the user typed.
        if (StoreSettings())
            accept();
        break;
    case Cancel:
        reject();
        break;
    case Help:
        OrivekHelp(ctx, platform::HelpContext::Settings);
        break;
    case ChangeFont: {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Emptied first so that a second press does not list each font twice.
        Combo1->clear();
        // Printing draws with the fonts the desktop has, so these are the printer's fonts.
        Combo1->addItems(QFontDatabase::families());
        Combo1->setEnabled(true);
        // Adding names to an empty combo box makes the first one current, so the font in the
        // settings is written back over it; without this, saving would change the font to the
        // first in the list.
        Combo1->setEditText(ctx.settings.PrinterFont);
        // Works only after the box was enabled, as a disabled widget cannot take the focus.
        Combo1->setFocus();
        if (Combo1->lineEdit())
            Combo1->lineEdit()->selectAll();
        QApplication::restoreOverrideCursor();
        break;
    }
    case FetchLogo:
        // A new logo shows in the main window's toolbar at once.
        ShowPictureEditor(ctx, 1, nullptr, this, [this] {
            // The cast gives null when the dialog's parent is not the main window, and the logo is
            // then not redrawn from here.
            if (auto* main = qobject_cast<MDIForm1*>(parentWidget()))
                main->ShowLogo();
        });
        // Read again from the settings whatever the editor returned, so the box shows the file now
        // in use.
        lists::SetTextShowingStart(*Text1[5], ctx.settings.LogoFile);
        Text1[5]->setToolTip(ctx.settings.LogoFile);
        break;
    case Reset:
        // Works on the store and leaves the other boxes as they are. The cleared tick reaches the
        // settings only if the dialog is then saved.
        if (ResetProgramSettings(ctx.Store())) {
            Check1[2]->setChecked(false);
            ctx.Messages().Show(ResetDoneText, MsgButtons::Ok, MsgIcon::Information);
        }
        break;
    default:
        break;
    }
}

// Both accept and reject end here, so the window's place is kept after cancelling too. It is taken
// before the base class hides the dialog.
void Form8::done(int result) {
    UpdateWinPosTable(ctx.settings, SlotSettingsDialog, *this);
    QDialog::done(result);
}

bool Form8::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Other watched objects, and line edits outside Text2, go straight to the base class.
    if (box && std::find(Text2.begin(), Text2.end(), box) != Text2.end()) {
        if (event->type() == QEvent::FocusIn) {
            // Not swallowed: the event goes on below, so the box still does its own focus
            // handling.
            lists::MakeSelection(*box);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return is the main key and Enter the one on the number pad; both count. Returning
            // true ends the event here, so neither the box nor the dialog sees the key.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                lists::ReturnControl(*box, 13);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowSettingsDialog(MDIForm1& window) {
    // The window is passed as parent, which is what lets the logo button find it and redraw the
    // logo while the dialog is still open. exec returns only once the dialog has closed.
    Form8 dialog(window.Context(), &window);
    dialog.exec();
    // "Hae..." may have changed the logo, also when the dialog was cancelled.
    window.ShowLogo();
}

} // namespace app
