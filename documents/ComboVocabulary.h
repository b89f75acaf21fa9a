#pragma once
// The item lists the row editor's drop-down fields offer, chosen by their column's caption, and the
// trimming of a chosen item's bracketed explanation.

#include "lists/ListView.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace documents {

// The items for a caption key (the caption trimmed and upper-cased). "PVM" offers today as d.M.yyyy,
// "RAK. OSA" one item per row of the part numbering list (none without a list), "TYYPPI" the first two
// types only to the designer and the client. An unknown key offers nothing.
QStringList ComboVocabulary(const QString& key, int programMode, const QDate& today,
                            const lists::ListView* partNumbering);

struct LabelAndItems {
    QString label; // the caption less trailing spaces
    QStringList items;
};
// A drop-down field's label and items from its column's caption.
LabelAndItems UpdateLabelAndComboList(const QString& caption, int programMode, const QDate& today,
                                      const lists::ListView* partNumbering);

// The text before a final bracketed explanation: "1 (siltakohtainen)" gives "1 ". A text that does not
// end with ")", has no "(" or has its last "(" first is returned unchanged.
QString RemoveInfo(const QString& text);

} // namespace documents
