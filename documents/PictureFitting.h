#pragma once
// Drawing a picture as large as it fits into a box without distortion, on any target that can paint a
// scaled picture: a QPainter in twips here, the printing surface through an adapter of its own, a
// recorder in tests. Problems are returned, never shown from here: the caller reports
// "Virheellinen kuvatiedosto." once, outside paint code.

#include "platform/Picture.h"

#include <QList>
#include <QSizeF>
#include <QString>

class QPainter;

namespace documents {

inline const QString InvalidPictureMessage = QStringLiteral("Virheellinen kuvatiedosto.");

class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    // Positions and sizes in twips of the target.
    virtual void PaintPicture(const platform::Picture& picture, double x, double y, double width,
                              double height) = 0;
};

// A painter whose coordinates are twips.
class PainterPictureTarget : public PictureTarget {
public:
    explicit PainterPictureTarget(QPainter& painter) : painter(painter) {}
    void PaintPicture(const platform::Picture& picture, double x, double y, double width,
                      double height) override;

private:
    QPainter& painter;
};

// Keeps the calls, for tests.
class RecordingPictureTarget : public PictureTarget {
public:
    struct Call {
        platform::Picture picture;
        double x, y, width, height;
    };
    void PaintPicture(const platform::Picture& picture, double x, double y, double width,
                      double height) override {
        calls.append(Call{picture, x, y, width, height});
    }
    QList<Call> calls;
};

enum class PrintImageResult {
    Drawn,
    Empty,   // no picture: nothing drawn, nothing to report
    ZeroSize // a picture of no width or height: nothing drawn; the caller reports InvalidPictureMessage
};

// The picture scaled to fit W × H twips; (X, Y) its top-left corner, or its centre with centerFlag.
PrintImageResult PrintImage(const platform::Picture& picture, PictureTarget& target, int X, int Y, int W, int H,
                            bool centerFlag);
// The same with the holder's size given (twips) instead of the picture's own.
PrintImageResult PrintImage(const platform::Picture& picture, QSizeF holderSize, PictureTarget& target, int X,
                            int Y, int W, int H, bool centerFlag);

// The picture editor's drawing: at the top-left corner of its inside, as large as fits; a window
// under 10 twips either way draws nothing (Empty).
PrintImageResult FitPicture(const platform::Picture& picture, PictureTarget& target, double innerWidth,
                            double innerHeight);

} // namespace documents
