#pragma once
// The heading structure of every row of a requirement list in one pass: for each row its level-1
// heading, level-2 heading and record, with the rows each covers, as the heading lookup of the lists
// gives them one row at a time. Rows count from 1 and 0 means none. The structure is read by the
// requirement columns whatever the list's tag, so a list locked for the program mode prints too.

#include <QString>

#include <vector>

namespace lists {
class ListView;
}

namespace printing {

struct RowCaption {
    int C1 = 0; // level-1 heading and its rows
    int NRows1 = 0;
    int C2 = 0; // level-2 heading and its rows
    int NRows2 = 0;
    int C3 = 0; // the record: its item row and its rows
    int NRows3 = 0;
    bool operator==(const RowCaption&) const = default;
};

class RequirementStructure {
public:
    RequirementStructure() = default;
    explicit RequirementStructure(const lists::ListView& list);

    int RowCount() const { return rowCount; }
    // Row outside 1..RowCount(): all 0.
    RowCaption Find(int row) const;
    // The level-1 heading's caption with those of its continuation rows run together; "" for no row.
    QString Caption1(const RowCaption& c) const;
    // The level-2 heading row's caption; "" for no row.
    QString Caption2(const RowCaption& c) const;
    // 1 or 2 for a heading row, else 0.
    int HeadingLevel(int row) const;
    // The requirement number (the key column) is not blank.
    bool HasNumber(int row) const;

private:
    struct Row {
        int main = 0;
        int sub = 0;
        int item = 0;
        int run = 0;     // rows from here down with blank code and number
        int itemRun = 0; // the same, stopping at the road-works caption
        signed char level = 0;
        bool hasNumber = false;
    };
    const Row* At(int row) const { return row >= 1 && row <= rowCount ? &rows[std::size_t(row)] : nullptr; }

    int rowCount = 0;
    std::vector<Row> rows; // index 0 unused; rowCount + 2 entries
    std::vector<QString> captions;
};

} // namespace printing
