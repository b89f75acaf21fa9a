/*
 * Computed texts of one form are derived from two forms' field texts and a cost estimate.
 * UpdateCardText runs the estimate first and hands its result to CardFigures, which parses the
 * inputs to floats, works out areas, costs and ratios, and stores each as formatted text. Every
 * store passes through one Writer, whose changed flag ends up in the returned result. Quantities
 * are read from the same form that receives the figures.
 */
#include "documents/CardFigures.h"

#include "evaluation/Numbers.h"

namespace documents {
namespace {

using evaluation::CustomVal;
using evaluation::DecimalS;
using evaluation::MoneyS;
using evaluation::ToSingle;
using namespace project;

// Figures are held as 32-bit floats, the width the number formats take.
float Value(const QString& text) {
    return ToSingle(CustomVal(text));
}

class Writer {
public:
    explicit Writer(FormData& form) : form(form) {}
    void Set(int index, const QString& text) {
        // Storing only a differing text keeps the flag meaningful: a second run on the same inputs
        // writes nothing and reports no change. Once raised, the flag stays raised for the
        // Writer's life.
        if (form.Text(index) != text) {
            form.SetText(index, text);
            changed = true;
        }
    }
    float Read(int index) const { return Value(form.Text(index)); }
    bool changed = false;

private:
    FormData& form;
};

} // namespace

CardFigureResult CardFigures(const FormData& form1, FormData& form3,
                             const evaluation::CostEstimateResult& costs) {
    using namespace Form3Text;
    Writer card(form3);
    const float length = Value(form1.Text(Form1Text::KokPituus));
    const float deckLength = Value(form1.Text(Form1Text::KannenPit));
    const float width = Value(form1.Text(Form1Text::Hl));
    const float hlxl = length * width;
    const float area = deckLength * width;
    const float total = costs.BridgeCostRounded + costs.RoadWorksCostRounded;
    const float ui = Value(costs.ProjectPriceIndex);
    // Factor from the project's price index to its cost index: with ui 100 and ci 120 it is 20 /
    // 100 + 1 = 1.2. A zero ui gives 0 here, and the two fields that use the factor test ui again
    // so that they become empty instead of showing a zero cost.
    const float ci = Value(costs.ProjectCostIndex);
    // Computed in this form, as the estimate converts its costs.
    const float f = ui != 0 ? (ci - ui) / ui + 1 : 0;

    card.Set(ArvioKokoSilta, MoneyS(total, 0));
    card.Set(KokonaispintaAla, hlxl != 0 ? DecimalS(hlxl, 1) : QString());
    card.Set(ArvioPerAla, hlxl != 0 ? MoneyS(total / hlxl, 0) : QString());
    card.Set(ArvioYhteiskustannus,
             ui != 0 ? MoneyS(f * (costs.BridgeGeneralCost + costs.RoadWorksGeneralCost), 0) : QString());
    card.Set(ArvioPaallysrakenne, ui != 0 ? MoneyS(f * costs.Code7170Cost, 0) : QString());
    card.Set(ArvioIndeksi, form1.ComboText(Form1Combo::KustannusIndeksi));
    card.Set(ArvioIndeksinVuosi, form1.ComboText(Form1Combo::IndeksinPerusvuosi));
    card.Set(PintaAlaA, area != 0 ? DecimalS(area, 1) : QString());
    card.Set(ToteumaPerAla,
             area != 0 && hlxl != 0 ? MoneyS(card.Read(ToteumaKokoSilta) / hlxl, 0) : QString());

    // Reinforcing steel per concrete of each support column.
    for (int k = 0; k < 4; ++k) {
        // The field indices are base plus k, so the concrete, steel and ratio fields must each be
        // four consecutive indices with the supports in the same order.
        const float concrete = card.Read(MaatukiBetoniaPerustus + k);
        card.Set(MaatukiLkPerustus + k,
                 concrete != 0 ? DecimalS(card.Read(MaatukiBetoniterastaPerustus + k) / concrete, 1)
                               : QString());
    }

    // Superstructure per area A.
    struct Ratio {
        // One table row: the field written, the field holding the numerator, and the decimals
        // shown.
        int field, quantity, decimals;
    };
    const Ratio perArea[] = {{PrBetonielemPerA, PrBetonielem, 2},
                             {PrBetoniaPerA, PrBetonia, 2},
                             {PrRakenneterastaPerA, PrRakenneterasta, 1},
                             {PrLiimapuutaPerA, PrLiimapuuta, 2},
                             {PrSahatavaraaPerA, PrSahatavaraa, 2}};
    for (const Ratio& r : perArea) {
        // A zero or empty quantity also clears the ratio here, whereas the support columns above
        // still format a ratio for zero steel as long as there is concrete.
        const float x = card.Read(r.quantity);
        card.Set(r.field, area != 0 && x != 0 ? DecimalS(x / area, r.decimals) : QString());
    }

    // Superstructure per concrete volume; the painting area per tonne of structural steel.
    const float concrete = card.Read(PrBetonia);
    const Ratio perConcrete[] = {{PrBetoniterastaPerBetoni, PrBetoniterasta, 1},
                                 {PrJanneterastaPerBetoni, PrJanneterasta, 1},
                                 {PrMuottipintojaPerBetoni, PrMuottipintoja, 2}};
    for (const Ratio& r : perConcrete) {
        const float x = card.Read(r.quantity);
        card.Set(r.field, concrete != 0 && x != 0 ? DecimalS(x / concrete, r.decimals) : QString());
    }
    // Steel is divided by 1000 before use: 25000 gives 25 tonnes, so a painting area of 500 yields
    // 20 per tonne.
    const float tonnes = card.Read(PrRakenneterasta) / 1000;
    const float painting = card.Read(PrMaalauspintaAla);
    card.Set(PrMaalauspintaAlaPerRakenneteras,
             painting != 0 && tonnes != 0 ? DecimalS(painting / tonnes, 1) : QString());

    return {costs.ProjectCurrency, costs.ProjectCurrency + QStringLiteral("/m2"), card.changed};
}

CardFigureResult UpdateCardText(ProjectData& project, evaluation::CostEstimateResult& costs) {
    // Must come first, because CardFigures takes the rounded costs, indices and currency from
    // costs as they stand.
    evaluation::CalculateCosts(project, costs);
    return CardFigures(project.form1, project.form3, costs);
}

} // namespace documents
