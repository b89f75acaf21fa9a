// The files the build puts beside the program: present, in the program's byte format, shaped for the
// lists and drop-downs that read them, and holding base lists the evaluation can work on.

#include "evaluation/CostEstimate.h"
#include "evaluation/Numbers.h"
#include "evaluation/QualityIndex.h"
#include "lists/HeadingStructure.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"
#include "platform/AnsiText.h"
#include "project/FormData.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using namespace lists;

namespace {

const QString Semicolon = QStringLiteral(";");

// The name is appended directly, so BinFolder() has to end with a path separator.
QString BesideProgram(const QString& name) {
    return testsupport::BinFolder() + name;
}

const QString RequirementBaseListFile = QStringLiteral("Laatuvaatimukset2006.rq2");
const QString UnitPriceListFile = QStringLiteral("Yksikköhinnat2002.rq1");

QString ComboDataFile(int kind) {
    return QStringLiteral("Orivek30_combodata%1.csv").arg(kind);
}

// Must stay below the two list-file names it uses: objects at namespace scope in one source file
// are initialised in the order of their definitions, and a name defined later would still be
// unconstructed here.
const QStringList AllFiles = {
    QStringLiteral("ORIVEK30_T1.csv"),
    QStringLiteral("ORIVEK30_T2.csv"),
    QStringLiteral("ORIVEK30_T3.csv"),
    QStringLiteral("ORIVEK30_T4.csv"),
    QStringLiteral("ORIVEK30_T5.csv"),
    ComboDataFile(1),
    ComboDataFile(2),
    ComboDataFile(3),
    ComboDataFile(4),
    RequirementBaseListFile,
    UnitPriceListFile,
    QStringLiteral("HelpFiles.txt"),
    QStringLiteral("Orivek2000_office.txt"),
    QStringLiteral("Urakan laatusuunnitelma.txt"),
};

// The file's lines as the program reads them.
QStringList Lines(const QString& name) {
    // A read failure is reported without stopping the test, and the lines come back as far as they
    // were read. Callers that index into the result therefore check first that it is not empty.
    QStringList lines;
    QString error;
    EXPECT_TRUE(platform::ReadAnsiLines(BesideProgram(name), lines, &error)) << error.toStdString();
    return lines;
}

// Fills a list as the list-file reader does: the caption line gives the columns, "Rivi" follows them,
// and every further line is a row whose missing fields are empty.
void LoadList(const QString& name, const QString& kindTag, ListView& list) {
    const QStringList lines = Lines(name);
    // ASSERT leaves this function but not the test that called it, which is why the callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_FALSE(lines.isEmpty()) << name.toStdString();
    // The caption line alone sets the width. ParseString counts fields from 1, so the loops run
    // from 1 to n.
    const int n = CalculateCols(lines[0], u';');
    QVector<ColumnHeader> headers;
    for (int i = 1; i <= n; ++i)
        headers.append({ParseString(lines[0], i, Semicolon), 1000});
    headers.append({RowNumberCaption, 0});
    list.SetColumns(headers);
    list.SetKindTag(kindTag);
    QVector<QStringList> rows;
    for (int line = 1; line < lines.size(); ++line) {
        QStringList cells;
        // Runs to n and not to the line's own field count, so all rows have the same length: with
        // n = 4 the line "a;b" gives a, b and two empty cells. Fields beyond n would be dropped.
        for (int i = 1; i <= n; ++i)
            cells.append(ParseString(lines[line], i, Semicolon));
        cells.append(RowNumberText(line));
        rows.append(cells);
    }
    list.SetAllRows(rows);
}

// Kinds that do not occur get no entry. Reading them with [] inserts a 0, so the callers can
// compare any kind with 0 but need a map that is not const.
std::map<ListRowKind, int> CountKinds(const ListView& list) {
    std::map<ListRowKind, int> counts;
    for (int row = 0; row < list.RowCount(); ++row)
        ++counts[ClassifyRow(list, row)];
    return counts;
}

QString Cell(const ListView& list, int row, int col) {
    return list.Cell(row, col);
}

} // namespace

// Scans the raw bytes first and then decodes the file and encodes it again. The scan can name the
// offset of a bad byte; the round trip catches any difference that decoding makes.
TEST(DataFiles, EveryFileIsWindows1252WithCrLfLineEnds) {
    // The five byte values the code page leaves unassigned.
    const QSet<uchar> unassigned = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (const QString& name : AllFiles) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = testsupport::ReadBytes(BesideProgram(name));
        ASSERT_FALSE(bytes.isEmpty()) << "missing or empty beside the program";
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Offset of the first bad byte, or -1. The loop stops as soon as it is set, so the report
        // points at the first fault.
        int bad = -1;
        for (int i = 0; i < bytes.size() && bad < 0; ++i) {
            // Plain char may be signed: 0xE4 would then be negative and wrongly fall under the
            // test for bytes below 0x20.
            const uchar b = uchar(bytes[i]);
            // A CR needs an LF right after it and an LF needs a CR right before it, with the ends
            // of the file checked before the neighbour is read. All other bytes below 0x20 are
            // refused, the tab included.
            if (b == '\r')
                bad = i + 1 < bytes.size() && bytes[i + 1] == '\n' ? -1 : i;
            else if (b == '\n')
                bad = i > 0 && bytes[i - 1] == '\r' ? -1 : i;
            else if (b < 0x20 || b == 0x7F || unassigned.contains(b))
                bad = i;
        }
        EXPECT_EQ(bad, -1) << "a lone line-end byte, a control byte or an unassigned byte at that offset";
        const QStringList lines = Lines(name);
        EXPECT_FALSE(lines.isEmpty());
        // Read back and written again, the text gives the same bytes: nothing was lost in decoding.
        EXPECT_EQ(platform::ToAnsi(lines.join(CrLf) + CrLf), bytes);
    }
}

TEST(DataFiles, ListFilesHaveTheColumnsOfTheirLists) {
    // Both markers are -1, which no real count can be. They may share the value because one is
    // compared with columns and the other with rows.
    constexpr int AnyColumns = -1;
    constexpr int SomeRows = -1;
    const struct {
        QString file;
        int columns; // stored columns: the layout's count less "Rivi"
        int rows;
    } cases[] = {
        {"ORIVEK30_T1.csv", PartNumberingListLayout::ColumnCount - 1, SomeRows},
        {"ORIVEK30_T2.csv", AnyColumns, 0},
        {"ORIVEK30_T3.csv", QuantityListLayout::ColumnCount - 1, 0},
        {"ORIVEK30_T4.csv", RequirementListLayout::ColumnCount - 1, 0},
        {"ORIVEK30_T5.csv", AnyColumns, SomeRows},
        {RequirementBaseListFile, RequirementListLayout::ColumnCount - 1, SomeRows},
        {UnitPriceListFile, UnitPriceListLayout::ColumnCount - 1, SomeRows},
    };
    // The exact counts come from the list layouts, so a column added to a layout makes this test
    // fail until its file gets the column too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QStringList lines = Lines(c.file);
        ASSERT_FALSE(lines.isEmpty());
        const int n = CalculateCols(lines[0], u';');
        if (c.columns == AnyColumns) {
            EXPECT_GE(n, 2) << "the caption column 1 must exist";
        } else {
            EXPECT_EQ(n, c.columns);
        }
        for (int i = 1; i <= n; ++i)
            EXPECT_FALSE(BlankString(ParseString(lines[0], i, Semicolon))) << "caption " << i;
        if (c.rows == SomeRows) {
            EXPECT_GT(lines.size(), 1);
        } else {
            // The caption line is not a row, so a file with 0 rows still has one line.
            EXPECT_EQ(lines.size() - 1, c.rows);
        }
        // A row may be shorter than the caption line, since missing fields are read as empty, but
        // a longer one would lose its last fields. One stray semicolon in a text is enough to
        // cause that.
        for (int line = 1; line < lines.size(); ++line)
            EXPECT_LE(CalculateCols(lines[line], u';'), n) << "line " << line + 1;
    }
}

// The row editor offers a field's drop-down items by its column caption, upper-cased.
TEST(DataFiles, CaptionsNameTheRowEditorsVocabularies) {
    const QString t4 = QStringLiteral("ORIVEK30_T4.csv");
    const struct {
        QString file;
        int column;
        QString key;
    } cases[] = {
        {"ORIVEK30_T1.csv", PartNumberingListLayout::Code, "TUNNUS"},
        {"ORIVEK30_T1.csv", PartNumberingListLayout::Name, "OSA"},
        {"ORIVEK30_T3.csv", QuantityListLayout::Part, "RAK. OSA"},
        {"ORIVEK30_T3.csv", QuantityListLayout::Unit, "YKSIKKÖ"},
        {t4, RequirementListLayout::Type, "TYYPPI"},
        {t4, RequirementListLayout::Reference, "VIITE"},
        {t4, RequirementListLayout::Unit, "YKSIKKÖ"},
        {t4, RequirementListLayout::InspectionMethod, "TARKASTUSTAPA"},
        {t4, RequirementListLayout::Weight, "PAINOARVO"},
        {t4, RequirementListLayout::MeasurementCount, "MITTAUSTEN LKM"},
        {t4, RequirementListLayout::Fulfils, "TÄYTTÄÄ VAATIMUKSET"},
        {t4, RequirementListLayout::WeightFactor, "PAINOARVON KERROIN"},
        {"ORIVEK30_T5.csv", 0, "TUKI"},
        {UnitPriceListFile, UnitPriceListLayout::Unit, "YKSIKKÖ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QStringList lines = Lines(c.file);
        ASSERT_FALSE(lines.isEmpty());
        // Layout columns count from 0 and ParseString fields from 1, hence the + 1.
        QString caption = ParseString(lines[0], c.column + 1, Semicolon);
        // Spaces at the end of a caption are dropped before the comparison, so they do not count
        // as a difference.
        RemoveTrailingSpaces(caption);
        EXPECT_EQ(caption.toUpper(), c.key) << "column " << c.column;
    }

    // Keys found by any column: the change lists' date and the charge chambers' material.
    const auto upperCaptions = [](const QString& file) {
        // An empty file gives an empty list here instead of an index out of range, and the
        // expectations below then fail in the normal way.
        const QStringList lines = Lines(file);
        return lines.isEmpty() ? QStringList() : lines[0].toUpper().split(u';');
    };
    // contains() on a string list compares whole entries, so a caption such as "Pvm " with a space
    // at its end would not match.
    EXPECT_TRUE(upperCaptions("ORIVEK30_T2.csv").contains("PVM"));
    EXPECT_TRUE(upperCaptions("ORIVEK30_T5.csv").contains("RAK.AINE"));

    // The requirement base list and the project's requirement list share their columns.
    EXPECT_EQ(Lines(RequirementBaseListFile).value(0), Lines(t4).value(0));
}

TEST(DataFiles, DropDownItemFilesFitTheirWindows) {
    // combos is the upper limit for the fields on a line, and items tells whether anything follows
    // the header line. The file of kind 2 must have the header alone.
    const struct {
        int kind;
        int combos; // the window's drop-downs
        bool items;
    } cases[] = {{1, 18, true}, {2, 1, false}, {3, 20, true}, {4, 5, true}};
    const QString date = QStringLiteral("{DATE}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QStringList lines = Lines(ComboDataFile(c.kind));
        ASSERT_FALSE(lines.isEmpty()) << "the header line";
        // The detailed-information window's one drop-down holds the project file's header block.
        EXPECT_EQ(lines.size() > 1, c.items);
        for (int line = 1; line < lines.size(); ++line) {
            // The fields of a line are spread over the window's drop-downs, so a line with more
            // fields than drop-downs would have items with no place to go.
            EXPECT_LE(CalculateCols(lines[line], u';'), c.combos) << "line " << line + 1;
            for (const QString& field : lines[line].split(u';')) {
                // A field without the marker may hold anything. One with it must be exactly
                // "{DATE}"; a field like "pvm {DATE}" fails.
                if (field.contains(date)) {
                    EXPECT_EQ(field, date) << "the date marker stands alone in its field";
                }
            }
        }
    }
}

TEST(DataFiles, RequirementBaseListHasHeadingsAndWeightedRequirements) {
    ListView list;
    // Without the wrapper a failed load would go on with an empty list, and the row loop below
    // would check nothing.
    ASSERT_NO_FATAL_FAILURE(LoadList(RequirementBaseListFile, DocumentKindTag::RequirementBaseList, list));
    auto kinds = CountKinds(list);
    EXPECT_GE(kinds[ListRowKind::Level1Heading], 2);
    EXPECT_GE(kinds[ListRowKind::Level2Heading], 2);
    EXPECT_GE(kinds[ListRowKind::ItemRow], 10);
    EXPECT_GE(kinds[ListRowKind::ContinuationRow], 1);
    // Blank rows have no entry in the map, and [] gives 0 for them.
    EXPECT_EQ(kinds[ListRowKind::BlankRow], 0);

    using namespace RequirementListLayout;
    const QSet<QString> references = {"B4", "BY", "NMA-87", "SFS", "TAPRE", "RVM", "GRE", "PUVO"};
    const QSet<QString> weights = {"0", "1", "2", "3", "4", "5"};
    bool roadWorks = false;
    for (int row = 0; row < list.RowCount(); ++row) {
        SCOPED_TRACE(row + 1);
        // Tested before the other row kinds are skipped, because this caption need not stand on an
        // item row.
        roadWorks = roadWorks || Cell(list, row, Text) == SiteWorksCaption;
        if (ClassifyRow(list, row) != ListRowKind::ItemRow)
            continue;
        // Compares the first character with the three type digits, so the cell may go on with
        // further text.
        EXPECT_TRUE(QStringLiteral("123").contains(Cell(list, row, Type).left(1)));
        EXPECT_TRUE(weights.contains(Cell(list, row, Weight))) << Cell(list, row, Weight).toStdString();
        EXPECT_TRUE(QStringLiteral("MKTA").contains(Cell(list, row, InspectionMethod).left(1)));
        // contains() is true for an empty string, so the check above accepts an empty cell; this
        // one rules it out.
        EXPECT_FALSE(Cell(list, row, InspectionMethod).isEmpty());
        const QString reference = Cell(list, row, Reference);
        EXPECT_TRUE(reference.isEmpty() || references.contains(reference)) << reference.toStdString();
        // A base list carries no inspection results; the planned number of measurements may stand.
        for (int col = InspectionReportText; col <= WeightFactor; ++col) {
            if (col != MeasurementCount) {
                EXPECT_TRUE(Cell(list, row, col).isEmpty()) << "column " << col;
            }
        }
        // Every requirement sits under a work phase and its sub-phase, so a copy brings both along.
        const CaptionInfo where = FindCaption(list, row);
        // Rows count from 0, so 0 is a real heading row and a negative value means that none was
        // found.
        EXPECT_GE(where.MainRow, 0);
        EXPECT_GE(where.SubRow, 0);
        EXPECT_EQ(where.ItemRow, row);
    }
    EXPECT_TRUE(roadWorks);

    evaluation::QualityIndexResult result;
    evaluation::CalculateQualityIndex(list, result);
    EXPECT_GT(result.CountTy1, 0);
    EXPECT_GT(result.CountTy2, 0);
    EXPECT_GT(result.CountTy3, 0);
    // A base list has weights but no inspections: there are points to be won, yet none are won and
    // no requirement counts as inspected.
    EXPECT_GT(result.MaxPointsTotal, 0.0f);
    EXPECT_EQ(result.PointsTotal, 0.0f);
    EXPECT_EQ(result.InspectedTy1 + result.InspectedTy2 + result.InspectedTy3, 0);
    // The main and sub-headings each make one group, so the group count must equal the two heading
    // counts taken from the same list.
    EXPECT_EQ(result.GroupCount, kinds[ListRowKind::Level1Heading] + kinds[ListRowKind::Level2Heading]);
    // Groups are stored from index 1. A group without maximum points would be a heading with no
    // weighted requirement to its credit.
    for (int g = 1; g <= result.GroupCount; ++g)
        EXPECT_GT(result.GroupMaxPoints[g], 0.0f) << result.GroupName[g].toStdString();
}

TEST(DataFiles, UnitPriceListPricesItsWorkItemsForEverySiteCondition) {
    ListView list;
    ASSERT_NO_FATAL_FAILURE(LoadList(UnitPriceListFile, DocumentKindTag::UnitPriceList, list));
    auto kinds = CountKinds(list);
    EXPECT_GE(kinds[ListRowKind::Level1Heading], 2);
    EXPECT_GE(kinds[ListRowKind::Level2Heading], 2);
    EXPECT_GE(kinds[ListRowKind::ItemRow], 10);
    EXPECT_EQ(kinds[ListRowKind::BlankRow], 0);

    using namespace UnitPriceListLayout;
    // Starts out empty, so the first heading needs a code that is not empty.
    QString previousCode;
    for (int row = 0; row < list.RowCount(); ++row) {
        SCOPED_TRACE(row + 1);
        const ListRowKind kind = ClassifyRow(list, row);
        if (kind == ListRowKind::Level1Heading || kind == ListRowKind::Level2Heading) {
            // Rows are copied into a bill of quantities in the order of their Littera codes.
            EXPECT_GT(Cell(list, row, Code), previousCode);
            previousCode = Cell(list, row, Code);
            continue;
        }
        if (kind != ListRowKind::ItemRow)
            continue;
        const double a = evaluation::CustomVal(Cell(list, row, PriceA));
        const double b = evaluation::CustomVal(Cell(list, row, PriceB));
        const double c = evaluation::CustomVal(Cell(list, row, PriceC));
        EXPECT_GT(a, 0.0);
        // Prices may be equal from one site condition to the next but must not fall from A to B to
        // C. With A above zero, all three are then positive.
        EXPECT_LE(a, b);
        EXPECT_LE(b, c);
        for (int col : {PriceA, PriceB, PriceC})
            EXPECT_FALSE(Cell(list, row, col).contains(u'.')) << "a decimal comma, never a point";
        // The heading structure starts a unit price record at its B price.
        const CaptionInfo where = FindCaption(list, row);
        // An item row must be found as its own record; its sub-heading may not be missing either.
        EXPECT_EQ(where.ItemRow, row);
        EXPECT_GE(where.SubRow, 0);
    }

    const int roadWorks = evaluation::RoadWorksRow(list);
    // Stops the test when there is no road works heading, because the row is used as an index and
    // as the start of the loop below.
    ASSERT_GE(roadWorks, 0);
    EXPECT_EQ(ClassifyRow(list, roadWorks), ListRowKind::Level1Heading);
    // The road works run to the end of the list, so from their heading on each code that is filled
    // in must start with 71. Rows without a code are passed over.
    for (int row = roadWorks; row < list.RowCount(); ++row) {
        if (!BlankString(Cell(list, row, Code))) {
            EXPECT_TRUE(Cell(list, row, Code).startsWith("71")) << "row " << row + 1;
        }
    }

    // Every item once at its B price: the bridge, the road works and the separately summed traffic
    // arrangements all get costs.
    ListView quantities;
    // The parentheses matter: they make ColumnCount equal headers, where braces would ask for a
    // list of elements.
    QVector<ColumnHeader> headers(QuantityListLayout::ColumnCount, {QString(), 1000});
    quantities.SetColumns(headers);
    quantities.SetKindTag(DocumentKindTag::QuantityList);
    QVector<QStringList> rows;
    for (int row = 0; row < list.RowCount(); ++row) {
        // Items get the quantity 1 and the other rows an empty one, so each item's B price enters
        // the sums once.
        const bool item = ClassifyRow(list, row) == ListRowKind::ItemRow;
        // The fields must stand in the column order of the quantity list, with the row number
        // last. No row is left out, so row indexes are the same in both lists; the comparison of
        // CostSummary1Row with roadWorks at the end depends on that.
        rows.append({Cell(list, row, Code), Cell(list, row, Text), QString(), item ? "1" : "",
                     Cell(list, row, Unit), Cell(list, row, PriceB), Cell(list, row, Remarks),
                     RowNumberText(row + 1)});
    }
    quantities.SetAllRows(rows);
    // The estimate takes its inputs from form data, so the three combo texts can be set here
    // without opening a window.
    project::FormData form1(project::ProjectWindowKind::Form1);
    form1.SetComboText(project::Form1Combo::YksikkohintojenIndeksi, "104");
    form1.SetComboText(project::Form1Combo::KustannusIndeksi, "104");
    form1.SetComboText(project::Form1Combo::Yhteiskustannus, "25");
    evaluation::CostEstimateResult costs;
    evaluation::CalculateCosts(form1, quantities, costs);
    EXPECT_GT(costs.BridgeBuildCost, 0.0f);
    EXPECT_GT(costs.RoadWorksBuildCost, 0.0f);
    EXPECT_GT(costs.Code7170Cost, 0.0f);
    // The traffic arrangements are also part of the road works. The strict comparison means that
    // the road works must contain other costs as well.
    EXPECT_LT(costs.Code7170Cost, costs.RoadWorksBuildCost);
    EXPECT_EQ(costs.CostSummary1Row, roadWorks);
}

TEST(DataFiles, HelpMenuCompanyTextAndQualityPlanTemplate) {
    const QStringList help = Lines("HelpFiles.txt");
    EXPECT_GE(help.size(), 1);
    // A line past the twentieth would have no menu item to stand on.
    EXPECT_LE(help.size(), 20) << "the menu has twenty items";
    for (const QString& line : help) {
        SCOPED_TRACE(line.toStdString());
        const QString caption = ParseString(line, 1, Semicolon);
        const QString target = ParseString(line, 2, Semicolon);
        EXPECT_FALSE(BlankString(caption));
        // Must come before the file check: with a blank target BesideProgram() would give the
        // program's folder itself, which exists, and the check would pass.
        ASSERT_FALSE(BlankString(target));
        // A bare file name is opened from the program's folder, so it must lie there.
        if (!line.contains(u'\\') && !line.contains(QStringLiteral("//"))) {
            EXPECT_TRUE(QFileInfo::exists(BesideProgram(target)));
        }
    }

    const QStringList office = Lines("Orivek2000_office.txt");
    // The settings keep the office text in an array of four, so the file supplies exactly one line
    // for each place.
    ASSERT_EQ(office.size(), 4);
    for (const QString& line : office)
        EXPECT_FALSE(BlankString(line));

    const QStringList plan = Lines("Urakan laatusuunnitelma.txt");
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_EQ(plan[0], "URAKAN LAATUSUUNNITELMA");
    // Counts lines that start with a digit and pass CapitalString. The test for an empty line
    // comes first because line[0] may not be read on one.
    int mainHeadings = 0;
    for (const QString& line : plan)
        mainHeadings += !line.isEmpty() && line[0].isDigit() && CapitalString(line);
    EXPECT_GE(mainHeadings, 5);
}
