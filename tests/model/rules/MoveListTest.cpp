/*
 * Checks a move list kept as text with two characters per move, column then row, where a to j
 * stand for 10 to 19. Positions count from 1, and edits or reads beyond the list are ignored,
 * clipped or answered with an empty move. A stamp accompanies the text: it is renewed when the
 * text is set or changed, goes along with copies and moves, and is 0 for an empty list.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/rules/ByteBoard.h"
#include "model/rules/MoveList.h"

TEST(MoveList, ReadsPairsBackAsMoves)
{
    // Fifteen characters make seven pairs, and the last 4, without a partner, is ignored. 00, 10
    // and 20 are the special moves. 30, kk and 0a are neither these nor points on the board, so
    // they read as kNone but keep their numbers.
    const MoveList list("00102030jjkk0a4");
    ASSERT_EQ(7, list.Count());
    const Move expected[] = {{Move::kPass, 0, 0}, {Move::kSpecial3, 1, 0}, {Move::kSpecial4, 2, 0},
                             {Move::kNone, 3, 0}, {Move::kPoint, 19, 19},  {Move::kNone, 20, 20},
                             {Move::kNone, 0, 10}};
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i - 1], list.MoveAt(i));
    }
    EXPECT_EQ((Move{Move::kNone, 0, 0}), list.MoveAt(0));
    EXPECT_EQ((Move{Move::kNone, 0, 0}), list.MoveAt(8));
}

TEST(MoveList, EveryMoveRoundTripsThroughTheText)
{
    MoveList list;
    // Runs up to the index of the last special move, so the special moves are covered along with
    // the points.
    for (int index = 1; index <= Move::kSpecial4Index; ++index) {
        list.AppendMove(Move::FromIndex(index));
    }
    ASSERT_EQ(Move::kSpecial4Index, list.Count());
    for (int index = 1; index <= Move::kSpecial4Index; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Move::FromIndex(index), list.MoveAt(index));
    }
}

TEST(MoveList, EveryWriteKeepsTheKindOfSpecialMoves)
{
    // Special moves whose pair was never fixed, as a caller might build them.
    const Move kind3{Move::kSpecial3, 0, 0};
    const Move kind4{Move::kSpecial4, 0, 0};

    // Appending kind3 gives 10, prepending kind4 gives 2010, and AppendAll adds the last 10.
    MoveList list;
    list.AppendMove(kind3);
    list.Prepend(kind4);
    list.AppendAll(MoveList("10"));
    EXPECT_EQ("201010", list.Text());
    // Position 2 becomes 20, which gives 202010, and the insertion then pushes that back by one
    // move. Written with the pair 0,0 they hold in memory, both moves would read back as passes.
    list.SetAt(2, kind4);
    list.InsertAt(1, kind3);
    EXPECT_EQ("10202010", list.Text());
    EXPECT_EQ(Move::kSpecial3, list.MoveAt(1).kind);
    EXPECT_EQ(Move::kSpecial4, list.MoveAt(2).kind);
}

// For a list of four, positions 1 to 4 are valid. InsertAt(5) does not append, so adding at the
// end is left to the append methods. DeleteRange clips its end but needs its start inside the
// list. Truncate(n) drops move n and what follows: 1 empties the list, 3 keeps two moves, and 0
// changes nothing.
TEST(MoveList, EditsStayInsideTheList)
{
    struct Case {
        const char* name;
        void (*edit)(MoveList&);
        const char* expected;
    } cases[] = {
        {"insert past end", [](MoveList& l) { l.InsertAt(5, Move::At(9, 9)); }, "11223344"},
        {"insert first", [](MoveList& l) { l.InsertAt(1, Move::At(9, 9)); }, "9911223344"},
        {"set outside", [](MoveList& l) { l.SetAt(0, Move::At(9, 9)); }, "11223344"},
        {"set last", [](MoveList& l) { l.SetAt(4, Move::At(9, 9)); }, "11223399"},
        {"delete middle", [](MoveList& l) { l.DeleteRange(2, 3); }, "1144"},
        {"delete past end", [](MoveList& l) { l.DeleteRange(5, 9); }, "11223344"},
        {"delete clipped", [](MoveList& l) { l.DeleteRange(3, 9); }, "1122"},
        {"truncate 1", [](MoveList& l) { l.Truncate(1); }, ""},
        {"truncate 3", [](MoveList& l) { l.Truncate(3); }, "1122"},
        {"truncate 0", [](MoveList& l) { l.Truncate(0); }, "11223344"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveList list("11223344");
        c.edit(list);
        EXPECT_EQ(c.expected, list.Text());
    }
}

// Left takes a count, From a first position, and Mid a first position and a count. Mid(4, 3) asks
// for moves 4 to 6 and gets the one that exists.
TEST(MoveList, SublistsClipToTheList)
{
    const MoveList list("11223344");
    EXPECT_EQ("1122", list.Left(2).Text());
    EXPECT_EQ("11223344", list.Left(9).Text());
    EXPECT_EQ("3344", list.From(3).Text());
    EXPECT_EQ("", list.From(5).Text());
    EXPECT_EQ("2233", list.Mid(2, 2).Text());
    EXPECT_EQ("44", list.Mid(4, 3).Text());
    EXPECT_EQ("", list.Mid(2, 0).Text());
}

TEST(MoveList, ShiftMovesSelectedStonesOnlyWhenAllFit)
{
    ByteBoard selection;
    selection.Set(1, 5, 1);
    selection.Set(3, 3, 1);
    MoveList list("1533004a");  // (1,5) and (3,3) selected, a pass, (4,10) unselected
    // Direction 1 is left, and (1, 5) already stands on the first column. The whole shift is
    // refused, so (3, 3) stays as well and the selected stones keep their places relative to each
    // other.
    EXPECT_FALSE(list.CanShift(selection, 4, 9, 1));
    EXPECT_FALSE(list.Shift(selection, 4, 9, 1));
    EXPECT_EQ("1533004a", list.Text());

    // Direction 2 is right: 15 becomes 25 and 33 becomes 43, while the pass and the unselected (4,
    // 10) keep their text.
    EXPECT_TRUE(list.Shift(selection, 4, 9, 2));
    EXPECT_EQ("2543004a", list.Text());
    EXPECT_TRUE(list.CanShift(selection, 4, 9, 7));

    // Only the first count moves are looked at.
    MoveList edge("9511");
    selection.Set(9, 5, 1);
    // (9, 5) stands on the last column of a board of 9 and blocks the shift. With a count of 0 it
    // is not examined, so nothing stands in the way.
    EXPECT_FALSE(edge.CanShift(selection, 1, 9, 2));
    EXPECT_TRUE(edge.CanShift(selection, 0, 9, 2));
}

TEST(MoveList, VerticalShiftsAreBoundedByTheRowsOfAnOblongBoard)
{
    ByteBoard all;
    all.Fill(1);
    // A board 19 wide and 13 high: a stone on row 13 cannot go down, one on column 13 can go
    // right; the square form bounds both axes by its one size.
    MoveList list("4d");  // (4, 13)
    EXPECT_FALSE(list.Shift(all, 1, 19, 13, 4));
    EXPECT_EQ("4d", list.Text());
    // Direction 3 is up, from row 13, written d, to row 12, written c.
    EXPECT_TRUE(list.Shift(all, 1, 19, 13, 3));
    EXPECT_EQ("4c", list.Text());
    MoveList wide("d4");  // (13, 4)
    EXPECT_TRUE(wide.Shift(all, 1, 19, 13, 2));
    EXPECT_EQ("e4", wide.Text());
    MoveList square("4d");
    EXPECT_FALSE(square.CanShift(all, 1, 13, 4));
}

// The stamp tells a changed text from the same text without reading it: equal stamps mean the
// same text, and every change of the text gives a stamp no list had before.
TEST(MoveList, EveryChangeOfTheTextGivesANewStampAndCopiesKeepIt)
{
    struct Case {
        const char* name;
        void (*edit)(MoveList&);
    } cases[] = {
        {"set text", [](MoveList& l) { l.SetText("5566"); }},
        {"set the same text", [](MoveList& l) { l.SetText("11223344"); }},
        {"append text", [](MoveList& l) { l.AppendText("5"); }},
        {"append move", [](MoveList& l) { l.AppendMove(Move::At(5, 5)); }},
        {"append pair", [](MoveList& l) { l.Append(5, 5); }},
        {"append all", [](MoveList& l) { l.AppendAll(MoveList("55")); }},
        {"prepend", [](MoveList& l) { l.Prepend(Move::At(5, 5)); }},
        {"set at", [](MoveList& l) { l.SetAt(2, Move::At(5, 5)); }},
        {"insert at", [](MoveList& l) { l.InsertAt(2, Move::At(5, 5)); }},
        {"delete range", [](MoveList& l) { l.DeleteRange(2, 2); }},
        {"truncate", [](MoveList& l) { l.Truncate(4); }},
        {"shift",
         [](MoveList& l) {
             ByteBoard selection;
             selection.Set(3, 3, 1);
             // ASSERT_TRUE returns from the enclosing function when it fails, so it needs one that
             // returns void, as the edit signature does.
             ASSERT_TRUE(l.Shift(selection, 4, 19, 2));
         }},
        {"assigned another list", [](MoveList& l) { l = MoveList("11223355"); }},
    };
    // Gathers the stamps of all cases, so each edited list is compared with the earlier lists too
    // and not just with its own start.
    std::vector<uint64_t> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveList list("11223344");
        const MoveList copy = list;
        EXPECT_EQ(list.Stamp(), copy.Stamp());
        seen.push_back(list.Stamp());
        c.edit(list);
        EXPECT_EQ(0, std::count(seen.begin(), seen.end(), list.Stamp()));
        seen.push_back(list.Stamp());
        // The std::string makes this compare characters; two char pointers would compare
        // addresses. Setting the same text gives a new stamp while the lists stay equal, so
        // different stamps do not prove different texts.
        EXPECT_EQ(c.name != std::string("set the same text"), list != copy) << "text compared";
    }
    // Edits that leave the text as it was keep the stamp.
    MoveList list("11223344");
    const uint64_t stamp = list.Stamp();
    // SetAt(9) and DeleteRange(5, 9) miss the four moves, and Truncate(0) cuts nothing.
    list.SetAt(9, Move::At(5, 5));
    list.DeleteRange(5, 9);
    list.Truncate(0);
    list.Reserve(100);
    EXPECT_EQ(stamp, list.Stamp());
}

// 0 belongs to the empty text, so a list emptied by a move or by Clear agrees with a fresh one.
// Moving hands the stamp over with the text, so taken and later assigned carry the stamp that list
// had.
TEST(MoveList, EmptyListsAndListsMovedFromHaveStampZero)
{
    EXPECT_EQ(0u, MoveList().Stamp());
    MoveList list("1122");
    EXPECT_NE(0u, list.Stamp());
    const uint64_t stamp = list.Stamp();
    MoveList taken = std::move(list);
    EXPECT_EQ(stamp, taken.Stamp());
    EXPECT_TRUE(list.Text().empty());  // NOLINT: the moved-from state is part of the contract
    EXPECT_EQ(0u, list.Stamp());
    MoveList assigned("33");
    assigned = std::move(taken);
    EXPECT_EQ("1122", assigned.Text());
    EXPECT_EQ(stamp, assigned.Stamp());
    EXPECT_EQ(0u, taken.Stamp());  // NOLINT
    assigned.Clear();
    EXPECT_EQ(0u, assigned.Stamp());
    // Position 1 does not exist in an empty list, so the call has to leave it equal to a fresh
    // one.
    assigned.DeleteRange(1, 1);
    EXPECT_EQ(MoveList(), assigned);
}
