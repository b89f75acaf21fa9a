#pragma once
// One project: its four document windows' data, the three text documents and its identity.
// The caption base and the unchanged mark are what the window captions show.

#include "app/FormData.h"

#include <QString>

#include <array>

namespace app {

inline const QString UnchangedMark = QStringLiteral(" Ei muutettu");

// Caption suffixes of the window kinds, indexed by ProjectWindowKind (1 to 4).
QString WindowKindSuffix(ProjectWindowKind kind);
inline const QString UnitPriceListSuffix = QStringLiteral(" (Yksikköhintaluettelo)");
inline const QString RequirementBaseListSuffix = QStringLiteral(" (Laatuvaatimusluettelo)");

// The three text documents of a project, slots 1 to 3.
enum class TextDocumentSlot {
    Rakennussuunnitelmaselostus = 1,
    Koodaussuunnitelma = 2,
    UrakanLaatusuunnitelma = 3
};
QString TextDocumentName(int slot);

class ProjectData {
public:
    ProjectData();
    ProjectData(const ProjectData&) = delete;
    ProjectData& operator=(const ProjectData&) = delete;

    FormData& Form(ProjectWindowKind kind);
    const FormData& Form(ProjectWindowKind kind) const;

    FormData form1;
    FormData form2;
    FormData form3;
    FormData form4;
    // RTF text of the slots 1 to 3 (index 0 unused).
    std::array<QString, 4> richText;

    // Folder and file name of the project file, or "Projekti" and its number when never saved.
    QString captionBase;
    bool unchanged = true;

    QString Caption(ProjectWindowKind kind) const;
    // The project file's path (the caption base) when it has one; "" for a project never saved.
    bool HasFile() const;
};

} // namespace app
