/*
 * Turns the headings of a list into index rows and leads from a chosen row back to its place in
 * the list or in a text document. ShowIndexKind picks a one-digit kind, and IndexWindowSetup turns
 * that digit into window settings, among them the caption column that PopulateIndexWithListView
 * needs. Each index row keeps the last-column key of its source row, which is what
 * JumpToListViewRow searches for, while HeadingLineRange works from code and caption. Nothing is
 * kept between calls, and only JumpToListViewRow changes what it is given.
 */
#include "lists/HeadingIndex.h"

#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"

#include <QTextCursor>
#include <QTextDocument>

namespace lists {

QVector<HeadingIndexRow> PopulateIndexWithListView(const ListView& list, int captionColumn,
                                                   const TextFound& textFound) {
    QVector<HeadingIndexRow> index;
    const int n = list.RowCount();
    const int keyColumn = list.ColumnCount() - 1;
    if (keyColumn < 0)
        return index;
    for (int i = 0; i < n; ++i) {
        const QString code = list.Cell(i, 0);
        const QString caption = list.Cell(i, captionColumn);
        // Continuation lines have no code either, but the inner loop has already appended them
        // with their heading, so the outer loop can step over them.
        if (BlankString(code) && caption != SiteWorksCaption)
            continue;
        for (int row = i; row < n; ++row) {
            const QString lineCode = list.Cell(row, 0);
            const QString lineCaption = list.Cell(row, captionColumn);
            if (row > i && !(BlankString(lineCode) && CapitalString(lineCaption)))
                break;
            // The heading's own row is tested too: if it fails, the loop ends before anything is
            // appended, and its continuation lines are left out with it.
            if (textFound && !(textFound(lineCode) && textFound(lineCaption)))
                break;
            index.append({lineCode, lineCaption, list.Cell(row, keyColumn)});
        }
    }
    return index;
}

bool DocumentContains(const QTextDocument& document, const QString& text) {
    return !text.isEmpty() && !document.find(text).isNull();
}

int JumpToListViewRow(ListView& list, const QString& key) {
    const int keyColumn = list.ColumnCount() - 1;
    if (keyColumn < 0)
        return -1;
    int target = -1;
    for (int row = 0; row < list.RowCount(); ++row) {
        if (list.CellView(row, keyColumn) == key) {
            target = row;
            break;
        }
    }
    if (target < 0)
        return -1;
    // The list's own selected item (the current one, else the first selected) gives way; other rows
    // of a multi-row selection stay selected.
    const int current = list.CurrentRow();
    if (current >= 0 && list.IsSelected(current)) {
        list.SetSelected(current, false);
    } else {
        const QVector<int> selected = list.SelectedRows();
        if (!selected.isEmpty())
            list.SetSelected(selected.first(), false);
    }
    list.EnsureVisible(target);
    // Selecting must come after the deselection above: when the target is itself the row that gave
    // way, the other order would leave it unselected.
    list.SetSelected(target, true);
    list.SetCurrentRow(target);
    return target;
}

std::optional<TextRange> HeadingLineRange(const QTextDocument& document, const QString& code,
                                          const QString& caption) {
    const QTextCursor codeAt = code.isEmpty() ? QTextCursor() : document.find(code);
    const QTextCursor captionAt = caption.isEmpty() ? QTextCursor() : document.find(caption);
    // The added 1 is the TAB between the two: code "12" and caption "KATOT" give 2 + 5 + 1 = 8
    // characters. The closing LF of HeadingLineText is not counted.
    if (!codeAt.isNull() && !captionAt.isNull())
        return TextRange{codeAt.selectionStart(), int(code.size() + caption.size() + 1)};
    // At most one search succeeded if control gets here. When the caption was not found, codeAt is
    // taken, and it may be null as well.
    const QTextCursor& found = !captionAt.isNull() ? captionAt : codeAt;
    if (found.isNull())
        return std::nullopt;
    return TextRange{found.selectionStart(), found.selectionEnd() - found.selectionStart()};
}

QString HeadingLineText(const HeadingIndexRow& row) {
    return row.code + QLatin1Char('\t') + row.caption + QLatin1Char('\n');
}

// The first two modes are settled before the tag is read, so focusedTag does not matter for them.
// GoTo and InsertHeadings share the tag tests and differ only in the last one.
std::optional<QString> ShowIndexKind(ShowIndexMode mode, const QString& focusedTag) {
    if (mode == ShowIndexMode::WorkPhase)
        return QStringLiteral("8");
    if (mode == ShowIndexMode::RowEditorFind)
        return QStringLiteral("9");
    // In the detailed-information window only the bill of quantities is ever read-only.
    if (focusedTag == DocumentKindTag::QuantityList || focusedTag == NoEditTag)
        return QStringLiteral("0");
    if (focusedTag == DocumentKindTag::RequirementList)
        return QStringLiteral("1");
    if (focusedTag == u"Rakennussuunnitelmaselostus")
        return mode == ShowIndexMode::GoTo ? QStringLiteral("2") : QStringLiteral("3");
    return std::nullopt;
}

HeadingIndexSetup IndexWindowSetup(const QString& kind, const QString& editorListTag, bool secondLocked) {
    HeadingIndexSetup s;
    // Exactly one digit is accepted: "", "10" and "a" all return the defaults with known false.
    // The switch below has a case for each digit, so it needs no default branch.
    if (kind.size() != 1 || kind[0] < u'0' || kind[0] > u'9')
        return s;
    s.known = true;
    const QString work = QStringLiteral("Työvaihe");
    const QString requirement = QStringLiteral("Vaatimus");
    // These replace the struct's own defaults, where both buttons are enabled and neither is the
    // default one; the cases set only what differs.
    s.firstEnabled = true;
    s.secondEnabled = false;
    s.defaultButton = 0;
    switch (kind[0].unicode()) {
    case u'0':
    case u'6':
        s.captionHeader = work;
        s.captionColumn = 1;
        break;
    case u'7':
        s.captionHeader = work;
        s.captionColumn = 2;
        break;
    case u'1':
        s.captionHeader = requirement;
        s.captionColumn = 2;
        break;
    case u'2':
    case u'4':
        s.captionHeader = requirement;
        s.captionColumn = 2;
        s.fromDocument = true;
        break;
    case u'3':
    case u'5':
        // captionHeader stays empty here, so the window keeps its header. With secondLocked set,
        // both buttons end up disabled.
        s.captionColumn = 2;
        s.firstEnabled = false;
        s.secondEnabled = !secondLocked;
        s.defaultButton = 1;
        s.multiSelect = true;
        break;
    case u'8':
        s.captionHeader = requirement;
        s.captionColumn = 2;
        s.firstCaption = QStringLiteral("&Valitse");
        break;
    case u'9': {
        const bool requirements = editorListTag == DocumentKindTag::RequirementList ||
                                  editorListTag == DocumentKindTag::RequirementBaseList;
        s.captionHeader = requirements ? requirement : work;
        s.captionColumn = requirements ? 2 : 1;
        break;
    }
    }
    return s;
}

} // namespace lists
