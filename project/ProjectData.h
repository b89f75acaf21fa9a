#pragma once
// One project: its four document windows' data, the three text documents and its identity. The
// caption base and the unchanged state live here; window captions are derived from them.

#include "project/FormData.h"

#include <QObject>
#include <QString>

#include <array>

namespace project {

inline const QString UnchangedMark = QStringLiteral(" Ei muutettu");

// Caption suffixes of the window kinds.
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

class ProjectData : public QObject {
    Q_OBJECT
public:
    ProjectData();
    ProjectData(const ProjectData&) = delete;
    ProjectData& operator=(const ProjectData&) = delete;

    FormData& Form(ProjectWindowKind kind);
    const FormData& Form(ProjectWindowKind kind) const;

    FormData form1{ProjectWindowKind::Form1};
    FormData form2{ProjectWindowKind::Form2};
    FormData form3{ProjectWindowKind::Form3};
    FormData form4{ProjectWindowKind::Form4};
    // RTF text of the slots 1 to 3 (index 0 unused).
    std::array<QString, 4> richText;

    // Folder and file name of the project file, or "Projekti" and its number when never saved.
    QString CaptionBase() const { return captionBase; }
    bool Unchanged() const { return unchanged; }
    // Sets both at once; observers hear one change.
    void SetIdentity(const QString& base, bool isUnchanged);
    void SetUnchanged(bool isUnchanged) { SetIdentity(captionBase, isUnchanged); }
    // Marks the project changed.
    void Touch() { SetUnchanged(false); }

    QString Caption(ProjectWindowKind kind) const;
    // True when the caption base is a project file's path; false for a project never saved.
    bool HasFile() const;

signals:
    // The caption base or the unchanged state changed.
    void IdentityChanged();

private:
    QString captionBase;
    bool unchanged = true;
};

} // namespace project
