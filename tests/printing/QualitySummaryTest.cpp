#include "QualityListBuilder.h"

#include "printing/QualityPagination.h"
#include "printing/QualitySummary.h"
#include "printing/QualityTabs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace printing;
using namespace qualitytest;

namespace {

const QString Total = QStringLiteral("Yhteensä");
const QString LegendStart = QStringLiteral("Pa% = työvaiheen osuus koko sillan painoarvojen summasta");
const QString CountHeading = QStringLiteral("Yhteenveto laatuvaatimuksista");

// A sheet whose printable height of 8444 twips gives the summary 20 lines a page.
class QualitySummary : public QualityFixture {
protected:
    QualitySummary() : QualityFixture(SheetOfHeight(8444)) {}

    // G groups, each "RYHMÄ k"; the report's pages laid out on an empty list.
    int Layout(int groups) {
        quality.Clear();
        for (int k = 1; k <= groups; ++k) {
            quality.GroupLittera.append(QString::number(k));
            quality.GroupName.append(QStringLiteral("RYHMÄ %1").arg(k));
            quality.GroupMaxPoints.append(0.0f);
            quality.GroupPoints.append(0.0f);
        }
        quality.GroupCount = groups;
        table.Clear();
        marks.Clear();
        int page = 0;
        CalculateActivePages(Printer(), marks, page, DocumentKind::SillanLaaturaportti, groups);
        return page;
    }

    RecordingSurface Draw(int page) {
        RecordingSurface paper(false);
        PrintQualitySummary(context, paper, page, quality, ComputeQualityTabs(context.geometry));
        return paper;
    }

    // Texts printed at the left edge, which every line of the summary has.
    QStringList LeftTexts(int page) {
        QStringList texts;
        const RecordingSurface paper = Draw(page);
        for (const RecordedOp& op : paper.Ops())
            if (op.x == 1400)
                texts.append(op.text);
        return texts;
    }

    static const RecordedOp& Find(const RecordingSurface& s, const QString& text) {
        static const RecordedOp none;
        for (const RecordedOp& op : s.Ops())
            if (op.text == text)
                return op;
        ADD_FAILURE() << "no text " << text.toStdString();
        return none;
    }

    static constexpr int FirstLine = 1632; // body top 1500 and half a line
};

} // namespace

TEST_F(QualitySummary, TwentyLinesAPage) {
    ASSERT_EQ(context.geometry.PrintHeight, 6844);
    EXPECT_EQ(SummaryLinesPerPage(context.geometry), 20);

    // 6 groups: header, the groups and the whole tail on one page.
    EXPECT_EQ(Layout(6), 2);
    QStringList left = LeftTexts(2);
    EXPECT_EQ(left.size(), 2 + 6 + 9);
    EXPECT_EQ(left.first(), QStringLiteral("SILLAN LAATULUKU 0,0 (100)"));
    EXPECT_EQ(left.last(), Total);

    // 7 groups: the page ends with the count of type 3; the next holds the total alone, in bold.
    EXPECT_EQ(Layout(7), 3);
    left = LeftTexts(2);
    EXPECT_EQ(left.last(), QStringLiteral("3 Ohjeellinen"));
    const RecordingSurface next = Draw(3);
    EXPECT_EQ(next.Texts(),
              (QStringList{Total, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(next.Ops().first().y, FirstLine);
    EXPECT_TRUE(next.Ops().first().font.bold);

    // 27 groups: groups 1 to 17, then 18 to 27 with tail lines 1 to 10, then the total.
    EXPECT_EQ(Layout(27), 4);
    left = LeftTexts(2);
    EXPECT_EQ(left.size(), 2 + 17);
    EXPECT_EQ(left.last(), QStringLiteral("17"));
    left = LeftTexts(3);
    EXPECT_EQ(left.first(), QStringLiteral("18"));
    EXPECT_EQ(left.last(), QStringLiteral("3 Ohjeellinen"));
    EXPECT_EQ(Find(Draw(3), QStringLiteral("18")).y, FirstLine);
    EXPECT_EQ(LeftTexts(4), QStringList{Total});
}

TEST_F(QualitySummary, TailSplitsTakeTheirLinesFromThePageTable) {
    // Split after 0, 1 and 6 tail lines: the next page starts with the legend, the legend, the counts.
    const std::pair<int, QString> cases[] = {{17, LegendStart}, {16, LegendStart}, {11, CountHeading}};
    for (const auto& [groups, firstOnNext] : cases) {
        SCOPED_TRACE(groups);
        const int pages = Layout(groups);
        ASSERT_EQ(pages, 3);
        // Drawn alone, and in any order: last page first, then again after the others.
        const RecordingSurface alone = Draw(3);
        ASSERT_FALSE(alone.Ops().isEmpty());
        EXPECT_EQ(alone.Ops().first().text, firstOnNext);
        EXPECT_EQ(alone.Ops().first().y, FirstLine);
        EXPECT_EQ(LeftTexts(3).last(), Total);
        const QStringList onTablePage = LeftTexts(2);
        EXPECT_EQ(onTablePage.contains(LegendStart), groups == 11);
        Draw(2);
        EXPECT_EQ(Draw(3).Ops().size(), alone.Ops().size());
    }
}

TEST_F(QualitySummary, WithoutGroupsTheTailStandsBelowTheHeader) {
    EXPECT_EQ(Layout(0), 2);
    const QStringList left = LeftTexts(2);
    EXPECT_EQ(left,
              (QStringList{QStringLiteral("SILLAN LAATULUKU 0,0 (100)"), QStringLiteral("Littera"),
                           LegendStart, QStringLiteral("TotPa = työvaiheen toteutunut painoarvojen summa"),
                           QStringLiteral("MaksPa = työvaiheen painoarvojen summa"),
                           QStringLiteral("Tot% = suhde TotPa/MaksPa"), CountHeading,
                           QStringLiteral("1 Siltakohtainen"), QStringLiteral("2 RVMn mukainen"),
                           QStringLiteral("3 Ohjeellinen"), Total}));
    // The legend's first line stands two lines below the column heads (the empty tail line between).
    const RecordingSurface paper = Draw(2);
    EXPECT_EQ(Find(paper, LegendStart).y, FirstLine + 4 * 264);
}

TEST_F(QualitySummary, NumbersAndFonts) {
    Layout(2);
    quality.QualityNumber = 78.5f;
    quality.MaxPointsTotal = 160;
    quality.GroupName[1] = QStringLiteral("BETONITYÖT");
    quality.GroupMaxPoints[1] = 40;
    quality.GroupPoints[1] = 30;
    quality.GroupName[2] = QStringLiteral("Muotit");
    quality.GroupMaxPoints[2] = 0;
    quality.CountTy1 = 5;
    quality.InspectedTy1 = 2;
    quality.CountTy3 = 1;
    const RecordingSurface paper = Draw(2);
    EXPECT_EQ(Find(paper, QStringLiteral("SILLAN LAATULUKU 78,5 (100)")).font.bold, true);
    const QStringList texts = paper.Texts();
    const qsizetype row1 = texts.indexOf(QStringLiteral("BETONITYÖT"));
    ASSERT_GE(row1, 4);
    EXPECT_EQ(texts.mid(row1 - 5, 4), (QStringList{QStringLiteral("25"), QStringLiteral("30"),
                                                   QStringLiteral("40"), QStringLiteral("75")}));
    EXPECT_TRUE(Find(paper, QStringLiteral("BETONITYÖT")).font.bold);
    const qsizetype row2 = texts.indexOf(QStringLiteral("Muotit"));
    EXPECT_EQ(texts.mid(row2 - 5, 4), (QStringList{QStringLiteral("-"), QStringLiteral("0"),
                                                   QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_FALSE(Find(paper, QStringLiteral("Muotit")).font.bold);
    // Counts as plain integers; the total in bold, the heads in italic.
    const qsizetype ty1 = texts.indexOf(QStringLiteral("1 Siltakohtainen"));
    EXPECT_EQ(texts.mid(ty1, 4), (QStringList{QStringLiteral("1 Siltakohtainen"), QStringLiteral("5"),
                                              QStringLiteral("2"), QStringLiteral("3")}));
    const qsizetype total = texts.indexOf(Total);
    EXPECT_EQ(texts.mid(total, 4),
              (QStringList{Total, QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_TRUE(Find(paper, CountHeading).font.italic);
    EXPECT_TRUE(Find(paper, QStringLiteral("Pa%")).font.italic);

    // No weights at all: a capital group's share is "0".
    quality.MaxPointsTotal = 0;
    EXPECT_EQ(Draw(2).Texts().mid(row1 - 5, 1), QStringList{QStringLiteral("0")});
}
