#!/usr/bin/env python3
"""Writes the layout files of the two printed cards into data/: "Orivek30Card.dat" (the property card)
and "Orivek30Charge.dat" (the charge-chamber card).

A layout file is a list of items separated by commas and line ends: the font name ("" is the print
font), the design width and height in twips, the fixed texts (text, X, Y, size in points, negative for
bold), the rules (X1, Y1, X2, Y2, pen width), the data fields (caption, X, Y, alignment: 0 left, 1 left
bold, 2 ending at X, 3 the same bold, 4 centred, 5 centred bold) and, on the charge-chamber card, the
table block (number of columns plus one, the table's top, the column centres). Data-field record i
shows the card's value i, so the records are written in value order.

The program reads the files as Windows-1252 with CR LF line ends, so that is what is written here.
Positions keep clear of the boxes the program draws the card pictures into.

Run from the repository root: python3 scripts/make_card_layouts.py [folder]
(the folder defaults to data/).
"""

import os
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

WIDTH = 11000
HEIGHT = 16000
LEFT = 300
RIGHT = WIDTH - 300
ROW = 250  # one 11-point line of the print font with a little air
HEADING = -9  # group headings: bold 9 points
CAPTION = 9  # captions beside the fields
UNIT = 8  # units after the values

# Field alignments.
LEFT_ALIGN, LEFT_BOLD, RIGHT_ALIGN, RIGHT_BOLD, CENTRE, CENTRE_BOLD = range(6)


def quoted(text):
    if '"' in text or "\r" in text or "\n" in text:
        sys.exit("a text may hold no quote or line break: %r" % text)
    return '"%s"' % text


class Layout:
    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.labels = []
        self.lines = []
        self.fields = {}

    def label(self, text, x, y, size=CAPTION):
        self.labels.append((text, x, y, size))

    def rule(self, x1, y1, x2, y2, width=1):
        self.lines.append((x1, y1, x2, y2, width))

    def hrule(self, y, width=1):
        self.rule(0, y, self.width, y, width)

    def field(self, value, caption, x, y, align=LEFT_ALIGN):
        if value in self.fields:
            sys.exit("%s: value %d placed twice" % (self.name, value))
        self.fields[value] = (caption, x, y, align)

    def lines_out(self, count, table=None):
        if sorted(self.fields) != list(range(1, count + 1)):
            sys.exit("%s: the fields are not values 1 to %d" % (self.name, count))
        out = ['""', "%d,%d" % (self.width, self.height), "%d" % len(self.labels)]
        out += ["%s,%d,%d,%d" % (quoted(t), x, y, s) for t, x, y, s in self.labels]
        out.append("%d" % len(self.lines))
        out += ["%d,%d,%d,%d,%s" % (x1, y1, x2, y2, fmt_width(w)) for x1, y1, x2, y2, w in self.lines]
        out.append("%d" % count)
        for value in range(1, count + 1):
            caption, x, y, align = self.fields[value]
            out.append("%s,%d,%d,%d" % (quoted(caption), x, y, align))
        if table is not None:
            top, centres = table
            out.append("%d" % (len(centres) + 1))
            out.append("%d" % top)
            out.append(",".join("%d" % c for c in centres))
        return out


def fmt_width(w):
    text = ("%.2f" % w).rstrip("0").rstrip(".")
    return text


def write(name, lines):
    path = os.path.join(DATA, name)
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)
    print("%-24s %3d lines %6d bytes" % (name, len(lines), len(data)))


def caption_width(text, points):
    """A generous estimate of a caption's width in twips, for centring headings over columns."""
    return int(len(text) * points * 10.5)


# ---------------------------------------------------------------------------------------------
# The property card. Picture boxes: side view y 1700-4700 and cross-section y 4900-8000 over the
# whole width, the card's logo x 6000-12000 at y 14400-14800.


def property_card():
    c = Layout("Orivek30Card.dat", WIDTH, HEIGHT)
    c.rule(0, 0, WIDTH, 0, 2)
    c.rule(0, HEIGHT, WIDTH, HEIGHT, 2)
    c.rule(0, 0, 0, HEIGHT, 2)
    c.rule(WIDTH, 0, WIDTH, HEIGHT, 2)

    # Title and author.
    c.label("SILLAN OMINAISTIETOKORTTI", LEFT, 70, -14)
    c.label("Laati:", 5300, 100)
    c.field(97, "Laati", 5900, 70)
    c.label("Pvm:", 8600, 100)
    c.field(96, "Tarkastettu pvm", 9100, 70)

    # Identification.
    y = 440
    c.hrule(y - 30)
    c.label("TUNNISTETIEDOT", LEFT, y, HEADING)
    col1, val1, col2, val2 = LEFT, 1800, 5800, 7300
    rows = [
        ("Sillan nimi", 1, "Suunn. nro", 2),
        ("Tieosa", 3, "Kunta", 4),
        ("Tiepiiri", 5, "Siltalaji", 6),
        ("Toimenpide", 7, "Sillan tyyppi", 8),
    ]
    y += 200
    for left, lv, right, rv in rows:
        c.label(left, col1, y + 30)
        c.field(lv, left, val1, y, LEFT_BOLD if lv == 1 else LEFT_ALIGN)
        c.label(right, col2, y + 30)
        c.field(rv, right, val2, y)
        y += ROW
    c.hrule(1680)
    c.hrule(8020)

    # Dimensions: three columns of caption, value ending at its X, unit.
    y = 8050
    c.label("MITAT", LEFT, y, HEADING)
    cols = [(LEFT, 3000), (3900, 6600), (7500, 10200)]
    rows = [
        [("Jm", 10, "m"), ("Kok. pituus", 11, "m"), ("Kannen pit.", 21, "m")],
        [("Va", 12, "m"), ("Hl", 14, "m"), ("Vinous", 15, "gon")],
        [("Kokonaispinta-ala HlxL", 13, "m2"), ("Pinta-ala A", 22, "m2"), ("Vapaa korkeus", 16, "m")],
        [("Rak. korkeus aukossa", 17, "m"), ("Rak. korkeus tuella", 18, "m"), ("Suun. kuorma", 9, "")],
    ]
    y += 210
    for row in rows:
        for (x, end), (caption, value, unit) in zip(cols, row):
            c.label(caption, x, y + 30)
            if unit:
                c.field(value, caption, end, y, RIGHT_ALIGN)
                c.label(unit, end + 60, y + 40, UNIT)
            else:
                c.field(value, caption, end - 1300, y)
        y += ROW
    c.label("Perustamistapa, maatuet", LEFT, y + 30)
    c.field(19, "Perustamistapa, maatuet", 2550, y)
    c.label("välituet", 5800, y + 30)
    c.field(20, "Perustamistapa, välituet", 6600, y)
    y += ROW

    # Costs: the estimate and the actual costs; money values end at their X, the unit after the value.
    c.hrule(y + 20)
    y += 40
    c.label("KUSTANNUKSET", LEFT, y, HEADING)
    money = [("Koko silta", 3300), ("Per m2", 5100), ("Yhteiskustan.", 6900), ("Päällysrakenne", 8700)]
    for caption, end in money:
        c.label(caption, end - caption_width(caption, CAPTION), y)
    c.label("Indeksi", 8950, y)
    c.label("Vuosi", 9950, y)
    y += 220
    for name, first in (("Arvio", 23), ("Toteuma", 29)):
        c.label(name, LEFT, y + 30)
        for k, (caption, end) in enumerate(money):
            value = first + k
            c.field(value, "%s, %s" % (name, caption.lower()), end, y, RIGHT_BOLD if k == 0 else RIGHT_ALIGN)
        c.field(first + 4, "%s, indeksi" % name, 9600, y, RIGHT_ALIGN)
        c.label("(", 9680, y + 30)
        c.field(first + 5, "%s, indeksin perusvuosi" % name, 9740, y)
        c.label("= 100)", 10330, y + 30)
        y += ROW

    # Materials of the supports: four columns, quantity ending at its X and the class after it.
    c.hrule(y + 20)
    y += 40
    c.label("AINEMENEKIT", LEFT, y, HEADING)
    starts = [2500, 4600, 6700, 8800]
    c.label("Maa- ja päätytuet", starts[0] + 1000, y, HEADING)
    c.label("Välituet", starts[2] + 1500, y, HEADING)
    y += 200
    for x in starts:
        caption = "Perustus" if x in (starts[0], starts[2]) else "Pystyrakenne"
        c.label(caption, x + 300, y)
    y += 200
    qty = 1150
    cls = 1250
    support_rows = [
        ("Betonielem.", "m3 / lk", [(35, 36), (37, 38), (39, 40), (41, 42)]),
        ("Betonia", "m3 / lk", [(43, 44), (45, 46), (47, 48), (49, 50)]),
        ("Betoniterästä", "kg", [(51, None), (52, None), (53, None), (54, None)]),
        ("Lk", "kg/m3", [(56, None), (57, None), (58, None), (59, None)]),
        ("Muottipintoja", "m2", [(60, None), (61, None), (62, None), (63, None)]),
    ]
    frames = ["maatuet perustus", "maatuet pystyrakenne", "välituet perustus", "välituet pystyrakenne"]
    for caption, unit, cells in support_rows:
        c.label(caption, LEFT, y + 30)
        c.label(unit, 1500, y + 40, UNIT)
        for x, frame, (q, k) in zip(starts, frames, cells):
            c.field(q, "%s, %s" % (caption, frame), x + qty, y, RIGHT_ALIGN)
            if k is not None:
                c.field(k, "%s, %s, lujuusluokka" % (caption, frame), x + cls, y)
        if caption == "Lk":
            c.field(55, "Betoniteräksen luokka", 2050, y)
        y += ROW
    c.label("Paaluja", LEFT, y + 30)
    c.label("kpl / m / koko", 1050, y + 40, UNIT)
    for first, x, name in ((64, starts[0], "maatuet"), (67, starts[2], "välituet")):
        c.field(first, "Paaluja, %s, kpl" % name, x + 800, y, RIGHT_ALIGN)
        c.field(first + 1, "Paaluja, %s, pituus" % name, x + 1800, y, RIGHT_ALIGN)
        c.field(first + 2, "Paaluja, %s, koko" % name, x + 2000, y)
    y += ROW

    # Superstructure: two tables of quantity, class and ratio side by side.
    c.hrule(y + 20)
    y += 40
    c.label("PÄÄLLYSRAKENNE", LEFT, y, HEADING)
    halves = [LEFT, 5300]
    for x in halves:
        c.label("Määrä", x + 1900, y)
        c.label("Lk", x + 2650, y)
        c.label("Suhde", x + 3750, y)
    y += 220
    left_rows = [
        ("Betonielem.", "m3", 70, 71, 72, "m3/A"),
        ("Betonia", "m3", 73, 74, 75, "m3/A"),
        ("Betoniterästä", "kg", 76, 77, 78, "kg/m3"),
        ("Jänneterästä", "kg", 79, 80, 81, "kg/m3"),
        ("Rakenneterästä", "kg", 82, 83, 84, "kg/A"),
    ]
    right_rows = [
        ("Maalauspinta-ala", "m2", 85, None, 86, "m2/rak.teräs t"),
        ("Muottipintoja", "m2", 87, None, 88, "m2/m3"),
        ("Liimapuuta", "m3", 89, 90, 91, "m3/A"),
        ("Sahatavaraa", "m3", 92, 93, 94, "m3/A"),
    ]
    for x, rows in zip(halves, (left_rows, right_rows)):
        ry = y
        for caption, unit, q, k, r, ratio_unit in rows:
            c.label(caption, x, ry + 30)
            c.field(q, caption, x + 2300, ry, RIGHT_ALIGN)
            c.label(unit, x + 2340, ry + 40, UNIT)
            if k is not None:
                c.field(k, "%s, luokka" % caption, x + 2650, ry)
            c.field(r, "%s, %s" % (caption, ratio_unit), x + 4300, ry, RIGHT_ALIGN)
            c.label(ratio_unit, x + 4340, ry + 40, UNIT)
            ry += ROW
    y += ROW * len(left_rows)
    if y > 14380:
        sys.exit("property card: the superstructure runs into the logo's band (%d)" % y)

    # Remarks below the logo's band, with room for four lines; nothing beside the logo.
    c.hrule(14380)
    c.hrule(14820)
    c.label("LISÄTIEDOT", LEFT, 14870, HEADING)
    c.field(95, "Lisätiedot", 1700, 14840)
    return c


# ---------------------------------------------------------------------------------------------
# The charge-chamber card. Picture boxes: side view y 3000-6600 over the whole width, the
# cross-section and the name plate side by side at y 6850-10350; the table below them.

CHARGE_COLUMNS = [
    ("Tuki", 900),
    ("(a) Rakennetut panostilat", 3300),
    ("(b) Rakenteelliset panostilat", 5700),
    ("(c) Panoskiinnikkeet", 8000),
    ("Rak.aine", 10000),
]


def charge_card():
    c = Layout("Orivek30Charge.dat", WIDTH, HEIGHT)
    c.rule(0, 0, WIDTH, 0, 2)
    c.rule(0, HEIGHT, WIDTH, HEIGHT, 2)
    c.rule(0, 0, 0, HEIGHT, 2)
    c.rule(WIDTH, 0, WIDTH, HEIGHT, 2)

    c.label("PANOSTILAKORTTI", LEFT, 90, -14)
    c.label("Pvm:", 6900, 60)
    c.field(1, "Tarkastettu pvm", 8300, 40)
    c.label("Päivitys pvm:", 6900, 300)
    c.field(14, "Päivitys pvm", 8300, 280)

    y = 600
    c.hrule(y - 30)
    c.label("TUNNISTETIEDOT", LEFT, y, HEADING)
    y += 200
    col1, val1, col2, val2 = LEFT, 2100, 5800, 7700
    rows = [
        ("Sillan nimi", 3, "Sillan numero", 4),
        ("Tiepiiri", 2, "Kunta", 5),
        ("Tiemestaripiiri", 6, "Vas/oik", 7),
        ("Tien numero ja nimi", 8, "Vesistösilta", 9),
        ("Tie/tieosa/etäisyys", 10, "Sillan tyyppi", 12),
        ("MaxJän/MaxVa", 11, "Jänsum/VAsum", 13),
        ("Jänlkm/valkm", 15, "Panostila päivitys", 17),
    ]
    for left, lv, right, rv in rows:
        c.label(left, col1, y + 30)
        c.field(lv, left, val1, y, LEFT_BOLD if lv == 3 else LEFT_ALIGN)
        c.label(right, col2, y + 30)
        c.field(rv, right, val2, y)
        y += ROW
    if y > 2980:
        sys.exit("charge-chamber card: the identification runs into the side view (%d)" % y)
    c.hrule(2980)
    c.hrule(10370)

    # The table of charge chambers: headings over the columns, rows from the table's top.
    y = 10400
    c.label("TUKI, (A) RAKENNETUT PANOSTILAT, (B) RAKENTEELLISET PANOSTILAT JA (C) PANOSKIINNIKKEET",
            LEFT, y, HEADING)
    y += 220
    for caption, centre in CHARGE_COLUMNS:
        c.label(caption, centre - caption_width(caption, CAPTION) // 2, y)
    y += 220
    c.rule(LEFT, y, RIGHT, y)
    table_top = y + 40

    # Remarks at the foot, with room for six lines below the table's thirteen rows.
    c.hrule(14380)
    c.label("HUOM.", LEFT, 14430, HEADING)
    c.field(16, "Huom.", 1200, 14400)
    return c, (table_top, [centre for _, centre in CHARGE_COLUMNS])


def main():
    global DATA
    if len(sys.argv) > 1:
        DATA = sys.argv[1]
    os.makedirs(DATA, exist_ok=True)
    write("Orivek30Card.dat", property_card().lines_out(97))
    card, table = charge_card()
    write("Orivek30Charge.dat", card.lines_out(17, table))


if __name__ == "__main__":
    main()
