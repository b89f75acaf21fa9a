/*
 * Turns a project's form contents into the numbered texts that a card's data fields show. Each
 * card has a constant table whose order is the numbering: the entry at position i says which
 * window, which kind of control and which index supply value i + 1. One shared template walks a
 * table and reads every entry from the project's forms into a vector sized for that card, leaving
 * the unused numbers as empty strings. The property card then has a few of its values reworded in
 * place, by value number, while the charge-chamber card's texts go out as they were read. The
 * project is only read, so both gatherers can be called in any order.
 */
#include "printing/CardValues.h"

#include "documents/ComboVocabulary.h"
#include "project/ProjectData.h"

namespace printing {

namespace {

using namespace project;

// Where a value comes from: a text box or a drop-down's text of one of the two windows.
struct Source {
    // Basic is the form both cards share. Card is whichever second form the caller hands to
    // Gather, form3 for the property card and form4 for the charge-chamber card, so an entry has a
    // meaning only together with the form its table is used with.
    enum Window { Basic, Card } window;
    enum Control { Text, Combo } control;
    // Counts within one window and one kind of control: text box 3 and drop-down 3 of the same
    // window are different fields.
    int index;
};

// Resolves one table entry in two steps, first the form and then the control on it. The text is
// returned by value, so the caller can edit it without touching the project.
QString Read(const FormData& basic, const FormData& card, const Source& s) {
    // Both choices are existing forms, so the reference binds to one of them and no form is
    // copied.
    const FormData& form = s.window == Source::Basic ? basic : card;
    return s.control == Source::Text ? form.Text(s.index) : form.ComboText(s.index);
}

// This and the three helpers below fix the window and the control, so a table line names only the
// field. The index is a plain int: the compiler will not notice a drop-down constant passed to a
// text helper, or a constant belonging to another form.
constexpr Source BasicText(int i) {
    return {Source::Basic, Source::Text, i};
}
constexpr Source BasicCombo(int i) {
    return {Source::Basic, Source::Combo, i};
}
// Used by both tables, with Form3Text constants in the property card's and Form4Text constants in
// the charge-chamber card's. The two must not be mixed, since the number alone does not tell which
// form it was meant for.
constexpr Source CardText(int i) {
    return {Source::Card, Source::Text, i};
}
constexpr Source CardCombo(int i) {
    return {Source::Card, Source::Combo, i};
}

// Property card values 1 to 97, in order.
constexpr Source PropertyCardSources[] = {
    BasicText(Form1Text::SillanNimi),                        // 1
    BasicText(Form1Text::SuunnNro),                          // 2
    BasicText(Form1Text::Tieosa),                            // 3
    BasicCombo(Form1Combo::Kunta),                           // 4
    BasicCombo(Form1Combo::Tiepiiri),                        // 5
    CardCombo(Form3Combo::Siltalaji),                        // 6
    CardCombo(Form3Combo::Toimenpide),                       // 7
    BasicCombo(Form1Combo::SillanTyyppi),                    // 8
    BasicCombo(Form1Combo::SuunKuorma),                      // 9
    BasicText(Form1Text::Jm),                                // 10
    BasicText(Form1Text::KokPituus),                         // 11
    BasicText(Form1Text::Va),                                // 12
    CardText(Form3Text::KokonaispintaAla),                   // 13
    BasicText(Form1Text::Hl),                                // 14
    BasicText(Form1Text::Vinous),                            // 15
    CardText(Form3Text::VapaaKorkeus),                       // 16
    CardText(Form3Text::RakKorkeusAukossa),                  // 17
    CardText(Form3Text::RakKorkeusTuella),                   // 18
    CardCombo(Form3Combo::PerustamistapaMaatuet),            // 19
    CardCombo(Form3Combo::PerustamistapaValituet),           // 20
    BasicText(Form1Text::KannenPit),                         // 21
    CardText(Form3Text::PintaAlaA),                          // 22
    CardText(Form3Text::ArvioKokoSilta),                     // 23
    CardText(Form3Text::ArvioPerAla),                        // 24
    CardText(Form3Text::ArvioYhteiskustannus),               // 25
    CardText(Form3Text::ArvioPaallysrakenne),                // 26
    CardText(Form3Text::ArvioIndeksi),                       // 27
    CardText(Form3Text::ArvioIndeksinVuosi),                 // 28
    CardText(Form3Text::ToteumaKokoSilta),                   // 29
    CardText(Form3Text::ToteumaPerAla),                      // 30
    CardText(Form3Text::ToteumaYhteiskustannus),             // 31
    CardText(Form3Text::ToteumaPaallysrakenne),              // 32
    CardText(Form3Text::ToteumaIndeksi),                     // 33
    CardText(Form3Text::ToteumaIndeksinVuosi),               // 34
    CardText(Form3Text::MaatukiBetonielemPerustus),          // 35
    CardCombo(Form3Combo::MaatukiBetonielemPerustusLuokka),  // 36
    CardText(Form3Text::MaatukiBetonielemPysty),             // 37
    CardCombo(Form3Combo::MaatukiBetonielemPystyLuokka),     // 38
    CardText(Form3Text::ValitukiBetonielemPerustus),         // 39
    CardCombo(Form3Combo::ValitukiBetonielemPerustusLuokka), // 40
    CardText(Form3Text::ValitukiBetonielemPysty),            // 41
    CardCombo(Form3Combo::ValitukiBetonielemPystyLuokka),    // 42
    CardText(Form3Text::MaatukiBetoniaPerustus),             // 43
    CardCombo(Form3Combo::MaatukiBetoniaPerustusLuokka),     // 44
    CardText(Form3Text::MaatukiBetoniaPysty),                // 45
    CardCombo(Form3Combo::MaatukiBetoniaPystyLuokka),        // 46
    CardText(Form3Text::ValitukiBetoniaPerustus),            // 47
    CardCombo(Form3Combo::ValitukiBetoniaPerustusLuokka),    // 48
    CardText(Form3Text::ValitukiBetoniaPysty),               // 49
    CardCombo(Form3Combo::ValitukiBetoniaPystyLuokka),       // 50
    CardText(Form3Text::MaatukiBetoniterastaPerustus),       // 51
    CardText(Form3Text::MaatukiBetoniterastaPysty),          // 52
    CardText(Form3Text::ValitukiBetoniterastaPerustus),      // 53
    CardText(Form3Text::ValitukiBetoniterastaPysty),         // 54
    CardCombo(Form3Combo::TukienBetoniterasLuokka),          // 55
    CardText(Form3Text::MaatukiLkPerustus),                  // 56
    CardText(Form3Text::MaatukiLkPysty),                     // 57
    CardText(Form3Text::ValitukiLkPerustus),                 // 58
    CardText(Form3Text::ValitukiLkPysty),                    // 59
    CardText(Form3Text::MaatukiMuottipintojaPerustus),       // 60
    CardText(Form3Text::MaatukiMuottipintojaPysty),          // 61
    CardText(Form3Text::ValitukiMuottipintojaPerustus),      // 62
    CardText(Form3Text::ValitukiMuottipintojaPysty),         // 63
    CardText(Form3Text::MaatukiPaalujaKpl),                  // 64
    CardText(Form3Text::MaatukiPaalujaPituus),               // 65
    CardText(Form3Text::MaatukiPaalujaKoko),                 // 66
    CardText(Form3Text::ValitukiPaalujaKpl),                 // 67
    CardText(Form3Text::ValitukiPaalujaPituus),              // 68
    CardText(Form3Text::ValitukiPaalujaKoko),                // 69
    CardText(Form3Text::PrBetonielem),                       // 70
    CardCombo(Form3Combo::PrBetonielemLuokka),               // 71
    CardText(Form3Text::PrBetonielemPerA),                   // 72
    CardText(Form3Text::PrBetonia),                          // 73
    CardCombo(Form3Combo::PrBetoniaLuokka),                  // 74
    CardText(Form3Text::PrBetoniaPerA),                      // 75
    CardText(Form3Text::PrBetoniterasta),                    // 76
    CardCombo(Form3Combo::PrBetoniterasLuokka),              // 77
    CardText(Form3Text::PrBetoniterastaPerBetoni),           // 78
    CardText(Form3Text::PrJanneterasta),                     // 79
    CardCombo(Form3Combo::PrJanneterasLuokka),               // 80
    CardText(Form3Text::PrJanneterastaPerBetoni),            // 81
    CardText(Form3Text::PrRakenneterasta),                   // 82
    CardCombo(Form3Combo::PrRakenneterasLuokka),             // 83
    CardText(Form3Text::PrRakenneterastaPerA),               // 84
    CardText(Form3Text::PrMaalauspintaAla),                  // 85
    CardText(Form3Text::PrMaalauspintaAlaPerRakenneteras),   // 86
    CardText(Form3Text::PrMuottipintoja),                    // 87
    CardText(Form3Text::PrMuottipintojaPerBetoni),           // 88
    CardText(Form3Text::PrLiimapuuta),                       // 89
    CardCombo(Form3Combo::PrLiimapuuLuokka),                 // 90
    CardText(Form3Text::PrLiimapuutaPerA),                   // 91
    CardText(Form3Text::PrSahatavaraa),                      // 92
    CardCombo(Form3Combo::PrSahatavaraLuokka),               // 93
    CardText(Form3Text::PrSahatavaraaPerA),                  // 94
    CardText(Form3Text::Lisatiedot),                         // 95
    BasicCombo(Form1Combo::PvmTarkastiSuunnittelija),        // 96
    BasicCombo(Form1Combo::LaatiSuunnittelija),              // 97
};
// Catches an entry added or dropped, which would shift every later value to the wrong field of the
// layout. Two entries that changed places still pass, so the numbers beside the entries have to be
// kept right by hand.
static_assert(std::size(PropertyCardSources) == 97);

// Charge-chamber card values 1 to 17, in order.
constexpr Source ChargeCardSources[] = {
    BasicCombo(Form1Combo::PvmTarkastiSuunnittelija), // 1
    BasicCombo(Form1Combo::Tiepiiri),                 // 2
    BasicText(Form1Text::SillanNimi),                 // 3
    CardText(Form4Text::SillanNumero),                // 4
    BasicCombo(Form1Combo::Kunta),                    // 5
    CardCombo(Form4Combo::Tiemestaripiiri),           // 6
    CardCombo(Form4Combo::VasOik),                    // 7
    CardText(Form4Text::TienNumeroJaNimi),            // 8
    CardCombo(Form4Combo::Vesistosilta),              // 9
    CardText(Form4Text::TieTieosaEtaisyys),           // 10
    CardText(Form4Text::MaxJanMaxVa),                 // 11
    BasicCombo(Form1Combo::SillanTyyppi),             // 12
    CardText(Form4Text::JansumVasum),                 // 13
    CardCombo(Form4Combo::PaivitysPvm),               // 14
    CardText(Form4Text::JanlkmValkm),                 // 15
    CardText(Form4Text::Huom),                        // 16
    CardCombo(Form4Combo::PanostilaPaivitys),         // 17
};
// Same guard as for the property card. With 17 entries the highest value written is 17, inside the
// 21 places of ChargeCardValueCount.
static_assert(std::size(ChargeCardSources) == 17);

// The table is taken by reference to an array so that N is its real length and no separate count
// can disagree with it. The vector's size is given apart from N because a card has more value
// numbers than sources; count must be at least N + 1, as value N is written too.
template <std::size_t N>
CardValues Gather(const FormData& basic, const FormData& card, const Source (&sources)[N], int count) {
    // Starts with count empty strings, so value 0 and the numbers past the table need no filling.
    CardValues values(count);
    // Table positions run from 0 and value numbers from 1: sources[0] becomes values[1], and the
    // property card's last entry, sources[96], becomes values[97] of 101.
    for (std::size_t i = 0; i < N; ++i)
        values[qsizetype(i) + 1] = Read(basic, card, sources[i]);
    return values;
}

} // namespace

// Gathers first and edits afterwards, since the edits work on the finished texts in the vector.
// The numbers in the two loops are value numbers, one more than the table position, and must
// follow if entries are moved.
CardValues UpdateKPCard(const ProjectData& project) {
    CardValues values = Gather(project.form1, project.form3, PropertyCardSources, PropertyCardValueCount);
    // The road district and the two foundation drop-downs, table positions 4, 18 and 19.
    for (const int i : {5, 19, 20})
        values[i] = documents::RemoveInfo(values[i]);
    // The estimate's and the outturn's index, both text boxes. Every full stop in the text is
    // replaced, so "112.5" is shown as "112,5"; a text without one stays as it is.
    for (const int i : {27, 33})
        values[i].replace(QLatin1Char('.'), QLatin1Char(','));
    return values;
}

// Passes form4 as the second form, which is what the Card entries of this table are numbered for.
// Value 2 comes from the same drop-down as the property card's value 5, but here it keeps its full
// text.
CardValues UpdateKPCharge(const ProjectData& project) {
    return Gather(project.form1, project.form4, ChargeCardSources, ChargeCardValueCount);
}

} // namespace printing
