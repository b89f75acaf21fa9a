#pragma once
// What printing takes from the program's settings and the print selection, filled by the caller.

#include "printing/DocumentKind.h"

#include <QString>

namespace printing {

struct PrintSettings {
    // Fixed margins in twips; there is no setting for them.
    int MarginTop = 800;
    int MarginBottom = 800;
    int MarginLeft = 1400;
    int MarginRight = 800;
    QString PrinterFont = QStringLiteral("Arial");
    int ProgramMode = 3; // 1 designer, 2 contractor, 3 client
    DocSelectedFlags DocSelected{};
};

} // namespace printing
