/*
 * Checks the keyboard and combo box helpers against real widgets in a shown window. The first test
 * sends key codes to the return handlers and watches where the focus goes; the second types into a
 * box from NewEditableComboBox and opens its list. Both process events after setting the focus,
 * because the results depend on it.
 */
#include "lists/ui/InputHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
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
    // The casts give the list one element type; the boxes are of three different classes.
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(multi),
                       static_cast<QWidget*>(combo), static_cast<QWidget*>(last)})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    first->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(first->hasFocus());

    // Code 9 is Tab and must do nothing here; 13 is Return, which moves on from a single-line box
    // but not from the multi-line one.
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

TEST(InputHelpers, AnEditableBoxNeitherCompletesNorInsertsAndItsListOpens) {
    QWidget window;
    QComboBox* box = lists::NewEditableComboBox(&window);
    box->addItems({"Silta", "Siltapaikka"});
    window.show();
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->isEditable());
    EXPECT_EQ(box->completer(), nullptr);
    // A completer that was only detached would still be a child of the box, so the children are
    // searched as well.
    EXPECT_TRUE(box->findChildren<QCompleter*>().isEmpty());

    box->setEditText(QString());
    // "Si" begins both items, so a completing box would have extended the text.
    QTest::keyClicks(box, "Si");
    EXPECT_EQ(box->currentText(), "Si");
    // An editable QComboBox by default adds typed text to its list on Return; the count must stay
    // at two.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->count(), 2);

    box->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->model()->rowCount(), 2);
    EXPECT_EQ(box->view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    box->hidePopup();
}
