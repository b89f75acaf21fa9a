/*
 * Measures shown windows for text that does not fit: captions wider than their controls, captions
 * running into a neighbour, and list columns too narrow for their header or main text. The helpers
 * return one line of text per fault, and the tests gather these and expect none, so a failure
 * prints the whole list at once. One test fills the lists of the project forms and of the two base
 * list windows. The other brings up the pages, menu windows and splash in turn, since sizes are
 * read from live widgets.
 */
#include "app/MenuItems.h"
#include "app/ui/BaseListWindows.h"
#include "app/ui/Splash.h"
#include "app/ui/StartedProgram.h"
#include "documents/ui/ProjectForms.h"
#include "lists/ui/ListViewWidget.h"
#include "platform/Twips.h"
#include "project/FormLayouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace app;

namespace {

QString Plain(QString text) {
    // "&&" shows one ampersand, a single one marks the access key and takes no room.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The order matters: double ampersands are already parked as a control character, so this
    // removes only access key marks. "A && &B" ends as "A & B".
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Every shown caption of the window that is narrower than its text in the control's own font, as
// "window: class 'text' has/needs".
QStringList CutCaptions(const QWidget& window) {
    QStringList cut;
    const auto report = [&](const QWidget& w, const QString& text, int has, int needs) {
        // An exact fit counts as whole.
        if (has < needs)
            cut.append(QStringLiteral("%1: %2 '%3' %4/%5")
                           .arg(window.windowTitle(), w.metaObject()->className(), text)
                           .arg(has)
                           .arg(needs));
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Visibility is taken relative to the window, so a child hidden on purpose is left out
        // even though findChildren() returns it.
        if (!w->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // Wrapped and rich text have no single line width to compare with the label, so these
            // labels are not measured.
            if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(label->text()))
                continue;
            const QString text = Plain(label->text());
            int widest = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // contentsRect() leaves out the frame but not the label's own margin, which is taken
            // off on both sides. With 98 pixels inside the frame and a margin of 2, the text has
            // 94.
            report(*w, text, label->contentsRect().width() - 2 * label->margin(), widest);
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            const auto* button = static_cast<const QAbstractButton*>(w);
            // The size hint includes the indicator and its gap as well as the text, so the full
            // width is the right thing to compare it with.
            report(*w, button->text(), w->width(), w->sizeHint().width());
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            // Room needed besides the text: the frame on both sides and the style's button margin
            // once. A frame of 2 and a margin of 6 add 10 pixels.
            const int frame = 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) +
                              w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            report(*w, button->text(), w->width(), metrics.horizontalAdvance(Plain(button->text())) + frame);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            if (frame->title().isEmpty())
                continue;
            // Allows one average character on either side of the title.
            report(*w, frame->title(), w->width(),
                   metrics.horizontalAdvance(Plain(frame->title())) + 2 * metrics.averageCharWidth());
        }
    }
    return cut;
}

// A button counts even without text, while a label counts only when it has some; Overlaps() uses
// that difference to pass over empty panels.
bool IsCaption(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(w);
}

// Where a caption puts its text: a label only the text's own box inside its place, other controls all
// of their place.
QRect InkRect(const QWidget& w) {
    const auto* label = qobject_cast<const QLabel*>(&w);
    if (!label || label->wordWrap() || label->text().isEmpty())
        return w.geometry();
    const QFontMetrics metrics(w.font());
    const QSize text(metrics.horizontalAdvance(Plain(label->text())), metrics.height());
    // contentsRect() is in the label's own coordinates. Moving it by pos() puts it in the
    // parent's, where it can be compared with the geometry() of a sibling.
    const QRect inside = label->contentsRect().translated(w.pos());
    // The text box is limited to the label, so a caption that is too long is left to CutCaptions()
    // and not counted here as an overlap as well. In a frameless label at x 10 and 100 wide,
    // right-aligned text of 40 starts at x 70.
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.boundedTo(inside.size()),
                               inside);
}

// Captions that run into a neighbouring control of the same container.
QStringList Overlaps(const QWidget& window) {
    QStringList found;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!IsCaption(w) || !w->isVisibleTo(&window) || !w->parentWidget())
            continue;
        for (const QObject* o : w->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            // Group boxes and plain frames may lie around or behind captions, so touching them is
            // no fault. The class name is compared exactly because QLabel derives from QFrame, and
            // a cast would drop labels too.
            if (!other || other == w || !other->isVisibleTo(&window) ||
                qobject_cast<const QGroupBox*>(other) ||
                QByteArray(other->metaObject()->className()) == "QFrame" || other->isWindow())
                continue;
            if (qobject_cast<const QLabel*>(other) && !IsCaption(other))
                continue; // an empty panel shows nothing
            const bool bothCaptions = IsCaption(other);
            // The outer loop reaches both captions of a pair, and comparing addresses keeps one of
            // the two visits. A caption beside another kind of control is met from the caption's
            // side only, so it needs no such test.
            if (bothCaptions && other < w)
                continue; // each pair of captions once
            const QRect otherRect = bothCaptions ? InkRect(*other) : other->geometry();
            if (InkRect(*w).intersects(otherRect))
                found.append(QStringLiteral("%1: '%2' runs into %3 '%4'")
                                 .arg(window.windowTitle(), w->property("text").toString(),
                                      other->metaObject()->className(), other->property("text").toString()));
        }
    }
    return found;
}

// After a fill of every list of the window with a 30-character main text: no header cut, the main
// text whole; as "window: list column" for each fault.
QStringList CutColumns(QWidget& window) {
    static const QStringList mainCaptions = {"Työvaihe", "Laatuvaatimus", "Osa", "Muutoksen sisältö"};
    const QString caption = QStringLiteral("Teräsbetonisen kannen valu ja j"); // 30 characters
    QStringList cut;
    for (lists::ListViewWidget* widget : window.findChildren<lists::ListViewWidget*>()) {
        lists::ListView& list = *widget->List();
        QVector<QStringList> rows(3, QStringList(list.ColumnCount()));
        // The last column stays empty here and is not measured below either; with four columns, 0
        // to 2 are filled and checked.
        for (int col = 0; col + 1 < list.ColumnCount(); ++col) {
            const bool main = mainCaptions.contains(list.ColumnCaption(col));
            for (QStringList& row : rows)
                row[col] = main ? caption : QStringLiteral("12");
        }
        list.SetAllRows(rows);
        // Space an item view keeps beside a cell's text, on both sides: a focus margin of 2 gives
        // 2 * (2 + 1) = 6 pixels.
        const int margin =
            2 * (widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1);
        for (int col = 0; col + 1 < list.ColumnCount(); ++col) {
            // A hidden column reports a width of 0 and would always count as cut.
            if (widget->isColumnHidden(col))
                continue;
            // A main text column must hold the 30 characters with their margin; the others must
            // hold their header as the header view itself sizes it.
            const int needs = mainCaptions.contains(list.ColumnCaption(col))
                                  ? widget->fontMetrics().horizontalAdvance(caption) + margin
                                  : widget->header()->sectionSizeHint(col);
            if (widget->columnWidth(col) < needs)
                cut.append(QStringLiteral("%1: %2 %3/%4")
                               .arg(window.windowTitle(), list.ColumnCaption(col))
                               .arg(widget->columnWidth(col))
                               .arg(needs));
        }
    }
    return cut;
}

QStringList CaptionFaults(const QWidget& window) {
    return CutCaptions(window) + Overlaps(window);
}

// The faults of the windows the handler opens: a modal one while it runs, others once it returned.
QStringList CaptionFaultsOfWindowsOpenedBy(const std::function<void()>& handler) {
    QStringList faults;
    QStringList opened;
    // Windows already on screen, the main window among them, must be neither checked nor closed
    // afterwards.
    QWidgetList before;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            before.append(top);
    }
    // Fires at the next turn of an event loop. If the handler opens a modal dialog, that is the
    // dialog's own loop, and closing the dialog lets the handler return; otherwise it is
    // processEvents() below, where no modal widget is found. It fires once, so a second modal
    // dialog from the same handler would stay open.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened.append(modal->metaObject()->className());
            faults += CaptionFaults(*modal);
            modal->close();
        }
    });
    handler();
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !before.contains(top)) {
            opened.append(top->metaObject()->className());
            faults += CaptionFaults(*top);
            top->close();
        }
    }
    // A handler that opened nothing would otherwise pass without anything having been measured.
    EXPECT_FALSE(opened.isEmpty());
    return faults;
}

} // namespace

TEST(ReadableWindows, AfterAFillEveryListShowsItsHeadersAndItsMainTextWhole) {
    testsupport::StartedProgram s;
    QStringList cut;
    project::ProjectData& data = *s.window->WindowSets().ActiveProject()->data;
    for (auto kind : {project::ProjectWindowKind::Form1, project::ProjectWindowKind::Form2,
                      project::ProjectWindowKind::Form3, project::ProjectWindowKind::Form4}) {
        // Each form is made apart from the main window on the active project's data and given its
        // layout's designed size, so the columns are measured at that size and not at whatever a
        // subwindow leaves.
        std::unique_ptr<documents::ProjectForm> form(documents::CreateProjectForm(kind, data, {}));
        const QSize designed = project::LayoutOf(kind).size;
        form->resize(platform::TwipsToPixels(designed.width()), platform::TwipsToPixels(designed.height()));
        form->show();
        cut += CutColumns(*form);
    }
    // Both list windows have to be opened before their pointers are used below.
    for (int item : {ViewUnitPriceList, ViewRequirementBaseList})
        s.window->MDIForm1_Submenu3_Click(item);
    cut += CutColumns(*s.window->UnitPriceListWindow());
    cut += CutColumns(*s.window->RequirementBaseListWindow());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST(ReadableWindows, EveryWindowShowsItsCaptionsWhole) {
    testsupport::StartedProgram s;
    QStringList cut;
    const auto check = [&cut](const QWidget& window) { cut += CaptionFaults(window); };
    ProjectWindowSet* set = s.window->WindowSets().ActiveProject();
    ASSERT_NE(set, nullptr);
    for (int page = 1; page <= 4; ++page) {
        s.window->ShowDocumentPage(page);
        // A page's form is made when its window comes to front, so the widget is fetched only
        // after the page is shown and pending events have run.
        QCoreApplication::processEvents();
        check(*set->Window(project::ProjectWindowKind(page))->widget());
    }
    s.window->MDIForm1_Submenu3_Click(ViewUnitPriceList);
    s.window->MDIForm1_Submenu3_Click(ViewRequirementBaseList);
    QCoreApplication::processEvents(); // the status bars lay out their panels
    check(*s.window->UnitPriceListWindow());
    check(*s.window->RequirementBaseListWindow());
    // The dialogs and the other windows, as their menus open them.
    s.window->ShowDocumentPage(2);
    const QList<std::function<void()>> openers = {
        [&] { s.window->MDIForm1_SubMenu1_Click(SettingsDialog); },
        [&] { s.window->MDIForm1_SubMenu4_Click(HelpAbout); },
        [&] { s.window->MDIForm1_SubMenu0_Click(FileSend); },
        [&] { s.window->MDIForm1_SubMenu2_Click(EditEditor); },
        [&] { s.window->MDIForm1_SubMenu2_Click(EditFind); },
        [&] { s.window->MDIForm1_Submenu3_Click(ViewTextEditor); },
        [&] { s.window->MDIForm1_Submenu3_Click(ViewRequirementSummary); },
        [&] { s.window->MDIForm1_SubMenu0_Click(FilePrint); },
    };
    // The openers run one after another on the same main window, and what one opens is closed
    // before the next starts.
    for (const auto& open : openers)
        cut += CaptionFaultsOfWindowsOpenedBy(open);
    s.window->ShowDocumentPage(3);
    // Controls are found by object name, here the number of the button type followed by "_0". The
    // lookup gives null if that name is absent or belongs to something other than a push button.
    auto* sideView =
        set->Window(project::ProjectWindowKind::Form3)
            ->widget()
            ->findChild<QPushButton*>(QStringLiteral("%1_0").arg(int(project::ControlType::Button)));
    ASSERT_NE(sideView, nullptr);
    cut += CaptionFaultsOfWindowsOpenedBy([&] { sideView->click(); });
    frmSplash splash;
    splash.show();
    cut += CaptionFaults(splash);
    // Equal captions with equal widths in one window give identical lines, and one of them is
    // enough in the failure message.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}
