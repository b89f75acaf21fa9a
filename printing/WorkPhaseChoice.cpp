/*
 * Searches the last column of the list for the key and builds the caption that limits one document
 * kind from the heading found for that row. The outputs are written after the last check that can
 * fail.
 */
#include "printing/WorkPhaseChoice.h"

#include "lists/HeadingStructure.h"
#include "lists/ListView.h"

namespace printing {

bool ChooseWorkPhaseCaption(const lists::ListView& list, int kind, const QString& key,
                            WorkPhaseCaptions& workPhases, int& row) {
    if (!HasWorkPhaseLimit(kind) || list.ColumnCount() < 1)
        return false;
    const int keyColumn = list.ColumnCount() - 1;
    int found = -1;
    for (int r = 0; r < list.RowCount() && found < 0; ++r)
        if (list.Cell(r, keyColumn) == key)
            found = r;
    if (found < 0)
        return false;
    const lists::CaptionInfo info = lists::FindCaption(list, found);
    // List rows count from 0 here, the returned row from 1.
    row = found + 1;
    QString caption = info.MainText;
    if (info.SubRow >= 0)
        caption += QStringLiteral(": ") + info.SubText;
    workPhases[std::size_t(kind)] = caption;
    return true;
}

} // namespace printing
