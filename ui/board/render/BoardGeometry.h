#pragma once

#include <functional>
#include <optional>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "foundation/text/StringArray.h"
#include "model/rules/Orientation.h"
#include "ui/board/render/BoardSideTexts.h"

class BoardScene;

// Lays a board into a pixel rectangle: margin, coordinate bands (left and top only), cell size,
// and the mappings between display points and pixels. Pixels that the drawing uses
// (`PointToPixel`, `ColumnX`, the band and board rectangles...) are relative to the top-left
// of `rect`; `Contains` and `PixelToPoint` take pixels in the coordinates of `rect` itself (a
// mouse position). Real-to-integer conversions truncate.
//
// With a cell aspect the cells keep a real board's shape whatever the rectangle's: the grid
// takes the largest size that fits and is centred in the room the other way, and the board
// (the grid with its margin) and its coordinate bands go with it, the bands along the board's
// top and left edges. The explanation lines beside the board get rows at the top or the bottom
// where they hide nothing and stay clear of the bands; when both edges hold stones there, the
// grid gives up room to them.
class BoardGeometry {
public:
    Rect rect;
    int columns = 19;
    int rows = 19;
    // First column, first row, last column, last row shown, in display coordinates.
    Rect visibleArea = Rect{1, 1, 19, 19};
    int margin = 0;
    // Height of the top band (column numbers) and width of the left band (row numerals): the
    // settings' width, grown where the labels need more room to stay legible.
    int band = 0;
    int rowBand = 0;
    // Height over width of a cell; 0 stretches the cells to fill the rectangle.
    double cellAspect = 0;
    // Pixels above and below the grid kept for the explanation lines.
    int reservedTop = 0;
    int reservedBottom = 0;
    // The rows of the explanation lines, relative to `rect`, each `BoardSideTexts::kRowHeight`
    // high; valid when `sideTextRows` (the number of lines) > 0. `sideTextArea` holds all of
    // them but the `overflowRows` that lie in `overflowArea` and the last `unshownRows`, which
    // found no row inside the drawing and clear of the last move; `SideTextRow` gives each line
    // its row.
    Rect sideTextArea;
    int sideTextRows = 0;
    Rect overflowArea;
    int overflowRows = 0;
    int unshownRows = 0;
    // The width at which the explanation lines are broken into rows (`BoardSideTexts::Written`):
    // that of every row (`SideTextBounds`), so that every line fits wherever it stands.
    // `sideTextRows` counts the lines so broken.
    int sideTextWidth = 0;
    // Set by the owner of a board that is answered by clicks: the grid keeps room at one edge
    // (the top, unless the settings ask for the bottom) for this many rows of lines, whatever
    // lines the position shows, so that no point moves under the mouse from move to move. A
    // position's lines stand together at one edge: in the room and, when there are more, next
    // to it over the board's edge rows (above the room at the bottom; at the top below the
    // column numbers, the room above them then filled down to their band, which alone parts the
    // block); with the automatic placement, at an edge where they hide no stone, else at the
    // edge away from the last move, where at the bottom all of them stand over the board's
    // bottom rows and the room stays empty. Never over the last move.
    // 0: the lines go where they hide no stone. Layout keeps it.
    int offGridRows = 0;

    // Set by Layout for the preview of a printed page: a label that the least size would press
    // against its neighbours keeps apart from them, as on the paper, where the cells are large.
    bool labelsKeepApart = false;

    // The smallest height of a coordinate label where the cells leave room for it.
    static constexpr int kLeastLabelHeight = 12;

    void Layout(const Rect& area, const BoardScene& scene);

    int VisibleColumns() const { return visibleArea.right - visibleArea.left + 1; }
    int VisibleRows() const { return visibleArea.bottom - visibleArea.top + 1; }
    double CellWidth() const;
    double CellHeight() const;
    int CellSize() const;
    // The font height of the coordinate labels: six tenths of a cell, not below
    // `kLeastLabelHeight`, nor above the cell it labels (with `labelsKeepApart`, nor so high
    // that it touches its neighbours).
    int LabelHeight() const;
    // The average character width of the labels' font (a kanji takes twice as much).
    int LabelWidth() const;
    // The top-left pixel of the first visible cell, relative to `rect`.
    int GridLeft() const;
    int GridTop() const;

    Point PointToPixel(const Point& p) const;
    Point PointCentre(const Point& p) const;
    Rect PointRect(const Point& p) const;
    bool Contains(const Point& pixel) const;
    // The point whose cell (`PointRect`) holds the pixel.
    Point PixelToPoint(const Point& pixel) const;

    int ColumnX(int column) const;
    int RowY(int row) const;
    Rect ColumnLine(int column) const;
    Rect RowLine(int row) const;
    Rect GridExtent() const;

    Rect BoardRect() const;
    Rect TopBandRect() const;
    Rect LeftBandRect() const;
    Rect ColumnLabelRect(int i) const;
    Rect RowLabelRect(int i) const;

    // The area the explanation lines are laid in (relative to `rect`): the drawing
    // `BoardSideTexts::kInset` pixels in on every side; with the coordinates shown, narrowed on
    // both sides by as much as the row numerals' band reaches in from the drawing's left edge,
    // so that no row touches the numerals. Every row spans its width, wherever it stands: the
    // lines of a block share one left and one right edge.
    Rect SideTextBounds() const;
    // The lines as built from a scene, as they are written in rows of `sideTextWidth`
    // (`BoardSideTexts::Written`). The last lines broken are kept: the drawing that follows the
    // layout does not break them again.
    const StringArray& WrittenSideTexts(const StringArray& built,
                                        const Orientation& orientation) const;
    // The rows of `lines` explanation lines along the top or the bottom edge (relative to
    // `rect`), clear of the coordinate bands; a band without room for one row has a height
    // below one.
    Rect SideTextBand(bool top, int lines) const;
    // Of `lines` lines at the top of a board that keeps rows for them (`offGridRows`), how many
    // stand above the board: the kept rows, and with coordinates as many as the room above the
    // column numbers holds.
    int LinesAboveTheBoard(int lines) const;
    // The rows (relative to `rect`) of those lines: at the top of the drawing where they are
    // all of them, else down to the column numbers.
    Rect RowsAboveTheBoard(int lines) const;
    // The rows (relative to `rect`) of `lines` lines beyond the kept ones, over the board's edge
    // rows at the top or the bottom: next to the kept rows when they are on that edge.
    Rect OverflowBand(bool atTop, bool roomAtTop, int lines) const;
    // The row of explanation line `i` (1-based) of the `sideTextRows` laid out; an empty
    // rectangle (height below one) for a line that is not written.
    Rect SideTextRow(int i) const;
    // The most of `lines` lines whose rows (`rowsOf` a number of lines) lie inside the drawing
    // and, with a scene, keep off the cell of its last move.
    int MostLines(int lines, const std::function<Rect(int)>& rowsOf,
                  const BoardScene* keepOffMoveOf = nullptr) const;

    // For problems on boards of more than 13 lines: a corner window of 14 or 10 lines that
    // holds the used points (record coordinates) with one line to spare.
    void AutoViewArea(const Rect& used);

private:
    struct WrittenLines {
        StringArray built;
        Orientation orientation;
        int width = 0;
        int rowsWritten = 0;
        StringArray written;
    };

    void ApplyAutoView(const BoardScene& scene);
    // Widens the bands where the labels at their size would be squeezed into them.
    void FitBandsToLabels();
    void PlaceSideTexts(const BoardScene& scene);
    // `built`: the scene's lines as built, before they are broken into rows.
    void PlaceOffGrid(const BoardScene& scene, const StringArray& built);
    // The number of rows the lines take, broken at the narrowest row the layout has now, which
    // becomes `sideTextWidth`.
    int CountWrittenLines(const BoardScene& scene, const StringArray& built);
    // The edge (true: the top) whose rows hide no stone, candidate or mark, the preferred one
    // first; none when both would.
    std::optional<bool> ClearEdge(const BoardScene& scene, bool preferTop,
                                  const std::function<Rect(bool)>& rowsAt) const;
    // Puts all of the lines over the board's bottom rows, as many as keep off the last move;
    // false (nothing changed) where that would show fewer than the room at the top, `kept`.
    bool PlaceBlockAtBottom(const BoardScene& scene, int lines, int kept);
    // Leaves out the last of the lines next to the room that would reach the last move's cell
    // or leave the drawing.
    void KeepOverflowInSight(const BoardScene& scene, bool roomAtTop);
    // The pixels of the shown point (x, y)'s cell, its corners included.
    Rect CellPixels(int x, int y) const;
    // Keeps room for the rows of `lines` lines at the edge: the grid with its bands starts
    // below them (or ends above them).
    void ReserveSideTextRoom(bool top, int lines);
    // Where the rows at the top must end (exclusive): the top band, or the cells without one.
    int TopOfBoardContent() const;
    // The half of the room left over beside the grid, across and down.
    int SpareX() const;
    int SpareY() const;
    // Whether a stone, candidate or mark is drawn in a cell that reaches into the band.
    bool HidesContent(const Rect& band, const BoardScene& scene) const;
    double RoomWidth() const;
    double RoomHeight() const;
    // The pixels the visible cells cover together, relative to `rect`.
    Rect CellArea() const;
    int UsedWidth() const;
    int UsedHeight() const;

    mutable std::optional<WrittenLines> lastWritten_;
};
