#pragma once
// The geometry of a QPrinter, and setting it up so that its painter's origin is the corner of the
// printable area, where printing puts its origin.

#include "platform/PrinterGeometry.h"

class QPrinter;

namespace platform {

PrinterGeometry GeometryOf(const QPrinter& printer);

// Margins down to the printer's unprintable border: the painter then starts at the printable corner.
void UsePrintableArea(QPrinter& printer);

} // namespace platform
