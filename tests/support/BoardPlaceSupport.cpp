/*
 * Builds small game records through chained calls and measures, clicks and checks a board view
 * through its geometry and simulated mouse input. The builder's setters all write into one record
 * and return the builder, and moves must be appended before a note refers to them. The mouse
 * helpers turn a record point into a pixel, move the mouse there and read back the point the view
 * finds, so a test can compare aim and landing.
 */
#include "support/BoardPlaceSupport.h"

#include "model/rules/Move.h"
#include "platform/windows/TestHooks.h"
#include "support/StoneTestSupport.h"
#include "ui/board/views/BoardView.h"

namespace testsupport {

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
    // Key 0 is the start position, which no move led to, so it keeps a default move; a higher key
    // reads the main line, which must already hold that move.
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

GridCorners GridCornersOf(const BoardView& view)
{
    // The corners come from the visible area, so a board shown in part is measured at the edges it
    // shows.
    const BoardGeometry& g = view.geometry;
    const Rect& v = g.visibleArea;
    return GridCorners{view.RectInParent(),
                       g.BoardRect(),
                       g.PointCentre(Point{v.left, v.top}),
                       g.PointCentre(Point{v.right, v.top}),
                       g.PointCentre(Point{v.left, v.bottom}),
                       g.PointCentre(Point{v.right, v.bottom})};
}

std::ostream& operator<<(std::ostream& out, const GridCorners& c)
{
    // Returns the stream so that the last corner's call can serve as the operator's result.
    const auto point = [&](const Point& p) -> std::ostream& {
        return out << " (" << p.x << "," << p.y << ")";
    };
    out << "view " << c.view.left << "," << c.view.top << " " << c.view.Width() << "x"
        << c.view.Height() << ", board " << c.board.left << "," << c.board.top << " - "
        << c.board.right << "," << c.board.bottom << ", corners";
    point(c.topLeft);
    point(c.topRight);
    point(c.bottomLeft);
    return point(c.bottomRight);
}

Point ClickAtPoint(BoardView& view, int x, int y, bool right)
{
    const Point p = ShownPointCentre(view, view.scene.GetPosition().size.x, x, y);
    TestHooks::MoveMouse(view, p.x, p.y);
    // Read before the click, since the click and the messages pumped after it may change what the
    // view shows.
    const Point landed = view.PointFromMouse();
    TestHooks::ClickAt(view, p.x, p.y, right);
    TestHooks::PumpEvents();
    return landed;
}

testing::AssertionResult MouseLandsOnThePoints(BoardView& view)
{
    const BoardSize& size = view.scene.GetPosition().size;
    // On a 19-line board this gives 10, the centre line; an even size such as 18 gives 9, the
    // lower of its two middle lines.
    const int mx = (size.x + 1) / 2;
    const int my = (size.y + 1) / 2;
    const Point points[] = {{1, 1},       {size.x, 1}, {1, size.y},  {size.x, size.y}, {mx, 1},
                            {mx, size.y}, {1, my},     {size.x, my}, {mx, my}};
    for (const Point& target : points) {
        const Point p = ShownPointCentre(view, size.x, target.x, target.y);
        TestHooks::MoveMouse(view, p.x, p.y);
        const Point landed = view.PointFromMouse();
        // The first miss ends the check, so the message names one point and later ones stay
        // untried.
        if (landed.x != target.x || landed.y != target.y) {
            return testing::AssertionFailure()
                   << "the mouse at " << p.x << "," << p.y << " aimed at " << target.x << "-"
                   << target.y << " lands on " << landed.x << "-" << landed.y;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace testsupport
