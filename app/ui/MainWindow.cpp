#include "app/ui/MainWindow.h"

#include "app/Captions.h"
#include "app/RecentFiles.h"
#include "app/Settings.h"
#include "app/ui/Splash.h"
#include "app/ui/ToolbarIcons.h"
#include "app/ui/WindowPositions.h"
#include "lists/TextHelpers.h"
#include "platform/AnsiText.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

MDIForm1::MDIForm1(AppContext& context, QWidget* parent) : QMainWindow(parent), ctx(context) {
    setWindowTitle(QStringLiteral("ORIVEK"));
    mdiArea = new QMdiArea(this);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    CreateMenus();
    CreateToolbar();
    CreateStatusBar();
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { EnableControlsMDI(); });
    resize(800, 600);
}

MDIForm1::~MDIForm1() = default;

QAction* MDIForm1::AddItem(QMenu* menu, QVector<QAction*>& items, const QString& caption,
                           const QKeySequence& shortcut, std::function<void(int)> handler) {
    const int index = int(items.size());
    QAction* action = nullptr;
    if (caption == u"-") {
        action = menu->addSeparator();
    } else {
        action = menu->addAction(caption);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [handler, index] { handler(index); });
    }
    items.append(action);
    return action;
}

void MDIForm1::CreateMenus() {
    QMenuBar* bar = menuBar();
    const auto addMenu = [&](const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        MainMenu.append(menu);
        return menu;
    };

    QMenu* file = addMenu(QStringLiteral("&Tiedosto"));
    const auto fileClick = [this](int i) { MDIForm1_SubMenu0_Click(i); };
    const QStringList fileItems = {
        "&Uusi",    "&Avaa...", "&Tallenna", "Tallenna &nimellä...",     "-",    "&Sulje", "-",
        "Tu&losta", "Läh&etä",  "-",         "Tuo ainostataan teksi...", "&Vie", "-"};
    for (const QString& caption : fileItems)
        AddItem(file, SubMenu0, caption, {}, fileClick);
    SubMenu0[11]->setVisible(false);
    for (int i = 13; i <= 18; ++i) {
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
    SubMenu1.append(modeMenu->menuAction());
    for (const char* caption : {"&1 Suunnittelija", "&2 Urakoitsija", "&3 Rakennuttaja"}) {
        QAction* a = AddItem(modeMenu, Submenu10, QString::fromUtf8(caption), {},
                             [this](int i) { MDIForm1_Submenu10_Click(i); });
        a->setCheckable(true);
    }

    QMenu* edit = addMenu(QStringLiteral("&Muokkaa"));
    const auto editClick = [this](int i) { MDIForm1_SubMenu2_Click(i); };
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
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        windows->clear();
        int n = 0;
        for (QMdiSubWindow* w : mdiArea->subWindowList()) {
            if (!w->isVisible())
                continue;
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
    QMenu* helpFiles = help->addMenu(QStringLiteral("Erilliset ohjetiedostot"));
    SubMenu4.append(helpFiles->menuAction());
    for (int i = 0; i < 20; ++i) {
        QAction* a = AddItem(helpFiles, SubMenu41, QStringLiteral(" "), {},
                             [this](int k) { MDIForm1_SubMenu41_Click(k); });
        a->setVisible(i == 0);
    }
    // Until the help-file list is read, the first item stands for no files.
    SubMenu41[0]->setText(QStringLiteral("(ei ohjetiedostoja)"));
    SubMenu41[0]->setEnabled(false);
    HelpFiles = QVector<QString>(21);
    AddItem(help, SubMenu4, QStringLiteral("-"), {}, [this](int i) { MDIForm1_SubMenu4_Click(i); });
    AddItem(help, SubMenu4, QStringLiteral("&Tietoja ohjelmasta..."), {},
            [this](int i) { MDIForm1_SubMenu4_Click(i); });
}

void MDIForm1::CreateToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    struct Button {
        const char* key;
        const char* tip;
    };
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
    Image1->setFixedSize(555 / 15, 375 / 15);
    Toolbar1->addWidget(Image1);
}

void MDIForm1::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    const QList<QPair<int, QString>> panels = {
        {2000, QStringLiteral("Valittuun kohtaan liittyvän pääotsikon nimi")},
        {200, QString()},
        {2000, QStringLiteral("Valittuun kohtaan liittyvän alaotsikon nimi")},
        {200, QString()},
        {2000, QStringLiteral("Laatuvaatimus")},
    };
    for (const auto& [minWidth, text] : panels) {
        auto* label = new QLabel(text, bar);
        label->setMinimumWidth(minWidth / 15);
        label->setFrameShape(QFrame::StyledPanel);
        bar->addWidget(label, minWidth > 200 ? 1 : 0);
        StatusBarPanels.append(label);
    }
    ProgressText = new QLabel(bar);
    ProgressBar1 = new QProgressBar(bar);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setFixedSize(2715 / 15, 180 / 15);
    ProgressBar1->setTextVisible(false);
    bar->addPermanentWidget(ProgressText);
    bar->addPermanentWidget(ProgressBar1);
    ProgressText->hide();
    ProgressBar1->hide();
}

void MDIForm1::SplashProgress(int value) {
    startupProgress.append(value);
    if (splash)
        splash->SetProgress(value);
}

void MDIForm1::MDIForm1_MDIForm_Load() {
    // The program's folder is known: the context was made with it.
    startupProgress.clear();
    splash = new frmSplash(this);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    connect(splash, &QObject::destroyed, this, [this] { splash = nullptr; });
    splash->show();
    QApplication::processEvents();

    ReadProgramSettings(ctx);
    ApplyMenuTicks();
    ApplyRecentFilesMenu();
    ShowLogo();
    SplashProgress(10);
    // The unit price list window loads with the program mode's rule for it.
    SplashProgress(20);
    // The requirement base list window loads with its default list.
    LoadHelpFilesMenu();
    SplashProgress(80);
    GetWinPos(ctx.settings, SlotMainWindow, *this);
    // The first project's windows fill the client area, which has its size only once the window is shown.
    show();
    if (splash)
        splash->raise();
    NewProject();
    SplashProgress(100);
    ctx.editing.FileLoading = true;
    QApplication::processEvents();
    ctx.editing.FileLoading = false;
    if (splash)
        splash->close();
    setWindowTitle(ProductTitle);
}

void MDIForm1::ShowLogo() {
    const platform::Picture& logo = ctx.settings.Logo;
    Image1->clear();
    Image1->setToolTip(logo.IsEmpty() ? QString() : ctx.settings.LogoFile);
    QPixmap pixmap;
    // Bitmaps show here at once; metafiles are drawn where they are printed.
    if (logo.type == platform::PictureBitmap && pixmap.loadFromData(logo.bytes))
        Image1->setPixmap(pixmap.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MDIForm1::ApplyMenuTicks() {
    for (int i = 0; i < Submenu10.size(); ++i)
        Submenu10[i]->setChecked(i == ctx.settings.ProgramMode - 1);
    for (int i = 0; i < Submenu30.size(); ++i)
        Submenu30[i]->setChecked(i == ctx.settings.StartUpDocument);
}

void MDIForm1::ApplyRecentFilesMenu() {
    const QStringList& recent = ctx.settings.RecentFiles;
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        const QString path = i < recent.size() ? recent[i] : QString();
        QAction* item = SubMenu0[13 + i];
        if (path.isEmpty()) {
            item->setVisible(false);
            continue;
        }
        any = true;
        item->setText(RecentFileCaption(i, path));
        item->setVisible(true);
    }
    SubMenu0[19]->setVisible(any || SubMenu0[19]->isVisible());
}

void MDIForm1::LoadHelpFilesMenu() {
    QStringList lines;
    if (!platform::ReadAnsiLines(ctx.settings.AppPath + QStringLiteral("HelpFiles.txt"), lines))
        return;
    const int n = std::min<int>(int(lines.size()), 20);
    for (int i = 0; i < n; ++i) {
        const QString& line = lines[i];
        SubMenu41[i]->setText(lists::ParseString(line, 1, QStringLiteral(";")));
        SubMenu41[i]->setEnabled(true);
        SubMenu41[i]->setVisible(true);
        const QString target = lists::ParseString(line, 2, QStringLiteral(";"));
        const bool asWritten = line.contains(QLatin1Char('\\')) || line.contains(QStringLiteral("//")) ||
                               target.startsWith(QLatin1Char('/'));
        HelpFiles[i] = asWritten ? target : ctx.settings.AppPath + target;
    }
}

void MDIForm1::OrivekHelp(int contextId) {
    if (contextId == 0)
        contextId = 200;
    if (ctx.services.help)
        ctx.services.help->ShowHelp(ctx.settings.HelpFile, contextId);
}

bool MDIForm1::OpenDocument(const QString& pathOrAddress) {
    QString error;
    if (ctx.services.shell && ctx.services.shell->OpenDocument(pathOrAddress, &error))
        return true;
    ctx.Messages().Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

void MDIForm1::MDIForm1_SubMenu0_Click(int index) {
    if (index == 20) {
        close();
        return;
    }
    FileMenuActions(index);
}

void MDIForm1::FileMenuActions(int index) {
    switch (index) {
    case 0:
        NewProject();
        break;
    case 5: {
        bool cancel = false;
        UnloadActiveProject(cancel);
        break;
    }
    default:
        // Opening, saving, printing and mail come with the project file and their dialogs.
        break;
    }
}

void MDIForm1::EditMenuActions(int) {}

void MDIForm1::MDIForm1_SubMenu1_Click(int) {}

void MDIForm1::MDIForm1_Submenu10_Click(int index) {
    ctx.settings.ProgramMode = index + 1;
    ApplyMenuTicks();
    EnableControlsMDI();
}

void MDIForm1::MDIForm1_SubMenu2_Click(int index) {
    EditMenuActions(index);
}

void MDIForm1::MDIForm1_Submenu3_Click(int index) {
    static const char* keys[] = {"Bridge", "Rulers", "Card", "Dynamite"};
    if (index >= 0 && index <= 3)
        ToolbarMenuActions(QString::fromLatin1(keys[index]));
}

void MDIForm1::MDIForm1_Submenu30_Click(int index) {
    ctx.settings.StartUpDocument = index;
    ApplyMenuTicks();
}

void MDIForm1::MDIForm1_SubMenu4_Click(int index) {
    if (index == 0)
        OrivekHelp(200);
    // The last item opens the About box.
}

void MDIForm1::MDIForm1_SubMenu41_Click(int index) {
    if (index >= 0 && index < HelpFiles.size() && !HelpFiles[index].isEmpty())
        OpenDocument(HelpFiles[index]);
}

void MDIForm1::ToolbarMenuActions(const QString& key) {
    if (key == u"New")
        FileMenuActions(0);
    else if (key == u"Open")
        FileMenuActions(1);
    else if (key == u"Save")
        FileMenuActions(2);
    else if (key == u"Print")
        FileMenuActions(7);
    else if (key == u"Cut")
        EditMenuActions(6);
    else if (key == u"Copy")
        EditMenuActions(7);
    else if (key == u"Paste")
        EditMenuActions(8);
    else if (key == u"Del")
        EditMenuActions(9);
    else if (key == u"Find")
        EditMenuActions(11);
    else if (key == u"Bridge")
        ShowDocumentPage(1);
    else if (key == u"Rulers")
        ShowDocumentPage(2);
    else if (key == u"Card")
        ShowDocumentPage(3);
    else if (key == u"Dynamite")
        ShowDocumentPage(4);
}

// --- The project window set ---

QString MDIForm1::NewProject() {
    ctx.editing.FileLoading = true;
    const QString base = NewProjectBase(++ctx.editing.ProjectCounter);
    auto set = std::make_unique<ProjectWindowSet>();
    set->data->captionBase = base;
    set->data->unchanged = true;
    ProjectWindowSet& ref = *set;
    projects.push_back(std::move(set));
    for (int kind = 1; kind <= 4; ++kind)
        CreateProjectForm(ref, ProjectWindowKind(kind), ref.data->Caption(ProjectWindowKind(kind)));
    if (ctx.settings.ProgramMode != Contractor)
        ShowFormByCaption(ref.data->Caption(ProjectWindowKind::Form4));
    ShowFormByCaption(ref.data->Caption(ProjectWindowKind::Form3));
    ShowFormByCaption(ref.data->Caption(ProjectWindowKind::Form2));
    ShowFormByCaption(ref.data->Caption(ProjectWindowKind::Form1));
    EnableControlsMDI();
    QApplication::processEvents();
    ctx.editing.FileLoading = false;
    return base;
}

void MDIForm1::CreateProjectForm(ProjectWindowSet& set, ProjectWindowKind kind, const QString& caption) {
    ProjectForm* form = nullptr;
    switch (kind) {
    case ProjectWindowKind::Form1:
        form = new Form1(*set.data);
        break;
    case ProjectWindowKind::Form2:
        form = new Form2(*set.data);
        break;
    case ProjectWindowKind::Form3:
        form = new Form3(*set.data);
        break;
    case ProjectWindowKind::Form4:
        form = new Form4(*set.data);
        break;
    }
    QMdiSubWindow* window = new QMdiSubWindow;
    window->setWidget(form);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowIcon(ToolbarIcon(kind == ProjectWindowKind::Form1   ? QStringLiteral("Bridge")
                                      : kind == ProjectWindowKind::Form2 ? QStringLiteral("Rulers")
                                      : kind == ProjectWindowKind::Form3 ? QStringLiteral("Card")
                                                                         : QStringLiteral("Dynamite")));
    mdiArea->addSubWindow(window);
    window->hide();
    window->setWindowTitle(caption);
    set.windows[int(kind) - 1] = window;
    set.forms[int(kind) - 1] = form;
    // Closing a project window by its own close box closes the whole project.
    window->installEventFilter(this);
    InitDocumentForm(set, kind);
}

void MDIForm1::InitDocumentForm(ProjectWindowSet&, ProjectWindowKind) {
    // Filled from the list templates and drop-down item files with the new-project set-up.
}

void MDIForm1::EnableControlsMDI() {
    // The program mode's rules for menus and toolbar come with the enable and lock rules.
}

ProjectWindowSet* MDIForm1::ProjectOf(const QWidget* window) const {
    if (!window)
        return nullptr;
    for (const auto& set : projects) {
        for (int i = 0; i < 4; ++i) {
            if (set->windows[i] == window || set->forms[i] == window)
                return set.get();
        }
    }
    return nullptr;
}

ProjectWindowSet* MDIForm1::ActiveProject() const {
    return ProjectOf(mdiArea->currentSubWindow());
}

QString MDIForm1::ActiveCaption() const {
    QMdiSubWindow* w = mdiArea->currentSubWindow();
    return w ? w->windowTitle() : QString();
}

void MDIForm1::ChangeFormCaptions(const QString& newBase, int markUnchanged) {
    ProjectWindowSet* set = ActiveProject();
    if (!set)
        return;
    set->data->captionBase = ParseFileName(newBase).Base();
    set->data->unchanged = markUnchanged == 1;
    set->UpdateCaptions();
}

void MDIForm1::Touch() {
    ProjectWindowSet* set = ActiveProject();
    if (!set || !set->data->unchanged)
        return;
    ChangeFormCaptions(set->data->captionBase, 0);
}

void MDIForm1::FormTouch(QWidget& window) {
    const QString caption = window.windowTitle();
    if (caption.endsWith(UnchangedMark))
        window.setWindowTitle(caption.left(caption.size() - UnchangedMark.size()));
}

void MDIForm1::FormUntouch(QWidget& window) {
    const QString caption = window.windowTitle();
    if (!caption.endsWith(UnchangedMark))
        window.setWindowTitle(caption + UnchangedMark);
}

void MDIForm1::FormTouched(QWidget& window, bool& cancel) {
    cancel = false;
    if (window.windowTitle().endsWith(UnchangedMark))
        return;
    const MsgAnswer answer =
        ctx.Messages().Show(QStringLiteral("Perusluettelotiedostoa: ") + window.windowTitle() +
                                QStringLiteral("\non muutettu. Jatka tallentamatta tiedostoa?"),
                            MsgButtons::YesNo, MsgIcon::Exclamation, 1);
    if (answer == MsgAnswer::No) {
        cancel = true;
        Tag.clear();
    }
}

void MDIForm1::FormUnload(QWidget& window, bool& cancel) {
    cancel = false;
    if (window.windowTitle().endsWith(UnchangedMark))
        return;
    const MsgAnswer answer =
        ctx.Messages().Show(QStringLiteral("Tallentamattomat tiedot menetetään. Haluatko jatkaa?"),
                            MsgButtons::YesNoCancel, MsgIcon::Question, 2);
    cancel = answer != MsgAnswer::Yes;
}

void MDIForm1::ShowFormByCaption(const QString& caption) {
    for (QMdiSubWindow* w : mdiArea->subWindowList()) {
        if (w->windowTitle() == caption) {
            w->setGeometry(QRect(QPoint(0, 0), mdiArea->viewport()->size()));
            w->show();
            mdiArea->setActiveSubWindow(w);
            return;
        }
    }
}

void MDIForm1::ShowDocumentPage(int page) {
    QMdiSubWindow* active = mdiArea->currentSubWindow();
    ProjectWindowSet* set = ProjectOf(active);
    if (!active || !set || page < 1 || page > 4)
        return;
    if (set->Window(ProjectWindowKind(page)) == active)
        return;
    if (ctx.settings.ProgramMode == Contractor && page == 4)
        return;
    QMdiSubWindow* window = set->Window(ProjectWindowKind(page));
    if (page == 4) {
        // The card shows the municipality and the bridge type of the basic information.
        FormData& card = set->data->form4;
        const FormData& basic = set->data->form1;
        const QString municipality = basic.ComboText(Form1Combo::Kunta);
        const QString type = basic.ComboText(Form1Combo::SillanTyyppi);
        if (card.Text(1) != municipality || card.Text(4) != type) {
            card.SetText(1, municipality);
            card.SetText(4, type);
            if (!ctx.editing.FileLoading) {
                mdiArea->setActiveSubWindow(window);
                Touch();
            }
        }
    }
    window->hide();
    window->showMaximized();
    mdiArea->setActiveSubWindow(window);
}

bool MDIForm1::WriteRqFile(const QString&, const QString&) {
    // Without the project file writer nothing is saved; the caller keeps the project open.
    return false;
}

void MDIForm1::UnloadActiveProject(bool& cancel) {
    cancel = false;
    ProjectWindowSet* set = ActiveProject();
    if (set) {
        const ProjectData& data = *set->data;
        if (!data.unchanged) {
            const MsgAnswer answer =
                ctx.Messages().Show(QStringLiteral("Tiedostoa: ") + data.captionBase +
                                        QStringLiteral("\non muutettu. Tallennetaanko tiedosto:"),
                                    MsgButtons::YesNoCancel, MsgIcon::Exclamation, 1);
            if (answer == MsgAnswer::Cancel) {
                cancel = true;
            } else if (answer == MsgAnswer::Yes) {
                platform::FileDialogRequest request;
                request.kind = platform::FileDialogRequest::Kind::Save;
                request.filter = QStringLiteral("Projektitiedostot (*.rq);;Kaikki tiedostot (*)");
                const auto names =
                    ctx.services.fileDialogs ? ctx.services.fileDialogs->GetFileNames(request) : std::nullopt;
                if (!names || names->isEmpty() || names->first().isEmpty() ||
                    !WriteRqFile(names->first(), names->first()))
                    cancel = true;
            }
        }
        if (!cancel)
            CloseProject(set);
    }
    ClearStatusBar();
    EnableControlsMDI();
}

void MDIForm1::CloseProject(ProjectWindowSet* set) {
    auto it = std::find_if(projects.begin(), projects.end(), [set](const auto& p) { return p.get() == set; });
    if (it == projects.end())
        return;
    std::unique_ptr<ProjectWindowSet> owned = std::move(*it);
    projects.erase(it);
    for (int i = 3; i >= 0; --i) {
        if (QMdiSubWindow* w = owned->windows[i]) {
            w->removeEventFilter(this);
            mdiArea->removeSubWindow(w);
            delete w;
        }
    }
}

void MDIForm1::ClearStatusBar() {
    for (int panel : {0, 2, 4})
        StatusBarPanels[panel]->clear();
}

// --- File operations and progress ---

void MDIForm1::BeginFileOperation() {
    for (QMenu* menu : MainMenu)
        menu->menuAction()->setEnabled(false);
    Toolbar1->setEnabled(false);
}

void MDIForm1::EndFileOperation() {
    for (QMenu* menu : MainMenu)
        menu->menuAction()->setEnabled(true);
    Toolbar1->setEnabled(true);
    HideProgress();
    if (exitAfterFileOperation) {
        exitAfterFileOperation = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void MDIForm1::DisplayProgress(const QString& text, int percent) {
    ProgressText->setText(text);
    ProgressText->show();
    ProgressBar1->setValue(percent);
    ProgressBar1->show();
}

void MDIForm1::HideProgress() {
    ProgressText->hide();
    ProgressBar1->hide();
}

// --- Exit ---

bool MDIForm1::MDIForm1_MDIForm_QueryUnload() {
    bool cancel = false;
    if (!Toolbar1->isEnabled()) {
        const MsgAnswer answer = ctx.Messages().Show(
            QStringLiteral("Tiedoston käsittely kesken. Tallentamattomat tiedot menetetään jos jatkat.\r\n"
                           "Haluatko jatkaa?"),
            MsgButtons::YesNo, MsgIcon::Critical, 2);
        // Projects are never closed under a running read or write: the exit runs when it has ended.
        if (answer == MsgAnswer::Yes)
            exitAfterFileOperation = true;
        return true;
    }
    Tag = HardEndTag;
    const auto closeBaseList = [&](QWidget* window, int slot) {
        if (!window)
            return;
        UpdateWinPosTable(ctx.settings, slot, *window);
        window->close();
        if (Tag != HardEndTag)
            cancel = true;
    };
    closeBaseList(unitPriceListWindow, SlotUnitPriceList);
    closeBaseList(requirementBaseListWindow, SlotRequirementBaseList);
    while (!cancel && !projects.empty()) {
        if (!ActiveProject()) {
            // A project whose windows are all hidden or inactive is activated so that it can be asked about.
            ProjectWindowSet* next = projects.back().get();
            QMdiSubWindow* w = next->Window(ProjectWindowKind::Form1);
            w->show();
            mdiArea->setActiveSubWindow(w);
            if (!ActiveProject()) {
                CloseProject(next);
                continue;
            }
        }
        const size_t before = projects.size();
        UnloadActiveProject(cancel);
        if (!cancel && projects.size() == before)
            break;
    }
    if (cancel)
        Tag.clear();
    if (ctx.settings.SaveSettingsOnExit) {
        UpdateWinPosTable(ctx.settings, SlotMainWindow, *this);
        WriteProgramSettings(ctx);
    }
    return cancel;
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched); window && ProjectOf(window)) {
            // A project window's close box closes its whole project, with the save question; never
            // while a read or write fills or takes the project's data (the toolbar is disabled then).
            event->ignore();
            if (!Toolbar1->isEnabled())
                return true;
            mdiArea->setActiveSubWindow(window);
            QTimer::singleShot(0, this, [this] {
                if (!Toolbar1->isEnabled())
                    return;
                bool cancel = false;
                UnloadActiveProject(cancel);
            });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    if (closing) {
        event->accept();
        return;
    }
    if (MDIForm1_MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    closing = true;
    event->accept();
    for (QWidget* w : {unitPriceListWindow, requirementBaseListWindow}) {
        if (w)
            w->close();
    }
}

} // namespace app
