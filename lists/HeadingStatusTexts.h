#pragma once
// The status-bar texts of the current row of a structured list: its main heading, its sub heading and
// its record, and which window's status bar shows them.

#include "lists/ListView.h"

#include <QString>

namespace lists {

enum class CaptionStatusBar { None, MainWindow, UnitPriceListWindow, RequirementBaseListWindow };

struct CaptionPanelTexts {
    CaptionStatusBar bar = CaptionStatusBar::None; // None: nothing is written
    QString main;                                  // panel 1
    QString sub;                                   // panel 3
    QString record;                                // panel 5
    bool operator==(const CaptionPanelTexts&) const = default;
};

// The list's selected item: the current row when it is selected, else the first selected row; -1
// when no row is selected.
int SelectedItemRow(const ListView& list);

// The texts for the list's selected item; bar None for a list with no selected row or of a kind
// whose rows have no such structure ("No edit" included).
CaptionPanelTexts CaptionTexts(const ListView& list);

} // namespace lists
