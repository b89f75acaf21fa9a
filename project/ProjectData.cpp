/*
 * Sets up the data of a project's four windows and keeps its caption base together with its
 * unchanged state. Window captions are put together on request from these two, so SetIdentity is
 * the one place that changes them and tells observers.
 */
#include "project/ProjectData.h"

#include "project/FormLayouts.h"

namespace project {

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

ProjectData::ProjectData() {
    // Each list carries its kind, as its window's design gives it.
    for (FormData* form : {&form1, &form2, &form3, &form4}) {
        for (const ControlSpec& c : LayoutOf(form->Kind()).controls) {
            if (c.type == ControlType::List && form->List(c.index))
                form->List(c.index)->SetKindTag(c.tag);
        }
    }
    // The charge-chamber card's two picture choices start ticked.
    form4.SetCheck(Form4Check::KaytaSivukuvaa, 1);
    form4.SetCheck(Form4Check::KaytaPoikkileikkauskuvaa, 1);
}

// The const overload makes the choice; the cast only gives back the write access this non-const
// object already has.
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
    case ProjectWindowKind::Form4:
        // Form4 shares the final return, which also serves a value outside the enumeration.
        break;
    }
    return form4;
}

// Equal values emit nothing, so Touch at every keystroke signals only once. Both fields are set
// before the signal, so an observer that calls Caption gets the new pair.
void ProjectData::SetIdentity(const QString& base, bool isUnchanged) {
    if (base == captionBase && isUnchanged == unchanged)
        return;
    captionBase = base;
    unchanged = isUnchanged;
    emit IdentityChanged();
}

// Example: the base "Projekti 1" gives "Projekti 1 (Perustiedot) Ei muutettu" for an unchanged
// Form1.
QString ProjectData::Caption(ProjectWindowKind kind) const {
    return MarkedCaption(captionBase + WindowKindSuffix(kind), unchanged);
}

// Either separator marks a path, so the base of a project never saved must hold neither.
bool ProjectData::HasFile() const {
    return captionBase.contains(QLatin1Char('/')) || captionBase.contains(QLatin1Char('\\'));
}

} // namespace project
