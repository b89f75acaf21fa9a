/*
 * Checks the settings dialog Form8 against a known ProgramSettings object. The fixture fills
 * ctx->settings first, because the dialog takes its values over when it is built. Each test then
 * creates the dialog, works its widgets directly and compares the widgets, the settings, the store
 * or the recorded messages. Buttons are clicked rather than their handlers called, so saving,
 * cancelling, resetting, font and help run as they do for a user.
 */
#include "app/ui/SettingsDialog.h"
#include "support/TestContext.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace app;

namespace {

// GoogleTest builds a new fixture for each test, so settings saved in one test do not reach the
// next. The five default values differ from one another, and so do the six counts, which makes a
// swapped field show up.
struct SettingsDialogFixture : ::testing::Test {
    std::unique_ptr<testsupport::TestContext> ctx = testsupport::MakeTestContext();
    SettingsDialogFixture() {
        ProgramSettings& s = ctx->settings;
        s.DefaultCurrency = "mk";
        s.DefaultOverhead = "20";
        s.DefaultVat = "23";
        s.DefaultPriceIndex = "101";
        s.DefaultIndexYear = "2000";
        s.PrinterFont = "Liberation Sans";
        s.LogoFile = "/opt/orivek/logo.wmf";
        s.PrintLogo = false;
        s.AutoFormat = true;
        s.BlankLines = {1, 2, 3, 4, 5, 6};
        s.OfficeText = {"Silta Oy", "Tie 1", "", ""};
    }
};

} // namespace

TEST_F(SettingsDialogFixture, ShowsEverySetting) {
    Form8 d(*ctx);
    EXPECT_EQ(d.windowTitle(), "ORIVEK 2000 - Asetukset");
    ASSERT_EQ(d.SSTab1->count(), 3);
    EXPECT_EQ(d.SSTab1->tabText(0), "Yleiset");
    EXPECT_EQ(d.SSTab1->tabText(1), "Automaattinen muotoilu");
    QStringList texts;
    for (QLineEdit* box : d.Text1)
        texts.append(box->text());
    EXPECT_EQ(texts, QStringList({"mk", "20", "23", "101", "2000", "/opt/orivek/logo.wmf"}));
    EXPECT_TRUE(d.Text1[5]->isReadOnly());
    EXPECT_EQ(d.Combo1->currentText(), "Liberation Sans");
    EXPECT_FALSE(d.Combo1->isEnabled());
    // The font name shows as edit text while the list itself is still empty; the ChangeFont button
    // fills and enables it.
    EXPECT_EQ(d.Combo1->count(), 0);
    EXPECT_FALSE(d.Check1[1]->isChecked());
    // This box stands for SaveSettingsOnExit, which the fixture leaves alone, so the tick comes
    // from the default.
    EXPECT_TRUE(d.Check1[2]->isChecked());
    EXPECT_TRUE(d.Check2->isChecked());
    texts.clear();
    for (QLineEdit* box : d.Text2)
        texts.append(box->text());
    EXPECT_EQ(texts, QStringList({"1", "2", "3", "4", "5", "6"}));
    // Four office lines joined by three line feeds: the two empty ones at the end still leave
    // their separators.
    EXPECT_EQ(d.Text3->toPlainText(), "Silta Oy\nTie 1\n\n");
}

TEST_F(SettingsDialogFixture, SaveAndCloseWritesEverySettingCancelWritesNone) {
    // Gives the fields new values. Both runs below use the same edits, so the button pressed is
    // the one difference between them.
    const auto edit = [](Form8& d) {
        const QStringList values{"€", "25", "24", "110", "2010"};
        for (int k = 0; k < 5; ++k)
            d.Text1[k]->setText(values[k]);
        // setText works on a read-only box, which blocks typing alone. The old path must survive
        // the save, which shows that this text is not read back.
        d.Text1[5]->setText("/ei/luettu.wmf");
        d.Combo1->setEditText("Liberation Serif");
        d.Check1[1]->setChecked(true);
        d.Check1[2]->setChecked(false);
        d.Check2->setChecked(false);
        // Saved, these become 0, 2, 4, 0, 1000 and 7: comma and point both work as decimal sign, a
        // half goes to the even neighbour (2,5 to 2 but 3.5 to 4), and text without a number
        // counts as 0.
        const QStringList blanks{"0", "2,5", "3.5", "x", "1000", "7"};
        for (int k = 0; k < 6; ++k)
            d.Text2[k]->setText(blanks[k]);
        d.Text3->setPlainText("1\n2\n3\n4\n5\n6");
    };
    {
        Form8 d(*ctx);
        edit(d);
        d.Command1[Form8::Cancel]->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(ctx->settings.DefaultCurrency, "mk");
    EXPECT_EQ(ctx->settings.BlankLines, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(ctx->settings.SaveSettingsOnExit);

    Form8 d(*ctx);
    edit(d);
    d.Command1[Form8::SaveAndClose]->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const ProgramSettings& s = ctx->settings;
    EXPECT_EQ(QStringList({s.DefaultCurrency, s.DefaultOverhead, s.DefaultVat, s.DefaultPriceIndex,
                           s.DefaultIndexYear}),
              QStringList({"€", "25", "24", "110", "2010"}));
    EXPECT_EQ(s.LogoFile, "/opt/orivek/logo.wmf");
    EXPECT_EQ(s.PrinterFont, "Liberation Serif");
    EXPECT_TRUE(s.PrintLogo);
    EXPECT_FALSE(s.SaveSettingsOnExit);
    EXPECT_FALSE(s.AutoFormat);
    EXPECT_EQ(s.BlankLines, (std::array<int, 6>{0, 2, 4, 0, 1000, 7}));
    EXPECT_EQ(s.OfficeText, (std::array<QString, 4>{"1", "2", "3", "4"}));
    // Every close keeps the dialog's place.
    EXPECT_NE(s.WindowPositionTable[SlotSettingsDialog].width, 0);
}

TEST_F(SettingsDialogFixture, ARefusedCountKeepsTheDialogOpen) {
    Form8 d(*ctx);
    d.show();
    d.Text1[0]->setText("$");
    // 2^32 would turn into 0, a permitted count, if it were cut to 32 bits, so the range has to be
    // checked on the full value.
    d.Text2[3]->setText("4294967296");
    d.Command1[Form8::SaveAndClose]->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ctx->testMessages->Texts(),
              QStringList({"Kentän \"Tyhjiä rivejä ennen 1. tason otsikkoa\" arvo 4294967296 ei kelpaa.\n"
                           "Tyhjiä rivejä voi olla 0–1000."}));
    EXPECT_EQ(d.SSTab1->currentIndex(), 1);
    // The currency edit was valid, yet it is not saved either: one refused count stops the whole
    // save.
    EXPECT_EQ(ctx->settings.DefaultCurrency, "mk");
}

TEST_F(SettingsDialogFixture, ResetDeletesTheKeyAndUnticksSavingOnce) {
    ctx->testStore->SaveSetting("General", "VAT", "23");
    ctx->testStore->SaveSetting("Format", "BlankLines_0", "1");
    Form8 d(*ctx);
    d.Command1[Form8::Reset]->click();
    EXPECT_TRUE(ctx->testStore->values.isEmpty());
    EXPECT_FALSE(d.Check1[2]->isChecked());
    ASSERT_EQ(ctx->testMessages->asked.size(), 1);
    EXPECT_EQ(ctx->testMessages->asked[0].text,
              "Ohjelman alkuperäiset asetukset palautuvat\r\nkun ohjelma käynnistetään uudestaan.");
    EXPECT_EQ(ctx->testMessages->asked[0].icon, platform::MsgIcon::Information);
    // The settings in memory stay; the next start reads the emptied store.
    EXPECT_EQ(ctx->settings.DefaultVat, "23");

    // Ticking the box again and resetting once more must neither show the message again nor clear
    // the tick.
    d.Check1[2]->setChecked(true);
    d.Command1[Form8::Reset]->click();
    EXPECT_EQ(ctx->testMessages->asked.size(), 1);
    EXPECT_TRUE(d.Check1[2]->isChecked());
}

TEST_F(SettingsDialogFixture, FontsHelpAndTheBlankRowBoxes) {
    Form8 d(*ctx);
    d.Command1[Form8::ChangeFont]->click();
    EXPECT_TRUE(d.Combo1->isEnabled());
    EXPECT_GT(d.Combo1->count(), 0);
    EXPECT_EQ(d.Combo1->currentText(), "Liberation Sans");

    d.Command1[Form8::Help]->click();
    ASSERT_EQ(ctx->testHelp->calls.size(), 1);
    EXPECT_EQ(ctx->testHelp->calls[0].second, 2200);

    d.show();
    QApplication::setActiveWindow(&d);
    // The boxes sit on the second tab, and a widget on a hidden page cannot take the focus.
    d.SSTab1->setCurrentIndex(1);
    d.Text2[0]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.Text2[0]->hasFocus(); }));
    EXPECT_EQ(d.Text2[0]->selectedText(), "1");
    // Return moves on to the next box and selects its text; it must not press a button and close
    // the dialog.
    QTest::keyClick(d.Text2[0], Qt::Key_Return);
    EXPECT_TRUE(d.Text2[1]->hasFocus());
    EXPECT_EQ(d.Text2[1]->selectedText(), "2");
    EXPECT_TRUE(d.isVisible());
    // The tab order runs through the boxes in their order.
    EXPECT_EQ(d.Check2->nextInFocusChain(), d.Text2[0]);
}
