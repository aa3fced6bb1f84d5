#pragma once

#include <string>
#include <vector>

#include "foundation/text/StringArray.h"
#include "model/rules/Move.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/draw/CellPainter.h"

class BoardScene;
struct BoardTextStyle;
struct BoardDisplaySettings;
struct PointCell;
struct StoneWorkPair;

// Draws a board scene in one pass, layer by layer: coordinates, board, grid, star points,
// points, explanation lines, caption, disabled shade. One renderer serves one drawing.
class BoardRenderer {
public:
    // Draws a markup text into an area; the markup library installs its renderer here.
    using CaptionDrawer = void (*)(const CellPainter* area, const std::string* text);

    CellPainter target;
    const StoneWorkPair* pair = nullptr;
    const BoardScene* scene = nullptr;
    StringArray* lines = &ownLines;
    BoardGeometry* geometry = &ownGeometry;

    explicit BoardRenderer(const CellPainter& area);
    BoardRenderer(const BoardRenderer&) = delete;
    BoardRenderer& operator=(const BoardRenderer&) = delete;

    // Draws the scene with the geometry as it is laid out (see `LayoutAndRender`).
    void Render();
    // Lays the geometry out on the target rectangle first.
    void LayoutAndRender();

    void DrawCoordinates();
    void DrawBackground();
    void DrawGrid();
    void DrawStarPoints();
    // Leaves the marks and the selection of the cells that lines are written over to
    // `DrawOverSideTexts`: lay the lines out first (`LayOutSideTexts`).
    void DrawPoints();
    // Whether a record point lies on the board the grid draws and the position has.
    bool OnTheBoard(const Move& record) const;
    // The lines as built from the scene (`lines`), before they are broken into rows.
    void BuildSideTexts();
    // The built lines broken into the rows they are written in, and those rows.
    void LayOutSideTexts();
    void DrawSideTexts();
    // The marks (a wrong click's cross) and selection (the hint around the point to find) of
    // the cells the lines are written over, drawn over the lines.
    void DrawOverSideTexts();
    // The last line written, saying that `leftOut` lines after it are not: the line and the
    // count, as much of the line as lets them fit `width` pixels in the font.
    std::string WithLinesLeftOut(const std::string& line, int leftOut, const FontStyle& font,
                                 int width) const;
    void DrawCaption();
    // The edge the settings ask for the explanation lines: top or bottom (automatic placement
    // decided). The geometry moves them to the other edge where they would hide a stone.
    int SideTextPlacement() const;
    void DrawDisabledShade();

    // The markup renderer for captions; null restores the plain-text drawing.
    static void SetCaptionDrawer(CaptionDrawer drawer);
    // The kanji numeral of row 1..25 ("一" .. "二五"); empty outside.
    static std::string RowNumeral(int row);
    // The star lines of a board of that many lines, in ascending order (empty when none).
    static std::vector<int> StarLines(int lines);

private:
    // A line as it is written and its row, relative to the target; the last line written
    // tells how many found no row.
    struct WrittenLine {
        Rect row;
        std::string text;
        int leftOut = 0;
    };
    // A cell whose mark and selection go over the lines.
    struct CellOverLines {
        Rect area;
        const PointCell* cell;
    };

    const BoardDisplaySettings& Settings() const;
    CellPainter Area(const Rect& relative) const;
    // The rows of the first of `k` lines that the drawing has room for, in order.
    std::vector<Rect> SideTextRows(int k) const;
    // Which of the rows written tells the count of the `k` lines' rows that are not shown.
    int LineTellingLinesLeftOut(int k) const;
    // The font and placement of the lines.
    BoardTextStyle SideTextStyle() const;
    // `leftOut`: the lines after this one that found no row.
    void DrawSideTextRow(const CellPainter& row, const std::string& line, int leftOut);
    // Whether a line is written over a part of the cell (right and bottom exclusive).
    bool UnderSideTexts(const Rect& cell) const;
    // Draws the selection of a cell: white dots over it.
    void DrawSelection(const CellPainter& area) const;

    StringArray ownLines;
    BoardGeometry ownGeometry;
    std::vector<WrittenLine> written;
    std::vector<CellOverLines> cellsOverLines;
};
