#include "lists/RowTransfer.h"

#include "lists/HeadingStructure.h"
#include "lists/ListFormatting.h"
#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/RowOperations.h"
#include "lists/TextHelpers.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace lists {

namespace {

using namespace DocumentKindTag;

char32_t CodeOf(char c) {
    return uchar(c);
}
char32_t CodeOf(QChar c) {
    return c.unicode();
}

// A case-blind key of a text, without copying it; equal texts (letter case ignored) give equal keys.
// The list cells are Latin-1 or UTF-16, where a character is one unit either way.
size_t FoldedKey(QAnyStringView text) {
    size_t h = 1469598103934665603ULL;
    text.visit([&](auto view) {
        for (auto c : view)
            h = (h ^ QChar::toCaseFolded(CodeOf(c))) * 1099511628211ULL;
    });
    return h ^ size_t(text.size());
}

bool EqualsIgnoringCase(QAnyStringView a, QAnyStringView b) {
    return a.size() == b.size() && QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool Equals(QAnyStringView a, QAnyStringView b) {
    return QAnyStringView::compare(a, b) == 0;
}

// A level-2 code of six characters compares as its first five, "0" and its sixth.
QString NormalisedCode(const QString& code) {
    if (code.size() == 6)
        return code.left(5) + u'0' + code.mid(5);
    return code;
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
          columnCount(target.ColumnCount()) {
        const int n = target.RowCount();
        seq.resize(size_t(n));
        nums.resize(size_t(n));
        codeKeys.resize(size_t(n));
        const int numberCol = RowNumberColumn(target);
        for (int r = 0; r < n; ++r) {
            seq[size_t(r)] = r;
            nums[size_t(r)] = numberCol >= 0 ? RowNumberValue(target.CellView(r, numberCol)) : 0;
            codeKeys[size_t(r)] = FoldedKey(target.CellView(r, 0));
            if (nums[size_t(r)] == 0)
                ++unnumbered;
        }
    }

    int Count() const { return int(seq.size()); }

    // Cell of the row at 1-based position pos.
    QAnyStringView Cell(int pos, int col) const {
        const int entry = seq[size_t(pos - 1)];
        if (entry >= 0)
            return target.CellView(entry, col);
        const QStringList& cells = added[size_t(-entry - 1)];
        return col < cells.size() ? QAnyStringView(cells[col]) : QAnyStringView();
    }
    QString CellText(int pos, int col) const { return Cell(pos, col).toString(); }

    // Find by code: the first row (1-based) whose code equals the text, letter case ignored; 0 if none.
    int FindByCode(const QString& code) const {
        const size_t key = FoldedKey(code);
        for (int i = 0; i < Count(); ++i) {
            if (codeKeys[size_t(i)] == key && EqualsIgnoringCase(Cell(i + 1, 0), code))
                return i + 1;
        }
        return 0;
    }
    // Find by caption: the first row (1-based) any of whose cells after the code equals the text.
    int FindByCaption(const QString& text) const {
        for (int pos = 1; pos <= Count(); ++pos) {
            for (int col = 1; col < columnCount; ++col) {
                if (EqualsIgnoringCase(Cell(pos, col), text))
                    return pos;
            }
        }
        return 0;
    }
    // Whether some row holds the text in a cell after the code: an index of every such cell, built on
    // the first question, answers without walking the list each time.
    bool HasCaption(const QString& text) {
        if (!captionIndexBuilt) {
            captionIndexBuilt = true;
            // Empty cells stay out of the index: most cells are empty, and an empty text is looked for
            // by walking the list.
            for (int r = 0; r < target.RowCount(); ++r) {
                for (int col = 1; col < columnCount; ++col) {
                    const QAnyStringView cell = target.CellView(r, col);
                    if (!cell.isEmpty())
                        captionIndex.insert(FoldedKey(cell), {r, col});
                }
            }
        }
        if (text.isEmpty())
            return FindByCaption(text) != 0;
        const size_t key = FoldedKey(text);
        for (auto it = captionIndex.constFind(key); it != captionIndex.cend() && it.key() == key; ++it) {
            if (EqualsIgnoringCase(target.CellView(it->first, it->second), text))
                return true;
        }
        for (const QStringList& cells : added) {
            for (int col = 1; col < cells.size(); ++col) {
                if (EqualsIgnoringCase(cells[col], text))
                    return true;
            }
        }
        return false;
    }
    bool HasCode(const QString& code) const { return FindByCode(code) != 0; }

    // The number a row inserted at 1-based position pos takes.
    qint64 CurrentNumber(int pos) const {
        if (seq.empty())
            return 1;
        if (pos > Count())
            return nums.back() + 1;
        return nums[size_t(std::max(pos, 1) - 1)];
    }

    // Rows numbered fromNumber or more move up; rows without a number get fromNumber, fromNumber + 1, ...
    void UpdateRowNumbers(qint64 fromNumber) {
        if (RowNumberColumn(target) < 0)
            return;
        fromNumber = std::max<qint64>(fromNumber, 1);
        const qint64 shift = std::max(unnumbered, 1);
        if (unnumbered == 0 || (unnumbered == 1 && lastInserted >= 0)) {
            // The common case: at most the one new row is unnumbered; the others move in one sweep.
            for (qint64& v : nums)
                v += (v >= fromNumber) ? shift : 0;
            if (unnumbered == 1)
                nums[size_t(lastInserted)] = fromNumber;
        } else {
            qint64 next = fromNumber;
            for (qint64& v : nums) {
                if (v == 0)
                    v = next++;
                else if (v >= fromNumber)
                    v += shift;
            }
        }
        unnumbered = 0;
        lastInserted = -1;
    }

    // Inserts a new row before 1-based position pos.
    void InsertRow(int pos, QStringList cells) {
        added.push_back(std::move(cells));
        const auto at = size_t(pos - 1);
        seq.insert(seq.begin() + ptrdiff_t(at), -int(added.size()));
        nums.insert(nums.begin() + ptrdiff_t(at), 0);
        codeKeys.insert(codeKeys.begin() + ptrdiff_t(at), FoldedKey(added.back().value(0)));
        ++unnumbered;
        lastInserted = int(at);
    }

    // The new row's cells from source row s (0-based) by the column mapping of the target's kind.
    QStringList MapRow(int s, bool firstOfRecord) const {
        QStringList cells(columnCount);
        if (columnCount == 0)
            return cells;
        const int last = columnCount - 2; // the last data column; "Rivi" stays empty here
        auto put = [&](int col, QAnyStringView text) {
            if (col >= 0 && col <= last)
                cells[col] = text.toString();
        };
        put(0, source.CellView(s, 0));
        const bool noRemarks = mode == TransferByHeadingsNoRemarks || mode == TransferAtRowNoRemarks ||
                               mode == TransferAtEndNoRemarks;
        const int c = options.siteCondition;
        if (targetTag == QuantityList) {
            put(QuantityListLayout::Text, source.CellView(s, UnitPriceListLayout::Text));
            put(QuantityListLayout::Unit, source.CellView(s, UnitPriceListLayout::Unit));
            if (c >= SiteConditionA && c <= SiteConditionC)
                put(QuantityListLayout::UnitPrice, source.CellView(s, UnitPriceListLayout::Unit + c));
            if (!noRemarks)
                put(QuantityListLayout::Remarks, source.CellView(s, UnitPriceListLayout::Remarks));
        } else if (targetTag == UnitPriceList) {
            put(UnitPriceListLayout::Text, source.CellView(s, QuantityListLayout::Text));
            put(UnitPriceListLayout::Unit, source.CellView(s, QuantityListLayout::Unit));
            if (c >= SiteConditionA && c <= SiteConditionC)
                put(UnitPriceListLayout::Unit + c, source.CellView(s, QuantityListLayout::UnitPrice));
            put(UnitPriceListLayout::Remarks, source.CellView(s, QuantityListLayout::Remarks));
        } else if (targetTag == RequirementList) {
            // Only the columns both lists have: a wider base list never reaches the target's "Rivi".
            const int sourceLast = source.ColumnCount() - 2;
            for (int col = 1; col <= std::min(sourceLast, last); ++col)
                put(col, source.CellView(s, col));
            if (firstOfRecord && options.programMode == Contractor) {
                const QString& type = cells.value(RequirementListLayout::Type);
                if (type.startsWith(u'1') || type.startsWith(u'2'))
                    put(RequirementListLayout::Type, u"3");
            }
        } else if (targetTag == RequirementBaseList) {
            for (int col = 1; col <= last; ++col)
                put(col, source.CellView(s, col));
        }
        return cells;
    }

    // Inserts source rows blockRow .. blockRow + lines - 1 (0-based) before 1-based position row.
    void InsertData(int blockRow, int lines, int row, qint64 rowNumber, int& insRow, bool isHeading) {
        if (isHeading) {
            const QString headCode = source.Cell(blockRow, 0);
            const QString headCaption = source.Cell(blockRow, captionColumn);
            if (HasCode(headCode) && HasCaption(headCaption))
                return;
        }
        for (int k = lines - 1; k >= 0; --k) {
            InsertRow(row, MapRow(blockRow + k, k == 0 && !isHeading));
            ++insRow;
            UpdateRowNumbers(rowNumber);
        }
        UpdateRowNumbers(rowNumber);
    }

    // The 1-based row before which the next blocks go, in modes 0 and 1.
    int LocateByHeadings(const CaptionInfo& info) const {
        const QString mainCode = info.MainRow >= 0 ? source.Cell(info.MainRow, 0) : QString();
        const QString mainCaption = info.MainRow >= 0 ? source.Cell(info.MainRow, captionColumn) : QString();
        const QString subCode = info.SubRow >= 0 ? source.Cell(info.SubRow, 0) : QString();
        const QString subCaption = info.SubRow >= 0 ? source.Cell(info.SubRow, captionColumn) : QString();

        int found = 0;
        if (info.SubRow >= 0) {
            const int r = FindByCode(subCode);
            if (r != 0 && Equals(Cell(r, captionColumn), subCaption))
                found = r;
        }
        if (found == 0 && !mainCaption.isEmpty()) {
            if (mainCaption == SiteWorksCaption) {
                found = FindByCaption(mainCaption);
            } else {
                const int r = FindByCode(mainCode);
                if (r != 0 && Equals(Cell(r, captionColumn), mainCaption))
                    found = r;
            }
        }
        const int count = Count();
        if (found != 0) {
            const QString normalisedSub = NormalisedCode(subCode);
            for (int j = found + 1; j <= count; ++j) {
                const QAnyStringView code = Cell(j, 0);
                if (CapitalText(Cell(j, captionColumn)) && !BlankText(code))
                    return j;
                if (!subCode.isEmpty()) {
                    if (!code.empty() && normalisedSub < NormalisedCode(code.toString()))
                        return j;
                } else if (!code.empty()) {
                    return j;
                }
            }
            return count + 1;
        }
        if (mainCode < RoadWorksFirstCode) {
            for (int j = 1; j <= count; ++j) {
                const QString code = CellText(j, 0);
                if (code > mainCode && code < RoadWorksFirstCode)
                    return j;
            }
            return count + 1;
        }
        // A road-works group goes below the site-works row among the road-works groups in code order;
        // without that row, among the groups from the boundary code up.
        int start = 1;
        for (int j = 1; j <= count; ++j) {
            if (CellText(j, captionColumn).toUpper().contains(SiteWorksCaption)) {
                start = j + 1;
                break;
            }
        }
        for (int j = start; j <= count; ++j) {
            const QString code = CellText(j, 0);
            if (code > mainCode && (start > 1 || code >= RoadWorksFirstCode))
                return j;
        }
        return count + 1;
    }

    // Writes the sequence back into the target in one batch.
    void Apply() {
        std::vector<int> plan(seq.size());
        for (size_t i = 0; i < seq.size(); ++i)
            plan[i] = seq[i] >= 0 ? seq[i] : -1;
        const int numberCol = RowNumberColumn(target);
        target.BeginBatch();
        target.RearrangeRows(QVector<int>(plan.begin(), plan.end()));
        target.NoteFilled();
        for (size_t i = 0; i < seq.size(); ++i) {
            if (seq[i] < 0)
                target.SetRowCells(int(i), added[size_t(-seq[i] - 1)]);
        }
        if (numberCol >= 0) {
            target.RewriteColumn(numberCol, [&](int row) -> std::optional<QString> {
                const qint64 v = nums[size_t(row)];
                if (seq[size_t(row)] >= 0 && RowNumberValue(target.CellView(row, numberCol)) == v)
                    return std::nullopt;
                return v == 0 ? QString() : RowNumberText(v);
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

private:
    std::vector<int> seq; // >= 0: the target's own row; < 0: -(k + 1) for added[k]
    std::vector<qint64> nums;
    std::vector<size_t> codeKeys;
    std::vector<QStringList> added;
    QMultiHash<size_t, std::pair<int, int>> captionIndex;
    bool captionIndexBuilt = false;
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
    const bool atRow = mode == TransferAtRow || mode == TransferAtRowNoRemarks;
    const bool atEnd = mode == TransferAtEnd || mode == TransferAtEndNoRemarks;

    int row = insertAt; // 1-based "Row" of the walk: in modes 2 and 3 the first block goes to row + 1
    int offset = 1;
    int insRow = 0;
    bool anySelected = false;
    const QVector<int> selected = source.SelectedRows();
    int next = 0; // the first source row the walk has not passed
    for (int i : selected) {
        if (i < next)
            continue;
        anySelected = true;
        const CaptionInfo info = FindCaption(source, i);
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
