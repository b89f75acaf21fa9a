#pragma once
// The heading index window: lists the headings of a list or a text document for jumping to one,
// inserting heading lines into a text, or choosing a work phase. It opens for a kind and tells the
// chosen row's key ("-1" when none).

#include "app/AppContext.h"
#include "lists/HeadingIndex.h"
#include "lists/ListView.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QPushButton;
class QStatusBar;
class QTextDocument;
class QTextEdit;

namespace lists {
class ListViewWidget;
}

namespace app {

// What the index reads and acts on. The project's lists and text box are those of the active
// project's own detailed-information window, whichever of its windows is active.
struct HeadingIndexTargets {
    lists::ListView* quantityList = nullptr;        // kind "0"
    lists::ListView* requirementList = nullptr;     // kinds "1" to "5" and "8"
    QTextEdit* documentBox = nullptr;               // kinds "2" (jump) and "3" (insert)
    const QTextDocument* shownDocument = nullptr;   // kinds "2" and "4": the headings it holds
    bool documentLocked = false;                    // kinds "3" and "5": no inserting
    QTextEdit* editorBox = nullptr;                 // kinds "4" and "5": the text editor's text
    lists::ListView* unitPriceList = nullptr;       // kind "6"
    lists::ListView* requirementBaseList = nullptr; // kind "7"
    lists::ListView* editorList = nullptr;          // kind "9": the list the row editor edits
};

class MDIForm1;

// What the index reads when the main window opens it: the active project's lists, text box and shown
// document, the base list windows' lists, and the text editor's box and the row editor's list given.
HeadingIndexTargets HeadingIndexTargetsOf(const MDIForm1& main, QTextEdit* editorBox = nullptr,
                                          lists::ListView* editorList = nullptr);

class Form10 : public QDialog {
    Q_OBJECT
public:
    Form10(AppContext& context, const QString& kind, const HeadingIndexTargets& targets,
           QWidget* parent = nullptr);
    ~Form10() override;

    // The buttons: 0 "&Siirry kohtaan" (or "&Valitse"), 1 "&Lisää rakennussuunnitelmaselostukseen",
    // 2 "Peruuta"; each closes the window.
    void Form10_Command1_Click(int index);

    // The key of the row chosen by the first button for a jump or a choice; "-1" when none.
    QString Chosen() const { return chosen; }

    // The kind code, kept for as long as the window is open.
    QString Tag;
    lists::ListView Index; // the rows shown (HeadingIndexRow as code, caption, key)
    lists::ListViewWidget* ListView1;
    std::array<QPushButton*, 3> Command1{};
    QStatusBar* StatusBar1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void Form10_Form_Load(const QString& kind);
    void Fill(const QVector<lists::HeadingIndexRow>& rows);
    lists::HeadingIndexRow Row(int row) const;
    void JumpToRichTextBoxRow(QTextEdit* box, const lists::HeadingIndexRow& row);
    void AddToRich(QTextEdit* box);
    void Jump(lists::ListView* list, const QString& key);

    AppContext& ctx;
    HeadingIndexTargets targets;
    QString chosen;
    bool stored = false;
};

} // namespace app
