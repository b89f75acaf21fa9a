#include "printing/WordWrap.h"

#include "printing/Rounding.h"
#include "printing/Surface.h"

#include <QStringView>

#include <cmath>

namespace printing {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Every line break the text may carry becomes CR LF, the only paragraph end of the wrap.
QString NormalisedBreaks(const QString& text) {
    bool needed = false;
    for (qsizetype i = 0; i < text.size() && !needed; ++i) {
        const QChar c = text.at(i);
        needed = c == QChar(0x2028) || c == QChar(0x2029) ||
                 (c == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r')));
    }
    if (!needed)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(0x2028) || c == QChar(0x2029) ||
            (c == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r'))))
            out += CrLf;
        else
            out += c;
    }
    return out;
}

void WrapParagraph(Surface& printer, QStringView paragraph, int limit, QString& out) {
    QString line;
    QString candidate;
    const qsizetype n = paragraph.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = paragraph.at(i);
        if (c != QLatin1Char(' ')) {
            line += c;
            continue;
        }
        qsizetype wordEnd = paragraph.indexOf(QLatin1Char(' '), i + 1);
        if (wordEnd < 0)
            wordEnd = n;
        candidate = line;
        candidate += QLatin1Char(' ');
        candidate += paragraph.mid(i + 1, wordEnd - i - 1);
        const double width = printer.TextWidth(candidate);
        bool tooWide;
        if (!std::isfinite(width)) {
            printer.ReportMessage(WrapFailedMessage, platform::MsgIcon::Information);
            tooWide = true;
        } else {
            tooWide = RoundTwips(width) >= limit;
        }
        if (tooWide) {
            out += line;
            out += CrLf;
            line.clear();
        } else {
            line += QLatin1Char(' ');
        }
    }
    out += line;
    out += CrLf;
}

} // namespace

void InsertLineFeeds(Surface& printer, const QString& printerFont, QString& source, int fontP, int limit) {
    QString text = NormalisedBreaks(source);
    if (text.size() <= 1) {
        source = text;
        return;
    }
    if (text.endsWith(CrLf))
        text.chop(2);

    FontGuard guard(printer);
    SurfaceFont font = printer.Font();
    font.name = printerFont;
    font.size = fontP;
    font.bold = false;
    printer.SetFont(font);

    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    const QStringView all(text);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = all.indexOf(CrLf, start);
        WrapParagraph(printer, all.mid(start, (end < 0 ? all.size() : end) - start), limit, out);
        if (end < 0)
            break;
        start = end + 2;
    }
    out.chop(2);
    source = out;
}

int LastSpace(const QString& s) {
    return int(s.lastIndexOf(QLatin1Char(' '))) + 1;
}

} // namespace printing
