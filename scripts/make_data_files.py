#!/usr/bin/env python3
"""Writes the text files that lie beside the program in data/: the five list templates, the four
drop-down item files, the two default base lists, the help-file menu, the company text and the
contract quality-plan template.

The program reads them as Windows-1252 with CR LF line ends, so that is what is written here; this
script keeps their content reviewable as UTF-8 source. List files are ";"-separated with a caption
line and no quoting, so no value may hold a ";" or a line break.

Run from the repository root: python3 scripts/make_data_files.py [folder]
(the folder defaults to data/).
"""

import os
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def encode(lines, name):
    for number, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            sys.exit("%s line %d: a line break inside a line" % (name, number))
    # strict: a character the code page lacks is an error here, never a silent "?"
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def write(name, lines):
    path = os.path.join(DATA, name)
    data = encode(lines, name)
    with open(path, "wb") as f:
        f.write(data)
    print("%-32s %3d lines %6d bytes" % (name, len(lines), len(data)))


def list_lines(captions, rows, name):
    """A list file: the caption line, then one line per row with every stored column written."""
    n = len(captions)
    out = [";".join(captions)]
    for row in rows:
        if len(row) > n:
            sys.exit("%s: a row with %d fields for %d columns: %r" % (name, len(row), n, row))
        cells = list(row) + [""] * (n - len(row))
        for cell in cells:
            if ";" in cell:
                sys.exit("%s: a value holds ';': %r" % (name, cell))
        out.append(";".join(cells))
    return out


def combo_lines(captions, columns, name):
    """A drop-down item file: a header line, then lines whose field i fills drop-down i - 1."""
    n = len(captions)
    if len(columns) != n:
        sys.exit("%s: %d item columns for %d drop-downs" % (name, len(columns), n))
    depth = max([len(c) for c in columns] + [0])
    out = [";".join(captions)]
    for i in range(depth):
        fields = [c[i] if i < len(c) else "" for c in columns]
        for field in fields:
            if ";" in field:
                sys.exit("%s: an item holds ';': %r" % (name, field))
        out.append(";".join(fields))
    return out


# ---------------------------------------------------------------------------------------------
# List templates

PART_NUMBERING_CAPTIONS = ["Tunnus", "Osa"]
PART_NUMBERING_ROWS = [
    ["000", "Koko silta"],
    ["100", "Maatuki 1"],
    ["200", "Maatuki 2"],
    ["400", "Päällysrakenne"],
    ["600", "Varusteet ja laitteet"],
]

CHANGE_CAPTIONS = ["Muutos", "Muutoksen sisältö", "Pvm"]

QUANTITY_CAPTIONS = ["Littera", "Työvaihe", "Rak. osa", "Määrä", "Yksikkö", "Yksikköhinta", "Huomautukset"]

REQUIREMENT_CAPTIONS = [
    "Littera",  # 0
    "Nro",  # 1
    "Laatuvaatimus",  # 2
    "Tyyppi",  # 3
    "Viite",  # 4
    "Vaatimusarvo",  # 5
    "Alaraja",  # 6
    "Yläraja",  # 7
    "Yksikkö",  # 8
    "Tarkastustapa",  # 9
    "Painoarvo",  # 10
    "Laatusuunnitelma",  # 11
    "Työselostustiedosto",  # 12
    "Viitetiedosto",  # 13
    "Tarkastus- ja mittauspöytäkirja",  # 14
    "Mittausten lkm",  # 15
    "Minimi",  # 16
    "Maksimi",  # 17
    "Keskiarvo",  # 18
    "Laaturaportti",  # 19
    "Täyttää vaatimukset",  # 20
    "Poikkeamaraportti",  # 21
    "Korjaussuunnitelma",  # 22
    "Painoarvon kerroin",  # 23
]

CHARGE_CHAMBER_CAPTIONS = [
    "Tuki",
    "(a) Rakennetut panostilat",
    "(b) Rakenteelliset panostilat",
    "(c) Panoskiinnikkeet",
    "Rak.aine",
]
CHARGE_CHAMBER_ROWS = [["MT 1"], ["MT 2"]]

# ---------------------------------------------------------------------------------------------
# Unit price list: Littera, work phase, unit, unit prices in site conditions A, B and C, remarks.
# Headings carry the Littera code; priced items stand under them with a blank code.

UNIT_PRICE_CAPTIONS = ["Littera", "Työvaihe", "Yksikkö", "A (helpot)", "B (normaalit)", "C (vaikeat)",
                       "Huomautukset"]


def H(code, caption):
    return [code, caption]


def P(text, unit, a, b, c, remarks=""):
    return ["", text, unit, a, b, c, remarks]


def T(text="", remarks=""):
    """A continuation row: the next line of an item's text or remarks."""
    return ["", text, "", "", "", "", remarks]


UNIT_PRICE_ROWS = [
    H("1000", "MAA- JA POHJARAKENTEET"),
    H("1100", "Kaivu ja louhinta"),
    P("Maankaivu rakennuskuopasta", "m3ktr", "6,50", "8,50", "12,00"),
    P("Kallion louhinta rakennuskuopasta", "m3ktr", "25,00", "32,00", "45,00", "Sisältää rusnauksen"),
    P("Rakennuskuopan kuivanapito", "kpl", "800,00", "1500,00", "3000,00", "Koko silta"),
    H("1200", "Täytöt ja verhoukset"),
    P("Taustatäyttö murskeella", "m3ktr", "14,00", "17,00", "22,00"),
    P("Luiskien kiviverhous", "m2", "28,00", "35,00", "48,00"),
    P("Suodatinkangas", "m2", "2,50", "3,00", "4,00"),
    H("2000", "PERUSTUKSET"),
    H("2100", "Paalutus"),
    P("Teräsbetonipaalut 300x300,", "m", "38,00", "45,00", "58,00", "Sisältää jatkokset"),
    T("lyönti tiiviiseen pohjaan"),
    P("Teräsputkipaalut, poraus kallioon", "m", "160,00", "190,00", "240,00"),
    P("Paalujen katkaisu", "kpl", "35,00", "45,00", "60,00"),
    H("2200", "Anturat"),
    P("Pohjabetoni", "m3", "95,00", "110,00", "140,00"),
    P("Anturan betonointi", "m3", "120,00", "140,00", "175,00"),
    H("3000", "BETONIRAKENTEET"),
    H("3100", "Muotit"),
    P("Muottityö, vaakapinnat", "m2", "30,00", "36,00", "45,00"),
    P("Muottityö, pystypinnat", "m2", "34,00", "40,00", "52,00"),
    H("3200", "Raudoitus"),
    P("Betoniteräkset A500HW", "kg", "0,95", "1,10", "1,35"),
    P("Jänneteräkset, jännitys ja injektointi", "kg", "3,20", "3,80", "4,60"),
    H("3300", "Betonointi"),
    P("Päällysrakenteen betonointi K40-2", "m3", "150,00", "175,00", "210,00"),
    P("Tukien pystyrakenteiden betonointi", "m3", "160,00", "185,00", "225,00"),
    P("Jälkihoito ja talvisuojaus", "m2", "2,00", "3,50", "6,00", "Talvella lämmitys"),
    T("", "ja suojapeitteet"),
    H("4000", "VARUSTEET JA LAITTEET"),
    H("4100", "Kaiteet"),
    P("Putkikaide, kuumasinkitty", "m", "110,00", "125,00", "150,00"),
    H("4200", "Laakerit ja liikuntasaumalaitteet"),
    P("Kumilaakeri", "kpl", "350,00", "400,00", "480,00"),
    P("Liikuntasaumalaite, kumiprofiili", "m", "420,00", "480,00", "560,00"),
    H("4300", "Eristys ja päällysteet"),
    P("Kannen vedeneristys, bitumikermi", "m2", "22,00", "26,00", "32,00"),
    P("Valuasfaltti, kannen suojakerros", "m2", "18,00", "21,00", "26,00"),
    H("7100", "TIETYÖT SILTAPAIKALLA"),
    H("7110", "Penkereet ja siirtymälaatat"),
    P("Siirtymälaatta, teräsbetoni", "m3", "190,00", "220,00", "260,00"),
    P("Penkereen rakentaminen", "m3ktr", "8,00", "10,00", "14,00"),
    H("7140", "Päällysteet ja reunatuet"),
    P("Asfalttibetoni AB 16", "m2", "8,50", "10,00", "13,00"),
    P("Reunatuki, graniitti", "m", "38,00", "45,00", "55,00"),
    H("7170", "Työnaikaiset liikennejärjestelyt"),
    P("Kiertotie siltapaikalla", "m", "45,00", "60,00", "85,00"),
    P("Liikenteenohjaus ja tilapäiset merkit", "kpl", "1200,00", "1800,00", "2600,00", "Koko työn ajan"),
]

# ---------------------------------------------------------------------------------------------
# Requirement base list: the 24 stored columns of the requirement list. Headings carry the Littera
# code in column 0 and the caption in column 2; a requirement has its number in column 1.


def RH(code, caption):
    return [code, "", caption]


def R(nro, text, ty, viite, vaat, ala, yla, yks, tt, pa, plan="", count=""):
    row = ["", nro, text, ty, viite, vaat, ala, yla, yks, tt, pa, plan, "", "", "", count]
    return row


def RT(text):
    """The next line of a requirement's text."""
    return ["", "", text]


REQUIREMENT_ROWS = [
    RH("1000", "MAA- JA POHJARAKENTEET"),
    RH("1100", "Kaivu ja louhinta"),
    R("1", "Kaivannon pohja puhdistetaan irtonaisesta maa-aineksesta", "2", "RVM", "", "", "", "", "K", "2"),
    RT("ennen pohjabetonointia."),
    R("2", "Kaivutason korkeusasema", "1", "GRE", "0", "-50", "0", "mm", "M", "3",
      "Korkeusasema vaaitaan 5 m välein.", "5"),
    RH("1200", "Täytöt"),
    R("3", "Taustatäytön tiiviysaste", "1", "RVM", "95", "92", "", "%", "M", "4", "", "10"),
    R("4", "Taustatäyttö tehdään enintään 0,3 m kerroksina ja tiivistetään", "2", "RVM", "", "", "", "",
      "T", "2"),
    RT("kerros kerrallaan."),
    RH("2000", "PERUSTUKSET"),
    RH("2100", "Paalutus"),
    R("5", "Paalun yläpään sijaintipoikkeama", "1", "GRE", "0", "", "100", "mm", "M", "4",
      "Jokainen paalu mitataan katkaisun jälkeen.", "20"),
    R("6", "Paalun kaltevuuspoikkeama", "2", "GRE", "0", "", "2", "%", "M", "3", "", "20"),
    R("7", "Paalutuspöytäkirjat toimitetaan valvojalle ennen anturan", "3", "", "", "", "", "", "T", "0"),
    RT("raudoitusta."),
    RH("2200", "Anturat"),
    R("8", "Anturan yläpinnan korkeusasema", "1", "RVM", "0", "-20", "20", "mm", "M", "3", "", "5"),
    R("9", "Anturabetonin puristuslujuus", "2", "BY", "30", "30", "", "MN/m2", "A", "3"),
    RH("3000", "BETONIRAKENTEET"),
    RH("3100", "Muotit ja raudoitus"),
    R("10", "Raudoituksen betonipeite", "1", "B4", "40", "35", "50", "mm", "M", "5",
      "Peite mitataan peitemittarilla ennen betonointia.", "20"),
    R("11", "Raudoitteiden tuenta ja sidonta tarkastetaan ennen", "2", "BY", "", "", "", "", "K", "3"),
    RT("betonointia."),
    R("12", "Betoniterästen ainestodistukset", "2", "SFS", "", "", "", "", "A", "2"),
    RH("3300", "Betonointi"),
    R("13", "Päällysrakenteen betonin puristuslujuus", "1", "B4", "40", "40", "", "MPa", "A", "5"),
    R("14", "Päällysrakenteen betonin pakkasenkestävyys", "1", "B4", "50", "50", "", "P-luku", "A", "4"),
    R("15", "Betonimassan lämpötila valun aikana", "2", "BY", "", "5", "30", "oC", "M", "2", "", "10"),
    R("16", "Jälkihoito aloitetaan heti betonoinnin jälkeen ja sitä jatketaan", "3", "BY", "", "", "", "",
      "T", "0"),
    RT("vähintään seitsemän vuorokautta."),
    RH("4000", "VARUSTEET JA LAITTEET"),
    RH("4200", "Laakerit ja liikuntasaumalaitteet"),
    R("17", "Laakerin asennuskorkeus", "1", "TAPRE", "0", "-3", "3", "mm", "M", "4", "", "4"),
    R("18", "Liikuntasaumalaitteen asennusrako asennuslämpötilan mukaan", "2", "TAPRE", "", "", "", "mm",
      "M", "3", "", "4"),
    RH("4300", "Eristys ja päällysteet"),
    R("19", "Vedeneristyksen tartuntalujuus", "1", "SFS", "0,4", "0,4", "", "MN/m2", "M", "4", "", "5"),
    R("20", "Päällysteen tasaisuus 3 m oikolaudalla", "2", "PUVO", "", "", "5", "mm", "M", "2", "", "10"),
    R("21", "Kannen pinnan kuivuus todetaan ennen eristystöitä.", "3", "", "", "", "", "", "T", "0"),
    RH("7100", "TIETYÖT SILTAPAIKALLA"),
    RH("7110", "Penkereet ja siirtymälaatat"),
    R("22", "Siirtymälaatan korkeusasema", "2", "RVM", "0", "-20", "10", "mm", "M", "2", "", "5"),
    R("23", "Penkereen tiiviysaste", "3", "NMA-87", "95", "", "", "%", "M", "0", "", "5"),
]

# ---------------------------------------------------------------------------------------------
# Drop-down item files, one column of items per drop-down of the window kind.

DATE = "{DATE}"

ROAD_DISTRICTS = [
    "Uudenmaan tiepiiri (Helsinki)",
    "Turun tiepiiri (Turku)",
    "Kaakkois-Suomen tiepiiri (Kouvola)",
    "Hämeen tiepiiri (Hämeenlinna)",
    "Savo-Karjalan tiepiiri (Kuopio)",
    "Keski-Suomen tiepiiri (Jyväskylä)",
    "Vaasan tiepiiri (Vaasa)",
    "Oulun tiepiiri (Oulu)",
    "Lapin tiepiiri (Rovaniemi)",
]
MUNICIPALITIES = ["Helsinki", "Espoo", "Vantaa", "Tampere", "Turku", "Oulu", "Jyväskylä", "Kuopio",
                  "Lahti", "Rovaniemi"]

FORM1_COMBOS = [
    ("Sillan tyyppi", ["Teräsbetoninen laattasilta", "Teräsbetoninen laattakehäsilta",
                       "Teräsbetoninen palkkisilta", "Jännitetty betoninen palkkisilta",
                       "Teräsbetoninen ulokelaattasilta", "Liittopalkkisilta", "Puusilta"]),
    ("Suun. kuorma", ["Siltojen kuormat 1999", "LM1 ja LM3", "Kevyen liikenteen kuorma"]),
    ("Tiepiiri", ROAD_DISTRICTS),
    ("Yksikköhintojen i", ["100", "104", "110"]),
    ("Rahayksikkö", ["€", "mk"]),
    ("Laati (suunnittelija)", []),
    ("Tarkasti (suunnittelija)", []),
    ("Pvm (tarkasti)", [DATE]),
    ("Pvm (laati)", [DATE]),
    ("Kunta", MUNICIPALITIES),
    ("Kustannus i", ["104", "110", "115", "120"]),
    ("Yhteiskustannus %", ["20", "25", "30"]),
    ("ALV %", ["22", "0"]),
    ("Vuosi (i = 100)", ["1995", "2000", "2005"]),
    ("Pvm (tarkasti)", [DATE]),
    ("Pvm (laati)", [DATE]),
    ("Tarkasti (urakoitsija)", []),
    ("Laati (urakoitsija)", []),
]

# Its only drop-down holds the project file's header block and must stay as the program fills it.
FORM2_COMBOS = [("Otsikkorivit", [])]

FOUNDATIONS = ["Maanvarainen (anturat maan varassa)", "Kalliovarainen (anturat kallion varassa)",
               "Paalutettu (lyöntipaalut)", "Paalutettu (porapaalut)"]
CONCRETE = ["30-2", "35-2", "40-2", "45-2", "50-2"]

FORM3_COMBOS = [
    ("Perustamistapa, maatuet", FOUNDATIONS),
    ("Perustamistapa, välituet", FOUNDATIONS),
    ("Välituet, betonia, perustus", CONCRETE),
    ("Välituet, betonielem., perustus", CONCRETE),
    ("Välituet, betonia, pystyrakenne", CONCRETE),
    ("Välituet, betonielem., pystyrakenne", CONCRETE),
    ("Maatuet, betonia, perustus", CONCRETE),
    ("Maatuet, betonielem., perustus", CONCRETE),
    ("Siltalaji", ["Tiesilta", "Katusilta", "Kevyen liikenteen silta", "Risteyssilta", "Vesistösilta",
                   "Rautatiesilta"]),
    ("Toimenpide", ["Uusi silta", "Levennys", "Peruskorjaus", "Uusiminen"]),
    ("Päällysrakenne, betonielem.", CONCRETE),
    ("Tukien betoniteräs", ["A500HW", "B500B", "A700HW"]),
    ("Maatuet, betonia, pystyrakenne", CONCRETE),
    ("Maatuet, betonielem., pystyrakenne", CONCRETE),
    ("Päällysrakenne, betonia", CONCRETE),
    ("Sahatavara", ["18", "24", "30"]),
    ("Liimapuu", ["30", "40"]),
    ("Betoniteräs", ["A500HW", "B500B", "A700HW"]),
    ("Jänneteräs", ["St 1570/1770", "St 1640/1860"]),
    ("Rakenneteräs", ["S235", "S355", "S420"]),
]

FORM4_COMBOS = [
    ("Tiemestaripiiri", []),
    ("Vas/oik", ["Vas", "Oik"]),
    ("Päivitys pvm", [DATE]),
    ("Vesitösilta", ["K", "E"]),
    ("Panostila päivitys", [DATE]),
]

# ---------------------------------------------------------------------------------------------
# Other files beside the program

# Caption;file. Only files a desktop opens well: a Windows-1252 text would show its letters garbled.
HELP_FILES = [
    "ORIVEK 2006 -käyttöohje;Orivek2006.html",
]

OFFICE = [
    "Siltasuunnittelu Esimerkki Oy",
    "Mallikatu 1 A",
    "00100 HELSINKI",
    "Puh. 09 000 0000",
]

QUALITY_PLAN = [
    "URAKAN LAATUSUUNNITELMA",
    "",
    "1 YLEISTÄ",
    "",
    "1.1 Urakan tiedot",
    "Kohde, silta ja sen tunnus, tilaaja, urakoitsija, urakkamuoto ja urakka-aika.",
    "",
    "1.2 Laatusuunnitelman tarkoitus",
    "Suunnitelma kertoo, miten urakoitsija varmistaa, että silta rakennetaan",
    "sopimuksen, suunnitelmien ja laatuvaatimusten mukaisesti.",
    "",
    "1.3 Soveltamisala ja voimassaolo",
    "Suunnitelma koskee kaikkia urakkaan kuuluvia töitä, myös aliurakoita.",
    "Sitä päivitetään, kun urakan sisältö tai työjärjestys muuttuu.",
    "",
    "2 ORGANISAATIO JA VASTUUT",
    "",
    "2.1 Urakoitsijan organisaatio",
    "Työmaan organisaatiokaavio liitteenä.",
    "",
    "2.2 Vastuuhenkilöt",
    "Vastaava työnjohtaja, laatuvastaava, mittaushenkilö ja työturvallisuudesta",
    "vastaava henkilö sekä heidän sijaisensa.",
    "",
    "2.3 Aliurakoitsijat ja toimittajat",
    "Aliurakoitsijat, tärkeimmät materiaalitoimittajat ja heidän laadunvarmistuksensa.",
    "",
    "3 ASIAKIRJAT JA NIIDEN HALLINTA",
    "",
    "3.1 Suunnitelmat ja työselostukset",
    "Voimassa olevat suunnitelmat, niiden muutokset ja jakelu työmaalle.",
    "",
    "3.2 Laatuasiakirjat",
    "Tarkastus- ja mittauspöytäkirjat, ainestodistukset ja poikkeamaraportit",
    "arkistoidaan työvaiheittain.",
    "",
    "4 HANKINNAT JA MATERIAALIT",
    "Materiaalien hyväksyntä, vastaanottotarkastus ja varastointi työmaalla.",
    "",
    "5 TYÖVAIHEIDEN LAADUNVARMISTUS",
    "",
    "5.1 Työvaiheiden laatusuunnitelmat",
    "Jokaisesta laatuvaatimusluettelon työvaiheesta laaditaan laatusuunnitelma",
    "ennen työvaiheen aloittamista.",
    "",
    "5.2 Tarkastus- ja mittaussuunnitelma",
    "Tarkastettavat asiat, menetelmät, mittausten määrä ja tarkastajat.",
    "",
    "5.3 Aloituspalaverit ja katselmukset",
    "Aloituspalaverit pidetään ennen laatuvaatimuksiltaan tärkeimpiä työvaiheita.",
    "",
    "6 POIKKEAMIEN KÄSITTELY",
    "Poikkeamasta laaditaan poikkeamaraportti ja korjaussuunnitelma, jotka",
    "käsitellään tilaajan kanssa ennen korjaustyötä.",
    "",
    "7 LAADUN DOKUMENTOINTI JA LUOVUTUS",
    "Sillan laaturaportti ja laatuluku laaditaan ennen vastaanottoa.",
    "",
    "8 TYÖTURVALLISUUS JA YMPÄRISTÖ",
    "Työmaan turvallisuussuunnitelma, liikennejärjestelyt ja ympäristön suojaus.",
    "",
    "LIITTEET",
    "Organisaatiokaavio, aikataulu, tarkastus- ja mittaussuunnitelma.",
]


def main():
    global DATA
    if len(sys.argv) > 1:
        DATA = sys.argv[1]
    os.makedirs(DATA, exist_ok=True)
    write("ORIVEK30_T1.csv", list_lines(PART_NUMBERING_CAPTIONS, PART_NUMBERING_ROWS, "T1"))
    write("ORIVEK30_T2.csv", list_lines(CHANGE_CAPTIONS, [], "T2"))
    write("ORIVEK30_T3.csv", list_lines(QUANTITY_CAPTIONS, [], "T3"))
    write("ORIVEK30_T4.csv", list_lines(REQUIREMENT_CAPTIONS, [], "T4"))
    write("ORIVEK30_T5.csv", list_lines(CHARGE_CHAMBER_CAPTIONS, CHARGE_CHAMBER_ROWS, "T5"))
    for kind, combos in enumerate([FORM1_COMBOS, FORM2_COMBOS, FORM3_COMBOS, FORM4_COMBOS], 1):
        name = "Orivek30_combodata%d.csv" % kind
        write(name, combo_lines([c for c, _ in combos], [items for _, items in combos], name))
    write("Laatuvaatimukset2006.rq2", list_lines(REQUIREMENT_CAPTIONS, REQUIREMENT_ROWS, "rq2"))
    write("Yksikköhinnat2002.rq1", list_lines(UNIT_PRICE_CAPTIONS, UNIT_PRICE_ROWS, "rq1"))
    write("HelpFiles.txt", HELP_FILES)
    write("Orivek2000_office.txt", OFFICE)
    write("Urakan laatusuunnitelma.txt", QUALITY_PLAN)


if __name__ == "__main__":
    main()
