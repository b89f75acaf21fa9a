/*
 * Fills a modal dialog with heading rows from one of several lists and carries a button press back
 * to the list or text those headings belong to. The kind string decides the source list and the
 * button setup on loading and the target on a press, so the branches in both places have to agree.
 * The constructor builds the controls before it loads, because loading captions and enables them.
 * The rows live in Index, which the view points to, and the chosen key stays readable after the
 * dialog closes.
 */
#include "app/ui/HeadingIndexWindow.h"

#include "app/ui/WindowPositions.h"
#include "lists/HeadingStatusTexts.h"
#include "lists/ui/ListViewWidget.h"
#include "platform/Twips.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace app {

using lists::HeadingIndexRow;
using platform::PixelsToTwips;
using platform::TwipsToPixels;

namespace {

QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

} // namespace

Form10::Form10(AppContext& context, const QString& kind, const HeadingIndexTargets& t, QWidget* parent)
    : QDialog(parent), ctx(context), targets(t), chosen(lists::NoIndexChoice) {
    setWindowTitle(QStringLiteral("Otsikkoluettelo"));
    setModal(true);
    // The third column has zero width: it carries each row's key, which the jumps need, without
    // showing it.
    Index.SetColumns({{QStringLiteral("Littera"), 1440},
                      {QStringLiteral("Työvaihe"), 6000},
                      {QStringLiteral("Rivinumero"), 0}});
    ListView1 = new lists::ListViewWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->SetListView(&Index);
    ListView1->SetMessages(&ctx.Messages());
    ListView1->setGeometry(Twips(60, 60, 6795, 3195));
    const char* captions[] = {"&Siirry kohtaan", "&Lisää rakennussuunnitelmaselostukseen", "Peruuta"};
    const QRect places[] = {Twips(120, 3360, 1155, 315), Twips(1380, 3360, 3075, 315),
                            Twips(4560, 3360, 1095, 315)};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Buttons in a dialog are auto-default unless told otherwise. With that off, Enter goes to
        // the button that the setup makes the default.
        button->setAutoDefault(false);
        // A caption wider in the system font than designed widens its button and moves the next ones on.
        QRect place = places[i];
        place.setWidth(std::max(place.width(), button->sizeHint().width()));
        // In twips, button 0 is designed to end at 120 + 1155 = 1275 and button 1 to start at
        // 1380. The same gap of 105 is kept when the previous button has grown, which is why its
        // final geometry is read back from the array.
        if (i > 0)
            place.moveLeft(
                std::max(place.left(), Command1[size_t(i - 1)]->geometry().right() + 1 + TwipsToPixels(105)));
        button->setGeometry(place);
        connect(button, &QPushButton::clicked, this, [this, i] { Form10_Command1_Click(i); });
        Command1[size_t(i)] = button;
    }
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(true);
    // The designed size is set before loading, so that the stored window position read there has
    // the last word.
    resize(TwipsToPixels(6885), TwipsToPixels(8310));
    Form10_Form_Load(kind);
}

// Members are destroyed before QDialog deletes its child widgets, so without the explicit delete
// the view would for a moment outlive Index.
Form10::~Form10() {
    // The view goes before the rows it shows.
    delete ListView1;
}

// A kind that the setup doesn't know leaves the list empty and the buttons as they were built.
void Form10::Form10_Form_Load(const QString& kind) {
    GetWinPos(ctx.settings, SlotHeadingIndex, *this);
    setWindowTitle(QStringLiteral("ORIVEK 2006") + QStringLiteral(" (Työvaiheluettelo)"));
    const lists::HeadingIndexSetup setup = lists::IndexWindowSetup(
        kind, targets.editorList ? targets.editorList->Tag() : QString(), targets.documentLocked);
    if (setup.known) {
        lists::ListView* source = nullptr;
        // Only the first character counts here. Kinds without a case of their own, such as 1 to 5
        // and 8, take the requirement list.
        switch (kind[0].unicode()) {
        case u'0':
            source = targets.quantityList;
            break;
        case u'6':
            source = targets.unitPriceList;
            break;
        case u'7':
            source = targets.requirementBaseList;
            break;
        case u'9':
            source = targets.editorList;
            break;
        default:
            source = targets.requirementList;
            break;
        }
        // Stays unset unless the headings are to be matched against the shown document; then it
        // tells whether the document holds a given text.
        lists::TextFound found;
        if (setup.fromDocument) {
            const QTextDocument* document = targets.shownDocument;
            found = [document](const QString& text) {
                return document && lists::DocumentContains(*document, text);
            };
        }
        if (!setup.captionHeader.isEmpty()) {
            QVector<lists::ColumnHeader> headers = Index.Columns();
            headers[1].caption = setup.captionHeader;
            Index.SetColumns(headers);
        }
        // Without a source list, or without a shown document when the setup needs one, the index
        // stays empty.
        if (source && (!setup.fromDocument || targets.shownDocument))
            Fill(lists::PopulateIndexWithListView(*source, setup.captionColumn, found));
        Command1[0]->setEnabled(setup.firstEnabled);
        Command1[1]->setEnabled(setup.secondEnabled);
        if (!setup.firstCaption.isEmpty())
            Command1[0]->setText(setup.firstCaption);
        // A negative number means that no button is the default.
        if (setup.defaultButton >= 0)
            Command1[size_t(setup.defaultButton)]->setDefault(true);
        ListView1->setSelectionMode(setup.multiSelect ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    }
    Tag = kind;
}

// The cell order code, caption, key must match the columns set in the constructor and the order in
// which Row reads them back.
void Form10::Fill(const QVector<HeadingIndexRow>& rows) {
    QVector<QStringList> cells;
    cells.reserve(rows.size());
    for (const HeadingIndexRow& row : rows)
        cells.append({row.code, row.caption, row.key});
    Index.SetAllRows(std::move(cells));
}

HeadingIndexRow Form10::Row(int row) const {
    return {Index.Cell(row, 0), Index.Cell(row, 1), Index.Cell(row, 2)};
}

// A missing list is passed over; the click handler has already recorded the key by then.
void Form10::Jump(lists::ListView* list, const QString& key) {
    if (list)
        lists::JumpToListViewRow(*list, key);
}

// Selects the heading's line in the text and scrolls to it. Without a box or a match, the user's
// cursor stays where it was.
void Form10::JumpToRichTextBoxRow(QTextEdit* box, const HeadingIndexRow& row) {
    if (!box)
        return;
    // The end is capped at the last cursor position, one less than the character count. A match at
    // 40 of length 12 in a text counting 50 characters gives min(52, 49) = 49.
    const auto range = lists::HeadingLineRange(*box->document(), row.code, row.caption);
    if (!range)
        return;
    // A code found near the end with its caption elsewhere would reach past the text.
    const int end = std::min(range->start + range->length, box->document()->characterCount() - 1);
    // The first move sets both anchor and position to the start; the second keeps the anchor,
    // which makes the selection.
    QTextCursor cursor(box->document());
    cursor.setPosition(range->start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

// Inserts the selected rows in list order, whatever order they were picked in. The first insertion
// replaces text selected in the box, and the edit block makes the whole insertion one undo step.
void Form10::AddToRich(QTextEdit* box) {
    if (!box)
        return;
    QTextCursor cursor = box->textCursor();
    cursor.beginEditBlock();
    for (int row = 0; row < Index.RowCount(); ++row) {
        if (Index.IsSelected(row))
            cursor.insertText(lists::HeadingLineText(Row(row)));
    }
    cursor.endEditBlock();
    box->setTextCursor(cursor);
}

// The enabled state is checked here too, since the method is public and can be called without a
// click. The first button closes the window as accepted even with no row selected, so a caller has
// to look at the chosen key and not at the result alone. Jumps within a text, kinds 2 and 4, leave
// that key at its no-choice value.
void Form10::Form10_Command1_Click(int index) {
    const QString kind = Tag;
    if (index == 0 && Command1[0]->isEnabled()) {
        const int selected = lists::SelectedItemRow(Index);
        if (selected >= 0) {
            const HeadingIndexRow row = Row(selected);
            if (kind == u"0" || kind == u"1") {
                chosen = row.key;
                Jump(kind == u"0" ? targets.quantityList : targets.requirementList, row.key);
            } else if (kind == u"2") {
                JumpToRichTextBoxRow(targets.documentBox, row);
            } else if (kind == u"4") {
                JumpToRichTextBoxRow(targets.editorBox, row);
            } else if (kind == u"6" || kind == u"7" || kind == u"8" || kind == u"9") {
                chosen = row.key;
                if (kind == u"6")
                    Jump(targets.unitPriceList, row.key);
                else if (kind == u"7")
                    Jump(targets.requirementBaseList, row.key);
                else if (kind == u"9")
                    Jump(targets.editorList, row.key);
            }
        }
    } else if (index == 1 && Command1[1]->isEnabled() && !targets.documentLocked) {
        // Kinds 3 and 5 differ only in the box that receives the lines.
        if (kind == u"3")
            AddToRich(targets.documentBox);
        else if (kind == u"5")
            AddToRich(targets.editorBox);
    }
    // Closing doesn't depend on whether anything was done above; other index values leave the
    // window open.
    if (index >= 0 && index <= 2)
        done(index == 2 ? QDialog::Rejected : QDialog::Accepted);
}

void Form10::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int statusHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
    // The list takes the inside above a 500-twip band of buttons (the status bar not counted).
    const int inner = PixelsToTwips(height() - statusHeight);
    // With 5000 twips inside, the list gets 4500 and the buttons stand at 4600, 100 below it. In a
    // window lower than the band, the list and buttons keep their last places.
    const int h = int(std::lround(double(inner - 500)));
    if (h < 0)
        return;
    ListView1->setGeometry(0, 0, width(), TwipsToPixels(h));
    // Only the height changes, so the horizontal places worked out in the constructor survive.
    for (QPushButton* button : Command1)
        button->move(button->x(), TwipsToPixels(h + 100));
}

// Both accepting and rejecting end here, so the position is stored however the dialog is closed,
// and before it is hidden. The flag keeps a repeated call from storing it again.
void Form10::done(int result) {
    if (!stored) {
        stored = true;
        UpdateWinPosTable(ctx.settings, SlotHeadingIndex, *this);
    }
    QDialog::done(result);
}

} // namespace app
