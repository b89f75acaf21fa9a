#include "documents/ui/FieldBinder.h"

#include "project/ProjectData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace project;
using documents::FieldBinder;

TEST(FieldBinder, ShowsWhatCoreCodeWritesAndWritesBackOnlyTheUsersEdits) {
    ProjectData data;
    QList<QPair<FieldKind, int>> edits;
    FieldBinder binder(data.form4, [&](FieldKind kind, int index) { edits.append({kind, index}); });
    QLineEdit municipality;
    QPlainTextEdit remarks;
    QComboBox update;
    update.setEditable(true);
    QCheckBox sideView;
    binder.BindText(Form4Text::Kunta, &municipality);
    binder.BindText(Form4Text::Huom, &remarks);
    binder.BindCombo(Form4Combo::PanostilaPaivitys, &update);
    binder.BindCheck(Form4Check::KaytaSivukuvaa, &sideView);
    // Bound controls show the model at once: the card's picture choices start ticked.
    EXPECT_TRUE(sideView.isChecked());

    // Core code writes; the controls follow and nothing counts as an edit.
    data.form4.SetText(Form4Text::Kunta, "Oulu");
    data.form4.SetText(Form4Text::Huom, "rivi 1\r\nrivi 2");
    data.form4.SetComboItems(Form4Combo::PanostilaPaivitys, {"1.1.2006", "2.2.2006"});
    data.form4.SetComboText(Form4Combo::PanostilaPaivitys, "3.3.2006");
    data.form4.SetCheck(Form4Check::KaytaSivukuvaa, 0);
    EXPECT_EQ(municipality.text(), "Oulu");
    EXPECT_EQ(remarks.toPlainText(), "rivi 1\nrivi 2");
    EXPECT_EQ(update.count(), 2);
    // A drop-down shows the stored text, never its first item in its place.
    EXPECT_EQ(update.currentText(), "3.3.2006");
    EXPECT_FALSE(sideView.isChecked());
    EXPECT_TRUE(edits.isEmpty());

    // The user types and ticks; the model takes it, CR LF kept inside multi-line fields.
    municipality.setFocus();
    // A text set by the program shows its start; the user goes to its end to add to it.
    EXPECT_EQ(municipality.cursorPosition(), 0);
    municipality.end(false);
    QTest::keyClicks(&municipality, "sa");
    EXPECT_EQ(data.form4.Text(Form4Text::Kunta), "Oulusa");
    remarks.appendPlainText("rivi 3");
    EXPECT_EQ(data.form4.Text(Form4Text::Huom), "rivi 1\r\nrivi 2\r\nrivi 3");
    sideView.click();
    EXPECT_EQ(data.form4.Check(Form4Check::KaytaSivukuvaa), 1);
    update.setEditText("4.4.2006");
    EXPECT_EQ(data.form4.ComboText(Form4Combo::PanostilaPaivitys), "4.4.2006");
    ASSERT_GE(edits.size(), 4);
    EXPECT_EQ(edits.first(), qMakePair(FieldKind::Text, int(Form4Text::Kunta)));
    EXPECT_EQ(binder.Control(FieldKind::Check, Form4Check::KaytaSivukuvaa), &sideView);
}
