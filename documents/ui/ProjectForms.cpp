#include "documents/ui/ProjectForms.h"

#include "platform/Twips.h"

namespace documents {
namespace {

using platform::TwipsToPixels;
using project::ProjectWindowKind;

// Design sizes of the windows in twips.
QSize DesignSize(ProjectWindowKind kind) {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return {TwipsToPixels(9270), TwipsToPixels(8490)};
    case ProjectWindowKind::Form2:
        return {TwipsToPixels(8535), TwipsToPixels(7665)};
    case ProjectWindowKind::Form3:
        return {TwipsToPixels(9495), TwipsToPixels(8490)};
    case ProjectWindowKind::Form4:
        break;
    }
    return {TwipsToPixels(8835), TwipsToPixels(7380)};
}

} // namespace

ProjectForm::ProjectForm(ProjectWindowKind k, project::ProjectData& d,
                         std::function<void(project::FieldKind, int)> fieldEdited, QWidget* parent)
    : QWidget(parent), kind(k), data(d), binder(d.Form(k), std::move(fieldEdited), this) {
    resize(DesignSize(k));
}

ProjectForm* CreateProjectForm(ProjectWindowKind kind, project::ProjectData& data,
                               std::function<void(project::FieldKind, int)> fieldEdited) {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return new Form1(data, std::move(fieldEdited));
    case ProjectWindowKind::Form2:
        return new Form2(data, std::move(fieldEdited));
    case ProjectWindowKind::Form3:
        return new Form3(data, std::move(fieldEdited));
    case ProjectWindowKind::Form4:
        break;
    }
    return new Form4(data, std::move(fieldEdited));
}

} // namespace documents
