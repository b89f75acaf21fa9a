#include "lists/ui/InputHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

TEST(InputHelpers, EnterMovesOnOnlyFromSingleLineBoxes) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit("Silta");
    auto* multi = new QPlainTextEdit("rivi");
    auto* combo = new QComboBox;
    combo->setEditable(true);
    auto* last = new QLineEdit;
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(multi),
                       static_cast<QWidget*>(combo), static_cast<QWidget*>(last)})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    first->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(first->hasFocus());

    lists::ReturnControl(*first, 9);
    EXPECT_TRUE(first->hasFocus());
    lists::ReturnControl(*first, 13);
    EXPECT_TRUE(multi->hasFocus());
    EXPECT_TRUE(first->isEnabled());
    lists::ReturnControl(*multi, 13);
    EXPECT_TRUE(multi->hasFocus());
    combo->setFocus();
    QApplication::processEvents();
    lists::ComboReturnControl(*combo, 13);
    EXPECT_TRUE(last->hasFocus());

    lists::MakeSelection(*first);
    EXPECT_EQ(first->selectedText(), "Silta");
}
