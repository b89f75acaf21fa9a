// Every document of one project that provokes the page rules' overprints, drawn page by page on the
// recording surface in portrait and in landscape: no text leaves the print area's width, no text of
// the body reaches below the body, no two texts of a line overlap, and the cards' frame lines stand
// over their pictures.

#include "PrinterFixture.h"
#include "QualityListBuilder.h"

#include "printing/DocumentKind.h"
#include "printing/PageFrame.h"
#include "printing/Pagination.h"
#include "printing/QualityPrintDocuments.h"
#include "support/MetafileBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <map>
#include <set>

using namespace printing;
using printingtest::AppendQuantityRow;
using qualitytest::RequirementRows;
using Kind = RecordedOp::Kind;

namespace {

namespace Col = lists::RequirementListLayout;

// Joins numbered words, "valu0 valu1 …", with the digit starting over after 9. Each word contains
// "valu" once, so counting that string in the drawn text counts the words.
QString Words(int count, const QString& word = QStringLiteral("valu")) {
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(word + QString::number(i % 10));
    return words.join(QLatin1Char(' '));
}

// It has no spaces, so wrapping at spaces alone cannot make it fit a column. It does not contain
// "valu" either and leaves the word count undisturbed.
const QString LongFileName = QStringLiteral(
    "C:\\Projektit\\Sillat\\Kivisilta\\Suunnitelmat\\Rakennussuunnitelma_2026_versio_3_lopullinen.pdf");

void FillProject(project::ProjectData& project) {
    using namespace project;
    FormData& f = project.form1;
    f.SetText(Form1Text::SillanNimi, QStringLiteral("Kivisilta"));
    f.SetComboText(Form1Combo::SillanTyyppi,
                   QStringLiteral("Teräsbetoninen jatkuva ulokkeellinen laattapalkkisilta"));
    f.SetComboText(Form1Combo::Rahayksikko, QStringLiteral("€"));
    f.SetComboText(Form1Combo::YksikkohintojenIndeksi, QStringLiteral("100"));
    f.SetComboText(Form1Combo::KustannusIndeksi, QStringLiteral("104"));
    f.SetComboText(Form1Combo::Yhteiskustannus, QStringLiteral("20"));
    f.SetComboText(Form1Combo::Alv, QStringLiteral("24"));
    // Every image slot gets the same picture, so the cards have pictures whose drawing order
    // against the frame lines can be checked.
    const platform::Picture picture{platform::PictureMetafile,
                                    testsupport::WmfBuilder(QRect(0, 0, 4000, 2000), 1440).Finish()};
    for (int k = 0; k < Form1Image::Count; ++k)
        f.SetImage(k, picture);

    // Two rows and no road works: both summaries follow the last row. A unit and a price that meet, and
    // a file name wider than the text column.
    lists::ListView& quantities = *project.form2.List(Form2List::Maaraluettelo);
    printingtest::MakeQuantityColumns(quantities);
    AppendQuantityRow(
        quantities, {{0, "2111"}, {1, "Kaivu " + LongFileName}, {3, "12500.5"}, {4, "kpl"}, {5, "1 250,00"}});
    AppendQuantityRow(quantities, {{0, "2112"}, {1, "Täyttö"}, {3, "1"}, {4, "kpl"}, {5, "10"}});

    // A requirement longer than a page, with a long number and a reference wider than its field.
    const QString longText = Words(900) + QLatin1Char(' ') + LongFileName;
    // Both requirements share these values. The 700-word inspection report is long enough to run
    // over pages too, while the 30-word texts stay short.
    const qualitytest::CellValues attributes{{Col::Reference, "SFS-EN ISO 1461 ja SFS-EN ISO 12944-5"},
                                             {Col::Weight, "3"},
                                             {Col::Fulfils, "Kyllä"},
                                             {Col::MeasurementCount, "556.1"},
                                             {Col::QualityPlanText, Words(30)},
                                             {Col::InspectionReportText, Words(700)},
                                             {Col::QualityReportText, Words(30)},
                                             {Col::DeviationReportText, Words(30)},
                                             {Col::CorrectionPlanText, Words(30)}};
    RequirementRows rows;
    rows.Heading("2000", "BETONITYÖT")
        .Requirement("556.1", {longText}, "1", attributes)
        .Requirement("556.2", {"Lyhyt vaatimus"}, "1", attributes)
        .Set(Col::Fulfils, "Ei");
    rows.FillInto(*project.form2.List(Form2List::Laatuvaatimukset));

    project.richText[1] = QStringLiteral("{\\rtf1\\ansi Liite ") + LongFileName + QStringLiteral("\\par }");
}

struct Box {
    QRectF rect;
    QString text;
};

// The parameter is the orientation, true for landscape. Every document kind is chosen and the date
// is fixed, so the same pages come out on any day.
class PaperLayout : public testing::TestWithParam<bool> {
protected:
    PaperLayout() : context(printer, settings, platform::PdfA4Geometry(1200, GetParam()), table) {
        settings.Today = [] { return QDate(2026, 3, 5); };
        settings.AppPath = testsupport::BinFolder() + QLatin1Char('/');
        for (int k = 0; k < DocumentCount; ++k)
            settings.DocSelected[k] = true;
        FillProject(project);
    }

    // The extent of a recorded text in its font.
    QRectF Extent(const RecordedOp& op) {
        // Measures on a surface of its own, because the font has to be set first and the page
        // under test must stay as it was recorded.
        RecordingSurface measure;
        measure.SetFont(op.font);
        return QRectF(op.x, op.y, measure.TextWidth(op.text), measure.TextHeight(op.text));
    }

    void CheckListPage(int page, const RecordingSurface& paper) {
        const PageGeometry& g = context.geometry;
        const double bottom = g.PrintTop + g.PrintHeight;
        // The body ends 600 twips above the end of the print area; what lies below is left to the
        // footer.
        const double bodyBottom = bottom - 600;
        std::vector<Box> boxes;
        for (const RecordedOp& op : paper.Ops()) {
            if (op.kind != Kind::Text || op.text.trimmed().isEmpty())
                continue;
            const QRectF r = Extent(op);
            // Half a twip of tolerance keeps rounded positions from failing at the edges.
            EXPECT_GE(r.left(), g.PrintLeft - 0.5) << page << ": " << op.text.toStdString();
            EXPECT_LE(r.right(), g.PrintRight() + 0.5) << page << ": " << op.text.toStdString();
            // A footer text is recognised by its wording and its place together, so the same words
            // drawn higher up are still held to the body's limit.
            const bool footer =
                (op.text == ProductLine || op.text == LegendLine1 || op.text == LegendLine2) &&
                op.y >= bottom - 360;
            // Header texts lie above TextTop and skip the bottom check, but they still take part
            // in the overlap check.
            if (!footer && op.y >= g.TextTop()) {
                EXPECT_LE(r.bottom(), bodyBottom) << page << ": " << op.text.toStdString();
            }
            boxes.push_back({r, op.text});
        }
        CheckNoOverlap(page, boxes);
    }

    // The order of the recorded operations is the painting order: a picture painted after a line
    // would cover it. The last picture therefore has to come before the first line.
    void CheckCardPage(int page, const RecordingSurface& paper) {
        int lastPicture = -1;
        // Starting from the number of operations lets a page without lines pass the order check,
        // while a page without pictures keeps -1 and fails.
        int firstLine = int(paper.Ops().size());
        std::vector<Box> boxes;
        for (int i = 0; i < int(paper.Ops().size()); ++i) {
            const RecordedOp& op = paper.Ops()[i];
            if (op.kind == Kind::Picture)
                lastPicture = i;
            if (op.kind == Kind::Line)
                firstLine = std::min(firstLine, i);
            if (op.kind == Kind::Text && !op.text.trimmed().isEmpty()) {
                const QRectF r = Extent(op);
                // Card texts are held to the width of the printer area, not to the print area's
                // right edge as list pages are.
                EXPECT_LE(r.right(), context.geometry.PrinterAreaWidth)
                    << page << ": " << op.text.toStdString();
                boxes.push_back({r, op.text});
            }
        }
        EXPECT_GE(lastPicture, 0) << page;
        EXPECT_LT(lastPicture, firstLine) << "page " << page << ": a picture hides frame lines";
        CheckNoOverlap(page, boxes);
    }

    // Compares each pair once. QRectF::intersects is false for rectangles that merely share an
    // edge, so lines set directly under each other pass.
    static void CheckNoOverlap(int page, const std::vector<Box>& boxes) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].rect.intersects(boxes[j].rect))
                    << "page " << page << ": \"" << boxes[i].text.toStdString() << "\" and \""
                    << boxes[j].text.toStdString() << "\"";
    }

    PrintSettings settings;
    RecordingSurface printer;
    PageTable table;
    // Built from the settings, printer and table above and therefore declared after them; the
    // constructor goes on to change the settings the context uses.
    PrintContext context;
    project::ProjectData project;
    WorkPhaseLimits limits;
};

} // namespace

TEST_P(PaperLayout, NothingLeavesTheBodyOrOverlaps) {
    QualityPrintDocuments documents(context, project, limits);
    // Pagination comes first: the loop below takes its page numbers and kinds from the table this
    // call fills.
    ASSERT_TRUE(PageCount(context, documents));
    std::set<int> kinds;
    int continued = 0;
    std::map<int, int> words; // the words of the long requirement text drawn, by document
    for (int p = 1; p <= table.TotalPages; ++p) {
        const PageTableEntry e = table.At(p);
        kinds.insert(e.PageDocument);
        // A first line above 0 marks a page that begins in the middle of a row's text.
        continued += e.PageFirstLine > 0;
        // A new surface for each page keeps texts of different pages from being compared with each
        // other.
        RecordingSurface paper;
        SCOPED_TRACE(testing::Message() << "page " << p << " kind " << e.PageDocument);
        if (IsCard(e.PageDocument)) {
            ProjectPrintDocuments cards(context, project);
            // A card has to be prepared for its kind before its page is printed; list and text
            // pages go straight to PrintDocumentPage.
            ASSERT_TRUE(cards.PrepareCard(e.PageDocument));
            ASSERT_TRUE(cards.PrintDocumentPage(paper, p));
            CheckCardPage(p, paper);
        } else {
            ASSERT_TRUE(documents.PrintDocumentPage(paper, p));
            CheckListPage(p, paper);
        }
        EXPECT_FALSE(paper.Texts().contains(CutNotice));
        // Words are summed by document over all its pages, so a line lost or repeated at a page
        // break changes the total. The two kinds checked below must reach exactly 900, which also
        // means that the plan and report texts, made of the same words, are not drawn there.
        for (const QString& text : paper.Texts())
            words[e.PageDocument] += int(text.count(QStringLiteral("valu")));
    }
    // Text going on over pages is drawn whole, once: the requirement's 900 words.
    for (int kind : {DocumentKind::SiltakohtaisetLaatuvaatimukset, DocumentKind::LaatuvaatimuksetKaikki})
        EXPECT_EQ(words[kind], 900) << kind;
    // The summary pages carry a document number of their own in the table, which gives the one
    // extra kind.
    EXPECT_EQ(int(kinds.size()), DocumentCount + 1); // every document and the summary pages
    // The long requirement goes on over pages in every quality document, and in landscape the cost
    // estimate's summaries too.
    EXPECT_GE(continued, 6);
}

// Runs the whole check once for each orientation, with a readable name in place of the parameter's
// index.
INSTANTIATE_TEST_SUITE_P(Orientations, PaperLayout, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Landscape" : "Portrait";
                         });
