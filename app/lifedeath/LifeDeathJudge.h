#pragma once

#include "model/info/Classification.h"

class PointTable;
struct GameRecord;

// "自動判定" of the life-and-death classification: a proposal from the position shown and the
// record's evaluated variations. Only the boxes its rules name change; the others keep what
// the caller gives. The corner is the one at column 1, row 1, and line n is row n.
class LifeDeathJudge {
public:
    // What the rules read off the white stones of lines 2 to 5.
    struct LineCounts {
        int white[6] = {};  // lines 2..5: the white stones of the line
        int last[5] = {};   // lines 2..4: the largest column 2..18 with a white stone, 0 none
        int run[5] = {};    // lines 2..4: the longest run of white stones among columns 2..17
    };

    static LineCounts CountLines(const PointTable& points);
    // The line the problem lies on, 2..5, by the white stones (see the rules in the source).
    static int ChooseLine(const LineCounts& counts);
    // Place, line and length from the 361 points (stones, candidates and marks).
    static void JudgePlace(const PointTable& points, Classification& classification);
    // The black-first and white-first results from the moves that follow the start.
    static void JudgeResults(const GameRecord& record, Classification& classification);
    static void Judge(const PointTable& points, const GameRecord& record,
                      Classification& classification);
};
