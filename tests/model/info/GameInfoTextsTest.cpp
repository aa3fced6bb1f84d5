// The display texts of game information, as users see them in lists, panes and exports.
#include <gtest/gtest.h>

#include "model/info/Classification.h"
#include "model/info/GameInfo.h"
#include "model/info/ProblemInfo.h"
#include "support/TestSupport.h"

// A half is written as 半 after the whole number, which stays even when it is 0. Other fractions
// keep one decimal, so 2.25 shows ２．２. The sign is expressed by 逆コミ, which has no blank before the
// number, unlike コミ.
TEST(RulesInfo, KomiTextInFullWidth)
{
    struct Case {
        double komi;
        const char* text;
    } cases[] = {{6.5, "コミ ６目半"},   {0.5, "コミ ０目半"},   {7, "コミ ７目"},
                 {-6.5, "逆コミ６目半"}, {-5, "逆コミ５目"},     {2.25, "コミ ２．２目"},
                 {2.3, "コミ ２．３目"}, {-0.5, "逆コミ０目半"}, {0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.komi);
        RulesInfo rules;
        rules.komi = c.komi;
        EXPECT_SJIS_EQ(c.text, rules.KomiText());
    }
}

TEST(RulesInfo, HandicapKomiTextJoinsStonesKomiAndNote)
{
    RulesInfo rules;
    rules.setup.black = MoveList("g44g");
    // The blank after the stones stays even when neither komi nor note follows. `g44g` holds two
    // stones of two characters each.
    EXPECT_SJIS_EQ("２子 ", rules.HandicapKomiText());
    rules.komi = 0.5;
    rules.note = "互先";
    EXPECT_SJIS_EQ("２子 コミ ０目半 互先", rules.HandicapKomiText());
    rules.setup.Clear();
    EXPECT_SJIS_EQ("コミ ０目半 互先", rules.HandicapKomiText());
    rules.komi = 0;
    EXPECT_SJIS_EQ("互先", rules.HandicapKomiText());
}

// The winner comes first: 1 and 2 name a side, 3 to 5 give fixed texts, and 0, 6 and 12 give
// nothing even with a margin of 3.5. The manner then adds detail. Manners 4 and 5 name the loser
// in brackets, so winner 1 with manner 4 tells of White's time, and a manner without words, such
// as 9, leaves the plain win. The move count is added only when it is above 0.
TEST(GameResult, MarginAndOutcomeTexts)
{
    struct Case {
        int winner, manner;
        double margin;
        int moves;
        const char* outcome;
        const char* withMoves;
    } cases[] = {
        {1, 1, 6.5, 0, "黒6目半勝", "黒6目半勝"},
        {1, 1, 0.5, 0, "黒半目勝", "黒半目勝"},
        {2, 1, 1.5, 0, "白1目半勝", "白1目半勝"},
        {1, 1, 0, 0, "黒勝", "黒勝"},
        {2, 1, 2.25, 0, "白2.2目勝", "白2.2目勝"},
        {2, 2, 0, 150, "白中押勝", "白中押勝(150手完)"},
        {1, 3, 0, 0, "黒持碁勝", "黒持碁勝"},
        {1, 4, 0, 0, "黒勝(白時間切負)", "黒勝(白時間切負)"},
        {2, 5, 0, 0, "白勝(黒反則負)", "白勝(黒反則負)"},
        {2, 6, 0, 0, "白勝", "白勝"},
        {1, 9, 0, 0, "黒勝", "黒勝"},
        {3, 3, 0, 211, "引分(ジゴ)", "引分(ジゴ)(211手完)"},
        {3, 1, 0, 0, "引分", "引分"},
        {4, 0, 0, 0, "無勝負", "無勝負"},
        {5, 0, 0, 0, "打掛け", "打掛け"},
        {6, 0, 0, 0, "", ""},
        {0, 1, 3.5, 0, "", ""},
        {12, 1, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.winner << "/" << c.manner << "/" << c.margin);
        GameResult result{c.moves, c.winner, c.manner, c.margin, ""};
        EXPECT_SJIS_EQ(c.outcome, result.OutcomeText());
        EXPECT_SJIS_EQ(c.withMoves, result.MovesText());
    }
    EXPECT_SJIS_EQ("", GameResult().MarginText());
    // The margin is shown without its sign, and a bare half is 半目, unlike the komi text, which
    // writes ０目半.
    EXPECT_SJIS_EQ("半目", (GameResult{0, 0, 0, -0.5, ""}.MarginText()));
}

// Remarks that already tell the result replace the built text, so that it is not told twice; other
// remarks follow it after a blank. With no winner the remarks stand alone.
TEST(GameResult, ResultTextPrefersRemarksThatTellTheResult)
{
    GameResult result{0, 2, 2, 0, "白の時間切れ勝ち"};
    EXPECT_SJIS_EQ("白の時間切れ勝ち", result.ResultText());
    result.remarks = "好局";
    EXPECT_SJIS_EQ("白中押勝 好局", result.ResultText());
    result.winner = 0;
    EXPECT_SJIS_EQ("好局", result.DisplayText());
    result.remarks = "ジゴ";
    EXPECT_SJIS_EQ("ジゴ", result.ResultText());
}

// With settings present, missing main time and byo-yomi are spelled out as なし. A remark alone is
// shown as it is, without those words.
TEST(TimeSettings, DisplayTexts)
{
    TimeSettings time;
    time.mainTime = 180;
    time.byoYomi = 60;
    time.remark = "r";
    EXPECT_SJIS_EQ("持時間180分 秒読60秒 r", time.DisplayText());
    time = TimeSettings();
    time.periods = 5;
    time.periodLength = 1;
    EXPECT_SJIS_EQ("持時間なし 考慮時間5回(1) 秒読なし", time.DisplayText());
    time = TimeSettings();
    time.remark = "なし";
    EXPECT_SJIS_EQ("なし", time.DisplayText());

    time.blackUsed = 179;
    time.blackPeriodsUsed = 2;
    time.blackRemark = "b";
    time.whiteRemark = "w";
    EXPECT_SJIS_EQ("179分 2回 b", time.FirstPlayerText());
    EXPECT_SJIS_EQ("w", time.SecondPlayerText());
}

// Name, rank and affiliation are always joined by two blanks, so empty ones leave blanks at the
// end. A blank name empties the whole text, even with a code and a rank. The flag chooses whether
// the code is put in front.
TEST(PlayerInfo, DisplayTextsKeepBothBlanks)
{
    const PlayerInfo player{"12", "山", "", ""};
    EXPECT_SJIS_EQ("12山  ", player.DisplayText(true));
    EXPECT_SJIS_EQ("山  ", player.DisplayText(false));
    EXPECT_SJIS_EQ("", (PlayerInfo{"12", " ", "九段", ""}.DisplayText(true)));

    EXPECT_SJIS_EQ("12本因坊戦 第1局", (EventInfo{"12", "本因坊戦", "第1局"}.DisplayText(true)));
    EXPECT_SJIS_EQ("第1局", (EventInfo{"12", "", "第1局"}.DisplayText(false)));
}

TEST(GameInfo, CombinedTexts)
{
    GameInfo info;
    info.title = "決勝";
    info.event = EventInfo{"7", "名人戦", ""};
    info.black = PlayerInfo{"", "甲", "五段", ""};
    info.white = PlayerInfo{"", "乙", "", "関西"};
    info.dates.first.date.year = 2001;
    info.dates.first.date.month = 2;
    info.dates.first.date.day = 3;
    EXPECT_SJIS_EQ("決勝 名人戦", info.TitleEventText());
    // Of the two blanks before ○, one belongs to Black's empty affiliation; the two after 乙
    // enclose the empty rank.
    EXPECT_SJIS_EQ("●甲 五段  ○乙  関西", info.PlayersText());
    EXPECT_SJIS_EQ("2001/02/03甲乙", info.DatePlayersText());
    info.dates.first.comment = "c";
    info.dates.remarks = "r";
    EXPECT_SJIS_EQ("2001/02/03\r\nc\r\nr", info.dates.DisplayText());
    // The kanji form drops the zero padding, 02 becoming 2, while comment and remarks keep lines
    // of their own.
    EXPECT_SJIS_EQ("2001年2月3日\r\nc\r\nr", info.dates.DisplayTextKanji());
}

TEST(ProblemInfo, KindAndLevelTexts)
{
    EXPECT_SJIS_EQ("黒先白死", (ProblemInfo{11, "", 0}.KindText()));
    EXPECT_SJIS_EQ("白先白コウ生(隅)", (ProblemInfo{24, "隅", 0}.KindText()));
    // Kind 15 has no words of its own, so the note stands without the brackets it gets after a
    // known kind.
    EXPECT_SJIS_EQ("隅", (ProblemInfo{15, "隅", 0}.KindText()));
    // Levels 1 to 3 count hollow stars and 4 to 8 count one to five filled ones, so 5 gives two; 0
    // and 9 give none.
    const char* stars[] = {"", "☆", "☆☆", "☆☆☆", "★", "★★", "★★★", "★★★★", "★★★★★", ""};
    for (int level = 0; level <= 9; ++level) {
        EXPECT_SJIS_EQ(stars[level], (ProblemInfo{0, "", level}.LevelText()));
    }
}

TEST(Classification, DisplayTextCode)
{
    Classification c;
    c.corner = true;
    c.line3 = true;
    c.length3 = 5;
    c.general = true;
    c.blackResult = 6112;
    c.whiteResult = 40;
    EXPECT_SJIS_EQ("隅3 -5-- I+ 12 40", c.DisplayText());

    c.corner = false;
    EXPECT_SJIS_EQ("", c.DisplayText()) << "without a place the code is empty";

    Classification d;
    d.side = true;
    d.centre = true;
    d.haneDescent = true;
    d.liberties = true;
    EXPECT_SJIS_EQ("辺中- ---- sd -- --", d.DisplayText());
}
