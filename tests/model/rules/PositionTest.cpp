/*
 * Checks Position, which joins a PointTable with board size, captures, last move, ko flag, links,
 * turn and note, and TerritoryMarker, which works on a position's points. Playing a move updates
 * the stones and also the last move and ko flag that the next legality question depends on, so
 * moves have to be played in order. Other tests send a filled position through its tagged text and
 * back, and spoil that text byte by byte to see whether damage is reported.
 */
#include <gtest/gtest.h>

#include "foundation/text/TaggedFields.h"
#include "model/rules/Position.h"
#include "model/rules/StoneColor.h"
#include "model/territory/TerritoryMarker.h"
#include "support/TestSupport.h"

namespace {

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

}  // namespace

TEST(Position, PlayMoveCountsCapturesAndKeepsTheKoState)
{
    Position position;
    // The white stone in the corner has two liberties, (2, 1) and (1, 2). Black's second stone
    // takes the last one and captures it.
    position.PlayMove(Move::At(1, 1), W, 1);
    position.PlayMove(Move::At(2, 1), B, 2);
    ASSERT_TRUE(position.IsLegal(Move::At(1, 2), B));
    PointCell& played = position.PlayMove(Move::At(1, 2), B, 3);
    // The returned reference is the table's own cell, so a caller can annotate the move just
    // played through it.
    EXPECT_EQ(&position.points.CellAtXY(1, 2), &played);
    EXPECT_EQ(3, played.info.number);
    EXPECT_EQ(1, position.captures.byBlack);
    // The flag records that the last move took a single stone. Whether a retake is really a ko is
    // left to IsLegal, which needs this flag and the last move together.
    EXPECT_TRUE(position.koFlag);
    EXPECT_EQ(Move::At(1, 2), position.lastMove);
    EXPECT_EQ(0, position.points.CellAtXY(1, 1).info.stone);

    position.PlayMove(Move::At(10, 10), W, 4);
    EXPECT_FALSE(position.koFlag) << "a move that captures nothing";

    // Two white stones on the edge, taken at once.
    for (const Move& m : {Move::At(10, 1), Move::At(11, 1)}) {
        // PlayMove does not insist on alternating colours, which lets the test build a shape by
        // playing one side at a time. These stones are left unnumbered with 0.
        position.PlayMove(m, W, 0);
    }
    for (const Move& m : {Move::At(9, 1), Move::At(10, 2), Move::At(11, 2)}) {
        position.PlayMove(m, B, 0);
    }
    position.PlayMove(Move::At(12, 1), B, 9);
    // Captures add up over the game: one stone from the corner and two from the edge.
    EXPECT_EQ(3, position.captures.byBlack);
    EXPECT_FALSE(position.koFlag) << "a capture of two stones";
}

TEST(Position, SimpleKoRefusedThenAllowedAfterAnExchange)
{
    Position position;
    position.size.SetSquare(9);
    // Black stones around (2, 2), white stones around (3, 2), white at (2, 2).
    const MoveList blackStones("211223");
    const MoveList whiteStones("31423322");
    SetupStones stones;
    stones.black = blackStones;
    stones.white = whiteStones;
    // Setup stones are placed without playing them, so no capture, last move or ko flag comes from
    // them and the ko begins with black's move at (3, 2).
    position.points.ApplySetupStones(stones);

    ASSERT_TRUE(position.IsLegal(Move::At(3, 2), B));
    position.PlayMove(Move::At(3, 2), B, 1);
    EXPECT_TRUE(position.koFlag);
    EXPECT_FALSE(position.IsLegal(Move::At(2, 2), W));
    // White's move elsewhere takes nothing and ends the ko restriction. Black's answer makes it
    // white's turn again, as in a real exchange.
    position.PlayMove(Move::At(9, 9), W, 2);
    position.PlayMove(Move::At(9, 1), B, 3);
    EXPECT_TRUE(position.IsLegal(Move::At(2, 2), W));
    EXPECT_FALSE(position.IsLegal(Move::At(10, 1), W)) << "beyond the 9 x 9 board";
}

TEST(Position, PlayMoveListNumbersAndColoursByTurnOrder)
{
    // Colours alternate from the first one and numbers count upwards with them. A first number of
    // 0 means unnumbered, so the second move gets 0 as well and not 1.
    struct Case {
        int firstColour, firstNumber;
        int colour1, number1, colour2, number2;
    } cases[] = {{B, 1, B, 1, W, 2}, {B, 0, B, 0, W, 0}, {W, 1, W, 1, B, 2}, {B, 5, B, 5, W, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstColour << "/" << c.firstNumber);
        Position position;
        position.PlayMoveList(MoveList("ddcd"), c.firstColour, c.firstNumber);
        EXPECT_EQ((CellInfo{c.colour1, false, c.number1}), position.points.CellAtXY(13, 13).info);
        EXPECT_EQ((CellInfo{c.colour2, false, c.number2}), position.points.CellAtXY(12, 13).info);
    }
}

TEST(Position, RefusedMoveChangesNothingOnTheBoard)
{
    Position position;
    position.size.SetSquare(9);
    position.PlayMove(Move::At(3, 3), B, 1);
    // The point is taken, so black's stone and its number 1 have to survive. The later move at
    // (12, 3) fits in the table but not on the 9 x 9 board.
    position.PlayMove(Move::At(3, 3), W, 2);
    EXPECT_EQ((CellInfo{B, false, 1}), position.points.CellAtXY(3, 3).info);
    position.PlayMove(Move::At(12, 3), W, 3);
    EXPECT_EQ(CellInfo(), position.points.CellAtXY(12, 3).info);
    EXPECT_EQ((StoneCounts{1, 0}), position.points.CountStones());

    // A special move has a cell of its own, which receives colour and number just as a point does.
    position.PlayMove(Move{Move::kSpecial3, 1, 0}, W, 4);
    EXPECT_EQ((CellInfo{W, false, 4}), position.points.CellAtXY(1, 0).info);
}

TEST(Position, FigureLayoutRecordsOverlapsWithoutCapturing)
{
    Position position;
    position.size.SetSquare(9);
    // The list reads (3, 3), (4, 4), (3, 3), pass, (10, 1), numbered from 1. Move 3 falls on the
    // stone of move 1, which stays on the board while move 3 goes into the overlap list. The pass
    // leaves no stone in its cell.
    position.PlayListWithOverlaps(MoveList("33443300a1"), B, 1);
    EXPECT_EQ((CellInfo{B, false, 1}), position.points.CellAtXY(3, 3).info);
    ASSERT_EQ(1, position.overlaps.GetCount());
    EXPECT_EQ((OverlapEntry{B, Move::At(3, 3), 3, 1}), position.overlaps[1]);
    EXPECT_EQ(CellInfo(), position.points.CellAtXY(10, 1).info) << "beyond the board size";
    EXPECT_EQ(0, position.points.CellAtXY(0, 0).info.stone);
}

TEST(Position, ResetKeepsSizeTurnAndNote)
{
    Position position;
    position.size.SetSquare(13);
    position.turn = 2;
    position.note.comment = "c";
    position.PlayMove(Move::At(4, 4), B, 1);
    position.links.number = 5;
    // Reset empties the board and drops the last move and the links, but what describes the
    // setting of the position is left as it was.
    position.Reset();
    EXPECT_EQ(13, position.size.x);
    EXPECT_EQ(2, position.turn);
    EXPECT_SJIS_EQ("c", position.note.comment);
    EXPECT_EQ(0, position.points.CountStones().black);
    EXPECT_EQ(Move(), position.lastMove);
    EXPECT_EQ(0, position.links.number);
}

namespace {

// A position holding every part a position writes: stones, a candidate with its three labels
// and link, a special move's candidate, a mark, the links, the turn, the note and the size.
Position EveryPart()
{
    // The stones at (3, 3) and (7, 7) keep clear of the candidate at (5, 5) and the mark at (6,
    // 6), so the parts are stored in separate cells.
    Position position;
    position.size.SetSquare(13);
    position.PlayMoveList(MoveList("3377"), B, 1);
    CellAnnotation& candidate = position.points.CellAtXY(5, 5).annotation;
    candidate.type = 1;
    candidate.a = TextLabel{40, "本手"};
    candidate.b = TextLabel{2, "b"};
    candidate.c = TextLabel{3, "c"};
    candidate.link.target = 30;
    candidate.link.symmetry = 3;
    candidate.link.colourSwap = true;
    candidate.mainLine = true;
    candidate.valueM = 7;
    CellAnnotation& pass = position.points.CellAt(Move::FromIndex(Move::kPassIndex)).annotation;
    pass.type = 1;
    pass.link.target = 31;
    position.points.CellAtXY(6, 6).mark = CellMark{"A", 3};
    position.links.number = 12;
    PositionLink link;
    link.target = 30;
    link.symmetry = 3;
    position.links.links.Add(link);
    position.turn = 2;
    // The comment consists of two-byte characters, so its length in the saved text differs from
    // its number of characters.
    position.note = PositionNote{1, "m", 6105, "コメント"};
    return position;
}

}  // namespace

TEST(Position, RoundTripsThroughItsTaggedText)
{
    const Position position = EveryPart();
    const std::string text = position.Save(true);
    Position loaded;
    loaded.Load(text, true);
    EXPECT_EQ(position.points, loaded.points);
    EXPECT_EQ(13, loaded.size.x);
    EXPECT_EQ(12, loaded.links.number);
    EXPECT_EQ("30k,", loaded.links.ListText());
    EXPECT_EQ(2, loaded.turn);
    EXPECT_EQ(position.note, loaded.note);
    // Saving again and comparing the text also covers what the checks above do not name, such as
    // the symmetry of the link.
    EXPECT_SJIS_EQ(text, loaded.Save(true));

    Position noSize;
    // With false the size in the text is passed over, and the 13 it holds does not reach the
    // position.
    noSize.Load(text, false);
    EXPECT_TRUE(noSize.size.Is19());
    Position missingSize;
    missingSize.size.SetSquare(9);
    // With true a text that has no size sets 19, and the 9 from before is not kept.
    missingSize.Load("it11", true);
    EXPECT_TRUE(missingSize.size.Is19());
    EXPECT_EQ("", PositionLinks().ListText());

    Position plainTurn;
    plainTurn.Load("it12", false);
    EXPECT_EQ(2, plainTurn.turn) << "a turn written as a plain integer field";
}

// What a position writes reads to its end, through every record nested in it. A byte changed
// anywhere in it is told by the watch its loading runs under, unless it lands in a text
// that is kept as it stands: nothing is lost without a word.
TEST(Position, ADamagedTextIsToldUnlessNothingIsLost)
{
    const std::string text = EveryPart().Save(true);
    {
        // The watch has to exist before the loading starts, because it reports damage met while it
        // is in force. The loop below makes a new one for each byte so that reports do not carry
        // over.
        TaggedTextWatch watch;
        Position loaded;
        loaded.Load(text, true);
        EXPECT_FALSE(watch.Damaged());
        EXPECT_SJIS_EQ(text, loaded.Save(true));
    }
    int told = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        std::string damaged = text;
        damaged[at] = '#';
        TaggedTextWatch watch;
        Position loaded;
        loaded.Load(damaged, true);
        if (watch.Damaged()) {
            ++told;
        } else {
            // Without a report, the changed byte must have ended up in a stored value. Saving then
            // has to reproduce the damaged text exactly.
            EXPECT_SJIS_EQ(damaged, loaded.Save(true)) << "byte " << at;
        }
    }
    // A lower bound on the reports keeps the test from passing when the damage goes mostly
    // unnoticed.
    EXPECT_GT(told, static_cast<int>(text.size()) / 2);
}

TEST(TerritoryMarker, MarksStonesReachableThroughEmptyPoints)
{
    Position position;
    position.size.SetSquare(9);
    // Black stands at (1, 1), (1, 3), (3, 3) and (9, 9), and white at (2, 1) and (2, 2).
    SetupStones stones;
    stones.black = MoveList("11133399");
    stones.white = MoveList("2122");
    position.points.ApplySetupStones(stones);

    TerritoryMarker marker;
    // The marker points into the position's table, so Apply changes the position itself. The
    // position must outlive the marker's use of it.
    marker.points = &position.points;
    marker.size = position.size;
    // The search starts at a black stone and spreads through empty points: (1, 1) leads over (1,
    // 2) to (1, 3) and on across the open board as far as (9, 9). White stones stop it and are not
    // marked.
    marker.MarkRegion(1, 1);
    EXPECT_TRUE(marker.marked.IsSet(1, 1));
    EXPECT_TRUE(marker.marked.IsSet(1, 3));
    EXPECT_TRUE(marker.marked.IsSet(3, 3));
    EXPECT_TRUE(marker.marked.IsSet(9, 9));
    EXPECT_FALSE(marker.marked.IsSet(2, 1));
    marker.Apply(1);
    EXPECT_EQ(1, position.points.CellAtXY(3, 3).flags.dead);

    // Each marking starts from a clear board, so the black stones marked above are gone from the
    // result.
    marker.MarkAroundGroups(W);
    EXPECT_TRUE(marker.marked.IsSet(2, 1));
    EXPECT_TRUE(marker.marked.IsSet(2, 2));
    EXPECT_FALSE(marker.marked.IsSet(1, 1));

    // An empty starting point has no colour to follow, so nothing is marked and the old marks are
    // dropped.
    marker.MarkRegion(5, 5);
    EXPECT_EQ(0, std::count(marker.marked.cells.begin(), marker.marked.cells.end(), 1));
}
