/*
 * Shows the printed pages in a dialog, one at a time. The paging, moving and zooming commands of
 * the menu, the toolbar and the keyboard share the same calls, and the control holds the page,
 * offset and scale they work on; its callbacks schedule a repaint and refresh the status bar. Each
 * paint draws the current page anew through the print run and queues its messages for after the
 * paint. Closing stores the zoom and the window position, and a wish to print goes back to the
 * caller in the tag.
 */
#include "printing/ui/PreviewWindow.h"

#include "platform/Twips.h"
#include "printing/PrintRun.h"
#include "printing/Surface.h"
#include "printing/ui/QtSurfaceMaker.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace printing {

namespace {

// A toolbar image with a sign of its own where the style has none.
QIcon SignIcon(const QString& sign) {
    // A new pixmap has undefined content, so it is made transparent before the sign is drawn.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pixmap.rect(), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

} // namespace

PreviewCanvas::PreviewCanvas(Form12& owner, PrintRun& printRun)
    : QWidget(&owner), window(owner), run(printRun) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Keeps the paper white whatever palette the dialog has.
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
}

double PreviewCanvas::TwipsPerPixel() const {
    const int dpi = logicalDpiX();
    // An inch is 1440 twips, so 96 dpi gives 15 twips a pixel. The fixed platform value stands in
    // when the device reports no resolution.
    return dpi > 0 ? 1440.0 / dpi : double(platform::TwipsPerPixel);
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const PreviewControl& c = window.control;
    // The page is 0 until the window is first shown; until then the canvas is just white.
    if (c.PreviewPage < 1)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double k = 1.0 / TwipsPerPixel();
    // The offset is in twips of the window and does not grow with the zoom: at 96 dpi a Left of
    // 1500 shifts the page 100 pixels to the left.
    painter.translate(-c.Left * k, -c.Top * k);
    // Declared outside the block because the surface, and any message still in it, is gone at the
    // block's end. The surface in turn must end before the painter it draws on.
    QList<platform::MessageRequest> messages;
    {
        // The page is laid out at 1.0; the zoom is the surface's resolution.
        QtSurfaceMaker maker;
        // At 96 dpi a scale of 2 asks for a surface of 192 dpi.
        std::unique_ptr<Surface> surface = maker.OnPainter(painter, logicalDpiX() * double(c.XScale),
                                                           logicalDpiY() * double(c.YScale), false);
        surface->SetDrawWidth(1);
        run.PrintPage(*surface, c.PreviewPage);
        messages = surface->TakeMessages();
    }
    window.QueueMessages(messages);
}

void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
    PreviewControl& c = window.control;
    if (!c.PanReady)
        return;
    const double t = TwipsPerPixel();
    // The point is the place on the canvas plus the offset, both in twips: 100 pixels from the
    // left edge with Left 1500 gives 3000 at 96 dpi.
    c.PanPress(c.Left + event->position().x() * t, c.Top + event->position().y() * t);
    setCursor(Qt::SizeAllCursor);
}

void PreviewCanvas::mouseReleaseEvent(QMouseEvent* event) {
    PreviewControl& c = window.control;
    const double t = TwipsPerPixel();
    // Releases are passed on without looking at PanReady, and the cursor is reset even when no pan
    // was started.
    c.PanRelease(c.Left + event->position().x() * t, c.Top + event->position().y() * t);
    unsetCursor();
}

Form12::Form12(PrintWindowEnv environment, PrintRun& printRun, QString& requestTag, QWidget* parent)
    : QDialog(parent), env(std::move(environment)), run(printRun), tag(requestTag) {
    setWindowTitle(QStringLiteral("ORIVEK 2006") + PreviewCaptionSuffix);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // The tag is the caller's own string. Clearing it keeps a request from an earlier preview from
    // being taken for a new one.
    tag.clear();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateMenus();
    CreateToolbar();
    layout->setMenuBar(MenuBar);
    layout->addWidget(Toolbar1);
    canvas = new PreviewCanvas(*this, run);
    layout->addWidget(canvas, 1);
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(true);
    // The widths are in twips. The order of the panels matters: UpdateStatusBar writes the page
    // into the first and the zoom into the second.
    for (int twips : {2540, 2893}) {
        auto* panel = new QLabel(bar);
        panel->setMinimumWidth(platform::TwipsToPixels(twips));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        bar->addWidget(panel);
        StatusBarPanels.append(panel);
    }
    layout->addWidget(bar);

    control.PreviewPageCount = run.TotalPages();
    // Page 0 means nothing is shown yet, which showEvent checks to choose how the display starts.
    control.PreviewPage = 0;
    control.PanReady = true;
    // The callbacks use the canvas and the status panels, so both must exist before anything calls
    // them. update() only schedules a paint, so several changes in a row can end in one repaint.
    control.redraw = [this] {
        ++redrawCount;
        canvas->update();
    };
    control.statusChanged = [this] { UpdateStatusBar(); };

    // The default size comes first so that a restored position can replace it.
    resize(platform::TwipsToPixels(8850), platform::TwipsToPixels(8190));
    if (env.restorePreviewPosition)
        env.restorePreviewPosition(*this);
    // Keys the canvas doesn't handle go on to its parent, the dialog, whose keyPressEvent turns
    // them into commands.
    canvas->setFocus();
}

Form12::~Form12() = default;

void Form12::CreateMenus() {
    auto* menuBar = MenuBar = new QMenuBar(this);
    QAction* cancel = menuBar->addAction(QStringLiteral("&Peruuta"));
    connect(cancel, &QAction::triggered, this, &QDialog::reject);
    QMenu* view = menuBar->addMenu(QStringLiteral("&Näytä"));
    Menus.append(view);
    const QStringList captions{QStringLiteral("&Seuraava sivu (PgDn)"),
                               QStringLiteral("&Edellinen sivu (PgUp)"),
                               QStringLiteral("Vii&meinen sivu (End)"),
                               QStringLiteral("E&nsimmäinen sivu (Home)"),
                               QStringLiteral("-"),
                               QStringLiteral("Siirrä sivua &oikealle (oikea nuoli)"),
                               QStringLiteral("Siirrä sivua &vasemmalle (vasen nuoli)"),
                               QStringLiteral("Siirrä sivua &ylöspäin (nuoli ylös)"),
                               QStringLiteral("Siirrä sivua &alaspäin (nuoli alas)"),
                               QStringLiteral("-"),
                               QStringLiteral("Loi&tonna sivua (-)"),
                               QStringLiteral("Lähennä siv&ua (+)")};
    // Matched to the captions by index, with an empty entry at each separator. An item added to or
    // moved in one list needs the same change in the other, or the items after it run the wrong
    // command.
    const std::function<void()> handlers[] = {[this] { PrintPreviewPage(1); },
                                              [this] { PrintPreviewPage(2); },
                                              [this] { PrintPreviewPage(3); },
                                              [this] { PrintPreviewPage(4); },
                                              {},
                                              [this] { MovePreview(1); },
                                              [this] { MovePreview(2); },
                                              [this] { MovePreview(3); },
                                              [this] { MovePreview(4); },
                                              {},
                                              [this] { ZoomPreview(1); },
                                              [this] { ZoomPreview(2); }};
    for (int i = 0; i < captions.size(); ++i) {
        if (captions[i] == u"-") {
            ViewItems.append(view->addSeparator());
            continue;
        }
        QAction* item = view->addAction(captions[i]);
        connect(item, &QAction::triggered, this, handlers[i]);
        ViewItems.append(item);
    }
    QMenu* zoom = view->addMenu(QStringLiteral("Suurennos"));
    // The submenu's own action is appended too, so ViewItems follows the menu from top to bottom.
    ViewItems.append(zoom->menuAction());
    Menus.append(zoom);
    const QStringList presets{QStringLiteral("400%"), QStringLiteral("200%"), QStringLiteral("&100%"),
                              QStringLiteral("75%"), QStringLiteral("50%")};
    for (int i = 0; i < presets.size(); ++i) {
        QAction* item = zoom->addAction(presets[i]);
        // The mode is 10 plus the position in the list: 400% sends 10 and 50% sends 14. Reordering
        // the presets would change what each item asks for.
        connect(item, &QAction::triggered, this, [this, i] { ZoomPreview(10 + i); });
        ZoomItems.append(item);
    }
    QAction* print = menuBar->addAction(QStringLiteral("&Tulosta..."));
    connect(print, &QAction::triggered, this, &Form12::RequestPrint);
    QAction* help = menuBar->addAction(QStringLiteral("&Ohjeet"));
    connect(help, &QAction::triggered, this, [this] {
        if (env.help)
            env.help(platform::HelpContext::Printing);
    });
    MenuBarItems = {cancel, view->menuAction(), print, help};
}

void Form12::CreateToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setFixedHeight(platform::TwipsToPixels(360) + 4);
    Toolbar1->setFocusPolicy(Qt::NoFocus);
    QStyle* s = style();
    // One row of the button table. The key "-" makes a separator and leaves the other fields
    // unused; otherwise the key becomes the action's object name and the tip serves as both its
    // text and its tooltip.
    struct Button {
        QString key;
        QString tip;
        QIcon icon;
        std::function<void()> run;
    };
    const std::vector<Button> buttons{
        {QStringLiteral("-"), {}, {}, {}},
        {QStringLiteral("Previous page"), QStringLiteral("Edellinen sivu"),
         s->standardIcon(QStyle::SP_MediaSeekBackward), [this] { PrintPreviewPage(2); }},
        {QStringLiteral("Next page"), QStringLiteral("Seuraava sivu"),
         s->standardIcon(QStyle::SP_MediaSeekForward), [this] { PrintPreviewPage(1); }},
        {QStringLiteral("-"), {}, {}, {}},
        {QStringLiteral("Zoom in"), QStringLiteral("Suurenna"), SignIcon(QStringLiteral("+")),
         [this] { ZoomPreview(2); }},
        {QStringLiteral("Zoom out"), QStringLiteral("Pinennä"), SignIcon(QStringLiteral("\u2212")),
         [this] { ZoomPreview(1); }},
        {QStringLiteral("Move left"), QStringLiteral("Siirrä vasemmalle"),
         s->standardIcon(QStyle::SP_ArrowLeft), [this] { MovePreview(2); }},
        {QStringLiteral("Move right"), QStringLiteral("Siirrä oikealle"),
         s->standardIcon(QStyle::SP_ArrowRight), [this] { MovePreview(1); }},
        {QStringLiteral("Move up"), QStringLiteral("Siirrä ylöspäin"), s->standardIcon(QStyle::SP_ArrowUp),
         [this] { MovePreview(3); }},
        {QStringLiteral("Move down"), QStringLiteral("Siirrä alapäin"), s->standardIcon(QStyle::SP_ArrowDown),
         [this] { MovePreview(4); }},
        {QStringLiteral("-"), {}, {}, {}},
        {QStringLiteral("Print"), QStringLiteral("Tulosta"), SignIcon(QStringLiteral("P")),
         [this] { RequestPrint(); }},
        {QStringLiteral("-"), {}, {}, {}},
    };
    for (const Button& b : buttons) {
        if (b.key == u"-") {
            Toolbar1->addSeparator();
            continue;
        }
        QAction* action = Toolbar1->addAction(b.icon, b.tip);
        action->setObjectName(b.key);
        action->setToolTip(b.tip);
        // The connection keeps its own copy of the function, so the table may go when this method
        // returns.
        connect(action, &QAction::triggered, this, b.run);
    }
}

void Form12::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events also come when a hidden window is shown again; the flag keeps those from
    // resetting the page and the zoom.
    if (shown)
        return;
    // The first display: page 1 at the kept zoom.
    shown = true;
    if (control.PreviewPage != 0)
        control.PrintPreviewPage(0);
    else
        control.ZoomPreview(0, env.previewScale ? *env.previewScale : 1.0f);
}

void Form12::UpdateStatusBar() {
    StatusBarPanels[0]->setText(control.PageText());
    StatusBarPanels[1]->setText(control.ZoomText());
}

void Form12::MovePreview(int mode) {
    // The canvas size is read at each move, since the window may have been resized in between.
    control.MovePreview(mode, canvas->UnitsWidth(), canvas->UnitsHeight());
}

void Form12::ZoomPreview(int mode) {
    control.ZoomPreview(mode, env.previewScale ? *env.previewScale : 1.0f);
}

void Form12::RequestPrint() {
    // Set before closing, so the caller finds it once the dialog has ended. Closing ends the
    // dialog as rejected, just as cancelling does, so the tag and not the result tells the two
    // apart.
    tag = PrintRequestTag;
    close();
}

void Form12::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        PrintPreviewPage(1);
        return;
    case Qt::Key_PageUp:
        PrintPreviewPage(2);
        return;
    case Qt::Key_End:
        PrintPreviewPage(3);
        return;
    case Qt::Key_Home:
        PrintPreviewPage(4);
        return;
    case Qt::Key_Right:
        MovePreview(1);
        return;
    case Qt::Key_Left:
        MovePreview(2);
        return;
    case Qt::Key_Up:
        MovePreview(3);
        return;
    case Qt::Key_Down:
        MovePreview(4);
        return;
    // The keypad's and the main keyboard's signs; on a US keyboard plus shares the "=" key.
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        ZoomPreview(1);
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomPreview(2);
        return;
    default:
        // Other keys keep the dialog's usual handling; Escape, for one, rejects it and so still
        // reaches done.
        QDialog::keyPressEvent(event);
    }
}

void Form12::QueueMessages(const QList<platform::MessageRequest>& requests) {
    // A repaint draws the page again and can bring the same messages again, so a text is let
    // through once in the life of the window. It is marked here, before it is shown, so that
    // paints happening while a message box is open don't queue it a second time.
    QList<platform::MessageRequest> fresh;
    for (const platform::MessageRequest& r : requests)
        if (!shownMessages.contains(r.text)) {
            shownMessages.insert(r.text);
            fresh.append(r);
        }
    if (fresh.isEmpty())
        return;
    // Never from inside the paint: a message box would paint over it and paint again.
    QTimer::singleShot(0, this, [this, fresh] {
        // The lambda holds a copy of the list, because the paint that gathered the messages is
        // over by now. With the window as the timer's context, nothing runs if the window is
        // destroyed first.
        for (const platform::MessageRequest& r : fresh)
            run.Messages().Ask(r);
    });
}

// Accepting, rejecting and closing the dialog all pass through here, so the settings are stored
// whichever way it ends. They are stored before the base call, which hides the window.
void Form12::done(int result) {
    if (env.previewScale)
        *env.previewScale = control.XScale;
    if (env.storePreviewPosition)
        env.storePreviewPosition(*this);
    QDialog::done(result);
}

} // namespace printing
