/*
 * Turns the size of the client area into positions for the project windows, by arithmetic alone
 * and with no state between calls. LayOutForm2 and LayOutForm4 return nullopt when the area can't
 * be divided, while LayOutForm1 still gives the parts that depend on width only.
 */
#include "documents/WindowLayouts.h"

#include <algorithm>
#include <cmath>

namespace documents {

double RoundTwips(double v) {
    return std::nearbyint(v); // halves to even in the default rounding mode
}

Form1Layout LayOutForm1(double w, double h, double bridgeFrameWidth, double authorsFrameTop) {
    Form1Layout l;
    l.bridgeFrameLeft = (w - bridgeFrameWidth) / 2;
    const double a = RoundTwips(h - authorsFrameTop - 60);
    // At w = 8000 the column is placed as for 9250, with its label at 4745; at w = 10000 the label
    // is at 5120.
    const double wc = std::max(w, 9250.0);
    l.contractorLabelLeft = wc / 2 + 120;
    l.contractorFieldLeft = wc / 2 + 920;
    l.contractorDateLeft = wc / 2 + 3020;
    if (a <= 0)
        return l;
    l.authorsFrame = QRectF(60, authorsFrameTop, w - 120, a);
    // The lists stand at 2500 inside the frame, so their height always counts from there.
    const double listTop = 2500;
    // With a = 3000 the lists are 260 high; with a = 2800 only 60 would be left, so the minimum of
    // 100 applies.
    const double b = std::max(RoundTwips(a - 240 - listTop), 100.0);
    l.designerChanges = QRectF(100, listTop, w / 2 - 240, b);
    l.contractorChanges = QRectF(w / 2, listTop, w / 2 - 240, b);
    return l;
}

std::optional<Form2Layout> LayOutForm2(double w, double h, int programMode) {
    if (h < 1200 || programMode < 1 || programMode > 3)
        return std::nullopt;
    // The 900 twips cover labels and gaps. Both modes give the two lists 2.4 units together, so
    // the text pane never depends on the mode. With h = 6900, u is 2000 and the pane runs from
    // 5700 to 6840.
    const double u = RoundTwips((h - 900) / 3);
    const double wd = RoundTwips(w - 120);
    // The contractor, who can't edit the bill, gets a requirement list three times as high.
    const double first = programMode == 2 ? 0.6 * u : 1.2 * u;
    const double second = programMode == 2 ? 1.8 * u : 1.2 * u;
    Form2Layout l;
    l.quantitiesLabelTop = 100;
    l.quantities = QRectF(60, 300, wd, first);
    l.requirementsLabelTop = first + 400;
    l.requirementsCheckTop = l.requirementsLabelTop - 30;
    l.requirements = QRectF(60, first + 600, wd, second);
    l.textLabelTop = 2.4 * u + 700;
    l.textDocument = QRectF(60, 2.4 * u + 900, wd, 0.6 * u - 60);
    return l;
}

double CentredLeft(double w, double frameWidth) {
    return (w - frameWidth) / 2;
}

std::optional<Form4Layout> LayOutForm4(double w, double h) {
    // The chambers take 1.5 v and the remarks 0.5 v. With h = 7360, v is 1705 and the remarks end
    // at 7260, 100 above the bottom edge.
    const double v = RoundTwips((h - 3360) / 2 - 195 - 100);
    if (v < 0)
        return std::nullopt;
    Form4Layout l;
    l.chambers = QRectF(60, 3555, w - 120, 1.5 * v);
    l.remarksLabelTop = 1.5 * v + 3555 + 100;
    l.remarks = QRectF(60, 1.5 * v + 3850, w - 120, 0.5 * v);
    return l;
}

} // namespace documents
