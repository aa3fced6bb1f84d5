/*
 * Exercises the matching of game records against a search condition, from player names, dates and
 * texts to stone patterns on the board. PatternCondition fills in a pattern and its area and then
 * prepares the images, while the record builders supply games to match. Many tests keep changing
 * the same objects, so later checks depend on earlier assignments. The large tests run
 * MatchPattern over real and random games and take ByEachImage as the reference result.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PatternSearchSupport.h"
#include "SgfRecordConverter.h"
#include "foundation/text/TaggedFields.h"
#include "model/record/GameRecord.h"
#include "model/rules/Orientation.h"
#include "model/rules/RulesBoard.h"
#include "model/rules/StoneColor.h"
#include "model/rules/TurnOrder.h"
#include "model/search/SearchCondition.h"
#include "support/TestSupport.h"

namespace {

using patternsearch::ByEachImage;
using patternsearch::Rectangle;

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

struct Stone {
    int x, y, colour;
};

// The moves are given without a colour. It follows from their place in the list, so the odd ones
// are black's unless the record names white as first player.
GameRecord RecordOf(std::initializer_list<Move> moves)
{
    GameRecord record;
    for (const Move& m : moves) {
        record.mainLine.AppendMove(m);
    }
    return record;
}

// A pattern condition; an empty area list means the stones' points alone.
SearchCondition PatternCondition(std::initializer_list<Stone> stones, bool oneOrientation,
                                 std::vector<Move> area = {})
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.patternTest = true;
    condition.oneOrientationOnly = oneOrientation;
    // Stones always go into the pattern, but they mark the area only when no area was given.
    // Points of the area without a stone must stay empty, so a wider area makes the pattern
    // stricter.
    for (const Stone& s : stones) {
        condition.pattern[IntBoard::CellAt(s.x, s.y)] = s.colour;
        if (area.empty()) {
            condition.patternArea.Set(s.x, s.y, 1);
        }
    }
    for (const Move& m : area) {
        condition.patternArea.Set(m.x, m.y, 1);
    }
    // Preparation has to follow the writes above; tests that later change the pattern, board size
    // or move limit call it again.
    condition.PreparePatterns();
    return condition;
}

GameRecord PlayerRecord(const char* black, const char* white, int winner)
{
    GameRecord record;
    record.game.black.name = black;
    record.game.white.name = white;
    record.game.result.winner = winner;
    return record;
}

}  // namespace

// eventTest is switched on first so that Reset has something to undo. The whole text is compared,
// so a field left on would show up beside the six expected entries.
TEST(SearchCondition, KeyedTextOfAResetConditionHoldsOnlyTheNonZeroDefaults)
{
    SearchCondition condition;
    condition.eventTest = true;
    condition.Reset();
    TaggedFields expected;
    expected.PutString('n', "0000000000000000");
    expected.PutInt('s', 2);
    expected.PutInt('t', 9);
    expected.PutString('v', BoardSize().Save());
    expected.PutBool('z', 1);
    expected.PutInt('B', 40);
    EXPECT_EQ(expected.GetBuffer(), condition.ToString());

    condition.listMode = SearchCondition::kStickyNoteList;
    condition.conditionOn = true;
    condition.FromString("");
    EXPECT_FALSE(condition.conditionOn);
    EXPECT_EQ(SearchCondition::kStickyNoteList, condition.listMode) << "the reset keeps it";
    EXPECT_NE(std::string::npos, condition.ToString().find("ib11"));
}

TEST(SearchCondition, KeyedTextRoundTripsEveryField)
{
    SearchCondition condition =
        PatternCondition({{4, 4, B}, {3, 3, W}}, false, Rectangle(1, 1, 6, 6));
    condition.eventTest = true;
    condition.eventText = "本因坊戦";
    condition.firstPlayerTest = true;
    condition.firstPlayerName = "山田";
    condition.secondPlayerTest = true;
    condition.secondPlayerName = "田中";
    condition.exactPlayerNames = true;
    condition.firstPlayerColour = 2;
    condition.firstPlayerResult = 1;
    condition.dateTest = true;
    condition.dateIsRange = true;
    condition.dates.Parse("1990010119991231");
    condition.keywordTest = true;
    condition.keyword = "名局";
    condition.exactKeyword = true;
    condition.handicapTest = true;
    // Zero differs from the default of 2, so a zero lost from the text would come back as 2 after
    // loading.
    condition.fewestHandicapStones = 0;
    condition.mostHandicapStones = 4;
    condition.boardSizeTest = true;
    condition.boardSize.SetSquare(13);
    condition.exactPattern = true;
    condition.moveLimit = 60;

    SearchCondition loaded;
    loaded.FromString(condition.ToString());
    // Equal texts would not reveal a field that ToString itself leaves out, so the pattern, the
    // area and two single fields are also checked directly.
    EXPECT_EQ(condition.ToString(), loaded.ToString());
    EXPECT_EQ(condition.pattern, loaded.pattern);
    EXPECT_EQ(condition.patternArea, loaded.patternArea);
    EXPECT_EQ(0, loaded.fewestHandicapStones);
    EXPECT_FALSE(loaded.oneOrientationOnly);
}

TEST(SearchCondition, ConditionOffPassesEveryRecord)
{
    SearchCondition condition = PatternCondition({{4, 4, B}}, true);
    condition.eventTest = true;
    condition.eventText = "どこにもない";
    // The event text cannot be found in an empty record, so the record passes only because the
    // condition is off; switching it on makes the same record fail.
    condition.conditionOn = false;
    EXPECT_TRUE(condition.Matches(GameRecord()));
    condition.conditionOn = true;
    EXPECT_FALSE(condition.Matches(GameRecord()));
}

TEST(SearchCondition, FirstPlayerColourAndResult)
{
    // Colour 1 looks for the name only as black, 2 only as white and 0 on both sides. Result 1
    // wants the side where the name was found to have won, 2 wants it to have lost, and 0 accepts
    // either. In the sixth row 山田太郎 is white and the winner is 2, so result 1 holds.
    struct Case {
        int colour, result;
        const char* black;
        const char* white;
        int winner;
        bool expected;
    } cases[] = {
        {1, 1, "山田太郎", "鈴木", 1, true},
        {1, 1, "山田太郎", "鈴木", 2, false},
        {1, 1, "鈴木", "山田太郎", 2, false},  // found only as white
        {2, 2, "鈴木", "山田太郎", 1, true},   // loss as white: black won
        {2, 2, "鈴木", "山田太郎", 2, false},
        {0, 1, "鈴木", "山田太郎", 2, true},  // either colour, the side found wins
        {0, 0, "佐藤", "鈴木", 1, false},
        {3, 0, "山田太郎", "鈴木", 1, false},  // an unknown colour value fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colour << "/" << c.result << " winner " << c.winner);
        SearchCondition condition;
        condition.conditionOn = true;
        condition.firstPlayerTest = true;
        condition.firstPlayerName = "山田";
        condition.firstPlayerColour = c.colour;
        condition.firstPlayerResult = c.result;
        EXPECT_EQ(c.expected, condition.Matches(PlayerRecord(c.black, c.white, c.winner)));
    }
}

TEST(SearchCondition, SecondPlayerOnTheOtherColourAndOnlyWithTheFirstTest)
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.secondPlayerTest = true;
    condition.secondPlayerName = "鈴木";
    // Neither name is 鈴木, so this passes only because the second test is not applied without the
    // first.
    GameRecord record = PlayerRecord("佐藤", "高橋", 0);
    EXPECT_TRUE(condition.Matches(record)) << "the first player test is off";

    condition.firstPlayerTest = true;
    condition.firstPlayerName = "佐藤";
    condition.firstPlayerColour = SearchCondition::kBlackOnly;
    EXPECT_FALSE(condition.Matches(record));
    EXPECT_TRUE(condition.Matches(PlayerRecord("佐藤", "鈴木一郎", 0)));
    condition.exactPlayerNames = true;
    EXPECT_FALSE(condition.Matches(PlayerRecord("佐藤", "鈴木一郎", 0)));
    EXPECT_TRUE(condition.Matches(PlayerRecord("佐藤", "鈴木", 0)));
    EXPECT_FALSE(condition.Matches(PlayerRecord("鈴木", "佐藤", 0))) << "colours fixed";
}

TEST(SearchCondition, DateOneDayOrRange)
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.dateTest = true;
    // The text holds two dates of eight digits, 3 May and 10 May 2001; the second matters only
    // once dateIsRange is on.
    condition.dates.Parse("2001050320010510");
    GameRecord record;
    EXPECT_FALSE(condition.Matches(record)) << "a record without a date";
    record.game.dates.first.date.Parse("20010503");
    record.game.dates.last.Edit().date.Parse("20010504");
    EXPECT_TRUE(condition.Matches(record));
    record.game.dates.first.date.Parse("20010507");
    EXPECT_FALSE(condition.Matches(record)) << "one day: the first date only";
    condition.dateIsRange = true;
    EXPECT_TRUE(condition.Matches(record));
    record.game.dates.first.date.Parse("20010510");
    EXPECT_TRUE(condition.Matches(record)) << "both ends included";
    record.game.dates.first.date.Parse("20010511");
    EXPECT_FALSE(condition.Matches(record));
}

TEST(SearchCondition, KeywordSearchesTheListedTextsOnly)
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.keywordTest = true;
    condition.keyword = "名局";
    GameRecord record;
    record.game.title = "名局集";
    EXPECT_FALSE(condition.Matches(record)) << "the title is not searched";
    record.game.staff.Edit().referee.name = "名局";
    EXPECT_TRUE(condition.Matches(record));
    condition.exactKeyword = true;
    record.game.staff.Edit().referee.name = "名局の人";
    EXPECT_FALSE(condition.Matches(record));
    // The referee's name still fails the exact test, so this match comes from the remark alone.
    record.game.time.Edit().whiteRemark = "名局";
    EXPECT_TRUE(condition.Matches(record));
}

TEST(SearchCondition, HandicapEventAndBoardSize)
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.handicapTest = true;
    // A record without setup stones counts as having zero handicap stones, which is below the
    // default minimum of 2 and accepted once the minimum is 0.
    GameRecord even;
    EXPECT_FALSE(condition.Matches(even)) << "range 2..9";
    condition.fewestHandicapStones = 0;
    EXPECT_TRUE(condition.Matches(even));
    GameRecord four;
    // Two characters make one point, so these eight place four black stones, one more than the
    // maximum set below.
    four.game.rules.setup.black = MoveList("g44ggg44");
    condition.mostHandicapStones = 3;
    EXPECT_FALSE(condition.Matches(four));

    SearchCondition size;
    size.conditionOn = true;
    size.boardSizeTest = true;
    // The condition keeps its default board size, whose 19 columns the first record shares and the
    // second, with 13, does not.
    GameRecord narrow;
    narrow.game.rules.boardSize = BoardSize{19, 9};
    EXPECT_TRUE(size.Matches(narrow)) << "only the columns are compared";
    narrow.game.rules.boardSize = BoardSize{13, 19};
    EXPECT_FALSE(size.Matches(narrow));

    SearchCondition event;
    event.conditionOn = true;
    event.eventTest = true;
    event.eventText = "名人";
    GameRecord record;
    record.game.event.name = "第十期名人戦";
    EXPECT_TRUE(event.Matches(record));
    // The trailing space counts as part of the text, which is then longer than the event name and
    // cannot occur in it.
    event.eventText = "第十期名人戦 ";
    EXPECT_FALSE(event.Matches(record));
}

TEST(SearchCondition, StarPointFoundInEveryCornerUnderAllSymmetries)
{
    SearchCondition all = PatternCondition({{4, 4, B}}, false);
    SearchCondition one = PatternCondition({{4, 4, B}}, true);
    for (Move corner : {Move::At(4, 4), Move::At(16, 4), Move::At(4, 16), Move::At(16, 16)}) {
        SCOPED_TRACE(corner.JapaneseText());
        // The corner is move 3 and therefore black. White's stone on 3-3 does no harm, since the
        // area is only the star point.
        GameRecord record = RecordOf({Move::At(10, 10), Move::At(3, 3), corner});
        EXPECT_TRUE(all.Matches(record));
        EXPECT_EQ(corner == Move::At(4, 4), one.Matches(record));
    }
}

TEST(SearchCondition, AsymmetricCornerPatternMatchesUnderExactlyItsSymmetry)
{
    // Black on the 4-4 point approached by white at (6, 3): all eight images differ.
    SearchCondition all = PatternCondition({{4, 4, B}, {6, 3, W}}, false, Rectangle(1, 1, 7, 7));
    SearchCondition one = PatternCondition({{4, 4, B}, {6, 3, W}}, true, Rectangle(1, 1, 7, 7));
    // The record is the pattern turned by symmetry s, where 1 leaves it as it is. MatchPatternAt
    // numbers its images in the same way, so the only image that may match is t equal to s.
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        Orientation orientation;
        orientation.symmetry = s;
        GameRecord record = RecordOf({orientation.TransformXY(19, 4, 4, true),
                                      orientation.TransformXY(19, 6, 3, true), Move::At(10, 10)});
        EXPECT_TRUE(all.Matches(record));
        EXPECT_EQ(s == 1, one.Matches(record));
        for (int t = 1; t <= 8; ++t) {
            EXPECT_EQ(s == t, all.MatchPatternAt(record, t)) << "image " << t;
        }
    }
}

TEST(SearchCondition, FourFourThreeThreeInvasionAndMoveLimit)
{
    SearchCondition condition =
        PatternCondition({{4, 4, B}, {3, 3, W}}, false, Rectangle(1, 1, 6, 6));
    // Black 4-4 in the lower right corner, white invades at 3-3 on move 6.
    GameRecord record = RecordOf({Move::At(16, 16), Move::At(4, 16), Move::At(16, 4),
                                  Move::At(4, 4), Move::At(10, 10), Move::At(17, 17)});
    // Seen from the lower right, 16 becomes 20 - 16 = 4 and 17 becomes 20 - 17 = 3. The other
    // corners hold one black and two white 4-4 stones with 3-3 empty, so none of them can match.
    EXPECT_TRUE(condition.Matches(record));
    condition.moveLimit = 5;
    condition.PreparePatterns();
    EXPECT_FALSE(condition.Matches(record)) << "the invasion comes after the limit";
}

TEST(SearchCondition, StoneOnAPointThePatternLeavesEmptyFailsAtOnce)
{
    // The area is (1, 1), to stay empty, and the 4-4 point for black. The black stone on (1, 1)
    // is captured on move 4 and black plays 4-4 on move 5, but the image failed on move 1.
    SearchCondition condition =
        PatternCondition({{4, 4, B}}, true, {Move::At(1, 1), Move::At(4, 4)});
    GameRecord record = RecordOf(
        {Move::At(1, 1), Move::At(2, 1), Move::At(10, 10), Move::At(1, 2), Move::At(4, 4)});
    EXPECT_FALSE(condition.MatchPatternAt(record, 1));
    EXPECT_FALSE(condition.Matches(record));
    // White's (2, 1) lies outside the two-point area and (1, 1) stays empty throughout, so black's
    // 4-4 on move 3 completes the pattern.
    GameRecord later = RecordOf({Move::At(10, 10), Move::At(2, 1), Move::At(4, 4)});
    EXPECT_TRUE(condition.Matches(later));
}

TEST(SearchCondition, EmptyAreaMatchesAndWhiteSetupComparesTheStartOnly)
{
    SearchCondition empty = PatternCondition({}, false);
    EXPECT_TRUE(empty.Matches(GameRecord()));
    EXPECT_TRUE(empty.Matches(RecordOf({Move::At(3, 3)})));

    SearchCondition condition = PatternCondition({{4, 4, B}}, true);
    GameRecord record = RecordOf({Move::At(4, 4)});
    // A white setup stone makes the match look at the starting position only. The stone itself is
    // off the pattern point, so it is not what fails the record; a black setup stone on 4-4 then
    // satisfies the pattern.
    record.game.rules.setup.white = MoveList("gg");
    EXPECT_FALSE(condition.Matches(record)) << "the move is not looked at";
    record.game.rules.setup.black = MoveList("44");
    EXPECT_TRUE(condition.Matches(record));
}

TEST(SearchCondition, OneReplayAgreesWithTheReplayPerImage)
{
    std::vector<GameRecord> records;
    for (const char* folder : {"sgf", "problems"}) {
        for (const std::string& file : testsupport::RealDataFiles(folder)) {
            // The reference from emplace_back holds only until the vector grows again, so the file
            // is read into it within the same pass.
            GameRecord& record = records.emplace_back();
            ASSERT_TRUE(sgftest::ReadSgfFile(testsupport::RealDataPath(file), record));
        }
    }
    ASSERT_GT(records.size(), 50u);
    // Random games full of captures, suicides, occupied points and moves off a small board.
    std::mt19937 random(12345);
    for (int i = 0; i < 160; ++i) {
        GameRecord record;
        int lines = i % 2 == 0 ? 7 : 19;
        record.game.rules.boardSize.SetSquare(lines);
        record.game.rules.firstPlayer = i % 5 == 0 ? W : B;
        if (i % 7 == 0) {
            record.game.rules.setup.black = MoveList("44gg");
        }
        // On 7 lines the coordinates run from 1 to 8, so some moves fall off the board. On 19
        // lines they stay within 1 to 7, which crowds up to 70 moves onto 49 points.
        int span = lines == 7 ? 8 : 7;
        for (int g = 0; g < 70; ++g) {
            int x = static_cast<int>(random() % span) + 1;
            int y = static_cast<int>(random() % span) + 1;
            record.mainLine.AppendMove(random() % 23 == 0 ? Move::FromIndex(362) : Move::At(x, y));
        }
        records.push_back(record);
    }
    std::vector<SearchCondition> conditions = {
        PatternCondition({{4, 4, B}, {3, 3, W}}, false),
        PatternCondition({{4, 4, B}, {3, 3, W}}, false, Rectangle(1, 1, 7, 7)),
        PatternCondition({{3, 4, B}, {5, 3, W}, {4, 4, W}}, false, Rectangle(1, 1, 6, 6)),
        PatternCondition({{2, 2, B}, {3, 2, W}, {2, 3, W}}, true, Rectangle(1, 1, 4, 4)),
        PatternCondition({{2, 2, B}, {3, 2, W}}, false, Rectangle(1, 1, 3, 3)),
        PatternCondition({{4, 4, B}}, false, Rectangle(1, 1, 5, 5)),
    };
    // Smaller pattern boards: the images turn on 9 lines; a board of 13 rows compares fewer.
    for (BoardSize size : {BoardSize{9, 9}, BoardSize{19, 13}, BoardSize{7, 7}}) {
        SearchCondition sized =
            PatternCondition({{3, 3, B}, {4, 3, W}}, false, Rectangle(1, 1, 5, 5));
        sized.boardSize = size;
        sized.PreparePatterns();
        conditions.push_back(sized);
    }
    // Patterns cut out of the random games themselves, so that many records match.
    for (int i = 0; i < 12; ++i) {
        // The 160 random games sit at the end of the list. Stepping back by 7 reaches at most 11 *
        // 7 = 77 places from the last one, so no game read from a file is taken, and the odd step
        // alternates between 19 and 7 lines.
        const GameRecord& source = records[records.size() - 1 - i * 7];
        RulesBoard board;
        board.size = source.game.rules.boardSize;
        board.board.FromSetupStones(source.game.rules.setup);
        TurnOrder turns;
        turns.Init(source.game.rules.firstPlayer);
        int upTo = 8 + i * 3;
        for (int g = 1; g <= upTo; ++g) {
            // Play applies the captures, so the pattern is cut from a position the game really
            // reached. The last value of upTo is 8 + 11 * 3 = 41, within the 70 moves of a random
            // game.
            board.Play(source.mainLine.MoveAt(g), turns.ColourAt(g));
        }
        SearchCondition condition = PatternCondition({}, i % 3 == 0, Rectangle(1, 1, 4, 5));
        for (const Move& m : Rectangle(1, 1, 4, 5)) {
            condition.pattern[IntBoard::CellAt(m.x, m.y)] = board.board.ValueAt(m.x, m.y);
        }
        condition.PreparePatterns();
        conditions.push_back(condition);
    }
    int hits = 0;
    for (size_t c = 0; c < conditions.size(); ++c) {
        for (size_t r = 0; r < records.size(); ++r) {
            bool fast = conditions[c].MatchPattern(records[r]);
            ASSERT_EQ(ByEachImage(conditions[c], records[r]), fast)
                << "condition " << c << ", record " << r;
            hits += fast ? 1 : 0;
        }
    }
    // Two searches that both rejected everything would agree too, so a minimum number of matches
    // is required.
    EXPECT_GT(hits, 40);
}

TEST(SearchCondition, FieldsChangedAfterPreparingAreStillHonoured)
{
    SearchCondition condition = PatternCondition({{4, 4, B}}, true);
    // On 19 lines (16, 4) is the mirror image of (4, 4), which only a search of all orientations
    // finds. The flag therefore has to be read at matching time.
    GameRecord record = RecordOf({Move::At(16, 4)});
    EXPECT_FALSE(condition.Matches(record));
    condition.oneOrientationOnly = false;  // without a new PreparePatterns
    EXPECT_TRUE(condition.Matches(record));
}

TEST(SearchCondition, WhiteSetupStoneOnAPointThePatternLeavesEmptyFails)
{
    // The pattern has no stones, so all 8 * 2 = 16 points must stay empty. A white stone on (8,
    // 2), the far corner of the area, breaks that, while (9, 9) lies outside.
    SearchCondition condition = PatternCondition({}, true, Rectangle(1, 1, 8, 2));
    GameRecord record;
    record.game.rules.setup.white = MoveList("82");
    EXPECT_FALSE(condition.MatchPatternAt(record, 1));
    EXPECT_FALSE(condition.Matches(record));
    record.game.rules.setup.white = MoveList("99");
    EXPECT_TRUE(condition.Matches(record));
}

// Random pattern boards, areas, sizes, limits and records (setup stones of both colours,
// passes, pairs that are no move, captures, suicides, points beyond the record's board).
TEST(SearchCondition, RandomConditionsAgreeWithTheReplayPerImage)
{
    std::mt19937 random(2024);
    auto draw = [&random](int n) { return static_cast<int>(random() % n); };
    int hits = 0;
    for (int c = 0; c < 40; ++c) {
        SearchCondition condition = PatternCondition({}, draw(3) == 0);
        int size = draw(4) == 0 ? 5 + draw(15) : 19;
        // Rows usually equal the columns, but about one time in five they are drawn from 0 to 21,
        // so there may be none or more than 19.
        condition.boardSize = BoardSize{size, draw(5) == 0 ? draw(22) : size};
        condition.moveLimit = draw(60);
        int w = 1 + draw(8);
        int h = 1 + draw(8);
        for (const Move& m : Rectangle(1, 1, w, h)) {
            // About a quarter of the points drop out of the area, and the stones drawn next may
            // land on such points or on one another.
            condition.patternArea.Set(m.x, m.y, draw(4) != 0 ? 1 : 0);
        }
        for (int i = draw(9); i > 0; --i) {
            condition.pattern[IntBoard::CellAt(1 + draw(w), 1 + draw(h))] = 1 + draw(2);
        }
        condition.PreparePatterns();
        for (int r = 0; r < 100; ++r) {
            GameRecord record;
            int lines = draw(3) == 0 ? 5 + draw(15) : 19;
            record.game.rules.boardSize = BoardSize{lines, lines};
            record.game.rules.firstPlayer = draw(4) == 0 ? W : B;
            for (int i = draw(6) == 0 ? 3 : 0; i > 0; --i) {
                record.game.rules.setup.Add(B, 1 + draw(8), 1 + draw(8));
            }
            if (draw(15) == 0) {
                record.game.rules.setup.Add(W, 1 + draw(8), 1 + draw(8));
            }
            for (int g = draw(80); g > 0; --g) {
                int kind = draw(30);
                int x = 1 + draw(9);
                // About half of the moves are mirrored to the right side of the condition's board.
                // For size 19, x = 3 becomes 17; for size 5, x = 9 would become -3 and is clamped
                // to 1.
                x = draw(2) == 0 ? x : std::clamp(size + 1 - x, 1, 19);
                record.mainLine.AppendText(kind == 0 ? "00" : (kind == 1 ? "kz" : ""));
                if (kind > 1) {
                    record.mainLine.AppendMove(Move::At(x, 1 + draw(9)));
                }
            }
            bool fast = condition.MatchPattern(record);
            ASSERT_EQ(ByEachImage(condition, record), fast)
                << "condition " << c << ", record " << r << ": " << record.mainLine.Text();
            hits += fast ? 1 : 0;
        }
    }
    // Out of 40 * 100 = 4000 pairs more than 200 must match, so that the agreement covers found
    // patterns as well as rejected ones.
    EXPECT_GT(hits, 200);
}
