/*
 * Drop-down choices are picked by comparing an upper-cased caption with fixed Finnish keys.
 * UpdateLabelAndComboList cleans the caption, keeps it as the label and passes its upper-case form
 * to ComboVocabulary, which returns at the first key that matches. Most lists are constants; the
 * date, the part numbering list and the program mode shape the others. Many items carry an
 * explanation in brackets after the value, and RemoveInfo cuts that off again.
 */
#include "documents/ComboVocabulary.h"

#include "lists/EditEnv.h"
#include "lists/ListLayouts.h"
#include "lists/TextHelpers.h"

namespace documents {

namespace {

QStringList Numbers(std::initializer_list<int> values) {
    QStringList items;
    for (int v : values)
        items.append(QString::number(v));
    return items;
}

} // namespace

// Keys are compared exactly, including inner spaces: "RAK. OSA" has one after the full stop and
// "RAK.AINE" has none. A caption spelled otherwise falls through to the empty list, so renaming a
// column heading also means changing its key here.
QStringList ComboVocabulary(const QString& key, int programMode, const QDate& today,
                            const lists::ListView* partNumbering) {
    if (key == u"PVM")
        return {today.toString(QStringLiteral("d.M.yyyy"))};
    if (key == u"OSA")
        return {QStringLiteral("Koko silta"),           QStringLiteral("Maatuki 1"),
                QStringLiteral("Kehän anturat 1"),      QStringLiteral("Maatuki 2"),
                QStringLiteral("Kehän anturat 2"),      QStringLiteral("Välituki 1"),
                QStringLiteral("Välituki 2"),           QStringLiteral("Välituki 3"),
                QStringLiteral("Välituki 4"),           QStringLiteral("Välituki 5"),
                QStringLiteral("Välituki 6"),           QStringLiteral("Välituki 7"),
                QStringLiteral("Välituki 8"),           QStringLiteral("Välituki 9"),
                QStringLiteral("Päällysrakenne"),       QStringLiteral("Päällysrak. kaariosa"),
                QStringLiteral("Varusteet ja laitteet")};
    // The same parts in the same order as under "OSA", with the code first and the name as the
    // explanation. A part added to one list needs its counterpart in the other to keep them
    // parallel.
    if (key == u"TUNNUS")
        return {QStringLiteral("000 (koko silta)"),           QStringLiteral("100 (maatuki 1)"),
                QStringLiteral("110 (kehän anturat 1)"),      QStringLiteral("200 (maatuki 2)"),
                QStringLiteral("210 (kehän anturat 2)"),      QStringLiteral("310 (välituki 1)"),
                QStringLiteral("320 (välituki 2)"),           QStringLiteral("330 (välituki 3)"),
                QStringLiteral("340 (välituki 4)"),           QStringLiteral("350 (välituki 5)"),
                QStringLiteral("360 (välituki 6)"),           QStringLiteral("370 (välituki 7)"),
                QStringLiteral("380 (välituki 8)"),           QStringLiteral("390 (välituki 9)"),
                QStringLiteral("400 (päällysrakenne)"),       QStringLiteral("500 (päällysrak. kaariosa)"),
                QStringLiteral("600 (varusteet ja laitteet)")};
    if (key == u"RAK. OSA") {
        QStringList items;
        // Without a part numbering list the result is empty, just as for an unknown key, so a
        // caller cannot tell the two cases apart from the items.
        if (partNumbering) {
            using namespace lists::PartNumberingListLayout;
            // Rows are read afresh on each call, so edits to the part numbering list show up the
            // next time the items are requested. A row named Kansi with code 400 becomes "Kansi
            // (400)", which RemoveInfo turns back into "Kansi ".
            for (int r = 0; r < partNumbering->RowCount(); ++r)
                items.append(partNumbering->Cell(r, Name) + QStringLiteral(" (") +
                             partNumbering->Cell(r, Code) + QStringLiteral(")"));
        }
        return items;
    }
    if (key == u"TYYPPI") {
        QStringList items;
        // Other program modes get only type 3, which is appended for everyone and therefore always
        // stands last.
        if (programMode == lists::Designer || programMode == lists::Client)
            items << QStringLiteral("1 (siltakohtainen)") << QStringLiteral("2 (RVMn mukainen)");
        items << QStringLiteral("3 (ohjeellinen)");
        return items;
    }
    if (key == u"TARKASTUSTAPA")
        return {QStringLiteral("M (mittaus)"), QStringLiteral("K (katselmus)"),
                QStringLiteral("T (todetaan)"), QStringLiteral("A (ainestodistus ym.)")};
    if (key == u"VIITE")
        return {QStringLiteral("B4"),  QStringLiteral("BY"),    QStringLiteral("NMA-87"),
                QStringLiteral("SFS"), QStringLiteral("TAPRE"), QStringLiteral("RVM"),
                QStringLiteral("GRE"), QStringLiteral("PUVO")};
    if (key == u"YKSIKKÖ")
        return {QStringLiteral("kpl"),   QStringLiteral("kg"),    QStringLiteral("kg/m3"),
                QStringLiteral("kN/m2"), QStringLiteral("m"),     QStringLiteral("m2"),
                QStringLiteral("m3"),    QStringLiteral("m3ktr"), QStringLiteral("mm"),
                QStringLiteral("MN/m2"), QStringLiteral("MPa"),   QStringLiteral("oC"),
                QStringLiteral("P-luku")};
    if (key == u"MITTAUSTEN LKM")
        return Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    if (key == u"TÄYTTÄÄ VAATIMUKSET")
        return {QStringLiteral("Kyllä"), QStringLiteral("Ei")};
    if (key == u"PAINOARVO")
        return Numbers({0, 1, 2, 3, 4, 5});
    // Factors are texts with a decimal comma, not numbers, and only the two end values carry an
    // explanation. Code that reads a chosen item has to cope with both forms.
    if (key == u"PAINOARVON KERROIN")
        return {QStringLiteral("0,0 (virhe vaikuttaa)"),
                QStringLiteral("0,1"),
                QStringLiteral("0,2"),
                QStringLiteral("0,3"),
                QStringLiteral("0,4"),
                QStringLiteral("0,5"),
                QStringLiteral("0,6"),
                QStringLiteral("0,7"),
                QStringLiteral("0,8"),
                QStringLiteral("0,9"),
                QStringLiteral("1,0 (virhe ei vaikuta)")};
    if (key == u"TUKI")
        return {QStringLiteral("MT 1"), QStringLiteral("MT 2"), QStringLiteral("VT 1"),
                QStringLiteral("VT 2"), QStringLiteral("VT 3"), QStringLiteral("VT 4"),
                QStringLiteral("VT 5"), QStringLiteral("VT 6"), QStringLiteral("VT 7"),
                QStringLiteral("VT 8"), QStringLiteral("VT 9")};
    if (key == u"RAK.AINE")
        return {QStringLiteral("teräsbetoni")};
    return {};
}

LabelAndItems UpdateLabelAndComboList(const QString& caption, int programMode, const QDate& today,
                                      const lists::ListView* partNumbering) {
    LabelAndItems result;
    result.label = caption;
    // Trimming comes before the lookup, since one trailing space would defeat the exact key
    // comparison: "Yksikkö " becomes the label "Yksikkö" and the key "YKSIKKÖ". The label keeps
    // the caption's own letter case.
    lists::RemoveTrailingSpaces(result.label);
    result.items = ComboVocabulary(result.label.toUpper(), programMode, today, partNumbering);
    return result;
}

QString RemoveInfo(const QString& text) {
    // Only a bracket closing at the very end counts as an explanation, so "a (b) c" comes back
    // whole.
    if (!text.endsWith(u')'))
        return text;
    // Searching from the end removes just the final bracket: "Kansi (osa 1) (400)" gives "Kansi
    // (osa 1) ". A missing "(" yields -1, which the test below covers together with position 0.
    const qsizetype open = text.lastIndexOf(u'(');
    // A bracket that opens the text is the text itself, not an explanation.
    if (open < 1)
        return text;
    // The space before the bracket stays, so "M (mittaus)" gives "M " and an exact comparison with
    // "M" needs trimming first.
    return text.left(open);
}

} // namespace documents
