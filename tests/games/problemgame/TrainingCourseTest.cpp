#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "formats/collection/CollectionDocument.h"
#include "games/problemgame/TrainingCourse.h"
#include "model/record/GameRecord.h"
#include "model/search/Collection.h"

namespace {

struct Stone {
    int x;
    int y;
};

// A problem from a diagram (X black, O white, rows from the top of the board) and its
// solution line, the first move by `first`.
GameRecord Problem(const std::vector<std::string>& rows, int first, const std::vector<Stone>& line)
{
    GameRecord record;
    record.header.dataKind = 6;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t i = 0; i < rows[y].size(); i += 2) {
            const int x = static_cast<int>(i / 2) + 1;
            if (rows[y][i] == 'X') {
                record.game.rules.setup.Add(1, x, static_cast<int>(y) + 1);
            } else if (rows[y][i] == 'O') {
                record.game.rules.setup.Add(2, x, static_cast<int>(y) + 1);
            }
        }
    }
    record.game.rules.firstPlayer = first;
    for (const Stone& s : line) {
        record.mainLine.Append(s.x, s.y);
    }
    return record;
}

const std::vector<std::string> kLadderStart = {
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . X . . . . .", ". . . . X O X . . .", ". . . . . . . . . .",
};
// Each black move puts the white chain in atari; white runs along the ladder to the edge.
const std::vector<Stone> kLadderLine = {{6, 7}, {6, 5}, {6, 4}, {7, 5}, {8, 5}, {7, 4},
                                        {7, 3}, {8, 4}, {9, 4}, {8, 3}, {8, 2}, {9, 3}};

std::string Readable(int course)
{
    return TrainingCourse::FileName(course);
}

}  // namespace

TEST(TrainingCourse, ALadderFromTheFirstMoveIsALadderProblem)
{
    const GameRecord ladder = Problem(kLadderStart, 1, kLadderLine);
    TrainingCourse::Line line;
    ASSERT_TRUE(TrainingCourse::ReadLine(ladder, line));
    const TrainingCourse::LadderRun run = TrainingCourse::LongestLadder(line);
    EXPECT_EQ(run.first, 0);
    EXPECT_EQ(run.attacks, 6);
    EXPECT_EQ(run.end, 11);
    EXPECT_EQ(TrainingCourse::Classify(ladder), TrainingCourse::kLadder);

    GameRecord posed;
    ASSERT_TRUE(TrainingCourse::MakeLadderProblem(ladder, posed));
    EXPECT_EQ(posed.game.rules.setup, ladder.game.rules.setup);
    EXPECT_EQ(posed.mainLine, ladder.mainLine.Left(11));
    EXPECT_EQ(posed.problem->statement, 10);
}

TEST(TrainingCourse, ALadderLaterInTheLineIsPosedWhereItBegins)
{
    std::vector<Stone> moves = {{15, 15}, {16, 16}};
    moves.insert(moves.end(), kLadderLine.begin(), kLadderLine.end());
    const GameRecord source = Problem(kLadderStart, 1, moves);
    GameRecord posed;
    ASSERT_TRUE(TrainingCourse::MakeLadderProblem(source, posed));
    EXPECT_EQ(posed.game.rules.firstPlayer, 1);
    EXPECT_EQ(posed.game.rules.setup.black.Count(), source.game.rules.setup.black.Count() + 1);
    EXPECT_EQ(posed.game.rules.setup.white.Count(), source.game.rules.setup.white.Count() + 1);
    EXPECT_EQ(posed.mainLine.MoveAt(1), Move::At(6, 7));
    EXPECT_EQ(posed.mainLine.Count(), 11);
}

TEST(TrainingCourse, AChainThatGetsOutIsNoLadder)
{
    // Without the black stone above, white's first step out already has three liberties.
    std::vector<std::string> rows = kLadderStart;
    rows[4] = ". . . . . . . . . .";
    const GameRecord escape = Problem(rows, 1, kLadderLine);
    TrainingCourse::Line line;
    ASSERT_TRUE(TrainingCourse::ReadLine(escape, line));
    EXPECT_LT(TrainingCourse::LongestLadder(line).attacks, TrainingCourse::kMinimumLadderRun);
    EXPECT_NE(TrainingCourse::Classify(escape), TrainingCourse::kLadder);
    // A line that plays on a stone cannot be read at all.
    const GameRecord broken = Problem(kLadderStart, 1, {{6, 6}});
    EXPECT_FALSE(TrainingCourse::ReadLine(broken, line));
    EXPECT_EQ(TrainingCourse::Classify(broken), TrainingCourse::kNone);
}

// The shipped course files hold only problems of their own kind: each one read back is
// classified as its course, and each ladder problem is a ladder from its first move to its
// last.
TEST(TrainingCourse, EveryShippedCourseProblemIsOfItsKind)
{
    for (int course :
         {TrainingCourse::kLadder, TrainingCourse::kLifeAndDeath, TrainingCourse::kCapturingRace}) {
        SCOPED_TRACE(Readable(course));
        CollectionDocument document;
        document.path = gametest::ResourcePath("def/" + TrainingCourse::ShippedFileName(course));
        ASSERT_TRUE(document.Open());
        ASSERT_GT(document.records.GetCount(), 0);
        for (const GameRecord& record : document.records.records) {
            SCOPED_TRACE(testsupport::Readable(record.game.title));
            EXPECT_EQ(TrainingCourse::Classify(record), course);
            EXPECT_EQ(record.problem->note, TrainingCourse::Label(course));
            if (course == TrainingCourse::kLadder) {
                TrainingCourse::Line line;
                ASSERT_TRUE(TrainingCourse::ReadLine(record, line));
                const TrainingCourse::LadderRun run = TrainingCourse::LongestLadder(line);
                EXPECT_EQ(run.first, 0);
                EXPECT_EQ(run.end, record.mainLine.Count());
            }
        }
    }
}

// The courses are what sorting the default collection's classical problems gives.
TEST(TrainingCourse, SortingTheDefaultCollectionGivesTheShippedCourses)
{
    CollectionDocument all;
    all.path = gametest::ResourcePath("def/_default.ki5");
    ASSERT_TRUE(all.Open());
    for (int course :
         {TrainingCourse::kLadder, TrainingCourse::kLifeAndDeath, TrainingCourse::kCapturingRace}) {
        SCOPED_TRACE(Readable(course));
        Collection built;
        const int added = TrainingCourse::Build(all.records, course, built);
        CollectionDocument shipped;
        shipped.path = gametest::ResourcePath("def/" + TrainingCourse::ShippedFileName(course));
        ASSERT_TRUE(shipped.Open());
        ASSERT_EQ(added, shipped.records.GetCount());
        for (int i = 1; i <= added; ++i) {
            EXPECT_EQ(built[i].game.title, shipped.records[i].game.title);
            EXPECT_EQ(built[i].mainLine, shipped.records[i].mainLine);
            EXPECT_EQ(built[i].game.rules.setup, shipped.records[i].game.rules.setup);
        }
    }
}
