#pragma once
// What a list row is: the kind tests shared by the list engine, the caption and key columns of each
// kind of list, and the hidden row numbers ("Rivi").

#include "lists/ListView.h"

#include <QAnyStringView>
#include <QString>

namespace lists {

// The caption that ends the bridge's part of a list, a level-1 heading whatever its code.
inline const QString SiteWorksCaption = QStringLiteral("TIETYÖT SILTAPAIKALLA");

// The heading level of a row from its code (column 0) and its caption: 1 for a main work phase (a
// code with a caption in capitals, or the caption "TIETYÖT SILTAPAIKALLA"), 2 for a sub-phase (a code
// with any other caption), 0 for a row that is no heading.
int HeadingLevel(QAnyStringView code, QAnyStringView caption);

// The caption column: 2 in the two requirement lists, 1 in every other list ("No edit" included).
int ListViewHotSubItem(const ListView& list);
// The key column of a list kind (the column whose content starts a record), -1 for lists without
// records. The unit price list gives its unit column, which the row editor browses by.
int KeyColumn(const QString& tag);

struct BlankItem {
    // First non-blank cell counted from 1 (1 is column 0); 0 when the row is blank.
    int firstColumn = 0;
    bool isBlank = true;
};
// Whether a row is blank (every cell but "Rivi" empty or spaces) and where its first non-blank cell is.
// A row past the end of the list is blank.
BlankItem BlankListItem(const ListView& list, int row);
// The same for a row's first tested cells (at least one) as views, "Rivi" not among them.
BlankItem BlankCellsItem(const QAnyStringView* cells, int tested);
// How many of a row's cells BlankListItem tests: all but "Rivi", at least the code.
int BlankTestedCells(const ListView& list, int row);

enum class ListRowKind {
    Level1Heading,   // code and caption in capitals, or the caption "TIETYÖT SILTAPAIKALLA"
    Level2Heading,   // code, caption not in capitals
    ItemRow,         // no code, key column filled: first row of a record
    ContinuationRow, // no code, no key, something else filled: continues the record above
    RemarkOnlyRow,   // bill of quantities and unit price list: only the remarks column filled
    BlankRow,        // spacing only
    PlainRow,        // a filled row of a list that has no records
};
ListRowKind ClassifyRow(const ListView& list, int row);

// The "Rivi" column of a list (its last column); -1 for a list without columns.
int RowNumberColumn(const ListView& list);
// The number at the start of a text (spaces before it skipped), rounded; 0 for a blank or
// non-numeric text.
qint64 RowNumberValue(QAnyStringView text);
// A row number as "Rivi" holds it: at least five digits.
QString RowNumberText(qint64 number);
// The same characters written to out (room for RowNumberChars); returns their count.
constexpr int RowNumberChars = 21;
int WriteRowNumber(qint64 number, char* out);
// Row numbers as "Rivi" holds them, for writing a column of them: a number one more than the one
// before is counted up in the text in place instead of being written anew.
class RowNumberTexts {
public:
    // Valid until the next call.
    QLatin1StringView Text(qint64 number);

private:
    char text[RowNumberChars];
    int length = 0;
    qint64 current = 0; // the number text holds; counting up serves only from a positive one
};
// The numeric value of a row's "Rivi" cell.
qint64 RowNumber(const ListView& list, int row);
// The number a row inserted at index (0-based; RowCount() appends) is to get: the number of the row
// now there, or the last row's number plus 1 past the end, or 1 in an empty list.
qint64 CurrentRowNumber(const ListView& list, int index);

} // namespace lists
