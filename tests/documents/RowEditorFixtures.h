/*
 * Builds in-memory lists and opens row editor sessions on them. MakeList turns captions and rows
 * into a ListView, and the named lists differ in kind tag and columns, which decide how the editor
 * maps its fields. Session then runs the opening steps in order and keeps the resulting layout for
 * tests to inspect. Callers own the list and should keep it alive while the Session is in use.
 */
#pragma once
// Lists for the row editor's tests: fixture R (a small requirement list), a bill of quantities, a
// change list, and a session on any of them with scripted messages.

#include "documents/RowEditorLayout.h"
#include "documents/RowEditorSession.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "support/ScriptedServices.h"

#include <QDate>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace roweditortest {

// Adds one column after the given captions, with width 0, for the row number; a list of 7 captions
// therefore has 8 columns. A row must not have more cells than there are captions, or its number
// would land past that column.
inline std::unique_ptr<lists::ListView> MakeList(const QString& tag, const QStringList& captions,
                                                 std::initializer_list<QStringList> rows) {
    auto list = std::make_unique<lists::ListView>();
    QVector<lists::ColumnHeader> headers;
    for (const QString& c : captions)
        headers.append({c, 1000});
    headers.append({lists::RowNumberCaption, 0});
    list->SetColumns(headers);
    list->SetKindTag(tag);
    int number = 1;
    for (QStringList cells : rows) {
        // Short rows are padded first so that the number appended next falls in the last column.
        while (cells.size() < captions.size())
            cells.append(QString());
        cells.append(lists::RowNumberText(number++));
        list->AppendRow(cells);
    }
    return list;
}

// The order matters: FixtureR and the field map address these 24 columns by index. The trailing
// blanks in "Tyyppi  " are deliberate input, since the label made from it is expected without
// them.
inline QStringList RequirementCaptions() {
    return {"Littera",
            "Nro",
            "Laatuvaatimus",
            "Tyyppi  ",
            "Viite",
            "Vaadittu arvo",
            "Alaraja",
            "Yläraja",
            "Yksikkö",
            "Tarkastustapa",
            "Painoarvo",
            "Laatusuunnitelma",
            "Työselostus",
            "Viitetiedosto",
            "Tarkastusraportti",
            "Mittausten lkm",
            "Min",
            "Max",
            "Keskiarvo",
            "Laaturaportti",
            "Täyttää vaatimukset",
            "Poikkeamaraportti",
            "Korjaussuunnitelma",
            "Painoarvon kerroin"};
}

// A requirement row: column -> text.
inline QStringList Cells(std::initializer_list<std::pair<int, QString>> cells, int count = 24) {
    QStringList row;
    for (int i = 0; i < count; ++i)
        row.append(QString());
    for (const auto& [col, text] : cells)
        row[col] = text;
    return row;
}

// Fixture R: r1 .. r8 are rows 0 .. 7.
inline std::unique_ptr<lists::ListView> FixtureR() {
    return MakeList(
        lists::DocumentKindTag::RequirementList, RequirementCaptions(),
        {
            Cells({{0, "1000"}, {2, "BETONIRAKENTEET"}}),
            Cells({{0, "1100"}, {2, "Muotit"}}),
            Cells({{1, "1"}, {2, "Muottien mittatarkkuus"}, {3, "1"}, {9, "M"}, {11, "QP1\r\nQP2"}}),
            Cells({{2, "on tarkastettava"}}),
            Cells({}),
            Cells({{1, "2"}, {2, "Pinnat"}, {3, "3"}, {20, "ei"}}),
            Cells({{0, "1200"}, {2, "Raudoitus"}}),
            Cells({{1, "3"}, {3, "2"}, {9, "K"}, {14, "IMR"}}),
        });
}

// Rows 2 and 3 carry on from row 1: one has both text and a remark, the other a remark alone.
inline std::unique_ptr<lists::ListView> QuantityList() {
    return MakeList(lists::DocumentKindTag::QuantityList,
                    {"Littera", "Työvaihe", "Rak. osa", "Määrä", "Yksikkö", "Yksikköhinta", "Huomautukset"},
                    {
                        {"2000", "BETONITYÖT", "", "", "", "", ""},
                        {"", "Muotit", "Välituki 1 (310)", "12", "m2", "40", "huom 1"},
                        {"", "jatkuu", "", "", "", "", "huom 2"},
                        {"", "", "", "", "", "", "huom 3"},
                        {"2100", "Raudoitus", "", "", "", "", ""},
                        {"", "Teräs", "", "3", "kg", "2", ""},
                    });
}

inline std::unique_ptr<lists::ListView> ChangeList() {
    return MakeList(lists::DocumentKindTag::ChangeList, {"Muutos", "Pvm", "Laati"},
                    {
                        {"A", "1.2.2006", "mk"},
                        {"B", "3.4.2006", "jl"},
                        {"C", "", "(x)"},
                    });
}

// Selection and current row are set separately in the list, so both are moved together.
inline void Select(lists::ListView& list, int row) {
    list.SelectOnly(row);
    list.SetCurrentRow(row);
}

// A session on the list as the editor opens it, without loading a record.
struct Session {
    // Members are initialised in the order declared, so these three must stay above s, whose
    // environment is built from them.
    testsupport::ScriptedMessages messages;
    testsupport::ScriptedFileDialogs dialogs;
    testsupport::ScriptedShell shell;
    documents::RowEditorSession s{
        documents::RowEditorEnv{.messages = messages, .fileDialogs = dialogs, .shell = shell}};
    documents::EditorLayout layout;

    Session(lists::ListView& list, int mode = lists::Client, const lists::ListView* parts = nullptr) {
        // The mode is set before the session begins, and the layout is made after it because it
        // takes s.map from the session. Applying the layout comes last and passes it back to s.
        // The fixed date keeps date items the same on every run.
        s.env.programMode = mode;
        documents::BeginSession(s, list);
        layout = documents::MakeEditorLayout(list, s.map, mode, QDate(2007, 3, 5), parts);
        documents::ApplyEditorLayout(s, layout);
    }
};

} // namespace roweditortest
