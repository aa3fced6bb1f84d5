/*
 * Drives the record editor dialog with browsing, diagram, evaluation and search commands, and
 * checks the key reached, the text on the board and whether the record counts as modified. The
 * tests share one pattern: RunOn hands a dialog to a lambda, GoToKey sets the starting position,
 * Command sends a command id, and the dialog's state is read back before the lambda ends. Browsing
 * must leave the record alone, so some tests also compare its saved text before and after.
 * Expected keys such as 15, 25 or 31 depend on the fixture's record and change with it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "model/record/EvalList.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

using commandtest::BuildFixture;
using commandtest::Command;
using commandtest::GoToKey;
using commandtest::kFirstNode;
using commandtest::RunOn;
using B = RecordBrowseCommands;
using C = RecordEditCommandSet;

namespace {

class EditorBrowse : public commandtest::FixtureRecordTest {};

// Moving commands from a position: the key they reach (the start key when nothing moves).
TEST_F(EditorBrowse, JumpsAlongTheRecord)
{
    struct Row {
        const char* name;
        int start;
        int command;
        int expected;
    };
    // Rows whose start equals expected check that the command stays put when it has no target. The
    // search begins strictly after the current key: from 25, itself a branch point, it goes on to
    // 31. Returning to the main line lands where that variation branches off, so kFirstNode + 1
    // gives 15 but 1004 gives 31.
    const Row rows[] = {
        {"next variation from 10", 10, B::kToVariationButton, 15},
        {"next variation from 20", 20, B::kJumpToVariation, 25},
        {"next variation from 25", 25, B::kJumpToVariation, 31},
        {"none after 31", 31, B::kJumpToVariation, 31},
        {"none after 40", 40, B::kToVariationButton, 40},
        {"diagram ahead on the main line", 0, B::kJumpToDiagram, 8},
        {"main-line diagrams are behind a node", kFirstNode, B::kToDiagramButton, 1003},
        {"node diagrams are not ahead of the main line", 8, B::kJumpToDiagram, 8},
        {"back to the main line", kFirstNode + 1, B::kMainLineButton, 15},
        {"back to the main line by the menu", 1004, B::kBackToMainLine, 31},
    };
    // Taken once before the loop, so the comparison at the end covers the commands of all the rows
    // together.
    const std::string text = Record().Save();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunOn(world, 1, [&](RecordEditDialog& e) {
            // Each row sets its own start, so rows can be added or reordered freely.
            GoToKey(e, row.start);
            Command(e, row.command);
            EXPECT_EQ(e.model.currentKey, row.expected);
            EXPECT_FALSE(e.modified);
        });
    }
    EXPECT_EQ(Record().Save(), text);
}

// "次変化" visits the nodes below the branch root in key order and comes back to it.
TEST_F(EditorBrowse, NextVariationCyclesBackToTheMainLine)
{
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 15);
        std::vector<int> keys;
        // Two presses visit the two nodes below 15; the third shows the return to the root.
        for (int i = 0; i < 3; ++i) {
            Command(e, B::kNextVariationButton);
            keys.push_back(e.model.currentKey);
        }
        EXPECT_EQ(keys, (std::vector<int>{kFirstNode, kFirstNode + 1, 15}));
    });
}

TEST_F(EditorBrowse, BestLineAndBranches)
{
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 15);
        // Counted after GoToKey, so that only sounds made by the best-line command would show as a
        // difference.
        const int sounds = world.StoneSounds();
        Command(e, B::kBestLineButton);
        // It plays on silently until a position has no candidate left.
        EXPECT_GT(e.model.Cursor(), 15);
        EXPECT_EQ(e.model.position.points.CountCandidates(), 0);
        EXPECT_EQ(world.StoneSounds(), sounds);
        // Key 20 lies between two branch points. Going back from 25 must give 15, not 20: the
        // command steps from branch to branch and keeps no history.
        GoToKey(e, 20);
        Command(e, B::kNextBranchButton);
        EXPECT_EQ(e.model.currentKey, 25);
        Command(e, B::kPreviousBranchButton);
        EXPECT_EQ(e.model.currentKey, 15);
    });
}

// Two diagrams at move 8: the first, the second, then back to the record. Showing a diagram
// without a first player changes nothing in the record.
TEST_F(EditorBrowse, ReferenceDiagramsOnTheBoard)
{
    const std::string text = Record().Save();
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 8);
        EXPECT_TRUE(e.IsCommandEnabled(B::kShowDiagramButton));
        EXPECT_EQ(e.boardView.scene.lastText, "参考図があります");
        Command(e, B::kShowDiagramButton);
        // The index counts from 1 while a diagram is on show; 0 means the board shows the record
        // itself.
        EXPECT_EQ(e.diagramIndex, 1);
        EXPECT_EQ(e.boardView.scene.firstText, "参考図１");
        EXPECT_EQ(e.diagramModel.Cursor(), 2);
        // The first player the diagram lacks is the colour to move at move 8 (white).
        EXPECT_EQ(e.diagramModel.start.firstPlayer, e.model.turnOrder.NextColour());
        // Compares addresses, so the scene must point at the diagram model's own position, not at
        // an equal copy.
        EXPECT_EQ(e.boardView.scene.position, &e.diagramModel.position);
        EXPECT_FALSE(e.IsCommandEnabled(B::kPreviousDiagramButton));
        TestHooks::RenderToPng(e, testsupport::PicturePath("editor-diagram.png"));
        Command(e, B::kNextDiagramButton);
        EXPECT_EQ(e.diagramIndex, 2);
        EXPECT_EQ(e.boardView.scene.firstText, "参考図２");
        EXPECT_FALSE(e.IsCommandEnabled(B::kNextDiagramButton));
        Command(e, B::kEndDiagramButton);
        EXPECT_EQ(e.diagramIndex, 0);
        EXPECT_EQ(e.boardView.scene.position, &e.model.position);
        EXPECT_FALSE(e.modified);
    });
    EXPECT_EQ(Record().Save(), text);
    // The colour filled in for display belongs to the diagram model; the stored diagram keeps 0,
    // its mark for no first player.
    EXPECT_EQ(Record().diagrams[1].firstColour, 0);
}

TEST_F(EditorBrowse, RemoveEvaluation)
{
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 6);
        // Key 6 has nothing to remove, so the command is disabled there, while key 5 has an
        // annotation.
        EXPECT_FALSE(e.IsCommandEnabled(C::kRemoveEvaluationButton));
        GoToKey(e, 5);
        ASSERT_TRUE(e.IsCommandEnabled(C::kRemoveEvaluationButton));
        Command(e, C::kRemoveEvaluationButton);
        // FindByKey returns 0 when no annotation has the key: on the main line the whole entry
        // goes.
        EXPECT_EQ(e.context.record->annotations.FindByKey(5), 0);
        EXPECT_TRUE(e.modified);
        // A copy, because the command changes this entry in place and the old move is needed for
        // comparison.
        const VariationNode before = e.context.record->variations[1];
        GoToKey(e, kFirstNode);
        Command(e, C::kRemoveEvaluationButton);
        const VariationNode& after = e.context.record->variations[1];
        EXPECT_EQ(after.move, before.move);
        // A variation node also carries a move, so the node stays with its move and move
        // evaluation; only the position evaluation and comment are cleared.
        EXPECT_EQ(after.moveEvaluation, 3);
        EXPECT_EQ(after.positionEvaluation, 0);
        EXPECT_TRUE(after.comment.empty());
        EXPECT_EQ(e.model.currentKey, kFirstNode);
    });
}

TEST_F(EditorBrowse, BestResultMessages)
{
    // Unevaluated final positions: the five lines.
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 10);
        Command(e, C::kBestResultButton);
        // With a start position of 0, rfind can match only at index 0, which makes this a prefix
        // test.
        EXPECT_EQ(e.boardView.scene.firstText.rfind("最善結果を計算できませんでした\r\n", 0), 0u);
        EXPECT_NE(e.boardView.scene.firstText.find("LNボタン"), std::string::npos);
        EXPECT_TRUE(e.messageText.empty());
        // The next refresh shows the record's captions again.
        e.Refresh();
        EXPECT_EQ(e.boardView.scene.firstText.find("最善結果"), std::string::npos);
    });
    // Every final position evaluated: the label of the result.
    EvalList labels;
    labels.FillPositionEvaluations(9);
    // An assertion that stops the test, since At(2) below needs two labels.
    ASSERT_GE(labels.Count(), 2);
    const EvalItem& item = labels.At(2);
    GameRecord& record = Record();
    // Without variations and diagrams, the end of the main line is the one final position left, so
    // a single annotation there is enough to give a result.
    record.variations.Clear();
    record.diagrams.Clear();
    VariationNode end;
    end.key = record.MainLineCount();
    end.positionEvaluation = item.code;
    record.annotations.InsertOrdered(end);
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 10);
        Command(e, C::kBestResult);
        EXPECT_EQ(e.boardView.scene.firstText,
                  "この後、白黒ともに最善手を打つと、\r\n" + item.Text() + "になります");
        EXPECT_FALSE(e.modified);
    });
}

TEST_F(EditorBrowse, CommentSearchWrapsAround)
{
    RunOn(world, 1, [&](RecordEditDialog& e) {
        // Starting past both matches forces the wrap: from 20 the search comes round to 5, then
        // continues to 12.
        GoToKey(e, 20);
        e.commentSearchEdit.SetText("解説");
        Command(e, C::kCommentSearchButton);
        EXPECT_EQ(e.model.currentKey, 5);
        Command(e, C::kCommentSearchButton);
        EXPECT_EQ(e.model.currentKey, 12);
        e.commentSearchEdit.SetText("どこにもない言葉");
        Command(e, C::kCommentSearchButton);
        // A search without a match leaves the position where the last one ended.
        EXPECT_EQ(e.model.currentKey, 12);
        EXPECT_FALSE(e.modified);
    });
}

}  // namespace
