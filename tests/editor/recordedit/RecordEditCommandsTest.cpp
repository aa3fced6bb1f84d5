/*
 * Checks what the record editor's commands do to a record, its modified flag and the shown
 * position. Most commands are rows of a table: a start key, the command, its question and a
 * function that compares the record before and after. The fixture's Run method performs one row in
 * a fresh editor run, and the table test calls it with Cancel, where there is a question, and with
 * OK. Separate tests cover revert, refused insertions and the dialogs that commands open.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "platform/windows/TestHooks.h"

using commandtest::BuildFixture;
using commandtest::Command;
using commandtest::GoToKey;
using commandtest::kFirstNode;
using commandtest::RunOn;
using commandtest::StonesText;
using C = RecordEditCommandSet;

namespace {

// What a command left behind: the record, the flag and the shown position.
struct Outcome {
    // Copied after the editor has ended, while the other fields are read while it still runs.
    GameRecord record;
    bool modified = false;
    // The key is a move number on the main line, or 1000 plus the node's number inside a
    // variation: node 5 has key 1005.
    int key = 0;
    int move = 0;
    std::string stones;
};

// One command of the editor at a position, its question answered OK or Cancel.
struct CommandCase {
    const char* name;
    // Both main-line move numbers and variation node keys are accepted here.
    int startKey;
    int command;
    // The question the command asks first; nullptr when it asks none.
    const char* question;
    // Checks the outcome of OK against the record before the command.
    std::function<void(const GameRecord& before, const Outcome& after)> check;
};

// Moves count from 1; move 0 is the start position and has no entry.
Move MainMove(const GameRecord& r, int i)
{
    return r.mainLine.MoveAt(i);
}

// Looks a node up by its comment because the key is what the commands shift. Gives the first
// match, or -1 when the annotation is gone.
int AnnotationKey(const GameRecord& r, const std::string& comment)
{
    for (const VariationNode& n : r.annotations.Items()) {
        if (n.comment == comment) {
            return n.key;
        }
    }
    return -1;
}

// Adds one helper to the shared fixture; its world and first record are what the tests below work
// on.
class RecordEditCommands : public commandtest::FixtureRecordTest {
protected:
    // Runs the command at the key with the answer; the outcome is read before the editor ends.
    Outcome Run(int startKey, int command, int answer, const std::string& question)
    {
        Outcome out;
        // Run is called many times within one test, so messages of the run before must not reach
        // the check below.
        commandtest::StartTest();
        // An answer is queued just when a question is expected.
        if (!question.empty()) {
            TestHooks::AnswerMessageBoxes({answer});
        }
        // The model belongs to the running dialog, so key, cursor and stones are taken inside the
        // callback.
        RunOn(world, 1, [&](RecordEditDialog& e) {
            GoToKey(e, startKey);
            Command(e, command);
            out.modified = e.modified != 0;
            out.key = e.model.currentKey;
            out.move = e.model.Cursor();
            out.stones = StonesText(e.model.position);
        });
        const auto& log = TestHooks::MessageBoxLog();
        // An empty question means that no box may have appeared; otherwise the last box must show
        // exactly this text.
        EXPECT_EQ(log.empty() ? std::string() : log.back().text, question);
        out.record = world.document.records.records[0];
        return out;
    }

};

// Built at the first call and kept. The checks capture nothing and work from the two arguments
// alone, so a row does not depend on the one before it.
const std::vector<CommandCase>& Cases()
{
    static const std::vector<CommandCase> cases = {
        {"two insertions at 10", 10, C::kInsertTwo, nullptr,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.MainLineCount(), b.MainLineCount() + 2);
             EXPECT_EQ(MainMove(a.record, 11).kind, Move::kPass);
             EXPECT_EQ(MainMove(a.record, 12).kind, Move::kPass);
             EXPECT_EQ(MainMove(a.record, 13), MainMove(b, 11));
             EXPECT_EQ(a.move, 10);
             // Annotations behind the insertion move with their moves, 12 to 14, while the one at
             // 5 lies before it and stays.
             EXPECT_EQ(AnnotationKey(a.record, "十二手目の解説"), 14);
             EXPECT_EQ(AnnotationKey(a.record, "五手目の解説"), 5);
             // The variation that left the main line at move 15 now leaves it at 17.
             EXPECT_EQ(a.record.variations[1].key, 17);
             // Anchored before move 10, so the diagram is not shifted.
             EXPECT_EQ(a.record.diagrams[1].anchor, 8);
         }},
        {"delete this move at 10", 10, C::kDeleteThisMove, nullptr,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.MainLineCount(), b.MainLineCount() - 1);
             // Old move 11 closes the gap and becomes move 10; the board steps back to 9.
             EXPECT_EQ(MainMove(a.record, 10), MainMove(b, 11));
             EXPECT_EQ(a.move, 9);
         }},
        {"delete from 10", 10, C::kDeleteFromHere, C::kDeleteQuestion,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.mainLine, b.mainLine.Left(9));
             // The variations hang on moves past 9, so they go with the deleted part.
             EXPECT_EQ(a.record.variations.GetCount(), 0);
             EXPECT_EQ(AnnotationKey(a.record, "五手目の解説"), 5);
             EXPECT_EQ(AnnotationKey(a.record, "十二手目の解説"), -1);
             EXPECT_EQ(a.record.diagrams.GetCount(), 2);
             EXPECT_EQ(a.move, 9);
         }},
        {"delete from a variation node", kFirstNode, C::kDeleteFromHere, C::kDeleteQuestion,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.mainLine, b.mainLine);
             // The node and the one following it are removed, and the editor returns to move 15,
             // where the branch began.
             EXPECT_EQ(a.record.variations.GetCount(), b.variations.GetCount() - 2);
             EXPECT_EQ(a.key, 15);
         }},
        {"the rest into a variation at 10", 10, C::kToVariation, C::kToVariationQuestion,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.mainLine, b.mainLine.Left(9));
             // Move 10 itself is converted too: a main line of 100 moves would give 91 nodes.
             const int converted = b.MainLineCount() - 9;
             EXPECT_EQ(a.record.variations.GetCount(), 4 + converted);
             // The four old nodes keep their numbers, so move 10 becomes node 5. It hangs on move
             // 9, and node 6 follows it through key 1005.
             EXPECT_EQ(a.record.variations[5].key, 9);
             EXPECT_EQ(a.record.variations[5].move, MainMove(b, 10));
             EXPECT_EQ(a.record.variations[6].key, 1005);
             EXPECT_EQ(a.record.variations[5].moveEvaluation, 3);
             // The annotation of move 12 moved into its node; the variation of 15 follows.
             EXPECT_EQ(a.record.variations[7].comment, "十二手目の解説");
             // Move 10 became key 1005, so move 15 became 1005 + 5 = 1010, and the variation
             // hanging on it is re-attached there.
             EXPECT_EQ(a.record.variations[1].key, 1010);
             EXPECT_EQ(a.key, 1005);
         }},
        {"clear every position evaluation", 20, C::kClearEvaluations, C::kClearQuestion,
         [](const GameRecord& b, const Outcome& a) {
             for (const VariationNode& n : a.record.annotations.Items()) {
                 EXPECT_EQ(n.positionEvaluation, 0);
             }
             // The command clears the annotations and leaves a diagram's own evaluation alone.
             EXPECT_EQ(a.record.diagrams[1].positionEvaluation, 2);
             EXPECT_EQ(a.record.mainLine, b.mainLine);
             EXPECT_EQ(a.move, 20);
         }},
        {"diagonal conversion", 20, C::kConvertDiagonal, C::kDiagonalQuestion,
         [](const GameRecord& b, const Outcome& a) {
             for (int i = 1; i <= b.MainLineCount(); ++i) {
                 const Move m = MainMove(b, i);
                 if (m.kind == Move::kPoint) {
                     // Column and row change places, so a stone at (4, 16) goes to (16, 4). Passes
                     // have no point and are skipped.
                     EXPECT_EQ(MainMove(a.record, i), Move::At(m.y, m.x)) << "move " << i;
                 }
             }
             EXPECT_EQ(a.move, 0);
         }},
        {"life-and-death colours", 20, C::kConvertLifeAndDeath, C::kLifeAndDeathQuestion,
         [](const GameRecord& b, const Outcome& a) {
             EXPECT_EQ(a.record.MainLineCount(), b.MainLineCount() + 1);
             // The colours of the rest are exchanged by one pass put in as move 21; old move 21
             // becomes move 22 and the first player stays the same.
             EXPECT_EQ(MainMove(a.record, 21).kind, Move::kPass);
             EXPECT_EQ(MainMove(a.record, 22), MainMove(b, 21));
             EXPECT_EQ(a.record.game.rules.firstPlayer, b.game.rules.firstPlayer);
             EXPECT_EQ(a.move, 0);
         }},
    };
    return cases;
}

// The record is put back before each run, so a row starts from the same state. Cancel has to keep
// the saved text and OK has to change it.
TEST_F(RecordEditCommands, EachCommandWithItsQuestion)
{
    const GameRecord before = world.document.records.records[0];
    for (const CommandCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string question = c.question != nullptr ? c.question : "";
        if (c.question != nullptr) {
            world.document.records.records[0] = before;
            const Outcome cancelled = Run(c.startKey, c.command, DialogResult::Cancel, question);
            EXPECT_EQ(cancelled.record.Save(), before.Save());
            EXPECT_FALSE(cancelled.modified);
        }
        world.document.records.records[0] = before;
        const Outcome done = Run(c.startKey, c.command, DialogResult::Ok, question);
        EXPECT_TRUE(done.modified);
        EXPECT_NE(done.record.Save(), before.Save());
        c.check(before, done);
    }
}

// The board keeps its position when the rest of the main line becomes a variation.
TEST_F(RecordEditCommands, RestIntoVariationKeepsTheBoard)
{
    // Old move 10 becomes the current variation node, so the stones shown before and after must
    // agree.
    std::string before;
    std::string after;
    TestHooks::AnswerMessageBoxes({DialogResult::Ok});
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 10);
        before = StonesText(e.model.position);
        Command(e, C::kToVariation);
        after = StonesText(e.model.position);
        // Inside a variation the command does nothing.
        const std::string text = e.context.record->Save();
        Command(e, C::kToVariation);
        EXPECT_EQ(e.context.record->Save(), text);
    });
    EXPECT_EQ(after, before);
}

TEST_F(RecordEditCommands, RevertRestoresTheRecordAtOpening)
{
    GameRecord& record = world.document.records.records[0];
    // Kind 0 makes the editor change the record on opening. Revert has to undo that change as
    // well, not just the commands.
    record.header.dataKind = 0;
    const std::string opened = record.Save();
    // Two answers for two questions: the deletion and the revert. Inserting a move and swapping
    // the first player ask nothing.
    TestHooks::AnswerMessageBoxes({DialogResult::Ok, DialogResult::Ok});
    RunOn(world, 1, [&](RecordEditDialog& e) {
        EXPECT_TRUE(e.modified);
        GoToKey(e, 10);
        Command(e, C::kInsertOne);
        Command(e, C::kSwapFirstPlayer);
        GoToKey(e, 20);
        Command(e, C::kDeleteFromHere);
        ASSERT_TRUE(e.IsCommandEnabled(C::kRevert));
        Command(e, C::kRevert);
        EXPECT_FALSE(e.modified);
        EXPECT_EQ(e.model.Cursor(), 0);
    });
    EXPECT_EQ(record.Save(), opened);
    EXPECT_EQ(record.header.dataKind, 0);
    EXPECT_EQ(record.position, 1);
}

TEST_F(RecordEditCommands, SwapFirstPlayerAsksNothing)
{
    GameRecord& record = world.document.records.records[0];
    const int first = record.game.rules.firstPlayer;
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 10);
        Command(e, C::kSwapFirstPlayer);
        EXPECT_TRUE(e.modified);
        EXPECT_EQ(e.model.Cursor(), 0);
    });
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    // A value other than 2 counts as the first side and turns into 2.
    EXPECT_EQ(record.game.rules.firstPlayer, first == 2 ? 1 : 2);
}

// A main line of 1000 moves takes no insertion: the record and the flag stay.
TEST_F(RecordEditCommands, RefusedInsertionLeavesModifiedAlone)
{
    GameRecord& record = world.document.records.records[0];
    // Entries tied to moves of the old main line go before that line is replaced.
    record.variations.Clear();
    record.annotations.Clear();
    record.diagrams.Clear();
    record.mainLine = MoveList();
    // Passes fill the line without putting stones on the board. Variation nodes have keys from
    // 1001 on, so a move 1001 would share its key with the first node.
    for (int i = 0; i < 1000; ++i) {
        record.mainLine.AppendMove(Move{Move::kPass, 0, 0});
    }
    const std::string text = record.Save();
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 10);
        Command(e, C::kInsertOne);
        EXPECT_FALSE(e.modified);
        Command(e, C::kInsertTwo);
        EXPECT_FALSE(e.modified);
    });
    EXPECT_EQ(record.Save(), text);
}

}  // namespace

namespace {

// The editor tools run from the editor; closed by their close box they change nothing.
TEST_F(RecordEditCommands, ToolDialogsCancelled)
{
    struct Row {
        int command;
        int dialog;
    };
    const Row rows[] = {
        {C::kTerritory, 187},
        {C::kMoveStones, 189},
        {C::kNumberInput, 171},
        {C::kPrint, 147},
    };
    const std::string text = world.document.records.records[0].Save();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        commandtest::StartTest();
        // Set by the handler and checked after the run; without it a command that opened nothing
        // would pass as well.
        bool opened = false;
        TestHooks::OnDialogOpen(row.dialog, [&](Dialog& d) {
            opened = true;
            // Closed from within the open handler, because the command waits until its dialog
            // ends.
            TestHooks::PressCloseBox(d);
        });
        RunOn(world, 1, [&](RecordEditDialog& e) {
            GoToKey(e, 20);
            Command(e, row.command);
            EXPECT_FALSE(e.modified);
            EXPECT_EQ(e.model.Cursor(), 20);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(world.document.records.records[0].Save(), text);
    }
}

// OK in the number input rebuilds the record: the editor shows its start, modified.
TEST_F(RecordEditCommands, NumberInputOk)
{
    // Registered before the run, since the command opens the dialog and waits for it. Nothing is
    // typed: OK alone rebuilds the record.
    TestHooks::OnDialogOpen(171, [&](Dialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 20);
        Command(e, C::kNumberInput);
        EXPECT_TRUE(e.modified);
        EXPECT_EQ(e.model.Cursor(), 0);
    });
}

}  // namespace
