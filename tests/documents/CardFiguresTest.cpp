/*
 * Checks the figures that CardFigures derives for a card from the first form's texts and the cost
 * estimate. Card holds valid inputs, and a test overrides those it needs before calling Run. The
 * results land in form3, beside the quantities typed there, so T reads both from one place.
 * Because form3 survives between runs, a second Run also shows whether stale results are cleared.
 */
#include "documents/CardFigures.h"

#include <gtest/gtest.h>

using namespace project;
using documents::CardFigures;

namespace {

struct Card {
    ProjectData p;
    evaluation::CostEstimateResult costs;
    Card() {
        costs.ProjectCurrency = "€";
        // Price index 120 and cost index 150 make a factor of 150 / 120 = 1.25, which keeps the
        // expected costs whole.
        costs.ProjectPriceIndex = "120";
        costs.ProjectCostIndex = "150";
        costs.BridgeCostRounded = 1235000;
        costs.RoadWorksCostRounded = 45000;
        costs.BridgeGeneralCost = 100000;
        costs.RoadWorksGeneralCost = 4000;
        costs.Code7170Cost = 200000;
        p.form1.SetText(Form1Text::KokPituus, "30");
        p.form1.SetText(Form1Text::KannenPit, "28,5");
        p.form1.SetText(Form1Text::Hl, "11");
        p.form1.SetComboText(Form1Combo::KustannusIndeksi, "150");
        p.form1.SetComboText(Form1Combo::IndeksinPerusvuosi, "2000");
        p.form3.SetText(Form3Text::ToteumaKokoSilta, "1500000");
    }
    QString T(int i) const { return p.form3.Text(i); }
    documents::CardFigureResult Run() { return CardFigures(p.form1, p.form3, costs); }
};

} // namespace

TEST(CardFigures, AreasCostsAndRatios) {
    Card c;
    using namespace Form3Text;
    c.p.form3.SetText(MaatukiBetoniaPerustus, "12,5");
    c.p.form3.SetText(MaatukiBetoniterastaPerustus, "1500");
    c.p.form3.SetText(MaatukiBetoniaPysty, "0");
    c.p.form3.SetText(PrBetonia, "150");
    c.p.form3.SetText(PrBetoniterasta, "18000");
    c.p.form3.SetText(PrMaalauspintaAla, "500");
    c.p.form3.SetText(PrRakenneterasta, "25000");
    const auto result = c.Run();
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(result.currencyLabel, "€");
    EXPECT_EQ(result.perAreaLabel, "€/m2");
    // Fields 3 to 10 in order: 30 x 11 = 330,0; 28,5 x 11 = 313,5; 1235000 + 45000 = 1280000;
    // 1280000 / 330 = 3878.79, cut to 3878; (100000 + 4000) x 1.25 = 130000; 200000 x 1.25 =
    // 250000; then the two index texts copied from form1.
    const QStringList expected{"330,0", "313,5", "1280000", "3878", "130000", "250000", "150", "2000"};
    for (int i = 3; i <= 10; ++i)
        EXPECT_EQ(c.T(i), expected[i - 3]) << i;
    EXPECT_EQ(c.T(ToteumaPerAla), "4545");
    EXPECT_EQ(c.T(MaatukiLkPerustus), "120,0");
    EXPECT_EQ(c.T(MaatukiLkPysty), "");
    EXPECT_EQ(c.T(PrBetoniaPerA), "0,48");
    EXPECT_EQ(c.T(PrBetoniterastaPerBetoni), "120,0");
    // The steel is divided by 1000 first: 500 / (25000 / 1000) = 20,0.
    EXPECT_EQ(c.T(PrMaalauspintaAlaPerRakenneteras), "20,0");
    EXPECT_EQ(c.T(PrRakenneterastaPerA), "79,7");
    // Same inputs give the same texts, so a rerun must not report a change.
    EXPECT_FALSE(c.Run().changed);

    // A rerun after emptying the concrete empties what divides by it and keeps the painting ratio.
    c.p.form3.SetText(PrBetonia, "");
    c.Run();
    for (int i : {PrBetoniaPerA, PrBetoniterastaPerBetoni, PrMuottipintojaPerBetoni, PrJanneterastaPerBetoni})
        EXPECT_EQ(c.T(i), "") << i;
    EXPECT_EQ(c.T(PrMaalauspintaAlaPerRakenneteras), "20,0");
}

TEST(CardFigures, ZeroDivisorsLeaveFiguresEmpty) {
    using namespace Form3Text;
    Card c;
    c.p.form1.SetText(Form1Text::KannenPit, "");
    c.p.form1.SetText(Form1Text::KokPituus, "20");
    c.p.form1.SetText(Form1Text::Hl, "10");
    c.costs.BridgeCostRounded = 600;
    c.costs.RoadWorksCostRounded = 0;
    c.p.form3.SetText(PrBetonielem, "5");
    c.Run();
    EXPECT_EQ(c.T(KokonaispintaAla), "200,0");
    EXPECT_EQ(c.T(PintaAlaA), "");
    EXPECT_EQ(c.T(ArvioPerAla), "3");
    // Empty although the total area is 200,0 and form3 still holds 1500000: with KannenPit empty
    // this figure is dropped, while ArvioPerAla stays at 600 / 200 = 3.
    EXPECT_EQ(c.T(ToteumaPerAla), "");
    EXPECT_EQ(c.T(PrBetonielemPerA), "");

    // The previous run filled both figures using index 120, so this one must erase them, not just
    // skip the division.
    c.costs.ProjectPriceIndex = "0";
    c.Run();
    EXPECT_EQ(c.T(ArvioYhteiskustannus), "");
    EXPECT_EQ(c.T(ArvioPaallysrakenne), "");

    // A decimal point reads like a comma; a large total is written whole.
    c.p.form1.SetText(Form1Text::KannenPit, "12.5");
    c.costs.BridgeCostRounded = 12350000;
    c.Run();
    EXPECT_EQ(c.T(PintaAlaA), "125,0");
    EXPECT_EQ(c.T(ArvioKokoSilta), "12350000");
    // Nothing at all: empty figures, never a message.
    ProjectData empty;
    evaluation::CostEstimateResult none;
    CardFigures(empty.form1, empty.form3, none);
    EXPECT_EQ(empty.form3.Text(ArvioKokoSilta), "");
    EXPECT_EQ(empty.form3.Text(KokonaispintaAla), "");
}
