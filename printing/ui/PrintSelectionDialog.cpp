/*
 * Lays out the selection window from designed twips places and turns its clicks into calls on the
 * selection and the print run. The selection holds the state: a click is passed to it, and
 * ShowSelection then writes captions, ticks and enabled states back to the controls. Printing and
 * previewing first store the ticks and the rich text document, then hand over to the run. The
 * preview reports a wish to print through Tag, which is read after it has returned. Closing with
 * accept happens only after a print that was not cancelled.
 */
#include "printing/ui/PrintSelectionDialog.h"

#include "printing/QualitySelection.h"

#include "platform/Twips.h"
#include "platform/ui/WindowFont.h"
#include "printing/Pagination.h"
#include "printing/WorkPhaseChoice.h"
#include "printing/ui/PreviewWindow.h"
#include "project/ProjectData.h"
#include "project/TextDocuments.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace printing {

namespace {
// Limits the run's document to the work phase of the chosen heading, as the quality documents read it.
bool ParseRunWorkPhase(const lists::ListView& requirements, int kind, const QString& key, PrintRun& run) {
    // The run's two fields are assigned only after a successful parse; on failure the function
    // returns before touching them.
    WorkPhaseLimits limits{run.WorkPhaseCaption, run.WorkPhaseRow};
    if (!ParseQualityCaption(requirements, kind, key, limits))
        return false;
    run.WorkPhaseCaption = limits.WorkPhaseCaption;
    run.WorkPhaseRow = limits.WorkPhaseRow;
    return true;
}
} // namespace

namespace {

QRect TwipsRect(int left, int top, int width, int height) {
    using platform::TwipsToPixels;
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The kind whose work phase Command1(index) chooses: 9 to 12 choose 7, 9, 10 and 11.
int WorkPhaseKindOf(int index) {
    switch (index) {
    case 9:
        return DocumentKind::LaatuvaatimuksetKaikki;
    case 10:
        return DocumentKind::LaatusuunnitelmatKaikki;
    case 11:
        return DocumentKind::TarkastusJaMittausraportit;
    case 12:
        return DocumentKind::Poikkeamaraportit;
    default:
        // No work phase belongs to the button; Command1_Click tests for this value before choosing
        // one.
        return -1;
    }
}

} // namespace

// The class declares run before selection, so the run exists when the selection takes its
// reference and is destroyed after it. BuildLayout must come before ShowSelection, which indexes
// the boxes and buttons it creates.
Form11::Form11(PrintWindowEnv environment, project::ProjectData& projectData,
               const PrintRunServices& services, const PrintSettings& settings,
               PrintSelectionHooks selectionHooks, QWidget* parent)
    : QDialog(parent), env(std::move(environment)), project(projectData), hooks(std::move(selectionHooks)),
      run(std::make_unique<PrintRun>(services, projectData, settings)),
      selection(std::make_unique<PrintSelection>(*run, services.messages, settings.ProgramMode)) {
    BuildLayout();
    // The busy cursor and the progress while the table is being laid out.
    run->progress = [this](const QString& text) {
        // Override cursors stack, so the flag pairs one set with one restore: two texts followed
        // by an empty one push the wait cursor once and pop it once.
        if (!text.isEmpty() && !paginating) {
            paginating = true;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            StatusPanel->setText(text);
            // Lets the cursor and label appear before the long work goes on. User input is held
            // back, so a click can't start another command in the middle of the layout.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else if (text.isEmpty() && paginating) {
            paginating = false;
            QApplication::restoreOverrideCursor();
        }
        StatusPanel->setText(text);
        // Paints at once, without waiting for control to return to the event loop.
        StatusPanel->repaint();
    };
    if (env.docSelected)
        selection->Open(*env.docSelected);
    ShowSelection();
    setWindowTitle(QStringLiteral("ORIVEK 2006 - ") + PrintSelectionTitle);
}

Form11::~Form11() = default;

void Form11::BuildLayout() {
    // Set before the controls are made, so they inherit it.
    setFont(platform::DesignedPlacesFont());
    auto* area = new QWidget(this);
    area->setFixedSize(platform::TwipsToPixels(7770), platform::TwipsToPixels(9330));
    // Frames are appended in call order, so Frame1 holds designer, contractor and both as 0, 1 and
    // 2.
    const auto frame = [&](const QString& caption, QRect rect) {
        auto* f = new QGroupBox(caption, area);
        f->setGeometry(rect);
        Frame1.append(f);
        return f;
    };
    QGroupBox* designer =
        frame(QStringLiteral("Suunnittelijan laatimat asiakirjat"), TwipsRect(120, 120, 7515, 1995));
    QGroupBox* contractor =
        frame(QStringLiteral("Urakoitsijan laatimat asiakirjat"), TwipsRect(120, 3660, 7515, 4875));
    QGroupBox* both = frame(QStringLiteral("Suunnittelijan ja/tai urakoitsijan laatimat asiakirjat"),
                            TwipsRect(120, 2160, 7515, 1395));

    struct Place {
        QGroupBox* frame;
        QRect rect;
    };
    // The position in this array is the document kind, used alike for the caption, the selection's
    // box and the click. Each rectangle is relative to its own frame, not to the window.
    const Place boxes[DocumentCount] = {
        {designer, TwipsRect(240, 360, 3600, 255)},    {designer, TwipsRect(240, 720, 3600, 255)},
        {designer, TwipsRect(240, 1080, 3700, 255)},   {designer, TwipsRect(4020, 300, 3375, 255)},
        {designer, TwipsRect(4020, 660, 3375, 255)},   {designer, TwipsRect(4020, 1020, 3375, 255)},
        {designer, TwipsRect(4020, 1380, 3375, 255)},  {both, TwipsRect(240, 180, 7095, 735)},
        {contractor, TwipsRect(240, 360, 7095, 255)},  {contractor, TwipsRect(240, 600, 7155, 675)},
        {contractor, TwipsRect(240, 1680, 7215, 735)}, {contractor, TwipsRect(240, 2700, 7155, 615)},
        {contractor, TwipsRect(240, 3960, 7095, 255)},
    };
    for (int k = 0; k < DocumentCount; ++k) {
        auto* box = new QCheckBox(DocumentCaption(k), boxes[k].frame);
        box->setGeometry(boxes[k].rect);
        // The clicked signal comes from the user and not from setChecked, so ShowSelection can set
        // the ticks without calling back into Check1_Click.
        connect(box, &QCheckBox::clicked, this, [this, k] { Check1_Click(k); });
        Check1.append(box);
    }

    struct Button {
        QWidget* parent;
        QString caption;
        QRect rect;
    };
    // The order gives the index that Command1_Click and UpdateButtonStates use as a number, so an
    // entry can't be moved without changing both. Entries 9 to 12 must also agree with
    // WorkPhaseKindOf.
    const Button buttons[13] = {
        {designer, QStringLiteral("Valitse kaikki"), TwipsRect(180, 1560, 1455, 315)},
        {designer, QStringLiteral("Poista kaikki"), TwipsRect(1680, 1560, 1455, 315)},
        {contractor, QStringLiteral("Valitse kaikki"), TwipsRect(180, 4320, 1395, 315)},
        {contractor, QStringLiteral("Poista kaikki"), TwipsRect(1620, 4320, 1395, 315)},
        {area, QStringLiteral("&Ohjeet"), TwipsRect(5520, 8700, 1095, 315)},
        {area, QStringLiteral("&Tulosta..."), TwipsRect(120, 8700, 1215, 315)},
        {area, QStringLiteral("K&irjoittimen asetukset..."), TwipsRect(1380, 8700, 2115, 315)},
        {area, QStringLiteral("E&sikatselu"), TwipsRect(3540, 8700, 975, 315)},
        {area, QStringLiteral("Peruuta"), TwipsRect(4560, 8700, 915, 315)},
        {both, QStringLiteral("Valitse työvaihe..."), TwipsRect(660, 960, 1695, 315)},
        {contractor, QStringLiteral("Valitse työvaihe..."), TwipsRect(660, 1320, 1695, 315)},
        {contractor, QStringLiteral("Valitse työvaihe..."), TwipsRect(660, 2400, 1695, 315)},
        {contractor, QStringLiteral("Valitse työvaihe..."), TwipsRect(660, 3360, 1695, 315)},
    };
    for (int i = 0; i < 13; ++i) {
        auto* button = new QPushButton(buttons[i].caption, buttons[i].parent);
        button->setGeometry(buttons[i].rect);
        // Push buttons in a dialog are auto-default otherwise, and Enter could then press one of
        // them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1.append(button);
    }

    // Controls keep their designed places unless a caption needs more room than designed; the bottom
    // row's buttons then push the ones after them right.
    platform::ApplyWindowFont(*this, font());
    for (QCheckBox* box : Check1) {
        platform::GrowToCaption(*box);
        // A box drawn taller than its caption shows the caption centred; it keeps just that height, so
        // its click area does not reach over the neighbours drawn close to it.
        QRect r = box->geometry();
        const int height = box->sizeHint().height();
        if (r.height() > height) {
            // setTop keeps the bottom edge and so changes the height, which is why setHeight
            // follows. A box at 12 and 49 high has its centre at 36; with a hint of 17 it moves to
            // 28 and still centres on 36.
            r.setTop(r.center().y() - height / 2);
            r.setHeight(height);
            box->setGeometry(r);
        }
    }
    for (int i = 9; i <= 12; ++i)
        platform::GrowToCaption(*Command1[i]);
    platform::GrowRowToCaptions({Command1[0], Command1[1]}, 4);
    platform::GrowRowToCaptions({Command1[2], Command1[3]}, 4);
    // Listed from left to right, not by index: help, button 4, stands last in the row. Its right
    // edge therefore decides how far the area must widen below.
    platform::GrowRowToCaptions({Command1[5], Command1[6], Command1[7], Command1[8], Command1[4]}, 4);
    area->setFixedWidth(std::max(area->width(), Command1[4]->geometry().right() + 8));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area);
    layout->addWidget(StatusBar1);
    // Holds the dialog at the size its layout asks for, so it follows the widened area and can't
    // be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Rewrites every box, as one command can change several, for instance a whole group.
void Form11::ShowSelection() {
    for (int k = 0; k < DocumentCount; ++k) {
        const PrintSelection::Box& box = selection->BoxOf(k);
        Check1[k]->setText(box.caption);
        Check1[k]->setChecked(box.checked);
        Check1[k]->setEnabled(box.enabled);
    }
    UpdateButtonStates();
}

// Print and preview share one condition. Printer set-up, help, cancel and the group buttons are
// not touched here and stay available.
void Form11::UpdateButtonStates() {
    for (int i = 9; i <= 12; ++i)
        Command1[i]->setEnabled(selection->WorkPhaseButtonEnabled(WorkPhaseKindOf(i)));
    Command1[5]->setEnabled(selection->PrintEnabled());
    Command1[7]->setEnabled(selection->PrintEnabled());
}

void Form11::StorePrintSelection() {
    if (env.docSelected)
        selection->StorePrintSelection(*env.docSelected);
}

// The box already shows its new state when the click arrives. If the selection settles on another
// value, ShowSelection puts the box back to that.
void Form11::Check1_Click(int kind) {
    selection->SetChecked(kind, Check1[kind]->isChecked());
    ShowSelection();
}

void Form11::Command1_Click(int index) {
    switch (index) {
    case 0:
    case 1:
        // The even button of each pair ticks and the odd one clears: button 3 gives SelectGroup(1,
        // false).
        selection->SelectGroup(0, index == 0);
        ShowSelection();
        break;
    case 2:
    case 3:
        selection->SelectGroup(1, index == 2);
        ShowSelection();
        break;
    case 4:
        if (env.help)
            env.help(platform::HelpContext::Printing);
        break;
    case 5:
        StorePrintSelection();
        project::StoreRichTextDocument(project);
        Print();
        break;
    case 6: {
        StorePrintSelection();
        // The answer is not used: the dialog stays open whether the set-up was confirmed or
        // cancelled.
        bool cancel = true;
        run->ShowPrinter(cancel, 1);
        break;
    }
    case 7:
        Preview();
        break;
    case 8:
        reject();
        break;
    default:
        if (WorkPhaseKindOf(index) >= 0)
            ChooseWorkPhase(WorkPhaseKindOf(index));
        break;
    }
}

// Shared by the print button and a request from the preview. cancel starts as true, so the dialog
// closes only when ShowPrinter clears it; otherwise the user is back at the selection.
void Form11::Print() {
    bool cancel = true;
    run->ShowPrinter(cancel, 0);
    if (!cancel)
        accept();
}

void Form11::Preview() {
    StorePrintSelection();
    project::StoreRichTextDocument(project);
    // The pages are counted before any window opens; a failed count or an empty result ends here
    // with the dialog still open.
    const bool ok = run->PageCount();
    if (!ok || run->TotalPages() == 0)
        return;
    if (hooks.showPreview) {
        hooks.showPreview(*run, Tag);
    } else {
        // The preview keeps references to the run and Tag, both members of this dialog, which
        // outlives it because exec blocks until it closes.
        Form12 preview(env, *run, Tag, this);
        preview.exec();
    }
    // By now the preview window is gone, so printing never runs on top of it.
    if (Tag == PrintRequestTag)
        Print();
}

void Form11::ChooseWorkPhase(int kind) {
    if (!hooks.chooseWorkPhase)
        return;
    const QString key = hooks.chooseWorkPhase();
    // No heading was chosen; the run and its table stay as they were.
    if (key == u"-1")
        return;
    const lists::ListView* requirements = project.form2.List(project::Form2List::Laatuvaatimukset);
    if (!requirements)
        return;
    // Set before the parse, so the table is marked for a new layout even if no limit comes out of
    // it.
    run->Table().NeedsPagination = true;
    const bool limited = hooks.parseQualityCaption ? hooks.parseQualityCaption(*requirements, kind, key, *run)
                                                   : ParseRunWorkPhase(*requirements, kind, key, *run);
    // Only a limit that was found is shown as a work phase; the controls are refreshed either way.
    if (limited)
        selection->ShowWorkPhase(kind);
    ShowSelection();
}

} // namespace printing
