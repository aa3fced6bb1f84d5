#include <string>

#include <gtest/gtest.h>

#include "BoardDiagram.h"
#include "model/rules/Position.h"
#include "model/rules/StoneColor.h"
#include "model/territory/TerritoryBoard.h"

namespace {

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

// Loads a picture; "x" and "o" are black and white stones marked dead.
void Load(TerritoryBoard& board, const std::string& picture)
{
    std::string plain = picture;
    for (char& c : plain) {
        c = c == 'x' ? 'X' : (c == 'o' ? 'O' : c);
    }
    int lines = 0;
    IntBoard stones = boarddiagram::Parse(plain, &lines);
    board.Init();
    board.SetSize(lines, lines);
    int x = 1;
    int y = 1;
    for (char c : picture) {
        if (c == '\n') {
            y += x > 1 ? 1 : 0;
            x = 1;
        } else if (c != ' ') {
            board.SetPoint(x, y, stones.ValueAt(x, y), c == 'x' || c == 'o');
            ++x;
        }
    }
}

// Every point is exactly one of: a living stone, a dead or empty point owned by one side, or
// an empty point that counts for nobody.
void ExpectCountsAddUp(const TerritoryBoard& board)
{
    int cells = board.Columns() * board.Rows();
    ColourCounts living = board.CountByColour();
    int unowned = 0;
    for (int x = 1; x <= board.Columns(); ++x) {
        for (int y = 1; y <= board.Rows(); ++y) {
            const TerritoryCell& cell = board.Cell(x, y);
            if (cell.workStone == 0 && cell.owner == 0) {
                ++unowned;
                EXPECT_TRUE(cell.excluded != 0 || cell.neutral != 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(cells,
              living.black + living.white + board.CountOwned(B) + board.CountOwned(W) + unowned);
    EXPECT_EQ(cells, board.CountValue(0) + board.CountValue(B) + board.CountValue(W));
    EXPECT_EQ(board.CountValue(B), living.black + board.CountMarked(B));
    EXPECT_EQ(board.CountValue(W), living.white + board.CountMarked(W));
}

// The verdict as a picture in the form Load reads: living stones "X" and "O", dead ones "x"
// and "o".
std::string Verdict(const TerritoryBoard& board)
{
    std::string picture;
    for (int y = 1; y <= board.Rows(); ++y) {
        for (int x = 1; x <= board.Columns(); ++x) {
            const TerritoryCell& cell = board.Cell(x, y);
            const bool dead = cell.deadMark != 0;
            picture += cell.stone == B   ? (dead ? 'x' : 'X')
                       : cell.stone == W ? (dead ? 'o' : 'O')
                                         : '.';
            picture += x < board.Columns() ? " " : "\n";
        }
    }
    return picture;
}

// Black's wall on column 4, white's on column 6, dame on column 5, and one white stone inside
// black's area.
const char* const kSplitBoard =
    ". . . X . O . . .\n"
    ". . . X . O . . .\n"
    ". . . X . O . . .\n"
    ". . . X . O . . .\n"
    ". O . X . O . . .\n"
    ". . . X . O . . .\n"
    ". . . X . O . . .\n"
    ". . . X . O . . .\n"
    ". . . X . O . . .\n";

// A verdict that an earlier count got wrong, shown as diagrams: the position and the stones the
// count should leave dead ("x", "o").
struct VerdictCase {
    const char* name;
    const char* position;
    const char* verdict;
};

void ExpectVerdicts(const std::vector<VerdictCase>& cases)
{
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        TerritoryBoard board;
        Load(board, c.position);
        board.Count();
        EXPECT_EQ(c.verdict, Verdict(board));
        ExpectCountsAddUp(board);
    }
}

}  // namespace

TEST(TerritoryBoard, EmptyBoardIsNobodysTerritory)
{
    TerritoryBoard board;
    board.Count();
    EXPECT_EQ(1, board.Components().GetCount());
    EXPECT_EQ(0, board.Cell(10, 10).blackInfluence + board.Cell(10, 10).whiteInfluence);
    EXPECT_EQ(0, board.CountExcluded().black + board.CountExcluded().white);
    // Neither side reaches any point: the tie of two zero sums gives the board to nobody.
    EXPECT_EQ(0, board.CountOwned(B));
    EXPECT_EQ(0, board.CountOwned(W));
    EXPECT_EQ(361, board.CountNeutral());
    ExpectCountsAddUp(board);
}

TEST(TerritoryBoard, InfluenceFallsWithDistanceAndStopsBehindAStone)
{
    TerritoryBoard board;
    board.SetPoint(10, 10, B, false);
    board.SetPoint(10, 11, W, false);
    board.Recount();
    struct Case {
        int x, y, black, white;
    } cases[] = {
        {11, 10, 3, 0},  // next to the black stone
        {13, 10, 1, 0},  // two empty points between
        {14, 10, 0, 0},  // four points away
        {10, 9, 3, 0},   // the white stone behind the black one is shielded
        {10, 12, 0, 3},  // and the black one behind the white one
        {10, 10, 0, 3},  // a stone's own cell is reached by its neighbours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(c.black, board.Cell(c.x, c.y).blackInfluence);
        EXPECT_EQ(c.white, board.Cell(c.x, c.y).whiteInfluence);
    }
}

TEST(TerritoryBoard, CountFindsTheDeadStoneAndAssignsTheAreas)
{
    TerritoryBoard board;
    Load(board, kSplitBoard);
    board.Count();
    EXPECT_NE(0, board.Cell(2, 5).deadMark);
    EXPECT_EQ(0, board.Cell(4, 5).deadMark);
    EXPECT_EQ(0, board.Cell(6, 5).deadMark);
    EXPECT_EQ(1, board.CountMarked(W));
    EXPECT_EQ(0, board.CountMarked(B));
    EXPECT_EQ(27, board.CountOwned(B)) << "columns 1-3, the dead stone's point included";
    EXPECT_EQ(B, board.Cell(2, 5).owner);
    EXPECT_EQ(27, board.CountOwned(W));
    EXPECT_EQ(9, board.CountNeutral());
    EXPECT_EQ((ColourCounts{9, 9}), board.CountByColour());
    ExpectCountsAddUp(board);
}

TEST(TerritoryBoard, RecountTakesOnlyTheMarksAsLoaded)
{
    TerritoryBoard board;
    Load(board, kSplitBoard);
    board.Recount();
    EXPECT_EQ(0, board.CountMarked(B) + board.CountMarked(W));
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            EXPECT_EQ(0, board.Cell(x, y).deadMark);
        }
    }
    // The living white stone makes black's area a shared one.
    EXPECT_EQ(0, board.CountOwned(B));
    ExpectCountsAddUp(board);

    std::string marked = kSplitBoard;
    marked[4 * 18 + 2] = 'o';
    Load(board, marked);
    board.Recount();
    EXPECT_EQ(1, board.CountMarked(W));
    EXPECT_EQ(27, board.CountOwned(B));
    ExpectCountsAddUp(board);
}

TEST(TerritoryBoard, RecountWithoutMarksLeavesEveryStoneAlive)
{
    // The lone black stone in atari would be dead for Count.
    const char* picture =
        ". X O . .\n"
        ". O . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n";
    TerritoryBoard board;
    Load(board, picture);
    board.Recount();
    EXPECT_EQ(0, board.CountMarked(B) + board.CountMarked(W));
    Load(board, picture);
    board.Count();
    EXPECT_EQ(1, board.CountMarked(B));
    EXPECT_EQ(0, board.CountMarked(W));
}

TEST(TerritoryBoard, LoneStoneInAtariIsDead)
{
    TerritoryBoard board;
    Load(board,
         ". X O . . . . . .\n"
         ". O . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n");
    board.Count();
    EXPECT_NE(0, board.Cell(2, 1).deadMark);
    EXPECT_EQ(1, board.CountMarked(B));
    EXPECT_EQ(0, board.CountMarked(W));
    EXPECT_EQ(81 - 2, board.CountOwned(W));
    ExpectCountsAddUp(board);
}

TEST(TerritoryBoard, TwoSolidEyesLiveWithFewLiberties)
{
    TerritoryBoard board;
    Load(board,
         "X X X X X X O . .\n"
         "X . X . X X O . .\n"
         "X X X X X X O . .\n"
         "O O O O O O O . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n");
    board.Count();
    EXPECT_EQ(0, board.CountMarked(B));
    EXPECT_EQ(0, board.CountMarked(W));
    const TerritoryUnit& black = board.Units()[board.Cell(1, 1).unit];
    EXPECT_EQ(B, black.colour);
    EXPECT_EQ(2, black.eyeRegions);
    EXPECT_EQ(2, black.liberties);
    EXPECT_NE(0, black.alive);
    EXPECT_EQ(2, board.CountOwned(B));
    EXPECT_EQ(53, board.CountOwned(W));
    ExpectCountsAddUp(board);
}

TEST(TerritoryBoard, GroupInsideALivingAreaIsDead)
{
    TerritoryBoard board;
    Load(board,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X X . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         "O O O O O O O O O\n"
         "X X X X X X X X X\n"
         ". . . X . . . X .\n"
         ". . . X . . . X .\n");
    board.Count();
    EXPECT_NE(0, board.Cell(3, 3).deadMark);
    EXPECT_NE(0, board.Cell(4, 3).deadMark);
    EXPECT_EQ(0, board.CountMarked(W));
    EXPECT_EQ(2, board.CountMarked(B)) << "only the two inside stones";
    EXPECT_EQ(45, board.CountOwned(W)) << "rows 1-5, the dead stones' points included";
    ExpectCountsAddUp(board);
}

TEST(TerritoryBoard, LoadsThePositionCutTo19Lines)
{
    Position position;
    position.size = BoardSize{21, 21};
    position.points.CellOf(1, 19, 19).info.stone = B;
    position.points.CellOf(1, 3, 3).info.stone = W;
    position.points.CellOf(1, 3, 3).flags.dead = 1;
    TerritoryBoard board;
    board.Init();
    board.LoadPosition(position);
    EXPECT_EQ(19, board.Columns());
    EXPECT_EQ(19, board.Rows());
    EXPECT_EQ(B, board.Cell(19, 19).stone);
    EXPECT_EQ(StoneColor::kOffBoard, board.Cell(20, 20).stone);
    EXPECT_EQ(1, board.CountMarked(W));
    board.Recount();
    EXPECT_EQ(361 - 1, board.CountOwned(B)) << "only black lives; the dead point is black's";
}

TEST(TerritoryBoard, ClearReleasesEverythingAndInitRestores)
{
    TerritoryBoard board;
    Load(board, kSplitBoard);
    board.Count();
    board.Clear();
    EXPECT_EQ(0, board.Components().GetCount());
    EXPECT_EQ(0, board.Units().GetCount());
    EXPECT_EQ(StoneColor::kOffBoard, board.Cell(1, 1).stone);
    board.Count();  // harmless on a released board
    board.Init();
    EXPECT_EQ(0, board.Cell(1, 1).stone);
}

TEST(TerritoryBoard, PointWhoseDiagonalIsHeldByTheWeakerSideIsNoTerritory)
{
    TerritoryBoard board;
    Load(board,
         ". X . . .\n"
         "X O . . .\n"
         ". . . . .\n"
         ". . . . .\n"
         ". . . . .\n");
    board.Recount();
    const TerritoryCell& corner = board.Cell(1, 1);
    EXPECT_EQ(6, corner.blackInfluence);
    EXPECT_EQ(0, corner.whiteInfluence);
    EXPECT_NE(0, corner.excluded);
    EXPECT_EQ(0, corner.owner);
    EXPECT_GE(board.CountExcluded().black, 1);
    ExpectCountsAddUp(board);
}

TEST(TerritoryBoard, UnitWhoseOnlyNeighbourIsALivingEnemyIsDead)
{
    // The white chain lives by its wide area on the right and below; the black stone's only
    // neighbouring unit is that chain.
    TerritoryBoard board;
    Load(board,
         ". . . . O . . . .\n"
         ". X . . O . . . .\n"
         ". . . . O . . . .\n"
         "O O O O O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n");
    board.Count();
    EXPECT_NE(0, board.Cell(2, 2).deadMark);
    EXPECT_EQ(1, board.CountMarked(B));
    EXPECT_EQ(0, board.CountMarked(W));
    EXPECT_EQ(81 - 8, board.CountOwned(W));
    ExpectCountsAddUp(board);
}

// "dead" crosses every shared empty region, so one dead unit used to take every unit of its
// colour with it, a group alive by its own two eyes included.
TEST(TerritoryBoard, DeathDoesNotSpreadIntoAGroupWithEyesOfItsOwn)
{
    ExpectVerdicts({
        {"the seed reaches the living group through a stone in the wall",
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . X . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . X X X X\n"
         "X O . O . X . X .\n",
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . x . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . . . . .\n"
         ". . . O . X X X X\n"
         "x O . O . X . X .\n"},
    });
}

// A resigned game: nobody's groups are closed off, one empty region touches them all, and one
// stone in atari used to make every stone of its colour dead. A colour is wholly dead only
// where the stones are captured or weak next to a living enemy.
TEST(TerritoryBoard, OneStoneInAtariDoesNotKillAWholeColour)
{
    ExpectVerdicts({
        {"open board",
         ". . . . . . . . .\n"
         ". . X . . . O . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X . . . O . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X . . . O . .\n"
         ". . . . . . . O X\n",
         ". . . . . . . . .\n"
         ". . X . . . O . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X . . . O . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X . . . O . .\n"
         ". . . . . . . O x\n"},
        {"a colour that is dead stays dead",
         ". . . . . . . . .\n"
         ". X . . . . . . .\n"
         ". . . . . . . . .\n"
         "X O . . . . . . .\n"
         "O O O O O O O O O\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         ". . . . . . . . .\n"
         ". x . . . . . . .\n"
         ". . . . . . . . .\n"
         "x O . . . . . . .\n"
         "O O O O O O O O O\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"},
    });
}

// A finished game: the stones left in the other side's area die together, the one in atari
// first and the chain beside it with it, while the walls and the dame stay as they are.
TEST(TerritoryBoard, DeadStonesInTheOtherSidesAreaDieTogether)
{
    TerritoryBoard board;
    Load(board,
         ". . . X . O . . .\n"
         ". . . X . O . X .\n"
         ". . . X . O . X .\n"
         ". . . X . O . . .\n"
         ". . . X . O . . .\n"
         ". . . X . O . . O\n"
         ". . . X . O . . X\n"
         ". . . X . O . . O\n"
         ". . . X . O . . .\n");
    board.Count();
    EXPECT_EQ(
        ". . . X . O . . .\n"
        ". . . X . O . x .\n"
        ". . . X . O . x .\n"
        ". . . X . O . . .\n"
        ". . . X . O . . .\n"
        ". . . X . O . . O\n"
        ". . . X . O . . x\n"
        ". . . X . O . . O\n"
        ". . . X . O . . .\n",
        Verdict(board));
    EXPECT_EQ(27, board.CountOwned(B));
    EXPECT_EQ(27 - 2, board.CountOwned(W)) << "columns 7-9 less the two white stones";
    EXPECT_EQ(9, board.CountNeutral());
    ExpectCountsAddUp(board);
}
