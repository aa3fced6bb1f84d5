#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "app/OptionsDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/replay/ReplayDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "platform/PlatformTypes.h"
#include "platform/windows/TestHooks.h"
#include "support/BoardStaysPutSupport.h"
#include "support/GrowingSupport.h"
#include "support/LongLinesSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"

using commandtest::BuildFixture;
using commandtest::ClickBoard;
using commandtest::kFirstNode;
using editortest::EditorWorld;
using B = RecordBrowseCommands;
using R = ReplayDialog;

namespace {

constexpr const char* kManyPasses = "long-games/nngs-462-moves-many-passes.sgf";

class Replay : public testing::Test {
protected:
    void SetUp() override { commandtest::StartTest(); }

    GameRecord& Record() { return world.document.records.records[0]; }

    void Run(const std::function<void(R&)>& script)
    {
        R replay;
        replay.context = world.Context(1);
        replay.environment = &world.environment;
        TestHooks::OnDialogOpen(R::kResourceId, [&](Dialog&) {
            script(replay);
            replay.EndDialog(DialogResult::Ok);
        });
        replay.DoModal();
    }

    static void Do(R& r, int id)
    {
        std::string text;
        if (r.menu.GetItemText(id, text)) {
            TestHooks::ChooseMenuItem(r, id);
        } else {
            TestHooks::ClickItem(r, id);
        }
        TestHooks::PumpEvents();
    }

    static void Navigate(R& r, int code)
    {
        r.PostMessage(R::kNavigationId, static_cast<uintptr_t>(code), 0);
        TestHooks::PumpEvents();
    }

    EditorWorld world;
};

// The yellow "パス" beside the pass box stands on the light wood of the background picture: its
// letters stand out from the pixels right around them.
TEST_F(Replay, ThePassLabelStandsOutFromTheWood)
{
    GameRecord& record = world.document.records.records.emplace_back();
    if (!BuildFixture(record)) {
        GTEST_SKIP() << "no " << commandtest::kFixtureFile << " in tests/data/sgf";
    }
    world.environment.pictureOn = 1;
    world.environment.pictureFile = testsupport::ResourceFolder("bmp") + "AQ020c.bmp";
    Run([](R& r) {
        ASSERT_EQ(1, r.pictureLoaded);
        TestHooks::PumpEvents();
        EXPECT_TRUE(testsupport::CaptionStandsOut(r, r.passLabel, MakeRgb(255, 255, 0),
                                                  "replay-pass-label"));
    });
}

// Forward steps go over the main line's passes, where the editor's model stops; clicks on
// the board step along the record; nothing changes the record.
TEST_F(Replay, ForwardOverPassesAndClicksStep)
{
    GameRecord& record = world.document.records.records.emplace_back();
    if (!editortest::ReadSgf(kManyPasses, record)) {
        GTEST_SKIP() << "no " << kManyPasses << " in ../shared/data/sgf";
    }
    record.position = 1;
    const std::string text = record.Save();
    const int n = record.MainLineCount();
    int firstPass = 0;
    for (int i = n; i >= 1; --i) {
        firstPass = record.mainLine.MoveAt(i).kind == Move::kPass ? i : firstPass;
    }
    ASSERT_GT(firstPass, 0);
    Run([&](R& r) {
        Navigate(r, NavigationBar::kToEnd);
        EXPECT_EQ(r.model.Cursor(), n);
        Navigate(r, NavigationBar::kToStart);
        EXPECT_EQ(r.model.Cursor(), 0);
        // A click on an empty point that is no candidate steps forward one move.
        ClickBoard(r.boardView, 19, 10, 10);
        EXPECT_EQ(r.model.Cursor(), 1);
        ClickBoard(r.boardView, 19, 10, 10, true);
        EXPECT_EQ(r.model.Cursor(), 0);
        r.model.GoTo(firstPass - 1);
        r.Refresh();
        ClickBoard(r.boardView, 1, 1, 1);
        EXPECT_EQ(r.model.Cursor(), firstPass);
        EXPECT_EQ(r.boardView.scene.lastText, "");
    });
    EXPECT_EQ(record.Save(), text);
    // The editor's model stops before the first pass.
    RecordEditModel editing;
    GameRecord copy = record;
    editing.BindRecord(&copy);
    editing.ResetFromRecord();
    editing.ToEnd();
    EXPECT_EQ(editing.Cursor(), firstPass - 1);
}

// Diagrams, jumps, copy and the display leave the record byte for byte as it was, the
// unset first player of a diagram included; kind 0 stays 0.
TEST_F(Replay, ASessionWithDiagramsLeavesTheRecord)
{
    GameRecord& record = world.document.records.records.emplace_back();
    if (!BuildFixture(record)) {
        GTEST_SKIP() << "no " << commandtest::kFixtureFile << " in tests/data/sgf";
    }
    record.position = 1;
    record.header.dataKind = 0;
    const std::string text = record.Save();
    Run([&](R& r) {
        Do(r, B::kJumpToDiagram);
        EXPECT_EQ(r.model.currentKey, 8);
        EXPECT_EQ(r.boardView.scene.lastText, "参考図があります");
        Do(r, B::kShowDiagramButton);
        EXPECT_EQ(r.boardView.scene.firstText, "参考図１");
        EXPECT_EQ(r.diagramModel.start.firstPlayer, r.model.turnOrder.NextColour());
        ClickBoard(r.boardView, 19, 10, 10);
        Do(r, B::kNextDiagramButton);
        EXPECT_FALSE(r.Item(B::kNextDiagramButton)->IsEnabled());
        TestHooks::RenderToPng(r, testsupport::PicturePath("replay-diagram.png"));
        Do(r, B::kEndDiagramButton);
        Do(r, B::kToVariationButton);
        EXPECT_EQ(r.model.currentKey, 15);
        Do(r, B::kNextVariationButton);
        EXPECT_EQ(r.model.currentKey, kFirstNode);
        Do(r, B::kMainLineButton);
        Do(r, B::kCopy);
        Do(r, B::kRotateLeft);
        Do(r, B::kResetOrientation);
        Navigate(r, NavigationBar::kToEnd);
        EXPECT_EQ(r.boardView.scene.lastText, record.game.result.ResultText());
    });
    EXPECT_EQ(record.Save(), text);
    EXPECT_EQ(record.header.dataKind, 0);
    EXPECT_TRUE(world.clipboard.hasRecord);
}

// The menu has neither the colour swap nor a help item; F1 still opens the replay's page.
TEST_F(Replay, MenuAndHelp)
{
    GameRecord& record = world.document.records.records.emplace_back();
    if (!BuildFixture(record)) {
        GTEST_SKIP() << "no " << commandtest::kFixtureFile << " in tests/data/sgf";
    }
    bool printed = false;
    TestHooks::OnDialogOpen(147, [&](Dialog& d) {
        printed = true;
        TestHooks::PressCloseBox(d);
    });
    Run([&](R& r) {
        Do(r, R::kPrintCommand);
        std::string text;
        EXPECT_FALSE(r.menu.GetItemText(B::kSwapColours, text));
        EXPECT_FALSE(r.menu.GetItemText(32845, text));
        EXPECT_TRUE(r.menu.GetItemText(R::kPrintCommand, text));
        EXPECT_EQ(text, "印刷実行(&P)");
        TestHooks::PressKey(r.boardView, Vk::F1);
        TestHooks::PumpEvents();
    });
    EXPECT_TRUE(printed);
    const auto& started = TestHooks::StartedProcesses();
    ASSERT_FALSE(started.empty());
    bool named = false;
    for (const auto& arg : started.back().arguments) {
        named = named || arg.find(R::kHelpPage) != std::string::npos;
    }
    EXPECT_TRUE(named);
}

// The settings and the sticky note open from the replay; neither changes the record. New
// stepping settings reach the replay's model; the note holds the moves to the shown position.
TEST_F(Replay, SettingsAndStickyNoteLeaveTheRecord)
{
    GameRecord& record = world.document.records.records.emplace_back();
    if (!BuildFixture(record)) {
        GTEST_SKIP() << "no " << commandtest::kFixtureFile << " in tests/data/sgf";
    }
    record.position = 1;
    record.header.autoCode = 55;
    const std::string text = record.Save();
    const uint8_t continuous = world.play.continuousStep;
    std::vector<int> opened;
    TestHooks::OnDialogOpen(OptionsDialog::kResourceId, [&](Dialog& d) {
        opened.push_back(OptionsDialog::kResourceId);
        TestHooks::ClickItem(d, OptionsDialog::kContinuousStep);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    TestHooks::OnDialogOpen(NoteTextDialog::kResourceId, [&](Dialog& d) {
        opened.push_back(NoteTextDialog::kResourceId);
        d.SetItemText(NoteTextDialog::kText, "再生中の付箋");
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    Run([&](R& r) {
        for (int i = 0; i < 7; ++i) {
            Navigate(r, NavigationBar::kForward);
        }
        ASSERT_EQ(r.model.Cursor(), 7);
        Do(r, R::kOptionsCommand);
        EXPECT_NE(world.play.continuousStep, continuous);
        EXPECT_EQ(r.model.options.singleStep, world.play.continuousStep);
        Do(r, R::kStickyNoteButton);
        EXPECT_EQ(r.model.Cursor(), 7);
    });
    const std::vector<int> expected = {OptionsDialog::kResourceId, NoteTextDialog::kResourceId};
    EXPECT_EQ(opened, expected);
    ASSERT_EQ(world.document.notes.notes.GetCount(), 1);
    const StickyNote& note = world.document.notes.notes[1];
    EXPECT_EQ(note.text, "再生中の付箋");
    EXPECT_EQ(note.recordCode, 55);
    EXPECT_EQ(MoveList(note.t), record.mainLine.Left(7));
    EXPECT_TRUE(world.document.notes.modified);
    EXPECT_EQ(record.Save(), text);
}

// The replay opens as the editor does, with both candidate displays on, also when they were
// switched off in the options: the next move's point carries its mark, drawn in its
// evaluation's colour.
TEST_F(Replay, OpensWithTheCandidatesShown)
{
    GameRecord& record = world.document.records.records.emplace_back();
    if (!BuildFixture(record)) {
        GTEST_SKIP() << "no " << commandtest::kFixtureFile << " in tests/data/sgf";
    }
    record.position = 1;
    world.board.showCandidates = 0;
    world.board.candidateLabelStyle = 0;
    Run([&](R& r) {
        EXPECT_EQ(world.board.showCandidates, 1);
        EXPECT_EQ(world.board.candidateLabelStyle, 1);
        const Move next = record.mainLine.MoveAt(1);
        const CellAnnotation& candidate = r.model.position.points.CellAt(next).annotation;
        ASSERT_TRUE(candidate.IsCandidate());
        const Color colour =
            r.boardView.scene.labels->moveEvaluations.ItemByCode(candidate.a.code).colour;
        const Point centre = testsupport::ShownPointCentre(r.boardView, 19, next.x, next.y);
        const int half = r.boardView.geometry.CellSize() / 2;
        const Rect cell{centre.x - half, centre.y - half, centre.x + half, centre.y + half};
        const int marked = testsupport::PixelsNear(cell, colour, [&r](int x, int y) {
            Color c;
            c.value = r.boardView.offscreen.DC().GetPixel(x, y);
            return c;
        });
        EXPECT_GT(marked, half);
        TestHooks::RenderToPng(r, testsupport::PicturePath("replay-candidates.png"));
    });
    // Shared, as the editor leaves them.
    EXPECT_EQ(world.board.showCandidates, 1);
    EXPECT_EQ(world.board.candidateLabelStyle, 1);
}

}  // namespace

// At the end of the main line the board's caption gives the result ("黒２目勝"): with
// coordinates on it keeps clear of the column numbers and the row numerals, and of every
// stone, at the replay's smallest size, at the size it opens at and enlarged.
TEST_F(Replay, TheResultCaptionKeepsClearOfTheCoordinates)
{
    GameRecord& record = world.document.records.records.emplace_back();
    ASSERT_TRUE(editortest::ReadSgf("ff3-and-older/ff3-ear-reddening-1846.sgf", record));
    record.position = 1;
    world.board.showCoordinates = 1;
    Run([&](R& r) {
        const PixelRect frame = r.WindowRect();
        const PixelSize sizes[] = {{300, 200}, {frame.Width(), frame.Height()}, {1280, 1024}};
        for (const PixelSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
            r.MoveWindow(frame.left, frame.top, size.cx, size.cy);
            ASSERT_TRUE(testsupport::SettleRelayout(r));  // the controls follow the new size
            Navigate(r, NavigationBar::kToEnd);
            const BoardView& view = r.boardView;
            ASSERT_FALSE(view.scene.lastText.empty());
            ASSERT_GE(view.geometry.sideTextRows, 1);
            EXPECT_TRUE(testsupport::CaptionsClearOfTheBands(view.geometry));
            EXPECT_TRUE(testsupport::HiddenUnderCaptions(view.geometry, view.scene).empty());
            EXPECT_GT(testsupport::WrittenInTheCaptionRows(view), 50);
            testsupport::ExpectBandsAlongTheBoard(view);
            TestHooks::RenderToPng(
                r, testsupport::PicturePath("replay-result-" + std::to_string(size.cx) + ".png"));
        }
    });
}

// A comment of four lines at move 5, black on 4-一: more than the kept rows hold, so all four go
// to the bottom in one block, away from the move, which keeps its mark; a comment of twenty-two
// lines shows its first lines, the last of them telling that the rest are left out; the table of
// last moves, lines and placements holds on the replay's board at its smallest size with
// coordinates and at the size it opens at without.
TEST_F(Replay, CommentLinesKeepOffTheMove)
{
    testsupport::RecordBuilder builder;
    builder.Moves({{16, 4}, {4, 13}, {16, 13}, {10, 10}, {4, 1}})
        .Note(5, "一行目 上辺の石\r\n二行目 まだ続く\r\n三行目 ここも\r\n四行目 最後の行");
    GameRecord& record = world.document.records.records.emplace_back(builder.Build());
    record.position = 1;
    for (const bool coordinates : {true, false}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "no coordinates");
        world.board.showCoordinates = coordinates ? 1 : 0;
        Run([&](R& r) {
            if (coordinates) {
                testsupport::ResizeAndSettle(r, PixelSize{1, 1});
            }
            r.model.GoTo(5);
            r.Refresh();
            TestHooks::RenderToPng(
                r, testsupport::PicturePath(std::string("replay-four-lines") +
                                            (coordinates ? "-smallest-coordinates" : "") + ".png"));
            ASSERT_EQ(r.boardView.geometry.sideTextRows, 4);
            EXPECT_TRUE(testsupport::LinesInOneBlock(r.boardView));
            EXPECT_TRUE(testsupport::LastMoveInSight(r.boardView));
            EXPECT_TRUE(testsupport::LinesHideNothing(r.boardView));
            EXPECT_TRUE(testsupport::LeftOutLinesAreTold(
                testsupport::DrawnBoardOf(r.boardView), 22,
                std::string("replay-twenty-two-lines") + (coordinates ? "-smallest" : "")));
            r.model.GoTo(0);
            r.Refresh();
            testsupport::ExpectLinesKeepOffTheMove(
                testsupport::DrawnBoardOf(r.boardView),
                std::string("lines-off-the-move-replay") + (coordinates ? "-smallest" : ""));
        });
    }
}

// The board keeps its place and size whatever it shows: at the replay's smallest size, the size
// it opens at and 1280 x 1024, with coordinates on and off, from move 0 through a note with an
// evaluation, the note of diagrams here, a diagram shown and put away, moves on the rows 十九
// and 一, to the result at the record's end. A click aimed at move 0 lands on its point after
// every step.
TEST_F(Replay, TheBoardStaysPutWhateverItShows)
{
    GameRecord& record = world.document.records.records.emplace_back();
    if (!BuildFixture(record)) {
        GTEST_SKIP() << "no " << commandtest::kFixtureFile << " in tests/data/sgf";
    }
    record.position = 1;
    ASSERT_EQ(record.mainLine.MoveAt(133).y, 19);
    ASSERT_EQ(record.mainLine.MoveAt(151).y, 1);
    ASSERT_FALSE(record.game.result.ResultText().empty());
    for (const bool coordinates : {false, true}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "no coordinates");
        world.board.showCoordinates = coordinates ? 1 : 0;
        Run([&](R& r) {
            auto goTo = [&r](int move) {
                return [&r, move] {
                    r.model.GoTo(move);
                    r.Refresh();
                };
            };
            const std::vector<testsupport::BoardStep> steps = {
                {"move 0", goTo(0)},
                {"a note and an evaluation", goTo(5)},
                {"diagrams here", goTo(8)},
                {"a diagram shown", [&r] { Do(r, B::kShowDiagramButton); }},
                {"the diagram put away", [&r] { Do(r, B::kEndDiagramButton); }},
                {"a move on row 十九", goTo(133)},
                {"a move on row 一", goTo(151)},
                {"the record's end", [&r] { Navigate(r, NavigationBar::kToEnd); }},
            };
            for (const PixelSize& size : testsupport::TrialSizes(r)) {
                SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
                testsupport::ResizeAndSettle(r, size);
                testsupport::ExpectBoardStaysPut(
                    r, r.boardView, steps,
                    "replay-stays-" + std::string(coordinates ? "coordinates-" : "") +
                        std::to_string(r.WindowRect().Width()));
                EXPECT_FALSE(r.boardView.scene.lastText.empty());
                EXPECT_TRUE(testsupport::CaptionsClearOfTheBands(r.boardView.geometry));
                EXPECT_GT(testsupport::WrittenInTheCaptionRows(r.boardView), 50);
            }
        });
    }
}

namespace {

// The main-line positions that hold a comment.
std::vector<int> CommentedPositions(const GameRecord& record)
{
    std::vector<int> keys;
    for (int i = 1; i <= record.annotations.GetCount(); ++i) {
        if (!record.annotations[i].comment.empty()) {
            keys.push_back(record.annotations[i].key);
        }
    }
    return keys;
}

}  // namespace

class ReplayCommentary : public Replay {
protected:
    // Reads the commentary and steps through its comments at the replay's smallest and largest
    // sizes and a tall one, coordinates on and off: every line can be read in its row, and the
    // lines stand in one block; at least `broken` positions of each run write a line in more
    // than one row.
    void ExpectReadable(const std::string& path, const std::string& name, int broken)
    {
        GameRecord& record = world.document.records.records.emplace_back();
        SgfReader reader(path, record);
        ASSERT_TRUE(reader.Read()) << path;
        record.position = 1;
        const std::vector<int> keys = CommentedPositions(record);
        ASSERT_FALSE(keys.empty());
        for (const bool coordinates : {false, true}) {
            world.board.showCoordinates = coordinates ? 1 : 0;
            Run([&](R& r) {
                for (const PixelSize size :
                     {PixelSize{1, 1}, PixelSize{1280, 1024}, PixelSize{651, 983}}) {
                    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy
                                                    << (coordinates ? ", coordinates" : ""));
                    testsupport::ResizeAndSettle(r, size);
                    const int written = testsupport::ExpectCommentaryReadable(
                        r, r.boardView, keys,
                        [&r](int key) {
                            r.model.GoTo(key);
                            r.Refresh();
                        },
                        "replay-" + name + "-" + std::to_string(r.WindowRect().Width()) +
                            (coordinates ? "-coordinates" : ""));
                    EXPECT_GE(written, broken);
                }
            });
        }
    }
};

// Comments written the way commentary from the web holds them, each paragraph on one line (in
// English, in Japanese, with half-width katakana, a long address): the lines too long to read
// narrowed are broken into rows of their block, at the replay's smallest size and its largest,
// and each row can be read; nothing is written past its row.
TEST_F(ReplayCommentary, LongLinesAreBrokenIntoRowsThatCanBeRead)
{
    ExpectReadable(testsupport::TestDataPath("commentary/one-line-paragraphs.sgf"),
                   "one-line-paragraphs", 2);
}

// A published commentary of a professional game, its paragraphs of up to 600 characters each on
// one line, read the same way.
TEST_F(ReplayCommentary, APublishedCommentaryCanBeRead)
{
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    ExpectReadable(testsupport::SharedDataPath("sgf/comments/alphago-lee-g4-commentary.sgf"),
                   "alphago-lee-commentary", 10);
}
