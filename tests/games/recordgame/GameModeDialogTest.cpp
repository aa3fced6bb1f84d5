#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "app/collection/AddToCollectionDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "app/shell/InternalClipboard.h"
#include "editor/StudyBoardDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/Kd6File.h"
#include "foundation/files/writing/FolderLock.h"
#include "games/recordgame/GameModeDialog.h"
#include "games/results/FolderWaitDialog.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "games/results/RankingTable.h"
#include "model/info/DataKind.h"
#include "model/rules/StoneColor.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/Controls.h"
#include "platform/windows/TestHooks.h"
#include "support/BoardStaysPutSupport.h"
#include "support/GrowingSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"
#include "ui/board/views/BoardView.h"

namespace {

using gametest::ReadBytes;

// What the database window hands the record game: the default collection, the shared
// settings, the sounds and the stone pictures, with the ranking file in "game/" beside it.
class GameModeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        TestHooks::InterceptProcessStarts(true);
        ASSERT_TRUE(FileSystem::CreateFolder(world.dataFolder, "game"));
        rankingPath = world.GameFile("default_gkifu.kg5");
        ASSERT_EQ(GameModeDialog::RankingPathFor(world.document.path), rankingPath);
    }

    void TearDown() override
    {
        TestHooks::InterceptProcessStarts(false);
        TestHooks::Reset();
    }

    // The first game record of the collection on a board of that size.
    GameRecord& GameOfSize(int lines)
    {
        for (GameRecord& record : world.document.records.records) {
            if (record.header.dataKind == DataKind::kGameRecord &&
                record.game.rules.boardSize.x == lines && record.MainLineCount() > 40) {
                return record;
            }
        }
        ADD_FAILURE() << "no game of " << lines << " lines in the default collection";
        return world.document.records.records.front();
    }

    void Prepare(GameModeDialog& dialog, GameRecord& record)
    {
        dialog.environment = &world.environment;
        dialog.context = world.context;
        dialog.context.record = &record;
        dialog.context.clipboard = &clipboard;
        dialog.rankingPath = rankingPath;
    }

    // Runs the record game on the record with the script, which ends it.
    void Run(GameRecord& record, const std::function<void(GameModeDialog&)>& script)
    {
        GameModeDialog dialog;
        Prepare(dialog, record);
        TestHooks::OnDialogOpen(GameModeDialog::kResourceId, [&](Dialog&) {
            TestHooks::PumpEvents();
            script(dialog);
            TestHooks::ClickItem(dialog, DialogResult::Ok);
        });
        dialog.DoModal();
    }

    // Plays a game on a 19-line record to its end, the result dialog closed with OK, and asks
    // that no other dialog opened (no name was asked); returns how many messages had been shown
    // by the time the window had opened.
    size_t PlayToTheEndAskingNoName();

    gametest::GameWorld world;
    InternalClipboard clipboard;
    std::string rankingPath;
};

void ClickPoint(GameModeDialog& dialog, const Move& point, bool right = false)
{
    gametest::ClickPoint(dialog.boardView, point.x, point.y, right);
}

void Navigate(GameModeDialog& dialog, int code)
{
    dialog.PostMessage(GameModeDialog::kNavigationId, static_cast<uintptr_t>(code), 0);
    TestHooks::PumpEvents();
}

Move NextMove(const GameModeDialog& dialog)
{
    return dialog.engine.record->mainLine.MoveAt(dialog.engine.MoveNumber() + 1);
}

// A free empty point away from the next move.
Move WrongPoint(const GameModeDialog& dialog)
{
    const Move next = NextMove(dialog);
    const int size = dialog.engine.controller.position.size.x;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            const Move m = Move::At(x, y);
            if (!m.SamePoint(next) &&
                !dialog.engine.controller.position.points.CellAt(m).HasStone(false)) {
                return m;
            }
        }
    }
    return Move{};
}

// The program's reply comes about a second after a correct click.
void WaitForReply(GameModeDialog& dialog)
{
    const int before = dialog.engine.MoveNumber();
    EXPECT_TRUE(TestHooks::PumpEventsUntil([&] { return dialog.engine.MoveNumber() != before; }));
}

// Finds moves by the judge directly (the window's clicks are tested elsewhere), the program
// answering at once.
void FindMoves(GameModeDialog& dialog, int count)
{
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(dialog.gameSession.JudgeMove(NextMove(dialog)), RecordGameSession::kCorrect);
        dialog.gameSession.ClearReplyPending();
        dialog.gameSession.AutoReply();
    }
    dialog.Refresh();
}

std::string PaneLine(const GameModeDialog& dialog)
{
    return dialog.infoPane.extraLines.GetCount() == 1 ? dialog.infoPane.extraLines[1] : "-";
}

// The ranking file's top list (records 21 on) and its appended results (71 on).
struct RankingContents {
    std::vector<ResultRecord> top;
    std::vector<ResultRecord> appended;
};

RankingContents ReadRanking(const std::string& path)
{
    RankingContents contents;
    Kd6File file(path);
    if (!file.Open(false)) {
        ADD_FAILURE() << "cannot open " << path;
        return contents;
    }
    for (int i = 21; i <= file.GetCount(); ++i) {
        const std::string text = file.Read(i);
        if (i <= 70 && text.empty()) {
            i = 70;
            continue;
        }
        ResultRecord record;
        record.FromText(text);
        (i <= 70 ? contents.top : contents.appended).push_back(record);
    }
    return contents;
}

// One change of a ranking file, each made in a session of its own as the game makes it: a
// result added after the last record, or the top list written from record 21 on.
using RankingStep = std::function<bool(Kd6File&)>;

RankingStep Appended(const ResultRecord& record)
{
    return [record](Kd6File& file) { return file.Append(record.ToText()); };
}

RankingStep TopSaved(const std::vector<ResultRecord>& top)
{
    return [top](Kd6File& file) {
        bool ok = true;
        for (size_t k = 0; k < top.size(); ++k) {
            ok = file.Write(21 + static_cast<int>(k), top[k].ToText()) && ok;
        }
        return ok;
    };
}

// The top list with the entry at `k` (0-based) as the game first writes it, before its name.
std::vector<ResultRecord> WithoutName(std::vector<ResultRecord> top, size_t k)
{
    top[k].comment.clear();
    return top;
}

// The bytes of a new ranking file after the steps, made anew in `folder`.
std::string RankingBytes(const std::vector<RankingStep>& steps, const std::string& folder)
{
    const std::string path = folder + "/expected.kg5";
    FileSystem::DeleteFile(path);
    EXPECT_TRUE(Kd6File(path).Create(70, true));
    for (const RankingStep& step : steps) {
        Kd6File file(path);
        EXPECT_TRUE(file.Open());
        EXPECT_TRUE(step(file));
        EXPECT_TRUE(file.Close());
    }
    return ReadBytes(path);
}

TEST_F(GameModeDialogTest, OpensAsAViewerWithTheCandidatesHiddenAndGivesTheSwitchesBack)
{
    world.boardSettings.showCandidates = 1;
    world.boardSettings.candidateLabelStyle = 0;
    GameRecord& record = GameOfSize(19);
    Run(record, [&](GameModeDialog& d) {
        EXPECT_EQ(world.boardSettings.showCandidates, 0);
        EXPECT_EQ(world.boardSettings.candidateLabelStyle, 1);
        EXPECT_EQ(d.engine.record, &record);
        EXPECT_EQ(d.running, 0);
        EXPECT_TRUE(d.Item(GameModeDialog::kStartButton)->IsEnabled());
        EXPECT_FALSE(d.Item(GameModeDialog::kEndButton)->IsVisible());
        EXPECT_FALSE(d.Item(GameModeDialog::kAutoBlackRadio)->IsVisible());
        EXPECT_EQ(d.infoPane.mode, InfoPane::kRecordMode);
        EXPECT_EQ(d.infoPane.extraLines.GetCount(), 0);
        std::string text;
        EXPECT_TRUE(d.menu.GetItemText(GameModeDialog::kAddToCollectionCommand, text));
        // Viewing: a click anywhere steps along the record, a right click goes back.
        ClickPoint(d, Move::At(1, 1));
        ClickPoint(d, Move::At(1, 1));
        EXPECT_EQ(d.engine.MoveNumber(), 2);
        EXPECT_EQ(d.engine.sounds.StonePlays(), 2);
        ClickPoint(d, Move::At(1, 1), true);
        EXPECT_EQ(d.engine.MoveNumber(), 1);
        EXPECT_TRUE(FileSystem::Exists(rankingPath));
    });
    EXPECT_EQ(world.boardSettings.showCandidates, 1);
    EXPECT_EQ(world.boardSettings.candidateLabelStyle, 0);
}

// The yellow "パス" beside the pass box stands on the light wood of the background picture: its
// letters stand out from the pixels right around them.
TEST_F(GameModeDialogTest, ThePassLabelStandsOutFromTheWood)
{
    Run(GameOfSize(19), [](GameModeDialog& d) {
        ASSERT_EQ(1, d.pictureLoaded);
        EXPECT_TRUE(testsupport::CaptionStandsOut(d, d.passLabel, MakeRgb(255, 255, 0),
                                                  "record-game-pass-label"));
    });
}

TEST_F(GameModeDialogTest, JudgesClicksWithSoundsMarksAndTheProgramsReply)
{
    GameRecord& record = GameOfSize(19);
    Run(record, [&](GameModeDialog& d) {
        TestHooks::ClickItem(d, GameModeDialog::kStartButton);
        TestHooks::PumpEvents();
        // Black is the program's by default: move 1 at once, the counter waits for move 2.
        EXPECT_EQ(d.running, 1);
        EXPECT_EQ(d.engine.MoveNumber(), 1);
        EXPECT_FALSE(d.Item(GameModeDialog::kStartButton)->IsEnabled());
        EXPECT_TRUE(d.Item(GameModeDialog::kEndButton)->IsVisible());
        EXPECT_EQ(d.IsDlgButtonChecked(GameModeDialog::kAutoBlackRadio), 1);
        ASSERT_EQ(d.gameSession.scoreKeeper.counters.GetCount(), 1);
        EXPECT_EQ(d.gameSession.scoreKeeper.counters[1].tries, 0);
        EXPECT_EQ(PaneLine(d), "0/0 正解率=0.0％");

        const Move wrong = WrongPoint(d);
        const Move right = NextMove(d);
        ClickPoint(d, wrong);
        EXPECT_EQ(d.engine.sounds.WrongPlays(), 1);
        EXPECT_EQ(d.engine.controller.position.points.CellAt(wrong).mark.text, "×");
        EXPECT_TRUE(d.engine.controller.position.points.CellAt(right).flags.selected);
        EXPECT_TRUE(TestHooks::RenderToPng(d, testsupport::PicturePath("game-mode-wrong.png")));

        // Beside the board: nothing.
        TestHooks::ClickAt(d.boardView, 1, 1);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.engine.sounds.WrongPlays(), 1);
        EXPECT_EQ(d.gameSession.scoreKeeper.counters[1].tries, 1);

        ClickPoint(d, right);
        EXPECT_EQ(d.engine.sounds.CorrectPlays(), 1);
        EXPECT_EQ(d.engine.MoveNumber(), 2);
        EXPECT_EQ(PaneLine(d), "0/1 正解率=0.0％");
        // While the reply is pending a click is not judged, not even the program's own move.
        ClickPoint(d, NextMove(d));
        EXPECT_EQ(d.engine.MoveNumber(), 2);
        EXPECT_EQ(d.engine.sounds.CorrectPlays(), 1);
        WaitForReply(d);
        EXPECT_EQ(d.engine.MoveNumber(), 3);
        ASSERT_EQ(d.gameSession.scoreKeeper.counters.GetCount(), 2);
        EXPECT_EQ(d.gameSession.scoreKeeper.counters[2].tries, 0);
        EXPECT_FALSE(d.engine.controller.position.points.CellAt(wrong).mark.IsSet());

        ClickPoint(d, NextMove(d));
        WaitForReply(d);
        EXPECT_EQ(d.engine.MoveNumber(), 5);
        EXPECT_EQ(PaneLine(d), "1/2 正解率=50.0％");
        EXPECT_TRUE(TestHooks::RenderToPng(d, testsupport::PicturePath("game-mode-game.png")));
    });
}

TEST_F(GameModeDialogTest, TheProgramsSideAndNavigationDuringAGame)
{
    GameRecord& record = GameOfSize(19);
    Run(record, [&](GameModeDialog& d) {
        TestHooks::ClickItem(d, GameModeDialog::kStartButton);
        TestHooks::PumpEvents();
        ASSERT_EQ(d.engine.MoveNumber(), 1);
        // White to move: "白番自動" makes the program play it at once.
        TestHooks::ClickItem(d, GameModeDialog::kAutoWhiteRadio);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.gameSession.autoBlack, 0);
        EXPECT_EQ(d.engine.MoveNumber(), 2);
        // Black to move: back to "黒番自動" plays black at once too.
        TestHooks::ClickItem(d, GameModeDialog::kAutoBlackRadio);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.engine.MoveNumber(), 3);
        // Navigation plays without judging.
        const int sounds = d.engine.sounds.CorrectPlays() + d.engine.sounds.WrongPlays();
        Navigate(d, NavigationBar::kForward);
        Navigate(d, NavigationBar::kForward);
        EXPECT_EQ(d.engine.MoveNumber(), 5);
        EXPECT_EQ(d.engine.sounds.CorrectPlays() + d.engine.sounds.WrongPlays(), sounds);
        EXPECT_EQ(d.gameSession.scoreKeeper.state, RecordGameScore::kNotStarted);
        // Two counters, then back to move 1: a click restarts the count.
        ClickPoint(d, NextMove(d));
        WaitForReply(d);
        ASSERT_EQ(d.gameSession.scoreKeeper.counters.GetCount(), 2);
        Navigate(d, NavigationBar::kToStart);
        Navigate(d, NavigationBar::kForward);
        ASSERT_EQ(d.engine.MoveNumber(), 1);
        ClickPoint(d, WrongPoint(d));
        ASSERT_EQ(d.gameSession.scoreKeeper.counters.GetCount(), 1);
        EXPECT_EQ(d.gameSession.scoreKeeper.counters[1].moveNumber, 1);
        EXPECT_EQ(d.gameSession.scoreKeeper.counters[1].tries, 1);
    });
}

TEST_F(GameModeDialogTest, TheEndButtonGivesAResultFromThirtyFoundMoves)
{
    GameRecord& record = GameOfSize(19);
    const std::string empty = ReadBytes(rankingPath);
    Run(record, [&](GameModeDialog& d) {
        const std::string before = ReadBytes(rankingPath);
        TestHooks::ClickItem(d, GameModeDialog::kStartButton);
        FindMoves(d, 29);
        TestHooks::ClickItem(d, GameModeDialog::kEndButton);
        TestHooks::PumpEvents();
        EXPECT_EQ(TestHooks::OpenedDialogs().size(), 1u);  // the window itself
        EXPECT_EQ(ReadBytes(rankingPath), before);
        EXPECT_EQ(d.running, 0);
        // Stopped without a result: reaching the end later while viewing gives none.
        EXPECT_EQ(d.gameSession.scoreKeeper.state, RecordGameScore::kNotStarted);
        Navigate(d, NavigationBar::kToEnd);
        ClickPoint(d, Move::At(1, 1));
        EXPECT_EQ(TestHooks::OpenedDialogs().size(), 1u);

        Navigate(d, NavigationBar::kToStart);
        TestHooks::ClickItem(d, GameModeDialog::kStartButton);
        FindMoves(d, 30);
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                                [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
        TestHooks::OnDialogOpen(RankingDialog::kResourceId, [](Dialog& r) {
            TestHooks::TypeText(*r.Item(RankingDialog::kCommentId), "Taro");
            TestHooks::ClickItem(r, DialogResult::Ok);
        });
        TestHooks::ClickItem(d, GameModeDialog::kEndButton);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.running, 0);
        EXPECT_EQ(d.gameSession.scoreKeeper.state, RecordGameScore::kFinished);
    });
    const std::vector<int> expected = {GameModeDialog::kResourceId, GameResultDialog::kResourceId,
                                       RankingDialog::kResourceId};
    EXPECT_EQ(TestHooks::OpenedDialogs(), expected);
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    const RankingContents contents = ReadRanking(rankingPath);
    ASSERT_EQ(contents.top.size(), 1u);
    ASSERT_EQ(contents.appended.size(), 1u);
    EXPECT_EQ(contents.top[0].comment, "Taro");
    EXPECT_EQ(contents.top[0].dataNumber, record.position);
    EXPECT_DOUBLE_EQ(contents.top[0].score, 100.0);
    EXPECT_EQ(contents.top[0].players, record.game.PlayersText());
    EXPECT_EQ(contents.appended[0].comment, "");
    EXPECT_EQ(contents.appended[0].playedAt, contents.top[0].playedAt);
    // The result went into the file before its name was asked, then took the name.
    EXPECT_EQ(ReadBytes(rankingPath),
              RankingBytes({Appended(contents.appended[0]), TopSaved(WithoutName(contents.top, 0)),
                            TopSaved(contents.top)},
                           world.temp.Path()));
    EXPECT_NE(ReadBytes(rankingPath), empty);
}

// Plays the last moves of the record's main line in a game that the user ends by finding the
// last stone: the program takes the side that does not play it, and plays the passes after it.
void PlayToTheEnd(GameModeDialog& d, int movesToFind)
{
    const GameRecord& record = *d.engine.record;
    int last = d.engine.MainLineEnd();
    while (last > 0 && record.mainLine.MoveAt(last).kind != Move::kPoint) {
        --last;
    }
    d.engine.GoTo(last - 2 * movesToFind);
    d.Refresh();
    // The user plays the colour of the last stone.
    const bool userBlack = (last % 2 == 1) == (record.game.rules.firstPlayer != 2);
    d.gameSession.autoBlack = userBlack ? 0 : 1;
    TestHooks::ClickItem(d, GameModeDialog::kStartButton);
    TestHooks::PumpEvents();
    for (int i = 0; i < movesToFind && d.engine.HasNextMove(); ++i) {
        if (i == 0) {
            ClickPoint(d, WrongPoint(d));
        }
        ClickPoint(d, NextMove(d));
        if (d.engine.HasNextMove()) {
            WaitForReply(d);
        }
    }
    // The program's passes come a second apart.
    EXPECT_TRUE(TestHooks::PumpEventsUntil([&] { return !d.running || !d.engine.HasNextMove(); }));
}

void NameTheResult(const std::string& name, const std::string& picture)
{
    TestHooks::OnDialogOpen(GameResultDialog::kResourceId, [picture](Dialog& r) {
        if (!picture.empty()) {
            EXPECT_TRUE(TestHooks::RenderToPng(r, testsupport::PicturePath(picture + "-149.png")));
        }
        TestHooks::ClickItem(r, DialogResult::Ok);
    });
    TestHooks::OnDialogOpen(RankingDialog::kResourceId, [name, picture](Dialog& r) {
        TestHooks::TypeText(*r.Item(RankingDialog::kCommentId), name);
        if (!picture.empty()) {
            EXPECT_TRUE(TestHooks::RenderToPng(r, testsupport::PicturePath(picture + "-150.png")));
        }
        TestHooks::ClickItem(r, DialogResult::Ok);
    });
}

TEST_F(GameModeDialogTest, TheEndOfTheMainLineGivesTheResultAndTheRanking)
{
    GameRecord& record = GameOfSize(19);
    NameTheResult("Hanako", "game-mode");
    Run(record, [&](GameModeDialog& d) {
        PlayToTheEnd(d, 3);
        EXPECT_FALSE(d.engine.HasNextMove());
        EXPECT_EQ(d.running, 0);
        EXPECT_EQ(d.boardView.scene.lastText, record.game.result.ResultText());
        EXPECT_EQ(d.infoPane.resultFlag, 1);
    });
    const std::vector<int> expected = {GameModeDialog::kResourceId, GameResultDialog::kResourceId,
                                       RankingDialog::kResourceId};
    EXPECT_EQ(TestHooks::OpenedDialogs(), expected);
    RankingContents contents = ReadRanking(rankingPath);
    ASSERT_EQ(contents.top.size(), 1u);
    ASSERT_EQ(contents.appended.size(), 1u);
    EXPECT_EQ(contents.top[0].comment, "Hanako");
    EXPECT_NEAR(contents.top[0].score, 66.666, 0.01);
    const std::vector<ResultRecord> firstTop = contents.top;
    EXPECT_EQ(ReadBytes(rankingPath),
              RankingBytes({Appended(contents.appended[0]), TopSaved(WithoutName(firstTop, 0)),
                            TopSaved(firstTop)},
                           world.temp.Path()));

    // A second game on the same file: a worse result ranks second, and both are appended.
    TestHooks::Reset();
    NameTheResult("Jiro", "");
    Run(record, [&](GameModeDialog& d) { PlayToTheEnd(d, 1); });
    contents = ReadRanking(rankingPath);
    ASSERT_EQ(contents.top.size(), 2u);
    ASSERT_EQ(contents.appended.size(), 2u);
    EXPECT_EQ(contents.top[0].comment, "Hanako");
    EXPECT_EQ(contents.top[1].comment, "Jiro");
    EXPECT_DOUBLE_EQ(contents.top[1].score, 0.0);
    EXPECT_EQ(ReadBytes(rankingPath),
              RankingBytes({Appended(contents.appended[0]), TopSaved(WithoutName(firstTop, 0)),
                            TopSaved(firstTop), Appended(contents.appended[1]),
                            TopSaved(WithoutName(contents.top, 1)), TopSaved(contents.top)},
                           world.temp.Path()));
}

// A game that ends in passes goes on past its last stone: the program plays the passes, and
// the result comes at the main line's last move.
TEST_F(GameModeDialogTest, AGameEndingInPassesGoesOnToItsLastPass)
{
    GameRecord record;
    const std::string path = testsupport::RealDataPath("sgf/scoring/9x9-game-to-count.sgf");
    if (path.empty()) {
        GTEST_SKIP() << "no ../shared/data/sgf/scoring";
    }
    SgfReader reader(path, record);
    ASSERT_TRUE(reader.Read());
    record.header.dataKind = DataKind::kGameRecord;
    const int count = record.MainLineCount();
    ASSERT_EQ(record.mainLine.MoveAt(count).kind, Move::kPass);
    ASSERT_EQ(record.mainLine.MoveAt(count - 1).kind, Move::kPass);
    NameTheResult("Saburo", "");
    Run(record, [&](GameModeDialog& d) {
        EXPECT_EQ(d.engine.MainLineEnd(), count);
        PlayToTheEnd(d, 2);
        EXPECT_EQ(d.engine.MoveNumber(), count);
        EXPECT_EQ(d.gameSession.scoreKeeper.state, RecordGameScore::kFinished);
    });
    const RankingContents contents = ReadRanking(rankingPath);
    ASSERT_EQ(contents.top.size(), 1u);
    EXPECT_EQ(contents.top[0].comment, "Saburo");
}

// The colour of the stone the pass box shows, from its pixels: most of the box is a white or
// a black stone after a pass (its middle holds the last-move mark), none at other moves.
int PassBoxStone(const GameModeDialog& d)
{
    const Rect& r = d.passBox.canvas.rect;
    int white = 0;
    int black = 0;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            Color c;
            c.value = d.passBox.offscreen.DC().GetPixel(x, y);
            const int low = std::min({c.Red(), c.Green(), c.Blue()});
            const int high = std::max({c.Red(), c.Green(), c.Blue()});
            // A white stone is shaded light grey; the wood is yellower.
            white += low >= 170 && high - low <= 25 ? 1 : 0;
            black += high <= 60 ? 1 : 0;
        }
    }
    const int fifth = (r.Width() + 1) * (r.Height() + 1) / 5;
    return white > fifth ? StoneColor::kWhite : black > fifth ? StoneColor::kBlack : 0;
}

// A pass in the main line does not end the game: the program plays it, its own and the user's
// alike, a second after the move before, the pass box shows it, and the game goes on to the
// main line's end, where the result is given once.
TEST_F(GameModeDialogTest, TheGameGoesOnPastThePassesOfTheMainLine)
{
    GameRecord record;
    record.game.rules.boardSize.SetSquare(9);
    record.header.dataKind = DataKind::kGameRecord;
    record.position = 1;
    const Move pass{Move::kPass, 0, 0};
    // Black (the program) passes at 3 and 9, white (the user) at 6 and 10.
    for (const Move& m : {Move::At(3, 3), Move::At(7, 7), pass, Move::At(3, 7), Move::At(7, 3),
                          pass, Move::At(5, 5), Move::At(5, 3), pass, pass}) {
        record.mainLine.AppendMove(m);
    }
    NameTheResult("Shiro", "");
    Run(record, [&](GameModeDialog& d) {
        TestHooks::ClickItem(d, GameModeDialog::kStartButton);
        TestHooks::PumpEvents();
        ASSERT_EQ(d.engine.MoveNumber(), 1);
        EXPECT_EQ(PassBoxStone(d), 0);
        const struct {
            Move find;
            bool wrongFirst;
            std::vector<int> replies;  // the move number after each of the program's moves
        } turns[] = {
            {Move::At(7, 7), false, {3}},
            {Move::At(3, 7), true, {5, 6, 7}},
            {Move::At(5, 3), false, {9, 10}},
        };
        for (const auto& turn : turns) {
            SCOPED_TRACE("finding " + turn.find.ToChars());
            if (turn.wrongFirst) {
                ClickPoint(d, WrongPoint(d));
            }
            ClickPoint(d, turn.find);
            ASSERT_EQ(d.engine.MoveNumber(), turn.replies.front() - 1);
            for (int reached : turn.replies) {
                WaitForReply(d);
                ASSERT_EQ(d.engine.MoveNumber(), reached);
                if (record.mainLine.MoveAt(reached).kind != Move::kPass) {
                    EXPECT_EQ(PassBoxStone(d), 0);
                    continue;
                }
                const bool black = reached % 2 == 1;
                if (reached == 6) {
                    TestHooks::RenderToPng(d, testsupport::PicturePath("record-game-pass.png"));
                }
                EXPECT_EQ(PassBoxStone(d), black ? StoneColor::kBlack : StoneColor::kWhite)
                    << "move " << reached;
                if (reached < 10) {
                    // No result before the main line's end.
                    EXPECT_EQ(TestHooks::OpenedDialogs().size(), 1u);
                    EXPECT_EQ(d.running, 1);
                    EXPECT_EQ(d.boardView.scene.lastText, "");
                }
            }
        }
        EXPECT_EQ(d.running, 0);
        EXPECT_EQ(d.gameSession.scoreKeeper.state, RecordGameScore::kFinished);
        EXPECT_EQ(d.gameSession.scoreKeeper.counters.CountSolved(), 3);
        EXPECT_EQ(d.gameSession.scoreKeeper.counters.CountFirstTry(), 2);
    });
    const std::vector<int> expected = {GameModeDialog::kResourceId, GameResultDialog::kResourceId,
                                       RankingDialog::kResourceId};
    EXPECT_EQ(TestHooks::OpenedDialogs(), expected);
    const RankingContents contents = ReadRanking(rankingPath);
    ASSERT_EQ(contents.top.size(), 1u);
    EXPECT_NEAR(contents.top[0].score, 66.666, 0.01);
}

// Record 15 of the default collection (Aya - GNU Go, 109 moves), where white passes from move
// 50 on: after the start and a wrong click, "全送" shows the record to its last move; back at
// move 49 a click gives no result but lets the program play white's pass.
TEST_F(GameModeDialogTest, TheStepsToTheEndGoOverThePassesOfRecordFifteen)
{
    GameRecord* aya = nullptr;
    for (GameRecord& record : world.document.records.records) {
        aya = aya == nullptr && record.game.black.name == "Aya" ? &record : aya;
    }
    ASSERT_NE(aya, nullptr);
    ASSERT_EQ(aya->MainLineCount(), 109);
    ASSERT_EQ(aya->mainLine.MoveAt(50).kind, Move::kPass);
    Run(*aya, [&](GameModeDialog& d) {
        TestHooks::ClickItem(d, GameModeDialog::kStartButton);
        TestHooks::PumpEvents();
        ClickPoint(d, WrongPoint(d));
        ASSERT_EQ(d.gameSession.scoreKeeper.state, RecordGameScore::kCounting);
        Navigate(d, NavigationBar::kToEnd);
        EXPECT_EQ(d.engine.MoveNumber(), 109);
        EXPECT_EQ(d.boardView.scene.lastText, aya->game.result.ResultText());
        d.engine.GoTo(49);
        d.Refresh();
        EXPECT_EQ(d.boardView.scene.lastText, "");
        ClickPoint(d, Move::At(5, 5));
        EXPECT_EQ(TestHooks::OpenedDialogs().size(), 1u);
        EXPECT_EQ(d.gameSession.scoreKeeper.state, RecordGameScore::kCounting);
        EXPECT_EQ(d.engine.MoveNumber(), 49);
        WaitForReply(d);
        EXPECT_EQ(d.engine.MoveNumber(), 50);
        EXPECT_EQ(PassBoxStone(d), StoneColor::kWhite);
        WaitForReply(d);
        EXPECT_EQ(d.engine.MoveNumber(), 51);
        EXPECT_EQ(PassBoxStone(d), 0);
        EXPECT_EQ(TestHooks::OpenedDialogs().size(), 1u);
    });
}

TEST_F(GameModeDialogTest, AResultThatDoesNotRankIsOnlyAppended)
{
    {
        RankingTable full;
        full.path = rankingPath;
        ASSERT_TRUE(full.Load());
        for (int i = 1; i <= RankingTable::kCapacity; ++i) {
            ResultRecord best;
            best.score = 100.0;
            best.comment = "best" + std::to_string(i);
            full.list.Add(best);
        }
        ASSERT_EQ(full.Save(), RankingTable::kSaved);
    }
    TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                            [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
    Run(GameOfSize(19), [&](GameModeDialog& d) { PlayToTheEnd(d, 1); });
    const std::vector<int> expected = {GameModeDialog::kResourceId, GameResultDialog::kResourceId};
    EXPECT_EQ(TestHooks::OpenedDialogs(), expected);
    const RankingContents contents = ReadRanking(rankingPath);
    ASSERT_EQ(contents.top.size(), 50u);
    EXPECT_EQ(contents.top[49].comment, "best50");
    ASSERT_EQ(contents.appended.size(), 1u);
    EXPECT_DOUBLE_EQ(contents.appended[0].score, 0.0);
    EXPECT_EQ(
        ReadBytes(rankingPath),
        RankingBytes({TopSaved(contents.top), Appended(contents.appended[0])}, world.temp.Path()));
}

size_t GameModeDialogTest::PlayToTheEndAskingNoName()
{
    TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                            [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
    size_t toldAtOpening = 0;
    Run(GameOfSize(19), [&](GameModeDialog& d) {
        toldAtOpening = TestHooks::MessageBoxLog().size();
        PlayToTheEnd(d, 1);
    });
    const std::vector<int> expected = {GameModeDialog::kResourceId, GameResultDialog::kResourceId};
    EXPECT_EQ(TestHooks::OpenedDialogs(), expected);
    return toldAtOpening;
}

// A ranking file that cannot be read gives no list to rank against: the game says once, as it
// opens, that it could not be read and what the user can do, with the file on a line of its
// own; it opens no ranking and says nothing more at the end; the file stays as it was.
TEST_F(GameModeDialogTest, ARankingFileThatCannotBeReadIsNeverRankedAgainst)
{
    gametest::WriteBytes(rankingPath, "not a ranking file");
    const std::string damaged = ReadBytes(rankingPath);
    EXPECT_EQ(PlayToTheEndAskingNoName(), 1u);
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    EXPECT_SJIS_EQ("次の成績ファイルを読み込めません。kd6ファイルではありません。\r\n" +
                       rankingPath +
                       "\r\n\r\nこのファイルに成績は書き込みません。ファイルを削除するか名前を変"
                       "えると、次にゲームを開くときに新しい成績ファイルが作られます。",
                   TestHooks::MessageBoxLog()[0].text);
    EXPECT_EQ(ReadBytes(rankingPath), damaged);
}

// The top list a ranking file holds, one entry a line as the file writes it; none when the
// file cannot be read.
std::string FilesList(const std::string& path)
{
    RankingTable table;
    table.path = path;
    table.Load();
    std::string text;
    for (const ResultRecord& entry : table.list.Items()) {
        text += entry.ToText() + "\n";
    }
    return text;
}

// A game folder that cannot be made is told once, as the game opens, with the folder on a line
// of its own and the system's reason; the end asks no name and says nothing more.
TEST_F(GameModeDialogTest, AGameFolderThatCannotBeMadeIsToldOnceWithItsReason)
{
    std::filesystem::remove_all(world.GameFolder());
    const gametest::UnwritableFolder locked(world.dataFolder);
    if (!locked.Ok()) {
        GTEST_SKIP() << "no way to make a folder unwritable here";
    }
    EXPECT_EQ(PlayToTheEndAskingNoName(), 1u);
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    EXPECT_SJIS_EQ(gametest::GameFolderNotMadeText(world), TestHooks::MessageBoxLog()[0].text);
    EXPECT_FALSE(std::filesystem::exists(world.GameFolder()));
}

// A ranking file cut inside the line of a result after its list reads whole, but takes no
// result after its last record: the game tries a write as it opens and says so then, once, with
// why and what the end will do. The end sets the old file aside whole, in a copy beside it that
// its message names, and makes the file anew from what reads, with the result in it: the result
// ranks, its name is asked, and the file reads whole.
TEST_F(GameModeDialogTest, ARankingFileThatTakesNoResultIsSetAsideAndMadeAnew)
{
    {
        RankingTable made;
        made.path = rankingPath;
        ASSERT_TRUE(made.Load());
        ResultRecord played;
        played.score = 50.0;
        played.players = "●黒 ○白";
        ASSERT_TRUE(made.Append(played));
    }
    const std::string cut = ReadBytes(rankingPath).substr(0, ReadBytes(rankingPath).size() - 8);
    gametest::WriteBytes(rankingPath, cut);
    const std::string aside = world.GameFile("default_gkifu_壊れていたファイル.kg5");
    TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                            [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
    int rankAsked = 0;
    TestHooks::OnDialogOpen(RankingDialog::kResourceId, [&](Dialog& r) {
        rankAsked = static_cast<RankingDialog&>(r).newRank;
        TestHooks::TypeText(*r.Item(RankingDialog::kCommentId), "新");
        TestHooks::ClickItem(r, DialogResult::Ok);
    });
    size_t toldAtOpening = 0;
    Run(GameOfSize(19), [&](GameModeDialog& d) {
        toldAtOpening = TestHooks::MessageBoxLog().size();
        PlayToTheEnd(d, 1);
    });
    EXPECT_EQ(toldAtOpening, 1u);
    EXPECT_EQ(rankAsked, 1);
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 2u);
    const std::string nl = "\r\n";
    const std::string reason = "索引 71 がファイルの終わりより先を指しています。";
    EXPECT_SJIS_EQ("次の成績ファイルが壊れていて、このままでは成績を書き込めません。" + reason +
                       nl + rankingPath + nl + nl +
                       "成績を書き込むときに、元のファイルを別の名前で残し、読める成績でファイル"
                       "を作り直します。",
                   TestHooks::MessageBoxLog()[0].text);
    EXPECT_SJIS_EQ("次の成績ファイルが壊れていて、そのままでは成績を書き込めませんでした。" +
                       reason + nl + rankingPath + nl + nl +
                       "元のファイルを次の名前で残し、読めた成績でファイルを作り直しました。" + nl +
                       aside,
                   TestHooks::MessageBoxLog()[1].text);
    EXPECT_EQ(ReadBytes(TextCodec::ToNativePath(aside)), cut);
    const RankingContents contents = ReadRanking(rankingPath);
    ASSERT_EQ(contents.top.size(), 1u);
    EXPECT_SJIS_EQ("新", contents.top[0].comment);
    ASSERT_EQ(contents.appended.size(), 1u);
    EXPECT_EQ(WithoutName(contents.top, 0)[0], contents.appended[0]);
}

// Another program writing in the game folder as the game ends keeps the result waiting, once,
// with a window over the game that says so; let go meanwhile, the result goes in, ranked and
// after the last record, and its name is asked, with nothing else to tell.
TEST_F(GameModeDialogTest, TheEndWaitsForTheFolderWithAWindowThatSaysSo)
{
    FolderLock::SetWaitForTests(60000);
    std::optional<filetest::FolderLockHeld> other;
    int windows = 0;
    TestHooks::OnDialogOpen(FolderWaitDialog::kResourceId, [&](Dialog& d) {
        ++windows;
        other->Release();
        static_cast<FolderWaitDialog&>(d).Tick();
    });
    TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                            [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
    int rankAsked = 0;
    TestHooks::OnDialogOpen(RankingDialog::kResourceId, [&](Dialog& r) {
        rankAsked = static_cast<RankingDialog&>(r).newRank;
        TestHooks::ClickItem(r, DialogResult::Ok);
    });
    Run(GameOfSize(19), [&](GameModeDialog& d) {
        other.emplace(world.GameFolder());
        ASSERT_TRUE(other->Ok());
        PlayToTheEnd(d, 1);
    });
    FolderLock::SetWaitForTests(0);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(rankAsked, 1);
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    const RankingContents contents = ReadRanking(rankingPath);
    EXPECT_EQ(contents.top.size(), 1u);
    EXPECT_EQ(contents.appended.size(), 1u);
}

// A ranking file that reads but cannot take the result ranks it against its list, and says so
// before any name is asked: no name is asked, and one message tells the rank the result would
// have taken and why it is not kept. A name that cannot be written after the result went in is
// told with why; the result stays without it. Either way "過去の成績" in the same window then
// shows the file's own list. The permissions are those of a user who is not the administrator.
TEST_F(GameModeDialogTest, ARankingFileThatCannotBeWrittenIsToldWhy)
{
    namespace fs = std::filesystem;
    // room: how far past its present size the file may grow while the game writes it (the
    // size limit then lets the working copy be made and stops the appended result); -1 for a
    // limit of 64 bytes, which stops the copy.
    struct Case {
        const char* what;
        bool readOnly;
        bool readOnlyDisk;
        bool sizeLimit;
        int room;
        bool readOnlyWhileAsked;
        const char* reason;
    };
    const char* locked = "ファイルが読み取り専用になっています。";
    const char* tooLarge = "ファイルが書き込める大きさの上限を超えます。";
    const Case cases[] = {
        {"made read-only", true, false, false, -1, false, locked},
        {"on a disk mounted read-only", false, true, false, -1, false,
         "書き込みのできないディスクです。"},
        {"past the size the system allows", false, false, true, -1, false, tooLarge},
        {"growing past the size the system allows", false, false, true, 10, false, tooLarge},
        {"made read-only while the name was asked", false, false, false, -1, true, locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        fs::permissions(rankingPath, fs::perms::owner_all, ignored);
        fs::remove(rankingPath, ignored);
        // Two better results: the game's (no move found at the first try) ranks third.
        RankingTable made;
        made.path = rankingPath;
        ASSERT_TRUE(made.Load());
        for (double score : {100.0, 50.0}) {
            ResultRecord better;
            better.score = score;
            made.list.Add(better);
        }
        ASSERT_EQ(made.Save(), RankingTable::kSaved);
        if (c.readOnly) {
            fs::permissions(rankingPath, fs::perms::owner_read);
        }
        const std::string before = ReadBytes(rankingPath);
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        int rankAsked = 0;
        size_t messagesBeforeAsking = 0;
        std::string pastList = "not shown";
        const auto atRanking = [&](Dialog& r) {
            const auto& ranking = static_cast<RankingDialog&>(r);
            if (ranking.newRank == 0) {
                pastList.clear();
                for (const ResultRecord& entry : ranking.results->Items()) {
                    pastList += entry.ToText() + "\n";
                }
            } else {
                rankAsked = ranking.newRank;
                messagesBeforeAsking = TestHooks::MessageBoxLog().size();
                TestHooks::TypeText(*r.Item(RankingDialog::kCommentId), "C3");
                if (c.readOnlyWhileAsked) {
                    fs::permissions(rankingPath, fs::perms::owner_read);
                }
            }
            TestHooks::ClickItem(r, DialogResult::Ok);
        };
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                                [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
        TestHooks::OnDialogOpen(RankingDialog::kResourceId, atRanking);
        {
            const filetest::SystemRefusals asUser(true, c.readOnlyDisk ? world.GameFolder() : "");
            Run(GameOfSize(19), [&](GameModeDialog& d) {
                {
                    filetest::FileSizeLimit limit(c.room < 0 ? 64 : before.size() + c.room,
                                                  c.sizeLimit);
                    PlayToTheEnd(d, 1);
                }
                TestHooks::OnDialogOpen(RankingDialog::kResourceId, atRanking);
                TestHooks::ClickItem(d, GameModeDialog::kPastResultsButton);
                TestHooks::PumpEvents();
            });
        }
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
        const std::string nl = "\r\n";
        if (c.readOnlyWhileAsked) {
            EXPECT_EQ(rankAsked, 3);
            EXPECT_EQ(messagesBeforeAsking, 0u);
            EXPECT_SJIS_EQ("入力した名前を次の成績ファイルに書き込めませんでした。" +
                               std::string(c.reason) + nl + rankingPath + nl + nl +
                               "成績は名前なしで記録されています。",
                           TestHooks::MessageBoxLog()[0].text);
            // The result went in, after the last record and third in the list, before the name
            // was asked.
            EXPECT_EQ(ReadRanking(rankingPath).appended.size(), 1u);
            ASSERT_EQ(ReadRanking(rankingPath).top.size(), 3u);
            EXPECT_EQ(ReadRanking(rankingPath).top[2].comment, "");
        } else {
            EXPECT_EQ(rankAsked, 0);
            EXPECT_SJIS_EQ(
                "総合 3位に入る成績でしたが、次の成績ファイルに書き込めないため、成績を"
                "書き込みませんでした。" +
                    std::string(c.reason) + nl + rankingPath,
                TestHooks::MessageBoxLog()[0].text);
            EXPECT_EQ(ReadBytes(rankingPath), before);
            EXPECT_EQ(ReadRanking(rankingPath).top.size(), 2u);
        }
        EXPECT_SJIS_EQ(FilesList(rankingPath), pastList);
    }
    fs::permissions(rankingPath, fs::perms::owner_all);
}

TEST_F(GameModeDialogTest, CommandsOpenTheirWindowsAndFillTheClipboard)
{
    GameRecord& record = GameOfSize(19);
    const std::string recordText = record.Save();
    // Another collection to add the shown position to.
    const std::string targetPath = world.temp.Path() + "/target.ki5";
    {
        CollectionDocument target;
        target.path = targetPath;
        GameRecord first;
        first.header.dataKind = DataKind::kGameRecord;
        first.mainLine.Append(4, 4);
        first.modified = true;
        target.records.records = {first};
        ASSERT_TRUE(target.Save());
    }
    const std::string target = ReadBytes(targetPath);
    world.config.addTargetPath = targetPath;
    SetupStones shown;
    int toMove = 0;
    Run(record, [&](GameModeDialog& d) {
        Navigate(d, NavigationBar::kForward);
        Navigate(d, NavigationBar::kForward);
        Navigate(d, NavigationBar::kForward);
        ASSERT_EQ(d.engine.MoveNumber(), 3);
        ASSERT_TRUE(TestHooks::ChooseMenuItem(d, GameModeDialog::kCopyCommand));
        TestHooks::PumpEvents();
        EXPECT_TRUE(clipboard.hasRecord && clipboard.hasPosition && clipboard.hasMoves &&
                    clipboard.hasTurn);
        EXPECT_EQ(clipboard.record.mainLine, record.mainLine);
        EXPECT_EQ(clipboard.position.points, d.engine.controller.position.points);
        EXPECT_EQ(clipboard.moves, record.mainLine.From(4).Text());
        EXPECT_EQ(clipboard.turn.moveNumber, 3);

        TestHooks::OnDialogOpen(StudyBoardDialog::kResourceId, [&](Dialog& s) {
            auto& study = static_cast<StudyBoardDialog&>(s);
            EXPECT_EQ(study.start.firstPlayer, StoneColor::kWhite);
            EXPECT_EQ(study.start.boardSize, record.game.rules.boardSize);
            SetupStones expected;
            d.engine.controller.position.points.ToSetupStones(expected);
            EXPECT_EQ(study.start.setup, expected);
            TestHooks::ClickItem(s, DialogResult::Ok);
        });
        TestHooks::ClickItem(d, GameModeDialog::kStudyBoardButton);
        TestHooks::OnDialogOpen(RankingDialog::kResourceId,
                                [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
        TestHooks::ClickItem(d, GameModeDialog::kPastResultsButton);
        TestHooks::PressKey(d, Vk::F1);
        TestHooks::PumpEvents();
        // A sticky note at the shown position, with the moves played to it.
        TestHooks::OnDialogOpen(NoteTextDialog::kResourceId, [&](Dialog& n) {
            auto& note = static_cast<NoteTextDialog&>(n);
            EXPECT_EQ(note.notes, &world.document.notes.notes);
            EXPECT_EQ(MoveList(note.note.t), record.mainLine.Left(3));
            EXPECT_EQ(note.note.recordKey, record.game.DatePlayersText());
            n.SetItemText(NoteTextDialog::kText, "ゲームの付箋");
            TestHooks::ClickItem(n, DialogResult::Ok);
        });
        TestHooks::ClickItem(d, GameModeDialog::kStickyNoteButton);
        // The shown position added to another collection through the engine.
        TestHooks::OnDialogOpen(AddToCollectionDialog::kResourceId, [&](Dialog& a) {
            auto& add = static_cast<AddToCollectionDialog&>(a);
            EXPECT_EQ(add.game, &d.engine);
            EXPECT_EQ(add.model, nullptr);
            EXPECT_EQ(add.openPath, world.document.path);
            shown.Load(d.engine.ShownPosition().points.SetupStonesText());
            toMove = d.engine.ColourToMove();
            TestHooks::ClickItem(a, DialogResult::Ok);
        });
        ASSERT_TRUE(TestHooks::ChooseMenuItem(d, GameModeDialog::kAddToCollectionCommand));
        TestHooks::PumpEvents();
        EXPECT_EQ(d.engine.MoveNumber(), 3);
    });
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    ASSERT_EQ(world.document.notes.notes.GetCount(), 1);
    EXPECT_EQ(world.document.notes.notes[1].text, "ゲームの付箋");
    EXPECT_EQ(world.document.notes.notes[1].recordCode, record.header.autoCode);
    EXPECT_TRUE(world.document.notes.modified);
    const std::string grown = ReadBytes(targetPath);
    EXPECT_EQ(grown.substr(0, target.size()), target);
    CollectionDocument read;
    read.path = targetPath;
    ASSERT_TRUE(read.Open());
    ASSERT_EQ(read.records.GetCount(), 2);
    const GameRecord& added = read.records[2];
    EXPECT_EQ(added.mainLine, record.mainLine.From(4));
    EXPECT_EQ(added.game.rules.setup.black, shown.black);
    EXPECT_EQ(added.game.rules.setup.white, shown.white);
    EXPECT_EQ(added.game.rules.setup.Count(), record.game.rules.setup.Count() + 3);
    EXPECT_EQ(added.game.rules.firstPlayer, toMove);
    EXPECT_EQ(record.Save(), recordText);
    const std::vector<int> expected = {GameModeDialog::kResourceId, StudyBoardDialog::kResourceId,
                                       RankingDialog::kResourceId, NoteTextDialog::kResourceId,
                                       AddToCollectionDialog::kResourceId};
    EXPECT_EQ(TestHooks::OpenedDialogs(), expected);
    ASSERT_EQ(TestHooks::StartedProcesses().size(), 1u);
    const std::vector<std::string>& arguments = TestHooks::StartedProcesses()[0].arguments;
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.back(), GameModeDialog::kHelpPage);
}

// The window shrinks no further than its texts allow: its buttons and, during a game, its
// radio buttons keep them whole from its first size down to its smallest.
TEST_F(GameModeDialogTest, TheWindowKeepsItsTextsWholeDownToItsSmallestSize)
{
    GameRecord& record = GameOfSize(19);
    Run(record, [&](GameModeDialog& d) {
        using G = GameModeDialog;
        TestHooks::ClickItem(d, G::kStartButton);
        TestHooks::PumpEvents();
        gametest::CheckSmallestSize(
            d, "ＭＳ Ｐゴシック",
            {G::kStartButton, G::kEndButton, G::kAutoBlackRadio, G::kAutoWhiteRadio,
             G::kPastResultsButton, G::kStickyNoteButton, G::kStudyBoardButton, DialogResult::Ok},
            {G::kAutoBlackRadio, G::kAutoWhiteRadio}, G::kMinimumPercent, "game-162-smallest.png");
    });
}

// Whether the information pane writes its last line, the game's score: it does when the pane
// ends lower with the line than without it.
bool PaneShowsTheScore(GameModeDialog& d)
{
    d.Refresh();
    const int withScore = d.infoPane.printer.y;
    d.infoPane.extraLines.Clear();
    d.infoPane.Redraw();
    const int without = d.infoPane.printer.y;
    d.Refresh();
    return withScore > without;
}

// At the window's smallest size the pane still shows every line of each game of the default
// collection during a game, the score line last, as at its first size.
TEST_F(GameModeDialogTest, ThePaneShowsTheScoreOfEveryGameAtTheSmallestSize)
{
    int games = 0;
    for (GameRecord& record : world.document.records.records) {
        if (record.header.dataKind != DataKind::kGameRecord) {
            continue;
        }
        SCOPED_TRACE(testsupport::Readable(record.game.title));
        ++games;
        Run(record, [&](GameModeDialog& d) {
            TestHooks::ClickItem(d, GameModeDialog::kStartButton);
            TestHooks::PumpEvents();
            EXPECT_TRUE(PaneShowsTheScore(d));
            const PixelRect frame = d.WindowRect();
            d.MoveWindow(frame.left, frame.top, frame.Width() / 2, frame.Height() / 2);
            EXPECT_TRUE(testsupport::SettleRelayout(d));
            EXPECT_TRUE(PaneShowsTheScore(d));
        });
    }
    EXPECT_EQ(games, 9);
}

}  // namespace

// At the last move the board writes the record's result, also when no other board window
// has switched the caption lines on before.
TEST_F(GameModeDialogTest, TheResultIsWrittenOnTheBoardAtTheLastMove)
{
    world.boardSettings.showSceneTexts = 0;
    GameRecord& record = GameOfSize(19);
    ASSERT_FALSE(record.game.result.ResultText().empty());
    Run(record, [&](GameModeDialog& d) {
        EXPECT_EQ(d.boardView.geometry.sideTextRows, 0);
        Navigate(d, 8);
        ASSERT_FALSE(d.engine.HasNextMove());
        ASSERT_EQ(d.boardView.geometry.sideTextRows, 1);
        TestHooks::RenderToPng(d, testsupport::PicturePath("record-game-result.png"));
        EXPECT_GT(testsupport::WrittenInTheCaptionRows(d.boardView), 50);
        // Back from the end the line goes away.
        Navigate(d, 3);
        EXPECT_EQ(d.boardView.geometry.sideTextRows, 0);
    });
}

// A position's comment lines stand in one block at one edge, off the last move and, where they
// can, off every stone: the table of last moves, lines and placements on the record game's board
// at its smallest size with coordinates and at the size it opens at without. A comment of
// twenty-two lines shows its first lines, the last of them telling that the rest are left out.
TEST_F(GameModeDialogTest, CommentLinesKeepOffTheMove)
{
    GameRecord& record = GameOfSize(19);
    for (const bool coordinates : {true, false}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "no coordinates");
        world.boardSettings.showCoordinates = coordinates ? 1 : 0;
        Run(record, [&](GameModeDialog& d) {
            if (coordinates) {
                testsupport::ResizeAndSettle(d, PixelSize{1, 1});
            }
            testsupport::ExpectLinesKeepOffTheMove(
                testsupport::DrawnBoardOf(d.boardView),
                std::string("lines-off-the-move-record-game") + (coordinates ? "-smallest" : ""));
            for (int i = 0; i < 3; ++i) {
                Navigate(d, NavigationBar::kForward);
            }
            EXPECT_TRUE(testsupport::LeftOutLinesAreTold(
                testsupport::DrawnBoardOf(d.boardView), 22,
                std::string("record-game-twenty-two-lines") + (coordinates ? "-smallest" : "")));
        });
    }
}

// The board keeps its place and size whatever it shows: at the window's smallest size, the size
// it opens at and 1280 x 1024, with coordinates on and off, from move 0 through a game started
// and a move found by a click, a note with an evaluation, moves on the rows 一 and 十九, to the
// result at the record's end and the game ended. A click aimed at move 0 lands on its point
// after every step.
TEST_F(GameModeDialogTest, TheBoardStaysPutWhateverItShows)
{
    GameRecord& record = GameOfSize(19);
    int onFirstRow = 0;
    int onLastRow = 0;
    for (int i = record.MainLineCount(); i >= 1; --i) {
        const Move m = record.mainLine.MoveAt(i);
        onFirstRow = m.kind == Move::kPoint && m.y == 1 ? i : onFirstRow;
        onLastRow = m.kind == Move::kPoint && m.y == 19 ? i : onLastRow;
    }
    ASSERT_GT(onFirstRow, 0);
    ASSERT_GT(onLastRow, 0);
    ASSERT_FALSE(record.game.result.ResultText().empty());
    constexpr int kNoted = 6;
    VariationNode note;
    note.key = kNoted;
    note.positionEvaluation = 4;
    note.comment = "六手目の解説";
    record.annotations.InsertOrdered(note);
    for (const bool coordinates : {false, true}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "no coordinates");
        world.boardSettings.showCoordinates = coordinates ? 1 : 0;
        Run(record, [&](GameModeDialog& d) {
            auto goTo = [&d](int move) {
                return [&d, move] {
                    d.engine.GoTo(move);
                    d.Refresh();
                };
            };
            const std::vector<testsupport::BoardStep> steps = {
                {"move 0", goTo(0)},
                {"the game started",
                 [&d] {
                     TestHooks::ClickItem(d, GameModeDialog::kStartButton);
                     TestHooks::PumpEvents();
                 }},
                {"a move found",
                 [&d] {
                     const int before = d.engine.MoveNumber();
                     ClickPoint(d, NextMove(d));
                     EXPECT_EQ(d.engine.MoveNumber(), before + 1);
                     WaitForReply(d);
                 }},
                {"a note and an evaluation",
                 [&d, goTo] {
                     goTo(kNoted)();
                     EXPECT_FALSE(d.boardView.scene.GetPosition().note.comment.empty());
                 }},
                {"a move on row 一", goTo(onFirstRow)},
                {"a move on row 十九", goTo(onLastRow)},
                {"the record's end", [&d] { Navigate(d, NavigationBar::kToEnd); }},
                {"the game ended",
                 [&d] {
                     for (const int id :
                          {GameResultDialog::kResourceId, RankingDialog::kResourceId}) {
                         TestHooks::OnDialogOpen(
                             id, [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); });
                     }
                     TestHooks::ClickItem(d, GameModeDialog::kEndButton);
                     TestHooks::PumpEvents();
                     EXPECT_EQ(d.running, 0);
                 }},
            };
            for (const PixelSize& size : testsupport::TrialSizes(d)) {
                SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
                testsupport::ResizeAndSettle(d, size);
                testsupport::ExpectBoardStaysPut(
                    d, d.boardView, steps,
                    "record-game-stays-" + std::string(coordinates ? "coordinates-" : "") +
                        std::to_string(d.WindowRect().Width()));
                EXPECT_TRUE(testsupport::CaptionsClearOfTheBands(d.boardView.geometry));
                EXPECT_GT(testsupport::WrittenInTheCaptionRows(d.boardView), 50);
            }
        });
    }
}

namespace {

// An empty point whose cell's middle the explanation lines are written over, away from the point
// to find.
Move PointUnderTheLines(const GameModeDialog& dialog)
{
    const BoardView& view = dialog.boardView;
    const BoardGeometry& g = view.geometry;
    const Position& position = view.scene.GetPosition();
    const Move next = NextMove(dialog);
    for (int i = 1; i <= g.sideTextRows - g.unshownRows; ++i) {
        const Rect row = g.SideTextRow(i);
        for (int x = 1; x <= position.size.x; ++x) {
            for (int y = 1; y <= position.size.y; ++y) {
                const Move m = Move::At(x, y);
                if (row.ContainsPoint(g.PointCentre(Point{x, y})) && !m.SamePoint(next) &&
                    !position.points.CellAt(m).HasStone(false)) {
                    return m;
                }
            }
        }
    }
    return Move{};
}

// A pixel of the cross's own red: the core of a stroke, which nothing under it tints.
bool IsMarkRed(Rgb c)
{
    return RgbRed(c) >= 240 && RgbGreen(c) <= 16 && RgbBlue(c) <= 16;
}

// Still red: what the lines' letters or dots over it would turn into their own colours.
bool StillRed(Rgb c)
{
    return RgbRed(c) >= 200 && RgbGreen(c) <= 60 && RgbBlue(c) <= 60;
}

}  // namespace

// A wrong click on a point the comment's lines are written over: its red cross shows whole over
// the lines, and so do the dots of the hint around the point to find in the empty cells under
// them, as the board shows them without the lines. The position: black's move on the lower half
// (the lines stand at the top, away from it), white's to find near the top edge.
TEST_F(GameModeDialogTest, AWrongCrossAndTheHintShowOverTheLines)
{
    GameRecord& record = GameOfSize(19);
    int found = 0;
    for (int k = 2; k < record.MainLineCount() && found == 0; k += 2) {
        const Move next = record.mainLine.MoveAt(k);
        const Move last = record.mainLine.MoveAt(k - 1);
        if (next.IsBoardPoint() && last.IsBoardPoint() && next.y <= 3 && last.y >= 12) {
            found = k;
        }
    }
    ASSERT_GT(found, 0) << "no white move near the top after a black one below";
    VariationNode note;
    note.key = found - 1;
    note.comment =
        "一行目の解説\r\n二行目の解説\r\n三行目の解説\r\n四行目の解説\r\n五行目の解説\r\n六行目の解"
        "説";
    record.annotations.InsertOrdered(note);
    Run(record, [&](GameModeDialog& d) {
        TestHooks::ClickItem(d, GameModeDialog::kStartButton);
        TestHooks::PumpEvents();
        FindMoves(d, (found - 2) / 2);
        ASSERT_EQ(d.engine.MoveNumber(), found - 1);
        const Move wrong = PointUnderTheLines(d);
        ASSERT_TRUE(wrong.IsBoardPoint()) << "no empty point under the lines";
        ClickPoint(d, wrong);
        ASSERT_EQ(d.engine.controller.position.points.CellAt(wrong).mark.text, "×");
        BoardView& view = d.boardView;
        const BoardGeometry& g = view.geometry;
        view.Redraw();
        EXPECT_TRUE(TestHooks::RenderToPng(
            d, testsupport::PicturePath("record-game-wrong-cross-over-the-lines.png")));
        const GdiBitmap& picture = view.offscreen.Bitmap();
        const std::vector<Rgb> with = picture.Pixels();
        BoardDisplaySettings& s = *view.scene.settings;
        s.showExplanations = 0;
        view.Redraw();
        const std::vector<Rgb> without = picture.Pixels();
        s.showExplanations = 1;
        view.Redraw();
        const int stride = picture.Size().cx;
        const auto at = [stride](const std::vector<Rgb>& pixels, int x, int y) {
            return pixels[static_cast<size_t>(y) * stride + x];
        };
        const Rect cross = g.PointRect(Point{wrong.x, wrong.y});
        int red = 0;
        int redHidden = 0;
        for (int x = cross.left; x < cross.right; ++x) {
            for (int y = cross.top; y < cross.bottom; ++y) {
                if (IsMarkRed(at(without, x, y))) {
                    ++red;
                    redHidden += StillRed(at(with, x, y)) ? 0 : 1;
                }
            }
        }
        EXPECT_GT(red, 20);
        EXPECT_EQ(redHidden, 0) << "of " << red;
        // The hint's white dots in the empty cells under the lines.
        const Position& position = view.scene.GetPosition();
        const Rgb white = MakeRgb(255, 255, 255);
        int dots = 0;
        int dotsHidden = 0;
        for (int i = 1; i <= g.sideTextRows - g.unshownRows; ++i) {
            const Rect row = g.SideTextRow(i);
            for (int x = 1; x <= position.size.x; ++x) {
                for (int y = 1; y <= position.size.y; ++y) {
                    const PointCell& cell = position.points.CellAt(Move::At(x, y));
                    if (!cell.flags.selected || cell.HasStone(false)) {
                        continue;
                    }
                    const Rect r = g.PointRect(Point{x, y});
                    for (int px = std::max(r.left, row.left); px < std::min(r.right, row.right);
                         ++px) {
                        for (int py = std::max(r.top, row.top);
                             py < std::min(r.bottom, row.bottom + 1); ++py) {
                            if (at(without, px, py) == white) {
                                ++dots;
                                dotsHidden += at(with, px, py) == white ? 0 : 1;
                            }
                        }
                    }
                }
            }
        }
        EXPECT_GT(dots, 100);
        EXPECT_EQ(dotsHidden, 0) << "of " << dots;
    });
}
