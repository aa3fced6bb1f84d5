/*
 * Checks RulesBoard, which decides whether a move is legal and carries out captures on an
 * IntBoard. Positions are drawn as text, one line per row, with X for black, O for white and a dot
 * for an empty point, and results are drawn back for comparison. The board keeps the last move and
 * a ko flag, but Play does not set them in these tests: the caller does so after each move,
 * because ko and the order of special moves are judged from them.
 */
#include <gtest/gtest.h>

#include "BoardDiagram.h"
#include "model/rules/RulesBoard.h"
#include "model/rules/StoneColor.h"

namespace {

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

RulesBoard FromPicture(const std::string& picture)
{
    RulesBoard rules;
    int lines = 0;
    rules.board = boarddiagram::Parse(picture, &lines);
    // The number of lines serves as width and height, so a picture has to be square.
    rules.size.x = rules.size.y = lines;
    return rules;
}

// Plays a legal move the way a position does: captures, then the last move and the ko flag.
int PlayChecked(RulesBoard& rules, const Move& move, int colour)
{
    // Legality has to be asked before anything is updated, since the answer depends on the last
    // move and ko flag left by the previous move.
    EXPECT_TRUE(rules.IsLegal(move, colour)) << move.x << "," << move.y;
    const int captured = rules.Play(move, colour);
    rules.lastMove = move;
    // One captured stone is the condition for a possible ko. Two or more clear the flag, as does a
    // move that takes nothing.
    rules.koFlag = captured == 1;
    return captured;
}

}  // namespace

TEST(RulesBoard, PlaysLegalMovesWithTheirCaptures)
{
    // Coordinates are column, then row from the top. In the first case black at (3, 2) fills the
    // last liberty of the white stone at (2, 2), whose other neighbours are already black.
    struct Case {
        const char* name;
        const char* before;
        int colour;
        Move move;
        int captured;
        const char* after;
    } cases[] = {
        {"capture of one",
         ". X . . .\n"
         "X O . . .\n"
         ". X . . .\n"
         ". . . . .\n"
         ". . . . .\n",
         B, Move::At(3, 2), 1,
         ". X . . .\n"
         "X . X . .\n"
         ". X . . .\n"
         ". . . . .\n"
         ". . . . .\n"},
        {"capture of many",
         "O O X . .\n"
         "O . X . .\n"
         "X X . . .\n"
         ". . . . .\n"
         ". . . . .\n",
         B, Move::At(2, 2), 3,
         ". . X . .\n"
         ". X X . .\n"
         "X X . . .\n"
         ". . . . .\n"
         ". . . . .\n"},
        {"group of three taken by its last liberty",
         ". O O O .\n"
         "O X X X O\n"
         ". O O . .\n"
         ". . . . .\n"
         ". . . . .\n",
         W, Move::At(4, 3), 3,
         ". O O O .\n"
         "O . . . O\n"
         ". O O O .\n"
         ". . . . .\n"
         ". . . . .\n"},
        {"two separate stones at once",
         ". X . . .\n"
         "X O X . .\n"
         ". . . . .\n"
         "X O X . .\n"
         ". X . . .\n",
         B, Move::At(2, 3), 2,
         ". X . . .\n"
         "X . X . .\n"
         ". X . . .\n"
         "X . X . .\n"
         ". X . . .\n"},
        {"filling the last liberty is allowed when it captures",
         ". O X . .\n"
         "O X . . .\n"
         "X . . . .\n"
         ". . . . .\n"
         ". . . . .\n",
         B, Move::At(1, 1), 2,
         "X . X . .\n"
         ". X . . .\n"
         "X . . . .\n"
         ". . . . .\n"
         ". . . . .\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesBoard rules = FromPicture(c.before);
        ASSERT_TRUE(rules.IsLegal(c.move, c.colour));
        EXPECT_EQ(c.captured, rules.Play(c.move, c.colour));
        // The pictures above are 5 x 5, and the drawing size has to match them for the texts to
        // compare equal.
        EXPECT_EQ(c.after, boarddiagram::Render(rules.board, 5));
    }
}

TEST(RulesBoard, RefusesOccupiedPointsAndSuicide)
{
    // In the group case black at (1, 2) would join (1, 1) and (2, 1), and the three stones would
    // find white at (3, 1), (2, 2) and (1, 3). In the edge case the storage goes on to (6, 1), but
    // that point lies outside the 5 x 5 board and must not count as a liberty.
    struct Case {
        const char* name;
        const char* picture;
        int colour;
        Move move;
    } cases[] = {
        {"occupied", ". X .\n. . .\n. . .\n", W, Move::At(2, 1)},
        {"suicide of one stone", ". O .\nO . .\n. . .\n", B, Move::At(1, 1)},
        {"suicide of a group",
         "X X O . .\n"
         ". O . . .\n"
         "O . . . .\n"
         ". . . . .\n"
         ". . . . .\n",
         B, Move::At(1, 2)},
        {"suicide at the edge of a small board",
         ". . . O .\n"
         ". . . . O\n"
         ". . . . .\n"
         ". . . . .\n"
         ". . . . .\n",
         B, Move::At(5, 1)},
        {"beyond the board size", ". . .\n. . .\n. . .\n", B, Move::At(4, 1)},
        {"no move", ". . .\n. . .\n. . .\n", B, Move{Move::kNone, 1, 1}},
        {"off the storage", ". . .\n. . .\n. . .\n", B, Move{Move::kPoint, 20, 1}},
        {"a colour that is no stone", ". . .\n. . .\n. . .\n", 0, Move::At(2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesBoard rules = FromPicture(c.picture);
        const IntBoard before = rules.board;
        EXPECT_FALSE(rules.IsLegal(c.move, c.colour));
        EXPECT_EQ(before, rules.board) << "a question must leave the board as it was";
    }
}

TEST(RulesBoard, NeverPlaysBeyondASmallBoard)
{
    RulesBoard rules = FromPicture(". . .\n. . .\n. . .\n");
    const IntBoard before = rules.board;
    // Play returns 0 both for a move without captures and for one it does not carry out, so the
    // board has to be compared to tell that nothing happened.
    EXPECT_EQ(0, rules.Play(Move::At(4, 2), B));
    EXPECT_EQ(0, rules.Play(Move{Move::kPoint, 20, 20}, B));
    EXPECT_EQ(before, rules.board);

    // Even a board size beyond the storage never reaches the off-board cell.
    rules.size.x = rules.size.y = 25;
    EXPECT_FALSE(rules.IsLegal(Move{Move::kPoint, 20, 1}, B));
    EXPECT_EQ(0, rules.Play(Move{Move::kPoint, 20, 1}, B));
    EXPECT_EQ(StoneColor::kOffBoard, rules.board[IntBoard::kOffBoard]);
}

TEST(RulesBoard, RefusesImmediateKoRecaptureUntilAnExchangeElsewhere)
{
    RulesBoard rules = FromPicture(
        ". X O . .\n"
        "X O . O .\n"
        ". X O . .\n"
        ". . . . .\n"
        ". . . . .\n");
    // Black at (3, 2) takes the white stone at (2, 2) and stands there with (2, 2) as its single
    // liberty, so white could take straight back.
    EXPECT_EQ(1, PlayChecked(rules, Move::At(3, 2), B));
    EXPECT_FALSE(rules.IsLegal(Move::At(2, 2), W)) << "the immediate recapture";

    // White's move takes nothing and clears the ko flag, and black's reply brings the turn back to
    // white.
    PlayChecked(rules, Move::At(5, 5), W);
    PlayChecked(rules, Move::At(1, 5), B);
    EXPECT_TRUE(rules.IsLegal(Move::At(2, 2), W)) << "after an exchange elsewhere";
    // White's retake is a ko capture in its turn, so the restriction now applies to black at (3,
    // 2).
    EXPECT_EQ(1, PlayChecked(rules, Move::At(2, 2), W));
    EXPECT_FALSE(rules.IsLegal(Move::At(3, 2), B));
}

TEST(RulesBoard, KoRecaptureThatAlsoTakesAnotherGroupIsLegal)
{
    // Black has just taken a ko at (3, 3) with the stone at (4, 3). White's retake there
    // also takes the black stone at (3, 2) when that stone has no other liberty.
    const char* withOtherCapture =
        ". . O . . . .\n"
        ". O X O . . .\n"
        ". X . X O . .\n"
        ". . X O . . .\n"
        ". . . . . . .\n"
        ". . . . . . .\n"
        ". . . . . . .\n";
    // The white stone at (2, 2) is left out here, which gives black's stone at (3, 2) a liberty.
    // White's move at (3, 3) would then take just the stone at (4, 3).
    const char* koOnly =
        ". . O . . . .\n"
        ". . X O . . .\n"
        ". X . X O . .\n"
        ". . X O . . .\n"
        ". . . . . . .\n"
        ". . . . . . .\n"
        ". . . . . . .\n";
    struct Case {
        const char* name;
        const char* picture;
        bool legal;
        int captured;
    } cases[] = {{"also captures", withOtherCapture, true, 2}, {"ko only", koOnly, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesBoard rules = FromPicture(c.picture);
        // A picture carries stones and no history, so black's last move and the ko flag are set by
        // hand.
        rules.lastMove = Move::At(4, 3);
        rules.koFlag = true;
        // The ko rule forbids retaking the single stone just played. In the first case the move
        // takes two stones, so the earlier position cannot come back and the move is legal.
        EXPECT_EQ(c.legal, rules.IsLegal(Move::At(3, 3), W));
        if (c.legal) {
            EXPECT_EQ(c.captured, rules.Play(Move::At(3, 3), W));
        }
    }
}

TEST(RulesBoard, SpecialMovesFollowTheirOrder)
{
    // An unset last move stands for the start of a game, where a pass and kSpecial3 are already
    // allowed.
    const Move none{};
    const Move pass{Move::kPass, 0, 0};
    const Move three{Move::kSpecial3, 1, 0};
    const Move four{Move::kSpecial4, 2, 0};
    const Move point = Move::At(3, 3);
    // In these cases a pass is refused directly after a pass, kSpecial3 is refused after itself
    // and after kSpecial4, and kSpecial4 is accepted just after kSpecial3.
    struct Case {
        Move last, move;
        bool legal;
    } cases[] = {{none, pass, true},    {point, pass, true},  {pass, pass, false},
                 {three, pass, true},   {none, three, true},  {pass, three, true},
                 {three, three, false}, {four, three, false}, {none, four, false},
                 {pass, four, false},   {point, four, false}, {three, four, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.move.kind << " after " << c.last.kind);
        RulesBoard rules;
        rules.lastMove = c.last;
        EXPECT_EQ(c.legal, rules.IsLegal(c.move, B));
    }
}

TEST(RulesBoard, SpecialMovesStoreTheirColour)
{
    RulesBoard rules;
    // A special move takes no stones, hence the 0, but its colour is kept in the cell of its
    // index: 363 for kSpecial3 and 362 for the pass.
    EXPECT_EQ(0, rules.Play(Move{Move::kSpecial3, 1, 0}, W));
    EXPECT_EQ(W, rules.board[363]);
    EXPECT_EQ(0, rules.Play(Move{Move::kPass, 0, 0}, B));
    EXPECT_EQ(B, rules.board[362]);
}

TEST(RulesBoard, GroupOperationsLeaveNoMarks)
{
    RulesBoard rules = FromPicture(
        "X X . O .\n"
        "X . O O .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n");
    // The black group is (1, 1), (2, 1) and (1, 2). The white one, removed below, is (4, 1), (4,
    // 2) and (3, 2).
    EXPECT_EQ(3, rules.GroupSize(Move::At(1, 1)));
    EXPECT_TRUE(rules.HasLiberty(Move::At(4, 2)));
    // A pass has no group that could run out of liberties, so the answer is true.
    EXPECT_TRUE(rules.HasLiberty(Move{Move::kPass, 0, 0}));
    EXPECT_EQ(3, rules.RemoveGroup(Move::At(4, 1)));
    // Replacing 3 by itself changes nothing and returns how many cells held that value. A mark
    // left by the group searches would show up here and be taken for a stone colour later.
    EXPECT_EQ(0, rules.board.ReplaceValue(3, 3));
    EXPECT_EQ(
        "X X . . .\n"
        "X . . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n",
        boarddiagram::Render(rules.board, 5));
}

TEST(RulesBoard, NeighboursEndAtTheBoardSize)
{
    RulesBoard rules = FromPicture(". . .\n. . .\n. . .\n");
    // Directions run clockwise from the top: 1 is up, 2 right, 3 down and 4 left.
    EXPECT_EQ(Move::At(2, 1), rules.Neighbour(Move::At(2, 2), 1));
    EXPECT_EQ(Move::At(3, 2), rules.Neighbour(Move::At(2, 2), 2));
    EXPECT_EQ(Move::At(2, 3), rules.Neighbour(Move::At(2, 2), 3));
    EXPECT_EQ(Move::At(1, 2), rules.Neighbour(Move::At(2, 2), 4));
    // Column 4 exists in the storage, but the board is 3 wide, so the neighbour is an unset move.
    // The same holds above row 1.
    EXPECT_EQ(Move::kNone, rules.Neighbour(Move::At(3, 2), 2).kind);
    EXPECT_EQ(Move::kNone, rules.Neighbour(Move::At(2, 1), 1).kind);
}
