#pragma once
// The starting content of a new project's windows: lists from the templates beside the program, the
// settings' defaults in the cost fields, the company text in the user's own company field, the values
// remembered from the last save and the drop-down items of the window kind's item file.

#include "project/ProjectData.h"

#include <QDate>
#include <QFont>
#include <QString>

#include <array>

namespace platform {
class Messages;
}

namespace project {

inline const QString ComboDataFileBase = QStringLiteral("Orivek30_combodata");
inline const QString DateToken = QStringLiteral("{DATE}");

// The template of each project list: (window, list index, file name).
struct ListTemplate {
    ProjectWindowKind kind;
    int list;
    const char* fileName;
};
inline constexpr ListTemplate ListTemplates[] = {
    {ProjectWindowKind::Form1, Form1List::Osanumerointi, "ORIVEK30_T1.csv"},
    {ProjectWindowKind::Form1, Form1List::MuutoksetSuunnittelija, "ORIVEK30_T2.csv"},
    {ProjectWindowKind::Form1, Form1List::MuutoksetUrakoitsija, "ORIVEK30_T2.csv"},
    {ProjectWindowKind::Form2, Form2List::Maaraluettelo, "ORIVEK30_T3.csv"},
    {ProjectWindowKind::Form2, Form2List::Laatuvaatimukset, "ORIVEK30_T4.csv"},
    {ProjectWindowKind::Form4, Form4List::Panostilat, "ORIVEK30_T5.csv"},
};

// The basic-information drop-downs whose texts are remembered at every save, in the order of the
// settings "DefaultComboData_0" to "DefaultComboData_4".
inline constexpr int RememberedCombos[] = {Form1Combo::KustannusIndeksi, Form1Combo::LaatiSuunnittelija,
                                           Form1Combo::TarkastiSuunnittelija, Form1Combo::LaatiUrakoitsija,
                                           Form1Combo::TarkastiUrakoitsija};

// What a new project starts with, kept as the texts typed; ProgramSettings holds it.
struct NewProjectDefaults {
    QString DefaultCurrency = QStringLiteral("€");
    QString DefaultOverhead = QStringLiteral("25");
    QString DefaultVat = QStringLiteral("22");
    QString DefaultPriceIndex = QStringLiteral("104");
    QString DefaultIndexYear = QStringLiteral("1995");
    // The four rows of the user's company text.
    std::array<QString, 4> OfficeText;
};

struct NewProjectInputs {
    QString appPath; // with a trailing "/"
    int programMode = 3;
    NewProjectDefaults defaults;
    std::array<QString, 5> rememberedCombos;
    QDate today;
    // The font the list columns are measured in.
    QFont listFont;
};

// The four company-text rows joined by CR LF (always three CR LF).
QString OfficeText(const std::array<QString, 4>& rows);

// A date as the drop-down files' "{DATE}" gives it: "d.m.yyyy".
QString DateText(const QDate& date);

// Fills the new window of the kind with its starting content. Failures are told through messages and
// the set-up goes on.
void InitDocumentForm(ProjectData& project, ProjectWindowKind kind, const NewProjectInputs& inputs,
                      platform::Messages& messages);

// Adds the items of the kind's drop-down item file to the window's drop-downs. A file that can't be
// read is told through messages; the items added so far stay.
void UpdateComboListFromFile(FormData& form, const QString& appPath, const QDate& today,
                             platform::Messages& messages);

} // namespace project
