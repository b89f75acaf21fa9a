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

namespace {

// Texts with fixed right edges among them: a left-aligned text has the room up to the next text, and a
// right-aligned one that meets the text before it sets both smaller.
void FitAroundEdges(Surface& measure, std::vector<LineText>& texts, double gap, double right) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        LineText& t = texts[i];
        if (t.text.isEmpty())
            continue;
        if (t.rightAligned) {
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
        while (WidthOf(measure, t) > end - t.x && Shrink(t, SmallestFitSize)) {
        }
    }
}

// Left-aligned texts: each keeps its place where it can, moves right of a wide text before it and back
// left of one after it, the last ending by `right`; when the line can't hold them all, the widest is set
// smaller, and one that may wrap is then wrapped at the room its place gives it.
int SpreadTexts(Surface& measure, std::vector<LineText>& texts, double gap, double right) {
    std::vector<LineText*> shown;
    for (LineText& t : texts)
        if (!t.text.isEmpty())
            shown.push_back(&t);
    if (shown.empty())
        return 1;
    std::vector<double> grid;
    for (const LineText* t : shown)
        grid.push_back(t->x);
    const auto needed = [&] {
        double width = 0;
        for (const LineText* t : shown)
            width += WidthOf(measure, *t);
        return width + gap * double(shown.size() - 1);
    };
    const double available = right - grid.front();
    while (needed() > available) {
        LineText* widest = nullptr;
        double widestWidth = -1;
        for (LineText* t : shown) {
            const double w = WidthOf(measure, *t);
            const double smallest = t->mayWrap ? SmallestWrapSize : SmallestFitSize;
            if (t->font.size > smallest && w > widestWidth) {
                widest = t;
                widestWidth = w;
            }
        }
        if (!widest)
            break;
        Shrink(*widest, widest->mayWrap ? SmallestWrapSize : SmallestFitSize);
    }
    if (needed() > available) {
        // Wrap the widest text that may wrap at the room its place gives it.
        std::size_t pick = shown.size();
        double widestWidth = -1;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const double w = WidthOf(measure, *shown[i]);
            if (shown[i]->mayWrap && w > widestWidth) {
                pick = i;
                widestWidth = w;
            }
        }
        if (pick < shown.size()) {
            double othersWidth = 0;
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (i != pick)
                    othersWidth += WidthOf(measure, *shown[i]);
            const double room =
                std::max(available - othersWidth - gap * double(shown.size() - 1),
                         (pick + 1 < shown.size() ? grid[pick + 1] : right) - grid[pick] - gap);
            if (room > 0)
                shown[pick]->lines = Wrapped(measure, shown[pick]->font, shown[pick]->text, room);
        }
    }
    // Forward: right of the text before; backward: left of the text after, the last by `right`.
    double end = -1e300;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->x = std::max(grid[i], end + gap);
        end = shown[i]->x + WidthOf(measure, *shown[i]);
    }
    double start = right + gap;
    for (std::size_t i = shown.size(); i-- > 0;) {
        const double w = WidthOf(measure, *shown[i]);
        shown[i]->x = std::max(grid.front(), std::min(shown[i]->x, start - gap - w));
        start = shown[i]->x;
    }
    int lines = 1;
    for (const LineText* t : shown)
        lines = std::max(lines, int(t->lines.size()));
    return lines;
}

} // namespace

int FitLineTexts(Surface& measure, std::vector<LineText>& texts, double gap, double right, bool keepPlaces) {
    FontGuard guard(measure);
    for (LineText& t : texts)
        t.lines = QStringList{t.text};
    const bool edges = keepPlaces || std::any_of(texts.begin(), texts.end(),
                                                 [](const LineText& t) { return t.rightAligned; });
    if (edges) {
        FitAroundEdges(measure, texts, gap, right);
        return 1;
    }
    return SpreadTexts(measure, texts, gap, right);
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
