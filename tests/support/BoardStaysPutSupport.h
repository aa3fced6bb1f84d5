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
class BoardScene;
class BoardView;
class OffscreenBitmap;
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
    // A comment and the evaluations of the position and of its move on main-line position
    // `key` (0: the start).
    RecordBuilder& Note(int key, const std::string& comment, int positionEvaluation = 0,
                        int moveEvaluation = 0);
    // Setup stones of the colour (1 black, 2 white).
    RecordBuilder& Setup(int colour, std::initializer_list<Point> points);
    // A reference diagram of one move, anchored at main-line position `key`; add them in
    // the order of their positions.
    RecordBuilder& Diagram(int key, Point move);
    // The last diagram added gets the comment and the position evaluation.
    RecordBuilder& DiagramNote(const std::string& comment, int positionEvaluation);
    const GameRecord& Build() const { return record_; }

private:
    GameRecord record_;
};

// Moves the mouse onto the pixel centre where the view shows record point (x, y) and clicks
// there (left, or right), running the posted messages; returns the record point the view
// read from the mouse, the point the click landed on.
Point ClickAtPoint(BoardView& view, int x, int y, bool right = false);
// Whether the last move's cell is drawn as it is without the explanation lines: no line is
// written over it. The view is drawn again for it.
testing::AssertionResult LastMoveInSight(BoardView& view);
// Whether every cell that shows a stone, a candidate or a mark is drawn as it is without the
// explanation lines.
testing::AssertionResult LinesHideNothing(BoardView& view);
// Whether the explanation lines, drawn against the view without them, stand in one block at
// one edge (see `ExpectLinesKeepOffTheMove`), every row from the same left edge to the same
// right edge: those of the area the lines are laid in, clear of the row numerals.
testing::AssertionResult LinesInOneBlock(BoardView& view);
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
// the aimed pixels land on their points. After each step nothing is drawn beside the board
// (`NothingBesideTheBoard`). The window is saved after each step as `name`-<step>.png for a
// person to look at.
void ExpectBoardStaysPut(SkinDialog& dialog, BoardView& view, const std::vector<BoardStep>& steps,
                         const std::string& name);

// A board drawn for the table of explanation lines below: its scene, its geometry, how it is
// laid out and drawn again, and the picture it is drawn into (the geometry's `rect` in it).
struct DrawnBoard {
    BoardScene& scene;
    const BoardGeometry& geometry;
    std::function<void()> draw;
    const OffscreenBitmap& picture;
};
DrawnBoard DrawnBoardOf(BoardView& view);
// The board's pixels drawn without its explanation lines; it is drawn again as it was.
std::vector<Rgb> PixelsWithoutLines(const DrawnBoard& board);
// The same for a board drawn in a picture of its own; it is drawn again as it was.
testing::AssertionResult LinesInOneBlock(const DrawnBoard& board);

// One case of the table: the last move (black, on column 10) on `row`, stones on the two
// rows of neither, one or both edges (`kStonesAtTop`, `kStonesAtBottom` or both), a comment of
// `lines` lines, the placement asked.
constexpr int kStonesAtTop = 1;
constexpr int kStonesAtBottom = 2;
constexpr int kStonesAtBothEdges = kStonesAtTop | kStonesAtBottom;
struct LinesCase {
    int row;
    int edgeStones;
    int lines;
    int placement;
};
std::ostream& operator<<(std::ostream& out, const LinesCase& c);
// The last move on the rows 一, 三, 九, 十一, 十七 and 十九, stones on neither, either or both
// edges, 3, 4 and 6 lines, and each placement (top, bottom, automatic).
std::vector<LinesCase> LinesCases();

// Draws a 19-line board of every case in place of the position the scene shows, once with
// its comment and once without, and compares the pictures: the lines stand in one block at one
// edge, in their order (between two lines at most the column numbers' band), every row with the
// same left and right edge, none over the last move's cell; with the automatic placement not
// over a stone where the block at the other edge would have hidden none, else at the edge away
// from the move; with a placement asked, in that half; the grid's corners stay where they were
// with the board empty.
// The board's kept rows must hold fewer lines than every case shows. The scene's own position,
// settings and texts are given back after; the pictures of six lines are saved as
// `name`-<case>.png.
void ExpectLinesKeepOffTheMove(const DrawnBoard& board, const std::string& name);

// Whether a comment of `lines` lines (more than the board has rows for) shows its first lines
// in order and the last one written says that the rest are left out: drawn with only the lines
// shown, the board differs in that last row alone. The position's comment is given back after;
// the picture is saved as `name`.png.
testing::AssertionResult LeftOutLinesAreTold(const DrawnBoard& board, int lines,
                                             const std::string& name);

}  // namespace testsupport
