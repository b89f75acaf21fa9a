#pragma once
// What the printers of one print or preview run share: the printer they measure on, the settings,
// the printer's sheet, the page geometry computed from it and the page table.

#include "platform/PrinterGeometry.h"
#include "printing/PageGeometry.h"

#include <QString>

#include <functional>

namespace printing {

class PageTable;
class Surface;
struct PrintSettings;

struct PrintContext {
    PrintContext(Surface& printerSurface, const PrintSettings& printSettings,
                 const platform::PrinterGeometry& sheet, PageTable& pageTable)
        : printer(printerSurface), settings(printSettings), printerGeometry(sheet), table(pageTable) {}

    // Measuring always uses the printer, also while the preview draws.
    Surface& printer;
    const PrintSettings& settings;
    platform::PrinterGeometry printerGeometry;
    PageGeometry geometry;
    PageTable& table;
    // The status text of a long layout ("Sivuttaa asiakirjaa... sivu 3"; empty when done).
    std::function<void(const QString&)> progress;
};

} // namespace printing
