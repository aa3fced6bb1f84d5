/*
 * Keeps the sizes along one grid axis as sparse runs and works out from them sizes, sums, what
 * fits into a pixel span and the layout entries. Lookups rest on a binary search that needs the
 * runs ascending by first index, so insertions go right behind the covering run. SetRange, Shift
 * and Delete log their changes to the runs under the caller's step number, and Undo and Redo play
 * the records back through Apply, which logs nothing itself.
 */
#include "ui/grid/SizeMap.h"

#include <algorithm>

namespace {

// Kinds of log record; Apply picks the action by them.
constexpr int kSetSize = 1;
constexpr int kShifted = 2;
constexpr int kRemoved = 3;

}  // namespace

void SizeMap::Reset(int newDefault, int newHeader)
{
    runs.clear();
    log.Clear();
    defaultSize = newDefault;
    headerSize = newHeader;
}

int SizeMap::CoveringRun(int index) const
{
    // Finds the first run beyond the index and steps back one. With runs at 3 and 8, index 5 gives
    // position 0, and index 2 lies before both and gives -1.
    auto it = std::upper_bound(runs.begin(), runs.end(), index,
                               [](int i, const Run& run) { return i < run.first; });
    if (it == runs.begin()) {
        return -1;
    }
    return static_cast<int>(it - runs.begin()) - 1;
}

int SizeMap::RunAt(int index) const
{
    const int at = CoveringRun(index);
    return at >= 0 && runs[at].first == index ? at : -1;
}

int SizeMap::SizeOf(int index) const
{
    if (index == 0) {
        return headerSize;
    }
    const int at = CoveringRun(index);
    // The default is looked up at reading time, so a new `defaultSize` takes effect without
    // touching the runs.
    if (at < 0 || runs[at].size == kDefault) {
        return defaultSize;
    }
    return runs[at].size;
}

int SizeMap::SumRange(int first, int last) const
{
    int sum = 0;
    for (int i = first; i <= last; ++i) {
        sum += SizeOf(i);
    }
    return sum;
}

int SizeMap::FirstFitting(int last, int available) const
{
    int rest = available;
    for (int a = last; a >= 1; --a) {
        rest -= SizeOf(a);
        if (rest < 0) {
            // With sizes of 20, last 10 and 50 pixels, 10 and 9 leave 10, and 8 overdraws, so the
            // answer is 9.
            return a == last ? last : a + 1;
        }
    }
    return 1;
}

int SizeMap::LastFitting(int first, int available, int limit) const
{
    int rest = available;
    int last = 0;
    for (int i = first; i <= limit; ++i) {
        rest -= SizeOf(i);
        if (rest < 0) {
            break;
        }
        last = i;
    }
    return last;
}

// Lays out the header, then the frozen indexes, then the scrolled ones, with `p` as the pixel
// where the next entry starts.
int SizeMap::BuildEntries(const AxisData& axis, int available, LayoutEntries& entries) const
{
    entries.Clear();
    int p = 0;
    if (axis.headerShown) {
        entries.Add(LayoutEntry{0, 0, headerSize, 0});
        p = headerSize;
    }
    if (axis.frozenFirst > 0) {
        for (int i = axis.frozenFirst; i <= axis.frozenLast; ++i) {
            const int size = SizeOf(i);
            entries.Add(LayoutEntry{i, p, size, 1});
            p += size;
            // Once the frozen part overflows the space, no scrolled index could be seen, so none
            // is added.
            if (p > available) {
                return entries.GetCount();
            }
        }
    }
    // An entry is added if it starts inside the space, so the last one may stick out past the end.
    for (int i = axis.firstScrolled; i <= axis.count && p < available; ++i) {
        const int size = SizeOf(i);
        entries.Add(LayoutEntry{i, p, size, 0});
        p += size;
    }
    return entries.GetCount();
}

int SizeMap::SplitAt(int index)
{
    const int at = CoveringRun(index);
    if (at >= 0 && runs[at].first == index) {
        return at;
    }
    // The new run repeats the size in force, so a split changes no size and needs no log record.
    const int size = at >= 0 ? runs[at].size : kDefault;
    runs.insert(runs.begin() + (at + 1), Run{index, size});
    return at + 1;
}

void SizeMap::PutRun(int index, int size)
{
    const int at = RunAt(index);
    if (at >= 0) {
        runs[at].size = size;
        return;
    }
    const int before = CoveringRun(index);
    runs.insert(runs.begin() + (before + 1), Run{index, size});
}

void SizeMap::SetRange(int first, int last, int size, int step)
{
    // The header takes the size, and the rest of the range goes on from 1; a range of just 0 ends
    // at the next test.
    if (first <= 0) {
        headerSize = size;
        first = 1;
    }
    if (last < first) {
        return;
    }
    SplitAt(first);
    // Both ends are split so that only whole runs are changed. From a single run {1, 30}, setting
    // 3..5 to 50 leaves {1, 30}, {3, 50}, {6, 30}. This split must come second, or `end` would be
    // out of date.
    const int end = SplitAt(last + 1);
    for (int at = RunAt(first); at >= 0 && at < end; ++at) {
        // Logged run by run before overwriting, since each may have a different old size to
        // restore.
        log.AddChange(step, kSetSize, runs[at].size, size, runs[at].first, 0);
        runs[at].size = size;
    }
}

void SizeMap::MoveRuns(int from, int amount)
{
    for (Run& run : runs) {
        if (run.first >= from) {
            run.first += amount;
        }
    }
}

void SizeMap::Shift(int from, int amount, int step)
{
    // With a positive amount the opened gap falls to the run before it: inserting 2 at 4 gives 4
    // and 5 the size of 3.
    MoveRuns(from, amount);
    log.Add(step, kShifted, 0, 1, from, amount);
}

// The runs of the deleted indexes go; the run at last + 1 is split off first, so that every
// index below the block keeps its size when it moves up (also when the run covering it began
// inside the block).
void SizeMap::Delete(int first, int last, int step)
{
    if (first < 1 || last < first) {
        return;
    }
    SplitAt(last + 1);
    // Each run is logged with its size before it is erased. Clearing the block first also keeps
    // the moved runs from landing on old ones.
    for (int i = last; i >= first; --i) {
        const int at = RunAt(i);
        if (at >= 0) {
            log.Add(step, kRemoved, 0, 1, i, runs[at].size);
            runs.erase(runs.begin() + at);
        }
    }
    // Deleting 3..5 moves the runs from 6 on by 3 - 5 - 1 = -3.
    Shift(last + 1, first - last - 1, step);
}

void SizeMap::Apply(const UndoRecord& r, bool undo)
{
    switch (r.kind) {
        case kSetSize:
            PutRun(r.operand1, undo ? r.oldValue : r.newValue);
            break;
        case kShifted:
            // The runs now sit at their shifted places, so the way back starts there: a shift from
            // 6 by -3 is undone by moving the runs from 3 on by 3.
            if (undo) {
                MoveRuns(r.operand1 + r.operand2, -r.operand2);
            } else {
                MoveRuns(r.operand1, r.operand2);
            }
            break;
        case kRemoved:
            if (undo) {
                PutRun(r.operand1, r.operand2);
            } else if (const int at = RunAt(r.operand1); at >= 0) {
                runs.erase(runs.begin() + at);
            }
            break;
        default:
            break;
    }
}

void SizeMap::Undo(int step)
{
    const UndoLog::StepRange range = log.FindStep(step);
    // Newest record first, so a deletion moves the runs back down before the removed ones return
    // to the gap. A range starting at 0 runs nothing.
    for (int i = range.last; i >= range.first && range.first > 0; --i) {
        Apply(log.At(i), true);
    }
}

void SizeMap::Redo(int step)
{
    const UndoLog::StepRange range = log.FindStep(step);
    // Oldest first, in the order the changes were made.
    for (int i = range.first; i <= range.last && range.first > 0; ++i) {
        Apply(log.At(i), false);
    }
}
