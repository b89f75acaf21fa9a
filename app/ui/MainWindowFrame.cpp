/*
 * Builds the window's menus, toolbar and status bar once, then fills in the parts that depend on
 * settings and on a help-file list. The link between them is position: AddItem stores each action
 * in its group's vector, and the click handlers receive that index, so the order in which items
 * are added decides what they do. CreateMenus has to run before ApplyMenuTicks,
 * ApplyRecentFilesMenu and LoadHelpFilesMenu, which change actions already in the vectors, and
 * CreateToolbar before ShowLogo, which draws into its label. Toolbar buttons work by a text key
 * instead of an index.
 */
#include "app/ui/MainWindow.h"

#include "app/RecentFiles.h"
#include "app/ui/ToolbarIcons.h"
#include "lists/TextHelpers.h"
#include "platform/AnsiText.h"
#include "platform/Metafile.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

#include <utility>

// The frame of the main window: its menus, toolbar and status bar, and what they show.

namespace app {

using platform::TwipsToPixels;

// Adds one item to a menu and to its index group in the same step, so the index given to the
// handler is the item's place in items. A caption of exactly "-" makes a separator, which takes up
// an index but is connected to no handler.
QAction* MDIForm1::AddItem(QMenu* menu, QVector<QAction*>& items, const QString& caption,
                           const QKeySequence& shortcut, std::function<void(int)> handler) {
    // Read before the append below, so it is the place the new action is about to get: with 13
    // items already stored, the next one is number 13.
    const int index = int(items.size());
    QAction* action = nullptr;
    if (caption == u"-") {
        action = menu->addSeparator();
    } else {
        action = menu->addAction(caption);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        // The handler and index are captured by value because both are gone from the stack when
        // the user clicks.
        connect(action, &QAction::triggered, this, [handler, index] { handler(index); });
    }
    items.append(action);
    return action;
}

// Items can't be reordered, inserted or dropped here without moving the indexes the click handlers
// and constants such as FileRecentFirst rely on. A submenu is created by Qt and not by AddItem, so
// its menuAction is appended by hand to keep the numbering of the parent group in step with the
// menu.
void MDIForm1::CreateMenus() {
    QMenuBar* bar = menuBar();
    // Only the top-level menus go through this, so MainMenu holds them in bar order and the
    // submenus stay out of it.
    const auto addMenu = [&](const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        MainMenu.append(menu);
        return menu;
    };

    QMenu* file = addMenu(QStringLiteral("&Tiedosto"));
    const auto fileClick = [this](int i) { MDIForm1_SubMenu0_Click(i); };
    // These captions fill places 0 to 12, separators included: "&Uusi" is 0, the first "-" is 4
    // and the last is 12. The recent-file items are appended right after them, so they start at
    // place 13.
    const QStringList fileItems = {
        "&Uusi",    "&Avaa...", "&Tallenna", "Tallenna &nimellä...",     "-",    "&Sulje", "-",
        "Tu&losta", "Läh&etä",  "-",         "Tuo ainostataan teksi...", "&Vie", "-"};
    for (const QString& caption : fileItems)
        AddItem(file, SubMenu0, caption, {}, fileClick);
    // Hidden but still in the group: leaving the item out would lower the index of all items after
    // it by one.
    SubMenu0[FileExport]->setVisible(false);
    // Places for the recent files are reserved now, empty and hidden, so that ApplyRecentFilesMenu
    // only has to change text and visibility and the quit item keeps a fixed index.
    for (int i = FileRecentFirst; i <= FileRecentLast; ++i) {
        QAction* recent = AddItem(file, SubMenu0, QStringLiteral(" "), {}, fileClick);
        recent->setText(QString());
        recent->setVisible(false);
    }
    AddItem(file, SubMenu0, QStringLiteral("-"), {}, fileClick)->setVisible(false);
    AddItem(file, SubMenu0, QStringLiteral("L&opeta"), {}, fileClick);

    QMenu* settingsMenu = addMenu(QStringLiteral("&Asetukset"));
    AddItem(settingsMenu, SubMenu1, QStringLiteral("&Asetukset"), {},
            [this](int i) { MDIForm1_SubMenu1_Click(i); });
    QMenu* modeMenu = settingsMenu->addMenu(QStringLiteral("&Ohjelman moodi"));
    // Takes place 1 of SubMenu1, after the settings item at 0. The three modes inside have a group
    // of their own, Submenu10, counted from 0.
    SubMenu1.append(modeMenu->menuAction());
    for (const char* caption : {"&1 Suunnittelija", "&2 Urakoitsija", "&3 Rakennuttaja"}) {
        QAction* a = AddItem(modeMenu, Submenu10, QString::fromUtf8(caption), {},
                             [this](int i) { MDIForm1_Submenu10_Click(i); });
        a->setCheckable(true);
    }

    QMenu* edit = addMenu(QStringLiteral("&Muokkaa"));
    const auto editClick = [this](int i) { MDIForm1_SubMenu2_Click(i); };
    // An empty key sequence means no shortcut, as AddItem sets one only when it isn't empty. The
    // rows give SubMenu2 its indexes, so "Poi&sta rivi" is 4, the separator below it 5 and
    // "Leikkaa" 6.
    const QList<QPair<QString, QKeySequence>> editItems = {
        {"&Muokkaa...", {}},
        {"&Lisää luettelosta", {}},
        {"Lisää &rivi", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"Lis&ää rivi luettelon loppuun", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"Poi&sta rivi", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {"-", {}},
        {"Leikkaa", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Kopio", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"Liitä", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Poista", QKeySequence(Qt::Key_Delete)},
        {"-", {}},
        {"Siirry...", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"-", {}},
        {"&Valitse kaikki", {}},
        {"-", {}},
        {"M&uoteile luettelo", {}},
    };
    for (const auto& [caption, key] : editItems)
        AddItem(edit, SubMenu2, caption, key, editClick);

    QMenu* view = addMenu(QStringLiteral("&Näytä"));
    const auto viewClick = [this](int i) { MDIForm1_Submenu3_Click(i); };
    AddItem(view, Submenu3, QStringLiteral("&Perustiedot"), QKeySequence(Qt::CTRL | Qt::Key_Q), viewClick);
    AddItem(view, Submenu3, QStringLiteral("&Yksityiskohtaiset tiedot"), QKeySequence(Qt::CTRL | Qt::Key_W),
            viewClick);
    AddItem(view, Submenu3, QStringLiteral("&Ominaistietokortti"), QKeySequence(Qt::CTRL | Qt::Key_E),
            viewClick);
    AddItem(view, Submenu3, QStringLiteral("P&anostilakortti"), QKeySequence(Qt::CTRL | Qt::Key_R),
            viewClick);
    AddItem(view, Submenu3, QStringLiteral("-"), {}, viewClick);
    QMenu* documents = view->addMenu(QStringLiteral("&Tekstiasiakirjat..."));
    // Keeps the count going: the five items above are 0 to 4, this submenu is 5, the separator
    // after it 6 and the unit price list 7.
    Submenu3.append(documents->menuAction());
    for (const char* caption :
         {"&1 Rakennussuunnitelmaselostus", "&2 Koodaussuunnitelma", "&3 Urakan laatusuunnitelma"}) {
        QAction* a = AddItem(documents, Submenu30, QString::fromUtf8(caption), {},
                             [this](int i) { MDIForm1_Submenu30_Click(i); });
        a->setCheckable(true);
    }
    AddItem(view, Submenu3, QStringLiteral("-"), {}, viewClick);
    AddItem(view, Submenu3, QStringLiteral("&Yksikköhintaluettelo"), QKeySequence(Qt::Key_F7), viewClick);
    AddItem(view, Submenu3, QStringLiteral("&Laatuvaatimusten perusluettelo"), QKeySequence(Qt::Key_F8),
            viewClick);
    AddItem(view, Submenu3, QStringLiteral("Teksti&editori"), QKeySequence(Qt::Key_F9), viewClick);
    AddItem(view, Submenu3, QStringLiteral("Laatu&vaatimusten yhteenveto"),
            QKeySequence(Qt::SHIFT | Qt::Key_F8), viewClick);
    AddItem(view, Submenu3, QStringLiteral("-"), {}, viewClick);
    QMenu* windows = view->addMenu(QStringLiteral("&Ikkuna"));
    Submenu3.append(windows->menuAction());
    // The window list is rebuilt each time the menu opens, so titles, the tick and the captured
    // window pointers date from that moment. clear() deletes the actions of the previous opening,
    // as the menu owns them.
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        windows->clear();
        int n = 0;
        for (QMdiSubWindow* w : mdiArea->subWindowList()) {
            if (!w->isVisible())
                continue;
            // Counts visible windows only, so the numbers have no gaps: with the second of three
            // windows hidden, the first and third are shown as 1 and 2.
            ++n;
            QAction* a = windows->addAction(QStringLiteral("&%1 %2").arg(n).arg(w->windowTitle()));
            a->setCheckable(true);
            a->setChecked(w == mdiArea->currentSubWindow());
            connect(a, &QAction::triggered, this, [this, w] { mdiArea->setActiveSubWindow(w); });
        }
    });

    QMenu* help = addMenu(QStringLiteral("&Ohjeet"));
    AddItem(help, SubMenu4, QStringLiteral("Käyttäjän opas"), {},
            [this](int i) { MDIForm1_SubMenu4_Click(i); });
    QMenu* helpFilesMenu = help->addMenu(QStringLiteral("Erilliset ohjetiedostot"));
    SubMenu4.append(helpFilesMenu->menuAction());
    // All the places are made in advance and only the first is shown; LoadHelpFilesMenu later
    // reveals as many as it has lines for.
    for (int i = 0; i < HelpFileItemCount; ++i) {
        QAction* a = AddItem(helpFilesMenu, SubMenu41, QStringLiteral(" "), {},
                             [this](int k) { MDIForm1_SubMenu41_Click(k); });
        a->setVisible(i == 0);
    }
    // Until the help-file list is read, the first item stands for no files.
    SubMenu41[0]->setText(QStringLiteral("(ei ohjetiedostoja)"));
    SubMenu41[0]->setEnabled(false);
    // Runs parallel to SubMenu41: entry i is the target of item i. It gets its full size here
    // because LoadHelpFilesMenu assigns by index and doesn't append.
    helpFiles = QVector<QString>(HelpFileItemCount);
    AddItem(help, SubMenu4, QStringLiteral("-"), {}, [this](int i) { MDIForm1_SubMenu4_Click(i); });
    AddItem(help, SubMenu4, QStringLiteral("&Tietoja ohjelmasta..."), {},
            [this](int i) { MDIForm1_SubMenu4_Click(i); });

    // Each menu and item is named for its group and index, as the handlers know it.
    for (int i = 0; i < MainMenu.size(); ++i)
        MainMenu[i]->setObjectName(QStringLiteral("MainMenu_%1").arg(i));
    // This comes last because the names are taken from the finished vectors; an action appended
    // later would have no name. The first file item becomes SubMenu0_0, and separators and
    // submenus are named too.
    const std::pair<const char*, const QVector<QAction*>*> groups[] = {
        {"SubMenu0", &SubMenu0}, {"SubMenu1", &SubMenu1},  {"Submenu10", &Submenu10},
        {"SubMenu2", &SubMenu2}, {"Submenu3", &Submenu3},  {"Submenu30", &Submenu30},
        {"SubMenu4", &SubMenu4}, {"SubMenu41", &SubMenu41}};
    for (const auto& [name, items] : groups) {
        for (int i = 0; i < items->size(); ++i)
            (*items)[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    }
}

// Builds the buttons from a table in display order. A button's key serves as its icon lookup,
// object name, stored data and the argument of ToolbarMenuActions, so changing a key affects all
// four.
void MDIForm1::CreateToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    struct Button {
        const char* key;
        const char* tip;
    };
    // A row with a null key is a separator. Unlike in the menus, rows can be moved freely, since
    // no handler gets a position.
    const Button buttons[] = {
        {nullptr, nullptr},
        {"New", "Uusi"},
        {"Open", "Avaa..."},
        {"Save", "Tallenna"},
        {nullptr, nullptr},
        {"Cut", "Leikkaa"},
        {"Copy", "Kopio"},
        {"Paste", "Liitä"},
        {"Del", "Poista"},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {"Print", "Tulosta..."},
        {nullptr, nullptr},
        {"Bridge", "Perustiedot"},
        {"Rulers", "Yksityiskohtaiset tiedot"},
        {"Card", "Ominaistietokortti"},
        {"Dynamite", "Panostilakortti"},
        {nullptr, nullptr},
        {"Find", "Siirry kohtaan..."},
        {nullptr, nullptr},
    };
    for (const Button& b : buttons) {
        if (!b.key) {
            Toolbar1->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* a = Toolbar1->addAction(ToolbarIcon(key), QString::fromUtf8(b.tip));
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(b.tip));
        a->setData(key);
        connect(a, &QAction::triggered, this, [this, key] { ToolbarMenuActions(key); });
    }
    // The logo picture sits in the toolbar strip beside the buttons.
    auto* spacer = new QWidget(Toolbar1);
    spacer->setFixedWidth(16);
    Toolbar1->addWidget(spacer);
    Image1 = new QLabel(Toolbar1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The fixed size is also the box ShowLogo fits the picture into. At 15 twips to a pixel, 555
    // by 375 gives 37 by 25 pixels.
    Image1->setFixedSize(TwipsToPixels(555), TwipsToPixels(375));
    Toolbar1->addWidget(Image1);
}

// The progress label and bar are permanent widgets, so temporary status messages don't cover them.
// Both start hidden, and the bar counts from 0 to 100.
void MDIForm1::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    statusTexts = std::make_unique<StatusBarTexts>(*bar);
    ProgressText = new QLabel(bar);
    ProgressText->setObjectName(QStringLiteral("ProgressText"));
    ProgressBar1 = new QProgressBar(bar);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setFixedSize(TwipsToPixels(2715), TwipsToPixels(180));
    ProgressBar1->setTextVisible(false);
    bar->addPermanentWidget(ProgressText);
    bar->addPermanentWidget(ProgressBar1);
    ProgressText->hide();
    ProgressBar1->hide();
}

// Redraws the toolbar logo from the settings. The old picture is cleared first, so each early
// return, and a failed draw, leaves the holder empty.
void MDIForm1::ShowLogo() {
    const platform::Picture& logo = ctx.settings.Logo;
    Image1->clear();
    Image1->setToolTip(logo.IsEmpty() ? QString() : ctx.settings.LogoFile);
    if (logo.IsEmpty())
        return;
    // Fitted into the holder, keeping the picture's proportions.
    const QSizeF natural = platform::PictureNaturalSize(logo);
    const QSize box = Image1->size();
    if (natural.width() <= 0 || natural.height() <= 0 || box.isEmpty())
        return;
    // A 200 by 100 picture in a 37 by 25 box is limited by the width and becomes 37 by 18.5,
    // rounded to 37 by 19. The minimum of 1 by 1 keeps a very long, thin picture from rounding to
    // a side of zero, which would make an empty pixmap.
    const QSize fitted = natural.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    const qreal dpr = Image1->devicePixelRatioF();
    // The pixmap has device pixels while the painter works in logical ones: at a ratio of 2, a 37
    // by 19 logo gets 74 by 38 pixels. The ratio must be set before the painter is opened for the
    // drawing rectangle to match.
    QPixmap pixmap(fitted * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const bool drawn = platform::DrawPicture(logo, painter, QRectF(QPointF(0, 0), QSizeF(fitted)));
    // Painting has to end before the label takes the pixmap.
    painter.end();
    if (drawn)
        Image1->setPixmap(pixmap);
}

// Sets the ticks from the settings alone, which also undoes the toggle Qt makes when a checkable
// item is clicked. ProgramMode counts from 1 and StartUpDocument from 0, so mode 2 ticks item 1
// but document 2 ticks item 2. A value outside the range leaves its group without a tick.
void MDIForm1::ApplyMenuTicks() {
    for (int i = 0; i < Submenu10.size(); ++i)
        Submenu10[i]->setChecked(i == ctx.settings.ProgramMode - 1);
    for (int i = 0; i < Submenu30.size(); ++i)
        Submenu30[i]->setChecked(i == ctx.settings.StartUpDocument);
}

// Fills the six reserved items from the settings. Paths past the sixth are ignored, and an empty
// path hides just its own item, so later ones keep their place.
void MDIForm1::ApplyRecentFilesMenu() {
    const QStringList& recent = ctx.settings.RecentFiles;
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        const QString path = i < recent.size() ? recent[i] : QString();
        QAction* item = SubMenu0[RecentFileItem(i)];
        if (path.isEmpty()) {
            item->setVisible(false);
            continue;
        }
        any = true;
        item->setText(RecentFileCaption(i, path));
        item->setVisible(true);
    }
    SubMenu0[FileRecentSeparator]->setVisible(any || SubMenu0[FileRecentSeparator]->isVisible());
}

// Reads one help file per line, a caption and a target parted by a semicolon, into the item and
// the helpFiles entry of the same index. If the file can't be read or has no lines, the disabled
// first item stays as CreateMenus left it. Lines beyond HelpFileItemCount are ignored.
void MDIForm1::LoadHelpFilesMenu() {
    QStringList lines;
    if (!platform::ReadAnsiLines(ctx.settings.AppPath + QStringLiteral("HelpFiles.txt"), lines))
        return;
    const int n = std::min<int>(int(lines.size()), HelpFileItemCount);
    for (int i = 0; i < n; ++i) {
        const QString& line = lines[i];
        SubMenu41[i]->setText(lists::ParseString(line, 1, QStringLiteral(";")));
        SubMenu41[i]->setEnabled(true);
        SubMenu41[i]->setVisible(true);
        const QString target = lists::ParseString(line, 2, QStringLiteral(";"));
        // Decides whether the target is kept as written or placed under AppPath. "Opas;opas.pdf"
        // gives AppPath followed by opas.pdf, while a target starting with "/" is kept. The
        // backslash and "//" tests look at the whole line, caption included. AppPath is joined
        // without a separator, so it must end in one.
        const bool asWritten = line.contains(QLatin1Char('\\')) || line.contains(QStringLiteral("//")) ||
                               target.startsWith(QLatin1Char('/'));
        helpFiles[i] = asWritten ? target : ctx.settings.AppPath + target;
    }
}

} // namespace app
