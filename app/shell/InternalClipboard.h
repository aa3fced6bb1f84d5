#pragma once

#include <cstdint>
#include <string>

#include "model/record/GameRecord.h"
#include "model/rules/Position.h"
#include "model/rules/TurnOrder.h"

// The database window's clipboard for whole records and board positions: it lives as long as
// that window, is never written to a file and has nothing to do with the system clipboard.
// Each part counts only while its flag is set; all four clear means empty.
class InternalClipboard {
public:
    uint8_t hasRecord = 0;
    uint8_t hasPosition = 0;
    // `moves`: the main-line moves that follow the copied position.
    uint8_t hasMoves = 0;
    uint8_t hasTurn = 0;
    GameRecord record;
    Position position;
    std::string moves;
    TurnOrder turn;

    void Clear();
    bool IsEmpty() const { return !hasRecord && !hasPosition && !hasMoves && !hasTurn; }
};
