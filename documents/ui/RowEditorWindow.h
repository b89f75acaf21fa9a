#pragma once
// The row editor window Form5: one record of a list at a time in six multi-line and eighteen
// drop-down fields, with its menus, toolbar, status bar and key map. The record work is the core's
// (documents/Record*.h, RowEditorCommands.h); the window shows the session's fields and hands back
// what the user types.

#include "documents/RowEditorLayout.h"
#include "documents/RowEditorSession.h"
#include "documents/ui/RowEditorMenuItems.h"

#include <QDate>
#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;

namespace platform {
class Clipboard;
class Help;
} // namespace platform
namespace project {
class ProjectData;
}

namespace documents {

// The text editor on one of the row editor's multi-line fields (editorMode 2 to 7 for Text1(0..5)):
// the text written back, or nullopt when nothing was. locked: the field may not be written back.
using TextEditorOpener =
    std::function<std::optional<QString>(QWidget& parent, int editorMode, const QString& text, bool locked)>;

// What the row editor needs of the program around it; the main window fills it from its context.
struct RowEditorHost {
    // What the record procedures take; the session starts from it.
    RowEditorEnv env;
    platform::Clipboard& clipboard;
    platform::Help& help;
    QString helpFile;
    QDate today;
    // Window slot 5: apply the stored place as the window opens, store it as it closes.
    std::function<void(QWidget&)> getWinPos;
    std::function<void(const QWidget&)> updateWinPos;
    // The main window's Edit item "&Lisää luettelosta", off while the editor is active.
    std::function<bool()> addFromListEnabled;
    std::function<void(bool)> setAddFromListEnabled;
    TextEditorOpener textEditor;
};

class Form5 : public QDialog {
    Q_OBJECT
public:
    using FileItem = RowEditorFileItem;
    using ViewItem = RowEditorViewItem;

    // Lays the window out for the list and loads the record of its selected row.
    Form5(lists::ListView& list, const lists::ListView* partNumbering, RowEditorHost& host,
          QWidget* parent = nullptr);
    ~Form5() override;

    RowEditorSession& Session() { return session; }
    const EditorLayout& Layout() const { return layout; }
    QPlainTextEdit* Text1(int index) const { return text1[index]; }
    QComboBox* Combo1(int index) const { return combo1[index]; }
    QLabel* Label1(int index) const { return label1[index]; }
    QLabel* Label2(int index) const { return label2[index]; }
    QWidget* Frame1() const { return frame1; }
    QLabel* Panel(int index) const { return panels[index]; }
    QAction* ToolbarButton(const QString& key) const;
    QAction* EditMenuItem(int index) const;                 // SubMenu1
    QAction* FileMenuItem(FileItem item) const;             // SubMenu0
    QAction* ViewMenuItem(ViewItem item) const;             // SubMenu2
    QAction* BrowseMenuItem(bool forward, int index) const; // SubMenu21 / SubMenu20

    // Runs one command key, as menus, toolbar and keys do.
    void EditorCommand(const QString& key);
    void BrowseEditorRow(int step);
    // Shows the session's fields, locks, caption and panels.
    void ShowFields();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class KeyPreview;
    void Build();
    void BuildMenus();
    void BuildToolbar();
    void ApplyLayout();
    void LayoutFields();
    void TextEdited(int index);
    void ComboEdited(int index);
    void ComboActivated(int index);
    void FocusChanged(QWidget* old, QWidget* now);
    bool KeyDown(QKeyEvent& key, bool run);
    int ComboIndexOf(const QWidget* w) const;
    int TextIndexOf(const QWidget* w) const;
    void ClipboardCommand(int mode);
    void SelectAllCommand();
    void EditInTextEditor();

    RowEditorSession session;
    EditorLayout layout;
    RowEditorHost& host;
    bool addFromListWasEnabled = true;
    bool showing = false;
    bool validating = false;
    bool closing = false;

    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;
    QToolBar* toolbar = nullptr;
    QWidget* statusBar = nullptr;
    std::array<QLabel*, 5> panels{};
    QWidget* frame1 = nullptr;
    std::array<QPlainTextEdit*, EditorTextCount> text1{};
    std::array<QLabel*, EditorTextCount> label2{};
    std::array<QComboBox*, EditorComboCount> combo1{};
    std::array<QLabel*, EditorComboCount> label1{};
    // What each field shows, in the session's CR LF form, so a field is rewritten only when it changes.
    std::array<QString, EditorTextCount> shownText;
    std::array<QString, EditorComboCount> shownCombo;
    MenuItemArray<FileItem> fileItems;
    std::array<QAction*, 15> editItems{};
    MenuItemArray<ViewItem> viewItems;
    std::array<QAction*, BrowseMenuItemCount> backItems{};
    std::array<QAction*, BrowseMenuItemCount> forwardItems{};
    QList<QAction*> toolbarButtons;
};

// Opens the row editor on the list that has the focus (nullptr when the focus is elsewhere: nothing
// happens). A read-only list is refused with the mode's message; an empty list gets one row, which is
// selected and loaded. project is the active project (its part numbering feeds "RAK. OSA"), or nullptr.
// Returns when the modal editor has closed; false when it did not open.
bool ShowListViewEditor(lists::ListView* focusedList, const project::ProjectData* project,
                        RowEditorHost& host, QWidget* parent);

} // namespace documents
