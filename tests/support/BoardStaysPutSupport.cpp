#include "support/BoardStaysPutSupport.h"

#include <optional>

#include "model/rules/Move.h"
#include "platform/windows/TestHooks.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/views/BoardView.h"
#include "ui/controls/SkinDialog.h"

namespace testsupport {

namespace {

// A pixel of a grid line: dark in every channel (the lines are black on any board colour).
bool IsLine(Rgb c)
{
    constexpr int kDark = 100;
    return (c & 0xFF) < kDark && ((c >> 8) & 0xFF) < kDark && ((c >> 16) & 0xFF) < kDark;
}

// The corners of the grid (where its outer lines meet) in the view's pixels.
Point FirstCorner(const BoardGeometry& g)
{
    return Point{g.rect.left + g.ColumnX(g.visibleArea.left),
                 g.rect.top + g.RowY(g.visibleArea.top)};
}

Point LastCorner(const BoardGeometry& g)
{
    return Point{g.rect.left + g.ColumnX(g.visibleArea.right),
                 g.rect.top + g.RowY(g.visibleArea.bottom)};
}

std::string Text(const Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

}  // namespace

RecordBuilder::RecordBuilder(int size)
{
    record_.header.dataKind = 9;
    record_.game.rules.boardSize.SetSquare(size);
}

RecordBuilder& RecordBuilder::Kind(int dataKind)
{
    record_.header.dataKind = dataKind;
    return *this;
}

RecordBuilder& RecordBuilder::Moves(std::initializer_list<Point> points)
{
    for (const Point& p : points) {
        record_.mainLine.AppendMove(Move::At(p.x, p.y));
    }
    return *this;
}

RecordBuilder& RecordBuilder::Note(int key, const std::string& comment, int positionEvaluation)
{
    VariationNode note;
    note.key = key;
    note.move = key > 0 ? record_.mainLine.MoveAt(key) : Move();
    note.comment = comment;
    note.positionEvaluation = positionEvaluation;
    record_.annotations.InsertOrdered(note);
    return *this;
}

RecordBuilder& RecordBuilder::Diagram(int key, Point move)
{
    ReferenceDiagram diagram;
    diagram.anchor = key;
    diagram.moves.AppendMove(Move::At(move.x, move.y));
    record_.diagrams.Add(diagram);
    return *this;
}

Point ClickAtPoint(BoardView& view, int x, int y, bool right)
{
    const Point p = ShownPointCentre(view, view.scene.GetPosition().size.x, x, y);
    TestHooks::MoveMouse(view, p.x, p.y);
    const Point landed = view.PointFromMouse();
    TestHooks::ClickAt(view, p.x, p.y, right);
    TestHooks::PumpEvents();
    return landed;
}

std::ostream& operator<<(std::ostream& out, const BoardPlacement& p)
{
    return out << "view " << Text(p.view) << ", board " << Text(p.board) << ", grid "
               << p.gridTopLeft.x << "," << p.gridTopLeft.y << " - " << p.gridBottomRight.x << ","
               << p.gridBottomRight.y;
}

BoardPlacement PlacementOf(const BoardView& view)
{
    const BoardGeometry& g = view.geometry;
    Rect board = g.BoardRect();
    board.Offset(g.rect.left, g.rect.top);
    return BoardPlacement{view.RectInParent(), board, FirstCorner(g), LastCorner(g)};
}

testing::AssertionResult GridDrawnAt(const BoardView& view)
{
    if (!view.IsReady()) {
        return testing::AssertionFailure() << "the board has no picture";
    }
    const BoardGeometry& g = view.geometry;
    // A stone on a corner point covers the lines' meeting there.
    auto covered = [&view, &g](int x, int y) {
        const Move record = view.scene.Settings().TransformPoint(Move::At(x, y), g.columns, false);
        return record.IsBoardPoint() &&
               view.scene.GetPosition().points.CellAt(record).HasContent(false);
    };
    const Point first = FirstCorner(g);
    const Point last = LastCorner(g);
    const bool firstOpen = !covered(g.visibleArea.left, g.visibleArea.top);
    const bool lastOpen = !covered(g.visibleArea.right, g.visibleArea.bottom);
    constexpr int kAlong = 3;   // pixels along a line from the corner
    constexpr int kBeyond = 2;  // pixels outside the grid
    const struct {
        const char* what;
        bool open;
        Point at;
        bool line;
    } probes[] = {
        {"the first corner", firstOpen, first, true},
        {"the first row line", firstOpen, Point{first.x + kAlong, first.y}, true},
        {"the first column line", firstOpen, Point{first.x, first.y + kAlong}, true},
        {"left of the first corner", firstOpen, Point{first.x - kBeyond, first.y}, false},
        {"above the first corner", firstOpen, Point{first.x, first.y - kBeyond}, false},
        {"the last corner", lastOpen, last, true},
        {"the last row line", lastOpen, Point{last.x - kAlong, last.y}, true},
        {"the last column line", lastOpen, Point{last.x, last.y - kAlong}, true},
        {"right of the last corner", lastOpen, Point{last.x + kBeyond, last.y}, false},
        {"below the last corner", lastOpen, Point{last.x, last.y + kBeyond}, false},
    };
    // Lines beyond the rows kept for them are written over the board's edge rows and hide them.
    Rect written = g.overflowArea;
    written.Offset(g.rect.left, g.rect.top);
    const auto hidden = [&g, &written](const Point& at) {
        return g.overflowRows > 0 && written.ContainsPoint(at);
    };
    const DeviceContext& dc = view.offscreen.DC();
    for (const auto& probe : probes) {
        if (probe.open && !hidden(probe.at) &&
            IsLine(dc.GetPixel(probe.at.x, probe.at.y)) != probe.line) {
            return testing::AssertionFailure()
                   << (probe.line ? "no grid line at " : "a grid line at ") << probe.what << " ("
                   << probe.at.x << "," << probe.at.y << ")";
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult CaptionsOffTheBoard(const BoardGeometry& g)
{
    if (g.sideTextRows == 0) {
        return testing::AssertionSuccess();
    }
    // The board's right and bottom edges lie outside it.
    const Rect board = g.BoardRect();
    const Rect& rows = g.sideTextArea;
    if (rows.left < board.right && board.left <= rows.right && rows.top < board.bottom &&
        board.top <= rows.bottom) {
        return testing::AssertionFailure()
               << "the captions (" << Text(rows) << ") lie over the board (" << Text(board) << ")";
    }
    return testing::AssertionSuccess();
}

AimedPoints::AimedPoints(const BoardView& view)
{
    const BoardGeometry& g = view.geometry;
    const Rect& v = g.visibleArea;
    const int middleX = (v.left + v.right) / 2;
    const int middleY = (v.top + v.bottom) / 2;
    const Point shown[] = {
        {v.left, v.top},    {v.right, v.top}, {v.left, v.bottom},  {v.right, v.bottom},
        {middleX, middleY}, {middleX, v.top}, {middleX, v.bottom},
    };
    for (const Point& p : shown) {
        const Point centre = g.PointCentre(p);
        aims_.push_back(Aim{p, Point{g.rect.left + centre.x, g.rect.top + centre.y}});
    }
}

testing::AssertionResult AimedPoints::LandOn(BoardView& view) const
{
    const int size = view.scene.GetPosition().size.x;
    for (const Aim& aim : aims_) {
        TestHooks::MoveMouse(view, aim.pixel.x, aim.pixel.y);
        TestHooks::PumpEvents();
        const Move record =
            view.scene.Settings().TransformPoint(Move::At(aim.shown.x, aim.shown.y), size, false);
        const Point expected = record.ToDisplayPair();
        const Point found = view.PointFromMouse();
        if (found != expected) {
            return testing::AssertionFailure()
                   << "the click aimed at " << expected.x << "-" << expected.y << " (pixel "
                   << aim.pixel.x << "," << aim.pixel.y << ") lands on " << found.x << "-"
                   << found.y;
        }
    }
    return testing::AssertionSuccess();
}

std::vector<PixelSize> TrialSizes(const Window& dialog)
{
    const PixelRect frame = dialog.WindowRect();
    // Asked for less than its least, the window takes its least.
    return {PixelSize{1, 1}, PixelSize{frame.Width(), frame.Height()}, PixelSize{1280, 1024}};
}

void ResizeAndSettle(SkinDialog& dialog, PixelSize size)
{
    const PixelRect frame = dialog.WindowRect();
    dialog.relayoutDelay = 0;
    dialog.MoveWindow(frame.left, frame.top, size.cx, size.cy);
    TestHooks::PumpEvents();
    constexpr int kStep = 50;
    constexpr int kLimit = 3000;
    for (int waited = 0; dialog.relayoutPending && waited < kLimit; waited += kStep) {
        TestHooks::PumpEventsFor(kStep);
    }
    TestHooks::PumpEvents();
}

void ExpectBoardStaysPut(Window& dialog, BoardView& view, const std::vector<BoardStep>& steps,
                         const std::string& name)
{
    BoardPlacement start;
    std::optional<AimedPoints> aims;
    for (size_t i = 0; i < steps.size(); ++i) {
        const BoardStep& step = steps[i];
        SCOPED_TRACE(step.what);
        step.act();
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(dialog, PicturePath(name + "-" + std::to_string(i) + ".png"));
        EXPECT_TRUE(GridDrawnAt(view));
        if (i == 0) {
            start = PlacementOf(view);
            aims.emplace(view);
            continue;
        }
        EXPECT_EQ(PlacementOf(view), start);
        EXPECT_TRUE(aims->LandOn(view));
    }
}

}  // namespace testsupport
