/*
 * Turns a printer's page layout and logical resolution into a PrinterGeometry, and lowers the
 * layout's margins to its own minimum after leaving full-page mode.
 */
#include "platform/ui/PrinterGeometryOfPrinter.h"

#include <QPageLayout>
#include <QPrinter>

namespace platform {

PrinterGeometry GeometryOf(const QPrinter& printer) {
    return GeometryFromPageLayout(printer.pageLayout(), printer.logicalDpiX(), printer.logicalDpiY());
}

void UsePrintableArea(QPrinter& printer) {
    printer.setFullPage(false);
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);
}

} // namespace platform
