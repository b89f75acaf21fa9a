#include "printing/LineTexts.h"

#include <algorithm>

namespace printing {

namespace {

double WidthOf(Surface& measure, const SurfaceFont& font, const QString& text) {
    if (text.isEmpty())
        return 0;
    measure.SetFont(font);
    return measure.TextWidth(text);
}

double WidthOf(Surface& measure, const LineText& t) {
    double width = 0;
    for (const QString& line : t.lines)
        width = std::max(width, WidthOf(measure, t.font, line));
    return width;
}

double LeftOf(Surface& measure, const LineText& t) {
    return t.rightAligned ? t.x - WidthOf(measure, t) : t.x;
}

double RightOf(Surface& measure, const LineText& t) {
    return t.rightAligned ? t.x : t.x + WidthOf(measure, t);
}

bool Shrink(LineText& t, double smallest) {
    if (t.font.size <= smallest)
        return false;
    t.font.size = std::max(smallest, t.font.size - 0.5);
    return true;
}

// The text broken into lines no wider than room: at spaces, and inside a word wider than the room.
QStringList Wrapped(Surface& measure, const SurfaceFont& font, const QString& text, double room) {
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || WidthOf(measure, font, candidate) <= room) {
            line = candidate;
        } else {
            lines.append(line);
            line = word;
        }
        // A word wider than the room is broken, at least one character a line.
        while (line.size() > 1 && WidthOf(measure, font, line) > room) {
            qsizetype n = line.size() - 1;
            while (n > 1 && WidthOf(measure, font, line.left(n)) > room)
                --n;
            lines.append(line.left(n));
            line = line.mid(n);
        }
    }
    lines.append(line);
    return lines;
}

} // namespace

int FitLineTexts(Surface& measure, std::vector<LineText>& texts, double gap, double right) {
    FontGuard guard(measure);
    int lineCount = 1;
    for (LineText& t : texts)
        t.lines = QStringList{t.text};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        LineText& t = texts[i];
        if (t.text.isEmpty())
            continue;
        if (t.rightAligned) {
            // Both sides of a meeting with a fixed edge are set smaller.
            LineText* before = nullptr;
            for (std::size_t j = i; j-- > 0;)
                if (!texts[j].text.isEmpty()) {
                    before = &texts[j];
                    break;
                }
            while (before && RightOf(measure, *before) + gap > LeftOf(measure, t)) {
                const bool a = Shrink(t, SmallestFitSize);
                const bool b = Shrink(*before, SmallestFitSize);
                if (!a && !b)
                    break;
            }
            continue;
        }
        double end = right;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (!texts[j].text.isEmpty()) {
                end = std::min(end, LeftOf(measure, texts[j]) - gap);
                break;
            }
        const double room = end - t.x;
        const double smallest = t.mayWrap ? SmallestWrapSize : SmallestFitSize;
        while (WidthOf(measure, t) > room && Shrink(t, smallest)) {
        }
        if (t.mayWrap && WidthOf(measure, t) > room && room > 0) {
            t.lines = Wrapped(measure, t.font, t.text, room);
            lineCount = std::max(lineCount, int(t.lines.size()));
        }
    }
    return lineCount;
}

void DrawLineTexts(Surface& target, const std::vector<LineText>& texts, double y, double lineHeight) {
    for (const LineText& t : texts) {
        target.SetFont(t.font);
        for (qsizetype k = 0; k < t.lines.size(); ++k) {
            const QString& line = t.lines.at(k);
            target.MoveTo(t.rightAligned ? t.x - target.TextWidth(line) : t.x, y + k * lineHeight);
            target.Print(line);
        }
    }
}

} // namespace printing
