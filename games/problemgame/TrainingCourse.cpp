/*
 * Sorts game records into training courses by replaying their main lines, and collects the records
 * of one course as problems. Build asks Classify about each record; Classify has ReadLine turn it
 * into a Line of start position, points and colours, then tries ladder, capturing race and life
 * and death in that order, the first match deciding. The tests rely on ReadLine having succeeded:
 * they replay the moves without checking them again. A record for the ladder course is also cut
 * down to the ladder itself.
 */
#include "games/problemgame/TrainingCourse.h"

#include <algorithm>

#include "model/record/GameRecord.h"
#include "model/search/Collection.h"

namespace {

using BoardPoint = CourseBoard::Point;
using BoardPoints = CourseBoard::Points;

constexpr int kBlackToPlay = 10;
constexpr int kWhiteToPlay = 20;
// A group shut in has no more room than this at the start, and at the end of the line.
constexpr int kShutIn = 40;
constexpr int kShutInAtEnd = 60;
// Eye spaces larger than this are open ground, not eyes.
constexpr int kLargestEyeSpace = 8;
// A group left with at most one eye space, no larger than this, is taken as dead by
// IsLifeAndDeath.
constexpr int kDeadEyeSpace = 3;

int Other(int colour)
{
    return colour == 1 ? 2 : 1;
}

// The first of equally large chains wins; no chains give an empty result.
BoardPoints Largest(const std::vector<BoardPoints>& chains)
{
    BoardPoints best;
    for (const BoardPoints& chain : chains) {
        if (chain.size() > best.size()) {
            best = chain;
        }
    }
    return best;
}

bool Overlaps(const BoardPoints& a, const BoardPoints& b)
{
    return std::any_of(a.begin(), a.end(),
                       [&](const BoardPoint& p) { return CourseBoard::Contains(b, p); });
}

// The chains of the colour in atari that hold a stone of the target (any when no target).
std::vector<BoardPoints> AtariChains(const CourseBoard& board, int colour,
                                     const BoardPoints& target)
{
    std::vector<BoardPoints> found;
    for (const BoardPoints& chain : board.Chains(colour)) {
        if (board.Liberties(chain).size() == 1 && (target.empty() || Overlaps(chain, target))) {
            found.push_back(chain);
        }
    }
    return found;
}

// Counts the eye spaces that are small enough to be eyes. Sizes 2, 5 and 12 give 2 eyes with
// allSmall false, because of the 5; the 12 affects neither. With no eye at all allSmall stays
// true, so a group without eyes also passes as dead.
int Eyes(const CourseBoard& board, const BoardPoints& area, int colour, bool* allSmall)
{
    int eyes = 0;
    *allSmall = true;
    for (int size : board.EyeSpaces(area, colour)) {
        if (size <= kLargestEyeSpace) {
            ++eyes;
            *allSmall = *allSmall && size <= kDeadEyeSpace;
        }
    }
    return eyes;
}

}  // namespace

std::string TrainingCourse::FileName(int course)
{
    switch (course) {
        case kLadder:
            return "TMokuta.ki5";
        case kLifeAndDeath:
            return "TMokuta2.ki5";
        case kCapturingRace:
            return "TMokuta3.ki5";
        default:
            return std::string();
    }
}

std::string TrainingCourse::ShippedFileName(int course)
{
    const std::string name = FileName(course);
    // An unknown course stays empty instead of becoming a lone underscore.
    return name.empty() ? name : "_" + name;
}

std::string TrainingCourse::Label(int course)
{
    switch (course) {
        case kLadder:
            return "シチョウ";
        case kLifeAndDeath:
            return "死活";
        case kCapturingRace:
            return "攻め合い";
        default:
            return std::string();
    }
}

// Fails on a move that is not a point, on one the board refuses and on an empty main line; the
// line is then only partly filled and must not be used. Colours are not read from the moves but
// alternate from the first player, and any first player other than 2 counts as 1.
bool TrainingCourse::ReadLine(const GameRecord& record, Line& line)
{
    line = Line();
    const SetupStones& setup = record.game.rules.setup;
    for (int i = 1; i <= setup.black.Count(); ++i) {
        const Move m = setup.black.MoveAt(i);
        line.start.Play(BoardPoint{m.x, m.y}, 1);
    }
    for (int i = 1; i <= setup.white.Count(); ++i) {
        const Move m = setup.white.MoveAt(i);
        line.start.Play(BoardPoint{m.x, m.y}, 2);
    }
    int colour = record.game.rules.firstPlayer == 2 ? 2 : 1;
    line.player = colour;
    // The moves are tried on a copy, so line.start keeps the position before the first move.
    CourseBoard board = line.start;
    for (int i = 1; i <= record.mainLine.Count(); ++i) {
        const Move m = record.mainLine.MoveAt(i);
        const BoardPoint p{m.x, m.y};
        if (m.kind != Move::kPoint || !board.Play(p, colour)) {
            return false;
        }
        line.points.push_back(p);
        line.colours.push_back(colour);
        colour = Other(colour);
    }
    return !line.points.empty();
}

// Gives the position after that many moves, or after the whole line if it is shorter. Since points
// are counted from 0, passing an index gives the position just before that move.
CourseBoard TrainingCourse::PlayOut(const Line& line, int moves)
{
    CourseBoard board = line.start;
    for (int i = 0; i < moves && i < static_cast<int>(line.points.size()); ++i) {
        board.Play(line.points[i], line.colours[i]);
    }
    return board;
}

// Follows one chase at a time: each attacking move must put the chased chain in atari, and each
// reply must extend that chain to exactly two liberties. Anything else ends the run. Ataris at
// indexes 4, 6 and 8 with proper replies at 5 and 7 give first 4, end 9 and attacks 3. Of equally
// long runs the earliest is returned.
TrainingCourse::LadderRun TrainingCourse::LongestLadder(const Line& line)
{
    LadderRun best;
    LadderRun run;
    int attacker = 0;
    BoardPoints target;
    CourseBoard board = line.start;
    for (int i = 0; i < static_cast<int>(line.points.size()); ++i) {
        const int colour = line.colours[i];
        board.Play(line.points[i], colour);
        if (attacker == 0 || colour == attacker) {
            // With no chase on, the target is empty and any atari can start one; during a chase
            // only an atari on the chased stones counts.
            const std::vector<BoardPoints> ataris = AtariChains(board, Other(colour), target);
            if (ataris.empty()) {
                attacker = 0;
                target.clear();
                run = LadderRun();
                continue;
            }
            if (attacker != colour || run.attacks == 0) {
                run = LadderRun{i, i, 0};
            }
            attacker = colour;
            target = Largest(ataris);
            run.attacks += 1;
            // One past the latest atari, so a reply after the final attack is left out of the run.
            run.end = i + 1;
            if (run.attacks > best.attacks) {
                best = run;
            }
            continue;
        }
        // The chased chain runs: it takes the stone in and has two liberties again.
        const BoardPoints chain = board.Chain(line.points[i]);
        // One liberty means the chain is still in atari, and three or more mean it has got away;
        // neither continues the ladder.
        if (Overlaps(chain, target) && board.Liberties(chain).size() == 2) {
            target = chain;
        } else {
            attacker = 0;
            target.clear();
            run = LadderRun();
        }
    }
    return best;
}

// Looks for a chain of the player that survives whole beside an enemy chain that is lost. Both
// need at least two stones and two to six liberties at the start, and the opponent must have
// played on a starting liberty of the player's chain; otherwise the win was not contested.
bool TrainingCourse::IsCapturingRace(const Line& line)
{
    const int player = line.player;
    const int opponent = Other(player);
    const CourseBoard end = PlayOut(line, static_cast<int>(line.points.size()));
    const auto inRace = [](const CourseBoard& board, const BoardPoints& chain) {
        const size_t liberties = board.Liberties(chain).size();
        return chain.size() >= 2 && liberties >= 2 && liberties <= 6;
    };
    for (const BoardPoints& a : line.start.Chains(player)) {
        if (!inRace(line.start, a) || !end.AllStand(a, player)) {
            continue;
        }
        const BoardPoints libertiesOfA = line.start.Liberties(a);
        bool fought = false;
        for (size_t i = 0; i < line.points.size(); ++i) {
            fought = fought || (line.colours[i] == opponent &&
                                CourseBoard::Contains(libertiesOfA, line.points[i]));
        }
        if (!fought) {
            continue;
        }
        const int endLibertiesOfA = end.LibertyCount(a.front());
        for (const BoardPoints& b : line.start.Chains(opponent)) {
            if (!inRace(line.start, b) || !CourseBoard::Touches(a, b)) {
                continue;
            }
            // The chain counts as taken only when none of its points still holds an opponent's
            // stone. If some remain, the first one found stands for the chain, which is lost if it
            // is in atari while the player's chain has two liberties or more.
            const auto standing = std::find_if(
                b.begin(), b.end(), [&](const BoardPoint& p) { return end.At(p) == opponent; });
            const bool taken = standing == b.end();
            if (taken || (end.LibertyCount(*standing) == 1 && endLibertiesOfA >= 2)) {
                return true;
            }
        }
    }
    return false;
}

// Accepts a line that kills a shut-in enemy group or makes a shut-in group of the player live. The
// line must have at least one move, because the first one decides which groups are in question.
bool TrainingCourse::IsLifeAndDeath(const Line& line)
{
    const int player = line.player;
    const int opponent = Other(player);
    const BoardPoint first = line.points.front();
    const CourseBoard end = PlayOut(line, static_cast<int>(line.points.size()));
    const auto standingOf = [&](const BoardPoints& stones, int colour) {
        BoardPoints standing;
        for (const BoardPoint& p : stones) {
            if (end.At(p) == colour) {
                standing.push_back(p);
            }
        }
        return standing;
    };
    bool small = false;
    for (const BoardPoints& b : line.start.Chains(opponent)) {
        const BoardPoints room = line.start.Area(b.front(), opponent, kShutIn);
        // An empty room rules the group out. For a kill the first move may also be played right
        // beside the room, while the player's own group below needs it inside.
        if (room.empty() ||
            !(CourseBoard::Contains(room, first) || CourseBoard::Touches(room, {first}))) {
            continue;
        }
        const BoardPoints left = standingOf(b, opponent);
        if (left.empty()) {
            return true;  // taken
        }
        const BoardPoints roomAtEnd = end.Area(left.front(), opponent, kShutInAtEnd);
        // Eyes has to be called before small is read, as it sets the flag afresh for each group;
        // the order of the conditions ensures that.
        if (!roomAtEnd.empty() && Eyes(end, roomAtEnd, opponent, &small) <= 1 && small) {
            return true;
        }
    }
    for (const BoardPoints& a : line.start.Chains(player)) {
        const BoardPoints room = line.start.Area(a.front(), player, kShutIn);
        const BoardPoints left = standingOf(a, player);
        if (room.empty() || !CourseBoard::Contains(room, first) || left.empty()) {
            continue;
        }
        const BoardPoints roomAtEnd = end.Area(left.front(), player, kShutInAtEnd);
        // Two eyes are enough to live whatever their size, so small is ignored here.
        if (!roomAtEnd.empty() && Eyes(end, roomAtEnd, player, &small) >= 2) {
            return true;
        }
    }
    return false;
}

// Each record gets one course at most: a ladder that would also pass as a capturing race is a
// ladder. Records that are empty or cannot be replayed get kNone.
int TrainingCourse::Classify(const GameRecord& record)
{
    Line line;
    if (!record.HasContent() || !ReadLine(record, line)) {
        return kNone;
    }
    if (LongestLadder(line).attacks >= kMinimumLadderRun) {
        return kLadder;
    }
    if (IsCapturingRace(line)) {
        return kCapturingRace;
    }
    return IsLifeAndDeath(line) ? kLifeAndDeath : kNone;
}

// Makes the ladder a problem of its own, starting just before its first atari. On failure the
// problem passed in is left as it was.
bool TrainingCourse::MakeLadderProblem(const GameRecord& source, GameRecord& problem)
{
    Line line;
    if (!ReadLine(source, line)) {
        return false;
    }
    const LadderRun run = LongestLadder(line);
    if (run.attacks < kMinimumLadderRun) {
        return false;
    }
    problem = source;
    const CourseBoard before = PlayOut(line, run.first);
    SetupStones& setup = problem.game.rules.setup;
    // The source's setup has to go first, since some of its stones may have been captured before
    // the ladder starts.
    setup.Clear();
    for (int x = 1; x <= CourseBoard::kSize; ++x) {
        for (int y = 1; y <= CourseBoard::kSize; ++y) {
            setup.Add(before.At(BoardPoint{x, y}), x, y);
        }
    }
    const int attacker = line.colours[run.first];
    problem.game.rules.firstPlayer = attacker;
    problem.mainLine = MoveList();
    // A run from 4 to 9 copies the moves 4 to 8, so the problem begins and ends with a move of the
    // attacker.
    for (int i = run.first; i < run.end; ++i) {
        problem.mainLine.Append(line.points[i].x, line.points[i].y);
    }
    // These belong to the source's full line, which no longer matches the new start and the
    // shortened moves.
    problem.variations = NodeList();
    problem.annotations = NodeList();
    problem.problem.Edit().statement = attacker == 2 ? kWhiteToPlay : kBlackToPlay;
    return true;
}

// Appends to what out already holds and returns only the number added. It must not be the source
// collection, whose records are being walked while new ones are pushed.
int TrainingCourse::Build(const Collection& source, int course, Collection& out)
{
    int added = 0;
    for (const GameRecord& record : source.records) {
        if (Classify(record) != course) {
            continue;
        }
        GameRecord problem = record;
        if (course == kLadder && !MakeLadderProblem(record, problem)) {
            continue;
        }
        problem.problem.Edit().note = Label(course);
        problem.modified = true;
        out.records.push_back(problem);
        ++added;
    }
    return added;
}
