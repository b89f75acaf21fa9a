#pragma once
// What printing takes from the program's settings and the print selection, filled by the caller.

#include "platform/Picture.h"
#include "printing/DocumentKind.h"

#include <QDate>
#include <QString>

#include <functional>

namespace printing {

// What the program keeps of printing between runs; ProgramSettings holds it.
struct PaperSettings {
    // Fixed margins in twips; there is no setting for them.
    int MarginTop = 800;
    int MarginBottom = 800;
    int MarginLeft = 1400;
    int MarginRight = 800;
    QString PrinterFont = QStringLiteral("Arial");
    // The ticked documents of the print selection.
    DocSelectedFlags DocSelected{};
    // The logo of the front pages and whether to print it.
    bool PrintLogo = true;
    platform::Picture Logo;
};

struct PrintSettings : PaperSettings {
    // The program's folder with a trailing "/", where the card layout files lie.
    QString AppPath;
    int ProgramMode = 3; // 1 designer, 2 contractor, 3 client
    // The print date of the page headers; the clock is injected so that a run prints one date and tests
    // print a known one. Empty: today.
    std::function<QDate()> Today;
};

} // namespace printing
