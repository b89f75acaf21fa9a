/*
 * Converts between Windows-1252 bytes and QString, and reads and writes whole files in that
 * encoding. Reading goes from the size-capped read through FromAnsi and, for lines, SplitLines;
 * writing joins the lines, converts them with ToAnsi and replaces the file atomically. Failures
 * come back as false, with a message when the caller passed a place for one.
 */
#include "platform/AnsiText.h"

#include "platform/SafeFile.h"

#include <array>

namespace platform {
namespace {

// Indexed by the byte minus 0x80, and searched the other way by ToAnsiChar, so both directions
// agree. Byte 0x80 is entry 0, U+20AC.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QChar FromAnsiChar(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(HighTable[byte - 0x80]);
    return QChar(char16_t(byte));
}

char ToAnsiChar(QChar c) {
    const char16_t u = c.unicode();
    // U+0080 to U+009F are not copied straight, as those bytes mean other characters here. They go
    // through the table, where U+0081 is found and gives 0x81, while U+0080 is not and gives "?".
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i) {
        if (HighTable[i] == u)
            return char(0x80 + i);
    }
    return '?';
}

QString FromAnsi(QByteArrayView bytes) {
    // The buffer starts without contents, so the loop must write every position.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = FromAnsiChar(static_cast<unsigned char>(bytes[i]));
    return text;
}

QByteArray ToAnsi(const QString& text) {
    QByteArray bytes;
    // No character gives more bytes than it has UTF-16 units, so this is always enough.
    bytes.reserve(text.size());
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character the code page lacks: one "?".
        if (in[i].isHighSurrogate() && i + 1 < text.size() && in[i + 1].isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        bytes.append(ToAnsiChar(in[i]));
    }
    return bytes;
}

// "a", CR LF, "b", LF, LF, "c" gives four lines: a, b, an empty one and c. Empty text gives no
// lines at all.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // Skips the LF of a CR LF pair, which would otherwise count as a second line end and
            // add an empty line.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool ReadAnsiFile(const QString& path, QString& text, QString* error) {
    QByteArray bytes;
    QString reason;
    FileReadProblem problem = FileReadProblem::None;
    // On failure text is left as it was; the error is optional.
    if (!ReadFileCapped(path, MaxTextFileBytes, bytes, &reason, &problem)) {
        if (error) {
            if (problem == FileReadProblem::NotFound)
                *error = QStringLiteral("Tiedostoa: %1 ei löydy.").arg(path);
            else if (problem == FileReadProblem::TooLarge)
                *error = QStringLiteral("Tiedosto %1 on liian suuri.").arg(path);
            else
                *error = QStringLiteral("Tiedostoa %1 ei voi avata: %2").arg(path, reason);
        }
        return false;
    }
    text = FromAnsi(bytes);
    return true;
}

bool ReadAnsiLines(const QString& path, QStringList& lines, QString* error) {
    QString text;
    if (!ReadAnsiFile(path, text, error))
        return false;
    lines = SplitLines(text);
    return true;
}

bool WriteAnsiFile(const QString& path, const QString& text, QString* error) {
    QString reason;
    if (WriteFileAtomically(path, ToAnsi(text), &reason))
        return true;
    if (error)
        *error =
            QStringLiteral("Tiedoston %1 tallentaminen epäonnistui: %2. Aiempi tiedosto säilyi ennallaan.")
                .arg(path, reason);
    return false;
}

// An empty list writes an empty file.
bool WriteAnsiLines(const QString& path, const QStringList& lines, QString* error) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return WriteAnsiFile(path, text, error);
}

} // namespace platform
