#pragma once
// One project: its four document windows' data, the three text documents and its identity. The
// caption base and the unchanged state live here; window captions are derived from them.

#include "project/FormData.h"

#include <QObject>
#include <QString>
#include <QTextDocument>

#include <array>

namespace project {

inline const QString UnchangedMark = QStringLiteral(" Ei muutettu");

// A window's caption as shown: " Ei muutettu" follows while what the window shows is unchanged.
inline QString MarkedCaption(const QString& caption, bool unchanged) {
    return unchanged ? caption + UnchangedMark : caption;
}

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

    // The working copy of one text document, shown in the detailed-information window: the only place
    // typing lands. It goes back into its slot when another document is shown and before the project is
    // written or printed.
    QTextDocument& ShownDocument() { return shownDocument; }
    const QTextDocument& ShownDocument() const { return shownDocument; }
    int ShownSlot() const { return shownSlot; }
    QString ShownDocumentName() const { return TextDocumentName(shownSlot); }
    void SetShownSlot(int slot) { shownSlot = slot; }
    // Set while the program replaces the working copy, so that the change is not taken as typing.
    bool LoadingShownDocument() const { return loadingShownDocument; }
    void SetLoadingShownDocument(bool value) { loadingShownDocument = value; }
    // Whether the shown document is locked for the program mode; every write into it obeys this.
    bool ShownDocumentLocked() const { return shownDocumentLocked; }
    void SetShownDocumentLocked(bool value) { shownDocumentLocked = value; }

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
    QTextDocument shownDocument;
    int shownSlot = 1;
    bool loadingShownDocument = false;
    bool shownDocumentLocked = false;
};

} // namespace project
