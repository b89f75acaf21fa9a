#include "evaluation/CostEstimate.h"

#include "evaluation/CellText.h"
#include "evaluation/QualityIndex.h"
#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace evaluation {

namespace {

using namespace lists::QuantityListLayout;

// A sum of singles rounds in single arithmetic as in double stored back, unless it overflows, where
// the double one is clamped.
void Add(float& sum, float amount) {
    const float added = sum + amount;
    sum = std::isfinite(added) ? added : ToSingle(double(sum) + double(amount));
}

// Whether the Latin-1 caption holds "ö" or "Ö" (0xF6, 0xD6: equal once bit 5 is set) from its byte
// `from` up to 15 bytes before its end. Those 15 bytes let every load take 16 whole bytes.
inline bool HoldsLatin1O(QLatin1StringView caption, qsizetype from) {
    constexpr qsizetype after = 15;
    const char* d = caption.data();
    const qsizetype end = caption.size() - after;
#if defined(__SSE2__)
    const __m128i bit5 = _mm_set1_epi8(0x20);
    const __m128i o = _mm_set1_epi8(char(0xF6));
    for (qsizetype i = from; i < end; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, bit5), o)));
        if (end - i < 16)
            found &= (1u << (end - i)) - 1;
        if (found)
            return true;
    }
    return false;
#else
    for (qsizetype i = from; i < end; ++i) {
        if ((uchar(d[i]) | 0x20) == 0xF6)
            return true;
    }
    return false;
#endif
}

// Whether a caption not held as Latin-1 holds "ö" or "Ö" anywhere.
Q_NEVER_INLINE bool HoldsWideO(QAnyStringView caption) {
    return caption.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>)
            return std::any_of(view.begin(), view.end(), [](QChar c) { return (c.unicode() | 0x20) == 0xF6; });
        else
            return view.toString().contains(QChar(u'ö')) || view.toString().contains(QChar(u'Ö'));
    });
}

// Whether a text that may name the road works does: upper-cased, since users type the phrase in any case.
Q_NEVER_INLINE bool HoldsRoadWorksPhrase(QAnyStringView caption) {
    return caption.toString().toUpper().contains(lists::SiteWorksCaption);
}

// The phrase holds an "Ö", which only "ö" and "Ö" upper-case to; other texts need no upper-casing.
// No character's upper case holds two of the phrase's letters in a row, so a caption naming it has the
// phrase's length at least, and in a Latin-1 caption the "ö" has its five letters before it and its
// fifteen after: only that span needs a look. Inlined: this runs on every row before the road works.
Q_ALWAYS_INLINE bool NamesRoadWorks(QAnyStringView caption) {
    constexpr qsizetype before = 5;
    constexpr qsizetype after = 15;
    static_assert(before + 1 + after == 21, "the phrase's letters around its Ö");
    if (caption.size() < before + 1 + after)
        return false;
    const bool holdsO = caption.visit([caption](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>)
            return HoldsLatin1O(view, before);
        else
            return HoldsWideO(caption);
    });
    return holdsO && HoldsRoadWorksPhrase(caption);
}

// Any other nonempty cell: false for a blank one.
Q_NEVER_INLINE bool ReadOtherAmount(QAnyStringView cell, float& amount) {
    if (lists::BlankText(cell))
        return false;
    amount = ToSingle(detail::Value(cell));
    return true;
}

// A quantity or unit price as a cost row reads it: false for a blank cell. The usual Latin-1 number is
// read in place without a blank scan of its own.
Q_ALWAYS_INLINE bool ReadAmount(QAnyStringView cell, float& amount) {
    if (cell.isEmpty())
        return false;
    const bool plain = cell.visit([&amount](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>)
            return PlainDecimalSingle(reinterpret_cast<const uchar*>(view.data()), view.size(), amount);
        else
            return false;
    });
    return plain || ReadOtherAmount(cell, amount);
}

// The row's cost, when both its quantity and its unit price hold something. A product of singles is
// exact in double, so single arithmetic rounds it the same, but for overflow.
Q_ALWAYS_INLINE bool ReadRowCost(QAnyStringView quantity, QAnyStringView price, float& cost) {
    float q = 0;
    float p = 0;
    if (!ReadAmount(quantity, q) || !ReadAmount(price, p))
        return false;
    const float product = q * p;
    cost = std::isfinite(product) ? product : ToSingle(double(q) * double(p));
    return true;
}

// The group-7170 test on a code cut to its first four characters, compared by character codes.
bool InCode7170Range(QStringView code4) {
    return code4.compare(u"7170") >= 0 && code4.compare(u"7199") <= 0;
}

struct CostParameters {
    float ui = 0; // unit-price index
    float ci = 0; // target cost index
    float overhead = 0;
};

CostParameters ReadParameters(const CostEstimateResult& r) {
    CostParameters p;
    p.ui = ToSingle(CustomVal(r.ProjectPriceIndex));
    p.ci = ToSingle(CustomVal(r.ProjectCostIndex));
    p.overhead = ToSingle(CustomVal(r.ProjectOverhead) / 100.0);
    return p;
}

struct PartCosts {
    float build = 0;
    float general = 0;
    float cost = 0;
    float indexed = 0;
    float rounded = 0;
};

// The result keeps each part's chain in five fields of its own.
void StorePart(const PartCosts& part, float& build, float& general, float& cost, float& indexed,
               float& rounded) {
    build = part.build;
    general = part.general;
    cost = part.cost;
    indexed = part.indexed;
    rounded = part.rounded;
}

PartCosts ClosePart(float sum, const CostParameters& p) {
    PartCosts part;
    part.build = sum;
    part.general = ToSingle(double(p.overhead) * double(sum));
    part.cost = ToSingle(double(part.general) + double(sum));
    // Without a unit-price index there is no conversion: the indexed and rounded amounts stay 0.
    if (p.ui != 0.0f) {
        const double factor = (double(p.ci) - double(p.ui)) / double(p.ui) + 1.0;
        part.indexed = ToSingle(factor * double(part.cost));
        part.rounded = CustomRound(part.indexed);
    }
    return part;
}

} // namespace

bool IsCostRow(const lists::ListView& list, int row) {
    float cost = 0;
    return ReadRowCost(list.CellView(row, Quantity), list.CellView(row, UnitPrice), cost);
}

float RowCost(const lists::ListView& list, int row) {
    const float q = ToSingle(detail::Value(list.CellView(row, Quantity)));
    const float p = ToSingle(detail::Value(list.CellView(row, UnitPrice)));
    return ToSingle(double(q) * double(p));
}

bool NextIsCaption1(const lists::ListView& list, int row, int partEndRow) {
    for (int j = row + 1; j < list.RowCount(); ++j) {
        if (j == partEndRow)
            return true;
        if (IsCostRow(list, j))
            return false;
        if (lists::CapitalText(list.CellView(j, Text)))
            return true;
    }
    return true;
}

int RoadWorksRow(const lists::ListView& list) {
    for (int row = 0; row < list.RowCount(); ++row) {
        if (NamesRoadWorks(list.CellView(row, Text)))
            return row;
    }
    return -1;
}

void CalculateCosts(const project::FormData& form1, lists::ListView& list, CostEstimateResult& result) {
    using namespace project::Form1Combo;
    result = CostEstimateResult();
    result.ProjectCurrency = form1.ComboText(Rahayksikko);
    result.ProjectPriceIndex = form1.ComboText(YksikkohintojenIndeksi);
    result.ProjectCostIndex = form1.ComboText(KustannusIndeksi);
    result.ProjectOverhead = form1.ComboText(Yhteiskustannus);
    result.ProjectVat = form1.ComboText(Alv);

    const int rowCount = list.RowCount();
    result.CostSummary2Row = rowCount;
    float groupSum = 0;
    float partSum = 0;
    bool in7170 = false;
    bool partEnded = false;
    // The last cost row, while it may still close its group.
    int pending = -1;
    const QString noTag;

    const QString group = MoneyGroupSeparator();
    MoneyText subtotal;
    auto closeGroup = [&] {
        if (pending >= 0)
            list.UpdateRowTag(pending, MoneyS(groupSum, group, subtotal));
        groupSum = 0;
        pending = -1;
    };
    auto endBridgePart = [&](int rowsInPart) {
        StorePart(ClosePart(partSum, ReadParameters(result)), result.BridgeBuildCost,
                  result.BridgeGeneralCost, result.BridgeCost, result.BridgeCostIndexed,
                  result.BridgeCostRounded);
        result.CostSummary1Row = rowsInPart;
        result.CostSummary1Lines = 12;
        partSum = 0;
        in7170 = false;
        partEnded = true;
    };

    // The row's cells up to the unit price, read in one walk.
    constexpr int viewCount = std::max({Code, Text, Quantity, UnitPrice}) + 1;
    std::array<QAnyStringView, viewCount> cells;
    for (int row = 0; row < rowCount; ++row) {
        list.RowCellViews(row, cells.data(), viewCount);
        const QAnyStringView caption = cells[Text];
        // The first row naming the road works ends the bridge part, before its own cost; a group
        // still open there closes on the part's last cost row.
        if (!partEnded && NamesRoadWorks(caption)) {
            closeGroup();
            endBridgePart(row);
        }

        const QAnyStringView code = cells[Code];
        if (!code.isEmpty()) {
            // Only the first four characters count: a Latin-1 code widens just those.
            const auto test = [&](QStringView code4) {
                if (!lists::BlankString(code4))
                    in7170 = InCode7170Range(code4);
            };
            code.visit([&](auto view) {
                using View = std::decay_t<decltype(view)>;
                if constexpr (std::is_same_v<View, QLatin1StringView>) {
                    char16_t first4[4];
                    const qsizetype n = std::min<qsizetype>(view.size(), 4);
                    for (qsizetype i = 0; i < n; ++i)
                        first4[i] = char16_t(uchar(view.data()[i]));
                    test(QStringView(first4, n));
                } else {
                    detail::WithUtf16(view, [&](QStringView text) { test(text.left(4)); });
                }
            });
        }

        float cost = 0;
        if (ReadRowCost(cells[Quantity], cells[UnitPrice], cost)) {
            Add(groupSum, cost);
            Add(partSum, cost);
            if (in7170)
                Add(result.Code7170Cost, cost);
            // The cost row before it no longer closes the group; this one keeps its tag until it knows.
            if (pending >= 0 && list.RowHasTag(pending))
                list.SetRowTag(pending, noTag);
            pending = row;
            continue;
        }
        if (pending >= 0 && !caption.isEmpty() && lists::CapitalText(caption))
            closeGroup();
        // Only a group's last cost row carries a tag: its subtotal.
        if (list.RowHasTag(row))
            list.SetRowTag(row, noTag);
    }
    closeGroup();
    // Without a road-works row every row belongs to the bridge.
    if (!partEnded && rowCount > 0)
        endBridgePart(rowCount);

    StorePart(ClosePart(partSum, ReadParameters(result)), result.RoadWorksBuildCost,
              result.RoadWorksGeneralCost, result.RoadWorksCost, result.RoadWorksCostIndexed,
              result.RoadWorksCostRounded);
    result.CostSummary2Lines = 29;
}

void CalculateCosts(project::ProjectData& project, CostEstimateResult& result) {
    lists::ListView* list = project.form2.List(project::Form2List::Maaraluettelo);
    if (!list) {
        lists::ListView empty;
        CalculateCosts(project.form1, empty, result);
        return;
    }
    CalculateCosts(project.form1, *list, result);
}

CostVatBreakdown CalculateVatBreakdown(const CostEstimateResult& result) {
    CostVatBreakdown vat;
    vat.VatRate = ToSingle(CustomVal(result.ProjectVat) / 100.0);
    vat.BridgeVat = ToSingle(double(result.BridgeCostRounded) * double(vat.VatRate));
    vat.RoadWorksVat = ToSingle(double(result.RoadWorksCostRounded) * double(vat.VatRate));
    const double total = double(result.BridgeCostRounded) + double(result.RoadWorksCostRounded);
    vat.TotalRounded = CustomRound(ToSingle(total));
    vat.TotalVat = ToSingle(total * double(vat.VatRate));
    return vat;
}

} // namespace evaluation
