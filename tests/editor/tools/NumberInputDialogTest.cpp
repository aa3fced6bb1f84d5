/*
 * Checks how move numbers and stone letters typed into a board-shaped grid become setup stones and
 * a main line, and how an existing record is shown in that grid. The fixture lends its record and
 * settings to a modal dialog; Run executes a test's script while the dialog is open and then
 * clicks the closing button, after which the test reads the fixture's objects. The dialog for
 * partial input, which renumbers moves after a given start, is tested through its text functions
 * alone and once nested inside the main dialog.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SettingsStore.h"
#include "editor/tools/NumberInputDialog.h"
#include "editor/tools/PartialRecordInputDialog.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/GridCellSupport.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

using Cells = std::vector<std::pair<std::pair<int, int>, std::string>>;

// A list of the moves (x, y), (0, 0) for a blank pair.
MoveList Line(const std::vector<std::pair<int, int>>& points)
{
    // Each point becomes one move, so a point's place in the input is its move number. A blank
    // pair keeps a number occupied without a stone, and MoveAt later reports it as a pass.
    MoveList list;
    for (const auto& [x, y] : points) {
        if (x == 0) {
            list.AppendText("  ");
        } else {
            list.AppendMove(Move::At(x, y));
        }
    }
    return list;
}

// The dialog gets pointers to the record and settings held here, so their state after Run is what
// the dialog left behind. The board is 9 by 9 unless a test sets another size.
class NumberInputFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        environment = editortest::TestEnvironment();
        record.game.rules.boardSize.x = 9;
        record.game.rules.boardSize.y = 9;
    }

    void TearDown() override { TestHooks::Reset(); }

    // Runs the dialog with the script; the dialog then ends with `finalButton`.
    int Run(const std::function<void(NumberInputDialog&)>& script,
            int finalButton = DialogResult::Ok)
    {
        NumberInputDialog dialog;
        dialog.environment = &environment;
        dialog.record = &record;
        dialog.boardSettings = &board;
        dialog.playSettings = &play;
        TestHooks::OnDialogOpen(NumberInputDialog::kResourceId, [&](Dialog& d) {
            script(dialog);
            // Runs even when a fatal assertion ended the script early, so the dialog is still
            // closed.
            TestHooks::ClickItem(d, finalButton);
        });
        const int result = dialog.DoModal();
        changed = dialog.changed;
        return result;
    }

    // Types the text into cell (x, y) through the edit and "Set".
    static void SetCell(NumberInputDialog& d, int x, int y, const std::string& text)
    {
        // The grid takes row before column, so point (x, y) is cell (y, x). The events are pumped
        // before the text is entered, so that the selection has taken effect when Set is clicked.
        d.entryGrid.SelectCell(y, x, false);
        TestHooks::PumpEvents();
        d.SetItemText(NumberInputDialog::kCellEditId, text);
        TestHooks::ClickItem(d, NumberInputDialog::kSetId);
        TestHooks::PumpEvents();
    }

    static void SetCells(NumberInputDialog& d, const Cells& cells)
    {
        // The cells are typed in the order given, which matters to tests that undo the last one.
        for (const auto& [point, text] : cells) {
            SetCell(d, point.first, point.second, text);
        }
    }

    // The error list's rows as "m:text".
    static std::vector<std::string> Errors(NumberInputDialog& d)
    {
        std::vector<std::string> rows;
        // Walks all rows of the list and skips those without a number, so the size of the result
        // is the number of entries shown.
        for (int row = 1; row <= NumberInputDialog::kErrorRows; ++row) {
            const std::string m = d.errorGrid.GetCellText(row, 1);
            if (!m.empty()) {
                rows.push_back(m + ":" + d.errorGrid.GetCellText(row, 2));
            }
        }
        return rows;
    }

    AppEnvironment environment;
    GameRecord record;
    BoardDisplaySettings board;
    PlaySettings play;
    int changed = 0;
};

}  // namespace

TEST_F(NumberInputFixture, TheGridShowsSetupStonesAndTheMovesOfEachPoint)
{
    record.game.rules.setup.black = Line({{3, 3}});
    record.game.rules.setup.white = Line({{7, 7}});
    // Move 4 captures white's stone at (5, 4); move 6 is played on the same point again.
    record.mainLine = Line({{5, 3}, {5, 4}, {4, 4}, {9, 9}, {6, 4}, {1, 1}, {5, 5}, {5, 4}});
    Run(
        [](NumberInputDialog& d) {
            const BoardGrid& g = d.entryGrid;
            EXPECT_EQ(g.GetCellText(3, 3), "b");
            EXPECT_EQ(g.GetCellText(7, 7), "w");
            EXPECT_EQ(g.GetCellText(3, 5), "1");
            // Move 7 on (5, 5) closes in the stone of move 2 at (5, 4), and move 8 goes to that
            // point again. The cell keeps both numbers, in ascending order.
            EXPECT_EQ(g.GetCellText(4, 5), "2,8");
            EXPECT_EQ(g.entries.errorCount, 0);
            EXPECT_TRUE(Errors(d).empty());
            EXPECT_TRUE(d.IsDlgButtonChecked(NumberInputDialog::kBlackFirstId));
            TestHooks::RenderToPng(d, testsupport::PicturePath("number-input.png"));
        },
        DialogResult::Cancel);
    EXPECT_EQ(changed, 0);
}

TEST_F(NumberInputFixture, CellTextsBecomeSetupStonesAndMovesOnOk)
{
    // A text typed into the cell of point (3, 3), with the setup stones, the main line and the
    // error count it must lead to.
    struct Case {
        const char* text;
        MoveList black;
        MoveList white;
        MoveList line;
        int errors;
    };
    const MoveList none;
    const MoveList at33 = Line({{3, 3}});
    // Eleven blanks before the point make (3, 3) move 12, the line expected for "12x"; the 56
    // blanks below do the same for move 57.
    std::vector<std::pair<int, int>> twelve(11, {0, 0});
    twelve.push_back({3, 3});
    std::vector<std::pair<int, int>> fiftySeven(56, {0, 0});
    fiftySeven.push_back({3, 3});
    // "0" counts as a black setup stone and letters work in either case. "12x" is read as 12
    // without an error. "b,w" sets both colours but counts as one error, and neither "401" nor "x"
    // yields a move or a stone.
    const Case cases[] = {
        {"0", at33, none, none, 0},
        {"b", at33, none, none, 0},
        {"W", none, at33, none, 0},
        {"12x", none, none, Line(twelve), 0},
        {"b,57", at33, none, Line(fiftySeven), 0},
        {"b,w", at33, at33, none, 1},
        {"401", none, none, none, 1},
        {"x", none, none, none, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The fixture's record is reused, so it is emptied for each case and given its board size
        // again.
        record.Clear();
        record.game.rules.boardSize.x = 9;
        record.game.rules.boardSize.y = 9;
        // No real count is negative, so the check below fails if the script did not run.
        int errors = -1;
        std::vector<std::string> listed;
        ASSERT_EQ(Run([&](NumberInputDialog& d) {
                      // The error count and list are copied inside the script, because the dialog
                      // is gone when Run returns.
                      SetCell(d, 3, 3, c.text);
                      errors = d.entryGrid.entries.errorCount;
                      listed = Errors(d);
                  }),
                  DialogResult::Ok);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(record.game.rules.setup.black.Text(), c.black.Text());
        EXPECT_EQ(record.game.rules.setup.white.Text(), c.white.Text());
        EXPECT_EQ(record.mainLine.Text(), c.line.Text());
        // Missing moves are listed below the highest number used, never above it.
        const size_t missing = c.line.IsEmpty() ? 0 : std::min(c.line.Count() - 1, 20);
        // A single 12 leaves 11 lower numbers missing and a single 57 leaves 56, of which the list
        // shows 20. Without a main line nothing is listed.
        EXPECT_EQ(listed.size(), missing);
    }
}

TEST_F(NumberInputFixture, MissingAndRepeatedNumbersAreListedAndOkKeepsAGapAsAPass)
{
    std::vector<std::string> listed;
    Run([&](NumberInputDialog& d) {
        SetCells(d, {{{1, 1}, "1"},
                     {{2, 1}, "2"},
                     {{3, 1}, "3"},
                     {{4, 1}, "4"},
                     {{5, 1}, "5"},
                     {{7, 1}, "7"},
                     {{8, 1}, "3"}});
        listed = Errors(d);
        // Only the second 3 counts as an error. The missing 6 is listed but not counted, which is
        // why the count drops to 0 after the undo although the gap remains.
        EXPECT_EQ(d.entryGrid.entries.errorCount, 1);
        // Undo takes the last typed cell back.
        TestHooks::ClickItem(d, NumberInputDialog::kUndoId);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.entryGrid.GetCellText(1, 8), "");
        EXPECT_EQ(d.entryGrid.entries.errorCount, 0);
    });
    // The entries are sorted by number, whatever the cause: 3 is repeated and 6 is missing.
    EXPECT_EQ(listed, (std::vector<std::string>{"3:"
                                                "重複",
                                                "6:"
                                                "なし"}));
    EXPECT_EQ(record.mainLine.Text(),
              Line({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {0, 0}, {7, 1}}).Text());
    // The gap at 6 keeps its place as a pass, so the stone on (7, 1) stays move 7 instead of
    // moving up.
    EXPECT_EQ(record.mainLine.MoveAt(6).kind, Move::kPass);
}

TEST_F(NumberInputFixture, TheErrorListStopsAtTwentyRows)
{
    Run(
        [&](NumberInputDialog& d) {
            // A single move 30 leaves 29 numbers missing, more than the list can show, so it must
            // end with number 20.
            SetCell(d, 5, 5, "30");
            const std::vector<std::string> listed = Errors(d);
            ASSERT_EQ(listed.size(), 20u);
            EXPECT_EQ(listed.front(),
                      "1:"
                      "なし");
            EXPECT_EQ(listed.back(),
                      "20:"
                      "なし");
        },
        DialogResult::Cancel);
}

TEST_F(NumberInputFixture, ARecordLongerThanFourHundredMovesComesThroughOkUnchanged)
{
    const std::string game = "long-games/oteai-1950-411-moves.sgf";
    if (!editortest::ReadSgf(game, record)) {
        GTEST_SKIP() << editortest::MissingGame(game);
    }
    ASSERT_GT(record.mainLine.Count(), 400);
    // A copy, because the run ends with Ok and writes into the fixture's record.
    const GameRecord before = record;
    int errors = -1;
    std::vector<std::string> listed;
    Run([&](NumberInputDialog& d) {
        errors = d.entryGrid.entries.errorCount;
        listed = Errors(d);
        TestHooks::RenderToPng(d, testsupport::PicturePath("number-input-411-moves.png"));
        TestHooks::ClickItem(d, NumberInputDialog::kShowStonesId);
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(d, testsupport::PicturePath("number-input-texts.png"));
        // The button must select the cell of the highest move number, here the point of the last
        // move in the game.
        TestHooks::ClickItem(d, NumberInputDialog::kHighestId);
        TestHooks::PumpEvents();
        const Move last = before.mainLine.MoveAt(before.mainLine.Count());
        EXPECT_EQ(d.entryGrid.CurrentCell(), (Point{last.x, last.y}));
    });
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(record.mainLine.Text(), before.mainLine.Text());
    EXPECT_EQ(record.game.rules.setup, before.game.rules.setup);
}

TEST_F(NumberInputFixture, TheDisplayFlagsGoBackToThePlaySettingsAndTheSettingsFile)
{
    // Both flags start switched on, so one click on each box must turn them off. The run ends with
    // Cancel, which shows that the flags are kept even when the edits are discarded.
    play.numberInputShowStones = 1;
    play.numberInputShowBoard = 1;
    Run(
        [](NumberInputDialog& d) {
            TestHooks::ClickItem(d, NumberInputDialog::kShowBoardId);
            TestHooks::ClickItem(d, NumberInputDialog::kShowStonesId);
            TestHooks::PumpEvents();
            EXPECT_EQ(d.entryGrid.showStones, 0);
            EXPECT_EQ(d.entryGrid.showBoard, 0);
        },
        DialogResult::Cancel);
    EXPECT_EQ(play.numberInputShowStones, 0);
    EXPECT_EQ(play.numberInputShowBoard, 0);

    testsupport::TempFolder folder;
    SettingsStore store;
    store.path = folder.Path() + "/設定.ini";
    store.playSettings = &play;
    ASSERT_TRUE(store.Save());
    // Loaded into separate settings through a second store, so the values checked come from the
    // file and not from the object that was saved.
    PlaySettings read;
    SettingsStore reader;
    reader.path = store.path;
    reader.playSettings = &read;
    reader.Load();
    EXPECT_EQ(read.numberInputShowStones, 0);
    EXPECT_EQ(read.numberInputShowBoard, 0);
}

TEST(PartialRecordInput, RenumbersTheMovesAfterTheStartAndShowsEarlierPointsAsStones)
{
    // `parent` is the cell text of the full record and `shown` is what the partial grid displays
    // when numbering restarts after move 100.
    struct Case {
        const char* parent;
        int firstPlayer;
        const char* shown;
    };
    // Later numbers drop by 100, so 150 becomes 50, and hide earlier ones. If all are earlier, the
    // last one gives a stone: 57 is odd and so belongs to the first player, black for 1 and white
    // for 2. In "b,12" the even move 12 makes it white.
    const Case cases[] = {
        {"57", 1, "b"},
        {"57", 2, "w"},
        {"99,101", 1, "1"},
        {"150", 1, "50"},
        {"57,130,188", 1, "30,88"},
        {"b", 2, "b"},
        {"w", 1, "w"},
        {"", 1, ""},
        {"b,12", 1, "w"},
        {"12,x", 1, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " first " + std::to_string(c.firstPlayer));
        EXPECT_EQ(PartialRecordInputDialog::PartialText(c.parent, 100, c.firstPlayer), c.shown);
    }
}

TEST(PartialRecordInput, MergesOnlyAddingNumbersInAscendingOrder)
{
    struct Case {
        const char* parent;
        const char* partial;
        const char* merged;
    };
    // Typed numbers rise by 100 and are sorted in, so 3 joins 120 as "103,120". A number already
    // there is not added twice: 20 leaves "120" alone. Letters go to the front in their own order,
    // as "w,12,x" with 7 shows.
    const Case cases[] = {
        {"b,57", "5", "b,57,105"}, {"120", "3", "103,120"}, {"120", "21", "120,121"},
        {"120", "20", "120"},      {"", "1,2", "101,102"},  {"w,12,x", "7", "w,x,12,107"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " + " + c.partial);
        EXPECT_EQ(PartialRecordInputDialog::MergedText(c.parent, c.partial, 100), c.merged);
    }
}

TEST_F(NumberInputFixture, PartialInputMergesTypedCellsIntoTheGridOnOkOnly)
{
    record.game.rules.boardSize.x = 19;
    record.game.rules.boardSize.y = 19;
    // Only the inner dialog ends differently. The outer one is cancelled both times, so the second
    // pass starts from the same record.
    for (int endButton : {DialogResult::Cancel, DialogResult::Ok}) {
        SCOPED_TRACE(endButton);
        std::string caption;
        std::vector<std::string> shown;
        Run(
            [&](NumberInputDialog& d) {
                SetCells(d, {{{4, 4}, "120"}, {{16, 4}, "57"}, {{3, 3}, "b,5"}});
                // Makes sure there is a history to lose; otherwise the check after the merge would
                // prove nothing.
                ASSERT_TRUE(d.entryGrid.HasUndo());
                TestHooks::OnDialogOpen(PartialRecordInputDialog::kResourceId, [&](Dialog& p) {
                    auto& partial = static_cast<PartialRecordInputDialog&>(p);
                    caption = p.GetText();
                    BoardGrid& g = partial.partialGrid;
                    // Read before the edits below: 120 shows as 20, while 57 and the 5 in "b,5"
                    // are odd earlier moves and show as black stones.
                    shown = {g.GetCellText(4, 4), g.GetCellText(4, 16), g.GetCellText(3, 3)};
                    // This replaces the 20 shown in the cell, yet the merge only adds: 120 must
                    // survive beside the new 103.
                    g.sheet->SetCellTextAt(4, 4, "3", true);    // beside 120
                    g.sheet->SetCellTextAt(10, 10, "1", true);  // a new point
                    // A typed text that begins with a letter is left out of the merge, so the
                    // parent cell keeps "b,5".
                    g.sheet->SetCellTextAt(3, 3, "b,9", true);  // begins with a letter
                    TestHooks::ClickItem(p, endButton);
                });
                TestHooks::ClickItem(d, NumberInputDialog::kAfter100Id);
                TestHooks::PumpEvents();
                const BoardGrid& g = d.entryGrid;
                const bool merged = endButton == DialogResult::Ok;
                EXPECT_EQ(g.GetCellText(4, 4), merged ? "103,120" : "120");
                EXPECT_EQ(g.GetCellText(10, 10), merged ? "101" : "");
                EXPECT_EQ(g.GetCellText(3, 3), "b,5");
                EXPECT_EQ(g.GetCellText(4, 16), "57");
                EXPECT_EQ(g.HasUndo(), !merged) << "a merge empties the undo history";
            },
            DialogResult::Cancel);
        EXPECT_SJIS_EQ("譜分け入力 101手目を1と入力して下さい", caption);
        EXPECT_EQ(shown, (std::vector<std::string>{"20", "b", "b"}));
    }
}

// Every header of the error list, the column headers, the corner and the row numbers, is a
// raised button in the light yellow the list asks for, not in the button face of other grids.
TEST_F(NumberInputFixture, TheErrorListHeadersAreLightYellow)
{
    Run(
        [](NumberInputDialog& d) {
            // A single 3 leaves moves 1 and 2 missing, so the list has two filled rows when it is
            // drawn.
            SetCell(d, 5, 5, "3");
            TestHooks::PumpEvents();
            GdiBitmap shown;
            ASSERT_TRUE(d.errorGrid.GrabShown(shown));
            shown.SavePng(testsupport::PicturePath("number-input-error-list.png"));
            const Rgb yellow = MakeRgb(255, 255, 220);
            // The colours are read from the picture, so the header row and the row numbers must
            // really be on display; otherwise the checks would look at other cells.
            ASSERT_EQ(d.errorGrid.view.layout.rows[1].index, 0) << "no header row";
            ASSERT_EQ(d.errorGrid.view.layout.columns[1].index, 0) << "no row numbers";
            const struct {
                int row;
                int column;
            } headers[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {5, 0}};
            // Covers the corner, both column headers, the numbers of the two filled rows, and row
            // 5, which has no entry but must have the same colour.
            for (const auto& h : headers) {
                SCOPED_TRACE(testing::Message() << "row " << h.row << ", column " << h.column);
                EXPECT_TRUE(testsupport::HeaderFaceIs(d.errorGrid, shown, h.row, h.column, yellow));
            }
        },
        DialogResult::Cancel);
}
