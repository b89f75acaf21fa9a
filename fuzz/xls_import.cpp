// Fuzzes the .xls import: any bytes either give list rows within the worksheet limit or a reason,
// never a crash or a huge allocation. The reader opens files by name, so each input is written to a
// private file first.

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
    QVector<QStringList> rows;
    lists::ListFileError error;
    // A unit price list: seven columns and "Rivi".
    if (lists::ReadXlsRows(path, 8, rows, &error)) {
        if (rows.size() > lists::MaxWorksheetRows)
            __builtin_trap();
        for (const QStringList& row : rows) {
            if (row.size() != 8)
                __builtin_trap();
        }
    } else if (error.text.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
