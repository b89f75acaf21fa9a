/*
 * Checks how an index of a list's headings is built and used. PopulateIndexWithListView turns
 * heading rows into entries of code, caption and key, the key being the row's five-digit number,
 * and JumpToListViewRow finds the row again by that key. A predicate can limit the entries to
 * headings that a text document holds, and HeadingLineRange looks up a heading line in such a
 * document. ShowIndexKind picks a kind from the mode and the focused control's tag, and
 * IndexWindowSetup gives the window settings for a kind.
 */
#include "lists/HeadingIndex.h"
#include "ListTestSupport.h"
#include "support/TestSupport.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace lists;
using namespace liststest;

namespace {

// A requirement list (code, number, text; "Rivi" 1.. in row order).
std::unique_ptr<ListView> RequirementSample() {
    // The numbers below match the keys; a row's index in the list is one less, so key 00007 is
    // index 6.
    return MakeList(DocumentKindTag::RequirementList, 24,
                    {
                        {"21", "", "BETONI"},              // 1 level-1 heading over two rows
                        {"", "", "RAKENTEET"},             // 2
                        {"", "1", "Yleistä"},              // 3 record
                        {"2110", "", "Muotit"},            // 4 level-2, continued in mixed case
                        {"", "", "ja telineet"},           // 5
                        {"", "2", "Mittatarkkuus"},        // 6
                        {"2111", "3", "Raudoitus"},        // 7 an item row carrying a code
                        {},                                // 8
                        {"", "", "TIETYÖT SILTAPAIKALLA"}, // 9 the road-works heading without a code
                        {"", "", "OHJE"},                  // 10 capitals below it continue it
                        {"  ", "4", "Muu"},                // 11 a blank code is no code
                    });
}

// A text document with the headings written as heading lines in heading styles.
void WriteStyledHeadings(QTextDocument& document, const QStringList& lines) {
    QTextCursor cursor(&document);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(14);
    for (const QString& line : lines) {
        cursor.insertText(line, heading);
        cursor.insertBlock();
        // The empty format is needed: without it the text would take over the heading's bold
        // 14-point format from the cursor.
        cursor.insertText(QStringLiteral("Selostusta."), QTextCharFormat());
        cursor.insertBlock();
    }
}

} // namespace

namespace lists {
void PrintTo(const HeadingIndexRow& row, std::ostream* os) {
    *os << "{" << row.code.toStdString() << " | " << row.caption.toStdString() << " | "
        << row.key.toStdString() << "}";
}
void PrintTo(const TextRange& range, std::ostream* os) {
    *os << "{" << range.start << ", " << range.length << "}";
}
} // namespace lists

TEST(HeadingIndex, RequirementListIndexWhole) {
    auto list = RequirementSample();
    // A continuation in capitals gets an entry of its own with an empty code, but one in mixed
    // case, such as "ja telineet", gets none. Rows with a requirement number are left out unless
    // they carry a code, as 2111 does; a code of two spaces does not count.
    const QVector<HeadingIndexRow> expected = {
        {"21", "BETONI", "00001"},
        {"", "RAKENTEET", "00002"},
        {"2110", "Muotit", "00004"},
        {"2111", "Raudoitus", "00007"},
        {"", "TIETYÖT SILTAPAIKALLA", "00009"},
        {"", "OHJE", "00010"},
    };
    EXPECT_EQ(PopulateIndexWithListView(*list, 2), expected);
    // The bill of quantities takes its captions from column 1.
    auto bill =
        MakeList(DocumentKindTag::QuantityList, 7, {{"11", "MAATYÖT"}, {"", "kaivu", "", "10", "m3"}});
    EXPECT_EQ(PopulateIndexWithListView(*bill, 1), (QVector<HeadingIndexRow>{{"11", "MAATYÖT", "00001"}}));
}

TEST(HeadingIndex, ListsWithoutHeadingsGiveAnEmptyIndex) {
    // "ABC" is in capitals but has no code and no heading right above it, so it does not become an
    // entry.
    auto noHeadings =
        MakeList(DocumentKindTag::RequirementList, 24, {{"", "1", "Teksti"}, {}, {"", "", "ABC"}});
    EXPECT_TRUE(PopulateIndexWithListView(*noHeadings, 2).isEmpty());
    ListView empty;
    EXPECT_TRUE(PopulateIndexWithListView(empty, 2).isEmpty());
    ListView noColumns;
    noColumns.AppendRow({"21", "", "BETONI"});
    EXPECT_TRUE(PopulateIndexWithListView(noColumns, 2).isEmpty());
    EXPECT_EQ(JumpToListViewRow(noColumns, "1"), -1);
}

TEST(HeadingIndex, StyledTextDocumentKeepsOnlyTheHeadingsItHolds) {
    auto list = RequirementSample();
    QTextDocument document;
    // "RAKENTEET" was edited away; "Muotit" appears only as part of a longer word, in other case.
    WriteStyledHeadings(document, {"21\tBETONI", "21\tRAKENNE", "2110\tmuotitus", "2111\tRaudoitus"});
    // The search ignores case and matches parts of words, so "Muotit" is found in "muotitus", and
    // the entry keeps the list's spelling. "RAKENTEET" is not contained in "RAKENNE" and is
    // dropped.
    const TextFound found = [&](const QString& text) { return DocumentContains(document, text); };
    const QVector<HeadingIndexRow> expected = {
        {"21", "BETONI", "00001"}, // its continuation line is not found, so the heading ends there
        {"2110", "Muotit", "00004"},
        {"2111", "Raudoitus", "00007"},
    };
    EXPECT_EQ(PopulateIndexWithListView(*list, 2, found), expected);
    // Empty text is answered with false, not taken as found everywhere.
    EXPECT_FALSE(DocumentContains(document, QString()));
}

TEST(HeadingIndex, JumpSelectsTheRowWithTheKey) {
    auto list = RequirementSample();
    list->SetSelected(2, true);
    list->SetCurrentRow(2);
    list->SetSelected(5, true); // a second selected row of a multi-row selection stays
    // Rows 2 and 5 are selected and 2 is current. The jump deselects just the current one and
    // selects 6, which leaves 5 and 6.
    EXPECT_EQ(JumpToListViewRow(*list, "00007"), 6);
    EXPECT_EQ(list->SelectedRows(), (QVector<int>{5, 6}));
    EXPECT_EQ(list->CurrentRow(), 6);
    // A key no row has (the row was deleted meanwhile) changes nothing.
    EXPECT_EQ(JumpToListViewRow(*list, "00099"), -1);
    EXPECT_EQ(list->SelectedRows(), (QVector<int>{5, 6}));
    EXPECT_EQ(JumpToListViewRow(*list, "-1"), -1);
}

TEST(HeadingIndex, HeadingLineRangeInAText) {
    QTextDocument document;
    // The code occurs before its heading line: the selection starts there.
    document.setPlainText(QStringLiteral("Kohta 2110 alla.\n2110\tMuotit\nloppu"));
    // The length is that of the heading line, 4 + 1 + 6 = 11, but it is counted from the first
    // place where the code occurs, position 6, and not from 17 where the heading line begins. The
    // caption is matched without regard to case.
    EXPECT_EQ(HeadingLineRange(document, "2110", "MUOTIT"), (TextRange{6, 11}));
    // Only the caption found: the search left it selected.
    EXPECT_EQ(HeadingLineRange(document, "9999", "Muotit"), (TextRange{22, 6}));
    EXPECT_EQ(HeadingLineRange(document, "", "loppu"), (TextRange{29, 5}));
    EXPECT_EQ(HeadingLineRange(document, "9999", "Puuttuu"), std::nullopt);
    // The tab is written for an empty code too, so the caption keeps its place after it.
    EXPECT_EQ(HeadingLineText({"2110", "Muotit", "00004"}), "2110\tMuotit\n");
    EXPECT_EQ(HeadingLineText({"", "RAKENTEET", "00002"}), "\tRAKENTEET\n");
}

TEST(HeadingIndex, ShowIndexKindsByTheFocusedControl) {
    struct Case {
        ShowIndexMode mode;
        QString tag;
        std::optional<QString> kind;
    };
    using enum ShowIndexMode;
    // Tags are compared with their case: "laatuvaatimukset" gives no kind. The same text document
    // is kind 2 for going to a heading and kind 3 for inserting headings, so both the mode and the
    // tag count.
    const Case cases[] = {
        {GoTo, "Määräluettelo ja kustannusarvio", "0"},
        {InsertHeadings, "No edit", "0"},
        {GoTo, "Laatuvaatimukset", "1"},
        {GoTo, "Rakennussuunnitelmaselostus", "2"},
        {InsertHeadings, "Rakennussuunnitelmaselostus", "3"},
        {GoTo, "Koodaussuunnitelma", std::nullopt},
        {InsertHeadings, "Urakan laatusuunnitelma", std::nullopt},
        {GoTo, "laatuvaatimukset", std::nullopt},
        {GoTo, "", std::nullopt},
        {WorkPhase, "", "8"},
        {RowEditorFind, "Muutokset", "9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowIndexKind(c.mode, c.tag), c.kind) << int(c.mode) << " " << c.tag.toStdString();
}

TEST(HeadingIndex, WindowSetupPerKind) {
    const HeadingIndexSetup bill = IndexWindowSetup("0");
    EXPECT_TRUE(bill.known);
    EXPECT_EQ(bill.captionHeader, "Työvaihe");
    EXPECT_EQ(bill.captionColumn, 1);
    EXPECT_TRUE(bill.firstEnabled);
    EXPECT_FALSE(bill.secondEnabled);
    // The default is the button that is enabled: 0 for the first, 1 for the second.
    EXPECT_EQ(bill.defaultButton, 0);
    EXPECT_FALSE(bill.multiSelect);

    const HeadingIndexSetup insert = IndexWindowSetup("3");
    EXPECT_TRUE(insert.captionHeader.isEmpty());
    EXPECT_EQ(insert.captionColumn, 2);
    EXPECT_FALSE(insert.firstEnabled);
    EXPECT_TRUE(insert.secondEnabled);
    EXPECT_EQ(insert.defaultButton, 1);
    EXPECT_TRUE(insert.multiSelect);
    EXPECT_FALSE(IndexWindowSetup("5", {}, true).secondEnabled);

    EXPECT_TRUE(IndexWindowSetup("4").fromDocument);
    EXPECT_EQ(IndexWindowSetup("7").captionColumn, 2);
    EXPECT_EQ(IndexWindowSetup("8").firstCaption, "&Valitse");
    EXPECT_EQ(IndexWindowSetup("9", "Laatuvaatimusten perusluettelo").captionHeader, "Vaatimus");
    EXPECT_EQ(IndexWindowSetup("9", "Yksikköhintaluettelo").captionColumn, 1);
    // "10" is unknown although "1" is a kind, so the text is compared whole. An unknown kind
    // leaves both buttons enabled and gives no default, -1.
    for (const QString& other : {QString("-1"), QString(), QString("A"), QString("10")}) {
        const HeadingIndexSetup s = IndexWindowSetup(other);
        EXPECT_FALSE(s.known);
        EXPECT_TRUE(s.firstEnabled && s.secondEnabled);
        EXPECT_EQ(s.defaultButton, -1);
    }
}
