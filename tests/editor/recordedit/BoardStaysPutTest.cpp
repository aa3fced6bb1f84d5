#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "editor/StudyBoardDialog.h"
#include "editor/diagrams/ReferenceDiagramDialog.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "model/record/EvalList.h"
#include "model/view/RecordViewModel.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/BoardStaysPutSupport.h"
#include "support/TestSupport.h"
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
    for (int round = 0; round < 2; ++round) {
        TestHooks::PumpEventsFor(100);
        for (int waited = 0; d.relayoutPending && waited < 3000; waited += 50) {
            TestHooks::PumpEventsFor(50);
        }
    }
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
                EXPECT_GT(g.overflowRows, 0) << "lines " << g.sideTextRows;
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
                 TestHooks::TypeText(d.commentEdit, "。");
                 Click(d, V::kFirstPositionRadioId + 1);
                 TestHooks::PumpEventsFor(V::kStoreTimerInterval + 500);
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
                 TestHooks::TypeText(d.commentEdit, kNote);
                 Click(d, 2002);
                 TestHooks::PumpEventsFor(1500);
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
        world.document.records.records.clear();
        world.document.records.records.push_back(record);
        world.board.showCoordinates = coordinates ? 1 : 0;
        const BoardWindow w = GetParam();
        const std::string name =
            "stays-put-" + NameOf(w) + "-" + size.name + (coordinates ? "-coordinates" : "");
        RecordEditDialog editor;
        world.Prepare(editor, 1);
        editortest::RunEditor(editor, [&](RecordEditDialog& e) {
            switch (w) {
                case BoardWindow::kEditor:
                    RunSteps(e, e.boardView, size, EditorSteps(e), name);
                    break;
                case BoardWindow::kVariations:
                    TestHooks::OnDialogOpen(VariationEditDialog::kResourceId, [&](Dialog& d) {
                        auto& v = static_cast<VariationEditDialog&>(d);
                        RunSteps(v, v.boardView, size, VariationSteps(v), name);
                        Click(d, DialogResult::Cancel);
                    });
                    commandtest::Command(e, C::kVariationEditButton);
                    break;
                case BoardWindow::kDiagrams:
                    TestHooks::OnDialogOpen(ReferenceDiagramDialog::kResourceId, [&](Dialog& d) {
                        auto& r = static_cast<ReferenceDiagramDialog&>(d);
                        RunSteps(r, r.boardView, size, DiagramSteps(r), name);
                        Click(d, DialogResult::Cancel);
                    });
                    commandtest::Command(e, C::kDiagramEditButton);
                    break;
                case BoardWindow::kStudy:
                    TestHooks::OnDialogOpen(StudyBoardDialog::kResourceId, [&](Dialog& d) {
                        auto& s = static_cast<StudyBoardDialog&>(d);
                        RunSteps(s, s.boardView, size, StudySteps(s), name);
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

INSTANTIATE_TEST_SUITE_P(BoardWindows, BoardStaysPut,
                         testing::Values(BoardWindow::kEditor, BoardWindow::kVariations,
                                         BoardWindow::kDiagrams, BoardWindow::kStudy),
                         [](const testing::TestParamInfo<BoardWindow>& info) {
                             return NameOf(info.param);
                         });
