#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/lifedeath/LifeDeathJudge.h"
#include "formats/exchange/RecordConverter.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/info/DataKind.h"
#include "model/record/GameRecord.h"
#include "model/rules/PointTable.h"
#include "support/TestSupport.h"

namespace {

// A diagram of the board's upper left part, one string per row from row 1: "X" black, "O"
// white, "*" a candidate, "+" a mark, anything else empty.
PointTable Diagram(const std::vector<std::string>& rows)
{
    PointTable points;
    for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
        const std::string& row = rows[y - 1];
        for (int x = 1; x <= static_cast<int>(row.size()); ++x) {
            PointCell& cell = points.CellOf(Move::kPoint, x, y);
            switch (row[x - 1]) {
                case 'X':
                    cell.info.stone = 1;
                    break;
                case 'O':
                    cell.info.stone = 2;
                    break;
                case '*':
                    cell.annotation.type = 1;
                    break;
                case '+':
                    cell.mark.text = "A";
                    break;
                default:
                    break;
            }
        }
    }
    return points;
}

// The place, line and length part of a classification as a short text: "C" corner, "S" side,
// "M" centre, then each line set with its length ("2:6").
std::string PlaceText(const Classification& c)
{
    std::string text;
    text += c.corner ? "C" : "";
    text += c.side ? "S" : "";
    text += c.centre ? "M" : "";
    const bool lines[] = {c.line2, c.line3, c.line4, c.line5};
    const int lengths[] = {c.length2, c.length3, c.length4, c.length5};
    for (int i = 0; i < 4; ++i) {
        if (lines[i] || lengths[i] != 0) {
            text += " " + std::to_string(i + 2) + ":" + std::to_string(lengths[i]);
        }
    }
    return text;
}

struct PlaceCase {
    const char* name;
    std::vector<std::string> rows;
    const char* expected;
};

TEST(LifeDeathJudge, PlaceLineAndLengthFollowTheRules)
{
    const std::vector<PlaceCase> cases = {
        // Nothing on the board: the whole board is the rectangle, a side by its width; every
        // white count is 0, so line 5 wins the tie and no line is set.
        {"empty board", {}, "S"},
        {"corner, six white stones on line 2",
         {"...*....", "OOOOOO..", "XXXXXXX.", "........"},
         "C 2:6"},
        {"side by the run of line 3",
         {"", ".......O.", ".....OOOOO", "....XXXXXXX", "....*"},
         "S 3:5"},
        // The same shape without a white stone on line 2 is taken for the centre.
        {"no white stone on line 2: centre", {"", "", ".....OOOOO", "....XXXXXXX", "....*"}, "M"},
        {"centre, far from the edges",
         {"", "", "", "", "", "", "......XXXXX", ".......OOO*", "......XXXXX"},
         "M"},
        // Small and near the corner overrides the centre: the last white stone of line 4.
        {"small near the corner: corner after all", {"", "", "..XXXX", "...OO", "...*"}, "C 4:5"},
        {"a tie goes to the higher line", {"", ".OO.X", ".OO.X", "XXXX*"}, "C 3:3"},
        // Line 2 holds the most, but two white stones side by side on line 3 lift it.
        {"run of two on line 3 lifts line 2", {"", "OOOO.X", ".OO..X", "XXXXX*"}, "C 3:3"},
        {"run of two on line 4 lifts line 2",
         {"", "OOOO..X", "...O..X", ".OO...X", "XXXXXX*"},
         "C 4:3"},
        // Three or more white stones on lines 2 and 3 in the corner: no line.
        {"a big corner group sets no line", {"", "OOO..X", "OOO..X", "XXXXX*"}, "C"},
        // The rectangle reaches column 10 exactly: no place rule applies (noted).
        {"ten columns wide: unplaced", {"", "OOOO.....*", "XXXXX"}, ""},
        {"a mark counts for the rectangle like a stone", {"", ".OO", "XXX..........+"}, "S 2:2"},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Classification classification;
        LifeDeathJudge::JudgePlace(Diagram(c.rows), classification);
        EXPECT_EQ(c.expected, PlaceText(classification));
    }
}

TEST(LifeDeathJudge, BoxesTheRulesDoNotNameKeepTheirStates)
{
    Classification c;
    c.side = true;  // both places allowed by "複数選択許可"
    c.line5 = true;
    c.length5 = 7;
    c.basic = true;
    c.textS = "keep";
    c.blackResult = 6290;
    // A corner problem 8 columns wide: the corner is checked, the side stays, and the side's
    // rule writes the run (3) over the corner's last column (4).
    LifeDeathJudge::JudgePlace(Diagram({"", ".OOO...X", "XXXXXXX*"}), c);
    EXPECT_TRUE(c.corner);
    EXPECT_TRUE(c.side);
    EXPECT_FALSE(c.centre);
    EXPECT_TRUE(c.line2);
    EXPECT_EQ(3, c.length2);
    EXPECT_TRUE(c.line5);
    EXPECT_EQ(7, c.length5);
    EXPECT_TRUE(c.basic);
    EXPECT_EQ("keep", c.textS);
    EXPECT_EQ(6290, c.blackResult);
}

TEST(LifeDeathJudge, TheCountsReadTheirColumnsOnly)
{
    // Column 1 counts on lines 2 and 3 but not on 4 and 5; the last column is searched in 2..18
    // and the runs in 2..17.
    PointTable points = Diagram({"", "O", "O", "O", "O"});
    for (int y = 2; y <= 4; ++y) {
        points.CellOf(Move::kPoint, 19, y).info.stone = 2;
        points.CellOf(Move::kPoint, 18, y).info.stone = 2;
    }
    const LifeDeathJudge::LineCounts counts = LifeDeathJudge::CountLines(points);
    EXPECT_EQ(3, counts.white[2]);
    EXPECT_EQ(3, counts.white[3]);
    EXPECT_EQ(2, counts.white[4]);
    EXPECT_EQ(0, counts.white[5]);
    EXPECT_EQ(18, counts.last[2]);
    EXPECT_EQ(0, counts.run[2]);
    // The pass box is no point: a white stone on the pass cell changes nothing.
    points.CellOf(Move::kPass, 0, 0).info.stone = 2;
    EXPECT_EQ(3, LifeDeathJudge::CountLines(points).white[2]);
}

// ---- results ----------------------------------------------------------------------------

constexpr int kWhiteLives = 6210;
constexpr int kWhiteDies = 6290;

VariationNode Node(int key, const Move& move, int positionEvaluation)
{
    VariationNode node;
    node.key = key;
    node.move = move;
    node.positionEvaluation = positionEvaluation;
    return node;
}

VariationNode Annotation(int key, int positionEvaluation)
{
    VariationNode node;
    node.key = key;
    node.positionEvaluation = positionEvaluation;
    return node;
}

// A white group on the upper edge with the eye space (3..5, 1), black first. The main line
// is black's pass and white's vital point, as a black-and-white exchange leaves a problem;
// the black tries hang from the start, the wrong one first.
GameRecord StraightThree()
{
    GameRecord record;
    record.header.dataKind = 62;
    record.game.rules.firstPlayer = 1;
    record.game.rules.setup.white = MoveList("21612232425262");
    record.game.rules.setup.black = MoveList("1112132333435363737271");
    record.mainLine = MoveList("0041");
    record.annotations.Add(Annotation(2, kWhiteLives));
    // Black's wrong try at 3-1, white answers at the vital point: white lives.
    record.variations.Add(Node(0, Move::At(3, 1), 0));
    record.variations.Add(Node(1001, Move::At(4, 1), kWhiteLives));
    // Black at the vital point: white dies.
    record.variations.Add(Node(0, Move::At(4, 1), kWhiteDies));
    // After black's pass, white's wrong try at 3-1 and black's vital point: white dies.
    record.variations.Add(Node(1, Move::At(3, 1), 0));
    record.variations.Add(Node(1004, Move::At(4, 1), kWhiteDies));
    return record;
}

TEST(LifeDeathJudge, ResultsComeFromTheBoardMoveAndThePassBranches)
{
    Classification c;
    LifeDeathJudge::JudgeResults(StraightThree(), c);
    EXPECT_EQ(kWhiteDies, c.blackResult);
    EXPECT_EQ(kWhiteLives, c.whiteResult);
}

TEST(LifeDeathJudge, StraightFourLivesWhoeverPlaysFirst)
{
    GameRecord record;
    record.header.dataKind = 62;
    record.game.rules.firstPlayer = 1;
    // Black first: either inside point, white takes the other.
    record.variations.Add(Node(0, Move::At(4, 1), 0));
    record.variations.Add(Node(1001, Move::At(5, 1), kWhiteLives));
    record.variations.Add(Node(0, Move::At(5, 1), 0));
    record.variations.Add(Node(1003, Move::At(4, 1), kWhiteLives));
    // White first, through a pass that is a node of its own.
    record.variations.Add(Node(0, Move{Move::kPass, 0, 0}, 0));
    record.variations.Add(Node(1005, Move::At(4, 1), kWhiteLives));
    Classification c;
    LifeDeathJudge::JudgeResults(record, c);
    EXPECT_EQ(kWhiteLives, c.blackResult);
    EXPECT_EQ(kWhiteLives, c.whiteResult);
}

TEST(LifeDeathJudge, MissingBranchesAndUnevaluatedProblemsGiveNone)
{
    // Only the black branch: no white-first result.
    GameRecord blackOnly = StraightThree();
    blackOnly.mainLine = MoveList();
    blackOnly.annotations = NodeList();
    blackOnly.variations = NodeList();
    blackOnly.variations.Add(Node(0, Move::At(4, 1), kWhiteDies));
    Classification c;
    c.whiteResult = kWhiteLives;
    LifeDeathJudge::JudgeResults(blackOnly, c);
    EXPECT_EQ(kWhiteDies, c.blackResult);
    EXPECT_EQ(0, c.whiteResult);

    // A problem whose final positions carry no evaluation: なし for both.
    GameRecord unevaluated;
    unevaluated.header.dataKind = DataKind::kLifeAndDeath;
    unevaluated.mainLine = MoveList("4131");
    unevaluated.variations.Add(Node(0, Move{Move::kPass, 0, 0}, 0));
    c = Classification();
    LifeDeathJudge::JudgeResults(unevaluated, c);
    EXPECT_EQ(0, c.blackResult);
    EXPECT_EQ(0, c.whiteResult);

    // An empty record has no moves at all.
    c.blackResult = kWhiteDies;
    LifeDeathJudge::JudgeResults(GameRecord(), c);
    EXPECT_EQ(0, c.blackResult);
}

// ---- real problems -----------------------------------------------------------------------

// The problem as the classification dialog shows it at its start: the setup stones and the
// first move of the solution as a candidate.
PointTable ProblemStart(const GameRecord& record)
{
    PointTable points;
    points.ApplySetupStones(record.game.rules.setup);
    points.CellAt(record.mainLine.MoveAt(1)).annotation.type = 1;
    return points;
}

bool ReadProblem(const std::string& relative, GameRecord& record)
{
    const std::string path = testsupport::RealDataPath(relative);
    if (path.empty()) {
        return false;
    }
    SgfReader reader(path, record);
    return reader.Read();
}

void Turn(GameRecord& record, int symmetry)
{
    RecordConverter converter(record);
    converter.symmetry = symmetry;
    converter.Convert();
}

TEST(LifeDeathJudge, ClassicalProblems)
{
    struct ProblemCase {
        const char* file;
        int symmetry;
        const char* expected;
    };
    const ProblemCase cases[] = {
        {"problems/xuanxuan-qijing/prob0001.sgf", 1, "M"},
        {"problems/xuanxuan-qijing/prob0002.sgf", 8, "C 2:4"},
        {"problems/xuanxuan-qijing/prob0008.sgf", 8, "C 3:5"},
        {"problems/xuanxuan-qijing/prob0022.sgf", 8, "S 2:2"},
        {"problems/xuanxuan-qijing/prob0013.sgf", 8, ""},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.file);
        GameRecord record;
        ASSERT_TRUE(ReadProblem(c.file, record));
        Turn(record, c.symmetry);
        Classification classification;
        LifeDeathJudge::JudgePlace(ProblemStart(record), classification);
        EXPECT_EQ(c.expected, PlaceText(classification));
    }
}

TEST(LifeDeathJudge, EveryClassicalProblemUnderEverySymmetry)
{
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    const std::vector<std::string> files = testsupport::RealDataFiles("problems");
    ASSERT_GE(files.size(), 497u);
    int unplaced = 0;
    for (const std::string& file : files) {
        GameRecord stored;
        ASSERT_TRUE(ReadProblem(file, stored)) << file;
        for (int symmetry = 1; symmetry <= 8; ++symmetry) {
            GameRecord record = stored;
            Turn(record, symmetry);
            Classification c;
            LifeDeathJudge::Judge(ProblemStart(record), record, c);
            // Never more than one line; a length only where its line is set.
            const int lines = c.line2 + c.line3 + c.line4 + c.line5;
            EXPECT_LE(lines, 1) << file << " " << symmetry;
            EXPECT_TRUE(c.line2 || c.length2 == 0) << file;
            EXPECT_TRUE(c.line3 || c.length3 == 0) << file;
            EXPECT_TRUE(c.line4 || c.length4 == 0) << file;
            EXPECT_EQ(0, c.blackResult) << file;  // the files carry no evaluation
            if (symmetry == 1 && !c.HasPlace()) {
                ++unplaced;
            }
        }
    }
    // As stored, the problems whose stones lie along the left edge below row 3, or whose
    // rectangle ends on column 10 exactly, get no place from the rules (noted).
    EXPECT_EQ(75, unplaced);
}

}  // namespace
