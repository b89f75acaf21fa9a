/*
 * Fills the main window's status bar with three text panels separated by two narrow gaps, and
 * later changes only the text panels. The order of the design table fixes the panel numbers, so
 * ShowHeadings, Clear and Text depend on it.
 */
#include "app/ui/StatusBarTexts.h"

#include "lists/HeadingStatusTexts.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace app {

StatusBarTexts::StatusBarTexts(QStatusBar& bar) {
    const QList<QPair<int, QString>> designed = {
        {2000, QStringLiteral("Valittuun kohtaan liittyvän pääotsikon nimi")},
        {200, QString()},
        {2000, QStringLiteral("Valittuun kohtaan liittyvän alaotsikon nimi")},
        {200, QString()},
        {2000, QStringLiteral("Laatuvaatimus")},
    };
    for (const auto& [minWidth, text] : designed) {
        auto* label = new QLabel(text, &bar);
        // The size is read before the append, so the number in the name equals the panel's index.
        label->setObjectName(QStringLiteral("StatusBarPanel") + QString::number(panels.size()));
        label->setFrameShape(QFrame::StyledPanel);
        // A panel is at least as wide as its design width and its first text, so that text shows whole.
        const int textWidth = label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() +
                              label->margin() * 2 + label->indent() + 8;
        label->setMinimumWidth(std::max(platform::TwipsToPixels(minWidth), text.isEmpty() ? 0 : textWidth));
        // Only the text panels stretch and share the spare width; the 200-twip gaps stay narrow.
        bar.addWidget(label, minWidth > 200 ? 1 : 0);
        panels.append(label);
    }
}

void StatusBarTexts::ShowHeadings(const lists::CaptionPanelTexts& texts) {
    panels[0]->setText(texts.main);
    panels[2]->setText(texts.sub);
    panels[4]->setText(texts.record);
}

// Panels 1 and 3 are empty from the start and need no clearing. The design texts do not come back.
void StatusBarTexts::Clear() {
    for (int panel : {0, 2, 4})
        panels[panel]->clear();
}

// A number outside the table gives an empty string, just as an empty panel does.
QString StatusBarTexts::Text(int panel) const {
    return panel >= 0 && panel < panels.size() ? panels[panel]->text() : QString();
}

} // namespace app
