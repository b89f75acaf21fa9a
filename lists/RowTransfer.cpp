#include "lists/RowTransfer.h"
#include "lists/RowTransferSequence.h"

#include "lists/HeadingStructure.h"
#include "lists/ListFormatting.h"
#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/RowOperations.h"
#include "lists/TextHelpers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <unordered_map>
#include <vector>

namespace lists {

namespace {

using namespace DocumentKindTag;
using transfer::RowSequence;
using transfer::SortedNumbers;

// Case folding of the Latin-1 characters, looked up instead of asked of Qt for every character.
const std::array<char32_t, 256>& Latin1Folds() {
    static const std::array<char32_t, 256> folds = [] {
        std::array<char32_t, 256> table{};
        for (char32_t c = 0; c < 256; ++c)
            table[c] = QChar::toCaseFolded(c);
        return table;
    }();
    return folds;
}

// A case-blind key of a text, without copying it; equal texts (letter case ignored) give equal keys.
// The list cells are Latin-1 or UTF-16, where a character is one unit either way.
size_t FoldedKey(QAnyStringView text) {
    if (text.visit([](auto view) { return std::is_same_v<decltype(view), QUtf8StringView>; }))
        return FoldedKey(QStringView(text.toString()));
    size_t h = 1469598103934665603ULL;
    const auto& folds = Latin1Folds();
    text.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            for (char c : view)
                h = (h ^ folds[uchar(c)]) * 1099511628211ULL;
        } else if constexpr (std::is_same_v<View, QStringView>) {
            for (QChar c : view) {
                const char32_t code = c.unicode();
                h = (h ^ (code < 256 ? folds[code] : QChar::toCaseFolded(code))) * 1099511628211ULL;
            }
        }
    });
    return h ^ size_t(text.size());
}

// The first character of a non-empty text case folded, as FoldedKey takes it.
char32_t FoldedFirst(QAnyStringView text) {
    const auto& folds = Latin1Folds();
    return text.visit([&](auto view) -> char32_t {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            return folds[uchar(view.front().toLatin1())];
        } else if constexpr (std::is_same_v<View, QStringView>) {
            const char32_t code = view.front().unicode();
            return code < 256 ? folds[code] : QChar::toCaseFolded(code);
        } else {
            const char32_t code = view.toString().front().unicode();
            return code < 256 ? folds[code] : QChar::toCaseFolded(code);
        }
    });
}

bool EqualsIgnoringCase(QAnyStringView a, QAnyStringView b) {
    return a.size() == b.size() && QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool Equals(QAnyStringView a, QAnyStringView b) {
    return QAnyStringView::compare(a, b) == 0;
}

// Orders two texts by their UTF-16 units and then by length, as QString's comparison operators do,
// without making strings of views.
template <typename A, typename B> int CompareUnitsOf(A a, B b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int CompareUnits(QAnyStringView a, QAnyStringView b) {
    const auto isUtf8 = [](QAnyStringView text) {
        return text.visit([](auto view) { return std::is_same_v<decltype(view), QUtf8StringView>; });
    };
    // UTF-8 views count bytes, not units: those are compared as strings.
    if (isUtf8(a) || isUtf8(b))
        return QString::compare(a.toString(), b.toString());
    return a.visit([&](auto x) {
        if constexpr (std::is_same_v<decltype(x), QUtf8StringView>) {
            return 0;
        } else {
            return b.visit([&](auto y) {
                if constexpr (std::is_same_v<decltype(y), QUtf8StringView>)
                    return 0;
                else
                    return CompareUnitsOf(x, y);
            });
        }
    });
}

// Room for a code as it compares; codes are short.
using NormalisedUnits = QVarLengthArray<char16_t, 32>;

// A level-2 code of six characters compares as its first five, "0" and its sixth: the code as it
// compares, written into units.
QStringView NormalisedCodeView(QAnyStringView code, NormalisedUnits& units) {
    code.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            const QString text = view.toString();
            units.append(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
        } else {
            for (qsizetype i = 0; i < view.size(); ++i)
                units.append(view[i].unicode());
        }
    });
    if (units.size() == 6)
        units.insert(units.begin() + 5, u'0');
    return QStringView(units.data(), units.size());
}

// Whether the text in capitals holds the site-works caption. A Latin-1 text is put in capitals a character
// at a time by a table, as every Latin-1 character but the sharp s keeps its length in capitals.
bool HoldsSiteWorksCaption(QAnyStringView text) {
    static const std::array<char16_t, 256> capitals = [] {
        std::array<char16_t, 256> table{};
        for (char32_t c = 0; c < 256; ++c)
            table[c] = char16_t(QChar::toUpper(c));
        return table;
    }();
    const bool tableWorks = text.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>)
            return !view.contains(QLatin1Char('\xDF'));
        else
            return false;
    });
    if (!tableWorks)
        return text.toString().toUpper().contains(SiteWorksCaption);
    const QLatin1StringView latin1 = text.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>)
            return view;
        else
            return QLatin1StringView();
    });
    const QStringView wanted = SiteWorksCaption;
    for (qsizetype at = 0; at + wanted.size() <= latin1.size(); ++at) {
        qsizetype i = 0;
        while (i < wanted.size() && capitals[uchar(latin1[at + i].toLatin1())] == wanted[i].unicode())
            ++i;
        if (i == wanted.size())
            return true;
    }
    return false;
}

bool IsRequirementKind(const QString& tag) {
    return tag == RequirementList || tag == RequirementBaseList;
}

// The target as the transfer builds it: a sequence of the target's own rows and new rows, with their
// row numbers, written back into the list in one pass at the end.
class TransferWork {
public:
    TransferWork(ListView& target, const ListView& source, const TransferOptions& options, int mode)
        : target(target), source(source), options(options), mode(mode), targetTag(target.KindTag()),
          sourceTag(source.KindTag()), captionColumn(IsRequirementKind(targetTag) ? 2 : 1),
          columnCount(target.ColumnCount()), numberColumn(RowNumberColumn(target)), seq(target.RowCount()) {
        const int n = target.RowCount();
        std::vector<qint64> values(size_t(n), 0);
        if (numberColumn >= 0) {
            for (int r = 0; r < n; ++r) {
                values[size_t(r)] = RowNumberValue(target.CellView(r, numberColumn));
                if (values[size_t(r)] == 0)
                    ++unnumbered;
            }
        }
        ownNums.Assign(values);
        ownInitialNums = std::move(values);
        captionWalkBudget = n;
    }

    // Room for about rows new rows.
    void Reserve(int rows) {
        addedCells.reserve(size_t(rows) * size_t(columnCount));
        addedNums.reserve(size_t(rows));
    }

    int Count() const { return seq.Count(); }

    // Cell of the row at 1-based position pos.
    QAnyStringView Cell(int pos, int col) const { return EntryCell(seq.At(pos - 1), col); }
    QString CellText(int pos, int col) const { return Cell(pos, col).toString(); }

    // Find by code: the first row (1-based) whose code equals the text, letter case ignored; 0 if none.
    int FindByCode(QAnyStringView code) {
        if (code.isEmpty()) {
            // Rows without a code stay out of the index, as most rows have none; one is found at once.
            const int pos = FindFrom(1, [&](int entry) { return EntryCell(entry, 0).isEmpty(); });
            return pos > Count() ? 0 : pos;
        }
        BuildCodeIndex();
        const size_t key = FoldedKey(code);
        int best = std::numeric_limits<int>::max();
        // Own rows keep their order, so the first match among them is the first in the list.
        const auto own = std::equal_range(ownCodes.begin(), ownCodes.end(), std::pair<size_t, int>(key, -1),
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto it = own.first; it != own.second; ++it) {
            if (EqualsIgnoringCase(target.CellView(it->second, 0), code)) {
                best = seq.PositionOf(it->second);
                break;
            }
        }
        const auto added = addedCodes.equal_range(key);
        for (auto it = added.first; it != added.second; ++it) {
            if (EqualsIgnoringCase(EntryCell(-(it->second + 1), 0), code))
                best = std::min(best, seq.PositionOf(-(it->second + 1)));
        }
        return best == std::numeric_limits<int>::max() ? 0 : best + 1;
    }
    // Find by caption: the first row (1-based) any of whose cells after the code equals the text.
    int FindByCaption(QAnyStringView text) {
        if (text.isEmpty()) {
            // Empty cells stay out of the index: most cells are empty, and an empty one is found at once.
            const int pos = FindFrom(1, [&](int entry) {
                for (int col = 1; col < columnCount; ++col) {
                    if (EntryCell(entry, col).isEmpty())
                        return true;
                }
                return false;
            });
            return pos > Count() ? 0 : pos;
        }
        if (const std::optional<int> walked = WalkForCaption(text))
            return *walked;
        int best = std::numeric_limits<int>::max();
        ForEachCaptionMatch(text, [&](int entry) {
            best = std::min(best, seq.PositionOf(entry));
            return entry < 0; // the first own match is the first own row: later ones come after it
        });
        return best == std::numeric_limits<int>::max() ? 0 : best + 1;
    }
    // Whether some row holds the text in a cell after the code.
    bool HasCaption(QAnyStringView text) {
        if (text.isEmpty())
            return FindByCaption(text) != 0;
        // Rows only come while the work runs, so a caption once there stays there.
        const size_t key = FoldedKey(text);
        const auto known = presentCaptions.equal_range(key);
        for (auto it = known.first; it != known.second; ++it) {
            if (EqualsIgnoringCase(it->second, text))
                return true;
        }
        bool found = false;
        if (const std::optional<int> walked = WalkForCaption(text)) {
            found = *walked != 0;
        } else {
            ForEachCaptionMatch(text, [&](int) {
                found = true;
                return false;
            });
        }
        if (found)
            presentCaptions.emplace(key, text);
        return found;
    }
    // Whether the row at 1-based position pos holds the text in a cell after the code.
    bool HoldsCaption(int pos, QAnyStringView text) const { return RowHolds(seq.At(pos - 1), text); }

    // Whether the row holds the text in a cell after the code; a Latin-1 row is read by its cell ends, so
    // only a cell of the text's length is compared.
    bool RowHolds(int entry, QAnyStringView text) const {
        QVarLengthArray<qsizetype, 64> ends(std::max(columnCount, 1));
        QLatin1StringView chars;
        if (entry >= 0 && target.RowLatin1Cells(entry, chars, ends.data(), columnCount)) {
            for (int col = 1; col < columnCount; ++col) {
                const qsizetype start = ends[col - 1];
                const qsizetype length = ends[col] - start;
                if (length == text.size() &&
                    EqualsIgnoringCase(QLatin1StringView(chars.data() + start, length), text))
                    return true;
            }
            return false;
        }
        for (int col = 1; col < columnCount; ++col) {
            if (EqualsIgnoringCase(EntryCell(entry, col), text))
                return true;
        }
        return false;
    }

    // A caption is looked for by walking the rows from the top, which ends at its first row, until the
    // rows walked add up to the list's length; after that the cells are indexed. The 1-based row (0 for
    // none), or nullopt when the walk ran out.
    std::optional<int> WalkForCaption(QAnyStringView text) {
        if (captionIndexBuilt)
            return std::nullopt;
        bool ranOut = false;
        const int pos = FindFrom(1, [&](int entry) {
            if (captionWalkBudget <= 0) {
                ranOut = true;
                return true;
            }
            --captionWalkBudget;
            return RowHolds(entry, text);
        });
        if (ranOut)
            return std::nullopt;
        return pos > Count() ? 0 : pos;
    }

    // The number a row inserted at 1-based position pos takes.
    qint64 CurrentNumber(int pos) const {
        if (Count() == 0)
            return 1;
        if (pos > Count())
            return Number(seq.At(Count() - 1)) + 1;
        return Number(seq.At(std::max(pos, 1) - 1));
    }

    // Rows numbered fromNumber or more move up; rows without a number get fromNumber, fromNumber + 1, ...
    void UpdateRowNumbers(qint64 fromNumber) {
        if (numberColumn < 0)
            return;
        fromNumber = std::max<qint64>(fromNumber, 1);
        const qint64 shift = std::max(unnumbered, 1);
        if (unnumbered == 0 || (unnumbered == 1 && lastInserted >= 0)) {
            // The common case: at most the one new row is unnumbered; the others move in one sweep.
            ShiftNumbers(fromNumber, shift);
            if (unnumbered == 1)
                addedNums[size_t(lastInserted)] = fromNumber;
        } else {
            qint64 next = fromNumber;
            std::vector<qint64> own = ownNums.Values();
            seq.Walk([&](int entry) {
                qint64& v = entry >= 0 ? own[size_t(entry)] : addedNums[size_t(-entry - 1)];
                if (v == 0)
                    v = next++;
                else if (v >= fromNumber)
                    v += shift;
                return true;
            });
            ownNums.Assign(own);
        }
        unnumbered = 0;
        lastInserted = -1;
    }

    // Inserts the row MapRow added last before 1-based position pos.
    void InsertRow(int pos) {
        const int k = AddedCount() - 1;
        addedNums.push_back(0);
        seq.Insert(pos - 1, k);
        if (!EntryCell(-(k + 1), 0).isEmpty()) {
            // New rows never pass one another, so the list order of those with a code stays as it was.
            const int at = seq.PositionOf(-(k + 1));
            addedCoded.insert(std::partition_point(addedCoded.begin(), addedCoded.end(),
                                                   [&](int entry) { return seq.PositionOf(entry) < at; }),
                              -(k + 1));
        }
        if (codeIndexBuilt && !EntryCell(-(k + 1), 0).isEmpty())
            addedCodes.emplace(FoldedKey(EntryCell(-(k + 1), 0)), k);
        if (captionIndexBuilt)
            IndexAddedCaptions(k);
        ++unnumbered;
        lastInserted = k;
    }

    // Adds a new row's cells from source row s (0-based) by the column mapping of the target's kind, as
    // views of the source's cells (the source does not change while the transfer runs).
    void MapRow(int s, bool firstOfRecord) {
        ++addedRows;
        addedCells.resize(addedCells.size() + size_t(columnCount));
        if (columnCount == 0)
            return;
        QAnyStringView* cells = addedCells.data() + addedCells.size() - size_t(columnCount);
        const int last = columnCount - 2; // the last data column; "Rivi" stays empty here
        auto put = [&](int col, QAnyStringView text) {
            if (col >= 0 && col <= last)
                cells[col] = text;
        };
        // The source row's cells read in one walk; beyond them a cell reads as empty, as CellView gives.
        const int held = source.RowCellCount(s);
        sourceCells.resize(std::max(held, 1));
        source.RowCellViews(s, sourceCells.data(), held);
        const auto from = [&](int col) {
            return col >= 0 && col < held ? sourceCells[col] : QAnyStringView(u"");
        };
        put(0, from(0));
        const bool noRemarks = mode == TransferByHeadingsNoRemarks || mode == TransferAtRowNoRemarks ||
                               mode == TransferAtEndNoRemarks;
        const int c = options.siteCondition;
        if (targetTag == QuantityList) {
            put(QuantityListLayout::Text, from(UnitPriceListLayout::Text));
            put(QuantityListLayout::Unit, from(UnitPriceListLayout::Unit));
            if (c >= SiteConditionA && c <= SiteConditionC)
                put(QuantityListLayout::UnitPrice, from(UnitPriceListLayout::Unit + c));
            if (!noRemarks)
                put(QuantityListLayout::Remarks, from(UnitPriceListLayout::Remarks));
        } else if (targetTag == UnitPriceList) {
            put(UnitPriceListLayout::Text, from(QuantityListLayout::Text));
            put(UnitPriceListLayout::Unit, from(QuantityListLayout::Unit));
            if (c >= SiteConditionA && c <= SiteConditionC)
                put(UnitPriceListLayout::Unit + c, from(QuantityListLayout::UnitPrice));
            put(UnitPriceListLayout::Remarks, from(QuantityListLayout::Remarks));
        } else if (targetTag == RequirementList) {
            // Only the columns both lists have: a wider base list never reaches the target's "Rivi".
            const int sourceLast = source.ColumnCount() - 2;
            for (int col = 1; col <= std::min(sourceLast, last); ++col)
                put(col, from(col));
            if (firstOfRecord && options.programMode == Contractor) {
                const QAnyStringView type = RequirementListLayout::Type < columnCount
                                                ? cells[RequirementListLayout::Type]
                                                : QAnyStringView();
                if (!type.empty() && (type.front() == u'1' || type.front() == u'2'))
                    put(RequirementListLayout::Type, u"3");
            }
        } else if (targetTag == RequirementBaseList) {
            for (int col = 1; col <= last; ++col)
                put(col, from(col));
        }
    }

    // Inserts source rows blockRow .. blockRow + lines - 1 (0-based) before 1-based position row. Each
    // row goes in above the one before it taking rowNumber, and every row numbered rowNumber or more
    // moves up by one; at the end they all move up once more. The rows are numbered here in one sweep
    // per block, with the numbers that row-by-row renumbering gives.
    void InsertData(int blockRow, int lines, int row, qint64 rowNumber, int& insRow, bool isHeading) {
        if (isHeading) {
            const QAnyStringView headCode = source.CellView(blockRow, 0);
            const QAnyStringView headCaption = source.CellView(blockRow, captionColumn);
            // The row found by the code mostly holds the caption too, which spares a look at every cell.
            const int codeRow = FindByCode(headCode);
            if (codeRow != 0 && (HoldsCaption(codeRow, headCaption) || HasCaption(headCaption)))
                return;
        }
        int k = lines - 1;
        if (numberColumn >= 0 && unnumbered > 0 && k >= 0) {
            // Rows the list had without a number are numbered with the first new row, in list order.
            MapRow(blockRow + k, k == 0 && !isHeading);
            InsertRow(row);
            ++insRow;
            UpdateRowNumbers(rowNumber);
            --k;
        }
        const int firstNew = AddedCount();
        const int count = k + 1;
        for (; k >= 0; --k) {
            MapRow(blockRow + k, k == 0 && !isHeading);
            InsertRow(row);
            ++insRow;
        }
        if (numberColumn < 0)
            return;
        const qint64 from = std::max<qint64>(rowNumber, 1);
        ShiftNumbers(from, count + 1); // the new rows are still unnumbered and stay as they are
        // The block's rows were added bottom first: the last one added is the top row.
        for (int i = 0; i < count; ++i)
            addedNums[size_t(firstNew + count - 1 - i)] = from + 1 + i;
        unnumbered = 0;
        lastInserted = -1;
    }

    // The 1-based row before which the next blocks go, in modes 0 and 1.
    int LocateByHeadings(const CaptionInfo& info) {
        const auto sourceCell = [&](int row, int col) {
            return row >= 0 ? source.CellView(row, col) : QAnyStringView(u"");
        };
        const QAnyStringView mainCode = sourceCell(info.MainRow, 0);
        const QAnyStringView mainCaption = sourceCell(info.MainRow, captionColumn);
        const QAnyStringView subCode = sourceCell(info.SubRow, 0);
        const QAnyStringView subCaption = sourceCell(info.SubRow, captionColumn);

        int found = 0;
        if (info.SubRow >= 0) {
            const int r = FindByCode(subCode);
            if (r != 0 && Equals(Cell(r, captionColumn), subCaption))
                found = r;
        }
        if (found == 0 && !mainCaption.isEmpty()) {
            if (Equals(mainCaption, SiteWorksCaption)) {
                found = FindByCaption(mainCaption);
            } else {
                const int r = FindByCode(mainCode);
                if (r != 0 && Equals(Cell(r, captionColumn), mainCaption))
                    found = r;
            }
        }
        if (found != 0) {
            NormalisedUnits subUnits;
            const QStringView normalisedSub = NormalisedCodeView(subCode, subUnits);
            return FindCoded(found + 1, [&](int entry, QAnyStringView code) {
                if (CapitalText(EntryCell(entry, captionColumn)) && !BlankText(code))
                    return true;
                if (!subCode.isEmpty()) {
                    NormalisedUnits units;
                    return CompareUnits(normalisedSub, NormalisedCodeView(code, units)) < 0;
                }
                return true;
            });
        }
        if (CompareUnits(mainCode, RoadWorksFirstCode) < 0) {
            return FindCoded(1, [&](int, QAnyStringView code) {
                return CompareUnits(code, mainCode) > 0 && CompareUnits(code, RoadWorksFirstCode) < 0;
            });
        }
        // A road-works group goes below the site-works row among the road-works groups in code order;
        // without that row, among the groups from the boundary code up.
        int start =
            FindFrom(1, [&](int entry) { return HoldsSiteWorksCaption(EntryCell(entry, captionColumn)); }) +
            1;
        if (start > Count() + 1)
            start = 1;
        return FindCoded(start, [&](int, QAnyStringView code) {
            return CompareUnits(code, mainCode) > 0 &&
                   (start > 1 || CompareUnits(code, RoadWorksFirstCode) >= 0);
        });
    }

    // The first 1-based position from pos on whose row meets the test; one past the last row if none.
    template <typename F> int FindFrom(int pos, F&& test) const {
        int found = Count() + 1;
        int at = pos;
        seq.Walk(
            [&](int entry) {
                if (test(entry)) {
                    found = at;
                    return false;
                }
                ++at;
                return true;
            },
            pos - 1);
        return found;
    }

    // As FindFrom for a test that only a row with a code can meet, test(entry, code): the rows with a code
    // are few (the headings), so only those are looked at, own and new ones each in list order.
    template <typename F> int FindCoded(int pos, F&& test) {
        BuildCodeIndex();
        const int from = pos - 1;
        const auto firstPassing = [&](const std::vector<int>& entries, int limit) {
            auto it = std::partition_point(entries.begin(), entries.end(),
                                           [&](int entry) { return seq.PositionOf(entry) < from; });
            for (; it != entries.end(); ++it) {
                const int at = seq.PositionOf(*it);
                if (at >= limit)
                    break;
                if (test(*it, EntryCell(*it, 0)))
                    return at;
            }
            return limit;
        };
        const int own = firstPassing(ownCoded, Count());
        return firstPassing(addedCoded, own) + 1;
    }

    // Writes the sequence back into the target in one batch.
    void Apply() {
        QVector<int> plan(Count());
        std::vector<int> order(static_cast<size_t>(Count()));
        int at = 0;
        seq.Walk([&](int entry) {
            plan[at] = entry >= 0 ? entry : -1;
            order[size_t(at++)] = entry;
            return true;
        });
        // The new rows are packed once, with their numbers, in the order they take.
        RowBatch newRows;
        newRows.Reserve(AddedCount());
        char number[RowNumberChars];
        for (const int entry : order) {
            if (entry >= 0)
                continue;
            const int k = -entry - 1;
            // The row's own views take its number: the work ends here, and Append copies the text at once.
            QAnyStringView* cells = addedCells.data() + size_t(k) * size_t(columnCount);
            if (numberColumn >= 0) {
                const qint64 v = addedNums[size_t(k)];
                cells[numberColumn] =
                    v == 0 ? QAnyStringView() : QLatin1StringView(number, WriteRowNumber(v, number));
            }
            newRows.Append(cells, columnCount);
        }
        target.BeginBatch();
        target.ArrangeRows(plan, std::move(newRows));
        target.NoteFilled();
        if (numberColumn >= 0) {
            const std::vector<qint64> ownNumbers = ownNums.Values();
            target.RewriteColumn(numberColumn, [&](int row) -> std::optional<QAnyStringView> {
                const int entry = order[size_t(row)];
                if (entry < 0)
                    return std::nullopt;
                const qint64 v = ownNumbers[size_t(entry)];
                if (ownInitialNums[size_t(entry)] == v)
                    return std::nullopt;
                if (v == 0)
                    return QLatin1StringView();
                return QLatin1StringView(number, WriteRowNumber(v, number));
            });
        }
        target.EndBatch();
    }

    ListView& target;
    const ListView& source;
    const TransferOptions& options;
    const int mode;
    const QString targetTag;
    const QString sourceTag;
    const int captionColumn;
    const int columnCount;
    const int numberColumn;

private:
    struct CellKey {
        size_t key;
        int row;
        int col;
        bool operator<(const CellKey& other) const {
            return key != other.key ? key < other.key : row != other.row ? row < other.row : col < other.col;
        }
    };

    int AddedCount() const { return addedRows; }
    // The k-th new row's cells, columnCount of them.
    const QAnyStringView* AddedCells(int k) const {
        return addedCells.data() + size_t(k) * size_t(columnCount);
    }

    QAnyStringView EntryCell(int entry, int col) const {
        if (entry >= 0)
            return target.CellView(entry, col);
        return col >= 0 && col < columnCount ? AddedCells(-entry - 1)[col] : QAnyStringView();
    }

    qint64 Number(int entry) const { return entry >= 0 ? ownNums.Get(entry) : addedNums[size_t(-entry - 1)]; }

    // Every row numbered from or more moves up by shift.
    void ShiftNumbers(qint64 from, qint64 shift) {
        ownNums.Shift(from, shift);
        for (qint64& v : addedNums)
            v += v >= from ? shift : 0;
    }

    void BuildCodeIndex() {
        if (codeIndexBuilt)
            return;
        codeIndexBuilt = true;
        for (int r = 0; r < target.RowCount(); ++r) {
            const QAnyStringView code = target.CellView(r, 0);
            if (!code.isEmpty()) {
                ownCoded.push_back(r);
                ownCodes.push_back({FoldedKey(code), r});
            }
        }
        std::sort(ownCodes.begin(), ownCodes.end());
        for (int k = 0; k < AddedCount(); ++k) {
            const QAnyStringView code = EntryCell(-(k + 1), 0);
            if (!code.isEmpty())
                addedCodes.emplace(FoldedKey(code), k);
        }
    }

    // Whether a cell of the length may hold a wanted text; lengths past the table always may.
    bool WantedLength(qsizetype length) const {
        return length > 0 && (length >= qsizetype(wantedLengths.size()) || wantedLengths[size_t(length)]);
    }
    // The key of the cell when it may be a wanted text.
    std::optional<size_t> WantedKey(QAnyStringView cell) const {
        if (!WantedLength(cell.size()))
            return std::nullopt;
        if (const char32_t first = FoldedFirst(cell); first < 256 && !wantedFirsts[first])
            return std::nullopt;
        const size_t key = FoldedKey(cell);
        if (!wantedKeyBits[key % wantedKeyBits.size()] ||
            !std::binary_search(wantedCaptions.begin(), wantedCaptions.end(), key))
            return std::nullopt;
        return key;
    }

    // The new row's cells that may hold a wanted text (the texts are wanted before they are looked up).
    void IndexAddedCaptions(int k) {
        const QAnyStringView* cells = AddedCells(k);
        for (int col = 1; col < columnCount; ++col) {
            if (const std::optional<size_t> key = WantedKey(cells[col]))
                addedCaptions.emplace(*key, k);
        }
    }

    // The own rows' cells that hold one of the wanted texts: a scan of every cell, where only a cell of a
    // wanted length has its key made. Latin-1 rows are read by their cell ends, without a view per cell.
    void IndexOwnCaptions() {
        std::sort(wantedCaptions.begin(), wantedCaptions.end());
        ownCaptions.clear();
        QVarLengthArray<QAnyStringView, 64> cells(std::max(columnCount, 1));
        QVarLengthArray<qsizetype, 64> ends(std::max(columnCount, 1));
        QLatin1StringView chars;
        for (int r = 0; r < target.RowCount(); ++r) {
            if (target.RowLatin1Cells(r, chars, ends.data(), columnCount)) {
                for (int col = 1; col < columnCount; ++col) {
                    const qsizetype start = ends[col - 1];
                    if (!WantedLength(ends[col] - start))
                        continue;
                    if (const auto key =
                            WantedKey(QLatin1StringView(chars.data() + start, ends[col] - start)))
                        ownCaptions.push_back({*key, r, col});
                }
                continue;
            }
            target.RowCellViews(r, cells.data(), columnCount);
            for (int col = 1; col < columnCount; ++col) {
                if (const std::optional<size_t> key = WantedKey(cells[col]))
                    ownCaptions.push_back({*key, r, col});
            }
        }
        std::sort(ownCaptions.begin(), ownCaptions.end());
    }

    void WantCaption(QAnyStringView text) {
        wantedCaptions.push_back(FoldedKey(text));
        wantedKeyBits[wantedCaptions.back() % wantedKeyBits.size()] = true;
        if (!text.isEmpty() && FoldedFirst(text) < 256)
            wantedFirsts[FoldedFirst(text)] = true;
        // Lengths past the table are always looked at.
        if (text.size() < 256) {
            if (wantedLengths.size() <= size_t(text.size()))
                wantedLengths.resize(size_t(text.size()) + 1, false);
            wantedLengths[size_t(text.size())] = true;
        }
    }

    // Calls f(entry) for the rows holding the non-empty text in a cell after the code, new rows first,
    // then the own rows in their order, while f returns true. A row may come more than once.
    template <typename F> void ForEachCaptionMatch(QAnyStringView text, F&& f) {
        if (!captionIndexBuilt) {
            captionIndexBuilt = true;
            // The texts asked about are the source's heading captions; the own rows are indexed for
            // those only (most cells are no heading's caption). Another text is indexed when asked.
            for (int r = 0; r < source.RowCount(); ++r) {
                const QAnyStringView caption = source.CellView(r, captionColumn);
                if (!caption.isEmpty() && HeadingLevel(source.CellView(r, 0), caption) > 0)
                    WantCaption(caption);
            }
            WantCaption(text);
            IndexOwnCaptions();
            for (int k = 0; k < AddedCount(); ++k)
                IndexAddedCaptions(k);
        } else if (!std::binary_search(wantedCaptions.begin(), wantedCaptions.end(), FoldedKey(text))) {
            WantCaption(text);
            IndexOwnCaptions();
            addedCaptions.clear();
            for (int k = 0; k < AddedCount(); ++k)
                IndexAddedCaptions(k);
        }
        const size_t key = FoldedKey(text);
        const auto newRows = addedCaptions.equal_range(key);
        for (auto it = newRows.first; it != newRows.second; ++it) {
            const int entry = -(it->second + 1);
            bool holds = false;
            for (int col = 1; col < columnCount && !holds; ++col)
                holds = EqualsIgnoringCase(EntryCell(entry, col), text);
            if (holds && !f(entry))
                return;
        }
        auto it = std::lower_bound(ownCaptions.begin(), ownCaptions.end(), CellKey{key, -1, -1});
        for (; it != ownCaptions.end() && it->key == key; ++it) {
            if (EqualsIgnoringCase(target.CellView(it->row, it->col), text) && !f(it->row))
                return;
        }
    }

    RowSequence seq;
    SortedNumbers ownNums;
    std::vector<qint64> addedNums;
    std::vector<QAnyStringView> addedCells; // the new rows' cells, columnCount a row
    int addedRows = 0;
    QVarLengthArray<QAnyStringView, 64> sourceCells; // MapRow's room
    std::vector<qint64> ownInitialNums;              // the own rows' numbers as the list has them
    std::vector<int> ownCoded;                       // the own rows with a code, in order
    std::vector<int> addedCoded;                     // the new rows with a code (their entries), in order
    std::vector<std::pair<size_t, int>> ownCodes;    // sorted
    std::unordered_multimap<size_t, int> addedCodes;
    bool codeIndexBuilt = false;
    std::vector<CellKey> ownCaptions;   // sorted
    std::vector<size_t> wantedCaptions; // sorted
    std::vector<bool> wantedLengths;
    std::bitset<4096> wantedKeyBits; // a quick no for most keys that are not wanted
    std::bitset<256> wantedFirsts;   // the wanted texts' first characters (case folded) below 256
    std::unordered_multimap<size_t, int> addedCaptions;
    bool captionIndexBuilt = false;
    int captionWalkBudget = 0; // rows a caption may still be looked for by walking
    std::unordered_multimap<size_t, QAnyStringView> presentCaptions; // texts found in the list
    int unnumbered = 0;
    int lastInserted = -1;
};

} // namespace

bool TransferPair(const QString& targetTag, const QString& sourceTag) {
    return (targetTag == QuantityList && sourceTag == UnitPriceList) ||
           (targetTag == UnitPriceList && sourceTag == QuantityList) ||
           (targetTag == RequirementList && sourceTag == RequirementBaseList) ||
           (targetTag == RequirementBaseList && sourceTag == RequirementList);
}

bool TransferData(ListView& target, const ListView& source, int insertAt, int mode,
                  const TransferOptions& options) {
    // A read-only list takes no rows, whoever asks.
    if (target.ReadOnly() || source.ReadOnly() || !TransferPair(target.KindTag(), source.KindTag()) ||
        &target == &source)
        return false;
    if (mode < TransferByHeadings || mode > TransferAtEndNoRemarks)
        return false;
    TransferWork work(target, source, options, mode);
    const QVector<int> selected = source.SelectedRows();
    work.Reserve(int(selected.size()));
    const bool atRow = mode == TransferAtRow || mode == TransferAtRowNoRemarks;
    const bool atEnd = mode == TransferAtEnd || mode == TransferAtEndNoRemarks;

    int row = insertAt; // 1-based "Row" of the walk: in modes 2 and 3 the first block goes to row + 1
    int offset = 1;
    int insRow = 0;
    bool anySelected = false;
    int next = 0; // the first source row the walk has not passed
    for (int i : selected) {
        if (i < next)
            continue;
        anySelected = true;
        const CaptionInfo info = FindCaptionRows(source, i);
        if (atRow)
            row += offset;
        else if (atEnd)
            row = work.Count() + 1;
        else
            row = work.LocateByHeadings(info);
        row = std::clamp(row, 1, work.Count() + 1);
        const qint64 rowNumber = work.CurrentNumber(row);
        insRow = row;
        if (info.ItemLines != 0) {
            work.InsertData(info.ItemRow, info.ItemLines, row, rowNumber, insRow, false);
            offset = info.ItemLines;
        }
        if (!atRow) {
            if (info.SubLines != 0)
                work.InsertData(info.SubRow, info.SubLines, row, rowNumber, insRow, true);
            if (info.MainLines != 0)
                work.InsertData(info.MainRow, info.MainLines, row, rowNumber, insRow, true);
        } else if (info.ItemLines == 0) {
            row -= offset;
        }
        next = info.ItemLines != 0 ? std::max(i + 1, info.ItemRow + info.ItemLines) : i + 1;
    }
    if (!anySelected)
        return false;
    work.Apply();

    const int count = target.RowCount();
    if (insRow > count)
        AddListViewRow(target, count, true);
    if (count != 0) {
        const int r = std::clamp(insRow, 1, target.RowCount()) - 1;
        target.EnsureVisible(r);
        target.SelectOnly(r);
        target.SetCurrentRow(r);
    }
    if ((work.targetTag == QuantityList || work.targetTag == RequirementList) && options.format.AutoFormat)
        FormatListView(target, options.format.BlankLines, 0, -1);
    return true;
}

int ExportTargetList(const QString& sourceTag, int programMode) {
    if (sourceTag == UnitPriceList)
        return programMode == Contractor ? -1 : 0;
    if (sourceTag == RequirementBaseList)
        return 1;
    return -1;
}

bool ExportFromListView(const ListView& source, ListView& target, int mode, const TransferOptions& options,
                        const EditEnv& env) {
    if (target.RowCount() == 0)
        ListViewRowEdit(target, AppendRowAction, env);
    int index = target.IsSelected(target.CurrentRow()) ? target.CurrentRow() : -1;
    if (index < 0) {
        const QVector<int> selected = target.SelectedRows();
        // Without a selected row the records of modes 2 and 3 go to the end.
        index = selected.isEmpty() ? target.RowCount() : selected.front();
    }
    if (index < target.RowCount())
        target.SetSelected(index, false);
    return TransferData(target, source, index, mode, options);
}

} // namespace lists
