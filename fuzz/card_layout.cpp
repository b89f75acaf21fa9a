// Fuzzes the card layout reader on both card kinds: any bytes either give a checked layout within the
// format's limits or a message, never both, and a layout that reads is drawn on a recording surface.

#include "platform/PrinterGeometry.h"
#include "printing/CardLayout.h"
#include "printing/CardPrinting.h"
#include "printing/PageGeometry.h"
#include "printing/PageTable.h"
#include "printing/PrintContext.h"
#include "printing/PrintSettings.h"
#include "printing/RecordingSurface.h"
#include "project/ProjectData.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

namespace {

// Builds the one application on the first input and reuses it for later ones. argc and argv are
// static because QGuiApplication keeps using them for as long as it lives, and the platform is set
// first because the constructor reads it.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "fuzz_card_layout";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// Traps instead of asserting, so a broken rule also stops a build that defines NDEBUG.
void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    App();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The same bytes go through both kinds, with a fresh layout, surface and page table each, so
    // nothing left from the first can hide a fault in the second.
    for (const printing::CardKind kind : {printing::CardKind::Property, printing::CardKind::Charge}) {
        printing::CardLayoutFile layout;
        QString error;
        const bool ok = printing::ParseCardLayout(bytes, QStringLiteral("fuzz.dat"), kind, layout, error);
        Check(ok == error.isEmpty());
        if (!ok) {
            // A refused file must leave the layout as it was constructed; fields read before the
            // error would show here.
            Check(layout == printing::CardLayoutFile{});
            continue;
        }
        Check(layout.width > 0 && layout.height > 0);
        const int maxFields = kind == printing::CardKind::Property ? printing::MaxPropertyCardFields
                                                                   : printing::MaxChargeCardFields;
        Check(layout.fields.size() <= maxFields);
        for (const printing::CardLine& line : layout.lines)
            Check(line.width > 0);
        for (const printing::CardLabel& label : layout.labels)
            Check(label.size != 0);
        // The centres lie one fewer than the columns: tableN 4 needs three, and tableN 1 needs an
        // empty list.
        if (kind == printing::CardKind::Charge)
            Check(layout.tableN >= 1 && layout.tableN <= printing::MaxChargeTableN &&
                  layout.columnCentres.size() == layout.tableN - 1);

        printing::RecordingSurface printer;
        printing::PrintSettings settings;
        printing::PageTable table;
        printing::PrintContext context(printer, settings, platform::PdfA4Geometry(), table);
        printing::PrintArea(context.printerGeometry, settings, context.geometry);
        project::ProjectData project;
        // One row with a cell for each of the three columns gives the drawing list data to work
        // on.
        project.form4.List(project::Form4List::Panostilat)->SetColumns({{"a", 0}, {"b", 0}, {"Rivi", 0}});
        project.form4.List(project::Form4List::Panostilat)->AppendRow({"1", "2", "3"});
        // Holds as many values as the kind defines, each with a line break in it, so a field
        // showing one meets text of two lines.
        const printing::CardValues values(kind == printing::CardKind::Property
                                              ? printing::PropertyCardValueCount
                                              : printing::ChargeCardValueCount,
                                          QStringLiteral("x\r\ny"));
        printing::PrintCardLayout(printer, context, kind, layout, values, QStringLiteral("€"), project);
    }
    return 0;
}
