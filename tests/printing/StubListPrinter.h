#pragma once
// A list printer for testing pagination: each row has a text wrapped to a column, blank rows are
// skipped at the top of a page, and a row may reserve extra lines after it (as a summary does). It
// draws its rows when not measuring, so drawing and measuring can be compared.

#include "lists/TextHelpers.h"
#include "printing/ListPagePrinter.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/Rounding.h"
#include "printing/Surface.h"
#include "printing/WordWrap.h"

#include <QString>

#include <vector>

namespace printingtest {

struct StubRow {
    QString text; // empty: a blank row
    int extraLinesAfter = 0;
};

inline std::vector<StubRow> SingleLineRows(int n) {
    std::vector<StubRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({QStringLiteral("Rivi %1").arg(i + 1)});
    return rows;
}

class StubListPrinter : public printing::ListPagePrinter {
public:
    StubListPrinter(printing::PrintContext& context, std::vector<StubRow> stubRows, int columnWidth = 3000)
        : ListPagePrinter(context), rows(std::move(stubRows)), width(columnWidth) {}

    int RowCount() const override { return int(rows.size()); }

    void PrintFrontPage(printing::Surface& target, int) override {
        target.MoveTo(context.geometry.PrintLeft, context.geometry.PrintTop);
        target.Print(QStringLiteral("Etusivu"));
    }

    printing::PageCursor BeginPage(printing::Surface& target, int, bool offLine) override {
        printing::PageCursor cursor;
        if (!offLine) {
            cursor.y0 = printing::RoundTwips(context.geometry.TextTop());
            target.MoveTo(context.geometry.PrintLeft, cursor.y0);
            target.Print(QStringLiteral("Otsikko"));
        }
        cursor.y = printing::RoundTwips(cursor.y0 + 2 * context.geometry.LineHeight);
        return cursor;
    }

    void PrintRow(printing::Surface& target, printing::PageCursor& cursor, int row, bool offLine) override {
        ++layouts;
        const StubRow& r = rows[std::size_t(row - 1)];
        if (cursor.rowsStarted || !r.text.isEmpty()) {
            cursor.rowsStarted = true;
            QString wrapped = r.text;
            printing::InsertLineFeeds(context.printer, context.settings.PrinterFont, wrapped, 11, width);
            const int lines = std::max(1, lists::EvaluateNRows(wrapped));
            if (!offLine) {
                target.SetFontSize(11);
                target.MoveTo(context.geometry.PrintLeft, cursor.y);
                target.Print(wrapped.section(QStringLiteral("\r\n"), 0, 0));
            }
            for (int k = 0; k < lines; ++k)
                cursor.y = printing::RoundTwips(cursor.y + context.geometry.LineHeight);
        }
        if (r.extraLinesAfter > 0)
            cursor.y = printing::RoundTwips(cursor.y + r.extraLinesAfter * context.geometry.LineHeight);
    }

    std::vector<StubRow> rows;
    int width;
    int layouts = 0;
};

} // namespace printingtest
