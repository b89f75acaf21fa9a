#pragma once
// The text editor window Form9: a modal rich-text box on a copy of a text that the user writes back
// on request. What it edits comes with its source (the shown text document, a row editor field, the
// contract quality plan's template, or the requirement summary); what it asks of the program around
// it comes with its host.

#include "documents/TextEditorText.h"
#include "platform/Services.h"
#include "project/TextDocuments.h"

#include <QDialog>
#include <QIcon>
#include <QTextCursor>
#include <QVector>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace platform {
class Clipboard;
class Messages;
} // namespace platform
namespace project {
class ProjectData;
}

namespace documents {

// What the window asks of the program; the main window fills it from its context.
struct TextEditorHost {
    int programMode = 3;
    platform::Messages& messages;
    platform::Clipboard& clipboard;
    bool* richTextKeyHandled = nullptr;
    // The file dialog of the program with the text filter: 1 open, 2 save; "" when cancelled.
    std::function<QString(platform::FileDialogKind kind)> showCommonDialog;
    // The template of the contract quality plan.
    QString templateFile;
    // Whether the active child window is a detailed-information window, whose requirement list the
    // heading commands read.
    bool headingsAvailable = false;
    // The heading index window of the kind ("4" go to a heading line, "5" insert heading lines) on
    // the editor's box.
    std::function<void(const QString& kind, QTextEdit& box)> showIndex;
    // Window slot 9: apply the stored place as the window opens, store it as it closes.
    std::function<void(QWidget&)> getWinPos;
    std::function<void(const QWidget&)> updateWinPos;
    // The help at the text editor's topic.
    std::function<void()> help;
    // The font dialog of the "Custom" style, offered the selection's font; nullopt when cancelled.
    std::function<std::optional<project::FontChoice>(const QFont& current)> chooseFont;
    // The toolbar's pictures by button key; an empty icon leaves the button's tooltip as its text.
    std::function<QIcon(const QString& key)> toolbarIcon;
};

// What the window edits.
struct TextEditorSource {
    TextEditorMode mode = TextEditorMode::ShownDocument;
    // The shown document and the template: the project whose shown text document is edited, and the box that
    // shows it (its caret and selection; without one the caret starts at the beginning).
    project::ProjectData* project = nullptr;
    QTextEdit* documentBox = nullptr;
    // A row editor field: its text (CR LF between lines), whether the field is locked,
    // and where each write-back goes.
    QString fieldText;
    bool fieldLocked = false;
    std::function<void(const QString&)> writeField;
    // The requirement summary.
    QString summary;
};

// The font of the requirement summary, or a fixed-pitch one like it.
QFont SummaryFont();

class Form9 : public QDialog {
    Q_OBJECT
public:
    Form9(TextEditorHost& host, TextEditorSource source, QWidget* parent = nullptr);
    ~Form9() override;

    // The update command: writes the text back by the mode ("&Tiedosto" item 0, toolbar "Update").
    void UpdateFromEditor();
    // The menus by the item indices of their designers.
    void Form9_SubMenu0_Click(int index);
    void Form9_SubMenu1_Click(int index);
    void Form9_SubMenu11_Click(int index);
    // The toolbar by button key; the "Style" button's menu items carry their style keys.
    void Form9_Toolbar1_ButtonClick(const QString& key);
    void StyleButtonMenuClick(const QString& styleKey);

    // Whether the caption carries the unchanged mark.
    bool Unchanged() const;
    // True when closing may go on: an unchanged window, or Yes to the question.
    bool QueryUnload();

    QTextEdit* RichTextBox1;
    QMenuBar* menuBar;
    QVector<QMenu*> MainMenu;             // "&Tiedosto", "&Muokkaa"
    QVector<QAction*> SubMenu0, SubMenu1; // by index, separators included
    QVector<QAction*> SubMenu11;          // the styles
    QAction* helpCommand;                 // "&Ohjeet"
    QToolBar* Toolbar1;
    QToolButton* styleButton;
    QStatusBar* StatusBar1;
    // The toolbar's button by key ("Update", "Style", "Cut", "Copy", "Paste", "Del", "Find").
    QAction* ToolbarButton(const QString& key) const;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void Form9_Form_Load();
    void Form9_Form_Resize();
    void FormTouch();
    void FormUntouch();
    void ApplyStyle(const QString& key);
    void TextAction(int mode);
    void ImportFile();
    void ExportFile();
    void InsertFile();
    bool InsertFromFile(const QString& path);
    void ShowHeadingIndex(const QString& kind);
    void ReportLocked();

    TextEditorHost& host;
    TextEditorSource source;
    QWidget* client;
    QMenu* styleMenu;
    QVector<QAction*> toolbarButtons;
    // Where the template inserts when the source has no box.
    QTextCursor documentCaret;
    bool locked = false;
    // The caption without the unchanged mark, and whether the text is as it was loaded or written back.
    QString caption = QStringLiteral("Tekstieditori");
    bool unchanged = false;
    bool positionStored = false;
};

// The text editor on a row editor field, modal: the text of the last write-back, or nullopt when
// nothing was written back. A locked field is shown but never written back.
std::optional<QString> EditFieldText(TextEditorHost& host, QWidget& parent, const QString& text, bool locked);

} // namespace documents
