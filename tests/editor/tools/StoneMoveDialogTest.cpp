/*
 * Runs the dialog that shifts the stones of a record by one line at a time, and checks its board,
 * its working record and what OK or Cancel leaves in the editor's record. A test opens a record in
 * an editor model and then hands Run a script, which presses buttons or drags over the board while
 * the dialog is open. Checks inside the script look at the dialog's workRecord and model; those
 * after Run look at the fixture's record and `changed`. Open has to come before Run, since the
 * dialog takes the fixture's editor as its source.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "editor/tools/StoneMoveDialog.h"
#include "model/rules/ByteBoard.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/BoardStaysPutSupport.h"
#include "support/TestSupport.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// Points on the board count from 1, so an x of 0 is free to stand for a pass, whatever y is.
MoveList MovesAt(const Points& points)
{
    MoveList list;
    for (const auto& [x, y] : points) {
        list.AppendMove(x == 0 ? Move{Move::kPass, 0, 0} : Move::At(x, y));
    }
    return list;
}

// "x,y" of every move, blank-separated; "pass" for a pass.
std::string Text(const MoveList& list)
{
    std::string text;
    // MoveAt counts moves from 1, so the loop runs up to and including Count().
    for (int i = 1; i <= list.Count(); ++i) {
        const Move m = list.MoveAt(i);
        text += (i > 1 ? " " : "") + (m.kind == Move::kPoint
                                          ? std::to_string(m.x) + "," + std::to_string(m.y)
                                          : std::string("pass"));
    }
    return text;
}

// The selection of a board as rows of "s" (selected) and "." for the first rows and columns.
std::vector<std::string> SelectionRows(const PointTable& points, int columns, int rows)
{
    std::vector<std::string> out;
    // The outer loop runs over y, so that each string reads as one row of the board from left to
    // right.
    for (int y = 1; y <= rows; ++y) {
        std::string row;
        for (int x = 1; x <= columns; ++x) {
            row += points.CellOf(Move::kPoint, x, y).flags.selected ? 's' : '.';
        }
        out.push_back(row);
    }
    return out;
}

class StoneMoveFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        // The hooks are shared by the tests of the program and not held by the fixture, so they
        // are reset before a test as well as after it.
        TestHooks::Reset();
        environment = editortest::TestEnvironment();
    }

    void TearDown() override { TestHooks::Reset(); }

    // The editor shows the record after `current` main-line moves.
    void Open(int columns, int rows, const Points& moves, int current)
    {
        record.game.rules.boardSize.x = columns;
        record.game.rules.boardSize.y = rows;
        record.mainLine = MovesAt(moves);
        // The record is filled first and bound afterwards, and the reset then rebuilds the model
        // from it. That order lets a test call Open again with other moves, as the smaller board
        // test does.
        editor.BindRecord(&record);
        editor.ResetFromRecord();
        editor.GoTo(current);
        // A failed ASSERT leaves this function but not the test that called it, so the test would
        // run on with the cursor in the wrong place and this failure on record.
        ASSERT_EQ(editor.currentKey, current);
    }

    // Runs the dialog with the script; the dialog then ends with `finalButton`.
    int Run(const std::function<void(StoneMoveDialog&)>& script, int finalButton = DialogResult::Ok)
    {
        StoneMoveDialog dialog;
        dialog.environment = &environment;
        dialog.sourceModel = &editor;
        // The hook has to be in place before DoModal, which does not return until the dialog ends.
        // The script runs from within that call, so the references to the local dialog and the
        // script are still valid.
        TestHooks::OnDialogOpen(StoneMoveDialog::kResourceId, [&](Dialog& d) {
            script(dialog);
            // Comes after the script, so a script need not close the dialog itself. An ASSERT that
            // fails in the script returns from the script alone, and this click still ends the
            // dialog instead of leaving DoModal waiting.
            TestHooks::ClickItem(d, finalButton);
        });
        const int result = dialog.DoModal();
        // Copied to the fixture because the dialog is destroyed when Run returns.
        changed = dialog.changed;
        return result;
    }

    static void Press(StoneMoveDialog& d, int buttonId)
    {
        TestHooks::ClickItem(d, buttonId);
        // Works off what the click left in the event queue, so that the next check sees the
        // finished state.
        TestHooks::PumpEvents();
    }

    // Both corners belong to the selection: dragging from 3,3 to 5,5 selects 3 × 3 = 9 points. The
    // corners are board points and are turned into positions in the view before the mouse is
    // moved.
    static void DragSelect(StoneMoveDialog& d, int x1, int y1, int x2, int y2)
    {
        const Point a = editortest::CentreOf(d.boardView, x1, y1);
        const Point b = editortest::CentreOf(d.boardView, x2, y2);
        TestHooks::MoveMouse(d.boardView, a.x, a.y);
        TestHooks::Drag(d.boardView, a.x, a.y, b.x, b.y);
        TestHooks::PumpEvents();
    }

    AppEnvironment environment;
    // Declared before the editor, which is bound to it by pointer, so it is destroyed after the
    // editor.
    GameRecord record;
    RecordEditModel editor;
    int changed = 0;
};

}  // namespace

// The editor stands at move 4 of 5. Moves 1 to 4 go down one row, while move 5 at 10,10 comes
// after the current move and keeps its point.
TEST_F(StoneMoveFixture, WithNothingSelectedEveryStoneUpToTheCurrentMoveMoves)
{
    Open(19, 19, {{4, 4}, {16, 16}, {3, 16}, {17, 4}, {10, 10}}, 4);
    Run([&](StoneMoveDialog& d) {
        EXPECT_FALSE(d.boardView.scene.firstText.empty()) << "the prompt shows";
        TestHooks::RenderToPng(d, testsupport::PicturePath("stone-move-opened.png"));
        Press(d, StoneMoveDialog::kDownId);
        EXPECT_EQ(Text(d.workRecord.mainLine), "4,5 16,17 3,17 17,5 10,10");
        // The selection is the shifted mask: all but the row just vacated.
        const PointTable& points = d.model.position.points;
        EXPECT_EQ(points.CountSelected(), 19 * 18);
        EXPECT_FALSE(points.CellOf(1, 5, 1).flags.selected);
        EXPECT_TRUE(points.CellOf(1, 5, 19).flags.selected);
        EXPECT_EQ(points.CellOf(1, 4, 5).info.stone, 1);
        EXPECT_EQ(points.CellOf(1, 4, 4).info.stone, 0);
        // The caption only returns with an empty selection.
        EXPECT_TRUE(d.boardView.scene.firstText.empty());
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Text(record.mainLine), "4,5 16,17 3,17 17,5 10,10");
}

// The stones at 4,4, 5,3 and 3,5 lie in the dragged square and go two columns to the right. Those
// at 16,16 and 17,4 lie outside it and stay, and the pass has no point to shift.
TEST_F(StoneMoveFixture, OnlyTheDraggedRectangleMovesAndTheSelectionFollows)
{
    Open(19, 19, {{4, 4}, {16, 16}, {5, 3}, {17, 4}, {3, 5}, {0, 0}}, 5);
    Run([&](StoneMoveDialog& d) {
        DragSelect(d, 3, 3, 5, 5);
        ASSERT_EQ(d.model.position.points.CountSelected(), 9);
        TestHooks::RenderToPng(d, testsupport::PicturePath("stone-move-selected.png"));
        Press(d, StoneMoveDialog::kRightId);
        Press(d, StoneMoveDialog::kRightId);
        EXPECT_EQ(Text(d.workRecord.mainLine), "6,4 16,16 7,3 17,4 5,5 pass");
        // The mask went from columns 3 to 5 to columns 5 to 7 with the stones. This is why the
        // second press moved the same three stones without a new drag.
        const std::vector<std::string> selected = {".........", ".........", "....sss..",
                                                   "....sss..", "....sss..", "........."};
        EXPECT_EQ(SelectionRows(d.model.position.points, 9, 6), selected);
    });
    EXPECT_EQ(Text(record.mainLine), "6,4 16,16 7,3 17,4 5,5 pass");
}

// The stone at 1,4 has no column to its left. The shift is refused as a whole, so 2,6 stays as
// well although it has room.
TEST_F(StoneMoveFixture, AStoneAtTheEdgeRefusesTheShiftSilently)
{
    Open(19, 19, {{1, 4}, {16, 16}, {2, 6}}, 3);
    Run([&](StoneMoveDialog& d) {
        DragSelect(d, 1, 3, 3, 7);
        // Taken by value, so that the comparison after the press is with the points as they were.
        const PointTable before = d.model.position.points;
        Press(d, StoneMoveDialog::kLeftId);
        EXPECT_EQ(Text(d.workRecord.mainLine), "1,4 16,16 2,6");
        EXPECT_TRUE(d.model.position.points == before);
        // The same refusal by a direct call, where the return value reports it. The button stays
        // enabled after a refusal.
        EXPECT_FALSE(d.Shift(StoneMoveDialog::kLeft));
        EXPECT_TRUE(d.Item(StoneMoveDialog::kLeftId)->IsEnabled());
        // The other directions still work.
        Press(d, StoneMoveDialog::kRightId);
        EXPECT_EQ(Text(d.workRecord.mainLine), "2,4 16,16 3,6");
    });
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
}

// The mask reaches past the edge of a 9-line board. A shift to the left or up brings a selected
// line in from beyond the board, so all 81 points stay selected. A shift to the right or down
// leaves an empty line behind at the first column or row: 81 - 9 = 72.
TEST_F(StoneMoveFixture, OnASmallerBoardTheMaskMovesOverTheWholeGrid)
{
    const struct {
        int direction;
        const char* moves;
        int selected;
    } cases[] = {
        {StoneMoveDialog::kLeft, "2,2 7,8", 81},
        {StoneMoveDialog::kUp, "3,1 8,7", 81},
        {StoneMoveDialog::kRight, "4,2 9,8", 72},  // the first column is left unselected
        {StoneMoveDialog::kDown, "3,3 8,9", 72},   // the first row is left unselected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // Opened afresh for each direction, because OK at the end of the round before has written
        // the shifted moves into the record.
        Open(9, 9, {{3, 2}, {8, 8}}, 2);
        Run([&](StoneMoveDialog& d) {
            EXPECT_TRUE(d.Shift(c.direction));
            EXPECT_EQ(Text(d.workRecord.mainLine), c.moves);
            // Counts the 81 points of the board alone and leaves out the part of the mask beyond
            // it.
            int onBoard = 0;
            for (int x = 1; x <= 9; ++x) {
                for (int y = 1; y <= 9; ++y) {
                    onBoard += d.model.position.points.CellOf(1, x, y).flags.selected;
                }
            }
            EXPECT_EQ(onBoard, c.selected);
            // Another step to the right or down would leave the 9-line board.
            if (c.direction == StoneMoveDialog::kRight || c.direction == StoneMoveDialog::kDown) {
                EXPECT_FALSE(d.Shift(c.direction));
            }
        });
    }
}

// Moves 1 to 7 go one column to the right and moves 8 and 9 keep their points. White's stone goes
// from 10,10 to 11,10, and the four black stones around it land on 11,9, 10,10, 12,10 and 11,11,
// so move 7 captures it again.
TEST_F(StoneMoveFixture, CapturesAreWorkedOutAfreshAndLaterMovesKeepTheirPoints)
{
    // Black takes the white stone at (10, 10) with move 7; move 8 is played later on it.
    Open(19, 19,
         {{10, 9}, {10, 10}, {9, 10}, {1, 1}, {11, 10}, {1, 2}, {10, 11}, {10, 10}, {12, 12}}, 7);
    Run([&](StoneMoveDialog& d) {
        Press(d, StoneMoveDialog::kRightId);
        EXPECT_EQ(Text(d.workRecord.mainLine), "11,9 11,10 10,10 2,1 12,10 2,2 11,11 10,10 12,12");
        const Position& p = d.model.position;
        EXPECT_EQ(p.points.CellOf(1, 11, 10).info.stone, 0) << "captured again";
        // Move 3, which came from 9,10, now stands on the point where the white stone was taken
        // before the shift.
        EXPECT_EQ(p.points.CellOf(1, 10, 10).info.stone, 1);
        // One prisoner, as in a replay from the first move; a count carried over from before the
        // shift would come to 2.
        EXPECT_EQ(p.captures.byBlack, 1);
        EXPECT_EQ(d.model.Cursor(), 7);
    });
    // Move 8 keeps its point and now stands on the shifted black stone.
    EXPECT_EQ(record.mainLine.MoveAt(8), Move::At(10, 10));
}

TEST_F(StoneMoveFixture, CancelLeavesTheRecordAndOkWritesTheMainLineOnly)
{
    Open(19, 19, {{4, 4}, {16, 16}, {3, 16}}, 3);
    // The setup stone, the variation and the annotation give the record parts that a shift has to
    // leave alone.
    record.game.rules.setup.Add(1, 4, 5);
    VariationNode node;
    node.key = 2;
    node.move = Move::At(17, 3);
    node.comment = "変化";
    record.variations.Add(node);
    VariationNode note;
    note.key = 1;
    note.comment = "好手";
    record.annotations.Add(note);
    // The saved text covers the record as a whole, so one comparison checks moves, setup,
    // variations and annotations together.
    const std::string before = record.Save();

    // Both shifts reach the working record alone, and Cancel drops them.
    EXPECT_EQ(Run(
                  [&](StoneMoveDialog& d) {
                      Press(d, StoneMoveDialog::kUpId);
                      Press(d, StoneMoveDialog::kUpId);
                  },
                  DialogResult::Cancel),
              DialogResult::Cancel);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(record.Save(), before);

    // Starts again from the unshifted record: one press takes 4,4 to 4,3, with nothing left of the
    // two presses that were cancelled.
    Run([&](StoneMoveDialog& d) {
        Press(d, StoneMoveDialog::kUpId);
        // The setup stone inside the (empty, so whole-board) selection stays where it is.
        EXPECT_EQ(d.model.position.points.CellOf(1, 4, 5).info.stone, 1);
    });
    // The expected record is the saved one with its main line replaced, so a difference in another
    // part of the record would show in the comparison.
    GameRecord expected;
    expected.Load(before);
    expected.mainLine = MovesAt({{4, 3}, {16, 15}, {3, 15}});
    EXPECT_EQ(record.Save(), expected.Save());
}

// Width and height differ, so a mix-up of the two bounds would show: 12 + 1 = 13 is the last row,
// and 18 + 1 = 19 is the last column.
TEST_F(StoneMoveFixture, OnABoardNineteenWideAndThirteenHighTheRowsBoundVerticalShifts)
{
    Open(19, 13, {{5, 12}, {18, 3}}, 2);
    Run([&](StoneMoveDialog& d) {
        EXPECT_TRUE(d.Shift(StoneMoveDialog::kDown));
        EXPECT_EQ(Text(d.workRecord.mainLine), "5,13 18,4");
        EXPECT_FALSE(d.Shift(StoneMoveDialog::kDown)) << "row 13 is the last row";
        EXPECT_EQ(Text(d.workRecord.mainLine), "5,13 18,4");
        // Sideways the width of 19 is the bound.
        EXPECT_TRUE(d.Shift(StoneMoveDialog::kRight));
        EXPECT_FALSE(d.Shift(StoneMoveDialog::kRight));
        EXPECT_EQ(Text(d.workRecord.mainLine), "6,13 19,4");
    });
}

TEST_F(StoneMoveFixture, HelpOpensItsPage)
{
    Open(19, 19, {{4, 4}}, 1);
    // Has the process start recorded instead of carried out, so that F1 opens no help window
    // during the test.
    TestHooks::InterceptProcessStarts(true);
    Run([&](StoneMoveDialog& d) { TestHooks::PressKey(d, Vk::F1); });
    // An ASSERT, because the next line reads the first entry of the list.
    ASSERT_EQ(TestHooks::StartedProcesses().size(), 1u);
    EXPECT_SJIS_EQ("Dlog石の移動", TestHooks::StartedProcesses()[0].arguments.at(1));
}

// The board keeps its place and size from the opening, with the prompt over it, through a
// dragged selection and the shifts after which the prompt is gone: it neither grows nor moves,
// and a click aimed at the opening lands on its point after every step.
TEST_F(StoneMoveFixture, TheBoardStaysPutWhenThePromptGoes)
{
    // The stones at 10,1 and 10,19 stand on the first and last rows, outside the square dragged
    // from 3,3 to 17,17. They take no part in the shifts and so cannot block the steps down and
    // up.
    Open(19, 19, {{10, 1}, {10, 19}, {4, 4}, {16, 16}, {3, 16}, {17, 4}}, 6);
    Run([&](StoneMoveDialog& d) {
        const BoardView& view = d.boardView;
        auto prompted = [&view] { return !view.scene.firstText.empty(); };
        // The steps build on one another and keep their order: the drag leaves the prompt in
        // place, the first shift takes it away, and the shifts down and up cancel out. What
        // remains is one column to the right, 4,4 to 5,4.
        const std::vector<testsupport::BoardStep> steps = {
            {"the prompt", [&] { EXPECT_TRUE(prompted()); }},
            {"a selection dragged",
             [&] {
                 DragSelect(d, 3, 3, 17, 17);
                 EXPECT_TRUE(prompted());
             }},
            {"shifted right",
             [&] {
                 Press(d, StoneMoveDialog::kRightId);
                 EXPECT_FALSE(prompted());
             }},
            {"shifted down", [&] { Press(d, StoneMoveDialog::kDownId); }},
            {"shifted up", [&] { Press(d, StoneMoveDialog::kUpId); }},
        };
        testsupport::ExpectBoardStaysPut(d, d.boardView, steps, "stone-move-stays");
        // The editor's record still has the old moves, since Run clicks OK after the script.
        EXPECT_EQ(Text(record.mainLine), "10,1 10,19 4,4 16,16 3,16 17,4");
        EXPECT_EQ(Text(d.workRecord.mainLine), "10,1 10,19 5,4 17,16 4,16 18,4");
    });
}

// The prompt's rows keep off the board, its frame included: their hatch covers none of it.
TEST_F(StoneMoveFixture, ThePromptKeepsOffTheBoardsFrame)
{
    Open(19, 19, {{10, 1}, {10, 19}, {4, 4}}, 3);
    Run([&](StoneMoveDialog& d) {
        // Without a prompt the check below would have no caption to measure, so the test stops
        // here.
        ASSERT_FALSE(d.boardView.scene.firstText.empty());
        EXPECT_TRUE(testsupport::CaptionsOffTheBoard(d.boardView.geometry));
    });
}
