#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/draw/DeviceContext.h"

class GdiBitmap;
class GridWnd;

namespace testsupport {

// The data cells of rows first..last whose text is wider than their column leaves for it (the
// grid keeps 2 pixels free at each side of a cell), each as "row,column: text" readable; empty
// when every text shows whole. Texts longer than `longestText` bytes are not asked to fit. The
// grid must have been drawn once (its painter measures).
std::vector<std::string> CutCells(GridWnd& grid, int firstRow, int lastRow,
                                  size_t longestText = std::string::npos);

// The pixels left free above, below, left and right of the text drawn in a visible cell,
// inside its grid lines (the cell's most common colour counts as free); all -1 when the cell
// shows no text. The grid must have been drawn.
struct TextMargins {
    int above = -1;
    int below = -1;
    int left = -1;
    int right = -1;
};
TextMargins CellTextMargins(const GridWnd& grid, int row, int column);

// The first visible data cell (row, column) that shows a text, from the top left; (0, 0) when
// none does.
std::pair<int, int> FirstCellWithText(const GridWnd& grid);

// Whether a header cell, as `shown` holds the grid, has a face of this colour and only this
// colour inside its raised edges beside its text.
bool HeaderFaceIs(const GridWnd& grid, const GdiBitmap& shown, int row, int column, Rgb face);

}  // namespace testsupport
