/*
 * Shows one of the two base lists in its own top-level window, edits it and copies its rows into
 * the active project. One class serves both kinds: the list's kind chooses captions, places,
 * shortcuts and whether the site conditions exist. Buttons and menu entries report their position
 * to a click handler, which acts on the BaseList, on the main window or through CopyToProject. The
 * list belongs to the workspace, so closing the window only hides it until the program exits.
 * CreateBaseListWindow must run Form_Load after construction, since the constructor loads no file.
 */
#include "app/ui/BaseListWindows.h"

#include "app/HelpCall.h"
#include "app/ui/ListEditing.h"
#include "app/ui/MainWindow.h"
#include "app/ui/WindowPositions.h"
#include "lists/ListFormatting.h"
#include "lists/RowClipboard.h"
#include "lists/RowOperations.h"
#include "lists/RowTransfer.h"
#include "lists/ui/CellEditBox.h"
#include "lists/ui/ListViewWidget.h"
#include "platform/ui/WindowFont.h"
#include "project/EditorRules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace app {

namespace {

using platform::TwipsPerPixel;

// Turns a place given in twips into pixels. Each value is divided on its own and the remainder
// dropped: at 15 twips a pixel, (60, 3840, 1095, 315) becomes (4, 256, 73, 21).
QRect Twips(int left, int top, int width, int height) {
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

} // namespace

// The main window is the parent and frees this window, while Qt::Window keeps it a separate
// top-level one. The font is set before CreateControls because the status bar panels copy it and
// measure their texts with it.
BaseListWindow::BaseListWindow(MDIForm1& main, BaseList& baseList)
    : QMainWindow(&main, Qt::Window), main(main), baseList(baseList), inner(new QWidget(this)) {
    setCentralWidget(inner);
    // A closed window must survive, as it is shown again later with the same controls.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The designed places fit captions in an 8-point sans-serif font, as in the project windows.
    setFont(platform::DesignedPlacesFont());
    CreateControls();
    CreateMenus();
    platform::ApplyWindowFont(*this, font());
    // The row under the list: buttons, then the site conditions.
    QList<QWidget*> row(Command1.cbegin(), Command1.cend());
    // Only a unit price window has Label1 and filled Option1; for a requirement list the row is
    // the three buttons alone. The widgets are listed from left to right.
    if (Label1)
        row.append(Label1);
    row.append(QList<QWidget*>(Option1.cbegin(), Option1.cend()));
    platform::GrowRowToCaptions(row, 3);
    const bool unitPrices = baseList.Kind() == BaseListKind::UnitPriceList;
    // The design caption, replaced as the window loads.
    setWindowTitle(unitPrices ? QStringLiteral("Työvaihe- ja yksikköhintaluettelo")
                              : QStringLiteral("Laatuvaatimusluettelo"));
    // At 15 twips a pixel this is 580 by 546 for unit prices and 588 by 546 for requirements.
    resize((unitPrices ? 8700 : 8820) / TwipsPerPixel, 8190 / TwipsPerPixel);
    connect(&baseList, &BaseList::IdentityChanged, this, &BaseListWindow::UpdateCaption);
}

void BaseListWindow::CreateControls() {
    const bool unitPrices = baseList.Kind() == BaseListKind::UnitPriceList;
    ListView1 = new lists::ListViewWidget(inner);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->SetListView(&baseList.List());
    ListView1->SetMessages(&main.Context().Messages());
    ListView1->setGeometry(Twips(60, 60, 7755, 3555));
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // MainMenu is still empty here; the lambda reads it when the menu is asked for, after
    // CreateMenus has filled it. The list's context menu is thus the Edit menu itself, with the
    // same enabled states.
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { MainMenu[1]->popup(ListView1->mapToGlobal(at)); });
    // Any in-place edit marks the list changed, even one that changed nothing.
    AttachListEditing(main, *ListView1, lists::OtherListKind, true, [this] { this->baseList.Touch(); });
    editBox = ListView1->findChild<lists::CellEditBox*>();
    // A row click, or a move by the keys, shows the row's headings in this window's status bar.
    lists::ListView* list = &baseList.List();
    connect(list, &lists::ListView::CurrentRowChanged, this,
            [this, list] { this->main.UpdateCaptionText(*list); });
    connect(ListView1, &QAbstractItemView::clicked, this,
            [this, list] { this->main.UpdateCaptionText(*list); });

    const QStringList captions = {QStringLiteral("Lisää (Ctrl+A)"), QStringLiteral("&Sulje"),
                                  QStringLiteral("&Ohjeet")};
    const QVector<QRect> places =
        unitPrices ? QVector<QRect>{Twips(60, 3840, 1095, 315), Twips(1200, 3840, 735, 315),
                                    Twips(1980, 3840, 795, 315)}
                   : QVector<QRect>{Twips(60, 3840, 1095, 315), Twips(1260, 3840, 795, 315),
                                    Twips(2160, 3840, 795, 315)};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i], inner);
        button->setGeometry(places[i]);
        button->setAutoDefault(false);
        // The index is captured by value and is what Command1_Click switches on, so captions,
        // places and cases must keep one order.
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1.append(button);
    }
    if (unitPrices) {
        Label1 = new QLabel(QStringLiteral("Olosuhteet"), inner);
        Label1->setGeometry(Twips(3000, 3780, 975, 315));
        const QStringList options = {QStringLiteral("&A (helpot)"), QStringLiteral("&B (normaalit)"),
                                     QStringLiteral("&C (vaikeat)")};
        const int lefts[] = {3960, 5160, 6360};
        const int widths[] = {1035, 1215, 1215};
        for (int i = 0; i < 3; ++i) {
            auto* option = new QRadioButton(options[i], inner);
            option->setGeometry(Twips(lefts[i], 3840, widths[i], 255));
            Option1.append(option);
        }
        // The radio buttons share a parent and so exclude each other. With B checked from the
        // start, SiteCondition gives 2 until the user chooses another.
        Option1[1]->setChecked(true);
    }
    const int panelWidths[] = {1995, 195, 1995, 200, 1995};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(this);
        panel->setFont(font());
        panel->setMinimumWidth(panelWidths[i] / TwipsPerPixel);
        // Only the last panel stretches, so it takes the width the other four leave.
        statusBar()->addWidget(panel, i == 4 ? 1 : 0);
        StatusBar1.append(panel);
    }
    StatusBar1[0]->setText(QStringLiteral("Valittuun kohtaan liittyvän pääotsikon nimi"));
    StatusBar1[2]->setText(QStringLiteral("Valittuun kohtaan liittyvän alaotsikon nimi"));
    // The panels hold at least their first texts whole.
    for (QLabel* panel : StatusBar1)
        panel->setMinimumWidth(std::max(panel->minimumWidth(), panel->sizeHint().width()));
}

// An entry's position in its list is its command number. Separators, the submenu and hidden or
// disabled entries take a position too, so adding or moving one shifts the numbers of those after
// it, and the constants used in the click handlers must follow.
void BaseListWindow::CreateMenus() {
    const bool unitPrices = baseList.Kind() == BaseListKind::UnitPriceList;
    QMenu* file = menuBar()->addMenu(unitPrices ? QStringLiteral("&Yksikköhintatiedosto")
                                                : QStringLiteral("&Laatuvaatimustiedosto"));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Muokkaa"));
    MainMenu = {file, edit};

    const auto add = [this](QMenu* menu, QVector<QAction*>& items, const QString& caption,
                            const QKeySequence& shortcut, void (BaseListWindow::*handler)(int)) {
        // The size before the append is the new entry's position: in the file menu "Avaa" gets 0,
        // the first separator 3 and "Sulje" 7. The connection copies index and handler, because
        // these locals are gone when the entry is clicked.
        const int index = int(items.size());
        QAction* action = caption == u"-" ? menu->addSeparator() : menu->addAction(caption);
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            // The keys work only while this window is the active one.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (caption != u"-")
            connect(action, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
        items.append(action);
        return action;
    };
    add(file, SubMenu0, QStringLiteral("&Avaa..."), {}, &BaseListWindow::SubMenu0_Click);
    add(file, SubMenu0, QStringLiteral("&Tallenna"), {}, &BaseListWindow::SubMenu0_Click);
    add(file, SubMenu0, QStringLiteral("Tallenna &nimellä..."), {}, &BaseListWindow::SubMenu0_Click);
    add(file, SubMenu0, QStringLiteral("-"), {}, nullptr);
    add(file, SubMenu0, QStringLiteral("T&uo..."), {}, &BaseListWindow::SubMenu0_Click);
    // Disabled, but it still holds position 5.
    add(file, SubMenu0, QStringLiteral("&Vie..."), {}, &BaseListWindow::SubMenu0_Click)->setEnabled(false);
    add(file, SubMenu0, QStringLiteral("-"), {}, nullptr);
    add(file, SubMenu0, unitPrices ? QStringLiteral("&Sulje ikkuna") : QStringLiteral("&Sulje"), {},
        &BaseListWindow::SubMenu0_Click);

    add(edit, SubMenu1, QStringLiteral("Lisää"), QKeySequence(Qt::CTRL | Qt::Key_A),
        &BaseListWindow::SubMenu1_Click);
    QMenu* special = new QMenu(QStringLiteral("Lisää &määräten..."), edit);
    // The submenu's own action is stored at position 1 without a handler; its entries are numbered
    // separately in SubMenu12.
    SubMenu1.append(edit->addMenu(special));
    add(special, SubMenu12, QStringLiteral("Lisää ilman huom. saraketta"), QKeySequence(Qt::Key_F12),
        &BaseListWindow::SubMenu12_Click);
    add(special, SubMenu12,
        unitPrices ? QStringLiteral("Lisää valitun rivin kohdalle")
                   : QStringLiteral("Lisää valinnan kohdelle"),
        QKeySequence(Qt::SHIFT | (unitPrices ? Qt::Key_F1 : Qt::Key_F11)), &BaseListWindow::SubMenu12_Click);
    add(special, SubMenu12,
        unitPrices ? QStringLiteral("Lisää valitun rivin kohdalle ilman huom. saraketta")
                   : QStringLiteral("Lisää valinnan kohdelle ilman huom. saraketta"),
        QKeySequence(Qt::SHIFT | Qt::Key_F12), &BaseListWindow::SubMenu12_Click);
    add(special, SubMenu12, QStringLiteral("Lisää loppuun"), QKeySequence(Qt::CTRL | Qt::Key_F11),
        &BaseListWindow::SubMenu12_Click);
    add(special, SubMenu12, QStringLiteral("Lisää loppuun ilman huom. saraketta"),
        QKeySequence(Qt::CTRL | Qt::Key_F12), &BaseListWindow::SubMenu12_Click);
    if (!unitPrices) {
        // A requirement list has no remarks column to leave out.
        for (int i : {0, 2, 4})
            SubMenu12[i]->setEnabled(false);
    }
    add(edit, SubMenu1, QStringLiteral("-"), {}, nullptr);
    add(edit, SubMenu1, QStringLiteral("Muokkaa..."), {}, &BaseListWindow::SubMenu1_Click);
    // Kept at position 4 though hidden, so that "Lisää rivi" after it stays at 5.
    add(edit, SubMenu1, QStringLiteral("Lisää luettelosta"), {}, &BaseListWindow::SubMenu1_Click)
        ->setVisible(false);
    add(edit, SubMenu1, unitPrices ? QStringLiteral("&Lisää rivi") : QStringLiteral("Lisää rivi"),
        QKeySequence(Qt::CTRL | Qt::Key_I), &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1,
        unitPrices ? QStringLiteral("Listää rivi listan loppuun")
                   : QStringLiteral("Lisää rivi listan loppuun"),
        QKeySequence(Qt::CTRL | Qt::Key_L), &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("Poista rivi"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("-"), {}, nullptr);
    add(edit, SubMenu1, QStringLiteral("Leikkaa"), QKeySequence(Qt::CTRL | Qt::Key_X),
        &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("Kopioi"), QKeySequence(Qt::CTRL | Qt::Key_C),
        &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("Liitä"), QKeySequence(Qt::CTRL | Qt::Key_V),
        &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("Poista"), QKeySequence(Qt::Key_Delete),
        &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("-"), {}, nullptr);
    add(edit, SubMenu1, QStringLiteral("Siirry..."), QKeySequence(Qt::CTRL | Qt::Key_F),
        &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("-"), {}, nullptr);
    add(edit, SubMenu1, QStringLiteral("&Valitse kaikki"), {}, &BaseListWindow::SubMenu1_Click);
    add(edit, SubMenu1, QStringLiteral("-"), {}, nullptr);
    add(edit, SubMenu1,
        unitPrices ? QStringLiteral("M&uotoile luettelo") : QStringLiteral("M&uoteile luettelo"), {},
        &BaseListWindow::SubMenu1_Click);
}

// Second step of making the window: restores its place, reads the default file of its kind from
// the settings and then sets caption and enabled states.
void BaseListWindow::Form_Load() {
    GetWinPos(main.Context().settings, baseList.WindowSlot(), *this);
    const ProgramSettings& s = main.Context().settings;
    const QString file = baseList.Kind() == BaseListKind::UnitPriceList ? s.DefaultRq1File : s.DefaultRq2File;
    LoadBaseList(baseList, file, main.Context(), font());
    // Called directly as well as through IdentityChanged, so the design caption is replaced
    // whether or not loading sent the signal.
    UpdateCaption();
    ApplyModeRule();
}

void BaseListWindow::UpdateCaption() {
    setWindowTitle(baseList.Caption());
}

// Enables the Add button and the Edit menu entries by the current program mode. The mode is read
// at the call and not watched, so a change of mode takes effect here only when this runs again.
// Requirement windows have no such rule.
void BaseListWindow::ApplyModeRule() {
    if (baseList.Kind() != BaseListKind::UnitPriceList)
        return;
    const project::ControlStates states = project::EnableControlsForm6(main.Context().settings.ProgramMode);
    for (const project::CommandState& c : states.commands) {
        if (c.group == project::CommandGroup::UnitPriceListButton &&
            c.index == project::UnitPriceListButtonIndex::Add)
            Command1[0]->setEnabled(c.enabled);
        else if (c.group == project::CommandGroup::UnitPriceListEditMenu)
            SubMenu1.value(c.index)->setEnabled(c.enabled);
    }
}

// Gives 1, 2 or 3 for A, B or C. A requirement window has no options, so the loop finds nothing
// and NoSiteCondition is returned.
int BaseListWindow::SiteCondition() const {
    for (int i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked())
            return i + 1;
    }
    return lists::NoSiteCondition;
}

void BaseListWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Fits the list to the window and keeps the button row below it. Only the y places of the row
// change; the x places from the constructor stay. Example at 15 twips a pixel: an inner height of
// 496 and a status bar of 24 give 7800 twips; the list starts at 6 and is 460 high, ending at 466,
// and the buttons go to 7100 / 15 = 473.
void BaseListWindow::Form_Resize() {
    // The inner height counts the status bar, as the design places the buttons above it.
    const int innerWidth = inner->width() * TwipsPerPixel;
    const int innerHeight =
        (inner->height() + (statusBar()->isVisible() ? statusBar()->height() : 0)) * TwipsPerPixel;
    // Below this the controls keep their last places. From 1600 twips up, the list is at least 700
    // high, so its height cannot become negative.
    if (innerHeight < 1600)
        return;
    ListView1->setGeometry(Twips(0, 100, innerWidth, innerHeight - 900));
    const int top = (innerHeight - 700) / TwipsPerPixel;
    for (QPushButton* b : Command1)
        b->move(b->x(), top);
    for (QRadioButton* o : Option1)
        o->move(o->x(), top);
    if (Label1)
        Label1->move(Label1->x(), top);
}

// While the program runs, the close is refused after hiding, which keeps the window and asks
// nothing about unsaved changes. At exit FormTouched decides: when it sets cancel, the refused
// event makes close() return false, and the window stays hidden.
void BaseListWindow::closeEvent(QCloseEvent* event) {
    hide();
    if (!main.Exiting()) {
        event->ignore();
        return;
    }
    bool cancel = false;
    main.FormTouched(baseList, cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void BaseListWindow::Command1_Click(int index) {
    switch (index) {
    case 0:
        CopyToProject(lists::TransferByHeadings);
        break;
    case 1:
        close();
        break;
    case 2:
        OrivekHelp(main.Context(), platform::HelpContext::BaseList);
        break;
    default:
        break;
    }
}

void BaseListWindow::SubMenu0_Click(int index) {
    // Closing concerns the window and is handled here; the other positions are passed on as they
    // are, so the menu order must match what ListViewFileMenuActions expects.
    if (index == BaseListClose) {
        close();
        return;
    }
    ListViewFileMenuActions(baseList, index, main.Context(), font());
}

void BaseListWindow::SubMenu12_Click(int index) {
    // Positions 0 to 4 become transfer modes 1 to 5: "Lisää loppuun" at position 3 is mode 4.
    // Reordering the submenu would change the modes.
    CopyToProject(index + 1);
}

// Carries out an Edit menu command on this window's list. Commands that may change it call Touch()
// whatever the outcome, so the list counts as changed even when the edit did nothing. Copying,
// selecting and searching leave the mark alone.
void BaseListWindow::SubMenu1_Click(int index) {
    lists::ListView& list = baseList.List();
    const lists::EditEnv env = main.Context().EditEnv();
    // The row commands (insert, append, delete, paste) mark the active project too, as the main
    // Edit menu's do; main.Touch() does nothing while no project is open.
    switch (index) {
    case BaseListAdd:
        CopyToProject(lists::TransferByHeadings);
        return;
    case BaseListEditor:
    case BaseListAddFromList:
        baseList.Touch();
        main.EditMenuActions(index == BaseListEditor ? EditEditor : EditAddFromList);
        return;
    case BaseListInsertRow:
        baseList.Touch();
        main.Touch();
        lists::ListViewRowEdit(list, lists::InsertRowsAction, env);
        return;
    case BaseListAppendRow:
        baseList.Touch();
        main.Touch();
        lists::ListViewRowEdit(list, lists::AppendRowAction, env);
        return;
    case BaseListDeleteRow:
        baseList.Touch();
        main.Touch();
        lists::ListViewRowEdit(list, lists::DeleteRowsAction, env);
        return;
    // Cut, and Delete below, mark only the base list, unlike the row commands.
    case BaseListCut:
        baseList.Touch();
        lists::ListViewCutCopyDelSelection(list, lists::CutAction, env);
        return;
    case BaseListCopy:
        lists::ListViewCutCopyDelSelection(list, lists::CopyAction, env);
        return;
    case BaseListPaste:
        baseList.Touch();
        main.Touch();
        lists::PasteSelection(list, env);
        return;
    case BaseListDelete:
        baseList.Touch();
        lists::ListViewCutCopyDelSelection(list, lists::DeleteAction, env);
        return;
    case BaseListSelectAll:
        list.SelectAll();
        return;
    case BaseListFormat:
        lists::FormatListView(list, main.Context().settings.BlankLines, 0, -1);
        baseList.Touch();
        return;
    case BaseListFind:
        // The heading index window opens modally on this list.
        main.ShowIndexWindow(baseList.Kind() == BaseListKind::UnitPriceList ? QStringLiteral("6")
                                                                            : QStringLiteral("7"));
        return;
    default:
        return;
    }
}

// Copies rows of this list into the list of the active project that matches its tag and the
// program mode. Without a matching target nothing is copied, and the project is marked changed
// only when the export returns true.
void BaseListWindow::CopyToProject(int mode) {
    if (main.ProjectCount() == 0)
        return;
    // Override cursors stack, so each path from here must reach the restore at the end; an early
    // return would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    // Fetched after processEvents, because the events handled there may change the active project
    // or window.
    ProjectWindowSet* set = main.WindowSets().ActiveProject();
    // Rows go only into the detailed-information window that is the active child window.
    if (set && main.CurrentWindow() == set->Window(project::ProjectWindowKind::Form2)) {
        const int target =
            lists::ExportTargetList(baseList.List().Tag(), main.Context().settings.ProgramMode);
        // A negative target means there is no list for this tag and mode; it becomes null and the
        // export is skipped.
        lists::ListView* list = target >= 0 ? set->data->form2.List(target) : nullptr;
        if (list && lists::ExportFromListView(baseList.List(), *list, mode, CurrentTransferOptions(main),
                                              main.Context().EditEnv()))
            set->data->Touch();
    }
    // Events may close the project, so set and list must not be used after this call.
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
    // Puts the keyboard back on the list, so the user can go on to the next row after pressing the
    // button.
    ListView1->setFocus();
}

BaseListWindow* CreateBaseListWindow(MDIForm1& main, BaseList& baseList) {
    // The cast gives both branches one pointer type, which the conditional needs. The window is
    // returned loaded but not shown.
    BaseListWindow* window = baseList.Kind() == BaseListKind::UnitPriceList
                                 ? static_cast<BaseListWindow*>(new Form6(main, baseList))
                                 : new Form7(main, baseList);
    window->Form_Load();
    return window;
}

// Null is allowed and does nothing. show() brings back a window hidden by closing; raise and
// activate are for one that is already open behind others.
void ShowBaseListWindow(QWidget* window) {
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace app
