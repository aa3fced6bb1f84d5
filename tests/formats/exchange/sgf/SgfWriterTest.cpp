/*
 * Checks that game records turn into SGF text and back without loss. The tests build a record in
 * memory, pass it to SgfWriter and compare either the exact text or the record that SgfReader
 * makes from that text. SampleRecord supplies a filled-in game and ReadBack the return path, so a
 * round trip needs both writer and reader to agree. Further tables call the helpers for escaping,
 * handicap and result directly, with inputs at the edges of each rule.
 */
#include <gtest/gtest.h>

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "formats/exchange/sgf/SgfResult.h"
#include "formats/exchange/sgf/SgfWriter.h"
#include "model/rules/HandicapPattern.h"
#include "support/TestSupport.h"

namespace {

// The strings are picked to be hard to write: they hold "]", a backslash and a line break. They
// also hold ソ and 表, whose second Shift_JIS byte is 5C, the code of the backslash. A value that
// ends in a backslash would swallow the closing bracket of its property if it were not escaped.
GameRecord SampleRecord()
{
    GameRecord record;
    GameInfo& game = record.game;
    game.dates.first.date = Date{2005, 12, 22};
    game.place.name = "日本棋院";
    game.event.name = "本因坊戦";
    game.event.subtitle = "第1局";
    game.black.name = "ソ]\\";
    game.black.rank = "九段";
    game.white.name = "表";
    game.white.rank = "名人";
    game.time.Edit().mainTime = 480;
    game.result.winner = GameResult::kWhiteWins;
    game.result.manner = GameResult::kCounted;
    game.result.margin = 2.5;
    game.note = "備考]\r\n二行目\\";
    game.rules.setup.black = MoveList("3344");
    game.rules.setup.white = MoveList("gg");
    // Three moves of two characters: a stone, a pass ("00") and another stone, so the round trip
    // covers a pass in the middle of the game.
    record.mainLine = MoveList("4g00g4");
    VariationNode node;
    node.key = 1;
    node.moveEvaluation = 3;
    node.comment = "一手目 [a] \\ ソ";
    record.annotations.Add(node);
    // The node is reused with a new key and comment, so the evaluation set above stays in the
    // second annotation too. The keys leave out 2: a move without a note lies between two that
    // have one.
    node.key = 3;
    node.comment = "三手目";
    record.annotations.Add(node);
    return record;
}

// Fields that the text does not mention keep the defaults of a new record. The outcome of the read
// is not reported here, so a failed read shows up as a mismatch in the calling test.
GameRecord ReadBack(const std::string& text)
{
    GameRecord record;
    SgfReader reader;
    reader.target = &record;
    reader.ReadBytes(text);
    return record;
}

}  // namespace

TEST(SgfWriter, WrittenRecordReadsBackTheSame)
{
    const GameRecord record = SampleRecord();
    const GameRecord back = ReadBack(SgfWriter::Text(record));
    const GameInfo& a = record.game;
    const GameInfo& b = back.game;
    EXPECT_EQ(a.dates.first.date, b.dates.first.date);
    EXPECT_EQ(a.place, b.place);
    EXPECT_EQ(a.event, b.event);
    EXPECT_EQ(a.black, b.black);
    EXPECT_EQ(a.white, b.white);
    EXPECT_EQ(a.time->mainTime, b.time->mainTime);
    EXPECT_EQ(a.result, b.result);
    EXPECT_SJIS_EQ(a.note, b.note);
    EXPECT_EQ(a.rules.setup.black, b.rules.setup.black);
    EXPECT_EQ(a.rules.setup.white, b.rules.setup.white);
    EXPECT_EQ(record.mainLine, back.mainLine);
    // Stops the test on a wrong count, because the loop below indexes both lists, which are
    // numbered from 1.
    ASSERT_EQ(2, back.annotations.GetCount());
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(record.annotations[i].key, back.annotations[i].key);
        EXPECT_SJIS_EQ(record.annotations[i].comment, back.annotations[i].comment);
    }
}

TEST(SgfWriter, WritesTheFileLayout)
{
    GameRecord record;
    record.mainLine = MoveList("4g");
    // The whole text is compared, so the order of the properties, the CR LF line ends and the
    // missing line end after ")" are all fixed. "4g" is column 4, row 16 (digits run on into
    // letters, g = 16), and SGF letters count from a = 1, which gives "dp".
    EXPECT_EQ("(;\r\nGM[1]\r\nFF[1]\r\nCA[SHIFT_JIS]\r\nSZ[19]\r\nKM[0.0]\r\nTM[0]\r\n;B[dp]\r\n)",
              SgfWriter::Text(record));
    // Changing one side makes the board oblong, and the size is then written as columns:rows
    // instead of a single number.
    record.game.rules.boardSize.y = 13;
    EXPECT_NE(std::string::npos, SgfWriter::Text(record).find("SZ[19:13]"));
    EXPECT_EQ(13, ReadBack(SgfWriter::Text(record)).game.rules.boardSize.y);
    // With player 2 to start, the colours alternate from White. "44" becomes "dd" and the pass
    // "00" becomes "tt". The closing ")" in the searched text shows that no node follows the two
    // moves.
    record.game.rules.firstPlayer = 2;
    record.mainLine = MoveList("4400");
    EXPECT_NE(std::string::npos, SgfWriter::Text(record).find(";W[dd]\r\n;B[tt]\r\n)"));
}

TEST(SgfWriter, EscapesBracketsAndBackslashesButNotTrailBytes)
{
    struct Case {
        const char* text;
        const char* written;
    };
    // The escape must walk over characters, not bytes: ソ is 83 5C and 表 is 95 5C in Shift_JIS, so
    // a bytewise search for the backslash would put an extra one inside them. In "表]" just the
    // bracket gains a backslash, and "[" needs none.
    const Case cases[] = {
        {"a]b", "a\\]b"}, {"a\\b", "a\\\\b"}, {"ソ", "ソ"}, {"表]", "表\\]"}, {"[x]", "[x\\]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_SJIS_EQ(c.written, SgfWriter::EscapeText(c.text));
    }
}

TEST(SgfWriter, WritesHandicapOnlyForTheStandardPattern)
{
    struct Case {
        int boardSize;
        int firstPlayer;
        MoveList black;
        MoveList white;
        const char* handicap;
    };
    MoveList moved = HandicapPattern::Get(19, 3);
    // Still three stones, but one now stands on the centre point, so a check of the count alone
    // would wrongly accept the list.
    moved.SetAt(1, Move::At(10, 10));
    // The first two rows meet every condition and give the number of stones. The others break one
    // condition apiece: a stone off the pattern, Black to start, a white setup stone, and a 9x9
    // board even though the stones are that board's own pattern.
    const Case cases[] = {
        {19, 2, HandicapPattern::Get(19, 3), MoveList(), "3"},
        {19, 2, HandicapPattern::Get(19, 9), MoveList(), "9"},
        {19, 2, moved, MoveList(), ""},
        {19, 1, HandicapPattern::Get(19, 3), MoveList(), ""},
        {19, 2, HandicapPattern::Get(19, 3), MoveList("aa"), ""},
        {9, 2, HandicapPattern::Get(9, 3), MoveList(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.black.Text());
        GameRecord record;
        record.game.rules.boardSize.SetSquare(c.boardSize);
        record.game.rules.firstPlayer = c.firstPlayer;
        record.game.rules.setup.black = c.black;
        record.game.rules.setup.white = c.white;
        EXPECT_EQ(c.handicap, SgfWriter::HandicapText(record));
    }
}

TEST(SgfWriter, WritesResults)
{
    struct Case {
        int winner;
        int manner;
        double margin;
        const char* remarks;
        const char* text;
    };
    // The winner selects the form: 1 and 2 give "B+" and "W+" followed by the manner, where manner
    // 1 writes the margin and an unknown manner (0) leaves the part after "+" empty. Winners 3, 4
    // and 6 give a fixed text. With winner 0 the remarks are written as they stand, so a result
    // known just in words is not lost.
    const Case cases[] = {
        {1, 1, 3.5, "", "B+3.5"},
        {2, 2, 0, "", "W+R"},
        {1, 4, 0, "", "B+T"},
        {2, 5, 0, "", "W+F"},
        {1, 0, 0, "", "B+"},
        {3, 3, 0, "", "0"},
        {4, 0, 0, "", "V"},
        {6, 0, 0, "", "O"},
        {7, 0, 0, "", ""},
        {0, 0, 0, "", ""},
        {0, 0, 0, "黒中押勝", "黒中押勝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameResult result;
        result.winner = c.winner;
        result.manner = c.manner;
        result.margin = c.margin;
        result.remarks = c.remarks;
        EXPECT_SJIS_EQ(c.text, SgfResult::ResultText(result));
    }
}

TEST(SgfWriter, WritesTheFileAndReplacesItWhole)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/game.sgf";
    const GameRecord record = SampleRecord();
    ASSERT_TRUE(SgfWriter::Write(path, record));
    // The second write meets the file left by the first. The comparison below would fail if the
    // text were appended or old bytes stayed behind.
    ASSERT_TRUE(SgfWriter::Write(path, record));
    std::string bytes;
    ASSERT_TRUE(ExchangeFile::ReadAll(path, bytes));
    EXPECT_EQ(SgfWriter::Text(record), bytes);
    // A folder that does not exist makes the write return false.
    EXPECT_FALSE(SgfWriter::Write(folder.Path() + "/missing/game.sgf", record));
}

// TM is in seconds; the record keeps whole minutes, as the game information shows them.
TEST(SgfWriter, TimeLimitIsSecondsInTheFileAndMinutesInTheRecord)
{
    struct Case {
        const char* value;
        int minutes;
        const char* written;
    };
    // Seconds are rounded to the nearest minute: 1350 / 60 = 22.5 gives 23, written back as 23 *
    // 60 = 1380. A time above zero never falls to 0, so 20 seconds count as 1 minute, while a
    // negative time becomes 0. Clock forms are read up to the bracket: "1:00:00(5x1:00)" is 3600
    // seconds. In the last row the seconds exceed a 32-bit int although the minutes fit, so the
    // multiplication needs a wider type.
    const Case cases[] = {
        {"0", 0, "0"},           {"60", 1, "60"},
        {"3600", 60, "3600"},    {"5400", 90, "5400"},
        {"46800", 780, "46800"}, {"142.7", 2, "120"},
        {"1350", 23, "1380"},    {"89", 1, "60"},
        {"20", 1, "60"},         {"1:00:00(5x1:00)", 60, "3600"},
        {"5:00", 5, "300"},      {"30 (1:00)", 1, "60"},
        {"-600", 0, "0"},        {"5555555555", 92592593, "5555555580"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const GameRecord record = ReadBack(std::string("(;TM[") + c.value + "];B[dp])");
        EXPECT_EQ(c.minutes, record.game.time->mainTime);
        const std::string text = SgfWriter::Text(record);
        EXPECT_NE(std::string::npos, text.find(std::string("TM[") + c.written + "]")) << text;
        // Rounding happens once: the written seconds are whole minutes, so saving and loading
        // again does not shift the time further.
        EXPECT_EQ(c.minutes, ReadBack(text).game.time->mainTime);
    }
}

TEST(SgfWriter, RealGameKeepsItsThirteenHours)
{
    GameRecord record;
    SgfReader reader(testsupport::TestDataPath("sgf/plain-19x19/honinbo-1941-g1.sgf"), record);
    ASSERT_TRUE(reader.Read());
    // 780 minutes in the record must leave as 780 * 60 = 46800 seconds, and the display text shows
    // the same 780 without turning it into hours.
    EXPECT_EQ(13 * 60, record.game.time->mainTime);
    EXPECT_SJIS_EQ("持時間780分 秒読なし", record.game.time->DisplayText());
    EXPECT_NE(std::string::npos, SgfWriter::Text(record).find("TM[46800]"));
}
