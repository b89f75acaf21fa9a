/*
 * Stands in for a real output device by appending one RecordedOp per drawing call, in call order,
 * while text measures come from the font size alone. Op fills in the state common to all kinds,
 * and the drawing methods add their own coordinates or content.
 */
#include "printing/RecordingSurface.h"

#include "platform/Picture.h"

#include <QStringList>

namespace printing {

double RecordingSurface::TextWidth(const QString& text) {
    const double perCharacter = Font().size * 10.0;
    // At 11 points a four-character text is 4 × 110 = 440 twips wide. A text with tabs goes
    // through TabbedWidth, which gets the same measure for its runs.
    if (!text.contains(QLatin1Char('\t')))
        return double(text.size()) * perCharacter;
    return TabbedWidth(text,
                       [perCharacter](const QString& run) { return double(run.size()) * perCharacter; });
}

double RecordingSurface::TextHeight(const QString&) {
    return Font().size * 20.0;
}

// Copies the font and line width as they are now, so later changes to the surface leave recorded
// entries as they were.
RecordedOp RecordingSurface::Op(RecordedOp::Kind kind) const {
    RecordedOp op;
    op.kind = kind;
    op.font = Font();
    op.drawWidth = DrawWidth();
    return op;
}

void RecordingSurface::DrawText(double x, double y, const QString& text) {
    RecordedOp op = Op(RecordedOp::Kind::Text);
    op.x = x;
    op.y = y;
    op.text = text;
    ops.append(op);
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2) {
    RecordedOp op = Op(RecordedOp::Kind::Line);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    ops.append(op);
}

void RecordingSurface::DrawBox(double x1, double y1, double x2, double y2) {
    RecordedOp op = Op(RecordedOp::Kind::Box);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    ops.append(op);
}

void RecordingSurface::PaintPicture(const platform::Picture& picture, double x, double y, double width,
                                    double height) {
    RecordedOp op = Op(RecordedOp::Kind::Picture);
    op.x = x;
    op.y = y;
    // For a picture these two fields hold its size, not the opposite corner as for a box.
    op.x2 = width;
    op.y2 = height;
    op.pictureType = picture.type;
    op.clip = PictureClip();
    ops.append(op);
}

void RecordingSurface::NewPage() {
    ops.append(Op(RecordedOp::Kind::NewPage));
}

void RecordingSurface::EndDoc() {
    ops.append(Op(RecordedOp::Kind::EndDoc));
}

// Adds a marker and keeps the earlier entries, so Texts() still returns what was drawn before it;
// ClearOps empties the record.
void RecordingSurface::Clear() {
    ops.append(Op(RecordedOp::Kind::Clear));
}

QStringList RecordingSurface::Texts() const {
    QStringList texts;
    for (const RecordedOp& op : ops)
        if (op.kind == RecordedOp::Kind::Text)
            texts.append(op.text);
    return texts;
}

} // namespace printing
