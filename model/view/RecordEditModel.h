#pragma once

#include "model/view/RecordViewModel.h"

// Shows a record move by move with the candidates of every position marked, and changes it.
// A new model shows its own working record; a dialog may bind the record it edits.
class RecordEditModel : public RecordViewModel {
public:
    // Steps along the record to its end.
    bool ToEnd() override { return PlayToEnd(); }
    // Back: rebuilds from the history; forward: steps along the record, at most m - n moves.
    bool GoTo(int m) override { return StepTo(m); }
    bool RefreshMarks() override { return MarkRecordCandidates(); }

    bool PlayToEnd() { return StepToEnd(); }
};
