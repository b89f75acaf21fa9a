#pragma once
// In-place cell editing as a state machine: keys, clicks and focus changes come in, and the editor tells
// its view to show, move or hide the edit box and where the focus goes. The view (lists/ui) only
// applies what it is told, so every key sequence can be run without a display.

#include "lists/EditEnv.h"
#include "lists/ListView.h"

#include <QString>

#include <array>
#include <functional>

namespace lists {

// Which list of the detailed-information window an editor serves; selects its UpdateMode element.
enum ListKindValue : int { OtherListKind = -1, QuantityListKind = 0, RequirementListKind = 1 };

// Where the box goes and what it starts with. Positions are twips in the list's own coordinates.
struct EditBoxPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;
    bool keepText = false; // the box keeps the character typed into it (Mode 2)
    bool selectAll = true; // else the caret goes after the text
};

// What the editor needs of the list on screen and of its edit box.
class CellEditView {
public:
    virtual ~CellEditView() = default;
    // Geometry in twips of the list: a column's left edge (horizontal scrolling included) and width
    // (0 when hidden), a row's top and height, the list's width.
    virtual int ColumnLeft(int col) const = 0;
    virtual int ColumnWidth(int col) const = 0;
    virtual int RowTop(int row) const = 0;
    virtual int RowHeight(int row) const = 0;
    virtual int ListWidth() const = 0;
    // Places the box, fills it as told, shows it and gives it the focus.
    virtual void ShowBox(const EditBoxPlacement& placement) = 0;
    virtual void HideBox() = 0;
    virtual QString BoxText() const = 0;
    // Gives the list the focus; a box that had it reports its loss (BoxLostFocus) as the platform does.
    virtual void FocusList() = 0;
    virtual void ScrollIntoView(int row) = 0;
};

// The keys the box reacts to, as the platform reports them.
enum class EditKey { Other, Enter, Escape };
enum EditModifier : int { NoModifier = 0, ShiftModifier = 1, CtrlModifier = 2, AltModifier = 4 };

class CellEditor {
public:
    // env gives the program mode and the message boxes for each action; updateMode (may be null) the
    // two UpdateMode flags; touched runs when the box lost the focus after an edit (the owner marks its
    // project or itself changed).
    CellEditor(ListView& list, CellEditView& view, std::function<EditEnv()> env, int listKind,
               const std::array<bool, 2>* updateMode = nullptr, std::function<void()> touched = {});

    // The state, counted from 1 as the rest of the program counts it: EditCol 1 is column 0.
    int EditCol = 0;
    int EditRow = 0;
    bool EditNextLineDone = false;
    int ListViewMouseX = 0;
    int ListViewMouseY = 0;

    bool BoxOpen() const { return boxOpen; }

    // A mouse button went down on the list (twips of the list).
    void MouseDown(int x, int y) {
        ListViewMouseX = x;
        ListViewMouseY = y;
    }
    // The EditCol of the column under ListViewMouseX, or 0.
    int GetListViewCol() const;
    // Opens the box over the cell (Mode 0: the clicked cell of the selected row; 1: EditRow, EditCol
    // with the cell's text selected; 2: the same, keeping the typed text).
    void EditListView(int mode);
    // A character typed on the list (its code, as the key press reports it). True when it started
    // an edit, so the list does not act on it too.
    bool EditListViewKeyCode(int keyAscii);
    // A key pressed in the box; shift is a sum of EditModifier. True when the editor used it.
    bool EditKeyCode(EditKey key, int shift);
    // Moves EditRow a row (step 1 or -1), asking to add a row past the last one; the list gets the focus.
    void NextLine(int step);
    // The offset from EditRow to the nearest row in direction step whose column (from 1) is not blank.
    int NextNonBlank(int column, int step) const;
    // Stores the box's text into the cell while the box is open.
    void PutToListView();
    // The box lost the focus (never for a menu opening; the view filters those).
    void BoxLostFocus();

    // The first and last columns (from 1) that Enter and Shift+Enter move between.
    int FirstEditCol() const;
    int LastEditCol() const;

private:
    bool Limited() const;
    void FocusList();
    int SelectedRowIndex() const;

    ListView& list;
    CellEditView& view;
    std::function<EditEnv()> env;
    int listKind;
    const std::array<bool, 2>* updateMode;
    std::function<void()> touched;
    bool boxOpen = false;
    // An edit was opened since the box last lost the focus: its loss marks the owner changed.
    bool sessionOpen = false;
    // Inside a key handler: a message box taking the focus is not the end of the edit.
    int busy = 0;
    bool movingFocus = false;
    QString pendingText;
};

// The refusals of a contractor's requirement type typed into the type column.
inline const QString ContractorType1Text = QStringLiteral(
    "Siltakohtaisia (tyyppi 1) laatuvaatimuksia\r\nvoi lisätä ainoastaan suunnitelija ja tilaaja.");
inline const QString ContractorType2Text =
    QStringLiteral("Urakoitsija voi antaa vain ohjeellisia (Ty = 3) laatuvaatimuksia.");
inline const QString LastFieldText = QStringLiteral("Viimeinen kenttä.");
inline const QString FirstRowText = QStringLiteral("Ensimmäinen rivi");
inline const QString LastRowQuestion = QStringLiteral("Viimeinen rivi. Lisätäänkö rivi?");

} // namespace lists
