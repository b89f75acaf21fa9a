/*
 * Runs a modal dialog that shows one row of a list in text and drop-down fields and lets the user
 * edit it, browse to other rows and run row commands. The session holds the row's texts, locks and
 * state, and the widgets mirror it: an edit goes into session.fields, and ShowFields brings the
 * session back to the widgets. Menu items, toolbar buttons and keys meet in EditorCommand and
 * BrowseEditorRow, which let the session do the work and then refresh. Keys arrive through an
 * event filter on the whole application, ahead of the focused widget. The flags showing,
 * validating and closing keep the window's own changes from being handled as the user's.
 */
#include "documents/ui/RowEditorWindow.h"

#include "documents/BrowseSteps.h"
#include "documents/RecordLoading.h"
#include "documents/RowEditorCommands.h"
#include "documents/ui/FieldLocks.h"
#include "lists/RowClipboard.h"
#include "lists/RowOperations.h"
#include "lists/ui/InputHelpers.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/ui/WindowFont.h"
#include "project/EditorRules.h"
#include "project/FormData.h"
#include "project/ProjectData.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace documents {

namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

// At 15 twips to a pixel these are 24, 17 and 165 pixels. LayoutFields both places the bars by
// them and passes them to EditorResizeLayout, so the two stay in step.
constexpr int ToolbarTwips = 360;
constexpr int StatusBarTwips = 255;
constexpr int FrameTwips = 2475;

// The session keeps line breaks as CR LF; the text box shows them as its own line breaks.
QString ForDisplay(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Expects bare line feeds, as the text box gives them. Text that already had CR LF would come out
// as CR CR LF, so this must not run twice on the same text.
QString FromDisplay(const QString& shown) {
    QString text = shown;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// Scales the corner and the size, not the right and bottom edges: QRect::right() is left + width -
// 1, and that missing twip would get into the result.
QRect Pixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.left()), TwipsToPixels(twips.top()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

// The clipboard commands' view of the focused field.
class FieldSelection : public lists::TextSelectionTarget {
public:
    // Exactly one of the two pointers is set. Each method takes plain when it is there and
    // otherwise uses line without a test. Neither widget is owned.
    FieldSelection(QPlainTextEdit* plain, QLineEdit* line) : plain(plain), line(line) {}
    bool Locked() const override { return ControlLocked(plain ? static_cast<QWidget&>(*plain) : *owner()); }
    bool HasSelection() const override {
        return plain ? plain->textCursor().hasSelection() : line->hasSelectedText();
    }
    // A text cursor marks paragraph breaks in its selection with U+2029, not with a line feed.
    // They become line feeds first, so that FromDisplay can turn them into the session's CR LF.
    QString SelectedText() const override {
        return plain
                   ? FromDisplay(plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'))
                   : line->selectedText();
    }
    // Without a selection the text goes in at the cursor. The insertion fires the widget's change
    // signal, so TextEdited or ComboEdited stores the new text in the session.
    void ReplaceSelection(const QString& text) override {
        if (plain)
            plain->textCursor().insertText(ForDisplay(text));
        else
            line->insert(text);
    }
    void SelectNextCharacter() override {
        if (plain) {
            QTextCursor c = plain->textCursor();
            c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            // textCursor() returns a copy, so the widened selection shows only after it is set
            // back. ReplaceSelection needs no such step, because its copy edits the document
            // itself.
            plain->setTextCursor(c);
        } else {
            line->cursorForward(true, 1);
        }
    }

private:
    // The line edit of a drop-down field is a child of the combo box, and ShowFields puts the lock
    // on the combo box, so the lock is asked of the parent.
    QWidget* owner() const { return line->parentWidget() ? line->parentWidget() : line; }
    QPlainTextEdit* plain;
    QLineEdit* line;
};

// index is the item's place in the submenu with separators counted. Rows must stand in rising
// order of index, since BuildMenus turns each gap in the numbers into a separator.
struct BrowseItem {
    int index;
    const char* back;
    const char* forward;
};
// The two browse submenus; an item k browses by code k + 2, the separators stand at 2, 5, 9 and 13.
const BrowseItem BrowseItems[] = {
    {0, "Tarkastamaton (Shift+PgUp)", "Tarkastamaton (Shift+PgDn)"},
    {1, "Tarkastettu (Ctrl+PgUp)", "Tarkastettu (Ctrl+PgDn)"},
    {3, "Ei vaatimuksia täyttävä (Ctrl+Shift+PgUp)", "Ei vaatimuksia täyttävä (Ctrl+Shift+PgDn)"},
    {4, "Vaatimukset täyttävä", "Vaatimukset täyttävä"},
    {6, "&M Mittauksia vaativa", "&M Mittauksia vaativa"},
    {7, "&K Katselmusta vaativa", "&K Katselmusta vaativa"},
    {8, "&A Ainestodistusta yms. vaativa", "&A Ainestodistusta yms vaativa"},
    {10, "&1 Siltakohtainen", "&1 Siltakohtainen"},
    {11, "&2 RVMn mukainen", "&2 RVMn mukainen"},
    {12, "&3 Ohjeellinen", "&3 Ohjeellinen"},
    {14, "Laatusuunnitelmateksti", "Laatusuunnitelmateksti"},
    {15, "Tarkastus/mittausraporttiteksti", "Tarkastus/mittausraporttiteksti"},
    {16, "Laaturaporttiteksti", "Laaturaporttiteksti"},
    {17, "Viitetiedoston sisältävä", "Viitetiedoston sisältävä"},
};

} // namespace

Form5::Form5(lists::ListView& list, const lists::ListView* partNumbering, RowEditorHost& host,
             QWidget* parent)
    : QDialog(parent), session(host.env), host(host) {
    // The session starts on the list before the layout is made, because MakeEditorLayout reads
    // session.map.
    BeginSession(session, list);
    layout = MakeEditorLayout(list, session.map, host.env.programMode,
                              host.today.isValid() ? host.today : QDate::currentDate(), partNumbering);
    ApplyEditorLayout(session, layout);
    if (host.addFromListEnabled)
        addFromListWasEnabled = host.addFromListEnabled();

    // The order matters from here: Build makes the widgets, ApplyLayout fills in captions and
    // choices, and the row's data must be in the session before ShowFields copies it to the
    // fields.
    setModal(true);
    Build();
    ApplyLayout();
    ImportToEditor(session);
    ShowFields();
    if (host.getWinPos)
        host.getWinPos(*this);
    // getWinPos may have resized the window, and a hidden widget gets its resize event only when
    // it is shown, so the fields are placed here directly.
    LayoutFields();
    // The filter and the focus handler come last, so that no key or focus change reaches them
    // before the widgets exist and hold the row.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &Form5::FocusChanged);
}

Form5::~Form5() {
    qApp->removeEventFilter(this);
    // The fields go away after this body; the focus moving off them must not reach a half-destroyed window.
    disconnect(qApp, &QApplication::focusChanged, this, &Form5::FocusChanged);
    // "&Lisää luettelosta" was switched off while the editor was active; it gets its state back.
    if (host.setAddFromListEnabled)
        host.setAddFromListEnabled(addFromListWasEnabled);
}

// Creates the widgets with their signals and tab order but without places. LayoutFields positions
// the fields and bars by hand.
void Form5::Build() {
    // The designed places fit captions in the project windows' font.
    setFont(platform::DesignedPlacesFont());
    menuBar = new QMenuBar(this);
    client = new QWidget(this);
    BuildMenus();
    BuildToolbar();

    statusBar = new QWidget(client);
    auto* statusLayout = new QHBoxLayout(statusBar);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(2);
    for (int i = 0; i < 5; ++i) {
        panels[i] = new QLabel(statusBar);
        panels[i]->setFrameShape(QFrame::Panel);
        panels[i]->setFrameShadow(QFrame::Sunken);
        // The bar is 255 twips high; the panels fit it rather than their font's preferred height.
        panels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Panels 2 and 4 only separate the three texts.
        if (i % 2 == 1)
            panels[i]->setFixedWidth(4);
        statusLayout->addWidget(panels[i], i % 2 == 0 ? 1 : 0);
    }

    for (int k = 0; k < EditorTextCount; ++k) {
        label2[k] = new QLabel(QStringLiteral("Label2"), client);
        text1[k] = new QPlainTextEdit(client);
        text1[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on to the next field instead of being typed into the text, which the tab order
        // set below relies on.
        text1[k]->setTabChangesFocus(true);
        text1[k]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // textChanged also fires when ShowFields writes the text; TextEdited tells the two apart
        // by the showing flag.
        connect(text1[k], &QPlainTextEdit::textChanged, this, [this, k] { TextEdited(k); });
    }
    frame1 = new QWidget(client);
    for (int k = 0; k < EditorComboCount; ++k) {
        label1[k] = new QLabel(QStringLiteral("Label1"), frame1);
        auto* combo = lists::NewEditableComboBox(frame1);
        combo->setMaxVisibleItems(20);
        combo1[k] = combo;
        // editTextChanged fires for typing and for a choice that alters the text, activated only
        // when the user picks an item. ComboActivated does the extra work a pick needs.
        connect(combo, &QComboBox::editTextChanged, this, [this, k] { ComboEdited(k); });
        connect(combo, &QComboBox::activated, this, [this, k] { ComboActivated(k); });
    }
    // Tab order: the text fields, then the drop-down fields, in index order.
    QWidget* previous = nullptr;
    for (QWidget* w : text1) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    // previous still holds the last text field here, so the first pass links it to the first
    // drop-down field.
    for (QWidget* w : combo1) {
        setTabOrder(previous, w);
        previous = w;
    }
    // The font is set before the menu bar is measured, because the height hint depends on it.
    platform::ApplyWindowFont(*this, font());
    // The designed window: 10035 x 8190 twips outside, less its frame, caption and menu bar inside.
    const int menuHeight = menuBar->sizeHint().height();
    // At 15 twips to a pixel the width is 669 pixels, and 8 less for the side frames gives 661.
    // The height is 546, and 51 less for frame, caption and menu bar gives 495. The menu bar's
    // real height is added back because it lies inside the dialog's own area.
    resize(661, menuHeight + 495);
}

void Form5::BuildMenus() {
    // Adds one menu item. With an empty key nothing is connected, and the caller connects the
    // action itself, as the two heading items do.
    auto item = [this](QMenu* menu, const QString& caption, const QString& key,
                       const QKeySequence& shortcut = {}) {
        QAction* a = menu->addAction(caption);
        if (!shortcut.isEmpty()) {
            a->setShortcut(shortcut);
            // The key preview runs the command; the shortcut is shown in the menu only.
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        if (!key.isEmpty())
            connect(a, &QAction::triggered, this, [this, key] { EditorCommand(key); });
        return a;
    };
    QMenu* file = menuBar->addMenu(QStringLiteral("&Tiedosto"));
    fileItems[FileItem::OpenDocument] =
        item(file, QStringLiteral("&Avaa tekninen töyselostus"), QStringLiteral("Open document"));
    fileItems[FileItem::OpenAttachment] =
        item(file, QStringLiteral("Avaa &viitetiedosto"), QStringLiteral("Open attachment"));
    fileItems[FileItem::FirstSeparator] = file->addSeparator();
    fileItems[FileItem::BrowseDocument] =
        item(file, QStringLiteral("&Hae tekninen työselostus"), QStringLiteral("Browse document"));
    fileItems[FileItem::BrowseAttachment] =
        item(file, QStringLiteral("Ha&e viitetiedosto"), QStringLiteral("Browse attachment"));
    fileItems[FileItem::SecondSeparator] = file->addSeparator();
    fileItems[FileItem::Close] = item(file, QStringLiteral("&Sulje ikkuna (Esc)"), QStringLiteral("Close"));

    // The places in editItems are used as numbers elsewhere: ApplyLayout writes captions from
    // place 3 on, and KeyDown asks whether item 6 is enabled. Inserting an item means changing
    // those places too.
    QMenu* edit = menuBar->addMenu(QStringLiteral("&Muokkaa"));
    editItems[0] = item(edit, QStringLiteral("Päivitä (Shift+Return)"), QStringLiteral("Update"));
    editItems[1] = item(edit, QStringLiteral("Päivitä ja siirry seuraavaan (Alt+Return)"),
                        QStringLiteral("Update and browse next"));
    editItems[2] = edit->addSeparator();
    editItems[3] = item(edit, QStringLiteral("Lisää uusi laatuvaatimus"), QStringLiteral("New"),
                        QKeySequence(Qt::CTRL | Qt::Key_I));
    // Commands are matched by their exact key text. KeyDown sends the same "Dublicate", so the
    // spelling has to change everywhere at once or not at all.
    editItems[4] = item(edit, QStringLiteral("Kloonaa laatuvaatimus"), QStringLiteral("Dublicate"),
                        QKeySequence(Qt::CTRL | Qt::Key_D));
    editItems[5] = item(edit, QStringLiteral("Lisää uusi laatuvaatimus luettelon loppuun"),
                        QStringLiteral("New to end"), QKeySequence(Qt::CTRL | Qt::Key_L));
    editItems[6] = item(edit, QStringLiteral("Poista laatuvaatimus"), QStringLiteral("Delete all"),
                        QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    editItems[7] = edit->addSeparator();
    editItems[8] = item(edit, QStringLiteral("Muokkaa tekstieditorissa"), QStringLiteral("Edit"),
                        QKeySequence(Qt::CTRL | Qt::Key_E));
    editItems[9] = item(edit, QStringLiteral("&Valitse kaikki"), QStringLiteral("Select all"));
    editItems[10] = edit->addSeparator();
    editItems[11] =
        item(edit, QStringLiteral("Leikkaa"), QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    editItems[12] =
        item(edit, QStringLiteral("Kopio"), QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    editItems[13] =
        item(edit, QStringLiteral("Liitä"), QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    editItems[14] = item(edit, QStringLiteral("Poista"), QStringLiteral("Del"), QKeySequence(Qt::Key_Delete));

    QMenu* view = menuBar->addMenu(QStringLiteral("&Näytä"));
    viewItems[ViewItem::Previous] = item(view, QStringLiteral("Edellinen (PgUp)"), QStringLiteral("PgUp"));
    viewItems[ViewItem::Next] = item(view, QStringLiteral("Seuraava (PgDn)"), QStringLiteral("PgDn"));
    viewItems[ViewItem::FirstSeparator] = view->addSeparator();
    QMenu* back = view->addMenu(QStringLiteral("&Edellinen..."));
    QMenu* forward = view->addMenu(QStringLiteral("&Seuraava..."));
    viewItems[ViewItem::BackMenu] = back->menuAction();
    viewItems[ViewItem::ForwardMenu] = forward->menuAction();
    viewItems[ViewItem::SecondSeparator] = view->addSeparator();
    viewItems[ViewItem::PreviousHeading] =
        item(view, QStringLiteral("Siirry edelliseen työvaiheotsikkoon (Alt+PgUp)"), {});
    connect(viewItems[ViewItem::PreviousHeading], &QAction::triggered, this,
            [this] { BrowseEditorRow(-BrowseStepCode::Heading); });
    // KeyDown answers both the Alt+PgDn named in the caption and the Ctrl+N shown as the shortcut.
    viewItems[ViewItem::NextHeading] =
        item(view, QStringLiteral("Siirry seuraavaan työvaiheotsikkoon (Alt+PgDn)"), {},
             QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(viewItems[ViewItem::NextHeading], &QAction::triggered, this,
            [this] { BrowseEditorRow(BrowseStepCode::Heading); });
    viewItems[ViewItem::Find] =
        item(view, QStringLiteral("Siirry..."), QStringLiteral("Find"), QKeySequence(Qt::CTRL | Qt::Key_F));

    // next counts the places filled so far. After items 0 and 1 it is 2, the next row has index 3,
    // so one separator goes in at place 2 and next reaches 3 before the item is added.
    int next = 0;
    for (const BrowseItem& b : BrowseItems) {
        while (next < b.index) {
            back->addSeparator();
            forward->addSeparator();
            ++next;
        }
        // A copy for the lambdas to capture. The sign gives the direction: item 6 sends -8 from
        // the back menu and 8 from the forward menu. Separator places get no action here, so users
        // of the two arrays test for null.
        const int k = b.index;
        backItems[k] = back->addAction(QString::fromUtf8(b.back));
        forwardItems[k] = forward->addAction(QString::fromUtf8(b.forward));
        connect(backItems[k], &QAction::triggered, this, [this, k] { BrowseEditorRow(-(k + 2)); });
        connect(forwardItems[k], &QAction::triggered, this, [this, k] { BrowseEditorRow(k + 2); });
        ++next;
    }

    QAction* help = menuBar->addAction(QStringLiteral("&Ohjeet"));
    connect(help, &QAction::triggered, this,
            [this] { this->host.help.ShowHelp(this->host.helpFile, platform::HelpContext::RowEditor); });
}

void Form5::BuildToolbar() {
    toolbar = new QToolBar(client);
    toolbar->setIconSize(QSize(16, 16));
    // The bar takes no focus, since ClipboardCommand works on the field that has the focus at that
    // moment.
    toolbar->setFocusPolicy(Qt::NoFocus);
    struct Button {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap icon;
        const char* theme;
    };
    const Button buttons[] = {
        {"New", "Lisää uusi", QStyle::SP_FileIcon, "document-new"},
        {"PgUp", "Näytä edellinen", QStyle::SP_ArrowUp, "go-up"},
        {"PgDn", "Näytä seuraava", QStyle::SP_ArrowDown, "go-down"},
        {"Update", "Päivitä", QStyle::SP_DialogApplyButton, "document-save"},
        {"Update and browse next", "Päivitä ja näytä seuraava", QStyle::SP_ArrowForward, "go-next"},
        {"Check and browse next", "Täyttää vaatimukset, siirry seuraavaan", QStyle::SP_DialogYesButton,
         "dialog-ok"},
        {"Cut", "Leikkaa", QStyle::SP_DialogDiscardButton, "edit-cut"},
        {"Copy", "Kopio", QStyle::SP_FileDialogDetailedView, "edit-copy"},
        {"Paste", "Liitä", QStyle::SP_DialogOpenButton, "edit-paste"},
        {"Del", "Poista", QStyle::SP_TrashIcon, "edit-delete"},
        {"Find", "Siirry...", QStyle::SP_FileDialogContentsView, "edit-find"},
    };
    // A separator goes before the first button of each group, found by its key. Reordering the
    // table therefore means checking these keys as well.
    for (const Button& b : buttons) {
        const QString key = QString::fromUtf8(b.key);
        if (key == u"New" || key == u"PgUp" || key == u"Update" || key == u"Cut")
            toolbar->addSeparator();
        if (key == u"Find") {
            auto* gap = new QWidget(toolbar);
            gap->setFixedWidth(12);
            toolbar->addWidget(gap);
        }
        // The desktop theme's icon is used when it has one, otherwise the widget style's standard
        // icon.
        const QIcon icon = QIcon::fromTheme(QString::fromUtf8(b.theme), style()->standardIcon(b.icon));
        QAction* a = toolbar->addAction(icon, QString::fromUtf8(b.tip));
        a->setToolTip(QString::fromUtf8(b.tip));
        // The key is kept with the action so that ToolbarButton can find it again.
        a->setData(key);
        connect(a, &QAction::triggered, this, [this, key] { EditorCommand(key); });
        toolbarButtons.append(a);
    }
    toolbar->addSeparator();
}

// Searches by command key and gives nullptr for an unknown one. ApplyLayout uses the result
// without a test, so "Check and browse next" and "Find" must stay in the button table.
QAction* Form5::ToolbarButton(const QString& key) const {
    for (QAction* a : toolbarButtons)
        if (a->data().toString() == key)
            return a;
    return nullptr;
}
// Separators count as places, and an index outside the menu gives nullptr.
QAction* Form5::EditMenuItem(int index) const {
    return index >= 0 && index < int(editItems.size()) ? editItems[index] : nullptr;
}
QAction* Form5::FileMenuItem(FileItem item) const {
    return fileItems[item];
}
QAction* Form5::ViewMenuItem(ViewItem item) const {
    return viewItems[item];
}
// nullptr stands for an index out of range as well as for a separator's place.
QAction* Form5::BrowseMenuItem(bool forward, int index) const {
    if (index < 0 || index >= BrowseMenuItemCount)
        return nullptr;
    return forward ? forwardItems[index] : backItems[index];
}

// Puts the layout's captions, choices and enabled states on the widgets. The constructor calls it
// once; a second call would append the drop-down choices again. The showing flag keeps the changes
// made here out of the session.
void Form5::ApplyLayout() {
    showing = true;
    for (int k = 0; k < EditorTextCount; ++k) {
        label2[k]->setText(layout.textLabel[k]);
        label2[k]->adjustSize();
    }
    for (int k = 0; k < EditorComboCount; ++k) {
        label1[k]->setText(layout.comboLabel[k]);
        label1[k]->adjustSize();
        label1[k]->setVisible(layout.comboVisible[k]);
        combo1[k]->setVisible(layout.comboVisible[k]);
        combo1[k]->addItems(layout.comboItems[k]);
        // Adding items to an empty combo box makes the first one current and puts it in the edit
        // field. The text is cleared so that no value appears that the row does not have.
        combo1[k]->setEditText(QString());
        // An & in the label's caption then moves the focus to its drop-down field.
        label1[k]->setBuddy(combo1[k]);
    }
    // This is the limit set by the kind of list. Where it allows the items, ShowFields narrows the
    // two open commands further for each row.
    for (FileItem i : {FileItem::OpenDocument, FileItem::OpenAttachment, FileItem::BrowseDocument,
                       FileItem::BrowseAttachment})
        fileItems[i]->setEnabled(layout.fileItems);
    ToolbarButton(QStringLiteral("Check and browse next"))->setEnabled(layout.checkButton);
    ToolbarButton(QStringLiteral("Find"))->setEnabled(layout.findButton);
    for (ViewItem i : {ViewItem::PreviousHeading, ViewItem::NextHeading, ViewItem::Find})
        viewItems[i]->setEnabled(layout.headingItems);
    viewItems[ViewItem::BackMenu]->setEnabled(layout.criteriaMenus);
    viewItems[ViewItem::ForwardMenu]->setEnabled(layout.criteriaMenus);
    // Separator places hold no action and are skipped.
    for (int k = 0; k < BrowseMenuItemCount; ++k) {
        if (backItems[k])
            backItems[k]->setEnabled(layout.criteriaItems[k]);
        if (forwardItems[k])
            forwardItems[k]->setEnabled(layout.criteriaItems[k]);
    }
    for (int i = 0; i < EditorEditItem::Count; ++i)
        editItems[3 + i]->setText(layout.editCaptions[i]);
    showing = false;
}

// Copies the session's fields to the widgets. It runs after each command or rule that may have
// changed the session, with showing set so that the change signals do not write the values back.
void Form5::ShowFields() {
    const EditorFields& f = session.fields;
    showing = true;
    for (int k = 0; k < EditorTextCount; ++k) {
        // The text is written only when it differs from what is shown, because setPlainText moves
        // the cursor to the start and drops the undo history.
        if (shownText[k] != f.text[k]) {
            text1[k]->setPlainText(ForDisplay(f.text[k]));
            shownText[k] = f.text[k];
        }
        if (f.textLocked[k])
            DisableControl(*text1[k]);
        else
            EnableControl(*text1[k]);
    }
    for (int k = 0; k < EditorComboCount; ++k) {
        // The live text is compared as well, since ApplyLayout clears the edit text without
        // touching shownCombo.
        if (shownCombo[k] != f.combo[k] || combo1[k]->currentText() != f.combo[k]) {
            lists::SetEditTextShowingStart(*combo1[k], f.combo[k]);
            shownCombo[k] = f.combo[k];
        }
        if (f.comboLocked[k])
            DisableControl(*combo1[k]);
        else
            EnableControl(*combo1[k]);
    }
    setWindowTitle(f.Title());
    for (int i = 0; i < 5; ++i)
        panels[i]->setText(f.panels[i]);
    // When the layout rules the file items out, they stay as ApplyLayout left them, whatever the
    // row holds.
    if (layout.fileItems) {
        fileItems[FileItem::OpenDocument]->setEnabled(f.openDocumentEnabled);
        fileItems[FileItem::OpenAttachment]->setEnabled(f.openAttachmentEnabled);
    }
    // A request to put the focus in a drop-down field, -1 for none. It is copied before the reset
    // because f refers to the same object, and it is cleared so that a later refresh does not take
    // the focus again.
    const int select = f.selectFirstCharacterOf;
    session.fields.selectFirstCharacterOf = -1;
    if (select >= 0 && select < EditorComboCount) {
        // showing is still set, so FocusChanged does not treat this move as the user leaving a
        // field.
        combo1[select]->setFocus(Qt::OtherFocusReason);
        if (QLineEdit* line = combo1[select]->lineEdit())
            line->setSelection(0, 1);
    }
    showing = false;
}

// Stores what the user typed. shownText gets the same value, so the next ShowFields finds no
// difference and leaves the cursor where it is.
void Form5::TextEdited(int index) {
    if (showing)
        return;
    const QString text = FromDisplay(text1[index]->toPlainText());
    shownText[index] = text;
    SetEditorText(session.fields, index, text);
    setWindowTitle(session.fields.Title());
}

// The drop-down counterpart of TextEdited. The text is one line and needs no conversion of line
// breaks.
void Form5::ComboEdited(int index) {
    if (showing)
        return;
    const QString text = combo1[index]->currentText();
    shownCombo[index] = text;
    SetEditorCombo(session.fields, index, text);
    setWindowTitle(session.fields.Title());
}

// Picking the item already shown changes no text and fires no editTextChanged, but it still counts
// as an edit, so unchanged is cleared explicitly. The control rules then run before ShowFields, so
// that their results are shown.
void Form5::ComboActivated(int index) {
    if (showing)
        return;
    ComboEdited(index);
    session.fields.unchanged = false;
    documents::EnableControlsForm5(session);
    ShowFields();
}

// The focus may be on the combo box or on the line edit inside it, so the direct parent is
// compared too. A null widget gives -1.
int Form5::ComboIndexOf(const QWidget* w) const {
    for (int k = 0; w && k < EditorComboCount; ++k)
        if (w == combo1[k] || w->parentWidget() == combo1[k])
            return k;
    return -1;
}

// Works as ComboIndexOf does; the parent test also finds a text field by its viewport.
int Form5::TextIndexOf(const QWidget* w) const {
    for (int k = 0; w && k < EditorTextCount; ++k)
        if (w == text1[k] || w->parentWidget() == text1[k])
            return k;
    return -1;
}

// Applies the rules that depend on a drop-down field when the user leaves it for another widget of
// this window. Leaving a text field does nothing here.
void Form5::FocusChanged(QWidget* old, QWidget* now) {
    // Menus, message boxes and other windows take the focus without leaving the field.
    if (validating || showing || closing || !now || now->window() != this)
        return;
    const int index = ComboIndexOf(old);
    // Moving between a combo box and its own line edit is not leaving the field.
    if (index < 0 || ComboIndexOf(now) == index)
        return;
    if (index == project::RowEditorCombo::Type) {
        // The check may move the focus, for instance through a message, and validating keeps that
        // from starting a second check inside the first.
        validating = true;
        const bool refused = ContractorTypeRefuses(session);
        if (refused)
            ShowFields();
        validating = false;
        // After a refusal the fields show the session's state again, and the control rules are not
        // run.
        if (refused)
            return;
    }
    documents::EnableControlsForm5(session);
    ShowFields();
}

// The session gets each command first. WindowOnly hands back those that need the window or its
// focused field, Done calls for a refresh, and after other results the fields stay as they are.
void Form5::EditorCommand(const QString& key) {
    // The namespace is needed: a plain EditorCommand would find this member function, which hides
    // the session's function. The same goes for BrowseEditorRow below.
    const EditorCommandResult result = documents::EditorCommand(session, key);
    if (result == EditorCommandResult::WindowOnly) {
        if (key == u"Close")
            close();
        else if (key == u"Cut")
            ClipboardCommand(lists::CutAction);
        else if (key == u"Copy")
            ClipboardCommand(lists::CopyAction);
        else if (key == u"Paste")
            ClipboardCommand(lists::PasteAction);
        else if (key == u"Del")
            ClipboardCommand(lists::DeleteAction);
        else if (key == u"Edit")
            EditInTextEditor();
        else if (key == u"Select all")
            SelectAllCommand();
        return;
    }
    if (result == EditorCommandResult::Done)
        ShowFields();
}

// A negative step goes back and a positive one forward; the size is the browse code of what to
// look for.
void Form5::BrowseEditorRow(int step) {
    documents::BrowseEditorRow(session, step);
    ShowFields();
}

// Wraps the focused field in a FieldSelection that lives for this one command. When the focus is
// in neither kind of field, nothing happens.
void Form5::ClipboardCommand(int mode) {
    QWidget* focus = QApplication::focusWidget();
    const int t = TextIndexOf(focus);
    const int c = ComboIndexOf(focus);
    lists::EditEnv env{host.env.programMode, host.env.messages, &host.clipboard, nullptr};
    if (t >= 0) {
        FieldSelection target(text1[t], nullptr);
        lists::CutCopyPasteDelSelection(&target, mode, env);
    } else if (c >= 0 && combo1[c]->lineEdit()) {
        FieldSelection target(nullptr, combo1[c]->lineEdit());
        lists::CutCopyPasteDelSelection(&target, mode, env);
    }
}

void Form5::SelectAllCommand() {
    // A focus in another window is left alone. For a drop-down field the combo box is passed on,
    // not the line edit inside it.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) {
        const int c = ComboIndexOf(focus);
        lists::MakeSelection(c >= 0 ? *combo1[c] : *focus);
    }
}

void Form5::EditInTextEditor() {
    // The text editor edits the multi-line fields only.
    const int index = TextIndexOf(QApplication::focusWidget());
    if (index < 0 || !host.textEditor)
        return;
    const bool locked = session.fields.textLocked[index];
    // A locked field can be opened too, with the lock passed along, but its result is dropped
    // below. An empty result means there is nothing to store.
    const std::optional<QString> edited =
        host.textEditor(*this, index + 2, session.fields.text[index], locked);
    if (edited && !locked) {
        // shownText still has the old text, so ShowFields sees the difference and puts the new
        // text in the box.
        SetEditorText(session.fields, index, *edited);
        ShowFields();
    }
}

// Decides what a key does and returns true when the focused widget must not get it. With run false
// it only answers and changes nothing, so both calls for one key must come to the same decision.
bool Form5::KeyDown(QKeyEvent& key, bool run) {
    const int code = key.key();
    // The keypad flag is removed so that keypad keys work like the others. A further modifier,
    // such as Meta, leaves the key to the widget.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Shift adds 1, Ctrl 2 and Alt 4, so Ctrl+Shift+PgUp gives 3 and browses back by NotFulfilled.
    const int shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
                      (mods & Qt::AltModifier ? 4 : 0);
    QWidget* focus = QApplication::focusWidget();
    const int comboIndex = ComboIndexOf(focus);
    // Cleared on each real key press and set again by the two Return commands below just before
    // they run.
    if (run)
        session.state.EnterKeyHandled = false;

    // An empty action means the key has no command here.
    std::function<void()> action;
    // Swallows a key that has no command. Ctrl+Alt+PgUp gives 6 and no action, yet a focused
    // drop-down field must not receive it.
    bool eat = false;
    auto command = [this](const char* k) { return [this, k] { EditorCommand(QString::fromUtf8(k)); }; };
    auto browse = [this](int step) { return [this, step] { BrowseEditorRow(step); }; };
    // For a disabled item this gives a function that does nothing, not an empty one, so the key is
    // still taken and does not reach the field.
    auto when = [](QAction* item, std::function<void()> f) {
        return item->isEnabled() ? f : std::function<void()>([] {});
    };
    switch (code) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int sign = code == Qt::Key_PageUp ? -1 : 1;
        switch (shift) {
        case 0:
            action = command(sign < 0 ? "PgUp" : "PgDn");
            break;
        case 1:
            action = browse(sign * BrowseStepCode::NotInspected);
            break;
        case 2:
            action = browse(sign * BrowseStepCode::Inspected);
            break;
        case 3:
            action = browse(sign * BrowseStepCode::NotFulfilled);
            break;
        case 4:
            action = browse(sign * BrowseStepCode::Heading);
            break;
        default:
            break;
        }
        // A drop-down field never moves its choice by PgUp and PgDn.
        eat = comboIndex >= 0;
        break;
    }
    case Qt::Key_Escape:
    case Qt::Key_Cancel:
        action = command("Close");
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Plain Return in a text field matches none of the branches, so the text box receives it
        // and breaks the line.
        if (shift == 1) {
            action = [this, command] {
                session.state.EnterKeyHandled = true;
                command("Update")();
            };
        } else if (shift == 4) {
            action = [this, command] {
                session.state.EnterKeyHandled = true;
                command("Update and browse next")();
            };
        } else if (comboIndex >= 0) {
            action = [this, comboIndex] { lists::ComboReturnControl(*combo1[comboIndex], 13); };
        }
        break;
    // Shift+Delete follows the enabled state of its menu item. Plain Delete takes the same path as
    // the menu command instead of the widget's own deletion.
    case Qt::Key_Delete:
        if (shift == 1)
            action = when(editItems[6], command("Delete all"));
        else if (shift == 0)
            action = command("Del");
        break;
    default:
        // Ctrl must be the only modifier. Other Ctrl keys, such as Ctrl+Z, get no action and go on
        // to the field.
        if (shift == 2) {
            switch (code) {
            case Qt::Key_I:
                action = command("New");
                break;
            case Qt::Key_D:
                action = command("Dublicate");
                break;
            case Qt::Key_L:
                action = command("New to end");
                break;
            case Qt::Key_E:
                action = command("Edit");
                break;
            case Qt::Key_X:
                action = command("Cut");
                break;
            case Qt::Key_C:
                action = command("Copy");
                break;
            case Qt::Key_V:
                action = command("Paste");
                break;
            case Qt::Key_N:
                action = when(viewItems[ViewItem::NextHeading], browse(BrowseStepCode::Heading));
                break;
            case Qt::Key_F:
                action = when(viewItems[ViewItem::Find], command("Find"));
                break;
            default:
                break;
            }
        }
        break;
    }
    if (!action)
        return eat;
    if (run)
        action();
    return true;
}

// Sees the events of the whole application, so it first drops what is not a key event and then
// what is not for a widget of this window. A window of its own, such as a message box, keeps its
// keys.
bool Form5::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !isVisible())
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt sends ShortcutOverride before the key press. Accepting it makes the key arrive as an
    // ordinary press instead of firing a shortcut, and the command runs on that press alone.
    if (KeyDown(*key, type == QEvent::KeyPress)) {
        key->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first drop-down field keeps its selection; the others show none.
    for (int k = 1; k < EditorComboCount; ++k)
        if (QLineEdit* line = combo1[k]->lineEdit())
            line->deselect();
    // Stays off until the destructor puts back the state read in the constructor.
    if (host.setAddFromListEnabled)
        host.setAddFromListEnabled(false);
    // Placed again because the outer height comes from the real window frame once the window is
    // visible.
    LayoutFields();
}

void Form5::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutFields();
}

// Places the menu bar, toolbar, status bar and fields for the current size. EditorResizeLayout
// computes in twips, so pixels are converted on the way in and back on the way out.
void Form5::LayoutFields() {
    // Covers a resize that comes before Build has made the client area.
    if (!client)
        return;
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    // A window lower than its menu bar gives a height of 0, not a negative one.
    client->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const int w = client->width();
    const int h = client->height();
    toolbar->setGeometry(0, 0, w, TwipsToPixels(ToolbarTwips));
    statusBar->setGeometry(0, h - TwipsToPixels(StatusBarTwips), w, TwipsToPixels(StatusBarTwips));

    EditorResizeInput in;
    in.innerWidth = PixelsToTwips(w);
    in.innerHeight = PixelsToTwips(h);
    // Before the window is shown its frame is not known, so 30 pixels are added for it.
    in.outerHeight = PixelsToTwips(isVisible() ? frameGeometry().height() : height() + 30);
    in.frameHeight = FrameTwips;
    in.statusBarHeight = StatusBarTwips;
    in.toolbarHeight = ToolbarTwips;
    // The widest drop-down caption decides the label width; an empty caption counts as 0.
    int widest = 0;
    for (QLabel* l : label1)
        widest = std::max(widest, l->text().isEmpty() ? 0 : l->fontMetrics().horizontalAdvance(l->text()));
    in.labelWidth = PixelsToTwips(widest);
    const EditorGeometry g = EditorResizeLayout(in);
    // Without places for the texts the fields keep their earlier geometry.
    if (!g.textsPlaced)
        return;
    for (int k = 0; k < EditorTextCount; ++k) {
        text1[k]->setGeometry(Pixels(g.text[k]));
        label2[k]->move(TwipsToPixels(g.textLabel[k].x()), TwipsToPixels(g.textLabel[k].y()));
    }
    // The frame takes its position and width from the result, but its height is the fixed
    // FrameTwips.
    frame1->setGeometry(Pixels(QRect(g.frame.left(), g.frame.top(), g.frame.width(), FrameTwips)));
    if (!g.gridPlaced)
        return;
    // These positions are relative to frame1, the parent of the labels and boxes. The height is
    // the combo box's own hint, so it follows the font.
    for (int k = 0; k < EditorComboCount; ++k) {
        label1[k]->move(TwipsToPixels(g.labelLeft[k]), TwipsToPixels(ComboLabelTop(k)));
        combo1[k]->setGeometry(TwipsToPixels(g.comboLeft[k]), TwipsToPixels(ComboTop(k)),
                               TwipsToPixels(g.comboWidth), combo1[k]->sizeHint().height());
    }
}

// Closing passes through here so that FormUnloadCancels can keep the window open; in that case
// nothing has changed and the user can go on editing.
void Form5::closeEvent(QCloseEvent* event) {
    if (closing) {
        event->accept();
        return;
    }
    if (FormUnloadCancels(session)) {
        event->ignore();
        return;
    }
    // Set before the steps below, so that a further close from inside done() is accepted at once
    // and the session is not asked twice.
    closing = true;
    // The position is handed over while the window is still on screen; done() hides it and ends
    // exec().
    if (host.updateWinPos)
        host.updateWinPos(*this);
    event->accept();
    QDialog::done(QDialog::Rejected);
}

// QDialog::reject would hide the dialog without a close event. Going through close() lets
// closeEvent ask the session first.
void Form5::reject() {
    if (!closing)
        close();
}

// Opens the editor and returns when it has closed. True means that it was opened, not that
// anything was changed; without a list, or with a read-only one, the result is false.
bool ShowListViewEditor(lists::ListView* focusedList, const project::ProjectData* project,
                        RowEditorHost& host, QWidget* parent) {
    if (!focusedList)
        return false;
    if (focusedList->ReadOnly()) {
        lists::ShowDeny(host.env.programMode, host.env.messages);
        return false;
    }
    // An empty list gets one row, selected so that what is typed into it can be stored.
    if (focusedList->RowCount() == 0) {
        lists::AddListViewRow(*focusedList, 0, true);
        focusedList->SelectOnly(0);
        focusedList->SetCurrentRow(0);
    }
    // Without a project there is no part numbering list, and the editor gets nullptr for it.
    const lists::ListView* parts = project ? project->form1.List(project::Form1List::Osanumerointi) : nullptr;
    // The editor lives on the stack, so its destructor has put back the add-from-list state before
    // the caller goes on.
    Form5 editor(*focusedList, parts, host, parent);
    editor.exec();
    return true;
}

} // namespace documents
