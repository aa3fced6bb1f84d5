/*
 * Checks PointTable, the array of cells that holds stones, candidate moves, marks and selection
 * for the 361 points, an off-board cell and the special moves. Points occupy cells 0 to 360, cell
 * 361 takes what lies off the board, and the special moves sit at 362 to 364. Lists and searches
 * follow that order and count from 1. The fixture clears the table before each test, and the tests
 * then write to cells directly through the references that the access methods return.
 */
#include <gtest/gtest.h>

#include "model/rules/ByteBoard.h"
#include "model/rules/IntBoard.h"
#include "model/rules/PointTable.h"
#include "model/rules/SetupStones.h"
#include "support/TestSupport.h"

namespace {

class PointTableTest : public testing::Test {
protected:
    void SetUp() override { table.ClearAll(); }

    void AddCandidate(int x, int y, int code, bool mainLine = false)
    {
        // A type of 1 is what makes the cell a candidate. The code belongs to its first label and
        // is what BestCandidate and CandidatesWithCode look at.
        CellAnnotation& a = table.CellAtXY(x, y).annotation;
        a.type = 1;
        a.a.code = code;
        a.mainLine = mainLine;
    }

    PointTable table;
};

}  // namespace

TEST_F(PointTableTest, CellAccessReachesSpecialAndOffBoardCells)
{
    // Special moves use their linear index as cell number, while points use the index minus one:
    // (1, 19) has index 19 and cell 18. The gap at 361 is the off-board cell.
    EXPECT_EQ(&table.cells[362], &table.CellAtXY(0, 0));
    EXPECT_EQ(&table.cells[363], &table.CellAtXY(1, 0));
    EXPECT_EQ(&table.cells[364], &table.CellAt(Move::FromIndex(364)));
    EXPECT_EQ(&table.cells[361], &table.CellAtXY(20, 1));
    EXPECT_EQ(&table.cells[361], &table.CellAtXY(0, 5));
    // The kind decides before the pair does: kind 0 leads to the off-board cell although 3, 3
    // would be a point.
    EXPECT_EQ(&table.cells[361], &table.CellOf(0, 3, 3));
    EXPECT_EQ(&table.cells[18], &table.CellAtXY(1, 19));
    EXPECT_EQ(&table.cells[19], &table.CellByIndex(20));
    // A linear index reaches the cell of its move, inside the range and outside it.
    for (int index = -2; index <= PointTable::kCells + 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(&table.CellAt(Move::FromIndex(index)), &table.CellByIndex(index));
    }
}

TEST_F(PointTableTest, ToggleSetupStonePlacesAndRemovesStartStonesOnly)
{
    // CellInfo holds colour, start stone flag and move number. Toggling the same colour empties
    // the cell, and toggling the other colour replaces a start stone.
    CellInfo info;
    info.ToggleSetupStone(1);
    EXPECT_EQ((CellInfo{1, true, 0}), info);
    info.ToggleSetupStone(1);
    EXPECT_EQ(CellInfo(), info);
    info = CellInfo{2, true, 0};
    info.ToggleSetupStone(1);
    EXPECT_EQ((CellInfo{1, true, 0}), info);
    // This stone was played as move 7 and is no start stone, so toggling must leave it alone.
    info = CellInfo{2, false, 7};
    info.ToggleSetupStone(1);
    EXPECT_EQ((CellInfo{2, false, 7}), info);
}

TEST_F(PointTableTest, BestCandidatePrefersTheSmallestNonZeroCode)
{
    // Code 0 means no preference. With {0, 3, 1, 1} the lowest non-zero code is 1 and the first
    // holder, position 3, wins. With {0, 0} the first candidate is taken. {9, 9} yields no move,
    // while {9, 4} yields the second.
    struct Case {
        std::vector<int> codes;
        int expected;  // 1-based position among the candidates, 0 for none
    } cases[] = {{{0, 3, 1, 1}, 3}, {{0, 0}, 1}, {{}, 0}, {{9, 4}, 2}, {{9, 9}, 0}, {{2, 0}, 1}};
    for (const Case& c : cases) {
        table.ClearAll();
        for (size_t i = 0; i < c.codes.size(); ++i) {
            // Candidates go to successive columns of row 5, so their order in the table equals
            // their order in the vector.
            AddCandidate(static_cast<int>(i) + 1, 5, c.codes[i]);
        }
        const Move best = table.BestCandidate();
        EXPECT_EQ(c.expected == 0 ? Move() : Move::At(c.expected, 5), best);
    }
}

TEST_F(PointTableTest, CandidatesAreListedInLinearIndexOrder)
{
    // The later index is added first, so insertion order cannot pass for index order: (16, 4) has
    // index 15 * 19 + 4 = 289 and (4, 16) has 3 * 19 + 16 = 73.
    AddCandidate(16, 4, 2);
    AddCandidate(4, 16, 2, true);
    table.CellAtXY(0, 0).annotation.type = 1;
    EXPECT_EQ(3, table.CountCandidates());
    EXPECT_EQ(Move::At(4, 16), table.NthCandidate(1));
    EXPECT_EQ(Move::At(16, 4), table.NthCandidate(2));
    EXPECT_EQ(Move::kPass, table.NthCandidate(3).kind);
    EXPECT_EQ(Move(), table.NthCandidate(4));
    EXPECT_EQ(Move::At(4, 16), table.FirstFlaggedCandidate());
    EXPECT_EQ("4,16_16,4_0,0_", table.CandidatesText());
    MoveVector moves;
    // The pass is a candidate with code 0, so two moves match. The vector counts from 1, which
    // makes moves[2] the last of them.
    table.CandidatesWithCode(moves, 2);
    ASSERT_EQ(2, moves.GetCount());
    EXPECT_EQ(Move::At(16, 4), moves[2]);
    // Clearing the candidates resets what marks them as such, but the label codes remain in the
    // cells.
    table.ClearCandidates();
    EXPECT_EQ(0, table.CountCandidates());
    EXPECT_EQ(2, table.CellAtXY(16, 4).annotation.a.code) << "labels stay";
}

TEST_F(PointTableTest, SelectionOperations)
{
    // Tiles are laid out from the corner in steps of the given size. The tile of 5 that holds (3,
    // 17) spans columns 1 to 5 and rows 16 to 20, and row 20 is cut off, leaving 5 * 4 cells.
    table.SelectTile(Move::At(3, 17), 5);
    EXPECT_EQ(5 * 4, table.CountSelected());
    EXPECT_EQ(1, table.CellAtXY(1, 16).flags.selected);
    EXPECT_EQ(1, table.CellAtXY(5, 19).flags.selected);
    EXPECT_EQ(0, table.CellAtXY(6, 16).flags.selected);
    table.ClearSelection();
    // A tile size of 0 and a move that is no point both select nothing.
    table.SelectTile(Move::At(3, 17), 0);
    table.SelectTile(Move{Move::kPass, 0, 0}, 5);
    EXPECT_EQ(0, table.CountSelected());

    ByteBoard bytes;
    // An empty selection is written as a full board of ones, so a reader of the bytes takes it for
    // the whole board.
    table.SelectionToByteBoard(bytes);
    EXPECT_EQ(ByteBoard::kCells, std::count(bytes.cells.begin(), bytes.cells.end(), 1));

    table.SelectSquare(1, 1, 1);
    EXPECT_EQ(4, table.CountSelected());
    table.SelectionToByteBoard(bytes);
    table.ClearSelection();
    table.SelectionFromByteBoard(bytes);
    EXPECT_EQ(4, table.CountSelected());

    Rect rect;
    // Columns 2 to 3 and rows 2 to 4 make six cells. The four selected before do not add to the
    // count.
    rect.Set(2, 2, 3, 4);
    table.SelectRect(rect);
    EXPECT_EQ(6, table.CountSelected());
}

TEST_F(PointTableTest, UsedRectAndClearKeepStones)
{
    // A table with nothing on it reports the full board, not an empty rectangle. One mark is
    // enough to shrink the result to its cell.
    EXPECT_EQ(1, table.UsedRect().left);
    EXPECT_EQ(19, table.UsedRect().bottom);
    table.CellAtXY(4, 16).mark.text = "A";
    const Rect used = table.UsedRect();
    EXPECT_EQ(4, used.left);
    EXPECT_EQ(16, used.top);
    EXPECT_EQ(4, used.right);
    EXPECT_EQ(16, used.bottom);

    PointCell& stone = table.CellAtXY(3, 3);
    stone.info = CellInfo{1, false, 12};
    stone.annotation.type = 1;
    stone.mark.text = "B";
    stone.flags.selected = 1;
    // A cell with a stone keeps its annotation and mark along with the stone and loses its
    // selection. The mark at (4, 16) has no stone under it and goes.
    table.ClearKeepStones();
    EXPECT_EQ(12, stone.info.number);
    EXPECT_EQ(1, stone.annotation.type);
    EXPECT_SJIS_EQ("B", stone.mark.text);
    EXPECT_EQ(0, stone.flags.selected);
    EXPECT_FALSE(table.CellAtXY(4, 16).mark.IsSet());
}

TEST_F(PointTableTest, StonesCountOnPointsOnly)
{
    table.CellAtXY(1, 1).info.stone = 1;
    table.CellAtXY(19, 19).info.stone = 2;
    table.CellAtXY(0, 0).info.stone = 1;  // black passed
    EXPECT_EQ((StoneCounts{1, 1}), table.CountStones());
    // The arguments are two ranges, 1 to 5 and 1 to 5. Read as the corners (1, 5) and (1, 5), they
    // would miss the stone at (1, 1).
    EXPECT_EQ((StoneCounts{1, 0}), table.CountStonesInRect(1, 5, 1, 5));
    table.SwapColours();
    // With one stone of each colour the totals look the same after the swap, so a single cell is
    // checked as well.
    EXPECT_EQ((StoneCounts{1, 1}), table.CountStones());
    EXPECT_EQ(2, table.CellAtXY(1, 1).info.stone);
}

TEST_F(PointTableTest, SetupStonesAndIntBoardsRoundTrip)
{
    SetupStones stones;
    // The letter pairs are coordinates as in a move's text: cc is (12, 12), dd is (13, 13) and cd
    // is (12, 13).
    stones.Load("_b14ccdd_w12cd");
    table.ApplySetupStones(stones);
    EXPECT_TRUE(table.CellAtXY(13, 13).info.startStone);
    EXPECT_SJIS_EQ("_b14ccdd_w12cd", table.SetupStonesText());

    IntBoard board;
    board.Clear();
    table.ToIntBoard(board);
    // The table's off-board cell must not be copied over the 4 that Clear puts there, since the
    // board relies on it as a border value.
    EXPECT_EQ(4, board[IntBoard::kOffBoard]);
    PointTable copy;
    copy.ClearAll();
    // An IntBoard has room for colours alone, so what makes a stone a start stone is lost on the
    // way, and with false the stones come back as ordinary ones.
    copy.FromIntBoard(board, false);
    EXPECT_EQ(1, copy.CellAtXY(13, 13).info.stone);
    EXPECT_FALSE(copy.CellAtXY(13, 13).info.startStone);

    // Stones that name no point are not placed anywhere.
    stones.Load("_b1400kk");
    // The pairs are 00, the pass, and kk, which is (20, 20). Neither the pass cell nor the
    // off-board cell may receive a stone.
    table.ApplySetupStones(stones);
    EXPECT_EQ(0, table.cells[PointTable::kOffBoard].info.stone);
    EXPECT_EQ(0, table.CellAtXY(0, 0).info.stone);
}

TEST_F(PointTableTest, CellsRoundTripThroughTheirTaggedText)
{
    // The values set here differ from those of a cleared cell, so a field dropped while saving or
    // loading breaks the equality below.
    PointCell& cell = table.CellAtXY(4, 16);
    cell.info = CellInfo{2, true, 31};
    cell.annotation.type = 1;
    cell.annotation.a = TextLabel{2, "良"};
    cell.annotation.b = TextLabel{220, "b"};
    cell.annotation.link.target = 12;
    cell.annotation.link.symmetry = 3;
    cell.annotation.mainLine = true;
    cell.annotation.valueM = 4;
    cell.mark = CellMark{"△", 255};
    table.CellAtXY(0, 0).mark = CellMark{"P", 0};
    table.CellAtXY(19, 19).info.stone = 1;

    PointTable loaded;
    // LoadCells touches just the cells named in the text, so the target has to be cleared first to
    // compare equal.
    loaded.ClearAll();
    loaded.LoadCells(table.SaveCells());
    EXPECT_EQ(table, loaded);

    // Cells not named keep their contents; damaged elements are skipped.
    loaded.CellAtXY(1, 1).info.stone = 2;
    loaded.LoadCells("__10__11x__4kk");
    EXPECT_EQ(2, loaded.CellAtXY(1, 1).info.stone);
    EXPECT_EQ(PointCell(), loaded.cells[PointTable::kOffBoard]);
}

TEST_F(PointTableTest, MarksAreSavedWithBothFieldsUnlessSkipped)
{
    // Passing true leaves out an empty mark altogether, while false writes its two fields even
    // when they hold nothing.
    EXPECT_EQ("", CellMark().Save(true));
    EXPECT_EQ("_m10ic10", CellMark().Save(false));
    table.CellAtXY(2, 3).mark.text = "A";
    table.CellAtXY(1, 5).mark.text = "B";
    EXPECT_EQ(2, table.CountMarks());
    // The mark at (1, 5) was set second but has the lower index, 5 against 22, and comes first.
    // Asking past the last mark gives the unset move.
    EXPECT_EQ(Move::At(1, 5), table.NthMark(1));
    EXPECT_EQ(Move(), table.NthMark(3));
    EXPECT_TRUE((CellMark{"A", 0}).Equals(table.CellAtXY(2, 3).mark));
    table.ClearMarks();
    EXPECT_EQ(0, table.CountMarks());
}
