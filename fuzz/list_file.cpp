// Fuzzes the list file reader and writer: any bytes either parse or give a reason, and what parses
// writes back as a file that parses to the same cells.

#include "lists/ListFiles.h"
#include "lists/ListView.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

namespace {

// Column widths are measured in a font, which needs the application.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "fuzz_list_file";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    App();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.rq2");
    lists::ListFileContents contents;
    lists::ListFileError error;
    if (!lists::ParseListFile(bytes, name, contents, &error)) {
        if (error.text.isEmpty())
            __builtin_trap();
        return 0;
    }
    lists::ListView list;
    list.SetColumns(contents.columns);
    list.TakeRows(std::move(contents.rows));
    const QByteArray written = lists::ListFileBytes(list);

    lists::ListFileContents again;
    if (!lists::ParseListFile(written, name, again, &error))
        __builtin_trap();
    if (again.rows.Size() != list.RowCount() || again.columns.size() != contents.columns.size())
        __builtin_trap();
    for (qsizetype c = 0; c < again.columns.size(); ++c) {
        if (again.columns[c].caption != contents.columns[c].caption)
            __builtin_trap();
    }
    lists::ListView reread;
    reread.SetColumns(again.columns);
    reread.TakeRows(std::move(again.rows));
    for (int r = 0; r < list.RowCount(); ++r) {
        if (reread.RowCells(r) != list.RowCells(r))
            __builtin_trap();
    }
    return 0;
}
