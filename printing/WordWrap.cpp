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

// The width of a text rounded to whole twips; a width that can't be measured is reported and counts as
// too wide.
bool TooWide(Surface& printer, const QString& text, int limit) {
    const double width = printer.TextWidth(text);
    if (!std::isfinite(width)) {
        printer.ReportMessage(WrapFailedMessage, platform::MsgIcon::Information);
        return true;
    }
    return RoundTwips(width) >= limit;
}

// The length of the longest start of word narrower than limit: at least one character (a surrogate
// pair is never split), so that the breaking always goes on.
qsizetype FittingLength(Surface& printer, QStringView word, int limit) {
    qsizetype low = 1;
    qsizetype high = word.size() - 1; // the whole word is known to be too wide
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (TooWide(printer, word.left(mid).toString(), limit))
            high = mid - 1;
        else
            low = mid;
    }
    if (low < word.size() && word.at(low).isLowSurrogate())
        low = low > 1 ? low - 1 : low + 1;
    return low;
}

// A word wider than the line is broken at the line width as the last resort, so that it stays on the
// sheet: every piece but the last becomes a line of its own, the last one starts the current line.
void BreakWideWord(Surface& printer, QStringView word, int limit, QString& line, QString& out) {
    if (limit <= 0 || word.size() < 2 || !TooWide(printer, word.toString(), limit)) {
        line += word;
        return;
    }
    while (word.size() > 1 && TooWide(printer, word.toString(), limit)) {
        const qsizetype n = FittingLength(printer, word, limit);
        out += word.left(n);
        out += CrLf;
        word = word.mid(n);
    }
    line += word;
}

void WrapParagraph(Surface& printer, QStringView paragraph, int limit, QString& out) {
    QString line;
    QString candidate;
    const qsizetype n = paragraph.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = paragraph.at(i);
        if (c != QLatin1Char(' ')) {
            if (!line.isEmpty()) {
                line += c;
                continue;
            }
            // A word that starts a line is measured whole: nothing else keeps it inside the limit.
            qsizetype wordEnd = paragraph.indexOf(QLatin1Char(' '), i);
            if (wordEnd < 0)
                wordEnd = n;
            BreakWideWord(printer, paragraph.mid(i, wordEnd - i), limit, line, out);
            i = wordEnd - 1;
            continue;
        }
        qsizetype wordEnd = paragraph.indexOf(QLatin1Char(' '), i + 1);
        if (wordEnd < 0)
            wordEnd = n;
        candidate = line;
        candidate += QLatin1Char(' ');
        candidate += paragraph.mid(i + 1, wordEnd - i - 1);
        if (TooWide(printer, candidate, limit)) {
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
