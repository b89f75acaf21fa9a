// Fuzzes the RTF reader of the text documents: any bytes must read without a crash, the plain text of
// the reader and of the document it built must agree, and what the writer makes of the document must
// read back to the same document.

#include "platform/AnsiText.h"
#include "platform/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Documents need fonts, and fonts need an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString text = platform::FromAnsi(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Most inputs would be refused at the first byte; let them reach the parser.
    if (!platform::IsRtf(text))
        text.prepend(QStringLiteral("{\\rtf1 "));

    QTextDocument document;
    if (!platform::ReadRtf(text, document))
        __builtin_trap();
    const QString plain = platform::DocumentPlainText(document);
    if (platform::RtfPlainText(text) != plain)
        __builtin_trap();

    const QString written = platform::WriteRtf(document);
    QTextDocument again;
    if (!platform::ReadRtf(written, again))
        __builtin_trap();
    if (platform::DocumentPlainText(again) != plain)
        __builtin_trap();
    if (platform::WriteRtf(again) != written)
        __builtin_trap();
    return 0;
}
