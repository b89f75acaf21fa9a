/*
 * Resolves the selected row, maps the list's tag to a status bar and a text order, and joins the
 * panel texts from what FindCaption reports for that row. A missing selection or an unlisted tag
 * returns early with bar None and empty texts, before any lookup is made.
 */
#include "lists/HeadingStatusTexts.h"

#include "lists/HeadingStructure.h"
#include "lists/ListLayouts.h"

namespace lists {

int SelectedItemRow(const ListView& list) {
    const int current = list.CurrentRow();
    if (current >= 0 && list.IsSelected(current))
        return current;
    const QVector<int> selected = list.SelectedRows();
    return selected.isEmpty() ? -1 : selected.first();
}

CaptionPanelTexts CaptionTexts(const ListView& list) {
    CaptionPanelTexts texts;
    const int row = SelectedItemRow(list);
    if (row < 0)
        return texts;
    const QString tag = list.Tag();
    bool formA = true;
    if (tag == DocumentKindTag::UnitPriceList) {
        texts.bar = CaptionStatusBar::UnitPriceListWindow;
    } else if (tag == DocumentKindTag::RequirementBaseList) {
        texts.bar = CaptionStatusBar::RequirementBaseListWindow;
        formA = false;
    } else if (tag == DocumentKindTag::QuantityList) {
        texts.bar = CaptionStatusBar::MainWindow;
    } else if (tag == DocumentKindTag::RequirementList) {
        texts.bar = CaptionStatusBar::MainWindow;
        formA = false;
    } else {
        return texts;
    }
    const CaptionInfo info = FindCaption(list, row);
    const QString blank = QStringLiteral(" ");
    texts.main = info.MainCode + blank + info.MainText + blank;
    texts.sub = info.SubCode + blank + info.SubText + blank;
    // Requirement lists put the part text first. The other kinds put it last after a colon, and
    // leave the colon out when it is empty: "Kaivu" with part "m3" gives "Kaivu: m3 ".
    if (!formA)
        texts.record = info.PartText + blank + info.ItemText + blank;
    else if (info.PartText.isEmpty())
        texts.record = info.ItemText + blank;
    else
        texts.record = info.ItemText + QStringLiteral(": ") + info.PartText + blank;
    return texts;
}

} // namespace lists
