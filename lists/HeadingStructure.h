#pragma once
// Where a row of a structured list sits: its level-1 heading (main group), level-2 heading (sub-group)
// and record, each with its first row, the rows it covers, its code and text.

#include "lists/ListView.h"

#include <QString>

namespace lists {

struct CaptionInfo {
    // Rows are 0-based; -1 means none, and then the matching Lines is 0.
    int MainRow = -1;
    int MainLines = 0;
    int SubRow = -1;
    int SubLines = 0;
    int ItemRow = -1;
    int ItemLines = 0;
    QString MainCode;
    QString MainText; // the heading's caption and those of the rows it covers, joined with nothing between
    QString SubCode;
    QString SubText; // the level-2 heading row's caption only
    QString PartText;
    QString ItemText;
};

// The columns the lookup reads in a list kind; all -1 for lists without this structure.
struct StructureColumns {
    int caption = -1;
    int key = -1;
    int part = -1;
    bool valid() const { return caption >= 0; }
};
StructureColumns StructureColumnsFor(const QString& tag);

// The heading structure around a row (0-based). Lists of other kinds, "No edit" included, and rows
// outside the list give an empty result. Reads the list only.
CaptionInfo FindCaption(const ListView& list, int row);
// As FindCaption with the rows and their counts only: codes and texts are left empty.
CaptionInfo FindCaptionRows(const ListView& list, int row);

} // namespace lists
