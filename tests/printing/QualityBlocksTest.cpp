/*
 * Checks the blocks that quality documents are built from: the column grid, the framed texts, the
 * heading, attribute and measurement lines, and the report block with its realised weight. Each
 * block takes a QualityDraw and a vertical position that it moves down by its own height. The same
 * code either measures, recording nothing, or draws on a recording surface, and the two heights
 * must agree as long as no text is cut. The tests then read the recorded operations by index, so
 * they also fix the order in which texts and edges are drawn.
 */
#include "QualityListBuilder.h"

#include "printing/QualityBlocks.h"
#include "printing/QualityTabs.h"
#include "printing/Rounding.h"

#include <gtest/gtest.h>

#include <functional>

using namespace printing;
using namespace qualitytest;

namespace {

// Holds one requirement row that is not fulfilled, with weight 3 and factor 0,5, so its realised
// weight is 1,5. The blocks read it as row 1.
class QualityBlocks : public QualityFixture {
protected:
    QualityBlocks() {
        RequirementRows()
            .Requirement(QStringLiteral("12"), {QStringLiteral("Vaatimus")}, QStringLiteral("2"),
                         {{Col::Weight, QStringLiteral("3")},
                          {Col::Fulfils, QStringLiteral("Ei")},
                          {Col::WeightFactor, QStringLiteral("0,5")}})
            .FillInto(List());
    }

    // Takes the grid from the context's geometry on every call, so a test may change the geometry
    // between calls.
    QualityDraw Draw(bool offLine) {
        return QualityDraw{context, surface, ComputeQualityTabs(context.geometry), offLine};
    }

    // Heights of one block measured and drawn, from a start near the page top.
    template <typename Block> std::pair<int, int> Heights(Block block) {
        int measured = 2000;
        block(Draw(true), measured);
        // Holds only if the surface was empty beforehand, which is why callers clear it before
        // each block.
        EXPECT_TRUE(surface.Ops().isEmpty());
        int drawn = 2000;
        block(Draw(false), drawn);
        return {measured - 2000, drawn - 2000};
    }

    // Edges come in drawing order: a framed text records top then right, so index 1 is its right
    // edge, while the report block has no top edge and index 1 is its bottom.
    std::vector<RecordedOp> Lines() const {
        std::vector<RecordedOp> lines;
        for (const RecordedOp& op : surface.Ops())
            if (op.kind == RecordedOp::Kind::Line)
                lines.push_back(op);
        return lines;
    }

    RecordingSurface surface;
};

} // namespace

TEST_F(QualityBlocks, GridOnTheA4Sheet) {
    const QualityTabs tabs = ComputeQualityTabs(context.geometry);
    const std::pair<int, int> entries[] = {{1, 1400},  {2, 2155},  {3, 2451},   {20, 11056}, {35, 7817},
                                           {36, 8572}, {37, 9380}, {38, 10405}, {52, 2263}};
    for (const auto& [entry, x] : entries)
        EXPECT_EQ(tabs(entry), x) << entry;
    // The outer edges: XR is the left margin 1400 plus the print width 9706. Entries 2 and 20 lie
    // 50 twips inside XL and XR.
    EXPECT_EQ(tabs.XL(), 2105);
    EXPECT_EQ(tabs.XR(), 11106);
    // An entry without a column position reads as 0.
    EXPECT_EQ(tabs(21), 0);
}

TEST_F(QualityBlocks, BlockHeightsAgreeMeasuredAndDrawn) {
    const auto frame = [](const QString& text) {
        return [text](const QualityDraw& d, int& y) {
            PrintQualityTextFrame1(d, QStringLiteral("Laatusuunnitelma"), text, y, true, 2, 0);
        };
    };
    const lists::ListView& list = List();
    const std::pair<const char*, std::function<void(const QualityDraw&, int&)>> blocks[] = {
        {"empty text", frame(QString())},
        {"one line", frame(QStringLiteral("Yksi"))},
        {"three lines", frame(QStringLiteral("Yksi\r\nKaksi\r\nKolme"))},
        {"heading line", [&list](const QualityDraw& d, int& y) { PrintQualityData1(d, list, 1, y); }},
        {"attribute line", [&list](const QualityDraw& d, int& y) { PrintQualityHeaders1(d, list, 1, y); }},
        {"measurement line", [&list](const QualityDraw& d, int& y) { PrintQualityHeaders2(d, list, 1, y); }},
        {"quality report block",
         [&list](const QualityDraw& d, int& y) { PrintQualityHeaders3(d, list, 1, y); }},
    };
    // A framed text takes 50 twips plus 264 a line. The three single lines take 264 + 40 = 304,
    // and the report block, two lines high, takes 2 * 264 + 40 = 568.
    const int expected[] = {50, 50 + 264, 50 + 3 * 264, 304, 304, 304, 568};
    for (std::size_t i = 0; i < std::size(blocks); ++i) {
        SCOPED_TRACE(blocks[i].first);
        surface.ClearOps();
        const auto [measured, drawn] = Heights(blocks[i].second);
        EXPECT_EQ(measured, expected[i]);
        EXPECT_EQ(drawn, expected[i]);
    }

    // Even on a line height that is no whole number of twips, both modes round at every line.
    context.geometry.LineHeight = 264.5;
    // Compares the modes with each other and not with fixed heights: three lines of 264.5 make
    // 793.5, which a mode rounding only once could settle differently from one rounding line by
    // line.
    for (std::size_t i = 0; i < std::size(blocks); ++i) {
        SCOPED_TRACE(blocks[i].first);
        surface.ClearOps();
        const auto [measured, drawn] = Heights(blocks[i].second);
        EXPECT_EQ(measured, drawn);
    }
}

TEST_F(QualityBlocks, EmptyTextStillShowsItsCaptionInAFrameOf50) {
    int y = 3000;
    PrintQualityTextFrame1(Draw(false), QStringLiteral("Laaturaportti"), QString(), y, true, 4, 0);
    EXPECT_EQ(y, 3050);
    EXPECT_EQ(surface.Texts(), QStringList{QStringLiteral("Laaturaportti")});
    // Closed at the bottom, so all four edges are there even without text.
    const std::vector<RecordedOp> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].y, 3000); // right edge from the top
    EXPECT_EQ(lines[1].y2, 3050);
}

TEST_F(QualityBlocks, RequirementTextIsReflowedAsOneParagraph) {
    // The line break in this text becomes a space, whereas the three-line text measured above
    // keeps its breaks and its height of three lines.
    int y = 3000;
    PrintQualityTextFrame1(Draw(false), QStringLiteral("Laatuvaatimus"),
                           QStringLiteral("Muotit\r\ntarkastetaan"), y, false, 1, 0);
    EXPECT_EQ(surface.Texts(),
              (QStringList{QStringLiteral("Laatuvaatimus"), QStringLiteral("Muotit tarkastetaan")}));
    // Open at the bottom: top, right and left edges only.
    EXPECT_EQ(Lines().size(), 3u);
    // Text starts 100 twips right of the caption (13 characters of 80 twips at 8 points).
    const RecordedOp& text = surface.Ops()[1];
    // The text begins at 2155 + 1040 + 100 = 3295, with 2155 being grid entry 2, where the caption
    // stands.
    EXPECT_EQ(text.x, 2155 + 13 * 80 + 100);
    EXPECT_EQ(text.font.size, 11);
    EXPECT_FALSE(text.font.italic);
    EXPECT_TRUE(surface.Ops()[0].font.italic);
}

TEST_F(QualityBlocks, TextBelowItsCutLineShowsCaptionAndNoticeOnly) {
    const PageGeometry& g = context.geometry;
    // A line may still begin at this height but not below it. The first line starts 50 twips under
    // the frame's top, so here even that one is too low and the notice takes its place.
    const int cutLine = RoundTwips(g.PrintTop + g.PrintHeight - 600);
    int y = cutLine; // the first line starts at cutLine + 50
    PrintQualityTextFrame1(Draw(false), QStringLiteral("Laatusuunnitelma"), QStringLiteral("Yksi\r\nKaksi"),
                           y, true, 2, 0);
    EXPECT_EQ(surface.Texts(), (QStringList{QStringLiteral("Laatusuunnitelma"), CutNotice}));
    EXPECT_EQ(surface.Ops()[1].font.size, 8);
    EXPECT_EQ(y, cutLine + 50 + 264); // one line height below the notice's top
    // The right edge reaches down to the end of the notice, so the frame encloses it.
    EXPECT_EQ(Lines()[1].y2, y);

    // Measuring never cuts: it gives the whole text's height.
    int measured = cutLine;
    PrintQualityTextFrame1(Draw(true), QStringLiteral("Laatusuunnitelma"), QStringLiteral("Yksi\r\nKaksi"),
                           measured, true, 2, 0);
    // One line more than was drawn, so the two modes differ once a text is cut.
    EXPECT_EQ(measured, cutLine + 50 + 2 * 264);
}

TEST_F(QualityBlocks, ReserveCutsSevenLinesHigher) {
    const PageGeometry& g = context.geometry;
    const QString text = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10");
    // Start so that all ten lines begin above the cut line of reserve 0.
    const int start = RoundTwips(g.PrintTop + g.PrintHeight - 600 - 50 - 9 * 264);
    for (const auto& [reserve, printed] : {std::pair{0, 10}, std::pair{7, 3}}) {
        SCOPED_TRACE(reserve);
        surface.ClearOps();
        int y = start;
        PrintQualityTextFrame1(Draw(false), QStringLiteral("Poikkeamaraportti"), text, y, false, 2, reserve);
        const QStringList texts = surface.Texts();
        // The caption and the printed lines, plus the notice if the text was cut: 11 texts without
        // a reserve, 5 with it.
        EXPECT_EQ(texts.size(), 1 + printed + (printed < 10 ? 1 : 0));
        EXPECT_EQ(texts.contains(CutNotice), printed < 10);
    }
}

TEST(QualityRealisedWeight, ByTypeFulfilmentAndFactor) {
    struct Case {
        const char* weight;
        const char* fulfils;
        const char* factor;
        const char* type;
        const char* expected;
    };
    // Only types 1 and 2 give a weight here. A fulfilled row, by its first letter K in either
    // case, returns the weight as stored, even its leading space. An unfulfilled one returns
    // weight times factor with a decimal comma: 3 * 0,5 is 1,5, and an empty factor counts as 0,
    // so 4 gives 0,0. An empty weight or a blank fulfilment gives an empty text.
    const Case cases[] = {
        {"3", "Kyllä", "", "3", ""},    {"3", "Kyllä", "", "", ""}, {"3", "kyllä", "", "1", "3"},
        {"3", "Ei", "0,5", "2", "1,5"}, {"", "Kyllä", "", "1", ""}, {"3", "", "", "1", ""},
        {"3", "  ", "", "1", ""},       {" 3", "K", "", "1", " 3"}, {"4", "E", "", "1", "0,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealisedWeight(QString::fromUtf8(c.weight), QString::fromUtf8(c.fulfils),
                                 QString::fromUtf8(c.factor), QString::fromUtf8(c.type)),
                  QString::fromUtf8(c.expected))
            << c.weight << "/" << c.fulfils << "/" << c.factor << "/" << c.type;
}

TEST_F(QualityBlocks, QualityReportBlockPrintsCellsAsStoredAndTheRealisedWeight) {
    int y = 2000;
    PrintQualityHeaders3(Draw(false), List(), 1, y);
    const QStringList texts = surface.Texts();
    for (const char* label :
         {"Viite", "Vaat.", "Yksikkö", "Nro", "Mit.lkm", "K.arvo", "Täyttää vaat.", "TotPa"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;
    // The one value not stored in the row: it is worked out from weight 3 and factor 0,5.
    EXPECT_TRUE(texts.contains(QStringLiteral("1,5")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ei")));
    EXPECT_TRUE(texts.contains(QStringLiteral("12")));
    // Right, bottom and left edges; no top edge.
    const std::vector<RecordedOp> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The bottom edge is level, at the start 2000 plus the block's height of 568.
    EXPECT_EQ(lines[1].y, 2568);
    EXPECT_EQ(lines[1].y2, 2568);
}
