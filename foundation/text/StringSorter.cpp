#include "foundation/text/StringSorter.h"

#include <cstring>

namespace {

// Ranges this small are sorted by insertion, which gives the same stable order as the radix
// passes without clearing 257 counters for a handful of keys.
constexpr int kSmallRange = 16;

}  // namespace

void StringSorter::Resize(int n)
{
    keys_.Assign(n, std::string());
    order_.Clear();
    for (int i = 1; i <= n; ++i) {
        order_.Add(i);
    }
}

void StringSorter::Sort()
{
    const int n = keys_.GetCount();
    if (order_.GetCount() == 0) {
        for (int i = 1; i <= n; ++i) {
            order_.Add(i);
        }
    }
    work_.Assign(n, 0);
    bucketSizes_.Assign(n + 1, 0);
    // Ranges wait on a stack rather than in recursion, so that long common beginnings of keys
    // cannot exhaust the call stack.
    std::vector<Range> pending;
    if (n > 1) {
        pending.push_back(Range{0, n - 1, 1});
    }
    while (!pending.empty()) {
        Range range = pending.back();
        pending.pop_back();
        if (range.end - range.start + 1 <= kSmallRange) {
            SortSmallRange(range);
        } else {
            SortRange(range, pending);
        }
    }
}

int StringSorter::BucketOf(int keyIndex, int depth) const
{
    const std::string& key = keys_.Items()[keyIndex - 1];
    int byte =
        depth <= static_cast<int>(key.size()) ? static_cast<unsigned char>(key[depth - 1]) : 0;
    if (!ascending) {
        byte ^= 0xFF;
    }
    return byte + 1;
}

void StringSorter::SortRange(const Range& range, std::vector<Range>& pending)
{
    std::vector<int>& order = order_.Items();
    std::vector<int>& work = work_.Items();
    std::vector<int>& sizes = bucketSizes_.Items();
    std::memset(count_, 0, sizeof count_);
    // Each key's bucket is looked up once; the keys lie scattered in memory.
    buckets_.resize(work.size());
    for (int i = range.start; i <= range.end; ++i) {
        work[i] = order[i];
        buckets_[i] = static_cast<unsigned short>(BucketOf(work[i], range.depth));
        ++count_[buckets_[i]];
    }
    // The bucket of keys that have no byte at this depth is bucket 1 ascending, 256 descending.
    int ended = ascending ? count_[1] : count_[256];
    bool more = ended < range.end - range.start;
    for (int bucket = 1; bucket <= 256; ++bucket) {
        if (count_[bucket] > 0) {
            sizes[range.start + count_[bucket - 1]] = count_[bucket];
        }
        count_[bucket] += count_[bucket - 1];
    }
    for (int i = range.start; i <= range.end; ++i) {
        order[range.start + count_[buckets_[i] - 1]++] = work[i];
    }
    if (!more) {
        return;
    }
    for (int s = range.start; s <= range.end;) {
        int size = sizes[s];
        if (size > 1) {
            pending.push_back(Range{s, s + size - 1, range.depth + 1});
        }
        s += size;
    }
}

bool StringSorter::Precedes(int a, int b, int depth) const
{
    const std::string& ka = keys_.Items()[a - 1];
    const std::string& kb = keys_.Items()[b - 1];
    // Every key of a range shares its first depth - 1 bytes.
    size_t from = static_cast<size_t>(depth - 1);
    int cmp = 0;
    if (from >= ka.size() || from >= kb.size()) {
        cmp = static_cast<int>(ka.size() > from) - static_cast<int>(kb.size() > from);
    } else {
        cmp = std::string_view(ka).substr(from).compare(std::string_view(kb).substr(from));
    }
    return ascending ? cmp < 0 : cmp > 0;
}

void StringSorter::SortSmallRange(const Range& range)
{
    std::vector<int>& order = order_.Items();
    for (int i = range.start + 1; i <= range.end; ++i) {
        int index = order[i];
        int j = i;
        while (j > range.start && Precedes(index, order[j - 1], range.depth)) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = index;
    }
}
