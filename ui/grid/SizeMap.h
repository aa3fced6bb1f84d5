#pragma once

#include <vector>

#include "foundation/containers/UndoLog.h"
#include "ui/grid/GridLayout.h"

// The row heights or column widths of a grid sheet, stored as runs: a run sets the size of its
// first index and of every index up to the next run. Index 0 is the header. Changes are logged
// under the sheet's step numbers.
class SizeMap {
public:
    static constexpr int kDefault = -1;  // a run of this size shows the default size

    struct Run {
        int first = 0;
        int size = kDefault;
        bool operator==(const Run&) const = default;
    };

    std::vector<Run> runs;  // ascending by first index
    int defaultSize = 20;
    int headerSize = 20;
    UndoLog log;

    // Forgets every run and the log.
    void Reset(int newDefault, int newHeader);

    int SizeOf(int index) const;
    int SumRange(int first, int last) const;
    // The smallest a such that a..last fit in the pixels (last when not even it fits).
    int FirstFitting(int last, int available) const;
    // The last index from first on (up to limit) that still fits; 0 when first does not.
    int LastFitting(int first, int available, int limit) const;
    // Fills the entries of one axis; returns their number.
    int BuildEntries(const AxisData& axis, int available, LayoutEntries& entries) const;

    // Index 0 (the header) is set directly, unrecorded.
    void SetRange(int first, int last, int size, int step);
    // Moves every run from `from` on by `amount`.
    void Shift(int from, int amount, int step);
    // Removes the sizes of first..last; the indexes below move up.
    void Delete(int first, int last, int step);

    void Undo(int step);
    void Redo(int step);

private:
    // Position of the run that covers the index, -1 when none.
    int CoveringRun(int index) const;
    // Makes sure a run starts at the index (with the size it has now); returns its position.
    int SplitAt(int index);
    int RunAt(int index) const;  // position of the run starting there, -1 when none
    void PutRun(int index, int size);
    void MoveRuns(int from, int amount);
    void Apply(const UndoRecord& record, bool undo);
};
