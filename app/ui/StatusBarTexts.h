#pragma once
// The main window's five status-bar panels: the headings of the selected row of a project list and
// the record it belongs to, with narrow gaps between.

#include <QString>
#include <QVector>

class QLabel;
class QStatusBar;

namespace lists {
struct CaptionPanelTexts;
}

namespace app {

class StatusBarTexts {
public:
    // Adds the panels to the bar, each named "StatusBarPanel" and its number from 0.
    explicit StatusBarTexts(QStatusBar& bar);

    // Panels 0, 2 and 4 show the main heading, the subheading and the record.
    void ShowHeadings(const lists::CaptionPanelTexts& texts);
    void Clear();
    QString Text(int panel) const;

private:
    QVector<QLabel*> panels;
};

} // namespace app
