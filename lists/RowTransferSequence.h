#pragma once
// The bookkeeping of a transfer while it builds the target: where its own rows and the new rows stand,
// and the own rows' numbers as blocks of rows move them up.

#include <QtGlobal>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

namespace lists::transfer {

// Where the rows stand while a transfer builds the target: the target's own rows keep their order, and
// the new rows sit in gaps, gap g before own row g and gap n (the own row count) at the end. A Fenwick
// tree over the gaps' weights (the new rows in the gap and the own row after it) finds the row at a
// position and the position of a row in log n steps, so an insertion never moves the whole sequence.
class RowSequence {
public:
    explicit RowSequence(int ownRows)
        : own(ownRows), size(ownRows + 1), gaps(size_t(size)), tree(size_t(size) + 1, 0) {
        for (int i = 1; i <= own; ++i)
            tree[size_t(i)] = 1;
        for (int i = 1; i <= size; ++i) {
            const int parent = i + (i & -i);
            if (parent <= size)
                tree[size_t(parent)] += tree[size_t(i)];
        }
        for (top = 1; top * 2 <= size; top *= 2) {
        }
    }

    int Count() const { return own + int(gapOfAdded.size()); }

    // Entries: >= 0 an own row, < 0 -(k + 1) for the k-th new row.
    int At(int pos) const {
        const auto [gap, local] = Locate(pos);
        return local < int(gaps[size_t(gap)].size()) ? -(gaps[size_t(gap)][size_t(local)] + 1) : gap;
    }

    int PositionOf(int entry) const {
        if (entry >= 0)
            return Prefix(entry) - 1;
        const int k = -entry - 1;
        const int gap = gapOfAdded[size_t(k)];
        const std::vector<int>& members = gaps[size_t(gap)];
        const auto local = std::find(members.begin(), members.end(), k) - members.begin();
        return (gap > 0 ? Prefix(gap - 1) : 0) + int(local);
    }

    // Puts the k-th new row (k: the number of new rows so far) before position pos.
    void Insert(int pos, int k) {
        int gap = own;
        int local = int(gaps[size_t(own)].size());
        if (pos < Count())
            std::tie(gap, local) = Locate(pos);
        std::vector<int>& members = gaps[size_t(gap)];
        members.insert(members.begin() + local, k);
        gapOfAdded.push_back(gap);
        for (int i = gap + 1; i <= size; i += i & -i)
            ++tree[size_t(i)];
    }

    // Calls f(entry) for the rows from position pos on, in order, while it returns true.
    template <typename F> void Walk(F&& f, int pos = 0) const {
        if (pos >= Count())
            return;
        auto [first, local] = Locate(pos);
        for (int g = first; g < size; ++g) {
            const std::vector<int>& members = gaps[size_t(g)];
            for (auto k = size_t(g == first ? local : 0); k < members.size(); ++k) {
                if (!f(-(members[k] + 1)))
                    return;
            }
            if (g < own && !f(g))
                return;
        }
    }

private:
    // Sum of the weights of gaps 0 .. gap.
    int Prefix(int gap) const {
        int sum = 0;
        for (int i = gap + 1; i > 0; i -= i & -i)
            sum += tree[size_t(i)];
        return sum;
    }
    // The gap holding position pos and the place within it (its size for the own row after it).
    std::pair<int, int> Locate(int pos) const {
        int index = 0;
        int rest = pos + 1;
        for (int step = top; step > 0; step /= 2) {
            if (index + step <= size && tree[size_t(index + step)] < rest) {
                index += step;
                rest -= tree[size_t(index)];
            }
        }
        return {index, rest - 1};
    }

    int own;
    int size; // gaps
    int top = 1;
    std::vector<std::vector<int>> gaps;
    std::vector<int> tree; // 1-based
    std::vector<int> gapOfAdded;
};

// The own rows' numbers while ranges of them move up. A move adds to every number from some value up,
// which keeps the rows' order by number: the rows are sorted by number once, and a move adds to a
// suffix of that order (in a Fenwick tree of additions) instead of sweeping every row.
class SortedNumbers {
public:
    void Assign(const std::vector<qint64>& values) {
        const int n = int(values.size());
        std::vector<int> order(static_cast<size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        if (!std::is_sorted(values.begin(), values.end())) {
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
        }
        base.resize(size_t(n));
        rank.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            base[size_t(i)] = values[size_t(order[size_t(i)])];
            rank[size_t(order[size_t(i)])] = i;
        }
        rowAt = std::move(order);
        adds.assign(size_t(n) + 1, 0);
    }

    qint64 Get(int row) const { return At(rank[size_t(row)]); }

    void Shift(qint64 from, qint64 shift) {
        int lo = 0;
        int hi = int(base.size());
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (At(mid) >= from)
                hi = mid;
            else
                lo = mid + 1;
        }
        for (int i = lo + 1; i < int(adds.size()); i += i & -i)
            adds[size_t(i)] += shift;
    }

    // Every row's number, in one pass: the tree is taken back to the single additions, whose running sum
    // over the sorted order is what each number has gained.
    std::vector<qint64> Values() const {
        const size_t n = base.size();
        std::vector<qint64> single(adds);
        for (size_t i = n; i >= 1; --i) {
            const size_t parent = i + (i & (~i + 1));
            if (parent <= n)
                single[parent] -= single[i];
        }
        std::vector<qint64> values(n);
        qint64 gained = 0;
        for (size_t i = 0; i < n; ++i) {
            gained += single[i + 1];
            values[size_t(rowAt[i])] = base[i] + gained;
        }
        return values;
    }

private:
    // The number at sorted index i.
    qint64 At(int i) const {
        qint64 v = base[size_t(i)];
        for (int j = i + 1; j > 0; j -= j & -j)
            v += adds[size_t(j)];
        return v;
    }

    std::vector<qint64> base; // sorted
    std::vector<int> rank;    // row -> sorted index
    std::vector<int> rowAt;   // sorted index -> row
    std::vector<qint64> adds; // 1-based Fenwick tree
};

} // namespace lists::transfer
