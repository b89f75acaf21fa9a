/*
 * Checks what InitDocumentForm puts into the windows of a fresh project: list columns from
 * templates, default cost values, the company text, remembered combo values and the items of the
 * combo files. Inputs builds one fixed set of settings and SetUpAll runs the set-up for windows 1
 * to 4. ScriptedMessages collects what the user would be told, which separates a silent run from
 * one with missing files. A test with its own item file points appPath at a temporary folder.
 */
#include "project/NewProjectSetup.h"

#include "lists/ListLayouts.h"
#include "support/ScriptedServices.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace project;

namespace {

// The values are fixed, the date included, so the expected texts can be written out in the tests.
// OfficeText has an empty third line on purpose: it must survive as a blank line when the lines
// are joined.
NewProjectInputs Inputs(int mode, const QString& appPath = testsupport::BinFolder()) {
    NewProjectInputs in;
    in.appPath = appPath;
    in.programMode = mode;
    in.defaults.DefaultCurrency = "€";
    in.defaults.DefaultPriceIndex = "104";
    in.defaults.DefaultOverhead = "25";
    in.defaults.DefaultVat = "22";
    in.defaults.DefaultIndexYear = "1995";
    in.defaults.OfficeText = {"Silta Oy", "Katu 1", "", "Oulu"};
    in.rememberedCombos = {"150", "A. Laatija", "", "", "U. Tarkastaja"};
    in.today = QDate(2026, 3, 5);
    return in;
}

void SetUpAll(ProjectData& p, const NewProjectInputs& in, testsupport::ScriptedMessages& messages) {
    for (int k = 1; k <= 4; ++k)
        InitDocumentForm(p, ProjectWindowKind(k), in, messages);
}

} // namespace

TEST(NewProjectSetup, ListsFromTheTemplatesAndDefaultsInTheCostFields) {
    ProjectData p;
    testsupport::ScriptedMessages messages;
    SetUpAll(p, Inputs(3), messages);
    // A missing template or item file would be told here, so an empty list shows that the files
    // were found; the texts are printed on failure to name the one that was not.
    EXPECT_TRUE(messages.asked.isEmpty()) << messages.Texts().join("|").toStdString();
    const lists::ListView& requirements = *p.form2.List(Form2List::Laatuvaatimukset);
    EXPECT_EQ(requirements.ColumnCount(), 25);
    EXPECT_EQ(requirements.ColumnCaption(2), "Laatuvaatimus");
    // Indexes start at 0, so 24 is the last of the 25 columns.
    EXPECT_EQ(requirements.ColumnCaption(24), "Rivi");
    EXPECT_EQ(requirements.KindTag(), lists::DocumentKindTag::RequirementList);
    EXPECT_EQ(p.form2.List(Form2List::Maaraluettelo)->ColumnCount(), 8);
    // Both change lists come from one template; the part numbering has starting rows.
    EXPECT_EQ(p.form1.List(Form1List::MuutoksetSuunnittelija)->Columns().size(),
              p.form1.List(Form1List::MuutoksetUrakoitsija)->Columns().size());
    EXPECT_GT(p.form1.List(Form1List::Osanumerointi)->RowCount(), 0);
    EXPECT_EQ(p.form1.List(Form1List::Osanumerointi)->Cell(0, 2), "00001");
    EXPECT_GT(p.form4.List(Form4List::Panostilat)->ColumnCount(), 1);
    // The property card's list stays without columns.
    EXPECT_EQ(p.form3.List(Form3List::Unused)->ColumnCount(), 0);

    EXPECT_EQ(p.form1.ComboText(Form1Combo::Rahayksikko), "€");
    EXPECT_EQ(p.form1.ComboText(Form1Combo::YksikkohintojenIndeksi), "104");
    EXPECT_EQ(p.form1.ComboText(Form1Combo::Yhteiskustannus), "25");
    EXPECT_EQ(p.form1.ComboText(Form1Combo::Alv), "22");
    EXPECT_EQ(p.form1.ComboText(Form1Combo::IndeksinPerusvuosi), "1995");
}

TEST(NewProjectSetup, CompanyTextGoesToTheUsersOwnRole) {
    const QString office = "Silta Oy\r\nKatu 1\r\n\r\nOulu";
    // Mode 1 fills only the designer's box and mode 2 only the contractor's. In mode 3 both must
    // stay empty.
    for (int mode : {1, 2, 3}) {
        ProjectData p;
        testsupport::ScriptedMessages messages;
        InitDocumentForm(p, ProjectWindowKind::Form1, Inputs(mode), messages);
        EXPECT_EQ(p.form1.Text(Form1Text::YritysSuunnittelija), mode == 1 ? office : QString()) << mode;
        EXPECT_EQ(p.form1.Text(Form1Text::YritysUrakoitsija), mode == 2 ? office : QString()) << mode;
    }
}

TEST(NewProjectSetup, RememberedValuesThenTheItemFileWithItsDates) {
    QTemporaryDir dir;
    const QString app = dir.path() + "/";
    // Header; "{DATE}" in the first two fields; an empty first field adds nothing.
    testsupport::WriteBytes(app + "Orivek30_combodata1.csv",
                            "otsikko\r\n{DATE};{DATE}\r\n;Kuorma\r\nLaatta\r\n");
    ProjectData p;
    testsupport::ScriptedMessages messages;
    NewProjectInputs in = Inputs(3, app);
    // UpdateComboListFromFile is not given these values; the emptied list matters for the
    // InitDocumentForm calls further down.
    in.rememberedCombos = {};
    UpdateComboListFromFile(p.form1, app, in.today, messages);
    EXPECT_EQ(p.form1.ComboItems(Form1Combo::SillanTyyppi), QStringList({"5.3.2026", "Laatta"}));
    EXPECT_EQ(p.form1.ComboItems(Form1Combo::SuunKuorma), QStringList({"5.3.2026", "Kuorma"}));

    // With nothing remembered each of the five drop-downs gets one empty item before the file's items.
    ProjectData q;
    // Five empty fields put "Laatija" into the sixth position. They add no items themselves, so
    // the single "" before it can only come from the empty remembered value.
    testsupport::WriteBytes(app + "Orivek30_combodata1.csv", "otsikko\r\n;;;;;Laatija\r\n");
    InitDocumentForm(q, ProjectWindowKind::Form1, in, messages);
    EXPECT_EQ(q.form1.ComboItems(Form1Combo::LaatiSuunnittelija), QStringList({"", "Laatija"}));
    EXPECT_EQ(q.form1.ComboItems(Form1Combo::KustannusIndeksi), QStringList({""}));
    // Kunta is not among the remembered drop-downs, so it gets no empty item either.
    EXPECT_EQ(q.form1.ComboItems(Form1Combo::Kunta), QStringList());

    // Missing templates and item files are each told once; the set-up goes on.
    messages.asked.clear();
    ProjectData r;
    InitDocumentForm(r, ProjectWindowKind::Form4, in, messages);
    // The template is read before the item file, which fixes the order of the two messages. The
    // check is fatal because the next lines index into the list.
    ASSERT_EQ(messages.asked.size(), 2) << messages.Texts().join("|").toStdString();
    EXPECT_TRUE(messages.asked[0].text.contains("ORIVEK30_T5.csv"));
    EXPECT_TRUE(messages.asked[1].text.contains("Orivek30_combodata4.csv"))
        << messages.asked[1].text.toStdString();
    EXPECT_EQ(messages.asked[1].icon, platform::MsgIcon::None);
}

TEST(NewProjectSetup, ShippedItemFilesFillEveryWindow) {
    ProjectData p;
    testsupport::ScriptedMessages messages;
    SetUpAll(p, Inputs(1), messages);
    EXPECT_FALSE(p.form1.ComboItems(Form1Combo::Tiepiiri).isEmpty());
    EXPECT_FALSE(p.form3.ComboItems(Form3Combo::Siltalaji).isEmpty());
    EXPECT_TRUE(p.form1.ComboItems(Form1Combo::PvmLaatiSuunnittelija).contains("5.3.2026"));
    EXPECT_TRUE(p.form4.ComboItems(Form4Combo::PaivitysPvm).contains("5.3.2026"));
    // The header block holder keeps its 18 initial lines "0" to "17"; the item file adds none.
    QStringList header;
    for (int i = 0; i < 18; ++i)
        header.append(QString::number(i));
    // The whole list is compared, so an added, lost or reordered line fails.
    EXPECT_EQ(p.form2.ComboItems(Form2Combo::HeaderLineBlock), header);
}
