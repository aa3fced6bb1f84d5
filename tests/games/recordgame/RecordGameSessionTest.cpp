/*
 * Tests a guessing game on a recorded Go game: the user finds one side's moves by clicking and the
 * program plays the other side. The fixture puts a record under a RecordGame and that under a
 * RecordGameSession; the tests then call Start, JudgeMove for clicks, Reply for the program's
 * answer and Finish for the ranking. They check the state these calls leave behind: board cells,
 * counts of sounds played, the try counters, and the ranking file in a temporary folder. While a
 * reply is pending JudgeMove ignores clicks, so a test has to call Reply before the next guess can
 * count.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/Kd6File.h"
#include "games/recordgame/RecordGame.h"
#include "games/recordgame/RecordGameSession.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"

namespace {

// A pass names no point, so its coordinates are 0, 0; CellAt still accepts it and returns a cell
// that shows who passed.
const Move kPass{Move::kPass, 0, 0};

std::string SoundFolder()
{
    return std::string(KIYO_TEST_DATA) + "/../../resources/wav/";
}

// A record whose main line holds the moves; black plays first.
GameRecord LineRecord(const std::vector<Move>& moves)
{
    GameRecord record;
    for (const Move& m : moves) {
        record.mainLine.AppendMove(m);
    }
    // Any recognisable number will do here, but the ranking tests expect it back as the result's
    // dataNumber, so change both together.
    record.position = 7;
    record.game.black.name = "Honinbo Shusai";
    record.game.white.name = "Kitani Minoru";
    return record;
}

// Black has the odd moves and white the even ones: with the program on black, the user has to find
// 16-16, 4-16 and 3-3.
const std::vector<Move> kSixMoves = {Move::At(4, 4),  Move::At(16, 16), Move::At(16, 4),
                                     Move::At(4, 16), Move::At(10, 10), Move::At(3, 3)};

// Members are destroyed in reverse order: the session goes before the game it points to, the game
// before its record, and the temporary folder last. Keep that order when adding members.
class RecordGameSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        Use(LineRecord(kSixMoves));
        session.engine = &game;
        session.rankingPath = temp.Path() + "/game_gkifu.kg5";
        // No ranking file has been put at the path by the fixture, yet loading must succeed. A
        // fatal failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(session.LoadRanking());
    }

    // Copies the record into the fixture first, because the game keeps a pointer and the argument
    // is often a temporary. The session isn't reset here, so a test that changes records must call
    // Start again.
    void Use(const GameRecord& r)
    {
        record = r;
        game.record = &record;
        game.SetSoundFolder(SoundFolder());
        game.LoadRecord();
    }

    // The program's pending answer, as the window's timer gives it.
    void Reply()
    {
        // The flag is cleared before the move is played because AutoReply may set it again, as it
        // does when a pass comes next. Clearing it afterwards would lose that next reply.
        session.ClearReplyPending();
        session.AutoReply();
    }

    // The list is indexed from 1: with a count of 1, the only counter is Counters()[1].
    const MoveCounterList& Counters() const { return session.scoreKeeper.counters; }
    PointCell& Cell(int x, int y) { return game.controller.position.points.CellAt(Move::At(x, y)); }

    testsupport::TempFolder temp;
    GameRecord record;
    RecordGame game;
    RecordGameSession session;
};

TEST(MoveCounterListTest, CountsAndAccuracyText)
{
    struct Case {
        // Each number is the try at which a move was found. A 4 becomes three MarkTried calls and
        // one MarkFound, which is itself the fourth try; a 0 adds an untouched counter.
        std::vector<int> foundAt;  // 0: not found
        int solved;
        int firstTry;
        std::string text;
    } cases[] = {
        {{1, 1, 3}, 3, 2, "2/3 正解率=66.7％"},
        {{}, 0, 0, "0/0 正解率=0.0％"},
        {{1, 0}, 1, 1, "1/1 正解率=100.0％"},
        {{2, 2, 1, 4}, 4, 1, "1/4 正解率=25.0％"},
    };
    // The percentage is first-try finds over solved moves, not over all counters: {1, 0} gives 1/1
    // and 100.0, since the unsolved one is left out. With nothing solved the text must show 0.0
    // instead of dividing by zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.text));
        MoveCounterList counters;
        for (int at : c.foundAt) {
            MoveCounter counter;
            for (int i = 1; i < at; ++i) {
                counter.MarkTried();
            }
            if (at > 0) {
                counter.MarkFound();
            }
            counters.Add(counter);
        }
        EXPECT_EQ(counters.CountSolved(), c.solved);
        EXPECT_EQ(counters.CountFirstTry(), c.firstTry);
        EXPECT_EQ(counters.AccuracyText(), c.text);
    }
}

TEST_F(RecordGameSessionTest, TheProgramOpensAndTheFirstCounterWaitsForTheUsersMove)
{
    session.autoBlack = 1;
    session.Start();
    EXPECT_EQ(game.MoveNumber(), 1);
    EXPECT_EQ(Cell(4, 4).info.stone, StoneColor::kBlack);
    // The counter made at the start stands for the user's first move (move 2).
    ASSERT_EQ(Counters().GetCount(), 1);
    // The number is 0 although move 1 is already on the board; counters added after a later reply
    // carry the number reached, such as 3.
    EXPECT_EQ(Counters()[1].moveNumber, 0);
    EXPECT_EQ(Counters()[1].tries, 0);
    EXPECT_EQ(session.scoreKeeper.state, RecordGameScore::kNotStarted);

    // With the program on white nothing is played: black is the user's.
    Use(LineRecord(kSixMoves));
    session.autoBlack = 0;
    session.Start();
    EXPECT_EQ(game.MoveNumber(), 0);
    // Still one counter, not two: Start discards the count of the previous game.
    EXPECT_EQ(Counters().GetCount(), 1);
}

// autoBlack is left alone here, so this test and others like it rely on the session giving black
// to the program by default.
TEST_F(RecordGameSessionTest, AWrongClickThenTheRightOneIsFoundAtTheSecondTry)
{
    session.Start();  // the program plays 4-4
    EXPECT_EQ(session.JudgeMove(Move::At(15, 15)), RecordGameSession::kWrong);
    EXPECT_EQ(game.sounds.WrongPlays(), 1);
    EXPECT_EQ(session.scoreKeeper.state, RecordGameScore::kCounting);
    EXPECT_EQ(Cell(15, 15).mark.text, RecordGameSession::kWrongMark);
    Color red;
    red.Set(255, 0, 0);
    EXPECT_EQ(Cell(15, 15).mark.colour, static_cast<int>(red.value));
    EXPECT_FALSE(Cell(15, 15).HasStone(false));
    // The square of radius 5 around 16-16, cut at the board's edge.
    EXPECT_EQ(game.controller.position.points.CountSelected(), 9 * 9);
    EXPECT_TRUE(Cell(11, 11).flags.selected);
    EXPECT_FALSE(Cell(10, 16).flags.selected);

    EXPECT_EQ(session.JudgeMove(Move::At(16, 16)), RecordGameSession::kCorrect);
    EXPECT_EQ(game.sounds.CorrectPlays(), 1);
    EXPECT_EQ(game.sounds.StonePlays(), 1);  // the program's move only
    EXPECT_EQ(Cell(16, 16).info.stone, StoneColor::kWhite);
    EXPECT_TRUE(session.replyPending);
    ASSERT_EQ(Counters().GetCount(), 1);
    // The successful click counts as a try too: one wrong and one right make 2. The move is
    // solved, but it doesn't raise the first-try count.
    EXPECT_EQ(Counters()[1].tries, 2);
    EXPECT_EQ(Counters()[1].foundAtTry, 2);
    EXPECT_EQ(Counters().CountSolved(), 1);
    EXPECT_EQ(Counters().CountFirstTry(), 0);

    Reply();
    EXPECT_EQ(game.MoveNumber(), 3);
    ASSERT_EQ(Counters().GetCount(), 2);
    EXPECT_EQ(Counters()[2].moveNumber, 3);
    EXPECT_EQ(Counters()[2].tries, 0);
}

TEST_F(RecordGameSessionTest, ClicksThatNameNoMoveToFindChangeNothing)
{
    session.Start();
    ASSERT_EQ(session.JudgeMove(Move::At(16, 16)), RecordGameSession::kCorrect);
    // A snapshot of all cells shows that an ignored click leaves no mark, stone or selection
    // behind.
    const std::string before = game.controller.position.points.SaveCells();
    struct Case {
        const char* what;
        Move point;
        bool pending;
    } cases[] = {
        {"the right move while the reply is pending", Move::At(16, 4), true},
        {"a wrong point while the reply is pending", Move::At(9, 9), true},
        {"beside the board", Move{}, false},
        {"a stone", Move::At(4, 4), false},
        {"the program's move, nothing pending", Move::At(16, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is set by hand for each case. The cases can share one session because each of
        // them must leave the position and the counter as they were.
        session.replyPending = c.pending ? 1 : 0;
        EXPECT_EQ(session.JudgeMove(c.point), RecordGameSession::kIgnored);
        EXPECT_EQ(game.MoveNumber(), 2);
        EXPECT_EQ(game.controller.position.points.SaveCells(), before);
        EXPECT_EQ(game.sounds.WrongPlays(), 0);
        EXPECT_EQ(game.sounds.CorrectPlays(), 1);
        ASSERT_EQ(Counters().GetCount(), 1);
        EXPECT_EQ(Counters()[1].tries, 1);
        EXPECT_EQ(Counters()[1].foundAtTry, 1);
    }
}

TEST_F(RecordGameSessionTest, BackAtMoveOneAClickRestartsTheCount)
{
    session.Start();
    ASSERT_EQ(session.JudgeMove(Move::At(16, 16)), RecordGameSession::kCorrect);
    Reply();
    ASSERT_EQ(session.JudgeMove(Move::At(1, 1)), RecordGameSession::kWrong);
    // One counter is for the solved move 2, the other for move 4, which has just been missed once.
    ASSERT_EQ(Counters().GetCount(), 2);
    game.GoTo(1);
    EXPECT_EQ(session.JudgeMove(Move::At(2, 2)), RecordGameSession::kWrong);
    // Both old counters are gone, and the click that restarted the count is already recorded as
    // the first try of the new one.
    ASSERT_EQ(Counters().GetCount(), 1);
    EXPECT_EQ(Counters()[1].moveNumber, 1);
    EXPECT_EQ(Counters()[1].tries, 1);
    EXPECT_EQ(session.scoreKeeper.state, RecordGameScore::kCounting);
}

// The main line's passes are the program's to play, its own and the user's alike: each comes as
// a pending reply, the game goes on past them to the main line's end, and no counter stands
// for a pass.
TEST_F(RecordGameSessionTest, TheProgramPlaysThePassesOfBothSidesToTheMainLinesEnd)
{
    // Black (the program) passes at 3 and 9, white (the user) at 6 and 10.
    Use(LineRecord({Move::At(4, 4), Move::At(16, 16), kPass, Move::At(16, 4), Move::At(4, 16),
                    kPass, Move::At(10, 10), Move::At(3, 3), kPass, kPass}));
    session.autoBlack = 1;
    session.Start();
    ASSERT_EQ(game.MoveNumber(), 1);
    EXPECT_FALSE(session.replyPending);
    const struct {
        Move find;
        std::vector<int> replies;  // the move number after each pending reply
    } turns[] = {
        {Move::At(16, 16), {3}},
        {Move::At(16, 4), {5, 6, 7}},
        {Move::At(3, 3), {9, 10}},
    };
    // The reference is taken once and read after every reply. The pass cell holds the colour of
    // whoever has just passed and is empty again after an ordinary move.
    const PointCell& passCell = game.controller.position.points.CellAt(kPass);
    for (const auto& turn : turns) {
        SCOPED_TRACE("finding " + turn.find.ToChars());
        ASSERT_EQ(session.JudgeMove(turn.find), RecordGameSession::kCorrect);
        for (int reached : turn.replies) {
            ASSERT_TRUE(session.replyPending);
            // While the program's moves follow one another, clicks are no answers.
            EXPECT_EQ(session.JudgeMove(Move::At(9, 9)), RecordGameSession::kIgnored);
            Reply();
            EXPECT_EQ(game.MoveNumber(), reached);
            const bool passed = record.mainLine.MoveAt(reached).kind == Move::kPass;
            EXPECT_EQ(passCell.info.stone,
                      passed ? game.controller.turnOrder.ColourAt(reached) : StoneColor::kEmpty);
        }
        EXPECT_FALSE(session.replyPending);
    }
    EXPECT_FALSE(game.HasNextMove());
    EXPECT_FALSE(Cell(9, 9).mark.IsSet());
    EXPECT_EQ(Counters().CountSolved(), 3);
    EXPECT_EQ(Counters().CountFirstTry(), 3);
    EXPECT_EQ(Counters().GetCount(), 3);
    // These are moves 1, 3, 5, 6, 7, 9 and 10; the user's three finds at 2, 4 and 8 play the other
    // sound.
    EXPECT_EQ(game.sounds.StonePlays(), 7);  // every move of the program, passes included

    // Led by navigation to the user's pass, a click lets the program play it.
    game.GoTo(5);
    ASSERT_TRUE(game.PassIsNext());
    // The click isn't judged as an answer, but it does set the pending flag, which gets the game
    // moving again after navigation.
    EXPECT_EQ(session.JudgeMove(Move::At(9, 9)), RecordGameSession::kIgnored);
    EXPECT_TRUE(session.replyPending);
    Reply();
    EXPECT_EQ(game.MoveNumber(), 6);
    EXPECT_EQ(passCell.info.stone, StoneColor::kWhite);

    // An empty main line offers nothing at all.
    Use(LineRecord({}));
    session.Start();
    EXPECT_EQ(session.JudgeMove(Move::At(9, 9)), RecordGameSession::kIgnored);
    EXPECT_EQ(session.scoreKeeper.state, RecordGameScore::kNotStarted);
}

TEST_F(RecordGameSessionTest, AFinishedGameIsRankedAndAlwaysAppended)
{
    session.Start();
    ASSERT_EQ(session.JudgeMove(Move::At(16, 16)), RecordGameSession::kCorrect);
    Reply();
    ASSERT_EQ(session.JudgeMove(Move::At(5, 5)), RecordGameSession::kWrong);
    ASSERT_EQ(session.JudgeMove(Move::At(4, 16)), RecordGameSession::kCorrect);
    // Finish is called with four of the six moves played, so a game needn't reach the end of its
    // line to be ranked. The return value is the rank, here 1.
    EXPECT_EQ(session.Finish(), 1);
    EXPECT_EQ(session.scoreKeeper.state, RecordGameScore::kFinished);
    EXPECT_TRUE(session.appended);
    const ResultList& list = session.scoreKeeper.list;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list[1].dataNumber, 7);
    // Move 2 was found at the first try and move 4 at the second: one of two, so 50.0.
    EXPECT_DOUBLE_EQ(list[1].score, 50.0);
    EXPECT_EQ(list[1].players, record.game.PlayersText());
    EXPECT_EQ(list[1].time, 0);
    EXPECT_FALSE(list[1].playedAt.IsEmpty());

    Kd6File file(session.rankingPath);
    ASSERT_TRUE(file.Open());
    // Entry 71 is the appended result, after the top list that begins at entry 21. The same text
    // must stand in both places.
    ASSERT_EQ(file.GetCount(), 71);
    EXPECT_EQ(file.Read(71), list[1].ToText());
    // The file's top list holds the result from the first, without a name until one is typed.
    EXPECT_EQ(file.Read(21), list[1].ToText());
    EXPECT_EQ(list[1].comment, "");
}

TEST_F(RecordGameSessionTest, AResultThatDoesNotRankIsOnlyAppended)
{
    ResultList& list = session.scoreKeeper.list;
    // Fills every rank with 100.0, so a lower score finds no free place.
    for (int i = 0; i < RankingTable::kCapacity; ++i) {
        ResultRecord best;
        best.score = 100.0;
        best.players = "p" + std::to_string(i);
        list.Add(best);
    }
    // The full list is saved before play so that the file on disk agrees with the one in memory.
    ASSERT_EQ(session.scoreKeeper.Save(), RankingTable::kSaved);
    session.Start();
    ASSERT_EQ(session.JudgeMove(Move::At(1, 1)), RecordGameSession::kWrong);
    ASSERT_EQ(session.JudgeMove(Move::At(16, 16)), RecordGameSession::kCorrect);
    // The only solved move took two tries, so the score is 0.0, and a return value of 0 means no
    // rank.
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(list.GetCount(), RankingTable::kCapacity);
    // The last entry is still p49, so nothing was pushed out and equal scores have kept the order
    // in which they were added.
    EXPECT_EQ(list[RankingTable::kCapacity].players, "p49");
    Kd6File file(session.rankingPath);
    ASSERT_TRUE(file.Open());
    ASSERT_EQ(file.GetCount(), 71);
    ResultRecord appended;
    // The result isn't in the list, so it is read back from the file and parsed to check its score
    // and data number.
    appended.FromText(file.Read(71));
    EXPECT_DOUBLE_EQ(appended.score, 0.0);
    EXPECT_EQ(appended.dataNumber, 7);
}

}  // namespace
