// The territory count on the final positions of real games: finished games whose players marked
// their territory (TB/TW), counted results, and resigned games.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SgfRecordConverter.h"
#include "model/rules/IntBoard.h"
#include "model/rules/Position.h"
#include "model/rules/StoneColor.h"
#include "model/territory/TerritoryBoard.h"
#include "support/TestSupport.h"

namespace {

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

// The main line of a game played out with captures, and what its players wrote at its end.
struct RealGame {
    std::string name;
    int lines = 19;
    Position position;
    // Positions after every 25th move, for the check that no real position loses a colour.
    std::vector<Position> along;
    // The players' territory marks: 1 for TB, 2 for TW.
    IntBoard territory{};
    bool hasMarks = false;
    double komi = 0.0;
    std::string result;
};

std::vector<Move> PointsOf(const std::string& value, int lines)
{
    std::vector<Move> points;
    auto coordinate = [](char c) { return c >= 'a' && c <= 's' ? c - 'a' + 1 : 0; };
    if (value.size() != 2 && !(value.size() == 5 && value[2] == ':')) {
        return points;
    }
    const int x1 = coordinate(value[0]);
    const int y1 = coordinate(value[1]);
    const int x2 = value.size() == 5 ? coordinate(value[3]) : x1;
    const int y2 = value.size() == 5 ? coordinate(value[4]) : y1;
    for (int x = x1; x >= 1 && x <= x2 && x <= lines; ++x) {
        for (int y = y1; y >= 1 && y <= y2 && y <= lines; ++y) {
            points.push_back(Move::At(x, y));
        }
    }
    return points;
}

void ApplyNode(const sgftest::SgfNode& node, RealGame& game, int& moves)
{
    bool marksHere = false;
    for (const sgftest::SgfProperty& p : node) {
        const bool move = p.name == "B" || p.name == "W";
        const bool setup = p.name == "AB" || p.name == "AW" || p.name == "AE";
        const bool marks = p.name == "TB" || p.name == "TW";
        if (marks && !marksHere) {
            // The last node with marks holds the players' count.
            game.territory.Clear();
            marksHere = true;
            game.hasMarks = true;
        }
        for (const std::string& value : p.values) {
            for (const Move& point : PointsOf(value, game.lines)) {
                const int colour = p.name == "AE" ? 0 : (p.name.back() == 'B' ? B : W);
                if (move) {
                    game.position.PlayMove(point, colour, ++moves);
                } else if (setup) {
                    game.position.points.CellAt(point).info.stone = colour;
                } else if (marks) {
                    game.territory[IntBoard::CellOf(point)] = colour;
                }
            }
        }
        if (move && moves % 25 == 0) {
            game.along.push_back(game.position);
        }
    }
}

// False for a file whose first game is not on a board of 5 to 19 lines or has no stone.
bool ReadRealGame(const std::string& relative, RealGame& game)
{
    std::string sgf;
    if (!sgftest::ReadFileBytes(testsupport::RealDataPath(relative), sgf)) {
        return false;
    }
    const std::vector<sgftest::SgfNode> nodes = sgftest::MainLineNodes(sgf);
    if (nodes.empty()) {
        return false;
    }
    game.name = relative;
    for (const sgftest::SgfProperty& p : nodes.front()) {
        const std::string value = p.values.empty() ? "" : p.values.front();
        if (p.name == "SZ") {
            game.lines = std::atoi(value.c_str());
        } else if (p.name == "KM") {
            game.komi = std::atof(value.c_str());
        } else if (p.name == "RE") {
            game.result = value;
        }
    }
    if (game.lines < BoardSize::kMinLines || game.lines > BoardSize::kMaxLines) {
        return false;
    }
    game.position.size.SetSquare(game.lines);
    game.territory.Clear();
    int moves = 0;
    for (const sgftest::SgfNode& node : nodes) {
        ApplyNode(node, game, moves);
    }
    return moves > 0;
}

std::vector<RealGame> RealGames()
{
    std::vector<RealGame> games;
    for (const std::string& relative : testsupport::RealDataFiles("sgf")) {
        RealGame game;
        if (ReadRealGame(relative, game)) {
            games.push_back(game);
        }
    }
    return games;
}

bool Resigned(const RealGame& game)
{
    return game.result.find("+R") != std::string::npos;
}

// The margin a counted result gives black ("W+3.5" is -3.5); false for any other result.
bool ResultMargin(const std::string& result, double& margin)
{
    if (result.size() < 3 || result[1] != '+' || (result[0] != 'B' && result[0] != 'W')) {
        return false;
    }
    char* end = nullptr;
    const double points = std::strtod(result.c_str() + 2, &end);
    if (end == result.c_str() + 2) {
        return false;
    }
    margin = result[0] == 'B' ? points : -points;
    return true;
}

TerritoryBoard Counted(const Position& position)
{
    TerritoryBoard board;
    board.Init();
    board.LoadPosition(position);
    board.Count();
    return board;
}

// Black's lead before komi as the dialog counts it: territory, dead stones taken off the
// board, and prisoners.
int EngineLead(const TerritoryBoard& board, const Position& position)
{
    const int black = board.CountOwned(B) + board.CountMarked(W) + position.captures.byBlack;
    const int white = board.CountOwned(W) + board.CountMarked(B) + position.captures.byWhite;
    return black - white;
}

// The same from the players' marks: a stone on the other side's territory is dead.
int PlayersLead(const RealGame& game)
{
    int black = game.position.captures.byBlack;
    int white = game.position.captures.byWhite;
    for (int x = 1; x <= game.lines; ++x) {
        for (int y = 1; y <= game.lines; ++y) {
            const int owner = game.territory.ValueAt(x, y);
            const int stone = game.position.points.CellOf(1, x, y).info.stone;
            const int points = owner != 0 && stone == StoneColor::Select(owner, W, B) ? 2 : 1;
            black += owner == B ? points : 0;
            white += owner == W ? points : 0;
        }
    }
    return black - white;
}

bool SameDeadStones(const TerritoryBoard& board, const RealGame& game)
{
    for (int x = 1; x <= game.lines; ++x) {
        for (int y = 1; y <= game.lines; ++y) {
            const int stone = board.Cell(x, y).stone;
            const bool marked = StoneColor::IsStone(stone) &&
                                game.territory.ValueAt(x, y) == StoneColor::Select(stone, W, B);
            if (marked != (board.Cell(x, y).deadMark != 0)) {
                return false;
            }
        }
    }
    return true;
}

// Whether the count leaves no living stone of a colour that has more than one stone, on a
// board with stones of both (a single stone may well be dead in the other's area).
bool LosesAColour(const TerritoryBoard& board)
{
    if (board.CountValue(B) == 0 || board.CountValue(W) == 0) {
        return false;
    }
    for (int colour : {B, W}) {
        if (board.CountValue(colour) > 1 && board.CountMarked(colour) == board.CountValue(colour)) {
            return true;
        }
    }
    return false;
}

class RealGamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::HasSharedData()) {
            GTEST_SKIP() << testsupport::NoSharedData();
        }
        games = RealGames();
        ASSERT_FALSE(games.empty());
    }

    std::vector<RealGame> games;
};

// The players' own count is the reference: the dead stones they took off and their score.
TEST_F(RealGamesTest, FinishedGamesAgreeWithThePlayersMarks)
{
    int marked = 0;
    int sameDead = 0;
    int withinOne = 0;
    for (const RealGame& game : games) {
        if (!game.hasMarks) {
            continue;
        }
        SCOPED_TRACE(game.name);
        const TerritoryBoard board = Counted(game.position);
        ++marked;
        const bool same = SameDeadStones(board, game);
        const int difference = EngineLead(board, game.position) - PlayersLead(game);
        sameDead += same ? 1 : 0;
        withinOne += std::abs(difference) <= 1 ? 1 : 0;
        std::cout << game.name << ": dead stones " << (same ? "equal" : "differ")
                  << ", lead off by " << difference << "\n";
    }
    std::cout << "marked games " << marked << ": same dead stones " << sameDead
              << ", score within one point " << withinOne << "\n";
    // The eighth file with territory marks holds them in a side line of a format example.
    EXPECT_EQ(7, marked);
    // Where the count as first built agreed; it must not do worse.
    EXPECT_GE(sameDead, 5);
    EXPECT_GE(withinOne, 4);
}

// A counted result without marks: the engine's lead less komi against the written margin.
TEST_F(RealGamesTest, CountedResultsWithinOnePoint)
{
    int counted = 0;
    int withinOne = 0;
    for (const RealGame& game : games) {
        double margin = 0.0;
        if (game.hasMarks || !ResultMargin(game.result, margin)) {
            continue;
        }
        const TerritoryBoard board = Counted(game.position);
        const double difference = EngineLead(board, game.position) - game.komi - margin;
        ++counted;
        withinOne += std::fabs(difference) <= 1.0 ? 1 : 0;
        std::cout << game.name << " " << game.result << ": lead off by " << difference << "\n";
    }
    std::cout << "counted results " << counted << ": within one point " << withinOne << "\n";
    EXPECT_GE(withinOne, 4);
}

bool LosesEveryStone(const TerritoryBoard& board)
{
    return board.CountMarked(B) + board.CountMarked(W) == board.CountValue(B) + board.CountValue(W);
}

// A resigned game ends with groups of both sides on the board, and so does every position
// along every real game.
TEST_F(RealGamesTest, NoRealPositionLosesEveryStoneOfAColour)
{
    int resigned = 0;
    int resignedLosing = 0;
    int resignedEmpty = 0;
    int positions = 0;
    int losing = 0;
    for (const RealGame& game : games) {
        SCOPED_TRACE(game.name);
        const TerritoryBoard board = Counted(game.position);
        const bool lost = LosesAColour(board);
        if (Resigned(game)) {
            ++resigned;
            resignedLosing += lost ? 1 : 0;
            resignedEmpty += LosesEveryStone(board) ? 1 : 0;
            EXPECT_FALSE(lost) << game.result;
        }
        for (std::size_t i = 0; i < game.along.size(); ++i) {
            ++positions;
            const bool lostThere = LosesAColour(Counted(game.along[i]));
            losing += lostThere ? 1 : 0;
            EXPECT_FALSE(lostThere) << "after move " << 25 * (i + 1);
        }
    }
    std::cout << "resigned games " << resigned << ": a colour all dead in " << resignedLosing
              << ", every stone dead in " << resignedEmpty << "; positions along the games "
              << positions << ": a colour all dead in " << losing << "\n";
}

}  // namespace
