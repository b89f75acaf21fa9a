/*
 * Checks that Qt's own widgets speak Finnish once the translations are installed. The fixture
 * installs them before each test and takes them away afterwards. Widgets pick up their texts when
 * they are built, so each test creates its widgets in its own body, after SetUp has run.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Installs the translations for one test and takes them away again, so other tests see Qt as it
// starts.
class FinnishQt : public ::testing::Test {
protected:
    void SetUp() override {
        translator = platform::InstallQtFinnishTranslations();
        // A failure here skips the test body, but TearDown still runs with a null pointer, which
        // both removeTranslator and delete accept.
        ASSERT_NE(translator, nullptr)
            << "qtbase_fi.qm missing in " << platform::QtTranslationsFolder().toStdString();
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QTranslator* translator = nullptr;
};

} // namespace

TEST_F(FinnishQt, StandardButtonsReadFinnish) {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Peruuta"));

    QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
    // The translation may mark a shortcut letter with '&', so the mark is removed before
    // comparing.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString("Kyllä"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString("Ei"));
}

TEST_F(FinnishQt, FileDialogSpeaksFinnish) {
    QFileDialog dialog;
    // A native dialog would not offer its labels as QLabel children, so Qt's own version is asked
    // for.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels.append(label->text().remove('&'));
    // The test asks that the English labels are gone instead of naming the Finnish ones, so a
    // reworded translation does not break it.
    EXPECT_FALSE(labels.contains("Look in:")) << labels.join('|').toStdString();
    EXPECT_FALSE(labels.contains("File name:")) << labels.join('|').toStdString();
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Peruuta"));
}
