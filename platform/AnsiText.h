#pragma once
// Text files of the program are 8-bit Windows-1252 with CR LF line ends; QString holds text inside.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstring>

namespace platform {

// Bytes to text; every byte maps to one character (the five unassigned bytes map to U+0081 and kin).
QString FromAnsi(QByteArrayView bytes);
// Text to bytes; a character the code page lacks becomes "?".
QByteArray ToAnsi(const QString& text);
char ToAnsiChar(QChar c);
QChar FromAnsiChar(unsigned char byte);

// Whether none of the bytes is one of Bytes nor, with c1, one of 0x80 to 0x9F (where Windows-1252 and
// Latin-1 differ): such bytes are the same characters in both and can be copied as they are. Eight
// bytes a step.
template <char... Bytes> bool NoneOfBytes(const char* chars, qsizetype size, bool c1) {
    if constexpr (sizeof...(Bytes) == 0) {
        // C1 bytes alone: a loop without exits, which the compiler runs many bytes a step.
        bool any = false;
        for (qsizetype i = 0; c1 && i < size; ++i)
            any |= uchar(uchar(chars[i]) - 0x80) < 0x20;
        return !any;
    }
    // A byte of v is zero exactly where hasZero sets its high bit.
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const auto hasZero = [](quint64 v) { return (v - ones) & ~v & highs; };
    const quint64 c1Mask = c1 ? ~quint64(0) : 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 v;
        std::memcpy(&v, chars + i, 8);
        if ((hasZero(v ^ (ones * quint8(Bytes))) | ... | quint64(0)) |
            (hasZero((v & (ones * 0xE0)) ^ highs) & c1Mask))
            return false;
    }
    for (; i < size; ++i) {
        const uchar b = uchar(chars[i]);
        if (((b == uchar(Bytes)) || ...) || (c1 && uchar(b - 0x80) < 0x20))
            return false;
    }
    return true;
}

// Splits text into lines that end at CR LF or a lone CR (a lone LF is also a line end, for files
// written on Linux). A final line end does not start an empty last line.
QStringList SplitLines(const QString& text);

// Reads a whole Windows-1252 file as lines. False with a Finnish message in error when it can't be read.
bool ReadAnsiLines(const QString& path, QStringList& lines, QString* error = nullptr);
bool ReadAnsiFile(const QString& path, QString& text, QString* error = nullptr);
// Writes the lines, each ended with CR LF, replacing the file only when all was written.
bool WriteAnsiLines(const QString& path, const QStringList& lines, QString* error = nullptr);
bool WriteAnsiFile(const QString& path, const QString& text, QString* error = nullptr);

// Largest text file the program reads whole; larger ones are refused rather than exhausting memory.
constexpr qint64 MaxTextFileBytes = 512LL * 1024 * 1024;

} // namespace platform
