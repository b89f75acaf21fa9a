/*
 * Checks how the row editor decides what to show for a list. The kind tag and column count give a
 * field map from text boxes and combos to columns; the layout adds labels, menus and locks to it,
 * and the combo vocabulary supplies items by caption. The first, second, third and last tests call
 * these functions directly, while the layout test goes through a Session. Resizing is plain
 * arithmetic on the window's measures and needs no list.
 */
#include "documents/RowEditorLayout.h"
#include "RowEditorFixtures.h"
#include "documents/ComboVocabulary.h"

#include <gtest/gtest.h>

using namespace documents;
using namespace roweditortest;

namespace {

TEST(RemoveInfo, CutsOnlyAFinalBracketThatDoesNotOpenTheText) {
    // The text must end in a closing bracket, and the cut is made at the last opening one, so "x
    // (a) (b)" loses only "(b)" and "a (b) c)" becomes "a ". The blank before the bracket stays.
    // "(x)" is kept whole, as cutting at its first character would leave nothing.
    const std::pair<QString, QString> cases[] = {
        {"1 (siltakohtainen)", "1 "},
        {"0,0 (virhe vaikuttaa)", "0,0 "},
        {"A (ainestodistus ym.)", "A "},
        {"Välituki 1 (310)", "Välituki 1 "},
        {"a(b)", "a"},
        {"(x)", "(x)"},
        {"Kyllä", "Kyllä"},
        {"x (a", "x (a"},
        {"x)", "x)"},
        {"", ""},
        {"x (a) (b)", "x (a) "},
        {"a (b) c)", "a "},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemoveInfo(in), out) << in.toStdString();
}

TEST(ComboVocabulary, ItemsByCaption) {
    const QDate day(2007, 3, 5);
    auto parts = MakeList(lists::DocumentKindTag::PartNumberingList, {"Tunnus", "Nimi"},
                          {{"310", "Välituki 1"}, {"", ""}});
    // The program mode narrows the choice: a contractor is offered type 3 alone, the other two
    // modes all three types.
    const LabelAndItems type = UpdateLabelAndComboList("Tyyppi  ", lists::Contractor, day, nullptr);
    EXPECT_EQ(type.label, "Tyyppi");
    EXPECT_EQ(type.items, QStringList{"3 (ohjeellinen)"});
    EXPECT_EQ(UpdateLabelAndComboList("Tyyppi", lists::Designer, day, nullptr).items.size(), 3);
    EXPECT_EQ(UpdateLabelAndComboList("Tyyppi", lists::Client, day, nullptr).items.size(), 3);
    EXPECT_EQ(UpdateLabelAndComboList("yksikkö", lists::Client, day, nullptr).items.size(), 13);
    // Part items are built as name (number) from the parts list. Its blank row is not skipped and
    // yields " ()". Without a parts list there are no items.
    EXPECT_EQ(UpdateLabelAndComboList("Rak. osa", lists::Client, day, parts.get()).items,
              QStringList({"Välituki 1 (310)", " ()"}));
    EXPECT_TRUE(UpdateLabelAndComboList("Rak. osa", lists::Client, day, nullptr).items.isEmpty());
    // The caption must match to the blank: "Rak.osa" finds nothing even with a parts list.
    EXPECT_TRUE(UpdateLabelAndComboList("Rak.osa", lists::Client, day, parts.get()).items.isEmpty());
    EXPECT_EQ(UpdateLabelAndComboList("Pvm", lists::Client, day, nullptr).items, QStringList{"5.3.2007"});
    EXPECT_EQ(UpdateLabelAndComboList("Painoarvon kerroin", lists::Client, day, nullptr).items.size(), 11);
    const LabelAndItems blank = UpdateLabelAndComboList("   ", lists::Client, day, nullptr);
    EXPECT_EQ(blank.label, "");
    EXPECT_TRUE(blank.items.isEmpty());
}

TEST(EditorFieldMap, FieldsByListKind) {
    // The count of 25 includes the row number column, which gets no field. Six columns go to text
    // boxes and the combos take the rest in order: columns 0, 1, 3, 4 and so on. Skipping text
    // column 11 is why combo 10 holds column 12. That uses combos 0 to 17, so 18 is the first free
    // one.
    const EditorFieldMap req = MakeEditorFieldMap(lists::DocumentKindTag::RequirementList, 25);
    EXPECT_EQ(req.textColumn, (std::array<int, 6>{2, 11, 14, 19, 21, 22}));
    EXPECT_EQ(req.comboColumn[2], 3);
    EXPECT_EQ(req.comboColumn[9], 10);
    EXPECT_EQ(req.comboColumn[10], 12);
    EXPECT_EQ(req.comboColumn[16], 20);
    EXPECT_EQ(req.comboColumn[17], 23);
    EXPECT_EQ(req.firstUnusedCombo(), 18);

    // Columns 1 and 6 are texts, leaving 0, 2, 3, 4 and 5 for five combos; -1 marks a text box
    // without a column.
    const EditorFieldMap boq = MakeEditorFieldMap(lists::DocumentKindTag::QuantityList, 8);
    EXPECT_EQ(boq.textColumn, (std::array<int, 6>{1, 6, -1, -1, -1, -1}));
    EXPECT_EQ(boq.comboColumn[4], 5);
    EXPECT_EQ(boq.firstUnusedCombo(), 5);

    const EditorFieldMap base = MakeEditorFieldMap(lists::DocumentKindTag::RequirementBaseList, 12);
    EXPECT_EQ(base.comboColumn[2], 3);
    EXPECT_EQ(base.comboColumn[9], 10);
    EXPECT_EQ(base.firstUnusedCombo(), 10);
    // A base list wider than the fields: columns past Combo1(17) are kept in the list, never mapped.
    const EditorFieldMap wide = MakeEditorFieldMap(lists::DocumentKindTag::RequirementBaseList, 30);
    // Only column 2 is a text here, so combo 17, the last, ends at column 18.
    EXPECT_EQ(wide.comboColumn[17], 18);

    // No text boxes for this kind: its three columns all go to combos and the fourth is the row
    // number.
    const EditorFieldMap other = MakeEditorFieldMap(lists::DocumentKindTag::ChangeList, 4);
    EXPECT_EQ(other.comboColumn[2], 2);
    EXPECT_EQ(other.firstUnusedCombo(), 3);
    EXPECT_EQ(other.textColumn[0], -1);
}

TEST(EditorLayout, LabelsMenusAndLocksByKind) {
    auto boq = QuantityList();
    Session q(*boq);
    EXPECT_TRUE(q.layout.textUsed[1]);
    EXPECT_FALSE(q.layout.textUsed[2]);
    // A text box without a column is locked as well as unlabelled, so nothing can be typed that
    // has no cell to go to.
    EXPECT_TRUE(q.s.fields.textLocked[2]);
    EXPECT_EQ(q.layout.textLabel[2], "");
    EXPECT_TRUE(q.layout.comboVisible[4]);
    EXPECT_FALSE(q.layout.comboVisible[5]);
    EXPECT_EQ(q.layout.comboLabel[5], "");
    EXPECT_EQ(q.layout.editCaptions[0], "Lisää uusi työvaihe");
    EXPECT_EQ(q.layout.editCaptions[3], "Poista työvaihe");
    EXPECT_FALSE(q.layout.criteriaMenus);
    EXPECT_TRUE(q.layout.findButton);

    auto changes = ChangeList();
    Session c(*changes);
    EXPECT_EQ(c.layout.editCaptions[1], "Kloonaa rivi");
    EXPECT_FALSE(c.layout.headingItems);
    EXPECT_FALSE(c.layout.findButton);

    auto req = FixtureR();
    Session r(*req);
    for (int k = 0; k < EditorTextCount; ++k)
        EXPECT_FALSE(r.s.fields.textLocked[k]);
    EXPECT_EQ(r.layout.comboLabel[2], "Tyyppi");
    EXPECT_EQ(r.layout.editCaptions[2], "Lisää uusi laatuvaatimus luettelon loppuun");
    EXPECT_TRUE(r.layout.fileItems && r.layout.checkButton);

    // The same list with another tag gets a different editor, so a new Session is needed to work
    // out the map and layout again.
    req->SetKindTag(lists::DocumentKindTag::RequirementBaseList);
    Session b(*req);
    EXPECT_FALSE(b.layout.criteriaItems[0]);
    EXPECT_FALSE(b.layout.criteriaItems[17]);
    EXPECT_TRUE(b.layout.criteriaItems[6]);
    EXPECT_TRUE(b.layout.criteriaItems[12]);
    EXPECT_FALSE(b.layout.checkButton);
}

TEST(EditorResizeLayout, PlacesFieldsAndGrid) {
    EditorResizeInput in;
    in.innerWidth = 9900;
    in.innerHeight = 7600;
    in.outerHeight = 8190;
    in.labelWidth = 1500;
    const EditorGeometry g = EditorResizeLayout(in);
    ASSERT_TRUE(g.textsPlaced);
    ASSERT_TRUE(g.gridPlaced);
    // (9900 - 3 x 1500) / 3 - 120 = 1680: three label and combo pairs share the width.
    EXPECT_EQ(g.comboWidth, 1680);
    EXPECT_EQ(g.comboLeft[0], 1620);
    EXPECT_EQ(g.comboLeft[1], 4920);
    EXPECT_EQ(g.comboLeft[2], 8200);
    EXPECT_EQ(g.comboLeft[2] + g.comboWidth, 9900 - 20);
    EXPECT_EQ(g.labelLeft[1], 1500 + 1680 + 180);
    EXPECT_EQ(g.frame.top(), 4870);
    EXPECT_EQ(g.frame.width(), 9900);
    // H = 4510: fields a third high less 300, in rows from 600.
    EXPECT_EQ(g.text[3], QRect(5000, 600 + 1503, 4900, 1203)); // 4510 / 3 = 1503.33
    // The row offset is rounded after multiplying: 2 x 1503.33 gives 3007, where doubling the
    // rounded 1503 would give 3006.
    EXPECT_EQ(g.textLabel[5], QPoint(5030, 3007 + 350));

    // The height limit and the width limit are separate: too low a window leaves the texts
    // unplaced, while labels that are too wide leave only the combo grid unplaced.
    in.outerHeight = 5999;
    EXPECT_FALSE(EditorResizeLayout(in).textsPlaced);
    in.outerHeight = 8190;
    in.labelWidth = 3200; // F = (9900 - 9600) / 3 - 120 < 100
    const EditorGeometry narrow = EditorResizeLayout(in);
    EXPECT_TRUE(narrow.textsPlaced);
    EXPECT_FALSE(narrow.gridPlaced);
}

} // namespace
