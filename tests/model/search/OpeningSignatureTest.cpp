// The pattern search with opening signatures must answer exactly as the per-image replay, on
// real games, after records change, and on damaged records.
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PatternSearchSupport.h"
#include "SgfRecordConverter.h"
#include "model/record/GameRecord.h"
#include "model/rules/Orientation.h"
#include "model/rules/RulesBoard.h"
#include "model/rules/TurnOrder.h"
#include "model/search/PatternScanner.h"
#include "model/search/ScanBoard.h"
#include "model/search/SearchCondition.h"
#include "support/TestSupport.h"

namespace {

using patternsearch::ByEachImage;
using patternsearch::Rectangle;

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;
constexpr int kNoLimit = 100000;
// Black 4-4 and white 3-3 with nothing else in their 4 x 4 corner by move 4.
constexpr const char* kMatchingMoves = "44jjgg33pp";

// The real games copied into the repository, read with their setup stones and board sizes.
std::vector<GameRecord> RealRecords()
{
    std::vector<GameRecord> records;
    for (const std::string& file : testsupport::RealDataFiles("sgf")) {
        const std::string copy = testsupport::TestDataPath(file);
        if (std::filesystem::is_regular_file(copy)) {
            EXPECT_TRUE(sgftest::ReadSgfFile(copy, records.emplace_back()));
        }
    }
    return records;
}

struct Stone {
    int x, y, colour;
};

SearchCondition PatternCondition(const std::vector<Stone>& stones, const std::vector<Move>& area,
                                 int moveLimit, bool oneOrientation = false)
{
    SearchCondition condition;
    condition.conditionOn = true;
    condition.patternTest = true;
    condition.oneOrientationOnly = oneOrientation;
    condition.moveLimit = moveLimit;
    for (const Stone& s : stones) {
        condition.pattern[IntBoard::CellAt(s.x, s.y)] = s.colour;
        condition.patternArea.Set(s.x, s.y, 1);
    }
    for (const Move& m : area) {
        condition.patternArea.Set(m.x, m.y, 1);
    }
    condition.PreparePatterns();
    return condition;
}

// The board of a record after a number of moves, as the rules board plays them.
RulesBoard BoardAfter(const GameRecord& record, int moves)
{
    RulesBoard board;
    board.size = record.game.rules.boardSize;
    board.board.Clear();
    board.board.FromSetupStones(record.game.rules.setup);
    TurnOrder turns;
    turns.Init(record.game.rules.firstPlayer);
    for (int g = 1; g <= std::min(moves, record.mainLine.Count()); ++g) {
        board.Play(record.mainLine.MoveAt(g), turns.ColourAt(g));
    }
    return board;
}

// A random condition: a rectangle somewhere on the board (often a corner, sometimes across
// the middle), its stones cut from a real game's position or drawn at random, a random limit.
SearchCondition RandomCondition(std::mt19937& random, const std::vector<GameRecord>& records)
{
    auto draw = [&random](int n) { return static_cast<int>(random() % n); };
    int w = 1 + draw(10);
    int h = 1 + draw(10);
    int x1 = draw(3) == 0 ? 1 + draw(20 - w) : (draw(2) == 0 ? 1 : 20 - w);
    int y1 = draw(3) == 0 ? 1 + draw(20 - h) : (draw(2) == 0 ? 1 : 20 - h);
    const int limits[] = {0, 1, 12, 24, 25, 40, 60, 120, kNoLimit};
    int limit = limits[draw(9)];
    std::vector<Move> area = Rectangle(x1, y1, x1 + w - 1, y1 + h - 1);
    std::vector<Stone> stones;
    const GameRecord& source = records[draw(static_cast<int>(records.size()))];
    RulesBoard board = BoardAfter(source, draw(2) == 0 ? 10 + draw(60) : 300);
    bool cut = draw(3) != 0;
    for (const Move& m : area) {
        int colour = cut ? board.board.ValueAt(m.x, m.y) : (draw(8) == 0 ? 1 + draw(2) : 0);
        if (colour == B || colour == W) {
            stones.push_back({m.x, m.y, colour});
        }
    }
    if (draw(4) == 0) {
        area.clear();  // the stones alone
    }
    return PatternCondition(stones, area, limit, draw(4) == 0);
}

class OpeningSignatureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        records_ = RealRecords();
        ASSERT_GT(records_.size(), 40u);
    }

    std::vector<GameRecord> records_;
};

TEST_F(OpeningSignatureTest, RandomPatternsOnRealGamesAgreeWithTheReplayPerImage)
{
    std::mt19937 random(17);
    int hits = 0;
    for (int c = 0; c < 150; ++c) {
        SearchCondition condition = RandomCondition(random, records_);
        // The first pass builds the signatures, the second one decides by them.
        for (int pass = 1; pass <= 2; ++pass) {
            for (size_t r = 0; r < records_.size(); ++r) {
                bool found = condition.MatchPattern(records_[r]);
                ASSERT_EQ(ByEachImage(condition, records_[r]), found)
                    << "condition " << c << ", pass " << pass << ", record " << r << ", limit "
                    << condition.moveLimit << ": " << condition.ToString();
                hits += found && pass == 2 ? 1 : 0;
            }
            condition.PreparePatterns();
        }
    }
    EXPECT_GT(hits, 300) << "patterns cut from the games must be found";
}

// The 3-3 invasion under a 4-4 stone, in a corner, found in the real games where it occurs.
TEST_F(OpeningSignatureTest, CornerPatternsOfTheBenchmarkAgreeWithTheReplayPerImage)
{
    std::vector<Stone> invasion = {{4, 4, B}, {3, 4, B}, {6, 3, B},
                                   {3, 3, W}, {4, 3, W}, {5, 3, W}};
    std::vector<Stone> approach = {{4, 4, B}, {6, 3, W}};
    for (int limit : {40, kNoLimit}) {
        std::vector<SearchCondition> conditions = {
            PatternCondition({{4, 4, B}, {3, 3, W}}, Rectangle(1, 1, 4, 4), limit),
            PatternCondition(invasion, Rectangle(1, 1, 7, 7), limit),
            PatternCondition(approach, Rectangle(1, 1, 10, 10), limit),
            PatternCondition(approach, {}, limit),
        };
        for (size_t c = 0; c < conditions.size(); ++c) {
            for (int pass = 1; pass <= 2; ++pass) {
                for (size_t r = 0; r < records_.size(); ++r) {
                    ASSERT_EQ(ByEachImage(conditions[c], records_[r]),
                              conditions[c].MatchPattern(records_[r]))
                        << "limit " << limit << ", condition " << c << ", record " << r;
                }
            }
        }
    }
}

// Corner shapes of six to eight stones, from joseki and cut from the real games, with and without
// a move limit: on every record of the real games, the search answers as the replay does; a
// record the signature settles alone (first stones near the corners, the quarter's changes) is
// settled as the replay settles it; and almost every record that cannot match is settled so,
// without reading its moves.
TEST_F(OpeningSignatureTest, CornerShapesOfSeveralStonesAreSettledByTheSignatureAsByTheReplay)
{
    std::vector<std::vector<Stone>> shapes = {
        // Black 3-4, white's high approach, black attaches below and extends.
        {{3, 4, B}, {5, 4, W}, {4, 4, B}, {5, 5, W}, {5, 3, B}, {6, 3, W}},
        // The 3-3 invasion under a 4-4 stone.
        {{4, 4, B}, {3, 4, B}, {6, 3, B}, {3, 3, W}, {4, 3, W}, {5, 3, W}},
        // Black 3-4, white's low approach, black's one-space pincer and white's 3-3 slide.
        {{3, 4, B}, {5, 3, W}, {8, 3, B}, {3, 3, W}, {4, 3, B}, {4, 2, W}, {5, 4, B}},
        {{4, 4, B}, {3, 6, W}, {3, 3, W}, {3, 4, B}, {2, 3, W}, {4, 3, B}, {3, 2, W}, {7, 3, B}},
    };
    for (size_t r = 0; r < records_.size() && shapes.size() < 8; r += 7) {
        RulesBoard board = BoardAfter(records_[r], 60);
        std::vector<Stone> cut;
        for (const Move& m : Rectangle(1, 1, 7, 7)) {
            const int colour = board.board.ValueAt(m.x, m.y);
            if ((colour == B || colour == W) && cut.size() < 8) {
                cut.push_back({m.x, m.y, colour});
            }
        }
        if (cut.size() >= 6) {
            shapes.push_back(cut);
        }
    }
    int hits = 0;
    int cannotMatch = 0;
    int settledAlone = 0;
    ScanBoard board;
    for (int limit : {40, kNoLimit}) {
        for (size_t c = 0; c < shapes.size(); ++c) {
            SearchCondition condition = PatternCondition(shapes[c], Rectangle(1, 1, 8, 8), limit);
            PatternScanner scanner;
            scanner.Prepare(condition.patternImages, condition.areaImages, condition.boardSize, 8);
            ASSERT_TRUE(scanner.UsesSignatures());
            for (size_t r = 0; r < records_.size(); ++r) {
                SCOPED_TRACE(testing::Message()
                             << "limit " << limit << ", shape " << c << ", record " << r);
                const GameRecord& record = records_[r];
                const bool expected = ByEachImage(condition, record);
                EXPECT_EQ(expected, condition.Matches(record));
                EXPECT_EQ(expected, condition.Matches(record)) << "by the signature";
                const RulesInfo& rules = record.game.rules;
                if (!OpeningSignature::Takes(rules.setup)) {
                    continue;
                }
                OpeningSignature signature;
                signature.Build(board, rules.boardSize, rules.firstPlayer, rules.setup.black,
                                record.mainLine);
                if (signature.SetupUnlisted()) {
                    continue;
                }
                const int verdict =
                    scanner.Decide(signature, std::min(record.mainLine.Count(), limit)).result;
                if (verdict != PatternScanner::Verdict::kUndecided) {
                    EXPECT_EQ(expected, verdict == PatternScanner::Verdict::kMatches);
                }
                hits += expected ? 1 : 0;
                cannotMatch += expected ? 0 : 1;
                settledAlone += !expected && verdict == PatternScanner::Verdict::kFails ? 1 : 0;
            }
        }
    }
    EXPECT_GT(hits, 0);
    EXPECT_GE(settledAlone, cannotMatch * 97 / 100)
        << settledAlone << " of " << cannotMatch << " records that cannot match";
}

// Every record is searched once, so that its signature exists; then records change in place
// and the next search must see the new moves.
TEST_F(OpeningSignatureTest, RecordsEditedAfterASearchAreSearchedByTheirNewMoves)
{
    std::vector<GameRecord> records;
    for (const GameRecord& record : records_) {
        if (record.mainLine.Count() >= 40 && record.game.rules.setup.black.IsEmpty() &&
            record.game.rules.setup.white.IsEmpty()) {
            records.push_back(record);
        }
    }
    ASSERT_GT(records.size(), 10u);
    std::mt19937 random(1717);
    auto draw = [&random](int n) { return static_cast<int>(random() % n); };
    int changedAnswers = 0;
    for (int round = 0; round < 60; ++round) {
        SearchCondition condition = RandomCondition(random, records);
        std::vector<bool> before;
        for (const GameRecord& record : records) {
            before.push_back(condition.MatchPattern(record));
        }
        for (GameRecord& record : records) {
            int g = 1 + draw(std::clamp(record.mainLine.Count(), 1, 30));
            switch (draw(4)) {
                case 0:  // a move replaced, in place
                    record.mainLine.SetAt(g, Move::At(1 + draw(19), 1 + draw(19)));
                    break;
                case 1:  // the main line from a move on turned into a variation
                    record.MainLineToVariation(g, 0);
                    break;
                case 2:  // a move put in front of the continuation
                    record.InsertMove(g, Move::At(1 + draw(19), 1 + draw(19)));
                    break;
                default:  // another record's moves in this record's place
                    std::swap(record.mainLine,
                              records[draw(static_cast<int>(records.size()))].mainLine);
                    break;
            }
        }
        for (size_t r = 0; r < records.size(); ++r) {
            bool found = condition.MatchPattern(records[r]);
            ASSERT_EQ(ByEachImage(condition, records[r]), found)
                << "round " << round << ", record " << r;
            changedAnswers += found != before[r] ? 1 : 0;
        }
    }
    EXPECT_GT(changedAnswers, 3) << "the edits must change some answers";
}

}  // namespace

// One record edited step by step after each search: every answer follows the moves it has
// then, never the signature of the moves it had.
TEST(OpeningSignature, EachEditOfASearchedRecordChangesTheAnswer)
{
    SearchCondition condition =
        PatternCondition({{4, 4, B}, {3, 3, W}}, Rectangle(1, 1, 4, 4), kNoLimit, true);
    GameRecord record;
    record.mainLine.SetText("44jjgg33pp");
    struct Step {
        const char* edit;
        void (*apply)(GameRecord&);
        bool matches;
    };
    const Step steps[] = {
        {"as read", [](GameRecord&) {}, true},
        {"the invasion replaced in place",
         [](GameRecord& r) { r.mainLine.SetAt(4, Move::At(16, 16)); }, false},
        {"the invasion back, a stone added in the corner first",
         [](GameRecord& r) {
             r.mainLine.SetAt(4, Move::At(3, 3));
             r.mainLine.SetAt(2, Move::At(2, 4));
         },
         false},
        {"the corner stone moved out", [](GameRecord& r) { r.mainLine.SetAt(2, Move::At(10, 10)); },
         true},
        {"the moves from the invasion on made a variation",
         [](GameRecord& r) { r.MainLineToVariation(4, 0); }, false},
        {"the invasion put in front of the continuation",
         [](GameRecord& r) { r.InsertMove(1, Move::At(3, 3)); }, true},
        {"a white first player", [](GameRecord& r) { r.game.rules.firstPlayer = W; }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.edit);
        step.apply(record);
        ASSERT_EQ(step.matches, ByEachImage(condition, record)) << record.mainLine.Text();
        EXPECT_EQ(step.matches, condition.Matches(record));
        EXPECT_EQ(step.matches, condition.Matches(record)) << "searched again";
    }
}

// A record searched, then changed through each way the moves can change (every edit of the
// move list, assignments of lists and of whole records, a swap): the next search follows the
// new moves. Each edit turns the answer over, so a signature kept past it would show.
TEST(OpeningSignature, EveryWayOfChangingTheMovesIsSeenByTheNextSearch)
{
    SearchCondition condition =
        PatternCondition({{4, 4, B}, {3, 3, W}}, Rectangle(1, 1, 4, 4), kNoLimit, true);
    const char* const kMatching = kMatchingMoves;
    const char* const kOpen = "44jjgg";
    struct Case {
        const char* name;
        const char* moves;
        void (*edit)(GameRecord&);
    };
    const Case cases[] = {
        {"set text", kMatching, [](GameRecord& r) { r.mainLine.SetText("44jjgg34pp"); }},
        {"append text", kOpen, [](GameRecord& r) { r.mainLine.AppendText("33"); }},
        {"clear", kMatching, [](GameRecord& r) { r.mainLine.Clear(); }},
        {"append move", kOpen, [](GameRecord& r) { r.mainLine.AppendMove(Move::At(3, 3)); }},
        {"append pair", kOpen, [](GameRecord& r) { r.mainLine.Append(3, 3); }},
        {"append all", kOpen, [](GameRecord& r) { r.mainLine.AppendAll(MoveList("33")); }},
        {"prepend", kMatching, [](GameRecord& r) { r.mainLine.Prepend(Move::At(3, 4)); }},
        {"set at", kMatching, [](GameRecord& r) { r.mainLine.SetAt(4, Move::At(16, 16)); }},
        {"insert at", kMatching, [](GameRecord& r) { r.mainLine.InsertAt(1, Move::At(2, 2)); }},
        {"delete range", kMatching, [](GameRecord& r) { r.mainLine.DeleteRange(4, 5); }},
        {"truncate", kMatching, [](GameRecord& r) { r.mainLine.Truncate(4); }},
        {"shift", kMatching,
         [](GameRecord& r) {
             ByteBoard selection;
             selection.Set(3, 3, 1);
             ASSERT_TRUE(r.mainLine.Shift(selection, 5, 19, 2));
         }},
        {"list assigned", kOpen, [](GameRecord& r) { r.mainLine = MoveList(kMatchingMoves); }},
        {"list moved in", kMatching,
         [](GameRecord& r) {
             MoveList other("44jjgg34");
             r.mainLine = std::move(other);
         }},
        {"record assigned", kOpen,
         [](GameRecord& r) {
             GameRecord other;
             other.mainLine = MoveList(kMatchingMoves);
             r = other;
         }},
        {"record moved in", kMatching,
         [](GameRecord& r) {
             GameRecord other;
             r = std::move(other);
         }},
        {"lists swapped", kOpen,
         [](GameRecord& r) {
             GameRecord other;
             other.mainLine = MoveList(kMatchingMoves);
             std::swap(r.mainLine, other.mainLine);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record;
        record.mainLine.SetText(c.moves);
        const bool before = condition.Matches(record);
        ASSERT_EQ(ByEachImage(condition, record), before);
        c.edit(record);
        const bool after = ByEachImage(condition, record);
        ASSERT_NE(before, after) << "the edit must turn the answer: " << record.mainLine.Text();
        EXPECT_EQ(after, condition.Matches(record));
    }
}

// Records destroyed after a search and others made in the same memory (a collection emptied
// and read again): each is searched by its own moves, though the signatures are found by the
// record's address.
TEST(OpeningSignature, RecordsMadeWhereSearchedRecordsStoodAreSearchedByTheirOwnMoves)
{
    SearchCondition condition =
        PatternCondition({{4, 4, B}, {3, 3, W}}, Rectangle(1, 1, 4, 4), kNoLimit, true);
    const std::vector<std::string> first = {"44jjgg33pp", "44jjgg", "4433", "jj44gg33"};
    const std::vector<std::string> second = {"44jjgg34pp", "44jjgg33", "jj4433", "4433"};
    std::vector<GameRecord> records;
    records.reserve(first.size());
    for (const std::string& moves : first) {
        records.emplace_back().mainLine.SetText(moves);
    }
    const GameRecord* memory = records.data();
    std::vector<bool> before;
    for (const GameRecord& record : records) {
        before.push_back(condition.Matches(record));
    }
    records.clear();
    for (const std::string& moves : second) {
        records.emplace_back().mainLine.SetText(moves);
    }
    ASSERT_EQ(memory, records.data()) << "the new records must stand where the old ones stood";
    int turned = 0;
    for (size_t r = 0; r < records.size(); ++r) {
        SCOPED_TRACE(r);
        const bool expected = ByEachImage(condition, records[r]);
        EXPECT_EQ(expected, condition.Matches(records[r]));
        turned += expected != before[r] ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(records.size()), turned);
}

// Records with damaged parts: a node that is its own parent, board sizes beyond 19 or none,
// pairs that are no move, a dangling half move. The search must neither crash nor let the
// signature pass a record the replay rejects (or the other way round).
TEST(OpeningSignature, DamagedRecordsAgreeWithTheReplayPerImage)
{
    std::vector<GameRecord> records;
    for (BoardSize size : {BoardSize{25, 25}, BoardSize{19, 52}, BoardSize{0, 0}, BoardSize{-3, 7},
                           BoardSize{9, 9}, BoardSize{19, 19}}) {
        GameRecord record;
        record.game.rules.boardSize = size;
        record.mainLine.SetText("44jj33kz00dd34zz63ddcc5");
        VariationNode self;
        self.key = 1001;  // the first node hangs from itself
        self.move = Move::At(4, 4);
        record.variations.Add(self);
        records.push_back(record);
        record.game.rules.firstPlayer = W;
        records.push_back(record);
    }
    std::vector<SearchCondition> conditions = {
        PatternCondition({{4, 4, B}, {3, 3, W}}, Rectangle(1, 1, 4, 4), kNoLimit),
        PatternCondition({{4, 4, B}, {3, 3, W}}, {}, kNoLimit),
        PatternCondition({{4, 4, W}, {3, 3, B}}, {}, 3),
        PatternCondition({}, Rectangle(8, 8, 12, 12), kNoLimit),
        PatternCondition({{19, 19, B}}, {}, kNoLimit),
    };
    for (size_t c = 0; c < conditions.size(); ++c) {
        for (int pass = 1; pass <= 2; ++pass) {
            for (size_t r = 0; r < records.size(); ++r) {
                ASSERT_EQ(ByEachImage(conditions[c], records[r]),
                          conditions[c].MatchPattern(records[r]))
                    << "condition " << c << ", record " << r;
            }
        }
    }
}

// Copies of a condition share the signatures; a reset condition starts without any. Records
// with black setup stones (handicaps) get one; records with white ones are replayed.
TEST(OpeningSignature, CopiesShareTheSignaturesAndOnlyRecordsWithoutWhiteSetupGetOne)
{
    GameRecord plain;
    plain.mainLine.SetText("4433dd");
    GameRecord handicap = plain;
    handicap.game.rules.setup.black = MoveList("gg");
    GameRecord whiteSetup = plain;
    whiteSetup.game.rules.setup.white = MoveList("gg");
    SearchCondition condition = PatternCondition({{4, 4, B}}, Rectangle(1, 1, 5, 5), 40);
    EXPECT_EQ(nullptr, condition.Signatures());
    EXPECT_FALSE(condition.Matches(whiteSetup)) << "only the setup position is compared";
    EXPECT_EQ(nullptr, condition.Signatures()) << "a record with white setup stones is replayed";
    EXPECT_TRUE(condition.Matches(handicap));
    ASSERT_NE(nullptr, condition.Signatures());
    EXPECT_EQ(1, condition.Signatures()->Count());
    EXPECT_TRUE(condition.Matches(plain));
    SearchCondition copy = condition;
    EXPECT_TRUE(copy.Matches(plain));
    EXPECT_TRUE(copy.Matches(handicap));
    EXPECT_EQ(2, condition.Signatures()->Count());
    EXPECT_EQ(2, condition.Signatures()->BuildCount());
    condition.Reset();
    EXPECT_EQ(nullptr, condition.Signatures());
}

namespace {

MoveList Turned(const MoveList& moves, const Orientation& orientation)
{
    MoveList turned;
    for (int g = 1; g <= moves.Count(); ++g) {
        const Move m = moves.MoveAt(g);
        turned.AppendMove(m.IsBoardPoint() ? orientation.TransformPoint(19, m, true) : m);
    }
    return turned;
}

}  // namespace

// Handicap games of the test data (and made ones), each
// under the eight symmetries: the answer decided by the signature, which starts from the
// handicap stones, is the replay's for corner shapes around the handicap stones, for an empty
// corner (which a handicap stone spoils) and for a shape cut from the game itself.
TEST_F(OpeningSignatureTest, HandicapRecordsServedByTheirSignatureAgreeUnderAllSymmetries)
{
    std::vector<GameRecord> games;
    for (const GameRecord& record : records_) {
        const RulesInfo& rules = record.game.rules;
        if (rules.boardSize == BoardSize{19, 19} && !rules.setup.black.IsEmpty() &&
            rules.setup.white.IsEmpty()) {
            games.push_back(record);
        }
    }
    ASSERT_FALSE(games.empty()) << "the test data holds handicap games";
    // Made ones: three stones the shapes use; nine stones; and ten stones in one quarter, more
    // than its list holds, so that the record is replayed.
    for (const char* setup : {"44gggj", "444a4ga4aaaga4gagg", "1122334455667788991a"}) {
        GameRecord made;
        made.game.rules.setup.black = MoveList(setup);
        made.game.rules.firstPlayer = W;
        made.mainLine.SetText("3367jj3443jg6336");
        games.push_back(made);
    }
    int hits = 0;
    int served = 0;
    for (const GameRecord& game : games) {
        RulesBoard board = BoardAfter(game, 20);
        std::vector<Stone> cut;
        for (const Move& m : Rectangle(1, 1, 7, 7)) {
            const int colour = board.board.ValueAt(m.x, m.y);
            if (colour == B || colour == W) {
                cut.push_back({m.x, m.y, colour});
            }
        }
        for (int limit : {0, 8, 40, kNoLimit}) {
            std::vector<SearchCondition> conditions = {
                PatternCondition({{4, 4, B}, {3, 3, W}}, Rectangle(1, 1, 4, 4), limit),
                PatternCondition({{4, 4, B}, {3, 4, W}, {4, 3, B}}, Rectangle(1, 1, 7, 7), limit),
                PatternCondition({{4, 4, B}, {6, 3, W}}, Rectangle(1, 1, 10, 10), limit),
                PatternCondition({{4, 4, B}}, {}, limit),
                PatternCondition({}, Rectangle(1, 1, 5, 5), limit),
                PatternCondition(cut, Rectangle(1, 1, 7, 7), limit),
            };
            for (int symmetry = 1; symmetry <= 8; ++symmetry) {
                Orientation orientation;
                orientation.symmetry = symmetry;
                GameRecord record = game;
                record.game.rules.setup.black = Turned(game.game.rules.setup.black, orientation);
                record.mainLine = Turned(game.mainLine, orientation);
                for (size_t c = 0; c < conditions.size(); ++c) {
                    const bool expected = ByEachImage(conditions[c], record);
                    const int64_t builds =
                        conditions[c].Signatures() ? conditions[c].Signatures()->BuildCount() : 0;
                    EXPECT_EQ(expected, conditions[c].Matches(record))
                        << "limit " << limit << ", symmetry " << symmetry << ", shape " << c;
                    EXPECT_EQ(expected, conditions[c].Matches(record)) << "by the signature";
                    ASSERT_NE(nullptr, conditions[c].Signatures());
                    served += conditions[c].Signatures()->BuildCount() > builds ? 1 : 0;
                    hits += expected ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(hits, 16 * static_cast<int>(games.size()));
    EXPECT_EQ(static_cast<int>(games.size()) * 4 * 8 * 6, served)
        << "every record is decided by a signature of its own";
}

// The corner's list of changes ends after seven, well before the moves that decide; what
// follows is read from the moves: the first stone on a point empty then, captures that empty
// a wanted point again, the colours of a white first player.
TEST(OpeningSignature, MovesAfterTheCornersListDecideAsTheReplayDoes)
{
    // Seven changes of the lower left quarter outside the 4 x 4 corner, the first the 4-4.
    const std::string opening = "44778899799786";
    SearchCondition corner =
        PatternCondition({{4, 4, B}, {3, 3, W}}, Rectangle(1, 1, 4, 4), kNoLimit, true);
    SearchCondition cornerWhiteFirst =
        PatternCondition({{4, 4, W}, {3, 3, B}}, Rectangle(1, 1, 4, 4), kNoLimit, true);
    SearchCondition twoStones = PatternCondition({{2, 1, B}, {5, 5, W}}, {}, kNoLimit, true);
    SearchCondition whiteStones = PatternCondition({{2, 1, W}, {4, 4, W}}, {}, kNoLimit);
    struct Case {
        const char* what;
        SearchCondition* condition;
        int firstPlayer;
        std::string moves;
        bool matches;
    };
    const Case cases[] = {
        {"the invasion after the list", &corner, B, opening + "33", true},
        {"a stone in the corner first", &corner, B, opening + "34jj33", false},
        {"the invasion by the wrong colour", &corner, B, opening + "jj33", false},
        {"the invasion beyond the limit of the moves", &corner, B, opening + "jj", false},
        {"a white first player", &cornerWhiteFirst, W, opening + "33", true},
        {"black's colours with a white first player", &corner, W, opening + "33", false},
        // Black 2-1 is taken after the list, then white 5-5 arrives: the replay must still
        // wait for black to play 2-1 again.
        {"a wanted stone taken and played again", &twoStones, B,
         "21778899799786"
         "11jj31jh22ja5521",
         true},
        {"a wanted stone taken and not played again", &twoStones, B,
         "21778899799786"
         "11jj31jh22ja55",
         false},
        // The upper right list ends at move 8, the lower left one at 17. Black's move 9 on
        // white's 2-1 changes nothing and white 2-1 is taken at 15: the moves before 17 belong
        // to the lower left list, so move 9 must not count as the first stone on an empty 2-1.
        {"a move the list covers read again after an earlier list", &whiteStones, B,
         "cc21ddeeceecdbbd21f211f331f4227788"
         "21jj44",
         true},
        {"the same without white's 2-1 played again", &whiteStones, B,
         "cc21ddeeceecdbbd21f211f331f4227788"
         "44",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord record;
        record.game.rules.firstPlayer = c.firstPlayer;
        record.mainLine.SetText(c.moves);
        ASSERT_EQ(c.matches, ByEachImage(*c.condition, record)) << c.moves;
        EXPECT_EQ(c.matches, c.condition->Matches(record)) << "building the signature";
        EXPECT_EQ(c.matches, c.condition->Matches(record)) << "deciding by the signature";
    }
}
