/*
 * Rows are classified by the text in their cells, and the row numbers in the last column are read
 * and written. ClassifyRow combines the tests in a fixed order: heading first, then blank, then
 * remark only, and last the key column that belongs to the list's tag. The tests work on views
 * into the row, so they copy no cells, and the views hold only until the row changes. For numbers,
 * RowNumberValue reads a cell's text, while WriteRowNumber produces the padded text that
 * RowNumberText and RowNumberTexts hand out.
 */
#include "lists/RowKinds.h"

#include "lists/ListLayouts.h"
#include "lists/TextHelpers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace lists {

int ListViewHotSubItem(const ListView& list) {
    const QString tag = list.Tag();
    return tag == DocumentKindTag::RequirementList || tag == DocumentKindTag::RequirementBaseList ? 2 : 1;
}

// -1 means the list has no key column; ClassifyRow then stops at PlainRow instead of telling items
// from continuations.
int KeyColumn(const QString& tag) {
    if (tag == DocumentKindTag::QuantityList)
        return QuantityListLayout::Unit;
    if (tag == DocumentKindTag::RequirementList || tag == DocumentKindTag::RequirementBaseList)
        return RequirementListLayout::Number;
    if (tag == DocumentKindTag::UnitPriceList)
        return UnitPriceListLayout::Unit;
    return -1;
}

int HeadingLevel(QAnyStringView code, QAnyStringView caption) {
    // Tested before the code, so this caption makes a level 1 heading even when the code is blank.
    if (caption == SiteWorksCaption)
        return 1;
    if (BlankText(code))
        return 0;
    return CapitalText(caption) ? 1 : 2;
}

int BlankTestedCells(const ListView& list, int row) {
    // "Rivi" is the last column; a row holding fewer cells is tested as far as it goes.
    const int held = list.RowCellCount(row);
    const int rivi = list.ColumnCount() > 0 ? list.ColumnCount() - 1 : held - 1;
    // In a list of 6 columns a full row gives 5 and a row holding 3 cells gives 3. The result is
    // at least 1, so a row without cells is still tested on one view, which RowCellViews leaves
    // empty.
    return std::max(std::min(held, rivi), 1);
}

BlankItem BlankCellsItem(const QAnyStringView* cells, int tested) {
    for (int col = 0; col < tested; ++col) {
        // The column is returned counting from 1, which is why ClassifyRow compares it with
        // Remarks + 1.
        if (!BlankText(cells[col]))
            return {col + 1, false};
    }
    return {};
}

BlankItem BlankListItem(const ListView& list, int row) {
    if (row < 0 || row >= list.RowCount())
        return {};
    const int tested = BlankTestedCells(list, row);
    QVarLengthArray<QAnyStringView, 64> cells(tested);
    list.RowCellViews(row, cells.data(), tested);
    return BlankCellsItem(cells.data(), tested);
}

ListRowKind ClassifyRow(const ListView& list, int row) {
    const QString tag = list.Tag();
    const QAnyStringView code = list.CellView(row, 0);
    const QAnyStringView caption = list.CellView(row, ListViewHotSubItem(list));
    switch (HeadingLevel(code, caption)) {
    case 1:
        return ListRowKind::Level1Heading;
    case 2:
        return ListRowKind::Level2Heading;
    default:
        break;
    }
    const BlankItem blank = BlankListItem(list, row);
    if (blank.isBlank)
        return ListRowKind::BlankRow;
    const bool remarks = tag == DocumentKindTag::QuantityList || tag == DocumentKindTag::UnitPriceList;
    // The first filled column being Remarks means all before it are blank; columns after it are
    // not looked at.
    if (remarks && blank.firstColumn == QuantityListLayout::Remarks + 1)
        return ListRowKind::RemarkOnlyRow;
    const int key = KeyColumn(tag);
    if (key < 0)
        return ListRowKind::PlainRow;
    return BlankText(list.CellView(row, key)) ? ListRowKind::ContinuationRow : ListRowKind::ItemRow;
}

int RowNumberColumn(const ListView& list) {
    return list.ColumnCount() - 1;
}

namespace {

// Reads blanks, a sign, digits and a fraction, and ignores whatever follows. Halves round away
// from zero: "-2.5x" gives 2.5, rounded to 3, then -3. A text without a digit gives 0.
template <typename View> qint64 LeadingNumber(View text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (QChar(text[i]) == u' ' || QChar(text[i]) == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (QChar(text[i]) == u'-' || QChar(text[i]) == u'+')) {
        negative = QChar(text[i]) == u'-';
        ++i;
    }
    double value = 0;
    bool any = false;
    while (i < n && QChar(text[i]).unicode() >= u'0' && QChar(text[i]).unicode() <= u'9') {
        value = value * 10 + (QChar(text[i]).unicode() - u'0');
        any = true;
        ++i;
    }
    if (i < n && QChar(text[i]) == u'.') {
        double scale = 0.1;
        for (++i; i < n && QChar(text[i]).unicode() >= u'0' && QChar(text[i]).unicode() <= u'9'; ++i) {
            value += (QChar(text[i]).unicode() - u'0') * scale;
            scale /= 10;
            any = true;
        }
    }
    if (!any)
        return 0;
    // Far beyond any list's length; keeps the arithmetic of the callers defined.
    value = std::min(value, 1e15);
    const qint64 rounded = qint64(std::llround(value));
    return negative ? -rounded : rounded;
}

} // namespace

qint64 RowNumberValue(QAnyStringView text) {
    return text.visit([](auto view) {
        // LeadingNumber takes each unit as one character, which UTF-8 bytes need not be, so such
        // text is converted first.
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            const QString s = view.toString();
            return LeadingNumber(QStringView(s));
        } else {
            return LeadingNumber(view);
        }
    });
}

// Pads to five characters, sign included: 42 gives 00042, -42 gives 00-42, and 123456 stays whole.
// out gets no closing null and needs room for up to 20 characters.
int WriteRowNumber(qint64 number, char* out) {
    // Digits of the magnitude, last first; the zeros go before everything, as right-justifying the
    // number's text gives.
    char digits[20];
    int n = 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart.
    quint64 magnitude = number < 0 ? quint64(0) - quint64(number) : quint64(number);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int length = 0;
    for (int pad = 5 - n - (number < 0 ? 1 : 0); pad > 0; --pad)
        out[length++] = '0';
    if (number < 0)
        out[length++] = '-';
    while (n > 0)
        out[length++] = digits[--n];
    return length;
}

QString RowNumberText(qint64 number) {
    char text[RowNumberChars];
    return QString::fromLatin1(text, WriteRowNumber(number, text));
}

// For the number after the previous one the text is counted up in place: 00199 becomes 00200, and
// 99999 becomes 100000. The carry needs a text of digits alone, so after zero or a negative number
// the text is written anew. The view returned looks into text, which the next call overwrites.
QLatin1StringView RowNumberTexts::Text(qint64 number) {
    if (current <= 0 || number != current + 1) {
        length = WriteRowNumber(number, text);
    } else {
        int i = length - 1;
        while (i >= 0 && text[i] == '9')
            text[i--] = '0';
        if (i >= 0) {
            ++text[i];
        } else { // every digit was a 9: one digit more
            text[0] = '1';
            text[length++] = '0';
        }
    }
    current = number;
    return QLatin1StringView(text, length);
}

qint64 RowNumber(const ListView& list, int row) {
    const int col = RowNumberColumn(list);
    return col < 0 ? 0 : RowNumberValue(list.CellView(row, col));
}

// An empty list starts at 1, an index past the end continues after the last row's number (7 gives
// 8), and a negative index reads the first row.
qint64 CurrentRowNumber(const ListView& list, int index) {
    if (list.RowCount() == 0)
        return 1;
    if (index >= list.RowCount())
        return RowNumber(list, list.RowCount() - 1) + 1;
    return RowNumber(list, std::max(index, 0));
}

} // namespace lists
