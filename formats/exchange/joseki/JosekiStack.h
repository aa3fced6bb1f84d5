#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "model/rules/Move.h"

// One pending link of the joseki walk: the position it leads to, the key of the node that
// holds it, the candidate's move with the code and text of its first label, and the number of
// the position that holds it (for the error lines).
struct JosekiStackEntry {
    int target = 0;
    int parentKey = 0;
    Move move;
    int evaluationCode = 0;
    std::string text;
    int source = 0;

    void Clear() { *this = JosekiStackEntry(); }
};

// The pending links, used last-in first-out.
class JosekiStack {
public:
    bool IsEmpty() const { return entries_.IsEmpty(); }
    int GetCount() const { return entries_.GetCount(); }
    void Push(const JosekiStackEntry& entry) { entries_.Add(entry); }
    // The last entry, taken off; a cleared entry when the stack is empty.
    JosekiStackEntry Pop()
    {
        JosekiStackEntry top = entries_[entries_.GetCount()];
        entries_.RemoveAt(entries_.GetCount());
        return top;
    }
    void Clear() { entries_.Clear(); }

private:
    OneBasedList<JosekiStackEntry> entries_;
};
