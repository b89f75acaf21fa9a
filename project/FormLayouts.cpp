/*
 * Builds the layout tables of the four project windows and answers lookups in them. Small helpers
 * turn one row of arguments into a control, a builder per window appends these to its table, and
 * LayoutOf hands out references to the finished tables. Find and TabChain return pointers into a
 * table's control list, so those hold only while the list stays unchanged. The order of the stored
 * controls is also that of their values in the project file, so moving such a line affects saved
 * files, while focus follows the separate tab numbers.
 */
#include "project/FormLayouts.h"

#include "lists/ListLayouts.h"

#include <algorithm>

namespace project {
namespace {

using CT = ControlType;

// The frame argument is a position in the table's frames, not a Frame1 index. Label placement,
// list tag and button array keep their defaults here, so a caller that needs others sets them on
// the returned copy before appending it.
ControlSpec Field(CT type, int index, const char* caption, int frame, QRect rect, int tab,
                  bool readOnly = false, const char* unit = "") {
    ControlSpec c;
    c.type = type;
    c.index = index;
    c.caption = QString::fromUtf8(caption);
    c.frame = frame;
    c.rect = rect;
    c.tabOrder = tab;
    c.readOnlyLook = readOnly;
    c.unitLabel = QString::fromUtf8(unit);
    return c;
}

// Tab order -1 keeps the label out of TabChain. Labels are not stored, so their indices only have
// to differ within one window.
ControlSpec Caption(int index, const char* text, int frame, QRect rect) {
    return Field(CT::Label, index, text, frame, rect, -1);
}

ControlSpec ListAt(int index, const QString& tag, const char* label, int frame, QRect rect, int tab) {
    ControlSpec c = Field(CT::List, index, label, frame, rect, tab);
    c.tag = tag;
    c.labelAbove = true;
    return c;
}

ControlSpec Button(int array, int index, const char* caption, int frame, QRect rect, int tab) {
    ControlSpec c = Field(CT::Button, index, caption, frame, rect, tab);
    c.array = array;
    return c;
}

// Basic information. Frame 0 of the table is Frame1(1) "Sillan perustiedot" (no border), frame 1 is
// Frame1(0) with the authors, dates, companies and change lists.
FormLayout MakeForm1() {
    FormLayout f;
    f.kind = ProjectWindowKind::Form1;
    f.caption = QStringLiteral("Perustiedot");
    f.size = {9270, 8490};
    f.frames = {{1, QStringLiteral("Sillan perustiedot"), false, -1, QRect(60, 60, 9000, 4860)},
                {0, QStringLiteral("ORIVEK suunnitelman laatija ja tarkastaja sekä muutostiedot"), true, -1,
                 QRect(120, 4980, 9015, 3495)}};
    // Positions in f.frames, which run opposite to the Frame1 indices here: the upper frame is
    // position 0 but Frame1(1). Controls placed by Frame1 index would land in the other frame.
    const int top = 0;   // Frame1(1)
    const int lower = 1; // Frame1(0)
    auto& c = f.controls;
    c += Field(CT::Text, 0, "Sillan nimi", top, {1140, 120, 3855, 315}, 0);
    c += Field(CT::Text, 1, "Tieosa", top, {1140, 480, 3855, 315}, 2);
    c += Field(CT::Text, 2, "Suunn. nro", top, {7200, 840, 1725, 315}, 5);
    c += Field(CT::Text, 3, "Jm (m)", top, {1140, 1200, 2460, 315}, 6);
    c += Field(CT::Text, 4, "Kok. pituus (m)", top, {4980, 1200, 885, 315}, 7);
    c += Field(CT::Text, 5, "Va (m)", top, {1140, 1560, 2445, 315}, 9);
    c += Field(CT::Text, 6, "Kannen pit. (m)", top, {4980, 1560, 885, 315}, 10);
    c += Field(CT::Text, 7, "Vinous (gon)", top, {4980, 1920, 885, 315}, 13);
    c += Field(CT::Text, 8, "Hl (m)", top, {7200, 1200, 1725, 315}, 8);
    // These two boxes are read-only, so TabChain leaves them out and their tab numbers 66 and 67
    // have no effect. Text and MultiLineText share one run of indices, which is why 9 to 11 are
    // absent from the single-line boxes.
    c += Field(CT::MultiLineText, 9, "Yritys", lower, {960, 1380, 3550, 915}, 66, true);
    c += Field(CT::MultiLineText, 10, "Yritys", lower, {5340, 1380, 3550, 915}, 67, true);
    c += Field(CT::MultiLineText, 11, "Tilaaja", top, {4980, 3840, 3915, 915}, 22);
    c += Field(CT::Text, 12, "Kohtis. va (m)", top, {1140, 1920, 2445, 315}, 12);
    c += Field(CT::Text, 13, "Alikulkukorkeus (m)", top, {7680, 1920, 1245, 315}, 14);

    c += Field(CT::Combo, 0, "Sillan tyyppi", top, {1140, 840, 4725, 315}, 4);
    c += Field(CT::Combo, 1, "Suun. kuorma", top, {7200, 1560, 1725, 315}, 11);
    c += Field(CT::Combo, 2, "Tiepiiri", top, {6060, 480, 2880, 315}, 3);
    c += Field(CT::Combo, 3, "Yksikköhintojen i", top, {5640, 3360, 825, 315}, 20);
    c += Field(CT::Combo, 4, "Rahayksikkö", top, {5640, 2640, 825, 315}, 16);
    // Tabbing crosses both companies row by row, unlike the order of the indices: combos 5, 8, 17
    // and 15 have tabs 23 to 26 on the upper row, then 6, 7, 16 and 14 have 27 to 30.
    c += Field(CT::Combo, 5, "Laati", lower, {960, 660, 1995, 315}, 23);
    c += Field(CT::Combo, 6, "Tarkasti", lower, {960, 1020, 1995, 315}, 27);
    c += Field(CT::Combo, 7, "", lower, {3060, 1020, 1455, 315}, 28);
    c += Field(CT::Combo, 8, "", lower, {3060, 660, 1455, 315}, 24);
    c += Field(CT::Combo, 9, "Kunta", top, {6060, 120, 2880, 315}, 1);
    c += Field(CT::Combo, 10, "Kustannus i", top, {8100, 2640, 825, 315}, 17);
    c += Field(CT::Combo, 11, "Yhteiskustannus %", top, {8100, 3000, 825, 315}, 19);
    c += Field(CT::Combo, 12, "ALV %", top, {8100, 3360, 825, 315}, 21);
    c += Field(CT::Combo, 13, "Vuosi (i = 100)", top, {5640, 3000, 825, 315}, 18);
    c += Field(CT::Combo, 14, "", lower, {7440, 1020, 1455, 315}, 30);
    c += Field(CT::Combo, 15, "", lower, {7440, 660, 1455, 315}, 26);
    c += Field(CT::Combo, 16, "Tarkasti", lower, {5340, 1020, 1995, 315}, 29);
    c += Field(CT::Combo, 17, "Laati", lower, {5340, 660, 1995, 315}, 25);

    c += ListAt(0, lists::DocumentKindTag::PartNumberingList, "Sillan osanumerointi", top,
                {60, 2640, 4095, 2115}, 15);
    c += ListAt(1, lists::DocumentKindTag::ChangeList, "", lower, {60, 2400, 4395, 975}, 31);
    c += ListAt(2, lists::DocumentKindTag::ChangeList, "", lower, {4500, 2400, 4395, 975}, 32);

    // The column headings of the authors' frame.
    c += Caption(26, "SUUNNITTELIJA", lower, {120, 300, 2000, 255});
    c += Caption(27, "URAKOITSIJA", lower, {4500, 300, 2000, 255});
    c += Caption(14, "Pvm", lower, {3060, 420, 1000, 225});
    c += Caption(15, "Pvm", lower, {7440, 420, 1000, 225});
    return f;
}

// Detailed information; the hidden Text1(0) and Combo1(0) and the three document slots are data only.
FormLayout MakeForm2() {
    FormLayout f;
    f.kind = ProjectWindowKind::Form2;
    f.caption = QStringLiteral("Yksityiskohtaiset tiedot");
    f.size = {8535, 7665};
    auto& c = f.controls;
    c += ListAt(0, lists::DocumentKindTag::QuantityList, "Määräluettelo ja kustannusarvio", -1,
                {60, 300, 8295, 1875}, 0);
    c +=
        ListAt(1, lists::DocumentKindTag::RequirementList, "Laatuvaatimukset", -1, {60, 2520, 8295, 2055}, 2);
    // Each check box sits above its list yet takes focus after it: the tab numbers give list 0,
    // check 0, list 1, check 1, then the text box.
    c +=
        Field(CT::Check, 0, "Muokkaa ainoastaan &rak. osa  ja määräsarakkeita", -1, {3240, 60, 3855, 195}, 1);
    c += Field(CT::Check, 1, "Muokkaa ainoastaan &vaatimuksen numeroarvoja", -1, {3240, 2280, 3855, 195}, 3);
    // RichText is not among the types that Stored accepts, so this control takes no place in the
    // order of stored values.
    ControlSpec text = Field(CT::RichText, 0, "Rakennussuunnitelmaselostus", -1, {60, 4980, 8295, 1815}, 4);
    text.labelAbove = true;
    c += text;
    return f;
}

// Property card. Its fields are laid out in the order their captions read: three lines of bridge data,
// the buttons, the cost block, the material block with the two support frames, and the superstructure.
// Frames of the table: 0 = Frame1(0) (no border), 1 = Frame1(2) "Maa- ja päätytuet", 2 = Frame1(1)
// "Välituet", 3 = Frame1(3) "&Päällysrakenne".
FormLayout MakeForm3() {
    FormLayout f;
    f.kind = ProjectWindowKind::Form3;
    f.caption = QStringLiteral("Ominaistietokortti");
    f.size = {9495, 8490};
    const int outer = 0, abutments = 1, piers = 2, deck = 3;
    f.frames = {{0, QString(), false, -1, QRect(60, 0, 9360, 8880)},
                {2, QStringLiteral("Maa- ja päätytuet"), true, outer, QRect(1300, 2940, 3950, 2520)},
                {1, QStringLiteral("Välituet"), true, outer, QRect(5330, 2940, 3950, 2520)},
                {3, QStringLiteral("&Päällysrakenne"), true, outer, QRect(60, 5520, 9220, 3330)}};
    auto& c = f.controls;
    const int h = 315;
    // Three lines of bridge data.
    c += Field(CT::Combo, 8, "Siltalaji", outer, {1320, 60, 2700, h}, 0);
    c += Field(CT::Combo, 9, "Toimenpide", outer, {5400, 60, 2700, h}, 1);
    c += Field(CT::Text, 0, "Vapaa korkeus", outer, {1320, 420, 700, h}, 2, false, "m");
    c += Field(CT::Text, 1, "Päällysrak. rak. korkeus, aukossa", outer, {5400, 420, 700, h}, 3, false, "m");
    c += Field(CT::Text, 2, "tuella", outer, {7900, 420, 700, h}, 4, false, "m");
    c += Field(CT::Combo, 0, "Perustamistapa, maatuet", outer, {2200, 780, 2700, h}, 5);
    c += Field(CT::Combo, 1, "välituet", outer, {5800, 780, 2700, h}, 6);
    c += Field(CT::Text, 3, "Kokonaispinta-ala HlxL", outer, {2200, 1140, 900, h}, 93, true, "m2");
    c += Field(CT::Text, 4, "Pinta-ala A", outer, {5800, 1140, 900, h}, 145, true, "m2");
    // Buttons.
    c += Button(2, 0, "&Sivukuva...", outer, {120, 1560, 1500, 360}, 146);
    c += Button(2, 1, "&Poikkileikkaus...", outer, {1740, 1560, 1700, 360}, 147);
    c += Button(2, 2, "&Logo...", outer, {3560, 1560, 1200, 360}, 148);
    // The four buttons have tabs 146 to 149, above the highest number of an editable field, 65, so
    // focus reaches them last although they stand in the upper part of the window.
    c += Button(1, 0, "Las&ke tunnusluvut", outer, {6900, 1560, 2000, 360}, 149);
    // Costs: rows "Arvio" and "Toteuma", columns "Koko silta", per area, "Yhteiskustan.",
    // "Päällysrakenne" and "Indeksi" with its base year.
    c += Caption(100, "K&USTANNUKSET", outer, {120, 2000, 1300, 255});
    const int colX[] = {1500, 2900, 4300, 5700};
    const char* colTitle[] = {"Koko silta", "", "Yhteiskustan.", "Päällysrakenne"};
    for (int k = 0; k < 4; ++k)
        c += Caption(101 + k, colTitle[k], outer, {colX[k], 2000, 1300, 255});
    c += Caption(105, "Indeksi", outer, {7100, 2000, 1300, 255});
    c += Caption(106, "Arvio", outer, {120, 2280, 900, 255});
    c += Caption(107, "Toteuma", outer, {120, 2610, 900, 255});
    // In each array, positions 0 to 3 are the columns of colX, 4 is the index and 5 its base year.
    struct CostRow {
        int y;
        int fields[6];
        int tabs[6];
        bool readOnly[6];
    };
    // The whole first row is locked. In the second only the per-area field is, so its tab 10 drops
    // out and focus goes 8, 9, 11, 12, 13, that is through texts 11, 13, 14, 15 and 16.
    const CostRow costRows[] = {
        {2250, {5, 6, 7, 8, 9, 10}, {92, 91, 90, 89, 88, 126}, {true, true, true, true, true, true}},
        {2580, {11, 12, 13, 14, 15, 16}, {8, 10, 9, 11, 12, 13}, {false, true, false, false, false, false}}};
    const char* costUnits[] = {"mk", "mk/m2", "mk", "mk"};
    for (const CostRow& r : costRows) {
        for (int k = 0; k < 4; ++k)
            c += Field(CT::Text, r.fields[k], "", outer, {colX[k], r.y, 750, h}, r.tabs[k], r.readOnly[k],
                       costUnits[k]);
        // The unit labels put the brackets around the base year: an index of 120 with base year
        // 2010 reads 120 (2010 = 100).
        c += Field(CT::Text, r.fields[4], "", outer, {7100, r.y, 550, h}, r.tabs[4], r.readOnly[4], "(");
        c += Field(CT::Text, r.fields[5], "", outer, {7800, r.y, 600, h}, r.tabs[5], r.readOnly[5], "= 100)");
    }
    // Materials: row captions on the left, two support frames with "Perustus" and "Pystyrakenne".
    c += Caption(110, "AIN&EMENEKIT", outer, {120, 3000, 1180, 255});
    const char* rowTitle[] = {"Betonielem.", "Betonia", "Betoniterästä", "Lk", "Muottipintoja", "Paaluja"};
    // Tops of the material rows inside the support frames. The row captions lie in the outer
    // frame, so they add the support frames' top: the first is at 2940 + 480 + 30 = 3450. Moving
    // those frames means changing each 2940.
    const int rowY[] = {480, 810, 1140, 1470, 1800, 2130};
    for (int r = 0; r < 6; ++r)
        c += Caption(111 + r, rowTitle[r], outer, {120, 2940 + rowY[r] + 30, 1180, 255});
    // Reinforcing steel class of the supports, on the "Lk" row.
    c += Field(CT::Combo, 11, "", outer, {500, 2940 + rowY[3], 760, h}, 36);
    // Label indices come from the frame position: abutments give 122 and 123, piers 124 and 125,
    // clear of the row captions' 111 to 116.
    for (int frame : {abutments, piers}) {
        c += Caption(120 + frame * 2, "Perustus", frame, {120, 200, 1700, 255});
        c += Caption(121 + frame * 2, "Pystyrakenne", frame, {1980, 200, 1700, 255});
    }
    // One quantity field and, where combo is not -1, the class combo beside it; otherwise comboTab
    // is not read. Column 0 is Perustus and 1 Pystyrakenne, and row picks from rowY.
    struct Cell {
        int frame, column, row, text, tab;
        const char* unit;
        int combo, comboTab;
        bool readOnly;
    };
    // Sorted by text index, 17 to 36: abutments, piers, then the next row, and the tab numbers of
    // the editable cells follow the same path. Row 3 holds locked ratios, whose tabs have no
    // effect. Gaps such as the missing 19 do no harm, since TabChain only compares the numbers.
    const Cell cells[] = {
        {abutments, 0, 0, 17, 15, "m3 K", 7, 16, false}, {abutments, 1, 0, 18, 17, "m3 K", 13, 18, false},
        {piers, 0, 0, 19, 20, "m3 K", 3, 21, false},     {piers, 1, 0, 20, 22, "m3 K", 5, 23, false},
        {abutments, 0, 1, 21, 24, "m3 K", 6, 25, false}, {abutments, 1, 1, 22, 26, "m3 K", 12, 27, false},
        {piers, 0, 1, 23, 28, "m3 K", 2, 29, false},     {piers, 1, 1, 24, 30, "m3 K", 4, 31, false},
        {abutments, 0, 2, 25, 32, "kg", -1, 0, false},   {abutments, 1, 2, 26, 33, "kg", -1, 0, false},
        {piers, 0, 2, 27, 34, "kg", -1, 0, false},       {piers, 1, 2, 28, 35, "kg", -1, 0, false},
        {abutments, 0, 3, 29, 72, "kg/m3", -1, 0, true}, {abutments, 1, 3, 30, 70, "kg/m3", -1, 0, true},
        {piers, 0, 3, 31, 129, "kg/m3", -1, 0, true},    {piers, 1, 3, 32, 130, "kg/m3", -1, 0, true},
        {abutments, 0, 4, 33, 37, "m2", -1, 0, false},   {abutments, 1, 4, 34, 38, "m2", -1, 0, false},
        {piers, 0, 4, 35, 39, "m2", -1, 0, false},       {piers, 1, 4, 36, 40, "m2", -1, 0, false},
    };
    for (const Cell& cell : cells) {
        const int x = cell.column == 0 ? 120 : 1980;
        c += Field(CT::Text, cell.text, "", cell.frame, {x, rowY[cell.row], 700, h}, cell.tab, cell.readOnly,
                   cell.unit);
        if (cell.combo >= 0)
            c += Field(CT::Combo, cell.combo, "", cell.frame, {x + 1200, rowY[cell.row], 600, h},
                       cell.comboTab);
    }
    // Piles: number, length and size.
    const int pileY = rowY[5];
    // Each frame takes three consecutive indices and tabs from its starting pair: abutments texts
    // 37 to 39 with tabs 41 to 43, piers 40 to 42 with 44 to 46.
    for (const auto& [frame, first, tab] : {std::tuple{abutments, 37, 41}, std::tuple{piers, 40, 44}}) {
        c += Field(CT::Text, first, "", frame, {120, pileY, 500, h}, tab, false, "kpl");
        c += Field(CT::Text, first + 1, "", frame, {1000, pileY, 600, h}, tab + 1, false, "m koko");
        c += Field(CT::Text, first + 2, "", frame, {2300, pileY, 1500, h}, tab + 2);
    }
    // Superstructure: quantity, class and the ratio to the area or the concrete, one material a row.
    struct DeckRow {
        // The ratio field is locked, so ratioTab has no effect on focus. A combo of -1 means the
        // row has no class.
        const char* caption;
        int text, tab;
        const char* unit;
        int combo, comboTab;
        int ratio, ratioTab;
        const char* ratioUnit;
    };
    const DeckRow deckRows[] = {
        {"Betonielem.", 43, 48, "m3 K", 10, 49, 44, 157, "m3/A"},
        {"Sahatavaraa", 45, 50, "m3 T", 15, 51, 46, 177, "m3/A"},
        {"Betonia", 47, 52, "m3 K", 14, 53, 48, 159, "m3/A"},
        {"Maalauspinta-ala", 49, 54, "m2", -1, 0, 50, 179, "m2/rak.teräs t"},
        {"Betoniterästä", 51, 55, "kg Lk", 17, 56, 52, 163, "kg/m3"},
        {"Muottipintoja", 53, 57, "m2", -1, 0, 54, 182, "m2/m3"},
        {"Jänneterästä", 55, 58, "kg Lk", 18, 59, 56, 167, "kg/m3"},
        {"Rakenneterästä", 57, 60, "kg Lk", 19, 61, 58, 169, "kg/A"},
        {"Liimapuuta", 59, 62, "m3 L", 16, 63, 60, 175, "m3/A"},
    };
    // The nine rows end at 270 + 8 * 330 + 315 = 3225, inside the frame height of 3330. A tenth
    // would end at 3555, so the frame would have to grow.
    int y = 270;
    for (const DeckRow& r : deckRows) {
        c += Field(CT::Text, r.text, r.caption, deck, {1700, y, 850, h}, r.tab, false, r.unit);
        if (r.combo >= 0)
            c += Field(CT::Combo, r.combo, "", deck, {3180, y, 700, h}, r.comboTab);
        c += Field(CT::Text, r.ratio, "", deck, {4000, y, 750, h}, r.ratioTab, true, r.ratioUnit);
        y += 330;
    }
    ControlSpec remarks = Field(CT::MultiLineText, 61, "&Lisätiedot:", deck, {6000, 540, 3100, 2640}, 65);
    remarks.labelAbove = true;
    c += remarks;
    // A list with no columns and no use, kept because the project file stores it.
    c += Field(CT::List, 0, "", outer, QRect(), -1);
    return f;
}

// Charge-chamber card. Frame 0 of the table is Frame1 (no border).
FormLayout MakeForm4() {
    FormLayout f;
    f.kind = ProjectWindowKind::Form4;
    f.caption = QStringLiteral("Panostilakortti");
    f.size = {8835, 7380};
    f.frames = {{0, QString(), false, -1, QRect(60, 60, 8655, 3135)}};
    const int frame = 0;
    auto& c = f.controls;
    // Controls are appended by type, but tabbing mixes the types: from this field it goes to
    // combos 0, 1, 3 and 2, and only then to text 2 with tab 5.
    c += Field(CT::Text, 0, "Sillan numero", frame, {1200, 120, 1035, 315}, 0);
    c += Field(CT::Text, 1, "Kunta", frame, {3180, 120, 1695, 315}, 30, true);
    c += Field(CT::Text, 2, "Tien numero ja tien (jakson nimi)", frame, {2580, 900, 5955, 315}, 5);
    c += Field(CT::Text, 3, "Tie/tieosa/etäisyys", frame, {1740, 1260, 6795, 315}, 6);
    c += Field(CT::Text, 4, "Rakenne", frame, {1200, 1620, 4395, 315}, 31, true);
    c += Field(CT::Text, 5, "Jänsum/VAsum", frame, {7080, 1980, 1455, 315}, 10);
    c += Field(CT::Text, 6, "MaxJän/MaxVa", frame, {7080, 1620, 1455, 315}, 7);
    c += Field(CT::Text, 7, "Jänlkm/valkm", frame, {7080, 2340, 1455, 315}, 13);
    ControlSpec remarks = Field(CT::MultiLineText, 8, "Huom.", -1, {60, 6060, 7755, 1095}, 17);
    remarks.labelAbove = true;
    c += remarks;
    c += Field(CT::Combo, 0, "Tiemestaripiiri", frame, {6060, 120, 2475, 315}, 1);
    c += Field(CT::Combo, 1, "Vas/oik", frame, {1200, 480, 1035, 315}, 2);
    c += Field(CT::Combo, 2, "Päivitys pvm", frame, {6060, 480, 2475, 315}, 4);
    c += Field(CT::Combo, 3, "Vesitösilta", frame, {3180, 480, 615, 315}, 3);
    c += Field(CT::Combo, 4, "Panostila päivitys", frame, {7080, 2700, 1455, 315}, 15);
    c += ListAt(0, lists::DocumentKindTag::ChargeChamberList,
                "Tuki, (a) rakennetut panostilat, (b) rakenteelliset panostilat ja (c) panoskiinnikkeet", -1,
                {60, 3600, 7755, 1935}, 16);
    c += Field(CT::Check, 0, "Käytä &ominaistietokortin &sivukuvaa", frame, {120, 1980, 4400, 255}, 8);
    c += Field(CT::Check, 1, "Käytä ominaistietokortin &poikkileikkauskuvaa", frame, {120, 2340, 4400, 255},
               11);
    c += Button(1, 0, "Sivukuva...", frame, {120, 2700, 1500, 315}, 12);
    c += Button(1, 1, "Poikkileikkaus...", frame, {1740, 2700, 1700, 315}, 14);
    c += Button(1, 2, "M&erkkikilpi...", frame, {3560, 2700, 1500, 315}, 18);
    return f;
}

} // namespace

// A linear search that matches the exact type: in MakeForm1's table index 9 is found as
// MultiLineText, while asking for Text 9 gives nullptr.
const ControlSpec* FormLayout::Find(ControlType type, int index) const {
    for (const ControlSpec& c : controls) {
        if (c.type == type && c.index == index)
            return &c;
    }
    return nullptr;
}

QVector<const ControlSpec*> FormLayout::TabChain() const {
    QVector<const ControlSpec*> chain;
    for (const ControlSpec& c : controls) {
        // All three tests are needed: a locked field can carry a tab number, as text 9 in
        // MakeForm1 carries 66, and must still be skipped, and an empty rect marks a control that
        // is not shown.
        if (c.tabOrder >= 0 && !c.readOnlyLook && !c.rect.isEmpty())
            chain.append(&c);
    }
    // Stable, so controls with equal tab numbers would keep their table order.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const ControlSpec* a, const ControlSpec* b) { return a->tabOrder < b->tabOrder; });
    return chain;
}

const FormLayout& LayoutOf(ProjectWindowKind kind) {
    // A function-local static, so the tables are built once, on the first call, and the returned
    // reference stays valid until the program ends. The builders must stand in the order of the
    // kinds' numbers.
    static const FormLayout layouts[] = {MakeForm1(), MakeForm2(), MakeForm3(), MakeForm4()};
    // Kinds count from 1 and array positions from 0. The clamp keeps a value out of range inside
    // the array: 0 gives the first table and 9 the fourth.
    return layouts[std::clamp(int(kind), 1, 4) - 1];
}

} // namespace project
