// Fuzzes the .xls import: any bytes either give list rows within the worksheet limit or a reason,
// never a crash or a huge allocation. The reader opens files by name, so each input is written to a
// private file first.

#include "lists/ListView.h"
#include "lists/XlsImport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.xls"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    lists::RowBatch rows;
    lists::ListFileError error;
    // A unit price list: seven columns and "Rivi".
    if (lists::ReadXlsBatch(path, 8, rows, &error)) {
        lists::ListView list;
        list.TakeRows(std::move(rows));
        if (list.RowCount() > lists::MaxWorksheetRows)
            __builtin_trap();
        for (int row = 0; row < list.RowCount(); ++row) {
            if (list.RowCellCount(row) != 8)
                __builtin_trap();
        }
    } else if (error.text.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
