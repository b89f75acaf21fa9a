/*
 * Keeps the state side of the print target: the font, the text cursor after a print and the
 * waiting messages, plus the measuring of text with tabs. The setters for single font properties
 * copy the current font and go through SetFont, so FontChanged runs only when the font really
 * differs. Drawing and measuring are left to the derived surface.
 */
#include "printing/Surface.h"

#include <cmath>

namespace printing {

double TabbedWidth(const QString& text, const std::function<double(const QString&)>& measureRun) {
    if (!text.contains(QLatin1Char('\t')))
        return measureRun(text);
    double x = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        if (end > start)
            x += measureRun(text.mid(start, end - start));
        if (tab < 0)
            break;
        // Floor plus one makes a tab advance even from an exact stop: x 700 goes to 720, and x 720
        // goes to 1440.
        x = (std::floor(x / TabStopTwips) + 1.0) * TabStopTwips;
        start = tab + 1;
    }
    return x;
}

void Surface::SetFont(const SurfaceFont& f) {
    if (font == f)
        return;
    font = f;
    FontChanged();
}

void Surface::SetFontName(const QString& name) {
    SurfaceFont f = font;
    f.name = name;
    SetFont(f);
}

void Surface::SetFontSize(double points) {
    SurfaceFont f = font;
    f.size = points;
    SetFont(f);
}

void Surface::SetFontBold(bool bold) {
    SurfaceFont f = font;
    f.bold = bold;
    SetFont(f);
}

void Surface::SetFontItalic(bool italic) {
    SurfaceFont f = font;
    f.italic = italic;
    SetFont(f);
}

void Surface::Print(const QString& text) {
    DrawText(currentX, currentY, text);
    currentY += TextHeight(text);
    currentX = 0;
}

void Surface::ReportMessage(const QString& text, platform::MsgIcon icon) {
    for (const platform::MessageRequest& m : messages)
        if (m.text == text)
            return;
    platform::MessageRequest request;
    request.text = text;
    request.icon = icon;
    messages.append(request);
}

QList<platform::MessageRequest> Surface::TakeMessages() {
    QList<platform::MessageRequest> taken;
    // The swap empties the surface's list, so the same text can be collected again afterwards.
    taken.swap(messages);
    return taken;
}

} // namespace printing
