#pragma once
// The A4 PDF sheet on the recording surface (PrintLeft 1400, PrintTop 800, PrintWidth 9706, body 13938,
// LineHeight 264) with a project whose bill of quantities has its seven columns and "Rivi", for the
// tests of the document printers. The print date is 5.3.2026 in Finnish.

#include "lists/ListView.h"
#include "platform/PrinterGeometry.h"
#include "printing/ListPagePrinter.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/RecordingSurface.h"
#include "printing/Rounding.h"
#include "project/ProjectData.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <vector>

namespace printingtest {

inline void MakeQuantityColumns(lists::ListView& list) {
    QVector<lists::ColumnHeader> headers;
    for (int c = 0; c < 7; ++c)
        headers.append({QStringLiteral("C%1").arg(c), 1000});
    headers.append({QStringLiteral("Rivi"), 0});
    list.SetColumns(headers);
    list.SetKindTag(QStringLiteral("Määräluettelo ja kustannusarvio"));
}

// Columns: 0 code, 1 text, 2 part, 3 quantity, 4 unit, 5 unit price, 6 remarks.
inline void AppendQuantityRow(lists::ListView& list, std::initializer_list<std::pair<int, QString>> cells) {
    QStringList row;
    for (int c = 0; c < list.ColumnCount(); ++c)
        row.append(QString());
    for (const auto& [col, text] : cells)
        row[col] = text;
    row[list.ColumnCount() - 1] = QStringLiteral("%1").arg(list.RowCount() + 1, 5, 10, QLatin1Char('0'));
    list.AppendRow(row);
}

inline std::optional<printing::RecordedOp> FindText(const printing::RecordingSurface& s,
                                                    const QString& text) {
    for (const printing::RecordedOp& op : s.Ops())
        if (op.kind == printing::RecordedOp::Kind::Text && op.text == text)
            return op;
    return std::nullopt;
}

inline std::vector<printing::RecordedOp> OpsOf(const printing::RecordingSurface& s,
                                               printing::RecordedOp::Kind kind) {
    std::vector<printing::RecordedOp> out;
    for (const printing::RecordedOp& op : s.Ops())
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// The pagination of a list document as the layout describes it: every tentative page laid out anew
// from its first row through the printer's whole routine; a first row too tall for its page goes on
// over the next pages from where the printer cut it.
inline std::vector<printing::PageTableEntry> LiteralListPages(printing::PrintContext& context,
                                                              printing::ListPagePrinter& printer, int docI) {
    using printing::PageTableEntry;
    printing::PageTable& table = context.table;
    table.Clear();
    const int n = printer.RowCount();
    const int body = printing::RoundTwips(context.geometry.BodyHeight());
    int page = 1;
    table.Entry(page) = {docI, 0, 0, 0, 1};
    int docPage = 1, start = 1, startLine = 0, used = 0;
    while (n >= 1) {
        ++page;
        ++docPage;
        table.Entry(page) = {docI, start, start, 0, docPage, startLine};
        const int cut = printer.PrintPage(context.printer, page, true, used);
        startLine = cut > startLine ? cut : 0;
        if (startLine > 0)
            continue;
        int r = start;
        while (r < n) {
            table.Entry(page).PageLastRow = r + 1;
            printer.PrintPage(context.printer, page, true, used);
            if (used >= body)
                break;
            ++r;
        }
        table.Entry(page).PageLastRow = r;
        if (r >= n)
            break;
        start = r + 1;
    }
    std::vector<PageTableEntry> entries;
    for (int p = 1; p <= page; ++p) {
        table.Entry(p).PageDocumentPages = docPage;
        entries.push_back(table.At(p));
    }
    return entries;
}

class PrinterFixture : public testing::Test {
protected:
    explicit PrinterFixture(bool landscape = false)
        : context(printer, settings, platform::PdfA4Geometry(1200, landscape), table) {
        settings.Today = [] { return QDate(2026, 3, 5); };
        EXPECT_TRUE(printing::PrintArea(context.printerGeometry, settings, context.geometry));
        printing::ComputeLineHeights(printer, settings.PrinterFont, context.geometry);
        MakeQuantityColumns(List());
    }

    lists::ListView& List() { return *project.form2.List(project::Form2List::Maaraluettelo); }

    // Enters page `page` of document `kind` into the table.
    void SetPage(int page, int kind, int first, int last, int number, int pages) {
        table.Entry(page) = printing::PageTableEntry{kind, first, last, pages, number};
        if (table.TotalPages < page)
            table.TotalPages = page;
    }

    std::vector<printing::PageTableEntry> Entries() const {
        std::vector<printing::PageTableEntry> e;
        for (int p = 1; p <= table.EntryCount(); ++p)
            e.push_back(table.At(p));
        return e;
    }

    printing::PrintSettings settings;
    printing::RecordingSurface printer;
    printing::PageTable table;
    printing::PrintContext context;
    project::ProjectData project;
};

} // namespace printingtest
