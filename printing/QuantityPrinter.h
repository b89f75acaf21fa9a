#pragma once
// The bill of quantities (document 0): the project's list "Määräluettelo ja kustannusarvio" with its
// code, work phase, structural part, unit, quantity and remarks, in one plain 11-point font. Measuring
// lays a page out exactly as drawing does and reports the same height.

#include "printing/ListPagePrinter.h"

#include <QString>

namespace lists {
class ListView;
}
namespace project {
class ProjectData;
}

namespace printing {

class Surface;
struct PageGeometry;

inline const QString QuantityTitle = QStringLiteral("Sillan määräluettelo");

// The columns on paper, in whole twips.
struct QuantityColumns {
    int littera = 0;
    int tyovaihe = 0;
    int osa = 0;
    int yks = 0;
    int maara = 0;
    int huomautukset = 0; // h
    int right = 0;        // R
};
QuantityColumns ComputeQuantityColumns(const PageGeometry& geometry);

class QuantityPrinter : public ListPagePrinter {
public:
    QuantityPrinter(PrintContext& context, const project::ProjectData& project);

    int RowCount() const override;
    void PrintFrontPage(Surface& target, int page) override;
    PageCursor BeginPage(Surface& target, int page, bool offLine) override;
    void PrintRow(Surface& target, PageCursor& cursor, int row, bool offLine) override;

private:
    const project::ProjectData& project;
    const lists::ListView* list;
    QuantityColumns columns;
};

// Draws page `page`, or with offLine measures it into returnPrintHeight (unchanged on a front page).
void PrintQuantity(PrintContext& context, const project::ProjectData& project, Surface& target, int page,
                   bool offLine, int& returnPrintHeight);

} // namespace printing
