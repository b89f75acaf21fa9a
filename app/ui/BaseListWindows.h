#pragma once
// The base list windows: the unit price list window Form6 and the requirement base list window Form7,
// top-level windows beside the main window over the workspace's two base lists. Closing one only hides
// it, until the program ends.

#include "app/BaseLists.h"

#include <QMainWindow>
#include <QVector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace lists {
class CellEditBox;
class ListViewWidget;
} // namespace lists

namespace app {

class MDIForm1;

// The Edit menu items of a base list window.
enum BaseListEditItem : int {
    BaseListAdd = 0,
    BaseListAddSpecial = 1, // opens the submenu
    BaseListEditor = 3,
    BaseListAddFromList = 4, // hidden
    BaseListInsertRow = 5,
    BaseListAppendRow = 6,
    BaseListDeleteRow = 7,
    BaseListCut = 9,
    BaseListCopy = 10,
    BaseListPaste = 11,
    BaseListDelete = 12,
    BaseListFind = 14,
    BaseListSelectAll = 16,
    BaseListFormat = 18,
    BaseListEditCount = 19
};

class BaseListWindow : public QMainWindow {
    Q_OBJECT
public:
    BaseListWindow(MDIForm1& main, BaseList& baseList);

    BaseList& Model() { return baseList; }
    // The window's tag: its caption suffix.
    QString Tag() const { return baseList.Suffix(); }

    // Loads the window: its stored position, its default list file, its caption.
    void Form_Load();
    void Form_Resize();
    void Command1_Click(int index);
    void SubMenu0_Click(int index);
    void SubMenu1_Click(int index);
    void SubMenu12_Click(int index);
    // The chosen site condition (1 A, 2 B, 3 C; 0 none): the unit price column a copy takes.
    int SiteCondition() const;
    // The program mode's rule for this window's add commands (the unit price list window only).
    void ApplyModeRule();

    // Controls by their names.
    lists::ListViewWidget* ListView1;
    lists::CellEditBox* editBox = nullptr;
    QVector<QPushButton*> Command1;
    QLabel* Label1 = nullptr;
    QVector<QRadioButton*> Option1;
    QVector<QLabel*> StatusBar1;
    QVector<QMenu*> MainMenu;
    QVector<QAction*> SubMenu0, SubMenu1, SubMenu12;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenus();
    void CreateControls();
    void CopyToProject(int mode);
    void UpdateCaption();

    MDIForm1& main;
    BaseList& baseList;
    QWidget* inner;
};

class Form6 : public BaseListWindow {
    Q_OBJECT
public:
    Form6(MDIForm1& main, BaseList& baseList) : BaseListWindow(main, baseList) {}
};

class Form7 : public BaseListWindow {
    Q_OBJECT
public:
    Form7(MDIForm1& main, BaseList& baseList) : BaseListWindow(main, baseList) {}
};

// Makes and loads the window of a base list.
BaseListWindow* CreateBaseListWindow(MDIForm1& main, BaseList& baseList);
// Shows a base list window (View menu): in front, with its list, caption and unsaved edits as they were.
void ShowBaseListWindow(QWidget* window);

} // namespace app
