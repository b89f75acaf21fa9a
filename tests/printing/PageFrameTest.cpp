/*
 * Draws front pages, headers and footers onto a recording surface, then compares the recorded
 * texts, lines and pictures with positions worked out in twips. The fixture's constructor fills
 * form 1; a test then sets a page table entry where one is needed, calls a drawing function and
 * reads the result through X, Y, FindText or OpsOf. The surface keeps collecting over several
 * calls, so tests clear it between scenes. The choice of the parties and of the author line is
 * checked straight from the form, without drawing.
 */
#include "PrinterFixture.h"

#include "printing/DocumentKind.h"
#include "printing/PageFrame.h"
#include "support/MetafileBuilder.h"

#include <gtest/gtest.h>

using namespace printing;
using printingtest::FindText;
using printingtest::OpsOf;

namespace {

using Kind = RecordedOp::Kind;

class PageFrameTest : public printingtest::PrinterFixture {
protected:
    explicit PageFrameTest(bool landscape = false) : PrinterFixture(landscape) {
        using namespace project;
        FormData& f = project.form1;
        f.SetText(Form1Text::SillanNimi, QStringLiteral("Kivisilta"));
        f.SetText(Form1Text::Tieosa, QStringLiteral("12/3"));
        f.SetComboText(Form1Combo::Kunta, QStringLiteral("Oulu"));
        f.SetComboText(Form1Combo::Tiepiiri, QStringLiteral("Oulun tiepiiri"));
        f.SetText(Form1Text::SuunnNro, QStringLiteral("S-123"));
        f.SetComboText(Form1Combo::SillanTyyppi, QStringLiteral("Teräsbetoninen laattasilta"));
        f.SetComboText(Form1Combo::LaatiSuunnittelija, QStringLiteral("Matti Meikäläinen"));
        f.SetComboText(Form1Combo::PvmLaatiSuunnittelija, QStringLiteral("1.2.2026"));
        f.SetComboText(Form1Combo::TarkastiSuunnittelija, QStringLiteral("Teppo Tarkastaja"));
        f.SetComboText(Form1Combo::PvmTarkastiSuunnittelija, QStringLiteral("2.2.2026"));
        // The designer's text has two lines and the contractor's five, one more than the four a
        // front page shows, so that the cut can be tested.
        f.SetText(Form1Text::YritysSuunnittelija, QStringLiteral("Suunnittelu Oy\r\nKatu 1"));
        f.SetText(Form1Text::YritysUrakoitsija, QStringLiteral("Rakennus Oy\r\nTie 2\r\n3\r\n4\r\n5"));
        f.SetText(Form1Text::Tilaaja, QStringLiteral("Tiehallinto"));
    }

    // The page table entry has to be set before drawing, because the page text, here "Sivu 1 (3)",
    // is made from it.
    void Front(int kind, const QString& title = QStringLiteral("Sillan määräluettelo")) {
        SetPage(1, kind, 0, 0, 1, 3);
        PrintFrontPage(context, printer, 1, title, project);
    }
    // A text that was not drawn fails the test here under its own name; the -1 lets the caller's
    // comparison go on without dereferencing an empty result.
    double Y(const QString& text) {
        const auto op = FindText(printer, text);
        EXPECT_TRUE(op) << text.toStdString();
        return op ? op->y : -1;
    }
    double X(const QString& text) {
        const auto op = FindText(printer, text);
        EXPECT_TRUE(op) << text.toStdString();
        return op ? op->x : -1;
    }
};

class LandscapeFrameTest : public PageFrameTest {
protected:
    LandscapeFrameTest() : PageFrameTest(true) {}
};

} // namespace

// The heights are built from the 264-twip line: 2300 to 2564 is one line, 3171 to 3699 is two, and
// the 330 further down is 1.25 × 264.
TEST_F(PageFrameTest, FrontPagePositions) {
    Front(DocumentKind::Maaraluettelo);
    EXPECT_EQ(Y("Oulun tiepiiri"), 2300);
    EXPECT_EQ(Y("Kivisilta"), 2564);
    EXPECT_EQ(FindText(printer, "Kivisilta")->font.size, 16);
    EXPECT_TRUE(FindText(printer, "Kivisilta")->font.bold);
    EXPECT_EQ(Y("12/3/Oulu"), 2907);
    EXPECT_EQ(Y("Suunnitelman numero   S-123"), 3171);
    EXPECT_EQ(Y("Sillan määräluettelo"), 3699);
    // Type line: after the title line and one more 1.25 line.
    EXPECT_EQ(Y("Teräsbetoninen laattasilta"), 3699 + 330 + 330);
    EXPECT_EQ(X("Teräsbetoninen laattasilta"), 2200);
    EXPECT_EQ(X("Jännemitta (m)"), 2200);
    EXPECT_TRUE(FindText(printer, "Vinous (gon)"));
    EXPECT_FALSE(FindText(printer, "Kulkukorkeus (m)"));
    // The page text and date at the top right, the footer; no project line, author line nor top rule.
    EXPECT_EQ(Y("Sivu 1 (3)"), 800);
    EXPECT_EQ(Y("Tulostettu: 5.3.2026"), 980);
    EXPECT_FALSE(FindText(printer, "Laati: Matti Meikäläinen 1.2.2026"));
    // The single line is the footer's rule. The print area ends at 800 + 15238 = 16038 and the
    // rule lies 360 above that, with the footer text 96 below the rule.
    const auto lines = OpsOf(printer, Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].y, 15678);
    EXPECT_EQ(X("ORIVEK 2006"), 1400);
    EXPECT_EQ(Y("ORIVEK 2006"), 15774);
    // The designer's parties: one company, the author's date, the names centred under the lines.
    EXPECT_TRUE(FindText(printer, "Suunnittelutoimisto"));
    EXPECT_FALSE(FindText(printer, "Tilaaja"));
    EXPECT_EQ(Y("SUUNNITTELIJA"), Y("Suunnittelutoimisto") + 6 * 264);
    EXPECT_EQ(X("TILAAJA"), 1400 + 4400);
    EXPECT_TRUE(FindText(printer, "Laati: 1.2.2026"));
    // The name's centre is at 1400 + 1550 = 2950. Its 17 characters of 110 twips take 1870, and
    // half of that, 935, puts its start at 2015.
    EXPECT_EQ(X("Matti Meikäläinen"), 1400 + 1550 - 17 * 110 / 2);
    EXPECT_TRUE(FindText(printer, "Tarkasti: 2.2.2026"));
    EXPECT_FALSE(FindText(printer, "Geotekninen tarkastus"));
}

// The print date reads the Finnish way under any locale the program runs in.
TEST_F(PageFrameTest, PrintDateIsFinnishWhateverTheLocale) {
    // The default locale belongs to the whole process, so it is put back at the end. The check in
    // the loop is an EXPECT, which lets a failing test still reach that line.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        settings.Today = [] { return QDate(2026, 12, 19); };
        EXPECT_EQ(PrintedDateText(settings), "Tulostettu: 19.12.2026") << locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

TEST_F(PageFrameTest, HeaderOfLaterPages) {
    SetPage(3, DocumentKind::Maaraluettelo, 1, 10, 3, 12);
    PrintTopHeader(context, printer, 3, QStringLiteral("Sillan määräluettelo"), project.form1);
    // 9 points: 90 twips a character, 180 a line.
    EXPECT_EQ(X("Sivu 3 (12)"), 10116);
    EXPECT_EQ(Y("Sivu 3 (12)"), 800);
    // The date ends at the right edge of the print area, 1400 + 9706 = 11106. The page text does
    // too: its 11 characters take 990 twips and so start at 10116.
    EXPECT_EQ(X("Tulostettu: 5.3.2026"), 11106 - 20 * 90);
    EXPECT_EQ(Y("Tulostettu: 5.3.2026"), 980);
    EXPECT_EQ(Y("Kivisilta  12/3/Oulu"), 800);
    EXPECT_EQ(Y("Laati: Matti Meikäläinen 1.2.2026"), 980);
    // The title between the project line and the date.
    EXPECT_EQ(X("Sillan määräluettelo"), 1400 + 20 * 90 + 250);
    const auto lines = OpsOf(printer, Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].y, 1360);
    EXPECT_EQ(lines[0].x, 1400);
    EXPECT_EQ(lines[0].x2, 11106);
    EXPECT_EQ(lines[0].drawWidth, 8); // 1200 dpi
}

TEST_F(PageFrameTest, HeaderTitleIsCutToTwoLinesAndFitsBeforeTheWholeDateText) {
    // Room for the title: from 1400 + 20 × 90 + 250 = 3450 to 11106 − 250 − 1800 = 9056, 5606 twips.
    SetPage(2, DocumentKind::Maaraluettelo, 1, 1, 2, 2);
    const QString word = QString(25, QLatin1Char('x'));                // 2250 twips
    // Two words with their space are 51 × 90 = 4590 twips and fit into 5606; three would be 77 ×
    // 90 = 6930. The third line must be dropped.
    const QString title = QStringList(6, word).join(QLatin1Char(' ')); // two words a line, three lines
    PrintTopHeader(context, printer, 2, title, project.form1);
    // Each wrapped line is recorded as an operation of its own, so counting the texts that begin
    // with the word counts the lines.
    int titleLines = 0;
    for (const RecordedOp& op : OpsOf(printer, Kind::Text))
        if (op.text.startsWith(word)) {
            EXPECT_EQ(op.x, 3450);
            EXPECT_EQ(op.text, word + QLatin1Char(' ') + word);
            ++titleLines;
        }
    EXPECT_EQ(titleLines, 2);

    // An empty road and municipality: the header's project line keeps its separators.
    printer.ClearOps();
    project.form1.SetText(project::Form1Text::Tieosa, QString());
    project.form1.SetComboText(project::Form1Combo::Kunta, QString());
    PrintTopHeader(context, printer, 2, QStringLiteral("T"), project.form1);
    EXPECT_TRUE(FindText(printer, "Kivisilta  /"));
    printer.ClearOps();
    Front(DocumentKind::Maaraluettelo);
    // The front page treats the same empty values differently: no lone separator is drawn, yet the
    // plan number stays at 3171, so the empty line keeps its space.
    EXPECT_FALSE(FindText(printer, "/"));
    EXPECT_EQ(Y("Suunnitelman numero   S-123"), 3171);
}

TEST_F(PageFrameTest, FooterKinds) {
    PrintBottomHeader(context, printer, 1);
    EXPECT_EQ(Y(LegendLine1), 15774);
    EXPECT_EQ(Y(LegendLine2), 15774 + 180);
    EXPECT_EQ(X(ProductLine), 11106 - 11 * 90);
    EXPECT_EQ(Y(ProductLine), 15774);
    printer.ClearOps();
    PrintBottomHeader(context, printer, 2);
    EXPECT_TRUE(printer.Texts().isEmpty());
    EXPECT_EQ(OpsOf(printer, Kind::Line).size(), 1u);
    // The preview's pen is one pixel.
    RecordingSurface preview(false);
    PrintBottomHeader(context, preview, 0);
    EXPECT_EQ(OpsOf(preview, Kind::Line)[0].drawWidth, 1);
}

// For kind 7 the parties follow the mode: 1 gives the designer, 2 the contractor with the
// designer, and 3 lets the contractor's fields on the form decide.
TEST_F(PageFrameTest, PartyVariantsAndAuthorLines) {
    using namespace project;
    FormData& f = project.form1;
    struct Case {
        int kind;
        int mode;
        FrontPageParties variant;
    };
    const Case cases[] = {
        {0, 2, FrontPageParties::Designer},
        {6, 3, FrontPageParties::Designer},
        {7, 1, FrontPageParties::Designer},
        {7, 2, FrontPageParties::ContractorWithDesigner},
        {7, 3, FrontPageParties::Designer}, // the contractor's four fields blank
        {8, 1, FrontPageParties::ContractorWithClient},
        {12, 3, FrontPageParties::ContractorWithClient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.mode);
        EXPECT_EQ(ChooseFrontPageParties(c.kind, c.mode, f), c.variant);
    }
    // One filled date names the contractor as the party; the header names the contractor's author only
    // when "Laati" itself is filled.
    f.SetComboText(Form1Combo::PvmTarkastiUrakoitsija, QStringLiteral(" x"));
    EXPECT_EQ(ChooseFrontPageParties(7, 3, f), FrontPageParties::ContractorWithDesigner);
    // The date set above changes the parties but not the author line, which falls back on the
    // designer while the contractor's author name is empty.
    EXPECT_EQ(HeaderAuthorLine(7, f), "Laati: Matti Meikäläinen 1.2.2026");
    f.SetComboText(Form1Combo::LaatiUrakoitsija, QStringLiteral("Urho"));
    f.SetComboText(Form1Combo::PvmLaatiUrakoitsija, QStringLiteral("3.3.2026"));
    EXPECT_EQ(HeaderAuthorLine(7, f), "Laati: Urho 3.3.2026");
    // Kind -1 takes the contractor's author as kind 7 does, whereas kind 3 keeps the designer's
    // even with the contractor's fields filled.
    EXPECT_EQ(HeaderAuthorLine(-1, f), "Laati: Urho 3.3.2026");
    EXPECT_EQ(HeaderAuthorLine(3, f), "Laati: Matti Meikäläinen 1.2.2026");
}

// Contractor and client start from the same label line. The contractor's fourth line, "4", lands
// four lines under the label and the fifth is dropped. The signature headings stay level, six
// lines down, although the client has a single line.
TEST_F(PageFrameTest, ContractorPartiesShowFourCompanyLinesSideBySide) {
    Front(DocumentKind::UrakanLaatusuunnitelma, QStringLiteral("Urakan laatusuunnitelma"));
    const double label = Y("Urakoitsija");
    EXPECT_EQ(Y("Tilaaja"), label);
    EXPECT_EQ(X("Tilaaja"), 5800);
    EXPECT_EQ(Y("Rakennus Oy"), label + 264);
    EXPECT_EQ(Y("Tiehallinto"), label + 264);
    EXPECT_EQ(Y("4"), label + 4 * 264);
    EXPECT_FALSE(FindText(printer, "5"));
    EXPECT_EQ(Y("URAKOITSIJA"), label + 6 * 264);
    EXPECT_EQ(Y("TILAAJA"), label + 6 * 264);
}

TEST_F(PageFrameTest, QualityDocumentFrontPages) {
    project.form3.SetText(project::Form3Text::VapaaKorkeus, QStringLiteral("4,6"));
    Front(DocumentKind::SillanLaaturaportti, QStringLiteral("Sillan laaturaportti"));
    EXPECT_EQ(X("4,6"), 1400 + 3900);
    EXPECT_EQ(Y("4,6"), Y("Kulkukorkeus (m)"));
    EXPECT_TRUE(FindText(printer, "Kohtisuora vapaa-aukko (m)"));
    EXPECT_TRUE(FindText(printer, "Alikulkukorkeus (m)"));
    EXPECT_FALSE(FindText(printer, "Vinous (gon)"));
    EXPECT_FALSE(FindText(printer, "Kokonaispituus (m)"));
    EXPECT_FALSE(FindText(printer, "Geotekninen tarkastus"));

    // The geotechnical box stands on the line where the checker's name left the cursor.
    printer.ClearOps();
    Front(DocumentKind::SiltakohtaisetLaatuvaatimukset);
    const double checker = Y("Teppo Tarkastaja");
    EXPECT_EQ(Y("Geotekninen tarkastus"), checker + 220);
    EXPECT_EQ(X("Geotekninen tarkastus"), 5800);
    double lastSignature = 0;
    for (const RecordedOp& op : OpsOf(printer, Kind::Text))
        if (op.text == SignatureLine)
            lastSignature = op.y;
    EXPECT_EQ(lastSignature, checker + 264 + RoundTwips(1.6 * 264));
}

TEST_F(PageFrameTest, PartNumberingAndWrappedTitle) {
    // The list stores the code before the name, but the front page prints the name first, as in
    // "Maatuki  1".
    lists::ListView& parts = *project.form1.List(project::Form1List::Osanumerointi);
    parts.SetColumns({{QStringLiteral("Koodi"), 1000}, {QStringLiteral("Osa"), 1000}, {"Rivi", 0}});
    parts.AppendRow({QStringLiteral("1"), QStringLiteral("Maatuki"), QStringLiteral("00001")});
    const QString longTitle = QStringList(12, QStringLiteral("Otsikkosana")).join(QLatin1Char(' '));
    Front(DocumentKind::Maaraluettelo, longTitle);
    // 16 points: 160 twips a character; 12 words of 11 letters at 9706 twips make lines of five.
    int titleLines = 0;
    for (const RecordedOp& op : OpsOf(printer, Kind::Text))
        if (op.text.startsWith(QStringLiteral("Otsikkosana")))
            ++titleLines;
    // Five words with spaces are 59 × 160 = 9440 twips and six would be 11360, so the lines hold
    // 5, 5 and 2 words. Unlike the header, the front page does not stop at two title lines.
    EXPECT_EQ(titleLines, 3);
    const double heading = Y("Rakenneosien numerointi");
    EXPECT_EQ(Y("Maatuki  1"), heading + 264);
}

TEST_F(PageFrameTest, LogoKeepsItsShapeAndBadBytesAreReportedOnce) {
    // As large as fits the 5000 x 1000 box at the print area's corner, in the picture's own proportions.
    struct Case {
        int width, height;
        double drawnWidth, drawnHeight;
    };
    // Both sides are scaled by the smaller of 5000 / width and 1000 / height: 1000 x 2000 is
    // halved because of its height, 20000 x 1000 is divided by four because of its width.
    for (const Case c :
         {Case{1480, 1000, 1480, 1000}, Case{1000, 2000, 500, 1000}, Case{20000, 1000, 5000, 250}}) {
        settings.Logo = {platform::PictureMetafile,
                         testsupport::WmfBuilder(QRect(0, 0, c.width, c.height), 1440).Finish()};
        printer.ClearOps();
        Front(DocumentKind::Maaraluettelo);
        const auto pictures = OpsOf(printer, Kind::Picture);
        // A picture operation keeps its drawn width and height in x2 and y2, not a second corner.
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].x, 1400);
        EXPECT_EQ(pictures[0].y, 800);
        EXPECT_DOUBLE_EQ(pictures[0].x2, c.drawnWidth) << c.width << " x " << c.height;
        EXPECT_DOUBLE_EQ(pictures[0].y2, c.drawnHeight) << c.width << " x " << c.height;
    }

    // Two front pages are drawn from the same bad bytes and one message is queued, so the failure
    // has to be remembered from one call to the next.
    settings.Logo = platform::Picture{platform::PictureMetafile, QByteArray("not a picture")};
    printer.ClearOps();
    Front(DocumentKind::Maaraluettelo);
    Front(DocumentKind::Kustannusarvio);
    EXPECT_TRUE(OpsOf(printer, Kind::Picture).empty());
    ASSERT_EQ(printer.PendingMessages().size(), 1);
    EXPECT_EQ(printer.PendingMessages()[0].text, "Virheellinen kuvatiedosto.");
    // The rest of the page is drawn.
    EXPECT_TRUE(FindText(printer, "Kivisilta"));

    settings.PrintLogo = false;
    printer.ClearOps();
    settings.Logo.type = platform::PictureBitmap;
    Front(DocumentKind::Maaraluettelo);
    EXPECT_TRUE(OpsOf(printer, Kind::Picture).empty());
}

TEST_F(LandscapeFrameTest, PartiesStandBesideTheBridgeData) {
    Front(DocumentKind::Maaraluettelo);
    const double typeLine = Y("Teräsbetoninen laattasilta");
    EXPECT_EQ(X("Teräsbetoninen laattasilta"), 1400);
    EXPECT_EQ(X("Jännemitta (m)"), 1400);
    EXPECT_EQ(X(""), 1400 + 2900); // the empty span value
    // The parties move right by 45 % of the print width: 0.45 × 14638 = 6587.1, rounded to 6587.
    // The left party starts at 7987 and the right one at 12387.
    const int shift = RoundTwips(0.45 * 14638);
    EXPECT_EQ(Y("Suunnittelutoimisto"), typeLine + 3 * 264);
    EXPECT_EQ(X("Suunnittelutoimisto"), 1400 + shift);
    EXPECT_EQ(X("TILAAJA"), RoundTwips(1400 + 4400 + 0.45 * 14638));
}
