// Fuzzes pasting clipboard text from other programs into a list: grid size, cell splitting and the
// paste itself must take any text.

#include "lists/ListView.h"
#include "lists/RowClipboard.h"
#include "platform/AnsiText.h"
#include "support/TestContext.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // The first byte picks the program mode and the encoding of the rest.
    const int mode = 1 + data[0] % 3;
    const QString text = (data[0] & 4) ? QString::fromUtf8(bytes) : platform::FromAnsi(bytes);

    // The text is split once, as pasting does; the one-cell reader is tried on the last cell and past it.
    QString clip = text;
    const lists::ClipGridSize grid = lists::ClipSize(clip);
    const QStringList cells = lists::ClipCells(clip);
    for (const QString& cell : cells)
        lists::DecodeClipCell(cell);
    if (grid.cols > 0) {
        const qsizetype last = cells.size() - 1;
        lists::ParseClipData(clip, int(last / grid.cols), int(last % grid.cols), grid.cols);
        lists::ParseClipData(clip, grid.rows, 0, grid.cols);
    }

    auto context = testsupport::MakeTestContext(QStringLiteral("/tmp"));
    context->settings.ProgramMode = mode;
    lists::ListView list;
    list.SetKindTag(QStringLiteral("Määräluettelo ja kustannusarvio"));
    for (const char* caption : {"Littera", "Työvaihe", "Osa", "Määrä", "Yks", "Hinta", "Huom", "Rivi"})
        list.AddColumn(QString::fromUtf8(caption), 1000);
    list.AppendRow({"1000", "SILTA", "", "", "", "", "", "00001"});
    list.AppendRow({"", "Kaivu", "", "1", "m3", "2", "", "00002"});
    list.SelectOnly(1);
    context->testClipboard->SetText(text);
    lists::PasteSelection(list, context->EditEnv());
    for (int r = 0; r < list.RowCount(); ++r)
        lists::GridClipText(list, {r});
    return 0;
}
