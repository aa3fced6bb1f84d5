/*
 * Checks how a result is carried up the move tree of a record and how the move evaluations must
 * agree with it. The tests build a record from a kind, main-line text and nodes given as parent,
 * move, move evaluation and position evaluation, then ask about a key and the side to move. Key 0
 * is the start, main-line positions have the keys up to 1000, and nodes count from 1001 in list
 * order, so variations[n] has key 1000 + n. An evaluation of 0 stands for none. The last tests use
 * very long chains, broken parent links and random edits, where coming to an end is part of what
 * is expected.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "model/record/GameRecord.h"

using namespace recordbuilder;

namespace {

// Kind 9, black to move at the start. Black's move A (1001, 最善手) leads to a position where
// white chooses between A1 (1003, 黒良し) and A2 (1004, 互角); black's move B (1002, 疑問手)
// ends at 白良し. White picks 互角 after A, so A is worth 互角 and black's best is 互角.
GameRecord GameTree()
{
    return MakeRecord(9, "",
                      {{0, "33", 1}, {0, "44", 4, 4}, {1001, "55", 3, 2}, {1001, "66", 1, 3}});
}

}  // namespace

TEST(BestResult, GameRecordKindTakesTheSideToMovesBestChild)
{
    GameRecord record = MakeRecord(9, "", {{0, "33", 1, 2}, {0, "44", 1, 4}});
    // For kind 9 the lower code is better for black: of 2 and 4, black to move takes 2 and white
    // takes 4.
    EXPECT_EQ(2, record.BestResult(0, true));
    EXPECT_EQ(4, record.BestResult(0, false));
}

TEST(BestResult, WhiteLifeAndDeathKindFavoursTheHigherCodeForBlack)
{
    GameRecord record = MakeRecord(62, "", {{0, "33", 1, 6210}, {0, "44", 1, 6290}});
    EXPECT_EQ(6290, record.BestResult(0, true));
    EXPECT_EQ(6210, record.BestResult(0, false));
}

TEST(BestResult, CombinesThroughTheWholeTree)
{
    GameRecord record = GameTree();
    EXPECT_EQ(3, record.BestResult(1001, false));
    EXPECT_EQ(3, record.BestResult(0, true));
    EXPECT_EQ(4, record.BestResult(1002, false));
}

TEST(BestResult, MainLineWithoutVariationsGivesTheLastPositionsEvaluation)
{
    GameRecord record = MakeRecord(9, "g444gg");
    // No position carries an evaluation yet, so the walk to position 3 finds nothing but 0.
    EXPECT_EQ(0, record.BestResult(0, true));
    Annotate(record, 3, 0, 5);
    EXPECT_EQ(5, record.BestResult(0, true));
    EXPECT_EQ(5, record.BestResult(2, false));
}

TEST(BestResult, AnyFinalPositionWithoutEvaluationMakesItUnknown)
{
    GameRecord record = MakeRecord(9, "", {{0, "33", 1, 2}, {0, "44", 1, 0}});
    EXPECT_EQ(0, record.BestResult(0, true));
    GameRecord deep = GameTree();
    // White would not choose node 1003, since 2 is worse for white than 3. Its missing evaluation
    // still makes 1001 unknown, and through it the start, while 1002 lies outside that branch.
    deep.variations[3].positionEvaluation = 0;
    EXPECT_EQ(0, deep.BestResult(0, true));
    EXPECT_EQ(4, deep.BestResult(1002, false));
}

TEST(BestResult, KindsWithoutARuleRestartAfterEveryOtherChild)
{
    GameRecord record = MakeRecord(31, "", {{0, "33", 1, 4001}, {0, "44", 1, 4002}});
    // The running result is 4001 after the first child and falls to 0 at the second, as there is
    // no rule to compare them. A third child starts it afresh, which gives 4003.
    EXPECT_EQ(0, record.BestResult(0, true));
    record.variations.Add(MakeNode({0, "55", 1, 4003}));
    EXPECT_EQ(4003, record.BestResult(0, true));
}

TEST(BestResult, NodesBeforeTheirParentsAreFollowed)
{
    GameRecord record = MakeRecord(9, "", {{1003, "33", 1, 2}, {0, "44", 1}, {1002, "55", 1}});
    // The links run 0, 1002, 1003, 1001, so the evaluation 2 is held by the node that stands first
    // in the list but is reached last.
    EXPECT_EQ(2, record.BestResult(0, true));
    EXPECT_TRUE(record.CheckCandidates(0, true));
    EXPECT_EQ(-1, record.FindEvaluationError(0, true));
}

TEST(CheckCandidates, MoveEvaluationsMustAgreeWithTheResults)
{
    struct Case {
        const char* name;
        // hA and hB go in as move evaluations, HA and HB as position evaluations. With black to
        // move the lower H is better, so 1, 4, 4, 2 fails: the best move ends at 4 and the
        // doubtful one at 2.
        int hA, HA, hB, HB;
        bool expected;
    };
    // Equal results pass for 1 against 3 but not for 1 against 4, so a doubtful move must end
    // strictly worse than the best one. A 0 in either field of a candidate fails the check.
    const Case cases[] = {
        {"best move worse than a doubtful move", 1, 4, 4, 2, false},
        {"same result, best and doubtful", 1, 2, 4, 2, false},
        {"same result, best and normal", 1, 2, 3, 2, true},
        {"best move better than a doubtful move", 1, 2, 4, 4, true},
        {"candidate without move evaluation", 1, 2, 0, 4, false},
        {"final position without evaluation", 1, 2, 4, 0, false},
        {"good move worse than a normal move", 2, 3, 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record = MakeRecord(9, "", {{0, "33", c.hA, c.HA}, {0, "44", c.hB, c.HB}});
        EXPECT_EQ(c.expected, record.CheckCandidates(0, true));
    }
}

TEST(CheckCandidates, FinalPositionsAndMainLineChildrenPass)
{
    GameRecord record = MakeRecord(9, "g444gg", {{1, "33", 1, 2}});
    Annotate(record, 3, 0, 2);
    EXPECT_TRUE(record.CheckCandidates(3, true));
    // The next main-line move has no annotation: it counts as 普通 (3), worth 黒良し here.
    EXPECT_TRUE(record.CheckCandidates(1, false));
    // An annotation without a move evaluation is a candidate without one.
    Annotate(record, 2, 0, 0);
    EXPECT_FALSE(record.CheckCandidates(1, false));
}

TEST(FindEvaluationError, SearchesDepthFirstInChildOrder)
{
    GameRecord record = GameTree();
    EXPECT_TRUE(record.CheckCandidates(0, true));
    EXPECT_TRUE(record.CheckCandidates(1001, false));
    EXPECT_EQ(-1, record.FindEvaluationError(0, true));

    // Marking white's worse answer 最善手 too puts the error below black's first move.
    record.variations[3].moveEvaluation = 1;
    EXPECT_FALSE(record.CheckCandidates(1001, false));
    // The start still passes because results come from position evaluations, which this change
    // leaves alone.
    EXPECT_TRUE(record.CheckCandidates(0, true));
    EXPECT_EQ(1001, record.FindEvaluationError(0, true));

    // An error at the start is found first: black's 最善手 B is worse than A.
    record.variations[2].moveEvaluation = 1;
    EXPECT_EQ(0, record.FindEvaluationError(0, true));
}

TEST(BestResult, DeepChainsNeedNoDeepCalls)
{
    GameRecord record = MakeRecord(9, MainLineOf(1000));
    Annotate(record, 1000, 3, 3);
    for (int i = 0; i < 20000; ++i) {
        // The first node hangs from position 10 and each later one from the node before it: i = 1
        // gives key 1002 with parent 1001. One nested call per node could exhaust the call stack
        // at this depth.
        record.variations.Add(MakeNode({i == 0 ? 10 : 1000 + i, "33", 1}));
    }
    record.variations[20000].positionEvaluation = 3;
    EXPECT_EQ(3, record.BestResult(0, true));
    // The node chain, marked 1, and main-line move 11, taken as 3, both end at 3, and that pair is
    // allowed.
    EXPECT_TRUE(record.CheckCandidates(10, true));
    EXPECT_EQ(-1, record.FindEvaluationError(0, true));
    record.variations[20000].positionEvaluation = 0;
    EXPECT_EQ(0, record.BestResult(0, true));
    // The unknown result reaches the start, whose candidate is then the first error.
    EXPECT_EQ(0, record.FindEvaluationError(0, true));
    EXPECT_EQ(1001, record.FindEvaluationError(1001, false));
}

TEST(BestResult, DamagedParentLinksEndTheWalks)
{
    // 1001 is its own parent; 1002 and 1003 are each other's parent; 1004 is sound.
    GameRecord record = MakeRecord(
        9, "g4", {{1001, "33", 1, 2}, {1003, "44", 1, 2}, {1002, "55", 1, 2}, {0, "66", 1, 2}});
    Annotate(record, 1, 3, 2);
    // Only move 1 and node 1004 can be reached from the start, and both are worth 2, so the cycles
    // do not disturb the result.
    EXPECT_EQ(2, record.BestResult(0, true));
    EXPECT_EQ(-1, record.FindEvaluationError(0, true));
    for (int key : {1001, 1002, 1003}) {
        SCOPED_TRACE(key);
        // A cycle leads to no final position, so its result is unknown and the node asked about is
        // itself the first error.
        EXPECT_EQ(0, record.BestResult(key, true));
        EXPECT_FALSE(record.CheckCandidates(key, true));
        EXPECT_EQ(key, record.FindEvaluationError(key, false));
    }
    EXPECT_EQ(0, record.BranchRootMove(1002));
    EXPECT_EQ(0, record.NodeMoveList(1001).Count());
    record.DeleteNode(1002);
    // 1002 goes and takes its child 1003 with it, although the two point at each other; 1001 and
    // 1004 stay.
    EXPECT_EQ(2, record.variations.GetCount());
}

TEST(GameRecordRobustness, RandomDamagedTreesNeverHangOrBreakTheText)
{
    // A fixed seed lets a failing round be repeated. It must not be 0, since xorshift would then
    // yield nothing but zeros.
    uint32_t state = 2463534242u;
    auto below = [&state](int n) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % static_cast<uint32_t>(n));
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const int kinds[] = {9, 62, 6, 31};
        GameRecord record = MakeRecord(kinds[below(4)], MainLineOf(below(30)));
        const int count = 1 + below(40);
        for (int i = 0; i < count; ++i) {
            // Parents anywhere: main-line keys past the end, nodes that do not exist, cycles.
            int parent = below(3) == 0 ? below(35) : 1001 + below(count + 3);
            record.variations.Add(MakeNode({parent, "33", below(6), below(3) * 2}));
        }
        Annotate(record, below(30), below(4), below(5));
        AddDiagram(record, 1001 + below(count + 2));
        for (int key : {0, 1001 + below(count), 1001 + below(count + 5), below(35)}) {
            // The result is not compared with anything; the call only has to return.
            record.BestResult(key, below(2) == 0);
            record.CheckCandidates(key, true);
            int error = record.FindEvaluationError(key, false);
            EXPECT_GE(error, -1);
            record.variations.PreviousBranch(key);
            record.variations.NextBranch(key, record.MainLineCount());
            record.NodeMoveList(key);
            record.BranchRootMove(key);
            GameRecord cut;
            cut.CutFrom(record, key);
        }
        // The edits run one after another on the same damaged record, so a later one may meet keys
        // that are gone or a reversed range.
        record.InsertMove(1001 + below(count), Move::FromText("44"));
        record.DeleteRange(1001 + below(count), 1001 + below(count + 3));
        record.DeleteRange(below(10), below(30));
        record.MainLineToVariation(1 + below(10), 3);
        std::string line = record.Save();
        GameRecord loaded;
        loaded.Load(line);
        EXPECT_EQ(line, loaded.Save());
    }
}
