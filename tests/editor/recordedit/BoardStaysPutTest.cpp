#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/StudyBoardDialog.h"
#include "editor/diagrams/ReferenceDiagramDialog.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/info/DataKind.h"
#include "model/record/EvalList.h"
#include "model/view/RecordViewModel.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/BoardStaysPutSupport.h"
#include "support/GrowingSupport.h"
#include "support/LongLinesSupport.h"
#include "support/TestSupport.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/views/BoardView.h"

using testsupport::ClickAtPoint;
using C = RecordEditCommandSet;
using R = RecordViewModel;

namespace {

// The board windows of the editor that are answered by clicks.
enum class BoardWindow { kEditor, kVariations, kDiagrams, kStudy };

std::string NameOf(BoardWindow w)
{
    switch (w) {
        case BoardWindow::kEditor:
            return "editor";
        case BoardWindow::kVariations:
            return "variations";
        case BoardWindow::kDiagrams:
            return "diagrams";
        case BoardWindow::kStudy:
            return "study";
    }
    return "";
}

// 0 x 0: the size the window opens at; a size below the window's smallest gives its smallest.
struct WindowSize {
    const char* name;
    int width;
    int height;
};
constexpr WindowSize kSizes[] = {{"opening", 0, 0}, {"smallest", 300, 200}, {"large", 1280, 1024}};

// One thing the user does; `lines` asks that explanation lines show after it (the step would
// test nothing otherwise), `overflow` that more show than the room kept for them.
struct Step {
    std::string what;
    std::function<void()> act;
    bool lines = false;
    bool overflow = false;
};

// A comment of two lines: with the evaluation and a caption it fills more than the kept rows.
constexpr const char* kNote = "石の形を見る\r\n二線のハネに注意";

int SecondPositionEvaluation()
{
    EvalList labels;
    labels.FillPositionEvaluations(9);
    return labels.At(2).code;
}

// Lets a resize reach the layout and the board.
void Settle(BaseDialog& d)
{
    EXPECT_TRUE(testsupport::SettleRelayout(d));
}

void Click(Dialog& d, int id)
{
    TestHooks::ClickItem(d, id);
    TestHooks::PumpEvents();
}

void Navigate(Window& d, int navigationId, int code)
{
    d.PostMessage(navigationId, static_cast<uintptr_t>(code), 0);
    TestHooks::PumpEvents();
}

// A click aimed at a point lands on it.
std::function<void()> Move(BoardView& view, int x, int y)
{
    return [&view, x, y] {
        const Point landed = ClickAtPoint(view, x, y);
        EXPECT_EQ(landed.x, x);
        EXPECT_EQ(landed.y, y);
    };
}

class BoardStaysPut : public testing::TestWithParam<BoardWindow> {
protected:
    void SetUp() override
    {
        commandtest::StartTest();
        testsupport::RecordBuilder builder;
        // At the start of the editor's record a diagram's caption shows; it goes with the first
        // move. The other windows start without a caption.
        if (GetParam() == BoardWindow::kEditor) {
            builder.Diagram(0, Point{10, 10});
        }
        record = builder.Build();
    }

    // Resizes the window, takes the board's place, and runs the steps: after each the board
    // lies where it lay and the mouse at every point's pixels lands on that point.
    void RunSteps(BaseDialog& d, BoardView& view, const WindowSize& size,
                  const std::vector<Step>& steps, const std::string& name)
    {
        if (size.width > 0) {
            TestHooks::ResizeFromOutside(d, size.width, size.height);
        }
        Settle(d);
        view.Redraw();
        const testsupport::BoardPlacement start = testsupport::PlacementOf(view);
        ASSERT_GT(start.view.Width(), 100);
        // A disabled board (the diagram editor's without a diagram) shows no position and takes
        // no clicks. Pixels aimed at now must land on the same points after every step.
        EXPECT_TRUE(!view.IsEnabled() || testsupport::GridDrawnAt(view));
        const testsupport::AimedPoints aims(view);
        EXPECT_TRUE(!view.IsEnabled() || aims.LandOn(view));
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            TestHooks::PumpEvents();
            const BoardGeometry& g = view.geometry;
            if (step.lines) {
                EXPECT_GT(g.sideTextRows, 0);
            }
            if (step.overflow) {
                EXPECT_GT(g.sideTextRows, g.offGridRows);
                TestHooks::RenderToPng(d, testsupport::PicturePath(name + "-lines.png"));
            }
            EXPECT_EQ(testsupport::PlacementOf(view), start) << "lines " << g.sideTextRows;
            EXPECT_TRUE(!view.IsEnabled() || testsupport::GridDrawnAt(view));
            EXPECT_TRUE(!view.IsEnabled() || aims.LandOn(view));
        }
        TestHooks::RenderToPng(d, testsupport::PicturePath(name + "-end.png"));
    }

    std::vector<Step> EditorSteps(RecordEditDialog& e)
    {
        BoardView& v = e.boardView;
        const int evaluation = SecondPositionEvaluation();
        return {
            {"a diagram's caption at move 0", [] {}, true},
            {"a move on row 1", Move(v, 4, 1)},
            {"a move on row 19", Move(v, 16, 19)},
            {"a note and an evaluation",
             [&e, evaluation] {
                 VariationNode note;
                 note.key = e.model.currentKey;
                 note.move = e.context.record->mainLine.MoveAt(note.key);
                 note.comment = kNote;
                 note.positionEvaluation = evaluation;
                 e.context.record->annotations.InsertOrdered(note);
                 commandtest::GoToKey(e, note.key);
             },
             true, true},
            {"the symbol mode's caption on", [&e] { Click(e, RecordEditDialog::kSymbolModeId); },
             true},
            {"the symbol mode's caption off", [&e] { Click(e, RecordEditDialog::kSymbolModeId); },
             true},
            {"a refusal of two lines on the caption",
             [&e] {
                 e.messageText = RecordEditDialog::kPermissionMessage;
                 e.Refresh();
             },
             true},
            {"the refusal gone", [&e] { e.Refresh(); }, true},
            {"back at the start", [&e] { editortest::Navigate(e, R::kToStart); }, true},
            {"the record's end", [&e] { editortest::Navigate(e, R::kToEnd); }, true},
        };
    }

    std::vector<Step> VariationSteps(VariationEditDialog& d)
    {
        using V = VariationEditDialog;
        BoardView& v = d.boardView;
        return {
            {"the starting position", [] {}},
            {"a move on row 1", Move(v, 4, 1)},
            {"a move on row 19", Move(v, 16, 19)},
            {"a note and an evaluation",
             [&d] {
                 // The comment's two lines, then a key typed as the user would.
                 d.commentEdit.SetText(kNote);
                 TestHooks::HoldTimers(d, true);
                 TestHooks::TypeText(d.commentEdit, "。");
                 Click(d, V::kFirstPositionRadioId + 1);
                 TestHooks::AdvanceTimers(d, V::kStoreTimerInterval);  // the note is stored
                 TestHooks::HoldTimers(d, false);
                 d.Refresh(false);
             },
             true, true},
            {"the symbol mode's caption on", [&d] { Click(d, V::kSymbolModeId); }, true},
            {"the symbol mode's caption off", [&d] { Click(d, V::kSymbolModeId); }, true},
            {"back at the start", [&d] { Navigate(d, V::kNavigationId, R::kToStart); }},
            {"the end", [&d] { Navigate(d, V::kNavigationId, R::kToEnd); }, true},
        };
    }

    std::vector<Step> DiagramSteps(ReferenceDiagramDialog& d)
    {
        using D = ReferenceDiagramDialog;
        BoardView& v = d.boardView;
        return {
            {"no diagram, no caption", [] {}},
            {"the stones mode's caption", [&d] { Click(d, D::kAddId); }, true},
            {"a stone on row 1", Move(v, 5, 1), true},
            {"a stone on row 19", Move(v, 10, 19), true},
            {"the moves mode's caption", [&d] { Click(d, D::kMovesModeId); }, true},
            {"a move on row 1", Move(v, 7, 1), true},
            {"a move on row 19", Move(v, 12, 19), true},
            // The diagram's board shows the mode's caption; its comment and evaluation are
            // kept with the diagram.
            {"a note and an evaluation",
             [&d] {
                 TestHooks::HoldTimers(d, true);
                 TestHooks::TypeText(d.commentEdit, kNote);
                 Click(d, 2002);
                 TestHooks::AdvanceTimers(d, D::kStoreTimerInterval);  // the note is stored
                 TestHooks::HoldTimers(d, false);
             },
             true},
            {"the symbol mode's caption on", [&d] { Click(d, D::kSymbolModeId); }, true},
            {"the symbol mode's caption off", [&d] { Click(d, D::kSymbolModeId); }, true},
            {"back at the start", [&d] { Navigate(d, D::kNavigationId, R::kToStart); }, true},
            {"the end", [&d] { Navigate(d, D::kNavigationId, R::kToEnd); }, true},
        };
    }

    std::vector<Step> StudySteps(StudyBoardDialog& d)
    {
        using S = StudyBoardDialog;
        BoardView& v = d.boardView;
        return {
            {"the starting position", [] {}},
            {"a move on row 1", Move(v, 4, 1)},
            {"a move on row 19", Move(v, 16, 19)},
            {"back at the start", [&d] { Navigate(d, S::kNavigationId, R::kToStart); }},
            {"the end", [&d] { Navigate(d, S::kNavigationId, R::kToEnd); }},
        };
    }

    // Opens the window over the record with the coordinates on or off and runs its steps at
    // the size.
    void Session(bool coordinates, const WindowSize& size)
    {
        const BoardWindow w = GetParam();
        const std::string name =
            "stays-put-" + NameOf(w) + "-" + size.name + (coordinates ? "-coordinates" : "");
        Open(coordinates, [&](BaseDialog& d, BoardView& view) {
            switch (w) {
                case BoardWindow::kEditor:
                    RunSteps(d, view, size, EditorSteps(static_cast<RecordEditDialog&>(d)), name);
                    break;
                case BoardWindow::kVariations:
                    RunSteps(d, view, size, VariationSteps(static_cast<VariationEditDialog&>(d)),
                             name);
                    break;
                case BoardWindow::kDiagrams:
                    RunSteps(d, view, size, DiagramSteps(static_cast<ReferenceDiagramDialog&>(d)),
                             name);
                    break;
                case BoardWindow::kStudy:
                    RunSteps(d, view, size, StudySteps(static_cast<StudyBoardDialog&>(d)), name);
                    break;
            }
        });
    }

    // Opens the window over the record with the coordinates on or off, runs `act` on it and
    // its board, and closes it.
    void Open(bool coordinates, const std::function<void(BaseDialog&, BoardView&)>& act)
    {
        world.document.records.records.clear();
        world.document.records.records.push_back(record);
        world.board.showCoordinates = coordinates ? 1 : 0;
        RecordEditDialog editor;
        world.Prepare(editor, 1);
        editortest::RunEditor(editor, [&](RecordEditDialog& e) {
            switch (GetParam()) {
                case BoardWindow::kEditor:
                    act(e, e.boardView);
                    break;
                case BoardWindow::kVariations:
                    TestHooks::OnDialogOpen(VariationEditDialog::kResourceId, [&](Dialog& d) {
                        auto& v = static_cast<VariationEditDialog&>(d);
                        act(v, v.boardView);
                        Click(d, DialogResult::Cancel);
                    });
                    commandtest::Command(e, C::kVariationEditButton);
                    break;
                case BoardWindow::kDiagrams:
                    TestHooks::OnDialogOpen(ReferenceDiagramDialog::kResourceId, [&](Dialog& d) {
                        auto& r = static_cast<ReferenceDiagramDialog&>(d);
                        act(r, r.boardView);
                        Click(d, DialogResult::Cancel);
                    });
                    commandtest::Command(e, C::kDiagramEditButton);
                    break;
                case BoardWindow::kStudy:
                    TestHooks::OnDialogOpen(StudyBoardDialog::kResourceId, [&](Dialog& d) {
                        auto& s = static_cast<StudyBoardDialog&>(d);
                        act(s, s.boardView);
                        TestHooks::PressKey(d, Vk::Escape);
                    });
                    commandtest::Command(e, RecordEditDialog::kStudyBoardButtonId);
                    break;
            }
            TestHooks::ClickItem(e, DialogResult::Ok);
        });
    }

    editortest::EditorWorld world;
    GameRecord record;
};

}  // namespace

// At every size, with coordinates on and off, the board lies where it lay from move to move,
// when a note, an evaluation or a mode's caption comes or goes, and at the record's end; lines
// beyond the room kept for them are written over the board's edge rows.
TEST_P(BoardStaysPut, WhateverThePositionShows)
{
    for (const bool coordinates : {false, true}) {
        for (const WindowSize& size : kSizes) {
            SCOPED_TRACE(testing::Message() << size.name << (coordinates ? ", coordinates" : ""));
            Session(coordinates, size);
        }
    }
}

// Comment lines that do not fit the rows kept for them never cover the move they speak of: with
// the automatic placement they stand where no stone lies under them when they can, else at the
// edge away from the last move; with the top or the bottom asked for, at that edge. Tried at
// the window's smallest size with coordinates and at the size it opens at without; the board
// stays where it lay with the board empty.
TEST_P(BoardStaysPut, CommentLinesKeepOffTheMove)
{
    for (const bool coordinates : {true, false}) {
        const WindowSize& size = coordinates ? kSizes[1] : kSizes[0];
        SCOPED_TRACE(testing::Message() << size.name << (coordinates ? ", coordinates" : ""));
        Open(coordinates, [&](BaseDialog& d, BoardView& view) {
            if (size.width > 0) {
                TestHooks::ResizeFromOutside(d, size.width, size.height);
            }
            Settle(d);
            // The diagram editor's board shows a position once there is a diagram.
            if (GetParam() == BoardWindow::kDiagrams) {
                Click(static_cast<Dialog&>(d), ReferenceDiagramDialog::kAddId);
            }
            ASSERT_TRUE(view.IsEnabled());
            testsupport::ExpectLinesKeepOffTheMove(
                testsupport::DrawnBoardOf(view),
                "lines-off-the-move-" + NameOf(GetParam()) + "-" + size.name);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(BoardWindows, BoardStaysPut,
                         testing::Values(BoardWindow::kEditor, BoardWindow::kVariations,
                                         BoardWindow::kDiagrams, BoardWindow::kStudy),
                         [](const testing::TestParamInfo<BoardWindow>& info) {
                             return NameOf(info.param);
                         });

namespace {

// The code of a label in the position (or move) evaluations of the data kind.
int CodeOf(const std::string& label, bool moves, int dataKind = DataKind::kGameRecord)
{
    EvalList list;
    if (moves) {
        list.FillMoveEvaluations(dataKind);
    } else {
        list.FillPositionEvaluations(dataKind);
    }
    for (int i = 1; i <= list.Count(); ++i) {
        if (list.At(i).label == label) {
            return list.At(i).code;
        }
    }
    ADD_FAILURE() << "no label " << testsupport::Readable(label);
    return 0;
}

// The editor at the smallest size and the size it opens at, coordinates on and off, showing
// the record at `key` (and its first diagram when asked); its pictures are named after the key,
// or `name` when given.
void ShowInEditor(const GameRecord& record, int key, bool diagram,
                  const std::function<void(RecordEditDialog&)>& check, std::string name = "")
{
    if (name.empty()) {
        name = std::to_string(key);
    }
    for (const bool coordinates : {false, true}) {
        for (const WindowSize& size : {kSizes[0], kSizes[1]}) {
            SCOPED_TRACE(testing::Message() << size.name << (coordinates ? ", coordinates" : ""));
            editortest::EditorWorld world;
            world.document.records.records.push_back(record);
            world.board.showCoordinates = coordinates ? 1 : 0;
            RecordEditDialog editor;
            world.Prepare(editor, 1);
            editortest::RunEditor(editor, [&](RecordEditDialog& e) {
                if (size.width > 0) {
                    TestHooks::ResizeFromOutside(e, size.width, size.height);
                }
                Settle(e);
                commandtest::GoToKey(e, key);
                if (diagram) {
                    commandtest::Command(e, RecordBrowseCommands::kShowDiagramButton);
                }
                TestHooks::PumpEvents();
                TestHooks::RenderToPng(
                    e, testsupport::PicturePath("editor-lines-" + name +
                                                (diagram ? "-diagram-" : "-") + size.name +
                                                (coordinates ? "-coordinates" : "") + ".png"));
                check(e);
                TestHooks::ClickItem(e, DialogResult::Ok);
            });
        }
    }
}

}  // namespace

// The usual annotated moves: a move on 10-一 judged 最善手, its position 黒良し with a note of
// one line; the 三々 on 17-三 under white's 16-四, judged so, with a note of five lines. The lines
// read as one block at the bottom, where the board is empty, in their order, and the move keeps its
// mark in sight.
TEST(EditorCommentLines, TheJudgedMoveStaysInSight)
{
    commandtest::StartTest();
    const struct {
        Point black;
        Point white;
        Point move;
        const char* note;
        int lines;
    } cases[] = {
        {{16, 4}, {4, 16}, {10, 1}, "一行の注釈", 3},
        {{4, 4},
         {16, 4},
         {17, 3},
         "右上の三々入り。\r\n白は外から打つか隅で受けるか、\r\nここが大きな分かれ目。\r\n"
         "AIらしい早い三々。\r\nこの一手で地合いは互角に戻った。",
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.note));
        testsupport::RecordBuilder builder;
        builder.Moves({c.black, c.white, c.move})
            .Note(3, c.note, CodeOf("黒良し", false), CodeOf("最善手", true));
        ShowInEditor(
            builder.Build(), 3, false,
            [&c](RecordEditDialog& e) {
                BoardView& view = e.boardView;
                ASSERT_EQ(view.geometry.sideTextRows, c.lines);
                EXPECT_TRUE(testsupport::LinesInOneBlock(view));
                EXPECT_TRUE(testsupport::LastMoveInSight(view));
                EXPECT_TRUE(testsupport::LinesHideNothing(view));
            },
            "judged-" + std::to_string(c.move.x) + "-" + std::to_string(c.move.y));
    }
}

// A reference diagram shown with its caption, evaluation and note: the lines keep off the
// diagram's next move on 5-一, then off that move played, and off every stone.
TEST(EditorCommentLines, ADiagramsNoteKeepsOffItsStones)
{
    commandtest::StartTest();
    testsupport::RecordBuilder builder;
    builder.Moves({{16, 4}, {4, 16}, {10, 1}})
        .Diagram(3, Point{5, 1})
        .DiagramNote("参考図の注", CodeOf("黒良し", false));
    ShowInEditor(builder.Build(), 3, true, [](RecordEditDialog& e) {
        BoardView& view = e.boardView;
        ASSERT_GE(view.geometry.sideTextRows, 3);
        EXPECT_TRUE(testsupport::LinesHideNothing(view));
        // The diagram's move played.
        editortest::Navigate(e, R::kForwardOne);
        ASSERT_GE(view.geometry.sideTextRows, 3);
        EXPECT_TRUE(testsupport::LinesInOneBlock(view));
        EXPECT_TRUE(testsupport::LastMoveInSight(view));
        EXPECT_TRUE(testsupport::LinesHideNothing(view));
        TestHooks::RenderToPng(e, testsupport::PicturePath("editor-lines-diagram-move.png"));
    });
}

// A problem in the top-left corner whose first move, on row 一, is judged 最善手 with a comment:
// the lines that do not fit the kept rows go to the empty bottom, clear of the problem's stones.
TEST(EditorCommentLines, AProblemsLinesKeepOffItsStones)
{
    commandtest::StartTest();
    testsupport::RecordBuilder builder;
    builder.Kind(DataKind::kLifeAndDeath)
        .Setup(1, {{1, 2}, {2, 2}, {3, 2}, {4, 1}})
        .Setup(2, {{1, 3}, {2, 3}, {3, 3}, {4, 2}, {5, 1}})
        .Moves({{2, 1}})
        .Note(1, "急所はここ\r\n白は二眼できない", 0,
              CodeOf("最善手(この一手)", true, DataKind::kLifeAndDeath));
    ShowInEditor(builder.Build(), 1, false, [](RecordEditDialog& e) {
        BoardView& view = e.boardView;
        ASSERT_GE(view.geometry.sideTextRows, 3);
        EXPECT_TRUE(testsupport::LinesInOneBlock(view));
        EXPECT_TRUE(testsupport::LastMoveInSight(view));
        EXPECT_TRUE(testsupport::LinesHideNothing(view));
    });
}

namespace {

// A window taller than wide, with wood above and below its board.
constexpr WindowSize kTall = {"tall", 763, 983};

// Reads the commentary into the editor and steps through its comments at the editor's smallest
// and largest sizes and a tall one, coordinates on and off: every line can be read in its row,
// and the lines stand in one block; at least `broken` positions of each run write a line in more
// than one row.
void ExpectCommentaryReadableInTheEditor(const std::string& path, const std::string& name,
                                         int broken)
{
    commandtest::StartTest();
    GameRecord record;
    SgfReader reader(path, record);
    ASSERT_TRUE(reader.Read()) << path;
    std::vector<int> keys;
    for (int i = 1; i <= record.annotations.GetCount(); ++i) {
        if (!record.annotations[i].comment.empty()) {
            keys.push_back(record.annotations[i].key);
        }
    }
    ASSERT_FALSE(keys.empty());
    for (const bool coordinates : {false, true}) {
        for (const WindowSize& size : {kSizes[1], kSizes[2], kTall}) {
            SCOPED_TRACE(testing::Message() << size.name << (coordinates ? ", coordinates" : ""));
            editortest::EditorWorld world;
            world.document.records.records.push_back(record);
            world.board.showCoordinates = coordinates ? 1 : 0;
            RecordEditDialog editor;
            world.Prepare(editor, 1);
            editortest::RunEditor(editor, [&](RecordEditDialog& e) {
                TestHooks::ResizeFromOutside(e, size.width, size.height);
                Settle(e);
                const int written = testsupport::ExpectCommentaryReadable(
                    e, e.boardView, keys,
                    [&e](int key) {
                        commandtest::GoToKey(e, key);
                        TestHooks::PumpEvents();
                    },
                    "editor-" + name + "-" + size.name + (coordinates ? "-coordinates" : ""));
                EXPECT_GE(written, broken);
                TestHooks::ClickItem(e, DialogResult::Ok);
            });
        }
    }
}

}  // namespace

// Comments written the way commentary from the web holds them, each paragraph on one line (in
// English, in Japanese, with half-width katakana, a long address): the lines too long to read
// narrowed are broken into rows of their block, at the editor's smallest size and its largest,
// and each row can be read; nothing is written past its row.
TEST(EditorCommentLines, LongLinesAreBrokenIntoRowsThatCanBeRead)
{
    ExpectCommentaryReadableInTheEditor(
        testsupport::TestDataPath("commentary/one-line-paragraphs.sgf"), "one-line-paragraphs", 2);
}

// A published commentary of a professional game, its paragraphs of up to 600 characters each on
// one line, read the same way.
TEST(EditorCommentLines, APublishedCommentaryCanBeRead)
{
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    ExpectCommentaryReadableInTheEditor(
        testsupport::SharedDataPath("sgf/comments/alphago-lee-g4-commentary.sgf"),
        "alphago-lee-commentary", 10);
}

namespace {

// Shows the record at `key` in the editor of that size with the coordinates on and the lines
// placed as asked, runs the check, and saves the window as `name`.png.
void ShowWithCoordinates(const GameRecord& record, int key, const WindowSize& size, int placement,
                         const std::function<void(RecordEditDialog&)>& check,
                         const std::string& name)
{
    editortest::EditorWorld world;
    world.document.records.records.push_back(record);
    world.board.showCoordinates = 1;
    world.board.explanationPlacement = placement;
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    editortest::RunEditor(editor, [&](RecordEditDialog& e) {
        TestHooks::ResizeFromOutside(e, size.width, size.height);
        Settle(e);
        commandtest::GoToKey(e, key);
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(e, testsupport::PicturePath(name + ".png"));
        check(e);
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
}

// The lines of a long comment at the bottom of the tall editor with the coordinates shown: more
// of them than the room below the board holds, so that the block goes on over the board's bottom
// rows beside the row numerals. Every row has the same left and right edge, the lines can be
// read, the move stays in sight, and the last row shown counts the rows left out.
void ExpectLongCommentInOneColumn(const GameRecord& record, int key, const std::string& name)
{
    ShowWithCoordinates(
        record, key, kTall, BoardDisplaySettings::kPlaceBottom,
        [&name](RecordEditDialog& e) {
            BoardView& view = e.boardView;
            const BoardGeometry& g = view.geometry;
            ASSERT_GT(g.overflowRows, 0) << "the lines fill no more than the room below the board";
            EXPECT_TRUE(testsupport::LinesInOneBlock(view));
            EXPECT_TRUE(testsupport::LinesLegibleInTheirRows(testsupport::DrawnBoardOf(view)));
            EXPECT_TRUE(testsupport::LastMoveInSight(view));
            EXPECT_TRUE(testsupport::LeftOutLinesAreTold(testsupport::DrawnBoardOf(view), 60,
                                                         name + "-lines-left-out"));
        },
        name);
}

}  // namespace

// A long comment at the bottom of the editor 763 x 983 with the coordinates shown: the rows
// below the board and those over its bottom rows start and end at the same pixels, right of the
// row numerals and as far in from the right.
TEST(EditorCommentLines, ALongCommentAtTheBottomHasOneLeftEdge)
{
    commandtest::StartTest();
    GameRecord record;
    const std::string path = testsupport::TestDataPath("commentary/one-line-paragraphs.sgf");
    SgfReader reader(path, record);
    ASSERT_TRUE(reader.Read()) << path;
    // White's second move, its comment a paragraph of some 600 characters in English.
    ExpectLongCommentInOneColumn(record, 2, "editor-one-edge-763x983-bottom");
}

// The same with a published commentary's move 23 and its long paragraph.
TEST(EditorCommentLines, APublishedCommentAtTheBottomHasOneLeftEdge)
{
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    commandtest::StartTest();
    GameRecord record;
    const std::string path =
        testsupport::SharedDataPath("sgf/comments/alphago-lee-g4-commentary.sgf");
    SgfReader reader(path, record);
    ASSERT_TRUE(reader.Read()) << path;
    ExpectLongCommentInOneColumn(record, 23, "editor-one-edge-763x983-bottom-alphago-lee-23");
}

// In a wide editor the board stands in the middle with its numerals beside it. Move 30 with its
// evaluation, a note, the move's judgement and the caption of its diagram: four lines, the first
// two in the room above the column numbers, the others over the board's top rows, with the
// automatic placement and with the top asked. All four start right of the row numerals.
TEST(EditorCommentLines, FourLinesInAWideWindowHaveOneLeftEdge)
{
    commandtest::StartTest();
    testsupport::RecordBuilder builder;
    builder
        .Moves({{16, 4},  {4, 17},  {17, 16}, {4, 3},   {15, 17}, {3, 5},   {10, 17}, {17, 11},
                {16, 13}, {16, 6},  {14, 4},  {17, 8},  {3, 15},  {5, 16},  {3, 12},  {4, 10},
                {6, 3},   {3, 3},   {10, 3},  {13, 16}, {14, 14}, {11, 16}, {12, 17}, {13, 17},
                {13, 18}, {12, 16}, {14, 18}, {11, 18}, {6, 17},  {3, 16}})
        .Note(30, "白30は疑問手。左下の守りが薄い。", CodeOf("互角", false), CodeOf("疑問手", true))
        .Diagram(30, Point{2, 16});
    const WindowSize wide = {"wide", 1280, 760};
    for (const int placement :
         {BoardDisplaySettings::kPlaceAutomatic, BoardDisplaySettings::kPlaceTop}) {
        SCOPED_TRACE(testing::Message() << "placement " << placement);
        ShowWithCoordinates(
            builder.Build(), 30, wide, placement,
            [](RecordEditDialog& e) {
                BoardView& view = e.boardView;
                const BoardGeometry& g = view.geometry;
                ASSERT_EQ(g.sideTextRows, 4);
                ASSERT_EQ(g.unshownRows, 0);
                EXPECT_LT(g.SideTextRow(1).bottom, g.TopBandRect().top);
                EXPECT_GE(g.SideTextRow(4).top, g.TopBandRect().bottom);
                EXPECT_TRUE(testsupport::LinesInOneBlock(view));
                EXPECT_TRUE(testsupport::LinesLegibleInTheirRows(testsupport::DrawnBoardOf(view)));
                EXPECT_TRUE(testsupport::LastMoveInSight(view));
            },
            "editor-one-edge-wide-move30-placement-" + std::to_string(placement));
    }
}
