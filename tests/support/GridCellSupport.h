#pragma once

#include <string>
#include <vector>

class GridWnd;

namespace testsupport {

// The data cells of rows first..last whose text is wider than their column leaves for it (the
// grid keeps 2 pixels free at each side of a cell), each as "row,column: text" readable; empty
// when every text shows whole. Texts longer than `longestText` bytes are not asked to fit. The
// grid must have been drawn once (its painter measures).
std::vector<std::string> CutCells(GridWnd& grid, int firstRow, int lastRow,
                                  size_t longestText = std::string::npos);

}  // namespace testsupport
