// Fuzzes the project data text reader: any text must be read or refused with a reason, and a text it
// reads must write back to a text that reads to the same project data.

#include "../tests/project/ProjectSamples.h"
#include "project/ProjectDataText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    project::ProjectData first;
    projecttest::GiveColumns(first);
    project::DataTextReader in(bytes);
    QString error;
    if (!project::ReadDataText(in, first, QStringLiteral("C:\\Sillat\\"), {}, &error)) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    const QByteArray written = project::WriteDataText(first, QStringLiteral("6.0.0"), false);
    project::ProjectData second;
    projecttest::GiveColumns(second);
    project::DataTextReader again(written);
    if (!project::ReadDataText(again, second, QString(), {}, &error))
        __builtin_trap();
    if (project::WriteDataText(second, QStringLiteral("6.0.0"), false) != written)
        __builtin_trap();
    return 0;
}
