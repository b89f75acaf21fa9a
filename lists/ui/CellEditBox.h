#pragma once
// The edit box of a list (TXTEDIT): a single-line box laid over the edited cell, driven by the list's
// CellEditor. It reports the list's keys, double-clicks and mouse-downs to the editor and applies what
// the editor decides.

#include "lists/CellEditing.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QLineEdit;

namespace lists {

class ListViewWidget;

class CellEditBox : public QObject, public CellEditView {
    Q_OBJECT
public:
    // listKind: the ListKind of the list; updateMode may be null; touched runs after an edit.
    CellEditBox(ListViewWidget& widget, std::function<EditEnv()> env, int listKind,
                const std::array<bool, 2>* updateMode, std::function<void()> touched);
    ~CellEditBox() override;

    QLineEdit* TXTEDIT() const { return box; }
    CellEditor& Editor() { return *editor; }

    int ColumnLeft(int col) const override;
    int ColumnWidth(int col) const override;
    int RowTop(int row) const override;
    int RowHeight(int row) const override;
    int ListWidth() const override;
    void ShowBox(const EditBoxPlacement& placement) override;
    void HideBox() override;
    QString BoxText() const override;
    void FocusList() override;
    void ScrollIntoView(int row) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListViewWidget& widget;
    QLineEdit* box;
    std::unique_ptr<CellEditor> editor;
    // The cell's text as the box was filled with it: a box can't show line breaks, so an untouched
    // text gives back the cell as it was.
    QString shownText;
    QString cellText;
};

// Gives the list its edit box; the box lives as long as the list.
CellEditBox* AttachCellEditor(ListViewWidget& widget, std::function<EditEnv()> env, int listKind,
                              const std::array<bool, 2>* updateMode, std::function<void()> touched);

} // namespace lists
