/*
 * Runs the game selection dialog against a temporary world and checks which games it offers, what
 * settings it hands them, and how the user's own settings are edited and saved. Scripts registered
 * for each dialog's opening do the clicking; a script for an inner dialog is set before the click
 * that opens it, and the events are then pumped so that it runs. The selection dialog shares the
 * world's document and settings list through pointers, which lets the tests look at their state
 * while it is open. Expected settings are built from the defaults, so each table shows just what a
 * kind of game changes.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "app/shell/SettingsStore.h"
#include "games/problemgame/GameSelectDialog.h"
#include "games/problemgame/GameUserSettingsDialog.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/ToolTip.h"

namespace {

// Keeps a world and a selection dialog that works on it. The world is declared first, so it
// outlives the dialog that points into it.
class GameSelectTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        dialog.environment = &world.environment;
        // The context is copied, but its pointers still lead to the world's document and list, so
        // entries a test adds later are seen by the dialog.
        dialog.context = world.context;
    }
    void TearDown() override { TestHooks::Reset(); }

    // Clicks the button in the selection dialog and takes the settings the game dialog got,
    // then closes it.
    GameSettings SettingsOf(Dialog& select, int button)
    {
        GameSettings received;
        // The script writes into a local variable, so the events have to be pumped before this
        // method returns. If no game opens, the result stays a blank entry, which the caller's
        // comparison then catches.
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&received](Dialog& d) {
            received = static_cast<GeneralGameDialog&>(d).settings;
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        TestHooks::ClickItem(select, button);
        TestHooks::PumpEvents();
        return received;
    }

    gametest::GameWorld world;
    GameSelectDialog dialog;
};

GameSettings Base()
{
    GameSettings s;
    s.SetDefaults();
    return s;
}

// A race over a number of problems: time and accuracy count, the defaults for penalty and wrong
// answers stay, and wrong answers are kept for the review course. `moves` is how far each problem
// must be answered.
GameSettings Tsumego(const char* title, const char* key, int count, int moves)
{
    GameSettings s = Base();
    s.title = title;
    s.fileKey = key;
    s.problemCount = count;
    s.movesAsked = moves;
    s.useTime = 1;
    s.showAccuracy = 1;
    s.recordAllResults = 1;
    s.keepWrongAnswers = 1;
    return s;
}

// A run through the openings of game records, in their order and without computer replies. There
// is no time penalty, since a single wrong answer is allowed, and the score is the number of
// correct ones. With `stones` false the stones are not shown.
GameSettings Fuseki(const char* title, const char* key, int count, int moves, bool stones)
{
    GameSettings s = Base();
    s.title = title;
    s.fileKey = key;
    s.problemCount = count;
    s.movesAsked = moves;
    s.useGameRecords = 1;
    s.randomOrder = 0;
    s.showRecordInfo = 1;
    s.showStones = stones ? 1 : 0;
    s.mainLineAnswer = 1;
    s.computerReplies = 0;
    s.penaltySeconds = 0;
    s.allowedWrong = 1;
    s.scoreByCorrectCount = 1;
    s.useTime = 1;
    s.showCorrectCount = 1;
    s.completedComment = "全棋譜正解です";
    s.notCompletedComment = "完走出来ませんでした";
    s.recordAllResults = 1;
    return s;
}

}  // namespace

TEST(GameSelectProverb, EachDayHasItsProverb)
{
    // The line is put together from the number of problems, 497, and the proverb of the day, here
    // the 6th.
    EXPECT_SJIS_EQ("(497) 今日の格言 ４隅取って碁を打つな(葦丸)",
                   GameSelectDialog::ProverbLine(497, 6));
    EXPECT_SJIS_EQ("ニ立三石", GameSelectDialog::Proverb(8));
    EXPECT_SJIS_EQ("弱い石にツケるな ", GameSelectDialog::Proverb(20));
    EXPECT_SJIS_EQ("33,45,58,612 サンサンシゴゴハロクジュウニ", GameSelectDialog::Proverb(31));
    // Days run from 1 to 31; a number on either side gives an empty text instead of reading beyond
    // the table.
    EXPECT_EQ(GameSelectDialog::Proverb(0), "");
    EXPECT_EQ(GameSelectDialog::Proverb(32), "");
}

// Every kind hands the game dialog the settings of its table (the game lowers the number of
// problems to what the collection holds: 497 problems, 9 game records).
TEST_F(GameSelectTest, EveryKindGivesTheGameItsSettings)
{
    GameSettings user1 = Base();
    user1.buttonText = "十番";
    user1.description = "説明一";
    user1.title = "自分の十番";
    user1.fileKey = "User1";
    user1.problemCount = 5;
    user1.showRecordInfo = 1;
    GameSettings user2 = user1;
    user2.buttonText = "二";
    // This key would lead out of the game folder, so it may not reach the game as it stands.
    user2.fileKey = "../../oops";
    world.userSettings.Add(user1);
    world.userSettings.Add(user2);
    // A wrong-answer file, so that the review course can be chosen.
    std::filesystem::create_directories(world.GameFolder());
    const int code = world.document.records[20].header.autoCode;
    // The file holds the record's own code in the settings' number format: the key, how many
    // digits follow, and the digits. A code of 1234 would be written as "ia41234".
    gametest::WriteBytes(
        world.GameFile("default_Fuseikai.txt"),
        "ia" + std::to_string(std::to_string(code).size()) + std::to_string(code) + "\r\n");

    GameSettings survival = Base();
    survival.title = "全問サバイバル レース";
    survival.fileKey = "Survival";
    survival.problemCount = 497;
    survival.penaltySeconds = 0;
    survival.allowedWrong = 1;
    survival.scoreByCorrectCount = 1;
    survival.useTime = 1;
    survival.showCorrectCount = 1;
    survival.completedComment = "全問完走です";
    survival.notCompletedComment = "完走出来ませんでした";
    survival.recordAllResults = 1;
    survival.keepWrongAnswers = 1;
    // The review course starts from the same settings as the races and then turns off what makes
    // no sense in a repetition: random order, ranking, penalty and the keeping of wrong answers.
    // Its count is 1 because the file above names one problem.
    GameSettings review = Tsumego("復習コース", "Fukushuu", 1, 1);
    review.reviewWrongAnswers = 1;
    review.randomOrder = 0;
    review.recordRanking = 0;
    review.scoreByCorrectCount = 1;
    review.penaltySeconds = 0;
    review.allowedWrong = 999;
    review.keepWrongAnswers = 0;
    // The unsafe key is replaced by one made from the entry's position in the list, while its
    // other fields are handed on unchanged.
    GameSettings safe2 = user2;
    safe2.fileKey = "User2";

    // From button to expected settings. The map goes through the buttons in the order of their
    // numbers, not in the order written here, so no entry may depend on the one above it.
    const std::map<int, GameSettings> expected = {
        {1192, Tsumego("詰碁 10メートル走", "gq10m", 10, 1)},
        {1193, Tsumego("詰碁 20メートル走", "gq20m", 20, 1)},
        {1200, survival},
        {1203, Tsumego("朝一番 詰碁３本勝負", "gta3", 3, 99)},
        {1202, Tsumego("対戦型10番勝負", "gta10", 10, 99)},
        {1243, Fuseki("布石の10手", "gfuseki10", 9, 10, true)},
        {1242, Fuseki("布石の20手", "gfuseki20", 9, 20, true)},
        {1241, Fuseki("目隠し布石20手", "gmefu20", 9, 20, false)},
        {1259, review},
        {1249, user1},
        {1250, safe2},
    };
    TestHooks::OnDialogOpen(GameSelectDialog::kResourceId, [&](Dialog& d) {
        for (const auto& [button, settings] : expected) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(d.Item(button)->IsEnabled());
            EXPECT_EQ(SettingsOf(d, button), settings);
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    // The games changed no entry of the list.
    EXPECT_EQ(world.userSettings[2].fileKey, "../../oops");
}

// Esc on the keyboard closes the dialog as 終　了 does, wherever the focus is, and also after
// a game run from it has ended.
TEST_F(GameSelectTest, EscCloses)
{
    // A value that is no control's number, to mark the round in which a game is played first; 0
    // leaves the focus where the opening put it.
    constexpr int kAfterAGame = -1;
    for (int focus : {0, 1192, 1249, GameSelectDialog::kProverbId, kAfterAGame}) {
        SCOPED_TRACE(focus);
        bool closed = false;
        TestHooks::OnDialogOpen(GameSelectDialog::kResourceId, [&](Dialog& d) {
            TestHooks::PumpEvents();
            if (focus == kAfterAGame) {
                TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [](Dialog& game) {
                    TestHooks::ClickItem(game, DialogResult::Ok);
                });
                // The game is opened and closed again before the key is pressed, since focus then
                // has to come back to this dialog.
                TestHooks::ClickItem(d, 1243);
                TestHooks::PumpEvents();
            } else if (focus != 0) {
                d.Item(focus)->SetFocus();
            }
            TestHooks::PressKeyOnKeyboard(Vk::Escape);
            TestHooks::PumpEvents();
            // Noted inside the script, because after DoModal the dialog is gone from the screen
            // either way.
            closed = !d.IsVisible();
            if (!closed) {
                // Ending with Ok lets a failed round finish, and it still fails the check for
                // Cancel below.
                d.EndDialog(DialogResult::Ok);
            }
        });
        // Each round takes a new dialog, so nothing of the round before, such as its focus, is
        // left over.
        GameSelectDialog select;
        select.environment = &world.environment;
        select.context = world.context;
        EXPECT_EQ(DialogResult::Cancel, select.DoModal());
        EXPECT_TRUE(closed);
    }
}

TEST_F(GameSelectTest, ButtonsFollowTheCollection)
{
    // A world without a collection file. Its five problems are put straight into the open
    // document, which is all the dialog counts from.
    gametest::GameWorld small("", "small.ki5");
    for (int i = 1; i <= 5; ++i) {
        small.document.records.records.push_back(world.document.records[10 + i]);
    }
    GameSelectDialog select;
    select.environment = &small.environment;
    select.context = small.context;
    TestHooks::OnDialogOpen(GameSelectDialog::kResourceId, [&](Dialog& d) {
        // With five problems the games of 10 and 20 are off, while those of 3 and of all problems
        // are on. The review course has no file of wrong answers and the user's entries do not
        // exist yet, so they are off too. Button 1243 is on even though there are no game records.
        const std::map<int, bool> enabled = {
            {1192, false}, {1193, false}, {1200, true},  {1203, true},  {1202, false}, {1243, true},
            {1242, false}, {1241, false}, {1259, false}, {1249, false}, {1250, false}};
        for (const auto& [id, on] : enabled) {
            SCOPED_TRACE(id);
            EXPECT_EQ(d.Item(id)->IsEnabled(), on);
        }
        // An entry that does not exist leaves the button with its standard caption.
        EXPECT_SJIS_EQ("User設定1", d.Item(1249)->GetText());
        EXPECT_SJIS_EQ("10問が出題されます。初手だけ正解すればOKです",
                       ToolTip::TipText(*d.Item(1192)));
        // The number in brackets is the count of this small collection.
        EXPECT_NE(select.proverbLabel.text.find("(5) 今日の格言 "), std::string::npos);
        // 布石の10手 opens and finds no game records.
        TestHooks::ClickItem(d, 1243);
        TestHooks::PumpEvents();
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    select.DoModal();
    // Exactly one message box: the game reports the missing records once and no other dialog
    // complains.
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    EXPECT_SJIS_EQ("棋譜データがありません", TestHooks::MessageBoxLog()[0].text);
}

// The dialog reads the collection once, when it opens, and hands what it found to each game:
// that holds only while the games change no record. Here a duel (with the computer's replies)
// and a survival race are played, answered wrongly, explored and stepped through.
TEST_F(GameSelectTest, GamesLeaveTheRecordsAsTheyWereCounted)
{
    // The records are compared by their saved text, which also shows changes no dialog would
    // display.
    std::vector<std::string> before;
    for (const GameRecord& record : world.document.records.records) {
        before.push_back(record.Save());
    }
    // The wait before the computer's reply is shared by all games of the test program. It is
    // shortened here and set back after DoModal, outside the scripts, so a script that breaks off
    // cannot leave it short.
    GeneralGameDialog::SetReplyWaitForTests(20);
    int played = 0;
    const auto play = [&](Dialog& d) {
        const auto ok = [](Dialog& r) { TestHooks::ClickItem(r, DialogResult::Ok); };
        // A game may show its result and the ranking when it ends; these scripts close them so
        // that play can go on.
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId, ok);
        TestHooks::OnDialogOpen(RankingDialog::kResourceId, ok);
        auto& game = static_cast<GeneralGameDialog&>(d);
        EXPECT_EQ(game.problems.GetCount(), game.settings.problemCount);
        int x = 0;
        int y = 0;
        // Up to two moves of the main line are played, and fewer if the problem is answered or the
        // game ends before that. The cursor tells how many moves are already on the board, so the
        // next click follows any reply made in between.
        for (int i = 0; i < 2 && game.answered == 0 && game.ended == 0; ++i) {
            ASSERT_TRUE(gametest::MainLineMove(game, game.model.Cursor(), x, y));
            gametest::ClickPoint(game.board, x, y);
        }
        // Only a problem that is still open can be answered wrongly; after an answer a click would
        // explore instead.
        if (game.answered == 0 && game.ended == 0) {
            ASSERT_TRUE(gametest::FindWrongPoint(game, x, y));
            gametest::ClickPoint(game.board, x, y);
        }
        if (gametest::MainLineMove(game, game.model.Cursor(), x, y)) {
            gametest::ClickPoint(game.board, x, y);  // explores the answer
        }
        // Jumps to the end of the line, takes a move back and goes on to the next problem, so the
        // stepping has its chance to touch the record too.
        for (int button : {GeneralGameDialog::kFinalId, GeneralGameDialog::kTakeBackId,
                           GeneralGameDialog::kNextId}) {
            TestHooks::ClickItem(d, button);
            TestHooks::PumpEvents();
        }
        // Reached only if no ASSERT above left the script early, so the count of 3 checked at the
        // end shows that every game was played through.
        ++played;
        TestHooks::ClickItem(d, DialogResult::Ok);
    };
    TestHooks::OnDialogOpen(GameSelectDialog::kResourceId, [&](Dialog& d) {
        // The duel comes a second time, after the survival race, and so works with what the dialog
        // read before either game was played.
        for (int button : {1202, 1200, 1202}) {
            TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, play);
            TestHooks::ClickItem(d, button);
            TestHooks::PumpEvents();
        }
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    GeneralGameDialog::SetReplyWaitForTests(1000);
    EXPECT_EQ(played, 3);
    // A dialog ended by the time limit would mean that a script did not get as far as closing it.
    EXPECT_TRUE(TestHooks::TimedOutDialogs().empty());
    // The count comes first, since the loop reads both lists by the same index.
    ASSERT_EQ(world.document.records.GetCount(), static_cast<int>(before.size()));
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(world.document.records.records[i].Save(), before[i]) << "record " << i + 1;
    }
}

TEST_F(GameSelectTest, UserSettingsAreEditedInPlaceAndKeptInTheSettingsFile)
{
    TestHooks::OnDialogOpen(GameSelectDialog::kResourceId, [&](Dialog& d) {
        TestHooks::RenderToPng(d, testsupport::PicturePath("game-210-select.png"));
        // Cancel: nothing but the file key is stored, and the list has grown to two.
        TestHooks::OnDialogOpen(GameUserSettingsDialog::kResourceId, [](Dialog& u) {
            EXPECT_SJIS_EQ("ユーザー設定２", u.GetText());
            EXPECT_SJIS_EQ("User2", u.GetItemText(237));
            EXPECT_FALSE(u.Item(237)->IsEnabled());
            // This button fills in the form with a proposal, which Cancel must then throw away.
            TestHooks::ClickItem(u, 1257);
            TestHooks::ClickItem(u, DialogResult::Cancel);
        });
        TestHooks::ClickItem(d, GameSelectDialog::kEditUser2Id);
        TestHooks::PumpEvents();
        // Editing the second entry of an empty list makes both entries, so the first exists as
        // well, blank.
        EXPECT_EQ(world.userSettings.GetCount(), 2);
        EXPECT_EQ(world.userSettings[2].fileKey, "User2");
        EXPECT_TRUE(world.userSettings[2].buttonText.empty());
        // An entry without a button text does not count as set up, so its game cannot be started
        // yet.
        EXPECT_FALSE(d.Item(GameSelectDialog::kUser2Id)->IsEnabled());

        TestHooks::OnDialogOpen(GameUserSettingsDialog::kResourceId, [](Dialog& u) {
            TestHooks::ClickItem(u, 1257);
            EXPECT_SJIS_EQ("ユーザー設定２", u.GetItemText(1253));
            // The proposal has these two boxes checked, which the clicks below then clear.
            EXPECT_EQ(u.IsDlgButtonChecked(1094), 1);
            EXPECT_EQ(u.IsDlgButtonChecked(1096), 1);
            // Scoring by correct moves clears the other scoring and the accuracy.
            TestHooks::ClickItem(u, 1098);
            EXPECT_EQ(u.IsDlgButtonChecked(1094), 0);
            EXPECT_EQ(u.IsDlgButtonChecked(1096), 0);
            EXPECT_FALSE(u.Item(1096)->IsEnabled());
            // The two ways of scoring exclude each other in both directions. The accuracy cleared
            // above does not come back with this click, which is why showAccuracy is expected to
            // be 0 further down.
            TestHooks::ClickItem(u, 1094);
            EXPECT_EQ(u.IsDlgButtonChecked(1098), 0);
            // Without a ranking nothing is recorded.
            TestHooks::ClickItem(u, 1100);
            EXPECT_FALSE(u.Item(1102)->IsEnabled());
            EXPECT_FALSE(u.Item(1099)->IsEnabled());
            // A second click on the same box brings the ranking back, and with it the choices that
            // depend on it, so the entry is saved with its recording on.
            TestHooks::ClickItem(u, 1100);
            EXPECT_TRUE(u.Item(1102)->IsEnabled());
            // A text without digits is taken as 0 and reading stops after the number: "abc" gives
            // a problem count of 0 and "45秒" a penalty of 45.
            u.SetItemText(238, "abc");
            u.SetItemText(239, "45秒");
            TestHooks::RenderToPng(u, testsupport::PicturePath("game-221-user-settings.png"));
            TestHooks::ClickItem(u, DialogResult::Ok);
        });
        TestHooks::ClickItem(d, GameSelectDialog::kEditUser2Id);
        TestHooks::PumpEvents();
        // With Ok the selection dialog follows at once: the button is enabled and takes its
        // caption and its tip from the entry just edited.
        EXPECT_TRUE(d.Item(GameSelectDialog::kUser2Id)->IsEnabled());
        EXPECT_SJIS_EQ("ユーザー設定２", d.Item(GameSelectDialog::kUser2Id)->GetText());
        EXPECT_SJIS_EQ("ランダムに10問 出題",
                       ToolTip::TipText(*d.Item(GameSelectDialog::kUser2Id)));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();

    GameSettings expected;
    expected.SetDefaults();
    expected.buttonText = "ユーザー設定２";
    expected.title = "ユーザー設定２";
    // The description is a text of its own and still speaks of 10 problems, although the count
    // typed in is 0.
    expected.description = "ランダムに10問 出題";
    expected.fileKey = "User2";
    expected.problemCount = 0;
    expected.penaltySeconds = 45;
    expected.allowedWrong = 3;
    expected.movesAsked = 5;
    expected.showRecordInfo = 1;
    expected.scoreByCorrectCount = 1;
    expected.useTime = 1;
    expected.showAccuracy = 0;
    expected.showCorrectCount = 1;
    expected.completedComment = "全問終了です";
    expected.notCompletedComment = "残念でした";
    expected.recordAllResults = 1;
    expected.keepWrongAnswers = 1;
    ASSERT_EQ(world.userSettings.GetCount(), 2);
    EXPECT_EQ(world.userSettings[2], expected);

    // Through the settings file and back.
    const std::string ini = world.temp.Path() + "/設定.ini";
    SettingsStore store;
    store.path = ini;
    // Only the list of game settings is attached to the store, so the test covers that part of the
    // file alone.
    store.gameSettingsList = &world.userSettings;
    ASSERT_TRUE(store.Save());
    GameSettingsList read;
    SettingsStore again;
    again.path = ini;
    again.gameSettingsList = &read;
    again.Load();
    ASSERT_EQ(read.GetCount(), 2);
    // The first entry was never edited, yet it has to keep its place in the file; without it the
    // second would be read as the first.
    EXPECT_EQ(read[1], world.userSettings[1]);
    EXPECT_EQ(read[2], expected);
}
