#pragma once

#include "model/Classification.h"
#include "model/GameInfo.h"
#include "model/ProblemInfo.h"
#include "model/RecordHeader.h"

// Everything a record says about itself apart from its moves; copied and cleared as one unit.
struct RecordInfo {
    RecordHeader header;
    GameInfo game;
    ProblemInfo problem;
    Classification classification;

    void Clear() { *this = RecordInfo(); }
};
