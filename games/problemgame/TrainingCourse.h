#pragma once

#include <string>
#include <vector>

#include "games/problemgame/CourseBoard.h"

class Collection;
struct GameRecord;

// The three training courses of the game menu, sorted out of classical problems by reading
// each problem's solution line on a board:
//   ladder (シチョウ): the line holds a run of at least three attacking moves, each keeping
//     one and the same (growing) chain in atari while the chain extends; the course poses the
//     position where the run begins, with the run as the solution;
//   capturing race (攻め合い): a chain of each side, touching, each of two or more stones with
//     two to six liberties; the defender fills a liberty of the attacker's chain during the
//     line, and at its end the attacker's chain stands while the other is taken or in atari
//     against two or more liberties;
//   life and death (死活): a group of the defender shut in around the first move ends the line
//     taken or with at most one eye space of three points or less, or a group of the player
//     shut in around the first move ends it with two eye spaces.
// A problem goes to one course at most, in that order.
class TrainingCourse {
public:
    static constexpr int kNone = 0;
    static constexpr int kLadder = 1;
    static constexpr int kLifeAndDeath = 2;
    static constexpr int kCapturingRace = 3;
    static constexpr int kMinimumLadderRun = 3;

    // The file the course's collection is shipped as (the data folder's name with a leading
    // "_", as every default file has) and its name in the data folder.
    static std::string ShippedFileName(int course);
    static std::string FileName(int course);
    // The course's label in a problem's note.
    static std::string Label(int course);

    // A solution line ready to be read: the start position and the moves with their colours.
    struct Line {
        CourseBoard start;
        std::vector<CourseBoard::Point> points;
        std::vector<int> colours;
        int player = 0;  // the colour of the first move
    };
    // False when the record's main line cannot be played out (a pass, an occupied point).
    static bool ReadLine(const GameRecord& record, Line& line);

    // The longest ladder run of the line: the index of its first attacking move and the
    // index after its last one, with the number of attacking moves.
    struct LadderRun {
        int first = 0;
        int end = 0;
        int attacks = 0;
    };
    static LadderRun LongestLadder(const Line& line);
    static bool IsCapturingRace(const Line& line);
    static bool IsLifeAndDeath(const Line& line);
    static int Classify(const GameRecord& record);

    // The ladder problem made from a record whose line holds a ladder run: the stones before
    // the run as setup, the attacker to play, the run as the main line. False without a run.
    static bool MakeLadderProblem(const GameRecord& source, GameRecord& problem);
    // Appends to the course's collection every problem of the source that belongs to it.
    static int Build(const Collection& source, int course, Collection& out);

private:
    static CourseBoard PlayOut(const Line& line, int moves);
};
