#pragma once

#include "model/RecordViewModel.h"

// Shows one reference diagram of a record: bind the source position, the diagram and its
// number, then LoadPosition. Its marks hint at the diagram's next move.
class ReplayModel : public RecordViewModel {
public:
    ReplayModel()
    {
        sourcePosition = nullptr;
        diagram = nullptr;
        diagramNumber = 0;
        copyNote = 0;
        hintCode = 0;
    }

    bool RefreshMarks() override { return MarkDiagramHint(); }
};
