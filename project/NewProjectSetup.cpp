/*
 * Gives the forms of a new project their starting content. InitDocumentForm handles one form per
 * call: it loads the form's lists from template files, sets default texts and remembered items on
 * Form1, and then has UpdateComboListFromFile add the items of that form's data file. That last
 * step appends, so the remembered items stay ahead of those from the file.
 */
#include "project/NewProjectSetup.h"

#include "lists/ListFiles.h"
#include "lists/TextHelpers.h"
#include "platform/AnsiText.h"
#include "platform/Messages.h"

namespace project {

// The three line breaks are written even for empty rows, so an empty second row leaves a blank
// line.
QString OfficeText(const std::array<QString, 4>& rows) {
    return rows[0] + lists::CrLf + rows[1] + lists::CrLf + rows[2] + lists::CrLf + rows[3];
}

QString DateText(const QDate& date) {
    return date.isValid() ? QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year())
                          : QString();
}

namespace {

void FillLists(ProjectData& project, ProjectWindowKind kind, const NewProjectInputs& in,
               platform::Messages& messages) {
    for (const ListTemplate& t : ListTemplates) {
        if (t.kind != kind)
            continue;
        // A template whose list the form does not have is passed over. The path is joined as it
        // stands, so any separator must come from appPath or the file name.
        if (lists::ListView* list = project.Form(kind).List(t.list))
            lists::InitListView(*list, in.appPath + QString::fromUtf8(t.fileName), QStringLiteral(";"),
                                messages, in.listFont);
    }
}

void AddItem(FormData& form, int combo, const QString& item) {
    QStringList items = form.ComboItems(combo);
    items.append(item);
    form.SetComboItems(combo, items);
}

} // namespace

void InitDocumentForm(ProjectData& project, ProjectWindowKind kind, const NewProjectInputs& in,
                      platform::Messages& messages) {
    FormData& form = project.Form(kind);
    FillLists(project, kind, in, messages);
    if (kind == ProjectWindowKind::Form1) {
        form.SetComboText(Form1Combo::Rahayksikko, in.defaults.DefaultCurrency);
        form.SetComboText(Form1Combo::YksikkohintojenIndeksi, in.defaults.DefaultPriceIndex);
        form.SetComboText(Form1Combo::Yhteiskustannus, in.defaults.DefaultOverhead);
        form.SetComboText(Form1Combo::Alv, in.defaults.DefaultVat);
        form.SetComboText(Form1Combo::IndeksinPerusvuosi, in.defaults.DefaultIndexYear);
        if (in.programMode == 1)
            form.SetText(Form1Text::YritysSuunnittelija, OfficeText(in.defaults.OfficeText));
        else if (in.programMode == 2)
            form.SetText(Form1Text::YritysUrakoitsija, OfficeText(in.defaults.OfficeText));
        // Each remembered value is an item, also when it is empty.
        for (int k = 0; k < 5; ++k)
            AddItem(form, RememberedCombos[k], in.rememberedCombos[size_t(k)]);
    }
    UpdateComboListFromFile(form, in.appPath, in.today, messages);
}

void UpdateComboListFromFile(FormData& form, const QString& appPath, const QDate& today,
                             platform::Messages& messages) {
    const QString path =
        appPath + ComboDataFileBase + QString::number(int(form.Kind())) + QStringLiteral(".csv");
    QStringList lines;
    QString error;
    if (!platform::ReadAnsiLines(path, lines, &error)) {
        // On a failed read the drop-downs keep the items they had, since nothing has been set yet.
        messages.Show(error, platform::MsgButtons::Ok, platform::MsgIcon::None);
        return;
    }
    const int n = form.ComboCount();
    QVector<QStringList> items(n);
    for (int i = 0; i < n; ++i)
        items[i] = form.ComboItems(i);
    const QString separator = QStringLiteral(";");
    // Starts at 1, so the file's first line gives no items. Field i belongs to combo i - 1: field
    // 3 of a line goes to combo 2. Empty fields add nothing, so columns may differ in length, and
    // repeated values are kept.
    for (qsizetype line = 1; line < lines.size(); ++line) {
        for (int i = 1; i <= n; ++i) {
            const QString v = lists::ParseString(lines[line], i, separator);
            if (!v.isEmpty())
                items[i - 1].append(v == DateToken ? DateText(today) : v);
        }
    }
    // One change per drop-down, however long the file.
    for (int i = 0; i < n; ++i)
        form.SetComboItems(i, items[i]);
}

} // namespace project
