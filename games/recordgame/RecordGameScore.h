#pragma once

#include <cstdint>
#include <string>

#include "games/recordgame/MoveCounter.h"
#include "games/results/RankingTable.h"

// The record game's score keeper: its top list with the ranking file, the per-move counters
// and how far the counting has come.
class RecordGameScore : public RankingTable {
public:
    static constexpr uint8_t kNotStarted = 0;
    static constexpr uint8_t kCounting = 1;
    static constexpr uint8_t kFinished = 2;

    MoveCounterList counters;
    uint8_t state = kNotStarted;

    void Restart();
    // A zeroed counter at the end; the caller fills its move number.
    MoveCounter& NewCounter();
    // The last counter found its move at this try / was tried once more.
    void CountCorrect();
    void CountWrong();
    void Finish() { state = kFinished; }
    std::string AccuracyText() const { return counters.AccuracyText(); }
    // The place the accuracy would take in the file's top list as last read (time 0), rows that
    // cannot be read counted; 0 when it does not enter.
    int RankAccuracy() const { return PlaceOf(list.RankOf(counters.Accuracy(), 0, Room())); }
};
