/*
 * Edits one picture in a modal dialog and writes it back when the window closes, not before. The
 * constructor copies the logo or one of the project's card pictures into image1, which the view
 * draws by reference, so a command replaces image1 and asks for a repaint. A change turns
 * pictureKind negative; StorePicture tests that sign and the opener gets it back. Closing passes
 * through done, which stores at most once and skips the store if cancelled was set beforehand.
 */
#include "documents/ui/PictureEditor.h"

#include "documents/PictureExchange.h"
#include "documents/PictureFitting.h"
#include "platform/Messages.h"
#include "platform/Metafile.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "project/ProjectData.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

namespace documents {
namespace {

const QString ProgramCaption = QStringLiteral("ORIVEK 2006");
const QString OpenFilter = QStringLiteral("Metatiedosto (*.wmf *.emf);;Bittigrafiikka (*.bmp *.jpg *.gif)");

bool IsCardKind(int kind) {
    return kind >= 2 && kind <= 7;
}

} // namespace

// Takes the negative kind of a changed picture too: 3 and -3 both give the third suffix. A kind
// outside 1 to 7 gets the bare program caption.
QString PictureEditorCaption(int pictureKind) {
    static const char* const suffixes[] = {
        " (Logotiedosto)",
        " (Ominaistietokortti - sivukuva)",
        " (Ominaistietokortti - poikkileikkaus)",
        " (Omainaistietokortti - logo)",
        " (Panostilakortti - sivukuva)",
        " (Panostilakortti - poikkileikkaus)",
        " (Panostilakortti - merkkikilpi)",
    };
    const int k = std::abs(pictureKind);
    return k >= 1 && k <= 7 ? ProgramCaption + QString::fromUtf8(suffixes[k - 1]) : ProgramCaption;
}

QSizeF PictureView::InnerTwips() const {
    return QSizeF(platform::PixelsToTwips(width()), platform::PixelsToTwips(height()));
}

// The painter is scaled so that one drawing unit is a twip, the unit InnerTwips measures in. Both
// must change together, or the picture is fitted to one size and drawn at another.
void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(1.0 / platform::TwipsPerPixel, 1.0 / platform::TwipsPerPixel);
    PainterPictureTarget target(painter);
    const QSizeF inner = InnerTwips();
    // A picture without a size was reported when it came; painting only draws.
    documents::FitPicture(picture, target, inner.width(), inner.height());
}

Form13::Form13(int kind, project::ProjectData* projectData, PictureEditorEnv environment, QWidget* parent)
    : QDialog(parent), pictureKind(kind), project(projectData), env(std::move(environment)) {
    setObjectName(QStringLiteral("Form13"));
    // Designer size 7680 × 5415 twips.
    resize(platform::TwipsToPixels(7680), platform::TwipsToPixels(5415));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* menuBar = new QMenuBar(this);
    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("&Tiedosto"));
    openAction = fileMenu->addAction(QStringLiteral("&Avaa kuvatiedosto..."), this, &Form13::OpenPictureFile);
    updateAction = fileMenu->addAction(QStringLiteral("&Päivitä ja sulje"), this, &Form13::UpdateAndClose);
    QMenu* editMenu = menuBar->addMenu(QStringLiteral("&Muokkaa"));
    pasteAction =
        editMenu->addAction(QStringLiteral("Lisää kuva leikepöydältä"), this, &Form13::PastePicture);
    pasteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    copyAction = editMenu->addAction(QStringLiteral("Kopioi kuva leikepöydälle"), this, &Form13::CopyPicture);
    copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    deleteAction = editMenu->addAction(QStringLiteral("Poista kuva"), this, &Form13::DeletePicture);
    deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    cancelAction = menuBar->addAction(QStringLiteral("Peruuta"), this, &Form13::Cancel);

    // The view keeps a reference to image1, so it can be made while image1 is still empty and
    // shows whatever is assigned later.
    view = new PictureView(image1, this);
    statusBar1 = new QStatusBar(this);
    statusBar1->setFixedHeight(platform::TwipsToPixels(255));
    statusBar1->setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(view, 1);
    layout->addWidget(statusBar1);

    // Comes after the resize to the designer size, so that a stored position can override it.
    if (env.restorePosition)
        env.restorePosition(*this);
    setWindowTitle(PictureEditorCaption(pictureKind));
    // Kinds 2 to 7 are image slots 0 to 5, so kind 5 reads slot 3. Without a logo, a project or a
    // known kind the window starts empty.
    if (pictureKind == 1 && env.logo)
        image1 = *env.logo;
    else if (IsCardKind(pictureKind) && project)
        image1 = project->form1.Image(pictureKind - 2);
    tag.clear();
}

// The size check waits for the first showing: a window that is built but not shown raises no
// message, and showing it again does not repeat one.
void Form13::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shownOnce) {
        shownOnce = true;
        ReportIfUnsized();
    }
}

// Sizes are rounded before the test, so a width of 0.4 counts as none and 0.6 passes. The picture
// is reported but stays in image1.
void Form13::ReportIfUnsized() {
    if (image1.IsEmpty())
        return;
    const QSizeF size = platform::PictureNaturalSize(image1);
    if (std::nearbyint(size.width()) == 0 || std::nearbyint(size.height()) == 0)
        env.messages.Show(InvalidPictureMessage);
}

void Form13::FitPicture() {
    view->update();
}

// Safe to repeat: kind 4 becomes -4 and stays -4. Plain negation would make a second change look
// like none, and closing would not store it.
void Form13::Changed() {
    pictureKind = -std::abs(pictureKind);
    FitPicture();
}

void Form13::OpenPictureFile() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Open;
    request.filter = OpenFilter;
    const auto names = env.fileDialogs.GetFileNames(request);
    if (!names || names->isEmpty() || names->first().isEmpty())
        return;
    const QString path = names->first();
    // Loaded into a local first, so a failed read leaves the current picture, its tag and the
    // kind's sign as they were.
    platform::Picture loaded;
    QString error;
    if (!LoadEditorPicture(path, loaded, &error)) {
        env.messages.Show(QStringLiteral("Kuvatiedostoa ei voi avata:") + QLatin1Char('\n') + path +
                              QLatin1Char('\n') + error,
                          platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    image1 = loaded;
    tag = path;
    Changed();
    ReportIfUnsized();
}

void Form13::PastePicture() {
    const auto pasted = PictureFromClipboard(env.clipboard);
    if (!pasted)
        return;
    image1 = *pasted;
    tag.clear();
    Changed();
    ReportIfUnsized();
}

void Form13::CopyPicture() {
    if (!PictureToClipboard(image1, env.clipboard))
        env.messages.Show(QStringLiteral("Ikkunassa ei ole kopioitavaa kuvaa."), platform::MsgButtons::Ok,
                          platform::MsgIcon::Information);
}

void Form13::DeletePicture() {
    image1 = platform::Picture{};
    // A deleted picture has no file: the name of one opened before must not become the logo file.
    tag.clear();
    Changed();
}

// A positive kind means nothing was replaced or deleted, so nothing is written. Otherwise the
// negated kind names the target: -1 is the logo and -6 is card slot 4.
void Form13::StorePicture() {
    if (pictureKind >= 1)
        return;
    const int a = -pictureKind;
    if (a == 1) {
        // An empty tag, as after a paste or a deletion, leaves the stored file name alone.
        if (!tag.isEmpty() && env.logoFile)
            *env.logoFile = tag;
        if (env.logo)
            *env.logo = image1;
        // Runs last, so that the listener finds the new picture and file name already in place.
        if (env.logoStored)
            env.logoStored();
    } else if (IsCardKind(a) && project) {
        const int slot = a - 2;
        // Loading a picture equal to the stored one leaves the project unmarked.
        if (project->form1.Image(slot) != image1) {
            project->form1.SetImage(slot, image1);
            // A changed card picture is an unsaved change of the project.
            project->Touch();
        }
    }
}

// The flag must be set before done, which reads it to decide about storing.
void Form13::Cancel() {
    cancelled = true;
    done(QDialog::Rejected);
}

void Form13::UpdateAndClose() {
    done(QDialog::Accepted);
}

void Form13::done(int result) {
    // The close box, "Päivitä ja sulje" and every other way out store the picture; "Peruuta" and Esc
    // do not.
    if (!closed) {
        // Set before the work, so a second call of done neither stores again nor saves the
        // position again. The position is saved after a cancel too.
        closed = true;
        if (!cancelled)
            StorePicture();
        if (env.storePosition)
            env.storePosition(*this);
    }
    QDialog::done(result);
}

// The base class would turn Esc into a plain reject, which reaches done with cancelled still false
// and would store the picture.
void Form13::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The kind is read after the event loop ends. Cancelling does not restore the sign, so a negative
// result says that the picture was edited, not that it was stored.
int ShowPictureEditor(int pictureKind, project::ProjectData* project, const PictureEditorEnv& env,
                      QWidget* parent) {
    Form13 window(pictureKind, project, env, parent);
    window.exec();
    return window.PictureKind();
}

} // namespace documents
