/*
 * Checks the project windows built by CreateProjectForm from a window's layout and the project's
 * data. Data flows both ways: what code writes to the model shows in the controls, and what the
 * user types or ticks goes back to the model and calls the edit callback. The other tests cover
 * the keyboard, fonts, picture buttons and dragged rows. The data is declared before the form in
 * each test, so it outlives the controls bound to it. Tests that depend on focus show the window
 * and, where focus has to move, make it active first.
 */
#include "documents/ui/ProjectForms.h"

#include "lists/ui/ListViewWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace project;
using documents::ProjectForm;

TEST(ProjectForms, ControlsAtTheirIndicesWithLabelsAndLockedLook) {
    ProjectData data;
    // Counts calls of the edit callback, which separates the user's changes from those made by
    // code.
    int edits = 0;
    std::unique_ptr<ProjectForm> form(
        documents::CreateProjectForm(ProjectWindowKind::Form1, data, [&](FieldKind, int) { ++edits; }));
    auto* name = qobject_cast<QLineEdit*>(form->Control(ControlType::Text, Form1Text::SillanNimi));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(form->LabelOf(ControlType::Text, Form1Text::SillanNimi)->text(), "Sillan nimi");
    // The design is in twips and the screen in pixels, 15 twips to each, so the box stands at (76,
    // 8).
    EXPECT_EQ(name->geometry().topLeft(), QPoint(1140 / 15, 120 / 15));
    auto* company = qobject_cast<QPlainTextEdit*>(
        form->Control(ControlType::MultiLineText, Form1Text::YritysSuunnittelija));
    ASSERT_NE(company, nullptr);
    EXPECT_TRUE(company->isReadOnly());
    // A locked box can be clicked, for instance to select its text, but Tab passes it by.
    EXPECT_EQ(company->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(company->palette().color(QPalette::Text), QColor(0x40, 0x40, 0x40));
    auto* list = form->ListWidget(Form1List::Osanumerointi);
    ASSERT_NE(list, nullptr);
    // The widget shows the model's own list and not a copy, so both sides see the same rows.
    EXPECT_EQ(list->List(), data.form1.List(Form1List::Osanumerointi));
    EXPECT_EQ(qobject_cast<QComboBox*>(form->Control(ControlType::Combo, Form1Combo::Kunta))->isEditable(),
              true);

    // What core code writes shows; what the user types reaches the model and counts as an edit.
    data.form1.SetText(Form1Text::SillanNimi, "Kirkkosilta");
    EXPECT_EQ(name->text(), "Kirkkosilta");
    EXPECT_EQ(edits, 0);
    form->show();
    name->setFocus();
    // Text set by code leaves the caret at the start, so without End the new characters would go
    // before the name.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, " 2");
    EXPECT_EQ(data.form1.Text(Form1Text::SillanNimi), "Kirkkosilta 2");
    // Each of the two typed characters counts as an edit.
    EXPECT_EQ(edits, 2);
}

TEST(ProjectForms, TabFollowsTheDesignedOrder) {
    ProjectData data;
    std::unique_ptr<ProjectForm> form(documents::CreateProjectForm(ProjectWindowKind::Form1, data, {}));
    form->show();
    // Without an active window QApplication::focusWidget gives no widget to send the keys to.
    QApplication::setActiveWindow(form.get());
    QWidget* first = form->Control(ControlType::Text, Form1Text::SillanNimi);
    first->setFocus();
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // An editable drop-down's line edit has the focus for its box.
        if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        // The name is noted before Tab is sent, so the list begins with the starting box and the
        // last Tab goes unrecorded.
        visited.append(focus ? focus->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Turns a control's type and index into its object name, so the expected order can be written
    // with the layout's own indices.
    const auto name = [&](ControlType t, int i) { return form->Control(t, i)->objectName(); };
    EXPECT_EQ(visited, QStringList({name(ControlType::Text, 0), name(ControlType::Combo, 9),
                                    name(ControlType::Text, 1), name(ControlType::Combo, 2),
                                    name(ControlType::Combo, 0)}));
}

TEST(ProjectForms, EveryWindowBuildsItsStoredControls) {
    for (int k = 1; k <= 4; ++k) {
        ProjectData data;
        std::unique_ptr<ProjectForm> form(documents::CreateProjectForm(ProjectWindowKind(k), data, {}));
        for (const ControlSpec& c : LayoutOf(ProjectWindowKind(k)).controls) {
            // Controls that are not stored or have an empty rectangle are passed over, as are
            // lists, which are reached through ListWidget.
            if (c.Stored() && !c.rect.isEmpty() && c.type != ControlType::List) {
                EXPECT_NE(form->Control(c.type, c.index), nullptr) << k << " " << c.index;
            }
        }
    }
    ProjectData data;
    std::unique_ptr<ProjectForm> details(documents::CreateProjectForm(ProjectWindowKind::Form2, data, {}));
    EXPECT_NE(details->TextDocumentBox(), nullptr);
}

TEST(ProjectForms, CardPictureButtonsFollowTheirBoxesAndEnterMovesOn) {
    ProjectData data;
    int edits = 0;
    std::unique_ptr<ProjectForm> card(
        documents::CreateProjectForm(ProjectWindowKind::Form4, data, [&](FieldKind, int) { ++edits; }));
    QList<int> opened;
    documents::FormHooks hooks;
    // Records the kind that a button asks for instead of opening a window.
    hooks.openPictureEditor = [&](int k) { opened.append(k); };
    card->SetHooks(hooks);
    // Relies on the button for the side view being the first push button among the card's
    // children.
    auto* sideButton = card->findChildren<QPushButton*>().value(0);
    ASSERT_NE(sideButton, nullptr);
    // Both boxes start ticked: the card uses the property card's pictures.
    EXPECT_FALSE(sideButton->isEnabled());
    data.form4.SetCheck(Form4Check::KaytaSivukuvaa, 0); // as a project file sets it
    EXPECT_TRUE(sideButton->isEnabled());
    // The button followed the model, yet a value set by code must not mark the project as edited.
    EXPECT_EQ(edits, 0);
    auto* box = qobject_cast<QCheckBox*>(card->Control(ControlType::Check, Form4Check::KaytaSivukuvaa));
    box->click(); // the user's tick marks the project
    EXPECT_FALSE(sideButton->isEnabled());
    EXPECT_EQ(edits, 1);
    // The button is found by its caption, in which the ampersand marks the shortcut letter and
    // belongs to the text.
    for (QPushButton* b : card->findChildren<QPushButton*>()) {
        if (b->text() == "M&erkkikilpi...")
            b->click();
    }
    // 7 is the picture editor's kind for this sign, and the list also shows that the hook ran just
    // once.
    EXPECT_EQ(opened, QList<int>({7}));

    card->show();
    QApplication::setActiveWindow(card.get());
    auto* number = qobject_cast<QLineEdit*>(card->Control(ControlType::Text, Form4Text::SillanNumero));
    number->setFocus();
    // Enter acts like a move to the next control, so the box loses the focus.
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_FALSE(number->hasFocus());
}

TEST(ProjectForms, RowsDraggedOverTheWindowGiveTheirListTheFocusAndDropNowhere) {
    ProjectData data;
    std::unique_ptr<ProjectForm> basic(
        documents::CreateProjectForm(ProjectWindowKind::Form1, data, [](FieldKind, int) {}));
    std::unique_ptr<ProjectForm> card(
        documents::CreateProjectForm(ProjectWindowKind::Form4, data, [](FieldKind, int) {}));
    EXPECT_TRUE(basic->acceptDrops());
    EXPECT_FALSE(card->acceptDrops()); // the charge-chamber list takes part in no drag and drop
    basic->show();
    QApplication::setActiveWindow(basic.get());
    auto* name = qobject_cast<QLineEdit*>(basic->Control(ControlType::Text, Form1Text::SillanNimi));
    ASSERT_NE(name, nullptr);
    // The focus starts on a text box so that both a wrong move and a missing one can be seen.
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    // A list of another window, or no list at all, takes nothing from this window.
    basic->DraggedOverWindow(card->ListWidget(0));
    basic->DraggedOverWindow(nullptr);
    EXPECT_TRUE(name->hasFocus());
    lists::ListViewWidget* changes = basic->ListWidget(Form1List::MuutoksetSuunnittelija);
    ASSERT_NE(changes, nullptr);
    // The list belongs to this window, so it takes the focus from the text box.
    basic->DraggedOverWindow(changes);
    EXPECT_TRUE(changes->hasFocus());
    // Over the window itself the rows are refused.
    QMimeData mime;
    mime.setData(lists::ListRowsMimeType, "0");
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event is sent straight to the window, so no real drag with the mouse is needed.
    QApplication::sendEvent(basic.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(ProjectForms, TypedPrefixOfAnItemIsStoredAsTyped) {
    ProjectData data;
    data.form1.SetComboItems(Form1Combo::SuunKuorma, {"LM1 ja LM3", "LM2"});
    std::unique_ptr<ProjectForm> form(documents::CreateProjectForm(ProjectWindowKind::Form1, data, {}));
    form->show();
    QApplication::setActiveWindow(form.get());
    auto* box = qobject_cast<QComboBox*>(form->Control(ControlType::Combo, Form1Combo::SuunKuorma));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // Empties the box first, so that its text comes from the typed keys alone.
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), "LM1");
    // "LM1" is the beginning of the item "LM1 ja LM3". Completion must not add the rest, either
    // while typing or when Enter is pressed, or a load that was never chosen would be stored.
    EXPECT_EQ(box->currentText(), "LM1");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(data.form1.ComboText(Form1Combo::SuunKuorma), "LM1");
}

TEST(ProjectForms, EveryControlAndCaptionHasTheWindowsFont) {
    // The desktop's own fonts for buttons and labels give way to the window's.
    QFont large = QApplication::font();
    large.setPointSize(20);
    // A font set for a class name takes effect for widgets of that class, so a control that was
    // not given the window's font would show up at 20 points.
    QApplication::setFont(large, "QPushButton");
    QApplication::setFont(large, "QLabel");
    // Collects each mismatch from the four windows, so one failure lists them all instead of
    // stopping at the first.
    QStringList others;
    ProjectData data;
    for (auto kind : {ProjectWindowKind::Form1, ProjectWindowKind::Form2, ProjectWindowKind::Form3,
                      ProjectWindowKind::Form4}) {
        std::unique_ptr<ProjectForm> form(documents::CreateProjectForm(kind, data, {}));
        const QWidget* canvas = form->findChild<QWidget*>("canvas");
        ASSERT_NE(canvas, nullptr);
        for (const QWidget* w : canvas->findChildren<QWidget*>()) {
            const QWidget* parent = w->parentWidget();
            // Looks at controls placed directly on the canvas or in a frame. Inner parts of a
            // control, such as the line edit of a drop-down, have another parent and are left out.
            const bool placed = parent == canvas || parent->objectName().startsWith("Frame1_");
            if (placed && w->font() != form->font())
                others +=
                    QString::number(int(kind)) + " " + w->objectName() + " " + w->metaObject()->className();
        }
    }
    // These fonts belong to the whole application, so they are set back before the check to keep
    // the large ones out of later tests in the same process.
    QApplication::setFont(QApplication::font(), "QPushButton");
    QApplication::setFont(QApplication::font(), "QLabel");
    EXPECT_TRUE(others.isEmpty()) << others.join('\n').toStdString();
}
