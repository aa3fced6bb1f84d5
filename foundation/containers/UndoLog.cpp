/*
 * Keeps undo records in one flat vector, where a step is a run of neighbouring records. Callers
 * use 1-based indexes, so each access to the vector subtracts one and 0 is free to mean "none".
 * AddChange filters out changes without effect and hands the rest to Add.
 */
#include "foundation/containers/UndoLog.h"

void UndoRecord::Set(int step_, int kind_, int oldValue_, int newValue_, int operand1_,
                     int operand2_)
{
    step = step_;
    kind = kind_;
    oldValue = oldValue_;
    newValue = newValue_;
    operand1 = operand1_;
    operand2 = operand2_;
}

const UndoRecord& UndoLog::At(int i) const
{
    // One shared zero record, so that a bad index can still return a reference that stays valid.
    static const UndoRecord none;
    if (i < 1 || i > GetCount()) {
        return none;
    }
    return records_[i - 1];
}

void UndoLog::AddChange(int step, int kind, int oldValue, int newValue, int operand1, int operand2)
{
    if (oldValue == newValue) {
        return;
    }
    Add(step, kind, oldValue, newValue, operand1, operand2);
}

void UndoLog::Add(int step, int kind, int value1, int value2, int operand1, int operand2)
{
    if (step == 0) {
        return;
    }
    UndoRecord record;
    record.Set(step, kind, value1, value2, operand1, operand2);
    records_.push_back(record);
}

int UndoLog::FirstIndexFrom(int step) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (records_[i - 1].step >= step) {
            return i;
        }
    }
    return 0;
}

void UndoLog::Truncate(int step)
{
    int first = FirstIndexFrom(step);
    if (first == 0) {
        return;
    }
    // With steps 1, 1, 2, 3, Truncate(2) finds index 3 and keeps the first two records.
    records_.erase(records_.begin() + (first - 1), records_.end());
}

UndoLog::StepRange UndoLog::FindStep(int step) const
{
    StepRange range;
    for (int i = 1; i <= GetCount(); ++i) {
        int s = records_[i - 1].step;
        // Ascending steps mean that no later record can match.
        if (s > step) {
            break;
        }
        if (s == step) {
            if (range.first == 0) {
                range.first = i;
            }
            range.last = i;
        }
    }
    return range;
}
