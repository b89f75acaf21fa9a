/*
 * Compares the window layouts with the stored data and with a sample of known controls. The first
 * test walks the controls of window kinds 1 to 4 and matches their indexes with the counts in
 * FormData; the other two look up single controls through Find and follow TabChain. LayoutOf
 * supplies the layout each time and the tests only read it, so they do not depend on each other's
 * order.
 */
#include "project/FormLayouts.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace project;

TEST(FormLayouts, EveryStoredControlOnceAtItsIndex) {
    for (int k = 1; k <= 4; ++k) {
        const auto kind = ProjectWindowKind(k);
        const FormLayout& layout = LayoutOf(kind);
        const FormData data(kind);
        QSet<int> texts, combos, lists, checks;
        for (const ControlSpec& c : layout.controls) {
            // Single-line and multi-line text boxes share one run of indexes, so one of each at
            // index 3 counts as a duplicate. A type outside these four groups gives nullptr and is
            // skipped.
            QSet<int>* seen = c.type == ControlType::Text || c.type == ControlType::MultiLineText ? &texts
                              : c.type == ControlType::Combo                                      ? &combos
                              : c.type == ControlType::List                                       ? &lists
                              : c.type == ControlType::Check                                      ? &checks
                                                                                                  : nullptr;
            if (!seen)
                continue;
            EXPECT_FALSE(seen->contains(c.index)) << k << " " << int(c.type) << " " << c.index;
            seen->insert(c.index);
        }
        // The detailed-information window's hidden holders are data only.
        const int hiddenTexts = kind == ProjectWindowKind::Form2 ? 1 : 0;
        EXPECT_EQ(texts.size() + hiddenTexts, data.TextCount()) << k;
        // The one hidden holder counts for combo boxes as well as text boxes, hence the same
        // addend; without it Form2 would come out one short in both.
        EXPECT_EQ(combos.size() + hiddenTexts, data.ComboCount()) << k;
        EXPECT_EQ(lists.size(), data.ListCount()) << k;
        EXPECT_EQ(checks.size(), data.CheckCount()) << k;
    }
}

TEST(FormLayouts, NamedFieldsLabelsAndLockedLook) {
    const FormLayout& f1 = LayoutOf(ProjectWindowKind::Form1);
    const ControlSpec* name = f1.Find(ControlType::Text, Form1Text::SillanNimi);
    // Ends the test if the lookup fails, since the next lines dereference the pointer.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption, "Sillan nimi");
    EXPECT_EQ(name->rect, QRect(1140, 120, 3855, 315));
    const ControlSpec* company = f1.Find(ControlType::MultiLineText, Form1Text::YritysUrakoitsija);
    ASSERT_NE(company, nullptr);
    EXPECT_TRUE(company->readOnlyLook);
    EXPECT_EQ(f1.Find(ControlType::Combo, Form1Combo::Alv)->caption, "ALV %");
    EXPECT_EQ(LayoutOf(ProjectWindowKind::Form4).Find(ControlType::Text, Form4Text::Rakenne)->readOnlyLook,
              true);
    const ControlSpec* card =
        LayoutOf(ProjectWindowKind::Form3).Find(ControlType::Text, Form3Text::ArvioKokoSilta);
    EXPECT_TRUE(card->readOnlyLook);
    EXPECT_EQ(card->unitLabel, "mk");
    EXPECT_EQ(LayoutOf(ProjectWindowKind::Form2)
                  .Find(ControlType::Check, Form2Check::UpdateModeMaaraluettelo)
                  ->caption,
              "Muokkaa ainoastaan &rak. osa  ja määräsarakkeita");
}

TEST(FormLayouts, TabGoesByTheDesignedOrderAndSkipsLockedFields) {
    QStringList order;
    for (const ControlSpec* c : LayoutOf(ProjectWindowKind::Form1).TabChain()) {
        // Six captions are enough for the order, but the loop runs on so that the locked look is
        // checked along the whole chain.
        if (order.size() < 6)
            order.append(c->caption);
        EXPECT_FALSE(c->readOnlyLook);
    }
    EXPECT_EQ(order,
              QStringList({"Sillan nimi", "Kunta", "Tieosa", "Tiepiiri", "Sillan tyyppi", "Suunn. nro"}));
}
