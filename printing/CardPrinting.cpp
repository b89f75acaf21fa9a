#include "printing/CardPrinting.h"

#include "documents/CardFigures.h"
#include "lists/TextHelpers.h"
#include "printing/DocumentKind.h"
#include "printing/LineTexts.h"
#include "printing/PageGeometry.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"
#include "printing/SurfacePicture.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QPoint>

namespace printing {

namespace {

using namespace project;

const QString CrLf = QStringLiteral("\r\n");

// Prints at the cursor as Print does; an empty text draws nothing but moves the cursor alike.
void PrintText(Surface& target, const QString& text) {
    if (text.isEmpty()) {
        target.MoveTo(0, target.CurrentY() + target.TextHeight(text));
        return;
    }
    target.Print(text);
}

// Where a left-aligned text at design (x, y) must end: before the next label or field to its right on
// its line, and inside the card's border.
// The tops of the layout's texts (labels and fields), ordered by height then left edge, so the texts
// of one line are found without going over the whole layout for each.
std::vector<QPoint> TextTops(const CardLayoutFile& layout) {
    std::vector<QPoint> tops;
    tops.reserve(size_t(layout.labels.size() + layout.fields.size()));
    for (const CardLabel& label : layout.labels)
        tops.emplace_back(label.x, label.y);
    for (const CardField& field : layout.fields)
        tops.emplace_back(field.x, field.y);
    std::sort(tops.begin(), tops.end(), [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return tops;
}

double RoomRight(const CardGeometry& g, const CardLayoutFile& layout, const std::vector<QPoint>& tops, int x0,
                 int y0) {
    constexpr int sameLine = 200; // design twips between the tops of texts of one line
    constexpr int gap = 60;
    double right = layout.width - gap;
    auto it = std::lower_bound(tops.begin(), tops.end(), y0 - sameLine + 1,
                               [](const QPoint& p, int y) { return p.y() < y; });
    for (; it != tops.end() && it->y() < y0 + sameLine; ++it) {
        if (it->x() > x0)
            right = std::min(right, double(it->x() - gap));
    }
    return g.OffX + g.Sx * right;
}

void DrawLabels(Surface& target, const CardGeometry& g, const CardLayoutFile& layout,
                const std::vector<QPoint>& tops) {
    for (const CardLabel& label : layout.labels) {
        target.MoveTo(g.Sx * label.x + g.OffX, g.Sy * label.y + g.OffY);
        target.SetFontBold(label.size < 0);
        target.SetFontSize(g.Sy * std::abs(label.size));
        // A label set smaller rather than run into the text beside it.
        const double room = RoomRight(g, layout, tops, label.x, label.y) - target.CurrentX();
        while (target.TextWidth(label.text) > room && target.Font().size > SmallestFitSize)
            target.SetFontSize(std::max(SmallestFitSize, target.Font().size - 0.5));
        PrintText(target, label.text);
    }
}

void DrawLines(Surface& target, const PrintContext& context, const CardGeometry& g,
               const CardLayoutFile& layout) {
    const int base = target.IsPrinter() ? PrinterDrawWidth(context.printerGeometry) : 1;
    target.SetDrawWidth(base);
    for (const CardLine& line : layout.lines) {
        // A rule thinner than one pixel is drawn one pixel wide.
        target.SetDrawWidth(std::max(1, RoundTwips(line.width * base)));
        target.DrawLine(g.Sx * line.x1 + g.OffX, g.Sy * line.y1 + g.OffY, g.Sx * line.x2 + g.OffX,
                        g.Sy * line.y2 + g.OffY);
    }
}

void DrawFields(Surface& target, const CardGeometry& g, CardKind kind, const CardLayoutFile& layout,
                const std::vector<QPoint>& tops, const CardValues& values, const QString& currency) {
    const int multiLine = MultiLineRecord(kind);
    for (qsizetype k = 0; k < layout.fields.size(); ++k) {
        const int record = int(k) + 1;
        const CardField& field = layout.fields[k];
        // Records past the values (a layout for a larger card) show nothing.
        QString value = record < values.size() ? values[record] : QString();

        int x = field.x;
        int y = field.y;
        const bool scaled = CardFieldAlign::IsScaled(field.align);
        if (scaled) {
            target.SetFontBold(CardFieldAlign::IsBold(field.align));
            double d = 0;
            if (field.align == CardFieldAlign::Right || field.align == CardFieldAlign::RightBold)
                d = target.TextWidth(value);
            else if (field.align == CardFieldAlign::Centre || field.align == CardFieldAlign::CentreBold)
                d = target.TextWidth(value) / 2;
            x = RoundTwips(g.Sx * field.x - d);
            y = RoundTwips(g.Sy * field.y);
        }
        target.MoveTo(double(g.OffX) + x, double(g.OffY) + y);

        if (IsCurrencyRecord(kind, record)) {
            // The unit follows the value in normal weight; together they end where the value alone would.
            const int valueWidth = RoundTwips(target.TextWidth(value));
            const QString unit = QStringLiteral(" ") + currency +
                                 (record == 24 || record == 30 ? QStringLiteral("/m2") : QString());
            target.SetFontBold(false);
            const double unitWidth = target.TextWidth(unit);
            target.SetCurrentX(double(g.OffX) + x + valueWidth - unitWidth);
            PrintText(target, unit);
            target.MoveTo(double(g.OffX) + x - unitWidth, double(g.OffY) + y);
            if (scaled && CardFieldAlign::IsBold(field.align))
                target.SetFontBold(true);
        }

        if (record == multiLine) {
            const int n = lists::EvaluateNRows(value);
            for (int line = 1; line < n; ++line) {
                PrintText(target, lists::ParseString(value, line, CrLf));
                target.SetCurrentX(double(g.OffX) + x);
            }
            value = lists::ParseString(value, n, CrLf);
        }
        const double size = target.Font().size;
        if (scaled && (field.align == CardFieldAlign::Left || field.align == CardFieldAlign::LeftBold) &&
            !IsCurrencyRecord(kind, record)) {
            // A long value is set smaller rather than run into the text beside it or over the border.
            const double room = RoomRight(g, layout, tops, field.x, field.y) - target.CurrentX();
            while (target.TextWidth(value) > room && target.Font().size > SmallestFitSize)
                target.SetFontSize(std::max(SmallestFitSize, target.Font().size - 0.5));
        }
        PrintText(target, value);
        target.SetFontSize(size);
    }
}

void DrawChargeTable(Surface& target, const CardGeometry& g, const CardLayoutFile& layout,
                     const ProjectData& project) {
    const lists::ListView* list = project.form4.List(Form4List::Panostilat);
    if (!list || list->RowCount() == 0)
        return;
    // Twelve column slots, 1 to 11 used; a column without a centre stays at 0 and is centred on OffX.
    std::array<int, MaxChargeTableN> position{};
    for (int k = 1; k < layout.tableN && k < MaxChargeTableN && k - 1 < layout.columnCentres.size(); ++k)
        position[k] = RoundTwips(g.Sx * layout.columnCentres[k - 1]);
    // The hidden row-number column "Rivi" is not printed.
    const int columns = list->ColumnCount() - 1;
    if (columns < 1)
        return;
    int top = RoundTwips(g.Sy * layout.tableTop + g.OffY);
    for (int row = 0; row < list->RowCount(); ++row) {
        for (int c = 1; c <= columns; ++c) {
            const QString text = list->Cell(row, c - 1);
            const int at = c < MaxChargeTableN ? position[c] : 0;
            target.MoveTo(double(g.OffX) + at - target.TextWidth(text) / 2, top);
            PrintText(target, text);
        }
        top = RoundTwips(target.CurrentY());
    }
}

void DrawPropertyPictures(Surface& target, const PrintContext& context, const CardGeometry& g,
                          const CardLayoutFile& layout, const ProjectData& project) {
    const double w = layout.width;
    const FormData& basic = project.form1;
    // The logo's box runs to design x 12 000, past a card narrower than that: the logo is cut at the
    // card's right edge and at the printable area's.
    const double logoX = g.OffX + g.Sx * 6000;
    const double logoY = g.OffY + g.Sy * 14400;
    const double right =
        std::min({logoX + g.Sx * 6000, g.OffX + g.Sx * w, double(context.geometry.PrinterAreaWidth)});
    const QRectF clip(QPointF(RoundTwips(logoX), RoundTwips(logoY)),
                      QPointF(std::max(double(RoundTwips(logoX)), right), RoundTwips(logoY + g.Sy * 400)));
    if (!clip.isEmpty()) {
        target.SetPictureClip(clip);
        PrintSurfaceImage(target, basic.Image(Form1Image::OminaisLogo), logoX, logoY, g.Sx * 6000, g.Sy * 400,
                          false);
        target.SetPictureClip(QRectF());
    }
    PrintSurfaceImage(target, basic.Image(Form1Image::OminaisSivukuva), g.OffX + g.Sx * w / 2,
                      g.OffY + g.Sy * 3200, g.Sx * w, g.Sy * 3000, true);
    PrintSurfaceImage(target, basic.Image(Form1Image::OminaisPoikkileikkaus), g.OffX + g.Sx * w / 2,
                      g.OffY + g.Sy * 6450, g.Sx * w, g.Sy * 3100, true);
}

void DrawChargePictures(Surface& target, const CardGeometry& g, const CardLayoutFile& layout,
                        const ProjectData& project) {
    const double w = layout.width;
    const FormData& basic = project.form1;
    const FormData& card = project.form4;
    // A box counts as ticked only at 1: the property card's picture of the same kind is used.
    const int side = card.Check(Form4Check::KaytaSivukuvaa) == 1 ? Form1Image::OminaisSivukuva
                                                                 : Form1Image::PanostilaSivukuva;
    const int section = card.Check(Form4Check::KaytaPoikkileikkauskuvaa) == 1
                            ? Form1Image::OminaisPoikkileikkaus
                            : Form1Image::PanostilaPoikkileikkaus;
    PrintSurfaceImage(target, basic.Image(side), g.OffX + g.Sx * w / 2, g.OffY + g.Sy * 4800, g.Sx * w,
                      g.Sy * 3600, true);
    PrintSurfaceImage(target, basic.Image(section), g.OffX + g.Sx * w / 4, g.OffY + g.Sy * 8600, g.Sx * w / 2,
                      g.Sy * 3500, true);
    PrintSurfaceImage(target, basic.Image(Form1Image::PanostilaMerkkikilpi), g.OffX + g.Sx * 3 * w / 4,
                      g.OffY + g.Sy * 8600, g.Sx * w / 2, g.Sy * 3500, true);
}

CardKind KindOf(int documentKind) {
    return documentKind == DocumentKind::Panostilakortti ? CardKind::Charge : CardKind::Property;
}

} // namespace

CardGeometry CardGeometryFor(const PageGeometry& geometry, int width, int height) {
    CardGeometry g;
    const double areaWidth = geometry.PrinterAreaWidth;
    const double areaHeight = geometry.PrinterAreaHeight;
    // Pages are laid out at scale 1; the preview zooms by its painter.
    g.OffX = std::max(0, RoundTwips((areaWidth - width) / 2));
    g.OffY = std::max(0, RoundTwips((areaHeight - height) / 2));
    g.Sx = 1;
    g.Sy = 1;
    if (width > 0 && double(width) + g.OffX > areaWidth) {
        g.OffX = 0;
        g.Sx = areaWidth / width;
    }
    if (height > 0 && double(height) + g.OffY > areaHeight) {
        g.OffY = 0;
        g.Sy = areaHeight / height;
    }
    return g;
}

bool IsCurrencyRecord(CardKind kind, int record) {
    return kind == CardKind::Property && ((record >= 23 && record <= 26) || (record >= 29 && record <= 32));
}

int MultiLineRecord(CardKind kind) {
    return kind == CardKind::Property ? 95 : 16;
}

void PrintCardLayout(Surface& target, const PrintContext& context, CardKind kind,
                     const CardLayoutFile& layout, const CardValues& values, const QString& currency,
                     const ProjectData& project) {
    const CardGeometry g = CardGeometryFor(context.geometry, layout.width, layout.height);
    const QString& printerFont = context.settings.PrinterFont;

    target.SetFontName(layout.fontName.isEmpty() ? printerFont : layout.fontName);
    target.SetFontItalic(false);
    // The pictures first, so that the frame lines and texts stand over them.
    if (kind == CardKind::Charge)
        DrawChargePictures(target, g, layout, project);
    else
        DrawPropertyPictures(target, context, g, layout, project);
    // Labels and fields are fitted against the same texts.
    const std::vector<QPoint> tops = TextTops(layout);
    DrawLabels(target, g, layout, tops);
    DrawLines(target, context, g, layout);

    // Every data field, and the table, in the print font at 11 points.
    target.SetFontName(printerFont);
    target.SetFontSize(g.Sy * 11);
    DrawFields(target, g, kind, layout, tops, values, currency);
    if (kind == CardKind::Charge)
        DrawChargeTable(target, g, layout, project);
}

CardPages::CardPages(PrintContext& printContext, ProjectData& projectData)
    : context(printContext), project(projectData) {}

QString CardPages::LayoutPath(const QString& appPath, CardKind kind) {
    return appPath + CardLayoutFileName(kind);
}

bool CardPages::PrepareCard(int kind) {
    const CardKind cardKind = KindOf(kind);
    std::optional<CardLayoutFile>& slot = cardKind == CardKind::Property ? propertyLayout : chargeLayout;
    slot.reset();
    if (cardKind == CardKind::Property) {
        evaluation::CostEstimateResult costs;
        // The figures of the window are those of this project; a figure that changes marks it changed.
        if (documents::UpdateCardText(project, costs).changed)
            project.Touch();
        currency = costs.ProjectCurrency;
    }
    CardLayoutFile layout;
    QString error;
    if (!ReadCardLayout(LayoutPath(context.settings.AppPath, cardKind), cardKind, layout, error)) {
        context.printer.ReportMessage(error, platform::MsgIcon::Exclamation);
        return false;
    }
    slot = std::move(layout);
    return true;
}

bool CardPages::PrintCardPage(Surface& target, int kind) const {
    const CardKind cardKind = KindOf(kind);
    const std::optional<CardLayoutFile>& slot =
        cardKind == CardKind::Property ? propertyLayout : chargeLayout;
    if (!slot)
        return false;
    const CardValues values =
        cardKind == CardKind::Property ? UpdateKPCard(project) : UpdateKPCharge(project);
    PrintCardLayout(target, context, cardKind, *slot, values, currency, project);
    return true;
}

bool PrintCard(Surface& target, PrintContext& context, ProjectData& project) {
    CardPages cards(context, project);
    return cards.PrepareCard(DocumentKind::Ominaistietokortti) &&
           cards.PrintCardPage(target, DocumentKind::Ominaistietokortti);
}

bool PrintCharge(Surface& target, PrintContext& context, ProjectData& project) {
    CardPages cards(context, project);
    return cards.PrepareCard(DocumentKind::Panostilakortti) &&
           cards.PrintCardPage(target, DocumentKind::Panostilakortti);
}

} // namespace printing
