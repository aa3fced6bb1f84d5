#pragma once

#include <vector>

// One change of an undoable edit. The meaning of kind and the operands is the log user's.
struct UndoRecord {
    int step = 0;  // 0 never stands in a log
    int kind = 0;
    int oldValue = 0;
    int newValue = 0;
    int operand1 = 0;
    int operand2 = 0;

    void Set(int step, int kind, int oldValue, int newValue, int operand1, int operand2);
    bool operator==(const UndoRecord&) const = default;
};

// Change records grouped by step numbers, 1-based, kept in the order of adding. Users add only
// records whose step is at least that of every stored record (they truncate before a new step),
// so the log stays ascending by step, which the step searches rely on.
class UndoLog {
public:
    struct StepRange {
        int first = 0;
        int last = 0;
        bool operator==(const StepRange&) const = default;
    };

    int GetCount() const { return static_cast<int>(records_.size()); }
    // The i-th record; a record of six zeros for an index outside 1..n.
    const UndoRecord& At(int i) const;
    void Clear() { records_.clear(); }

    // Appends unless the step is 0 or nothing changed (old equals new).
    void AddChange(int step, int kind, int oldValue, int newValue, int operand1, int operand2);
    // Appends unless the step is 0.
    void Add(int step, int kind, int value1, int value2, int operand1, int operand2);
    // Index of the first record whose step is at least the given one; 0 when there is none.
    int FirstIndexFrom(int step) const;
    // Forgets every record of the given step and later ones.
    void Truncate(int step);
    // First and last index of the records of exactly that step; (0, 0) when there are none.
    StepRange FindStep(int step) const;

private:
    std::vector<UndoRecord> records_;
};
