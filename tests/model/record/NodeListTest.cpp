/*
 * Checks the lists that attach variations and board marks to a game record. A node's key names its
 * parent: numbers up to 1000 act as main line moves, and 1000 plus a list position, counted from
 * 1, names another node of the same list. The tree tests build a list from bare parent keys, run a
 * query or an edit, and compare the keys or IntArray results as plain vectors. Since positions are
 * part of the keys, an edit that removes nodes must also rewrite the keys of those that stay.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/IntArray.h"
#include "model/record/NodeList.h"
#include "support/TestSupport.h"

namespace {

// With the default evaluations of 0 a node counts as unevaluated, and Save writes no evaluation
// for it.
VariationNode Node(int parent, const char* move = "dd", int h = 0, int H = 0)
{
    VariationNode node;
    node.key = parent;
    node.move = Move::FromText(move);
    node.moveEvaluation = h;
    node.positionEvaluation = H;
    return node;
}

// The place in the vector gives a node its own name: the first parent belongs to node 1001, the
// second to 1002. ListOf({4, 1001}) is therefore a chain of two nodes from move 4.
NodeList ListOf(const std::vector<int>& parents)
{
    NodeList list;
    for (int parent : parents) {
        list.Add(Node(parent));
    }
    return list;
}

std::vector<int> Parents(const NodeList& list)
{
    std::vector<int> parents;
    for (const VariationNode& node : list.Items()) {
        parents.push_back(node.key);
    }
    return parents;
}

// IntArray counts from 1, so its element i lands at index i - 1 of the vector.
std::vector<int> Values(const IntArray& array)
{
    std::vector<int> values;
    for (int i = 1; i <= array.GetCount(); ++i) {
        values.push_back(array[i]);
    }
    return values;
}

CellMark Symbol(const char* text, int colour = 0)
{
    CellMark mark;
    mark.text = text;
    mark.colour = colour;
    return mark;
}

}  // namespace

// An empty mark acts as a removal: on a point without a mark it adds nothing, and on a marked
// point it takes the entry out.
TEST(MarkList, SetMarkKeepsOneMarkPerPoint)
{
    MarkList marks;
    marks.SetMark(Move::At(3, 4), CellMark());
    EXPECT_EQ(0, marks.GetCount());
    marks.SetMark(Move::At(3, 4), Symbol("△"));
    marks.SetMark(Move::At(5, 5), Symbol("A", 255));
    // Replaces the triangle where it stands, so the count stays 2 and (5, 5) is still found at
    // position 2.
    marks.SetMark(Move::At(3, 4), Symbol("○"));
    ASSERT_EQ(2, marks.GetCount());
    EXPECT_SJIS_EQ("○", marks[1].mark.text);
    EXPECT_EQ(2, marks.Find(Move::At(5, 5)));
    marks.SetMark(Move::At(3, 4), CellMark());
    ASSERT_EQ(1, marks.GetCount());
    EXPECT_EQ(0, marks.Find(Move::At(3, 4)));
}

TEST(MarkList, SavesAndLoadsItsMarksInOrder)
{
    MarkList marks;
    marks.SetMark(Move::At(16, 4), Symbol("Ａ", 255));
    marks.SetMark(Move::At(1, 19), Symbol("□"));
    std::string text = marks.Save();
    MarkList loaded;
    loaded.Load(text);
    EXPECT_TRUE(loaded.Equals(marks));
    EXPECT_SJIS_EQ(text, loaded.Save());
    EXPECT_SJIS_EQ("", MarkList().Save());
}

TEST(VariationNode, SavesInTheFieldOrderAndSkipsDefaults)
{
    VariationNode node = Node(1005, "cd", 3);
    // A number is written as tag, digit count and digits: in41005 is a four-digit 1005 and ih13 a
    // one-digit 3. Text has one level more: in _p12cd the 1 says that the length takes one digit,
    // and the 2 is that length.
    EXPECT_SJIS_EQ("in41005_p12cdih13", node.Save());

    // Key 0 and evaluation 0 are defaults and leave no tag, so only the move is written.
    VariationNode fromStart = Node(0, "pd");
    EXPECT_SJIS_EQ("_p12pd", fromStart.Save());

    VariationNode full = Node(12, "qq", 1, 4);
    full.comment = "黒の好手";
    full.marks.SetMark(Move::At(3, 3), Symbol("△"));
    VariationNode loaded;
    loaded.Load(full.Save());
    EXPECT_EQ(12, loaded.key);
    EXPECT_EQ(full.move, loaded.move);
    EXPECT_TRUE(loaded.Equals(full));
    EXPECT_SJIS_EQ(full.Save(), loaded.Save());
}

TEST(VariationNode, TextWithoutMoveLoadsAsPass)
{
    VariationNode node;
    // There is no _p field here, so the move has to fall back to a pass. in14 is a one-digit 4 and
    // ih12 a one-digit 2.
    node.Load("in14ih12");
    EXPECT_EQ(Move::kPass, node.move.kind);
    EXPECT_EQ(4, node.key);
    EXPECT_EQ(2, node.moveEvaluation);
}

TEST(VariationNode, SpecialMovesKeepTheirKindThroughText)
{
    // A special move may carry any pair in memory; it is written with its own pair.
    for (int kind : {Move::kPass, Move::kSpecial3, Move::kSpecial4}) {
        SCOPED_TRACE(kind);
        VariationNode node;
        node.key = 7;
        // The pair 0,0 reads back from text as a pass. Saving it unchanged would lose the other
        // two kinds, both in the move and in the point of the mark.
        node.move = Move{kind, 0, 0};
        node.marks.SetMark(Move{kind, 0, 0}, Symbol("×"));
        VariationNode loaded;
        loaded.Load(node.Save());
        EXPECT_EQ(kind, loaded.move.kind);
        EXPECT_EQ(kind, loaded.marks[1].point.kind);
    }
}

TEST(VariationNode, ClearKeepsTheMoveAndCopyInfoLeavesMarks)
{
    VariationNode node = Node(9, "aa", 2, 5);
    node.comment = "x";
    node.marks.SetMark(Move::At(1, 1), Symbol("A"));
    VariationNode copy = Node(3, "bb");
    copy.CopyInfo(node);
    EXPECT_EQ(2, copy.moveEvaluation);
    EXPECT_EQ(5, copy.positionEvaluation);
    EXPECT_EQ("x", copy.comment);
    EXPECT_EQ(0, copy.marks.GetCount());
    EXPECT_FALSE(copy.Equals(node));
    // Clear resets the key along with the rest but spares the move, and the cleared node still has
    // to equal a default one.
    node.Clear();
    EXPECT_EQ(0, node.key);
    EXPECT_EQ(Move::FromText("aa"), node.move);
    EXPECT_TRUE(node.Equals(VariationNode()));
}

// A new node goes behind those with the same key, so children of one parent keep the order in
// which they came. Keys 5, 3, 5, 1 end as 1, 3, 5, 5, with aa at position 3 and cc at 4.
TEST(NodeList, InsertOrderedKeepsEqualKeysInArrivalOrder)
{
    NodeList list;
    const char* moves[] = {"aa", "bb", "cc", "dd"};
    int keys[] = {5, 3, 5, 1};
    for (int i = 0; i < 4; ++i) {
        list.InsertOrdered(Node(keys[i], moves[i]));
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int>{1, 3, 5, 5}), Parents(list));
    EXPECT_EQ(Move::FromText("aa"), list[3].move);
    EXPECT_EQ(Move::FromText("cc"), list[4].move);
    // The lookup gives the first match, or 0 for a missing key, which cannot be mistaken for a
    // position since those start at 1.
    EXPECT_EQ(3, list.FindByKey(5));
    EXPECT_EQ(0, list.FindByKey(2));
}

// Nodes 1 and 3 hang from move 4, node 2 from node 1 and node 4 from node 3. CollectByKey answers
// with positions, 1 and 3, while Children names the same nodes by key, 1001 and 1003.
// CollectSubtree also goes down to the grandchildren.
TEST(NodeList, ChildQueriesFollowListOrder)
{
    NodeList list = ListOf({4, 1001, 4, 1003});
    EXPECT_EQ(2, list.ChildCount(4));
    IntArray indexes;
    EXPECT_EQ(2, list.CollectByKey(indexes, 4));
    EXPECT_EQ((std::vector<int>{1, 3}), Values(indexes));
    IntArray keys;
    list.Children(keys, 4);
    EXPECT_EQ((std::vector<int>{1001, 1003}), Values(keys));
    IntArray subtree;
    list.CollectSubtree(subtree, 4);
    EXPECT_EQ((std::vector<int>{1001, 1002, 1003, 1004}), Values(subtree));
}

// A shift starts at the given key and stops at the border between moves and nodes. From 5 it turns
// 5 into 7 and 1000 into 1002 but leaves 1001 alone; from 1003 it changes only 1005.
TEST(NodeList, ShiftAndReplaceStayOnTheirSideOfTheNodeKeys)
{
    NodeList list = ListOf({3, 5, 1000, 1001, 1005});
    list.ShiftKeys(5, 2);
    EXPECT_EQ((std::vector<int>{3, 7, 1002, 1001, 1005}), Parents(list));
    list.ShiftKeys(1003, -1);
    EXPECT_EQ((std::vector<int>{3, 7, 1002, 1001, 1004}), Parents(list));
    list.ReplaceKey(1001, 9);
    EXPECT_EQ((std::vector<int>{3, 7, 1002, 9, 1004}), Parents(list));
}

TEST(NodeList, RemoveMainLineRangeRenumbersLaterAnnotations)
{
    NodeList list = ListOf({2, 5, 6, 9, 20});
    // Keys 5 and 6 lie in the removed moves and drop out. Later keys go down by the three moves
    // taken away, 9 to 6 and 20 to 17, while 2 lies before the range.
    list.RemoveMainLineRange(5, 7);
    EXPECT_EQ((std::vector<int>{2, 6, 17}), Parents(list));
    list.RemoveMainLineRange(8, 7);  // an empty range moves nothing
    EXPECT_EQ((std::vector<int>{2, 6, 17}), Parents(list));
    // These are node keys, not main line moves, so nothing may change.
    list.RemoveMainLineRange(1001, 1005);
    EXPECT_EQ((std::vector<int>{2, 6, 17}), Parents(list));
}

TEST(NodeList, DescendantsAreFoundWhateverTheListOrder)
{
    // Children stand before their parents: 1001 hangs from 1003, which hangs from 1002.
    NodeList list = ListOf({1003, 5, 1002, 7, 1001});
    IntArray flags;
    // The result is 5 although only four flags are set, so it must not be read as the number of
    // descendants; DescendantCount gives that.
    EXPECT_EQ(5, list.CollectDescendants(flags, 5, 5));
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 1}), Values(flags));
    EXPECT_EQ(4, list.DescendantCount(5));
    EXPECT_EQ(3, list.DescendantCount(1002));
    EXPECT_EQ(0, list.DescendantCount(1005));
    // The walk goes from 1005 over 1001, 1003 and 1002 to main line move 5. A main line number
    // such as 12 is its own root.
    EXPECT_EQ(5, list.RootMove(1005));
    EXPECT_EQ(12, list.RootMove(12));
    IntArray leaves;
    list.CollectLeaves(leaves, 5);
    EXPECT_EQ((std::vector<int>{1005}), Values(leaves));
}

TEST(NodeList, RemoveNodesRenumbersParentsAndMainLineKeys)
{
    NodeList list = ListOf({4, 1001, 8});
    IntArray flags;
    flags.Assign(3, 0);
    flags[1] = 1;
    flags[2] = 1;
    // Nodes 1 and 2 go, together with main line move 4. Key 8 therefore drops to 7, and its node
    // moves from position 3 to 1.
    list.RemoveNodes(flags, 4, 4);
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ(7, list[1].key);
    // The flags come back as a renumbering: 0 for a removed node, otherwise the new key, so old
    // node 3 is now 1001. ReferenceDiagramList::DeleteAnchoredTo reads an array of this form.
    EXPECT_EQ((std::vector<int>{0, 0, 1001}), Values(flags));
}

TEST(NodeList, RemoveNodesKeepsChainsBeforeTheirParentsLinked)
{
    // 1001 <- 1003 <- 1002 <- 1004; removing 1001 and its chain leaves only 1005 (now 1001)
    // and 1006 (now 1002) hanging from it.
    NodeList list = ListOf({3, 1003, 1001, 1002, 6, 1005});
    IntArray flags;
    list.CollectDescendants(flags, 3, 3);
    // Nodes 1 to 4 go. Node 5 has its main line key lowered from 6 to 5, and node 6 follows its
    // parent from 1005 to 1001.
    list.RemoveNodes(flags, 3, 3);
    EXPECT_EQ((std::vector<int>{5, 1001}), Parents(list));
}

// A main line move is a branch point as soon as one node hangs from it, since the main line is the
// other continuation; a node needs two children. The walk back from 1002 thus passes 1001, which
// has one child, and stops at 6. With no branch on the way the start itself comes back, as for 1
// and 4.
TEST(NodeList, BranchPointsBackward)
{
    // Main line positions; a variation at move 6 of two nodes, and one at move 12 that splits.
    NodeList list = ListOf({6, 1001, 12, 1003, 1003});
    EXPECT_EQ(1, list.PreviousBranch(1));
    EXPECT_EQ(6, list.PreviousBranch(10));
    EXPECT_EQ(6, list.PreviousBranch(1002));
    EXPECT_EQ(1003, list.PreviousBranch(1005));
    EXPECT_EQ(12, list.PreviousBranch(1003));
    EXPECT_EQ(4, list.PreviousBranch(4));
}

// The search looks past its start, so from 6 it finds 12. A result equal to the start means that
// nothing was found.
TEST(NodeList, BranchPointsForward)
{
    NodeList list = ListOf({6, 1001, 12, 1003, 1003});
    EXPECT_EQ(6, list.NextBranch(2, 20));
    EXPECT_EQ(12, list.NextBranch(6, 20));
    EXPECT_EQ(14, list.NextBranch(14, 20));      // nothing later: the start
    EXPECT_EQ(1003, list.NextBranch(1003, 20));  // a split at the start is not a result
    EXPECT_EQ(1001, list.NextBranch(1001, 20));  // the chain ends without a split
    // At the end of the main line the walk goes into its first variation.
    NodeList end = ListOf({20, 1001, 1002, 1002});
    // Move 20 is the last of the main line, so the walk goes on over 1001 to 1002, the first node
    // with two children.
    EXPECT_EQ(1002, end.NextBranch(20, 20));
}

// Nodes 2, 4 and 5 are the leaves. NextLeaf takes and returns keys, while NextUnevaluatedLeaf and
// FindText work with list positions, and FirstAfterMove takes a move and returns a position. In
// all four 0 means none.
TEST(NodeList, LeafAndTextSearches)
{
    NodeList list = ListOf({3, 1001, 3, 1003, 9});
    list[4].positionEvaluation = 5;
    list[3].comment = "ここが急所";
    EXPECT_EQ(1002, list.NextLeaf(1001));
    EXPECT_EQ(1002, list.NextLeaf(0));
    EXPECT_EQ(1004, list.NextLeaf(1003));
    EXPECT_EQ(0, list.NextLeaf(1006));
    EXPECT_EQ(2, list.NextUnevaluatedLeaf(1));
    // Node 4 is a leaf too, but its position evaluation is set, so the search goes on to 5.
    EXPECT_EQ(5, list.NextUnevaluatedLeaf(3));
    // Node keys are passed over: 1001 and 1003 are larger numbers than 3, yet the answer is node 5
    // with key 9.
    EXPECT_EQ(5, list.FirstAfterMove(3));
    EXPECT_EQ(1, list.FirstAfterMove(2));
    EXPECT_EQ(0, list.FirstAfterMove(9));
    EXPECT_EQ(3, list.FindText("急所", 1));
    EXPECT_EQ(0, list.FindText("急所", 4));
}

TEST(NodeList, WalksEndOnDamagedParentLinks)
{
    // 1001 is its own parent; 1002 and 1003 are each other's parent.
    NodeList list = ListOf({1001, 1003, 1002, 1001});
    EXPECT_EQ(0, list.DescendantCount(5));
    // The start is not counted among its own descendants even when a cycle leads back to it, so
    // 1001 has only 1004 and 1002 only 1003.
    EXPECT_EQ(1, list.DescendantCount(1001));
    EXPECT_EQ(1, list.DescendantCount(1002));
    // The cycle never reaches the main line, so either of its members is accepted as the place
    // where the walk ends.
    int root = list.RootMove(1002);
    EXPECT_TRUE(root == 1002 || root == 1003);
    // 1001 has itself and 1004 as children, which makes it a split.
    EXPECT_EQ(1001, list.PreviousBranch(1004));
    EXPECT_EQ(1002, list.PreviousBranch(1002));
    EXPECT_EQ(1002, list.NextBranch(1002, 10));
    IntArray leaves;
    list.CollectLeaves(leaves, 1001);
    EXPECT_EQ((std::vector<int>{1004}), Values(leaves));
    IntArray flags;
    list.CollectDescendants(flags, 1001, 1001);
    // Nodes 1 and 4 go; the two that point at each other do not hang from 1001 and remain.
    list.RemoveNodes(flags, 1001, 1001);
    EXPECT_EQ(2, list.GetCount());
}

TEST(NodeList, SaveAndLoadRoundTrip)
{
    NodeList list = ListOf({0, 1001, 14});
    list[2].comment = "変化";
    std::string text = list.Save();
    NodeList loaded;
    // This node has to vanish, since Load replaces the content instead of adding to it.
    loaded.Add(Node(99));
    loaded.Load(text);
    EXPECT_EQ((std::vector<int>{0, 1001, 14}), Parents(loaded));
    EXPECT_SJIS_EQ(text, loaded.Save());
    EXPECT_SJIS_EQ("", NodeList().Save());
}
