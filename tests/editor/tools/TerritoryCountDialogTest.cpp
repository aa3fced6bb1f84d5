/*
 * Runs the dialog that counts the territory of a position, and checks its result table, the
 * marking of dead stones, the adding of stones and the recount. The fixture ties a record, an
 * editor model and a scene together, and the scene points at the model's position. The dialog is
 * given the scene and the game info, and a script works on the dialog's own board while it is
 * open. Expected figures come from a TerritoryBoard loaded with the same position or from table
 * cells read earlier. Tests on the real game are skipped when it cannot be loaded.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "editor/tools/TerritoryCountDialog.h"
#include "model/rules/StoneColor.h"
#include "model/view/RecordEditModel.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/render/BoardScene.h"

namespace {

constexpr const char* kGame = "scoring/9x9-game-to-count.sgf";

// A position from a diagram: rows from the top, "X" black, "O" white, "." empty.
void LoadDiagram(Position& position, const std::vector<std::string>& rows)
{
    position.Reset();
    // The first row sets the width, so there has to be at least one row and the others must be as
    // long as the first.
    position.size.x = static_cast<int>(rows.front().size());
    position.size.y = static_cast<int>(rows.size());
    for (int y = 1; y <= position.size.y; ++y) {
        for (int x = 1; x <= position.size.x; ++x) {
            // Strings count from 0 and board points from 1: rows[3][2] is the point 3,4.
            const char c = rows[y - 1][x - 1];
            position.points.CellOf(Move::kPoint, x, y).info.stone = c == 'X'   ? StoneColor::kBlack
                                                                    : c == 'O' ? StoneColor::kWhite
                                                                               : 0;
        }
    }
}

// The dead flags of the dialog's board as a diagram: "d" dead, "." not.
std::vector<std::string> DeadDiagram(const Position& position)
{
    std::vector<std::string> rows;
    for (int y = 1; y <= position.size.y; ++y) {
        std::string row;
        for (int x = 1; x <= position.size.x; ++x) {
            row += position.points.CellOf(Move::kPoint, x, y).flags.dead != 0 ? 'd' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Tests either load the real game or write a diagram straight into model.position; the record then
// keeps its default values.
class TerritoryFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        environment = editortest::TestEnvironment();
        // A pointer, not a copy: whatever a test puts into the model's position later is what the
        // dialog finds through the scene.
        scene.position = &model.position;
    }

    void TearDown() override { TestHooks::Reset(); }

    // The editor's model at the end of the real game; false when the game is missing.
    bool LoadGame()
    {
        if (!editortest::ReadSgf(kGame, record)) {
            return false;
        }
        model.BindRecord(&record);
        model.ResetFromRecord();
        // The reset rebuilds the model from the record, and this step then plays the game through,
        // so that the position has the last stones and the prisoners.
        model.ToEnd();
        return true;
    }

    // Runs the dialog with the script and closes it with OK.
    void Run(const std::function<void(TerritoryCountDialog&)>& script)
    {
        TerritoryCountDialog dialog;
        dialog.environment = &environment;
        // Changes made to record.game before Run reach the dialog by this pointer; the komi test
        // relies on it.
        dialog.gameInfo = &record.game;
        dialog.sourceScene = &scene;
        TestHooks::OnDialogOpen(TerritoryCountDialog::kResourceId, [&](Dialog& d) {
            script(dialog);
            // Clicked here and not in the scripts, so the dialog also ends when an ASSERT has left
            // a script early.
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    }

    // Column 0 holds the labels, column 1 Black's figures and column 2 White's.
    static std::string Cell(TerritoryCountDialog& d, int row, int column)
    {
        return d.resultGrid.GetCellText(row, column);
    }

    AppEnvironment environment;
    GameRecord record;
    RecordEditModel model;
    // Points into the model, so it is declared after it and destroyed first.
    BoardScene scene;
};

// Writes a figure the way the table does, where a zero is a blank cell.
std::string Count(int value)
{
    return value == 0 ? std::string() : std::to_string(value);
}

}  // namespace

// The sign does not show in the text: 0.5 and -0.5 both read 半目勝, and the table tells the winner
// by the column. A margin that is neither whole nor half, such as 0.25, gives an empty text.
TEST(TerritoryResultText, GivesTheMarginInWholeAndHalfPoints)
{
    const struct {
        double margin;
        const char* text;
    } cases[] = {
        {0.0, "ジゴ"},  {0.5, "半目勝"}, {-0.5, "半目勝"}, {3.5, "3目半勝"},   {-7.0, "7目勝"},
        {1.0, "1目勝"}, {0.25, ""},      {-0.75, ""},      {10.5, "10目半勝"}, {-12.5, "12目半勝"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.margin);
        EXPECT_SJIS_EQ(c.text, TerritoryCountDialog::ResultText(c.margin));
    }
}

TEST_F(TerritoryFixture, TheTableShowsTheModelsCountOfARealGame)
{
    if (!LoadGame()) {
        GTEST_SKIP() << editortest::MissingGame(kGame);
    }
    // A copy from before the dialog opens, compared at the end to show that the dialog works on a
    // board of its own.
    const PointTable before = model.position.points;
    // Counts the same position apart from the dialog. The position has to be loaded and counted
    // before the figures below are read.
    TerritoryBoard expected;
    expected.Init();
    expected.LoadPosition(model.position);
    expected.Count();
    const ColourCounts living = expected.CountByColour();
    // Dead stones count for the other side: Black's total takes the marked stones of colour 2
    // along with Black's territory and prisoners, and White's total mirrors it.
    const int blackTotal =
        expected.CountRegion(1) + expected.CountMarked(2) + model.position.captures.byBlack;
    const int whiteTotal =
        expected.CountRegion(2) + expected.CountMarked(1) + model.position.captures.byWhite;

    Run([&](TerritoryCountDialog& d) {
        // Rows 2 and 7 hold the same two figures the other way round: dead stones under their own
        // colour first, then under the side that gains them.
        const struct {
            int row;
            std::string black;
            std::string white;
        } rows[] = {
            {1, Count(expected.CountValue(1)), Count(expected.CountValue(2))},
            {2, Count(expected.CountMarked(1)), Count(expected.CountMarked(2))},
            {3, Count(living.black), Count(living.white)},
            {4, Count(expected.CountNeutralPoints()), ""},
            {6, Count(model.position.captures.byBlack), Count(model.position.captures.byWhite)},
            {7, Count(expected.CountMarked(2)), Count(expected.CountMarked(1))},
            {9, Count(expected.CountRegion(1)), Count(expected.CountRegion(2))},
            {10, Count(blackTotal), Count(whiteTotal)},
            {11, "7.5", ""},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            EXPECT_EQ(Cell(d, r.row, 1), r.black);
            EXPECT_EQ(Cell(d, r.row, 2), r.white);
        }
        EXPECT_SJIS_EQ("盤上石数", Cell(d, 1, 0));
        EXPECT_SJIS_EQ("結果", Cell(d, 12, 0));
        const double margin = blackTotal - whiteTotal - 7.5;
        // A margin of zero or more belongs in Black's column, a negative one in White's.
        EXPECT_SJIS_EQ(TerritoryCountDialog::ResultText(margin), Cell(d, 12, margin >= 0 ? 1 : 2));
        // The engine's dead stones are the board's dead flags.
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                EXPECT_EQ(d.boardView.scene.position->points.CellOf(1, x, y).flags.dead,
                          expected.Cell(x, y).deadMark);
            }
        }
        TestHooks::RenderToPng(d, testsupport::PicturePath("territory-mode1.png"));
        // Switching the mode is checked by the dialog's state; the pictures are written for
        // viewing and compared with nothing here.
        TestHooks::ClickItem(d, TerritoryCountDialog::kMarkDeadId);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.mode, TerritoryCountDialog::kMarkDead);
        TestHooks::RenderToPng(d, testsupport::PicturePath("territory-mode3.png"));
    });
    EXPECT_TRUE(model.position.points == before) << "the editor's position changed";
}

// Sets the komi from the balance of the game itself, so the results do not depend on its score.
// The first run reads Black's total less White's, without komi. With komi = even + offset the
// margin is -offset: -3.5 gives Black 3目半勝 in column 1, and 7.0 gives White 7目勝 in column 2. A
// draw stands in column 1.
TEST_F(TerritoryFixture, TheResultGoesToTheWinnersColumn)
{
    if (!LoadGame()) {
        GTEST_SKIP() << editortest::MissingGame(kGame);
    }
    double even = 0.0;
    Run([&](TerritoryCountDialog& d) { even = d.Tally().total.black - d.Tally().total.white; });
    const struct {
        double komiOffset;
        int column;
        const char* text;
    } cases[] = {
        {0.0, 1, "ジゴ"},     {-0.5, 1, "半目勝"}, {0.5, 2, "半目勝"},
        {-3.5, 1, "3目半勝"}, {7.0, 2, "7目勝"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.komiOffset);
        record.game.rules.komi = even + c.komiOffset;
        Run([&](TerritoryCountDialog& d) {
            EXPECT_SJIS_EQ(c.text, Cell(d, 12, c.column));
            // 3 - column is the other side's column, 2 for 1 and 1 for 2, and it has to be blank.
            EXPECT_EQ(Cell(d, 12, 3 - c.column), "");
        });
    }
}

TEST_F(TerritoryFixture, ADeadStoneMarksItsAreaAndFreesTheGroupsAroundIt)
{
    // The black wall encloses white stones at 3,3, 4,3 and 3,4 and the empty point 4,4. Outside it
    // stand two single white stones, at 8,4 and 3,7.
    LoadDiagram(model.position, {
                                    ".........",
                                    ".XXXX....",
                                    ".XOOX....",
                                    ".XO.X..O.",
                                    ".XXXX....",
                                    ".........",
                                    "..O......",
                                    ".........",
                                    ".........",
                                });
    Run([&](TerritoryCountDialog& d) {
        // A reference to the dialog's own board, so the flags set here are the ones that the
        // clicks work on.
        Position& board = *d.boardView.scene.position;
        // Whatever the engine said: the black wall is marked dead to start with.
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                PointCell& cell = board.points.CellOf(1, x, y);
                cell.flags.dead = cell.info.stone == StoneColor::kBlack ? 1 : 0;
            }
        }
        TestHooks::ClickItem(d, TerritoryCountDialog::kMarkDeadId);
        TestHooks::PumpEvents();
        // One click marks the three enclosed white stones together and clears the flags of the
        // twelve wall stones, as the stones around a dead group count as living.
        editortest::ClickPoint(d.boardView, 3, 4);
        const std::vector<std::string> dead = {
            ".........", ".........", "..dd.....", "..d......", ".........",
            ".........", ".........", ".........", ".........",
        };
        EXPECT_EQ(DeadDiagram(board), dead);
        // A dead stone also gets a cross as its mark, so the board shows what the flag says.
        EXPECT_SJIS_EQ("×", board.points.CellOf(1, 3, 3).mark.text);
        EXPECT_EQ(board.points.CellOf(1, 3, 3).mark.colour, 0x0000FF);
        // Alive again: the black wall stays free.
        editortest::ClickPoint(d.boardView, 4, 3);
        EXPECT_EQ(DeadDiagram(board), std::vector<std::string>(9, "........."));
        // Clicks on empty points do nothing.
        editortest::ClickPoint(d.boardView, 4, 4);
        EXPECT_EQ(DeadDiagram(board), std::vector<std::string>(9, "........."));
        // Marking the lone white stone dead reaches the white stone at (8, 4) across the
        // empty points, but not the stones inside the black wall.
        editortest::ClickPoint(d.boardView, 3, 7);
        EXPECT_NE(board.points.CellOf(1, 3, 7).flags.dead, 0);
        EXPECT_NE(board.points.CellOf(1, 8, 4).flags.dead, 0);
        EXPECT_EQ(board.points.CellOf(1, 3, 3).flags.dead, 0);
    });
}

TEST_F(TerritoryFixture, StonesAddedCountOnlyAfterTheRecount)
{
    if (!LoadGame()) {
        GTEST_SKIP() << editortest::MissingGame(kGame);
    }
    const CaptureCount captures = model.position.captures;
    Run([&](TerritoryCountDialog& d) {
        const std::string blackStones = Cell(d, 1, 1);
        const std::string whiteStones = Cell(d, 1, 2);
        Position& board = *d.boardView.scene.position;
        // An x of 0 means that no point has been found yet, which works because board points count
        // from 1. Both loops test it and so stop at the first empty point.
        Point empty;
        for (int x = 1; x <= 9 && empty.x == 0; ++x) {
            for (int y = 1; y <= 9 && empty.x == 0; ++y) {
                if (!board.points.CellOf(1, x, y).HasStone(false)) {
                    empty = Point{x, y};
                }
            }
        }
        // On a full board x would still be 0, and the clicks below would have no point to aim at.
        ASSERT_NE(empty.x, 0);
        // Mode 1 ignores clicks.
        editortest::ClickPoint(d.boardView, empty.x, empty.y);
        EXPECT_FALSE(board.points.CellOf(1, empty.x, empty.y).HasStone(false));

        TestHooks::ClickItem(d, TerritoryCountDialog::kAddStonesId);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.mode, TerritoryCountDialog::kAddStones);
        editortest::ClickPoint(d.boardView, empty.x, empty.y);
        EXPECT_EQ(board.points.CellOf(1, empty.x, empty.y).info.stone, StoneColor::kBlack);
        // The stone is on the board, but the table keeps its earlier figures until the recount.
        EXPECT_EQ(Cell(d, 1, 1), blackStones);
        // A second click takes it off, a right click puts a white stone.
        editortest::ClickPoint(d.boardView, empty.x, empty.y);
        EXPECT_FALSE(board.points.CellOf(1, empty.x, empty.y).HasStone(false));
        editortest::ClickPoint(d.boardView, empty.x, empty.y, true);
        EXPECT_EQ(board.points.CellOf(1, empty.x, empty.y).info.stone, StoneColor::kWhite);
        EXPECT_EQ(Cell(d, 1, 2), whiteStones);

        TestHooks::ClickItem(d, TerritoryCountDialog::kRecountId);
        TestHooks::PumpEvents();
        // The white stone from the right click is still there and adds one. Black's figure is
        // unchanged, because the black stone was taken off again.
        EXPECT_EQ(Cell(d, 1, 2), std::to_string(std::stoi(whiteStones) + 1));
        EXPECT_EQ(Cell(d, 1, 1), blackStones);
        // The recount also leaves the mode for adding stones, and the button for the first mode is
        // checked again.
        EXPECT_EQ(d.mode, TerritoryCountDialog::kShowTerritory);
        EXPECT_EQ(d.IsDlgButtonChecked(TerritoryCountDialog::kShowTerritoryId), 1);
        // The prisoners are still the editor's.
        EXPECT_EQ(d.Tally().captured, (ColourCounts{captures.byBlack, captures.byWhite}));
    });
    // Stones were added and OK was clicked, yet the record does not count as modified.
    EXPECT_FALSE(record.modified);
}

TEST_F(TerritoryFixture, HelpOpensItsPage)
{
    // Nothing is loaded here: the dialog opens on the model as constructed, and the start of the
    // help program is recorded instead of carried out.
    TestHooks::InterceptProcessStarts(true);
    Run([&](TerritoryCountDialog& d) { TestHooks::PressKey(d, Vk::F1); });
    ASSERT_EQ(TestHooks::StartedProcesses().size(), 1u);
    // The page name is the second argument; at() throws if there are fewer, which fails the test
    // instead of reading past the end.
    EXPECT_SJIS_EQ("Dlog地合計算", TestHooks::StartedProcesses()[0].arguments.at(1));
}
