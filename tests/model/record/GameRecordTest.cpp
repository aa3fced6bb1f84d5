/*
 * Checks the lookups and edits of a record whose parts refer to positions by one kind of key: 0
 * for the start, 1 to 1000 for the main line and 1001 upwards for variation nodes in list order.
 * Inserting, deleting, cutting and turning main-line moves into nodes change these numbers, so the
 * tests compare whole lists of node parents, annotation positions and diagram anchors after an
 * edit. Where an edit must do nothing, the saved text before and after is compared. The lists
 * count from 1, so variations[1] is node 1001.
 */
#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "model/record/GameRecord.h"
#include "support/TestSupport.h"

using namespace recordbuilder;

namespace {

// Main line of eight moves; annotations of positions 2, 3 and 6; a variation of two nodes from
// move 3, one of two nodes from move 7 and a single node from move 1; diagrams at 3, 6 and at
// the second node of each two-node variation.
GameRecord EditedRecord()
{
    // The nodes get the keys 1001 to 1005 in this order. 1002 hangs from 1001 and 1004 from 1003,
    // so an edit that removes or moves a root has a subtree to take along.
    GameRecord record =
        MakeRecord(9, MainLineOf(8), {{3, "33"}, {1001, "34"}, {7, "55"}, {1003, "56"}, {1, "77"}});
    Annotate(record, 2, 0, 0, "二");
    Annotate(record, 3, 0, 0, "三");
    Annotate(record, 6, 0, 0, "六");
    AddDiagram(record, 3);
    AddDiagram(record, 6);
    AddDiagram(record, 1002);
    AddDiagram(record, 1004);
    return record;
}

}  // namespace

TEST(GameRecord, ChildrenListNodesFirstButCandidatesMainLineFirst)
{
    GameRecord record = MakeRecord(9, "g444gg", {{1, "33"}, {1001, "55"}, {1, "66"}});
    IntArray keys;
    record.ChildKeys(keys, 1);
    EXPECT_EQ((std::vector<int>{1001, 1003, 2}), Values(keys));
    keys.Clear();
    record.ChildKeys(keys, 3);
    EXPECT_EQ(0, keys.GetCount());
    keys.Clear();
    record.ChildKeys(keys, 0);
    EXPECT_EQ((std::vector<int>{1}), Values(keys));

    CandidateRowList rows;
    record.CandidateMoves(rows, 1);
    ASSERT_EQ(3, rows.GetCount());
    EXPECT_EQ(2, rows[1].key);
    EXPECT_EQ(Move::FromText("44"), rows[1].move);
    EXPECT_EQ(1001, rows[2].key);
    EXPECT_EQ(Move::FromText("33"), rows[2].move);
    EXPECT_EQ(1003, rows[3].key);
}

TEST(GameRecord, NodeForKeyAndBranchRoot)
{
    GameRecord record = MakeRecord(9, "g444gg", {{2, "33"}, {1001, "55"}});
    Annotate(record, 1, 2, 0, "一");
    // A main-line position without an annotation gives null, whereas a missing node gives a
    // default node with key 0, so the two cases need different tests.
    EXPECT_EQ(nullptr, record.NodeForKey(2));
    ASSERT_NE(nullptr, record.NodeForKey(1));
    EXPECT_SJIS_EQ("一", record.NodeForKey(1)->comment);
    EXPECT_EQ(Move::FromText("55"), record.NodeForKey(1002)->move);
    EXPECT_EQ(0, record.NodeForKey(1009)->key);  // the default node
    // The climb goes from 1002 over 1001 to main-line position 2. A main-line key is its own root,
    // and a node that does not exist gives 0.
    EXPECT_EQ(2, record.BranchRootMove(1002));
    EXPECT_EQ(3, record.BranchRootMove(3));
    EXPECT_EQ(0, record.BranchRootMove(1007));
}

TEST(GameRecord, InsertMoveWithoutContinuationChangesNothing)
{
    GameRecord record = MakeRecord(9, "g444gg");
    std::string before = record.Save();
    // Position 3 ends the main line, so there is no next move to insert before, and -1 reports
    // that nothing was done.
    EXPECT_EQ(-1, record.InsertMove(3, Move{Move::kPass, 0, 0}));
    EXPECT_SJIS_EQ(before, record.Save());
}

TEST(GameRecord, InsertMoveIntoTheMainLineShiftsEveryLaterKey)
{
    GameRecord record = EditedRecord();
    // The new move takes key 3, which is returned, and main-line keys from 3 up rise by one: the
    // annotation at 3 goes to 4 and the node parent 7 to 8. Keys such as 1001 stay, because no
    // node was added.
    EXPECT_EQ(3, record.InsertMove(2, Move{Move::kPass, 0, 0}));
    EXPECT_EQ(9, record.MainLineCount());
    EXPECT_EQ(Move::kPass, record.mainLine.MoveAt(3).kind);
    EXPECT_EQ((std::vector<int>{2, 4, 7}), Parents(record.annotations));
    EXPECT_EQ((std::vector<int>{4, 1001, 8, 1003, 1}), Parents(record.variations));
    EXPECT_EQ((std::vector<int>{4, 7, 1002, 1004}), Anchors(record.diagrams));
}

TEST(GameRecord, InsertMoveAtANodeTakesOverItsChildren)
{
    GameRecord record = MakeRecord(9, "", {{0, "33"}, {1001, "44"}, {1001, "55"}});
    AddDiagram(record, 1001);
    // The new move goes to the end of the list as 1004 with parent 1001, and the former children
    // 1002 and 1003 now hang from it. Appending leaves the keys of the existing nodes as they are.
    EXPECT_EQ(1004, record.InsertMove(1001, Move::FromText("66")));
    EXPECT_EQ((std::vector<int>{0, 1004, 1004, 1001}), Parents(record.variations));
    EXPECT_EQ(Move::FromText("66"), record.variations[4].move);
    EXPECT_EQ(0, record.variations[4].moveEvaluation);
    // The diagram belongs to the position, which the insertion did not change.
    EXPECT_EQ((std::vector<int>{1001}), Anchors(record.diagrams));
}

TEST(GameRecord, InsertMoveNeverPushesTheMainLinePast1000)
{
    GameRecord full = MakeRecord(9, MainLineOf(1000));
    std::string before = full.Save();
    // A main line of 1001 moves would need key 1001, which belongs to the first node.
    EXPECT_EQ(-1, full.InsertMove(5, Move{Move::kPass, 0, 0}));
    EXPECT_SJIS_EQ(before, full.Save());

    GameRecord annotated = MakeRecord(9, MainLineOf(990));
    Annotate(annotated, 1000, 0, 3);
    // The moves would fit, since 990 become 991, but the annotation at 1000 would be pushed to
    // 1001, among the node keys.
    EXPECT_EQ(-1, annotated.InsertMove(5, Move{Move::kPass, 0, 0}));

    GameRecord room = MakeRecord(9, MainLineOf(999));
    EXPECT_EQ(6, room.InsertMove(5, Move{Move::kPass, 0, 0}));
    EXPECT_EQ(1000, room.MainLineCount());
    IntArray keys;
    room.ChildKeys(keys, 1000);
    EXPECT_EQ(0, keys.GetCount());
}

TEST(GameRecord, MainLineLongerThan1000MovesKeepsItsMovesButNoKeys)
{
    GameRecord record = MakeRecord(9, MainLineOf(1200), {{1000, "33"}});
    IntArray keys;
    record.ChildKeys(keys, 1000);
    EXPECT_EQ((std::vector<int>{1001}), Values(keys));  // the node, not move 1001
    record.MainLineToVariation(999, 3);
    // Moves 999 to 1200 become 202 nodes with the keys 1002 to 1203. Node 1001 hung from position
    // 1000, the second move converted, so its parent becomes 1003.
    EXPECT_EQ(998, record.MainLineCount());
    EXPECT_EQ(1 + 202, record.variations.GetCount());
    EXPECT_EQ(1003, record.variations[1].key);
    EXPECT_EQ(1200, record.NodeMoveList(1203).Count());  // no move was lost
}

TEST(GameRecord, DeleteRangeOnTheMainLineRenumbersWhatStays)
{
    GameRecord record = EditedRecord();
    // Positions 3 and 4 go with what hangs from them: annotation 3, nodes 1001 and 1002, and the
    // diagrams at 3 and 1002. The gaps then close, so position 6 becomes 4, parent 7 becomes 5 and
    // node 1003 becomes 1001.
    record.DeleteRange(3, 4);
    EXPECT_EQ(6, record.MainLineCount());
    EXPECT_EQ(MoveList(MainLineOf(8)).Left(2).Text() + MoveList(MainLineOf(8)).From(5).Text(),
              record.mainLine.Text());
    EXPECT_EQ((std::vector<int>{2, 4}), Parents(record.annotations));
    EXPECT_SJIS_EQ("六", record.annotations[2].comment);
    EXPECT_EQ((std::vector<int>{5, 1001, 1}), Parents(record.variations));
    EXPECT_EQ(Move::FromText("56"), record.variations[2].move);
    EXPECT_EQ((std::vector<int>{4, 1002}), Anchors(record.diagrams));
}

TEST(GameRecord, DeleteRangeOfNothingMovesNoKey)
{
    struct Case {
        const char* name;
        int first;
        int last;
    };
    // The record has eight main-line moves and five nodes, so 9 lies just past the line, while the
    // reversed ranges use keys that do exist.
    const Case cases[] = {
        {"reversed main-line range", 5, 4},
        {"reversed node range", 1003, 1002},
        {"past the end of the main line", 9, 8},
        {"mixed reversed range", 1002, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record = EditedRecord();
        std::string before = record.Save();
        record.DeleteRange(c.first, c.last);
        EXPECT_SJIS_EQ(before, record.Save());
    }
    GameRecord record = EditedRecord();
    std::string before = record.Save();
    record.DeleteFrom(9);
    EXPECT_SJIS_EQ(before, record.Save());
}

TEST(GameRecord, DeletingAtTheStartMovesNoKey)
{
    GameRecord record = MakeRecord(9, MainLineOf(4), {{0, "33"}, {2, "44"}});
    Annotate(record, 0, 0, 0, "開始");
    Annotate(record, 2, 0, 0, "二");
    AddDiagram(record, 0);
    AddDiagram(record, 3);
    // The start has no move of its own, so only its annotation, node and diagram go. Main-line
    // keys must not shift down by one: the annotation at 2 and the diagram at 3 keep their
    // numbers.
    record.DeleteNode(0);
    EXPECT_EQ(4, record.MainLineCount());
    EXPECT_EQ((std::vector<int>{2}), Parents(record.annotations));
    EXPECT_EQ((std::vector<int>{2}), Parents(record.variations));
    EXPECT_EQ((std::vector<int>{3}), Anchors(record.diagrams));
}

TEST(GameRecord, DeleteFromTheStartEmptiesTheRecord)
{
    GameRecord record = EditedRecord();
    Annotate(record, 0, 0, 0, "開始");
    record.DeleteFrom(0);
    EXPECT_EQ(0, record.MainLineCount());
    EXPECT_TRUE(record.annotations.IsEmpty());
    EXPECT_TRUE(record.variations.IsEmpty());
    EXPECT_TRUE(record.diagrams.IsEmpty());
}

TEST(GameRecord, DeleteFromTheLastPositionDropsTheLastMove)
{
    GameRecord record = EditedRecord();
    // Nothing follows position 8, so a single move goes, and the node from position 7 stays
    // because that position still exists.
    record.DeleteFrom(8);
    EXPECT_EQ(7, record.MainLineCount());
    EXPECT_EQ((std::vector<int>{3, 1001, 7, 1003, 1}), Parents(record.variations));
}

TEST(GameRecord, DeleteNodeTakesItsSubtreeWhateverTheOrder)
{
    // 1004 hangs from 1002 but stands after it; 1003 is a sibling of 1001.
    GameRecord record =
        MakeRecord(9, MainLineOf(4), {{2, "33"}, {1001, "44"}, {2, "55"}, {1002, "66"}});
    AddDiagram(record, 1003);
    AddDiagram(record, 1004);
    // Deleting 1002 also takes 1004, past the sibling that stands between them. Node 1003 then
    // moves up to 1002, and its diagram follows.
    record.DeleteNode(1002);
    EXPECT_EQ((std::vector<int>{2, 2}), Parents(record.variations));
    EXPECT_EQ(Move::FromText("55"), record.variations[2].move);
    EXPECT_EQ((std::vector<int>{1002}), Anchors(record.diagrams));
}

TEST(GameRecord, MainLineToVariationFromTheFirstMove)
{
    GameRecord record = MakeRecord(9, "g444gg");
    Annotate(record, 2, 1, 3, "黒良し");
    // The three moves become a chain from the start with the keys 1001 to 1003. The second
    // argument is the move evaluation for moves that had no annotation; move 2 keeps the values
    // and comment of its own.
    record.MainLineToVariation(1, 4);
    EXPECT_EQ(0, record.MainLineCount());
    EXPECT_TRUE(record.annotations.IsEmpty());
    ASSERT_EQ(3, record.variations.GetCount());
    EXPECT_EQ((std::vector<int>{0, 1001, 1002}), Parents(record.variations));
    EXPECT_EQ(Move::FromText("g4"), record.variations[1].move);
    EXPECT_EQ(4, record.variations[1].moveEvaluation);
    EXPECT_EQ(0, record.variations[1].positionEvaluation);
    EXPECT_EQ(1, record.variations[2].moveEvaluation);
    EXPECT_EQ(3, record.variations[2].positionEvaluation);
    EXPECT_SJIS_EQ("黒良し", record.variations[2].comment);
    EXPECT_EQ(4, record.variations[3].moveEvaluation);
}

TEST(GameRecord, MainLineToVariationMovesWhatHangsFromTheMoves)
{
    GameRecord record = MakeRecord(9, MainLineOf(4), {{2, "33"}});
    AddDiagram(record, 1);
    AddDiagram(record, 3);
    AddDiagram(record, 1001);
    // Moves 2, 3 and 4 become nodes 1002 to 1004, behind the existing 1001. What pointed at
    // position 2 must now point at 1002, and the diagram at 3 at 1003, or they would name
    // positions that the one-move main line no longer has.
    record.MainLineToVariation(2, 3);
    EXPECT_EQ(1, record.MainLineCount());
    EXPECT_EQ((std::vector<int>{1002, 1, 1002, 1003}), Parents(record.variations));
    // The diagram that went from 3 to 1003 now comes after the one at 1001, so the anchors are
    // still in key order.
    EXPECT_EQ((std::vector<int>{1, 1001, 1003}), Anchors(record.diagrams));
    std::string before = record.Save();
    record.MainLineToVariation(2, 3);  // past the end: nothing
    // The start is not a move, so there is nothing to convert here either.
    record.MainLineToVariation(0, 3);
    EXPECT_SJIS_EQ(before, record.Save());
}

TEST(GameRecord, CutFromAMainLinePosition)
{
    GameRecord source =
        MakeRecord(9, MainLineOf(8), {{5, "33"}, {1001, "44"}, {1, "55"}, {3, "66"}});
    Annotate(source, 2, 0, 0, "二");
    Annotate(source, 3, 0, 0, "三");
    Annotate(source, 6, 0, 0, "六");
    AddDiagram(source, 3);
    AddDiagram(source, 5);
    AddDiagram(source, 1002);
    AddDiagram(source, 1003);
    GameRecord cut;
    // Position 3 becomes the new start, so main-line keys fall by 3: annotation 3 goes to 0,
    // annotation 6 to 3 and parent 5 to 2. Node 1003 hangs from position 1, before the cut, so it
    // is left out and 1004 becomes 1003.
    cut.CutFrom(source, 3);
    EXPECT_EQ(MoveList(MainLineOf(8)).From(4), cut.mainLine);
    EXPECT_EQ((std::vector<int>{0, 3}), Parents(cut.annotations));
    EXPECT_SJIS_EQ("三", cut.annotations[1].comment);
    EXPECT_EQ((std::vector<int>{2, 1001, 0}), Parents(cut.variations));
    EXPECT_EQ(Move::FromText("66"), cut.variations[3].move);
    // The diagram at the cut position itself is dropped, although the annotation there is kept for
    // the new start.
    EXPECT_EQ((std::vector<int>{2, 1002}), Anchors(cut.diagrams));
}

TEST(GameRecord, CutFromANodeReanchorsItsSubtree)
{
    GameRecord source = MakeRecord(
        9, MainLineOf(6), {{2, "33"}, {1001, "44"}, {1001, "55"}, {1002, "66"}, {4, "77"}});
    AddDiagram(source, 1001);
    AddDiagram(source, 1002);
    AddDiagram(source, 1004);
    GameRecord cut;
    // Node 1001 becomes the start. Its children 1002 and 1003 turn into 1001 and 1002 with parent
    // 0, and 1004 into 1003 below the first of them. Node 1005 hangs from position 4, outside this
    // subtree.
    cut.CutFrom(source, 1001);
    EXPECT_EQ(0, cut.MainLineCount());
    EXPECT_EQ((std::vector<int>{0, 0, 1001}), Parents(cut.variations));
    EXPECT_EQ(Move::FromText("66"), cut.variations[3].move);
    EXPECT_EQ((std::vector<int>{1001, 1003}), Anchors(cut.diagrams));
}

TEST(GameRecord, NodeMoveListLeadsFromTheStart)
{
    GameRecord record = MakeRecord(9, "g444gg", {{1, "33"}, {1001, "55"}});
    EXPECT_EQ("g444", record.NodeMoveList(2).Text());
    EXPECT_EQ("", record.NodeMoveList(0).Text());
    EXPECT_EQ("g43355", record.NodeMoveList(1002).Text());
    EXPECT_EQ("", record.NodeMoveList(1005).Text());

    // A chain of 999 nodes is listed whole, while one of 1000 gives an empty list. The limit
    // counts nodes and not moves: a path of 998 main-line moves and 202 nodes is listed in full.
    for (int length : {999, 1000}) {
        SCOPED_TRACE(length);
        GameRecord chain = MakeRecord(9, "");
        for (int i = 0; i < length; ++i) {
            chain.variations.Add(MakeNode({i == 0 ? 0 : 1000 + i, "33"}));
        }
        EXPECT_EQ(length == 999 ? 999 : 0, chain.NodeMoveList(1000 + length).Count());
    }
}

TEST(GameRecord, FindCommentSearchesOnThenFromTheBeginning)
{
    GameRecord record = MakeRecord(9, MainLineOf(60), {{3, "33"}, {1001, "44"}});
    Annotate(record, 50, 0, 0, "ここが急所");
    EXPECT_EQ(50, record.FindComment("急所", 0));
    // Nothing matches from 51 on, so the search starts again at the beginning and comes back to
    // 50.
    EXPECT_EQ(50, record.FindComment("急所", 51));
    record.variations[2].comment = "急所の変化";
    EXPECT_EQ(1002, record.FindComment("急所", 1001));
    EXPECT_EQ(50, record.FindComment("急所", 1003));
    EXPECT_EQ(50, record.FindComment("急所", 0));
    // A text that occurs nowhere gives 0.
    EXPECT_EQ(0, record.FindComment("手筋", 0));
}

TEST(GameRecord, PlayableProblemsNeedMovesAndAProblemKindOrWhiteStones)
{
    struct Case {
        int kind;
        const char* moves;
        bool withNode;
        const char* whiteStones;
        bool expected;
    };
    // Two conditions must hold: the record has a main-line move or a node, and its kind is a
    // problem kind or white has setup stones. Kind 2 has white stones but nothing to play and
    // fails; kind 21 has moves but meets neither part of the second condition.
    const Case cases[] = {
        {9, "g4", false, "", false},  {6, "g4", false, "", true},  {6, "", false, "", false},
        {9, "g4", false, "44", true}, {0, "", true, "", false},    {62, "", true, "", true},
        {21, "g4", true, "", false},  {2, "", false, "dd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.moves << " " << c.withNode);
        GameRecord record = MakeRecord(c.kind, c.moves);
        if (c.withNode) {
            record.variations.Add(MakeNode({0, "33"}));
        }
        record.game.rules.setup.white = MoveList(c.whiteStones);
        EXPECT_EQ(c.expected, record.IsPlayableProblem());
        EXPECT_EQ(c.expected, record.HasContent());
    }
}

TEST(GameRecord, ClearKeepsTheCollectionFields)
{
    GameRecord record = EditedRecord();
    record.KeepReadLine("line");
    record.modified = true;
    record.position = 7;
    record.game.title = "名局";
    // Nodes, annotations and diagrams are counted together.
    EXPECT_EQ(5 + 3 + 4, record.AnnotationCount());
    record.Clear();
    EXPECT_EQ(0, record.AnnotationCount());
    EXPECT_EQ(0, record.MainLineCount());
    EXPECT_SJIS_EQ("", record.game.title);
    EXPECT_EQ("line", record.ReadLine());
    EXPECT_TRUE(record.modified);
    EXPECT_EQ(7, record.position);
}

TEST(GameRecord, ClearPositionEvaluationsReachesBothLists)
{
    GameRecord record = MakeRecord(9, "g4", {{0, "33", 1, 2}});
    Annotate(record, 1, 2, 4);
    record.ClearPositionEvaluations();
    EXPECT_EQ(0, record.variations[1].positionEvaluation);
    EXPECT_EQ(0, record.annotations[1].positionEvaluation);
    EXPECT_EQ(1, record.variations[1].moveEvaluation);
}

TEST(NodeChildren, TellsMainLineAndSpecialChildren)
{
    GameRecord record = MakeRecord(9, "g444", {{1, "00"}, {1, "10"}, {1, "33"}});
    NodeChildren children(record);
    children.Collect(1);
    EXPECT_EQ(4, children.GetCount());
    EXPECT_TRUE(children.HasMainLineChild());
    EXPECT_TRUE(children.HasBoardMove());
    // Entry 4 is the main-line child, position 2, which has no annotation and therefore no node to
    // give.
    EXPECT_EQ(nullptr, children.NodeAt(4));
    children.KeepSpecialMoves();
    // Node 1003 is dropped as a board move, but the main-line child stays although 44 is one too.
    // HasBoardMove then gives false, so it does not count that child.
    EXPECT_EQ((std::vector<int>{1001, 1002, 2}), Values(children.Keys()));
    EXPECT_FALSE(children.HasBoardMove());
    EXPECT_EQ(0, children.KeyAt(9));
}

TEST(GameRecord, CutFromKeepsChildrenThatStandBeforeTheirParents)
{
    GameRecord source = MakeRecord(9, MainLineOf(5), {{1002, "44"}, {3, "33"}, {1001, "55"}});
    GameRecord cut;
    cut.CutFrom(source, 3);
    // The links run 3, 1002, 1001, 1003, so all three nodes lie below the cut and must be kept.
    // Their keys stay, and only the parent 3 turns into 0.
    EXPECT_EQ((std::vector<int>{1002, 0, 1001}), Parents(cut.variations));
    EXPECT_EQ("3344", cut.NodeMoveList(1001).Text());
    EXPECT_EQ(3, cut.variations.DescendantCount(0));
}
