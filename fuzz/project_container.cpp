// Fuzzes opening a project file: the container reader must take any bytes, a container it accepts
// must pack back to the same bytes, and reading a whole file must fail cleanly or fill the project.

#include "project/ProjectContainer.h"
#include "project/ProjectFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    project::ContainerParts parts;
    if (project::UnpackFiles(bytes, parts)) {
        QByteArray again;
        if (!project::PackFiles(parts, again) || !bytes.startsWith(again))
            __builtin_trap();
    }
    project::ProjectData target;
    QString error;
    const bool read = project::ReadRqBytes(target, bytes, QStringLiteral("/sillat/"), false, {}, &error);
    if (!read && error.isEmpty())
        __builtin_trap();
    project::ProjectData textOnly;
    project::ReadRqBytes(textOnly, bytes, QString(), true);
    return 0;
}
