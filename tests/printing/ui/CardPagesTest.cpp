/*
 * Draws both card layouts in the real print font and checks by rectangles that no field leaves the
 * card, enters a picture box or runs into another field. FillSample loads a project with long
 * values, and KeepingSurface records the place and size of each text passed to DrawText while
 * still painting it onto an image. For each kind the print area is computed first, then the card
 * is prepared, then the record is emptied and the page printed. The layout is read again in the
 * test to learn the card's size and how many of the recorded texts are fixed labels.
 */
#include "printing/CardPrinting.h"

#include "platform/Picture.h"
#include "platform/PrinterGeometry.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/ui/QPainterSurface.h"
#include "project/ProjectData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

using namespace printing;
using namespace project;

namespace {

// The QPainter surface that also keeps where each text went, measured in the font it was drawn in.
class KeepingSurface : public QPainterSurface {
public:
    using QPainterSurface::QPainterSurface;
    struct Drawn {
        QString text;
        QRectF rect;
    };
    QVector<Drawn> drawn;

protected:
    // The rectangle is taken before the base class draws, from TextWidth and TextHeight under the
    // font in force at this call. The point passed in becomes its top left corner, so the later
    // checks compare in the surface's own units and not in pixels.
    void DrawText(double x, double y, const QString& text) override {
        drawn.append({text, QRectF(x, y, TextWidth(text), TextHeight(text))});
        QPainterSurface::DrawText(x, y, text);
    }
};

// A project filled as a real one is, with texts as long as real ones get.
void FillSample(ProjectData& p) {
    FormData& b = p.form1;
    b.SetText(Form1Text::SillanNimi, "Kirkkojoen ylikulkusilta");
    b.SetText(Form1Text::Tieosa, "12345/12");
    b.SetText(Form1Text::SuunnNro, "S-1234-5678");
    b.SetText(Form1Text::Jm, "12,5+15,0+12,5");
    b.SetText(Form1Text::KokPituus, "48,25");
    b.SetText(Form1Text::Va, "9,50");
    b.SetText(Form1Text::KannenPit, "46,80");
    b.SetText(Form1Text::Vinous, "100,0");
    b.SetText(Form1Text::Hl, "11,25");
    b.SetComboText(Form1Combo::SillanTyyppi, "Jatkuva teräsbetonilaattasilta");
    b.SetComboText(Form1Combo::SuunKuorma, "LM1 (EN 1991-2)");
    b.SetComboText(Form1Combo::Tiepiiri, "Keski-Suomen tiepiiri (08)");
    b.SetComboText(Form1Combo::Kunta, "Jyväskylän maalaiskunta");
    b.SetComboText(Form1Combo::KustannusIndeksi, "128,3");
    b.SetComboText(Form1Combo::IndeksinPerusvuosi, "2005");
    b.SetComboText(Form1Combo::Rahayksikko, "€");
    b.SetComboText(Form1Combo::LaatiSuunnittelija, "Matti Meikäläinen");
    b.SetComboText(Form1Combo::PvmTarkastiSuunnittelija, "30.12.2006");
    FormData& c = p.form3;
    // Only texts still empty are filled, so what a new project already holds stays. The number
    // grows with the index, which makes the values distinct in a failure message: index 0 gives
    // 1000,25 and index 10 gives 1370,25.
    for (int i = 0; i < c.TextCount(); ++i)
        if (c.Text(i).isEmpty())
            c.SetText(i, QStringLiteral("%1,25").arg(1000 + i * 37));
    // Every combo first gets the same short code, and the four calls below replace it where real
    // values are words. Run after them, this loop would overwrite the long texts that put the
    // field widths to the test.
    for (int i = 0; i < c.ComboCount(); ++i)
        c.SetComboText(i, QStringLiteral("K45-2"));
    c.SetComboText(Form3Combo::Siltalaji, "Ylikulkusilta");
    c.SetComboText(Form3Combo::Toimenpide, "Uusi silta");
    c.SetComboText(Form3Combo::PerustamistapaMaatuet, "Teräsbetonipaalut (lyöntipaalut)");
    c.SetComboText(Form3Combo::PerustamistapaValituet, "Kallionvarainen (K)");
    c.SetText(Form3Text::ToteumaKokoSilta, "1234567");
    c.SetText(Form3Text::Lisatiedot, "Kansi valetaan kahdessa osassa.\r\nLiikuntasaumat molemmissa "
                                     "päissä.\r\nPäällyste 2 × 40 mm.\r\nReunapalkit uusitaan.");
    // A wide logo, and bitmaps for the other pictures.
    platform::Picture logo;
    // An ASSERT macro returns from the function it stands in, which therefore must return void. If
    // the logo cannot be loaded, the rest of the filling is skipped and the test counts as failed.
    ASSERT_TRUE(platform::LoadPictureFile(testsupport::BinFolder() + "/Orivek2006-logo.wmf", logo));
    b.SetImage(Form1Image::OminaisLogo, logo);
    QImage bitmap(400, 100, QImage::Format_RGB32);
    bitmap.fill(Qt::lightGray);
    QByteArray png;
    // The buffer writes into png, so after save the array holds the encoded picture, and the three
    // images below are built from those same bytes.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "PNG");
    for (const int k :
         {Form1Image::OminaisSivukuva, Form1Image::OminaisPoikkileikkaus, Form1Image::PanostilaMerkkikilpi})
        b.SetImage(k, platform::Picture{platform::PictureBitmap, png});
    FormData& k = p.form4;
    k.SetText(Form4Text::SillanNumero, "KeS-1234");
    k.SetText(Form4Text::TienNumeroJaNimi, "637 Kirkkotie");
    k.SetText(Form4Text::TieTieosaEtaisyys, "637/12/1250");
    k.SetText(Form4Text::JansumVasum, "40,0/38,5");
    k.SetText(Form4Text::MaxJanMaxVa, "15,0/14,2");
    k.SetText(Form4Text::JanlkmValkm, "3/3");
    k.SetText(Form4Text::Huom, "Panostilat tarkastettu 2006.\r\nKansilevyssä ei panostiloja.");
    for (int i = 0; i < k.ComboCount(); ++i)
        k.SetComboText(i, QStringLiteral("Jyväskylä"));
    lists::ListView* list = k.List(Form4List::Panostilat);
    list->SetColumns({{"Tuki", 0},
                      {"(a) Rakennetut panostilat", 0},
                      {"(b) Rakenteelliset panostilat", 0},
                      {"(c) Panoskiinnikkeet", 0},
                      {"Rak.aine", 0},
                      {"Rivi", 0}});
    list->AppendRow({"MT 1", "2 kpl, 200 × 200", "Putki Ø 100", "Ei ole", "Betoni", "1"});
    list->AppendRow({"T 2", "4 kpl, 300 × 300", "", "Koukut", "Teräs", "2"});
    list->AppendRow({"MT 3", "", "", "", "Betoni", "3"});
}

} // namespace

// Both shipped cards on A4 at 120 dpi in the print font: every field with a value of real length sits
// inside the card, out of the picture boxes and clear of the other fields.
TEST(CardPages, ShippedCardsDrawnWithRealFontsKeepFieldsApart) {
    PrintSettings settings;
    settings.PrinterFont = QStringLiteral("Liberation Sans");
    settings.AppPath = testsupport::BinFolder() + QLatin1Char('/');
    const platform::PrinterGeometry sheet = platform::PdfA4Geometry(120);
    for (const CardKind kind : {CardKind::Property, CardKind::Charge}) {
        ProjectData project;
        FillSample(project);
        // A4 at 120 dots an inch: 8.27 × 120 gives 992 pixels and 11.69 × 120 gives 1403. The
        // surface and the sheet are given the same resolution.
        QImage image(992, 1403, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        KeepingSurface surface(painter, 120, 120, false);
        PageTable table;
        PrintContext context(surface, settings, sheet, table);
        // PrintArea writes the page geometry into the context, and CardGeometryFor reads it
        // further down, so it must succeed before a card is placed.
        ASSERT_TRUE(PrintArea(sheet, settings, context.geometry));
        CardPages cards(context, project);
        const int documentKind = kind == CardKind::Property ? 4 : 5;
        ASSERT_TRUE(cards.PrepareCard(documentKind));
        // Whatever was drawn during preparation is dropped, so that index 0 of the record is the
        // first text of the page itself. The label count used below as an offset depends on this.
        surface.drawn.clear();
        ASSERT_TRUE(cards.PrintCardPage(surface, documentKind));
        surface.EndDoc();

        CardLayoutFile layout;
        QString error;
        ASSERT_TRUE(ReadCardLayout(CardPages::LayoutPath(settings.AppPath, kind), kind, layout, error));
        // OffX and OffY tell where the card's corner lies on the page; layout coordinates become
        // page coordinates by adding them.
        const CardGeometry g = CardGeometryFor(context.geometry, layout.width, layout.height);
        const int labels = int(layout.labels.size());
        // The fields drawn after the fixed texts, less the charge-chamber table's cells.
        QVector<KeepingSurface::Drawn> fields = surface.drawn.mid(labels);
        // The table's cells are taken to be the last texts drawn. The sample rows have 5, 4 and 2
        // filled cells in their first five columns, 11 in all, so a cell filled or emptied there
        // changes this number.
        if (kind == CardKind::Charge)
            fields.resize(fields.size() - 11);
        // The count guards the loops below, which would pass on an empty list without checking
        // anything. A property card needs at least 98 fields and a charge card at least 18.
        EXPECT_GT(fields.size(), kind == CardKind::Property ? 97 : 17);
        const QRectF card(g.OffX, g.OffY, layout.width, layout.height);
        QVector<QRectF> boxes;
        // Picture boxes are given from the card's own corner and moved by its offset when
        // compared. A width of 1e6 covers the whole line, so the first property box forbids fields
        // between heights 1700 and 4700.
        if (kind == CardKind::Property)
            boxes = {QRectF(0, 1700, 1e6, 3000), QRectF(0, 4900, 1e6, 3100), QRectF(6000, 14400, 6000, 400)};
        else
            boxes = {QRectF(0, 3000, 1e6, 3600), QRectF(0, 6850, 1e6, 3500)};
        for (int a = 0; a < fields.size(); ++a) {
            const QRectF r = fields[a].rect;
            const std::string name =
                CardLayoutFileName(kind).toStdString() + " \"" + fields[a].text.toStdString() + "\"";
            EXPECT_TRUE(card.contains(r)) << name;
            // The text's lower edge is raised by 40 first, so its line height may reach that far
            // into a box. A text ending at 1740 is cut to 1700 and merely touches a box starting
            // there, which intersects does not count.
            for (const QRectF& box : boxes)
                EXPECT_FALSE(box.translated(g.OffX, g.OffY).intersects(r.adjusted(0, 0, 0, -40))) << name;
            // Starting at a + 1 compares each pair once and no field with itself. Half a unit off
            // either side forgives rounding where two fields meet, and 40 off the bottom forgives
            // lines set closer than their measured height.
            for (int b = a + 1; b < fields.size(); ++b)
                EXPECT_FALSE(
                    r.adjusted(0.5, 0, -0.5, -40).intersects(fields[b].rect.adjusted(0.5, 0, -0.5, -40)))
                    << name << " and \"" << fields[b].text.toStdString() << "\"";
        }
    }
}
