/*
 * Drives a board control and a pass control in a host window with simulated mouse input, then
 * checks the reported point, the position's cells, the events the host recorded and single pixels
 * of the offscreen pictures. A shared fixture ties both controls to one view set, which draws from
 * the settings and position bound to it. Tests change those objects directly and call RedrawAll
 * before they click or read pixels. Clicks are given in display coordinates, while PointFromMouse
 * answers in record coordinates, so rotated boards exercise the mapping both ways.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "ControlHost.h"
#include "model/view/RecordViewModel.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/SmallBoardView.h"

namespace {

// The host records these ids with its events, so a test can tell which control was clicked.
constexpr int kBoardId = 1101;
constexpr int kPassId = 1102;

// Members are destroyed in reverse order, so the set goes before the controls it points to, and
// the controls before their host window.
class BoardViewFixture : public testing::Test {
protected:
    void SetUp() override
    {
        uitest::OpenHost(host, 600, 500);
        view.Create(&host, kBoardId, PixelRect{10, 10, 410, 410}, Style::Child | Style::Visible);
        pass.Create(&host, kPassId, PixelRect{430, 10, 490, 70}, Style::Child | Style::Visible);
        set.Clear();
        set.view = &view;
        set.pass = &pass;
        set.SetStoneBitmaps(&boardtest::SharedStones());
        // A set that was never refreshed draws nothing, as RedrawBeforeRefreshDoesNothing checks,
        // so this has to come before a test redraws.
        set.RefreshAll();
        // The set works from this very object: tests alter its fields later and need just a
        // RedrawAll, not another SetSettings.
        set.SetSettings(&settings);
        set.SetDataKind(9);
        set.BindModel(&position);
    }

    // Takes a point as displayed, after any rotation, and returns pixels within the board control.
    // A record point must go through TransformPoint first.
    Point CentreOf(const Point& shown) const
    {
        return Point{view.geometry.ColumnX(shown.x), view.geometry.RowY(shown.y)};
    }

    // The move comes first because PointFromMouse answers for the mouse position. Pumping
    // afterwards lets the host receive its events before a test reads them.
    void ClickShown(const Point& shown, bool right = false)
    {
        const Point p = CentreOf(shown);
        TestHooks::MoveMouse(view, p.x, p.y);
        TestHooks::ClickAt(view, p.x, p.y, right);
        TestHooks::PumpEvents();
    }

    uitest::RecordingHost host;
    BoardView view;
    SmallBoardView pass;
    BoardViewSet set;
    BoardDisplaySettings settings;
    Position position;
};

}  // namespace

TEST_F(BoardViewFixture, ClicksAtIntersectionCentresReportTheRecordPointInEveryOrientation)
{
    boardtest::PlayGame(position, 60);
    settings.showCoordinates = 1;
    const Point samples[] = {{1, 1}, {19, 1}, {1, 19}, {19, 19}, {4, 16}, {10, 10}, {17, 3}};
    // A round trip: TransformPoint turns the record point into the shown one, and the click there
    // must lead back to the record point.
    for (int symmetry = 1; symmetry <= 8; ++symmetry) {
        settings.userOrientation.symmetry = symmetry;
        set.RedrawAll();
        for (const Point& record : samples) {
            SCOPED_TRACE(testing::Message()
                         << "symmetry " << symmetry << " point " << record.ToString());
            const Point shown =
                settings.TransformPoint(Move::At(record.x, record.y), 19, true).ToDisplayPair();
            ClickShown(shown);
            EXPECT_EQ(view.PointFromMouse(), record);
        }
    }
}

TEST_F(BoardViewFixture, ClickOnARotatedStoneReportsTheStonesRecordPoint)
{
    position.PlayMove(Move::At(16, 4), 1, 1);
    settings.userOrientation.symmetry = 3;
    set.RedrawAll();
    const Point shown = settings.TransformPoint(Move::At(16, 4), 19, true).ToDisplayPair();
    // If this symmetry left the point in place, the test would pass even with no mapping back.
    ASSERT_NE(shown, (Point{16, 4}));
    ClickShown(shown);
    EXPECT_EQ(view.PointFromMouse(), (Point{16, 4}));
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), (std::pair<unsigned, int>{kBoardId, 1025}));
}

TEST_F(BoardViewFixture, ClickBesideTheBoardReportsNoPoint)
{
    settings.showCoordinates = 1;
    set.RedrawAll();
    TestHooks::MoveMouse(view, 3, 3);  // in the coordinate band
    // Points count from 1, so 0,0 cannot be mistaken for an intersection.
    EXPECT_EQ(view.PointFromMouse(), (Point{0, 0}));
}

TEST_F(BoardViewFixture, SetupModeTogglesBlackOnTheLeftAndWhiteOnTheRight)
{
    position.PlayMove(Move::At(3, 3), 1, 1);
    view.mode = BoardView::kSetupStones;
    set.RedrawAll();
    ClickShown(Point{5, 5});
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 5, 5).info.stone, 1);
    ClickShown(Point{5, 5});
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 5, 5).info.stone, 0);
    ClickShown(Point{6, 5}, true);
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 6, 5).info.stone, 2);
    ClickShown(Point{3, 3}, true);  // a played stone stays
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 3, 3).info.stone, 1);
    // A left press reports 1025 and a right press 1028. The fourth click is reported too, although
    // it changes no stone.
    const std::vector<std::pair<unsigned, int>> expected = {
        {kBoardId, 1025}, {kBoardId, 1025}, {kBoardId, 1028}, {kBoardId, 1028}};
    EXPECT_EQ(host.events, expected);
    // The stone placed shows in the picture.
    const Point c = CentreOf(Point{6, 5});
    EXPECT_TRUE(boardtest::IsLight(view.offscreen.DC().GetPixel(c.x - 4, c.y - 4)));
}

TEST_F(BoardViewFixture, DraggingSelectsTheRectangleAndShrinksBackToTheStart)
{
    view.mode = BoardView::kDragRectangle;
    set.RedrawAll();
    const Point start = CentreOf(Point{4, 4});
    const Point far = CentreOf(Point{7, 6});
    TestHooks::MoveMouse(view, start.x, start.y);
    // Press, move with the button held, move back, release.
    TestHooks::ClickAt(view, start.x, start.y);
    view.dragging = true;  // the click above also released the button; drag again
    TestHooks::MoveMouse(view, far.x, far.y);
    // Columns 4 to 7 and rows 4 to 6, both ends included: 4 * 3 = 12 points.
    EXPECT_EQ(position.points.CountSelected(), 4 * 3);
    TestHooks::MoveMouse(view, start.x, start.y);
    // The rectangle is taken anew from the start point on each move, so points left behind are
    // deselected.
    EXPECT_EQ(position.points.CountSelected(), 1);
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 4, 4).flags.selected, 1);
    // The release within this click ends the drag; were it still on, the next move would select 12
    // points again.
    TestHooks::ClickAt(view, start.x, start.y);
    TestHooks::MoveMouse(view, far.x, far.y);  // released: the selection stays
    EXPECT_EQ(position.points.CountSelected(), 1);
}

TEST_F(BoardViewFixture, DoubleClickPostsNoEventForItsSecondPress)
{
    const Point p = CentreOf(Point{10, 10});
    TestHooks::DoubleClickAt(view, p.x, p.y);
    TestHooks::PumpEvents();
    int presses = 0;
    for (const auto& e : host.events) {
        EXPECT_NE(e.second, 1026);
        presses += e.second == 1025 ? 1 : 0;
    }
    // The button goes down twice, but just the first press is reported as 1025.
    EXPECT_EQ(presses, 1);
}

TEST_F(BoardViewFixture, PassControlShowsOneLargeStoneAndReportsClicks)
{
    position.points.CellByIndex(Move::kPassIndex).info.stone = 2;
    set.RedrawAll();
    // The control's middle is at 30. Pixel 22 lies up and left of it, still well inside a stone
    // about 57 wide.
    const Rgb centre = pass.offscreen.DC().GetPixel(22, 22);
    EXPECT_TRUE(boardtest::IsLight(centre));
    // The stone fills the control less 4 pixels: the corners still show the board.
    EXPECT_TRUE(boardtest::IsBoardColour(pass.offscreen.DC().GetPixel(1, 1)));
    // Both edges of the rectangle count, so 430 to 490 is 61 pixels, and less 4 that gives 57. The
    // stone itself may be up to 2 pixels narrower, since a picture of nearly the right width is
    // used unscaled.
    EXPECT_EQ(boardtest::SharedStones().pair.requestedSize, 60 + 1 - 4);
    EXPECT_NEAR(boardtest::SharedStones().pair.stoneSize, 60 + 1 - 4, 2);
    TestHooks::ClickAt(pass, 30, 30, true);
    TestHooks::PumpEvents();
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), (std::pair<unsigned, int>{kPassId, 1028}));
}

TEST_F(BoardViewFixture, TransparentBoardWithoutAPictureShowsTheButtonFace)
{
    settings.boardType = BoardDisplaySettings::kTransparentBoard;
    set.RedrawAll();
    Color face;
    face.SetButtonFace();
    // Five pixels off the intersection, the sample misses the grid lines.
    EXPECT_EQ(
        view.offscreen.DC().GetPixel(view.geometry.ColumnX(10) + 5, view.geometry.RowY(10) + 5),
        face.value);
}

TEST_F(BoardViewFixture, RedrawBeforeRefreshDoesNothing)
{
    BoardViewSet other;
    BoardView fresh;
    other.view = &fresh;
    other.RedrawAll();
    fresh.Redraw();
    EXPECT_FALSE(fresh.IsReady());
    EXPECT_EQ(other.bound, 0);
}

TEST_F(BoardViewFixture, BoundViewModelIsDrawnAfterEveryNavigation)
{
    StudyBoardModel model;
    const GameRecord game = boardtest::ReadRealGame("sgf/plain-19x19/honinbo-1941-g1.sgf");
    model.PlayMoveList(game.mainLine.Left(20));
    // Replaces the fixture's own position, so the views now follow the model as it navigates.
    set.BindModel(&model.position);
    set.RedrawAll();
    auto shownAt = [&](const Move& m) {
        const Point c = CentreOf(m.ToDisplayPair());
        // Off the centre by 5 both ways, the pixel is inside a stone if there is one and clear of
        // the grid lines if there is none.
        return view.offscreen.DC().GetPixel(c.x - 5, c.y - 5);
    };
    const Move twentieth = game.mainLine.MoveAt(20);  // white
    EXPECT_TRUE(boardtest::IsLight(shownAt(twentieth)));
    model.Navigate(RecordViewModel::kBackOne);
    set.RedrawAll();
    EXPECT_TRUE(boardtest::IsBoardColour(shownAt(twentieth)));
    model.Navigate(RecordViewModel::kToStart);
    set.RedrawAll();
    EXPECT_TRUE(boardtest::IsBoardColour(shownAt(game.mainLine.MoveAt(1))));
    // A click still reports the model's points.
    ClickShown(Point{16, 4});
    EXPECT_EQ(view.PointFromMouse(), (Point{16, 4}));
}

TEST_F(BoardViewFixture, TransparentBoardShowsTheWoodOfTheBackgroundPicture)
{
    OffscreenBitmap wood;
    ASSERT_TRUE(wood.LoadBmp(nullptr, boardtest::StoneFolder() + "AQ020c.bmp"));
    set.SetBackground(&wood);
    settings.boardType = BoardDisplaySettings::kTransparentBoard;
    settings.showCoordinates = 1;
    settings.showMoveNumbers = 1;
    boardtest::PlayGame(position, 100);
    set.RedrawAll();
    boardtest::SaveForInspection(view.offscreen, "wood");
    // Where the board is empty the picture under the control shows.
    const Point empty = CentreOf(Point{10, 13});
    // The background check below needs a bare point, so the test stops here if the 100 moves have
    // covered it.
    ASSERT_FALSE(position.points.CellOf(Move::kPoint, 10, 13).HasContent(false));
    const Rect place = view.RectInParent();
    // The picture is aligned with the parent window, not with the control: with the control's left
    // edge at 10, its pixel column 100 shows picture column 110.
    EXPECT_EQ(view.offscreen.DC().GetPixel(empty.x + 5, empty.y + 5),
              wood.DC().GetPixel(place.left + empty.x + 5, place.top + empty.y + 5));
    // Stones keep no shadow of the normal board's colour on a transparent board.
    settings.showMoveNumbers = 0;
    // With the numbers off, no digit can fall on the sampled pixel.
    set.RedrawAll();
    const Point stone = CentreOf(position.lastMove.ToDisplayPair());
    // The last stone may be of either colour, so light and dark both pass; a tone in between would
    // not.
    EXPECT_TRUE(boardtest::IsLight(view.offscreen.DC().GetPixel(stone.x - 5, stone.y - 5)) ||
                boardtest::IsDark(view.offscreen.DC().GetPixel(stone.x - 5, stone.y - 5)));
}
