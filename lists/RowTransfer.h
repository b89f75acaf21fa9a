#pragma once
// Copying records with their headings between a base list and the matching project list: the unit
// price list and the bill of quantities, the requirement base list and the requirement list. Each
// selected source row brings its whole record, placed by the target's heading structure and Littera
// order, at a given row, or at the end.

#include "lists/EditEnv.h"
#include "lists/ListFormatting.h"
#include "lists/ListView.h"

#include <QString>

#include <array>

namespace lists {

enum TransferModeValue : int {
    TransferByHeadings = 0,
    TransferByHeadingsNoRemarks = 1,
    TransferAtRow = 2,
    TransferAtRowNoRemarks = 3,
    TransferAtEnd = 4,
    TransferAtEndNoRemarks = 5,
};

// The site condition of the unit price list window: which price column a copy takes.
enum SiteCondition : int { NoSiteCondition = 0, SiteConditionA = 1, SiteConditionB = 2, SiteConditionC = 3 };

struct TransferOptions {
    int programMode = Client;
    int siteCondition = NoSiteCondition;
    // Automatic formatting of the project lists after a copy, with the settings' blank-row counts.
    FormatSettings format{.AutoFormat = false, .BlankLines = {}};
};

// Whether rows of the source kind may be copied into the target kind (the four transfer pairs).
bool TransferPair(const QString& targetTag, const QString& sourceTag);

// The boundary between the bridge's work groups and the road works' groups in Littera order.
inline const QString RoadWorksFirstCode = QStringLiteral("7100");

// Copies the selected source rows' records (and, in modes 0, 1, 4 and 5, their missing headings) into
// the target. In modes 2 and 3 the first record goes in at row insertAt (0-based), the next ones below
// it. Selects the row below the last copied block; project lists are reformatted when the options ask
// for it. False when nothing was copied: no source row was selected, the lists are no transfer pair or
// the target is read-only; the target is then unchanged. Marking the change is the caller's.
bool TransferData(ListView& target, const ListView& source, int insertAt, int mode,
                  const TransferOptions& options);

// The list of the detailed-information window a base list copies into: 0 the bill of quantities,
// 1 the requirement list; -1 for another source or for the contractor's unit price list.
int ExportTargetList(const QString& sourceTag, int programMode);

// The copy commands of the base list windows: an empty target gets a row first, then the records go
// in by the mode, in modes 2 and 3 at the target's selected row.
bool ExportFromListView(const ListView& source, ListView& target, int mode, const TransferOptions& options,
                        const EditEnv& env);

} // namespace lists
