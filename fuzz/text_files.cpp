// Fuzzes the readers of text files beside the program and of picture files: code-page decoding, line
// splitting, field splitting and picture type detection must accept any bytes.

#include "app/Captions.h"
#include "lists/TextHelpers.h"
#include "platform/AnsiText.h"
#include "platform/Picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::DetectPictureType(bytes);
    const QString text = platform::FromAnsi(bytes);
    if (platform::ToAnsi(text) != bytes)
        __builtin_trap();
    for (const QString& line : platform::SplitLines(text)) {
        const int fields = lists::CalculateCols(line, u';');
        for (int n = 0; n <= fields + 1 && n < 64; ++n)
            lists::ParseString(line, n, QStringLiteral(";"));
        lists::CapitalString(line);
        app::ParseFileName(line);
    }
    lists::EvaluateNRows(text);
    return 0;
}
