#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "model/record/GameRecord.h"
#include "platform/PlatformTypes.h"

class BoardGeometry;
class BoardView;
class SkinDialog;
class Window;

// What the tests of the board windows answered by clicks share: where the board lies, whether
// its picture shows the grid there, and whether a click aimed a moment ago still lands on the
// point it was aimed at, through a table of steps that change what the board shows.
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

// Moves the mouse onto the pixel centre where the view shows record point (x, y) and clicks
// there (left, or right), running the posted messages; returns the record point the view
// read from the mouse, the point the click landed on.
Point ClickAtPoint(BoardView& view, int x, int y, bool right = false);
// Where a board lies: the view in its window, and in the view's pixels the board (the grid
// with its margin) and the corners of the grid.
struct BoardPlacement {
    Rect view;
    Rect board;
    Point gridTopLeft;
    Point gridBottomRight;
    bool operator==(const BoardPlacement&) const = default;
};
std::ostream& operator<<(std::ostream& out, const BoardPlacement& p);

// As the view's layout has it.
BoardPlacement PlacementOf(const BoardView& view);

// Whether the view's picture shows the grid's outer lines meeting at the corners the layout
// gives, with the board (no line) just outside them; a corner under a stone is not looked at.
testing::AssertionResult GridDrawnAt(const BoardView& view);

// Whether the rows of the explanation lines (the captions) keep off the board, its margin
// included, as the geometry laid them out.
testing::AssertionResult CaptionsOffTheBoard(const BoardGeometry& g);

// Pixels aimed at display points of a board as it lies at one moment: the four corners, the
// middle and the middle column's points on the first and the last row.
class AimedPoints {
public:
    explicit AimedPoints(const BoardView& view);
    // The mouse moved onto each aimed pixel makes the view name the point it was aimed at.
    testing::AssertionResult LandOn(BoardView& view) const;

private:
    struct Aim {
        Point shown;
        Point pixel;
    };
    std::vector<Aim> aims_;
};

// One step of a window's life, after which its board must lie where it lay before.
struct BoardStep {
    std::string what;
    std::function<void()> act;
};

// The sizes a board window is tried at: its smallest, the size it opened at, and 1280 x 1024.
std::vector<PixelSize> TrialSizes(const Window& dialog);

// Gives the dialog the size and waits until its children have been laid out again.
void ResizeAndSettle(SkinDialog& dialog, PixelSize size);

// Runs the steps in order. After the first the board's place is taken and the points aimed at;
// after every later one the board lies in the same place, its picture shows the grid there, and
// the aimed pixels land on their points. The window is saved after each step as
// `name`-<step>.png for a person to look at.
void ExpectBoardStaysPut(Window& dialog, BoardView& view, const std::vector<BoardStep>& steps,
                         const std::string& name);

}  // namespace testsupport
