/*
 * Runs a modal rich-text window on a working copy of one source: the project's shown document, a
 * row editor field, a template text for the document, or a requirement summary. Construction
 * builds the commands first, then loads the text by mode and settles whether it may be written
 * back; from then on a change of the text marks the window as unsaved. Menu and toolbar handlers
 * meet in the same few methods. Text returns to its source only through UpdateFromEditor, which
 * reads the enabled state of the update menu item as its permission. Closing goes through reject,
 * which can refuse.
 */
#include "documents/ui/TextEditorWindow.h"

#include "lists/RowClipboard.h"
#include "lists/ui/TextTargets.h"
#include "platform/AnsiText.h"
#include "platform/Messages.h"
#include "platform/Rtf.h"
#include "platform/Twips.h"
#include "project/ProjectData.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace documents {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::TwipsToPixels;

namespace {

// Compared with the shown document's name in Form9_Form_Load: only a document of exactly this name
// gets the "Siirry..." command and its toolbar button.
const QString FirstDocument = QStringLiteral("Rakennussuunnitelmaselostus");
const QString LockedMessage = QStringLiteral("Olet muokkaamassa suojattua kenttää tekstieditorissa.\r\n"
                                             "Tietojen tuonti takaisin tekstieditorista on estetty.");

// Sizes are in twips, 1440 to the inch. At 96 dpi, 15 twips to a pixel, the window is 590 by 533
// pixels, the toolbar 24 high and the status bar 17.
constexpr int DesignWidth = 8850;
constexpr int DesignHeight = 7995;
constexpr int ToolbarHeight = 360;
constexpr int StatusBarHeight = 255;

// "&Tiedosto" and "&Muokkaa" items by index.
enum FileItem { FileUpdate = 0, FileImport = 1, FileExport = 2, FileInsert = 3, FileClose = 5 };
// Positions in SubMenu1, separators included, which is why 1, 6, 8 and 10 are missing. Cut to
// Delete must stay consecutive, because Form9_SubMenu1_Click derives the edit mode by subtracting
// EditCut. EditStyle is the submenu's own action, appended after the eleven table entries.
enum EditItem {
    EditHeadings = 0,
    EditCut = 2,
    EditCopy = 3,
    EditPaste = 4,
    EditDelete = 5,
    EditGoTo = 7,
    EditSelectAll = 9,
    EditStyle = 11
};

// One text style: the caption is UTF-8 and has to be read with fromUtf8, while key is the plain
// Latin name that ApplyStyle hands to project::FormatRichText.
struct StyleItem {
    const char* caption;
    const char* key;
    QKeySequence shortcut;
};

// The row number is the index Form9_SubMenu11_Click receives, so the "Tyyli" menu and its handler
// follow the order here. SuperscriptItem must be changed with it when rows move.
const StyleItem StyleItems[] = {
    {"Pääotsikko", "Header1", QKeySequence(Qt::CTRL | Qt::Key_H)},
    {"Alaotsikko", "Header2", QKeySequence(Qt::CTRL | Qt::Key_J)},
    {"Lihavoitu", "Bold", QKeySequence(Qt::CTRL | Qt::Key_B)},
    {"Kursivoitu", "Italic", QKeySequence(Qt::CTRL | Qt::Key_I)},
    {"Alleviivattu", "Underline", QKeySequence(Qt::CTRL | Qt::Key_U)},
    {"Normaali", "Normal", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"Yläindeksi", "Superscript", QKeySequence()},
    {"Alaindeksi", "Subscript", QKeySequence()},
    {"Määritä...", "Custom", QKeySequence(Qt::Key_F7)},
};
constexpr int SuperscriptItem = 6;

// A style button picture when the desktop theme has none: a bold letter.
QIcon LetterIcon(const QString& letter) {
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so it is cleared before the letter is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

} // namespace

// Sets no point size. Form9_Form_Load takes that from the text box's default font, so the summary
// changes typeface but keeps the usual size.
QFont SummaryFont() {
    QFont font(QStringLiteral("Courier New"));
    // Where the font is missing a metric twin or any fixed-pitch font stands in.
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// The order matters: the menus and toolbar must exist before loading, which looks their actions up
// by index and key. Loading can show a message box, for a locked source or an unreadable template,
// so a message may appear before the window itself does.
Form9::Form9(TextEditorHost& h, TextEditorSource s, QWidget* parent)
    : QDialog(parent), host(h), source(std::move(s)) {
    setModal(true);
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    client = new QWidget(this);
    layout->addWidget(client);
    // The children of client have no layout manager; its resize events, caught in eventFilter, are
    // what places them.
    client->installEventFilter(this);

    RichTextBox1 = new QTextEdit(client);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAcceptRichText(true);
    RichTextBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    StatusBar1 = new QStatusBar(client);
    StatusBar1->setSizeGripEnabled(false);
    BuildMenus();
    BuildToolbar();
    // Replaces the text box's built-in context menu with "&Muokkaa", which is MainMenu[1] because
    // BuildMenus appends it second. The point arrives in viewport coordinates, so it is mapped
    // from the viewport and not from the box.
    connect(RichTextBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { MainMenu[1]->popup(RichTextBox1->viewport()->mapToGlobal(at)); });

    // The default size comes before loading, so that a stored place applied by getWinPos overrides
    // it.
    resize(TwipsToPixels(DesignWidth), TwipsToPixels(DesignHeight));
    Form9_Form_Load();
    // Every change of the text after loading, formatting included, is an unsaved edit.
    connect(RichTextBox1, &QTextEdit::textChanged, this, &Form9::FormTouch);
    RichTextBox1->setFocus();
}

Form9::~Form9() = default;

// Each action's place in its SubMenu vector equals the index passed to the click handler.
// Separators are appended too, to keep the two in step: the null caption at 4 takes a slot, and
// "&Sulje" stays at 5, which is FileClose.
void Form9::BuildMenus() {
    auto addItem = [](QMenu* menu, QVector<QAction*>& items, const QString& caption,
                      const QKeySequence& shortcut, std::function<void()> handler) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(shortcut);
        QObject::connect(a, &QAction::triggered, menu, [handler] { handler(); });
        items.append(a);
        return a;
    };
    auto addSeparator = [](QMenu* menu, QVector<QAction*>& items) { items.append(menu->addSeparator()); };

    QMenu* file = menuBar->addMenu(QStringLiteral("&Tiedosto"));
    MainMenu.append(file);
    const char* fileCaptions[] = {
        "Päivitä rakennussuunnitelmaselostus",    "Tuo tiedosto...", "Vie tiedosto...",
        "Tuo osoittimen kohdalle tiedostosta...", nullptr,           "&Sulje"};
    for (int i = 0; i < 6; ++i) {
        if (!fileCaptions[i]) {
            addSeparator(file, SubMenu0);
            continue;
        }
        addItem(file, SubMenu0, QString::fromUtf8(fileCaptions[i]),
                i == FileUpdate ? QKeySequence(Qt::CTRL | Qt::Key_S) : QKeySequence(),
                [this, i] { Form9_SubMenu0_Click(i); });
    }

    QMenu* edit = menuBar->addMenu(QStringLiteral("&Muokkaa"));
    MainMenu.append(edit);
    struct EditEntry {
        const char* caption;
        QKeySequence shortcut;
    };
    // The order must match EditItem; a null caption stands for a separator.
    const EditEntry editItems[] = {
        {"Lisää otsikkorivit...", QKeySequence(Qt::Key_F9)},
        {nullptr, {}},
        {"Leikkaa", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Kopio", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"Liitä", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Poista", QKeySequence(Qt::Key_Delete)},
        {nullptr, {}},
        {"Siirry...", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {nullptr, {}},
        {"&Valitse kaikki", {}},
        {nullptr, {}},
    };
    for (int i = 0; i < int(std::size(editItems)); ++i) {
        if (!editItems[i].caption) {
            addSeparator(edit, SubMenu1);
            continue;
        }
        addItem(edit, SubMenu1, QString::fromUtf8(editItems[i].caption), editItems[i].shortcut,
                [this, i] { Form9_SubMenu1_Click(i); });
    }
    // The eleven entries above fill slots 0 to 10, so the submenu's action lands in slot 11,
    // EditStyle. The styles themselves are kept apart in SubMenu11 with their own numbering from
    // 0.
    styleMenu = edit->addMenu(QStringLiteral("Tyyli"));
    SubMenu1.append(styleMenu->menuAction());
    for (int i = 0; i < int(std::size(StyleItems)); ++i)
        addItem(styleMenu, SubMenu11, QString::fromUtf8(StyleItems[i].caption), StyleItems[i].shortcut,
                [this, i] { Form9_SubMenu11_Click(i); });

    // An action placed directly on the menu bar, without a menu below it. With no help callback it
    // does nothing.
    helpCommand = menuBar->addAction(QStringLiteral("&Ohjeet"));
    connect(helpCommand, &QAction::triggered, this, [this] {
        if (host.help)
            host.help();
    });
}

// Each command button's key serves as its object name, which ToolbarButton searches for, and as
// the argument of Form9_Toolbar1_ButtonClick. Separators and the gap are not in toolbarButtons, so
// they cannot be looked up.
void Form9::BuildToolbar() {
    Toolbar1 = new QToolBar(client);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setFocusPolicy(Qt::NoFocus);
    // Without an icon source the icon is null, and the tool button then shows its text instead.
    auto icon = [this](const QString& key) { return host.toolbarIcon ? host.toolbarIcon(key) : QIcon(); };
    auto addButton = [&](const QString& key, const QString& tip) {
        QAction* a = Toolbar1->addAction(icon(key), tip);
        a->setObjectName(key);
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this, [this, key] { Form9_Toolbar1_ButtonClick(key); });
        toolbarButtons.append(a);
        return a;
    };
    Toolbar1->addSeparator();
    addButton(QStringLiteral("Update"), QStringLiteral("Päivitä/lisää"));
    Toolbar1->addSeparator();

    // "Style" is a drop-down button: its menu applies the styles, the button itself does nothing.
    styleButton = new QToolButton(Toolbar1);
    auto* styleAction = new QAction(this);
    styleAction->setObjectName(QStringLiteral("Style"));
    styleAction->setToolTip(QStringLiteral("Valitun tekstin tyyli"));
    // The picture is picked in three steps: the host's icon, then the desktop theme's, then the
    // drawn letter.
    QIcon styleIcon = icon(QStringLiteral("Style"));
    if (styleIcon.isNull())
        styleIcon = QIcon::fromTheme(QStringLiteral("format-text-bold"), LetterIcon(QStringLiteral("A")));
    styleAction->setIcon(styleIcon);
    connect(styleAction, &QAction::triggered, this,
            [this] { Form9_Toolbar1_ButtonClick(QStringLiteral("Style")); });
    styleButton->setDefaultAction(styleAction);
    // Only the arrow part of the button opens the menu; the main part triggers styleAction.
    styleButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* styleButtonMenu = new QMenu(styleButton);
    for (int i = 0; i < int(std::size(StyleItems)); ++i) {
        // Superscript is offered in the "Tyyli" menu only. The entries here carry the style key
        // and not the row number, so the skipped row does not shift the styles after it.
        if (i == SuperscriptItem)
            continue;
        const QString key = QString::fromLatin1(StyleItems[i].key);
        QAction* a = styleButtonMenu->addAction(QString::fromUtf8(StyleItems[i].caption));
        a->setData(key);
        connect(a, &QAction::triggered, this, [this, key] { StyleButtonMenuClick(key); });
    }
    styleButton->setMenu(styleButtonMenu);
    Toolbar1->addWidget(styleButton);
    toolbarButtons.append(styleAction);
    Toolbar1->addSeparator();

    addButton(QStringLiteral("Cut"), QStringLiteral("Leikkaa"));
    addButton(QStringLiteral("Copy"), QStringLiteral("Kopio"));
    addButton(QStringLiteral("Paste"), QStringLiteral("Liitä"));
    addButton(QStringLiteral("Del"), QStringLiteral("Poista"));
    // Button 10 is a placeholder gap.
    auto* gap = new QWidget(Toolbar1);
    gap->setFixedWidth(8);
    Toolbar1->addWidget(gap);
    addButton(QStringLiteral("Find"), QStringLiteral("Siirry kohtaan"));
    Toolbar1->addSeparator();
}

// Returns nullptr for an unknown key. Callers in this class use the result unchecked, so the keys
// they ask for must be ones BuildToolbar adds.
QAction* Form9::ToolbarButton(const QString& key) const {
    for (QAction* a : toolbarButtons) {
        if (a->objectName() == key)
            return a;
    }
    return nullptr;
}

// Fills the window for source.mode. A mode that needs a project but has none matches no branch:
// the box stays empty and the update commands end up disabled.
void Form9::Form9_Form_Load() {
    if (host.getWinPos)
        host.getWinPos(*this);
    QAction* update = SubMenu0[FileUpdate];
    QAction* updateButton = ToolbarButton(QStringLiteral("Update"));
    QAction* goTo = SubMenu1[EditGoTo];
    QAction* find = ToolbarButton(QStringLiteral("Find"));
    // Both start disabled; only the shown-document branch below can turn them on.
    goTo->setEnabled(false);
    find->setEnabled(false);
    // The heading commands read the requirement list of the active detailed-information window.
    SubMenu1[EditHeadings]->setEnabled(host.headingsAvailable && host.showIndex);

    const TextEditorMode mode = source.mode;
    const QString documentName = source.project ? source.project->ShownDocumentName() : QString();
    caption = TextEditorCaption(mode, documentName);
    setWindowTitle(project::MarkedCaption(caption, unchanged));
    const QString updateCaption = UpdateCommandCaption(mode, documentName);
    // An empty caption means the mode has no wording of its own, and the text from BuildMenus
    // stays.
    if (!updateCaption.isEmpty())
        update->setText(updateCaption);

    if (mode == TextEditorMode::ShownDocument && source.project) {
        if (documentName == FirstDocument && host.headingsAvailable && host.showIndex) {
            goTo->setEnabled(true);
            find->setEnabled(true);
        }
        // A copy of the working copy, formats and default font included.
        QTextDocument* copy = source.project->ShownDocument().clone(RichTextBox1);
        // The clone is a child of the text box and goes with it. Typing changes the clone alone;
        // the project's document stays as it was until UpdateFromEditor runs.
        RichTextBox1->setDocument(copy);
        QTextCursor caret(copy);
        // Opens at the caret of the box that shows the document, or at the start when there is
        // none. The position is limited because setPosition needs one inside the copy:
        // characterCount includes the final paragraph mark, so "abc" counts 4 and its last caret
        // position is 3.
        if (source.documentBox)
            caret.setPosition(
                std::min(source.documentBox->textCursor().position(), copy->characterCount() - 1));
        RichTextBox1->setTextCursor(caret);
    } else if (mode == TextEditorMode::RowEditorField) {
        SetPlainParagraphs(*RichTextBox1->document(), source.fieldText);
        RichTextBox1->setTextCursor(QTextCursor(RichTextBox1->document()));
    } else if (mode == TextEditorMode::QualityPlanTemplate && source.project) {
        // The template is shown in the document's own font.
        RichTextBox1->document()->setDefaultFont(source.project->ShownDocument().defaultFont());
        // Remembers where in the project's document the template text will go, initially its
        // start. It is used when no documentBox supplies a caret.
        documentCaret = QTextCursor(&source.project->ShownDocument());
        // The result is not needed: on failure the message has been shown and the box stays empty.
        InsertFromFile(host.templateFile);
    } else if (mode == TextEditorMode::RequirementSummary) {
        RichTextBox1->clear();
        QFont font = SummaryFont();
        font.setPointSizeF(RichTextBox1->document()->defaultFont().pointSizeF());
        RichTextBox1->document()->setDefaultFont(font);
        SetPlainParagraphs(*RichTextBox1->document(), source.summary);
        RichTextBox1->setTextCursor(QTextCursor(RichTextBox1->document()));
    }
    // Only the shown document, a field and the template go back anywhere.
    const bool ofProject =
        mode == TextEditorMode::ShownDocument || mode == TextEditorMode::QualityPlanTemplate;
    // A project text needs a project and a field needs its callback. UpdateFromEditor relies on
    // this, using source.project and source.writeField without checking them again.
    const bool writesBack = ofProject ? source.project != nullptr
                                      : mode == TextEditorMode::RowEditorField && bool(source.writeField);
    update->setEnabled(writesBack);
    updateButton->setEnabled(writesBack);

    FormUntouch();

    // Has to come after the setEnabled calls above, because ReportLocked switches the update
    // commands off again. The summary has no lock state to read.
    if (ofProject)
        locked = source.project && source.project->ShownDocumentLocked();
    else if (mode == TextEditorMode::RowEditorField)
        locked = source.fieldLocked;
    if (locked)
        ReportLocked();
}

// Disabling the menu item is what enforces the lock, since UpdateFromEditor tests it. The text can
// still be edited, copied and exported.
void Form9::ReportLocked() {
    host.messages.Show(LockedMessage, MsgButtons::Ok, MsgIcon::Information);
    SubMenu0[FileUpdate]->setEnabled(false);
    ToolbarButton(QStringLiteral("Update"))->setEnabled(false);
}

// Puts the toolbar at the top, the status bar at the bottom and the text between them. A bar grows
// beyond its design height when its size hint asks for more. With bars of 24 and 17 pixels, a
// client 533 high leaves 492 for the text.
void Form9::Form9_Form_Resize() {
    const int width = client->width();
    const int height = client->height();
    const int toolbar = std::max(TwipsToPixels(ToolbarHeight), Toolbar1->sizeHint().height());
    const int status = std::max(TwipsToPixels(StatusBarHeight), StatusBar1->sizeHint().height());
    Toolbar1->setGeometry(0, 0, width, toolbar);
    StatusBar1->setGeometry(0, height - status, width, status);
    const int h = height - toolbar - status;
    // In a window too low for both bars the text box keeps its last geometry and gets no negative
    // height.
    if (h >= 0)
        RichTextBox1->setGeometry(0, toolbar, width, h);
}

// Only watches: the event is passed on, so client still handles its own resize.
bool Form9::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize)
        Form9_Form_Resize();
    return QDialog::eventFilter(watched, event);
}

bool Form9::Unchanged() const {
    return unchanged;
}

// Runs on every textChanged after loading; clearing the flag is what makes QueryUnload ask before
// closing.
void Form9::FormTouch() {
    unchanged = false;
    setWindowTitle(project::MarkedCaption(caption, unchanged));
}

void Form9::FormUntouch() {
    unchanged = true;
    setWindowTitle(project::MarkedCaption(caption, unchanged));
}

// Returns true when the window may close. Unedited text needs no question; otherwise only Yes
// allows it, and No and Cancel both keep the window open.
bool Form9::QueryUnload() {
    if (Unchanged())
        return true;
    const platform::MsgAnswer answer =
        host.messages.Show(QStringLiteral("Tallentamattomat tiedot menetetään. Haluatko jatkaa?"),
                           MsgButtons::YesNoCancel, MsgIcon::Question, 2);
    return answer == platform::MsgAnswer::Yes;
}

// Escape, the title bar's close button and "&Sulje" all arrive here, as QDialog's close event
// calls reject. Returning early leaves the dialog visible, which makes QDialog ignore the close.
void Form9::reject() {
    if (!QueryUnload())
        return;
    // The place is stored while the window is still open, and once only, even if reject runs
    // again.
    if (!positionStored && host.updateWinPos) {
        host.updateWinPos(*this);
        positionStored = true;
    }
    QDialog::reject();
}

// Writes the text back by mode and leaves the window open, so it can be run repeatedly.
void Form9::UpdateFromEditor() {
    // A locked source and the summary are never written back.
    if (!SubMenu0[FileUpdate]->isEnabled())
        return;
    FormUntouch();
    const TextEditorMode mode = source.mode;
    QTextDocument& text = *RichTextBox1->document();
    if (mode == TextEditorMode::ShownDocument) {
        // The whole content is replaced, not just the edited parts; Touch then tells the project
        // that it has changed.
        ReplaceDocumentContent(source.project->ShownDocument(), text);
        source.project->Touch();
    } else if (mode == TextEditorMode::RowEditorField) {
        source.writeField(platform::DocumentPlainText(text));
    } else if (mode == TextEditorMode::QualityPlanTemplate) {
        // With a selection only the selected text is inserted, otherwise the whole template.
        // Either way it goes in as plain text, without the formats given in this window.
        const QTextCursor selection = RichTextBox1->textCursor();
        const QString inserted = selection.hasSelection() ? selection.selection().toPlainText()
                                                          : platform::DocumentPlainText(text);
        // The caret of the visible document box takes precedence over the remembered one. Once the
        // text is in, the caret is stored back in both places, so a second update continues from
        // where the first left it.
        QTextCursor caret = source.documentBox ? source.documentBox->textCursor() : documentCaret;
        InsertPlainText(caret, inserted);
        if (source.documentBox)
            source.documentBox->setTextCursor(caret);
        documentCaret = caret;
        source.project->Touch();
    }
}

void Form9::Form9_SubMenu0_Click(int index) {
    switch (index) {
    case FileUpdate:
        UpdateFromEditor();
        break;
    case FileImport:
        ImportFile();
        break;
    case FileExport:
        ExportFile();
        break;
    case FileInsert:
        InsertFile();
        break;
    case FileClose:
        // Does not bypass the question about unsaved edits, because close ends up in reject.
        close();
        break;
    default:
        break;
    }
}

void Form9::Form9_SubMenu1_Click(int index) {
    switch (index) {
    case EditHeadings:
        if (SubMenu1[EditHeadings]->isEnabled())
            ShowHeadingIndex(QStringLiteral("5"));
        break;
    case EditCut:
    case EditCopy:
    case EditPaste:
    case EditDelete:
        // Turns items 2 to 5 into modes 0 to 3; "Liitä", for example, gives 4 - 2 = 2. The toolbar
        // passes the lists constants to the same method, so the menu order has to agree with them.
        TextAction(index - EditCut);
        break;
    case EditGoTo:
        if (SubMenu1[EditGoTo]->isEnabled())
            ShowHeadingIndex(QStringLiteral("4"));
        break;
    case EditSelectAll: {
        QTextCursor all(RichTextBox1->document());
        all.select(QTextCursor::Document);
        RichTextBox1->setTextCursor(all);
        break;
    }
    default:
        break;
    }
}

void Form9::Form9_SubMenu11_Click(int index) {
    if (index >= 0 && index < int(std::size(StyleItems)))
        ApplyStyle(QString::fromLatin1(StyleItems[index].key));
}

// "Update" needs no check here because UpdateFromEditor makes its own. "Find" does, because
// ShowHeadingIndex tests only that the callback exists. A key that matches nothing is ignored.
void Form9::Form9_Toolbar1_ButtonClick(const QString& key) {
    if (key == u"Update")
        UpdateFromEditor();
    else if (key == u"Cut")
        TextAction(lists::CutAction);
    else if (key == u"Copy")
        TextAction(lists::CopyAction);
    else if (key == u"Paste")
        TextAction(lists::PasteAction);
    else if (key == u"Del")
        TextAction(lists::DeleteAction);
    else if (key == u"Find" && ToolbarButton(key)->isEnabled())
        ShowHeadingIndex(QStringLiteral("4"));
    // "Style" itself does nothing; its menu does.
}

void Form9::StyleButtonMenuClick(const QString& styleKey) {
    ApplyStyle(styleKey);
}

// textCursor returns a copy, so the cursor must be set back for the box to take it over. The
// current font is read before any formatting and offered to the font chooser as its starting
// value; a missing chooser counts as no choice.
void Form9::ApplyStyle(const QString& key) {
    QTextCursor cursor = RichTextBox1->textCursor();
    const QFont current = cursor.charFormat().font();
    project::FormatRichText(cursor, key, [this, current]() -> std::optional<project::FontChoice> {
        if (!host.chooseFont)
            return std::nullopt;
        return host.chooseFont(current);
    });
    RichTextBox1->setTextCursor(cursor);
}

// Menu and toolbar share this path into the editing code of lists. The target wraps the text box
// for the length of this call only.
void Form9::TextAction(int mode) {
    const std::unique_ptr<lists::TextSelectionTarget> target = lists::TextTargetFor(RichTextBox1);
    const lists::EditEnv env{host.programMode, host.messages, &host.clipboard, host.richTextKeyHandled};
    lists::CutCopyPasteDelSelection(target.get(), mode, env);
}

// A cancelled dialog gives an empty name and ends the command. The RTF file is read into the
// editor's own document, so the source is untouched until an update.
void Form9::ImportFile() {
    const QString name =
        host.showCommonDialog ? host.showCommonDialog(platform::FileDialogKind::Open) : QString();
    if (name.isEmpty())
        return;
    QString error;
    if (!project::ReadRtfFile(*RichTextBox1->document(), name, &error))
        host.messages.Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
}

// Does not clear the unsaved mark: a copy in a file is not an update of the source, and closing
// still asks.
void Form9::ExportFile() {
    const QString name =
        host.showCommonDialog ? host.showCommonDialog(platform::FileDialogKind::Save) : QString();
    if (name.isEmpty())
        return;
    QString error;
    if (!project::WriteRtfFile(*RichTextBox1->document(), name, &error))
        host.messages.Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
}

void Form9::InsertFile() {
    const QString name =
        host.showCommonDialog ? host.showCommonDialog(platform::FileDialogKind::Open) : QString();
    if (!name.isEmpty())
        InsertFromFile(name);
}

// Shared by "Tuo osoittimen kohdalle tiedostosta..." and the template loading. It reads ANSI text,
// unlike ImportFile, which takes RTF. The file is read completely before the document is touched,
// so a failed read leaves the text as it was.
bool Form9::InsertFromFile(const QString& path) {
    QString text;
    QString error;
    if (!platform::ReadAnsiFile(path, text, &error)) {
        host.messages.Show(error, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    QTextCursor cursor = RichTextBox1->textCursor();
    InsertPlainText(cursor, text);
    RichTextBox1->setTextCursor(cursor);
    return true;
}

// The kind is "4" for the go-to commands and "5" for adding heading rows. The host gets the text
// box itself to work on.
void Form9::ShowHeadingIndex(const QString& kind) {
    if (host.showIndex)
        host.showIndex(kind, *RichTextBox1);
}

// Blocks until the window closes. The result is the text of the last update: updating twice
// returns the second text, later edits are dropped, and closing without an update returns nullopt.
std::optional<QString> EditFieldText(TextEditorHost& host, QWidget& parent, const QString& text,
                                     bool locked) {
    std::optional<QString> result;
    TextEditorSource source;
    source.mode = TextEditorMode::RowEditorField;
    source.fieldText = text;
    source.fieldLocked = locked;
    // Captures a local by reference, which holds because result is declared before window and so
    // outlives it.
    source.writeField = [&result](const QString& edited) { result = edited; };
    Form9 window(host, std::move(source), &parent);
    window.exec();
    // For a locked field the update command is already disabled; this makes the nullopt result
    // independent of the window.
    if (locked)
        return std::nullopt;
    return result;
}

} // namespace documents
