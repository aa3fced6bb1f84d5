/*
 * Drives the game information dialog the way a person would and checks what reaches the record. A
 * test builds a GameRecord and hands Run a script. Run points a new dialog at the record's
 * GameInfo, and the script acts on the open dialog, ending it with OK or Cancel. Afterwards the
 * test compares the record, often as the text from Save() before and after, and reads the dialog's
 * changed and rulesChanged flags. Texts seen while the dialog is open must be copied out by the
 * script, because the checks after Run see the record and the flags.
 */
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "RecordInfoTestSupport.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "app/recordinfo/HandicapDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "support/FixedClock.h"
#include "support/TestSupport.h"

namespace {

// Owns the dialog beyond DoModal, so that a test can still read its flags after it has closed.
class GameInfoDialogTest : public recordinfo::DialogTest {
protected:
    // Runs the dialog on the record's game information; the script acts in it.
    GameInfoDialog& Run(GameRecord& record, const std::function<void(GameInfoDialog&)>& script,
                        CollectionDocument* document = nullptr)
    {
        // Assigning here destroys the dialog of an earlier Run, so a reference returned by that
        // call is dead once Run is called again.
        dialog = std::make_unique<GameInfoDialog>();
        // The dialog gets a pointer into the caller's record, not a copy made here. The record
        // must therefore outlive the run, and it is the object the tests inspect for changes.
        dialog->source = &record.game;
        dialog->document = document;
        dialog->recordPosition = record.position;
        // The hook has to be in place before DoModal, which returns after the script has ended the
        // dialog. Capturing the script by reference is enough, since DoModal returns before Run
        // does. The cast relies on this resource id belonging to GameInfoDialog.
        TestHooks::OnDialogOpen(GameInfoDialog::kResourceId,
                                [&script](Dialog& d) { script(static_cast<GameInfoDialog&>(d)); });
        dialog->DoModal();
        return *dialog;
    }

    // Sets a field's text in one call. The test of characters without a Shift-JIS form goes
    // through the input method hook instead.
    static void Type(Dialog& d, int id, const std::string& text) { d.SetItemText(id, text); }

    std::unique_ptr<GameInfoDialog> dialog;
};

// Takes the base Dialog, so it can be passed to Run directly as a whole script or called at the
// end of a longer one.
void ClickOk(Dialog& d)
{
    TestHooks::ClickItem(d, DialogResult::Ok);
}

// A record with every part set, several of them to values that the text forms show lossily.
GameRecord RichRecord()
{
    GameRecord record;
    record.header.dataKind = 9;
    GameInfo& g = record.game;
    g.title = "第1期名人戦";
    g.dates.first.date = Date{2003, 10, 8};
    // Both times carry seconds. The start time fields checked in the fill-in test give hour and
    // minute, so the seconds can survive only if untouched times are not rebuilt from those
    // fields.
    g.dates.first.SetTimes(Time{9, 30, 15, 0}, Time{18, 5, 59, 0});
    g.dates.first.comment = "一日目\r\n封じ手";
    g.dates.last.Edit().date = Date{2003, 10, 9};
    g.dates.inputDate = Date{2024, 1, 2};
    g.dates.remarks = "備考";
    g.event = EventInfo{"M01", "名人戦", "第3局"};
    g.place.name = "東京";
    g.black = PlayerInfo{"P01", "山田", "九段", "日本棋院"};
    // A name that starts with "&" but has no code. The coded form is "&code&name", so a single "&"
    // must not be taken for one.
    g.white = PlayerInfo{"", "&佐藤", "八段", "関西棋院"};
    g.staff.Edit().commentator = PlayerInfo{"P09", "解説", "九段", "日本"};
    g.staff.Edit().referee = PlayerInfo{"", "立会", "名誉", ""};
    // Width and height differ on purpose. The size field shows one number, 9, so the 13 would be
    // lost if OK rebuilt the size from the text.
    g.rules.boardSize.x = 9;
    g.rules.boardSize.y = 13;
    g.rules.setup.black.Append(3, 3);
    g.rules.setup.white.Append(7, 11);
    g.rules.setup.turn = 2;
    g.rules.firstPlayer = 2;
    // Shown as "3.8", so reading the komi back from its untouched field would change it.
    g.rules.komi = 3.75;
    g.rules.note = "互先";
    // The largest int, split for display into hours and minutes: 2147483647 is 35791394 hours and
    // 7 minutes. Putting it together again must give the same number without overflow.
    g.time.Edit().mainTime = INT_MAX;
    g.time.Edit().periods = 5;
    g.time.Edit().periodLength = 1;
    g.time.Edit().byoYomi = 30;
    g.time.Edit().blackUsed = 61;
    // A negative used time must also come through an unedited OK unchanged.
    g.time.Edit().whiteUsed = -7;
    g.time.Edit().overallRemark = "全体";
    // The margin has the same two decimals as the komi, and the manner is counting, not
    // resignation.
    g.result = GameResult{211, GameResult::kWhiteWins, GameResult::kCounted, 3.75, "白勝"};
    g.note = "コメント";
    return record;
}

}  // namespace

// Opens each real game and presses OK without an edit. The saved text must stay identical, which
// covers combinations of values that hand-made records may not have.
TEST_F(GameInfoDialogTest, OkAtOnceKeepsEveryRealGameAsItWas)
{
    const std::vector<std::string> files = recordinfo::RealSgfFiles();
    // Without files the loop below would check nothing and pass, so the test reports itself as
    // skipped.
    if (files.empty()) {
        GTEST_SKIP() << "no real SGF files: " << testsupport::SharedDataPath("sgf");
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        GameRecord record = recordinfo::ReadSgf(file);
        // Must be taken before Run, because OK writes to this same record.
        const std::string before = record.game.Save();
        GameInfoDialog& d = Run(record, ClickOk);
        // The flag tells that the dialog was accepted, not that a value differs: it is 1 although
        // the saved text is the same.
        EXPECT_EQ(d.changed, 1);
        EXPECT_EQ(d.rulesChanged, 0);
        EXPECT_SJIS_EQ(before, record.game.Save());
    }
}

// Guards the rule that a field left alone keeps its stored value instead of being read back from
// its shorter text. Otherwise 3.75 would come back as 3.8 and the 9 by 13 board as 9 by 9.
TEST_F(GameInfoDialogTest, OkAtOnceKeepsWhatTheFieldsShowLossily)
{
    GameRecord record = RichRecord();
    const std::string before = record.game.Save();
    std::string boardText;
    std::string komiText;
    // The script copies the two texts before pressing OK, so that the test proves the display
    // really was lossy.
    GameInfoDialog& d = Run(record, [&](GameInfoDialog& g) {
        boardText = g.GetItemText(GameInfoDialog::kBoardSize);
        komiText = g.GetItemText(GameInfoDialog::kKomi);
        ClickOk(g);
    });
    EXPECT_SJIS_EQ("9路盤", boardText);
    EXPECT_EQ(komiText, "3.8");
    EXPECT_EQ(d.changed, 1);
    EXPECT_EQ(d.rulesChanged, 0);
    EXPECT_SJIS_EQ(before, record.game.Save());
    // The comparison of the saved texts is backed by the two values most at risk, so a loss here
    // is named directly.
    EXPECT_EQ(record.game.rules.boardSize.y, 13);
    EXPECT_EQ(record.game.time->mainTime, INT_MAX);
}

// Edits of several kinds, typed texts and the swap button, must all stay inside the dialog until
// OK. Cancel then leaves the flag at 0 and the record's saved text as it was.
TEST_F(GameInfoDialogTest, CancelAfterEditsLeavesTheRecord)
{
    GameRecord record = RichRecord();
    const std::string before = record.game.Save();
    GameInfoDialog& d = Run(record, [](GameInfoDialog& g) {
        Type(g, GameInfoDialog::kTitle, "別の題");
        Type(g, GameInfoDialog::kKomi, "なし");
        Type(g, GameInfoDialog::kBoardSize, "13路盤");
        TestHooks::ClickItem(g, GameInfoDialog::kSwap);
        TestHooks::ClickItem(g, DialogResult::Cancel);
    });
    EXPECT_EQ(d.changed, 0);
    EXPECT_SJIS_EQ(before, record.game.Save());
}

// Each case types one text into one field of a fresh record, presses OK and checks the value that
// arrived. The cases fix how loosely numbers are read and where they are cut or limited.
TEST_F(GameInfoDialogTest, TypedTextsAreReadByTheirForms)
{
    struct Case {
        const char* name;
        int field;
        const char* text;
        std::function<void(const GameInfo&)> check;
    };
    // Numbers are read from the start of the text and the rest is ignored: "-1.5(逆ｺﾐ1目半)" gives
    // -1.5. Whole-number fields cut instead of rounding, so "29.9秒" gives 29. Hours are turned
    // into minutes, 1.5 giving 90, and values beyond int stop at INT_MAX or INT_MIN instead of
    // wrapping.
    const Case cases[] = {
        {"komi none", GameInfoDialog::kKomi, "なし",
         [](const GameInfo& g) { EXPECT_EQ(g.rules.komi, 0.0); }},
        {"reverse komi", GameInfoDialog::kKomi, "-1.5(逆ｺﾐ1目半)",
         [](const GameInfo& g) { EXPECT_EQ(g.rules.komi, -1.5); }},
        {"hours as a real", GameInfoDialog::kMainHours, "1.5",
         [](const GameInfo& g) { EXPECT_EQ(g.time->mainTime, 90 + 0); }},
        {"huge hours saturate", GameInfoDialog::kMainHours, "1e300",
         [](const GameInfo& g) { EXPECT_EQ(g.time->mainTime, INT_MAX); }},
        {"huge negative hours", GameInfoDialog::kMainHours, "-1e300",
         [](const GameInfo& g) { EXPECT_EQ(g.time->mainTime, INT_MIN); }},
        {"periods saturate", 208, "1e300",
         [](const GameInfo& g) { EXPECT_EQ(g.time->periods, INT_MAX); }},
        {"byo-yomi cut", 211, "29.9秒", [](const GameInfo& g) { EXPECT_EQ(g.time->byoYomi, 29); }},
        {"coded player", GameInfoDialog::kBlack, "&P07&高橋",
         [](const GameInfo& g) {
             // "&P07&高橋" is split at its second "&": the part between the two is the code, the
             // rest is the name.
             EXPECT_EQ(g.black.code, "P07");
             EXPECT_SJIS_EQ("高橋", g.black.name);
         }},
        {"plain player", GameInfoDialog::kWhite, "佐藤",
         [](const GameInfo& g) {
             // Without a leading "&" the whole text is the name and the code is empty.
             EXPECT_EQ(g.white.code, "");
             EXPECT_SJIS_EQ("佐藤", g.white.name);
         }},
        {"board without number", GameInfoDialog::kBoardSize, "なし",
         [](const GameInfo& g) {
             // A size text without a number gives 5 by 5 on OK and does not keep the old size. The
             // setup button treats such a text differently and opens a board of 19 lines.
             EXPECT_EQ(g.rules.boardSize.x, 5);
             EXPECT_EQ(g.rules.boardSize.y, 5);
         }},
        {"margin of a resignation", GameInfoDialog::kMargin, "2.5",
         [](const GameInfo& g) { EXPECT_EQ(g.result.margin, 2.5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record;
        // Differs from both expected komi values, so a komi that was never read cannot pass for
        // 0.0 or -1.5.
        record.game.rules.komi = 6.5;
        // Starting at zero minutes leaves the typed hours alone to decide the total: 1.5 * 60 + 0
        // = 90.
        record.game.time.Edit().mainTime = 0;
        // With a resignation the margin box opens disabled, yet a text put into it is still read
        // on OK, as the margin case shows.
        record.game.result.manner = GameResult::kResignation;
        GameInfoDialog& d = Run(record, [&](GameInfoDialog& g) {
            Type(g, c.field, c.text);
            ClickOk(g);
        });
        EXPECT_EQ(d.changed, 1);
        c.check(record.game);
        // Only the board size, the setup stones and the first player count as the rules.
        EXPECT_EQ(d.rulesChanged, c.field == GameInfoDialog::kBoardSize ? 1 : 0);
    }
}

// Typed characters that Shift-JIS lacks: each field keeps the rest, with "〓" where they were,
// and OK tells the person once which characters could not be kept (written in the escape of
// TextCodec, which the message shows as the characters themselves).
TEST_F(GameInfoDialogTest, CharactersWithoutShiftJisFormAreReplacedAndNamedOnce)
{
    GameRecord record;
    Run(record, [](GameInfoDialog& g) {
        // "〓00e9" stands for é and "〓20ac" for €, while "〓d83d〓de00" is a surrogate pair for one
        // character. Five marks would be wrong: the title keeps one "〓" per lost character, giving
        // "T〓st〓〓①". The final "①" has a Shift-JIS form and stays.
        TestHooks::CommitInputMethodText(*g.Item(GameInfoDialog::kTitle),
                                         "T〓00e9st〓20ac〓d83d〓de00①");
        // Two Korean syllables, both without a Shift-JIS form, give a second field with losses.
        // The message has to gather the characters of both fields.
        TestHooks::CommitInputMethodText(*g.Item(GameInfoDialog::kBlack), "李〓c138〓b3cc");
        // A field that loses nothing must arrive unchanged and add nothing to the list in the
        // message.
        TestHooks::CommitInputMethodText(*g.Item(GameInfoDialog::kBlackRank), "九段");
        ClickOk(g);
    });
    EXPECT_SJIS_EQ("T〓st〓〓①", record.game.title);
    EXPECT_SJIS_EQ("李〓〓", record.game.black.name);
    EXPECT_SJIS_EQ("九段", record.game.black.rank);
    const auto& boxes = TestHooks::MessageBoxLog();
    // Two fields lost characters but one message appears. The assertion also guards the access to
    // the first box below.
    ASSERT_EQ(1u, boxes.size());
    // The message text holds escapes, so it is converted to the platform's own text before the
    // search. The expected list follows the order of the fields: three characters from the title,
    // then two from the player's name.
    const std::string shown = TextCodec::ToNativePath(boxes[0].text);
    const std::string named = reinterpret_cast<const char*>(u8"「é€😀세돌」");
    EXPECT_NE(std::string::npos, shown.find(named)) << shown;
}

// Hours and minutes are added into one total: 1.5 * 60 + 10 = 100 minutes. Opening the dialog
// again splits it as 1 hour and 40 minutes, and a second OK must not shift the total.
TEST_F(GameInfoDialogTest, MainTimeInHoursAndMinutesComesBackAsHoursAndMinutes)
{
    GameRecord record;
    Run(record, [](GameInfoDialog& g) {
        Type(g, GameInfoDialog::kMainHours, "1.5");
        Type(g, GameInfoDialog::kMainMinutes, "10");
        ClickOk(g);
    });
    EXPECT_EQ(record.game.time->mainTime, 100);
    std::string hours;
    std::string minutes;
    // A new dialog on the same record shows the stored total in its normal form, not the texts
    // typed before.
    Run(record, [&](GameInfoDialog& g) {
        hours = g.GetItemText(GameInfoDialog::kMainHours);
        minutes = g.GetItemText(GameInfoDialog::kMainMinutes);
        ClickOk(g);
    });
    EXPECT_EQ(hours, "1");
    EXPECT_EQ(minutes, "40");
    EXPECT_EQ(record.game.time->mainTime, 100);
}

TEST_F(GameInfoDialogTest, ResultRadiosAndTheMarginBox)
{
    GameRecord record;
    record.game.result.manner = GameResult::kResignation;
    // Both flags start opposite to what is expected, so the test fails if the script never runs.
    bool marginEnabledAtFirst = true;
    bool marginEnabledAfterCounting = false;
    GameInfoDialog& d = Run(record, [&](GameInfoDialog& g) {
        marginEnabledAtFirst = g.Item(GameInfoDialog::kMargin)->IsEnabled();
        // The radio buttons of a group have consecutive ids, so an offset from the first id picks
        // the choice.
        TestHooks::ClickItem(g, GameInfoDialog::kFirstWinner + 1);  // 白勝ち
        TestHooks::ClickItem(g, GameInfoDialog::kFirstManner);      // 数え碁
        marginEnabledAfterCounting = g.Item(GameInfoDialog::kMargin)->IsEnabled();
        // The margin box accepts the number with its spoken form behind it; 0.5 is what gets
        // stored. Counting has to be chosen first to enable the box.
        Type(g, GameInfoDialog::kMargin, "0.5(半目)");
        TestHooks::ClickItem(g, GameInfoDialog::kFirstBlack + 1);  // white first
        ClickOk(g);
    });
    EXPECT_FALSE(marginEnabledAtFirst);
    EXPECT_TRUE(marginEnabledAfterCounting);
    EXPECT_EQ(record.game.result.winner, GameResult::kWhiteWins);
    EXPECT_EQ(record.game.result.manner, GameResult::kCounted);
    EXPECT_EQ(record.game.result.margin, 0.5);
    EXPECT_EQ(record.game.rules.firstPlayer, 2);
    // Comes from the change of first player. The winner, the manner and the margin do not count as
    // rules.
    EXPECT_EQ(d.rulesChanged, 1);
}

// Swapping moves the code, name and affiliation of each player together. Two swaps must cancel out
// exactly, even for the name that starts with "&", and one swap must reach the record on OK.
TEST_F(GameInfoDialogTest, SwapExchangesThePlayersAndTwiceRestoresThem)
{
    GameRecord record = RichRecord();
    const std::string before = record.game.Save();
    bool blackEnabledAfterSwap = true;
    Run(record, [&](GameInfoDialog& g) {
        TestHooks::ClickItem(g, GameInfoDialog::kSwap);
        // White had no code, so the name is shown bare, while black's code and name are joined
        // into "&P01&山田". Both forms have to move across without being changed.
        EXPECT_SJIS_EQ("&佐藤", g.GetItemText(GameInfoDialog::kBlack));
        EXPECT_SJIS_EQ("&P01&山田", g.GetItemText(GameInfoDialog::kWhite));
        EXPECT_SJIS_EQ("関西棋院", g.GetItemText(GameInfoDialog::kBlackAffiliation));
        blackEnabledAfterSwap = g.Item(GameInfoDialog::kBlack)->IsEnabled();
        TestHooks::ClickItem(g, GameInfoDialog::kSwap);
        ClickOk(g);
    });
    EXPECT_FALSE(blackEnabledAfterSwap);  // "&佐藤" begins with "&"
    EXPECT_SJIS_EQ(before, record.game.Save());

    // The first run left the record as it was, so this one starts from the same players and swaps
    // them once.
    Run(record, [](GameInfoDialog& g) {
        TestHooks::ClickItem(g, GameInfoDialog::kSwap);
        ClickOk(g);
    });
    EXPECT_EQ(record.game.black.code, "");
    // "&佐藤" has no second "&": no code, and the whole text stays the name.
    EXPECT_SJIS_EQ("&佐藤", record.game.black.name);
    EXPECT_SJIS_EQ("関西棋院", record.game.black.affiliation);
    // The code travels with its player to the other side.
    EXPECT_EQ(record.game.white.code, "P01");
    EXPECT_SJIS_EQ("日本棋院", record.game.white.affiliation);
}

TEST_F(GameInfoDialogTest, PickerButtonsNeedACollectionAndCodedNamesAreLocked)
{
    GameRecord record = RichRecord();
    CollectionDocument document;
    // The cast gives both list elements one pointer type; a bare nullptr beside &document would
    // leave the list's type undeducible.
    for (CollectionDocument* doc : {static_cast<CollectionDocument*>(nullptr), &document}) {
        SCOPED_TRACE(doc == nullptr ? "no collection" : "a collection");
        Run(
            record,
            [doc](GameInfoDialog& g) {
                // These buttons pick from the collection's data, so they are enabled exactly when
                // there is a document.
                for (int id : {1165, 1164, 1166, 1162, 1163, 1167, 1169, 1170, 1171, 1172}) {
                    EXPECT_EQ(g.Item(id)->IsEnabled(), doc != nullptr) << id;
                }
                EXPECT_FALSE(g.Item(GameInfoDialog::kEvent)->IsEnabled());  // "&M01&名人戦"
                EXPECT_FALSE(g.Item(GameInfoDialog::kBlack)->IsEnabled());
                // RichRecord sets no such person, so the field is blank and stays open for typing,
                // unlike the coded names above.
                EXPECT_TRUE(g.Item(242)->IsEnabled());  // no time reader
                // Ranks have fixed items to offer, so this picker works without a collection too.
                EXPECT_TRUE(g.Item(GameInfoDialog::kBlackRankPicker)->IsEnabled());
                ClickOk(g);
            },
            doc);
    }
}

TEST_F(GameInfoDialogTest, FillInButtonsWriteTodayNowAndTheStartDate)
{
    GameRecord record;
    // The last minute of a year makes each part of the date and time a known, two-digit value. The
    // clock object must live until the script has pressed the buttons.
    const testsupport::FixedClock clock({2024, 12, 31}, {23, 59, 59});
    Run(record, [&](GameInfoDialog& g) {
        TestHooks::ClickItem(g, GameInfoDialog::kStartToday);
        EXPECT_EQ(g.GetItemText(GameInfoDialog::kStartYear), "2024");
        EXPECT_EQ(g.GetItemText(GameInfoDialog::kStartMonth), "12");
        EXPECT_EQ(g.GetItemText(GameInfoDialog::kStartDay), "31");
        // Clearing the day shows where the copy comes from: the end date takes over the start
        // fields as they now read, blank day included, not today's date.
        g.SetItemText(GameInfoDialog::kStartDay, "");
        TestHooks::ClickItem(g, GameInfoDialog::kCopyStartDate);
        EXPECT_EQ(g.GetItemText(GameInfoDialog::kEndYear), "2024");
        EXPECT_EQ(g.GetItemText(GameInfoDialog::kEndDay), "");
        TestHooks::ClickItem(g, GameInfoDialog::kStartTimeNow);
        EXPECT_EQ(g.GetItemText(1030), "23");
        EXPECT_EQ(g.GetItemText(1031), "59");
        ClickOk(g);
    });
    EXPECT_EQ(record.game.dates.first.date, (Date{2024, 12, 0}));  // the day cleared
    // The button fills in hour and minute, so the 59 seconds of the clock are stored as 0.
    EXPECT_EQ(record.game.dates.first.times->start, (Time{23, 59, 0, 0}));
    // The copied end date reaches the record with the same gap: year 2024, month 12 and day 0 for
    // the blank field.
    EXPECT_EQ(record.game.dates.last->date.year, 2024);
    EXPECT_EQ(record.game.dates.last->date.month, 12);
    EXPECT_EQ(record.game.dates.last->date.day, 0);
}

// Opens the handicap dialog from inside the game information dialog. The board must use the size
// typed so far, and accepted stones go to the outer dialog's copy, so cancelling that dialog
// leaves the record without stones.
TEST_F(GameInfoDialogTest, SetupButtonOpensTheHandicapBoardOnTheWorkingCopy)
{
    struct Case {
        const char* boardText;  // nullptr: left as shown
        bool ok;
        int expectedLines;
        int expectedStones;
    };
    // The number in the text sets the board, so "9路盤" opens 9 lines, and a text without a number
    // opens 19. The last case cancels the handicap dialog after choosing stones, so none may be
    // counted.
    const Case cases[] = {
        {nullptr, true, 19, 4},
        {"9路盤", true, 9, 4},
        {"サイズ", true, 19, 4},
        {"13路盤", false, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boardText == nullptr ? "as shown" : c.boardText);
        GameRecord record;
        int boardLines = 0;
        std::string count;
        // Registered before the outer dialog runs, because the inner one opens in the middle of
        // the outer script. The two hooks are kept apart by their resource ids.
        TestHooks::OnDialogOpen(HandicapDialog::kResourceId, [&](Dialog& h) {
            auto& board = static_cast<HandicapDialog&>(h);
            boardLines = board.board.scene.position->size.x;
            // The index counts from 0, so 3 is the fourth pattern, the one with four stones.
            TestHooks::ChooseItem(board.patterns, 3);  // "4: ４子"
            TestHooks::ClickItem(h, c.ok ? DialogResult::Ok : DialogResult::Cancel);
        });
        Run(record, [&](GameInfoDialog& g) {
            if (c.boardText != nullptr) {
                Type(g, GameInfoDialog::kBoardSize, c.boardText);
            }
            TestHooks::ClickItem(g, GameInfoDialog::kSetupBoard);
            // Can be read straight after the click, since the handicap dialog has already run and
            // closed by then.
            count = g.GetItemText(GameInfoDialog::kSetupCount);
            TestHooks::ClickItem(g, DialogResult::Cancel);
        });
        EXPECT_EQ(boardLines, c.expectedLines);
        // No stones are shown as a blank text, not as "0".
        EXPECT_EQ(count, c.expectedStones == 0 ? "" : std::to_string(c.expectedStones));
        EXPECT_EQ(record.game.rules.setup.Count(), 0);  // the record is untouched
    }
}

TEST_F(GameInfoDialogTest, PopupItemsAreTheFixedOnesThenTheCollections)
{
    // Without a collection only the fixed ranks are offered. StringArray counts from 1, so the
    // items run from 1 to 16.
    const StringArray fixedRanks = GameInfoDialog::RankItems(nullptr);
    ASSERT_EQ(fixedRanks.GetCount(), 16);
    EXPECT_SJIS_EQ("九段", fixedRanks[1]);
    EXPECT_SJIS_EQ("碁聖", fixedRanks[16]);
    CollectionDocument document;
    GameRecord a;
    a.game.black.rank = "名人";  // already listed
    a.game.white.rank = "アマ5段";
    a.game.black.affiliation = "台湾";
    GameRecord b;
    b.game.black.rank = "アマ5段";
    document.records.records = {a, b};
    // Sixteen fixed items, then "アマ5段" once although two records use it, then the blank rank of a
    // player without one: 18 in all. "名人" is not added again because it is among the fixed ranks.
    const StringArray ranks = GameInfoDialog::RankItems(&document);
    ASSERT_EQ(ranks.GetCount(), 18);
    EXPECT_SJIS_EQ("アマ5段", ranks[17]);
    EXPECT_EQ(ranks[18], "");  // records without a rank
    const StringArray affiliations = GameInfoDialog::AffiliationItems(&document);
    // Seven fixed items end with "アマ"; "台湾" and the blank affiliation follow, making nine.
    ASSERT_EQ(affiliations.GetCount(), 9);
    EXPECT_SJIS_EQ("アマ", affiliations[7]);
    EXPECT_SJIS_EQ("台湾", affiliations[8]);
}

TEST_F(GameInfoDialogTest, F1OpensItsHelpPage)
{
    GameRecord record;
    const std::string helpPath = "/opt/kiyorin/help/help.txt";
    Run(record, [&](GameInfoDialog& g) {
        // The environment holds a pointer to the local string, so the string has to outlive the
        // run.
        g.environment->helpPath = &helpPath;
        recordinfo::ExpectHelpPage(g, helpPath, "Dlog対局情報");
        ClickOk(g);
    });
}

TEST_F(GameInfoDialogTest, PictureOfARealGame)
{
    GameRecord record = recordinfo::SomeRealGame();
    // A fixed date keeps this part of the picture the same whichever game is used.
    record.game.dates.inputDate = Date{2024, 5, 1};
    Run(record, [](GameInfoDialog& g) {
        // Checks that no control is cut off by the edge of the dialog, and names the id of one
        // that is.
        for (Window* child : g.Children()) {
            EXPECT_TRUE(recordinfo::InsideClient(g, *child)) << child->Id();
        }
        recordinfo::SavePicture(g, "game-info-dialog.png");
        ClickOk(g);
    });
}

// A field whose text is longer than it shows its text from the start when the dialog opens,
// drawn as a field holding only the start of the text would be drawn: the first characters
// whole, not the end of the name with its first visible character cut.
TEST_F(GameInfoDialogTest, ALongNameShowsItsStartWhenTheDialogOpens)
{
    // Has to be wide enough to fill the left half of both fields, because the comparison below
    // expects that half to look the same with or without the rest of the name.
    const std::string start = "寿限無寿限無五劫の擦り切れ";
    GameRecord record;
    record.header.dataKind = 9;
    record.game.black.name =
        start + "海砂利水魚の水行末雲来末風来末食う寝る処に住む処やぶら小路の藪柑子パイポ";
    record.game.event.name = start + "杯争奪全日本囲碁選手権大会決勝五番勝負第三局";
    Run(record, [&](GameInfoDialog& g) {
        for (int id : {233, 232}) {
            SCOPED_TRACE(id);
            Window& field = *g.Item(id);
            GdiBitmap whole;
            // Drawn before any text is set, since setting the text could move the visible part and
            // hide what the dialog showed on opening.
            ASSERT_TRUE(field.RenderTo(whole));
            recordinfo::SavePicture(field, "game-info-long-name-" + std::to_string(id) + ".png");
            const std::string text = field.GetText();
            field.SetText(start);
            GdiBitmap beginning;
            ASSERT_TRUE(field.RenderTo(beginning));
            // Puts the full text back, so that OK does not store the shortened name.
            field.SetText(text);
            // The left half of the field: the start shows there in both.
            const PixelSize size = whole.Size();
            int differing = 0;
            for (int y = 0; y < size.cy; ++y) {
                for (int x = 0; x < size.cx / 2; ++x) {
                    differing += whole.GetPixel(x, y) != beginning.GetPixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(0, differing);
        }
        ClickOk(g);
    });
    EXPECT_SJIS_EQ(
        start + "海砂利水魚の水行末雲来末風来末食う寝る処に住む処やぶら小路の藪柑子パイポ",
        record.game.black.name);
}
