/*
 * Drives the reference diagram dialog through the record editor and checks what it leaves in the
 * record. Each test hands Edit a script that runs inside the open dialog and has to close it with
 * OK or Cancel. Edit then copies the editor's state to the fixture, and the test reads the stored
 * diagrams back from the record. The tests rely on the fixture's record having two diagrams at key
 * 8, one at key 1003 and none at key 10.
 */
#include <string>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "app/pickers/SymbolSelectDialog.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/diagrams/ReferenceDiagramDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "platform/PlatformTypes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

using commandtest::BuildFixture;
using commandtest::ClickBoard;
using commandtest::Command;
using commandtest::GoToKey;
using commandtest::RunOn;
using B = RecordBrowseCommands;
using C = RecordEditCommandSet;
using D = ReferenceDiagramDialog;

namespace {

class DiagramEditor : public commandtest::FixtureRecordTest {
protected:
    // Opens the diagram editor at the key, showing diagram `shown` of it first (0: none).
    void Edit(int key, int shown, const std::function<void(D&)>& script)
    {
        // Registered before the edit button is pressed: the dialog runs inside that command, and
        // the lines after it wait until the script has closed the dialog.
        TestHooks::OnDialogOpen(D::kResourceId, [&](Dialog& d) { script(static_cast<D&>(d)); });
        RunOn(world, 1, [&](RecordEditDialog& e) {
            GoToKey(e, key);
            // With `shown` 2 this presses the show button once and the next button once, so the
            // dialog opens on the key's second diagram.
            for (int i = 0; i < shown; ++i) {
                Command(e, i == 0 ? B::kShowDiagramButton : B::kNextDiagramButton);
            }
            Command(e, C::kDiagramEditButton);
            modifiedAfter = e.modified != 0;
            shownAfter = e.diagramIndex;
        });
    }

    // Keeps the record's own order of the diagrams, which the tests of moving and of typing depend
    // on.
    std::vector<std::string> CommentsAt(int key)
    {
        std::vector<std::string> comments;
        for (const ReferenceDiagram& d : Record().diagrams.Items()) {
            if (d.anchor == key) {
                comments.push_back(d.comment);
            }
        }
        return comments;
    }

    // Runs the posted messages as well, so a check on the next line sees the finished result of
    // the click.
    void Click(D& d, int id)
    {
        TestHooks::ClickItem(d, id);
        TestHooks::PumpEvents();
    }

    bool modifiedAfter = false;
    int shownAfter = 0;
};

// A position without diagrams: the board waits for "追　加"; the new diagram keeps its
// changed stones in 'H'.
TEST_F(DiagramEditor, AddChangesStonesAndKeepsThemInTheSetup)
{
    Edit(10, 0, [&](D& d) {
        EXPECT_FALSE(d.HasSelection());
        EXPECT_FALSE(d.boardView.IsEnabled());
        EXPECT_FALSE(d.Item(D::kDeleteId)->IsEnabled());
        Click(d, D::kAddId);
        ASSERT_TRUE(d.HasSelection());
        EXPECT_TRUE(d.boardView.IsEnabled());
        EXPECT_EQ(d.mode, D::kStonesMode);
        EXPECT_EQ(d.boardView.scene.firstText, "配石変更モードです");
        ClickBoard(d.boardView, 19, 10, 10);
        ClickBoard(d.boardView, 19, 11, 10, true);
        Click(d, DialogResult::Ok);
    });
    EXPECT_TRUE(modifiedAfter);
    ASSERT_EQ(CommentsAt(10).size(), 1u);
    const ReferenceDiagram* added = nullptr;
    for (const ReferenceDiagram& d : Record().diagrams.Items()) {
        // Keeps the last match; key 10 starts without diagrams, so this is the one just added.
        added = d.anchor == 10 ? &d : added;
    }
    ASSERT_NE(added, nullptr);
    // At most two of the twelve stones can come from the two clicks, so the setup holds the anchor
    // position's stones too and not just the change.
    EXPECT_EQ(added->setup.black.Count() + added->setup.white.Count(), 12);
    EXPECT_EQ(added->firstColour, 1);
}

// In symbol mode either button opens the symbol picker and puts the chosen symbol on the
// clicked point, in both input modes; neither places a stone nor plays a move.
TEST_F(DiagramEditor, SymbolModeTakesLeftAndRightClicksAlike)
{
    struct Case {
        const char* name;
        bool right;
        bool movesMode;
    };
    const Case cases[] = {{"left, stones", false, false},
                          {"right, stones", true, false},
                          {"right, moves", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The point is free, so a click taken for a stone or a move would succeed there and show
        // up in the comparisons of stones and cursor below.
        const Move point = commandtest::FreeMoveAt(Record(), 10, 10, 10);
        int pickers = 0;
        Edit(10, 0, [&](D& d) {
            Click(d, D::kAddId);
            if (c.movesMode) {
                Click(d, D::kMovesModeId);
            }
            Click(d, D::kSymbolModeId);
            ASSERT_TRUE(d.symbolModeCheck.GetCheck());
            const std::string stones = commandtest::StonesText(d.model.position);
            // Has to be in place before the board is clicked, since that click opens the picker.
            // Counting the openings shows that one click asks for a symbol exactly once.
            TestHooks::OnDialogOpen(SymbolSelectDialog::kResourceId, [&](Dialog& picker) {
                ++pickers;
                static_cast<SymbolSelectDialog&>(picker).grid.SelectCell(1, 2, false);
                TestHooks::ClickItem(picker, DialogResult::Ok);
            });
            ClickBoard(d.boardView, 19, point.x, point.y, c.right);
            TestHooks::PumpEvents();
            EXPECT_EQ(commandtest::StonesText(d.model.position), stones);
            EXPECT_EQ(d.model.Cursor(), 0);
            EXPECT_SJIS_EQ("ア", d.model.position.points.CellAt(point).mark.text);
            Click(d, DialogResult::Ok);
        });
        EXPECT_EQ(pickers, 1);
        const ReferenceDiagram* added = nullptr;
        for (const ReferenceDiagram& d : Record().diagrams.Items()) {
            // The cases share one fixture record, so diagrams of earlier cases can still be at key
            // 10; the last match is the one examined.
            added = d.anchor == 10 ? &d : added;
        }
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->marks.GetCount(), 1);
    }
}

// Moves in mode 2; a diagram that starts from the anchor's stones keeps an empty 'H'.
TEST_F(DiagramEditor, MovesFromTheAnchorPosition)
{
    const Move first = commandtest::FreeMoveAt(Record(), 10, 10, 10);
    const Move second = commandtest::FreeMoveAt(Record(), 10, 10, 12);
    const Move third = commandtest::FreeMoveAt(Record(), 10, 10, 14);
    Edit(10, 0, [&](D& d) {
        Click(d, D::kAddId);
        Click(d, D::kMovesModeId);
        EXPECT_EQ(d.mode, D::kMovesMode);
        ClickBoard(d.boardView, 19, first.x, first.y);
        ClickBoard(d.boardView, 19, second.x, second.y);
        ClickBoard(d.boardView, 19, third.x, third.y);
        // The right click steps back without removing the move: three moves stay stored while
        // shownMove becomes 2.
        ClickBoard(d.boardView, 19, third.x, third.y, true);
        TestHooks::TypeText(d.commentEdit, "手順の図");
        TestHooks::PumpEvents();
        Click(d, DialogResult::Ok);
    });
    const ReferenceDiagram* added = nullptr;
    for (const ReferenceDiagram& d : Record().diagrams.Items()) {
        added = d.anchor == 10 ? &d : added;
    }
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->setup.IsEmpty());
    EXPECT_EQ(added->moves.Count(), 3);
    EXPECT_EQ(added->shownMove, 2);
    EXPECT_EQ(added->moves.MoveAt(1), first);
    EXPECT_EQ(added->comment, "手順の図");
}

// The timer stores the comment every second while the person types; it must leave the caret
// where the typing goes on, on a new diagram and on one the record already holds.
TEST_F(DiagramEditor, TimerWhileTypingKeepsTheComment)
{
    struct Case {
        int key;
        int shown;
        std::string before;
    } cases[] = {{10, 0, ""}, {8, 1, "第一参考図"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string stored;
        Edit(c.key, c.shown, [&](D& d) {
            if (c.shown == 0) {
                Click(d, D::kAddId);
            }
            // The expected text is `before` followed by the typed pieces, so the caret must stand
            // behind a comment that is already there.
            TestHooks::PressKey(d.commentEdit, Vk::End, false, true);
            // A tick of the timer after each piece typed.
            TestHooks::HoldTimers(d, true);
            // Two pieces are needed: the second is typed after a store. If storing sent the caret
            // back to the start, the new diagram would read "diagram oneref " instead of "ref
            // diagram one".
            for (const char* piece : {"ref ", "diagram one"}) {
                TestHooks::TypeText(d.commentEdit, piece);
                TestHooks::AdvanceTimers(d, D::kStoreTimerInterval);
            }
            EXPECT_EQ(d.dirty, 0) << "the timer has stored the comment";
            // Taken before OK, so it shows what the timer stored and not what closing the dialog
            // might add.
            stored = d.diagramCopies[d.selected].comment;
            Click(d, DialogResult::Ok);
        });
        EXPECT_SJIS_EQ(c.before + "ref diagram one", stored);
        const std::vector<std::string> comments = CommentsAt(c.key);
        ASSERT_GE(comments.size(), 1u);
        // A new diagram is looked for last among its key's comments; at key 8 the edited diagram
        // is the first of two.
        EXPECT_SJIS_EQ(c.before + "ref diagram one", c.shown == 0 ? comments.back() : comments[0]);
    }
}

// A diagram's long comment goes into the comment box while the dialog waits, as the variation
// editor's does: showing the dialog's controls does not read the box (which would take in all
// of it at once) to know whether "定型文に追加" may be used, and OK hands the comment back as
// it was.
TEST_F(DiagramEditor, ALongCommentGoesInWhileTheDialogWaits)
{
    // The text has 23 characters repeated 10000 times, 230000 in all, without a line break.
    std::string line;
    for (int i = 0; i < 10000; ++i) {
        line += "黒の打ち込みABC白の応手xyz123形勢判断";
    }
    Record().diagrams[1].comment = line;
    // Makes sure that item 1 of the record is the first diagram of key 8, the one Edit shows
    // below.
    ASSERT_EQ(CommentsAt(8).front(), line);
    Edit(8, 1, [&](D& d) {
        // Must come before events are pumped or the text is touched, so that the count covers only
        // the opening of the dialog.
        EXPECT_EQ(0, TestHooks::TextReads(d.commentEdit));
        EXPECT_TRUE(d.Item(D::kAddPhraseId)->IsEnabled());
        // Waits for the whole text, so that OK is tried on a completely filled box.
        TestHooks::PumpEventsUntil([&] { return !TestHooks::TextStillComing(d.commentEdit); });
        Click(d, DialogResult::Ok);
    });
    // Compared inside EXPECT_TRUE so that a failure does not print both long texts.
    EXPECT_TRUE(CommentsAt(8).front() == line);
}

// Deleting the second of two diagrams selects the one before it; deleting that one leaves no
// selection and a disabled board. The diagram at key 1003 must survive, and the editor, which was
// showing diagram 2, must fall back to 0.
TEST_F(DiagramEditor, DeleteTheLastAndTheOnly)
{
    Edit(8, 2, [&](D& d) {
        EXPECT_EQ(d.selected, 2);
        EXPECT_EQ(d.mode, D::kMovesMode);
        Click(d, D::kDeleteId);
        EXPECT_EQ(d.selected, 1);
        Click(d, D::kDeleteId);
        EXPECT_FALSE(d.HasSelection());
        EXPECT_FALSE(d.boardView.IsEnabled());
        Click(d, DialogResult::Ok);
    });
    EXPECT_TRUE(CommentsAt(8).empty());
    EXPECT_EQ(CommentsAt(1003).size(), 1u);
    EXPECT_EQ(shownAfter, 0);
}

// Starts on the last diagram, where there is nothing further down. The selection follows the moved
// diagram, so up, down, up amounts to a single swap.
TEST_F(DiagramEditor, MoveUpAndDown)
{
    Edit(8, 2, [&](D& d) {
        EXPECT_FALSE(d.Item(D::kDownId)->IsEnabled());
        Click(d, D::kUpId);
        EXPECT_EQ(d.selected, 1);
        EXPECT_EQ(d.diagramCopies[1].comment, "第二参考図");
        Click(d, D::kDownId);
        Click(d, D::kUpId);
        TestHooks::RenderToPng(d, testsupport::PicturePath("diagram-editor.png"));
        Click(d, DialogResult::Ok);
    });
    EXPECT_EQ(CommentsAt(8), (std::vector<std::string>{"第二参考図", "第一参考図"}));
}

// Deletes and adds first, so that there are changes to discard. Escape in the comment box must
// leave the dialog running, which is noted before Cancel closes it; comparing the saved text
// covers the whole record, not only its diagrams.
TEST_F(DiagramEditor, CancelAndEscapeLeaveTheRecord)
{
    const std::string text = Record().Save();
    bool stillOpen = false;
    Edit(8, 1, [&](D& d) {
        Click(d, D::kDeleteId);
        Click(d, D::kAddId);
        TestHooks::PressKey(d.commentEdit, Vk::Escape);
        TestHooks::PumpEvents();
        stillOpen = d.IsRunning();
        Click(d, DialogResult::Cancel);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(modifiedAfter);
    EXPECT_EQ(Record().Save(), text);
}

}  // namespace
