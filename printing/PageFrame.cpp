/*
 * Draws what frames the printed pages: the header, the rule and text line at the bottom, and the
 * whole front page. The page's kind, number and page count come from the context's page table, the
 * texts from the project's forms. The front page draws header and footer first, then works down
 * the sheet with one running height; the kind, and for kind 7 also the program mode or the
 * filled-in fields, settles which parties it names. The font stays set on the surface between
 * steps, so a step that needs another one has to set it before it measures or prints.
 */
#include "printing/PageFrame.h"

#include "lists/ListView.h"
#include "lists/TextHelpers.h"
#include "printing/DocumentKind.h"
#include "printing/LineTexts.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"
#include "printing/SurfacePicture.h"
#include "printing/WordWrap.h"
#include "project/NewProjectSetup.h"
#include "project/ProjectData.h"

#include <QStringList>

#include <vector>

namespace printing {

namespace {

using namespace project;

// The fields of one party variant.
struct PartyFields {
    // FieldsOf fills these members by position, so their order has to match its lists. The numbers
    // index fields of form 1, text fields for the companies and combo fields for people and dates;
    // -1 means there is none.
    QString leftLabel;
    QString leftRole;
    QString rightLabel; // empty: no right party
    int leftCompany = -1;
    int rightCompany = -1;
    int author = -1;
    int authorDate = -1;
    int checker = -1;
    int checkerDate = -1;
};

PartyFields FieldsOf(FrontPageParties variant) {
    switch (variant) {
    case FrontPageParties::Designer:
        // With no right party the label is empty and rightCompany is -1, so a caller has to test
        // the label before it reads the company field.
        return {QStringLiteral("Suunnittelutoimisto"),
                QStringLiteral("SUUNNITTELIJA"),
                QString(),
                Form1Text::YritysSuunnittelija,
                -1,
                Form1Combo::LaatiSuunnittelija,
                Form1Combo::PvmLaatiSuunnittelija,
                Form1Combo::TarkastiSuunnittelija,
                Form1Combo::PvmTarkastiSuunnittelija};
    case FrontPageParties::ContractorWithDesigner:
        return {QStringLiteral("Urakoitsija"),         QStringLiteral("URAKOITSIJA"),
                QStringLiteral("Suunnittelutoimisto"), Form1Text::YritysUrakoitsija,
                Form1Text::YritysSuunnittelija,        Form1Combo::LaatiUrakoitsija,
                Form1Combo::PvmLaatiUrakoitsija,       Form1Combo::TarkastiUrakoitsija,
                Form1Combo::PvmTarkastiUrakoitsija};
    case FrontPageParties::ContractorWithClient:
        // Leaves the switch for the return below it, which also covers a value outside the three
        // cases.
        break;
    }
    return {QStringLiteral("Urakoitsija"),
            QStringLiteral("URAKOITSIJA"),
            QStringLiteral("Tilaaja"),
            Form1Text::YritysUrakoitsija,
            Form1Text::Tilaaja,
            Form1Combo::LaatiUrakoitsija,
            Form1Combo::PvmLaatiUrakoitsija,
            Form1Combo::TarkastiUrakoitsija,
            Form1Combo::PvmTarkastiUrakoitsija};
}

// Line n (from 1) of a multi-line field; a field typed in a window may end its lines with LF alone.
QString FieldLine(const QString& text, int n) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    return n >= 1 && n <= lines.size() ? lines.at(n - 1) : QString();
}

void SetFont(Surface& target, const QString& name, double size, bool bold, bool italic = false) {
    target.SetFont(SurfaceFont{name, size, bold, italic});
}

void PrintAt(Surface& target, double x, double y, const QString& text) {
    target.MoveTo(x, y);
    target.Print(text);
}

// The pen of rules: the printer's width of a 10-twip line, one pixel elsewhere.
void UseRulePen(const PrintContext& context, Surface& target) {
    target.SetDrawWidth(target.IsPrinter() ? PrinterDrawWidth(context.printerGeometry) : 1);
}

} // namespace

// Kinds 0 to 6 name the designer and kinds 8 to 12 and -1 the contractor with the client. Kind 7
// follows program mode 1 or 2; in any other mode it depends on what is filled in.
FrontPageParties ChooseFrontPageParties(int kind, int programMode, const FormData& form1) {
    if (kind >= 0 && kind <= 6)
        return FrontPageParties::Designer;
    if (kind == DocumentKind::LaatuvaatimuksetKaikki) {
        if (programMode == 1)
            return FrontPageParties::Designer;
        if (programMode == 2)
            return FrontPageParties::ContractorWithDesigner;
        // The four fields are joined so that one of them, even a date alone, is enough to name the
        // contractor.
        const QString contractor = form1.ComboText(Form1Combo::LaatiUrakoitsija) +
                                   form1.ComboText(Form1Combo::PvmLaatiUrakoitsija) +
                                   form1.ComboText(Form1Combo::TarkastiUrakoitsija) +
                                   form1.ComboText(Form1Combo::PvmTarkastiUrakoitsija);
        return lists::BlankString(contractor) ? FrontPageParties::Designer
                                              : FrontPageParties::ContractorWithDesigner;
    }
    return FrontPageParties::ContractorWithClient;
}

// Follows the same split of kinds as the front page parties, but kind 7 goes by the contractor's
// author name alone: the program mode and the other fields play no part.
QString HeaderAuthorLine(int kind, const FormData& form1) {
    const auto line = [&form1](int author, int date) {
        return QStringLiteral("Laati: ") + form1.ComboText(author) + QLatin1Char(' ') + form1.ComboText(date);
    };
    const QString designer = line(Form1Combo::LaatiSuunnittelija, Form1Combo::PvmLaatiSuunnittelija);
    const QString contractor = line(Form1Combo::LaatiUrakoitsija, Form1Combo::PvmLaatiUrakoitsija);
    if (kind >= 0 && kind <= 6)
        return designer;
    if (kind == DocumentKind::LaatuvaatimuksetKaikki)
        return lists::BlankString(form1.ComboText(Form1Combo::LaatiUrakoitsija)) ? designer : contractor;
    return contractor;
}

QString PrintedDateText(const PrintSettings& settings) {
    // A Today function in the settings replaces the system date, which gives printouts with a
    // chosen date.
    const QDate today = settings.Today ? settings.Today() : QDate::currentDate();
    return QStringLiteral("Tulostettu: ") + project::DateText(today);
}

void PrintTopHeader(PrintContext& context, Surface& target, int page, const QString& header,
                    const FormData& form1) {
    const PageGeometry& g = context.geometry;
    const PageTableEntry entry = context.table.At(page);
    const QString& fontName = context.settings.PrinterFont;
    const double right = g.PrintRight();

    // Has to come before the widths below, because TextWidth measures in the font that is set.
    SetFont(target, fontName, 9, false, false);
    const QString authorLine = HeaderAuthorLine(entry.PageDocument, form1);

    const QString pageText =
        QStringLiteral("Sivu %1 (%2)").arg(entry.PageNumber).arg(entry.PageDocumentPages);
    PrintAt(target, right - target.TextWidth(pageText), g.PrintTop, pageText);
    const QString dateText = PrintedDateText(context.settings);
    // Only x is set, so the date goes on the line where printing the page number left the cursor.
    target.SetCurrentX(right - target.TextWidth(dateText));
    target.Print(dateText);
    // A front page gets just the page number and date; it prints the bridge's name and its title
    // itself.
    if (entry.PageNumber < 2)
        return;

    QString projectLine = form1.Text(Form1Text::SillanNimi) + QStringLiteral("  ") +
                          form1.Text(Form1Text::Tieosa) + QLatin1Char('/') +
                          form1.ComboText(Form1Combo::Kunta);
    // Breaks the line at 60 % of the print width and keeps the first part, so a long bridge name
    // can't take the whole header. The title's room is measured from the shortened line, so this
    // must come before xt.
    InsertLineFeeds(context.printer, fontName, projectLine, 9, RoundTwips(0.6 * g.PrintWidth));
    projectLine = lists::ParseString(projectLine, 1, lists::CrLf);
    PrintAt(target, g.PrintLeft, g.PrintTop, projectLine);
    target.SetCurrentX(g.PrintLeft);
    target.Print(authorLine);

    // The title stands between the project line and the date, 250 twips clear of both. It gets two
    // lines at most; what InsertLineFeeds breaks onto a third is not printed.
    const int xt = RoundTwips(g.PrintLeft + target.TextWidth(projectLine) + 250.0);
    const int xe = RoundTwips(right - 250.0 - target.TextWidth(dateText));
    QString title = header;
    InsertLineFeeds(context.printer, fontName, title, 9, xe - xt);
    PrintAt(target, xt, g.PrintTop, lists::ParseString(title, 1, lists::CrLf));
    if (lists::EvaluateNRows(title) >= 2) {
        target.SetCurrentX(xt);
        target.Print(lists::ParseString(title, 2, lists::CrLf));
    }

    UseRulePen(context, target);
    target.DrawLine(g.PrintLeft, g.PrintTop + 560.0, right, g.PrintTop + 560.0);
}

void PrintBottomHeader(PrintContext& context, Surface& target, int typeFlag) {
    const PageGeometry& g = context.geometry;
    const double bottom = g.PrintTop + g.PrintHeight;
    UseRulePen(context, target);
    target.DrawLine(g.PrintLeft, bottom - 360.0, g.PrintRight(), bottom - 360.0);
    SetFont(target, context.settings.PrinterFont, 9, false, false);
    const double y = bottom - g.LineHeight;
    target.MoveTo(g.PrintLeft, y);
    // Type 0 prints the product line at the left, type 1 the two legend lines with the product
    // line at the right edge. Any other value leaves the rule alone.
    if (typeFlag == 0) {
        target.Print(ProductLine);
    } else if (typeFlag == 1) {
        // The legend is set smaller where it would not fit the line beside the product line.
        const double lineHeight = target.TextHeight(LegendLine1);
        // The right-aligned product line is a fixed edge: the legend is first set smaller, in half
        // points from 9 down to 6, until it ends 120 twips before it. Only if that is not enough
        // does the product line shrink too. The second legend line has the full width, and its
        // height uses lineHeight, taken before any shrinking.
        std::vector<LineText> first{{g.PrintLeft, LegendLine1, target.Font()},
                                    {g.PrintRight(), ProductLine, target.Font(), true}};
        FitLineTexts(target, first, 120, g.PrintRight());
        DrawLineTexts(target, first, y);
        std::vector<LineText> second{{g.PrintLeft, LegendLine2, target.Font()}};
        FitLineTexts(target, second, 120, g.PrintRight());
        DrawLineTexts(target, second, y + lineHeight);
    }
}

void PrintFrontPage(PrintContext& context, Surface& target, int page, const QString& header,
                    const ProjectData& project) {
    const PageGeometry& g = context.geometry;
    const PrintSettings& settings = context.settings;
    const QString& fontName = settings.PrinterFont;
    const FormData& form1 = project.form1;
    const int kind = context.table.At(page).PageDocument;
    const double lh = g.LineHeight;
    const bool landscape = g.PrintLandscape;

    const double marginColumn = g.PrintLeft;
    const int labelColumn = RoundTwips(landscape ? g.PrintLeft : g.PrintLeft + 800.0);
    const int valueColumn = RoundTwips(g.PrintLeft + (landscape ? 2900.0 : 3900.0));

    const PartyFields parties = FieldsOf(ChooseFrontPageParties(kind, settings.ProgramMode, form1));

    PrintTopHeader(context, target, page, header, form1);
    PrintBottomHeader(context, target, 0);
    // Header and footer leave their own 9-point font set, so the body font is set only after both.
    SetFont(target, fontName, 11, false, false);
    if (settings.PrintLogo)
        PrintSurfaceImage(target, settings.Logo, g.PrintLeft, g.PrintTop, 5000, 1000, false);

    // The running position is held in whole twips, rounded after each advance.
    int y = RoundTwips(g.PrintTop + 1500.0);
    // Rounding builds up from step to step: advance(1) twice can end a twip away from advance(2).
    // Joining or splitting steps can therefore shift everything below them. A negative count moves
    // back up.
    const auto advance = [&y, lh](double lines) { y = RoundTwips(y + lines * lh); };

    PrintAt(target, marginColumn, y, form1.ComboText(Form1Combo::Tiepiiri));
    advance(1);
    SetFont(target, fontName, 16, true);
    PrintAt(target, marginColumn, y, form1.Text(Form1Text::SillanNimi));
    advance(1.3);
    SetFont(target, fontName, 11, false);
    const QString road = form1.Text(Form1Text::Tieosa);
    const QString municipality = form1.ComboText(Form1Combo::Kunta);
    // The slash is printed as soon as either part is filled in. The line is stepped over even when
    // both are empty, so what follows keeps its place.
    if (!(road + municipality).isEmpty())
        PrintAt(target, marginColumn, y, road + QLatin1Char('/') + municipality);
    advance(1);
    PrintAt(target, marginColumn, y,
            QStringLiteral("Suunnitelman numero   ") + form1.Text(Form1Text::SuunnNro));
    advance(2);

    SetFont(target, fontName, 16, true);
    QString title = header;
    // Broken at the print width in the 16-point font it is printed in. Each further title line
    // moves the rest of the page down by 1.25 lines, in landscape the parties too, since dataTop
    // is taken below the title.
    InsertLineFeeds(context.printer, fontName, title, 16, RoundTwips(g.PrintWidth));
    const int titleLines = lists::EvaluateNRows(title);
    for (int i = 1; i <= titleLines; ++i) {
        PrintAt(target, g.PrintLeft, y, lists::ParseString(title, i, lists::CrLf));
        advance(1.25);
    }
    advance(1.25);

    SetFont(target, fontName, 11, true);
    PrintAt(target, labelColumn, y, form1.ComboText(Form1Combo::SillanTyyppi));
    // Kept for landscape, where the parties are placed from this height and not from the end of
    // the data.
    const int dataTop = y;
    advance(1);
    SetFont(target, fontName, 11, false);

    const bool qualityReport = kind == DocumentKind::SillanLaaturaportti;
    struct DataRow {
        const char* label;
        QString value;
    };
    std::vector<DataRow> data{{"Jännemitta (m)", form1.Text(Form1Text::Jm)},
                              {"Hyödyllinen leveys (m)", form1.Text(Form1Text::Hl)},
                              {"Vapaa-aukko (m)", form1.Text(Form1Text::Va)}};
    // The quality report has eight data rows and the other kinds seven, so in portrait its parties
    // start one line lower.
    if (qualityReport) {
        data.push_back({"Kohtisuora vapaa-aukko (m)", form1.Text(Form1Text::KohtisVa)});
        data.push_back({"Alikulkukorkeus (m)", form1.Text(Form1Text::Alikulkukorkeus)});
        data.push_back({"Kulkukorkeus (m)", project.form3.Text(Form3Text::VapaaKorkeus)});
    } else {
        data.push_back({"Vinous (gon)", form1.Text(Form1Text::Vinous)});
        data.push_back({"Kokonaispituus (m)", form1.Text(Form1Text::KokPituus)});
    }
    data.push_back({"Kannen pituus (m)", form1.Text(Form1Text::KannenPit)});
    data.push_back({"Suunnittelukuorma", form1.ComboText(Form1Combo::SuunKuorma)});
    for (const DataRow& row : data) {
        // The labels are plain char strings with letters such as ä, so they have to be decoded as
        // UTF-8.
        PrintAt(target, labelColumn, y, QString::fromUtf8(row.label));
        PrintAt(target, valueColumn, y, row.value);
        advance(1);
    }
    advance(1);

    SetFont(target, fontName, 11, true);
    PrintAt(target, labelColumn, y, QStringLiteral("Rakenneosien numerointi"));
    SetFont(target, fontName, 11, false);
    advance(1);
    // Without the list the heading stands alone. In portrait each row moves the parties one line
    // further down.
    if (const lists::ListView* parts = form1.List(Form1List::Osanumerointi)) {
        for (int r = 0; r < parts->RowCount(); ++r) {
            PrintAt(target, labelColumn, y, parts->Cell(r, 1) + QStringLiteral("  ") + parts->Cell(r, 0));
            advance(1);
        }
    }
    advance(1);

    // In landscape the parties stand beside the bridge data.
    double shift = 0;
    if (landscape) {
        // Goes back up beside the data, whatever the number of parts listed. The data rows start
        // one line below dataTop, so the first party label is level with the third row,
        // Vapaa-aukko.
        y = RoundTwips(dataTop + 3.0 * lh);
        shift = 0.45 * g.PrintWidth;
    }
    const int left = RoundTwips(marginColumn + shift);
    const int right = RoundTwips(g.PrintLeft + 4400.0 + shift);

    const auto printCompany = [&](int field, int x) {
        const QString text = form1.Text(field);
        // Takes four lines however many the field has: missing ones print empty and later ones are
        // left out. The step back for the right party counts on this fixed height.
        for (int i = 1; i <= 4; ++i) {
            PrintAt(target, x, y, FieldLine(text, i));
            advance(1);
        }
    };
    SetFont(target, fontName, 11, true);
    PrintAt(target, left, y, parties.leftLabel);
    SetFont(target, fontName, 11, false);
    advance(1);
    printCompany(parties.leftCompany, left);
    if (!parties.rightLabel.isEmpty()) {
        // The left party took one line for its label and four for the company. Going back five
        // puts the right label beside the left one, and printing the same five lines again brings
        // y below both.
        advance(-5);
        SetFont(target, fontName, 11, true);
        PrintAt(target, right, y, parties.rightLabel);
        SetFont(target, fontName, 11, false);
        advance(1);
        printCompany(parties.rightCompany, right);
    }
    advance(1);

    PrintAt(target, left, y, parties.leftRole);
    // This column is printed for every variant, also when no right party was named above.
    PrintAt(target, right, y, QStringLiteral("TILAAJA"));
    advance(1);
    PrintAt(target, left, y, QStringLiteral("Laati: ") + form1.ComboText(parties.authorDate));
    PrintAt(target, right, y, QStringLiteral("Tarkastus"));
    advance(1.6);
    PrintAt(target, left, y, SignatureLine);
    PrintAt(target, right, y, SignatureLine);
    advance(1);
    const QString author = form1.ComboText(parties.author);
    // Centres the name 1550 twips right of the column's left edge: a name 1000 twips wide starts
    // at left + 1050. The width is taken in the 11-point font that is still set.
    PrintAt(target, RoundTwips(left + 1550.0 - target.TextWidth(author) / 2.0), y, author);
    advance(1);
    PrintAt(target, left, y, QStringLiteral("Tarkasti: ") + form1.ComboText(parties.checkerDate));
    PrintAt(target, right, y, QStringLiteral("Hyväksyntä"));
    advance(1.6);
    PrintAt(target, left, y, SignatureLine);
    PrintAt(target, right, y, SignatureLine);
    advance(1);
    const QString checker = form1.ComboText(parties.checker);
    PrintAt(target, RoundTwips(left + 1550.0 - target.TextWidth(checker) / 2.0), y, checker);

    if (kind == DocumentKind::SiltakohtaisetLaatuvaatimukset) {
        // The text below is printed at the cursor, not at y. This step only keeps y in count, so
        // that the signature line comes 1 + 1.6 = 2.6 lines below the checker's name.
        advance(1);
        // On the line where printing the checker's name left the cursor.
        target.SetCurrentX(right);
        target.Print(QStringLiteral("Geotekninen tarkastus"));
        advance(1.6);
        PrintAt(target, right, y, SignatureLine);
    }
}

} // namespace printing
