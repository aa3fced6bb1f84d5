/*
 * Checks reference diagrams, which carry their own setup, moves, marks and comment, and the list
 * that ties them to places in a game. An anchor is a main line move or, from 1001 upwards, a
 * variation node. The list tests start from bare anchors and compare those left after an edit,
 * because anchors must follow when moves or nodes are removed or renumbered. Searches answer with
 * positions counted from 1, and 0 means none.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/IntArray.h"
#include "model/record/ReferenceDiagram.h"
#include "support/TestSupport.h"

namespace {

ReferenceDiagram Diagram(int anchor, const char* comment = "")
{
    ReferenceDiagram diagram;
    diagram.anchor = anchor;
    diagram.comment = comment;
    return diagram;
}

ReferenceDiagramList ListOf(const std::vector<int>& anchors)
{
    ReferenceDiagramList list;
    for (int anchor : anchors) {
        list.Add(Diagram(anchor));
    }
    return list;
}

std::vector<int> Anchors(const ReferenceDiagramList& list)
{
    std::vector<int> anchors;
    for (const ReferenceDiagram& diagram : list.Items()) {
        anchors.push_back(diagram.anchor);
    }
    return anchors;
}

}  // namespace

TEST(ReferenceDiagram, SavesOnlyWhatIsSetAndLoadsItBack)
{
    ReferenceDiagram diagram;
    diagram.anchor = 1003;
    diagram.positionEvaluation = 2;
    diagram.setup.black = MoveList("dddp");
    diagram.moves = MoveList("pdqf");
    diagram.shownMove = 2;
    diagram.firstColour = 2;
    diagram.comment = "参考図の説明";
    CellMark mark;
    mark.text = "Ａ";
    diagram.marks.SetMark(Move::At(17, 6), mark);
    std::string text = diagram.Save();
    ReferenceDiagram loaded;
    loaded.Load(text);
    EXPECT_EQ(1003, loaded.anchor);
    EXPECT_EQ(diagram.setup, loaded.setup);
    EXPECT_EQ(diagram.moves, loaded.moves);
    EXPECT_EQ(2, loaded.firstColour);
    EXPECT_TRUE(loaded.marks.Equals(diagram.marks));
    EXPECT_SJIS_EQ(text, loaded.Save());

    // Defaults leave no tag, so a fresh diagram saves as empty text. in15 is the anchor: one
    // digit, then the 5.
    EXPECT_SJIS_EQ("", ReferenceDiagram().Save());
    EXPECT_SJIS_EQ("in15", Diagram(5).Save());
    loaded.Clear();
    EXPECT_SJIS_EQ("", loaded.Save());
}

TEST(ReferenceDiagramList, RemoveMainLineRangeMovesLaterMainLineAnchors)
{
    ReferenceDiagramList list = ListOf({6, 20, 1003});
    // Anchor 6 lies in the removed moves and its diagram goes; 20 drops by three to 17. 1003 is
    // the larger number but names a node, so it stays.
    list.RemoveMainLineRange(5, 7);
    EXPECT_EQ((std::vector<int>{17, 1003}), Anchors(list));
    list.RemoveMainLineRange(9, 8);
    EXPECT_EQ((std::vector<int>{17, 1003}), Anchors(list));
}

TEST(ReferenceDiagramList, FirstAfterStaysOnTheSideOfTheKey)
{
    ReferenceDiagramList list = ListOf({3, 8, 1002, 1005});
    // 1000 already counts as the node side, so the search passes 3 and 8 and finds 1002 at
    // position 3. From 8, by contrast, no main line anchor is left, and 1002 is no answer.
    EXPECT_EQ(3, list.FirstAfter(1000));
    EXPECT_EQ(2, list.FirstAfter(5));
    EXPECT_EQ(0, list.FirstAfter(8));
    EXPECT_EQ(4, list.FirstAfter(1002));
    IntArray indexes;
    // The old entry must not survive the call: afterwards the array holds position 2 alone.
    indexes.Add(77);
    EXPECT_EQ(1, list.CollectByKey(indexes, 8));
    EXPECT_EQ(2, indexes[1]);
    EXPECT_EQ(1, indexes.GetCount());
}

// The edited diagrams replace those already anchored at the key: for 8 the old entry goes and two
// come in. A key without diagrams gets its place by number, so 12 lands between 9 and 1002, and
// 1009 at the end.
TEST(ReferenceDiagramList, MoveFromKeepsTheAnchorOrder)
{
    struct Case {
        int key;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {8, {3, 8, 8, 9, 1002}},
        {12, {3, 8, 9, 12, 12, 1002}},
        {1002, {3, 8, 9, 1002, 1002}},
        {1001, {3, 8, 9, 1001, 1001, 1002}},
        {1009, {3, 8, 9, 1002, 1009, 1009}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ReferenceDiagramList list = ListOf({3, 8, 9, 1002});
        ReferenceDiagramList edited = ListOf({c.key, c.key});
        list.MoveFrom(edited, c.key);
        EXPECT_EQ(c.expected, Anchors(list));
    }
}

TEST(ReferenceDiagramList, DeleteAnchoredToFollowsTheRenumbering)
{
    ReferenceDiagramList list = ListOf({4, 1001, 1002, 1003, 1009});
    // Entry i tells what became of node 1000 + i. The 0 deletes the diagram on 1001, and the other
    // entries turn 1002 into 1001 and 1003 into 1002. Main line anchor 4 is not affected.
    IntArray renumbering;
    renumbering.Add(0);
    renumbering.Add(1001);
    renumbering.Add(1002);
    list.DeleteAnchoredTo(renumbering);
    // 1009 names a node the list never had: it is left alone.
    EXPECT_EQ((std::vector<int>{4, 1001, 1002, 1009}), Anchors(list));
}

TEST(ReferenceDiagramList, ShiftReplaceAndSort)
{
    ReferenceDiagramList list = ListOf({2, 5, 1001});
    list.ShiftKeys(5, 3);
    EXPECT_EQ((std::vector<int>{2, 8, 1001}), Anchors(list));
    // The diagram at 2 stood first, but as 1004 it belongs last, so the order is compared after
    // the sort.
    list.ReplaceKey(2, 1004);
    list.SortByAnchor();
    EXPECT_EQ((std::vector<int>{8, 1001, 1004}), Anchors(list));
    // 1001 lies inside the range and is removed, while 1004 lies beyond it.
    list.RemoveAnchoredIn(1000, 1002);
    EXPECT_EQ((std::vector<int>{8, 1004}), Anchors(list));
}

TEST(ReferenceDiagramList, SaveAndLoadRoundTrip)
{
    ReferenceDiagramList list = ListOf({0, 7, 1002});
    list[2].comment = "変化";
    std::string text = list.Save();
    ReferenceDiagramList loaded;
    loaded.Load(text);
    EXPECT_EQ((std::vector<int>{0, 7, 1002}), Anchors(loaded));
    EXPECT_SJIS_EQ(text, loaded.Save());
}
