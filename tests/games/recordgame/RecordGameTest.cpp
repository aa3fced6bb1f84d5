#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/recordgame/RecordGame.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"

namespace {

constexpr int kPassNode = 8;

VariationNode Node(int key, Move move, int moveEvaluation, int positionEvaluation = 0,
                   const std::string& comment = "")
{
    VariationNode node;
    node.key = key;
    node.move = move;
    node.moveEvaluation = moveEvaluation;
    node.positionEvaluation = positionEvaluation;
    node.comment = comment;
    return node;
}

// Main line: 4-4, 16-16, 16-4, 4-16, 10-10, a pass, 3-3. Main-line annotations at 2 (move
// evaluation 1, a note) and 3 (move evaluation 9, outside 0..5). Variations from move 2: node 1
// (17-3, then node 3 17-4, which branches into nodes 4 and 5) and node 2 (3-17, evaluation 7).
// Node 6 is its own parent; node 7 starts from move 4 on the main line's own next point; node 8
// is a pass that is its own parent.
GameRecord FixtureRecord()
{
    GameRecord record;
    for (Move m : {Move::At(4, 4), Move::At(16, 16), Move::At(16, 4), Move::At(4, 16),
                   Move::At(10, 10), Move{Move::kPass, 0, 0}, Move::At(3, 3)}) {
        record.mainLine.AppendMove(m);
    }
    record.annotations.Add(Node(2, Move{}, 1, 7, "hoshi"));
    record.annotations.Add(Node(3, Move{}, 9));
    record.variations.Add(Node(2, Move::At(17, 3), 2, 4, "var-a"));
    record.variations.Add(Node(2, Move::At(3, 17), 7));
    record.variations.Add(Node(1001, Move::At(17, 4), 0));
    record.variations.Add(Node(1003, Move::At(15, 3), 5));
    record.variations.Add(Node(1003, Move::At(16, 3), 1));
    record.variations.Add(Node(1006, Move::At(1, 1), 1));
    record.variations.Add(Node(4, Move::At(10, 10), 1));
    record.variations.Add(Node(1008, Move{Move::kPass, 0, 0}, 1));
    return record;
}

std::string SoundFolder()
{
    return std::string(KIYO_TEST_DATA) + "/../../resources/wav/";
}

class RecordGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        record = FixtureRecord();
        game.record = &record;
        game.SetSoundFolder(SoundFolder());
        game.LoadRecord();
    }

    // Reaches a position of the record by the engine's own moves.
    void Reach(int key)
    {
        if (key <= 1000) {
            game.GoTo(key);
            return;
        }
        game.GoTo(2);
        ASSERT_TRUE(game.PlayCandidate(Move::At(17, 3), false));
        if (key == 1003) {
            ASSERT_TRUE(game.StepForward(false));
        }
    }

    const PointCell& Cell(int x, int y) const
    {
        return game.controller.position.points.CellAt(Move::At(x, y));
    }

    GameRecord record;
    RecordGame game;
};

struct MarkCase {
    int key;
    Move point;
    int link;
    bool mainLine;
    int evaluation;
};

TEST_F(RecordGameTest, MarksTheCandidatesOfEachPosition)
{
    const Move pass{Move::kPass, 0, 0};
    const MarkCase cases[] = {
        {0, Move::At(4, 4), 1, true, 3},          // no annotation: evaluation 3
        {1, Move::At(16, 16), 2, true, 1},        // annotation of key 2
        {2, Move::At(16, 4), 3, true, 0},         // evaluation 9 is shown as 0
        {2, Move::At(17, 3), 1001, false, 2},     // a variation: its node's evaluation
        {2, Move::At(3, 17), 1002, false, 0},     // evaluation 7 is shown as 0
        {4, Move::At(10, 10), 5, true, 3},        // node 7 on the same point keeps the main line
        {5, pass, 6, true, 3},                    // the main line's pass, as its points
        {1001, Move::At(17, 4), 1003, false, 0},  // inside the variation
        {1003, Move::At(15, 3), 1004, false, 5},
        {1003, Move::At(16, 3), 1005, false, 1},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " point " + c.point.ToChars());
        game.LoadRecord();
        Reach(c.key);
        ASSERT_EQ(game.currentKey, c.key);
        const CellAnnotation& a = game.controller.position.points.CellAt(c.point).annotation;
        EXPECT_TRUE(a.IsCandidate());
        EXPECT_EQ(a.link.target, c.link);
        EXPECT_EQ(a.mainLine, c.mainLine);
        EXPECT_EQ(a.a.code, c.evaluation);
    }
    game.LoadRecord();
    Reach(2);
    EXPECT_EQ(game.controller.position.points.CountCandidates(), 3);
    EXPECT_EQ(game.candidates.GetCount(), 3);
}

TEST_F(RecordGameTest, ShowsTheNoteOfTheMainLineAnnotationOrTheNode)
{
    struct NoteCase {
        int key;
        int evaluation;
        std::string comment;
    } cases[] = {{0, 0, ""}, {1, 0, ""}, {2, 7, "hoshi"}, {1001, 4, "var-a"}, {1003, 0, ""}};
    for (const NoteCase& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        game.LoadRecord();
        Reach(c.key);
        EXPECT_EQ(game.controller.position.note.evaluation, c.evaluation);
        EXPECT_EQ(game.controller.position.note.comment, c.comment);
    }
}

TEST_F(RecordGameTest, SteppingGoesOverTheMainLinesPassAndStopsAtABranchAndOnTheDamagedNodes)
{
    // The main line goes on past its pass (move 6, white's) to its last move.
    EXPECT_EQ(game.MainLineEnd(), 7);
    game.GoTo(5);
    EXPECT_TRUE(game.PassIsNext());
    EXPECT_TRUE(game.NavStates().canGoForward);
    ASSERT_TRUE(game.StepForward(true));
    EXPECT_EQ(game.MoveNumber(), 6);
    EXPECT_EQ(game.currentKey, 6);
    // The pass cell, which the pass box shows, holds the colour that passed.
    const Move pass{Move::kPass, 0, 0};
    EXPECT_EQ(game.controller.position.points.CellAt(pass).info.stone, StoneColor::kWhite);
    EXPECT_TRUE(Cell(3, 3).annotation.IsCandidate());
    game.ToEnd();
    EXPECT_EQ(game.MoveNumber(), 7);
    EXPECT_EQ(game.currentKey, 7);
    EXPECT_FALSE(game.HasNextMove());
    EXPECT_FALSE(game.StepForward(true));
    EXPECT_FALSE(game.NavStates().canGoForward);
    EXPECT_EQ(Cell(3, 3).info.stone, StoneColor::kBlack);
    EXPECT_FALSE(game.controller.position.points.CellAt(pass).HasStone(false));
    game.BackOne();
    EXPECT_EQ(game.controller.position.points.CellAt(pass).info.stone, StoneColor::kWhite);

    // Inside the variation it follows the only continuation up to the branch.
    Reach(1001);
    game.ToEnd();
    EXPECT_EQ(game.currentKey, 1003);
    EXPECT_EQ(game.MoveNumber(), 4);
    EXPECT_FALSE(game.NavStates().canGoForward);
    EXPECT_TRUE(Cell(17, 4).HasStone(false));

    // A node that is its own parent: its move is played once, then its point is taken.
    game.ToStart();
    game.PrepareMove(1006);
    game.ToEnd();
    EXPECT_EQ(game.MoveNumber(), 1);
    EXPECT_EQ(Cell(1, 1).info.stone, StoneColor::kBlack);
    // A pass that is its own parent is never stepped onto.
    game.ToStart();
    game.PrepareMove(1000 + kPassNode);
    game.ToEnd();
    EXPECT_EQ(game.MoveNumber(), 0);
}

TEST_F(RecordGameTest, GoingBackFromAVariationReplaysTheMainLine)
{
    Reach(1003);
    ASSERT_TRUE(Cell(17, 3).HasStone(false));
    game.GoTo(3);
    EXPECT_EQ(game.MoveNumber(), 3);
    EXPECT_EQ(game.currentKey, 3);
    EXPECT_FALSE(Cell(17, 3).HasStone(false));
    EXPECT_FALSE(Cell(17, 4).HasStone(false));
    EXPECT_EQ(Cell(16, 4).info.stone, StoneColor::kBlack);
    EXPECT_TRUE(Cell(4, 16).annotation.IsCandidate());

    // One move back restores the key the earlier position carried.
    Reach(1003);
    game.BackOne();
    EXPECT_EQ(game.currentKey, 1001);
    EXPECT_TRUE(Cell(17, 4).annotation.IsCandidate());
    EXPECT_FALSE(Cell(17, 4).HasStone(false));
}

TEST_F(RecordGameTest, NavigationCodesWithContinuousSteppingOffAndOn)
{
    struct NavCase {
        bool continuous;
        int from;
        int code;
        int to;
        int stoneSounds;
    } cases[] = {
        {false, 4, 1, 0, 0}, {false, 5, 2, 2, 0}, {true, 5, 2, 4, 0},  {false, 4, 3, 3, 0},
        {false, 0, 3, 0, 0}, {false, 2, 4, 2, 0}, {false, 2, 5, 3, 1}, {false, 2, 6, 3, 1},
        {false, 0, 7, 3, 0}, {true, 0, 7, 1, 0},  {false, 1, 7, 4, 0}, {false, 0, 8, 7, 0},
        {true, 0, 8, 7, 0},  {false, 2, 9, 2, 0}, {false, 4, 7, 7, 0},
    };
    game.settings->fastStep = 3;
    for (const NavCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " from " + std::to_string(c.from) +
                     (c.continuous ? " continuous" : ""));
        game.settings->continuousStep = c.continuous ? 1 : 0;
        game.LoadRecord();
        game.GoTo(c.from);
        const int sounds = game.sounds.StonePlays();
        game.Navigate(c.code);
        EXPECT_EQ(game.MoveNumber(), c.to);
        EXPECT_EQ(game.currentKey, c.to);
        EXPECT_EQ(game.sounds.StonePlays() - sounds, c.stoneSounds);
    }
}

TEST_F(RecordGameTest, PlaysOnlyLegalCandidatePoints)
{
    Reach(2);
    EXPECT_FALSE(game.TryPlay(Move::At(10, 10), true));      // not a candidate
    EXPECT_FALSE(game.PlayCandidate(Move::At(4, 4), true));  // a stone
    EXPECT_EQ(game.MoveNumber(), 2);
    EXPECT_EQ(game.sounds.StonePlays(), 0);

    // A free click on a candidate plays it with the stone sound; elsewhere it steps forward.
    game.OnFreeClick(Move::At(3, 17));
    EXPECT_EQ(game.currentKey, 1002);
    EXPECT_EQ(game.sounds.StonePlays(), 1);
    game.ToStart();
    game.OnFreeClick(Move::At(10, 10));
    EXPECT_EQ(game.currentKey, 1);
    EXPECT_EQ(game.sounds.StonePlays(), 2);
}

TEST_F(RecordGameTest, StartsFromTheRecordsSetupStonesAndFirstPlayer)
{
    record.game.rules.boardSize.SetSquare(9);
    record.game.rules.firstPlayer = StoneColor::kWhite;
    record.game.rules.setup.black.AppendMove(Move::At(3, 3));
    record.mainLine = MoveList();
    record.mainLine.AppendMove(Move::At(7, 7));
    record.variations.Clear();
    record.annotations.Clear();
    game.LoadRecord();
    EXPECT_EQ(game.controller.position.size.x, 9);
    EXPECT_EQ(game.ColourToMove(), StoneColor::kWhite);
    EXPECT_EQ(Cell(3, 3).info.stone, StoneColor::kBlack);
    ASSERT_TRUE(game.StepForward(false));
    EXPECT_EQ(Cell(7, 7).info.stone, StoneColor::kWhite);
    game.ToStart();
    EXPECT_EQ(Cell(3, 3).info.stone, StoneColor::kBlack);
    EXPECT_FALSE(Cell(7, 7).HasStone(false));

    // An empty main line offers nothing to find.
    record.mainLine = MoveList();
    game.LoadRecord();
    EXPECT_EQ(game.MainLineEnd(), 0);
    EXPECT_FALSE(game.HasNextMove());
    EXPECT_FALSE(game.NavStates().canGoForward);
}

// The record's moves are facts: the main line is played through its passes, a pass right after
// a pass included, and ends only before a move that is neither a point nor a pass.
TEST_F(RecordGameTest, TheMainLineEndsOnlyBeforeAMoveThatIsNeitherAPointNorAPass)
{
    const Move pass{Move::kPass, 0, 0};
    const Move special{Move::kSpecial3, 0, 0};
    const struct {
        const char* what;
        std::vector<Move> moves;
        int end;
    } cases[] = {
        {"two passes end the game", {Move::At(4, 4), Move::At(16, 16), pass, pass}, 4},
        {"a pass in the middle", {Move::At(4, 4), pass, Move::At(16, 16), Move::At(3, 3)}, 4},
        {"a pass first", {pass, Move::At(16, 16)}, 2},
        {"another special move", {Move::At(4, 4), special, Move::At(16, 16)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record = GameRecord();
        for (const Move& m : c.moves) {
            record.mainLine.AppendMove(m);
        }
        game.LoadRecord();
        EXPECT_EQ(game.MainLineEnd(), c.end);
        game.ToEnd();
        EXPECT_EQ(game.MoveNumber(), c.end);
        EXPECT_FALSE(game.HasNextMove());
        game.ToStart();
        game.GoTo(c.end);
        EXPECT_EQ(game.MoveNumber(), c.end);
    }
}

}  // namespace
