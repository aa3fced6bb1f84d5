#pragma once

#include "model/info/Classification.h"
#include "model/info/GameInfo.h"
#include "model/info/ProblemInfo.h"
#include "model/info/RarePart.h"
#include "model/info/RecordHeader.h"

// Everything a record says about itself apart from its moves; copied and cleared as one unit.
// The problem attributes and the classification, which game records leave empty, are rare
// parts: read them with "->", change them through Edit() (see RarePart.h).
struct RecordInfo {
    RecordHeader header;
    RarePart<ProblemInfo> problem;
    RarePart<Classification> classification;
    // Last, so that its rules stand next to the main line of a record (see RulesInfo).
    GameInfo game;

    void Clear() { *this = RecordInfo(); }
};
