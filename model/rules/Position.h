#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "model/rules/BoardSize.h"
#include "model/rules/CaptureCount.h"
#include "model/rules/MoveList.h"
#include "model/rules/PointTable.h"
#include "model/rules/PositionLink.h"
#include "model/rules/SetupStones.h"

class RulesBoard;

// The position's own number and the links it holds (in a joseki file). Tagged text: "n"
// number, "z" a key-less list of link texts.
struct PositionLinks {
    int number = 0;
    OneBasedList<PositionLink> links;

    void Clear();
    void Load(const std::string& text);
    void LoadList(const std::string& text);
    // Each link's text followed by ",": "12,30k,".
    std::string ListText() const;
    std::string Save() const;
};

// A turn value carried by a position. Tagged text: "t".
struct PositionTurn {
    static int Load(const std::string& text);
};

// Notes carried by a position. Tagged text: "s" value, "m" text, "h" position evaluation,
// "k" comment.
struct PositionNote {
    int value = 0;
    std::string text;
    int evaluation = 0;
    std::string comment;

    bool operator==(const PositionNote&) const = default;

    void Clear() { *this = PositionNote(); }
    void Load(const std::string& tagged);
    std::string Save() const;
};

// One move of a figure that fell on a point already holding a stone.
struct OverlapEntry {
    int colour = 0;
    Move move;
    int number = 0;
    // The number of the stone already there.
    int underNumber = 0;

    bool operator==(const OverlapEntry&) const = default;
};

using OverlapList = OneBasedList<OverlapEntry>;

// The board of one printed figure.
struct BoardSetup {
    BoardSize size;
    SetupStones setup;
    MoveList moves;
};

// A candidate move and the key of the position after it.
struct CandidateRow {
    Move move;
    int key = 0;

    bool operator==(const CandidateRow&) const = default;
};

using CandidateRowList = OneBasedList<CandidateRow>;

// The board of one moment of a record: the annotated points, the board size the rules use, the
// last move with the captures and the ko state, links, a turn value and notes.
class Position {
public:
    BoardSize size;
    PointTable points;
    OverlapList overlaps;
    Move lastMove;
    // The annotation the last move's point carried before it was played.
    PointCell lastMoveCell;
    CaptureCount captures;
    // The last move captured exactly one stone.
    bool koFlag = false;
    PositionLinks links;
    int turn = 0;
    PositionNote note;
    bool extraFlag = false;

    // Constructed already reset.
    Position() { Reset(); }

    // Clears the points, links, last move, captures, ko state and the extra flag; the size,
    // turn, note and overlaps stay.
    void Reset();
    bool IsLegal(const Move& move, int colour) const;
    // Plays with captures (legality is the caller's question), numbers the stone and returns
    // its cell. A move that cannot be placed (an occupied point, a point beyond the board size)
    // changes nothing on the board.
    PointCell& PlayMove(const Move& move, int colour, int number);
    // Plays moves 1..count, colours by the turn order from the first colour; numbers from the
    // first number, or none when it is 0.
    void PlayMoveList(const MoveList& list, int firstColour, int firstNumber);
    // Lays the moves out without rules or captures; a move on a stone is recorded as an overlap.
    void PlayListWithOverlaps(const MoveList& list, int firstColour, int firstNumber);
    // Reads "h" cells, "d" links, "t" turn, "k" note, and with the flag "r" the board size.
    // Nothing is cleared first.
    void Load(const std::string& text, bool withSize);
    // The form Load reads.
    std::string Save(bool withSize) const;

private:
    void LoadRulesBoard(RulesBoard& rules) const;
};
