#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "GameTestSupport.h"
#include "editor/StudyBoardDialog.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/containers/IntArray.h"
#include "foundation/containers/Random.h"
#include "foundation/files/kinds/Kd6File.h"
#include "foundation/text/StringArray.h"
#include "games/problemgame/GameCandidates.h"
#include "games/problemgame/GameKind.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/results/GameFiles.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "games/results/RankingTable.h"
#include "model/info/DataKind.h"
#include "model/rules/StoneColor.h"
#include "platform/draw/GdiObjects.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/BoardStaysPutSupport.h"
#include "support/GrowingSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"

namespace {

using gametest::ClickPoint;
using gametest::FindWrongPoint;
using gametest::MainLineMove;

class GeneralGameTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        GeneralGameDialog::SetReplyWaitForTests(20);
        game.environment = &world.environment;
        game.context = &world.context;
    }
    void TearDown() override
    {
        TestHooks::Reset();
        GeneralGameDialog::SetReplyWaitForTests(1000);
    }

    // The settings of a built-in kind, as the selection dialog makes them.
    void UseKind(int buttonId)
    {
        GameKind::Find(buttonId)->MakeSettings(game.settings,
                                               world.document.records.CountNonEmpty());
    }
    // The tsumego race in collection order, writing no result and no wrong answer.
    void UseQuietTsumego()
    {
        UseKind(1192);
        game.settings.randomOrder = 0;
        game.settings.recordRanking = 0;
        game.settings.keepWrongAnswers = 0;
    }
    // Answers the result dialog that ends a game with OK, keeping its lines.
    void CloseResultWith(std::vector<std::string>& lines)
    {
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId, [&lines](Dialog& d) {
            lines = static_cast<GameResultDialog&>(d).Lines();
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
    }
    std::string Caption() const { return game.board.scene.firstText; }
    std::vector<std::string> ignoredLines;
    // Clicks the main line's next move of the current problem.
    void PlayMainLine()
    {
        int x = 0;
        int y = 0;
        ASSERT_TRUE(MainLineMove(game, game.model.Cursor(), x, y));
        ClickPoint(game.board, x, y);
    }
    // Opens a game of the settings in place of `game`, with the coordinates on or off, runs
    // `inside` while it is open and closes it with OK.
    void RunAnother(bool coordinates,
                    const std::function<void(GeneralGameDialog&, Dialog&)>& inside)
    {
        world.boardSettings.showCoordinates = coordinates ? 1 : 0;
        GeneralGameDialog other;
        other.environment = &world.environment;
        other.context = &world.context;
        other.settings = game.settings;
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            inside(other, d);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        other.DoModal();
    }
    // Answers the first problem with its main line's first move; the result and ranking windows
    // that the end of the game opens will be closed with OK, `atResult` and `atRanking` run in
    // them first when given.
    static void AnswerFirstProblem(GeneralGameDialog& played,
                                   const std::function<void(Dialog&)>& atResult = {},
                                   const std::function<void(Dialog&)>& atRanking = {})
    {
        int x = 0;
        int y = 0;
        ASSERT_TRUE(MainLineMove(played, 0, x, y));
        ClickPoint(played.board, x, y);
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId, ThenOk(atResult));
        TestHooks::OnDialogOpen(RankingDialog::kResourceId, ThenOk(atRanking));
    }
    // A dialog's script: `first` when given, then OK.
    static std::function<void(Dialog&)> ThenOk(const std::function<void(Dialog&)>& first)
    {
        return [first](Dialog& d) {
            if (first) {
                first(d);
            }
            TestHooks::ClickItem(d, DialogResult::Ok);
        };
    }
    // What the end of a game showed, and 過去の成績 in the same window after it.
    struct EndSeen {
        // The result's lines that speak of a rank, and of damaged results counted in it.
        std::vector<std::string> rankLines;
        // The rank a name was asked for (0: none was), the list it was asked in and how many
        // messages had been shown by then.
        int askedRank = 0;
        ResultList asked;
        size_t messagesBeforeAsking = 0;
        // How many messages the game's opening had shown.
        size_t messagesAtOpening = 0;
        std::vector<std::string> messages;
        ResultList past;
    };
    // Plays a game of the settings: the first problem answered, `beforeStop`, then "途中終了";
    // then opens "過去の成績". The result window is saved as the picture when one is named; a
    // name asked for is "C3", typed, and `whileAsked` runs while it is asked.
    EndSeen AnswerOneAndStop(const std::string& picture = std::string(),
                             const std::function<void()>& whileAsked = {},
                             const std::function<void()>& beforeStop = {})
    {
        EndSeen seen;
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        GeneralGameDialog played;
        played.environment = &world.environment;
        played.context = &world.context;
        played.settings = game.settings;
        const auto atRanking = [&](Dialog& r) {
            const auto& ranking = static_cast<RankingDialog&>(r);
            if (ranking.newRank == 0) {
                seen.past = *ranking.results;
                return;
            }
            seen.askedRank = ranking.newRank;
            seen.asked = *ranking.results;
            seen.messagesBeforeAsking = TestHooks::MessageBoxLog().size();
            TestHooks::TypeText(*r.Item(RankingDialog::kCommentId), "C3");
            if (whileAsked) {
                whileAsked();
            }
        };
        const auto atResult = [&](Dialog& r) {
            for (const std::string& line : static_cast<GameResultDialog&>(r).Lines()) {
                if (line.find("ランク") != std::string::npos ||
                    line.find("壊れた成績") != std::string::npos) {
                    seen.rankLines.push_back(line);
                }
            }
            if (!picture.empty()) {
                TestHooks::RenderToPng(r, testsupport::PicturePath(picture));
            }
        };
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            seen.messagesAtOpening = TestHooks::MessageBoxLog().size();
            AnswerFirstProblem(played, atResult, atRanking);
            if (beforeStop) {
                beforeStop();
            }
            TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
            TestHooks::PumpEvents();
            TestHooks::OnDialogOpen(RankingDialog::kResourceId, ThenOk(atRanking));
            TestHooks::ClickItem(d, GeneralGameDialog::kPastResultsId);
            TestHooks::PumpEvents();
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        played.DoModal();
        for (const TestHooks::MessageBoxRecord& box : TestHooks::MessageBoxLog()) {
            seen.messages.push_back(box.text);
        }
        return seen;
    }
    void Next(Dialog& d)
    {
        TestHooks::ClickItem(d, GeneralGameDialog::kNextId);
        TestHooks::PumpEvents();
    }

    gametest::GameWorld world;
    GeneralGameDialog game;
};

}  // namespace

TEST(GeneralGamePane, ShowsTenRowsAroundTheCurrentProblem)
{
    const struct {
        int current;
        int paneTop;
        int count;
        int top;
        int rows;
    } cases[] = {
        {1, 1, 3, 1, 3},    {3, 1, 3, 1, 3},     {17, 1, 25, 8, 10}, {17, 10, 25, 10, 10},
        {5, 10, 25, 5, 10}, {25, 1, 25, 16, 10}, {10, 1, 10, 1, 10}, {1, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.count));
        const GeneralGameDialog::PaneWindow w =
            GeneralGameDialog::PaneRowsFor(c.current, c.paneTop, c.count);
        EXPECT_EQ(w.top, c.top);
        EXPECT_EQ(w.rows, c.rows);
    }
}

TEST(GeneralGameScore, TotalTimeAddsThePenaltyForEveryProblemNotSolved)
{
    EXPECT_EQ(GeneralGameDialog::TotalSeconds(10, 7, 120, 200), 560);
    EXPECT_EQ(GeneralGameDialog::TotalSeconds(10, 4, 60, 33), 33 + 6 * 60);
    EXPECT_EQ(GeneralGameDialog::TotalSeconds(10, 10, 120, 5), 5);
    // A typed penalty too large for the total is held at the limit of an int.
    EXPECT_EQ(GeneralGameDialog::TotalSeconds(10, 0, INT_MAX, 5), INT_MAX);
    EXPECT_EQ(GeneralGameDialog::TotalSeconds(3, 0, INT_MIN, 0), INT_MIN);
}

// Every classical problem of the default collection is posed with the colour to play; its
// main line's first move is right, any other empty point wrong and not played.
TEST_F(GeneralGameTest, EveryClassicalProblemIsPosedAndJudged)
{
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right answers" : "wrong answers");
        GeneralGameDialog one;
        one.environment = &world.environment;
        one.context = &world.context;
        UseKind(1192);
        one.settings = game.settings;
        one.settings.problemCount = 99999;
        one.settings.randomOrder = 0;
        one.settings.recordRanking = 0;
        one.settings.keepWrongAnswers = 0;
        // The last judgement is told by the refresh that ends the game, under its result.
        std::string captionUnderTheResult;
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId, [&](Dialog& r) {
            captionUnderTheResult = one.board.scene.firstText;
            TestHooks::ClickItem(r, DialogResult::Ok);
        });
        int posed = 0;
        int guanzi = 0;
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            for (int i = 1; i <= one.problems.GetCount(); ++i) {
                const bool last = i == one.problems.GetCount();
                const GameRecord& record = world.document.records[one.problems[i].dataIndex];
                if (record.DataKind() == 9) {
                    continue;  // the games are no problems
                }
                ASSERT_EQ(one.current, i);
                const int colour = record.game.rules.firstPlayer;
                EXPECT_SJIS_EQ(StoneColor::Name(colour) + "番です", one.board.scene.firstText);
                guanzi += record.game.title.find("官子譜") == 0 && colour == 2 ? 1 : 0;
                int x = 0;
                int y = 0;
                if (right) {
                    ASSERT_TRUE(MainLineMove(one, 0, x, y));
                    ClickPoint(one.board, x, y);
                    EXPECT_SJIS_EQ("○ 正解です",
                                   last ? captionUnderTheResult : one.board.scene.firstText);
                    EXPECT_EQ(one.problems[i].correct, 1);
                } else {
                    ASSERT_TRUE(FindWrongPoint(one, x, y));
                    ClickPoint(one.board, x, y);
                    EXPECT_SJIS_EQ("× 不正解です",
                                   last ? captionUnderTheResult : one.board.scene.firstText);
                    EXPECT_EQ(one.model.position.points.CellAt(Move::At(x, y)).info.stone, 0);
                    EXPECT_EQ(one.model.Cursor(), 0);
                }
                ++posed;
                if (!last) {
                    Next(d);
                }
            }
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        one.DoModal();
        EXPECT_EQ(posed, 497);
        EXPECT_EQ(guanzi, 150);
    }
}

// Every classical problem, posed and answered, with both captions shown ("黒番です" or the
// judgement above, the record's title below): no caption hides a stone of the problem, on
// the edge away from the stones or in room the grid gives up when both edges hold stones.
TEST_F(GeneralGameTest, NoCaptionHidesAStoneOfAnyClassicalProblem)
{
    UseQuietTsumego();
    game.settings.problemCount = 99999;
    game.settings.showRecordInfo = 1;
    CloseResultWith(ignoredLines);
    int checked = 0;
    int saved = 0;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        for (int i = 1; i <= game.problems.GetCount(); ++i) {
            const GameRecord& record = world.document.records[game.problems[i].dataIndex];
            if (record.DataKind() != 9) {
                SCOPED_TRACE(testsupport::Readable(record.game.title));
                ASSERT_EQ(game.board.geometry.sideTextRows, 2);
                EXPECT_TRUE(testsupport::HiddenUnderCaptions(game.board.geometry, game.board.scene)
                                .empty());
                const std::string& title = record.game.title;
                if ((title.find("官子譜") == 0 && title.find("第133問") != std::string::npos) ||
                    (title.find("玄玄碁経") == 0 && title.find("第65問") != std::string::npos)) {
                    TestHooks::RenderToPng(
                        game.board, testsupport::PicturePath("general-game-captions-" +
                                                             std::to_string(++saved) + ".png"));
                    EXPECT_GT(testsupport::WrittenInTheCaptionRows(game.board), 100);
                }
                int x = 0;
                int y = 0;
                ASSERT_TRUE(MainLineMove(game, 0, x, y));
                ClickPoint(game.board, x, y);
                EXPECT_TRUE(testsupport::HiddenUnderCaptions(game.board.geometry, game.board.scene)
                                .empty());
                ++checked;
            }
            if (i < game.problems.GetCount()) {
                Next(d);
            }
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    EXPECT_EQ(checked, 497);
    EXPECT_EQ(saved, 2);
}

// After the game, "前の問題" poses a problem again; a candidate played, "最終形" and "一手戻す"
// then change the colour to play, and the board's caption follows it: "白番です" only while
// white is to play.
TEST_F(GeneralGameTest, AfterTheGameTheCaptionNamesTheColourToPlay)
{
    // A white-first problem whose main line has an even number of moves and more than two,
    // then any problem.
    IntArray positions;
    for (int i = 1; i <= world.document.records.GetCount() && positions.GetCount() == 0; ++i) {
        const GameRecord& record = world.document.records[i];
        const int m = record.mainLine.Count();
        if (record.DataKind() != DataKind::kGameRecord &&
            record.game.rules.firstPlayer == StoneColor::kWhite && m > 2 && m % 2 == 0) {
            positions.Add(i);
        }
    }
    ASSERT_EQ(positions.GetCount(), 1);
    positions.Add(positions[1] + 1);
    game.problemPositions = &positions;
    UseQuietTsumego();
    CloseResultWith(ignoredLines);
    std::vector<std::string> captions;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        ASSERT_EQ(game.problems.GetCount(), 2);
        PlayMainLine();
        Next(d);
        TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
        TestHooks::PumpEvents();
        ASSERT_EQ(game.ended, 1);
        TestHooks::ClickItem(d, GeneralGameDialog::kPreviousId);
        TestHooks::PumpEvents();
        ASSERT_EQ(game.current, 1);
        const int m = world.document.records[positions[1]].mainLine.Count();
        const struct {
            const char* what;
            int id;  // 0: the main line's next move clicked on the board
            int cursor;
        } steps[] = {
            {"posed again", -1, 0},
            {"a candidate played", 0, 1},
            {"one move back", GeneralGameDialog::kTakeBackId, 0},
            {"the final position", GeneralGameDialog::kFinalId, m},
            {"one move back from it", GeneralGameDialog::kTakeBackId, m - 1},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            if (step.id == 0) {
                PlayMainLine();
            } else if (step.id > 0) {
                TestHooks::ClickItem(d, step.id);
                TestHooks::PumpEvents();
            }
            ASSERT_EQ(game.model.Cursor(), step.cursor);
            const int toPlay = step.cursor % 2 == 0 ? StoneColor::kWhite : StoneColor::kBlack;
            EXPECT_SJIS_EQ(StoneColor::Name(toPlay) + "番です", game.board.scene.firstText);
            EXPECT_GT(testsupport::WrittenInTheCaptionRows(game.board), 50);
            captions.push_back(game.board.scene.firstText);
        }
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-211-turn-after-the-end.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    EXPECT_EQ(captions.size(), 5u);
}

namespace {

// The sizes the window is tried at, tall or wide: the one it opens at first, then sizes that
// make the board and the captions take other places, down to one below its least.
std::vector<PixelSize> GameSizes(const Dialog& d)
{
    const PixelRect frame = d.WindowRect();
    return {{frame.Width(), frame.Height()},
            {900, 608},
            {1100, 728},
            {1150, 760},
            {1280, 1024},
            {800, 1000},
            {1280, 600},
            {300, 200}};
}

}  // namespace

// The captions (the colour to play or the judgement, and the record's title) cover no point of
// the board at any size the window takes, tall or wide, before and after the answer.
TEST_F(GeneralGameTest, TheCaptionsCoverNoPointAtAnySize)
{
    UseQuietTsumego();
    game.settings.showRecordInfo = 1;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        const PixelRect frame = d.WindowRect();
        int picture = 0;
        for (const PixelSize& size : GameSizes(d)) {
            SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
            d.MoveWindow(frame.left, frame.top, size.cx, size.cy);
            EXPECT_TRUE(testsupport::SettleRelayout(game));
            game.Refresh();
            const BoardGeometry& g = game.board.geometry;
            ASSERT_EQ(g.sideTextRows, 2);
            EXPECT_TRUE(testsupport::HiddenUnderCaptions(g, game.board.scene, true).empty());
            EXPECT_GT(testsupport::WrittenInTheCaptionRows(game.board), 50);
            TestHooks::RenderToPng(
                d, testsupport::PicturePath("game-211-size-" + std::to_string(++picture) + ".png"));
            PlayMainLine();
            EXPECT_TRUE(testsupport::HiddenUnderCaptions(g, game.board.scene, true).empty());
            EXPECT_GT(testsupport::WrittenInTheCaptionRows(game.board), 50);
            TestHooks::ClickItem(d, GeneralGameDialog::kTakeBackId);
            TestHooks::PumpEvents();
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

// Around the board the window shows its wood and the captions, nothing else: at every size,
// before and after the answer, no line is left there and the wood under the board's control
// meets the window's own without a seam, also where the window is larger than the background
// picture and the picture repeats.
TEST_F(GeneralGameTest, NothingIsDrawnBesideTheBoardAtAnySize)
{
    UseQuietTsumego();
    game.settings.showRecordInfo = 1;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        ASSERT_EQ(game.pictureLoaded, 1);
        const PixelRect frame = d.WindowRect();
        for (const PixelSize& size : GameSizes(d)) {
            SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
            d.MoveWindow(frame.left, frame.top, size.cx, size.cy);
            EXPECT_TRUE(testsupport::SettleRelayout(game));
            game.Refresh();
            EXPECT_TRUE(testsupport::NothingBesideTheBoard(game, game.board));
            PlayMainLine();
            EXPECT_TRUE(testsupport::NothingBesideTheBoard(game, game.board));
            TestHooks::ClickItem(d, GeneralGameDialog::kTakeBackId);
            TestHooks::PumpEvents();
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

namespace {

// Where the board lies in its view: what a click is aimed at.
struct BoardPlace {
    Rect board;
    Rect grid;
    Point first;
    Point last;
    bool operator==(const BoardPlace&) const = default;
};

BoardPlace PlaceOf(const BoardGeometry& g)
{
    return BoardPlace{g.BoardRect(), g.GridExtent(), g.PointToPixel(Point{1, 1}),
                      g.PointToPixel(Point{19, 19})};
}

std::ostream& operator<<(std::ostream& out, const BoardPlace& p)
{
    return out << "board " << p.board.left << "," << p.board.top << " - " << p.board.right << ","
               << p.board.bottom << ", point 1-1 at " << p.first.x << "," << p.first.y
               << ", 19-19 at " << p.last.x << "," << p.last.y;
}

}  // namespace

// The opening game with the record's information: at move 0 the board shows two captions (the
// colour to play and the record's title), after the first move one. The board keeps its size
// and place from move to move, with coordinates on or off, at every size of the window; the
// captions cover no point and keep clear of the coordinates.
TEST_F(GeneralGameTest, TheBoardKeepsItsPlaceAfterTheFirstMove)
{
    UseKind(1243);
    game.settings.randomOrder = 0;
    game.settings.recordRanking = 0;
    ASSERT_EQ(game.settings.showRecordInfo, 1);
    for (const bool coordinates : {false, true}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "no coordinates");
        RunAnother(coordinates, [&](GeneralGameDialog& fuseki, Dialog& d) {
            const PixelRect frame = d.WindowRect();
            const PixelSize sizes[] = {{frame.Width(), frame.Height()}, {300, 200}, {1280, 1024}};
            for (const PixelSize& size : sizes) {
                SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
                TestHooks::ResizeFromOutside(d, size.cx, size.cy);
                // The window may still grow to the room its pane asks for at the first redraw;
                // the board's place is taken once the layout has followed.
                for (int round = 0; round < 2; ++round) {
                    EXPECT_TRUE(testsupport::SettleRelayout(fuseki));
                    fuseki.Refresh();
                }
                const BoardGeometry& g = fuseki.board.geometry;
                ASSERT_EQ(fuseki.model.Cursor(), 0);
                ASSERT_EQ(g.sideTextRows, 2);
                const BoardPlace start = PlaceOf(g);
                const std::string name = std::string("game-211-first-move-") +
                                         (coordinates ? "coordinates-" : "") +
                                         std::to_string(size.cx);
                TestHooks::RenderToPng(d, testsupport::PicturePath(name + "-before.png"));
                for (const int moves : {1, 0}) {
                    if (moves == 1) {
                        int x = 0;
                        int y = 0;
                        ASSERT_TRUE(MainLineMove(fuseki, 0, x, y));
                        ClickPoint(fuseki.board, x, y);
                        TestHooks::RenderToPng(d, testsupport::PicturePath(name + "-after.png"));
                    } else {
                        TestHooks::ClickItem(d, GeneralGameDialog::kRetryId);
                        TestHooks::PumpEvents();
                    }
                    ASSERT_EQ(fuseki.model.Cursor() > 0, moves == 1);
                    EXPECT_EQ(PlaceOf(g), start);
                    EXPECT_TRUE(
                        testsupport::HiddenUnderCaptions(g, fuseki.board.scene, true).empty());
                    EXPECT_TRUE(testsupport::CaptionsClearOfTheBands(g));
                    EXPECT_GT(testsupport::WrittenInTheCaptionRows(fuseki.board), 50);
                    if (coordinates) {
                        testsupport::ExpectBandsAlongTheBoard(fuseki.board);
                    }
                }
            }
        });
    }
}

// A position's comment lines stand in one block at one edge, off the last move and, where they
// can, off every stone: the table of last moves, lines and placements on the game's board at the
// size it opens at without coordinates and at its smallest with them.
TEST_F(GeneralGameTest, CommentLinesKeepOffTheMove)
{
    UseKind(1243);
    game.settings.recordRanking = 0;
    for (const bool coordinates : {false, true}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "no coordinates");
        RunAnother(coordinates, [&](GeneralGameDialog& fuseki, Dialog&) {
            if (coordinates) {
                testsupport::ResizeAndSettle(fuseki, PixelSize{1, 1});
            }
            fuseki.Refresh();
            testsupport::ExpectLinesKeepOffTheMove(
                testsupport::DrawnBoardOf(fuseki.board),
                std::string("lines-off-the-move-general-game") + (coordinates ? "-smallest" : ""));
        });
    }
}

// The window shrinks no further than its texts allow: its check boxes and buttons keep them
// whole from its first size down to its smallest.
TEST_F(GeneralGameTest, TheWindowKeepsItsTextsWholeDownToItsSmallestSize)
{
    UseKind(1192);
    game.settings.recordRanking = 0;
    world.config.systemView = 1;  // "テスト" shown too
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        using G = GeneralGameDialog;
        gametest::CheckSmallestSize(d, "MS PGothic",
                                    {G::kNextId, G::kPreviousId, G::kStopId, G::kPastResultsId,
                                     G::kRetryId, G::kTakeBackId, G::kFinalId, G::kStudyBoardId,
                                     G::kTestId, DialogResult::Ok, G::kAutoNextId, G::kSoundId},
                                    {G::kAutoNextId, G::kSoundId}, G::kMinimumPercent,
                                    "game-211-smallest.png");
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

// The two yellow check boxes stand straight on the light wood of the background picture: their
// captions keep the yellow and stand out from the pixels right around their letters, checked or
// not, and their boxes stay white fields with the tick of the checked one plain on its field.
TEST_F(GeneralGameTest, TheYellowCheckBoxCaptionsStandOutFromTheWood)
{
    UseQuietTsumego();
    world.config.gameAutoNext = 0;
    world.config.gameSound = 1;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        ASSERT_EQ(1, game.pictureLoaded);
        TestHooks::PumpEvents();
        const Rgb yellow = MakeRgb(240, 240, 50);
        EXPECT_TRUE(testsupport::CaptionStandsOut(d, game.autoNextBox, yellow,
                                                  "game-211-auto-next-caption"));
        EXPECT_TRUE(
            testsupport::CaptionStandsOut(d, game.soundBox, yellow, "game-211-sound-caption"));
        GdiBitmap picture;
        ASSERT_TRUE(d.RenderTo(picture));
        for (CheckBox* box : {&game.autoNextBox, &game.soundBox}) {
            SCOPED_TRACE(testsupport::Readable(box->GetText()));
            // The box is the square at the left end of the control, as high as the text.
            const PixelRect r = box->RectInParent();
            const PixelRect field{r.left, r.top, r.left + r.Height(), r.bottom};
            int white = 0;
            int dark = 0;
            for (int y = field.top; y < field.bottom; ++y) {
                for (int x = field.left; x < field.right; ++x) {
                    const Rgb p = picture.GetPixel(x, y);
                    white += p == MakeRgb(255, 255, 255) ? 1 : 0;
                    dark += RgbRed(p) + RgbGreen(p) + RgbBlue(p) < 3 * 110 ? 1 : 0;
                }
            }
            EXPECT_GT(white, 30) << "the box's white field";
            if (box->GetCheck()) {
                EXPECT_GT(dark, 10) << "a tick that shows on the white field";
            }
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

namespace {

// A game dialog that clicks the board while the computer's reply is pending, as a player
// who clicks twice would.
class ImpatientPlayer : public GeneralGameDialog {
public:
    std::function<void()> duringReply;

protected:
    void WaitForReply() override
    {
        if (duringReply) {
            duringReply();
            duringReply = nullptr;
        }
        GeneralGameDialog::WaitForReply();
    }
};

}  // namespace

TEST_F(GeneralGameTest, TheDuelRepliesAlongTheMainLineAndJudgesNoClickDuringTheReply)
{
    ImpatientPlayer duel;
    duel.environment = &world.environment;
    duel.context = &world.context;
    GameKind::Find(1202)->MakeSettings(duel.settings, world.document.records.CountNonEmpty());
    duel.settings.randomOrder = 0;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        const GameRecord& record = world.document.records[duel.problems[1].dataIndex];
        const int length = record.mainLine.Count();
        ASSERT_GE(length, 3);
        int wx = 0;
        int wy = 0;
        duel.duringReply = [&] {
            ASSERT_TRUE(FindWrongPoint(duel, wx, wy));
            const PixelPoint p = gametest::PointPixel(duel.board, wx, wy);
            TestHooks::ClickAt(duel.board, p.x, p.y);
        };
        for (int played = 0; duel.problems[1].correct == 0 && played < length; ++played) {
            int x = 0;
            int y = 0;
            ASSERT_TRUE(MainLineMove(duel, duel.model.Cursor(), x, y));
            ClickPoint(duel.board, x, y);
            EXPECT_SJIS_EQ("○ 正解です", duel.board.scene.firstText);
            if (played == 0) {
                // The reply is the main line's next move; the click made meanwhile is no answer.
                EXPECT_EQ(duel.model.Cursor(), 2);
                EXPECT_EQ(duel.model.history.At(2).move, record.mainLine.MoveAt(2));
                EXPECT_EQ(duel.model.position.points.CellAt(Move::At(wx, wy)).info.stone, 0);
                EXPECT_EQ(duel.answered, 0);
                EXPECT_EQ(duel.wrongAnswers.GetCount(), 0);
            }
        }
        EXPECT_EQ(duel.problems[1].correct, 1);
        EXPECT_EQ(duel.model.Cursor(), length);
        EXPECT_EQ(duel.problems[1].correctMoves, (length + 1) / 2);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    duel.DoModal();
    EXPECT_EQ(duel.replyPending, 0);
}

// The study board opens on the problem's position after the answer, the played move among its
// stones, and the game goes on where it was.
TEST_F(GeneralGameTest, TheStudyBoardStartsFromThePositionShown)
{
    UseKind(1192);
    game.settings.randomOrder = 0;
    game.settings.recordRanking = 0;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        int x = 0;
        int y = 0;
        ASSERT_TRUE(MainLineMove(game, 0, x, y));
        ClickPoint(game.board, x, y);
        const int cursor = game.model.Cursor();
        int stones = 0;
        for (int px = 1; px <= game.model.position.size.x; ++px) {
            for (int py = 1; py <= game.model.position.size.y; ++py) {
                stones += game.model.position.points.CellAt(Move::At(px, py)).info.stone != 0;
            }
        }
        StartPosition seen;
        TestHooks::OnDialogOpen(StudyBoardDialog::kResourceId, [&seen](Dialog& study) {
            seen = static_cast<StudyBoardDialog&>(study).start;
            TestHooks::PressKey(study, Vk::Escape);
        });
        TestHooks::ClickItem(d, GeneralGameDialog::kStudyBoardId);
        TestHooks::PumpEvents();
        EXPECT_EQ(seen.setup.Count(), stones);
        bool played = false;
        for (const MoveList* list : {&seen.setup.black, &seen.setup.white}) {
            for (int i = 1; i <= list->Count(); ++i) {
                played = played || list->MoveAt(i) == Move::At(x, y);
            }
        }
        EXPECT_TRUE(played);
        EXPECT_EQ(game.model.Cursor(), cursor);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

TEST_F(GeneralGameTest, SurvivalEndsAtTheFirstWrongAnswer)
{
    UseKind(1200);
    game.settings.randomOrder = 0;
    std::vector<std::string> lines;
    CloseResultWith(lines);
    TestHooks::OnDialogOpen(RankingDialog::kResourceId,
                            [](Dialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        EXPECT_EQ(game.problems.GetCount(), 497);
        PlayMainLine();
        Next(d);
        int x = 0;
        int y = 0;
        ASSERT_TRUE(FindWrongPoint(game, x, y));
        ClickPoint(game.board, x, y);
        EXPECT_EQ(game.ended, 1);
        EXPECT_FALSE(d.Item(GeneralGameDialog::kStopId)->IsEnabled());
        EXPECT_TRUE(d.Item(GeneralGameDialog::kPreviousId)->IsEnabled());
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    const std::vector<std::string> expected = {
        "ゲーム終了",       " ", "完走出来ませんでした", " ", "総合 1位にランクイン！！！",
        "走破距離1メートル"};
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_SJIS_EQ(expected[i], lines[i]);
    }
}

// A random race asks every playable problem once, in an order the seed decides, whether the
// game reads the records itself or takes the positions its launcher counted: the coming
// problems the pane shows are the ones then asked, and the problem log lists the whole order,
// also when the race is stopped after one problem.
TEST_F(GeneralGameTest, ARandomRaceAsksEveryPlayableProblemOnce)
{
    IntArray playable;
    world.document.records.NonEmptyIndices(playable);
    const GameCandidates counted = GameCandidates::Of(&world.document);
    ASSERT_EQ(counted.problemPositions.Items(), playable.Items());
    EXPECT_EQ(counted.gameRecords, 9);
    const std::string log = world.GameFile("default_Survival_Lsit.txt");
    const struct {
        unsigned seed;
        bool given;
    } cases[] = {{1, false}, {1, true}, {2, true}};
    std::vector<std::vector<int>> orders;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.given ? " given" : ""));
        GeneralGameDialog race;
        race.environment = &world.environment;
        race.context = &world.context;
        race.problemPositions = c.given ? &counted.problemPositions : nullptr;
        GameKind::Find(1200)->MakeSettings(race.settings, counted.Problems());
        race.settings.writeProblemLog = 1;
        std::vector<int> shown;
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            for (int i = 1; i <= GeneralGameDialog::kPaneRows; ++i) {
                shown.push_back(race.problems[i].dataIndex);
            }
            AnswerFirstProblem(race);
            TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
            TestHooks::PumpEvents();
            EXPECT_EQ(race.ended, 1);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        std::filesystem::remove(log);
        Random::SeedWith(c.seed);
        race.DoModal();
        // date, total seconds, then each problem's record position and its mark
        StringArray fields;
        fields.SplitByChar(gametest::ReadBytes(log), ',');
        std::vector<int> order;
        for (int f = 3; f < fields.GetCount(); f += 2) {
            order.push_back(std::stoi(fields[f]));
        }
        EXPECT_TRUE(TestHooks::TimedOutDialogs().empty());
        ASSERT_EQ(order.size(), 497u);
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 10), shown);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, playable.Items());
        orders.push_back(order);
    }
    EXPECT_EQ(orders[0], orders[1]);
    EXPECT_NE(orders[1], orders[2]);
}

// Each file the end of a game cannot write (the result and problem logs, the wrong answers, the
// ranking) is named in a message of its own that says why; the files stay as they were.
// The files of a game's end that could not be written are told in one message, by reason, each
// file on a line of its own; the ranking, known not to take the result before a name is asked,
// comes first with the place the result would have taken. The files stay as they were.
TEST_F(GeneralGameTest, GameFilesThatCannotBeWrittenAreToldWhy)
{
    namespace fs = std::filesystem;
    UseKind(1192);
    game.settings.randomOrder = 0;
    game.settings.recordAllResults = 1;
    game.settings.writeProblemLog = 1;
    game.settings.keepWrongAnswers = 1;
    const std::string ranking = GameFiles::RankingPath(world.document.path, game.settings.fileKey);
    const std::string results = GameFiles::LogPath(ranking, GameFiles::kResultLog);
    const std::string order = GameFiles::LogPath(ranking, GameFiles::kProblemLog);
    const std::string wrong = GameFiles::WrongAnswerPath(world.document.path);
    const auto readOnly = [](const std::string& path) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    };
    const std::string nl = "\r\n";
    const std::string tooLarge = "ファイルが書き込める大きさの上限を超えます。";
    const std::string inPlace = "同じ名前のフォルダがあります。";
    const std::string locked = "ファイルが読み取り専用になっています。";
    const auto notKept = [&](const std::string& reason) {
        return "総合 "
               "1位に入る成績でしたが、次の成績ファイルに書き込めないため、成績を書き込みません"
               "でした。" +
               reason + nl + ranking + nl + nl;
    };
    const std::string unwritten = "次のファイルに書き込めませんでした。";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool sizeLimit;
        std::vector<std::string> files;  // the files not written
        std::string told;
    };
    const Case cases[] = {
        {"each stopped in its own way",
         [&] {
             fs::create_directories(results);
             gametest::WriteBytes(order, "kept\r\n");
             readOnly(order);
             fs::create_directories(wrong);
             RankingTable table;
             table.path = ranking;
             ASSERT_TRUE(table.Load());
             readOnly(ranking);
         },
         false,
         {ranking, results, order, wrong},
         notKept(locked) + unwritten + inPlace + nl + results + nl + wrong + nl + nl + unwritten +
             locked + nl + order},
        {"past the size the system allows",
         [] {},
         true,
         {ranking, results, order},
         notKept(tooLarge) + unwritten + tooLarge + nl + results + nl + order},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& path : {ranking, results, order, wrong}) {
            std::error_code ignored;
            fs::permissions(path, fs::perms::owner_all, ignored);
            fs::remove_all(path, ignored);
        }
        c.make();
        const auto contents = [&c] {
            std::string text;
            for (const std::string& path : c.files) {
                text += fs::is_directory(path) ? "folder\n" : gametest::ReadBytes(path) + "\n";
            }
            return text;
        };
        std::string before;
        const size_t boxes = TestHooks::MessageBoxLog().size();
        GeneralGameDialog played;
        played.environment = &world.environment;
        played.context = &world.context;
        played.settings = game.settings;
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            AnswerFirstProblem(played);
            before = contents();  // the ranking file is made as the game opens
            {
                filetest::FileSizeLimit limit(8, c.sizeLimit);
                TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
                TestHooks::PumpEvents();
            }
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        played.DoModal();
        const std::vector<TestHooks::MessageBoxRecord>& log = TestHooks::MessageBoxLog();
        ASSERT_EQ(log.size(), boxes + 1);
        EXPECT_SJIS_EQ(c.told, log[boxes].text);
        EXPECT_EQ(before, contents());
    }
}

// A tsumego race whose ranking file, in the game folder, holds results of 100, 200 and 100,000
// seconds: a game of one problem solved of ten (540 seconds of penalty) enters it third. Only
// the ranking file is written at the end.
class RankingFileTest : public GeneralGameTest {
protected:
    void SetUp() override
    {
        GeneralGameTest::SetUp();
        UseKind(1192);
        game.settings.randomOrder = 0;
        game.settings.penaltySeconds = 60;
        game.settings.recordAllResults = 0;
        game.settings.keepWrongAnswers = 0;
        ranking = GameFiles::RankingPath(world.document.path, game.settings.fileKey);
        std::filesystem::create_directories(world.GameFolder());
        RankingTable table;
        table.path = ranking;
        ASSERT_TRUE(table.Load());
        for (int time : {100, 200, 100000}) {
            table.Add(0, time);
        }
        ASSERT_EQ(table.Save(), RankingTable::kSaved);
        listed = gametest::ReadBytes(ranking);
    }
    void TearDown() override
    {
        std::filesystem::permissions(ranking, std::filesystem::perms::owner_all);
        GeneralGameTest::TearDown();
    }
    // The file's bytes and permissions.
    void Make(const std::string& bytes, std::filesystem::perms perms)
    {
        std::filesystem::permissions(ranking, std::filesystem::perms::owner_all);
        gametest::WriteBytes(ranking, bytes);
        std::filesystem::permissions(ranking, perms);
    }
    // The result entered third, between the results of 200 and 100,000 seconds.
    static void ExpectRankedThird(const ResultList& list)
    {
        ASSERT_EQ(list.GetCount(), 4);
        EXPECT_EQ(list[2].time, 200);
        EXPECT_GE(list[3].time, 540);
        EXPECT_EQ(list[4].time, 100000);
    }
    // One entry a line, as the file writes it.
    static std::string ListText(const ResultList& list)
    {
        std::string text;
        for (const ResultRecord& entry : list.Items()) {
            text += entry.ToText() + "\n";
        }
        return text;
    }
    // The top list the ranking file holds now: none when it cannot be read.
    std::string FilesList() const
    {
        RankingTable table;
        table.path = ranking;
        table.Load();
        return ListText(table.list);
    }
    // The messages, with the file on a line of its own.
    std::string NameNotKept(const std::string& reason) const
    {
        return "入力した名前を次の成績ファイルに書き込めませんでした。" + reason + "\r\n" +
               ranking + "\r\n\r\n成績は名前なしで記録されています。";
    }
    std::string NotKept(const std::string& reason) const
    {
        return "総合 3位に入る成績でしたが、次の成績ファイルに書き込めないため、成績を書き込みませ"
               "んでした。" +
               reason + "\r\n" + ranking;
    }
    std::string Unreadable(const std::string& reason) const
    {
        return "次の成績ファイルを読み込めません。" + reason + "\r\n" + ranking +
               "\r\n\r\nこのファイルに成績は書き込みません。ファイルを削除するか名前を変える"
               "と、次にゲームを開くときに新しい成績ファイルが作られます。";
    }

    std::string ranking;
    std::string listed;
};

// A ranking file that cannot be read gives no list to rank against: the game says once, as it
// opens, why the file could not be read and what the user can do; the end shows no rank, asks
// no name and says nothing more; the file stays as it was, and the past results show none.
TEST_F(RankingFileTest, AFileThatCannotBeReadIsNeverRankedAgainst)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::string bytes;
        fs::perms perms;
        const char* reason;
    };
    const Case cases[] = {
        {"damaged", "kd6\r\nnot a ranking file\r\n", fs::perms::owner_read | fs::perms::owner_write,
         "kd6ファイルではありません。"},
        {"of 0 bytes", "", fs::perms::owner_read | fs::perms::owner_write,
         "ファイルが空です（0 バイト）。"},
        {"closed to its owner's reading", listed, fs::perms::owner_write,
         "ファイルを読む許可がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.bytes, c.perms);
        const filetest::SystemRefusals asUser(true);
        const EndSeen seen = AnswerOneAndStop("game-149-result-unread-ranking.png");
        EXPECT_SJIS_EQ("", testsupport::OnePerLine(seen.rankLines));
        EXPECT_EQ(seen.askedRank, 0);
        EXPECT_EQ(seen.messagesAtOpening, 1u);
        EXPECT_SJIS_EQ(testsupport::OnePerLine(std::vector<std::string>{Unreadable(c.reason)}),
                       testsupport::OnePerLine(seen.messages));
        EXPECT_EQ(seen.past.GetCount(), 0);
        fs::permissions(ranking, fs::perms::owner_all);
        EXPECT_EQ(gametest::ReadBytes(ranking), c.bytes);
    }
}

// A ranking file that read as the game opened and was damaged while it ran takes no result:
// the end shows no rank, asks no name and says once why the file could not be read.
TEST_F(RankingFileTest, AFileDamagedWhileTheGameRanIsToldAtTheEnd)
{
    const std::string damaged = "kd6\r\nnot a ranking file\r\n";
    const EndSeen seen = AnswerOneAndStop("", {}, [&] { gametest::WriteBytes(ranking, damaged); });
    EXPECT_EQ(seen.messagesAtOpening, 0u);
    EXPECT_SJIS_EQ("", testsupport::OnePerLine(seen.rankLines));
    EXPECT_EQ(seen.askedRank, 0);
    EXPECT_SJIS_EQ(testsupport::OnePerLine(std::vector<std::string>{
                       "次の成績ファイルを読み込めなかったため、成績を書き込みませんでした。kd6フ"
                       "ァイルではありません。\r\n" +
                       ranking}),
                   testsupport::OnePerLine(seen.messages));
    EXPECT_EQ(seen.past.GetCount(), 0);
    EXPECT_EQ(gametest::ReadBytes(ranking), damaged);
}

// A ranking file that may only be read, for its permissions or for its disk, is read and known
// not to take the result before any name is asked: the end asks none and says once, in place of
// the ranking, the rank the result would have taken and why it is not kept. The past results
// in the same window are the file's, which stays byte for byte.
TEST_F(RankingFileTest, AFileThatCanOnlyBeReadIsToldOfBeforeAnyName)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        fs::perms perms;
        bool readOnlyDisk;
        const char* reason;
        const char* picture;
    };
    const Case cases[] = {
        {"made read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         false, "ファイルが読み取り専用になっています。", "game-149-result-read-only-ranking.png"},
        {"on a disk mounted read-only", fs::perms::owner_read | fs::perms::owner_write, true,
         "書き込みのできないディスクです。", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(listed, c.perms);
        const filetest::SystemRefusals asUser(true, c.readOnlyDisk ? world.GameFolder() : "");
        const EndSeen seen = AnswerOneAndStop(c.picture);
        EXPECT_SJIS_EQ("", testsupport::OnePerLine(seen.rankLines));
        EXPECT_EQ(seen.askedRank, 0);
        EXPECT_SJIS_EQ(testsupport::OnePerLine(std::vector<std::string>{NotKept(c.reason)}),
                       testsupport::OnePerLine(seen.messages));
        EXPECT_EQ(seen.past.GetCount(), 3);
        EXPECT_SJIS_EQ(FilesList(), ListText(seen.past));
        EXPECT_EQ(gametest::ReadBytes(ranking), listed);
    }
}

// The same as a user who is not the administrator, through the system's own refusal alone.
TEST_F(RankingFileTest, AsAUserARankingFileMadeReadOnlyIsToldOfBeforeAnyName)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "the administrator may write a read-only file; the hooks stand in for it";
    }
    namespace fs = std::filesystem;
    Make(listed, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const EndSeen seen = AnswerOneAndStop();
    EXPECT_EQ(seen.askedRank, 0);
    EXPECT_SJIS_EQ(testsupport::OnePerLine(
                       std::vector<std::string>{NotKept("ファイルが読み取り専用になっています。")}),
                   testsupport::OnePerLine(seen.messages));
    EXPECT_SJIS_EQ(FilesList(), ListText(seen.past));
    EXPECT_EQ(gametest::ReadBytes(ranking), listed);
}

// The result is in the ranking file before its name is asked. A name that cannot be written
// afterwards (past the size the system allows, or the file made read-only or replaced
// meanwhile) is told with why, and the list shown afterwards is the one the file holds: the
// result without the name, or none from a file that no longer reads.
TEST_F(RankingFileTest, ANameThatCannotBeWrittenLeavesTheResultWithoutIt)
{
    namespace fs = std::filesystem;
    std::optional<filetest::FileSizeLimit> limit;
    const std::string damaged = "kd6\r\nnot a ranking file\r\n";
    struct Case {
        const char* what;
        std::function<void()> whileAsked;
        const char* reason;
        bool resultKept;  // else the file is the damaged one
    };
    const Case cases[] = {
        {"past the size the system allows", [&] { limit.emplace(8); },
         "ファイルが書き込める大きさの上限を超えます。", true},
        {"made read-only while the name was asked",
         [&] { fs::permissions(ranking, fs::perms::owner_read); },
         "ファイルが読み取り専用になっています。", true},
        {"replaced by a damaged file while the name was asked",
         [&] { gametest::WriteBytes(ranking, damaged); }, "kd6ファイルではありません。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(listed, fs::perms::owner_read | fs::perms::owner_write);
        EndSeen seen;
        std::string heldWhileAsked;
        {
            const filetest::SystemRefusals asUser(true);
            seen = AnswerOneAndStop("", [&] {
                heldWhileAsked = FilesList();
                c.whileAsked();
            });
            limit.reset();
        }
        EXPECT_EQ(seen.askedRank, 3);
        ExpectRankedThird(seen.asked);
        EXPECT_SJIS_EQ(ListText(seen.asked), heldWhileAsked);
        EXPECT_EQ(seen.messagesBeforeAsking, 0u);
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_SJIS_EQ(NameNotKept(c.reason), seen.messages[0]);
        EXPECT_SJIS_EQ(FilesList(), ListText(seen.past));
        if (c.resultKept) {
            ExpectRankedThird(seen.past);
            EXPECT_EQ(seen.past[3].comment, "");
        } else {
            EXPECT_EQ(seen.past.GetCount(), 0);
            EXPECT_EQ(gametest::ReadBytes(ranking), damaged);
        }
    }
}

// The ranking file of three named results (100, 200 and 100,000 seconds) damaged as a person
// or a failing disk damages it. The game says, once and as it opens, which ranks it could not
// read and how many results it kept, with the file on a line of its own; where the file still
// takes a result, the result goes into the rows that read, at the place it takes in the file
// (the unreadable row above it counted), and every byte of the damaged entry stays; where it
// does not, that is said at the opening too, and the end sets the old file aside whole, in a
// copy beside it that its message names, and makes the file anew from the results that read,
// with the result in it. Nothing is lost without a word, and no damage refuses results.
TEST_F(RankingFileTest, ADamagedFileIsToldAsTheGameOpensWithWhatWasKept)
{
    namespace fs = std::filesystem;
    {
        Make(std::string(), fs::perms::owner_read | fs::perms::owner_write);
        fs::remove(ranking);
        RankingTable table;
        table.path = ranking;
        ASSERT_TRUE(table.Load());
        const std::pair<int, const char*> named[] = {
            {100, "山田太郎"}, {200, "佐藤花子"}, {100000, "田中一郎"}};
        for (const auto& [time, name] : named) {
            ResultRecord entry;
            entry.time = time;
            entry.comment = name;
            table.list.Add(entry);
        }
        ASSERT_EQ(table.Save(), RankingTable::kSaved);
    }
    const std::string whole = gametest::ReadBytes(ranking);
    // Record 20 + rank's data line: where it starts and how long it is, its line end included.
    const auto line = [&](int rank, long& position, int& length) {
        Kd6File file(ranking);
        Kd6IndexEntry entry;
        ASSERT_TRUE(file.Open(false) && file.ReadEntry(20 + rank, entry));
        position = entry.position;
        length = entry.length;
    };
    long third = 0;
    int thirdLength = 0;
    line(3, third, thirdLength);
    ASSERT_EQ(whole.size(), static_cast<size_t>(third + thirdLength));  // the last line
    long second = 0;
    int secondLength = 0;
    line(2, second, secondLength);

    // A Shift-JIS character of the last name cut in two, the entry set to the shorter line so
    // that the container is whole: the record's text no longer reads.
    std::string cutCharacter = whole;
    cutCharacter.erase(whole.size() - 3, 1);
    Kd6IndexEntry shorter{true, third, thirdLength - 1, thirdLength - 1};
    cutCharacter.replace(250 + 22 * 25, 23, shorter.Format());
    // The second line overwritten by as many bytes of garbage: the third still reads.
    std::string garbage = whole;
    garbage.replace(second, secondLength - 2, std::string(secondLength - 2, '#'));
    // The file cut inside the third line.
    const std::string cut = whole.substr(0, whole.size() - 10);

    const std::string nl = "\r\n";
    const auto told = [&](const std::string& ranks, const std::string& reason, int kept) {
        return "次の成績ファイルの順位表で、" + ranks + "の成績が壊れていて読めません。" + reason +
               nl + ranking + nl + nl + "読めた " + std::to_string(kept) +
               " 件の成績を表示します。読めなかった成績はファイルにそのまま残し、順位にはその行"
               "も数えます。";
    };
    const std::string aside = world.GameFile("default_gq10m_壊れていたファイル.kg5");
    struct Case {
        const char* what;
        std::string bytes;
        std::string toldAtOpening;
        std::vector<int> pastTimes;  // the list after the game, its new result (named C3) as 0
        int askedRank;               // the result's place in the file
        std::string unreadAbove;     // the damaged rows counted in it
        std::string kept;            // the bytes of the damaged entry, kept as they were
        std::string toldAtEnd;       // empty: nothing
    };
    const std::string cutReason = "索引 23 がファイルの終わりより先を指しています。";
    const Case cases[] = {
        {"a character cut",
         cutCharacter,
         told("3位", "成績の記録が壊れています。", 2),
         {100, 200, 0},
         4,
         "3位",
         cutCharacter.substr(third),
         ""},
        {"a garbage line",
         garbage,
         told("2位", "データ行が壊れています。", 2),
         {100, 0, 100000},
         3,
         "2位",
         garbage.substr(second, secondLength),
         ""},
        {"cut inside a line",
         cut,
         told("3位", "索引 23 の位置または長さが壊れています。", 2) + nl +
             "このままではこのファイルに成績を書き込めません。" + cutReason + nl +
             "成績を書き込むときに、元のファイルを別の名前で残し、読める成績でファイルを作り直し"
             "ます。",
         {100, 200, 0},
         3,
         "",
         cut,
         "次の成績ファイルが壊れていて、そのままでは成績を書き込めませんでした。" + cutReason + nl +
             ranking + nl + nl +
             "元のファイルを次の名前で残し、読めた成績でファイルを作り直しました。" + nl + aside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(TextCodec::ToNativePath(aside));
        Make(c.bytes, fs::perms::owner_read | fs::perms::owner_write);
        const EndSeen seen = AnswerOneAndStop();
        EXPECT_EQ(seen.messagesAtOpening, 1u);
        ASSERT_GE(seen.messages.size(), 1u);
        EXPECT_SJIS_EQ(c.toldAtOpening, seen.messages[0]);
        std::vector<int> times;
        for (const ResultRecord& entry : seen.past.Items()) {
            times.push_back(entry.comment == "C3" ? 0 : entry.time);
        }
        EXPECT_EQ(times, c.pastTimes);
        EXPECT_SJIS_EQ(FilesList(), ListText(seen.past));
        EXPECT_EQ(seen.askedRank, c.askedRank);
        std::vector<std::string> rankLines = {"総合 " + std::to_string(c.askedRank) +
                                              "位にランクイン！！！"};
        if (!c.unreadAbove.empty()) {
            rankLines.push_back("（" + c.unreadAbove + "の壊れた成績も数えた順位）");
        }
        EXPECT_SJIS_EQ(testsupport::OnePerLine(rankLines), testsupport::OnePerLine(seen.rankLines));
        EXPECT_EQ(seen.messagesBeforeAsking, c.toldAtEnd.empty() ? 1u : 2u);
        const std::string after = gametest::ReadBytes(ranking);
        if (c.toldAtEnd.empty()) {
            // The result went in and took its name; the damaged entry's line is where it was.
            EXPECT_EQ(seen.messages.size(), 1u);
            EXPECT_NE(after.find(c.kept), std::string::npos);
            EXPECT_FALSE(fs::exists(TextCodec::ToNativePath(aside)));
        } else {
            ASSERT_EQ(seen.messages.size(), 2u);
            EXPECT_SJIS_EQ(c.toldAtEnd, seen.messages[1]);
            EXPECT_EQ(gametest::ReadBytes(TextCodec::ToNativePath(aside)), c.kept);
            EXPECT_EQ(fs::status(ranking).permissions(),
                      fs::status(TextCodec::ToNativePath(aside)).permissions());
            // The file made anew reads whole and takes the next result.
            RankingTable table;
            table.path = ranking;
            ASSERT_TRUE(table.Load());
            EXPECT_TRUE(table.UnreadRanks().empty());
            EXPECT_SJIS_EQ("", table.OpeningText(false));
        }
    }
}

// A click beside the board names no point: nothing is judged, and a survival race goes on.
TEST_F(GeneralGameTest, AClickBesideTheBoardIsNoAnswer)
{
    UseKind(1200);
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        const std::string before = game.board.scene.firstText;
        TestHooks::ClickAt(game.board, 1, 1);
        TestHooks::ClickAt(game.board, game.board.ClientRect().right - 2, 2);
        TestHooks::PumpEvents();
        EXPECT_EQ(game.problems[1].attempted, 0);
        EXPECT_EQ(game.ended, 0);
        EXPECT_EQ(game.board.scene.firstText, before);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

// A perfect race reports every problem solved in the result dialog, as the pane does.
TEST_F(GeneralGameTest, APerfectRaceShowsEveryProblemSolved)
{
    UseKind(1192);
    world.config.gameAutoNext = 1;
    std::vector<std::string> lines;
    CloseResultWith(lines);
    TestHooks::OnDialogOpen(RankingDialog::kResourceId,
                            [](Dialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        for (int i = 1; i <= 10; ++i) {
            ASSERT_EQ(game.current, i);
            PlayMainLine();
        }
        EXPECT_EQ(game.ended, 1);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    const std::vector<std::string> expected = {
        "ゲーム終了", " ", "総合 1位にランクイン！！！", "10問中 10問正解", "正解率 100.0%", " "};
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_SJIS_EQ(expected[i], lines[i]);
    }
    // The check box choices go back to the configuration when the game closes.
    EXPECT_EQ(world.config.gameAutoNext, 1);
}

TEST_F(GeneralGameTest, BlindfoldFusekiDrawsNoStonesAndPutsTheSharedSettingsBack)
{
    world.boardSettings.showCandidates = 0;
    world.boardSettings.candidateLabelStyle = 1;
    world.boardSettings.showExplanations = 0;
    const BoardDisplaySettings before = world.boardSettings;
    for (int kind : {1241, 1243}) {
        SCOPED_TRACE(kind);
        GeneralGameDialog fuseki;
        fuseki.environment = &world.environment;
        fuseki.context = &world.context;
        GameKind::Find(kind)->MakeSettings(fuseki.settings, 0);
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            EXPECT_EQ(fuseki.board.scene.settings, &world.boardSettings);
            EXPECT_EQ(world.boardSettings.drawStones, kind == 1241 ? 0 : 1);
            std::vector<Move> played;
            for (int i = 0; i < 4; ++i) {
                int x = 0;
                int y = 0;
                ASSERT_TRUE(MainLineMove(fuseki, fuseki.model.Cursor(), x, y));
                ClickPoint(fuseki.board, x, y);
                played.push_back(Move::At(x, y));
            }
            EXPECT_EQ(fuseki.model.Cursor(), 4);
            // A point shows a stone when it differs from an empty point, both sampled inside
            // the stone's circle, off the grid lines and the move number.
            const int off = fuseki.board.geometry.CellSize() / 4;
            const auto sample = [&](int x, int y) {
                const PixelPoint p = gametest::PointPixel(fuseki.board, x, y);
                return fuseki.board.offscreen.DC().GetPixel(p.x + off, p.y + off);
            };
            int ex = 0;
            int ey = 0;
            ASSERT_TRUE(gametest::FindWrongPoint(fuseki, ex, ey));
            const Rgb empty = sample(ex, ey);
            int stonesSeen = 0;
            for (const Move& m : played) {
                stonesSeen += sample(m.x, m.y) != empty ? 1 : 0;
            }
            EXPECT_EQ(stonesSeen, kind == 1241 ? 0 : 4);
            if (kind == 1241) {
                TestHooks::RenderToPng(d, testsupport::PicturePath("game-211-blindfold.png"));
            }
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        fuseki.DoModal();
        EXPECT_EQ(world.boardSettings.drawStones, before.drawStones);
        EXPECT_EQ(world.boardSettings.showCandidates, before.showCandidates);
        EXPECT_EQ(world.boardSettings.candidateLabelStyle, before.candidateLabelStyle);
        EXPECT_EQ(world.boardSettings.showExplanations, before.showExplanations);
        EXPECT_EQ(world.boardSettings.showSceneTexts, before.showSceneTexts);
    }
}

TEST_F(GeneralGameTest, NoProblemsToPoseClosesWithItsMessage)
{
    gametest::GameWorld empty("", "empty.ki5");
    const struct {
        int kind;
        const char* message;
    } cases[] = {{1200, "棋譜以外のデータがありません"}, {1243, "棋譜データがありません"}};
    for (const auto& c : cases) {
        TestHooks::Reset();
        GeneralGameDialog none;
        none.environment = &empty.environment;
        none.context = &empty.context;
        GameKind::Find(c.kind)->MakeSettings(none.settings, 0);
        EXPECT_EQ(none.DoModal(), DialogResult::Ok);
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
        EXPECT_SJIS_EQ(c.message, TestHooks::MessageBoxLog()[0].text);
    }
}

TEST_F(GeneralGameTest, PicturesOfAProblemAndOfTheBanner)
{
    UseKind(1202);
    game.settings.randomOrder = 0;
    world.config.systemView = 1;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        EXPECT_TRUE(d.Item(GeneralGameDialog::kTestId)->IsVisible());
        // One tick of the clock.
        EXPECT_TRUE(TestHooks::PumpEventsUntil(
            [&] { return game.timeLabel.text.find("経過") != std::string::npos; }));
        PlayMainLine();
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-211-problem.png"));
        TestHooks::ClickItem(d, GeneralGameDialog::kTestId);
        const Rect area = game.board.geometry.BoardRect();
        const int cx = game.board.geometry.rect.left + (area.left + area.right) / 2;
        const int cy = game.board.geometry.rect.top + (area.top + area.bottom) / 2;
        EXPECT_EQ(game.board.offscreen.DC().GetPixel(cx - 70, cy - 18), MakeRgb(100, 180, 255));
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-211-banner.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

// The elapsed time stood at the top of its box with the tops of its characters cut off; it is
// drawn whole in the middle of the box, as a box label's text is.
TEST_F(GeneralGameTest, TheElapsedTimeStandsWholeInTheMiddleOfItsBox)
{
    UseQuietTsumego();
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        // One tick of the clock.
        ASSERT_TRUE(TestHooks::PumpEventsUntil(
            [&] { return game.timeLabel.text.find("経過") != std::string::npos; }));
        GdiBitmap shown;
        ASSERT_TRUE(game.timeLabel.RenderTo(shown));
        shown.SavePng(testsupport::PicturePath("game-211-time-label.png"));
        const Rgb background = game.timeLabel.background.value;
        const PixelSize size = shown.Size();
        const Rect box{0, 0, size.cx - 1, size.cy - 1};
        const Rect ink = gametest::InkBounds(
            shown, box, [background](Rgb pixel) { return pixel != background; });
        ASSERT_LE(ink.left, ink.right) << "the time is drawn";
        const int above = ink.top - box.top;
        const int below = box.bottom - ink.bottom;
        EXPECT_GE(above, 4) << "the tops of the characters stay inside the box";
        EXPECT_GE(below, 4);
        // The middle of the ink, in half pixels, against the middle of the box.
        EXPECT_LE(std::abs((ink.top + ink.bottom) - (box.top + box.bottom)), 4)
            << above << " above, " << below << " below";
        EXPECT_LE(std::abs((ink.left + ink.right) - (box.left + box.right)), 4);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

// The opening games show each record's players in the pane ("black - white"): the pane is wide
// enough for the players of every game of the default collection.
TEST_F(GeneralGameTest, TheFusekiPaneShowsThePlayersOfEveryGameWhole)
{
    GeneralGameDialog fuseki;
    fuseki.environment = &world.environment;
    fuseki.context = &world.context;
    GameKind::Find(1243)->MakeSettings(fuseki.settings, 0);
    ASSERT_EQ(fuseki.settings.showRecordInfo, 1);
    int games = 0;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        EXPECT_TRUE(testsupport::SettleRelayout(fuseki));
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-211-fuseki-pane.png"));
        TextLogWnd& pane = fuseki.pane;
        const int room = pane.printer.area.rect.Width();
        for (const GameRecord& record : world.document.records.records) {
            const std::vector<std::string> lines = fuseki.PlayersLines(record.game);
            if (record.header.dataKind != DataKind::kGameRecord || lines.empty()) {
                continue;
            }
            ++games;
            std::string shown;
            for (const std::string& line : lines) {
                SCOPED_TRACE(testsupport::Readable(line));
                EXPECT_LE(pane.painter.TextWidth(line, pane.printer.style.font), room);
                shown += line;
            }
            // Nothing of either name is left out.
            EXPECT_NE(shown.find(record.game.black.name), std::string::npos);
            EXPECT_NE(shown.find(record.game.white.name), std::string::npos);
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    fuseki.DoModal();
    EXPECT_GT(games, 5);
}

namespace {

// The pixels of the first row of a board's captions, as its picture shows them.
std::vector<Rgb> FirstCaptionRow(const BoardView& view)
{
    const BoardGeometry& g = view.geometry;
    const Rect& rows = g.sideTextArea;
    std::vector<Rgb> pixels;
    for (int y = rows.top; y < rows.top + BoardSideTexts::kRowHeight; ++y) {
        for (int x = rows.left; x <= rows.right; ++x) {
            pixels.push_back(view.offscreen.DC().GetPixel(g.rect.left + x, g.rect.top + y));
        }
    }
    return pixels;
}

}  // namespace

// 目隠し布石20手: three right moves, "途中終了", the result and the ranking closed, "一手戻す".
// Each judgement is told by the one refresh after it: the board's caption then names the
// colour to play again, as the pane marks the unfinished problem ×, and its row shows what it
// showed at move 0 ("黒番です"), not "○ 正解です".
TEST_F(GeneralGameTest, AJudgementIsToldByTheOneRefreshAfterIt)
{
    UseKind(1241);
    game.settings.randomOrder = 0;
    ASSERT_EQ(game.settings.showStones, 0);
    CloseResultWith(ignoredLines);
    TestHooks::OnDialogOpen(RankingDialog::kResourceId,
                            [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        ASSERT_EQ(game.model.Cursor(), 0);
        ASSERT_SJIS_EQ("黒番です", Caption());
        const std::vector<Rgb> atStart = FirstCaptionRow(game.board);
        for (int i = 1; i <= 3; ++i) {
            PlayMainLine();
            ASSERT_EQ(game.model.Cursor(), i);
            EXPECT_SJIS_EQ("○ 正解です", Caption());
        }
        const std::vector<Rgb> judged = FirstCaptionRow(game.board);
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-211-judged.png"));
        TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
        TestHooks::PumpEvents();
        ASSERT_EQ(game.ended, 1);
        EXPECT_EQ(game.problems[1].correct, 0);
        EXPECT_SJIS_EQ("白番です", Caption());
        TestHooks::ClickItem(d, GeneralGameDialog::kTakeBackId);
        TestHooks::PumpEvents();
        ASSERT_EQ(game.model.Cursor(), 2);
        EXPECT_SJIS_EQ("黒番です", Caption());
        EXPECT_TRUE(game.statusText.empty());
        const std::vector<Rgb> takenBack = FirstCaptionRow(game.board);
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-211-taken-back.png"));
        EXPECT_TRUE(takenBack == atStart) << "the caption's row differs from move 0's";
        EXPECT_FALSE(takenBack == judged) << "the judgement is still written";
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
}

// The opening games at move 0 write two captions, the colour to play and the record's title:
// their rows keep off the board, its frame included, at every size, with coordinates on and
// off.
TEST_F(GeneralGameTest, TheOpeningCaptionsKeepOffTheBoardsFrame)
{
    for (const int kind : {1243, 1242}) {
        UseKind(kind);
        game.settings.recordRanking = 0;
        for (const bool coordinates : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << (coordinates ? ", coordinates" : ""));
            RunAnother(coordinates, [&](GeneralGameDialog& fuseki, Dialog& d) {
                for (const PixelSize& size : testsupport::TrialSizes(d)) {
                    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
                    testsupport::ResizeAndSettle(fuseki, size);
                    fuseki.Refresh();
                    ASSERT_EQ(fuseki.board.geometry.sideTextRows, 2);
                    EXPECT_TRUE(testsupport::CaptionsOffTheBoard(fuseki.board.geometry));
                    TestHooks::RenderToPng(
                        d, testsupport::PicturePath("game-" + std::to_string(kind) +
                                                    "-opening-captions-" +
                                                    std::to_string(d.WindowRect().Width()) +
                                                    (coordinates ? "-coordinates" : "") + ".png"));
                }
            });
        }
    }
}
