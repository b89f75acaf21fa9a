/*
 * Names a project's windows and text documents and picks the form data that belongs to a window
 * kind. A window caption is put together from the project's caption base, the suffix of the window
 * kind and, while nothing has been edited, the unchanged mark. The same caption base also tells
 * whether the project has a file.
 */
#include "app/ProjectData.h"

namespace app {

QString WindowKindSuffix(ProjectWindowKind kind) {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return QStringLiteral(" (Perustiedot)");
    case ProjectWindowKind::Form2:
        return QStringLiteral(" (Yksityiskohtaiset tiedot)");
    case ProjectWindowKind::Form3:
        return QStringLiteral(" (Ominaistietokortti)");
    case ProjectWindowKind::Form4:
        return QStringLiteral(" (Panostilakortti)");
    }
    return {};
}

QString TextDocumentName(int slot) {
    switch (slot) {
    case 1:
        return QStringLiteral("Rakennussuunnitelmaselostus");
    case 2:
        return QStringLiteral("Koodaussuunnitelma");
    case 3:
        return QStringLiteral("Urakan laatusuunnitelma");
    }
    return {};
}

ProjectData::ProjectData()
    : form1(ProjectWindowKind::Form1, Form1Text::Count, Form1Combo::Count, Form1List::Count, 0, 6),
      form2(ProjectWindowKind::Form2, 1, 1, Form2List::Count, 2),
      form3(ProjectWindowKind::Form3, 62, 20, 1, 0), form4(ProjectWindowKind::Form4, 9, 5, 1, 2) {}

// The const overload does the lookup; casting const away is sound because the object is non-const
// here.
FormData& ProjectData::Form(ProjectWindowKind kind) {
    return const_cast<FormData&>(static_cast<const ProjectData*>(this)->Form(kind));
}

const FormData& ProjectData::Form(ProjectWindowKind kind) const {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return form1;
    case ProjectWindowKind::Form2:
        return form2;
    case ProjectWindowKind::Form3:
        return form3;
    // Form4 leaves the switch, and so would a value outside the enum, so a reference always comes
    // back.
    case ProjectWindowKind::Form4:
        break;
    }
    return form4;
}

QString ProjectData::Caption(ProjectWindowKind kind) const {
    return captionBase + WindowKindSuffix(kind) + (unchanged ? UnchangedMark : QString());
}

// A saved project's base holds a folder separator, while "Projekti" and a number holds none.
bool ProjectData::HasFile() const {
    return captionBase.contains(QLatin1Char('/')) || captionBase.contains(QLatin1Char('\\'));
}

} // namespace app
