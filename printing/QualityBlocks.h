#pragma once
// The blocks every requirement and heading of a quality document is built from: the framed text
// block, the heading line, the attribute line, the measurement line and the two-line block of the
// bridge quality report. Each lays itself out from the position y and leaves y at its bottom; when
// measuring it draws nothing and advances y exactly as drawing would, line by line, so a measured
// page and a drawn one end at the same twip unless a text is cut.

#include "printing/QualityTabs.h"

#include <QString>

namespace lists {
class ListView;
}

namespace printing {

class Surface;
struct PrintContext;

inline const QString CutNotice =
    QStringLiteral("... (tulostus katkaistu, täydellinen teksti voidaan lukea ORIVEK 2006 ohjelmasta käsin)");

// The parts of a page's first entry, which goes on over the next pages when it is taller than a page:
// every text line and every attribute or measurement line is a part. Parts laid out on the pages before
// are skipped; a part that would reach the body's bottom (with what keeps with it) ends the page, unless
// it would be the first on the page, and `cut` names the part the next page begins with (from 1).
struct QualityParts {
    bool active = false; // laying out the page's first entry
    int skip = 0;        // parts that went on the pages before: the page begins with part skip + 1
    int limit = 0;       // the body's bottom
    int index = 0;       // parts met so far
    int cut = 0;
    bool placed = false; // a part of the entry stands on this page

    // Counts the next part; false when it is not laid out here (before the page's first part, or after
    // the cut).
    bool Enter() {
        ++index;
        return cut == 0 && index > skip;
    }
    // Ends the page before the current part unless it fits: its top at or above topLimit and its bottom
    // above the body's bottom.
    bool Fits(double top, double topLimit, double bottom) {
        if (placed && (top > topLimit || bottom >= limit))
            cut = index;
        return cut == 0;
    }
};

// Where the blocks of one page go: the target, the page's grid and whether only to measure; parts, when
// set, cuts the page's first entry at the body's bottom.
struct QualityDraw {
    PrintContext& context;
    Surface& target;
    QualityTabs tabs;
    bool offLine = false;
    QualityParts* parts = nullptr;
};

// A framed text block: its caption at the left, the text wrapped beside it. frameI 1 (the requirement
// text) re-flows the text as one paragraph. When drawing, a line that would start below the page
// body's bottom less rowsLeft lines is replaced by the cut notice and the rest is dropped. An open
// frame leaves its bottom edge to the line that follows it. keepHeight is the height of what must
// stand on the page of the text's last line (the attribute line under the requirement text).
void PrintQualityTextFrame1(const QualityDraw& d, const QString& header, QString s, int& y, bool closedFrame,
                            int frameI, int rowsLeft, double keepHeight = 0);

// One heading line: the code and the caption of list row `row` (from 1).
void PrintQualityData1(const QualityDraw& d, const lists::ListView& list, int row, int& y);
// The attribute line of a requirement: number, required value, limits, unit, type, inspection method,
// weight and reference.
void PrintQualityHeaders1(const QualityDraw& d, const lists::ListView& list, int row, int& y);
// The measurement line: count, minimum, maximum, mean, fulfilment and weight factor.
void PrintQualityHeaders2(const QualityDraw& d, const lists::ListView& list, int row, int& y);
// The two-line block of the bridge quality report, with the realised weight.
void PrintQualityHeaders3(const QualityDraw& d, const lists::ListView& list, int row, int& y);

// The height of the attribute line (or, with reportBlock, of the bridge quality report's block) of row
// `row`: one line height a line of texts, more where a long value wraps.
double AttributeBlockHeight(const QualityDraw& d, const lists::ListView& list, int row, bool reportBlock);

// The realised weight ("TotPa") of a requirement from its weight, fulfilment, weight factor and type.
QString RealisedWeight(const QString& weight, const QString& fulfils, const QString& factor,
                       const QString& type);

} // namespace printing
