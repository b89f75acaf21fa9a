#pragma once
// The print target every printer draws on: the printer, a PDF or the preview. Positions are twips of the
// target; the text cursor, the current font and the pen width are state of the surface, as on paper.
// Messages that come up while laying out or drawing are collected in the surface and shown once after
// drawing, never while a page is being painted.

#include "platform/Messages.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

namespace platform {
struct Picture;
}

namespace printing {

struct SurfaceFont {
    QString name = QStringLiteral("Arial");
    double size = 8.0; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const SurfaceFont&) const = default;
};

// Tab stops of printed text are every 720 twips from the start of the text.
inline constexpr double TabStopTwips = 720.0;

// The width of a text with tabs: each TAB moves to the next stop; measureRun gives the width of a run
// of text without tabs.
double TabbedWidth(const QString& text, const std::function<double(const QString&)>& measureRun);

class Surface {
public:
    virtual ~Surface() = default;

    double CurrentX() const { return currentX; }
    double CurrentY() const { return currentY; }
    void SetCurrentX(double x) { currentX = x; }
    void SetCurrentY(double y) { currentY = y; }
    void MoveTo(double x, double y) {
        currentX = x;
        currentY = y;
    }

    const SurfaceFont& Font() const { return font; }
    void SetFont(const SurfaceFont& f);
    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);

    // Extent of a text in the current font, in twips of the target.
    virtual double TextWidth(const QString& text) = 0;
    virtual double TextHeight(const QString& text) = 0;

    // Draws the text at the cursor (its top at CurrentY) and moves the cursor to x 0, one TextHeight
    // lower.
    void Print(const QString& text);

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // An outlined box between two corners.
    virtual void DrawBox(double x1, double y1, double x2, double y2) = 0;
    // A picture scaled into the rectangle; pictures of a type the surface can't render draw nothing.
    virtual void PaintPicture(const platform::Picture& picture, double x, double y, double width,
                              double height) = 0;

    // Pictures painted from now on are cut at this rectangle (twips of the target); an empty one cuts
    // nothing.
    void SetPictureClip(const QRectF& rect) { pictureClip = rect; }
    const QRectF& PictureClip() const { return pictureClip; }

    // Pen width in device pixels.
    int DrawWidth() const { return drawWidth; }
    void SetDrawWidth(int width) { drawWidth = width < 1 ? 1 : width; }

    // Whether this is the printer, which pen widths and measuring depend on.
    virtual bool IsPrinter() const { return false; }
    // Printer only: the next sheet, the end of the job.
    virtual void NewPage() {}
    virtual void EndDoc() {}
    // Preview only: an empty page.
    virtual void Clear() {}

    // The message sink: a text is kept once however often it comes.
    void ReportMessage(const QString& text, platform::MsgIcon icon = platform::MsgIcon::None);
    const QList<platform::MessageRequest>& PendingMessages() const { return messages; }
    QList<platform::MessageRequest> TakeMessages();

protected:
    virtual void DrawText(double x, double y, const QString& text) = 0;
    // Called after every change of the font.
    virtual void FontChanged() {}

private:
    double currentX = 0;
    double currentY = 0;
    SurfaceFont font;
    int drawWidth = 1;
    QRectF pictureClip;
    QList<platform::MessageRequest> messages;
};

// Puts the surface's font back when the scope ends, for helpers that measure with a font of their own.
class FontGuard {
public:
    explicit FontGuard(Surface& s) : surface(s), saved(s.Font()) {}
    ~FontGuard() { surface.SetFont(saved); }
    FontGuard(const FontGuard&) = delete;
    FontGuard& operator=(const FontGuard&) = delete;

private:
    Surface& surface;
    SurfaceFont saved;
};

} // namespace printing
