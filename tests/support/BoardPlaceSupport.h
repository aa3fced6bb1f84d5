#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "model/record/GameRecord.h"
#include "platform/PlatformTypes.h"

class BoardView;

// Where a board lies in its window, and clicks at its points: what the tests of boards that
// must stay put under the mouse share.
namespace testsupport {

// A small record made in code: a square board, a main line (black first) and notes on its
// positions.
class RecordBuilder {
public:
    explicit RecordBuilder(int size = 19);
    RecordBuilder& Kind(int dataKind);
    RecordBuilder& Moves(std::initializer_list<Point> points);
    // A comment and a position evaluation on main-line position `key` (0: the start).
    RecordBuilder& Note(int key, const std::string& comment, int positionEvaluation = 0);
    // A reference diagram of one move, anchored at main-line position `key`; add them in
    // the order of their positions.
    RecordBuilder& Diagram(int key, Point move);
    const GameRecord& Build() const { return record_; }

private:
    GameRecord record_;
};

// Where a shown board lies in its dialog: the view's rectangle in its parent, the board's
// rectangle in the view and the centres of the grid's four corner points in the view.
struct GridCorners {
    Rect view;
    Rect board;
    Point topLeft;
    Point topRight;
    Point bottomLeft;
    Point bottomRight;
    bool operator==(const GridCorners&) const = default;
};
GridCorners GridCornersOf(const BoardView& view);
std::ostream& operator<<(std::ostream& out, const GridCorners& c);

// Moves the mouse onto the pixel centre where the view shows record point (x, y) and clicks
// there (left, or right), running the posted messages; returns the record point the view
// read from the mouse, the point the click landed on.
Point ClickAtPoint(BoardView& view, int x, int y, bool right = false);
// Whether the mouse at the centres of the corners, the middles of the edges and the centre of
// the board lands on each of those points (the mouse is moved, not clicked).
testing::AssertionResult MouseLandsOnThePoints(BoardView& view);

}  // namespace testsupport
