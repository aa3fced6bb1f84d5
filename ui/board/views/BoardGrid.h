#pragma once

#include <cstdint>

#include "ui/board/render/BoardPicture.h"
#include "ui/grid/GridWnd.h"
#include "ui/grid/NumericEntryGrid.h"

// The spreadsheet grid laid over a board, one cell per intersection, into which the number
// input types move numbers and stone letters ("57", "b", "0", "W", "12,40"). After every change
// of its data it parses the cells into its entry grid, counts the errors, colours bad cells red
// and star points pink, sets black's moves in bold and, with stones shown, draws the resulting
// stones under the grid's texts and frames the bad cells in red. Its fills and bolding are
// unrecorded: only typed edits are undo steps. Cells beyond 19 × 19 (a damaged board size) are
// never parsed or drawn.
class BoardGrid : public GridWnd {
public:
    // Board look: the picture under the grid is a whole board (grid lines, fill).
    uint8_t showBoard = 0;
    uint8_t showStones = 0;
    // Black plays the odd move numbers (first player black).
    uint8_t firstPlayerBlack = 1;
    // Parse the cell texts / count the errors whenever the data change.
    uint8_t parseOnChange = 0;
    uint8_t countOnChange = 0;
    // Bold for the cells whose last move is black's.
    uint8_t styleBlackMoves = 0;
    BoardPicture picture;
    NumericEntryGrid entries;

    static Color StarPointColour() { return BoardDisplaySettings::MakeColour(255, 200, 255); }
    static Color BadCellColour() { return BoardDisplaySettings::MakeColour(255, 0, 0); }

    // Fills the star-point cells of a 9, 13 or 19-line grid pink.
    void MarkStarPoints();
    // Parses every cell text into the entry grid (cells 1..19 each way).
    void FillTexts();
    void ParseTexts() { FillTexts(); }
    // The board's lines each way as the grid has them, at most 19.
    int Columns() const;
    int Rows() const;

    void DataChanged() override;
    void AfterDraw() override;

private:
    void SetFill(int row, int column, Color colour);
    void SetBold(int row, int column, bool bold);
    // Fills every cell white or red; true when a cell is red.
    bool FillByValidity();
    void BoldBlackMoves();
    void PlaceStones();
    void FrameBadCells(const CellPainter& cells);
};
