/*
 * Checks that a converter changes a whole game record in place, wherever a point, a colour or a
 * position code can stand. SampleRecord fills the setup, main line, annotations, variations and
 * diagrams, and each test sets options on a converter before it calls Convert. The symmetry, the
 * colour exchange, the first-player exchange and the code exchange are separate switches, so the
 * tests also look at values that must stay as they were.
 */
#include <gtest/gtest.h>

#include "formats/exchange/RecordConverter.h"
#include "support/TestSupport.h"

namespace {

Move At(int x, int y)
{
    return Move::At(x, y);
}

MoveList ListOf(std::initializer_list<Move> moves)
{
    MoveList list;
    for (const Move& move : moves) {
        list.AppendMove(move);
    }
    return list;
}

Mark MarkAt(int x, int y, const char* text)
{
    Mark mark;
    mark.point = At(x, y);
    mark.mark.text = text;
    mark.mark.colour = 1;
    return mark;
}

// A record with (4, 16) in every place a point can stand, and a pass after it.
GameRecord SampleRecord()
{
    // (4, 16) goes to (16, 4) under the diagonal mirror, but also under a half turn. The stones at
    // (3, 3) and (17, 17) tell the two apart: the mirror leaves them, a half turn would swap them.
    GameRecord record;
    record.game.rules.setup.black = ListOf({At(4, 16), At(3, 3)});
    record.game.rules.setup.white = ListOf({At(17, 17)});
    record.game.rules.setup.turn = 1;
    record.game.rules.firstPlayer = 1;
    Move pass;
    // The pair (0, 0) makes a pass. It is no point of the board, so a symmetry must not compute a
    // new place for it.
    pass.SetFromPair(0, 0);
    record.mainLine = ListOf({At(4, 16), pass});

    // The move is left unset on purpose: the mirror test checks that conversion does not turn it
    // into a point.
    VariationNode annotation;
    annotation.key = 1;
    annotation.positionEvaluation = 6210;
    // *L and *U are direction placeholders inside running text; they have to turn with the board
    // while the words around them stay.
    annotation.comment = "*Lの隅";
    record.annotations.Add(annotation);

    VariationNode node;
    node.key = 1;
    node.move = At(4, 16);
    node.moveEvaluation = 2;
    node.positionEvaluation = 6240;
    node.comment = "*Uから";
    node.marks.SetMark(At(4, 16), MarkAt(4, 16, "A").mark);
    record.variations.Add(node);
    // Only the move and the code change here, so the second variation also carries the comment,
    // the mark and the move evaluation of the first.
    node.move = pass;
    node.positionEvaluation = 6290;
    record.variations.Add(node);

    ReferenceDiagram diagram;
    diagram.anchor = 1001;
    diagram.setup.black = ListOf({At(4, 16)});
    diagram.moves = ListOf({At(4, 16), pass});
    diagram.positionEvaluation = 6210;
    diagram.firstColour = 1;
    diagram.marks.SetMark(At(4, 16), MarkAt(4, 16, "B").mark);
    record.diagrams.Add(diagram);
    return record;
}

}  // namespace

TEST(RecordConverter, IdentityWithoutExchangesChangesNothing)
{
    GameRecord record = SampleRecord();
    // Comparing the saved text covers every field that Save writes, not just those the other tests
    // name.
    const std::string before = record.Save();
    RecordConverter converter(record);
    converter.Convert();
    EXPECT_SJIS_EQ(before, record.Save());
}

TEST(RecordConverter, DiagonalMirrorMovesEveryPointAndKeepsSpecialMoves)
{
    GameRecord record = SampleRecord();
    RecordConverter converter(record);
    // Symmetry 6 swaps x and y: (4, 16) becomes (16, 4).
    converter.symmetry = 6;
    converter.Convert();

    Move pass;
    pass.SetFromPair(0, 0);
    EXPECT_EQ(ListOf({At(16, 4), At(3, 3)}), record.game.rules.setup.black);
    EXPECT_EQ(ListOf({At(17, 17)}), record.game.rules.setup.white);
    EXPECT_EQ(ListOf({At(16, 4), pass}), record.mainLine);
    EXPECT_EQ(At(16, 4), record.variations[1].move);
    EXPECT_EQ(Move::kPass, record.variations[2].move.kind);
    // A mark has its own point, apart from the move of its node, and must be moved along with it.
    EXPECT_EQ(At(16, 4), record.variations[1].marks[1].point);
    EXPECT_EQ(ListOf({At(16, 4)}), record.diagrams[1].setup.black);
    EXPECT_EQ(ListOf({At(16, 4), pass}), record.diagrams[1].moves);
    EXPECT_EQ(At(16, 4), record.diagrams[1].marks[1].point);
    // The annotation carries no move; it must not gain one.
    EXPECT_FALSE(record.annotations[1].move.IsSet());
    // Codes stay without the code exchange.
    EXPECT_EQ(6240, record.variations[1].positionEvaluation);
}

TEST(RecordConverter, DirectionPlaceholdersTurnWithTheBoard)
{
    GameRecord record = SampleRecord();
    RecordConverter converter(record);
    converter.symmetry = 6;  // left and up change places
    converter.Convert();
    EXPECT_SJIS_EQ("*Uの隅", record.annotations[1].comment);
    EXPECT_SJIS_EQ("*Lから", record.variations[1].comment);
}

TEST(RecordConverter, ColourExchangeSwapsSetupAndSideToMoveOnly)
{
    struct Case {
        bool firstPlayerExchange;
        int firstPlayer;
    };
    // Exchanging colours turns the side to move from 1 to 2 in both cases; the first player
    // follows only when its own switch is set.
    const Case cases[] = {{false, 1}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstPlayerExchange);
        GameRecord record = SampleRecord();
        RecordConverter converter(record);
        converter.colourExchange = true;
        converter.firstPlayerExchange = c.firstPlayerExchange;
        converter.Convert();
        EXPECT_EQ(ListOf({At(17, 17)}), record.game.rules.setup.black);
        EXPECT_EQ(ListOf({At(4, 16), At(3, 3)}), record.game.rules.setup.white);
        EXPECT_EQ(2, record.game.rules.setup.turn);
        EXPECT_EQ(c.firstPlayer, record.game.rules.firstPlayer);
        // A diagram's colours are its own.
        EXPECT_EQ(ListOf({At(4, 16)}), record.diagrams[1].setup.black);
        EXPECT_EQ(1, record.diagrams[1].firstColour);
    }
}

TEST(RecordConverter, CodeExchangeSwapsLifeAndDeathCodesOnly)
{
    GameRecord record = SampleRecord();
    RecordConverter converter(record);
    converter.codeExchange = true;
    converter.Convert();
    EXPECT_EQ(6290, record.annotations[1].positionEvaluation);
    // 6210 and 6290 change places, while 6240 is cleared to 0 instead of being kept.
    EXPECT_EQ(0, record.variations[1].positionEvaluation);
    EXPECT_EQ(6210, record.variations[2].positionEvaluation);
    EXPECT_EQ(6290, record.diagrams[1].positionEvaluation);
    EXPECT_EQ(2, record.variations[1].moveEvaluation);
}

TEST(RecordConverter, SmallBoardTurnsAroundItsOwnCentre)
{
    GameRecord record;
    record.game.rules.boardSize.SetSquare(9);
    record.mainLine = ListOf({At(1, 2)});
    RecordConverter converter(record);
    // Symmetry 5 is the half turn. On 9 lines each coordinate becomes 10 minus itself, so (1, 2)
    // goes to (9, 8); with the 19-line centre it would land at (19, 18), off this board.
    converter.symmetry = 5;
    converter.Convert();
    EXPECT_EQ(ListOf({At(9, 8)}), record.mainLine);
}
