#pragma once
// The designed layout of the four project windows: every control with its index, kind, caption,
// place in twips, tab order and look. The windows are built from these tables, and the order of the
// stored controls here is the order of their values in the project file.

#include "project/FormData.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace project {

enum class ControlType {
    Text,          // single-line text box, Text1(index)
    MultiLineText, // multi-line text box, Text1(index)
    Combo,         // drop-down box that also takes typed text, Combo1(index)
    List,          // list view, ListView1(index)
    Check,         // check box, Check1(index)
    RichText,      // the text-document box
    Button,        // command button, Command1/Command2(index)
    Label,         // a caption of its own (headings, column titles)
};

struct ControlSpec {
    ControlType type = ControlType::Label;
    int index = 0;
    // The label beside (left of) the control, or above it with labelAbove; for check boxes, buttons
    // and labels their own caption. Ampersands mark access keys.
    QString caption;
    // The frame the control lies in (an index into FormLayout::frames), -1 for the window itself.
    int frame = -1;
    // Left, top, width, height in twips inside the container; an empty rect: not shown.
    QRect rect;
    int tabOrder = -1;
    // Locked, no tab stop, button-face background and dark grey text: a computed or copied value.
    bool readOnlyLook = false;
    bool labelAbove = false;
    // The label right after the control ("m", "m3 K"), not stored.
    QString unitLabel;
    // The list kind a list carries.
    QString tag;
    // Button array: 1 for Command1, 2 for Command2.
    int array = 1;

    bool Stored() const {
        return type == ControlType::Text || type == ControlType::MultiLineText ||
               type == ControlType::Combo || type == ControlType::List || type == ControlType::Check;
    }
};

struct FrameSpec {
    int index = 0; // Frame1(index)
    QString caption;
    bool border = true;
    int parent = -1; // index into FormLayout::frames, -1 for the window
    QRect rect;
};

struct FormLayout {
    ProjectWindowKind kind = ProjectWindowKind::Form1;
    QString caption; // the window's own caption, before the project's base is known
    QSize size;      // twips
    QVector<FrameSpec> frames;
    QVector<ControlSpec> controls;

    // The control of a type and index; nullptr when the table has none.
    const ControlSpec* Find(ControlType type, int index) const;
    // The controls that take part in tabbing, in tab order.
    QVector<const ControlSpec*> TabChain() const;
};

const FormLayout& LayoutOf(ProjectWindowKind kind);

} // namespace project
