#pragma once
// Builds requirement lists for the quality-document tests row by row, and a print context on the A4
// PDF sheet (or a sheet of another height) with the recording surface as the printer.

#include "evaluation/QualityIndex.h"
#include "lists/ListLayouts.h"
#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "platform/PrinterGeometry.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/QualityPrinter.h"
#include "printing/QualitySelection.h"
#include "printing/RecordingSurface.h"
#include "project/ProjectData.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

namespace qualitytest {

namespace Col = lists::RequirementListLayout;

using CellValues = std::initializer_list<std::pair<int, QString>>;

class RequirementRows {
public:
    RequirementRows& Heading(const QString& code, const QString& caption, CellValues more = {}) {
        return Row({{Col::Code, code}, {Col::Text, caption}}, more);
    }
    RequirementRows& Blank() { return Row({}, {}); }
    // An item row and a continuation row for every further line of the requirement text.
    RequirementRows& Requirement(const QString& number, const QStringList& textLines, const QString& type,
                                 CellValues more = {}) {
        Row({{Col::Number, number}, {Col::Text, textLines.value(0)}, {Col::Type, type}}, more);
        for (qsizetype i = 1; i < textLines.size(); ++i)
            Row({{Col::Text, textLines.at(i)}}, {});
        return *this;
    }
    // A row of the given cells only.
    RequirementRows& Row(CellValues cells, CellValues more) {
        QStringList row;
        for (int c = 0; c < Col::ColumnCount; ++c)
            row.append(QString());
        for (const auto& [col, text] : cells)
            row[col] = text;
        for (const auto& [col, text] : more)
            row[col] = text;
        row[Col::Rivi] = lists::RowNumberText(rows.size() + 1);
        rows.append(row);
        return *this;
    }
    // Cells of the last row added.
    RequirementRows& Set(int col, const QString& text) {
        rows.last()[col] = text;
        return *this;
    }
    int Count() const { return int(rows.size()); }

    void FillInto(lists::ListView& list) const {
        QVector<lists::ColumnHeader> headers;
        for (int c = 0; c < Col::Rivi; ++c)
            headers.append({QStringLiteral("C%1").arg(c), 1000});
        headers.append({lists::RowNumberCaption, 0});
        list.SetColumns(headers);
        list.SetKindTag(lists::DocumentKindTag::RequirementList);
        list.SetAllRows(rows);
    }

private:
    QVector<QStringList> rows;
};

// A sheet of A4 width and the given paper height, all of it printable.
inline platform::PrinterGeometry SheetOfHeight(int paperHeight) {
    platform::PrinterGeometry sheet = platform::PdfA4Geometry();
    sheet.PaperHeight = paperHeight;
    sheet.PrintableHeight = paperHeight;
    return sheet;
}

// The print context, a project with its requirement list and a quality printer over them.
class QualityFixture : public testing::Test {
protected:
    explicit QualityFixture(const platform::PrinterGeometry& sheet = platform::PdfA4Geometry())
        : context(printer, settings, sheet, table) {
        EXPECT_TRUE(printing::PrintArea(context.printerGeometry, settings, context.geometry));
        printing::ComputeLineHeights(printer, settings.PrinterFont, context.geometry);
        RequirementRows().FillInto(List());
    }

    lists::ListView& List() { return *project.form2.List(project::Form2List::Laatuvaatimukset); }

    // The printer over the current list (its structure read now).
    printing::QualityPrinter& Printer() {
        qualityPrinter = std::make_unique<printing::QualityPrinter>(context, project, marks, limits, quality);
        return *qualityPrinter;
    }

    printing::PrintSettings settings;
    printing::RecordingSurface printer;
    printing::PageTable table;
    printing::PrintContext context;
    project::ProjectData project;
    printing::QualityRowMarks marks;
    printing::WorkPhaseLimits limits;
    evaluation::QualityIndexResult quality;
    std::unique_ptr<printing::QualityPrinter> qualityPrinter;
};

} // namespace qualitytest
