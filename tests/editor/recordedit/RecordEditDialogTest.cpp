/*
 * Plays user sessions in the record editor dialog: clicks on the board, navigation, menu commands,
 * the study board and the ways of closing. Most tests share a fixture with a collection of four
 * imported games, open one of them by its number, act in a callback while the dialog runs, and
 * check the dialog, the record and the shared board settings. Handlers for inner dialogs and
 * answers to message boxes are registered before the action that opens them, because that action
 * does not return until they close. The last test builds its own games to check how the
 * information pane writes a long note.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "app/pickers/SymbolSelectDialog.h"
#include "editor/StudyBoardDialog.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "platform/Platform.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/ToolTip.h"
#include "support/GrowingSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"
#include "ui/draw/Painter.h"
#include "ui/draw/TextFitter.h"

using editortest::ClickPass;
using editortest::ClickPoint;
using editortest::EditorWorld;
using editortest::MainLineText;
using editortest::Navigate;
using editortest::RunEditor;

namespace {

// SetUp imports the four files in this order, so they are records 1 to 4.
constexpr const char* kHoninbo = "plain-19x19/honinbo-1941-g1.sgf";
constexpr const char* kNineByNine = "small-boards/9x9-tv-game-commented.sgf";
constexpr const char* kWithVariation = "plain-19x19/lee-sedol-broken-ladder-2003.sgf";
constexpr const char* kKindZero = "plain-19x19/russian-women-ch-2011-gokifu.sgf";

// The reset comes first, so that it cannot undo the two settings made after it. With process
// starts intercepted, the help command is logged for the test to read and starts no program.
void StartTest()
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    TestHooks::EndUnscriptedDialogsAfter(20000);
    TestHooks::InterceptProcessStarts(true);
}

// The first empty point of the board, scanning from (x, y), that is legal for the side to move
// and none of `avoid`.
Point FreePoint(const RecordEditDialog& editor, std::vector<Point> avoid, int x = 10, int y = 10)
{
    const int size = editor.model.position.size.x;
    // Visits each point once, left to right and then down, wrapping at both edges. From (10, 10)
    // on a 19 board, step 10 gives column (9 + 10) % 19 + 1 = 1 and row (9 + 1) % 19 + 1 = 11.
    for (int i = 0; i < size * size; ++i) {
        const int px = (x - 1 + i) % size + 1;
        const int py = (y - 1 + (x - 1 + i) / size) % size + 1;
        const Move m = Move::At(px, py);
        bool avoided = false;
        for (const Point& a : avoid) {
            avoided = avoided || (a.x == px && a.y == py);
        }
        // Candidate points are left out because a click there plays the variation that is already
        // recorded instead of entering a new move.
        if (!avoided && editor.model.IsLegal(m) &&
            !editor.model.position.points.CellAt(m).annotation.IsCandidate()) {
            return Point{px, py};
        }
    }
    // Coordinates start at 1, so (0, 0) is no point of the board and means that none was found.
    return Point{0, 0};
}

// Drops the kind of the move. A pass made with zero coordinates becomes (0, 0), which excludes
// nothing when passed to FreePoint.
Point PointOf(const Move& m)
{
    return Point{m.x, m.y};
}

// The collection of the session: four records imported from SGF files. Record 3 gets a
// variation of two moves from main-line move 4; record 4 has no data kind.
class EditorSession : public testing::Test {
protected:
    void SetUp() override
    {
        StartTest();
        for (const char* file : {kHoninbo, kNineByNine, kWithVariation, kKindZero}) {
            // The reference is used within this pass alone, because adding the next record may
            // move the vector's contents.
            GameRecord& record = world.document.records.records.emplace_back();
            if (!editortest::ReadSgf(file, record)) {
                GTEST_SKIP() << "no " << file << " in tests/data/sgf or ../shared/data/sgf";
            }
        }
        GameRecord& withVariation = world.document.records.records[2];
        VariationNode first;
        // A key below 1000 ties the node to a main-line move, here move 4.
        first.key = 4;
        first.move = Move::At(10, 10);
        first.moveEvaluation = 3;
        withVariation.variations.Add(first);
        VariationNode second;
        // Key 1001 is the first variation node, so this move follows that one.
        second.key = 1001;
        second.move = Move::At(11, 11);
        second.moveEvaluation = 3;
        withVariation.variations.Add(second);
        // Makes the editor convert the record on opening, which the opening test relies on.
        world.document.records.records[3].header.dataKind = 0;
    }

    EditorWorld world;
};

// One row of the board-input session: what the user does and what must follow.
struct InputStep {
    // The expected values describe the state after the step. The cursor, the count and the flag
    // are absolute, while sounds and questions are counted for the step alone.
    const char* what;
    std::function<void(RecordEditDialog&)> act;
    std::vector<int> answers;  // message boxes answered, in order
    int cursor;
    int mainLineCount;
    bool modified;
    int sounds;     // stone sounds this step
    int questions;  // "手順を変更します" boxes this step
    std::function<void(const RecordEditDialog&)> check;
};

// The parameter is the symmetry of the displayed board. Clicks are given in the record's
// coordinates, so one table serves each orientation.
class BoardInput : public EditorSession, public testing::WithParamInterface<int> {};

}  // namespace

// The steps form one session: a step starts where the one before ended, so they cannot be
// reordered or left out without changing the expected values after them.
TEST_P(BoardInput, OneTableOfClicksEntersReplacesAndPassesMovesAtTheIntersections)
{
    world.board.userOrientation.symmetry = GetParam();
    GameRecord& record = world.document.records.records[0];
    // A copy, because the session changes the record and the expected lines are built from the
    // line as it was.
    const GameRecord original = record;
    const int n = original.MainLineCount();
    // The table steps as far as move 11 and replaces move 2, so a short game would not fit its
    // numbers.
    ASSERT_GT(n, 30);
    const Point first = PointOf(original.mainLine.MoveAt(1));
    // These three points are chosen while the steps run and read by later steps through the
    // captured references, so they are declared outside the table.
    Point replaced;  // the point that replaces move 2
    Point replacedAgain;
    Point appended;
    // The original main line with the moves changed or appended.
    auto line = [&original](std::vector<std::pair<int, Move>> changes) {
        GameRecord expected = original;
        for (const auto& [i, m] : changes) {
            // An index past the end appends and one within the line replaces, so {n + 1, m}
            // describes a move added at the end.
            if (i > expected.MainLineCount()) {
                expected.mainLine.AppendMove(m);
            } else {
                expected.mainLine.SetAt(i, m);
            }
        }
        return MainLineText(expected);
    };
    const Move pass{Move::kPass, 0, 0};
    // A row reads: action, answers, cursor, main-line length, modified flag, sounds, questions,
    // check. The first row ends at move 1 of n, unmodified, with one stone sound and no question.
    const std::vector<InputStep> steps = {
        {"click the next move",
         [&](RecordEditDialog& e) { ClickPoint(e, first.x, first.y); },
         {},
         1,
         n,
         false,
         1,
         0,
         [&](const RecordEditDialog& e) { EXPECT_EQ(MainLineText(*e.context.record), line({})); }},
        {"click the occupied point",
         [&](RecordEditDialog& e) { ClickPoint(e, first.x, first.y); },
         {},
         1,
         n,
         false,
         0,
         0,
         nullptr},
        {"click another point, cancel",
         [&](RecordEditDialog& e) {
             // Leaves out the recorded move 2, since clicking that point would step forward
             // instead of asking to change the line.
             replaced = FreePoint(e, {PointOf(original.mainLine.MoveAt(2))});
             ClickPoint(e, replaced.x, replaced.y);
         },
         {DialogResult::Cancel},
         1,
         n,
         false,
         0,
         1,
         [&](const RecordEditDialog& e) { EXPECT_EQ(MainLineText(*e.context.record), line({})); }},
        {"click another point, OK",
         [&](RecordEditDialog& e) { ClickPoint(e, replaced.x, replaced.y); },
         {DialogResult::Ok},
         2,
         n,
         true,
         1,
         1,
         [&](const RecordEditDialog& e) {
             // Just move 2 differs: the moves after the replaced one are kept and the length stays
             // n.
             EXPECT_EQ(MainLineText(*e.context.record),
                       line({{2, Move::At(replaced.x, replaced.y)}}));
         }},
        {"right click",
         [&](RecordEditDialog& e) { ClickPoint(e, 1, 1, true); },
         {},
         1,
         n,
         true,
         0,
         0,
         nullptr},
        {"pass box replaces move 2 after the question",
         [&](RecordEditDialog& e) { ClickPass(e); },
         {DialogResult::Ok},
         2,
         n,
         true,
         1,
         1,
         [&](const RecordEditDialog& e) {
             EXPECT_EQ(MainLineText(*e.context.record), line({{2, pass}}));
         }},
        {"right click on the pass box",
         [&](RecordEditDialog& e) { ClickPass(e, true); },
         {},
         1,
         n,
         true,
         0,
         0,
         nullptr},
        {"a pass in the main line is replaced without a question",
         [&](RecordEditDialog& e) {
             // Avoids the point used before, so the new move 2 can be told apart from the earlier
             // replacement.
             replacedAgain = FreePoint(e, {replaced}, 3, 3);
             ClickPoint(e, replacedAgain.x, replacedAgain.y);
         },
         {},
         2,
         n,
         true,
         1,
         0,
         [&](const RecordEditDialog& e) {
             EXPECT_EQ(MainLineText(*e.context.record),
                       line({{2, Move::At(replacedAgain.x, replacedAgain.y)}}));
         }},
        {"to the end",
         [&](RecordEditDialog& e) { Navigate(e, RecordViewModel::kToEnd); },
         {},
         n,
         n,
         true,
         0,
         0,
         nullptr},
        {"a click at the end appends without a question",
         [&](RecordEditDialog& e) {
             // At the end there is no next move to replace, which is why no answer is queued for
             // this step.
             appended = FreePoint(e, {}, 1, 1);
             ClickPoint(e, appended.x, appended.y);
         },
         {},
         n + 1,
         n + 1,
         true,
         1,
         0,
         [&](const RecordEditDialog& e) {
             // The replacement of move 2 and the appended move n + 1 are both in the line.
             EXPECT_EQ(MainLineText(*e.context.record),
                       line({{2, Move::At(replacedAgain.x, replacedAgain.y)},
                             {n + 1, Move::At(appended.x, appended.y)}}));
         }},
        {"to the start",
         [&](RecordEditDialog& e) { Navigate(e, RecordViewModel::kToStart); },
         {},
         0,
         n + 1,
         true,
         0,
         0,
         nullptr},
        {"forward one",
         [&](RecordEditDialog& e) { Navigate(e, RecordViewModel::kForwardOne); },
         {},
         1,
         n + 1,
         true,
         1,
         0,
         nullptr},
        {"fast forward",
         [&](RecordEditDialog& e) { Navigate(e, RecordViewModel::kForwardMany); },
         {},
         11,
         n + 1,
         true,
         0,
         0,
         nullptr},
        {"back one",
         [&](RecordEditDialog& e) { Navigate(e, RecordViewModel::kBackOne); },
         {},
         10,
         n + 1,
         true,
         0,
         0,
         nullptr},
        {"fast back",
         [&](RecordEditDialog& e) { Navigate(e, RecordViewModel::kBackMany); },
         {},
         0,
         n + 1,
         true,
         0,
         0,
         nullptr},
        {"symbol mode: a click puts the chosen symbol on the point",
         [&](RecordEditDialog& e) {
             TestHooks::ClickItem(e, RecordEditDialog::kSymbolModeId);
             TestHooks::PumpEvents();
             // Registered before the click on the board, which opens the picker and waits for it.
             TestHooks::OnDialogOpen(SymbolSelectDialog::kResourceId, [](Dialog& d) {
                 auto& picker = static_cast<SymbolSelectDialog&>(d);
                 picker.grid.SelectCell(1, 2, false);
                 TestHooks::ClickItem(d, DialogResult::Ok);
             });
             ClickPoint(e, 16, 4);
         },
         {},
         0,
         n + 1,
         true,
         0,
         0,
         [&](const RecordEditDialog& e) {
             EXPECT_TRUE(e.symbolModeCheck.GetCheck());
             EXPECT_SJIS_EQ("記号入力モード", e.boardView.scene.firstText);
             EXPECT_SJIS_EQ("ア", e.model.position.points.CellAt(Move::At(16, 4)).mark.text);
             // The cursor is at the start, so the mark is stored in the node for key 0.
             const VariationNode* node = e.context.record->NodeForKey(0);
             ASSERT_NE(node, nullptr);
             EXPECT_EQ(node->marks.GetCount(), 1);
         }},
        {"a right click leaves symbol mode",
         [&](RecordEditDialog& e) { ClickPoint(e, 5, 5, true); },
         {},
         0,
         n + 1,
         true,
         0,
         0,
         [&](const RecordEditDialog& e) {
             // In symbol mode the right click switches the mode off; the cursor is at 0 before and
             // after.
             EXPECT_FALSE(e.symbolModeCheck.GetCheck());
             EXPECT_TRUE(e.boardView.scene.firstText.empty());
         }},
    };
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    RunEditor(editor, [&](RecordEditDialog& e) {
        for (const InputStep& step : steps) {
            SCOPED_TRACE(step.what);
            // Sounds and boxes add up over the whole session, so a step is judged by the
            // difference from these counts.
            const int soundsBefore = world.StoneSounds();
            const size_t boxesBefore = TestHooks::MessageBoxLog().size();
            TestHooks::AnswerMessageBoxes(step.answers);
            step.act(e);
            EXPECT_EQ(e.model.Cursor(), step.cursor);
            EXPECT_EQ(e.context.record->MainLineCount(), step.mainLineCount);
            EXPECT_EQ(e.modified != 0, step.modified);
            EXPECT_EQ(world.StoneSounds() - soundsBefore, step.sounds);
            const auto& log = TestHooks::MessageBoxLog();
            // Fatal, because the steps that follow build on this one.
            ASSERT_EQ(log.size() - boxesBefore, static_cast<size_t>(step.questions));
            for (size_t i = boxesBefore; i < log.size(); ++i) {
                EXPECT_SJIS_EQ("手順を変更します", log[i].text);
            }
            // The enabling table follows the position.
            const int c = step.cursor;
            // By number: 1049 is enabled at the start alone, 32829 while moves remain, 32830 and
            // 1048 once past the start, and 32823 after a change. 32822 stays off here because the
            // session does not leave the main line.
            EXPECT_EQ(e.IsCommandEnabled(1049), c == 0);
            EXPECT_EQ(e.IsCommandEnabled(32829), c < step.mainLineCount);
            EXPECT_EQ(e.IsCommandEnabled(32830), c > 0);
            EXPECT_EQ(e.IsCommandEnabled(1048), c > 0);
            EXPECT_EQ(e.IsCommandEnabled(32823), step.modified);
            EXPECT_FALSE(e.IsCommandEnabled(32822));
            EXPECT_TRUE(e.IsCommandEnabled(32811));
            if (step.check) {
                step.check(e);
            }
        }
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    // The flag is read again after the dialog has ended, since that is where a caller looks at it.
    EXPECT_EQ(editor.modified, 1);
}

// The same table of results has to hold under the three symmetries.
INSTANTIATE_TEST_SUITE_P(Orientations, BoardInput, testing::Values(1, 3, 6));

// Opens record 4 and closes it without an edit, so the changes found here come from opening alone:
// kind 0 becomes 9 and the modified flag is set.
TEST_F(EditorSession, OpeningTurnsKindZeroIntoAGameRecordAndSetsTheBoardUp)
{
    // Both switches start at 0 so that the checks after the run can see the editor turn them on.
    world.board.showCandidates = 0;
    world.board.candidateLabelStyle = 0;
    RecordEditDialog editor;
    world.Prepare(editor, 4);
    std::vector<int> missing;
    RunEditor(editor, [&](RecordEditDialog& e) {
        EXPECT_EQ(e.context.record->header.dataKind, 9);
        // The initial copy is taken before the conversion and keeps kind 0.
        EXPECT_EQ(e.initialCopy.header.dataKind, 0);
        EXPECT_EQ(e.modified, 1);
        EXPECT_TRUE(e.confirmChangeCheck.GetCheck());
        EXPECT_FALSE(e.symbolModeCheck.GetCheck());
        EXPECT_SJIS_EQ(RecordEditDialog::kBestResultTip,
                       ToolTip::TipText(*e.Item(RecordEditDialog::kBestResultButtonId)));
        EXPECT_FALSE(e.Item(RecordEditDialog::kSpecialButtonId)->IsVisible());
        EXPECT_TRUE(e.infoPane.extraLines.IsEmpty());
        // Menu 167 whole.
        ASSERT_EQ(e.GetMenu(), &e.menu);
        for (int id : {32834, 32841, 32771, 32836, 32785, 32819, 32832, 32843, 32811, 32810, 32824,
                       32822, 32812, 32853, 32818, 32815, 32814, 32829, 32858, 32830, 32831, 32833,
                       32873, 32823, 32865, 32788, 32789, 32790, 32791, 32792, 32793, 32835, 32786,
                       32820, 32866, 32868, 32867, 32869, 32872, 32874, 32875, 32799, 32845}) {
            std::string text;
            if (!e.menu.GetItemText(id, text)) {
                // Missing identifiers are collected and checked in one go after the run.
                missing.push_back(id);
            }
        }
        // The scene points at the shared settings themselves and not at a copy, so what the editor
        // switches stays switched after it closes.
        EXPECT_EQ(e.boardView.scene.settings, &world.board);
        EXPECT_SJIS_EQ("★", world.board.lastMoveMark);
        TestHooks::PressCloseBox(e);
    });
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(editor.modified, 1);
    // Shared: the candidate switches stay on after the editor.
    EXPECT_EQ(world.board.showCandidates, 1);
    EXPECT_EQ(world.board.candidateLabelStyle, 1);
}

// The button and the lines depend on the system view switch: in the opening test, which leaves the
// switch alone, the button is hidden and the list is empty.
TEST_F(EditorSession, SystemViewShowsTheSpecialButtonAndThreeMoreLines)
{
    world.config.systemView = 1;
    // Shows up as ACode=77 in the first line below.
    world.document.records.records[0].header.autoCode = 77;
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    std::vector<std::string> lines;
    RunEditor(editor, [&](RecordEditDialog& e) {
        EXPECT_TRUE(e.Item(RecordEditDialog::kSpecialButtonId)->IsVisible());
        // Moves ten forward from the start, which gives the 10 in the second line.
        Navigate(e, RecordViewModel::kForwardMany);
        for (const std::string& line : e.infoPane.extraLines) {
            // The lines are copied out because they are compared after the dialog has ended.
            lines.push_back(line);
        }
        TestHooks::PressKey(e, Vk::Escape);
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_SJIS_EQ("棋譜Code =  ACode=77", lines[0]);
    EXPECT_SJIS_EQ("局面No = 10", lines[1]);
    EXPECT_SJIS_EQ("局面=0 変化=0 参考=0", lines[2]);
    EXPECT_EQ(editor.modified, 0);
}

TEST_F(EditorSession, VariationAndPermissionRefusalsShowOnceInBlueOnTheCaption)
{
    RecordEditDialog editor;
    world.Prepare(editor, 3);
    const std::string before = MainLineText(world.document.records.records[2]);
    RunEditor(editor, [&](RecordEditDialog& e) {
        Navigate(e, RecordViewModel::kForwardMany);
        // Moving the model directly does not redraw the dialog, hence the refresh on the next
        // line.
        e.model.GoTo(4);
        e.Refresh();
        ClickPoint(e, 10, 10);  // the variation's candidate: just played
        // The click played the first variation node, and its key shows that the editor has left
        // the main line.
        EXPECT_EQ(e.model.currentKey, 1001);
        EXPECT_TRUE(e.IsCommandEnabled(32822));
        EXPECT_FALSE(e.IsCommandEnabled(32829));
        EXPECT_SJIS_EQ("■", world.board.lastMoveMark);
        // (11, 11) is the move recorded next in the variation; it is avoided so that the click is
        // an attempt to enter a new move.
        const Point free = FreePoint(e, {Point{11, 11}}, 2, 2);
        const int sounds = world.StoneSounds();
        ClickPoint(e, free.x, free.y);
        EXPECT_SJIS_EQ(RecordEditDialog::kVariationMessage, e.boardView.scene.firstText);
        EXPECT_EQ(world.board.explanationColour.value, MakeRgb(0, 0, 255));
        EXPECT_EQ(world.board.showExplanations, 0);
        // The pending text is used up as soon as it is shown, so the next refresh clears the
        // caption and brings the usual colour back.
        EXPECT_TRUE(e.messageText.empty());
        // A refused move makes no stone sound.
        EXPECT_EQ(world.StoneSounds(), sounds);
        TestHooks::RenderToPng(e, testsupport::PicturePath("editor-caption-message.png"));
        e.Refresh();
        EXPECT_TRUE(e.boardView.scene.firstText.empty());
        EXPECT_EQ(world.board.explanationColour.value, MakeRgb(60, 110, 110));
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    EXPECT_EQ(MainLineText(world.document.records.records[2]), before);
    EXPECT_EQ(editor.modified, 0);

    // The second half of the test locks the main line of record 2. At the end of an editable line
    // the same click would append a move without a question.
    world.document.records.records[1].header.mainLineEditable = false;
    RecordEditDialog locked;
    world.Prepare(locked, 2);
    const std::string lockedLine = MainLineText(world.document.records.records[1]);
    RunEditor(locked, [&](RecordEditDialog& e) {
        Navigate(e, RecordViewModel::kToEnd);
        const Point free = FreePoint(e, {}, 1, 1);
        ClickPoint(e, free.x, free.y);
        EXPECT_SJIS_EQ(RecordEditDialog::kPermissionMessage, e.boardView.scene.firstText);
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    EXPECT_EQ(MainLineText(world.document.records.records[1]), lockedLine);
    EXPECT_EQ(locked.modified, 0);
}

// The study board starts from the shown position but has its own model and display settings. The
// test plays, steps back and switches move numbers there, then checks that the editor's cursor,
// the record and the shared settings are unchanged.
TEST_F(EditorSession, StudyBoardLeavesRecordPositionAndSharedSettingsAlone)
{
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    const GameRecord before = world.document.records.records[0];
    const BoardDisplaySettings settingsBefore = world.board;
    StartPosition start;
    int studyMoves = 0;
    RunEditor(editor, [&](RecordEditDialog& e) {
        e.model.GoTo(60);
        e.Refresh();
        // Taken inside the run, because opening the editor may itself change the shared settings;
        // the comparison is with their state just before the study board opens.
        const BoardDisplaySettings shared = world.board;
        const int cursor = e.model.Cursor();
        TestHooks::OnDialogOpen(StudyBoardDialog::kResourceId, [&](Dialog& d) {
            auto& study = static_cast<StudyBoardDialog&>(d);
            // Copied for the checks after the run, when the study dialog is gone.
            start = study.start;
            const Point free = FreePoint(e, {}, 10, 10);
            // The free point is in record coordinates and the mouse needs the displayed ones, so
            // the point goes through the orientation first and then through the geometry to
            // pixels.
            const Point shown =
                world.board.TransformPoint(Move::At(free.x, free.y), 19, true).ToDisplayPair();
            const int px = study.boardView.geometry.ColumnX(shown.x);
            const int py = study.boardView.geometry.RowY(shown.y);
            TestHooks::MoveMouse(study.boardView, px, py);
            TestHooks::ClickAt(study.boardView, px, py);
            TestHooks::PumpEvents();
            studyMoves = study.model.Cursor();
            TestHooks::ClickItem(d, StudyBoardDialog::kMoveNumbersId);
            TestHooks::PumpEvents();
            EXPECT_EQ(study.displaySettings.showMoveNumbers, 1);
            TestHooks::ClickAt(study.boardView, px, py, true);
            TestHooks::PumpEvents();
            // The right click took the move back, and the forward command below plays it again, so
            // the move was kept for stepping.
            EXPECT_EQ(study.model.Cursor(), 0);
            study.PostMessage(StudyBoardDialog::kNavigationId, RecordViewModel::kForwardOne, 0);
            TestHooks::PumpEvents();
            EXPECT_EQ(study.model.Cursor(), 1);
            TestHooks::RenderToPng(d, testsupport::PicturePath("editor-study-board.png"));
            // Closes the study board from within its own handler, which lets the click that opened
            // it return.
            TestHooks::PressKey(d, Vk::Escape);
        });
        TestHooks::ClickItem(e, RecordEditDialog::kStudyBoardButtonId);
        TestHooks::PumpEvents();
        EXPECT_EQ(e.model.Cursor(), cursor);
        EXPECT_EQ(world.board.showMoveNumbers, shared.showMoveNumbers);
        EXPECT_EQ(world.board.lastMoveColourByEvaluation, shared.lastMoveColourByEvaluation);
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    EXPECT_EQ(studyMoves, 1);
    // The stones on the board are the moves played less those captured: after 60 moves, one stone
    // taken by Black and two by White would leave 57.
    EXPECT_EQ(start.setup.Count(), 60 - start.captures.byBlack - start.captures.byWhite);
    // After an even number of moves with alternating turns, the side that made move 1 is to move
    // again.
    EXPECT_EQ(start.firstPlayer, 1);
    EXPECT_EQ(world.document.records.records[0].Save(), before.Save());
    EXPECT_EQ(editor.modified, 0);
    EXPECT_EQ(world.board.showMoveNumbers, settingsBefore.showMoveNumbers);
}

// Covers how typed text is read: an empty field means 0, digits count up to the first letter, a
// negative number leaves the place alone, and a number past the end goes to the last move.
TEST_F(EditorSession, JumpToMoveGoesToTheNumberTyped)
{
    const struct {
        const char* typed;  // nullptr: Cancel
        // -1 stands for the last move, whose number is not known until the record is loaded.
        int cursor;
    } cases[] = {{"", 0}, {"15", 15}, {"12ab", 12}, {"-3", 7}, {nullptr, 7}, {"9999", -1}};
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    const int n = world.document.records.records[0].MainLineCount();
    RunEditor(editor, [&](RecordEditDialog& e) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed != nullptr ? c.typed : "cancel");
            // Each case starts from move 7, so the cases that must not move show 7 afterwards.
            e.model.GoTo(7);
            e.Refresh();
            TestHooks::OnDialogOpen(183, [&](Dialog& d) {
                if (c.typed == nullptr) {
                    TestHooks::ClickItem(d, DialogResult::Cancel);
                    // Leaves the handler before anything is typed.
                    return;
                }
                TestHooks::TypeText(*d.Item(1026), c.typed);
                TestHooks::ClickItem(d, DialogResult::Ok);
            });
            // Fatal when the command cannot be chosen; otherwise the handler would stay registered
            // without its dialog.
            ASSERT_TRUE(TestHooks::ChooseMenuItem(e, RecordEditDialog::kJumpToMoveCommand));
            TestHooks::PumpEvents();
            EXPECT_EQ(e.model.Cursor(), c.cursor < 0 ? n : c.cursor);
        }
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    EXPECT_EQ(editor.modified, 0);
}

// Four ways of closing, each with a new dialog on the same record. A move is appended before
// closing, so the modified flag must be reported whichever way is taken.
TEST_F(EditorSession, EveryWayOfClosingEndsTheEditorAndHelpOpensItsPage)
{
    const std::vector<std::function<void(RecordEditDialog&)>> closers = {
        [](RecordEditDialog& e) { TestHooks::ClickItem(e, DialogResult::Ok); },
        [](RecordEditDialog& e) {
            TestHooks::ChooseMenuItem(e, RecordEditDialog::kExitCommand);
            TestHooks::PumpEvents();
        },
        [](RecordEditDialog& e) { TestHooks::PressKey(e, Vk::Escape); },
        [](RecordEditDialog& e) { TestHooks::PressCloseBox(e); },
    };
    for (size_t i = 0; i < closers.size(); ++i) {
        SCOPED_TRACE(i);
        RecordEditDialog editor;
        world.Prepare(editor, 2);
        RunEditor(editor, [&](RecordEditDialog& e) {
            // Help is opened in the first pass alone, once by key and once from the menu, which
            // makes the two logged starts checked at the end.
            if (i == 0) {
                TestHooks::PressKey(e.boardView, Vk::F1);
                TestHooks::ChooseMenuItem(e, RecordEditDialog::kHelpCommand);
                TestHooks::PumpEvents();
            }
            Navigate(e, RecordViewModel::kToEnd);
            const Point free = FreePoint(e, {}, 1, 1);
            // Record 2 grows by one move per pass, so the free point is looked up anew at its end.
            ClickPoint(e, free.x, free.y);
            closers[i](e);
        });
        // Shows that the closing action itself ended the dialog.
        EXPECT_FALSE(editor.IsRunning());
        EXPECT_EQ(editor.modified, 1);
    }
    const auto& started = TestHooks::StartedProcesses();
    ASSERT_EQ(started.size(), 2u);
    for (const auto& p : started) {
        // The size is a fatal check because the second argument, the help page's name, is indexed
        // next.
        ASSERT_EQ(p.arguments.size(), 2u);
        EXPECT_SJIS_EQ("Dlog棋譜編集", p.arguments[1]);
    }
}

TEST_F(EditorSession, PicturesAfterTwentyMovesAndInSymbolMode)
{
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    RunEditor(editor, [&](RecordEditDialog& e) {
        // Two steps of ten moves each reach move 20.
        for (int i = 0; i < 2; ++i) {
            Navigate(e, RecordViewModel::kForwardMany);
        }
        ASSERT_EQ(e.model.Cursor(), 20);
        TestHooks::PumpEventsFor(50);
        TestHooks::RenderToPng(e, testsupport::PicturePath("editor-20-moves.png"));
        TestHooks::ClickItem(e, RecordEditDialog::kSymbolModeId);
        TestHooks::PumpEvents();
        EXPECT_SJIS_EQ("記号入力モード", e.boardView.scene.firstText);
        TestHooks::RenderToPng(e, testsupport::PicturePath("editor-symbol-mode.png"));
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
}

// The yellow "パス" beside the pass box stands on the light wood of the background picture: its
// letters stand out from the pixels right around them.
TEST_F(EditorSession, ThePassLabelStandsOutFromTheWood)
{
    // The environment is set before the dialog is prepared, so the picture is there when the
    // editor opens.
    world.environment.pictureOn = 1;
    world.environment.pictureFile = testsupport::ResourceFolder("bmp") + "AQ020c.bmp";
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    RunEditor(editor, [&](RecordEditDialog& e) {
        // Without the picture the label would be measured against something other than the wood,
        // so the test stops here.
        ASSERT_EQ(1, e.pictureLoaded);
        TestHooks::PumpEvents();
        EXPECT_TRUE(testsupport::CaptionStandsOut(e, e.passLabel, MakeRgb(255, 255, 0),
                                                  "editor-pass-label"));
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
}

// What the database window does around the editor: the record and the collection are marked
// when the editor reports a change, and saving writes the edited line anew while every other
// line stays as it was read.
TEST_F(EditorSession, SavingAfterTheEditorChangesOnlyTheEditedLine)
{
    testsupport::TempFolder folder;
    world.document.path = folder.Path() + "/session.ki5";
    world.document.records.records[3].header.dataKind = 9;
    // Saved and opened again, so the records come from the file and count as unchanged since
    // reading.
    ASSERT_TRUE(world.document.Save());
    ASSERT_TRUE(world.document.Open());
    StringArray before;
    TextFileUtil::ReadLines(world.document.path, before);
    RecordEditDialog editor;
    world.Prepare(editor, 2);
    std::string edited;
    RunEditor(editor, [&](RecordEditDialog& e) {
        Navigate(e, RecordViewModel::kToEnd);
        const Point free = FreePoint(e, {}, 1, 1);
        ClickPoint(e, free.x, free.y);
        // Taken while the editor runs and compared with the reopened file at the end.
        edited = MainLineText(*e.context.record);
        TestHooks::PressCloseBox(e);
    });
    ASSERT_EQ(editor.modified, 1);
    // The editor reports the change through its own flag; the caller has to mark the record, and
    // the test does it here in the caller's place.
    world.document.records.records[1].modified = true;
    ASSERT_TRUE(world.document.Save());
    StringArray after;
    TextFileUtil::ReadLines(world.document.path, after);
    ASSERT_EQ(after.GetCount(), before.GetCount());
    // The array of lines is indexed from 1, and record k stands on line k + 1.
    for (int i = 1; i <= after.GetCount(); ++i) {
        SCOPED_TRACE(i);
        // Line 1 is the header, line 3 the second record.
        if (i == 3) {
            EXPECT_NE(after[i], before[i]);
        } else {
            EXPECT_EQ(after[i], before[i]);
        }
    }
    // A separate document reads the file, so the comparison does not rest on what the first one
    // still has in memory.
    CollectionDocument reopened;
    reopened.path = world.document.path;
    ASSERT_TRUE(reopened.Open());
    EXPECT_EQ(MainLineText(reopened.records.records[1]), edited);
}

namespace {

// A game as an SGF file gives it: players, a date and a result, a root comment of `lines` short
// lines (read as the game's note) and 40 moves along three lines of the board.
std::string GameWithNote(int lines)
{
    std::string sgf = "(;GM[1]FF[4]SZ[19]PB[黒]PW[白]DT[2004-04-04]RE[B+R]";
    // With zero lines the comment property is left out altogether instead of being written empty.
    if (lines > 0) {
        sgf += "C[";
        for (int i = 1; i <= lines; ++i) {
            sgf += "備考行 " + std::to_string(i) + ": 長い備考です\n";
        }
        sgf += "]";
    }
    for (int i = 0; i < 40; ++i) {
        // The column runs through 19 letters and the row then moves six letters on: i = 0 to 18
        // lie on row d, 19 to 37 on row j, and 38 and 39 on row p. For i = 20 the text is B[bj].
        sgf += std::string(";") + (i % 2 == 0 ? "B[" : "W[") + static_cast<char>('a' + i % 19) +
               static_cast<char>('d' + i / 19 * 6) + "]";
    }
    return sgf + ")";
}

// The bands of rows of the pane's picture that hold ink: its lines and rows as written.
int InkBands(InfoPane& pane)
{
    // Goes down the picture row by row and counts the places where a row with ink follows one
    // without. Ink on rows 3 to 12 and 14 to 20 gives two bands; text rows that touch would count
    // as one.
    const Rect client = pane.ClientRect();
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < client.bottom; ++y) {
        bool ink = false;
        for (int x = 0; x < client.right && !ink; ++x) {
            // A pixel that differs from the background counts as ink, and the first one found ends
            // the search of its row.
            ink = pane.offscreen.DC().GetPixel(x, y) != pane.background.value;
        }
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

// What the editor's pane shows at the end of the main line.
struct ShownNote {
    // Includes the lines of the pane that are not part of the note, so the caller subtracts the
    // bands of a game without one.
    int bands = 0;
    int rowsLeftOut = 0;
    // The rows the note takes cut one after another in the pane's width and font.
    int rowsCut = 0;
    PixelSize least;
    bool allShown = false;
};

// Opens the record, goes to the end, lets the layout settle and then takes the measurements from
// the running pane. The rows of the whole note are cut a second time here with the same font and
// width, giving a total to compare with what the pane reports.
ShownNote ShowNoteAtTheEnd(EditorWorld& world, int index, const std::string& picture)
{
    ShownNote shown;
    RecordEditDialog editor;
    world.Prepare(editor, index);
    RunEditor(editor, [&](RecordEditDialog& e) {
        Navigate(e, RecordViewModel::kToEnd);
        // The layout has to come to rest first, since the pane's width decides how the note is
        // cut.
        EXPECT_TRUE(testsupport::SettleRelayout(e));
        InfoPane& pane = e.infoPane;
        TestHooks::RenderToPng(e, testsupport::PicturePath(picture + ".png"));
        pane.offscreen.Bitmap().SavePng(testsupport::PicturePath(picture + "-pane.png"));
        shown.bands = InkBands(pane);
        shown.rowsLeftOut = pane.RowsLeftOut();
        shown.allShown = pane.AllLinesShown();
        // The same argument is used for each record, which makes the least sizes comparable.
        shown.least = pane.LeastSize(300);
        // The note is written last but for the lines of the system view, in the font the
        // printer still holds; each row is measured as it is cut.
        Painter& painter = *pane.printer.area.painter;
        const std::string note = TextFileUtil::AsOneLine(e.context.record->game.note);
        painter.Fonts().Select(pane.printer.style.font);
        TextFitter fitter(painter, pane.printer.area.rect.Width());
        fitter.Load(note);
        // One pass per row, each starting where the last one ended: ends at 40, 80 and 100 of 100
        // would give three rows. Moving on by at least one keeps the loop from standing still if
        // nothing fits in the width.
        for (int from = 0; from < fitter.Count(); ++shown.rowsCut) {
            from = std::max(fitter.Fit(from), from + 1);
        }
        // Pairs with the selection above and is done before the dialog closes.
        painter.Fonts().Release();
        TestHooks::PressCloseBox(e);
    });
    return shown;
}

}  // namespace

// A note of 100,000 lines (an SGF file's root comment) at the end of the main line, where the
// editor's pane writes the note: the pane writes the rows of it it has room for, the last of
// them ending in the count of the rows left out, and those rows and the count make up every row
// the note takes cut one after another. The least size of the pane, which the window keeps, is
// the same for a note of a thousand lines, and no more than the pane's kept rows of a long line
// above that of a game without a note.
TEST(EditorNote, ALongNoteIsWrittenInTheRowsThePaneHasAndTheRestAreCounted)
{
    // This test has no fixture, so it makes the common preparations itself.
    StartTest();
    EditorWorld world;
    for (int lines : {100000, 1000, 0}) {
        SgfReader reader;
        // Points into the vector and is used up within this pass, before the next record is added.
        reader.target = &world.document.records.records.emplace_back();
        reader.ReadBytes(GameWithNote(lines));
        // Confirms that the comment was read as the note, and that the game without one has none.
        ASSERT_EQ(world.document.records.records.back().game.note.empty(), lines == 0);
    }
    const ShownNote longNote = ShowNoteAtTheEnd(world, 1, "editor-note-100000-lines");
    const ShownNote thousand = ShowNoteAtTheEnd(world, 2, "editor-note-1000-lines");
    const ShownNote none = ShowNoteAtTheEnd(world, 3, "editor-without-note");

    for (const ShownNote* shown : {&longNote, &thousand}) {
        // The three games differ in their notes alone, so the bands beyond those of the game
        // without a note are the note's rows.
        const int written = shown->bands - none.bands;
        EXPECT_GE(written, 1);
        EXPECT_GT(shown->rowsLeftOut, 0);
        // Ties the picture to the count: 10 rows written and 90 reported as left out would have to
        // add up to 100 rows cut.
        EXPECT_EQ(shown->rowsCut, written + shown->rowsLeftOut);
        EXPECT_TRUE(shown->allShown);
    }
    EXPECT_GT(longNote.rowsLeftOut, 50000);
    EXPECT_EQ(none.rowsLeftOut, 0);
    // A note a hundred times longer must not make the pane, and with it the window, demand more
    // room.
    EXPECT_EQ(longNote.least.cx, thousand.least.cx);
    EXPECT_EQ(longNote.least.cy, thousand.least.cy);
    // At the least fonts a row of the note is far lower than the pane's line height.
    EXPECT_LE(longNote.least.cy, none.least.cy + InfoPane::kRowsOfALongLine * 30);
}
